#pragma once

#include <optional>
#include <vector>

#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/RecordsFwd.h"
#include "src/outgame/dugout/ui/DugoutSwipePanel.h"
#include "src/outgame/dugout/ui/IDugoutPlayerPanel.h"

namespace Engine {
class Button;
class Label;
class Panel;
class ScrollHandle;
class Sprite;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class DugoutButton;
class DugoutCollection;
class DugoutPlayerList;
class DugoutStartingMember;
class UIDugoutPopupLineup;
class UIDugoutOtherOrderFooter;
class UIDugoutOtherOrderSwipeParts;

/// Another user's places on a paged screen over his club's stadium; a tapped player opens his card.
class UIDugoutOtherOrder final : public DugoutSwipePanel, public IDugoutPlayerPanel {
public:
    Ref<DugoutSwipePartsPanel> SwipePartsPanel() const override;
    bool IsShow() const override { return KuiPanel::IsShow(); }
    const std::vector<Ref<DugoutPlayerIconContainer>>& PlayerIcons() const override { return m_PlayerIcons; }
    Ref<DugoutCollection> Collection() const override { return nullptr; }
    /// The places' icons, once for the view.
    void BuildList() override;
    void RebuildList() override {}
    void OnPushPlayerButton(Ref<DugoutPlayerIconContainer> container) override;
    bool OnLongPushPlayerButton(Ref<DugoutPlayerIconContainer> /*container*/) override { return false; }

    void OnStart() override;
    void OnChangePage(int page) override;

private:
    Ref<Engine::Panel> m_StartingMemberPanel;
    Ref<DugoutPlayerList> m_PlayerList;
    Ref<UIDugoutOtherOrderSwipeParts> m_DugoutSwipePartsPanel;
    std::vector<Ref<DugoutStartingMember>> m_StartingMemberList;
    std::vector<Ref<DugoutPlayerIconContainer>> m_PlayerIcons;

    REFLECT(UIDugoutOtherOrder, DugoutSwipePanel, m_StartingMemberPanel, m_PlayerList, m_DugoutSwipePartsPanel)
};

/// The soul total of another user's deck, and the button that flips the icons' and rows' views.
class UIDugoutOtherOrderFooter final : public DugoutPanel {
public:
    /// Every player of the deck at the soul of the place he holds there.
    static int SoulTotal(const CardList& players);

    void SetSoul();
    void OnClickCombo();

private:
    Ref<Engine::Label> m_OrderSoulValue;
    Ref<UIDugoutPopupLineup> m_UIDugoutPopupLineup;

    REFLECT(UIDugoutOtherOrderFooter, DugoutPanel, m_OrderSoulValue, m_UIDugoutPopupLineup, OnClickCombo)
};

/// The pages' buttons and titles, the stadium backgrounds of another user's club and his name.
class UIDugoutOtherOrderSwipeParts final : public DugoutSwipePartsPanel {
public:
    static constexpr Color DeactiveColor{1, 1, 1, 1};
    static constexpr Color ActiveColor{1, 1, 1, 1};

    void Set(Baseball::Team team);
    void SetName(const std::string& name);
    void ChangeBackground(int page);
    void OnChangePage(int page) override;

private:
    std::vector<Ref<Engine::Button>> m_PageButtons;
    std::vector<Ref<Engine::Sprite>> m_PageTitleSprites;
    Ref<AppUITexture> m_OrderTexture1;
    Ref<AppUITexture> m_OrderTexture2;
    Ref<AppUITexture> m_OrderTexture3;
    Ref<Engine::Label> m_NameLabel;
    Ref<Engine::Label> m_AttentionLabel;

    REFLECT(UIDugoutOtherOrderSwipeParts, DugoutSwipePartsPanel, m_PageButtons, m_PageTitleSprites, m_OrderTexture1,
            m_OrderTexture2, m_OrderTexture3, m_NameLabel, m_AttentionLabel)
};

/// Another user's current deck, read-only, for the features outside the dugout that list users: his places, his
/// batting order and his team's soul. It loads the deck itself, and tells its caller only that it has closed.
class UIOtherOrder final : public Component {
public:
    struct Setting {
        /// The largest value keeps the template's depths; any other is added to them.
        int depth = kKeepDepth;
    };
    static constexpr int kKeepDepth = 2147483647;
    static constexpr const char* kTemplate = "UIOtherOrder";

    static Ref<UIOtherOrder> Instantiate(Ref<SceneObject> parent);
    /// Fades out, loads the user's deck and the bundles it needs, and shows the view.
    void Setup(const UserAbstract& user, std::optional<Setting> setting, Action onClose);
    /// Closes once the view is fully shown and no card of it is open.
    void OnClickBack();
    void SetDepth(int depth);

    bool IsShown() const { return m_isShowFlag; }
    Ref<UIDugoutPopupLineup> Lineup() const { return m_UIDugoutPopupLineup; }
    Ref<UIDugoutOtherOrderFooter> Footer() const { return m_Footer; }

private:
    void Initialize();
    void Set(const UserAbstract& user);
    void HideAndDestroy();

    Ref<UIDugoutOtherOrder> m_UIDugoutOtherOrder;
    std::vector<Ref<Engine::Panel>> m_Panels;
    Ref<UIDugoutPopupLineup> m_UIDugoutPopupLineup;
    Ref<UIDugoutOtherOrderFooter> m_Footer;
    Ref<UIDugoutOtherOrderSwipeParts> m_SwipeParts;
    Setting m_Setting;
    Action m_OnClose;
    bool m_isShowFlag = false;

    REFLECT(UIOtherOrder, Component, m_UIDugoutOtherOrder, m_Panels, m_UIDugoutPopupLineup, m_Footer, m_SwipeParts,
            OnClickBack)
};

}  // namespace Korvex
