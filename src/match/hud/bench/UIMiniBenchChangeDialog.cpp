/*
 * Fills two confirmation dialogs for a bench change, which share the position line and its warning
 * through FillPosition. In the first, Init has to come before UpdateIcon, as it creates the two
 * icons and stores the flag passed on to them. SetPitcher or SetPosition then decides which
 * position part is visible and where the main content sits. SetButtonYes handles the Yes button's
 * state together with its colours.
 */
#include "src/match/hud/bench/UIMiniBenchChangeDialog.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "src/match/hud/bench/BenchText.h"
#include "src/match/hud/bench/UIOPlayerBenchIcon.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIMiniBenchChangeDialog)
REGISTER(UIMiniBenchChangeDefenseDialog)

namespace {

constexpr const char* kConfirmIconTemplate = "UIPlayerBenchConfirmIcon";
const Color kGray{0.5F, 0.5F, 0.5F, 1.0F};

// The text key is built from the enum's number, so a position with value 3 looks up "POSITION_3".
// Renumbering the enum would change the texts.
std::string PositionText(Baseball::Position position) {
    return BenchText::Get("POSITION_" + std::to_string(static_cast<int>(position)));
}

/// The position line, or the warning with both souls: the part common to both dialogs.
void FillPosition(bool isError, Baseball::Position position, int soulOld, int soulNew, const char* errorTitle,
                  Ref<SceneObject> positionRoot, Ref<SceneObject> errorRoot, Ref<Engine::Label> positionLabel,
                  Ref<Engine::Label> positionLabelError, Ref<Engine::Label> title, Ref<Engine::Label> oldLabel,
                  Ref<Engine::Label> newLabel) {
    // Fills just the labels of the branch about to be shown. The other branch may keep old texts,
    // which stay unseen because the two roots are switched in opposite ways below.
    if (isError) {
        KuiTools::SetLabelText(positionLabelError, PositionText(position));
        KuiTools::SetLabelText(title, BenchText::Get(errorTitle));
        KuiTools::SetLabelText(oldLabel, std::to_string(soulOld));
        KuiTools::SetLabelText(newLabel, std::to_string(soulNew));
    } else {
        KuiTools::SetLabelText(positionLabel, PositionText(position));
    }
    KuiTools::SetActive(positionRoot, !isError);
    KuiTools::SetActive(errorRoot, isError);
}

// Returns null when the resource manager or the instance is unavailable; the dialog tests its
// icons before each use and then works without them.
Ref<UIPlayerBenchConfirmIcon> MakeConfirmIcon(Ref<SceneObject> parent, bool isOld) {
    if (!ResourceManager::IsValid()) return nullptr;
    const Ref<UIPlayerBenchConfirmIcon> icon =
        ResourceManager::I()->Instantiate<UIPlayerBenchConfirmIcon>(IO::Category::UI, kConfirmIconTemplate, parent);
    if (!icon) return nullptr;
    KuiTools::ResetTransform(icon->Object());
    icon->SetBg(isOld);
    return icon;
}

}  // namespace

void UIMiniBenchChangeDialog::Init(bool isUseableAll) {
    m_isUseableAll = isUseableAll;
    // Icons are kept between calls, so a repeated Init doesn't add a second pair, and an icon that
    // couldn't be made earlier is tried again.
    if (!m_oldIcon) m_oldIcon = MakeConfirmIcon(m_oldIconRoot, true);
    if (!m_newIcon) m_newIcon = MakeConfirmIcon(m_newIconRoot, false);
    SetButtonYes(true);
}

void UIMiniBenchChangeDialog::UpdateIcon(const std::shared_ptr<PlayerInfo>& oldPi,
                                         const std::shared_ptr<PlayerInfo>& newPi, bool isPitcher, int idx) {
    // For a pitcher change, index 1 leaves the whole dialog untouched, including the Yes button.
    if (isPitcher && idx == 1) return;
    if (m_oldIcon) m_oldIcon->UpdateIcon(oldPi, isPitcher, m_isUseableAll);
    if (m_newIcon) m_newIcon->UpdateIcon(newPi, isPitcher, m_isUseableAll);
    KuiTools::SetActive(m_defaultRoot, true);
    // Switches Yes back on, so a caller that wants it off must call SetButtonYes(false) after
    // UpdateIcon.
    SetButtonYes(true);
    KuiTools::SetSpriteName(m_spriteYes, "common_button_text_yes");
}

void UIMiniBenchChangeDialog::SetPitcher() {
    KuiTools::SetActive(m_positionRoot, false);
    KuiTools::SetActive(m_positionErrorRoot, false);
    // Undoes the 40 or 110 offset that an earlier SetPosition may have left, since no position
    // part is shown above or below the content now.
    if (m_defaultRoot) m_defaultRoot->SetLocalPosition({0.0F, 0.0F, 0.0F});
}

void UIMiniBenchChangeDialog::SetPosition(bool isError, Baseball::Position position, int soulOld, int soulNew) {
    FillPosition(isError, position, soulOld, soulNew, "CHANGE_POSITION_ERROR_BATTER", m_positionRoot,
                 m_positionErrorRoot, m_positionLabel, m_positionLabelError, m_errorTitle, m_soulOld, m_soulNew);
    if (m_defaultRoot) m_defaultRoot->SetLocalPosition({0.0F, isError ? 110.0F : 40.0F, 0.0F});
}

void UIMiniBenchChangeDialog::SetButtonYes(bool isEnable) {
    const Ref<Engine::Sprite> plate = m_buttonYes ? m_buttonYes->Object().GetComponent<Engine::Sprite>() : nullptr;
    // The colours are read once, before the first tint. Reading them again from a gray button
    // would take gray for its resting colour, and repeated switching off would darken 1.0 to 0.5,
    // then to 0.25.
    if (!m_hasYesColours) {
        // The art is drawn in white and coloured by its widgets: at rest the button keeps the colours it was made
        // with, and only a switched-off button turns gray.
        m_hasYesColours = true;
        if (m_buttonYes) m_yesButtonColour = m_buttonYes->DefaultColor();
        if (plate) m_yesPlateColour = plate->GetColor();
        if (m_spriteYes) m_yesTextColour = m_spriteYes->GetColor();
    }
    // Works from the stored colour, so switching on restores it exactly. Gray halves red, green
    // and blue, and its alpha factor of 1 leaves the transparency alone.
    const auto tone = [isEnable](const Color& colour) { return isEnable ? colour : colour * kGray; };
    if (m_buttonYes) {
        m_buttonYes->SetInteractable(isEnable);
        m_buttonYes->SetDefaultColor(tone(m_yesButtonColour));
    }
    KuiTools::SetColor(plate, tone(m_yesPlateColour));
    KuiTools::SetColor(m_spriteYes, tone(m_yesTextColour));
}

void UIMiniBenchChangeDialog::ResetButton() {
    if (m_buttonYes) m_buttonYes->SetInteractable(true);
    if (m_buttonNo) m_buttonNo->SetInteractable(true);
    // Needed besides SetInteractable, because it also brings back the resting colours of the Yes
    // button, its plate and its text. The No button is never tinted here.
    SetButtonYes(true);
}

void UIMiniBenchChangeDialog::OnDestroyed() {
    // The dialog created these icons itself in Init, so it destroys them here, before the base
    // class finishes its own teardown.
    if (m_oldIcon) Destroy(m_oldIcon->Object());
    if (m_newIcon) Destroy(m_newIcon->Object());
    UIDialog::OnDestroyed();
}

void UIMiniBenchChangeDefenseDialog::SetPosition(bool isError, Baseball::Position position, int soulOld, int soulNew) {
    FillPosition(isError, position, soulOld, soulNew, "CHANGE_POSITION_ERROR", m_positionRoot, m_positionErrorRoot,
                 m_positionLabel, m_positionLabelError, m_errorTitle, m_soulOld, m_soulNew);
    // The two offsets are equal and opposite, -120 with 120 for the warning and -40 with 40 for
    // the plain line, so a change to one calls for the same change to the other.
    if (m_rootRoot) m_rootRoot->SetLocalPosition({0.0F, isError ? -120.0F : -40.0F, 0.0F});
    if (m_black) m_black->SetLocalPosition({0.0F, isError ? 120.0F : 40.0F, 0.0F});
}

}  // namespace Korvex
