/*
 * Follows a match frame by frame and holds what is drawn to the score book. WatchBoard hands
 * Session::RunUntil a check that counts the plays in the book, compares the header and, once it
 * has stood long enough, the line score. Both comparisons build one text from the labels and one
 * from the book and ask whether they are equal, so a failure can quote both sides. State kept
 * between looks lets the header lag within a play, but not past the next one.
 */
#include "tests/support/drive/BoardWatch.h"

#include <fstream>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/pointer/Pointer.h"
#include "src/match/flow/manager/NormalGameManager.h"
#include "src/match/hud/UICommonInformation.h"
#include "src/match/hud/UIInGameResult.h"
#include "src/match/hud/UIScoreboard.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "tests/support/drive/MatchRunner.h"
#include "tests/support/drive/Script.h"
#include "tests/support/drive/Session.h"

namespace Testing::Drive {
namespace {

using namespace Engine;
using Korvex::HomeAway;
using Korvex::InGameScoreManager;

/// Frames the line score stands on the screen before it is read: it is filled as it opens.
constexpr int kBoardSettleFrames = 10;
// The cells looked up are C0 to C8; runs of later innings are checked only through the totals.
constexpr int kInnings = 9;

std::string TextAt(const SceneObject& root, const std::string& path) {
    const Ref<SceneObject> object = root.Find(path);
    const Ref<Label> label = object ? object->GetComponent<Label>() : nullptr;
    if (!label) throw ScriptError("there is no label at " + path);
    return label->Text();
}

// Unlike TextAt, takes a missing object as not shown instead of throwing.
bool IsLabelShown(const SceneObject& root, const std::string& path) {
    const Ref<SceneObject> object = root.Find(path);
    return object && object->ActiveInHierarchy();
}

// The records of both sides together serve as the play counter; a change in this sum is how
// WatchBoard notices a new play.
size_t Plays(const InGameScoreManager& book) {
    return book.Records(HomeAway::AWAY).size() + book.Records(HomeAway::HOME).size();
}

/// What the header shows against what the book holds; empty when they agree.
std::string HeaderDifference(const InGameScoreManager& book) {
    const std::vector<Ref<Korvex::UICommonInformation>> headers =
        SceneObject::FindComponentsInScenes<Korvex::UICommonInformation>();
    // With no header in the scenes there is nothing to contradict the book, so this counts as
    // agreement.
    if (headers.empty()) return "";
    const SceneObject& header = headers.front()->Object();
    // The game's own wording is used for the expected text, so only a wrong inning or half can
    // differ, not the style.
    const std::string inning = Korvex::UICommonInformation::InningText(book.CurrentInning(), book.IsCurrentTop());
    const std::string away = std::to_string(book.AwayScore());
    const std::string home = std::to_string(book.HomeScore());
    const std::string shown = TextAt(header, "Root/Inning") + " " + TextAt(header, "Root/Away/Score") + "-" +
                              TextAt(header, "Root/Home/Score");
    const std::string held = inning + " " + away + "-" + home;
    return shown == held ? "" : "the header shows " + shown + " where the score book holds " + held;
}

/// A cell of the line score read as the number it shows; the mark of a home side that did not need to bat is no run.
std::string CellRuns(std::string text) {
    // "3x" reads as 3; a lone "x" and an empty cell both read as 0, which is what the book holds
    // for a half that was not batted.
    if (!text.empty() && text.back() == 'x') text.pop_back();
    return text.empty() ? "0" : text;
}

/// What the shown line score holds against the book; empty when they agree or when no line score is shown.
std::string BoardDifference(const InGameScoreManager& book) {
    const std::vector<Ref<Korvex::UIScoreboard>> boards = SceneObject::FindComponentsInScenes<Korvex::UIScoreboard>();
    if (boards.empty()) return "";
    const SceneObject& board = boards.front()->Object();
    const std::vector<Korvex::ScoreCountData>& innings = book.GetScoreCountAll();
    // The batting side's records come first and the other side's second; the home line below swaps
    // them.
    const SideLine away = Batting(book.Records(HomeAway::AWAY), book.Records(HomeAway::HOME), book.AwayScore());
    const SideLine home = Batting(book.Records(HomeAway::HOME), book.Records(HomeAway::AWAY), book.HomeScore());
    std::string shown;
    std::string held;
    for (const auto& [side, line] : {std::pair{"Away", away}, std::pair{"Home", home}}) {
        const std::string row = std::string("Root/Board/") + side + "/";
        const bool isAway = std::string(side) == "Away";
        // Stops at the innings that the book has: with four in it, C0 to C3 are compared and the
        // later cells are not.
        for (int k = 0; k < kInnings && static_cast<size_t>(k) < innings.size(); ++k) {
            const std::string cell = row + "Cells/C" + std::to_string(k);
            // A hidden cell is left out of both texts, so that the two stay in step and the rest
            // can still be compared.
            if (!IsLabelShown(board, cell)) continue;
            shown += " " + CellRuns(TextAt(board, cell));
            held += " " + std::to_string(isAway ? innings[k].away_Score : innings[k].home_Score);
        }
        shown += " | " + TextAt(board, row + "R") + " " + TextAt(board, row + "H") + " " + TextAt(board, row + "E");
        held += " | " + std::to_string(line.runs) + " " + std::to_string(line.hits) + " " + std::to_string(line.errors);
        shown += " /";
        held += " /";
    }
    return shown == held ? "" : "the line score shows" + shown + " where the score book holds" + held;
}

bool IsBoardShown() {
    const std::vector<Ref<Korvex::UIScoreboard>> boards = SceneObject::FindComponentsInScenes<Korvex::UIScoreboard>();
    if (boards.empty()) return false;
    const Ref<SceneObject> root = boards.front()->Object().Find("Root/Board");
    // An active board is not enough: it must also have a point on the screen.
    return root && root->ActiveInHierarchy() && Pointer::ScreenPointOf(root).has_value();
}

}  // namespace

bool IsResultShown() {
    for (const Ref<Korvex::UIInGameResult>& result : SceneObject::FindComponentsInScenes<Korvex::UIInGameResult>()) {
        // The result counts as standing only once its exit button is active, so that a script can
        // go on to press it.
        const Ref<SceneObject> exit = result->Object().Find("Root/Buttons/Exit");
        if (exit && exit->ActiveInHierarchy()) return true;
    }
    return false;
}

// Two innings may read "away 0 2 | 2 3 0; home 1 0 | 1 2 1; plays 17": the runs by inning, then
// runs, hits and errors after the bar.
std::string BookLine() {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (!book) throw ScriptError("there is no match whose score book to read");
    const std::vector<Korvex::ScoreCountData>& innings = book->GetScoreCountAll();
    const SideLine away = Batting(book->Records(HomeAway::AWAY), book->Records(HomeAway::HOME), book->AwayScore());
    const SideLine home = Batting(book->Records(HomeAway::HOME), book->Records(HomeAway::AWAY), book->HomeScore());
    std::string line;
    for (const auto& [name, side] : {std::pair{"away", away}, std::pair{"home", home}}) {
        const bool isAway = std::string(name) == "away";
        line += name;
        for (const Korvex::ScoreCountData& inning : innings) {
            line += " " + std::to_string(isAway ? inning.away_Score : inning.home_Score);
        }
        line += " | " + std::to_string(side.runs) + " " + std::to_string(side.hits) + " " +
                std::to_string(side.errors) + "; ";
    }
    return line + "plays " + std::to_string(Plays(*book));
}

int WatchBoard(Session& session, const std::filesystem::path& playsFile, const std::function<void()>& onPlay) {
    std::ofstream playLines;
    if (!playsFile.empty()) {
        // Appends, so lines already in the file stay.
        playLines.open(playsFile, std::ios::app);
        if (!playLines) throw ScriptError("cannot write " + playsFile.string());
    }
    size_t plays = 0;
    // Starts as true because no play precedes the first one, and its arrival must not be held
    // against the header.
    bool headerAgreed = true;
    std::string lastDifference;
    int boardFrames = 0;
    bool boardRead = false;
    bool givenUp = false;
    // Runs once per look and returns true to end the wait. Without a book it returns false, so
    // watching may begin before the match does.
    const auto look = [&] {
        const Ref<InGameScoreManager> book = InGameScoreManager::I();
        if (!book) return false;
        const size_t now = Plays(*book);
        if (now != plays) {
            // A new play is in the book: the header must have caught up with the one before it.
            if (!headerAgreed) {
                // `plays` still has the old count here, so the message names the play that the
                // header failed to show, not the one that has just landed.
                throw ScriptError("after play " + std::to_string(plays) + ", " + lastDifference);
            }
            plays = now;
            // Cleared only after the check above. The comparison further down can set it again in
            // this same look if the header is already up to date.
            headerAgreed = false;
            if (playLines.is_open()) {
                const Ref<Korvex::InGameControlManager> control = Korvex::InGameControlManager::I();
                using Stream = Korvex::InGameControlManager::RandomType;
                // Without a control manager the line says 0 draws.
                const uint32_t draws =
                    control ? control->randomCount()[static_cast<size_t>(Stream::Defense)] : uint32_t{0};
                // std::endl flushes, so the lines written so far are in the file even when a later
                // check throws.
                playLines << BookLine() << "; defence draws " << draws << std::endl;
            }
            if (onPlay) onPlay();
        }
        // One agreement settles the play until the next one lands. A difference is only remembered
        // here, since the header may still be catching up; it is thrown when the next play arrives
        // or the match ends.
        const std::string difference = HeaderDifference(*book);
        if (difference.empty()) {
            headerAgreed = true;
        } else {
            lastDifference = difference;
        }
        // Any look without the board sets the count back to 0, so the ten looks must come in a
        // row. From the tenth on, each further look compares the board again.
        boardFrames = IsBoardShown() ? boardFrames + 1 : 0;
        if (boardFrames >= kBoardSettleFrames) {
            const std::string board = BoardDifference(*book);
            if (!board.empty()) throw ScriptError("after play " + std::to_string(plays) + ", " + board);
            boardRead = true;
        }
        // A match given up ends at once, with no line score of its own.
        const Ref<Korvex::NormalGameManager> normal = Korvex::NormalGameManager::I();
        givenUp = normal && normal->IsGiveupGame();
        // The game set alone does not end the watch: the result screen has to stand as well,
        // unless the match was given up.
        return book->IsGameSet() && (IsResultShown() || givenUp);
    };
    session.RunUntil(look, "the result screen of the game set");
    // No further play comes to trigger the check inside the loop, so the last one is judged here.
    if (!headerAgreed) throw ScriptError("after the last play, " + lastDifference);
    // Without this, a match whose line score never appeared would pass with nothing compared.
    if (!boardRead && !givenUp) throw ScriptError("the line score never stood on the screen");
    return static_cast<int>(plays);
}

}  // namespace Testing::Drive
