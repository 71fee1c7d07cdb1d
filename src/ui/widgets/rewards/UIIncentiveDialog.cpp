/*
 * Presents granted rewards and calls the caller's completion when they have been dealt with. Open
 * stores the completion and then takes one of three ways: nothing to show completes at once, a
 * single reward is handed to UIExperienceIncentiveDialog, and several become rows in a grid inside
 * a window sized to fit them. Each row fills its own name, count and icon. For the list, Close
 * plays the dialog away before the completion runs and the object is destroyed. The name and
 * caption lookups are shared with other reward screens.
 */
#include "src/ui/widgets/rewards/UIIncentiveDialog.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/layout/Grid.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/CardRecords.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/widgets/rewards/UIExperienceIncentiveDialog.h"
#include "src/ui/widgets/rewards/UIUserIncentiveItem.h"

namespace Korvex {

REGISTER(UIIncentiveDialog, UIIncentiveItem)

namespace {

constexpr float kSlideFromX = 1000;
constexpr int kRowCapacity = 5;

}  // namespace

// Names and captions.

std::string UIIncentiveDialogHelper::GetIncentiveName(const UserIncentiveModel& model) {
    if (!MessageManager::IsValid()) return {};
    const int kind = static_cast<int>(model.itemType);
    // An item of kind 3 with id 12 would look up PRESENT_TYPE_3_12; another reward of kind 5 looks
    // up PRESENT_TYPE_5, whatever its id.
    const std::string key = model.itemType == PresentType::ITEM ? Format("PRESENT_TYPE_{0}_{1}", kind, model.itemId)
                                                                : Format("PRESENT_TYPE_{0}", kind);
    return MessageManager::I()->GetMessage(key);
}

std::string UIIncentiveDialogHelper::GetIncentiveCaptionText(IncentiveType type) {
    switch (type) {
        case IncentiveType::RankUp: return "ランクアップ報酬";
        case IncentiveType::Once: return "初回クリア報酬";
        case IncentiveType::Career: return "獲得報酬";
        default: return {};
    }
}

// One row.

void UIIncentiveItem::Setup(int /*type*/, const UserIncentiveModel& userIncentive) {
    // A card reward that carries no card data is treated like the other kinds and gets its name
    // from the text table.
    const bool card = userIncentive.itemType == PresentType::CHARA && userIncentive.chara;
    if (m_NameLabel) {
        m_NameLabel->SetText(card ? userIncentive.chara->name
                                  : UIIncentiveDialogHelper::GetIncentiveName(userIncentive));
    }
    if (m_CountLabel) m_CountLabel->SetText(Format("x{0}", userIncentive.itemNum));
    // The icon is made once and kept, so a repeated Setup changes its picture instead of adding a
    // second icon.
    if (!m_IconObj && m_IconParent) {
        m_IconObj = UIUserIncentiveItem::Instantiate(m_IconParent, UIUserIncentiveItem::Size::Medium);
        if (m_IconObj) m_IconObj->SetDepth(kIconDepth);
    }
    if (!m_IconObj) return;
    // Material cards are pictured by their profile id under the material kind, not by the reward's
    // own item id.
    if (card && userIncentive.chara->category == CharaModel::CharaCategory::EVOLVE_MATERIAL) {
        m_IconObj->SetData(PresentType::EVOLVE_MATERIAL, userIncentive.chara->profileId);
    } else {
        m_IconObj->SetData(userIncentive.itemType, userIncentive.itemId);
    }
}

// The row created the icon object and so removes it as well.
void UIIncentiveItem::OnDestroyed() {
    if (m_IconObj) Destroy(m_IconObj->Object());
}

// The dialog.

Ref<UIIncentiveDialog> UIIncentiveDialog::InstantiateIncentiveDialog(Ref<SceneObject> parent) {
    if (!ResourceManager::IsValid()) return nullptr;
    const Ref<UIIncentiveDialog> dialog =
        ResourceManager::I()->Instantiate<UIIncentiveDialog>(IO::Category::UI, kTemplate, parent);
    if (!dialog) return nullptr;
    dialog->Object().SetLocalPosition(Vector3::Zero);
    dialog->Object().SetLocalRotation(Quaternion::Identity);
    dialog->Object().SetLocalScale({1, 1, 1});
    return dialog;
}

// Setup uses the list animation helper without a null check, so this must have run before Open is
// given several rewards. The panel ends up hidden and stays so until Open shows it.
void UIIncentiveDialog::Initialize() {
    m_UIListAnimationHelper = std::make_unique<UIListAnimationHelper>(kRowCapacity);
    Show();
    Hide();
}

void UIIncentiveDialog::Open(UIIncentiveDialogHelper::IncentiveType type,
                             const std::vector<UserIncentiveModel>* userIncentives, Action onComplete) {
    // Stored before the cases are told apart, because each of them passes on or calls this member.
    m_OnComplete = std::move(onComplete);
    if (!userIncentives || userIncentives->empty()) {
        if (m_OnComplete) m_OnComplete();
        return;
    }
    if (userIncentives->size() == 1) {
        OpenOne(type, userIncentives->front());
        return;
    }
    Show();
    Setup(type, *userIncentives);
    if (m_DialogAnimationHelper) m_DialogAnimationHelper->Play(false, {});
}

void UIIncentiveDialog::OpenOne(UIIncentiveDialogHelper::IncentiveType type, const UserIncentiveModel& userIncentive) {
    // The other dialog is created under this one's object, so this object has to stay alive while
    // it is open. If it cannot be made, the completion still runs and the caller is not left
    // waiting.
    const Ref<UIExperienceIncentiveDialog> one = UIExperienceIncentiveDialog::Instantiate(Ref<SceneObject>(Object()));
    if (!one) {
        if (m_OnComplete) m_OnComplete();
        return;
    }
    one->Open(type, userIncentive, m_OnComplete);
}

int UIIncentiveDialog::WindowHeight() const {
    return m_WindowSprite ? m_WindowSprite->Height() : 0;
}

void UIIncentiveDialog::Setup(UIIncentiveDialogHelper::IncentiveType type,
                              const std::vector<UserIncentiveModel>& userIncentives) {
    const float cell = m_UIGrid ? m_UIGrid->CellSize().y : 0;
    if (m_WindowSprite) {
        // The window grows by one cell height per reward: three rewards with cells 120 high give
        // 360 + 300 = 660. Without a grid the cell height counts as 0.
        m_WindowSprite->SetSize(
            m_WindowSprite->Width(),
            static_cast<int>(cell * static_cast<float>(userIncentives.size())) + DEFAULT_WINDOW_HEIGHT);
    }
    // Refreshed after the resize, so that these widgets follow the window's new size.
    for (const Ref<Engine::Widget>& widget : m_UnchorWidgets) {
        if (widget) widget->UpdateAnchor();
    }
    if (m_CaptionLabel) m_CaptionLabel->SetText(UIIncentiveDialogHelper::GetIncentiveCaptionText(type));
    for (const UserIncentiveModel& reward : userIncentives) {
        if (!m_UIGrid || !ResourceManager::IsValid()) break;
        const Ref<UIIncentiveItem> row = ResourceManager::I()->Instantiate<UIIncentiveItem>(
            IO::Category::UI, UIIncentiveItem::kTemplate, Ref<SceneObject>(m_UIGrid->Object()));
        if (!row) continue;
        row->Object().SetLocalPosition(Vector3::Zero);
        row->Object().SetLocalScale({1, 1, 1});
        row->Setup(0, reward);
        m_UIIncentiveItemList.push_back(row);
        m_UIListAnimationHelper->Add(Ref<SceneObject>(row->Object()));
    }
    // The grid is laid out once all rows are in it and before the slide starts, so the rows have
    // their places by then.
    if (m_UIGrid) m_UIGrid->Reposition();
    m_UIListAnimationHelper->Play(kSlideFromX, UIListAnimationHelper::SpeedType::Normal);
}

void UIIncentiveDialog::OnPushOk() {
    Close();
}

void UIIncentiveDialog::Close() {
    // The completion is a member of this dialog, so Destroy comes last. Hiding first means that
    // whatever the completion opens does not appear together with this panel.
    const Action finish = Bind(this, [this] {
        Hide();
        if (m_OnComplete) m_OnComplete();
        Destroy(Object());
    });
    PlayBackOrCall(m_DialogAnimationHelper, finish);
}

void UIIncentiveDialog::OnDestroyed() {
    // The animation helper lets go of the rows before they are destroyed. It is null if Initialize
    // never ran.
    if (m_UIListAnimationHelper) m_UIListAnimationHelper->Clear(true);
    for (const Ref<UIIncentiveItem>& row : m_UIIncentiveItemList) {
        if (row) Destroy(row->Object());
    }
    m_UIIncentiveItemList.clear();
    KuiPanel::OnDestroyed();
}

}  // namespace Korvex
