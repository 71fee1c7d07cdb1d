/*
 * Keeps the other side's runs out of one member's score book and out of the reports that this
 * member saves. Observe, run after a frame, works in two places: it hands the digest manager a
 * callback that strips the records of a report, and it puts the score back to the number held in
 * m_Shown. Both go by the score book and the global data of the running match, so nothing happens
 * until these exist.
 */
#include "tests/support/drive/MadeUpBook.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/digest/InGameDigestManager.h"
#include "src/net/api/battle/DigestMessages.h"
#include "src/pvp/InGameNet.h"

namespace Testing::Drive {
namespace {

using Engine::Ref;

/// The card ids of the other member's deck.
std::vector<uint64_t> OtherPlayers() {
    std::vector<uint64_t> ids;
    if (const Ref<Korvex::GlobalDataManager> global = Korvex::GlobalDataManager::I()) {
        for (const Korvex::CardPtr& card : global->TargetDeck()) {
            if (card) ids.push_back(card->id);
        }
    }
    return ids;
}

/// Leaves the other side's men who came home out of a report's records.
void LeaveOutOthersRuns(Korvex::BattleSaveDigestRequest& request) {
    const std::vector<uint64_t> others = OtherPlayers();
    if (request.stepInBattingData) {
        // The record is shared, so a copy is edited and the request pointed at it; other holders
        // keep the full list.
        auto batting = std::make_shared<Korvex::BattingData>(*request.stepInBattingData);
        batting->HomeinRunnerIds = WithoutOthers(batting->HomeinRunnerIds, others);
        request.stepInBattingData = std::move(batting);
    }
    if (request.stepInStealData) {
        auto steal = std::make_shared<Korvex::StealData>(*request.stepInStealData);
        steal->HomeinRunnerIds = WithoutOthers(steal->HomeinRunnerIds, others);
        request.stepInStealData = std::move(steal);
    }
}

}  // namespace

// Order and repeats are kept: 4, 7, 9, 4 without 7 gives 4, 9, 4.
std::vector<uint64_t> WithoutOthers(const std::vector<uint64_t>& ids, const std::vector<uint64_t>& others) {
    std::vector<uint64_t> kept;
    std::ranges::copy_if(ids, std::back_inserter(kept),
                         [&others](uint64_t id) { return std::ranges::find(others, id) == others.end(); });
    return kept;
}

void MadeUpBook::Observe() {
    const bool cheat =
        m_Cheat == ForcedMismatch::Liar::Host ? Korvex::InGameNet::IsHost() : Korvex::InGameNet::IsGuest();
    if (!cheat || Korvex::InGameNet::IsStandAlone()) return;
    const Ref<Korvex::InGameScoreManager> book = Korvex::InGameScoreManager::I();
    const Ref<Korvex::GlobalDataManager> global = Korvex::GlobalDataManager::I();
    if (!book || !global || !Korvex::InGameDigestManager::IsValid()) return;
    Korvex::InGameDigestManager::RewriteSavesForTest(&LeaveOutOthersRuns);
    // Team index 1 is the home side, so its opponent is the visiting one.
    const Korvex::HomeAway other = global->GetMyTeamIndex() == 1 ? Korvex::HomeAway::AWAY : Korvex::HomeAway::HOME;
    const int score = other == Korvex::HomeAway::HOME ? book->HomeScore() : book->AwayScore();
    // The first score seen is the starting point, so runs already booked by then stay.
    if (m_Shown < 0) m_Shown = score;
    if (score > m_Shown) {
        // The amount is negative: with 2 shown and 5 booked, -3 is added and m_Shown stays 2.
        book->AddScore(m_Shown - score, other);
        Engine::Log::Warning("[Drive] the made-up book has taken off " + std::to_string(score - m_Shown) +
                             " runs of the " + (other == Korvex::HomeAway::HOME ? "home" : "visiting") + " side, now " +
                             std::to_string(book->AwayScore()) + "-" + std::to_string(book->HomeScore()));
    } else {
        // A score that falls is followed down, so later runs are measured from the lower number.
        m_Shown = score;
    }
}

}  // namespace Testing::Drive
