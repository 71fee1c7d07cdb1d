/*
 * Runs the screens on which a new user picks a team, confirms it and enters a name. Each Open
 * shows its panel and stores the caller's callbacks, replacing those of the last opening, and the
 * button handlers answer through them. The panels know nothing of each other: what comes next is
 * up to the callbacks. Picking, confirming, cancelling and going back from the name hide the panel
 * after the callback, while deciding the name leaves that to the caller.
 */
#include "src/outgame/title/register/UIRegisterPanels.h"

#include "engine/base/Text.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/TextInput.h"
#include "engine/widgets/controls/Toggle.h"
#include "generated/MessageId.h"
#include "src/audio/SoundManager.h"
#include "src/core/base/ErrorCode.h"
#include "src/core/text/MessageManager.h"
#include "src/data/baseball/Baseball.h"
#include "src/game/scene/System.h"
#include "src/modes/tutorial/TutorialEventUIManager.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/widgets/bundles/AppUITexture.h"
#include "src/ui/widgets/helpers/UIHelper.h"

namespace Korvex {

REGISTER(UIRegisterPanel)
REGISTER(UIRegisterTeamItem)
REGISTER(UIRegisterSelectTeam)
REGISTER(UIRegisterTeamConfirm)
REGISTER(UIRegisterEntryName)

namespace {

constexpr const char* kTeamLogoBundle = "Common/Logos/{0:D2}/primary256";
constexpr const char* kTeamLogoAsset = "Primary_Logo_256.png";
constexpr const char* kBackTitle = "確認";
constexpr const char* kBackQuestion = "タイトルへ戻りますか？";
/// How long after the list opens a tap on a team is still taken for the end of the tap that opened it: a person's
/// double tap comes within a third of a second.
constexpr double kSettleSeconds = 0.5;
/// The layer of system dialogs, above every scene's interface.
constexpr int kSystemDialogLayer = 29;

}  // namespace

// The common base.

void UIRegisterPanel::Initialize() {
    if (m_maskWidget) m_maskWidget->SetDepth(MaskDepth);
    TouchEnable();
}

// Lifts the mask on each showing, so that one left up by an earlier request does not block the
// reopened panel.
void UIRegisterPanel::Show() {
    KuiPanel::Show();
    TouchEnable();
}

// The sense is reversed: an active mask means blocked touches.
void UIRegisterPanel::TouchEnable() {
    if (m_maskWidget) m_maskWidget->Object().SetActive(false);
}

void UIRegisterPanel::TouchDisable() {
    if (m_maskWidget) m_maskWidget->Object().SetActive(true);
}

bool UIRegisterPanel::IsTouchEnabled() const {
    // A panel without a mask cannot be blocked and counts as enabled even after TouchDisable.
    return !m_maskWidget || !m_maskWidget->Object().ActiveSelf();
}

// The list of teams.

void UIRegisterTeamItem::SetData(Baseball::Team team) {
    SetupTeamTexture(team);
    if (m_teamNameLabel) m_teamNameLabel->SetText(Baseball::GetName(team));
}

void UIRegisterTeamItem::SetOnPushTeam(Ref<Referable> owner, Action onPush) {
    if (!m_teamButton) return;
    // Finds the earlier bindings by owner, so `onPush` has to be bound to that same owner, or old
    // clicks would pile up.
    m_teamButton->Clicked.RemoveAll(owner);
    m_teamButton->Clicked.Add(std::move(onPush));
}

void UIRegisterTeamItem::SetupTeamTexture(Baseball::Team team) {
    if (m_teamLogoTexture) {
        m_teamLogoTexture->SetAssetBundleAsync(Format(kTeamLogoBundle, static_cast<int>(team)), kTeamLogoAsset, {},
                                               true);
    }
}

void UIRegisterSelectTeam::Open(Callback<void(Baseball::Team)> onDecide) {
    Show();
    // Unscaled time keeps the settling period the same whatever the game's time scale.
    m_coveredAt = Engine::Time::Unscaled();
    m_onDecide = std::move(onDecide);
    SetupTeamSymbol();
}

void UIRegisterSelectTeam::OnUpdate() {
    // The guide asks for the choice over the list, whose teams her talk's collider keeps from taps until it ends.
    const Ref<TutorialEventUIManager> talk = TutorialEventUIManager::I();
    // Restarts the period on each update under the talk, so it counts from the talk's end. If that
    // is at 10.0 seconds, a tap at 10.3 is dropped and one at 10.5 is taken.
    if (talk && talk->IsColliderActive()) m_coveredAt = Engine::Time::Unscaled();
}

void UIRegisterSelectTeam::SetupTeamSymbol() {
    const std::vector<Baseball::Team>& order = Baseball::TeamOrder();
    // Stops at the shorter of the two lists. A null item is skipped but keeps its place, so the
    // later items still match their teams.
    for (size_t i = 0; i < m_teamItem.size() && i < order.size(); ++i) {
        const Ref<UIRegisterTeamItem>& item = m_teamItem[i];
        if (!item) continue;
        item->SetData(order[i]);
        // Bound again on every opening: the bindings of the last opening go first, so that a tap decides once.
        const int index = static_cast<int>(i);
        // The button carries its place in the order, which OnPushTeam turns back into a team
        // through the same TeamOrder.
        item->SetOnPushTeam(Ref<Referable>(this), Bind(this, [this, index] { OnPushTeam(index); }));
    }
}

void UIRegisterSelectTeam::OnPushTeam(int index) {
    const std::vector<Baseball::Team>& order = Baseball::TeamOrder();
    if (index < 0 || static_cast<size_t>(index) >= order.size()) return;
    // The list comes out from under the guide's talk as a tap ends it: the second tap of a double tap that hurried her
    // along lands on it, and picks no team.
    if (Engine::Time::Unscaled() - m_coveredAt < kSettleSeconds) return;
    if (m_onDecide) m_onDecide(order[static_cast<size_t>(index)]);
    // Runs after the callback, so a callback that opened this same list again would see it hidden
    // here.
    Close();
}

void UIRegisterSelectTeam::OnClickBack() {
    // One question at a time: the member stays set until the dialog answers.
    if (m_dialog) return;
    const Ref<UIManager> overlays = UIManager::I();
    m_dialog = UIDialog::Instantiate(overlays ? Ref<SceneObject>(overlays->Object()) : Ref<SceneObject>());
    if (!m_dialog) return;
    m_dialog->SetLayer(kSystemDialogLayer);
    m_dialog->Open(kBackTitle, kBackQuestion, UIDialog::Type::YesNo, Bind(this, [this](UIDialog::Result result) {
                       // The dialog is removed and forgotten before the answer is acted on. After
                       // a No the list is still there and the question can be asked again.
                       if (m_dialog) Destroy(m_dialog->Object());
                       m_dialog = nullptr;
                       if (result == UIDialog::Result::Yes) System::ForceJumpToTitle();
                   }));
}

// The confirmation.

void UIRegisterTeamConfirm::Open(Baseball::Team team, Action onCancel, Action onDecide) {
    Show();
    m_onCancel = std::move(onCancel);
    m_onDecide = std::move(onDecide);
    if (m_teamNameLabel) m_teamNameLabel->SetText(Baseball::GetName(team));
}

void UIRegisterTeamConfirm::OnPushCancel() {
    // As in the list, the callback comes before the closing.
    if (m_onCancel) m_onCancel();
    Close();
}

void UIRegisterTeamConfirm::OnPushDecide() {
    if (m_onDecide) m_onDecide();
    Close();
}

// The name.

void UIRegisterEntryName::Initialize() {
    UIRegisterPanel::Initialize();
    // Takes the check box's starting state, against which OnChangeTerms tells a real change from a
    // repeated event.
    m_isCheckTerms = m_termsToggle && m_termsToggle->IsOn();
    if (m_nameInput) m_nameInput->SetLimit(kNameLimit);
    // The caution quotes the same constants that the checks use, so its text follows a change of
    // the limits.
    if (m_cautionLabel && MessageManager::IsValid()) {
        m_cautionLabel->SetText(
            MessageManager::I()->GetMessage(MessageId::REGISTER_NAME_CAUTION, kNameShortest, kNameLimit));
    }
}

// The name typed earlier is not cleared. The decide button and the holder object are therefore
// worked out from what the input has now, not from an empty field.
void UIRegisterEntryName::Open(Baseball::Team team, Action onBack, Callback<void(const std::string&)> onDecide,
                               Action onTerms) {
    Show();
    m_onBack = std::move(onBack);
    m_onDecide = std::move(onDecide);
    m_onTerms = std::move(onTerms);
    UpdateDecideButton();
    if (m_holderObject) m_holderObject->SetActive(!m_nameInput || m_nameInput->GetValue().empty());
    SetupTeamLogo(team);
}

bool UIRegisterEntryName::IsValidButton() const {
    if (!m_nameInput || !m_termsToggle) return false;
    // Both bounds are included: 1 is too short, 2 and 12 pass, 13 is too long. Without an input or
    // a check box the button stays off.
    const int length = Engine::Text::Length(m_nameInput->GetValue());
    return length >= kNameShortest && length <= kNameLimit && m_termsToggle->IsOn();
}

void UIRegisterEntryName::UpdateDecideButton() {
    if (m_decideButton) m_decideButton->SetInteractable(IsValidButton());
}

void UIRegisterEntryName::SetupTeamLogo(Baseball::Team team) {
    // Skips the load when the team has not changed since the last opening. Otherwise team 3 loads
    // "world_logo_256_03" from "Common/Logos/03/world".
    if (team == m_teamId) return;
    if (m_teamLogoTexture) {
        const int number = static_cast<int>(team);
        m_teamLogoTexture->SetAssetBundleAsync(Format(LogoBundlePath, number), Format(LogoAssetPath, number), {}, true);
    }
    m_teamId = team;
}

void UIRegisterEntryName::OnChangeName() {
    if (!m_nameInput) return;
    // Setting the cleaned value calls this again, and the second call finds nothing to change.
    const std::string cleaned = UIHelper::ConvertInputString(m_nameInput->GetValue());
    // Writing back just on a difference is what ends the nested calls. It relies on
    // ConvertInputString leaving a name it has already cleaned as it is.
    if (cleaned != m_nameInput->GetValue()) m_nameInput->SetValue(cleaned);
    if (m_holderObject) m_holderObject->SetActive(m_nameInput->GetValue().empty());
    UpdateDecideButton();
}

void UIRegisterEntryName::OnChangeTerms() {
    // An event that leaves the state as it was ends here, so the sound plays once for each real
    // change.
    if (!m_termsToggle || m_termsToggle->IsOn() == m_isCheckTerms) return;
    m_isCheckTerms = m_termsToggle->IsOn();
    UpdateDecideButton();
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::UISE::Button1, 1, false);
}

void UIRegisterEntryName::OnPushBack() {
    if (m_onBack) m_onBack();
    Close();
}

void UIRegisterEntryName::OnPushTerms() {
    // The panel is not closed, so the name and the check box are kept while the terms are read.
    if (m_onTerms) m_onTerms();
}

void UIRegisterEntryName::OnPushDecide() {
    // The length is checked again here, apart from the button's state, so that each bound has its
    // own message. A missing input gives an empty name, which is reported as too short.
    const std::string name = m_nameInput ? m_nameInput->GetValue() : std::string();
    const int length = Engine::Text::Length(name);
    if (length < kNameShortest) {
        if (UIManager::IsValid()) {
            UIManager::I()->ShowErrorDialogWithParams(Network::ErrorCode::USER_NAME_SHORT,
                                                      {std::to_string(kNameShortest)});
        }
        return;
    }
    if (length > kNameLimit) {
        if (UIManager::IsValid()) {
            UIManager::I()->ShowErrorDialogWithParams(Network::ErrorCode::USER_NAME_LONG, {std::to_string(kNameLimit)});
        }
        return;
    }
    // No Close here, unlike the other panels' decide: the caller still needs the panel if the name
    // has to be entered again.
    if (m_onDecide) m_onDecide(name);
}

}  // namespace Korvex
