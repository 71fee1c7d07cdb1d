/*
 * Reads a driver script, one command to a line, into a list of commands whose form has been
 * checked before any of them runs. Load reads the file and hands its text to Parse, which gives
 * each line that is neither blank nor a remark to ParseLine and then links each repeat with its
 * end. ParseLine splits off the verb, looks up its argument counts in kShapes, and checks the
 * wording and numbers of the verbs that need it. Any mistake throws ScriptError with the file and
 * line, so a script is either loaded whole or not at all. Arguments stay strings; numbers are
 * parsed here only to prove that they can be.
 */
#include "tests/support/drive/Script.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <ranges>
#include <sstream>

namespace Testing::Drive {
namespace {

/// How many arguments a command takes.
struct Shape {
    // Both counts leave out the verb, whether it is one word or two.
    int fewest;
    int most;
    /// The last argument takes the rest of the line as it stands.
    bool restIsText = false;
};

// Keyed by the whole verb. A verb of two words is found only if its first word is also in the list
// at the top of ParseLine; otherwise the second word is taken as an argument.
const std::map<std::string, Shape, std::less<>> kShapes = {
    {"boot", {0, 1}},
    {"account", {1, 1}},
    {"signin", {1, 1}},
    {"lend account", {2, 3}},
    {"borrow account", {1, 1}},
    {"second server", {0, 0}},
    {"wait scene", {1, 1}},
    {"wait state", {1, 1}},
    {"wait visible", {1, 1}},
    {"wait either", {2, 4}},
    {"wait tappable", {1, 4}},
    {"dismiss", {1, 1}},
    {"wait size", {2, 2}},
    {"wait still", {1, 1}},
    {"tap", {1, 2, true}},
    {"taps", {4, 12}},
    {"click gui", {1, 1, true}},
    {"wait gui", {1, 1, true}},
    {"press", {1, 2}},
    {"move", {1, 2}},
    {"release", {1, 2}},
    {"click", {1, 2}},
    {"drag", {4, 5}},
    {"pinch", {4, 5}},
    {"wheel", {1, 1}},
    {"type", {1, 1, true}},
    {"key", {1, 2}},
    {"frames", {1, 1}},
    {"wait seconds", {1, 3}},
    {"expect text", {2, 2, true}},
    {"expect error", {1, 1, true}},
    {"expect shown", {2, 2, true}},
    {"expect lines", {2, 2, true}},
    {"expect absent", {2, 2, true}},
    {"expect rows", {2, 2}},
    {"expect lazy", {1, 1}},
    {"expect picture", {2, 2}},
    {"expect sprite", {2, 2}},
    {"expect pixel", {3, 5}},
    {"screenshot", {1, 1}},
    {"tree", {0, 0}},
    {"bat", {0, 0}},
    {"aim", {3, 6}},
    {"repeat", {4, 5}},
    {"end", {0, 0}},
    {"pitch", {2, 3}},
    {"snipe", {0, 0}},
    {"quest", {1, 1}},
    {"computer", {0, 0}},
    {"lockstep", {0, 0}},
    {"hold", {2, 2}},
    {"mismatch", {1, 4}},
    {"made-up", {1, 1}},
    {"flood", {4, 4}},
    {"stronger", {1, 1}},
    {"league", {2, 2}},
    {"write", {2, 3}},
    {"dial", {2, 2}},
    {"wait file", {1, 2}},
    {"peer", {1, 1}},
    {"wait peer", {0, 0}},
    {"runner", {1, 1}},
    {"wait board", {0, 0}},
    {"wait result", {0, 1}},
    {"referee", {1, 3}},
    {"wait side", {1, 1}},
    {"expect lineup", {1, 1}},
    {"quit", {0, 0}},
    {"expect quit", {0, 0}},
    {"terminate", {0, 0}},
    {"server", {1, 2}},
    {"retries", {1, 1}},
    {"restart", {0, 1}},
    {"remember", {0, 0}},
    {"profile", {1, 1}},
    {"keep", {2, 3, true}},
    {"expect kept", {2, 2}},
    {"retype", {3, 3}},
    {"expect login", {1, 1}},
    {"expect standing", {0, 0}},
    {"expect pitchers", {0, 0}},
    {"expect order", {2, 2}},
    {"expect hidden", {1, 1}},
    {"expect sound", {1, 1}},
    {"expect inside", {1, 1}},
    {"expect clear", {2, 2}},
    {"expect apart", {2, 2}},
    {"expect within", {2, 2}},
    {"expect readable", {0, 1}},
    {"expect landing", {1, 1}},
    {"expect camera", {1, 1}},
    {"mark", {1, 1}},
    {"trace", {1, 1}},
    {"measure", {1, 6}},
    {"present", {3, 4}},
    {"expect cards", {1, 1}},
    {"expect league", {1, 3}},
    {"expect calls", {2, 2}},
    {"expect rights", {0, 0}},
    {"expect gold", {1, 1}},
    {"expect money", {1, 1}},
    {"expect quest", {2, 2}},
    {"expect career", {2, 2}},
    {"fail", {2, 2}},
    {"expect balances", {0, 0}},
    {"expect built", {0, 0}},
    {"scatter", {1, 1}},
    {"play until", {1, 1}},
    {"later", {2, 2}},
};

/// The word at `position`, which it moves past the word and the blanks after it. Quotes group and are dropped.
std::string NextWord(const std::string& line, size_t& position, int lineNumber, const std::string& where) {
    std::string word;
    if (line[position] == '"') {
        // Inside quotes blanks are kept, so "Main Menu" is one word, and an empty pair of quotes
        // gives an empty argument. There is no escape for a quote within quotes.
        const size_t end = line.find('"', position + 1);
        if (end == std::string::npos) {
            throw ScriptError(where + std::to_string(lineNumber) + ": a quote is not closed");
        }
        word = line.substr(position + 1, end - position - 1);
        position = end + 1;
    } else {
        const size_t end = line.find_first_of(" \t", position);
        // With no blank left, the end is npos and substr cuts the length down to the rest of the
        // line.
        word = line.substr(position, end - position);
        position = end == std::string::npos ? line.size() : end;
    }
    // After the last word the search gives npos, the largest value there is, so the minimum turns
    // it into the line's size, which the callers test for the end.
    position = std::min(line.size(), line.find_first_not_of(" \t", position));
    return word;
}

/// The rest of the line, without its blanks at the end, and without quotes around all of it.
std::string RestOf(const std::string& line, size_t position) {
    std::string rest = line.substr(position);
    // The blanks go first, so that a closing quote followed by blanks is still seen as the last
    // character.
    rest.erase(rest.find_last_not_of(" \t") + 1);
    // The size is tested so that a lone quote is not taken for both the opening and the closing
    // one. Quotes around only part of the text stay in it.
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') {
        rest = rest.substr(1, rest.size() - 2);
    }
    return rest;
}

Command ParseLine(const std::string& line, int lineNumber, const std::string& where) {
    Command command{.line = lineNumber};
    // Parse passes on only lines that hold something other than blanks, so this is a real
    // position.
    size_t position = line.find_first_not_of(" \t");
    command.verb = NextWord(line, position, lineNumber, where);
    if ((command.verb == "wait" || command.verb == "play" || command.verb == "expect" || command.verb == "click" ||
         command.verb == "lend" || command.verb == "borrow" || command.verb == "second") &&
        position < line.size()) {
        // "click gui TEXT" is a verb of two words; a plain "click" takes a point or a path.
        const size_t afterVerb = position;
        const std::string joined = command.verb + ' ' + NextWord(line, position, lineNumber, where);
        // The second word joins the verb if the pair is known, or if the first word alone is no
        // command. So "click 10 20" goes back to "click" with two arguments, while "wait foo"
        // stays joined and the error below names both words.
        if (kShapes.contains(joined) || !kShapes.contains(command.verb)) {
            command.verb = joined;
        } else {
            position = afterVerb;
        }
    }
    const auto shape = kShapes.find(command.verb);
    if (shape == kShapes.end()) {
        throw ScriptError(where + std::to_string(lineNumber) + ": unknown command '" + command.verb + "'");
    }
    while (position < line.size()) {
        // The last argument is known by the highest count allowed: for "expect text", which takes
        // two, the first word is split off as usual and the second argument is all that follows,
        // blanks included. Such a verb can therefore never have too many arguments.
        const bool isLast = static_cast<int>(command.arguments.size()) + 1 == shape->second.most;
        if (isLast && shape->second.restIsText) {
            command.arguments.push_back(RestOf(line, position));
            break;
        }
        command.arguments.push_back(NextWord(line, position, lineNumber, where));
    }
    const int count = static_cast<int>(command.arguments.size());
    if (count < shape->second.fewest || count > shape->second.most) {
        throw ScriptError(
            where + std::to_string(lineNumber) + ": '" + command.verb + "' takes " +
            std::to_string(shape->second.fewest) +
            (shape->second.most != shape->second.fewest ? " to " + std::to_string(shape->second.most) : std::string()) +
            " arguments, not " + std::to_string(count));
    }
    // A press or a move with one argument goes to an object's middle.
    const bool isPoint =
        (command.verb == "press" || command.verb == "move" || command.verb == "release" || command.verb == "click") &&
        count == 2;
    const bool isGesture = command.verb == "drag" || command.verb == "pinch" || command.verb == "wheel";
    const bool isNumeric = command.verb == "frames" || command.verb == "wait seconds" || isPoint || isGesture;
    // Collects the arguments that must be numbers. The checks below replace or extend it for verbs
    // that mix words with numbers, and one loop then tests them all.
    std::vector<std::string> numbers = isNumeric ? command.arguments : std::vector<std::string>();
    if (command.verb == "measure") {
        // "measure N", or "measure N drag X0 Y0 X1 Y1" with a finger that sweeps between the two points meanwhile,
        // or "measure N swipe X0 Y0 X1 Y1" with swipes from one to the other and back.
        const bool plain = count == 1;
        const bool dragged = count == 6 && (command.arguments[1] == "drag" || command.arguments[1] == "swipe");
        // The shape lets through counts from 1 to 6, of which only 1 and 6 make sense here.
        if (!plain && !dragged) {
            throw ScriptError(where + std::to_string(lineNumber) +
                              ": 'measure' takes N, or N drag X0 Y0 X1 Y1, or N swipe X0 Y0 X1 Y1");
        }
        numbers = command.arguments;
        // Takes out the word "drag" or "swipe", which leaves N and the four coordinates.
        if (dragged) numbers.erase(numbers.begin() + 1);
    }
    // A count of 2 passes the shape but is refused here, as "since" needs the event after it.
    if (command.verb == "wait seconds" && count != 1 &&
        (count != 3 || command.arguments[1] != "since" ||
         (command.arguments[2] != "press" && command.arguments[2] != "release"))) {
        throw ScriptError(where + std::to_string(lineNumber) + ": 'wait seconds' takes S, or S since press|release");
    }
    // Replaces the full list taken above, in which "since" and "press" would fail as numbers.
    if (command.verb == "wait seconds") numbers = {command.arguments[0]};
    if (command.verb == "wait size" || command.verb == "expect rows" || command.verb == "expect calls") {
        numbers.push_back(command.arguments[1]);
    }
    if (IsPointTaps(command)) numbers = {command.arguments[0], command.arguments[1]};
    if (command.verb == "taps") {
        const auto& arguments = command.arguments;
        // Equals the number of arguments if there is no "until", which the checks below rely on to
        // refuse the line.
        const size_t until = UntilOf(command);
        const std::string kind = until + 1 < arguments.size() ? arguments[until + 1] : std::string();
        // Counts "until" itself, the kind and the name, and for "calls" the count too. The words
        // have to end the line exactly: "taps 10 20 every 3 until scene Main" has "until" at 4,
        // and 4 + 3 is its 7 arguments.
        const size_t words = kind == "calls" ? 4 : 3;
        const bool every = IsPointTaps(command) && arguments[2] == "every";
        // "every N" counts frames, "every S seconds" game time.
        const size_t paced = every && arguments.size() > 4 && arguments[4] == "seconds" ? 5 : 4;
        if (until >= arguments.size() || until + words != arguments.size() ||
            (kind != "scene" && kind != "state" && kind != "visible" && kind != "tappable" && kind != "calls") ||
            (every && until != paced) || (kind == "calls" && !IsPointTaps(command))) {
            throw ScriptError(where + std::to_string(lineNumber) +
                              ": 'taps' takes X Y [every N | every S seconds] or up to eight objects, then until "
                              "scene NAME, until state NAME, until visible|tappable PATH or (for a point) until calls "
                              "PATH COUNT");
        }
        if (every) numbers.push_back(arguments[3]);
        if (kind == "calls") numbers.push_back(arguments[until + 3]);
    }
    // The shape allows 3 to 6 arguments; 4 and 5 are a broken "until" and are refused. The count
    // is tested first, so that the later arguments are read only when they exist.
    if (command.verb == "aim" && count > 3 &&
        (count != 6 || command.arguments[3] != "until" || command.arguments[4] != "state")) {
        throw ScriptError(where + std::to_string(lineNumber) + ": 'aim' takes X Y Z, or X Y Z until state NAME");
    }
    if (command.verb == "aim") {
        // Only the first three, since a sixth argument is the name of a state.
        numbers.insert(numbers.end(), command.arguments.begin(), command.arguments.begin() + 3);
    }
    if (command.verb == "repeat") {
        const auto& arguments = command.arguments;
        // The shape guarantees at least four arguments, so the third can be read without a test.
        // Kinds with one operand need exactly four, and "shown" and "calls", which have two, need
        // five.
        const bool named = count == 4 && (arguments[2] == "state" || arguments[2] == "scene" ||
                                          arguments[2] == "visible" || arguments[2] == "tappable");
        const bool shown = count == 5 && (arguments[2] == "shown" || arguments[2] == "calls");
        if (count == 5 && arguments[2] == "calls") numbers.push_back(arguments[4]);
        if ((arguments[1] != "until" && arguments[1] != "while") || (!named && !shown)) {
            throw ScriptError(
                where + std::to_string(lineNumber) +
                ": 'repeat' takes N until|while, then state|scene|visible|tappable NAME, shown PATH TEXT or "
                "calls PATH COUNT");
        }
        numbers.push_back(arguments[0]);
    }
    for (const std::string& argument : numbers) {
        float value = 0;
        // The whole argument must be used up, so "12px" fails, and so does "+5", as from_chars
        // takes a minus sign but no plus.
        const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), value);
        if (error != std::errc() || end != argument.data() + argument.size()) {
            throw ScriptError(where + std::to_string(lineNumber) + ": '" + argument + "' is not a number");
        }
    }
    if (command.verb == "expect landing" && command.arguments[0] != "left" && command.arguments[0] != "right") {
        throw ScriptError(where + std::to_string(lineNumber) + ": the side is left or right, not '" +
                          command.arguments[0] + "'");
    }
    return command;
}

}  // namespace

// Gives the index of the first "until", or the number of arguments if there is none, so compare it
// with the size before using it as an index.
size_t UntilOf(const Command& command) {
    const auto until = std::ranges::find(command.arguments, std::string("until"));
    return static_cast<size_t>(until - command.arguments.begin());
}

bool IsPointTaps(const Command& command) {
    // Five is the shortest form for a point, as in "taps 10 20 until scene Main". The test also
    // makes the reads of the third argument valid.
    if (command.verb != "taps" || command.arguments.size() < 5) return false;
    if (command.arguments[2] != "until" && command.arguments[2] != "every") return false;
    // Both of the first two must be numbers, or the line is about objects: "taps A B until scene
    // Main" has the same layout and names two of them.
    return std::ranges::all_of(command.arguments | std::views::take(2), [](const std::string& argument) {
        float value = 0;
        const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), value);
        return error == std::errc() && end == argument.data() + argument.size();
    });
}

Script Script::Load(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) {
        throw ScriptError(file.string() + ": cannot read the file");
    }
    std::ostringstream text;
    // An empty file leaves the text empty and gives a script with no commands, which is no error.
    text << stream.rdbuf();
    return Parse(text.str(), file);
}

Script Script::Parse(const std::string& text, std::filesystem::path file) {
    Script script{.file = std::move(file)};
    const std::string where = script.file.string() + ':';
    std::istringstream lines(text);
    std::string line;
    // The number also counts the lines that are skipped, so errors point to the line as an editor
    // shows it.
    for (int number = 1; std::getline(lines, line); ++number) {
        // With Windows line ends getline leaves the carriage return, which is not among the blanks
        // dropped later and would end up in the last argument.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const size_t first = line.find_first_not_of(" \t");
        // A '#' starts a remark only as the first character that is not blank; further on it
        // belongs to an argument, as in the path "List/ROW#2".
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        script.commands.push_back(ParseLine(line, number, where));
    }
    // Each `repeat` and its `end` know each other; they nest.
    std::vector<int> open;
    // The stack holds the indices of the repeats still open, the innermost last. For repeat,
    // repeat, tap, end, end at 0 to 4, the end at 3 pairs with 1 and the end at 4 with 0. Partners
    // are indices into the list of commands, so inserting or removing commands afterwards would
    // break them.
    for (int index = 0; index < static_cast<int>(script.commands.size()); ++index) {
        Command& command = script.commands[static_cast<size_t>(index)];
        if (command.verb == "repeat") {
            open.push_back(index);
        } else if (command.verb == "end") {
            if (open.empty()) throw ScriptError(where + std::to_string(command.line) + ": 'end' with no 'repeat'");
            command.partner = open.back();
            script.commands[static_cast<size_t>(open.back())].partner = index;
            open.pop_back();
        }
    }
    if (!open.empty()) {
        // With several left open, the error names the one opened last.
        throw ScriptError(where + std::to_string(script.commands[static_cast<size_t>(open.back())].line) +
                          ": 'repeat' with no 'end'");
    }
    return script;
}

std::string Script::Where(const Command& command) const {
    // Ends in a colon and a blank, ready to go in front of a message, in the same form as the
    // errors from parsing.
    return file.string() + ':' + std::to_string(command.line) + ": ";
}

}  // namespace Testing::Drive
