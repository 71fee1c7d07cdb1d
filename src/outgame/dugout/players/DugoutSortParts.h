#pragma once

#include <memory>

#include "src/Prelude.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/storage/LocalRecords.h"

namespace Engine {
class Button;
class Label;
class Sprite;
class Toggle;
}  // namespace Engine

namespace Korvex {

class UIDugoutPopupSortBase;

/// The look shared by the filter toggles of the sort popups: an off look while the toggle is off, and no hover tint.
class DugoutFilterBase : public Component {
public:
    /// Sets the toggle; a change is reported like a tap.
    void Check(bool check);
    bool Checked() const;

protected:
    void OnStarted() override;
    virtual void OnToggle();

    Ref<Engine::Button> m_Button;
    Ref<Engine::Toggle> m_Toggle;
    Ref<Engine::Sprite> m_OffSprite;
    Ref<Engine::Sprite> m_spriteMask;

    REFLECT(DugoutFilterBase, Component, m_Button, m_Toggle, m_OffSprite, m_spriteMask)
};

/// One club. Combined toggles show the logo white or grey; a toggle that must be the only one on joins an exclusive
/// group and shows a check mark.
class DugoutFilterTeam final : public DugoutFilterBase {
public:
    static constexpr int UniqueGroup = 13;

    void SetupTeam(Baseball::Team team, bool unique);
    Baseball::Team Team() const { return m_Team; }

protected:
    void OnToggle() override;

private:
    Ref<Engine::Sprite> m_Sprite;
    Ref<Engine::Sprite> m_Check;
    bool m_Unique = false;
    Baseball::Team m_Team = Baseball::Team::NONE;

    REFLECT(DugoutFilterTeam, DugoutFilterBase, m_Sprite, m_Check)
};

/// One fielding position or one pitcher role.
class DugoutFilterPosition final : public DugoutFilterBase {
public:
    void SetupFielder(Baseball::Position position);
    void SetupPitcher(Baseball::Pitcher pitcher);
    bool IsFielder() const { return m_IsFielder; }
    Baseball::Position Fielder() const { return m_Fielder; }
    Baseball::Pitcher Pitcher() const { return m_Pitcher; }

private:
    Ref<Engine::Label> m_Label;
    bool m_IsFielder = true;
    Baseball::Position m_Fielder = Baseball::Position::NONE;
    Baseball::Pitcher m_Pitcher = Baseball::Pitcher::STARTER;

    REFLECT(DugoutFilterPosition, DugoutFilterBase, m_Label)
};

/// One rarity.
class DugoutFilterRarity final : public DugoutFilterBase {
public:
    void SetupRarity(int rarity);
    int Rarity() const { return m_Rarity; }

private:
    Ref<Engine::Sprite> m_spriteRarity;
    int m_Rarity = 0;

    REFLECT(DugoutFilterRarity, DugoutFilterBase, m_spriteRarity)
};

/// A toggle of the sort or direction rows, with its check mark.
class DugoutSortBase : public Component {
public:
    /// Sets the toggle on; its exclusive group switches the others off.
    void Check();
    bool Checked() const;

protected:
    void OnStarted() override;
    virtual void OnToggle();

    Ref<Engine::Toggle> m_Toggle;
    Ref<Engine::Sprite> m_Check;

    REFLECT(DugoutSortBase, Component, m_Toggle, m_Check)
};

/// One offered sort. Choosing it redraws the popup's direction marks for it at once.
class DugoutSortItem final : public DugoutSortBase {
public:
    static constexpr int Group = 12;

    void SetupSort(std::shared_ptr<const DugoutSort> sort, Ref<UIDugoutPopupSortBase> popup);
    const std::shared_ptr<const DugoutSort>& Sort() const { return m_Sort; }

protected:
    void OnToggle() override;

private:
    Ref<Engine::Label> m_Label;
    Ref<UIDugoutPopupSortBase> m_Popup;
    std::shared_ptr<const DugoutSort> m_Sort;

    REFLECT(DugoutSortItem, DugoutSortBase, m_Label)
};

/// One direction: descending or ascending, with the mark of the chosen sort.
class DugoutSortDirection final : public DugoutSortBase {
public:
    static constexpr int Group = 11;

    void SetupDirection(bool asc);
    void DrawLabel(const DugoutSort& sort);
    bool Asc() const { return m_Asc; }

private:
    Ref<Engine::Sprite> m_Sprite;
    bool m_Asc = false;

    REFLECT(DugoutSortDirection, DugoutSortBase, m_Sprite)
};

}  // namespace Korvex
