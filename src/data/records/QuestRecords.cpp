/*
 * Registers the quest records for reflection and unpacks a stage's computer strength. The three
 * level getters each take one digit pair of `aiLevel` and put a default in place of 0.
 */
#include "src/data/records/QuestRecords.h"

#include "engine/base/Text.h"

namespace Korvex {

namespace {

constexpr int kDefaultBattingLevel = 3;
constexpr int kDefaultCourseLevel = 3;
constexpr int kDefaultPitchTypeLevel = 2;

int LevelOr(int level, int fallback) {
    return level == 0 ? fallback : level;
}

}  // namespace

REGISTER(QuestMasterAreaModel)
REGISTER(QuestMasterStadiumModel)
REGISTER(QuestMasterModel)
REGISTER(QuestStadiumModel)
REGISTER(QuestAreaModel)
REGISTER(QuestMissionModel)
REGISTER(QuestSubMissionModel)
REGISTER(QuestPinballModel)
REGISTER(QuestSniperModel)
REGISTER(QuestWeakPointModel)
REGISTER(QuestPerfectPitchModel)
REGISTER(QuestMiniGameScoreModel)
REGISTER(QuestBoardModel)
REGISTER(QuestStageModel)
REGISTER(QuestPositionModel)
REGISTER(UserQuest)

std::string QuestSubMissionModel::subMissionNameRemoveNewLine() const {
    return Engine::Text::Replace(subMissionName, "\n", "");
}

int QuestStageModel::GetBattingAiLevel() const {
    return LevelOr(ConvertToEachAiLevel(0), kDefaultBattingLevel);
}

int QuestStageModel::GetPitchingCourseAiLevel() const {
    return LevelOr(ConvertToEachAiLevel(1), kDefaultCourseLevel);
}

int QuestStageModel::GetPitchingTypeAiLevel() const {
    return LevelOr(ConvertToEachAiLevel(2), kDefaultPitchTypeLevel);
}

// Drops `type` pairs from the right, then keeps the last two digits. For 40500, type 0 gives 0,
// type 1 gives 405 % 100 = 5 and type 2 gives 4; the getters then return 3, 5 and 4, as only the
// batting level falls back.
int QuestStageModel::ConvertToEachAiLevel(int type) const {
    uint32_t digits = aiLevel;
    for (int pair = 0; pair < type; ++pair) {
        digits /= 100;
    }
    return static_cast<int>(digits % 100);
}

}  // namespace Korvex
