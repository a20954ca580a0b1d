/*
 * Hands an address to the desktop's opener without blocking the game. On Unix, open() starts
 * xdg-open and keeps its process id, so true means only that it started; failedSinceAsked() must
 * be polled later to learn how it ended. Elsewhere SDL_OpenURL answers at once.
 */
#include "sdl/url_launcher.h"

#include <cstdio>
#include <cstring>

#if defined(__unix__) && !defined(__ANDROID__)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#define QV_XDG_OPEN 1
extern char** environ;
#else
#include <SDL.h>
#endif

namespace qv::sdl {

#ifdef QV_XDG_OPEN

bool UrlLauncher::open(const std::string& address) {
    // A fixed program and argument list; the address is one argument, whatever it holds.
    std::string program = "xdg-open";
    std::string argument = address;
    char* const argv[] = {program.data(), argument.data(), nullptr};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The child reads from /dev/null, so it cannot take input from the game's terminal.
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    pid_t child = 0;
    // posix_spawnp returns the error number itself, which is why strerror gets the result and not
    // errno.
    const int failed = posix_spawnp(&child, program.c_str(), &files, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&files);
    if (failed != 0) {
        std::fprintf(stderr, "quintavel: cannot open %s: cannot start xdg-open: %s\n", address.c_str(),
                     std::strerror(failed));
        return false;
    }
    opening_.push_back(child);
    return true;
}

bool UrlLauncher::failedSinceAsked() {
    bool failed = false;
    std::erase_if(opening_, [&failed](pid_t child) {
        int status = 0;
        // WNOHANG gives 0 while the child runs. Once it has ended this call also reaps it, so the
        // id must leave the list.
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == 0) return false;  // still opening
        if (ended == child && WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
        std::fprintf(stderr, "quintavel: xdg-open found no program to open the address (it ended with %d)\n",
                     ended == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        failed = true;
        return true;
    });
    return failed;
}

#else

bool UrlLauncher::open(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    std::fprintf(stderr, "quintavel: cannot open %s: %s\n", address.c_str(), SDL_GetError());
    return false;
}

// open() has already reported any failure, so nothing is left to poll.
bool UrlLauncher::failedSinceAsked() { return false; }

#endif

}  // namespace qv::sdl
