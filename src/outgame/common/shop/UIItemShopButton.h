#pragma once

#include <memory>
#include <vector>

#include "src/data/records/RecordsFwd.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class UIItemShop;

/// The item shop's button in the status header: the boost's icon, a strip that runs sideways without end and, while a
/// boost is active, its remaining count. A tap opens the item shop.
class UIItemShopButton final : public KuiPanel {
public:
    static constexpr Vector3 MovePos{-1.25f, 0, 0};
    static constexpr Vector3 ResetPos{1300, 0, 0};
    static constexpr float ChangePosX = -200;

    /// Loads the icon and shows whether a boost is in use.
    void SetData();
    /// Reads the current user; both arguments are ignored.
    void UpdateStatus(std::shared_ptr<UserModel> user, bool isDebug);
    void OnPush();

    void OnDestroyed() override;

protected:
    void Initialize() override;
    void OnUpdate() override;

private:
    Ref<SceneObject> m_UsingBoostObj;
    std::vector<Ref<Engine::Label>> m_LestLabels;
    std::vector<Ref<SceneObject>> m_moveObjects;
    Ref<AppUITexture> m_IconTexture;
    Ref<UIItemShop> m_UiItemShop;
    bool m_Listening = false;

    REFLECT(UIItemShopButton, KuiPanel, m_UsingBoostObj, m_LestLabels, m_moveObjects, m_IconTexture, OnPush)
};

}  // namespace Korvex
