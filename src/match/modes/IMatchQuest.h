#pragma once

#include <memory>
#include <vector>

#include "src/Prelude.h"
#include "src/game/registry/SceneObjectMapping.h"
#include "src/match/modes/QuestEffectType.h"

namespace Korvex {

class PlayerInfo;
class QuestMissionInfo;
class TeamInfo;
struct QuestStageModel;
struct SaveDataQuestCommonBackup;

/// What the match asks of a quest stage played in its scene: its mission, the players its line-ups build, its
/// bundles and effects, and its part of the resume record. The quest's manager implements it; the match reaches it
/// through `MatchQuest`.
class IMatchQuest {
public:
    using EffectType = QuestEffectType;
    using EffectTemplate = EffectObjectTemplate<EffectType>;
    using Mapping = SceneObjectMapping<EffectType, EffectTemplate>;

    virtual ~IMatchQuest() = default;

    /// Prepares the selected stage's mission, which side bats, and builds the match data with the user at home.
    virtual void SetupQuest() = 0;
    virtual const std::shared_ptr<QuestStageModel>& GetSelectStage() const = 0;
    /// The players whom the quest's line-ups build: the batting side's one batter, and the fielding side's pitcher
    /// and catcher. A mode outside the eight builds nobody.
    virtual std::vector<std::shared_ptr<PlayerInfo>> GetBuildBatterInfo(const std::shared_ptr<TeamInfo>& team) = 0;
    virtual std::vector<std::shared_ptr<PlayerInfo>> GetBuildDefenseInfo(const std::shared_ptr<TeamInfo>& team) = 0;

    /// The bundles of the stage's pinball panels, sniper targets or struck-out board, requested with the scene's.
    virtual void RequestLoadingAssetBundlePinball() = 0;
    virtual void RequestLoadingAssetBundleSniper() = 0;
    virtual void RequestLoadingAssetBundleStruck() = 0;

    /// The resume record's quest part: the selected stage and its map point.
    virtual SaveDataQuestCommonBackup SaveQuestCommon() const = 0;
    /// Takes the stage and map point of a resumed quest back; the part is used once.
    virtual void LoadQuestCommon(SaveDataQuestCommonBackup& data) const = 0;

    /// Whether the quest logic runs in this match.
    virtual bool IsEnabledQuest() const = 0;
    virtual void SetIsEnabledQuest(bool value) = 0;
    /// The mission of the running quest; none before the quest is set up.
    virtual const std::shared_ptr<QuestMissionInfo>& CurrentMissionInfo() const = 0;
    /// The marker of the driving contest's landing point while it is shown, else none.
    virtual Ref<SceneObject> LandingPointEffect() const = 0;
    /// The running mission, if one is selected, ends with the lowest rank, as a given-up mission does.
    virtual void RecordLowestRank() = 0;

    virtual Mapping& EffectMapping() = 0;
};

/// The ball of the quest's board game, as the match's camera asks of it.
class IMatchQuestBoardBall {
public:
    virtual ~IMatchQuestBoardBall() = default;

    /// The target that decides the result, or none.
    virtual Ref<SceneObject> GetResultTransform() const = 0;
};

}  // namespace Korvex
