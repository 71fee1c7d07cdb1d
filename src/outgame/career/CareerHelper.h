#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "src/audio/SoundId.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/baseball/BattingResultType.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/records/CareerEnums.h"
#include "src/match/teams/digest/CareerRules.h"
#include "src/outgame/career/CareerEffect.h"

namespace Korvex::Career {
enum class ResultTypeFuzzy : int;
}

namespace Korvex {

struct CharaResultModel;

/// The career mode's fixed judgements: beside the ones that its matches share (`CareerRules`), the sprites, texts,
/// tickets and counts that go with a difficulty, the effects and sounds of the slot, the record rows and the moods of
/// the career player. Each is a lookup on its arguments.
class CareerHelper : public CareerRules {
public:
    /// The title sprite of a row of the month record: the side, then the row.
    static constexpr const char* FORMAT_TITLE = "outgame_ch_frame_result_{0}_{1}";

    /// The ticket item of a difficulty.
    struct DifficultyToItem {
        Career::Difficulty difficurty{};
        int itemId = 0;
    };
    static constexpr std::array<DifficultyToItem, 3> DifToItemTbl{
        {{Career::Difficulty::Easy, 101}, {Career::Difficulty::Normal, 102}, {Career::Difficulty::Hard, 103}}};

    /// The four moods of the career player after a day's results, from the team's and his own progress.
    NESTED_ENUM(ResultMotion, int, WinWin, Win, Lose, LoseLose)

    static std::string GetDifficultyText(Career::Difficulty difficulty);
    static std::string GetDifficultySpriteName(Career::Difficulty difficulty);
    static std::string GetDifficultyName(Career::Difficulty difficulty);
    /// The ticket item that a career of the difficulty costs; 0 for none.
    static int DifficurtyToItemId(Career::Difficulty difficulty);
    /// The effect of a slot result, the batter's or, with `isPitcher`, the pitcher's; none for none.
    static CareerEffect::EffectType GetEffectTypeBySlot(Career::ResultTypeFuzzy result, bool isPitcher);
    /// Success for a result good to the side, else the miss.
    static SoundId::Quest GetSlotResultSE(Career::ResultTypeFuzzy type, bool isPitcher);
    /// Red, green, blue and alpha of an at-bat's result.
    static std::array<uint8_t, 4> GetColorByBattingResult(BattingResultType result);
    static std::string GetPitcherScoreText(Baseball::Pitcher pitcher, bool isTitle);
    static std::string GetPitcherScore(Baseball::Pitcher position, int win, int lose, int hold, int save);
    /// The title sprite of a row of the month record (1 to 5 the player's statistics, 6 the team, 7 the coach).
    static std::string GetRecordSpriteString(int type, bool IsPitcher);
    /// The pitcher's role for the first record row when the stored career's position is `position`.
    static std::string GetRecordSpriteString(int type, bool IsPitcher, Baseball::Position position);
    /// The mood that two snapshots of the player's results call for; a pitcher's own progress is his wins, holds or
    /// saves by `position`.
    static ResultMotion MotionByCharaResult(const CharaResultModel& next, const CharaResultModel& old, bool isPitcher,
                                            Career::CareerPosition position);
    /// Plays that mood on the career characters.
    static void PlayMotionByCharaResult(const CharaResultModel& next, const CharaResultModel& old, bool isPitcher);
    static Career::CareerPosition GetCareerPosition(Baseball::Position position);
};

}  // namespace Korvex
