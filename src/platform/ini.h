// INI files: read with libinih, written by us through a temporary file renamed over the old one.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace qv {

class IniFile {
public:
    // Reads a file; a missing or unreadable file gives nullopt (an unreadable one with a line on stderr), and a
    // damaged line is reported on stderr.
    static std::optional<IniFile> load(const std::filesystem::path& path);

    bool hasSection(const std::string& section) const { return sections_.count(section) != 0; }
    std::string readText(const std::string& section, const std::string& key, const std::string& fallback) const;
    // A missing key or one that is not a finite number gives the fallback.
    double readNumber(const std::string& section, const std::string& key, double fallback) const;

    void writeText(const std::string& section, const std::string& key, const std::string& value);
    void writeNumber(const std::string& section, const std::string& key, double value);

    // Writes the whole file or nothing (see writeFileSafely): a crash or a full disk never leaves the old file
    // half-overwritten; a failure is reported on stderr.
    bool save(const std::filesystem::path& path) const;

    const std::map<std::string, std::map<std::string, std::string>>& sections() const { return sections_; }

private:
    std::map<std::string, std::map<std::string, std::string>> sections_;
};

// Numbers written the way the save files show them: integers without a fraction.
std::string formatNumber(double value);

}  // namespace qv
