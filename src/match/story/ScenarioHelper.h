#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "src/core/base/Singleton.h"
#include "src/match/story/ScenarioManager.h"

namespace Korvex {

/// What a story line does to the characters, and how its text is made ready: placeholders filled in, tags taken out.
class ScenarioHelper final : public Singleton<ScenarioHelper> {
public:
    static constexpr float TALK_CHARA_DEPTH = -1.0F;
    static constexpr float TAIL_NORMAL_Y = 20.5F;
    static constexpr float TAIL_STRONG_Y = 12.0F;
    static constexpr Color32 NAME_BACK_MALE_BLUE{0, 85, 144, 255};
    static constexpr Color32 NAME_BACK_FEMALE_RED{194, 37, 111, 255};
    /// Seconds that a character takes to walk or turn to its new place.
    static constexpr float kMoveSeconds = 0.3F;

    /// The speaker's name and gender on its first line, and the line's places, facings and animations.
    void LoadScenarioCharaData(const ScenarioDataModel& scenario, ScenarioCharaInfo& talkCharaInfo,
                               const ScenarioCharaInfos& infos);
    void LoadPosAngAnimData(ScenarioCharaInfo& info, const std::string& pos, const std::string& ang, int anim);
    void ActionCharaModels(const ScenarioCharaInfos& infos, const std::vector<Ref<SceneObject>>& charaRoots);
    void MoveCharacter(Ref<SceneObject> chara, Adventure::CHARA_POSITION pos, Adventure::CHARA_ANGLE ang, bool isTalk,
                       bool isSuddenly);
    /// The text to show, with the tags taken out and added to `effectTags`. The tags are found before any name is put
    /// in, so a name that looks like a tag stays text.
    std::string LoadMessageTag(const std::string& rawMessage, std::vector<Adventure::ScenarioTag>& effectTags);
    void MoveTail(const ScenarioCharaInfo& info, Ref<SceneObject> tailSprite, Adventure::FUKIDASHI_TYPE fukidashiType);
    static float GetTailPosY(Adventure::FUKIDASHI_TYPE fukidashiType);
    static Color32 GetNameColor(Adventure::GENDER gender);

    /// What the story's placeholders ask of the career mode, which sets it from a static initialiser.
    struct CareerHooks {
        /// The title of the training stage rolled last, while the career's roll manager lives; none without it.
        std::function<std::optional<std::string>()> lastTrainingName;
    };
    static CareerHooks& CareerAnswers();
};

/// The code tables of the story rows.
class ScenarioUtil {
public:
    static constexpr float DEFAULT_POSITION_Y = -1.58F;

    static Adventure::CHARA_POSITION GetPositionByString(const std::string& position);
    static Adventure::CHARA_ANGLE GetAngleByString(const std::string& ang);
    static Vector3 GetCharaVector3ByCharaPosition(Adventure::CHARA_POSITION position, float depth);
    static Vector3 GetCharaAngleVector3ByCharaAngle(Adventure::CHARA_ANGLE angle);
    static bool IsSuddenly(Adventure::CHARA_POSITION pos);
    static Adventure::GENDER GetGender(const ScenarioCharaInfo& info);
    /// "a" to "f" give the six slots; anything else a fresh slot without a model.
    static std::shared_ptr<ScenarioCharaInfo> GetModelByString(const ScenarioCharaInfos& infos, const std::string& alp);
    static Adventure::TAG_TYPE GetTagTypeByString(const std::string& s);
    static std::string GetBattingCharacteristic(int lineup);
    static bool IsOneShotAnim(Adventure::CHARA_ANIM anim);
    static bool IsGirl(Adventure::CHARA_MODEL_TYPE chara);
};

}  // namespace Korvex
