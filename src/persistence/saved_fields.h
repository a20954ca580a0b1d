// One object's saved fields as its save section holds them: its class's keys in their order, each with a
// number or a text, taken from the object and set back into one through the class's field list.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/room.h"

namespace qv {

// Where a load finds saved values by key; a key it does not hold reads as 0, or as empty text.
class SavedValueSource {
public:
    virtual ~SavedValueSource() = default;
    virtual double number(const std::string& key) const = 0;
    virtual std::string text(const std::string& key) const = 0;
};

struct SavedValue {
    std::string key;
    std::variant<double, std::string> value;  // images and timers are numbers
};

class SavedFields final : public SavedValueSource {
public:
    double number(const std::string& key) const override;
    std::string text(const std::string& key) const override;

    std::vector<SavedValue> values;  // in the order the save file lists them
};

// Every saved entry of the object's field list.
SavedFields captureFields(const Instance& inst);

// Sets every saved entry of the object's field list from the source. An image number that names no image of
// the table is reported on stderr, and the image keeps the value it had.
void restoreFields(Instance& inst, const SavedValueSource& source, SpriteTable sprites);

}  // namespace qv
