// The field list of an instance: one walk over its fields that the state dump, the save writer and the loader
// all take, so what is shown, written and read back can never drift apart.
#pragma once

#include <string>

#include "platform/sprites.h"

namespace qv {

class Instance;

// The two names of one entry. The walk visits entries in the order of the save file's keys.
struct FieldName {
    const char* dump = nullptr;  // the name in the dump's "fields"; none for what the dump shows on its own (depth)
    const char* save = nullptr;  // the key in the save file; none when the field is not saved
};

// Walks an instance's fields by reference; a loader writes through it. A visitor belongs to the instance whose
// list it walks, so a timer entry names only the timer.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void number(FieldName name, double& value) = 0;
    virtual void text(FieldName name, std::string& value) = 0;
    // An image set: the dump shows its name, a save writes its number.
    virtual void image(FieldName name, SpriteId& value) = 0;
    // Steps left on one of the instance's timers; only saved timers are listed (the dump shows all of them).
    virtual void timer(const char* saveKey, int timer) = 0;
    // A value the dump shows that follows from others (a count, a fixed variant); never saved or loaded.
    virtual void shown(const char* dumpName, double value) = 0;
};

// Walks the same list by value, so that an instance nobody may change can be shown or saved.
class FieldReader {
public:
    virtual ~FieldReader() = default;
    virtual void number(FieldName name, double value) = 0;
    virtual void text(FieldName name, const std::string& value) = 0;
    virtual void image(FieldName name, SpriteId value) = 0;
    virtual void timer(const char* saveKey, int timer, double stepsLeft) = 0;
    virtual void shown(const char* dumpName, double value) = 0;
};

void readFields(const Instance& inst, FieldReader& reader);

}  // namespace qv
