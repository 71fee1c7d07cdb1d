#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace Testing::Drive {

class Session;

/// Watches a match to the result screen of its game set, or to the game set of a match given up, and holds the header
/// and the line score to the score book: between one play and the next the header must show the book's inning and both
/// scores, and whenever the line score has stood on the screen for a moment its inning cells and its runs, hits and
/// errors must be the book's. Throws ScriptError at the first that does not, naming the play. Returns how many plays it
/// checked. With `plays`, each play adds a line to that file as it lands in the book: the book's line and the draws of
/// the defence's random stream so far, which the two clients of a real-time match must agree on after every play.
/// `onPlay` runs as each play lands in the book, after its line is written.
int WatchBoard(Session& session, const std::filesystem::path& plays = {}, const std::function<void()>& onPlay = {});

/// Whether the match's result screen of its game set stands, with its way out.
bool IsResultShown();

/// The score book of the match, one line: each side's runs by inning, runs, hits and errors, and the plays. Throws
/// ScriptError without a match.
std::string BookLine();

}  // namespace Testing::Drive
