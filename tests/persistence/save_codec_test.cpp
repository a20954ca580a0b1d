// Grids and registry tables as save text: every 64-bit value comes back exactly, and text that holds no grid or
// table is refused with a reason, quickly and without deep recursion or large allocations.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

#include "persistence/save_codec.h"
#include "platform/ini.h"

namespace qv {
namespace {

// Values whose text form is easy to get wrong.
constexpr double kAwkward[] = {0.1, 1e-300, -0.0, 14101, 5e-324, -4, 3000000, 1.0 / 3, 1e20,
                               std::numeric_limits<double>::max()};

// Plain == would take -0.0 for 0.0, so a lost sign of zero would go unnoticed; comparing the bit
// patterns catches it.
bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// The index k runs on from one column to the next: with 49 rows and ten values, column 1 starts at
// value 49 % 10 = 9, the largest double, so neighbouring columns are out of step and shifted cells
// show up. Odd columns are negated, which brings in both signs, 0.0 as well as -0.0.
CellGrid awkwardGrid() {
    CellGrid grid;
    int k = 0;
    for (int i = 0; i < kBoardCols; ++i)
        for (int j = 0; j < kBoardRows; ++j) grid.write(i, j, kAwkward[k++ % std::size(kAwkward)] * (i % 2 ? -1 : 1));
    return grid;
}

// The text as a save file holds it: one value of an INI file, written and read back.
std::string throughIni(const std::string& text) {
    IniWriter out;
    out.section("Save");
    out.text("0", text);
    const IniFile in = IniFile::parse(out.take(), "Terrain1.ini");
    const std::string* back = in.find("Save", "0");
    // A value that was not found becomes empty text, which the grid and station decoders refuse
    // with a reason, so the caller's ASSERT_TRUE stops the test with a message.
    return back ? *back : "";
}

TEST(SaveCodec, AGridComesBackBitForBit) {
    const CellGrid grid = awkwardGrid();
    const Decoded<CellGrid> back = decodeGrid(throughIni(encodeGrid(grid)));
    ASSERT_TRUE(back.value) << back.reason;
    EXPECT_TRUE(back.reason.empty());
    for (int i = 0; i < kBoardCols; ++i)
        for (int j = 0; j < kBoardRows; ++j)
            ASSERT_TRUE(sameBits(back.value->read(i, j), grid.read(i, j))) << i << ',' << j;

    // The one exception to the exact round trip. The decoder refuses a whole grid for a single
    // entry that is no finite number, so an encoder that passed such a cell on would lose the
    // other 2351 cells with it.
    CellGrid unset;
    unset.write(3, 4, kNoValue);
    const auto zeroed = decodeGrid(encodeGrid(unset));
    ASSERT_TRUE(zeroed.value) << "a cell that is no number is saved as 0 and costs nothing else";
    EXPECT_EQ(zeroed.value->read(3, 4), 0);
}

// A grid's text with its header and cell list given.
std::string gridText(const std::string& size, const std::string& cells) { return "[" + size + ",[" + cells + "]]"; }

// Puts count - 1 zeros before the last entry, so cells(3, "nan") is 0,0,nan and a fault given as
// `last` sits at entry number `count`; a count of 0 gives empty text.
std::string cells(int count, const std::string& last = "1") {
    std::string out;
    for (int k = 0; k < count - 1; ++k) out += "0,";
    return count > 0 ? out + last : out;
}

TEST(SaveCodec, TextThatHoldsNoGridIsRefusedWithItsReason) {
    // 48 * 49 = 2352 cells; the 49 x 48 case below has just as many, so only the check of the size
    // list can tell it from a grid.
    const int n = kBoardCols * kBoardRows;
    // Characters and entries count from 1. In "[[48,49] [0]]" the size list ends at character 8
    // and the space is skipped, so the second list, met where a comma is due, is reported at
    // character 10. The run of 1 << 20 brackets is refused at its third, one level deeper than a
    // grid nests, instead of being followed down.
    const struct {
        std::string text;
        std::string reason;
    } cases[] = {
        {"", "the grid is empty"},
        {"   ", "the grid is empty"},
        {gridText("[47,49]", cells(47 * 49)), "the grid is 47 x 49, not 48 x 49"},
        {gridText("[49,48]", cells(n)), "the grid is 49 x 48, not 48 x 49"},
        {gridText("[48]", cells(n)), "the grid's size holds 1 entry, not 2"},
        {gridText("[48,49]", cells(n - 1)), "the grid's cell list holds 2351 entries, not 2352"},
        {gridText("[48,49]", cells(n + 1)), "the grid's cell list holds more than 2352 entries"},
        {gridText("[48,49]", cells(n, "nan")), "entry 2352 of the grid's cell list is no finite number"},
        {gridText("[48,49]", cells(n, "1e999")), "entry 2352 of the grid's cell list is no finite number"},
        {gridText("[48,49]", cells(n, "7x")), "entry 2352 of the grid's cell list is no finite number"},
        {gridText("[48,49]", cells(n)) + "]", "junk after the grid"},
        {"48 49 0 0 0", "the grid is no list: unreadable at character 1"},
        {"[[48,49] [0]]", "unreadable at character 10"},
        {gridText("[48,49]", "[" + cells(n) + "]"), "unreadable at character 11"},
        {std::string(1 << 20, '['), "unreadable at character 3"},
        {std::string("[[48,\0]", 7), "entry 2 of the grid's size is no finite number"},
    };
    for (const auto& c : cases) {
        const Decoded<CellGrid> d = decodeGrid(c.text);
        EXPECT_FALSE(d.value) << c.text.substr(0, 40);
        EXPECT_EQ(d.reason, c.reason) << c.text.substr(0, 40);
    }
    EXPECT_TRUE(decodeGrid(gridText("[48,49]", cells(n))).value) << "the cases above differ from a grid in one fault";
}

TEST(SaveCodec, RegistryTablesComeBackExactly) {
    StationList stations{};
    CityList towns{};
    // Row r starts at value r % 10, so a table read back one row or one column off differs; rows
    // ten apart hold the same values.
    for (std::size_t r = 0; r < stations.size(); ++r)
        for (std::size_t c = 0; c < stations[r].size(); ++c) stations[r][c] = kAwkward[(r + c) % std::size(kAwkward)];
    // Less 1, 0.1 becomes -0.9, but 1e-300, -0.0 and 5e-324 all round to exactly -1, so the tiny
    // values are tested by the station table and not by this one.
    for (std::size_t k = 0; k < towns.size(); ++k) towns[k] = kAwkward[k % std::size(kAwkward)] - 1;

    const auto stationsBack = decodeStationList(throughIni(encodeStationList(stations)));
    ASSERT_TRUE(stationsBack.value) << stationsBack.reason;
    for (std::size_t r = 0; r < stations.size(); ++r)
        for (std::size_t c = 0; c < stations[r].size(); ++c)
            EXPECT_TRUE(sameBits((*stationsBack.value)[r][c], stations[r][c])) << r << ',' << c;
    const auto townsBack = decodeCityList(throughIni(encodeCityList(towns)));
    ASSERT_TRUE(townsBack.value) << townsBack.reason;
    for (std::size_t k = 0; k < towns.size(); ++k) EXPECT_TRUE(sameBits((*townsBack.value)[k], towns[k])) << k;

    EXPECT_EQ(encodeCityList(CityList{}).substr(0, 8), "[[0,0,0,") << "a list whose one element is the table";
}

// Builds count - 1 rows of zeros and then lastRow inside two outer brackets, so a faulty last row
// is row number `count`, and rows(30) alone is a valid table.
std::string rows(int count, const std::string& lastRow = "[1,2,3,4,5]") {
    std::string out;
    for (int r = 0; r < count - 1; ++r) out += "[0,0,0,0,0],";
    return "[[" + (count > 0 ? out + lastRow : out) + "]]";
}

TEST(SaveCodec, TextThatHoldsNoTableIsRefusedWithItsReason) {
    // A station table nests one level deeper than a grid, hence the brackets refused at character
    // 4 rather than 3. Cutting the first bracket off rows(30) leaves "[[0,0,": the list of rows is
    // taken for the outermost list, and row 1 is expected at character 3, where a 0 stands.
    const struct {
        std::string text;
        std::string reason;
    } stationCases[] = {
        {"", "the station registry is empty"},
        {rows(29), "the station registry holds 29 entries, not 30"},
        {rows(31), "the station registry holds more than 30 entries"},
        {rows(30, "[1,2,3,4]"), "row 30 of the station registry holds 4 entries, not 5"},
        {rows(30, "[1,2,3,4,5,6]"), "row 30 of the station registry holds more than 5 entries"},
        {rows(30, "[1,2,null,4,5]"), "entry 3 of row 30 of the station registry is no finite number"},
        {rows(30, "[1,2,\"3\",4,5]"), "entry 3 of row 30 of the station registry is no finite number"},
        {"[" + rows(30) + "]", "unreadable at character 4"},
        {rows(30).substr(1, 360), "row 1 of the station registry is no list: unreadable at character 3"},
        {rows(30) + ",[]", "junk after the station registry"},
        {"{\"a\":1}", "the station registry's list is no list: unreadable at character 1"},
        {std::string(1 << 20, '['), "unreadable at character 4"},
    };
    for (const auto& c : stationCases) {
        const auto d = decodeStationList(c.text);
        EXPECT_FALSE(d.value) << c.text.substr(0, 40);
        EXPECT_EQ(d.reason, c.reason) << c.text.substr(0, 40);
    }
    EXPECT_TRUE(decodeStationList(rows(30)).value) << "the cases above differ from a table in one fault";

    EXPECT_EQ(decodeCityList("[[1,2]]").reason, "the town list holds 2 entries, not 20");
    EXPECT_EQ(decodeCityList("[[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,inf]]").reason,
              "entry 20 of the town list is no finite number");
    // The outer list opens at character 1, so the inner one is due at character 2, where the 1
    // stands.
    EXPECT_EQ(decodeCityList("[1,2,3]").reason, "the town list is no list: unreadable at character 2");
}

}  // namespace
}  // namespace qv
