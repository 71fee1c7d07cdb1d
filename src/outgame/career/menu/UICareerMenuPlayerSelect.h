#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "src/data/records/CareerEnums.h"
#include "src/data/records/RecordsFwd.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Button;
class ScrollView;
class Sprite;
class Widget;
}  // namespace Engine

namespace Korvex {

class UICharaDetail;
class UIListAnimationHelper;
class UIPlayerSelectItem;

/// The career's player select: the deck's members that can play the chosen role, by tabs of roles; a press on a row
/// chooses that card, its info button opens the card's details.
class UICareerMenuPlayerSelect final : public KuiPanel {
public:
    static constexpr const char* kItemTemplate = "UIPlayerSelectItem";
    static constexpr float kRowPitch = 210;
    static constexpr float kSlideFromX = 800;
    static constexpr int kTabs = 4;
    static constexpr std::array<Career::CareerPosition, kTabs> TabCareerPositions{
        Career::CareerPosition::Batter, Career::CareerPosition::PinchHitter, Career::CareerPosition::Starter,
        Career::CareerPosition::Relief};

    UICareerMenuPlayerSelect();
    ~UICareerMenuPlayerSelect() override;

    void Play(Career::CareerPositionType positionType, Action onBack, std::function<void(const CardPtr&)> onComplete);
    void TabButton_OnClick(const Ref<Engine::Button>& button);
    void OnPushBack();
    void OnPushPlayer(int index);
    void OnPushPlayerInfo(int index);

    /// The deck's members that can take the role, in the order the list shows them.
    static CardList Candidates(const CardList& deck, Career::CareerPositionType positionType,
                               Career::CareerPosition role);
    const CardList& PlayerList() const { return m_playerList; }

protected:
    void Initialize() override;

private:
    void SetupData(Career::CareerPositionType positionType, Career::CareerPosition role);

    Ref<Engine::ScrollView> m_UIScrollView;
    Ref<Engine::Widget> m_DragScroll;
    Ref<SceneObject> m_BattarButtonRoot;
    Ref<SceneObject> m_PitcherButtonRoot;
    std::vector<Ref<Engine::Button>> m_TabButtons;
    std::vector<Ref<Engine::Sprite>> m_OnSprites;
    Ref<SceneObject> m_BatterRoot;
    Ref<SceneObject> m_PitcherRoot;
    CardList m_playerList;
    Career::CareerPositionType m_CareerPositionType = Career::CareerPositionType::Batter;
    std::unique_ptr<UIListAnimationHelper> m_slideAnimationHelper;
    std::vector<Ref<UIPlayerSelectItem>> m_itemPool;
    Ref<UICharaDetail> m_Detail;
    Action m_onBack;
    std::function<void(const CardPtr&)> m_onComplete;

    REFLECT(UICareerMenuPlayerSelect, KuiPanel, m_UIScrollView, m_DragScroll, m_BattarButtonRoot, m_PitcherButtonRoot,
            m_TabButtons, m_OnSprites, m_BatterRoot, m_PitcherRoot, OnPushBack)
};

}  // namespace Korvex
