/*
 * Keeps a grid of free and blocked cells and finds shortest ways over it. A search spreads from
 * the goal's cell and numbers the cells by their steps to it; a walk from the start then goes down
 * those numbers, and its straight runs are folded into corners that become a Path. Each search
 * numbers the cells in a vector of its own, so it leaves the grid unchanged.
 */
#include "platform/pathgrid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <utility>

namespace qv {

namespace {

struct Step {
    int di, dj;
};
// The order ties are broken in when going straight is not possible.
constexpr std::array<Step, 4> kSteps{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

int validCount(int n, const char* what) {
    if (n >= 0) return n;
    std::cerr << "PathGrid: " << what << " " << n << " is negative, using 0\n";
    return 0;
}

double validCellSize(double size) {
    if (std::isfinite(size) && size > 0) return size;
    std::cerr << "PathGrid: cell size " << size << " is not a positive number, using 1\n";
    return 1;
}

// Adds a corner of the way, folding points that only continue the previous straight run.
void appendCorner(std::vector<Point>& points, Point p) {
    const std::size_t n = points.size();
    if (n >= 1 && points[n - 1].x == p.x && points[n - 1].y == p.y) return;
    if (n >= 2) {
        const Point a = points[n - 2];
        const Point b = points[n - 1];
        // A zero cross product means the three points lie on one line, and a positive dot product
        // that the direction is kept. From (12, 8) over (8, 8) to (24, 8) the dot product is -4 *
        // 16 = -64, so the turning point stays.
        const double cross = (b.x - a.x) * (p.y - b.y) - (b.y - a.y) * (p.x - b.x);
        const double dot = (b.x - a.x) * (p.x - b.x) + (b.y - a.y) * (p.y - b.y);
        if (cross == 0 && dot > 0) {
            points.back() = p;
            return;
        }
    }
    points.push_back(p);
}

}  // namespace

// The counts are checked before they are multiplied: a negative one cast to size_t would ask for a
// huge vector.
PathGrid::PathGrid(int cols, int rows, double cellSize)
    : cols_(validCount(cols, "column count")),
      rows_(validCount(rows, "row count")),
      cellSize_(validCellSize(cellSize)),
      free_(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_), 0) {}

void PathGrid::setFree(int i, int j, bool free) {
    if (!inside(i, j)) return;
    std::uint8_t& cell = free_[index(i, j)];
    const std::uint8_t now = free ? 1 : 0;
    // Setting a cell to what it already is leaves the change count alone, so ways found before
    // still count as current.
    if (cell == now) return;
    cell = now;
    ++changes_;
}

bool PathGrid::isFree(int i, int j) const { return inside(i, j) && free_[index(i, j)] != 0; }

void PathGrid::blockAll() {
    std::fill(free_.begin(), free_.end(), 0);
    ++changes_;
}

Point PathGrid::pathPoint(int i, int j) const {
    // A cell size of 25 gives a half of 12, so cell (2, 0) is passed at (62, 12).
    const double half = std::floor(cellSize_ / 2);
    return {cellSize_ * i + half, cellSize_ * j + half};
}

std::optional<PathGrid::Cell> PathGrid::cellAt(Point p) const {
    const double fi = std::floor(p.x / cellSize_);
    const double fj = std::floor(p.y / cellSize_);
    // Written so that NaN coordinates fall outside as well.
    if (!(fi >= 0 && fj >= 0 && fi < cols_ && fj < rows_)) return std::nullopt;
    // The range was checked on the doubles first, as casting one too large for an int is
    // undefined.
    return Cell{static_cast<int>(fi), static_cast<int>(fj)};
}

std::optional<Path> PathGrid::findPath(Point start, Point goal) const {
    const std::optional<Cell> from = cellAt(start);
    const std::optional<Cell> to = cellAt(goal);
    if (!from || !to || !isFree(from->i, from->j) || !isFree(to->i, to->j)) return std::nullopt;

    // Distances are counted from the goal so the walk from the start can always step one closer.
    const int startIndex = index(from->i, from->j);
    std::vector<int> distance(free_.size(), -1);
    std::vector<Cell> queue;
    queue.reserve(free_.size());
    distance[index(to->i, to->j)] = 0;
    queue.push_back(*to);
    // Cells come off the queue in order of distance, so once the start has its number, every cell
    // nearer the goal on a way to it has one too. Cells not reached keep -1.
    for (std::size_t head = 0; head < queue.size() && distance[startIndex] < 0; ++head) {
        const Cell c = queue[head];
        for (const Step s : kSteps) {
            const int ni = c.i + s.di;
            const int nj = c.j + s.dj;
            // isFree comes first because it also turns away cells outside the grid, whose index
            // would be wrong.
            if (!isFree(ni, nj) || distance[index(ni, nj)] >= 0) continue;
            distance[index(ni, nj)] = distance[index(c.i, c.j)] + 1;
            queue.push_back({ni, nj});
        }
    }
    if (distance[startIndex] < 0) return std::nullopt;

    std::vector<Point> points{start};
    // The way first goes to the path point of the start's own cell, so the steps after it run
    // along the axes.
    appendCorner(points, pathPoint(from->i, from->j));
    Cell here = *from;
    std::optional<Step> heading;
    while (distance[index(here.i, here.j)] > 0) {
        const int closer = distance[index(here.i, here.j)] - 1;
        const auto leadsCloser = [&](Step s) {
            const int ni = here.i + s.di;
            const int nj = here.j + s.dj;
            return isFree(ni, nj) && distance[index(ni, nj)] == closer;
        };
        // On the first step this is only a placeholder: with no heading yet, the loop below picks
        // the direction. A cell numbered above 0 has a neighbour one lower, so the loop finds one.
        Step next = heading.value_or(kSteps.front());
        if (!heading || !leadsCloser(next)) {
            for (const Step s : kSteps) {
                if (leadsCloser(s)) {
                    next = s;
                    break;
                }
            }
        }
        here = {here.i + next.di, here.j + next.dj};
        heading = next;
        appendCorner(points, pathPoint(here.i, here.j));
    }
    return Path(std::move(points));
}

}  // namespace qv
