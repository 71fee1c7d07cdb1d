#pragma once

#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/data/storage/SaveDataInGameBackup.h"
#include "src/game/registry/SceneObjectMapping.h"
#include "src/match/modes/IMatchQuest.h"
#include "src/match/modes/QuestEffectType.h"
#include "src/match/modes/QuestMissionInfo.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/modes/quest/QuestBattingStateGameSet.h"
#include "src/modes/quest/QuestMissionRecord.h"

namespace Korvex {

class PlayerInfo;
class QuestPinballObject;
class QuestSniperObject;
class QuestStruckObject;
class TeamInfo;
class AssetBundleTemplate;

/// One pinball panel: its row, the panel that stands for it now (none while the group waits for it), and whether it
/// was broken for good.
struct PinballPanelInfo {
    explicit PinballPanelInfo(QuestPinballModel row) : data(row) {}

    QuestPinballModel data;
    Ref<QuestPinballObject> panel;
    bool isBreak = false;
};

/// Runs a quest stage inside the match scene: the selected point and stage, the mission and its recorder, the teams of
/// the mode, the mini-game objects and the quest effects.
///
/// Its effect templates come from the scene's list; the map draws them at the depth of the match interface's effect
/// panel, which the result marks of the match interface share.
class InGameQuestManager : public SingletonComponent<InGameQuestManager>, public IMatchQuest {
public:
    using IMatchQuest::EffectType;
    // clang-format off
    NESTED_ENUM(CollisionColor, int, Yellow = 0, Orange = 1, Blue = 2, Red = 3, White = 4)
    // clang-format on

    using IMatchQuest::EffectTemplate;
    using IMatchQuest::Mapping;

    /// Prepares the selected stage's mission, which side bats, and builds the match data with the user at home.
    void SetupQuest() override;
    /// A new mission and recorder for the selected point and stage; nothing of the previous mission is kept.
    void SetupSelectMission();
    void SetupSelectMission(std::shared_ptr<QuestPositionModel> position, std::shared_ptr<QuestStageModel> stage);
    const std::shared_ptr<QuestPositionModel>& GetSelectPosition() const { return m_SelectPositionInfo; }
    const std::shared_ptr<QuestStageModel>& GetSelectStage() const override { return m_SelectStageInfo; }
    /// "point-stage", as 3-2.
    std::string GetPositionStageName() const;
    /// Clears nothing of the mission; the norma dialog is asked for again.
    void Reset() { RequestShowNormaDialog = true; }

    /// The players whom the quest's line-ups build: the batting side's one batter, and the fielding side's pitcher
    /// and catcher. A mode outside the eight builds nobody.
    std::vector<std::shared_ptr<PlayerInfo>> GetBuildBatterInfo(const std::shared_ptr<TeamInfo>& team) override;
    std::vector<std::shared_ptr<PlayerInfo>> GetBuildDefenseInfo(const std::shared_ptr<TeamInfo>& team) override;
    static std::shared_ptr<PlayerInfo> CreateDummyBatterInfo(const std::shared_ptr<TeamInfo>& team);
    static std::shared_ptr<PlayerInfo> CreateDummyPitcherInfo(const std::shared_ptr<TeamInfo>& team);
    /// The first member within the nine who catches; none when nobody does.
    static std::shared_ptr<PlayerInfo> CreateDummyCatcherInfo(const std::shared_ptr<TeamInfo>& team);
    /// The player the user picked for the quest, else the dummy.
    static std::shared_ptr<PlayerInfo> CreateSelectBatterInfo(const std::shared_ptr<TeamInfo>& team);
    static std::shared_ptr<PlayerInfo> CreateSelectPitcherInfo(const std::shared_ptr<TeamInfo>& team);

    /// The bundles of the stage's pinball panels, sniper targets or struck-out board, requested with the scene's.
    void RequestLoadingAssetBundlePinball() override;
    void RequestLoadingAssetBundleSniper() override;
    void RequestLoadingAssetBundleStruck() override;
    /// The bundles of a stage's pinball panels and sniper targets, one for each shape in the order first seen, and of
    /// its struck-out board.
    static std::vector<std::string> PinballBundleNames(const QuestStageModel& stage);
    static std::vector<std::string> SniperBundleNames(const QuestStageModel& stage);
    static std::string StruckBundleName(const QuestStageModel& stage);

    // Pinball panels. Rows of group 0 each make a group of their own; the groups keep the order of their first row.
    void SetupPinball();
    /// The first unbroken panel of every group, under "PinballObject"; also the reach of the panels.
    void LoadPinballObject();
    Ref<QuestPinballObject> CreatePinballPanel(const QuestPinballModel& data, Ref<SceneObject> parent);
    /// Makes the panels in place of the bundles' templates, placed as a row says, as tests and viewers may need.
    using PinballPanelFactory = std::function<Ref<SceneObject>(const QuestPinballModel& data)>;
    void SetPinballPanelFactory(PinballPanelFactory factory) { m_pinballPanelFactory = std::move(factory); }
    /// The panel's info after breaking it and bringing the group's next panel (or the same row's again); none for an
    /// object that is no current panel.
    PinballPanelInfo* HitPinballPanel(const Ref<QuestPinballObject>& panel, const Vector3& ballPos,
                                      const Vector3& ballVelocity);
    void DestroyPinballObject();
    /// The groups by key, in the order they were made.
    const std::vector<std::pair<int, std::list<PinballPanelInfo>>>& PinballGroups() const {
        return m_pinballPanelGroupDic;
    }
    Ref<SceneObject> PinballObject() const { return m_pinballObject; }
    float PinballDistanceSqr() const { return m_pinballDistanceSqr; }
    float PinballLowHeight() const { return m_pinballLowHeight; }

    // Sniper targets: the rows repeat in a cycle; a stage without rows shows none.
    void LoadSniperObject();
    Ref<QuestSniperObject> GenerateSniperPanel(int index);
    void FireNextSniperPanel();
    void FixSniperPanel();
    /// The current target's row after breaking it; none without a target.
    std::optional<QuestSniperModel> HitSniperPanel(const Ref<QuestSniperObject>& panel, const Vector3& ballPos);
    void BreakSniperPanel(const Ref<QuestSniperObject>& panel, const Vector3& ballPos);
    Ref<QuestSniperObject> CreateSniperPanel(Ref<SceneObject> parent, const QuestSniperModel& data);
    Ref<QuestSniperObject> CurrentSniperObject() const { return m_sniperObject; }
    int SniperIndex() const { return m_sniperIndex; }

    // The struck-out board, whose panels are the children of its "PanelRoot" in order.
    void LoadStruckObject();
    /// True when the panel stood and is broken now.
    bool HitStruckPanel(const Ref<QuestStruckObject>& panel);
    void DestroyStruckObject();
    Ref<SceneObject> StruckObject() const { return m_struckObject; }
    const std::vector<Ref<QuestStruckObject>>& StruckPanels() const { return m_struckPanel; }

    void LoadBoardObject();
    void DestroyBoardObject();
    Ref<SceneObject> BoardObject() const { return m_BoardObject; }
    bool IsLoadedBoardObject() const { return m_IsLoadedBoardObject; }
    void LoadScaleMarksObject();
    void SetVisibleScaleMarksObject(bool isActive);
    /// Destroys the bundle-loaded objects at once.
    void Destroy();

    // Effects, each a fresh copy from the registry under the manager; all but the landing marker go after a second.
    void PlayLandingPointEffect(const Vector3& point);
    void DestroyLandingPointEffect();
    void PlayEdgeHitEffect(const Vector3& pos);
    void PlayPanelHitEffect(const Vector3& pos, const Vector3& lookDir, float scale);
    void PlayPanelHitLargeEffect(const Vector3& pos, const Vector3& lookDir, float scale);
    void PlayCollisionEffect(CollisionColor color, const Vector3& pos, const Vector3& rot, Action onComplete);
    /// Stops the powerful mode's collision flash at once, without its completion.
    void StopCollisionEffect();
    void DestroyCollisionEffect();
    static EffectType CollisionEffectOf(CollisionColor color);

    /// The opening of every mode: the start belt and rule panel, the camera's opening move (skippable), a fade.
    void PlayStartAnimation(const std::shared_ptr<QuestMissionInfo>& mission, bool isLeft, Action onComplete);

    /// Clears the foul flag and catches the next foul.
    void SetupFoulCallback();
    void OnFoul(const std::shared_ptr<InGameEventManager::EventArgs>& args);
    bool IsFoul() const { return m_isFoul; }

    void StartUmpireTimer(float sec);
    void StopUmpireTimer() { m_timerRoutine.Stop(); }
    float UmpireTimer() const { return m_umpireTimer; }
    bool IsUmpireTimeOut() const { return m_umpireTimer <= 0; }

    void SetupPrevUserInfo(const UserModel& user) { PrevResultUserInfo = QuestResultUserInfo(user); }
    /// The user before the quest, which the result screens compare with the user after it.
    QuestResultUserInfo PrevResultUserInfo;

    /// The resume record's quest part: the selected stage and its map point.
    SaveDataQuestCommonBackup SaveQuestCommon() const override;
    /// Takes the stage and map point of a resumed quest back; the part is used once.
    void LoadQuestCommon(SaveDataQuestCommonBackup& data) const override;

    /// Whether the quest logic runs in this match.
    bool IsEnabledQuest() const override { return m_IsEnabledQuest; }
    void SetIsEnabledQuest(bool value) override { m_IsEnabledQuest = value; }
    /// The mission of the running quest; none before the quest is set up.
    const std::shared_ptr<QuestMissionInfo>& CurrentMissionInfo() const override { return m_CurrentMissionInfo; }
    /// The marker of the driving contest's landing point while it is shown, else none.
    Ref<SceneObject> LandingPointEffect() const override { return m_LandingPointEffect; }
    void SetCurrentMissionInfo(std::shared_ptr<QuestMissionInfo> mission) { m_CurrentMissionInfo = std::move(mission); }

    /// The recorder of the running mission; none before a mission is selected.
    QuestMissionRecorder* Recorder() const { return m_CurrentMissonRecorder.get(); }
    QuestMissionRecord* CurrentMissionRecord() const {
        return m_CurrentMissonRecorder ? &m_CurrentMissonRecorder->Record() : nullptr;
    }
    void RecordLowestRank() override {
        if (m_CurrentMissonRecorder) m_CurrentMissonRecorder->Record().LowestRank();
    }

    bool RequestShowNormaDialog = false;

    Mapping& EffectMapping() override { return *m_effectMapping; }
    /// The scene's list of templates, one a type, that the registry is built from.
    const std::vector<EffectTemplate>& EffectTemplates() const { return m_effectTemplates; }

    void OnDestroyed() override;

protected:
    void Initialize() override;

private:
    Ref<SceneObject> NewEffect(EffectType type);
    Routine PlaceEffectFor(EffectType type, Vector3 pos, std::optional<Vector3> lookDir, float scale);
    Routine CollisionRoutine(CollisionColor color, Vector3 pos, Vector3 rot, Action onComplete);
    Routine UmpireTimerRoutine(float sec);
    std::list<PinballPanelInfo>* GroupOf(int key);
    void ShowPinballPanel(PinballPanelInfo& info, float delay);

    std::unique_ptr<QuestMissionRecorder> m_CurrentMissonRecorder;
    bool m_IsEnabledQuest = false;
    std::shared_ptr<QuestPositionModel> m_SelectPositionInfo;
    std::shared_ptr<QuestStageModel> m_SelectStageInfo;
    std::shared_ptr<QuestMissionInfo> m_CurrentMissionInfo;
    std::vector<EffectTemplate> m_effectTemplates;
    std::unique_ptr<Mapping> m_effectMapping = std::make_unique<Mapping>(m_effectTemplates);
    Ref<SceneObject> m_LandingPointEffect;
    std::vector<Ref<AssetBundleTemplate>> m_AssetBundleTemplates;
    bool m_isFoul = false;
    bool m_IsLoadedBoardObject = false;
    Ref<SceneObject> m_BoardObject;
    Ref<SceneObject> m_ScaleMarksObject;
    RoutineHandle m_collisionEffectRoutine;
    Ref<SceneObject> m_collisionEffect;
    std::vector<std::pair<int, std::list<PinballPanelInfo>>> m_pinballPanelGroupDic;
    Ref<SceneObject> m_pinballObject;
    PinballPanelFactory m_pinballPanelFactory;
    float m_pinballDistanceSqr = -3.4028235e38f;
    float m_pinballLowHeight = 3.4028235e38f;
    Ref<SceneObject> m_sniperRoot;
    std::vector<QuestSniperModel> m_sniperModelList;
    Ref<QuestSniperObject> m_sniperObject;
    int m_sniperIndex = 0;
    Ref<SceneObject> m_struckObject;
    std::vector<Ref<QuestStruckObject>> m_struckPanel;
    RoutineHandle m_timerRoutine;
    float m_umpireTimer = 0;

    REFLECT(InGameQuestManager, Component, m_effectTemplates, m_sniperRoot)
};

}  // namespace Korvex
