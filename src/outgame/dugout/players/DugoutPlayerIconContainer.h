#pragma once

#include <cstdint>
#include <functional>

#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/RecordsFwd.h"
#include "src/outgame/dugout/players/DugoutPlayerIcon.h"
#include "src/ui/panel/KuiParts.h"

namespace Engine {
class ScrollView;
}  // namespace Engine

namespace Korvex {

/// One slot of a dugout list: it keeps the slot's player, position, mode and every display flag, and borrows a tile
/// from the registry's pool only while it can be seen. A tile that it is lent gets the whole state again, so a list of
/// hundreds of players needs only as many tiles as fit on the screen, and scrolling needs no code of the screen's.
///
/// Every setter stores its value first and passes it to the tile only when one is held.
class DugoutPlayerIconContainer final : public KuiLazyContainer {
public:
    /// Gives the slot a new player: every flag but the tutorial and evolve-mark ones starts afresh.
    void SetupIcon(const CardPtr& userChara, Baseball::Position position, bool textureLoadImmediately, bool isStarting,
                   DugoutPlayerIcon::Mode mode);
    /// Another player and position, with the flags kept.
    void UpdateIcon(const CardPtr& userChara, Baseball::Position position, bool textureLoadImmediately);
    void ShowIconNew(bool show);
    void ShowIconDetailButton(bool show);
    void ShowRest(bool show);
    void SetIconSelected(int selectNumber);
    void SetIconDisabled(bool disabled);
    void SetIconNotSuit(bool notSuit);
    void ShowIconLock(bool show);
    void ShowIconLeader(bool show);
    void SetIconUseSelect(bool select);
    void SetIconNoOwn(bool noOwn);
    void SetIconPage(int page);
    /// The rest overlay covers the tile until the next set-up.
    void RestIconCover();
    /// Loads the face now when a tile is held, else when one is.
    void UpdateTexture();
    /// Empties the slot.
    void RemoveIcon();
    /// The exchange flight of this slot's tile and the target's, each from the other's place.
    void ChangeAnimation(Ref<DugoutPlayerIconContainer> target);
    /// Scrolls the list above so that the whole slot is in view.
    void WithInScrollView();

    const CardPtr& UserChara() const { return m_UserChara; }
    uint64_t UserCharaId() const;
    Baseball::Position Position() const { return m_Position; }
    DugoutPlayerIcon::Mode IconMode() const { return m_mode; }
    bool UseSelectFlag() const { return m_Select; }
    /// A book entry that the user lacks never counts as empty.
    bool IsEmpty() const { return m_Removed && !m_IconNoOwn; }
    bool IsTutolial() const { return m_IsTutolial; }
    void SetIsTutolial(bool value) { m_IsTutolial = value; }
    bool HideEvolveParamEffect() const { return m_HideEvolveParamEffect; }
    void SetHideEvolveParamEffect(bool value) { m_HideEvolveParamEffect = value; }
    const Ref<DugoutPlayerIcon>& Icon() const { return m_Icon; }
    int SelectNumber() const { return m_SelectNumber; }
    bool IsDisabled() const { return m_Disable; }
    bool IsNotSuit() const { return m_NoSuit; }
    bool IsNoOwn() const { return m_IconNoOwn; }
    int IconPage() const { return m_IconPage; }
    bool IsShowIconNew() const { return m_ShowIconNew; }

protected:
    void OnCreated() override;
    void OnContainerVisible() override;
    void OnContainerInvisible() override;

private:
    using Initializer = std::function<void(DugoutPlayerIcon&)>;

    void GiveBackIcon();
    void SetInitializerToEmpty();

    CardPtr m_UserChara;
    Baseball::Position m_Position = Baseball::Position::NONE;
    bool m_IsStarting = false;
    DugoutPlayerIcon::Mode m_mode = DugoutPlayerIcon::Mode::Default;
    bool m_ShowIconNew = false;
    bool m_ShowIconDetailButton = false;
    bool m_ShowRest = false;
    bool m_RestIconCover = false;
    int m_SelectNumber = 0;
    bool m_Disable = false;
    bool m_NoSuit = false;
    bool m_ShowIconLock = false;
    bool m_ShowIconLeader = false;
    bool m_Select = false;
    bool m_IconNoOwn = false;
    int m_IconPage = 0;
    bool m_UpdateTexture = false;
    bool m_Removed = false;
    bool m_IsTutolial = false;
    bool m_HideEvolveParamEffect = false;
    Ref<DugoutPlayerIcon> m_Icon;
    Initializer m_Initialize;
    Ref<Engine::ScrollView> m_withInScrollView;
    bool m_scrollViewSearched = false;

    REFLECT(DugoutPlayerIconContainer, KuiLazyContainer)
};

}  // namespace Korvex
