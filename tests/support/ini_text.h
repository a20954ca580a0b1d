// Save-file text for tests, written through the game's own IniWriter: a parsed file written back in its order,
// and a hand edit that changes one key where it stands, as a player with a text editor would.
#pragma once

#include <string>
#include <string_view>

#include "platform/ini.h"

namespace qv::test {

// The file's sections and keys in the order it holds them.
inline std::string iniText(const IniFile& ini) {
    IniWriter out;
    for (const IniFile::Section& s : ini.sections()) {
        out.section(s.name);
        for (const IniFile::Entry& e : s.entries) out.text(e.key, e.value);
    }
    return out.take();
}

// The text with the key's value replaced where it stands, or the key added at the end of its section (the
// section at the end of the file when there is none).
inline std::string withValue(std::string_view text, const std::string& section, const std::string& key,
                             std::string_view value) {
    const IniFile ini = IniFile::parse(text, "edited");
    IniWriter out;
    bool written = false;
    for (const IniFile::Section& s : ini.sections()) {
        out.section(s.name);
        for (const IniFile::Entry& e : s.entries) {
            const bool edited = s.name == section && e.key == key;
            out.text(e.key, edited ? value : std::string_view(e.value));
            written = written || edited;
        }
        if (s.name == section && !written) {
            out.text(key, value);
            written = true;
        }
    }
    if (!written) {
        out.section(section);
        out.text(key, value);
    }
    return out.take();
}
inline std::string withValue(std::string_view text, const std::string& section, const std::string& key,
                             double value) {
    return withValue(text, section, key, formatNumber(value));
}

}  // namespace qv::test
