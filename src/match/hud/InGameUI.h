#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/data/baseball/MatchEnums.h"
#include "src/data/records/AccountRecords.h"
#include "src/data/records/CardRecords.h"
#include "src/game/registry/SceneObjectMapping.h"
#include "src/match/hud/HitResultType.h"
#include "src/match/hud/TutorialManager.h"
#include "src/match/hud/report/UIReportInputDialog.h"
#include "src/match/modes/QuestEffectType.h"
#include "src/ui/registry/GameUI.h"

namespace Engine {
class Camera;
class Panel;
class Sprite;
class Texture;
}  // namespace Engine

namespace Korvex {

class GameCharacterController;
class InGameSwish;
class KuiPanel;
class PlayerInfo;
class UIBattingGauge;
class UIDefense;
class UICommonInformation;
class UIDialog;
class UIFade;
class UIHitResult;
class UIHomerun;
class UIInGameConfigButton;
class UIIntroduction;
class UIProduction;
class UIScouter;
class UISkillBalloon;
class UILineDialog;
class UIMiniBenchMenu;
class UINormalBatting;
class UIScoreboard;
class UITimeMenu;
class UIChatBalloon;
class UIReportConfirmDialog;

/// The kinds of panel of a match, by the number under which each is registered.
NAMED_ENUM(InGameUIType, int, Batting, Pitching, Introduction, CharacterBallon, Scoreboard, WipeView, Defense, HitResult,
           InGameOrder, TopRunnerWipeView, Fade, TimePause, PitchViewer, Production, MatchResult, Tutorial,
           BattingTimingGauge, Homerun, GameResult, GameResultDetail, GameTrainingResult, ChatBalloon, SkillBalloon,
           Scouter, CommonInformation, QuestBattingStart, QuestBattingRule, QuestBattingNormaAndScore,
           QuestBattingRuleConfirm, QuestBattingRestBalls, QuestBattingComboResult, QuestBattingConditionMeter,
           SituationExplanation, SituationFieldExplanation, InstructionExplanation, InstructionResult,
           InstructionResultCutin, InstructionChange, InstructionDescription, QuestBattingSituationOutline,
           QuestBattingPowerfulDistance, QuestBattingEnd, SituationScoreboard, SituationMission, StartVS,
           ChangeOrderSingle, MiniBench, PVPConnecting, ButtonChange, ButtonConfig, ButtonBunt,
           ButtonCheeringChanceTheme, ButtonChat, ButtonFullSwing, ButtonSteal, TutorialSkipButton,
           TutorialControlGuid, TutorialTips, TutorialOrder, TutorialEffect, SwitchStepIn, OpponentStepInStatus,
           OpponentBatterIntro, OpponentPitcherIntro, PitcherAction, CareerResult, BallSpeedType, LineDialog,
           StartTieBreak, StartExtra, ReportInputDialog, ReportConfirmDialog, Discussion, ReplaySkip, Num)

/// The sizes of a club's 2D logo that the panels' graphs read from the global variables.
NAMED_ENUM(Logo2DSizeType, int, Primary_256, Primary_128, Symbol_128)

/// The look of a chat balloon.
NAMED_ENUM(BalloonType, int, Normal, Explosion, Cloud)

/// The panel registry of the match scene: every in-match panel made from its template at set-up, shown, hidden and
/// tested by its type, redrawn once after the count or the score changed, and partly removed at game set. It also
/// forwards the match's events to the panel that presents them and owns the scene's common dialog, the HUD effect
/// templates and the timed effect routines of the result screens, quests and the tutorial.
///
/// While a replay plays, only the production, home-run and replay-skip panels can be shown. Every kept panel and
/// scene-set field may be empty, and each use tests for it. A type with no template among the UI resources is left
/// out at set-up: showing it yields none, hiding it does nothing.
class InGameUI final : public GameUI<InGameUI, InGameUIType> {
public:
    using UIType = InGameUIType;

    /// The fielding panel's lamp: hit, error or fielder's choice.
    NESTED_ENUM(RampType, int, H, E, Fc)

    /// The keys of the registry's own HUD effect templates.
    NESTED_ENUM(EffectType, int, StartSoulGauge, StartSoulCaptain, StartSoulResultDominance, StartSoulResultBackfoot,
                StartSoulResultPar, ParameterDown, StartSoulUpLeft, StartSoulUpRight, CharaIntroRarity)

    /// The template record of one HUD effect.
    class EffectTemplate : public EffectObjectTemplate<EffectType> {
        REFLECT_RECORD(EffectTemplate, EffectObjectTemplate<EffectType>)
    };

    /// The quest's board categories and result marks, as the quest effects know them.
    NESTED_ENUM(BoardCategory, int, OneBaseHit, TwoBaseHit, ThreeBaseHit, DoublePlay, Out, HomeRun, Entitle2B,
                FourBall)
    using QuestEffectType = Korvex::QuestEffectType;

    static constexpr const char* TextureLogoPath = "UI/Texture";
    static constexpr const char* TextureLogoDirHome = "TeamLogoOwn";
    static constexpr const char* TextureLogoDirAway = "TeamLogoOpponent";
    static constexpr const char* TextureLogoPrimary256 = "Primary_256";
    static constexpr const char* TextureLogoPrimary128 = "Primary_128";
    static constexpr const char* TextureLogoSymbol128 = "Symbol_128";
    static constexpr const char* TextureLogoFilePrimary256 = "Primary_Logo_256";
    static constexpr const char* TextureLogoFilePrimary128 = "Primary_Logo_128";
    static constexpr const char* TextureLogoFileSymbol128 = "Symbol_Logo_128";
    static constexpr const char* ExternalTextureDataPath = "ExternalTextures";
    /// Where the warm-up draws each panel once before play.
    static constexpr float OutDisplay2DHeight = 1000000;

    // Life cycle

    /// The four containers, for all 74 types, and the effect template map.
    void SetupInitialize();
    /// The common dialog and every panel of the match's mode, hidden and set up, each drawn once off screen.
    void Setup();
    /// While the match loads: the templates of the panels that the set-up makes, decoded on the loading thread and
    /// built as they arrive, with the pictures that their sprites show rasterised, so that the set-up only makes the
    /// panels from them.
    void PreloadScreens();
    /// The match-start panel, for the loading.
    void SetupBeforeloading();
    void LoadLoadingUI();
    void ReleaseLoadingUI();
    void LoadTutorials();
    void LoadDigests();
    /// Registers only: the quest panels get no set-up step.
    void LoadQuestBattings();
    void ReleaseTutorials();
    void ReleaseDigests();
    /// All the quest panels but the rule and the mission.
    void ReleaseQuestBatting();
    /// Removes the match-only panels; the rest serves the game-set and result sequence.
    void ReleaseGameSet();

    // Show, hide and test

    /// During a replay only `Production`, `Homerun` and `ReplaySkip` are shown; the others yield none.
    Ref<KuiPanel> ShowUI(UIType type) override;
    using GameUI::ShowUI;
    bool IsShowUI(UIType type);
    /// The whole panel object on or off, not its show.
    void ActivateUI(UIType type);
    void DeactivateUI(UIType type);
    void ActivateUIs();
    void DeactivateUIs();

    // Kept panels and scene-set fields

    Ref<UINormalBatting> UIBatting() const { return m_UIBatting; }
    Ref<UINormalBatting> GetUINormalBatting() const { return m_UIBatting; }
    Ref<KuiPanel> UIPitching() const { return m_UIPitching; }
    /// The batting panel's strike area.
    Ref<Engine::Sprite> BatterStrikeArea() const;
    Ref<KuiPanel> ChangeButton() const { return m_ChangeButton; }
    Ref<KuiPanel> stepInButton() const { return m_StepInButton; }
    Ref<KuiPanel> ballSpeedType() const { return m_BallSpeedType; }
    Ref<KuiPanel> discussion() const { return m_Discussion; }
    Ref<KuiPanel> GetPitchViewer() const { return m_UIPitchViewer; }
    Ref<UIScouter> GetUIScouter() const { return m_UIScouter; }
    Ref<KuiPanel> UIInGameTrainingResult() const { return m_UIGameTrainingResult; }
    Ref<KuiPanel> UIChangePlayerSingle() const { return m_UIChangePlayerSingle; }
    Ref<UIHomerun> GetUIHomerun() const { return m_UIHomerun; }
    Ref<UIProduction> GetUIProduction() const { return m_UIProduction; }
    Ref<UIHitResult> GetUIHitResult() const { return m_UIHitResult; }
    Ref<UIScoreboard> GetUIScoreboard() const { return m_UIScoreboard; }
    Ref<UICommonInformation> GetUICommonInformation() const { return m_UICommonInformation; }
    Ref<UIFade> GetUIFade() const { return m_UIFade; }
    /// None after game set.
    Ref<UITimeMenu> GetUITimeMenu() const { return m_UITimeMenu; }
    Ref<UIMiniBenchMenu> GetUIMiniBenchMenu() const { return m_UIMiniBenchMenu; }
    Ref<UIInGameConfigButton> GetConfigButton() const { return m_ConfigButton; }
    Ref<UIInGameConfigButton> ConfigButton() const { return m_ConfigButton; }
    /// The pitching panel's strike area; the pitching panel comes with the pitching controls.
    Ref<Engine::Sprite> PitcherStrikeArea() const;
    Ref<UILineDialog> GetLineDialog() const { return m_LineDialog; }
    Ref<UIDialog> CommonDialog() const { return m_CommonDialog; }
    Ref<Engine::Camera> UICamera() const { return m_UICamera; }
    /// The scene wipe that covers camera cuts.
    Ref<InGameSwish> Transister() const { return m_Transister; }
    void SetTransister(Ref<InGameSwish> swish) { m_Transister = std::move(swish); }
    /// The panel under which HUD, match and quest effects are parented.
    Ref<Engine::Panel> EffectNormalPriorityPanel() const { return m_EffectNormalPriorityPanel; }
    SceneObjectMapping<EffectType, EffectTemplate>* effectMapping() const { return m_effectMapping.get(); }
    OrderChangeType RequestOrderChangeType() const { return m_RequestOrderChangeType; }
    bool isSendReport() const { return m_isSendReport; }
    bool IsChatEnabled() const;

    // Event forwarding

    /// Shows the banner of a call, with the last pitch's speed when asked, after the delay in seconds; refused while
    /// blocked, in the movie-part view, after giving up, in the tutorial and outside the match's own play.
    void PlayHitResult(HitResultType type, bool isShowSpeed, float delay);
    /// Blocks the banner and hides it at once, until `ResumeHitResult`.
    void StopHitResult();
    void ResumeHitResult();
    void RequestPlayRamp(RampType type);
    void CancelPlayRamp();
    /// Shows the batting timing gauge with its result: early, or late.
    void PlayBatttingTimingResult(bool early);
    void PlaySkill(Ref<GameCharacterController> player, UserCharaSkillModel::SkillCategory category);
    void PlayIntroduction(Ref<GameCharacterController> target, bool bChange);
    /// Without the introduction panel the callback runs at once.
    void FinishIntroduction(Action oncomplete);
    void RequestLoadOrderChange(OrderChangeType ordertype);
    void PlayTutorial(Tutorial::TutorialID id, Action onEnd, bool repeat);
    void PlayTutorial(Tutorial::TutorialID id, Action onEnd);
    void ForceQuitTutorial() {}
    void PlayDefenseThrowDirection(int) {}
    /// The current pitcher's pitch names into the global strings of the six courses.
    void UpdatePitchingParameter();
    /// The global texture variable that holds a club's logo; the 256 and 128 names are crossed on purpose, since the
    /// match manager stores the logos under these same names.
    static std::string GetCommonTextureLogo2DPath(HomeAway homeaway, Logo2DSizeType sizeType);
    static std::shared_ptr<Engine::Texture> GetCommonTextureLogo2D(HomeAway homeOrAway, Logo2DSizeType type);

    // Chat

    void SendChat(HomeAway homeAway, const std::string& id);
    /// A phrase of the peer shows only when its key is a chat phrase that the text table holds.
    void ReceiveChat(HomeAway homeAway, const std::string& id);
    /// The text before the first comma.
    static std::string GetChatMessageText(const std::string& id);
    static BalloonType GetChatBallonType(const std::string&) { return BalloonType::Normal; }
    /// Whether a key is a phrase of the chat list, "INGAME_CHAT_<group>_<slot>", held by the text table.
    static bool IsChatPhraseKey(const std::string& id);

    // Opponent report

    void SetReportParam(std::vector<ReportTypeModel> options, int64_t startMatchUnixTime);
    void OpenReportInputDialog(Action onSendReport);
    void CloseReportInputDialog();

    // Effect routines of the result screens, quests and the tutorial

    void PlayOwnerLevelUpEffect(Action onComplete);
    void DestroyOwnerLevelUpEffect();
    void PlayMissionCompleteEffect(bool isSuccessed, Action onComplete, bool isCareer);
    void DestroyMissionCompleteEffect();
    void HideAnimationMissonEffect(Action onComplete);
    void PlayTrainingResultEffect(bool isSuccess, Vector3 offset, Action onComplete);
    void PlayTrainingResultEffect(bool isSuccess, Action onComplete);
    void DestroyTrainingResultEffect();
    void PlayStruckResultEffect(int count, Action onComplete);
    void PlayBoardResultEffect(BoardCategory category, Action onComplete);
    void PlayBossAppearEffect(std::shared_ptr<PlayerInfo> pi, int num, Action onComplete);
    static QuestEffectType StruckCountToEffectType(int count);
    static QuestEffectType GetBoardResultType(BoardCategory category);

    void OnDestroyed() override;

protected:
    void Initialize() override;
    void OnUpdate() override;

private:
    /// One row of the set-up's registration: the type and its template.
    struct Entry {
        UIType type;
        const char* name;
    };

    template <class T>
    Ref<T> Add(UIType type, const char* name);
    Ref<KuiPanel> Add(const Entry& entry);
    /// The panels that the set-up makes for the match's mode.
    std::vector<Entry> SetupEntries() const;
    void Register(const std::vector<Entry>& entries, bool setUp);
    void SetupSinceCount(size_t count);
    void KeepReferences();
    void ClearRemovedReferences();
    void Warmup();
    void HookProduction();
    void RemoveAll(std::initializer_list<UIType> types);
    /// The input dialog's OK: the confirmation opens with the answers; its completion counts the report as sent.
    void _OpenReportConfirmDialog(std::shared_ptr<UIReportInputDialog::ReportData> reportData);
    bool IsPvp() const;

    Routine Co_Wait(float seconds, Action onComplete);
    Routine Co_OwnerLevelUp(Action onComplete);
    Routine Co_MissionComplete(bool isSuccessed, Action onComplete);
    Routine Co_HideMissionEffect(Action onComplete);
    Routine Co_BossAppear(std::string name, std::shared_ptr<Engine::Texture> texture, int num, Action onComplete);
    Routine Co_ResultEffect(QuestEffectType type, std::optional<Vector3> offset, bool success, Action onComplete);
    Routine Co_BoardResult(QuestEffectType type, Action onComplete);
    Ref<SceneObject> InstantiateQuestEffect(QuestEffectType type, const Placement& placement);
    Ref<SceneObject> EffectParent() const;

    // Set by the scene.
    Ref<Engine::Camera> m_UICamera;
    Ref<InGameSwish> m_Transister;
    Ref<Engine::Panel> m_EffectNormalPriorityPanel;
    std::vector<EffectTemplate> m_effectTemplates;
    Ref<UISkillBalloon> m_UISkillBalloon;
    Ref<KuiPanel> m_UIChangePlayerSingle;
    Ref<KuiPanel> m_UIGameTrainingResult;

    // Kept panels.
    Ref<UINormalBatting> m_UIBatting;
    Ref<KuiPanel> m_UIPitching;
    Ref<UIIntroduction> m_UIIntroduction;
    Ref<UIDefense> m_UIDefense;
    Ref<UIHitResult> m_UIHitResult;
    Ref<UIScoreboard> m_UIScoreboard;
    Ref<UIFade> m_UIFade;
    Ref<UITimeMenu> m_UITimeMenu;
    Ref<UIBattingGauge> m_UIBattingGauge;
    Ref<UIHomerun> m_UIHomerun;
    Ref<UIProduction> m_UIProduction;
    Ref<KuiPanel> m_UIPitchViewer;
    Ref<UIScouter> m_UIScouter;
    Ref<UICommonInformation> m_UICommonInformation;
    Ref<UIMiniBenchMenu> m_UIMiniBenchMenu;
    Ref<UIInGameConfigButton> m_ConfigButton;
    Ref<KuiPanel> m_ChangeButton;
    Ref<KuiPanel> m_BallSpeedType;
    Ref<KuiPanel> m_StepInButton;
    Ref<KuiPanel> m_Discussion;
    Ref<UIChatBalloon> m_ChatBalloon;
    Ref<UIReportInputDialog> m_ReportInputDialog;
    Ref<UIReportConfirmDialog> m_ReportConfirmDialog;
    Ref<UILineDialog> m_LineDialog;

    Ref<UIDialog> m_CommonDialog;
    bool m_isHitResultBlock = false;
    OrderChangeType m_RequestOrderChangeType = OrderChangeType::PinchHitter;
    std::vector<ReportTypeModel> m_reportTypes;
    int64_t m_startMatchUnixTime = 0;
    Action m_onSendReport;
    bool m_isSendReport = false;

    std::unique_ptr<SceneObjectMapping<EffectType, EffectTemplate>> m_effectMapping;
    Ref<SceneObject> m_OwnerLevelUpEffect;
    Ref<SceneObject> m_MissionEffect;
    Ref<SceneObject> m_resultEffect;
    RoutineHandle m_FadingMission;

    REFLECT(InGameUI, SceneUI, m_UICamera, m_Transister, m_EffectNormalPriorityPanel, m_effectTemplates,
            m_UISkillBalloon, m_UIChangePlayerSingle, m_UIGameTrainingResult)
};

}  // namespace Korvex
