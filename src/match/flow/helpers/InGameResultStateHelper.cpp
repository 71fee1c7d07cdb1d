#include "src/match/flow/helpers/InGameResultStateHelper.h"

#include <utility>

#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameControlManager.h"
#include "src/match/rules/InGameScoreManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/InGameUmpire.h"

namespace Korvex {

namespace {

/// The batting side's pitcher and the pitcher on the mound, who win or lose by the play.
std::pair<std::optional<uint64_t>, std::optional<uint64_t>> PitchersOfThePlay() {
    // Both come from the characters on the field, which are not built yet.
    Engine::Unimplemented();
    return {std::nullopt, std::nullopt};
}

void UpdateRightForPitcher(InGameScoreManager& book) {
    const auto [offence, mound] = PitchersOfThePlay();
    book.UpdateRightForPitcher(offence, mound);
}

}  // namespace

void InGameResultStateHelper::OnEnter() {
    DirectorStateHelper::OnEnter();
    // The umpire's force status, the balloon panel, the players' end of play, the pitch counters and the auto-skip
    // configuration come with the umpire, the HUD and the characters.
    Engine::Unimplemented();
    m_IsForceNext = false;
    m_AutoSkipWaitTimer = 0;
    m_MovieSkipTimer = 0;
    m_Timer = 0;
    DecideWaitTime();
    m_State = State::Common;
}

void InGameResultStateHelper::SetChangeAndGameSet(bool isChange, bool isGameSet) {
    m_IsChange = isChange;
    m_IsGameSet = isGameSet;
    if (isChange || isGameSet) {
        // The camera's target tracer is stopped with the cameras, which are still to come.
        Engine::Unimplemented();
    }
}

void InGameResultStateHelper::DecideWaitTime() {
    // The rules read the umpire's result, the event bus and the batted ball.
    Engine::Unimplemented();
    m_waitTime = 0;
}

void InGameResultStateHelper::OnBeforeFinish(const std::optional<BattingRecord>& /*battingRecord*/,
                                             const std::optional<StealData>& /*stealData*/) {
    Engine::Unimplemented();
}

int InGameResultStateHelper::ExecuteConsumeStaminaByBattingRecord(const BattingRecord& /*record*/,
                                                                  const std::array<BattingRecord, 3>& /*oldRecords*/) {
    Engine::Unimplemented();
    return 0;
}

void InGameResultStateHelper::StopEffects() {
    Engine::Unimplemented();
}

void InGameResultStateHelper::OnExit() {
    // The characters' play state and the ball-speed panel come with the characters and the HUD.
    Engine::Unimplemented();
    if (m_IsChange || m_IsBatterEnd) StopEffects();
    CloseOnePlayRecords();
    // The commentary, the network status, the animators and the base coaches are still to come.
    Engine::Unimplemented();
    if (const Ref<InGameControlManager> control = InGameControlManager::I()) {
        control->ResetFrameCount();
        control->StopFrameCount();
    }
    InGameScoreManager::I()->AutoUpdateDiamond();
    if (m_IsChange) InGameManager::GameSettings()->ResetStealMode();
}

void InGameResultStateHelper::CloseOnePlayRecords() {
    InGameScoreManager& book = *InGameScoreManager::I();
    const bool isPlayEnd = m_IsBatterEnd || m_IsChange || m_IsGameSet;
    if (m_IsBatterEnd) {
        UpdateRightForPitcher(book);
        book.ResetPitchingCountAtBat();
    } else if (m_IsChange || m_IsGameSet) {
        // The at-bat did not end, so its batter leads off again.
        InGameUmpire& umpire = *InGameUmpire::I();
        if (book.IsCurrentTop()) {
            umpire.SetupBattingIndex(umpire.AwayBattingCurrentIndex() - 1, umpire.HomeBattingCurrentIndex());
        } else {
            umpire.SetupBattingIndex(umpire.AwayBattingCurrentIndex(), umpire.HomeBattingCurrentIndex() - 1);
        }
        UpdateRightForPitcher(book);
        book.ResetPitchingCountAtBat();
    } else {
        // The at-bat goes on: its record, written when it ends, still needs the outs and runs of this pitch. A run
        // that ties or goes ahead moves the pitchers' rights now.
        book.SaveAddedCountWithoutBatting();
        UpdateRightForPitcher(book);
    }
    book.ClearOnePlayWorkData();
    if (isPlayEnd) book.ClearOnePlayWorkDataWithoutBatting();
}

}  // namespace Korvex
