// INI files kept in order: IniFile reads one with our own line parser and keeps its sections and keys where
// they were first read; IniWriter writes one straight in the order given.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/regular_file.h"

namespace qv {

class IniFile {
public:
    struct Entry {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;  // in the order first read
    };

    // A larger file is refused unread.
    static constexpr std::uintmax_t kLargestFile = kLargestReadFile;

    // Reads text of any content: lines that are neither "[section]", "key=value", a comment (";" or "#") nor
    // blank are skipped, and one line on stderr names `source` and the first of them. Blanks around names and
    // values are dropped; a key outside any section lands in section "". A key read twice keeps the last value.
    static IniFile parse(std::string_view text, const std::string& source);
    // Reads and parses a file as readRegularFile reads it; a missing file gives nullopt, and so does one that
    // cannot be read, is no regular file (a pipe, a folder) or is larger than kLargestFile, each with a line on
    // stderr.
    static std::optional<IniFile> load(const std::filesystem::path& path);

    bool hasSection(const std::string& section) const { return sectionIndex_.count(section) != 0; }
    // The stored value, or null for a missing section or key.
    const std::string* find(const std::string& section, const std::string& key) const;
    std::string readText(const std::string& section, const std::string& key, const std::string& fallback) const;
    // A missing key or one that is not a finite number gives the fallback.
    double readNumber(const std::string& section, const std::string& key, double fallback) const;

    const std::vector<Section>& sections() const { return sections_; }

private:
    // The position of the named section in sections_, appended when new.
    std::size_t sectionPosition(const std::string& name);
    void store(const std::string& section, const std::string& key, std::string value);

    std::vector<Section> sections_;
    std::vector<std::unordered_map<std::string, std::size_t>> keyIndex_;  // per section: key -> entry position
    std::unordered_map<std::string, std::size_t> sectionIndex_;          // name -> position in sections_
};

// Writes INI text straight into one string in the order given, each section as "[name]" followed by its
// "key=value" lines: for a save, which writes thousands of keys in one step and looks none of them up. Section
// and key names are the program's own and hold no line break, '=' or ']'. A value loses line breaks and NUL
// bytes (they would split its line or cut it short) and the blanks at its ends (reading drops them), so what is
// written is exactly what IniFile reads back. A whole file is put on disk with writeFileSafely.
class IniWriter {
public:
    void section(std::string_view name);
    void text(std::string_view key, std::string_view value);
    void number(std::string_view key, double value);
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

// A finite decimal number and nothing else: "12", "-0.5", "1e-300"; "12abc", "nan", "inf", "", " " give none.
std::optional<double> parseNumber(std::string_view text);

// Numbers written the way the save files show them: integers without a fraction ("-0" for negative zero),
// other values in the shortest form that reads back exactly; a value that is no finite number is written as 0.
std::string formatNumber(double value);
void appendNumber(std::string& out, double value);

}  // namespace qv
