/*
 * Shows the first deck as a card, or a slot to buy one, and turns the taps on it into a state
 * change, a request or a popup. A card reports each tap as a Result through the callback given in
 * Setup, and UIDugoutTop::OnClick acts on it. The flag m_isExecute lets one action run at a time:
 * OnClick sets it, and each path that stays on the screen must run the release callback when it
 * ends. Draw also clears it, which covers the path that leaves for the order screen.
 */
#include "src/outgame/dugout/ui/UIDugoutTop.h"

#include "engine/assets/Resources.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/ScrollView.h"
#include "src/core/base/Debug.h"
#include "src/data/records/AccountRecords.h"
#include "src/outgame/dugout/DugoutDeck.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/ui/popups/UIDugoutTopPopups.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/dialogs/SmallDialogs.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/bundles/AppUITexture.h"
#include "src/ui/widgets/helpers/UIHelper.h"

namespace Korvex {

REGISTER(UIDugoutTopDeckItem)
REGISTER(UIDugoutTop)

namespace {

constexpr const char* kItemTemplate = "Prefabs/UI/UIDugoutTopDeckItem";
/// The cards stand this far apart, and slide in from this far to the right.
constexpr float kItemSpacing = 300;
constexpr float kSlideFrom = 1000;

}  // namespace

void UIDugoutTopDeckItem::Setup(int depth, ClickAction onClick) {
    m_onClick = std::move(onClick);
    if (m_cardPanel) m_cardPanel->SetDepth(depth);
    // The main panel sits one step above the card panel, so each item takes up two depths.
    if (m_mainPanel) m_mainPanel->SetDepth(depth + 1);
}

void UIDugoutTopDeckItem::SetupDeck(const std::shared_ptr<DugoutDeck>& deck) {
    if (!deck) return;
    if (m_mainRoot) m_mainRoot->SetActive(true);
    if (m_addRoot) m_addRoot->SetActive(false);
    if (m_cardPanel) m_cardPanel->Object().SetActive(true);
    // OnClickDeck reads this pointer to decide between opening the deck and offering to buy one.
    m_dugoutDeck = deck;
    if (m_deckName) m_deckName->SetText(deck->Name);
    if (m_pvpOnSprite) m_pvpOnSprite->Object().SetActive(deck->PvPFlag);
    // The button is live only while the deck is not yet the PvP deck, so the flag can be set from
    // here but not taken away.
    if (m_pvpButton) m_pvpButton->SetInteractable(!deck->PvPFlag);
    SetDeckType(deck->Deck);
    if (DugoutManager::IsValid()) SetDeckLeaderChara(DugoutManager::I()->UserCharaMap().Get(deck->Leader()));
    if (m_soul) m_soul->SetText(std::to_string(deck->Soul()));
}

void UIDugoutTopDeckItem::SetupAddFrame(Baseball::Deck deck) {
    if (m_mainRoot) m_mainRoot->SetActive(false);
    if (m_addRoot) m_addRoot->SetActive(true);
    if (m_cardPanel) m_cardPanel->Object().SetActive(false);
    SetDeckType(deck);
}

void UIDugoutTopDeckItem::SetDeckType(Baseball::Deck deck) {
    m_deck = deck;
    // Default1 gives index 0 and the sprite text_A, and the deck two places further gives text_C.
    // Outside the five letters A to E the sprite stays as it was, though the deck type has already
    // been stored.
    const int index = static_cast<int>(deck) - static_cast<int>(Baseball::Deck::Default1);
    if (!m_idIcon || index < 0 || index > 4) return;
    KuiTools::SetSpriteName(m_idIcon, std::string("text_") + static_cast<char>('A' + index), true);
}

void UIDugoutTopDeckItem::SetDeckLeaderChara(const CardPtr& leader) {
    // Compares the pointers and not the contents, so a redraw with the same card object does not
    // load its pictures again.
    if (leader == m_leader) return;
    m_leader = leader;
    // A deck whose leader the map lacks shows no leader.
    if (!leader || !leader->c) {
        if (m_charaTexture) m_charaTexture->SetTexture(nullptr);
        if (m_captainName) m_captainName->SetText("");
        return;
    }
    const CharaModel& chara = *leader->c;
    // Team 3 with rarity 4 gives the name card_bg_03_4; the team number is padded to two digits.
    if (m_bgTextre) {
        m_bgTextre->SetAssetBundle("Card/Textures/BackGround",
                                   Engine::Format("card_bg_{0:D2}_{1}", static_cast<int>(chara.teamId), chara.rarity));
    }
    if (m_charaTexture) {
        const Ref<AppUITexture> picture = m_charaTexture;
        // The old picture is cleared before the load, so the former leader is not seen beside the
        // new name while the indicator turns.
        picture->SetTexture(nullptr);
        picture->CreateIndicator();
        // Only x changes sign: a stored face position of 40, 25 becomes -40, 25.
        const Vector3 face{-static_cast<float>(chara.facePosX), static_cast<float>(chara.facePosY), 0};
        picture->SetAssetBundleAsync(chara.ImagePath(), chara.ImageName(), [picture, face] {
            // The load ends later, when the widget may be gone, so the captured reference is
            // tested first. The lambda holds the widget and the position by value and does not
            // need the item itself.
            if (!picture) return;
            picture->DestroyIndicator();
            picture->Object().SetLocalPosition(face);
        });
    }
    if (m_captainRarity) {
        KuiTools::SetSpriteName(m_captainRarity, "card_rank_" + std::to_string(chara.rarity), true);
    }
    if (m_captainName) m_captainName->SetText(chara.uniformNumber + " " + chara.name);
}

void UIDugoutTopDeckItem::OnClickDeck() {
    if (!m_onClick) return;
    // A card that was never given a deck stands for the free slot, so the same tap then asks to
    // buy.
    if (m_dugoutDeck) {
        m_onClick(Result::Order, m_dugoutDeck);
    } else {
        m_onClick(Result::Add, nullptr);
    }
}

void UIDugoutTopDeckItem::OnClickInfo() {
    if (m_onClick) m_onClick(Result::Info, m_dugoutDeck);
}

void UIDugoutTopDeckItem::OnClickPvp() {
    if (m_onClick) m_onClick(Result::Pvp, m_dugoutDeck);
}

void UIDugoutTopDeckItem::OnClickName() {
    if (m_onClick) m_onClick(Result::Name, m_dugoutDeck);
}

void UIDugoutTop::OnStart() {
    DugoutPanel::OnStart();
    if (m_scrollView) {
        if (const Ref<Engine::Panel> panel = m_scrollView->Object().GetComponent<Engine::Panel>()) {
            // The scroll panel lies one above the screen, and the items made in GetItem follow at
            // two and three above.
            panel->SetDepth(Depth() + 1);
        }
    }
}

Ref<UIDugoutTopDeckItem> UIDugoutTop::GetItem(int index) {
    if (index < 0) return nullptr;
    // Creates whatever is missing up to the index, so index 2 on an empty list makes three cards,
    // at y 0, -300 and -600. If a template or its component is missing the result is null, and the
    // cards already made stay in the list.
    while (static_cast<int>(m_itemList.size()) <= index) {
        const Ref<SceneObject> prefab = Engine::Resources::Load<SceneObject>(kItemTemplate);
        const Ref<SceneObject> copy = prefab ? Engine::Instantiate(prefab, m_itemRoot) : nullptr;
        const Ref<UIDugoutTopDeckItem> item = copy ? copy->GetComponent<UIDugoutTopDeckItem>() : nullptr;
        if (!item) return nullptr;
        const int number = static_cast<int>(m_itemList.size());
        copy->SetLocalPosition({0, -kItemSpacing * static_cast<float>(number), 0});
        copy->SetLocalRotation({});
        copy->SetLocalScale({1, 1, 1});
        item->Setup(Depth() + 2, [self = Ref<UIDugoutTop>(this)](UIDugoutTopDeckItem::Result result,
                                                                 std::shared_ptr<DugoutDeck> deck) {
            // The screen may have gone by the time a card calls back, hence the test before the
            // call.
            if (self) self->OnClick(result, deck);
        });
        m_itemList.push_back(item);
    }
    return m_itemList[static_cast<size_t>(index)];
}

void UIDugoutTop::Draw() {
    // Opening the order screen leaves the flag set, so it must be cleared here or the taps would
    // stay dead after the return.
    m_isExecute = false;
    DugoutPanel::Draw();
    const size_t decks = DugoutManager::IsValid() ? DugoutManager::I()->DeckMap.size() : 0;
    if (!m_listAnimationHelper) m_listAnimationHelper = std::make_shared<UIListAnimationHelper>(10);
    // The helper is kept between draws, so its list is emptied before the card is added again;
    // otherwise the same card would be entered once more at each draw.
    m_listAnimationHelper->Clear(true);
    if (const Ref<UIDugoutTopDeckItem> item = GetItem(0)) m_listAnimationHelper->Add(Ref<SceneObject>(item->Object()));
    UpdateDeck();
    if (m_scrollView) {
        m_scrollView->ResetPosition();
        // Scrolling is enabled from three decks on; with two or fewer the view stays fixed.
        m_scrollView->SetEnabled(decks > 2);
    }
    m_listAnimationHelper->Play(kSlideFrom, UIListAnimationHelper::SpeedType::Normal);
}

// Refreshes the card without the slide or the scroll reset of Draw, which is why the PvP and
// rename callbacks use it.
void UIDugoutTop::UpdateDeck() {
    const Ref<UIDugoutTopDeckItem> item = GetItem(0);
    if (!item || !DugoutManager::IsValid()) return;
    const auto& decks = DugoutManager::I()->DeckMap;
    const auto first = decks.find(Baseball::Deck::Default1);
    if (first != decks.end()) {
        item->SetupDeck(first->second);
    } else {
        // Without a first deck there is nothing to show but the slot to buy one.
        item->SetupAddFrame(Baseball::Deck::Default1);
    }
}

void UIDugoutTop::OnClick(UIDugoutTopDeckItem::Result result, const std::shared_ptr<DugoutDeck>& deck) {
    // A second tap is dropped while the first is still at work, so two requests or popups cannot
    // run from this screen together.
    if (m_isExecute) return;
    m_isExecute = true;
    const Ref<UIDugoutTop> self(this);
    // Captures the screen by reference object, so it can be handed to popups and requests that may
    // answer after the screen has gone.
    const auto release = [self] {
        if (self) self->m_isExecute = false;
    };
    switch (result) {
        case UIDugoutTopDeckItem::Result::Order:
            // The deck is selected before the state ends, so that the order state starts with the
            // tapped deck as the current one. This case does not release the flag.
            if (deck && DugoutManager::IsValid()) DugoutManager::I()->SelectDeck(deck->Deck);
            DugoutUI::FinishState(DugoutDirector::State::Order);
            break;
        case UIDugoutTopDeckItem::Result::Name: InputDeckName(deck, release); break;
        case UIDugoutTopDeckItem::Result::Pvp:
            if (!deck || !DugoutManager::IsValid()) {
                release();
                break;
            }
            // The first callback refreshes the PvP mark and then releases; the other only
            // releases, and the card keeps its former state.
            DugoutManager::I()->RequestSetPvpFlg(
                deck,
                [self, release] {
                    if (self) self->UpdateDeck();
                    release();
                },
                release);
            break;
        case UIDugoutTopDeckItem::Result::Info:
            if (const Ref<UIDugoutTopDeckInfo> info = dugoutTopDeckInfo(); info && deck) {
                info->Open(deck, release);
            } else {
                // Without a popup nothing would call back, so the flag is released at once.
                release();
            }
            break;
        case UIDugoutTopDeckItem::Result::Add:
            if (const Ref<UIDugoutTopBuyDeck> buy = dugoutTopBuyDeck()) {
                buy->Open([self, release](bool bought) {
                    // Released whether or not a deck was bought. Only a purchase redraws the whole
                    // screen, as the buy slot then has to give way to a deck.
                    release();
                    if (bought && self) self->Redraw();
                });
            } else {
                release();
            }
            break;
    }
}

// Each way out has to run onComplete while the screen exists, since OnClick passes its release
// here; a path that forgot it would leave the screen ignoring taps until the next Draw.
void UIDugoutTop::InputDeckName(const std::shared_ptr<DugoutDeck>& deck, Action onComplete) {
    const Ref<UIInputDialog> dialog = inputDialog();
    if (!deck || !dialog) {
        if (onComplete) onComplete();
        return;
    }
    UIInputDialog::Setting setting;
    setting.caption = "デッキ名変更";
    setting.operation = "デッキ名を入力して下さい";
    setting.init = deck->Name;
    setting.charaLimit = UserDeckModel::DECK_NAME_MAX_LENGTH;
    setting.isPermitReturn = false;
    setting.onConvert = [](const std::string& text) { return UIHelper::ConvertInputString(text); };
    const Ref<UIDugoutTop> self(this);
    dialog->Open(
        setting,
        [self, deck, onComplete](const std::string& text) {
            if (!self) return;
            if (text.empty()) {
                if (!UIManager::IsValid()) {
                    if (onComplete) onComplete();
                    return;
                }
                UIManager::I()->ShowErrorDialog("デッキ名は１文字以上入力してください", UIDialog::Type::Ok,
                                                [self, deck, onComplete](UIDialog::Result) {
                                                    // An empty name opens the input again after the
                                                    // message, starting from the deck's present name.
                                                    // The same onComplete is passed on and not yet run,
                                                    // so the screen stays blocked throughout.
                                                    if (self) self->InputDeckName(deck, onComplete);
                                                });
                return;
            }
            // An unchanged name ends the input without a request.
            if (text == deck->Name || !DugoutManager::IsValid()) {
                if (onComplete) onComplete();
                return;
            }
            DugoutManager::I()->RequestChangeDeckName(
                deck, text,
                [self, onComplete] {
                    if (self) self->UpdateDeck();
                    if (onComplete) onComplete();
                },
                onComplete);
        },
        onComplete);
}

namespace {

/// A popup of the top screen from its template, under the screen at its origin.
template <class T>
Ref<T> MakePopup(const char* path, SceneObject& parent) {
    const Ref<SceneObject> prefab = Engine::Resources::Load<SceneObject>(path);
    const Ref<SceneObject> copy = prefab ? Engine::Instantiate(prefab, Ref<SceneObject>(&parent)) : nullptr;
    if (!copy) {
        // Only a missing template or a failed copy is logged; a template without the wanted
        // component gives null silently, so callers must test the result.
        Debug::LogError(std::string("[Dugout:c]no template at ") + path);
        return nullptr;
    }
    copy->ResetLocalTransform();
    // The copy takes the screen's layer with all its children, so that it is drawn along with the
    // screen.
    copy->SetLayerRecursively(parent.Layer());
    return copy->GetComponent<T>();
}

}  // namespace

Ref<UIDugoutTopDeckInfo> UIDugoutTop::dugoutTopDeckInfo() {
    if (!m_dugoutTopDeckInfo) {
        m_dugoutTopDeckInfo = MakePopup<UIDugoutTopDeckInfo>("Prefabs/UI/UIDugoutTopDeckInfo", Object());
        // The three overlays are kept apart by depth: the purchase at 10 above the screen, the
        // deck details at 100 and the name input at 200. Each is made on first use and then
        // reused, and a failed creation is tried again at the next call.
        if (m_dugoutTopDeckInfo) m_dugoutTopDeckInfo->SetDepth(Depth() + 100);
    }
    return m_dugoutTopDeckInfo;
}

Ref<UIDugoutTopBuyDeck> UIDugoutTop::dugoutTopBuyDeck() {
    if (!m_dugoutTopBuyDeck) {
        m_dugoutTopBuyDeck = MakePopup<UIDugoutTopBuyDeck>("Prefabs/UI/UIDugoutTopBuyDeck", Object());
        if (m_dugoutTopBuyDeck) m_dugoutTopBuyDeck->SetDepth(Depth() + 10);
    }
    return m_dugoutTopBuyDeck;
}

Ref<UIInputDialog> UIDugoutTop::inputDialog() {
    if (!m_inputDialog) {
        m_inputDialog = UIInputDialog::Instantiate(Ref<SceneObject>(Object()));
        if (m_inputDialog) {
            m_inputDialog->Object().ResetLocalTransform();
            m_inputDialog->SetDepth(Depth() + 200);
        }
    }
    return m_inputDialog;
}

}  // namespace Korvex
