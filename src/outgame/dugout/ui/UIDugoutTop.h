#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "src/data/baseball/BaseballEnums.h"
#include "src/data/records/RecordsFwd.h"
#include "src/outgame/dugout/ui/DugoutPanel.h"

namespace Engine {
class Button;
class Label;
class Panel;
class ScrollView;
class Sprite;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class DugoutDeck;
class UIDugoutTopBuyDeck;
class UIDugoutTopDeckInfo;
class UIInputDialog;

/// One deck card of the top screen: letter, name, soul, leader and the real-time mark, or the empty slot of a deck
/// still to buy.
class UIDugoutTopDeckItem final : public Component {
public:
    NESTED_ENUM(Result, int, Order = 0, Info = 1, Name = 2, Add = 3, Pvp = 4)
    using ClickAction = std::function<void(Result, std::shared_ptr<DugoutDeck>)>;

    void Setup(int depth, ClickAction onClick);
    void SetupDeck(const std::shared_ptr<DugoutDeck>& deck);
    void SetupAddFrame(Baseball::Deck deck);
    void SetDeckType(Baseball::Deck deck);
    /// Nothing when this leader is already shown.
    void SetDeckLeaderChara(const CardPtr& leader);

    void OnClickDeck();
    void OnClickInfo();
    void OnClickPvp();
    void OnClickName();

    const std::shared_ptr<DugoutDeck>& ShownDeck() const { return m_dugoutDeck; }

private:
    Ref<Engine::Sprite> m_idIcon;
    Ref<SceneObject> m_mainRoot;
    Ref<SceneObject> m_addRoot;
    Ref<Engine::Sprite> m_pvpOnSprite;
    Ref<Engine::Button> m_pvpButton;
    Ref<Engine::Label> m_deckName;
    Ref<Engine::Label> m_soul;
    Ref<Engine::Label> m_captainName;
    Ref<Engine::Sprite> m_captainRarity;
    Ref<Engine::Panel> m_cardPanel;
    Ref<Engine::Panel> m_mainPanel;
    Ref<AppUITexture> m_bgTextre;
    Ref<AppUITexture> m_charaTexture;
    CardPtr m_leader;
    std::shared_ptr<DugoutDeck> m_dugoutDeck;
    Baseball::Deck m_deck = Baseball::Deck::Default1;
    ClickAction m_onClick;

    REFLECT(UIDugoutTopDeckItem, Component, m_idIcon, m_mainRoot, m_addRoot, m_pvpOnSprite, m_pvpButton, m_deckName,
            m_soul, m_captainName, m_captainRarity, m_cardPanel, m_mainPanel, m_bgTextre, m_charaTexture, OnClickDeck,
            OnClickInfo, OnClickPvp, OnClickName)
};

/// The dugout's top screen: the user's deck as a card, which leads to the order screen, the deck's information,
/// renaming, the real-time flag, or, with no deck yet, the purchase of one. Card presses are ignored while one of
/// those actions runs.
class UIDugoutTop final : public DugoutPanel {
public:
    /// Builds the card and slides it in again.
    void Draw() override;
    /// The card's content again, without the slide.
    void UpdateDeck();
    /// The card of that index, made on first use.
    Ref<UIDugoutTopDeckItem> GetItem(int index);
    void OnClick(UIDugoutTopDeckItem::Result result, const std::shared_ptr<DugoutDeck>& deck);
    /// Renames the deck through the text-input dialog; `onComplete` runs once renaming ends, in any way.
    void InputDeckName(const std::shared_ptr<DugoutDeck>& deck, Action onComplete);

    Ref<UIDugoutTopDeckInfo> dugoutTopDeckInfo();
    Ref<UIDugoutTopBuyDeck> dugoutTopBuyDeck();
    Ref<UIInputDialog> inputDialog();
    bool IsExecute() const { return m_isExecute; }

protected:
    void OnStart() override;

private:
    Ref<UIDugoutTopBuyDeck> m_dugoutTopBuyDeck;
    Ref<UIDugoutTopDeckInfo> m_dugoutTopDeckInfo;
    Ref<UIInputDialog> m_inputDialog;
    Ref<SceneObject> m_itemRoot;
    Ref<Engine::ScrollView> m_scrollView;
    bool m_isExecute = false;
    std::shared_ptr<UIListAnimationHelper> m_listAnimationHelper;
    std::vector<Ref<UIDugoutTopDeckItem>> m_itemList;

    REFLECT(UIDugoutTop, DugoutPanel, m_itemRoot, m_scrollView)
};

}  // namespace Korvex
