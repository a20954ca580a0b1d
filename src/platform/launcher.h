// Launcher: hands a mail or web address to the system, which opens the program that handles it (a mailto:
// address opens a new message in the mail program); the null version only remembers what it was asked.
#pragma once

#include <string>
#include <vector>

namespace qv {

class Launcher {
public:
    virtual ~Launcher() = default;
    // False, with the reason on stderr, when the system could not open the address.
    virtual bool open(const std::string& address) = 0;
};

// For headless runs and tests: opens nothing and keeps every address in the order asked.
class NullLauncher final : public Launcher {
public:
    bool open(const std::string& address) override {
        opened_.push_back(address);
        return true;
    }
    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

}  // namespace qv
