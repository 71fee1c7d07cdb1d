/*
 * Lists the deck's cards that fit a role and reports the one pressed. Play stores the callbacks
 * and the position type, then presses the first fitting tab in code; every tab press goes through
 * TabButton_OnClick to SetupData, which filters the deck and lays out the rows. Rows are pooled,
 * and each keeps the index it was created with, so row i must always show m_playerList[i]. The
 * details panel is created on first use and takes this panel's place while it is open.
 */
#include "src/outgame/career/menu/UICareerMenuPlayerSelect.h"

#include <algorithm>

#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/ScrollView.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/CardRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/career/CareerDirector.h"
#include "src/outgame/career/menu/CareerMenuLinks.h"
#include "src/outgame/common/cards/UICharaDetail.h"
#include "src/pvp/UIPvpStarterSelect.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/UIItemBase.h"

namespace Korvex {

REGISTER(UICareerMenuPlayerSelect)

namespace {

using Baseball::Position;

// A null card and a card without a position give the same empty result, so callers have one case
// to handle.
std::optional<Position> PositionOf(const CardPtr& card) {
    return card ? card->CurrentPosition() : std::nullopt;
}

}  // namespace

UICareerMenuPlayerSelect::UICareerMenuPlayerSelect()
    : m_slideAnimationHelper(std::make_unique<UIListAnimationHelper>(20)) {}

// Defined here rather than in the header, where UIListAnimationHelper is only declared: the
// unique_ptr needs the complete type to delete it.
UICareerMenuPlayerSelect::~UICareerMenuPlayerSelect() = default;

// Filters first and sorts afterwards, leaving the deck untouched. The type and the role must
// agree: Batter type with the Starter role matches no branch and gives an empty list.
CardList UICareerMenuPlayerSelect::Candidates(const CardList& deck, Career::CareerPositionType positionType,
                                              Career::CareerPosition role) {
    CardList list;
    for (const CardPtr& card : deck) {
        if (!card) continue;
        const std::optional<Position> position = PositionOf(card);
        // A card that holds no place in the deck plays no role in it.
        if (!position || *position == Position::NONE) continue;
        if (positionType == Career::CareerPositionType::Batter) {
            if (InGameExtension::IsPitcher(position)) continue;
            // The bench alone separates the two batting roles: a batter off the bench is listed
            // under Batter, one on it under PinchHitter.
            const bool bench = InGameExtension::IsBench(position);
            if ((role == Career::CareerPosition::Batter && !bench) ||
                (role == Career::CareerPosition::PinchHitter && bench)) {
                list.push_back(card);
            }
        } else {
            if (!InGameExtension::IsPitcher(position)) continue;
            // Relief takes in both relievers and closers; Starter takes starters only.
            if ((role == Career::CareerPosition::Starter && InGameExtension::IsStarter(position)) ||
                (role == Career::CareerPosition::Relief &&
                 (InGameExtension::IsReliever(position) || InGameExtension::IsCloser(position)))) {
                list.push_back(card);
            }
        }
    }
    // The batters by their batting order, a missing one counting as 0; the pitchers by their position.
    if (positionType == Career::CareerPositionType::Batter) {
        // The sort is stable, so equal orders keep their deck order. Orders 3, missing, 1 come out
        // as missing, 1, 3.
        std::ranges::stable_sort(list, {}, [](const CardPtr& card) {
            const UserCharaDeckModel* deckPlace = card->CurrentDeck();
            return deckPlace ? deckPlace->lineup.value_or(0) : 0;
        });
    } else {
        // Each card left in the list has passed the position check above, so the fallback value is
        // never used; it only satisfies the optional.
        std::ranges::stable_sort(
            list, {}, [](const CardPtr& card) { return static_cast<int>(PositionOf(card).value_or(Position{})); });
    }
    return list;
}

void UICareerMenuPlayerSelect::Initialize() {
    for (const Ref<Engine::Button>& button : m_TabButtons) {
        if (!button) continue;
        // Captured by value, because TabButton_OnClick finds out which tab was pressed by
        // comparing button references.
        const Ref<Engine::Button> tab = button;
        button->Clicked.Add(Bind(this, [this, tab] { TabButton_OnClick(tab); }));
    }
}

void UICareerMenuPlayerSelect::Play(Career::CareerPositionType positionType, Action onBack,
                                    std::function<void(const CardPtr&)> onComplete) {
    m_onBack = std::move(onBack);
    m_onComplete = std::move(onComplete);
    // Must be set before the tab is pressed below, since TabButton_OnClick takes the type from
    // this field.
    m_CareerPositionType = positionType;
    const bool pitcher = positionType == Career::CareerPositionType::Pitcher;
    KuiTools::SetActive(m_PitcherButtonRoot, pitcher);
    KuiTools::SetActive(m_BattarButtonRoot, !pitcher);
    const Career::CareerPosition first = pitcher ? Career::CareerPosition::Starter : Career::CareerPosition::Batter;
    for (size_t i = 0; i < TabCareerPositions.size() && i < m_TabButtons.size(); ++i) {
        // Buttons and roles are matched by index, so m_TabButtons has to follow the order of
        // TabCareerPositions. For a pitcher the first role is Starter, at index 2, and the third
        // button is pressed.
        if (TabCareerPositions[i] == first) TabButton_OnClick(m_TabButtons[i]);
    }
}

void UICareerMenuPlayerSelect::TabButton_OnClick(const Ref<Engine::Button>& button) {
    std::optional<Career::CareerPosition> role;
    for (size_t i = 0; i < m_TabButtons.size(); ++i) {
        const bool pressed = m_TabButtons[i] == button;
        // The open tab cannot be pressed again, while all the others become pressable.
        if (m_TabButtons[i]) m_TabButtons[i]->SetInteractable(!pressed);
        if (i < m_OnSprites.size()) KuiTools::SetActive(m_OnSprites[i], pressed);
        if (pressed && i < TabCareerPositions.size()) role = TabCareerPositions[i];
    }
    // A button with no role at its index changes the tabs' look but leaves the list as it was.
    if (!role) return;
    SetupData(m_CareerPositionType, *role);
    const bool batterRole = *role == Career::CareerPosition::Batter || *role == Career::CareerPosition::PinchHitter;
    KuiTools::SetActive(m_BatterRoot, batterRole);
    KuiTools::SetActive(m_PitcherRoot, !batterRole);
}

void UICareerMenuPlayerSelect::SetupData(Career::CareerPositionType positionType, Career::CareerPosition role) {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    // Without the data manager the deck counts as empty, and the list ends up with no rows.
    m_playerList = Candidates(global ? global->MyDeck() : CardList{}, positionType, role);

    m_slideAnimationHelper->Clear(true);
    // Every row is taken out of the scroll view and hidden before the needed ones are put back.
    // With 9 rows pooled and 5 cards, the last 4 stay hidden under the panel, ready for a longer
    // list.
    for (const Ref<UIPlayerSelectItem>& item : m_itemPool) {
        if (!item) continue;
        item->Object().SetParent(Ref<SceneObject>(&Object()), Keep::LocalValues);
        item->Object().SetActive(false);
    }
    const Ref<SceneObject> list =
        m_UIScrollView ? Ref<SceneObject>(&m_UIScrollView->Object()) : Ref<SceneObject>(&Object());
    const bool pitcher = positionType == Career::CareerPositionType::Pitcher;
    for (size_t i = 0; i < m_playerList.size(); ++i) {
        if (i >= m_itemPool.size()) {
            const Ref<UIPlayerSelectItem> created =
                UIItemBase::InstantiateItem<UIPlayerSelectItem>(list, kItemTemplate);
            // Stops instead of skipping: a gap would put later rows at a pool index different from
            // the one their handlers captured.
            if (!created) break;
            const int index = static_cast<int>(i);
            // The handlers hold an index and not a card, so a reused row reports whatever card the
            // current tab has at that place.
            created->SetOnPushPlayer(Bind(this, [this, index] { OnPushPlayer(index); }));
            created->SetOnPushPlayerInfo(Bind(this, [this, index] { OnPushPlayerInfo(index); }));
            m_itemPool.push_back(created);
        }
        const Ref<UIPlayerSelectItem>& item = m_itemPool[i];
        item->Object().SetParent(list, Keep::LocalValues);
        // Rows go downwards from 0: the third one, i = 2, lies at y = -420.
        item->Object().SetLocalPosition({0, -kRowPitch * static_cast<float>(i), 0});
        item->SetData(m_playerList[i], pitcher);
        item->Object().SetActive(true);
        m_slideAnimationHelper->Add(Ref<SceneObject>(&item->Object()));
    }
    if (m_UIScrollView) m_UIScrollView->ResetPosition();
    m_slideAnimationHelper->Play(kSlideFromX, UIListAnimationHelper::SpeedType::Normal);
}

void UICareerMenuPlayerSelect::OnPushPlayer(int index) {
    // The list may have changed since the row was made, so the index is checked against the
    // current one.
    if (index < 0 || index >= static_cast<int>(m_playerList.size())) return;
    if (m_onComplete) m_onComplete(m_playerList[static_cast<size_t>(index)]);
}

void UICareerMenuPlayerSelect::OnPushBack() {
    if (m_onBack) m_onBack();
}

void UICareerMenuPlayerSelect::OnPushPlayerInfo(int index) {
    // While the director is in this state the info button does nothing.
    if (CareerMenuLinks::DirectorState() == static_cast<int>(CareerDirector::State::MenuPositionSelect)) return;
    if (index < 0 || index >= static_cast<int>(m_playerList.size())) return;
    // Kept after the first use, so later presses only set it up again with another card.
    if (!m_Detail) m_Detail = UICharaDetail::Instantiate(CareerMenuLinks::Root2D());
    if (!m_Detail) return;
    auto setting = std::make_shared<UICharaDetail::Setting>();
    setting->isShowLeagueRecord = true;
    setting->depth = CareerMenuLinks::FinalDepth() + 1;
    // This panel is hidden just below, and the callback given here is what shows it again.
    m_Detail->Setup(m_playerList[static_cast<size_t>(index)], setting, Bind(this, [this] { Show(); }), nullptr, {});
    m_Detail->SetDepth(CareerMenuLinks::FinalDepth() + 1);
    Hide();
    m_Detail->Open();
}

}  // namespace Korvex
