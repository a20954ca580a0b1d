#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "stations/passenger_generator.h"
#include "support/harness.h"
#include "world/cell_codes.h"
#include "world/station_registry.h"

namespace qv::test {
namespace {

// Stations with chosen types, crowds and neighbours are written straight into the registry and the house grid:
// no player can build, upgrade and neglect stations like these within a test's few thousand steps. Time runs
// through real steps, so every pass comes from the generator's own timer.
class PassengerGeneratorTest : public ::testing::Test {
protected:
    // The map is generated at step 30; the board is then cleared to free land so that only what a test writes
    // stands around its stations.
    void SetUp() override {
        h.step(32);
        h.game().dshouse.fill(kFreeLand);
        ASSERT_EQ(h.game().room.count<PassengerGenerator>(), 1) << "the game room holds one generator from its start";
    }

    PassengerGenerator& generator() { return *h.game().room.first<PassengerGenerator>(); }
    StationList::value_type& row(int r) { return h.game().stationlist[static_cast<std::size_t>(r)]; }
    double& waiting(int r) { return row(r)[station_col::Waiting]; }

    // Registry row r for a station on cell c; its building code goes on c and up to eight neighbour codes around
    // it (left, right, up, down, then the corners); the other neighbours stay free land.
    void putStation(int r, Cell c, double type, double building, const std::vector<double>& around, double crowd,
                    double activity) {
        row(r) = {double(c.i - 1), double(c.j - 1), type, crowd, activity};
        static constexpr std::array<Cell, 8> kAround{{{-1, 0}, {1, 0}, {0, -1}, {0, 1},
                                                      {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
        h.game().dshouse.write(c.i, c.j, building);
        for (std::size_t k = 0; k < around.size(); ++k)
            h.game().dshouse.write(c.i + kAround[k].i, c.j + kAround[k].j, around[k]);
    }

    // Steps through the next pass, found by the generator's timer.
    void runToNextPass() { h.step(static_cast<int>(generator().timer(PassengerGenerator::kPassTimer))); }

    // Steps one at a time until row r's waiting count changes; returns how many steps that took.
    int stepsUntilWaitingChanges(int r, int limit = 1000) {
        const double before = waiting(r);
        int n = 0;
        while (waiting(r) == before && n < limit) {
            h.step();
            ++n;
        }
        return n;
    }

    Harness h{7};
};

// Neighbours that bring a station of code 11000 to a nine-cell sum of 18005, 18000 and 15000 (free land -4, road 1);
// around 12000 and 12001 the last one gives 16000 and 16001.
const std::vector<double> kTo18005{kTownCentre, kScenery990, 1010, 1, 1, 1, 1, 1};
const std::vector<double> kTo18000{kTownCentre, kScenery990, 1010, kFreeLand, 1, 1, 1, 1};
const std::vector<double> kTo15000{2020, 1010, kScenery990};
// On the board's left edge (column 0) three neighbours lie outside: with them counting 0 the sum around 11000 is
// 13009, just above the lower threshold; counted as free land it would be 12997, unread it would be no number.
constexpr double kOff = kFreeLand;  // written off the board, so dropped
const std::vector<double> kTo13009OnTheEdge{kOff, 2020, kFreeLand, 1, kOff, kFreeLand, kOff, kFreeLand};

struct GenerationCase {
    const char* what;
    Cell cell;
    double type;
    double building;
    std::vector<double> around;
    double crowd;
    double activity;
    std::set<int> gains;  // what one pass may add; over many passes each of them turns up
};

const std::set<int> kNothing{0};
const std::set<int> kPass7{1, 2, 3};
const std::set<int> kPass10{1, 2, 3, 4};
const std::set<int> kUpTo5{1, 2, 3, 4, 5};  // pass15 and pass20 draw from the same values

const std::vector<GenerationCase> kCases{
    {"type 1 above 18000 at its limit of 50", {3, 3}, 1, 11000, kTo18005, 50, 50, kPass10},
    {"type 1 above 18000 past its limit", {7, 3}, 1, 11000, kTo18005, 51, 50, kNothing},
    {"type 1 at exactly 18000 takes the lower tier", {11, 3}, 1, 11000, kTo18000, 0, 50, kPass7},
    {"type 1 at 15000", {15, 3}, 1, 11000, kTo15000, 0, 50, kPass7},
    {"type 2 has no lower tier", {19, 3}, 2, 12000, kTo15000, 0, 50, kNothing},
    {"type 3 keeps the lower tier", {23, 3}, 3, 12001, kTo15000, 0, 50, kPass7},
    {"type 6 lives on its own cells", {27, 3}, 6, 14000, {14100, 14100}, 150, 50, kUpTo5},
    {"type 7 lives on its own cells", {31, 3}, 7, 14001, {kFreeLand, kFreeLand, 14101, 14101}, 150, 50, kUpTo5},
    {"type 6 past its limit of 150", {35, 3}, 6, 14000, {14100, 14100}, 151, 50, kNothing},
    {"cells off the board count 0", {0, 20}, 1, 11000, kTo13009OnTheEdge, 0, 50, kPass7},
    {"activity 11 still gains", {3, 7}, 1, 11000, kTo18005, 0, 11, kPass10},
    {"activity 10 neither gains nor decays at 10 waiting", {7, 7}, 1, 11000, kTo18005, 10, 10, kNothing},
    {"a cell without a station building", {11, 7}, 1, kFreeLand, kTo18005, 30, 5, kNothing},
    {"a covered cell is no station building", {15, 7}, 1, 14100, kTo18005, 0, 50, kNothing},
};

// The cases fill the registry from its last row down, so row 29 is served like every other.
int rowOf(std::size_t caseIndex) { return kStationRows - 1 - static_cast<int>(caseIndex); }

TEST_F(PassengerGeneratorTest, EachRowGainsWhatItsRuleAllows) {
    for (std::size_t k = 0; k < kCases.size(); ++k) {
        const GenerationCase& c = kCases[k];
        putStation(rowOf(k), c.cell, c.type, c.building, c.around, c.crowd, c.activity);
    }
    std::vector<std::set<int>> seen(kCases.size());
    for (int pass = 0; pass < 60; ++pass) {
        runToNextPass();
        for (std::size_t k = 0; k < kCases.size(); ++k) {
            const int r = rowOf(k);
            seen[k].insert(static_cast<int>(waiting(r) - kCases[k].crowd));
            waiting(r) = kCases[k].crowd;
        }
    }
    for (std::size_t k = 0; k < kCases.size(); ++k) EXPECT_EQ(seen[k], kCases[k].gains) << kCases[k].what;
}

TEST_F(PassengerGeneratorTest, AStationNoLongerServedLosesFiveAPassDownToEight) {
    putStation(29, {20, 20}, 1, 11000, kTo18005, 23, 10);
    std::vector<double> crowds;
    for (int pass = 0; pass < 5; ++pass) {
        runToNextPass();
        crowds.push_back(waiting(29));
    }
    EXPECT_EQ(crowds, (std::vector<double>{18, 13, 8, 8, 8}));
}

// The passes are timed by watching a station that gains at every one of them.
TEST_F(PassengerGeneratorTest, PassesComeSixtyStepsInThenEvery250To450) {
    putStation(0, {20, 20}, 6, 14000, {14100, 14100}, 0, 50);
    EXPECT_EQ(stepsUntilWaitingChanges(0), 60 - 32);
    EXPECT_EQ(h.game().room.stepNumber(), 60);
    std::set<int> intervals;
    for (int pass = 0; pass < 40; ++pass) {
        waiting(0) = 0;
        intervals.insert(stepsUntilWaitingChanges(0));
    }
    EXPECT_EQ(intervals, (std::set<int>{250, 300, 350, 400, 450}));
}

TEST_F(PassengerGeneratorTest, APassWithNoStationChangesNothingAndStillSetsTheNext) {
    const std::set<double> kIntervals{250, 300, 350, 400, 450};
    for (int pass = 0; pass < 10; ++pass) {
        runToNextPass();
        EXPECT_TRUE(kIntervals.contains(generator().timer(PassengerGenerator::kPassTimer)))
            << generator().timer(PassengerGenerator::kPassTimer);
    }
    EXPECT_EQ(h.game().stationlist, StationList{});
}

// A free row still reads (0, 0), the columns of cell (1, 1); only its type column tells it from a station there.
TEST_F(PassengerGeneratorTest, FreeRowsDrawNothingWhileAStationOnCellOneOneDrawsItsCount) {
    const Cell corner{1, 1}, town{20, 25};
    putStation(4, corner, 1, 11000, {}, 7, 50);
    putStation(0, town, 3, 12001, {}, 12, 50);
    h.step();
    std::vector<DrawCommand> counts;
    for (const DrawCommand& d : h.game().draws.commands())
        if (d.layer == Layer::World && d.kind == DrawKind::Text) counts.push_back(d);
    ASSERT_EQ(counts.size(), 2u);
    const auto expectCountOver = [](const DrawCommand& d, Cell c, const std::string& text) {
        EXPECT_EQ(d.text, text);
        EXPECT_DOUBLE_EQ(d.x, cellCentre(c).x);
        EXPECT_DOUBLE_EQ(d.y, cellCentre(c).y - 45);
        EXPECT_EQ(d.font, 1);
        EXPECT_EQ(d.colour, kWhite);
        EXPECT_EQ(d.halign, HAlign::Centre);
        EXPECT_DOUBLE_EQ(d.xscale, 0.9);
        EXPECT_DOUBLE_EQ(d.yscale, 0.9);
    };
    expectCountOver(counts[0], town, "12");
    expectCountOver(counts[1], corner, "7");
}

}  // namespace
}  // namespace qv::test
