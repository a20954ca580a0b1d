/*
 * Reads INI text into ordered sections with hash lookups, and writes INI text and numbers back
 * out. A load fetches the whole file and hands its text to the parser, which cuts it into lines,
 * classifies each and stores what it finds under the section header last read. Lookups go through
 * two index maps that hold positions in the ordered lists, so lists and maps must grow together.
 * The writer appends to one string and cleans values with the same trimming the reader uses. Both
 * directions share the number functions at the end, so a finite number written here reads back as
 * the same value.
 */
#include "platform/ini.h"

#include <charconv>
#include <cmath>
#include <iostream>

#include "platform/regular_file.h"

namespace qv {

namespace {

constexpr std::string_view kBlanks = " \t";

// The result is a view into the argument, so it lives no longer than that text. Once a first
// non-blank is found a last one exists too, so the length cannot wrap.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// What one line of an INI file says.
struct ParsedLine {
    enum class Kind { Nothing, Section, Value, Damaged } kind = Kind::Nothing;
    // Both views point into the line given to parseLine; parse copies them into strings before
    // keeping them.
    std::string_view name;   // the section, or the key
    std::string_view value;  // for a key
};

ParsedLine parseLine(std::string_view line) {
    // A NUL or a carriage return inside a line is never ours: a value holding it would not read back the same.
    if (line.find('\0') != std::string_view::npos || line.find('\r') != std::string_view::npos)
        return {ParsedLine::Kind::Damaged, {}, {}};
    const std::string_view text = trimmed(line);
    if (text.empty() || text.front() == ';' || text.front() == '#') return {};
    if (text.front() == '[') {
        // A lone "[" ends in itself and stops here, so the text below has at least two characters
        // and size() - 2 cannot wrap.
        if (text.back() != ']') return {ParsedLine::Kind::Damaged, {}, {}};
        return {ParsedLine::Kind::Section, trimmed(text.substr(1, text.size() - 2)), {}};
    }
    const auto equals = text.find('=');
    // The text is already trimmed, so '=' at position 0 means an empty key. The first '=' splits
    // the line: "a=b=c" gives key "a" and value "b=c", and "a=" gives an empty value.
    if (equals == std::string_view::npos || equals == 0) return {ParsedLine::Kind::Damaged, {}, {}};
    return {ParsedLine::Kind::Value, trimmed(text.substr(0, equals)), trimmed(text.substr(equals + 1))};
}

}  // namespace

IniFile IniFile::parse(std::string_view text, const std::string& source) {
    IniFile ini;
    std::string section;
    std::size_t lineNumber = 0;
    std::size_t damagedLines = 0;
    std::size_t firstDamaged = 0;
    // A byte order mark, as some editors put before the first line.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    while (!text.empty()) {
        ++lineNumber;
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Without a further line break the rest of the text is the last line, and removing all of
        // it ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Takes the '\r' of a Windows line end off before parseLine, which would call the line
        // damaged for it.
        if (line.ends_with('\r')) line.remove_suffix(1);
        const ParsedLine parsed = parseLine(line);
        switch (parsed.kind) {
        case ParsedLine::Kind::Nothing: break;
        case ParsedLine::Kind::Section:
            section = parsed.name;
            // Registers the section even if no key follows, so hasSection finds it; a repeated
            // header leads back to the first one.
            ini.sectionPosition(section);
            break;
        case ParsedLine::Kind::Value: ini.store(section, std::string(parsed.name), std::string(parsed.value)); break;
        case ParsedLine::Kind::Damaged:
            if (damagedLines++ == 0) firstDamaged = lineNumber;
            break;
        }
    }
    if (damagedLines == 1) {
        std::cerr << "quintavel: " << source << ": damaged line " << firstDamaged << " skipped\n";
    } else if (damagedLines > 1) {
        std::cerr << "quintavel: " << source << ": " << damagedLines << " damaged lines skipped, the first is line "
                  << firstDamaged << '\n';
    }
    return ini;
}

std::optional<IniFile> IniFile::load(const std::filesystem::path& path) {
    const FileRead read = readRegularFile(path, kLargestFile);
    // No file is the usual case (a new game); any other reason is worth a line.
    if (read.refused())
        std::cerr << "quintavel: cannot read " << path.string() << ": " << read.reason << '\n';
    if (read.status != FileRead::Status::Read) return std::nullopt;
    return parse(read.text, path.string());
}

std::size_t IniFile::sectionPosition(const std::string& name) {
    // The size before the append is the position the new section gets.
    const auto [at, added] = sectionIndex_.try_emplace(name, sections_.size());
    if (added) {
        sections_.push_back({name, {}});
        // Keeps keyIndex_ as long as sections_, since one position is used for both.
        keyIndex_.emplace_back();
    }
    return at->second;
}

void IniFile::store(const std::string& section, const std::string& key, std::string value) {
    const std::size_t s = sectionPosition(section);
    // Taken after sectionPosition, whose append may move the sections and would leave an earlier
    // reference dangling.
    std::vector<Entry>& entries = sections_[s].entries;
    const auto [at, added] = keyIndex_[s].try_emplace(key, entries.size());
    if (added) {
        entries.push_back({key, std::move(value)});
    } else {
        // The key keeps its first place: "a=1", "b=2", "a=3" ends as a=3, then b=2.
        entries[at->second].value = std::move(value);
    }
}

const std::string* IniFile::find(const std::string& section, const std::string& key) const {
    const auto s = sectionIndex_.find(section);
    if (s == sectionIndex_.end()) return nullptr;
    const auto& keys = keyIndex_[s->second];
    const auto k = keys.find(key);
    // The pointer leads into this object's own storage, so it must not outlive the IniFile.
    return k == keys.end() ? nullptr : &sections_[s->second].entries[k->second].value;
}

std::string IniFile::readText(const std::string& section, const std::string& key, const std::string& fallback) const {
    const std::string* value = find(section, key);
    return value ? *value : fallback;
}

double IniFile::readNumber(const std::string& section, const std::string& key, double fallback) const {
    const std::string* value = find(section, key);
    if (!value) return fallback;
    return parseNumber(*value).value_or(fallback);
}

namespace {
// A value as a line can hold it: without line breaks and NUL bytes, and without the blanks at its ends, which
// reading drops.
std::string lineValue(std::string_view value) {
    std::string kept(value);
    std::erase_if(kept, [](char c) { return c == '\n' || c == '\r' || c == '\0'; });
    // Trimming comes after the erasing, because a removed line break can bare a blank: "a \n"
    // first becomes "a ", then "a".
    return std::string(trimmed(kept));
}
}  // namespace

void IniWriter::section(std::string_view name) { out_.append("[").append(name).append("]\n"); }

void IniWriter::text(std::string_view key, std::string_view value) {
    out_.append(key).append("=").append(lineValue(value)).append("\n");
}

void IniWriter::number(std::string_view key, double value) {
    out_.append(key).append("=");
    appendNumber(out_, value);
    out_.append("\n");
}

std::optional<double> parseNumber(std::string_view text) {
    double value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12abc" fails the end check; it
    // also accepts "nan" and "inf", which the last test turns away. "1e999" is out of range and
    // gives an error.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

void appendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) value = 0;
    char digits[32];
    std::to_chars_result written{};
    // Whole numbers, the most common by far, as plain digits (also the fastest to write).
    if (value == std::trunc(value) && std::fabs(value) < 1e15) {
        // Negative zero equals zero, and the cast to an integer below would lose its sign.
        if (value == 0 && std::signbit(value)) {
            out += "-0";
            return;
        }
        // Below 1e15 a whole double fits a long long exactly.
        written = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(value));
    } else {
        // The shortest form that reads back the same, at most 24 characters for a double: 0.1
        // gives "0.1", 1e15 gives "1e+15".
        written = std::to_chars(digits, digits + sizeof digits, value);
    }
    // to_chars writes no closing NUL, so the end comes from written.ptr.
    out.append(digits, written.ptr);
}

std::string formatNumber(double value) {
    std::string out;
    appendNumber(out, value);
    return out;
}

}  // namespace qv
