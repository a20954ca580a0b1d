// A 48 x 49 board of numbers; reads outside the board give "no value" (NaN), which satisfies no comparison.
#pragma once

#include <array>
#include <cmath>
#include <limits>

#include "platform/board_geometry.h"

namespace qv {

// What a read outside the board yields: equal to no code, neither less nor greater than any.
inline constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

inline bool onBoard(int i, int j) { return i >= 0 && i < kBoardCols && j >= 0 && j < kBoardRows; }

class CellGrid {
public:
    explicit CellGrid(double fill = 0) { cells_.fill(fill); }

    double read(int i, int j) const { return onBoard(i, j) ? cells_[index(i, j)] : kNoValue; }
    double getOrZero(int i, int j) const { return onBoard(i, j) ? cells_[index(i, j)] : 0; }
    // Writes outside the board are dropped.
    void write(int i, int j, double v) {
        if (onBoard(i, j)) cells_[index(i, j)] = v;
    }
    void fill(double v) { cells_.fill(v); }
    int cols() const { return kBoardCols; }
    int rows() const { return kBoardRows; }

private:
    static std::size_t index(int i, int j) { return static_cast<std::size_t>(i * kBoardRows + j); }
    std::array<double, kBoardCols * kBoardRows> cells_{};
};

}  // namespace qv
