// The headless script language: every command parses, bad lines are reported with their line number.
#include <gtest/gtest.h>

#include "platform/headless/script.h"

namespace qv {
namespace {

TEST(Script, ParsesEveryCommandAndFormatsItBack) {
    const std::string text =
        "# a comment\n"
        "step 10\n"
        "pointer 0 screen 978 120   # trailing comment\n"
        "pointer 1 world 3750.5 -20\n"
        "press 0 left\nrelease 1 right\nwheel up\nwheel down\nkey 48\nkeyup 121\n"
        "dump /tmp/state.json\nshot out.png\n\n";
    const ParsedScript s = parseScript(text);
    ASSERT_TRUE(s.errors.empty());
    std::string back;
    for (const auto& c : s.commands) back += formatCommand(c) + "\n";
    EXPECT_EQ(back,
              "step 10\npointer 0 screen 978 120\npointer 1 world 3750.5 -20\npress 0 left\nrelease 1 right\n"
              "wheel up\nwheel down\nkey 48\nkeyup 121\ndump /tmp/state.json\nshot out.png\n");
    EXPECT_EQ(s.commands[2].kind, ScriptCommand::Kind::PointerWorld);
    EXPECT_EQ(s.commands[2].line, 4);
}

TEST(Script, ReportsBadLinesWithoutStopping) {
    const ParsedScript s = parseScript(
        "step\nstep -1\npointer 2 screen 1 1\npointer 0 moon 1 1\npress 0 middle\nwheel sideways\n"
        "key 999\nfly away\ndump\nstep 3\n");
    EXPECT_EQ(s.errors.size(), 9u);
    EXPECT_EQ(s.errors.front().line, 1);
    ASSERT_EQ(s.commands.size(), 1u);
    EXPECT_EQ(s.commands[0].count, 3);
}

}  // namespace
}  // namespace qv
