/*
 * Turns career values such as difficulties, slot results, record rows and positions into sprite
 * names, texts, sounds, effect types and motions. The functions keep no state of their own. Those
 * that need the running career, the message table or the character stage fetch the singleton on
 * each call and have an answer ready for its absence. PlayMotionByCharaResult leaves the judgement
 * to MotionByCharaResult and only performs the outcome.
 */
#include "src/outgame/career/CareerHelper.h"

#include <tuple>

#include "engine/base/Format.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/net/api/quest/CareerMessages.h"
#include "src/outgame/career/CareerCharaManager.h"
#include "src/outgame/career/CareerDataManager.h"
#include "src/outgame/career/results/CareerExtension.h"

namespace Korvex {

// Easy has no case of its own: it shares the default, so an unknown difficulty also shows the easy
// sprite. GetDifficultyName, by contrast, tells the two apart.
std::string CareerHelper::GetDifficultySpriteName(Career::Difficulty difficulty) {
    switch (difficulty) {
        case Career::Difficulty::Normal: return "outgame_ch_text_mode_normal";
        case Career::Difficulty::Hard: return "outgame_ch_text_mode_hard";
        default: return "outgame_ch_text_mode_easy";
    }
}

std::string CareerHelper::GetDifficultyName(Career::Difficulty difficulty) {
    switch (difficulty) {
        case Career::Difficulty::Easy: return "easy";
        case Career::Difficulty::Normal: return "normal";
        case Career::Difficulty::Hard: return "hard";
        default: return "unknown";
    }
}

// Scans the table in the header, so a new difficulty needs only a new row there. Hard matches the
// third row and gives 103.
int CareerHelper::DifficurtyToItemId(Career::Difficulty difficulty) {
    for (const DifficultyToItem& row : DifToItemTbl) {
        if (row.difficurty == difficulty) return row.itemId;
    }
    return 0;
}

std::string CareerHelper::GetDifficultyText(Career::Difficulty difficulty) {
    const char* key = nullptr;
    switch (difficulty) {
        case Career::Difficulty::Easy: key = "CAREER_TRAINING_DIFFICULTY_0"; break;
        case Career::Difficulty::Normal: key = "CAREER_TRAINING_DIFFICULTY_1"; break;
        case Career::Difficulty::Hard: key = "CAREER_TRAINING_DIFFICULTY_2"; break;
        // Leaves before the lookup, so that the null key never reaches MessageOr.
        default: return {};
    }
    return MessageOr(key, key);
}

// Searches the table for the result and picks the column by side: DoublePlay gives SlotDoublePlay
// for the batter and pSlotDoublePlay for the pitcher. Squeeze has a row here, but
// CareerEffect::SetupForPlayer adds no template for its types, so callers must be ready to get no
// instance for it.
CareerEffect::EffectType CareerHelper::GetEffectTypeBySlot(Career::ResultTypeFuzzy result, bool isPitcher) {
    using F = Career::ResultTypeFuzzy;
    using E = CareerEffect::EffectType;
    // The batter's effect and the pitcher's of each result.
    static constexpr std::array<std::tuple<F, E, E>, 19> kTable{{
        {F::SingleHit, E::SlotHit, E::pSlotHit},
        {F::DoubleHit, E::SlotDouble, E::pSlotDouble},
        {F::TripleHit, E::SlotTriple, E::pSlotTriple},
        {F::HomeRunSolo, E::SlotHomerunSolo, E::pSlotHomerunSolo},
        {F::HomeRunDouble, E::SlotHomerunDouble, E::pSlotHomerunDouble},
        {F::HomeRunTriple, E::SlotHomerunTriple, E::pSlotHomerunTriple},
        {F::HomeRunFull, E::SlotHomerunFull, E::pSlotHomerunFull},
        {F::StrileOutMiss, E::SlotStrikeMiss, E::pSlotStrikeMiss},
        {F::StrileOutWhiff, E::SlotStrikeWhiff, E::pSlotStrikeWhiff},
        {F::InFieldGrounder, E::SlotInfieldGrounder, E::pSlotInfieldGrounder},
        {F::InFieldFly, E::SlotInfieldFly, E::pSlotInfieldFly},
        {F::OutFieldFly, E::SlotOutfieldFly, E::pSlotOutfieldFly},
        {F::FallFly, E::SlotFallFly, E::pSlotFallFly},
        {F::DoublePlay, E::SlotDoublePlay, E::pSlotDoublePlay},
        {F::Squeeze, E::SlotSqueeze, E::pSlotSqueeze},
        {F::BuntSuccess, E::SlotBuntSucess, E::pSlotBuntSucess},
        {F::SacrificeFly, E::SlotSacrificeFly, E::pSlotSacrificeFly},
        {F::Error, E::SlotError, E::pSlotError},
        {F::FourBall, E::SlotFourBall, E::pSlotFourBall},
    }};
    for (const auto& [fuzzy, batter, pitcher] : kTable) {
        if (fuzzy == result) return isPitcher ? pitcher : batter;
    }
    // None is the lowest int value and not 0, because 0 is already ConditionBest.
    return E::None;
}

// Judges the result from the batter's side first, then flips it for the pitcher. A result that is
// not listed counts as bad for the batter and therefore as a success for the pitcher.
SoundId::Quest CareerHelper::GetSlotResultSE(Career::ResultTypeFuzzy type, bool isPitcher) {
    using F = Career::ResultTypeFuzzy;
    bool goodForBatter = false;
    switch (type) {
        case F::SingleHit:
        case F::DoubleHit:
        case F::TripleHit:
        case F::HomeRunSolo:
        case F::FourBall:
        case F::Error:
        case F::BuntSuccess:
        case F::SacrificeFly:
        case F::HomeRunDouble:
        case F::HomeRunTriple:
        case F::HomeRunFull: goodForBatter = true; break;
        default: break;
    }
    // The inequality does the flip. FourBall is good for the batter: true != false gives Success
    // to him, while true != true gives Miss to the pitcher.
    return goodForBatter != isPitcher ? SoundId::Quest::Success : SoundId::Quest::Miss;
}

// Works on the numeric value of the result, with both ends of each range included: 30 is still
// pinkish red and 31 already green. Values outside the ranges, such as 38 to 103, are white, so
// renumbering the enum would shift the colours.
std::array<uint8_t, 4> CareerHelper::GetColorByBattingResult(BattingResultType result) {
    const int value = static_cast<int>(result);
    if (value >= 0 && value <= 30) return {255, 11, 117, 255};
    if ((value >= 31 && value <= 37) || (value >= 104 && value <= 112)) return {78, 147, 70, 255};
    return {255, 255, 255, 255};
}

// Gives the label for the figure that GetPitcherScore prints: saves for a closer, holds for a
// reliever. A starter's win-loss label appears only as a title; otherwise the text is empty.
std::string CareerHelper::GetPitcherScoreText(Baseball::Pitcher pitcher, bool isTitle) {
    if (pitcher == Baseball::Pitcher::CLOSER) return "セーブ数";
    if (pitcher == Baseball::Pitcher::RELIEVER) return "ホールド数";
    if (pitcher == Baseball::Pitcher::STARTER && isTitle) return "勝敗";
    return {};
}

std::string CareerHelper::GetPitcherScore(Baseball::Pitcher position, int win, int lose, int hold, int save) {
    switch (position) {
        case Baseball::Pitcher::STARTER:
            // Without the message manager the score is still readable: 3 wins and 2 losses give
            // "3-2".
            return MessageManager::IsValid()
                       ? MessageManager::I()->GetMessage(std::string_view("RECODE_WINLOSE"), win, lose)
                       : Engine::Format("{0}-{1}", win, lose);
        case Baseball::Pitcher::RELIEVER: return std::to_string(hold);
        case Baseball::Pitcher::CLOSER: return std::to_string(save);
    }
    return {};
}

// Finds the position for the three-argument overload. The running career comes first; the
// end-of-career response is consulted only when there is none.
std::string CareerHelper::GetRecordSpriteString(int type, bool IsPitcher) {
    Baseball::Position position{};
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    if (const std::shared_ptr<UserCareerModel> career = global ? global->UserCareer() : nullptr) {
        position = career->position;
    } else if (CareerDataManager::IsValid()) {
        const std::shared_ptr<CareerEndCareerResponse>& response = CareerDataManager::I()->CareerResultResponse();
        // value_or keeps the initial position when the character in the response has no current
        // one.
        if (response && response->charaAfter) position = response->charaAfter->CurrentPosition().value_or(position);
    }
    return GetRecordSpriteString(type, IsPitcher, position);
}

std::string CareerHelper::GetRecordSpriteString(int type, bool IsPitcher, Baseball::Position position) {
    // Rows 6 and 7 are the team and the coach, so a pitcher's record uses the same "1" sprites for
    // them as a batter's.
    if (!IsPitcher || type == 6 || type == 7) return Engine::Format(FORMAT_TITLE, "1", type);
    if (type == 1) {
        // Integer division turns the position's tens into a role number: 100 to 105 give 1, 110 to
        // 115 give 2, and 120 gives 3, hence "outgame_ch_frame_result_2_1_3". The formula expects
        // a pitcher's position, 100 or above.
        const int role = (static_cast<int>(position) - 100) / 10 + 1;
        return Engine::Format(FORMAT_TITLE, "2", "1") + "_" + std::to_string(role);
    }
    return Engine::Format(FORMAT_TITLE, "2", type);
}

// Compares two snapshots, the newer one first; swapping them would turn progress into decline.
// Lose means that the player improved while the team did not win: RBIs going from 10 to 12 without
// a new team win give Lose, not LoseLose.
CareerHelper::ResultMotion CareerHelper::MotionByCharaResult(const CharaResultModel& next, const CharaResultModel& old,
                                                             bool isPitcher, Career::CareerPosition position) {
    const bool team = next.TeamWin() - old.TeamWin() >= 1;
    bool player = false;
    if (isPitcher) {
        player = next.GetWinParam(position) > old.GetWinParam(position);
    } else {
        // One improvement is enough, so a batter whose average drops still counts as improved if
        // his RBIs or home runs went up.
        player = next.rbi > old.rbi || next.BattingAverage() - old.BattingAverage() > 0 || next.homeRuns > old.homeRuns;
    }
    if (team && player) return ResultMotion::WinWin;
    if (team) return ResultMotion::Win;
    if (player) return ResultMotion::Lose;
    return ResultMotion::LoseLose;
}

void CareerHelper::PlayMotionByCharaResult(const CharaResultModel& next, const CharaResultModel& old, bool isPitcher) {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const std::shared_ptr<UserCareerModel> career = global ? global->UserCareer() : nullptr;
    // The Batter fallback matters little for batters, since MotionByCharaResult reads the position
    // only when isPitcher is set.
    const Career::CareerPosition position = career ? career->CareerPosition() : Career::CareerPosition::Batter;
    const Ref<CareerCharaManager> stage = CareerCharaManager::I();
    if (!stage) return;
    switch (MotionByCharaResult(next, old, isPitcher, position)) {
        case ResultMotion::WinWin: stage->PlayWinWin(); break;
        case ResultMotion::Win: stage->PlayWin(); break;
        case ResultMotion::Lose: stage->PlayLose(); break;
        case ResultMotion::LoseLose: stage->PlayLoseLose(); break;
    }
}

// Maps ranges of the position's numeric value, which do not overlap, so the order of the tests is
// free. The three pitcher ranges match the tens used by GetRecordSpriteString. Values in no range,
// such as 1 or 27, count as Batter.
Career::CareerPosition CareerHelper::GetCareerPosition(Baseball::Position position) {
    const int value = static_cast<int>(position);
    if (value >= 21 && value <= 26) return Career::CareerPosition::PinchHitter;
    if (value >= 2 && value <= 10) return Career::CareerPosition::Batter;
    if (value >= 100 && value <= 105) return Career::CareerPosition::Starter;
    if (value >= 110 && value <= 115) return Career::CareerPosition::Reliever;
    if (value == 120 || value == 121) return Career::CareerPosition::Closer;
    return Career::CareerPosition::Batter;
}

}  // namespace Korvex
