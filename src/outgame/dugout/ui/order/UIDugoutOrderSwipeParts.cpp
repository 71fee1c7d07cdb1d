/*
 * Keeps the strip above the order pages in step with two things: the page being shown, and the
 * icons DugoutIconManager holds for an exchange. Draw swaps the mode buttons for the exchange view
 * once a first icon is chosen, and puts the balloon at the second. OnPlayingUpdate repeats just
 * the balloon step, so the balloon stays on its icon while that moves. OnChangePage wraps the page
 * number, passes it to the base class, then restyles the buttons and titles and switches the
 * background that OnStart took from DugoutUI.
 */
#include "src/outgame/dugout/ui/order/UIDugoutOrderSwipeParts.h"

#include "engine/assets/Resources.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "src/core/base/Debug.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/players/DugoutIconManager.h"
#include "src/outgame/dugout/players/DugoutPlayerIconContainer.h"
#include "src/outgame/dugout/ui/UIDugoutBackground.h"
#include "src/outgame/dugout/ui/order/DugoutOrderStatus.h"

namespace Korvex {

REGISTER(UIDugoutOrderSwipeParts)

namespace {

using ExtensionMethod::SetActive;

constexpr const char* kPageOn = "dugout_button_page_on";
constexpr const char* kPageOff = "dugout_button_page_off";

Ref<DugoutPlayerIconContainer> FirstChoice() {
    return DugoutIconManager::IsValid() ? DugoutIconManager::I()->ChangeIcon1() : nullptr;
}

Ref<DugoutPlayerIconContainer> SecondChoice() {
    return DugoutIconManager::IsValid() ? DugoutIconManager::I()->ChangeIcon2() : nullptr;
}

/// A status panel of the exchange under `parent`.
Ref<DugoutOrderStatus> MakeStatus(const Ref<SceneObject>& parent, int number) {
    const Ref<SceneObject> prefab = Engine::Resources::Load<SceneObject>(DugoutOrderStatus::kTemplate);
    if (!prefab) {
        Debug::LogError(std::string("[Dugout:c]no template at ") + DugoutOrderStatus::kTemplate);
        return nullptr;
    }
    const Ref<SceneObject> copy = Engine::Instantiate(prefab, parent);
    if (!copy) return nullptr;
    // The copy and its children take the parent's layer, whatever layers the template was saved
    // with.
    if (parent) copy->SetLayerRecursively(parent->Layer());
    const Ref<DugoutOrderStatus> status = copy->GetComponent<DugoutOrderStatus>();
    if (status) status->Setup(number);
    return status;
}

}  // namespace

void UIDugoutOrderSwipeParts::OnStart() {
    DugoutSwipePartsPanel::OnStart();
    m_Status1 = MakeStatus(m_Status1Parent, 1);
    m_Status2 = MakeStatus(m_Status2Parent, 2);
    if (m_ChangeBalloonRight) {
        const Ref<SceneObject> target =
            SceneObject::Create("UIDugoutOrderSwipeParts_BalloonTarget", m_ChangeBalloonRight);
        target->SetLocalPosition({});
        target->SetLocalScale({1, 1, 1});
    }
    if (m_OrderButton) m_OrderButton->SetInteractable(false);
    // Until the tutorial has reached TutorialEnd these three buttons cannot be pressed. Without a
    // tutorial manager they keep the state they have.
    if (TutorialEventManager::IsValid() && !TutorialEventManager::I()->IsTutorialEnd(TutorialId::TutorialEnd)) {
        for (const Ref<Engine::Button>& button : {m_PowerUpButton, m_SellButton, m_OrderSkillButton}) {
            if (button) button->SetInteractable(false);
        }
    }
    if (const Ref<DugoutUI> ui = DugoutUI::I()) m_background = ui->Background();
}

void UIDugoutOrderSwipeParts::Show() {
    DugoutSwipePartsPanel::Show();
}

void UIDugoutOrderSwipeParts::Hide() {
    DugoutSwipePartsPanel::Hide();
}

void UIDugoutOrderSwipeParts::Draw() {
    DugoutSwipePartsPanel::Draw();
    // The first choice alone decides which root shows, and the two are opposites, so one hides
    // exactly when the other appears.
    const bool chosen = static_cast<bool>(FirstChoice());
    SetActive(m_ButtonRoot, !chosen);
    SetActive(m_ChangeRoot, chosen);
    if (m_Status1) m_Status1->Draw();
    if (m_Status2) m_Status2->Draw();
    DrawChangeBalloon();
}

void UIDugoutOrderSwipeParts::OnPlayingUpdate() {
    DugoutSwipePartsPanel::OnPlayingUpdate();
    // Skipped without a second choice, so when that choice is cleared the balloon goes away at the
    // next Draw and not here.
    if (SecondChoice()) DrawChangeBalloon();
}

void UIDugoutOrderSwipeParts::DrawChangeBalloon() {
    const Ref<DugoutPlayerIconContainer> second = SecondChoice();
    // A chosen icon can be out of view. The balloon then hides as if nothing were chosen, and
    // comes back through OnPlayingUpdate once the icon is visible again.
    if (!second || !second->IsContainerVisible()) {
        if (m_OrderButton) m_OrderButton->SetInteractable(true);
        SetActive(m_ChangeBalloonTransform, false);
        return;
    }
    if (!m_ChangeBalloonTransform) return;
    m_ChangeBalloonTransform->SetActive(true);
    m_ChangeBalloonTransform->SetPosition(second->Object().Position());
    using Baseball::Position;
    // The place picks the balloon's side: STARTER_5 gives Left, so m_ChangeBalloonLeft is turned
    // on and the other three off, while NONE falls to Top.
    switch (second->Position()) {
        case Position::LEFT:
        case Position::CENTER:
        case Position::RIGHT: SetBalloonPos(BalloonPos::Buttom); break;
        case Position::BENCH_FIELDER_1:
        case Position::STARTER_1: SetBalloonPos(BalloonPos::Right); break;
        case Position::BENCH_FIELDER_5:
        case Position::STARTER_5: SetBalloonPos(BalloonPos::Left); break;
        default: SetBalloonPos(BalloonPos::Top); break;
    }
}

void UIDugoutOrderSwipeParts::SetBalloonPos(BalloonPos pos) {
    SetActive(m_ChangeBalloonTop, pos == BalloonPos::Top);
    SetActive(m_ChangeBalloonButtom, pos == BalloonPos::Buttom);
    SetActive(m_ChangeBalloonLeft, pos == BalloonPos::Left);
    SetActive(m_ChangeBalloonRight, pos == BalloonPos::Right);
}

void UIDugoutOrderSwipeParts::OnChangePage(int page) {
    // One step past either end wraps around. With MaxPage() at 2, page 3 becomes 0 and page -1
    // becomes 2, but page 4 would pass unchanged. This comes first because the base class and the
    // loop below need the wrapped number.
    if (page == MaxPage() + 1) page = 0;
    if (page < 0) page = MaxPage();
    DugoutSwipePartsPanel::OnChangePage(page);
    for (size_t i = 0; i < m_PageButtons.size(); ++i) {
        const bool current = static_cast<int>(i) == page;
        if (m_PageButtons[i]) {
            if (const Ref<Engine::Sprite> sprite = m_PageButtons[i]->Object().GetComponent<Engine::Sprite>()) {
                sprite->SetSpriteName(current ? kPageOn : kPageOff);
            }
        }
        // Titles share the buttons' index, and their list may be shorter.
        if (i < m_PageTitleSprites.size() && m_PageTitleSprites[i]) {
            m_PageTitleSprites[i]->SetColor(current ? ActiveColor : DeactiveColor);
        }
    }
    ChangeBackground(page);
}

void UIDugoutOrderSwipeParts::ChangeBackground(int page) {
    if (m_background) m_background->ShowOrderPage(page);
}

}  // namespace Korvex
