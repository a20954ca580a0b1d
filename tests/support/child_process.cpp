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
bool takeOn(const ChildLimits& limits, const ChildStart& start, const std::filesystem::path& errors) {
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
    return !start.workingFolder || ::chdir(start.workingFolder->c_str()) == 0;
}

std::vector<char*> pointersTo(const std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (const std::string& w : words) pointers.push_back(const_cast<char*>(w.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

Finished runChild(const std::vector<std::string>& argv, const std::filesystem::path& scratch,
                  const ChildLimits& limits, const ChildStart& start) {
    const std::filesystem::path errors = scratch / "child-stderr.txt";
    const std::vector<char*> args = pointersTo(argv);
    const std::vector<std::string> inherited;  // unused: the child keeps the test's environment
    const std::vector<char*> environment = pointersTo(start.environment ? *start.environment : inherited);
    const pid_t child = ::fork();
    if (child == 0) {
        if (!takeOn(limits, start, errors)) ::_exit(kLimitsRefused);
        ::execve(args[0], args.data(), start.environment ? environment.data() : environ);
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
