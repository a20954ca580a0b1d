// The headless script language: every command parses, a script is read as a stream with a bounded line, and
// reading stops at the first bad line with its line number.
#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

#include "platform/headless/script.h"

namespace qv {
namespace {

// An endless stream of one text repeated, handed out a small piece at a time; counts what was taken from it.
class EndlessText : public std::streambuf {
public:
    // The piece must hold at least one character, because a refill returns its first one as the
    // next to read.
    explicit EndlessText(std::string piece) : piece_(std::move(piece)) {}
    std::size_t handedOut() const { return handedOut_; }

protected:
    // The stream calls this when its current piece is used up. Pointing the get area back at the
    // start of the same string makes the text repeat, and since end of file is never returned,
    // only the reader's own limit can stop a read.
    int_type underflow() override {
        setg(piece_.data(), piece_.data(), piece_.data() + piece_.size());
        // Counted a whole piece at a time when handed out, not as characters are consumed, so the
        // tests below allow one piece of slack.
        handedOut_ += piece_.size();
        // The conversion keeps any character, a zero byte included, distinct from the end-of-file
        // value.
        return traits_type::to_int_type(piece_[0]);
    }

private:
    std::string piece_;
    std::size_t handedOut_ = 0;
};

TEST(Script, ParsesEveryCommandAndFormatsItBack) {
    const std::string text =
        "# a comment\n"
        "step 10\n"
        "pointer 0 screen 978 120   # trailing comment\n"
        "pointer 1 world 3750.5 -20\n"
        "press 0 left\nrelease 1 right\npress 0 finger\nrelease 0 finger\nwheel up\nwheel down\nkey 48\nkeyup 121\n"
        "dump /tmp/state.json\r\nshot out.png";
    // Besides the commands, the text holds a carriage return before one newline and a last line
    // with no newline; neither may show in the formatted result.
    const ParsedScript s = parseScript(text);
    ASSERT_TRUE(s.errors.empty());
    std::string back;
    for (const auto& c : s.commands) back += formatCommand(c) + "\n";
    EXPECT_EQ(back,
              "step 10\npointer 0 screen 978 120\npointer 1 world 3750.5 -20\npress 0 left\nrelease 1 right\n"
              "press 0 finger\nrelease 0 finger\nwheel up\nwheel down\nkey 48\nkeyup 121\ndump /tmp/state.json\n"
              "shot out.png\n");
    EXPECT_EQ(s.commands[2].kind, ScriptCommand::Kind::PointerWorld);
    EXPECT_EQ(s.commands[2].line, 4);
}

TEST(Script, StopsAtTheFirstBadLine) {
    const std::pair<const char*, const char*> bad[] = {
        {"step", "step needs a number of steps"},
        {"step -1", "step needs a number of steps"},
        {"pointer 2 screen 1 1", "pointer needs P screen|world X Y"},
        {"pointer 0 moon 1 1", "pointer needs screen or world"},
        {"press 0 middle", "press needs P left|right|finger"},
        {"wheel sideways", "wheel needs up or down"},
        {"key 999", "key needs a key code 0..255"},
        {"fly away", "unknown command fly"},
        {"dump", "dump needs a file"},
    };
    for (const auto& [line, message] : bad) {
        const ParsedScript s = parseScript(std::string("step 1\n\n# note\n") + line + "\nstep 3\nfly again\n");
        ASSERT_EQ(s.errors.size(), 1u) << line;
        EXPECT_EQ(s.errors[0].line, 4) << line;
        EXPECT_EQ(s.errors[0].message, message);
        ASSERT_EQ(s.commands.size(), 1u) << "nothing after the bad line is read: " << line;
        EXPECT_EQ(s.commands[0].count, 1);
    }
}

TEST(Script, PointsFarOutsideTheWindowButNotWithoutBound) {
    for (const char* good : {"pointer 0 world 7425 3675", "pointer 0 world -1000000 1000000",
                             "pointer 1 screen 1e6 -2.5e5"})
        EXPECT_TRUE(parseScript(good).errors.empty()) << good;
    // The bounds themselves are accepted above, while half a unit more fails here. A nan compares
    // false with both bounds, so a check that only looks for values beyond them would let it in.
    for (const char* bad : {"pointer 0 screen 0 1e308", "pointer 0 world 1000000.5 0", "pointer 0 world -2e6 0",
                            "pointer 0 screen nan 0", "pointer 0 screen 0 inf", "pointer 0 screen 0 -inf",
                            "pointer 0 world 1e400 0", "pointer 0 world 12x 0"}) {
        const ParsedScript s = parseScript(bad);
        ASSERT_EQ(s.errors.size(), 1u) << bad;
        EXPECT_EQ(s.errors[0].message, "pointer needs X and Y as numbers from -1000000 to 1000000") << bad;
    }
}

TEST(Script, ALineMayBeLongUpToItsLimit) {
    // "step 7" takes 6 characters and spaces fill the line to exactly the limit.
    const std::string longest = "step 7" + std::string(kMaxScriptLineLength - 6, ' ');
    const ParsedScript fits = parseScript(longest + "\n" + longest);
    ASSERT_TRUE(fits.errors.empty());
    EXPECT_EQ(fits.commands.size(), 2u);

    // One more space makes the line a single character too long; the step before it is kept.
    const ParsedScript over = parseScript("step 1\n" + longest + " \nstep 2\n");
    ASSERT_EQ(over.errors.size(), 1u);
    EXPECT_EQ(over.errors[0].line, 2);
    EXPECT_EQ(over.errors[0].message, "line longer than 4096 characters");
    EXPECT_EQ(over.commands.size(), 1u);
}

TEST(Script, InputWithNoNewlineFailsAfterOneLineOfIt) {
    for (const char filler : {'a', '\0'}) {
        EndlessText source(std::string(64, filler));
        std::istream in(&source);
        ScriptReader reader(in);
        EXPECT_FALSE(reader.next());
        ASSERT_TRUE(reader.error());
        EXPECT_EQ(reader.error()->line, 1);
        // Noticing the excess takes one character beyond the limit: with 4096 and pieces of 64,
        // that is the 65th piece, 4160 characters handed out.
        EXPECT_LE(source.handedOut(), kMaxScriptLineLength + 64) << "read past the line limit";
    }
}

TEST(Script, ReadsOneCommandAtATime) {
    EndlessText source("step 1\npointer 0 world 10 20\n");
    std::istream in(&source);
    ScriptReader reader(in);
    for (int k = 0; k < 1000; ++k) ASSERT_TRUE(reader.next());
    // A piece is 7 + 22 = 29 characters and two commands, so 1000 commands use 500 pieces, with
    // one more allowed for reading ahead.
    EXPECT_LE(source.handedOut(), 500u * 29 + 29) << "the reader ran ahead of the commands asked for";
    EXPECT_FALSE(reader.error());
}

}  // namespace
}  // namespace qv
