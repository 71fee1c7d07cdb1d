#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "src/Prelude.h"
#include "src/data/baseball/BaseballEnums.h"

namespace Engine {
class Button;
class Grid;
class Label;
class Panel;
}  // namespace Engine

namespace Korvex {

class DialogAnimationHelper;
class DugoutDeck;
class DugoutOrderConfirmPlayer;
class UIDialog;
class UIDiamondShopDialog;

/// The members of a deck by role: the batting order, the bench, the starters, the relievers and the closer. Its rows
/// are made once and reused; the deck name button renames the deck.
class UIDugoutTopDeckInfo final : public Component {
public:
    /// One member of the deck, as the lists sort them.
    struct DugoutPlayerInfo {
        uint8_t pos = 0;
        uint64_t userCharaId = 0;
    };

    void Open(std::shared_ptr<DugoutDeck> deck, Action onClose);
    void Close();
    void SetDepth(int depth);
    void Draw();

    void OnClickDeckName();
    void OnClickClose();

private:
    void AddDugoutOrderConfirmPlayer(size_t index, std::vector<Ref<DugoutOrderConfirmPlayer>>& rows,
                                     const Ref<Engine::Grid>& parent, uint64_t userCharaId, int order);

    Ref<Engine::Panel> m_panel;
    Ref<Engine::Label> m_labelDeckName;
    Ref<Engine::Label> m_labelSoul;
    Ref<Engine::Grid> m_gridStamenFielder;
    Ref<Engine::Grid> m_gridBenchFielder;
    Ref<Engine::Grid> m_gridStarter;
    Ref<Engine::Grid> m_gridReliever;
    Ref<Engine::Grid> m_gridCloser;
    Ref<DialogAnimationHelper> m_dialogAnimationHelper;
    std::vector<Ref<DugoutOrderConfirmPlayer>> m_stamenRows;
    std::vector<Ref<DugoutOrderConfirmPlayer>> m_benchRows;
    std::vector<Ref<DugoutOrderConfirmPlayer>> m_starterRows;
    std::vector<Ref<DugoutOrderConfirmPlayer>> m_relieverRows;
    std::vector<Ref<DugoutOrderConfirmPlayer>> m_closerRows;
    std::vector<DugoutPlayerInfo> m_playerInfos;
    std::vector<uint64_t> m_benchFielders;
    std::vector<uint64_t> m_starters;
    std::vector<uint64_t> m_relievers;
    std::vector<uint64_t> m_closers;
    std::shared_ptr<DugoutDeck> m_targetDeck;
    Action m_onClose;

    REFLECT(UIDugoutTopDeckInfo, Component, m_panel, m_labelDeckName, m_labelSoul, m_gridStamenFielder,
            m_gridBenchFielder, m_gridStarter, m_gridReliever, m_gridCloser, m_dialogAnimationHelper, OnClickDeckName,
            OnClickClose)
};

/// Buys a further deck with the paid currency, after a question; with too little it offers the currency shop.
class UIDugoutTopBuyDeck final : public Component {
public:
    /// `onClose` hears whether a deck was bought.
    void Open(std::function<void(bool)> onClose);
    void Close(bool addTable);
    void SetDepth(int depth);
    void Draw();

    void OnClickOk();
    void OnClickClose();

private:
    Ref<UIDialog> Dialog();
    void EnableButtons(bool enabled);

    Ref<SceneObject> m_root;
    Ref<Engine::Panel> m_panel;
    Ref<Engine::Button> m_okButton;
    Ref<Engine::Button> m_closeButton;
    Ref<Engine::Label> m_useDiamondCount;
    Ref<Engine::Label> m_diamondCount;
    Ref<DialogAnimationHelper> m_dialogAnimationHelper;
    Ref<UIDialog> m_dialog;
    Ref<UIDiamondShopDialog> m_diamondShopDialog;
    std::function<void(bool)> m_onClose;
    bool m_isShow = false;

    REFLECT(UIDugoutTopBuyDeck, Component, m_root, m_panel, m_okButton, m_closeButton, m_useDiamondCount,
            m_diamondCount, m_dialogAnimationHelper, OnClickOk, OnClickClose)
};

}  // namespace Korvex
