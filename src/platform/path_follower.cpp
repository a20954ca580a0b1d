#include "platform/path_follower.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <utility>

namespace qv {

void PathFollower::start(Path path, double speed) {
    path_ = std::move(path);
    segment_ = 0;
    position_ = 0;
    following_ = true;
    setSpeed(speed);
}

void PathFollower::setPosition(double position) {
    if (std::isnan(position)) {
        std::cerr << "PathFollower: path position is not a number, keeping " << position_ << "\n";
        return;
    }
    position_ = std::clamp(position, 0.0, 1.0);
}

void PathFollower::setSpeed(double speed) {
    if (!(std::isfinite(speed) && speed >= 0)) {
        std::cerr << "PathFollower: path speed " << speed << " is not a non-negative number, using 0\n";
        speed = 0;
    }
    speed_ = speed;
}

void PathFollower::advance(Point& pos, double& heading) {
    if (!following_) return;
    // A path of no length is already at its end.
    if (path_.length() == 0) {
        arrive(pos);
        return;
    }
    position_ += speed_ / path_.length();
    // The heading and the point come from one segment, found from the last one: a path of some length has a
    // segment under every distance, up to the last point's.
    const double distance = std::min(position_, 1.0) * path_.length();
    segment_ = path_.segmentFrom(distance, segment_);
    if (speed_ > 0) heading = path_.segmentHeading(segment_);
    if (position_ >= 1) {
        arrive(pos);
        return;
    }
    pos = path_.pointOn(segment_, distance);
}

void PathFollower::arrive(Point& pos) {
    position_ = 1;
    pos = path_.back();
    following_ = false;
}

}  // namespace qv
