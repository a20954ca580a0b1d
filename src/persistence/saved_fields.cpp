#include "persistence/saved_fields.h"

#include <cmath>
#include <iostream>

#include "platform/fields.h"

namespace qv {

namespace {

class Capture final : public FieldReader {
public:
    explicit Capture(SavedFields& out) : out_(out) {}
    void number(FieldName name, double value) override { put(name.save, value); }
    void text(FieldName name, const std::string& value) override { put(name.save, value); }
    void image(FieldName name, SpriteId value) override { put(name.save, static_cast<double>(value)); }
    void timer(const char* saveKey, int, double stepsLeft) override { put(saveKey, stepsLeft); }
    void shown(const char*, double) override {}

private:
    void put(const char* key, std::variant<double, std::string> value) {
        if (key) out_.values.push_back({key, std::move(value)});
    }
    SavedFields& out_;
};

class Restore final : public FieldVisitor {
public:
    Restore(Instance& inst, const SavedValueSource& source, SpriteTable sprites)
        : inst_(inst), source_(source), sprites_(sprites) {}
    void number(FieldName name, double& value) override {
        if (name.save) value = source_.number(name.save);
    }
    void text(FieldName name, std::string& value) override {
        if (name.save) value = source_.text(name.save);
    }
    void image(FieldName name, SpriteId& value) override {
        if (!name.save) return;
        const double id = source_.number(name.save);
        if (id >= 0 && id < static_cast<double>(sprites_.size()) && id == std::floor(id)) {
            value = static_cast<SpriteId>(id);
        } else {
            std::cerr << "quintavel: " << name.save << " = " << id << " names no image; " << inst_.className()
                      << " keeps its image\n";
        }
    }
    void timer(const char* saveKey, int timer) override { inst_.setTimer(timer, source_.number(saveKey)); }
    void shown(const char*, double) override {}

private:
    Instance& inst_;
    const SavedValueSource& source_;
    SpriteTable sprites_;
};

const SavedValue* find(const std::vector<SavedValue>& values, const std::string& key) {
    for (const SavedValue& v : values)
        if (v.key == key) return &v;
    return nullptr;
}

}  // namespace

double SavedFields::number(const std::string& key) const {
    const SavedValue* v = find(values, key);
    const double* n = v ? std::get_if<double>(&v->value) : nullptr;
    return n ? *n : 0;
}

std::string SavedFields::text(const std::string& key) const {
    const SavedValue* v = find(values, key);
    const std::string* s = v ? std::get_if<std::string>(&v->value) : nullptr;
    return s ? *s : std::string{};
}

SavedFields captureFields(const Instance& inst) {
    SavedFields out;
    Capture capture(out);
    readFields(inst, capture);
    return out;
}

void restoreFields(Instance& inst, const SavedValueSource& source, SpriteTable sprites) {
    Restore restore(inst, source, sprites);
    inst.fields(restore);
}

}  // namespace qv
