// What an instance uses to drive along a path: a position 0..1 on it, a speed, and one advance per step.
#pragma once

#include <cstddef>

#include "platform/geometry.h"
#include "platform/path.h"

namespace qv {

class PathFollower {
public:
    // Follows the path from its start (position 0) at the given speed in grid-space pixels per step.
    void start(Path path, double speed);
    // Stops following; the position keeps its value.
    void end() { following_ = false; }

    bool following() const { return following_; }
    const Path& path() const { return path_; }

    double position() const { return position_; }
    // While following, the next advance continues from here; otherwise only the value changes. Clamped to 0..1.
    void setPosition(double position);

    double speed() const { return speed_; }
    // Pixels per step; 0 holds the follower where it is.
    void setSpeed(double speed);

    // Called once per step after every per-step update. Moves pos along the path and turns heading (degrees) to
    // the direction of travel. Reaching the end lands exactly on position 1 and on the path's last point and stops
    // following, so the game can test for arrival with plain equality.
    void advance(Point& pos, double& heading);

private:
    void arrive(Point& pos);

    Path path_;
    std::size_t segment_ = 0;  // the segment the last advance stood on, where the next one looks first
    double position_ = 0;
    double speed_ = 0;
    bool following_ = false;
};

}  // namespace qv
