/*
 * Runs the pause window through a paired life cycle: showing it picks one window for the match's
 * settings, cuts off touch and, where allowed, stops time, and hiding it gives these back. Open
 * and Close only drive the animation and the open flag; the work of resuming or going to the bench
 * hangs on the callback that Close runs at its end. The choices that leave the match go through
 * one shared yes/no helper instead, which lends the common dialog the menu's layer and runs the
 * chosen action after the answer. Managers are looked up at each use and checked, since any of
 * them may be absent.
 */
#include "src/match/hud/UITimeMenu.h"

#include "engine/widgets/Label.h"
#include "generated/MessageId.h"
#include "src/core/text/MessageManager.h"
#include "src/core/time/TimeManager.h"
#include "src/data/records/PvpStatusRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/game/director/DirectorBase.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/game/scene/GameScene.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/manager/NormalGameManager.h"
#include "src/match/flow/states/InGameState.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/UICommonInformation.h"
#include "src/match/input/batting/UIInGameMenuControlSettingsDialog.h"
#include "src/match/modes/MatchQuest.h"
#include "src/match/modes/MatchTutorial.h"
#include "src/match/modes/QuestMissionInfo.h"
#include "src/match/online/IMatchHub.h"
#include "src/match/online/IMatchRelay.h"
#include "src/match/online/MatchNet.h"
#include "src/match/presentation/commentary/InGameLiveManager.h"
#include "src/match/rules/InGameSaveManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/InGameOrderManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/battle/BattleResultMessages.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/bundles/AppUITexture.h"

namespace Korvex {

REGISTER(UITimeMenu)

namespace {

// Layer given to the common dialog after a question when the layer it had before was zero or
// negative.
constexpr int kDefaultDialogLayer = 9;

/// From the pitch to the end of its result. A match kept then would come back at the start of the pitch and lose what
/// the play has settled: the time-out button is back during a home run's trot, after the runs have counted.
bool IsPlayUnderWay() {
    // With no scene or no director, no play counts as under way, so the solo window keeps its save
    // button.
    const Ref<GameScene> scene = GameScene::I();
    const Ref<DirectorBase> director = scene ? scene->SceneDirector() : nullptr;
    if (!director) return false;
    switch (static_cast<InGameState>(director->GetCurrentStateNo())) {
        case InGameState::PitchingAndBatting:
        case InGameState::BattingFly:
        case InGameState::PitchingFly:
        case InGameState::Result:
        case InGameState::Homerun: return true;
        default: return false;
    }
}

// Null without a match manager. Callers have to cope with that: IsPvp then answers false, and Show
// falls through to the solo window.
std::shared_ptr<InGameSettings> Settings() {
    return InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
}

// True for friend matches as well as ranked ones, because every mode other than None counts. Code
// that means ranked only has to compare with PvpMode::Pvp itself, as OnPushAuto does.
bool IsPvp() {
    const std::shared_ptr<InGameSettings> settings = Settings();
    return settings && settings->PVPMode != NormalGameScene::PvpMode::None;
}

void SetTouchpad(bool enable) {
    if (InGameManager::IsValid()) InGameManager::I()->SetTouchpadEnable(enable);
}

// Counterpart of the TemporaryChangeTimeScale(0) in Show. The choices that leave the match without
// going through Hide call it themselves.
void RevertTimeScale() {
    if (TimeManager::IsValid()) TimeManager::I()->RevertTimeScale();
}

void StopCommentary() {
    if (const Ref<InGameLiveManager> live = InGameLiveManager::I()) live->CompletyStopVoice();
}

void JumpScene(GameSceneType scene) {
    if (const Ref<GameScene> current = GameScene::I()) current->RequestJumpScene(scene);
}

}  // namespace

// Worked out anew on each call. Show asks it to stop time and Hide asks it to start time again, so
// the two match only while the mode, the tutorial progress and the league stay the same in
// between. Without settings the match counts as offline and the answer is true.
bool UITimeMenu::IsFreezeMatch() {
    if (!IsPvp()) return true;
    if (!MatchTutorial::IsPast(TutorialId::Dugout)) return true;
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    return global && global->CurrentLeagueMode() == LeagueMode::TRIAL;
}

void UITimeMenu::Initialize() {
    m_ControlSettingsDialog = UIInGameMenuControlSettingsDialog::InstantiateDialog(m_ManualRoot);
}

// The base call comes first; the settings dialog then goes one step above the panel's depth, for
// example 21 over 20, so that it lies over the menu that opens it.
void UITimeMenu::SetupLayerDepth() {
    KuiPanel::SetupLayerDepth();
    if (m_ControlSettingsDialog) m_ControlSettingsDialog->SetDepth(Depth() + 1);
}

void UITimeMenu::SetMaskActive(bool isActive) {
    KuiTools::SetActive(m_mask, isActive);
}

// Setting the flag here is what lets a later Close do anything. The mask comes off at once,
// without waiting for the animation.
void UITimeMenu::Open() {
    m_isOpen = true;
    SetMaskActive(false);
    if (m_dialogAnimationHelper) m_dialogAnimationHelper->Play(false, Action());
}

// The flag drops before the animation starts, so a second press during the closing returns early
// and its callback is discarded: the pause is ended once per opening. The mask goes up here and
// stays until the next Open. Without an animation helper the callback runs straight away, so the
// menu can still be left.
void UITimeMenu::Close(Action onComplete) {
    if (!m_isOpen) return;
    m_isOpen = false;
    SetMaskActive(true);
    if (m_dialogAnimationHelper) {
        m_dialogAnimationHelper->PlayBack(false, std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

// Turns on the root that is the given object and turns off the other four, so windows left over
// from an earlier showing cannot overlap.
void UITimeMenu::SelectWindow(Ref<SceneObject> window) {
    for (const Ref<SceneObject>& root :
         {m_RootSoloWindow, m_RootPVPWindow, m_RootFriendWindow, m_RootCareerWindow, m_RootTrainingWindow}) {
        KuiTools::SetActive(root, root == window);
    }
}

void UITimeMenu::Show() {
    Object().SetLayerRecursively(MenuLayer);
    if (UIManager::IsValid()) UIManager::I()->SetUIControlEnable(false);
    // Time stops only for matches that may freeze; the others run on behind the menu.
    if (IsFreezeMatch() && TimeManager::IsValid()) TimeManager::I()->TemporaryChangeTimeScale(0);
    const std::shared_ptr<InGameSettings> settings = Settings();
    const NormalGameScene::PvpMode pvp = settings ? settings->PVPMode : NormalGameScene::PvpMode::None;
    // The order of the tests matters: quest and career are decided before the PvP mode is looked
    // at, and a match without settings ends in the solo branch because its mode reads as None.
    if (settings && settings->InGameMode == InGameMode::Quest) {
        SelectWindow(m_RootTrainingWindow);
        const Ref<IMatchQuest> quest = MatchQuest::Manager();
        const std::shared_ptr<QuestMissionInfo> mission = quest ? quest->CurrentMissionInfo() : nullptr;
        if (m_LbTrainingTitle) m_LbTrainingTitle->SetText(mission ? mission->Title() : std::string());
        // The score header is one object shared by the windows, so the branches that do not use it
        // must switch it off.
        KuiTools::SetActive(m_RootScore, false);
    } else if (settings && settings->MainGameMode == MainGameMode::Career) {
        SelectWindow(m_RootCareerWindow);
        SetupScore(m_careerScoreTransform);
    } else if (pvp == NormalGameScene::PvpMode::None) {
        SelectWindow(m_RootSoloWindow);
        // Decided once per showing, from the director's state at this moment.
        KuiTools::SetActive(m_soloSaveButton, !IsPlayUnderWay());
        KuiTools::SetActive(m_RootScore, false);
    } else if (pvp == NormalGameScene::PvpMode::Pvp) {
        SelectWindow(m_RootPVPWindow);
        const Ref<GlobalDataManager> global = GlobalDataManager::I();
        // In the trial league the interruption button is taken away and the option button moves to
        // the place marked by m_pvpOptionTransform.
        if (global && global->User() && global->User()->IsTrialLeague()) {
            if (m_pvpOptionButton && m_pvpOptionTransform) {
                m_pvpOptionButton->SetLocalPosition(m_pvpOptionTransform->LocalPosition());
            }
            KuiTools::SetActive(m_pvpInterruptionButton, false);
        }
        SetupScore(m_pvpScoreTransform);
    } else {
        SelectWindow(m_RootFriendWindow);
        SetupScore(m_friendScoreTransform);
    }
    // The settings dialog starts hidden at each showing and appears only through OnPushOption.
    if (m_ControlSettingsDialog) m_ControlSettingsDialog->Hide();
    SetTouchpad(false);
    KuiTools::SetActive(m_fadeRoot, true);
    KuiPanel::Show();
}

// Moves the shared score header to the slot of the chosen window and fills it. With a null slot it
// is still shown, at the position it already had.
void UITimeMenu::SetupScore(Ref<SceneObject> slot) {
    KuiTools::SetActive(m_RootScore, true);
    if (m_RootScore && slot) m_RootScore->SetLocalPosition(slot->LocalPosition());
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    if (global) {
        const auto logo = [&global](const Ref<AppUITexture>& texture, HomeAway side) {
            if (!texture) return;
            // The team type is padded to two digits: a type with value 7 gives
            // "Common/Logos/07/primary128".
            const std::string bundle =
                Format("Common/Logos/{0:D2}/primary128", static_cast<int>(global->GetTeamType(side)));
            texture->SetAssetBundleAsync(bundle, InGameUI::TextureLogoFilePrimary128, Action(), true);
        };
        logo(m_homeLogo, HomeAway::HOME);
        logo(m_awayLogo, HomeAway::AWAY);
        // The index here is 1 for the home side and 0 for the away side; swapping them would put
        // the names under the wrong logos.
        KuiTools::SetLabelText(m_homeName, global->GetDisplayName(1));
        KuiTools::SetLabelText(m_awayName, global->GetDisplayName(0));
    }
    // Without a score manager the score and inning labels keep their earlier text.
    if (const Ref<InGameScoreManager> score = InGameScoreManager::I()) {
        KuiTools::SetLabelText(m_homeScore, Format("{0}", score->HomeScore()));
        KuiTools::SetLabelText(m_awayScore, Format("{0}", score->AwayScore()));
        KuiTools::SetLabelText(m_inningLabel,
                               UICommonInformation::InningText(score->CurrentInning(), score->IsCurrentTop()));
    }
}

// Undoes Show. It leaves m_isOpen alone, which only Open and Close change.
void UITimeMenu::Hide() {
    if (UIManager::IsValid()) UIManager::I()->SetUIControlEnable(true);
    if (IsFreezeMatch()) RevertTimeScale();
    SetTouchpad(true);
    KuiTools::SetActive(m_fadeRoot, false);
    KuiPanel::Hide();
}

// Nothing resumes until the closing animation has ended: then the pause is ended and the panel is
// taken down through InGameUI, or directly by Hide when there is none.
void UITimeMenu::OnPushClose() {
    Close(Bind(this, [this] {
        if (InGameManager::IsValid()) InGameManager::I()->EndInGamePause();
        if (const Ref<InGameUI> ui = InGameUI::I()) {
            ui->HideUI(InGameUI::UIType::TimePause);
        } else {
            Hide();
        }
    }));
}

// Without a common dialog nothing is asked and `onYes` does not run, so no match is ended
// unconfirmed.
void UITimeMenu::Confirm(MessageId title, MessageId message, bool keepDoFOff, Action onYes) {
    const Ref<InGameUI> ui = InGameUI::I();
    const Ref<UIDialog> dialog = ui ? ui->CommonDialog() : nullptr;
    if (!dialog) return;
    // Read before the layer is changed, because the dialog is shared and has to go back to where
    // it was.
    const int layer = dialog->GetLayer();
    dialog->SetLayer(MenuLayer);
    const bool pvp = IsPvp();
    if (keepDoFOff && pvp) dialog->SetDisableDoF(true);
    const auto text = [](MessageId id) { return MessageOr(id, MessageKey(id)); };
    dialog->Open(text(title), text(message), UIDialog::Type::YesNo,
                 Bind(this, [dialog, layer, keepDoFOff, onYes](UIDialog::Result result) {
                     if (dialog) {
                         // A former layer of 12 is restored as 12; a former layer of 0 becomes 9.
                         dialog->SetLayer(layer > 0 ? layer : kDefaultDialogLayer);
                         if (keepDoFOff) dialog->SetDisableDoF(false);
                     }
                     // Runs after the dialog is restored, since the action may leave the scene.
                     if (result == UIDialog::Result::Yes && onYes) onYes();
                 }));
}

// This path does not go through Close or Hide, so the time scale that Show may have set to 0 is
// reverted here.
void UITimeMenu::OnPushGiveup() {
    Confirm(MessageId::INGAME_MENU_GIVEUP_T, MessageId::INGAME_MENU_GIVEUP_M, true, [] {
        if (NormalGameManager::IsValid()) NormalGameManager::I()->SendGiveup();
        RevertTimeScale();
        StopCommentary();
    });
}

// On Yes the relay is closed with the code for leaving to the computer before the hub is told of
// the disconnection, and only then is the way home chosen.
void UITimeMenu::OnPushAuto() {
    Confirm(MessageId::INGAME_MENU_AUTO_T, MessageId::INGAME_MENU_AUTO_M, true, [] {
        if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) characters->Hide();
        if (IMatchRelay* relay = MatchNet::Relay()) relay->Close(AutoCloseCode);
        if (IMatchHub* net = MatchNet::Hub()) net->OnDisconnected();
        StopCommentary();
        const auto home = [] {
            if (AppSceneManager::IsValid()) AppSceneManager::I()->JumpHome();
        };
        // Against a computer-run user no relay carries the match: the server is told that it is left to the computer,
        // which plays the rest, and home opens once it has answered, with the match ended.
        const std::shared_ptr<InGameSettings> settings =
            InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
        const Ref<GlobalDataManager> data = GlobalDataManager::I();
        const Ref<AppNetworkManager> network = AppNetworkManager::I();
        // Both conditions are needed: a friend match fails the first, and a ranked match against a
        // live user fails the second.
        const bool againstComputer = settings && settings->PVPMode == NormalGameScene::PvpMode::Pvp &&
                                     settings->MainGameMode == MainGameMode::Cpu;
        // If there is nobody to name in the request or no network to send it, home opens at once.
        if (!againstComputer || !data || !data->TargetUser() || !network) {
            home();
            return;
        }
        network->Request<BattleLeaveResponse>(BattleLeaveRequest{.toUserId = data->TargetUser()->id},
                                              [home](const std::shared_ptr<BattleLeaveResponse>& reply) {
                                                  // Only an error-free reply that carries a user
                                                  // replaces the stored one, but home opens whatever
                                                  // the reply holds, so a refused request does not
                                                  // keep the player here.
                                                  const Ref<GlobalDataManager> global = GlobalDataManager::I();
                                                  if (global && reply && !reply->HasError() && reply->user) {
                                                      global->SetUser(reply->user);
                                                  }
                                                  home();
                                              },
                                              {AppNetworkManager::RequestOptions::NO_ERROR_POPUP});
    });
}

// Passes false for `keepDoFOff`, so the dialog's depth of field setting is left untouched.
void UITimeMenu::OnPushCareerGiveup() {
    Confirm(MessageId::INGAME_MENU_GIVEUP_T, MessageId::INGAME_MENU_GIVEUP_M, false, [] {
        RevertTimeScale();
        JumpScene(GameSceneType::CareerMenu);
        StopCommentary();
    });
}

// The save comes first, while the match is still there to be written; the time scale is reverted
// before the jump so that the next scene does not start with time stopped.
void UITimeMenu::OnPushSave() {
    Confirm(MessageId::INGAME_MENU_SAVE_T, MessageId::INGAME_MENU_SAVE_M, false, [] {
        if (InGameSaveManager::IsValid()) InGameSaveManager::I()->Save();
        RevertTimeScale();
        JumpScene(GameSceneType::HomeLeague);
    });
}

// The four substitution choices differ only in the type they request. The request goes out before
// the menu closes, ahead of the bench that opens in Close's callback.
void UITimeMenu::OnPushPinchHitter() {
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->RequestLoadOrderChange(OrderChangeType::PinchHitter);
    OpenBench();
}

void UITimeMenu::OnPushPinchRunner() {
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->RequestLoadOrderChange(OrderChangeType::PinchRunner);
    OpenBench();
}

void UITimeMenu::OnPushPitcher() {
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->RequestLoadOrderChange(OrderChangeType::Pitcher);
    OpenBench();
}

void UITimeMenu::OnPushDefender() {
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->RequestLoadOrderChange(OrderChangeType::Defense);
    OpenBench();
}

void UITimeMenu::OpenBench() {
    // The menu closes as on resume, then the bench menu opens with the call for time.
    Close(Bind(this, [this] {
        if (InGameManager::IsValid()) InGameManager::I()->EndInGamePause();
        if (const Ref<InGameUI> ui = InGameUI::I()) {
            ui->HideUI(InGameUI::UIType::TimePause);
        } else {
            Hide();
        }
        // Comes last, after the pause has ended and the menu has been taken down, so the bench
        // does not open under a menu that still holds the input.
        if (const Ref<InGameOrderManager> orders = InGameOrderManager::I()) orders->OpenOrderChange();
    }));
}

// The settings open on top of the menu, which stays open, so a stopped match stays stopped
// meanwhile.
void UITimeMenu::OnPushOption() {
    if (!m_ControlSettingsDialog) return;
    if (IsPvp()) m_ControlSettingsDialog->SetDisableDoF(true);
    m_ControlSettingsDialog->Open(Action());
}

}  // namespace Korvex
