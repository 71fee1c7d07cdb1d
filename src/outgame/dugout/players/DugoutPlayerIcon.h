#pragma once

#include <cstdint>

#include "src/Prelude.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/RecordsFwd.h"

namespace Engine {
class Label;
class ProgressBar;
class Sprite;
class Widget;
}  // namespace Engine

namespace Korvex {

class DugoutButton;
class DugoutPlayerIconContainer;
class PsdLayerSpriteFont;
class UIOPlayerParamIcon;

/// The tile that shows one player in the dugout's lists: the shared parameter icon of the player with the dugout's own
/// marks (chosen, checked, picked, disabled, not suited, lock, leader, NEW, rest, evolve progress, same-player
/// material, not owned, empty slot). Tiles belong to the registry's pool and are lent to slots while these are visible;
/// a tile holds only display state, all of which its slot can give it again.
///
/// Every setter redraws the tile at once unless it says otherwise.
class DugoutPlayerIcon final : public Component {
public:
    NESTED_ENUM(Mode, int, Default = 0, Evolve = 1, OtherOrder = 2)

    static constexpr int ChangeAnimationAddDepth = 50;
    static constexpr float ChangeAnimationStrength = 10.0f;

    /// A full set-up for a slot. The lock, leader, detail and not-owned flags are kept: the slot gives them again.
    void SetupIcon(Ref<DugoutPlayerIconContainer> container, const CardPtr& userChara, Baseball::Position position,
                   bool textureLoadImmediately, bool isStarting, Mode mode);
    /// Another player on the tile, with its flags kept; nothing while the parameter icon is missing or inactive.
    void UpdateIcon(Ref<DugoutPlayerIconContainer> container, const CardPtr& userChara, Baseball::Position position,
                    bool textureLoadImmediately);
    void UpdateTexture();
    /// Empties the tile for the pool.
    void RemoveIcon();
    /// Makes a pooled tile usable again.
    void Rewind();
    void SetIconSelected(int selectNumber);
    void WithInScrollView();
    // These four redraw only when the value changes.
    void SetIconDisabled(bool disabled);
    void SetIconNoOwn(bool noOwn);
    void SetIconNotSuit(bool notSuit);
    void SetIconFiltered(bool filtered);
    void ShowIconDetailButton(bool show);
    void SetIconUseSelect(bool select);
    void ShowRest(bool show);
    /// Stored only: the next draw shows them.
    void ShowIconLock(bool show) { m_Lock = show; }
    void ShowIconLeader(bool show) { m_Leader = show; }
    void ShowIconNew(bool show);
    void SetIconPage(int page);
    /// The rest overlay moves onto the tile.
    void RestIconCover();
    /// This tile flies in from the target's place and the target from this one's.
    void ChangeAnimation(Ref<DugoutPlayerIcon> target);
    /// The tile's moving part flies from a world position back to its place, drawn `addDepth` higher meanwhile.
    void ChangeAnimationInternal(Vector3 targetPosition, int addDepth);
    void AddDepth(int add);
    /// A material of the same person as the power-up target, of at least his rarity, that is free to be picked.
    bool CheckEvolve100() const;
    void DrawIcon();

    bool HasValidPlayerIcon() const;
    CardPtr UserChara() const;
    uint64_t UserCharaId() const;
    Baseball::Position Position() const;
    int SelectNumber() const { return m_SelectNumber; }
    bool IsDisabled() const { return m_Disabled; }
    bool IsFiltered() const { return m_Filtered; }
    bool IsNoOwn() const { return m_NoOwn; }
    bool IsNotSuit() const { return m_NotSuit; }
    bool UseSelect() const { return m_UseSelect; }
    int IconPage() const { return m_iconPage; }
    Mode IconMode() const { return m_Mode; }
    const Ref<UIOPlayerParamIcon>& PlayerIcon() const { return m_PlayerIcon; }
    const Ref<DugoutPlayerIconContainer>& Container() const { return m_Container; }
    const Ref<SceneObject>& PlayerObject() const { return m_PlayerObject; }
    bool IsEmpty() const;
    bool IsTutolial() const;
    bool HideEvolveParamEffect() const;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    void UpdateIconMode();
    void UpdateIconInfo();
    void DrawNormal();
    void DrawEmpty();
    void DrawNoOwn();
    void FinishSpring();
    void AddTutorialTarget(const char* name);
    Routine EnableButtonAfterRelease();

    Ref<SceneObject> m_PlayerObject;
    Ref<Engine::Widget> m_PlayerRootWidget;
    Ref<DugoutButton> m_PlayerButton;
    Ref<Engine::Sprite> m_Select1;
    Ref<Engine::Sprite> m_Select2;
    Ref<Engine::Sprite> m_Check;
    Ref<Engine::Sprite> m_PowerUpSelect;
    Ref<SceneObject> m_EmptyObject;
    Ref<SceneObject> m_DetailObject;
    Ref<Engine::Widget> m_RestObject;
    Ref<SceneObject> m_RestIconObject;
    Ref<Engine::Sprite> m_RestMeter;
    Ref<Engine::Label> m_RestCount;
    Ref<SceneObject> m_NoOwnRoot;
    Ref<SceneObject> m_normalRoot;
    Ref<SceneObject> m_goldRoot;
    Ref<PsdLayerSpriteFont> m_normalFont;
    Ref<PsdLayerSpriteFont> m_goldFont;
    Ref<UIOPlayerParamIcon> m_PlayerIcon;
    Ref<Engine::Sprite> m_LockSprite;
    Ref<Engine::Sprite> m_CaptainSprite;
    Ref<Engine::Sprite> m_evolve100UpSprite;
    Ref<SceneObject> m_EvolveRoot;
    Ref<Engine::Label> m_EvolveLabel;
    Ref<Engine::Label> m_EvolveMaxLabel;
    Ref<Engine::ProgressBar> m_EvolveBar;
    Ref<Engine::Sprite> m_EvolveMaxSprite;

    bool m_Disabled = false;
    int m_SelectNumber = 0;
    bool m_NoOwn = false;
    bool m_Filtered = false;
    bool m_UseSelect = false;
    bool m_Detail = false;
    bool m_NotSuit = false;
    bool m_ShowNew = false;
    bool m_ShowRest = false;
    int m_iconPage = 0;
    bool m_Lock = false;
    bool m_Leader = false;
    Mode m_Mode = Mode::Default;
    Vector3 m_RestOriginalPos;
    Ref<DugoutPlayerIconContainer> m_Container;
    bool m_Springing = false;
    int m_SpringDepth = 0;
    RoutineHandle m_HoldRelease;

    REFLECT(DugoutPlayerIcon, Component, m_PlayerObject, m_PlayerRootWidget, m_PlayerButton, m_Select1, m_Select2,
            m_Check, m_PowerUpSelect, m_EmptyObject, m_DetailObject, m_RestObject, m_RestIconObject, m_RestMeter,
            m_RestCount, m_NoOwnRoot, m_normalRoot, m_goldRoot, m_normalFont, m_goldFont, m_PlayerIcon, m_LockSprite,
            m_CaptainSprite, m_evolve100UpSprite, m_EvolveRoot, m_EvolveLabel, m_EvolveMaxLabel, m_EvolveBar,
            m_EvolveMaxSprite)
};

/// A small tile of an item with its count.
class DugoutItemIcon final : public Component {
public:
    int ItemId() const { return m_ItemId; }
    int itemCount() const { return m_itemCount; }
    /// The count in decimal, after an "x" when `prefix`.
    void UpdateCount(int count, bool prefix);

private:
    Ref<Engine::Sprite> m_Sprite;
    Ref<Engine::Label> m_CountLabel;
    int m_ItemId = 0;
    int m_itemCount = 0;

    REFLECT(DugoutItemIcon, Component, m_Sprite, m_CountLabel, m_ItemId)
};

}  // namespace Korvex
