// StationPanel: a station's sign, standing 75 pixels above its building with the station's number and the
// name of its town. It holds the station's registry row and type; its image is the area the pointer hits.
#pragma once

#include "platform/room.h"

namespace qv {

class StationPanel final : public Instance {
public:
    static constexpr const char* kSaveName = "obj_table_01";
    // In front of every map image, bus and station; behind the town labels.
    static constexpr double kDepth = -150;
    // The sign stands this far above its station cell's world centre.
    static constexpr double kHeightAboveCell = 75;

    const char* className() const override { return "StationPanel"; }
    const char* saveName() const override { return kSaveName; }
    void onCreate(Game& game) override;
    void drawWorld(Game& game, DrawList& out) override;
    void fields(FieldVisitor& v) override;

    double sorszam = 0;  // the registry row, which also picks the number on the sign
    double type = 1;     // the station type 1..11, kept equal to the row's type column
};

}  // namespace qv
