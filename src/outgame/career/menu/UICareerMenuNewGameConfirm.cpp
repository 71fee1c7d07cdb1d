/*
 * Fills, shows and closes the ticket prompt, then passes the player's answer to one of two stored
 * callbacks. SetData has to run before each Show: it stores the callbacks and turns the buttons
 * back on after the last Hide turned them off. Either answer starts the closing first and then
 * calls its callback. While the career's last tutorial is not cleared, No stays disabled and
 * showing the panel resumes the tutorial.
 */
#include "src/outgame/career/menu/UICareerMenuNewGameConfirm.h"

#include "engine/base/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "src/core/text/MessageManager.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/outgame/career/CareerDataManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/bundles/AppUITexture.h"

namespace Korvex {

REGISTER(UICareerMenuNewGameConfirm)

namespace {

// With no tutorial manager the lesson counts as cleared, so a false result also guarantees that
// the manager exists.
bool LastTutorialCleared() {
    const Ref<TutorialEventManager> tutorial = TutorialEventManager::IsValid() ? TutorialEventManager::I() : nullptr;
    return !tutorial || tutorial->IsTutorialClear(TutorialId::CareerHigh_LastTutorial);
}

}  // namespace

Ref<UICareerMenuNewGameConfirm> UICareerMenuNewGameConfirm::Instantiate(Ref<SceneObject> parent) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<UICareerMenuNewGameConfirm> dialog =
        resources ? resources->Instantiate<UICareerMenuNewGameConfirm>(IO::Category::UI, kTemplate, parent) : nullptr;
    // The result is null when there is no resource manager or the template could not be created,
    // so callers must check it.
    if (!dialog) return dialog;
    dialog->Object().SetLocalPosition(Vector3::Zero);
    dialog->Object().SetLocalScale(Vector3::One);
    dialog->Setup();
    return dialog;
}

void UICareerMenuNewGameConfirm::Initialize() {
    m_AnimHelper = Object().GetComponent<DialogAnimationHelper>();
    // Calls the base directly: the override would disable the buttons and play the closing
    // animation on a panel that was never opened.
    KuiPanel::Hide();
}

void UICareerMenuNewGameConfirm::EnableButtons(bool enabled) {
    for (const Ref<Engine::Button>& button : m_Buttons) {
        if (button) button->SetInteractable(enabled);
    }
}

void UICareerMenuNewGameConfirm::SetData(Career::Difficulty difficulty, int ticketNum, Action onYes, Action onNo) {
    EnableButtons(true);
    // The last step of the career's lesson leaves only the way on.
    const auto no = static_cast<size_t>(ButtonId::No);
    // Has to follow EnableButtons(true), which would otherwise turn No on again.
    if (!LastTutorialCleared() && no < m_Buttons.size() && m_Buttons[no]) m_Buttons[no]->SetInteractable(false);
    m_OnYes = std::move(onYes);
    m_OnNo = std::move(onNo);
    // Message keys and criteria count from 0 while the difficulty counts from 1: value 2 reads
    // "CAREER_TRAINING_DIFFICULTY_1" and criteria[1], yet its icon below is number 102.
    const int index = static_cast<int>(difficulty) - 1;
    const std::string key = "CAREER_TRAINING_DIFFICULTY_" + std::to_string(index);
    const std::string name = MessageOr(key, key);
    KuiTools::SetLabelText(m_DiscriptionLabel, Format(FORMAT_DISC, name));
    KuiTools::SetLabelText(m_TicketLabel, std::to_string(ticketNum));
    if (m_TicketTexture) {
        m_TicketTexture->SetAssetBundleAsync(
            "UI/Icon/Present/Item/l/" + std::to_string(static_cast<int>(difficulty) + 100), "icon", {}, true);
    }
    const Ref<CareerDataManager> data = CareerDataManager::IsValid() ? CareerDataManager::I() : nullptr;
    // A named local, so that the reference below still has a list to refer to when there is no
    // career data.
    const std::vector<int> empty;
    const std::vector<int>& criteria = data ? data->CriterionSoulList() : empty;
    // An index outside the list leaves the label blank.
    KuiTools::SetLabelText(m_CriterionLabel, index >= 0 && index < static_cast<int>(criteria.size())
                                                 ? std::to_string(criteria[static_cast<size_t>(index)])
                                                 : std::string());
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    KuiTools::SetLabelText(m_SoulLabel, global ? std::to_string(global->CalcMyDeckSoul()) : std::string());
}

void UICareerMenuNewGameConfirm::Show() {
    if (m_AnimHelper) m_AnimHelper->Play(false, {});
    KuiPanel::Show();
    // I() needs no check here, since LastTutorialCleared() returns false only when the manager is
    // there.
    if (!LastTutorialCleared()) TutorialEventManager::I()->Resume();
}

void UICareerMenuNewGameConfirm::Hide() {
    // Done before the animation starts, so a second press during the closing cannot answer twice.
    EnableButtons(false);
    if (!m_AnimHelper) {
        KuiPanel::Hide();
        return;
    }
    // The panel stays active until the animation has played back. The callback names the base's
    // Hide, as the override would start the closing over again.
    m_AnimHelper->PlayBack(false, Bind(this, [this] { KuiPanel::Hide(); }));
}

void UICareerMenuNewGameConfirm::OnClickYes() {
    Hide();
    // Runs as soon as the closing has been started, so the panel may still be animating while the
    // callback works.
    if (m_OnYes) m_OnYes();
}

void UICareerMenuNewGameConfirm::OnClickNo() {
    Hide();
    if (m_OnNo) m_OnNo();
}

}  // namespace Korvex
