// RoomSwitch: the first scene's only object; it passes straight on to the game room.
#pragma once

#include "platform/room.h"

namespace qv {

class RoomSwitch final : public Instance {
public:
    const char* className() const override { return "RoomSwitch"; }
    void onCreate(Game& game) override;
};

}  // namespace qv
