// One object's saved fields as its save section holds them: its class's keys in their order, written from the
// object and set back into one through the class's field list.
#pragma once

#include <optional>
#include <string>

#include "platform/ini.h"
#include "platform/room.h"

namespace qv {

// One section of a save file as a load reads it: a missing key, or one that is no number (with a line on stderr),
// reads as 0, a missing text as empty, and a number beyond what any game holds is clamped (with a line).
class SavedSection {
public:
    // No value of a real game comes near this; a larger one (a hand edit) would overflow the whole numbers that
    // frames, counts and cells are turned into.
    static constexpr double kLargestValue = 1e9;

    // `file` names the file in the lines on stderr.
    SavedSection(const IniFile& ini, std::string file, std::string section)
        : ini_(ini), file_(std::move(file)), section_(std::move(section)) {}

    // The key's number, clamped to ±largest; none for a missing key or one that is no number.
    std::optional<double> present(const std::string& key, double largest = kLargestValue) const;
    double number(const std::string& key) const { return present(key).value_or(0); }
    std::string text(const std::string& key) const;

    const std::string& file() const { return file_; }
    const std::string& name() const { return section_; }

private:
    const IniFile& ini_;
    std::string file_;
    std::string section_;
};

// A number beyond ±largest, clamped, with a line on stderr naming the file and the key.
double clampedSavedValue(const std::string& file, const std::string& where, double value, double largest);

// Every saved entry of the object's field list, as "key=value" lines in the list's order.
void writeSavedFields(const Instance& inst, IniWriter& out);

// Sets every saved entry of the object's field list from the section. An image number that names no saved image
// is reported on stderr, and the image keeps the value it had.
void restoreFields(Instance& inst, const SavedSection& source);

}  // namespace qv
