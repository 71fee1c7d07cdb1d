#include "src/outgame/common/shop/UIItemShopButton.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "src/data/records/ItemRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/common/shop/UIItemShop.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/bundles/AppUITexture.h"

namespace Korvex {

REGISTER(UIItemShopButton)

namespace {

constexpr int kButtonDepthStep = 10;

const std::shared_ptr<UserModel>& CurrentUser() {
    static const std::shared_ptr<UserModel> none;
    return GlobalDataManager::IsValid() ? GlobalDataManager::I()->User() : none;
}

}  // namespace

void UIItemShopButton::Initialize() {
    if (m_UsingBoostObj) m_UsingBoostObj->SetActive(false);
}

void UIItemShopButton::SetData() {
    // The header is made before the app's data holder may exist: it listens from its first filling on.
    if (!m_Listening && GlobalDataManager::IsValid()) {
        m_Listening = true;
        GlobalDataManager::I()->onUpdateUserModel.Add(this, &UIItemShopButton::UpdateStatus);
    }
    if (m_IconTexture) m_IconTexture->SetAssetBundleAsync("UI/Icon/Present/Item/m/1", "icon");
    UpdateStatus(nullptr, false);
}

void UIItemShopButton::UpdateStatus(std::shared_ptr<UserModel>, bool) {
    const std::shared_ptr<UserModel>& user = CurrentUser();
    if (!user) return;
    const std::shared_ptr<UserBoostItemModel>& boost = user->usingBoostItemData;
    if (m_UsingBoostObj) m_UsingBoostObj->SetActive(static_cast<bool>(boost));
    if (!boost) return;
    for (const Ref<Engine::Label>& label : m_LestLabels) KuiTools::SetLabelText(label, Format("{0}", boost->remainCnt));
}

void UIItemShopButton::OnUpdate() {
    // A fixed distance a frame, whatever the frame's length.
    for (const Ref<SceneObject>& moving : m_moveObjects) {
        if (!moving) continue;
        Vector3 position = moving->LocalPosition() + MovePos;
        if (position.x <= ChangePosX) position = ResetPos;
        moving->SetLocalPosition(position);
    }
}

void UIItemShopButton::OnPush() {
    if (!m_UiItemShop) {
        m_UiItemShop = UIItemShop::Instantiate(Object().Parent());
        if (!m_UiItemShop) return;
    }
    // The shop stands above the panel that draws the button: without an icon of its own the button is drawn by the
    // panel above it, the header's, where its own, which it has not, gave the shop a depth beneath the screens.
    const Ref<Engine::Panel> icon = m_IconTexture ? m_IconTexture->Object().GetComponentInParent<Engine::Panel>()
                                                  : Object().GetComponentInParent<Engine::Panel>();
    m_UiItemShop->SetData(Bind(this, [this] { UpdateStatus(nullptr, false); }),
                          (icon ? icon->Depth() : Depth()) + kButtonDepthStep);
}

void UIItemShopButton::OnDestroyed() {
    if (m_Listening && GlobalDataManager::IsValid()) {
        GlobalDataManager::I()->onUpdateUserModel.Remove(this, &UIItemShopButton::UpdateStatus);
    }
    KuiPanel::OnDestroyed();
}

}  // namespace Korvex
