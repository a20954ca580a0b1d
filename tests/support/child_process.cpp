#include "support/child_process.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

namespace qv::test {

namespace {

// In the child: everything here must succeed before the program starts, or the child reports it.
bool takeOn(const ChildLimits& limits, const std::filesystem::path& errors) {
    const int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int out = ::open("/dev/null", O_WRONLY);
    if (err < 0 || out < 0 || ::dup2(err, 2) < 0 || ::dup2(out, 1) < 0) return false;
    if (limits.largestFile) {
        // A write past the cap then fails with EFBIG instead of killing the program (which the game sees to
        // itself; other programs may not).
        if (!limits.programIgnoresFileSizeSignal) std::signal(SIGXFSZ, SIG_IGN);
        const rlimit cap{*limits.largestFile, *limits.largestFile};
        if (::setrlimit(RLIMIT_FSIZE, &cap) != 0) return false;
    }
    if (limits.user && (::setgroups(0, nullptr) != 0 || ::setgid(*limits.user) != 0 || ::setuid(*limits.user) != 0))
        return false;
    return true;
}

}  // namespace

Finished runChild(const std::vector<std::string>& argv, const std::filesystem::path& scratch,
                  const ChildLimits& limits) {
    const std::filesystem::path errors = scratch / "child-stderr.txt";
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        if (!takeOn(limits, errors)) ::_exit(kLimitsRefused);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return {};
    std::ifstream in(errors);
    std::ostringstream text;
    text << in.rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), text.str()};
}

}  // namespace qv::test
