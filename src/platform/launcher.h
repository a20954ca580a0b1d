// Launcher: hands a mail or web address to the system, which opens the program that handles it (a mailto:
// address opens a new message in the mail program); the null version only remembers what it was asked.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qv {

class Launcher {
public:
    virtual ~Launcher() = default;
    // Starts opening the address; false, with the reason on stderr, when the system cannot even start to.
    virtual bool open(const std::string& address) = 0;
    // Whether an address asked for earlier has since failed to open (the system found no program for it), told
    // once for each such failure; the game asks once a frame.
    virtual bool failedSinceAsked() { return false; }
};

// For headless runs and tests: opens nothing and keeps every address in the order asked. A test may make it act
// as a system without a mail program: refusing at once, or failing a frame later.
class NullLauncher final : public Launcher {
public:
    enum class Outcome { Opens, Refuses, FailsLater };

    bool open(const std::string& address) override {
        opened_.push_back(address);
        if (outcome_ == Outcome::FailsLater) pendingFailure_ = true;
        return outcome_ != Outcome::Refuses;
    }
    bool failedSinceAsked() override { return std::exchange(pendingFailure_, false); }
    void actAs(Outcome outcome) { outcome_ = outcome; }
    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
    Outcome outcome_ = Outcome::Opens;
    bool pendingFailure_ = false;
};

}  // namespace qv
