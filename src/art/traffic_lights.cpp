// Traffic lights: a pole with one signal head per road arm of the junction it stands on.
#include <array>
#include <cmath>

#include "art/painters.h"
#include "art/style.h"

namespace qv::art {
namespace {

enum class Arm { Up, Left, Right, Down };
enum class Lamp { Red, Amber, Green, RedAmber, Off };

// Which arms each of the five variants serves (junction codes 15, 8, 12, 14, 16).
struct Junction {
    bool up, left, right, down;
};
constexpr std::array<Junction, 5> kJunctions{{
    {true, true, true, false},
    {false, true, true, true},
    {true, false, true, true},
    {true, true, false, true},
    {true, true, true, true},
}};

// The lamps of the up/down road and of the left/right road for each lamp frame (0..5):
// 0 phase 2 settled, 1 turning to phase 1, 2 phase 1 settled, 3 turning to phase 2, 4/5 blinking.
struct Aspect {
    Lamp upDown, leftRight;
};
constexpr std::array<Aspect, 6> kAspects{{
    {Lamp::Red, Lamp::Green},
    {Lamp::RedAmber, Lamp::Amber},
    {Lamp::Green, Lamp::Red},
    {Lamp::Amber, Lamp::RedAmber},
    {Lamp::Amber, Lamp::Amber},
    {Lamp::Off, Lamp::Off},
}};

constexpr Vec kPoleTop{24, 30};
constexpr Vec kPoleFoot{24, 72};

Vec headAt(Arm arm) {
    switch (arm) {
        case Arm::Up: return {kPoleTop.x + 9, kPoleTop.y - 13};
        case Arm::Left: return {kPoleTop.x - 9, kPoleTop.y - 13};
        case Arm::Right: return {kPoleTop.x + 15, kPoleTop.y + 9};
        case Arm::Down: return {kPoleTop.x - 15, kPoleTop.y + 9};
    }
    return kPoleTop;
}

void lamp(cairo_t* cr, double x, double y, Rgb on, bool lit, bool night) {
    cairo_arc(cr, x, y, 2.6, 0, 2 * M_PI);
    setColour(cr, lit ? on : scaled(on, night ? 0.18 : 0.3));
    cairo_fill(cr);
    if (lit) {
        cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, night ? 9 : 5.5);
        cairo_pattern_add_color_stop_rgba(glow, 0, on.r, on.g, on.b, night ? 0.7 : 0.45);
        cairo_pattern_add_color_stop_rgba(glow, 1, on.r, on.g, on.b, 0);
        cairo_set_source(cr, glow);
        cairo_arc(cr, x, y, night ? 9 : 5.5, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
        cairo_arc(cr, x - 0.8, y - 0.8, 0.9, 0, 2 * M_PI);
        setColour(cr, hex(0xffffff), 0.8);
        cairo_fill(cr);
    }
}

void head(cairo_t* cr, Arm arm, Lamp state, bool night) {
    const Vec h = headAt(arm);
    // The bracket from the pole.
    cairo_move_to(cr, kPoleTop.x, h.y + 1);
    cairo_line_to(cr, h.x, h.y + 1);
    setColour(cr, lit(hex(0x3b3f48), night));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_rectangle(cr, h.x - 4.5, h.y - 10, 9, 21);
    fillOutlined(cr, night ? hex(0x20232a) : hex(0x2e323b), 1.0);
    cairo_rectangle(cr, h.x - 4.5, h.y - 10, 2, 21);
    setColour(cr, hex(0xffffff), night ? 0.05 : 0.12);
    cairo_fill(cr);
    const bool red = state == Lamp::Red || state == Lamp::RedAmber;
    const bool amber = state == Lamp::Amber || state == Lamp::RedAmber;
    lamp(cr, h.x, h.y - 5.5, hex(0xff3b2f), red, night);
    lamp(cr, h.x, h.y + 0.5, hex(0xffb020), amber, night);
    lamp(cr, h.x, h.y + 6.5, hex(0x3ee06a), state == Lamp::Green, night);
}

}  // namespace

void paintTrafficLight(cairo_t* cr, int variant, int frame) {
    const Junction& j = kJunctions[static_cast<std::size_t>(variant - 1)];
    const bool night = frame >= 6;
    const Aspect aspect = kAspects[static_cast<std::size_t>(frame % 6)];
    // Shadow and foot.
    groundEllipse(cr, kPoleFoot.x + 6, kPoleFoot.y + 1, 9, 0.45);
    setColour(cr, palette::ink, 0.25);
    cairo_fill(cr);
    // Heads facing away stand behind the pole, the others in front of it.
    if (j.up) head(cr, Arm::Up, aspect.upDown, night);
    if (j.left) head(cr, Arm::Left, aspect.leftRight, night);
    cairo_rectangle(cr, kPoleFoot.x - 1.6, kPoleTop.y - 18, 3.2, kPoleFoot.y - kPoleTop.y + 18);
    fillOutlined(cr, lit(hex(0x5d626d), night), 0.8);
    cairo_rectangle(cr, kPoleFoot.x - 1.6, kPoleTop.y - 18, 1.2, kPoleFoot.y - kPoleTop.y + 18);
    setColour(cr, hex(0xffffff), 0.2);
    cairo_fill(cr);
    groundEllipse(cr, kPoleFoot.x, kPoleFoot.y, 4);
    fillOutlined(cr, lit(hex(0x6b707b), night), 0.8);
    if (j.right) head(cr, Arm::Right, aspect.leftRight, night);
    if (j.down) head(cr, Arm::Down, aspect.upDown, night);
}

}  // namespace qv::art
