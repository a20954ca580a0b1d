/*
 * Builds one JSON document from a game it only reads. dumpState fills it section by section, from
 * counters and globals through the grids, registries and ledger to the instances and draw
 * commands, and dumpText turns the result into a single line. Each instance goes through
 * dumpInstance, where readFields calls back into a JsonFields that collects the named fields.
 */
#include "app/dump.h"

#include "art/catalog.h"
#include "platform/fields.h"

namespace qv {

namespace {

// An id outside the catalog gives an empty name instead of reading past the table, so an id of -1
// is dumped as "".
const char* spriteName(SpriteId id) {
    return id >= 0 && id < art::kSpriteCount ? art::kSprites[static_cast<std::size_t>(id)].name : "";
}

// The entries of a field list that have a dump name; depth and timers have their own places in the dump.
class JsonFields final : public FieldReader {
public:
    // Only a reference is kept, so the object has to outlive the reader; dumpInstance moves it
    // into its result only after readFields is done.
    explicit JsonFields(Json& out) : out_(out) {}
    void number(FieldName name, double value) override { put(name.dump, value); }
    void text(FieldName name, const std::string& value) override { put(name.dump, value); }
    void image(FieldName name, SpriteId value) override { put(name.dump, spriteName(value)); }
    void timer(const char*, int, double) override {}
    void shown(const char* dumpName, double value) override { put(dumpName, value); }

private:
    void put(const char* name, Json value) {
        // A field without a dump name arrives with a null pointer, which must not reach the key
        // lookup; it is left out.
        if (name) out_[name] = std::move(value);
    }
    Json& out_;
};

// The outer array runs over i and the inner one over j, so element [i][j] of the dump is cell (i,
// j) of the grid.
Json gridJson(const CellGrid& grid) {
    Json rows = Json::array();
    for (int i = 0; i < kBoardCols; ++i) {
        Json column = Json::array();
        for (int j = 0; j < kBoardRows; ++j) column.push_back(grid.read(i, j));
        rows.push_back(std::move(column));
    }
    return rows;
}

Json pathGridJson(const PathGrid& grid) {
    Json rows = Json::array();
    for (int i = 0; i < kBoardCols; ++i) {
        Json column = Json::array();
        for (int j = 0; j < kBoardRows; ++j) column.push_back(grid.isFree(i, j) ? 1 : 0);
        rows.push_back(std::move(column));
    }
    return rows;
}

Json drawJson(const DrawCommand& c) {
    // Indexed by the numeric value of DrawKind, so the names must stay in the enum's order and a
    // new kind needs its name here.
    static constexpr const char* kKinds[] = {"image", "text", "rect"};
    return {{"layer", c.layer == Layer::World ? "world" : "screen"},
            {"kind", kKinds[static_cast<int>(c.kind)]},
            {"image", c.kind == DrawKind::Image ? spriteName(c.sprite) : ""},
            {"frame", c.frame},
            {"text", c.text},
            {"x", c.x},
            {"y", c.y},
            {"depth", c.depth},
            {"alpha", c.alpha}};
}

// The amounts of one row or of the totals under their category keys, every key always present.
void putAmounts(Json& out, const CategoryAmounts& amounts) {
    // The keys and the amounts share one index, so both must keep the same category order.
    for (std::size_t c = 0; c < kMoneyCategoryCount; ++c) out[kMoneyCategoryKeys[c]] = amounts[c];
}

Json ledgerJson(const Ledger& ledger) {
    Json total = Json::object();
    putAmounts(total, ledger.total());
    Json days = Json::array();
    for (const LedgerDay& d : ledger.days()) {
        // The category keys are added to this same object afterwards, so none of them may be
        // called "day" or "money_at_end" or it would overwrite that value.
        Json row = {{"day", d.day}, {"money_at_end", d.moneyAtEnd}};
        putAmounts(row, d.amounts);
        days.push_back(std::move(row));
    }
    return {{"total", std::move(total)}, {"days", std::move(days)}};
}

}  // namespace

Json dumpInstance(const Instance& inst) {
    Json fields = Json::object();
    JsonFields reader(fields);
    readFields(inst, reader);
    return {{"class", inst.className()}, {"id", inst.id()}, {"x", inst.x}, {"y", inst.y},
            {"depth", inst.depth}, {"timers", inst.timers()}, {"fields", std::move(fields)}};
}

Json dumpState(const Game& game) {
    Json out;
    out["step"] = game.steps();
    out["speed"] = game.speed.speed;
    out["paused"] = game.speed.paused;
    out["simulation_steps"] = game.speed.simulationSteps;
    Json globals = Json::object();
    // Each entry pairs a name with a member pointer into the globals, so a global added to the
    // list appears in the dump with no change here.
    for (const GlobalEntry& global : kGlobalList) globals[global.name] = game.g.*global.value;
    out["globals"] = std::move(globals);
    out["view"] = {{"x", game.view.x}, {"y", game.view.y}, {"w", game.view.w}, {"h", game.view.h}};
    out["dsroad"] = gridJson(game.dsroad);
    out["dshouse"] = gridJson(game.dshouse);
    out["mproad"] = pathGridJson(game.mproad);
    out["stationlist"] = game.stationlist;
    out["citylist"] = game.citylist;
    out["ledger"] = ledgerJson(game.ledger);
    Json instances = Json::array();
    game.room.eachInstance([&](const Instance& inst) { instances.push_back(dumpInstance(inst)); });
    out["instances"] = std::move(instances);
    Json draws = Json::array();
    // Nothing is drawn for the dump: it shows the commands already held, which is why the headless
    // runner has the step before a dump draw its last frame.
    for (const DrawCommand& c : game.draws.commands()) draws.push_back(drawJson(c));
    out["draws"] = std::move(draws);
    return out;
}

// Text from the game is meant to be UTF-8; a stray byte is replaced rather than failing the dump.
std::string dumpText(const Game& game) { return dumpState(game).dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace qv
