#include "persistence/saved_fields.h"

#include <cmath>
#include <iostream>

#include "persistence/saved_images.h"
#include "platform/fields.h"

namespace qv {

namespace {

void warn(const std::string& file, const std::string& what) { std::cerr << "quintavel: " << file << ": " << what << "\n"; }

// Enough of a damaged value to recognise it, without writing binary junk to the terminal.
std::string printable(const std::string& text) {
    std::string out;
    // Each byte outside 32 to 126 becomes one '?', so a multibyte character shows as several.
    for (char c : text.substr(0, 40)) out += (c >= 32 && c < 127) ? c : '?';
    return text.size() > 40 ? out + "..." : out;
}

// The saved entries written straight into the section as the field list visits them, so a save with hundreds
// of objects makes no copy of their values on the way.
class Write final : public FieldReader {
public:
    explicit Write(IniWriter& out) : out_(out) {}
    void number(FieldName name, double value) override {
        if (name.save) out_.number(name.save, value);
    }
    void text(FieldName name, const std::string& value) override {
        if (name.save) out_.text(name.save, value);
    }
    // An image outside the table (none a saved object shows) is written as a number of no image, so a load
    // keeps the image the object is made with.
    void image(FieldName name, SpriteId value) override {
        if (name.save) out_.number(name.save, savedImageNumber(value).value_or(-1));
    }
    void timer(const char* saveKey, int, double stepsLeft) override { out_.number(saveKey, stepsLeft); }
    void shown(const char*, double) override {}

private:
    IniWriter& out_;
};

class Restore final : public FieldVisitor {
public:
    Restore(Instance& inst, const SavedSection& source) : inst_(inst), source_(source) {}
    void number(FieldName name, double& value) override {
        if (name.save) value = source_.number(name.save);
    }
    void text(FieldName name, std::string& value) override {
        if (name.save) value = source_.text(name.save);
    }
    void image(FieldName name, SpriteId& value) override {
        if (!name.save) return;
        const double number = source_.number(name.save);
        if (const std::optional<SpriteId> sprite = imageOfSavedNumber(number)) {
            value = *sprite;
        } else {
            std::cerr << "quintavel: " << name.save << " = " << formatNumber(number) << " names no image; "
                      << inst_.className() << " keeps its image\n";
        }
    }
    void timer(const char* saveKey, int timer) override { inst_.setTimer(timer, source_.number(saveKey)); }
    void shown(const char*, double) override {}

private:
    Instance& inst_;
    const SavedSection& source_;
};

}  // namespace

double clampedSavedValue(const std::string& file, const std::string& where, double value, double largest) {
    if (std::fabs(value) <= largest) return value;
    // The sign is kept: with a largest of 1000, -5000 is read as -1000.
    const double clamped = std::copysign(largest, value);
    warn(file, where + " = " + formatNumber(value) + " is out of range; read as " + formatNumber(clamped));
    return clamped;
}

// A missing key gives nothing silently, and text that is no number gives nothing with a warning. A
// number out of range still counts as present, at the nearer limit.
std::optional<double> SavedSection::present(const std::string& key, double largest) const {
    const std::string* text = ini_.find(section_, key);
    if (!text) return std::nullopt;
    const std::optional<double> value = parseNumber(*text);
    if (!value) {
        warn(file_, "[" + section_ + "] " + key + " = \"" + printable(*text) + "\" is no number; read as missing");
        return std::nullopt;
    }
    return clampedSavedValue(file_, "[" + section_ + "] " + key, *value, largest);
}

// A missing key and an empty value both come back as an empty string, without a warning.
std::string SavedSection::text(const std::string& key) const {
    const std::string* text = ini_.find(section_, key);
    return text ? *text : std::string{};
}

void writeSavedFields(const Instance& inst, IniWriter& out) {
    Write write(out);
    readFields(inst, write);
}

void restoreFields(Instance& inst, const SavedSection& source) {
    Restore restore(inst, source);
    inst.fields(restore);
}

}  // namespace qv
