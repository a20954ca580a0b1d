/*
 * Checks that F10 and F9 show and hide the path grid, judged by the draw commands of the frame
 * after each key. One helper collects the grid's squares by kind, layer and depth, the other looks
 * for its label on the screen layer.
 */
#include <gtest/gtest.h>

#include "platform/input.h"
#include "support/harness.h"
#include "world/game.h"
#include "world/path_overlay.h"
#include "world/world_grid.h"

namespace qv::test {
namespace {

std::vector<DrawCommand> overlaySquares(const Game& game) {
    std::vector<DrawCommand> squares;
    for (const DrawCommand& c : game.draws.commands())
        if (c.kind == DrawKind::Rect && c.layer == Layer::World && c.depth == kPathOverlayDepth) squares.push_back(c);
    return squares;
}

bool pathGridNamed(const Game& game) {
    for (const DrawCommand& c : game.draws.commands())
        if (c.kind == DrawKind::Text && c.layer == Layer::Screen && c.text == kPathGridLabel) return true;
    return false;
}

TEST(PathOverlayTest, F10ShowsThePathGridUnprojectedAndF9HidesIt) {
    Harness h{7};
    h.step(31);
    EXPECT_TRUE(overlaySquares(h.game()).empty());
    EXPECT_FALSE(pathGridNamed(h.game()));
    // The view is cut to two cells of 75 by 75 so that exactly two squares are expected, and
    // freeing (1, 0) makes it differ from the blocked (0, 0).
    h.game().view = {0, 0, 150, 75};  // grid-space cells (0, 0) and (1, 0)
    h.game().mproad.setFree(1, 0, true);
    h.keyUp(key::F10);
    h.step(1);
    // A copy of the commands, so later frames don't change it.
    const std::vector<DrawCommand> squares = overlaySquares(h.game());
    ASSERT_EQ(squares.size(), 2u);
    EXPECT_DOUBLE_EQ(squares[0].x, 0);
    EXPECT_DOUBLE_EQ(squares[1].x, 75);
    EXPECT_DOUBLE_EQ(squares[1].y, 0);
    EXPECT_DOUBLE_EQ(squares[1].w, 75);
    EXPECT_DOUBLE_EQ(squares[1].h, 75);
    EXPECT_DOUBLE_EQ(squares[0].alpha, 0.3);
    EXPECT_FALSE(squares[0].colour == squares[1].colour);  // blocked and free differ
    EXPECT_TRUE(pathGridNamed(h.game())) << "named while shown, so it is not taken for a build grid";
    h.keyUp(key::F9);
    h.step(1);
    EXPECT_TRUE(overlaySquares(h.game()).empty());
    EXPECT_FALSE(pathGridNamed(h.game()));
}

}  // namespace
}  // namespace qv::test
