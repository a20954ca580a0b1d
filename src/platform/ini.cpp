#include "platform/ini.h"

#include <ini.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>

#include "platform/safe_write.h"

namespace qv {

namespace {

// A grid is saved as one value thousands of characters long, and text values are written verbatim: let the
// reader's line buffer grow and keep ';' inside values instead of taking it as the start of a comment.
constexpr int kLongestLine = 1 << 24;
void configureReader() {
    ini_use_stack = false;
    ini_allow_realloc = true;
    ini_max_line = kLongestLine;
    ini_allow_inline_comments = false;
}

}  // namespace

std::optional<IniFile> IniFile::load(const std::filesystem::path& path) {
    std::FILE* f = std::fopen(path.c_str(), "r");
    if (!f) {
        // No file is the usual case (a new game); any other reason is worth a line.
        if (errno != ENOENT) std::cerr << "quintavel: cannot read " << path.string() << ": " << std::strerror(errno) << '\n';
        return std::nullopt;
    }
    configureReader();
    IniFile ini;
    const int result = ini_parse_file(
        f,
        [](void* user, const char* section, const char* name, const char* value) -> int {
            static_cast<IniFile*>(user)->sections_[section][name] = value;
            return 1;
        },
        &ini);
    const bool unreadable = std::ferror(f) != 0;
    const int readError = errno;
    std::fclose(f);
    if (unreadable) {
        std::cerr << "quintavel: cannot read " << path.string() << ": " << std::strerror(readError) << '\n';
        return std::nullopt;
    }
    if (result == -2) {
        std::cerr << "quintavel: " << path.string() << ": not enough memory to read it\n";
        return std::nullopt;
    }
    if (result > 0) std::cerr << "quintavel: " << path.string() << ": damaged line " << result << " skipped\n";
    return ini;
}

std::string IniFile::readText(const std::string& section, const std::string& key, const std::string& fallback) const {
    const auto s = sections_.find(section);
    if (s == sections_.end()) return fallback;
    const auto k = s->second.find(key);
    return k == s->second.end() ? fallback : k->second;
}

double IniFile::readNumber(const std::string& section, const std::string& key, double fallback) const {
    const std::string text = readText(section, key, "");
    if (text.empty()) return fallback;
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    double v = 0;
    if (!(in >> v) || in.peek() != std::char_traits<char>::eof() || !std::isfinite(v)) return fallback;
    return v;
}

void IniFile::writeText(const std::string& section, const std::string& key, const std::string& value) {
    sections_[section][key] = value;
}

void IniFile::writeNumber(const std::string& section, const std::string& key, double value) {
    writeText(section, key, formatNumber(value));
}

bool IniFile::save(const std::filesystem::path& path) const {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    for (const auto& [section, keys] : sections_) {
        out << '[' << section << "]\n";
        for (const auto& [key, value] : keys) out << key << '=' << value << '\n';
    }
    return writeFileSafely(path, out.str());
}

std::string formatNumber(double value) {
    if (!std::isfinite(value)) return "0";
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.precision(17);
    out << value;
    return out.str();
}

}  // namespace qv
