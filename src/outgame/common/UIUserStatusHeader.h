#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "src/Prelude.h"
#include "src/data/records/RegionIds.h"
#include "src/outgame/common/ButtonColliders.h"

namespace Engine {
class Button;
class Grid;
class Label;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class UIDiamondShopDialog;
class UIItemShopButton;
class UIMenuDialog;
class UIUserLevel;
class UIUserPackGauge;
class UIUserStatusDialog;
class UserCardPackData;
struct UserModel;

/// The bar at the top of every screen outside matches: the user's name, level, money, paid currency, card-pack
/// gauges and region logo, with the buttons of the main menu, the paid-currency shop, the profile and the scout
/// screen. One header lives in each scene; its owner creates it with `Instantiate`, and everybody slides it with the
/// static `Open` and `Close`.
///
/// It follows the user, pack and region events by itself. Money and paid currency count towards new values frame by
/// frame, money three times as fast; the first user shows at once.
class UIUserStatusHeader final : public Component {
public:
    static constexpr const char* kTemplate = "UIUserStatusHeader";
    static constexpr const char* kGaugeTemplate = "UIUserPackGauge";
    static inline const Vector3 HidePos{0, 800, 0};
    static constexpr float kSlideSeconds = 0.4F;
    static constexpr double kMoneyRate = 3.0;

    static Ref<UIUserStatusHeader> Instance();
    /// Creates the header under `parent` when the scene has none yet; in every case puts it out of view and returns
    /// it. A second call neither moves it nor replaces `onClickScout`.
    static Ref<UIUserStatusHeader> Instantiate(Ref<SceneObject> parent, Action onClickScout);
    static void Open();
    static void Close();

    void SetUser(std::shared_ptr<UserModel> user, bool forDebug);
    void SetupPack(std::shared_ptr<UserCardPackData> packData);
    void SetupRegionLogo(RegionId id);
    /// The shown values jump to their targets.
    void SkipAnimation();
    void SetDiamondButtonEnabled(bool enabled);
    void SetScoutButtonEnabled(bool enabled);
    void SetMenuButtonEnabled(bool enabled);
    void SetShopButtonEnabled(bool enabled);
    void SetItemShopButtonEnabled(bool enabled);
    void SetActiveCollider(bool isActive);

    Ref<UIMenuDialog> MenuDialog();
    Ref<UIDiamondShopDialog> DiamondShopDialog();
    Ref<UIUserStatusDialog> StatusDialog();

    void OnClickStatus();
    void OnClickMenu();
    void OnClickDiamond();
    void OnClickScout();

    bool IsActive() const { return m_isActive; }
    int64_t MoneyShow() const { return m_moneyShow; }
    int32_t GoldShow() const { return m_goldShow; }
    const std::vector<Ref<UIUserPackGauge>>& GaugeItems() const { return m_gaugeItems; }

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void OnUpdatePack(std::shared_ptr<UserCardPackData> packData) { SetupPack(std::move(packData)); }
    void OnChangeRegion(RegionId id) { SetupRegionLogo(id); }
    void DrawMoney();
    void DrawGold();

    Ref<UIMenuDialog> m_menuDialog;
    Ref<UIDiamondShopDialog> m_diamondShopDialog;
    Ref<UIUserStatusDialog> m_statusDialog;
    Ref<SceneObject> m_root;
    Ref<UIUserLevel> m_userLevel;
    Ref<Engine::Label> m_labelTeamName;
    Ref<Engine::Label> m_labelMoney;
    Ref<Engine::Label> m_labelGold;
    Ref<Engine::Label> m_labelMenuBadge;
    Ref<Engine::Button> m_buttonDiamond;
    Ref<Engine::Button> m_buttonMenu;
    Ref<Engine::Button> m_buttonShop;
    Ref<Engine::Button> m_buttonScout;
    Ref<AppUITexture> m_textureRegionLogoBase;
    Ref<AppUITexture> m_textureRegionLogoIcon;
    Ref<Engine::Grid> m_gaugeGrid;
    Ref<UIItemShopButton> m_uiItemShopButton;
    Ref<SceneObject> m_shopRoot;
    Action m_onClickScout;
    int64_t m_money = 0;
    int64_t m_moneyShow = 0;
    int32_t m_gold = 0;
    int32_t m_goldShow = 0;
    bool m_isSetup = false;
    bool m_isButtonDiamondEnabled = false;
    bool m_isButtonMenuEnabled = false;
    bool m_isButtonShopEnabled = false;
    bool m_isButtonItemShopEnabled = false;
    bool m_isButtonScoutEnabled = false;
    std::vector<Ref<UIUserPackGauge>> m_gaugeItems;
    /// Every touch under the header that was on when it was made.
    ButtonColliders m_collider;
    bool m_isActive = false;

    REFLECT(UIUserStatusHeader, Component, m_root, m_userLevel, m_labelTeamName, m_labelMoney, m_labelGold,
            m_labelMenuBadge, m_buttonDiamond, m_buttonMenu, m_buttonShop, m_buttonScout, m_textureRegionLogoBase,
            m_textureRegionLogoIcon, m_gaugeGrid, m_uiItemShopButton, m_shopRoot, OnClickStatus, OnClickMenu,
            OnClickDiamond, OnClickScout)
};

}  // namespace Korvex
