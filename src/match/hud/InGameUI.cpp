/*
 * Builds the match's panels from lists of types and template names, and finds them again by type.
 * Set-up makes the panels of the mode, keeps typed references, hides and sets them up, shows each
 * once out of sight, and only then lets the update redraw. Panels for tutorials, digests and
 * quests join and leave later through paired load and release methods whose lists must agree. The
 * registered list drives the passes over the panels, while the show list, fed by the hooks below,
 * drives redrawing.
 */
#include "src/match/hud/InGameUI.h"

#include "engine/render/Camera.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/draw/Pictures.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/UICommonInformation.h"
#include "src/match/hud/UIFade.h"
#include "src/match/hud/UIHitResult.h"
#include "src/match/hud/UIHomerun.h"
#include "src/match/hud/UIInGameConfigButton.h"
#include "src/match/hud/UIScoreboard.h"
#include "src/match/hud/UITimeMenu.h"
#include "src/match/hud/balloons/UISkillBalloon.h"
#include "src/match/hud/bench/UIInGameStepInButton.h"
#include "src/match/hud/bench/UIMiniBenchMenu.h"
#include "src/match/hud/chat/UIChatBalloon.h"
#include "src/match/hud/players/UIIntroduction.h"
#include "src/match/hud/players/UIScouter.h"
#include "src/match/hud/production/UIProduction.h"
#include "src/match/hud/report/UIReportConfirmDialog.h"
#include "src/match/input/ZereController.h"
#include "src/match/input/batting/UIBattingGauge.h"
#include "src/match/input/batting/UIDefense.h"
#include "src/match/input/batting/UINormalBatting.h"
#include "src/match/modes/MatchTutorial.h"
#include "src/match/online/MatchNet.h"
#include "src/match/presentation/InGameSwish.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/dialogs/SmallDialogs.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(InGameUI)
REGISTER(InGameUI::EffectTemplate)

// The overlays reach the match through these hooks: the touch pad's touch in progress, and the browser's screen that
// only the match's screen registry can make.
[[maybe_unused]] static const bool kServesOverlays = [] {
    // The hooks are stored during static initialisation, before a match exists, so each one looks
    // up its singleton when it is called and does nothing, or yields none, outside a match.
    UIManager::MatchHooks& hooks = UIManager::Match();
    hooks.dropTouch = [] {
        if (!InGameManager::IsValid()) return;
        if (const Ref<ZereController> touchpad = InGameManager::I()->Touchpad()) touchpad->InvalidateTouchpad();
    };
    hooks.makeWebViewScreen = []() -> Ref<SceneObject> {
        if (!InGameUI::IsValid()) return nullptr;
        return InGameUI::I()->InstantiateUI("UIWebViewDialog", UI::kLayer2D, false);
    };
    return true;
}();

// The match's screens keep the list of the panels shown, which a panel joins and leaves through these hooks.
[[maybe_unused]] static const bool kCountsPanelsShown = [] {
    KuiPanel::ShowListHooks& hooks = KuiPanel::ShowList();
    hooks.shown = [](Ref<KuiPanel> panel) {
        // A panel shown while there is no match UI is simply not listed.
        if (InGameUI::IsValid()) InGameUI::I()->AddShowList(std::move(panel));
    };
    hooks.hidden = [](Ref<KuiPanel> panel) {
        if (InGameUI::IsValid()) InGameUI::I()->RemoveShowList(std::move(panel));
    };
    return true;
}();

namespace {

using enum InGameUIType;

// `Num` is the last enumerator, so its value is the number of types before it, 74; a new type must
// go ahead of it to be counted.
constexpr size_t kCapacity = static_cast<size_t>(InGameUIType::Num);
constexpr int kCommonDialogDepth = 2000;

// Empty while there is no game manager, so callers must test it.
std::shared_ptr<InGameSettings> Settings() {
    return InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
}

bool IsTutorialEnd(TutorialId id) {
    return MatchTutorial::IsPast(id);
}

// Without global data or a user the answer is false, which treats the player as an ordinary one.
bool IsTrialLeagueUser() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const std::shared_ptr<UserModel> user = global ? global->User() : nullptr;
    return user && user->IsTrialLeague();
}

}  // namespace

// Life cycle.

void InGameUI::Initialize() {
    GameUI::Initialize();
}

// The mapping is built from the templates, so it is disposed of before they are cleared, and both
// go before the base class tears down.
void InGameUI::OnDestroyed() {
    if (m_effectMapping) m_effectMapping->Dispose();
    m_effectMapping.reset();
    m_effectTemplates.clear();
    GameUI::OnDestroyed();
}

// Must run before panels are added: the loading panel is skipped without these containers, while
// the full set-up makes them itself if they are missing.
void InGameUI::SetupInitialize() {
    CreateCollections(kCapacity);
    m_effectMapping = std::make_unique<SceneObjectMapping<EffectType, EffectTemplate>>(m_effectTemplates);
}

// Asked of the settings at each call and not stored, so the set-up and the game-set release agree
// only while the settings keep the same mode.
bool InGameUI::IsPvp() const {
    const std::shared_ptr<InGameSettings> settings = Settings();
    return settings && settings->PVPMode != PvpMode::None;
}

bool InGameUI::IsChatEnabled() const {
    return MatchNet::IsOnline();
}

Ref<KuiPanel> InGameUI::Add(const Entry& entry) {
    // A panel that is still to be made has no template among the UI resources yet, and is left out.
    if (!ResourceManager::IsValid() ||
        !ResourceManager::I()->Load(IO::Category::UI, entry.name, Engine::AssetType::Of<SceneObject>())) {
        return nullptr;
    }
    return AddUI<KuiPanel>(entry.type, entry.name);
}

void InGameUI::Register(const std::vector<Entry>& entries, bool setUp) {
    // New panels go to the end of the registered list, so the old size is the index of the first
    // new one: with 30 registered and 5 added, the panels at 30 to 34 are set up.
    const size_t count = m_RegisteredPanelList.size();
    for (const Entry& entry : entries) Add(entry);
    if (setUp) SetupSinceCount(count);
}

// The count must be a size taken from this same list with nothing removed since; a larger one
// would start the copy past the end.
void InGameUI::SetupSinceCount(size_t count) {
    // Set-up steps may register or remove panels; walk a copy.
    const std::vector<Ref<KuiPanel>> added(m_RegisteredPanelList.begin() + static_cast<std::ptrdiff_t>(count),
                                           m_RegisteredPanelList.end());
    for (const Ref<KuiPanel>& panel : added) {
        if (panel) panel->Setup();
    }
}

// Both the preloading and the set-up read this list, so a panel added here is covered by both. It
// depends on the mode, the tutorial progress and the connection at the moment of the call; if
// these change in between, the preloaded templates no longer match the panels made.
std::vector<InGameUI::Entry> InGameUI::SetupEntries() const {
    const bool pvp = IsPvp();
    const bool online = MatchNet::IsOnline();
    std::vector<Entry> entries{{LineDialog, "UILineDialog"},
                               {Pitching, "UIPitchingBasicSelect"},
                               {Batting, "UIBatting"},
                               {Introduction, "UIIntroduction"},
                               {Scoreboard, "UIScoreboard"},
                               {Defense, "UIDefense"},
                               {HitResult, "ExternalTextures/UIHitResult"},
                               {Fade, "UIFade"},
                               {TimePause, "UITimeMenu"},
                               {BattingTimingGauge, "UIBattingGauge"},
                               {Homerun, "UIHomerun"},
                               {GameResult, "UIInGameResult"},
                               {GameResultDetail, "UIInGameResultDetail"},
                               {PitchViewer, "UIPitchLevelViewer"},
                               {Production, "UIProduction"},
                               {MatchResult, "UIMatchResult"},
                               {Scouter, "UIScouter"},
                               {CommonInformation, "UICommonInformation"},
                               {MiniBench, "UIMiniBenchMenu"},
                               {ButtonConfig, "UIButtonConfig"}};
    // Before the dugout tutorial is past the type is not registered, and the kept change button
    // stays empty.
    if (IsTutorialEnd(TutorialId::Dugout)) entries.push_back({ButtonChange, "UIButtonChange"});
    for (const Entry& entry :
         {Entry{ButtonBunt, "UIButtonBunt"}, Entry{ButtonFullSwing, "UIButtonFullSwing"},
          Entry{BallSpeedType, "UIInGameBallSpeedType"}, Entry{OpponentBatterIntro, "UIOpponentBatterIntro"},
          Entry{OpponentPitcherIntro, "UIOpponentPitcherIntro"}}) {
        entries.push_back(entry);
    }
    if (pvp) {
        for (const Entry& entry :
             {Entry{ButtonSteal, "UIButtonSteal"}, Entry{PVPConnecting, "UIPvPConnectDialog"},
              Entry{OpponentStepInStatus, "UIOpponentStepInStatus"}, Entry{Discussion, "UIDiscussion"},
              Entry{StartTieBreak, "UIStartTieBreak"}, Entry{StartExtra, "UIStartExtra"},
              Entry{ReplaySkip, "UIInGameReplaySkipButton"}, Entry{ReportInputDialog, "UIReportInputDialog"},
              Entry{ReportConfirmDialog, "UIReportConfirmDialog"}}) {
            entries.push_back(entry);
        }
        // The game-set release repeats this test before it removes the button, so the two
        // conditions must change together.
        if (!IsTrialLeagueUser()) entries.push_back({SwitchStepIn, "UIStepInButton"});
    }
    entries.push_back({PitcherAction, "UITimingPItcherAction"});
    // Chat hangs on the live connection and not on the versus setting, so the two tests are kept
    // apart.
    if (online) {
        entries.push_back({ChatBalloon, "UIChatBalloon"});
        entries.push_back({ButtonChat, "UIButtonChat"});
    }
    return entries;
}

namespace {

/// One template a frame, so that building them and rasterising their pictures spreads over the frames of the load.
Routine PreloadOneAFrame(std::vector<std::string> names) {
    // The names are taken by value because the routine outlives the call that started it.
    for (const std::string& name : names) {
        // Fetched anew for each name, since the manager may go away while the routine waits
        // between frames; the rest of the names are then given up.
        const Ref<ResourceManager> resources = ResourceManager::I();
        if (!resources) co_return;
        // Shared with the callback, which may still run after the routine has been dropped; a
        // plain local flag would be gone by then.
        auto answered = std::make_shared<bool>(false);
        resources->LoadAhead(IO::Category::UI, name, [answered](Engine::AssetPtr asset) {
            *answered = true;
            if (const Ref<SceneObject> root = Engine::TemplateRoot(asset)) Engine::RasteriseAhead(*root);
        });
        // The next name is asked for only after this one is answered, so one template at a time is
        // in progress.
        co_await Until([answered] { return *answered; });
    }
}

}  // namespace

void InGameUI::PreloadScreens() {
    std::vector<std::string> names;
    for (const Entry& entry : SetupEntries()) names.emplace_back(entry.name);
    StartRoutine(PreloadOneAFrame(std::move(names)));
}

void InGameUI::Setup() {
    // The fielding-practice scene comes here without its own first step.
    if (!m_HasCollections) SetupInitialize();
    // The swish comes from the scene or a setter and may be empty.
    if (m_Transister) m_Transister->Setup();
    // The dialog is not put on the registered list, so the hide-all and warm-up passes over the
    // panels leave it alone.
    m_CommonDialog = UIDialog::Instantiate(m_GameUIRoot);
    if (m_CommonDialog) {
        // Made at the world's origin and parented keeping that pose; it belongs at the root's origin, at its scale.
        m_CommonDialog->Object().ResetLocalTransform();
        m_CommonDialog->SetDepth(kCommonDialogDepth);
    }

    // All the panels are made and their references kept before the first one is set up, so a
    // set-up step can find another panel whatever the order of the list.
    for (const Entry& entry : SetupEntries()) Add(entry);
    KeepReferences();

    HideAll();
    // A copy, because a set-up step may register or remove panels and so invalidate the walk over
    // the live list.
    const std::vector<Ref<KuiPanel>> registered(m_RegisteredPanelList);
    for (const Ref<KuiPanel>& panel : registered) {
        if (panel) panel->Setup();
    }
    Warmup();
    // The scene's own skill balloons are no registered panel: they are set up and shown here, for the whole match,
    // and have nothing to redraw.
    if (m_UISkillBalloon) {
        m_UISkillBalloon->Setup();
        m_UISkillBalloon->Show();
        // Showing puts the balloons on the show list through the hook, so they can be taken off
        // only afterwards. Coming after the warm-up, they are not hidden by it.
        RemoveShowList(m_UISkillBalloon);
    }
    // Needs the production panel that `KeepReferences` stored; called earlier, it would find none
    // and hook nothing.
    HookProduction();
    // Last, since the update returns at once until this is marked; a redraw asked for during
    // set-up waits until then.
    SetSetupEnd();
}

void InGameUI::KeepReferences() {
    // A type that is not registered, or whose panel is of another class, leaves the field empty
    // without a word, so every user of a kept panel has to test it.
    const auto typed = [this]<class T>(UIType type, Ref<T>& field) {
        field = Ref<T>(dynamic_cast<T*>(GetUI(type).Get()));
    };
    typed(Batting, m_UIBatting);
    m_UIPitching = GetUI(Pitching);
    typed(Introduction, m_UIIntroduction);
    typed(Defense, m_UIDefense);
    typed(HitResult, m_UIHitResult);
    typed(Scoreboard, m_UIScoreboard);
    typed(Fade, m_UIFade);
    typed(TimePause, m_UITimeMenu);
    typed(BattingTimingGauge, m_UIBattingGauge);
    typed(Homerun, m_UIHomerun);
    typed(Production, m_UIProduction);
    m_UIPitchViewer = GetUI(PitchViewer);
    typed(Scouter, m_UIScouter);
    typed(CommonInformation, m_UICommonInformation);
    typed(MiniBench, m_UIMiniBenchMenu);
    typed(ButtonConfig, m_ConfigButton);
    m_ChangeButton = GetUI(ButtonChange);
    m_BallSpeedType = GetUI(BallSpeedType);
    // Kept as a plain panel; the production hooks cast it when they run.
    m_StepInButton = GetUI(SwitchStepIn);
    m_Discussion = GetUI(Discussion);
    typed(ChatBalloon, m_ChatBalloon);
    typed(ReportInputDialog, m_ReportInputDialog);
    typed(ReportConfirmDialog, m_ReportConfirmDialog);
    typed(LineDialog, m_LineDialog);
}

void InGameUI::Warmup() {
    // Every panel is shown and drawn once, far above the screen, before the match starts; then put back and hidden.
    const std::vector<Ref<KuiPanel>> shown(m_RegisteredPanelList);
    // All panels are shown in the first pass and put back in the second. `Show` is called on the
    // panel itself, so the replay test in `ShowUI` does not apply here.
    for (const Ref<KuiPanel>& panel : shown) {
        if (!panel) continue;
        panel->Show();
        panel->Object().SetLocalPosition({0, OutDisplay2DHeight, 0});
    }
    for (const Ref<KuiPanel>& panel : shown) {
        if (!panel) continue;
        // The earlier position is not saved: each panel ends at local zero, so an offset given to
        // the root of its template would be lost.
        panel->Object().SetLocalPosition({0, 0, 0});
        HideUI(panel);
    }
}

void InGameUI::HookProduction() {
    // While the score-added board plays the step-in button steps aside and the manager's instruction hides.
    if (!m_UIProduction) return;
    // The step-in button is read when the effect starts, not when the hook is set, so once game
    // set has cleared the field the callback skips it.
    m_UIProduction->SetOnStartAddScoreEffect(Bind(this, [this] {
        if (const Ref<UIInGameStepInButton> stepIn = m_StepInButton.As<UIInGameStepInButton>()) stepIn->RequestHide();
        // Unlike the button, the instruction is not brought back when the effect completes.
        HideUI(InstructionDescription);
    }));
    // Undoes the hide request made at the start of the effect; the two calls have to stay paired.
    m_UIProduction->SetOnCompAddScoreEffect(Bind(this, [this] {
        if (const Ref<UIInGameStepInButton> stepIn = m_StepInButton.As<UIInGameStepInButton>()) stepIn->RevertHide();
    }));
}

void InGameUI::SetupBeforeloading() {
    LoadLoadingUI();
}

void InGameUI::LoadLoadingUI() {
    // Unlike `Setup`, this does not make the containers itself, so `SetupInitialize` has to come
    // first or there is no match-start panel.
    if (!m_HasCollections) return;
    // The size serves twice: it marks the new panel for its set-up and is then the length to which
    // the list is cut back. With 0 registered, the panel sits at index 0, is set up, and the list
    // returns to 0.
    const size_t count = m_RegisteredPanelList.size();
    Add({StartVS, "UIStartVS"});
    SetupSinceCount(count);
    // Hide-all, the warm-up and later set-ups never touch the match-start panel; show, hide and get still find it.
    m_RegisteredPanelList.resize(count);
}

void InGameUI::ReleaseLoadingUI() {
    const Ref<KuiPanel> versus = GetUI(StartVS);
    // A second call ends here, because the first one erased the entry.
    if (!versus) return;
    // It is off the registered list, so the base removal cannot find it there.
    HideUI(versus);
    versus->Shutdown();
    Destroy(versus->Object());
    // Without this the registry would go on handing out the destroyed panel.
    m_DicUI.erase(static_cast<UIKey>(StartVS));
}

void InGameUI::LoadTutorials() {
    // The same five types stand in `ReleaseTutorials`; a panel added to one list belongs in the
    // other as well.
    Register({{TutorialSkipButton, "ExternalTextures/UITutorialButtonSkip"},
              {TutorialControlGuid, "ExternalTextures/UITutorialControlGuid"},
              {TutorialTips, "ExternalTextures/UITutorialTips"},
              {TutorialOrder, "ExternalTextures/UITutorialOrder"},
              {TutorialEffect, "ExternalTextures/UITutorialEffect"}},
             true);
}

void InGameUI::LoadDigests() {
    // The situation explanation and situation scoreboard are also in the quest list, so releasing
    // either set takes them away from the other.
    Register({{SituationExplanation, "UISituationExplanation"},
              {InstructionExplanation, "UIInstructionExplanation"},
              {SituationScoreboard, "UISituationScoreboard"},
              {SituationFieldExplanation, "UISituationFieldExplanation"},
              {InstructionResultCutin, "UIInstructionResultCutin"},
              {InstructionResult, "UIInstructionResult"},
              {InstructionChange, "UIInstructionChange"},
              {InstructionDescription, "UIInstructionDescription"}},
             true);
}

void InGameUI::LoadQuestBattings() {
    Register({{QuestBattingStart, "UIQuestBattingStart"},
              {QuestBattingRule, "UIQuestBattingRule"},
              {QuestBattingNormaAndScore, "UIQuestBattingNormaAndScore"},
              {QuestBattingRuleConfirm, "UIQuestBattingRuleConfirm"},
              {QuestBattingRestBalls, "UIQuestBattingRestBalls"},
              {QuestBattingComboResult, "UIQuestBattingComboResult"},
              {SituationExplanation, "UISituationExplanation"},
              {QuestBattingSituationOutline, "UISituationOutline"},
              {SituationScoreboard, "UISituationScoreboard"},
              {SituationMission, "UISituationMission"},
              {QuestBattingPowerfulDistance, "UIQuestBattingPowerfulDistance"},
              {CareerResult, "Career/UIInGameCareerResult"},
              {QuestBattingConditionMeter, "UIQuestBattingConditionMeter"}},
             false);
}

void InGameUI::RemoveAll(std::initializer_list<UIType> types) {
    for (const UIType type : types) RemoveUI(type);
}

void InGameUI::ReleaseTutorials() {
    RemoveAll({TutorialSkipButton, TutorialControlGuid, TutorialTips, TutorialOrder, TutorialEffect});
}

void InGameUI::ReleaseDigests() {
    RemoveAll({SituationExplanation, InstructionExplanation, SituationScoreboard, SituationFieldExplanation,
               InstructionResultCutin, InstructionResult, InstructionChange, InstructionDescription});
}

void InGameUI::ReleaseQuestBatting() {
    // The list is kept by hand beside `LoadQuestBattings`: a type missing here stays registered
    // after the release.
    RemoveAll({QuestBattingStart, QuestBattingNormaAndScore, QuestBattingRuleConfirm, QuestBattingRestBalls,
               QuestBattingComboResult, SituationExplanation, QuestBattingSituationOutline, SituationScoreboard,
               QuestBattingPowerfulDistance, CareerResult, QuestBattingConditionMeter});
}

void InGameUI::ReleaseGameSet() {
    // The batting, scoreboard, call banner, fade, home-run, production and result panels are not
    // in this list and remain usable afterwards, as do the kept references to them.
    RemoveAll({Introduction, Defense, TimePause, BattingTimingGauge, PitchViewer, Scouter, CommonInformation,
               ButtonChange, ButtonBunt, ButtonFullSwing, BallSpeedType, OpponentBatterIntro, OpponentPitcherIntro});
    // The versus panels are removed under the same conditions that registered them; the
    // replay-skip button and the report dialogs stay.
    if (IsPvp()) {
        RemoveAll({ButtonSteal, PVPConnecting, OpponentStepInStatus, Discussion, StartTieBreak, StartExtra});
        if (!IsTrialLeagueUser()) RemoveUI(SwitchStepIn);
    }
    // Comes after the removals, so that the getters give none from here on.
    ClearRemovedReferences();
}

void InGameUI::ClearRemovedReferences() {
    // A removed panel is destroyed at the end of the frame; forget it now.
    m_UIIntroduction = nullptr;
    // The fields emptied here mirror the types removed in `ReleaseGameSet`. When a kept panel is
    // added to that removal, its field belongs here too, or its getter would return a panel about
    // to be destroyed.
    m_UIDefense = nullptr;
    m_UITimeMenu = nullptr;
    m_UIBattingGauge = nullptr;
    m_UIPitchViewer = nullptr;
    m_UIScouter = nullptr;
    m_UICommonInformation = nullptr;
    m_ChangeButton = nullptr;
    m_BallSpeedType = nullptr;
    m_Discussion = nullptr;
    m_StepInButton = nullptr;
}

// Show, hide and test.

Ref<KuiPanel> InGameUI::ShowUI(UIType type) {
    // The manager is tested for existence before its mode is asked. A refused show yields none
    // just as a missing panel does, so callers cannot tell the two apart.
    if (InGameReplayManager::IsValid() && InGameReplayManager::IsReplayMode() && type != Production &&
        type != Homerun && type != ReplaySkip) {
        return nullptr;
    }
    return GameUI::ShowUI(type);
}

bool InGameUI::IsShowUI(UIType type) {
    // False both for a hidden panel and for a type that is not registered.
    const Ref<KuiPanel> panel = GetUI(type);
    return panel && panel->IsShow();
}

void InGameUI::ActivateUI(UIType type) {
    // Acts on the scene object alone and calls neither `Show` nor `HideUI`; a missing panel is
    // skipped.
    if (const Ref<KuiPanel> panel = GetUI(type)) panel->Object().SetActive(true);
}

void InGameUI::DeactivateUI(UIType type) {
    if (const Ref<KuiPanel> panel = GetUI(type)) panel->Object().SetActive(false);
}

namespace {

// Names types of every mode, though a given match registers only some of them; the rest are
// skipped when the list is walked.
constexpr InGameUIType kButtonsAndStrips[] = {
    ButtonChange,        ButtonConfig,         ButtonFullSwing, ButtonBunt,    BallSpeedType,
    OpponentBatterIntro, OpponentPitcherIntro, ButtonSteal,     PVPConnecting, OpponentStepInStatus,
    Discussion,          StartTieBreak,        StartExtra,      ReplaySkip,    ReportInputDialog,
    ReportConfirmDialog, SwitchStepIn,         PitcherAction,   ChatBalloon,   ButtonChat};

}  // namespace

void InGameUI::ActivateUIs() {
    // Switches on the whole list, not just what `DeactivateUIs` switched off, so a button that was
    // deactivated singly comes back as well.
    for (const UIType type : kButtonsAndStrips) ActivateUI(type);
}

void InGameUI::DeactivateUIs() {
    for (const UIType type : kButtonsAndStrips) DeactivateUI(type);
}

void InGameUI::OnUpdate() {
    // The dirty mark survives an early return before set-up has ended, so the first update after
    // it redraws. Several changes between two updates cost one redraw.
    if (!m_SetupEnd || !m_Dirty) return;
    // A panel's draw must not show or hide panels; the list is walked as it stands.
    for (size_t i = 0; i < m_ShowList.size(); ++i) {
        // Holds its own reference, so the panel stays alive through its redraw.
        const Ref<KuiPanel> panel = m_ShowList[i];
        if (panel && panel->IsShow()) panel->Redraw();
    }
    // Cleared after the walk, so a mark set by a panel's own redraw does not bring another pass.
    m_Dirty = false;
}

}  // namespace Korvex
