// quintavel: the game in a window, a scripted game with no display (--headless), or the art as PNGs.
#include <string_view>

#include "app/headless.h"
#include "app/options.h"
#include "app/windowed.h"
#include "art/export.h"

int main(int argc, char** argv) {
    const auto options = qv::parseOptions(argc, argv);
    if (!options) {
        // The usage is already printed; asking for it is no failure.
        const bool askedForHelp = argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h");
        return askedForHelp ? 0 : 2;
    }
    if (options->exportArt) return qv::art::exportArt(*options->exportArt) ? 0 : 1;
    if (options->headless) return qv::runHeadless(*options);
    return qv::runWindowed(*options);
}
