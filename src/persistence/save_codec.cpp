/*
 * Writes the cell grid, the station registry and the town list as nested lists of numbers and
 * reads them back. Each decoder goes through decodeWhole, which sets one ListText at the start of
 * the text and passes it down through nested readList calls, so all levels share a single reading
 * position. A reason string travels back up the same way: empty means go on, anything else ends
 * the decode and reaches the caller in place of a value.
 */
#include "persistence/save_codec.h"

#include <array>
#include <span>

#include "platform/ini.h"

namespace qv {

namespace {

constexpr std::size_t kGridCells = static_cast<std::size_t>(kBoardCols) * kBoardRows;

// Reading position in a text of nested lists of numbers.
class ListText {
public:
    explicit ListText(std::string_view text) : text_(text) {}

    // Takes `c` after any blanks.
    bool take(char c) {
        // Blanks are used up even when `c` does not follow, so after a failed take the position is
        // on the offending character, the one junk() reports.
        skipBlanks();
        if (at_ == text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }
    bool atEnd() {
        skipBlanks();
        return at_ == text_.size();
    }
    // The characters up to the next bracket, comma, blank or the end.
    std::string_view token() {
        // The token is empty when a bracket, a comma or the end comes next; readNumbers reports
        // that as unreadable text.
        skipBlanks();
        const std::size_t start = at_;
        while (at_ < text_.size() && !isBlank(text_[at_]) && text_[at_] != ',' && text_[at_] != '[' &&
               text_[at_] != ']')
            ++at_;
        return text_.substr(start, at_ - start);
    }
    std::string junk() const { return "unreadable at character " + std::to_string(at_ + 1); }

private:
    static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    void skipBlanks() {
        while (at_ < text_.size() && isBlank(text_[at_])) ++at_;
    }

    // A view, not a copy: the caller's text must outlive the reader and the tokens cut from it.
    std::string_view text_;
    std::size_t at_ = 0;
};

std::string count(std::size_t n) { return std::to_string(n); }
std::string entries(std::size_t n) { return count(n) + (n == 1 ? " entry" : " entries"); }

// Reads "[e,e,...]" of exactly `size` elements; readElement(k) reads element k and gives a reason or "".
// Gives the reason the text holds no such list, or "".
template <class ReadElement>
std::string readList(ListText& in, std::size_t size, const std::string& what, ReadElement readElement) {
    if (!in.take('[')) return what + " is no list: " + in.junk();
    for (std::size_t k = 0; k < size; ++k) {
        // The closing bracket is tried before a missing comma is reported, so a short list is
        // named by its length: "[1,2]" read for size 3 fails at k = 2 with "holds 2 entries, not
        // 3". In "[1 2]" neither a comma nor a bracket follows the 1, so the reason points at
        // character 4.
        const bool separated = k == 0 || in.take(',');
        if (in.take(']')) return what + " holds " + entries(k) + ", not " + count(size);
        if (!separated) return in.junk();
        std::string reason = readElement(k);
        if (!reason.empty()) return reason;
    }
    // A comma here already proves the list too long, so the elements after it are neither read nor
    // counted.
    if (in.take(',')) return what + " holds more than " + entries(size);
    if (!in.take(']')) return in.junk();
    return {};
}

// The length of `out` sets how many numbers the list must hold. Entries are stored as they are
// read, so after a reason `out` may be partly filled; decodeWhole then drops the value.
std::string readNumbers(ListText& in, std::span<double> out, const std::string& what) {
    return readList(in, out.size(), what, [&](std::size_t k) -> std::string {
        const std::string_view token = in.token();
        if (token.empty()) return in.junk();
        const auto value = parseNumber(token);
        if (!value) return "entry " + count(k + 1) + " of " + what + " is no finite number";
        out[k] = *value;
        return {};
    });
}

// Decodes the whole text with `read`, which gives a reason or "" and fills the value.
template <class Value, class Read>
Decoded<Value> decodeWhole(std::string_view text, const std::string& what, Read read) {
    ListText in(text);
    if (in.atEnd()) return {std::nullopt, what + " is empty"};
    Value value{};
    std::string reason = read(in, value);
    // Checked only after a successful read, so that the first fault found keeps its own reason.
    if (reason.empty() && !in.atEnd()) reason = "junk after " + what;
    if (!reason.empty()) return {std::nullopt, std::move(reason)};
    return {std::move(value), {}};
}

void appendList(std::string& out, std::span<const double> values) {
    out += '[';
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (k > 0) out += ',';
        appendNumber(out, values[k]);
    }
    out += ']';
}

}  // namespace

std::string encodeGrid(const CellGrid& grid) {
    std::string out;
    // Six characters a cell is only a starting capacity; longer numbers make the string grow.
    out.reserve(16 + kGridCells * 6);
    out += "[[" + std::to_string(grid.cols()) + ',' + std::to_string(grid.rows()) + "],[";
    // Rows are the outer loop, so cell (i, j) is entry j * cols + i, the same index decodeGrid
    // uses.
    for (int j = 0; j < grid.rows(); ++j) {
        for (int i = 0; i < grid.cols(); ++i) {
            if (i > 0 || j > 0) out += ',';
            appendNumber(out, grid.read(i, j));
        }
    }
    out += "]]";
    return out;
}

Decoded<CellGrid> decodeGrid(std::string_view text) {
    return decodeWhole<CellGrid>(text, "the grid", [](ListText& in, CellGrid& grid) {
        std::array<double, 2> size{};
        std::array<double, kGridCells> cells{};
        std::string reason = readList(in, 2, "the grid", [&](std::size_t part) -> std::string {
            if (part == 1) return readNumbers(in, cells, "the grid's cell list");
            std::string sizeReason = readNumbers(in, size, "the grid's size");
            // The size is compared before the cells are read. The cell count alone would not do: a
            // grid with width and height swapped holds just as many cells, and they would land in
            // the wrong places.
            if (sizeReason.empty() && (size[0] != kBoardCols || size[1] != kBoardRows))
                sizeReason = "the grid is " + formatNumber(size[0]) + " x " + formatNumber(size[1]) + ", not " +
                             count(kBoardCols) + " x " + count(kBoardRows);
            return sizeReason;
        });
        if (reason.empty()) {
            for (int j = 0; j < kBoardRows; ++j)
                for (int i = 0; i < kBoardCols; ++i) grid.write(i, j, cells[static_cast<std::size_t>(j * kBoardCols + i)]);
        }
        return reason;
    });
}

std::string encodeStationList(const StationList& list) {
    std::string out = "[[";
    for (std::size_t r = 0; r < list.size(); ++r) {
        if (r > 0) out += ',';
        appendList(out, list[r]);
    }
    out += "]]";
    return out;
}

Decoded<StationList> decodeStationList(std::string_view text) {
    return decodeWhole<StationList>(text, "the station registry", [](ListText& in, StationList& list) {
        // The outer list has one element, the table. Row count and row lengths come from the value
        // decodeWhole made, so a table of another shape is refused.
        return readList(in, 1, "the station registry's list", [&](std::size_t) {
            return readList(in, list.size(), "the station registry", [&](std::size_t r) {
                return readNumbers(in, list[r], "row " + count(r + 1) + " of the station registry");
            });
        });
    });
}

std::string encodeCityList(const CityList& list) {
    std::string out = "[";
    appendList(out, list);
    out += "]";
    return out;
}

Decoded<CityList> decodeCityList(std::string_view text) {
    return decodeWhole<CityList>(text, "the town list", [](ListText& in, CityList& list) {
        return readList(in, 1, "the town list's list", [&](std::size_t) { return readNumbers(in, list, "the town list"); });
    });
}

}  // namespace qv
