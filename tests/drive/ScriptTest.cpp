/*
 * Checks the text format of drive scripts by parsing short literals and comparing the resulting
 * commands, or the exact error message, with what is expected. Accepted and refused lines sit in
 * tables, and one loop per table parses each entry afresh, so no state passes from case to case.
 * The commands are only parsed and examined here, never run against a session. The last test goes
 * through a file path instead of a literal.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/drive/Script.h"

namespace Testing::Drive {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Blanks separate words and quotes hold a word together, but a closing free text takes the rest of
// its line: "type 選手 名鑑" has one argument, not two. Quotes there keep leading or doubled blanks,
// and a trailing carriage return is dropped.
TEST(ScriptTest, SplitsEachLineIntoACommandAndItsArguments) {
    const struct {
        const char* line;
        // A verb of two words is joined by a single blank, however many the line has between them:
        // "  wait   scene Title  " gives "wait scene".
        const char* verb;
        // Numbers stay text after parsing, so "640.5" is compared as it was written.
        std::vector<std::string> arguments;
    } cases[] = {
        {"boot", "boot", {}},
        {"boot DebugTop", "boot", {"DebugTop"}},
        {"  wait   scene Title  ", "wait scene", {"Title"}},
        {"wait visible UIRoot/Dialog/Root", "wait visible", {"UIRoot/Dialog/Root"}},
        {R"x(tap "UI Root/Button (1)")x", "tap", {"UI Root/Button (1)"}},
        {"press 360 640.5", "press", {"360", "640.5"}},
        {"move Root/BallCursor", "move", {"Root/BallCursor"}},
        {R"(release "Root/Ball Cursor")", "release", {"Root/Ball Cursor"}},
        {"wait size Root/Circle 44.5", "wait size", {"Root/Circle", "44.5"}},
        {"type 選手 名鑑", "type", {"選手 名鑑"}},
        {R"(type "  two spaces")", "type", {"  two spaces"}},
        {"expect text Root/Title 確認 する", "expect text", {"Root/Title", "確認 する"}},
        {R"(expect text "A B/Label" "x  y")", "expect text", {"A B/Label", "x  y"}},
        {"expect error no file at", "expect error", {"no file at"}},
        {"screenshot shots/a.png\r", "screenshot", {"shots/a.png"}},
        {"expect landing left", "expect landing", {"left"}},
        {"expect camera PitchingMain", "expect camera", {"PitchingMain"}},
        {"expect readable", "expect readable", {}},
        {"expect readable Screens/UIMiniBenchMenu", "expect readable", {"Screens/UIMiniBenchMenu"}},
        {"taps 360 410 until scene InGameNormal", "taps", {"360", "410", "until", "scene", "InGameNormal"}},
        {"taps A/Skip B/Ok until state Digest", "taps", {"A/Skip", "B/Ok", "until", "state", "Digest"}},
        {"taps A/Menu until visible B/Giveup", "taps", {"A/Menu", "until", "visible", "B/Giveup"}},
        {"taps 360 410 every 1.567 seconds until calls /ajax/career/play 3",
         "taps",
         {"360", "410", "every", "1.567", "seconds", "until", "calls", "/ajax/career/play", "3"}},
        {"wait seconds 1.5", "wait seconds", {"1.5"}},
        {"wait seconds 1.733 since release", "wait seconds", {"1.733", "since", "release"}},
    };
    for (const auto& [line, verb, arguments] : cases) {
        const Script script = Script::Parse(line, "a.script");
        // An assertion rather than an expectation, because the lines below index the first
        // command. A failure here ends the test and leaves the later cases untried.
        ASSERT_EQ(script.commands.size(), 1U) << line;
        EXPECT_EQ(script.commands[0].verb, verb) << line;
        EXPECT_EQ(script.commands[0].arguments, arguments) << line;
    }
}

TEST(ScriptTest, TapsAPointOnlyWhenTwoNumbersComeBeforeUntil) {
    // The first command is taken unchecked, so each line passed in must hold one; a blank line or
    // a comment would leave the list empty.
    const auto isPoint = [](const char* line) { return IsPointTaps(Script::Parse(line, "a.script").commands[0]); };
    EXPECT_TRUE(isPoint("taps 360 410.5 until scene InGameNormal"));
    EXPECT_FALSE(isPoint("taps A/Skip B/Ok until state Digest"));
    // One number is not enough: the second word must be a number too.
    EXPECT_FALSE(isPoint("taps 360 A/Ok until state Digest"));
    EXPECT_FALSE(isPoint("taps A/Skip until scene Home"));
}

TEST(ScriptTest, SkipsCommentsAndBlankLinesButKeepsLineNumbers) {
    const Script script = Script::Parse("# boot\n\n   \nframes 2\n  # tree\ntree\n", "a.script");
    ASSERT_EQ(script.commands.size(), 2U);
    EXPECT_EQ(script.commands[0].line, 4);
    EXPECT_EQ(script.commands[1].line, 6);
    // The prefix ends in a blank so that a message can follow it directly.
    EXPECT_EQ(script.Where(script.commands[1]), "a.script:6: ");
}

TEST(ScriptTest, RefusesAWholeScriptForOneBadLine) {
    // Stands for faults in the form of the line. A word in the place of a number, as in "every
    // often", is reported as not a number instead.
    const char* const kTaps =
        "a.script:1: 'taps' takes X Y [every N | every S seconds] or up to eight objects, then until scene NAME, until "
        "state NAME, until visible|tappable PATH or (for a point) until calls PATH COUNT";
    const char* const kRepeat =
        "a.script:1: 'repeat' takes N until|while, then state|scene|visible|tappable NAME, shown PATH TEXT or calls "
        "PATH COUNT";
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"frames 1\nfly away", "a.script:2: unknown command 'fly'"},
        {"wait", "a.script:1: unknown command 'wait'"},
        {"wait for Title", "a.script:1: unknown command 'wait for'"},
        {"tap", "a.script:1: 'tap' takes 1 to 2 arguments, not 0"},
        {"tree now", "a.script:1: 'tree' takes 0 arguments, not 1"},
        {"boot A B", "a.script:1: 'boot' takes 0 to 1 arguments, not 2"},
        {"press 10 20 30", "a.script:1: 'press' takes 1 to 2 arguments, not 3"},
        {"wait size Circle", "a.script:1: 'wait size' takes 2 arguments, not 1"},
        {"wait size Circle wide", "a.script:1: 'wide' is not a number"},
        {"frames ten", "a.script:1: 'ten' is not a number"},
        {"move 10 20px", "a.script:1: '20px' is not a number"},
        {"expect landing centre", "a.script:1: the side is left or right, not 'centre'"},
        {"taps 360 410 until board Home", kTaps},
        {"taps A/Skip before scene Home", kTaps},
        {"taps A/Skip until calls /ajax/career/play 3", kTaps},
        {"taps 360 410 every 45 until calls /ajax/career/play", kTaps},
        {"taps 360 410 every often until scene Home", "a.script:1: 'often' is not a number"},
        {"taps 360 410 every 1.5 minutes until scene Home", kTaps},
        {"wait seconds", "a.script:1: 'wait seconds' takes 1 to 3 arguments, not 0"},
        {"wait seconds soon", "a.script:1: 'soon' is not a number"},
        {"wait seconds 1 since tap", "a.script:1: 'wait seconds' takes S, or S since press|release"},
        {"wait seconds 1 after press", "a.script:1: 'wait seconds' takes S, or S since press|release"},
        {"aim 0 10 32 -50", "a.script:1: 'aim' takes X Y Z, or X Y Z until state NAME"},
        {"aim 0 10 32 until visible Ok", "a.script:1: 'aim' takes X Y Z, or X Y Z until state NAME"},
        {"repeat 3 until board Home\nend", kRepeat},
        {"repeat 3 when state Main\nend", kRepeat},
        {"repeat many until state Main\nend", "a.script:1: 'many' is not a number"},
        {"frames 1\nend", "a.script:2: 'end' with no 'repeat'"},
        {"repeat 2 until state Main\nrepeat 2 while visible A\nend", "a.script:1: 'repeat' with no 'end'"},
        {R"(tap "Root/Button)", "a.script:1: a quote is not closed"},
    };
    for (const auto& [text, message] : cases) {
        try {
            Script::Parse(text, "a.script");
            // Reached only when the parser accepts a bad line; the failure is recorded and the
            // loop goes on to the next case.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const ScriptError& error) {
            // Converted to a string so that the texts are compared; two plain character pointers
            // would be compared by address.
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}

// A partner is an index into the commands, not a line number, and it is set on both the repeat and
// its end. Here the outer pair is 0 and 5, the inner pair 2 and 4.
TEST(ScriptTest, PairsEachRepeatWithItsEnd) {
    const Script script = Script::Parse(
        "repeat 3 until state GameSet\nbat\nrepeat 1 while tappable \"A/Skip\"\ntap A/Skip\nend\nend\n"
        "taps 360 410 every 45 until calls /ajax/career/play 3\n",
        "a.script");
    // Each end is a command of its own: two repeats, "bat", "tap", two ends and "taps" make seven.
    ASSERT_EQ(script.commands.size(), 7U);
    EXPECT_EQ(script.commands[0].partner, 5);
    EXPECT_EQ(script.commands[5].partner, 0);
    EXPECT_EQ(script.commands[2].partner, 4);
    EXPECT_EQ(script.commands[4].partner, 2);
    EXPECT_EQ(script.commands[2].arguments, (std::vector<std::string>{"1", "while", "tappable", "A/Skip"}));
    EXPECT_TRUE(IsPointTaps(script.commands[6]));
    // The position counts within the arguments, without the verb: 360, 410, every and 45 fill 0 to
    // 3, so "until" is at 4.
    EXPECT_EQ(UntilOf(script.commands[6]), 4U);
}

TEST(ScriptTest, NamesAFileThatCannotBeRead) {
    // The call is wrapped in a lambda because the matcher has to invoke it itself to catch what it
    // throws.
    EXPECT_THAT([] { Script::Load("/nonexistent/a.script"); },
                testing::ThrowsMessage<ScriptError>(HasSubstr("/nonexistent/a.script: cannot read the file")));
}

}  // namespace
}  // namespace Testing::Drive
