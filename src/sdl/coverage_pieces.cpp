/*
 * Classes an image block by block by its alpha and joins neighbours of one class into larger
 * rectangles. Each band of blocks is first merged from left to right into runs. A run then
 * lengthens a piece that reached the band above with the same x, width and class, or starts a new
 * piece. Pieces that no run continues are finished, so the result is ordered by where pieces end,
 * not by where they start.
 */
#include "sdl/coverage_pieces.h"

#include <algorithm>

namespace qv::sdl {

namespace {

enum class Coverage { Empty, Opaque, Mixed };

Coverage blockCoverage(const art::Bitmap& image, int x0, int y0, int x1, int y1) {
    bool anyOpaque = false, anyClear = false;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t a = image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3];
            if (a == 0) anyClear = true;
            else if (a == 255) anyOpaque = true;
            else return Coverage::Mixed;
        }
    if (anyOpaque && anyClear) return Coverage::Mixed;
    return anyOpaque ? Coverage::Opaque : Coverage::Empty;
}

}  // namespace

std::vector<CoveragePiece> coveragePieces(const art::Bitmap& image, int block) {
    std::vector<CoveragePiece> done;
    if (image.width <= 0 || image.height <= 0 || block <= 0) return done;
    std::vector<CoveragePiece> open;  // pieces that may still grow downwards
    for (int y0 = 0; y0 < image.height; y0 += block) {
        const int y1 = std::min(image.height, y0 + block);
        std::vector<CoveragePiece> row;
        for (int x0 = 0; x0 < image.width; x0 += block) {
            const int x1 = std::min(image.width, x0 + block);
            const Coverage c = blockCoverage(image, x0, y0, x1, y1);
            if (c == Coverage::Empty) continue;
            const bool opaque = c == Coverage::Opaque;
            // The x check stops a run from bridging a skipped empty block: with blocks of 16,
            // opaque at 0 and 32 but empty at 16 gives two pieces, as 0 + 16 is not 32.
            if (!row.empty() && row.back().opaque == opaque && row.back().x + row.back().w == x0) {
                row.back().w = x1 - row.back().x;
            } else {
                row.push_back({x0, y0, x1 - x0, y1 - y0, opaque});
            }
        }
        std::vector<CoveragePiece> stillOpen;
        for (CoveragePiece& piece : row) {
            const auto above = std::find_if(open.begin(), open.end(), [&](const CoveragePiece& p) {
                return p.x == piece.x && p.w == piece.w && p.opaque == piece.opaque;
            });
            if (above != open.end()) {
                // Measured to the band's clipped bottom edge, so a short last band adds only the
                // rows it has.
                above->h = y1 - above->y;
                stillOpen.push_back(*above);
                open.erase(above);
            } else {
                stillOpen.push_back(piece);
            }
        }
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(stillOpen);
    }
    done.insert(done.end(), open.begin(), open.end());
    return done;
}

}  // namespace qv::sdl
