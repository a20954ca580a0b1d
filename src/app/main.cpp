// quintavel: the game in a window, a scripted game with no display (--headless), or the art as PNGs.
#include <csignal>
#include <iostream>

#include "app/headless.h"
#include "app/options.h"
#include "app/save_folder.h"
#include "app/windowed.h"
#include "art/export.h"
#include "platform/folder_lock.h"
#include "sdl/message_box.h"

int main(int argc, char** argv) {
    // Past a file-size limit a write then fails with EFBIG, and a save takes its ordinary failed path instead of
    // the signal ending the game in the middle of it.
    std::signal(SIGXFSZ, SIG_IGN);
    const qv::CommandLine commandLine = qv::parseCommandLine(argc, argv);
    if (!commandLine.options) return commandLine.exitCode;
    const qv::Options& options = *commandLine.options;
    if (options.exportArt) return qv::art::exportArt(*options.exportArt) ? 0 : 1;
    if (const auto problem = qv::prepareSaveFolder(options.saveDir)) {
        std::cerr << "quintavel: " << *problem << "\n";
        return 2;
    }
    // Held from before a save cut short is finished until the game ends, new games included.
    const qv::FolderLock lock(options.saveDir);
    if (lock.state() == qv::FolderLock::State::InUse) {
        const std::string text = "save folder " + options.saveDir.string() + " is in use by another running game";
        std::cerr << "quintavel: the " << text << "\n";
        if (!options.headless) qv::showErrorBox("The " + text + ".");
        return 1;
    }
    if (lock.state() == qv::FolderLock::State::InTheWay)
        std::cerr << "quintavel: cannot lock the save folder (" << lock.reason()
                  << "); a second game started on it would not be kept out\n";
    if (options.headless) return qv::runHeadless(options);
    return qv::runWindowed(options);
}
