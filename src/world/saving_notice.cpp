#include "world/saving_notice.h"

#include "platform/view.h"
#include "world/screen_text.h"

namespace qv {

namespace {
constexpr double kDepth = -10;  // over the notices, which lie over every panel
constexpr double kBoxW = 240, kBoxH = 64;
constexpr double kBoxAlpha = 0.8;
constexpr int kFont = 5;
constexpr Colour kText{246, 239, 217};
}  // namespace

// Light on a dark box: legible by day and by night, whatever lies under it.
void drawSavingNotice(DrawList& out) {
    const Point centre{kScreenWidth / 2, kScreenHeight / 2};
    out.rect(Layer::Screen, {.x = centre.x - kBoxW / 2, .y = centre.y - kBoxH / 2, .w = kBoxW, .h = kBoxH,
                             .colour = kBlack, .alpha = kBoxAlpha, .depth = kDepth});
    centredScreenText(out, kSavingText, centre, kFont, kText, {.depth = kDepth});
}

}  // namespace qv
