// Words and figures of the screen layer stay legible by night: drawn as the window draws them, the top bar's
// money figure keeps a contrast of at least 4.5:1 against the bar behind it by day and by night alike, as does
// the title of a help card over its night shade; and the lettering images that are drawn above the night shade
// hold the words of their image alone.
#include <gtest/gtest.h>

#include "art/catalog.h"
#include "art/painter.h"
#include "sdl/screenshot.h"
#include "support/contrast.h"
#include "support/harness.h"
#include "ui/settings_bar.h"
#include "ui/tutorial.h"
#include "world/side_buttons.h"

namespace qv::test {
namespace {

// The settings bar's day setting, clicked as a player does: once for always day, twice for always night.
void fixTheTime(Harness& h, int clicks) {
    const auto click = [&h](Point p) {
        h.leftClickScreen(p);
        h.step(2);
    };
    click(kSettingsButton.centre);
    for (int k = 0; k < clicks; ++k) click(kDaySettingButton.centre);
    click(kSettingsButton.centre);
    h.step(20);
}

// The contrast of the lettering in a box of the frame as the window draws it.
double contrastIn(Harness& h, const TempDir& dir, PixelBox box) {
    const std::filesystem::path shot = dir.path() / "frame.png";
    EXPECT_TRUE(renderToPng(h.game().draws, h.game().view, 1024, 768, shot));
    const std::optional<Picture> picture = Picture::load(shot);
    if (!picture) {
        ADD_FAILURE() << "no shot";
        return 0;
    }
    return letteringContrast(*picture, box);
}

// The money figure's dark field, a few pixels around "$3 000 000"; the road help card's title on its light card.
constexpr PixelBox kMoneyFigure{134, 21, 266, 46};
constexpr PixelBox kHelpCardTitle{396, 90, 474, 124};

TEST(NightLegibility, TheMoneyFigureKeepsItsContrastByDayAndByNight) {
    const TempDir dir;
    Harness h{7};
    h.step(200);
    fixTheTime(h, 1);
    ASSERT_EQ(h.g().daysetting, 1);
    const double day = contrastIn(h, dir, kMoneyFigure);
    fixTheTime(h, 1);
    ASSERT_EQ(h.g().daysetting, 2);
    ASSERT_EQ(h.g().daytime, 1);
    const double night = contrastIn(h, dir, kMoneyFigure);
    EXPECT_GE(day, 4.5);
    EXPECT_GE(night, 4.5);
}

TEST(NightLegibility, ACardsWordsKeepTheirContrastOverItsNightShade) {
    const TempDir dir;
    Harness h{7};
    h.step(200);
    h.leftClickScreen(kTutorialClose.centre);
    fixTheTime(h, 2);
    ASSERT_EQ(h.g().daytime, 1);
    h.leftClickScreen(kRoadButton.centre);
    h.step(2);
    ASSERT_EQ(h.g().roadbuild, 1);
    EXPECT_GE(contrastIn(h, dir, kHelpCardTitle), 4.5);
}

int visiblePixels(const art::Bitmap& b) {
    int n = 0;
    for (std::size_t k = 3; k < b.rgba.size(); k += 4) n += b.rgba[k] > 0;
    return n;
}

TEST(NightLegibility, ALetteringImageHoldsItsImagesWordsAloneInItsInk) {
    for (const art::LetteredImage& l : art::kLetteredImages) {
        const char* name = art::kSprites[static_cast<std::size_t>(l.lettering)].name;
        const art::Bitmap image = art::paintFrame(l.image, 0);
        const art::Bitmap lettering = art::paintFrame(l.lettering, 0);
        const int words = visiblePixels(lettering);
        EXPECT_GT(words, 20) << name;
        EXPECT_LT(words, visiblePixels(image) / 2) << name << ": more than the words";
        if (l.ink != art::NightInk::Black) continue;
        for (std::size_t k = 0; k < lettering.rgba.size(); k += 4) {
            if (lettering.rgba[k + 3] == 0) continue;
            ASSERT_EQ(lettering.rgba[k] + lettering.rgba[k + 1] + lettering.rgba[k + 2], 0) << name;
        }
    }
}

}  // namespace
}  // namespace qv::test
