// The tooltips' boxes are sized without the font, which only the window has: every line of every tooltip must
// fit the width its box gives them when the window's font draws it, at the window scales players use.
#include <gtest/gtest.h>

#include "sdl/fonts.h"
#include "ui/tooltips.h"

namespace qv {
namespace {

TEST(TooltipText, EveryLineFitsItsBoxInTheGamesFont) {
    sdl::FontLibrary fonts;
    if (!fonts.available()) GTEST_SKIP() << "no system font";
    for (const double scale : {0.75, 1.0, 1.25, 1.875, 2.5}) {
        for (const Tooltip& tip : tooltips()) {
            const TooltipBox box = tooltipBox(tip, {0, 0});
            for (std::size_t k = 0; k < box.lines.size(); ++k) {
                const int font = k == 0 ? kTooltipNameFont : kTooltipTextFont;
                TTF_Font* face = fonts.font(sdl::fontPixelSize(font, scale));
                ASSERT_NE(face, nullptr);
                int w = 0, h = 0;
                ASSERT_EQ(TTF_SizeUTF8(face, box.lines[k].c_str(), &w, &h), 0);
                EXPECT_LE(w / scale, box.lineWidth)
                    << "\"" << box.lines[k] << "\" at scale " << scale;
            }
        }
    }
}

}  // namespace
}  // namespace qv
