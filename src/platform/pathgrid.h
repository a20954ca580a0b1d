// The grid buses find their way over: square cells, each free or blocked, and a shortest 4-connected path finder.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/geometry.h"
#include "platform/path.h"

namespace qv {

class PathGrid {
public:
    // Top-left corner at (0, 0); every cell starts blocked.
    PathGrid(int cols, int rows, double cellSize);

    // Cells outside the grid are never free and cannot be freed.
    void setFree(int i, int j, bool free);
    bool isFree(int i, int j) const;
    void blockAll();
    // Grows whenever a cell may have changed between free and blocked: while it stays the same, every way found
    // before is found again.
    long changes() const { return changes_; }

    int cols() const { return cols_; }
    int rows() const { return rows_; }
    double cellSize() const { return cellSize_; }

    // Where a path passes a cell: the half cell size with the fraction dropped, from the cell's top-left corner.
    Point pathPoint(int i, int j) const;

    // Shortest way over free cells joined by their sides, from the start point to the path point of the goal's
    // cell; none when either end lies outside the grid or on a blocked cell, or when no chain of free cells joins
    // them. Among equally short ways it keeps going straight where it can, otherwise it prefers +x, +y, -x, -y.
    std::optional<Path> findPath(Point start, Point goal) const;

private:
    struct Cell {
        int i, j;
    };
    std::optional<Cell> cellAt(Point p) const;
    bool inside(int i, int j) const { return i >= 0 && j >= 0 && i < cols_ && j < rows_; }
    int index(int i, int j) const { return j * cols_ + i; }

    int cols_;
    int rows_;
    double cellSize_;
    std::vector<std::uint8_t> free_;
    long changes_ = 0;
};

}  // namespace qv
