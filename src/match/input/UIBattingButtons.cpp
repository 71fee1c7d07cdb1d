/*
 * Runs the three batting toggles: full swing, bunt and steal. Each fetches the match settings in
 * Show and redraws from its flag at every playing update, so a flag changed elsewhere shows
 * without a press. A press flips the flag, redraws and then takes touch control. Full swing and
 * bunt also tell the current batter, and the bunt is sent through MatchPeer as well, while the
 * steal press only changes its flag. The steal button also moves with the batter's hand and hides
 * itself when it may not be used.
 */
#include "src/match/input/UIBattingButtons.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/manager/NormalGameManager.h"
#include "src/match/online/MatchPeer.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/CurrentPlayers.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(UIInGameFullSwingButton, UIInGameBuntButton, UIInGameStealButton)

namespace {

// Null while no match manager is valid, so the buttons check m_Settings before each use.
std::shared_ptr<InGameSettings> MatchSettings() {
    return InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
}

void TakeTouchControl() {
    if (const Ref<UIManager> ui = UIManager::I()) ui->TakeTouchControl();
}

/// Shows the on face exactly when the flag is set; an object is only switched when its state differs.
void SwitchFaces(const Ref<SceneObject>& on, const Ref<SceneObject>& off, bool isOn) {
    if (on && on->ActiveSelf() != isOn) on->SetActive(isOn);
    // The off face must be the inverse of the flag: with isOn true and this face still active,
    // both sides are true and it is hidden.
    if (off && off->ActiveSelf() == isOn) off->SetActive(!isOn);
}

/// The panels are shown and drawn once before any inning exists, when there is no situation to squeeze in.
bool CanSqueeze() {
    return InGameManager::IsValid() && InGameScoreManager::IsValid() && InGameCharacterManager::IsValid() &&
           InGameManager::CanSqueezeSituation();
}

}  // namespace

// Full swing.

bool UIInGameFullSwingButton::IsButtonOn() const {
    // Without settings the toggle reads as off.
    return m_Settings && m_Settings->PowerfulMode;
}

bool UIInGameFullSwingButton::Verify() {
    return m_ButtonOn && m_ButtonOff && KuiPanel::Verify();
}

void UIInGameFullSwingButton::UpdateButton() {
    SwitchFaces(m_ButtonOn, m_ButtonOff, IsButtonOn());
}

void UIInGameFullSwingButton::OnPlayingUpdate() {
    UpdateButton();
    KuiPanel::OnPlayingUpdate();
}

void UIInGameFullSwingButton::Show() {
    // The settings must be fetched before the redraw, or the first picture would come from what an
    // earlier Show had stored.
    m_Settings = MatchSettings();
    UpdateButton();
    KuiPanel::Show();
}

void UIInGameFullSwingButton::OnPushButton() {
    // Without settings the press flips nothing but still redraws and takes touch control.
    if (m_Settings) {
        m_Settings->PowerfulMode = !m_Settings->PowerfulMode;
        // UserControllerBatting clears this mark at the next touch-up; until then it skips the
        // bunt blend and the bunt feint.
        m_Settings->ChangePowerful = true;
        if (const Ref<BatterControllerSkelton> batter = CurrentPlayers::Batter<BatterControllerSkelton>()) {
            // The flag has already been flipped, so the new value decides whether the batter
            // begins or ends the full swing.
            if (m_Settings->PowerfulMode) {
                batter->BeginPowerful();
            } else {
                batter->EndPowerful();
            }
        }
    }
    UpdateButton();
    TakeTouchControl();
}

void UIInGameFullSwingButton::OnTakeControl() {
    TakeTouchControl();
}

// Bunt.

bool UIInGameBuntButton::IsButtonOn() const {
    return m_Settings && m_Settings->BuntMode;
}

bool UIInGameBuntButton::Verify() {
    return m_ButtonOn && m_ButtonOff && KuiPanel::Verify();
}

void UIInGameBuntButton::SwitchFaces() {
    // The qualifier is needed because the member function of the same name hides the free one.
    Korvex::SwitchFaces(m_ButtonOn, m_ButtonOff, IsButtonOn());
}

void UIInGameBuntButton::UpdateButton() {
    const bool squeeze = CanSqueeze();
    // The labels are rewritten only when the situation changes; the on and off faces are checked
    // every time.
    if (squeeze != m_IsSqueezeSituation) {
        SetupLabel(squeeze);
        m_IsSqueezeSituation = squeeze;
    }
    SwitchFaces();
}

void UIInGameBuntButton::OnPlayingUpdate() {
    UpdateButton();
    KuiPanel::OnPlayingUpdate();
}

void UIInGameBuntButton::Show() {
    SetEnable(true);
    m_Settings = MatchSettings();
    m_IsSqueezeSituation = CanSqueeze();
    // Set directly here because UpdateButton skips the labels when the stored situation already
    // matches.
    SetupLabel(m_IsSqueezeSituation);
    UpdateButton();
    KuiPanel::Show();
}

void UIInGameBuntButton::OnPushBunt() {
    // Missing settings count as bunt off, so the press then asks for a bunt; BuntModeSetting tries
    // once more to fetch them.
    SetBuntMode(!(m_Settings && m_Settings->BuntMode));
    UpdateButton();
    TakeTouchControl();
}

void UIInGameBuntButton::SetBuntMode(bool isBunt) {
    BuntModeSetting(isBunt);
    if (const Ref<BatterControllerSkelton> batter = CurrentPlayers::Batter<BatterControllerSkelton>()) {
        if (isBunt) {
            batter->BeginBunt();
        } else {
            batter->EndBunt();
        }
    }
    // The second argument is false for a switch of mode; the feint in
    // UserControllerBatting::OnTouchUp sends true there.
    MatchPeer::SendBuntSwitch(isBunt, false);
}

void UIInGameBuntButton::BuntModeSetting(bool value) {
    // The late fetch lets the mode be set before the button has been shown.
    if (!m_Settings) m_Settings = MatchSettings();
    if (!m_Settings) return;
    // Written as the inverse of the new value, whatever BuntMode held before.
    m_Settings->PreBuntMode = !value;
    m_Settings->BuntMode = value;
}

void UIInGameBuntButton::SetEnable(bool isEnable) {
    for (const Ref<Engine::Button>& button : m_button) {
        if (button) button->SetInteractable(isEnable);
    }
    // The masks work opposite to the buttons: they cover them while input is disabled.
    for (const Ref<SceneObject>& mask : m_buttonOnMask) {
        if (mask) mask->SetActive(!isEnable);
    }
}

// In both lists entry 0 is the normal label and entry 1 the squeeze label. Setting both lists
// keeps the label right whichever face the toggle shows, and short lists or null entries are
// skipped.
void UIInGameBuntButton::SetupLabel(bool isSqueeze) {
    for (const std::vector<Ref<SceneObject>>* faces : {&m_spriteOn, &m_spriteOff}) {
        if (faces->size() > 0 && (*faces)[0]) (*faces)[0]->SetActive(!isSqueeze);
        if (faces->size() > 1 && (*faces)[1]) (*faces)[1]->SetActive(isSqueeze);
    }
}

void UIInGameBuntButton::OnTakeTouchControl() {
    TakeTouchControl();
}

// Steal.

void UIInGameStealButton::Initialize() {
    m_IsDisp = false;
    m_IsSecondRunnerExist = false;
    m_RightPosition = {270, -480, 0};
    m_LeftPosition = {-240, -480, 0};
    m_Scale = {0.8F, 0.8F, 1};
}

bool UIInGameStealButton::IsButtonOn() const {
    return m_Settings && m_Settings->StealMode;
}

bool UIInGameStealButton::Verify() {
    return m_ButtonOn && m_ButtonOff && KuiPanel::Verify();
}

void UIInGameStealButton::SwitchFaces() {
    Korvex::SwitchFaces(m_ButtonOn, m_ButtonOff, IsButtonOn());
}

// Called at every playing update, so the button follows a change of batter: x is -240 for one
// batting left-handed and 270 otherwise. Without a batter it stays where it was.
void UIInGameStealButton::UpdatePosition() {
    const Ref<BatterControllerSkelton> batter = CurrentPlayers::Batter<BatterControllerSkelton>();
    if (!batter || !m_ManualRoot) return;
    m_ManualRoot->SetLocalPosition(batter->IsCurrentLeftHandBatting() ? m_LeftPosition : m_RightPosition);
    m_ManualRoot->SetLocalScale(m_Scale);
}

// Career mode hides the button whatever the settings say; missing settings do not hide it.
bool UIInGameStealButton::IsDispButton() const {
    const Ref<NormalGameManager> manager = NormalGameManager::IsValid() ? NormalGameManager::I() : nullptr;
    if (manager && manager->MainGameMode() == MainGameMode::Career) return false;
    return !m_Settings || !m_Settings->IsDisableStealMode();
}

bool UIInGameStealButton::IsEnableButton() const {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<PitcherControllerSkelton> pitcher =
        characters ? characters->CurrentPitcherController().As<PitcherControllerSkelton>() : nullptr;
    // No pitcher counts as not enabled, which both hides the button and blocks its press.
    return pitcher && !pitcher->IsPitching();
}

void UIInGameStealButton::UpdateLabel() {
    if (!m_Settings) return;
    // With three steals left both faces read "3回".
    const std::string text = Format(StealNumFormat, m_Settings->StealRemainNum());
    if (m_LabelOn) m_LabelOn->SetText(text);
    if (m_LabelOff) m_LabelOff->SetText(text);
}

void UIInGameStealButton::InitButton() {
    const bool second = InGameScoreManager::IsValid() && InGameScoreManager::I()->DiamondCount().second;
    // A runner newly on second cancels a steal chosen before.
    if (!m_IsSecondRunnerExist && second && m_Settings) m_Settings->StealMode = false;
    // Remembered until the next Show, so only a change from empty to occupied cancels the steal; a
    // runner who stays on second leaves the choice alone.
    m_IsSecondRunnerExist = second;
    UpdateLabel();
    // The pitcher is not asked here; the next UpdateButton hides the button if he is pitching.
    m_IsDisp = IsDispButton();
    if (!m_IsDisp) {
        KuiPanel::Hide();
        return;
    }
    KuiPanel::Show();
    SwitchFaces();
}

void UIInGameStealButton::UpdateButton() {
    const bool visible = IsDispButton() && IsEnableButton();
    // Showing, hiding and the remaining count are handled only when visibility changes, not at
    // every update.
    if (visible != m_IsDisp) {
        UpdateLabel();
        m_IsDisp = visible;
        if (visible) {
            // The base version is called on purpose: this class's own Show would fetch the
            // settings and run InitButton again.
            KuiPanel::Show();
        } else {
            KuiPanel::Hide();
        }
    }
    if (m_IsDisp) SwitchFaces();
}

void UIInGameStealButton::OnPlayingUpdate() {
    UpdatePosition();
    UpdateButton();
    KuiPanel::OnPlayingUpdate();
}

void UIInGameStealButton::Show() {
    m_Settings = MatchSettings();
    UpdatePosition();
    InitButton();
}

void UIInGameStealButton::OnPushButton() {
    // Checked again at the press, since the pitcher may have started since the last update.
    if (m_Settings && IsEnableButton()) m_Settings->StealMode = !m_Settings->StealMode;
    UpdateButton();
    TakeTouchControl();
}

void UIInGameStealButton::OnTakeControl() {
    TakeTouchControl();
}

}  // namespace Korvex
