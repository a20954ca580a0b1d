#include "platform/fields.h"

#include "platform/room.h"

namespace qv {

namespace {

// Hands the reader copies only, which is what makes walking a const instance's list sound.
class ReadingVisitor final : public FieldVisitor {
public:
    ReadingVisitor(const Instance& inst, FieldReader& reader) : inst_(inst), reader_(reader) {}
    void number(FieldName name, double& value) override { reader_.number(name, value); }
    void text(FieldName name, std::string& value) override { reader_.text(name, value); }
    void image(FieldName name, SpriteId& value) override { reader_.image(name, value); }
    void timer(const char* saveKey, int timer) override { reader_.timer(saveKey, timer, inst_.timer(timer)); }
    void shown(const char* dumpName, double value) override { reader_.shown(dumpName, value); }

private:
    const Instance& inst_;
    FieldReader& reader_;
};

}  // namespace

void readFields(const Instance& inst, FieldReader& reader) {
    ReadingVisitor visitor(inst, reader);
    // Instances are never created const, and this visitor writes nothing through the references it gets.
    const_cast<Instance&>(inst).fields(visitor);
}

}  // namespace qv
