// quintavel: the game in a window, a scripted game with no display (--headless), or the art as PNGs.
#include <iostream>

#include "app/headless.h"
#include "app/options.h"
#include "app/save_folder.h"
#include "app/windowed.h"
#include "art/export.h"

int main(int argc, char** argv) {
    const qv::CommandLine commandLine = qv::parseCommandLine(argc, argv);
    if (!commandLine.options) return commandLine.exitCode;
    const qv::Options& options = *commandLine.options;
    if (options.exportArt) return qv::art::exportArt(*options.exportArt) ? 0 : 1;
    if (const auto problem = qv::prepareSaveFolder(options.saveDir)) {
        std::cerr << "quintavel: " << *problem << "\n";
        return 2;
    }
    if (options.headless) return qv::runHeadless(options);
    return qv::runWindowed(options);
}
