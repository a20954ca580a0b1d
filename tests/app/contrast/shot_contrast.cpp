// shot_contrast FILE LEFT TOP RIGHT BOTTOM [LEFT TOP RIGHT BOTTOM ...]: prints the contrast of the lettering in
// each box of a shot against what lies behind it, one ratio a line (see support/contrast.h); scripts/contrast
// runs it over shots of the game by day and by night.
#include <cstdio>
#include <cstdlib>

#include "support/contrast.h"

int main(int argc, char** argv) {
    if (argc < 6 || (argc - 2) % 4 != 0) {
        std::fprintf(stderr, "usage: shot_contrast FILE LEFT TOP RIGHT BOTTOM [LEFT TOP RIGHT BOTTOM ...]\n");
        return 2;
    }
    const std::optional<qv::test::Picture> picture = qv::test::Picture::load(argv[1]);
    if (!picture) {
        std::fprintf(stderr, "shot_contrast: cannot read %s as a picture\n", argv[1]);
        return 1;
    }
    for (int k = 2; k + 3 < argc; k += 4) {
        const qv::test::PixelBox box{std::atoi(argv[k]), std::atoi(argv[k + 1]), std::atoi(argv[k + 2]),
                                     std::atoi(argv[k + 3])};
        std::printf("%.2f\n", qv::test::letteringContrast(*picture, box));
    }
    return 0;
}
