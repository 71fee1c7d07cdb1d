/*
 * Draws a player's thumbnail icon, which can turn through pages of figures: parameters, positions
 * or breaking balls, and records. SetPage stores a plain number; OnUpdateParam resolves it against
 * what the player can do, fits the frame and hands over to one Draw method. The Draw methods share
 * a pool of rank sprites and a pool of labels, placed by the locator, so a page has to clear what
 * an earlier one left in them. Colour modes tint the child widgets by recognising the previous
 * mode's colour, and the Material mode replaces frame and top part with a picture.
 */
#include "src/outgame/common/cards/UIOPlayerParamIcon.h"

#include <algorithm>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "src/data/baseball/BaseballLogic.h"
#include "src/data/baseball/PitchInfo.h"
#include "src/data/records/CardRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/dugout/DugoutDeck.h"
#include "src/outgame/dugout/DugoutManager.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/bundles/AppUITexture.h"
#include "src/ui/widgets/bundles/UIAssetBundleTemplate.h"

namespace Korvex {

REGISTER(UIOPlayerParamIcon, UIOPlayerParamIconLocator, UIOPlayerParamIconLocator::LabelSetting,
         UIOPlayerParamIconLocator::PositionRank, UIOPlayerParamIconLocator::BreakingRank)

using Baseball::Rank;

namespace {

constexpr const char* kEffectOrder = "Effects/ef-Order";
constexpr const char* kEffectCommon = "Effects/ef-Common";
// The frame for pages with figures is larger than the plain one and sits one unit lower, so size
// and height are always changed together.
constexpr Vector2 kNormalFrameSize{124, 144};
constexpr float kNormalFrameY = 3;
constexpr Vector2 kParamFrameSize{130, 152};
constexpr float kParamFrameY = 2;
constexpr int kBreakingSlots = 5;

// A page without figures, Normal included, falls through to the plain icon frame.
const char* FrameSpriteOf(UIOPlayerParamIcon::Page page) {
    using Page = UIOPlayerParamIcon::Page;
    switch (page) {
        case Page::BattingParam: return "common_thumb_parambase_f01";
        case Page::FielderPosition: return "common_thumb_parambase_f02";
        case Page::PitcherParam: return "common_thumb_parambase_p01";
        case Page::PitcherBreaking: return "common_thumb_parambase_p02";
        case Page::FielderRecode: return "common_thumb_parambase_f03";
        case Page::PitcherRecode: return "common_thumb_parambase_p03";
        default: return "common_player_icon_frame";
    }
}

template <class T>
void LoadEffectOnce(const Ref<T>& holder, const char* bundle, const char* effect) {
    // A holder that has loaded is left alone, which makes this cheap to call on each refresh. It
    // also means that a holder must always be given the same effect, as another name would be
    // ignored after the first load.
    if (holder && !holder->isLoaded()) holder->SetAssetBundleAsync(bundle, effect);
}

/// The breaking-ball slot that a locator's direction shows.
int BreakingSlotOf(PitchDirection direction) {
    // The results index the slots that DrawPitcherBreaking fills, so the two must change together.
    // A direction not listed here reads slot 0.
    switch (direction) {
        case PitchDirection::Right: return 4;
        case PitchDirection::DownRight2: return 0;
        case PitchDirection::DownRight: return 3;
        case PitchDirection::Down: return 2;
        case PitchDirection::DownLeft: return 1;
        default: return 0;
    }
}

}  // namespace

// Dark, Checked and Restricted share one colour. SetMode compares colours as well as modes, so a
// change among these three recolours nothing.
Color UIOPlayerParamIcon::GetModeColor(ColorMode mode) {
    switch (mode) {
        case ColorMode::Dark:
        case ColorMode::Checked:
        case ColorMode::Restricted: return DarkColor;
        case ColorMode::MoreDark: return MoreDarkColor;
        case ColorMode::VeryDark: return VeryDarkColor;
        case ColorMode::Gray: return GrayColor;
        default: return DefaultColor;
    }
}

// Page numbers run in a cycle of eight: 0 and 4 are the plain face, 1 to 3 prefer the fielder
// pages and 5 to 7 the pitcher pages. Page 9 is therefore page 1 again. A player who can do both
// sees both sets; one who only fields gets BattingParam at 1 and again at 5. With neither flag, as
// for an empty icon, 1 to 3 give the pitcher pages and 5 to 7 the fielder pages.
UIOPlayerParamIcon::Page UIOPlayerParamIcon::ResolvePage(int page, bool enableFielder, bool enablePitcher) {
    // A negative page leaves a negative remainder, which names none of the pages with figures: the plain face.
    switch (page % 8) {
        case 1: return enableFielder ? Page::BattingParam : Page::PitcherParam;
        case 2: return enableFielder ? Page::FielderPosition : Page::PitcherBreaking;
        case 3: return enableFielder ? Page::FielderRecode : Page::PitcherRecode;
        case 5: return enablePitcher ? Page::PitcherParam : Page::BattingParam;
        case 6: return enablePitcher ? Page::PitcherBreaking : Page::FielderPosition;
        case 7: return enablePitcher ? Page::PitcherRecode : Page::FielderRecode;
        default: return Page::Normal;
    }
}

// The enumerator's name is part of the sprite's name, so Rank::G gives "common_icon_capability_G".
// Renaming an enumerator would break the lookup.
std::string UIOPlayerParamIcon::RankSpriteName(Rank rank) {
    return "common_icon_capability_" + std::string(EnumName(rank));
}

void UIOPlayerParamIcon::Initialize() {
    if (m_isInitialize) return;
    // Set before the base class runs, so a call that comes back here during its initialization
    // returns at once.
    m_isInitialize = true;
    UIOPlayerIconBase::Initialize();
    if (m_EvolveObject) m_EvolveObject->SetActive(false);
    if (m_NewObject) m_NewObject->SetActive(false);
    if (m_MaterialRootObj) m_MaterialRootObj->SetActive(false);
    SetMode(ColorMode::Normal);
    ShowNew(false);
    m_IsParamIcon = true;
}

void UIOPlayerParamIcon::SetMode(ColorMode mode) {
    if (mode == m_ColorMode) return;
    // Read before m_ColorMode changes, because the old colour is what identifies the widgets to
    // recolour.
    const Color old = GetModeColor(m_ColorMode);
    m_ColorMode = mode;
    const Color next = GetModeColor(mode);
    if (old != next) {
        // Collected once, at the first change of colour, with inactive children included so that
        // parts shown later have the right tint. Widgets added to the icon after that are not in
        // the list.
        if (!m_WidgetsCached) {
            widgetsCache = Object().GetComponentsInChildren<Engine::Widget>(Inactive::Include);
            m_WidgetsCached = true;
        }
        for (const Ref<Engine::Widget>& widget : widgetsCache) {
            // The restriction mark keeps its own colour and stays bright on a darkened icon.
            if (!widget || (m_RestrictSprite && widget.Get() == m_RestrictSprite.Get())) continue;
            const Color current = widget->GetColor();
            // Only widgets that still wear the old mode's colour are changed, so parts with a tint
            // of their own keep it. A widget that matches in red, green and blue but not in alpha
            // takes the new tint and keeps its alpha: at 0.5 it stays half transparent.
            if (current == old) {
                widget->SetColor(next);
            } else if (current.r == old.r && current.g == old.g && current.b == old.b) {
                widget->SetColor(Color(next.r, next.g, next.b, current.a));
            }
        }
    }
    // Outside the colour test on purpose: going from Dark to Restricted changes no colour, yet the
    // mark must appear.
    if (m_RestrictSprite) KuiTools::SetActiveFast(m_RestrictSprite, mode == ColorMode::Restricted);
}

void UIOPlayerParamIcon::SetMainMode(MainMode mode) {
    if (mode == m_MainMode) return;
    m_MainMode = mode;
    UpdateMainMode();
}

void UIOPlayerParamIcon::SetPage(int page) {
    // An unchanged page is not redrawn, so this call does not refresh the icon after its card's
    // figures change.
    if (page == m_Page) return;
    m_Page = page;
    OnUpdateParam();
}

void UIOPlayerParamIcon::SetPosition(Baseball::Position position) {
    // Unlike SetPage, this redraws even for an equal value. The position lasts until
    // OnUpdateUserChara takes it from the card again.
    m_Position = position;
    OnUpdateParam();
}

void UIOPlayerParamIcon::ShowNew(bool active) {
    if (m_NewObject && m_NewObject->ActiveSelf() != active) {
        m_NewObject->SetActive(active);
        // The level and the new mark take turns: showing one hides the other.
        if (m_levelWidget) m_levelWidget->Object().SetActive(!active);
        if (active) LoadEffectOnce(m_NewEffect, kEffectCommon, "ef-00002");
    }
    // The mark belongs to the plain face. This comes after the switch above so that ShowNew(true)
    // on a page with figures still ends with the mark hidden.
    if (m_NewObject && m_PageEnum != Page::Normal) m_NewObject->SetActive(false);
}

void UIOPlayerParamIcon::ShowEvolveParamEffect(bool active) {
    if (!m_EvolveObject || m_EvolveObject->ActiveSelf() == active) return;
    if (m_UserChara && m_UserChara->IsMaterial()) return;
    m_EvolveObject->SetActive(active);
    if (active) LoadEffectOnce(m_EvolveEffect, kEffectOrder, "ef-22016");
}

void UIOPlayerParamIcon::SetLeagueIcon(bool isShow) {
    // Holds until the next OnUpdateParam, which sets the sprite from the card's own leader flag.
    if (m_LeaderSprite) KuiTools::SetActiveFast(m_LeaderSprite, isShow);
}

void UIOPlayerParamIcon::OnUpdateUserChara(bool textureLoadImmediately) {
    const std::optional<Baseball::Position> position =
        m_UserChara ? m_UserChara->CurrentPosition() : std::optional<Baseball::Position>();
    // Set ahead of the base class update, so whatever that redraws already sees the new card's
    // position. No card, or a card without a position, gives NONE.
    m_Position = position.value_or(Baseball::Position::NONE);
    UIOPlayerIconBase::OnUpdateUserChara(textureLoadImmediately);
}

void UIOPlayerParamIcon::UpdateSoul() {
    if (!m_SoulLabel || !m_UserChara || !m_UserChara->p) return;
    const UserCharaParamModel& p = *m_UserChara->p;
    int soul = p.soul;
    bool down = false;
    // Without a dugout the card's plain soul is shown and the arrow stays off. In the dugout the
    // value depends on where the player stands: OtherOrder uses the position held by the card,
    // while the Order mode looks the card up by id in the current deck. With no deck the plain
    // value remains.
    if (const Ref<DugoutUI> dugout = DugoutUI::I()) {
        if (m_MainMode == MainMode::OtherOrder) {
            soul = p.SoulByPosition(m_UserChara->CurrentPosition().value_or(Baseball::Position::NONE));
        } else if (dugout->CurrentOrderMode() == DugoutUI::OrderMode::Order) {
            const Ref<DugoutManager> manager = DugoutManager::I();
            const std::shared_ptr<DugoutDeck> deck = manager ? manager->CurrentDeck() : nullptr;
            if (deck) soul = p.SoulByPosition(deck->GetPosition(m_UserChara->id));
        }
        // The arrow warns that the position costs the player soul: 20 with 15 at the position
        // shows 15 and the arrow. An equal or higher value shows none.
        down = soul < p.soul;
        if (down) LoadEffectOnce(m_SoulDownArrowEffect, kEffectCommon, "ef-00003");
    }
    // Written on both outcomes, so an arrow left by an earlier card goes away.
    if (m_SoulDownArrowObject) m_SoulDownArrowObject->SetActive(down);
    KuiTools::SetLabelText(m_SoulLabel, Format("{0}", soul));
}

void UIOPlayerParamIcon::OnUpdateParam() {
    UIOPlayerIconBase::OnUpdateParam();
    if (m_levelWidget) m_levelWidget->UpdateAnchor();
    if (m_LeaderSprite) KuiTools::SetActiveFast(m_LeaderSprite, m_UserChara && m_UserChara->leader);

    const bool fielder = m_UserChara && m_UserChara->p && m_UserChara->p->EnableFielder();
    const bool pitcher = m_UserChara && m_UserChara->p && m_UserChara->p->EnablePitcher();
    // Resolved before the Material check, so m_PageEnum, which ShowNew reads, is up to date in
    // that mode too. Without a card or its parameters both flags are false.
    m_PageEnum = ResolvePage(m_Page, fielder, pitcher);

    // Material mode must leave here, since the code below would switch the frame back on.
    // UpdateMainMode calls this method only in OtherOrder, so the two cannot call each other
    // endlessly.
    if (m_MainMode == MainMode::Material) {
        UpdateMainMode();
        return;
    }
    const bool normal = m_PageEnum == Page::Normal;
    if (m_topRootWidget) KuiTools::SetActiveFast(m_topRootWidget, normal);
    if (m_ParamFrameSprite) {
        KuiTools::SetSpriteName(m_ParamFrameSprite, FrameSpriteOf(m_PageEnum));
        KuiTools::SetActiveFast(m_ParamFrameSprite, true);
        const Vector2 size = normal ? kNormalFrameSize : kParamFrameSize;
        m_ParamFrameSprite->SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        // Only the height is replaced; x and z stay as the layout has them.
        Vector3 local = m_ParamFrameSprite->Object().LocalPosition();
        local.y = normal ? kNormalFrameY : kParamFrameY;
        m_ParamFrameSprite->Object().SetLocalPosition(local);
    }
    switch (m_PageEnum) {
        case Page::BattingParam: DrawBattingParam(); break;
        case Page::FielderPosition: DrawFielderPosition(); break;
        case Page::PitcherParam: DrawPitcherParam(); break;
        case Page::PitcherBreaking: DrawPitcherBreaking(); break;
        case Page::FielderRecode: DrawFielderRecode(); break;
        case Page::PitcherRecode: DrawPitcherRecode(); break;
        default:
            // The plain face uses nothing from the pools, so both are cleared of the last page's
            // figures.
            HideRanksFrom(0);
            HideLabelsFrom(0);
            break;
    }
    if (m_NewObject && !normal) m_NewObject->SetActive(false);
}

void UIOPlayerParamIcon::UpdateMainMode() {
    if (m_MainMode == MainMode::Material) {
        if (m_topRootWidget) KuiTools::SetActiveFast(m_topRootWidget, false);
        if (m_ParamFrameSprite) KuiTools::SetActiveFast(m_ParamFrameSprite, false);
        if (m_EvolveObject) m_EvolveObject->SetActive(false);
        if (m_MaterialRootObj) m_MaterialRootObj->SetActive(true);
        if (m_MaterialTexture && m_UserChara && m_UserChara->c) {
            // The picture's bundle is chosen by profile id: 12 loads from "UI/EvolveCard/12".
            // Without a card the texture is left unchanged.
            m_MaterialTexture->SetAssetBundle(Format("UI/EvolveCard/{0}", m_UserChara->c->profileId), "icon");
        }
        return;
    }
    if (m_topRootWidget) KuiTools::SetActiveFast(m_topRootWidget, true);
    if (m_ParamFrameSprite) KuiTools::SetActiveFast(m_ParamFrameSprite, true);
    if (m_MaterialRootObj) m_MaterialRootObj->SetActive(false);
    // OtherOrder needs a full redraw, which also sets the top part according to the page, after
    // the line above has switched it on.
    if (m_MainMode == MainMode::OtherOrder) OnUpdateParam();
}

void UIOPlayerParamIcon::DrawParamRank(const Ref<Engine::Sprite>& sprite, const Vector3& position, Rank rank,
                                       bool hideG) {
    if (!sprite) return;
    // DISABLE stands for no rank and hides the sprite. With `hideG`, which the position page
    // passes, rank G is left blank as well.
    if (rank == Rank::DISABLE || (hideG && rank == Rank::G)) {
        KuiTools::SetActiveFast(sprite, false);
        return;
    }
    KuiTools::SetActiveFast(sprite, true);
    KuiTools::SetSpriteName(sprite, RankSpriteName(rank));
    sprite->Object().SetLocalPosition(position);
}

void UIOPlayerParamIcon::DrawRank(const Ref<Engine::Sprite>& sprite, const Vector3& position,
                                  const std::array<Rank, 10>& rankMap, int index, bool hideG) {
    // The index comes from a position number. One outside 0 to 9 counts as DISABLE, which hides
    // the sprite instead of reading beyond the array.
    const Rank rank = index >= 0 && index < static_cast<int>(rankMap.size()) ? rankMap[index] : Rank::DISABLE;
    DrawParamRank(sprite, position, rank, hideG);
}

void UIOPlayerParamIcon::DrawParamValue(const Ref<Engine::Label>& label,
                                        const UIOPlayerParamIconLocator::LabelSetting& setting,
                                        const std::string& value) {
    if (!label) return;
    KuiTools::SetActiveFast(label, true);
    label->SetText(value);
    // A pooled label serves pages with different layouts, so each setting is written on every
    // draw; one left out would carry over from the last page. The cast drops fractions: a width of
    // 40.7 becomes 40.
    label->SetSize(static_cast<int>(setting.size.x), static_cast<int>(setting.size.y));
    label->SetAlign(setting.alignment);
    label->SetPivot(setting.pivot);
    label->SetFontSize(setting.fontSize);
    label->Object().SetLocalPosition(setting.positon);
}

void UIOPlayerParamIcon::HideRanksFrom(size_t index) {
    // Index 0 clears the whole pool. An index at or past its end does nothing, so callers may pass
    // a locator count larger than the pool.
    for (size_t i = index; i < m_ParamRankPool.size(); ++i) {
        if (m_ParamRankPool[i]) KuiTools::SetActiveFast(m_ParamRankPool[i], false);
    }
}

void UIOPlayerParamIcon::HideLabelsFrom(size_t index) {
    for (size_t i = index; i < m_ParamLabelPool.size(); ++i) {
        if (m_ParamLabelPool[i]) KuiTools::SetActiveFast(m_ParamLabelPool[i], false);
    }
}

void UIOPlayerParamIcon::DrawBattingParam() {
    if (!m_ParamWidgetLocator) return;
    const std::vector<Vector3>& locators = m_ParamWidgetLocator->FielderParamRankLocator();
    const UserCharaParamModel* p = m_UserChara && m_UserChara->p ? m_UserChara->p.get() : nullptr;
    // The order is fixed by the locator's list: entry 0 is placed at the first point, and so on.
    // Reordering one side alone would put ranks under the wrong headings. Without parameters all
    // five are DISABLE and their sprites are hidden.
    const std::array<Rank, 5> ranks{p ? p->MeetRank() : Rank::DISABLE, p ? p->PowerRank() : Rank::DISABLE,
                                    p ? p->RunningRank() : Rank::DISABLE, p ? p->ThrowingRank() : Rank::DISABLE,
                                    p ? p->DefenseRank() : Rank::DISABLE};
    // Bounded by the shortest of the three lists, so a layout with fewer points or sprites drops
    // the last ranks.
    for (size_t i = 0; i < ranks.size() && i < locators.size() && i < m_ParamRankPool.size(); ++i) {
        DrawParamRank(m_ParamRankPool[i], locators[i], ranks[i], false);
    }
    HideRanksFrom(locators.size());
    HideLabelsFrom(0);
}

void UIOPlayerParamIcon::DrawFielderPosition() {
    if (!m_ParamWidgetLocator) return;
    std::array<Rank, 10> rankMap{};
    // Positions the player has no entry for must count as unranked, so the map starts out filled
    // with DISABLE and not with the enum's zero value.
    rankMap.fill(Rank::DISABLE);
    if (m_UserChara && m_UserChara->p) {
        const UserCharaParamModel& p = *m_UserChara->p;
        for (const UserCharaParamModel::UserCharaFielder& entry : p.fielders) {
            const int index = static_cast<int>(entry.position);
            if (index >= 0 && index < static_cast<int>(rankMap.size())) {
                // The map is indexed by position number: an entry for position 3 fills rankMap[3],
                // and the locator marked with position 3 reads it below, wherever it stands in the
                // list.
                rankMap[index] = p.GetFielderByPosition(entry.position).rank;
            }
        }
    }
    const auto& locators = m_ParamWidgetLocator->PositionRankLocator();
    for (size_t i = 0; i < locators.size() && i < m_ParamRankPool.size(); ++i) {
        DrawRank(m_ParamRankPool[i], locators[i].locator, rankMap, static_cast<int>(locators[i].position), true);
    }
    HideLabelsFrom(0);
}

void UIOPlayerParamIcon::DrawPitcherParam() {
    if (!m_ParamWidgetLocator) return;
    const UserCharaParamModel* p = m_UserChara && m_UserChara->p ? m_UserChara->p.get() : nullptr;
    std::array<Rank, 3> roleRanks{Rank::DISABLE, Rank::DISABLE, Rank::DISABLE};
    if (p && m_UserChara->c) {
        const int main = static_cast<int>(m_UserChara->c->mainPosition);
        // The main role decides which aptitude is drawn. A starter fills the first entry; a
        // reliever or closer fills the second with the greater of the two ranks, the reliever's on
        // a tie. The entry not filled stays DISABLE, so its sprite is hidden.
        if (main == static_cast<int>(Baseball::Pitcher::STARTER)) {
            roleRanks[0] = p->GetPitcherSuitable(Baseball::Pitcher::STARTER).rank;
        } else if (main == static_cast<int>(Baseball::Pitcher::RELIEVER) ||
                   main == static_cast<int>(Baseball::Pitcher::CLOSER)) {
            const Rank reliever = p->GetPitcherSuitable(Baseball::Pitcher::RELIEVER).rank;
            const Rank closer = p->GetPitcherSuitable(Baseball::Pitcher::CLOSER).rank;
            roleRanks[1] = closer > reliever ? closer : reliever;
        }
    }
    if (!m_ParamLabelPool.empty()) {
        // The speed is the page's one label, so the rest of the pool is cleared below. Without
        // parameters its text is empty.
        DrawParamValue(m_ParamLabelPool[0], m_ParamWidgetLocator->PitcherParamSpeedLabelSetting(),
                       p ? Format("{0}", p->speed) : std::string());
    }
    HideLabelsFrom(1);
    const std::vector<Vector3>& locators = m_ParamWidgetLocator->PitcherParamRankLocator();
    // Matches the locator's order: control, stamina, starter, then reliever or closer.
    const std::array<Rank, 4> ranks{p ? p->ControlRank() : Rank::DISABLE, p ? p->StaminaRank() : Rank::DISABLE,
                                    roleRanks[0], roleRanks[1]};
    for (size_t i = 0; i < ranks.size() && i < locators.size() && i < m_ParamRankPool.size(); ++i) {
        DrawParamRank(m_ParamRankPool[i], locators[i], ranks[i], false);
    }
    HideRanksFrom(locators.size());
}

void UIOPlayerParamIcon::DrawPitcherBreaking() {
    if (!m_ParamWidgetLocator) return;
    std::array<Rank, kBreakingSlots> slots{};
    // Slots stay DISABLE, and so hidden, when the player has no breaking balls or the pitch data
    // is not there.
    slots.fill(Rank::DISABLE);
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const std::shared_ptr<PitchInfo> pitches = data ? data->PitchData() : nullptr;
    if (m_UserChara && m_UserChara->p && !m_UserChara->p->breakings.empty() && pitches && m_UserChara->c) {
        const UserCharaParamModel& p = *m_UserChara->p;
        const bool left = m_UserChara->c->pitchingHand == Baseball::Hand::LEFT;
        for (int i = 0; i < kBreakingSlots; ++i) {
            // Left-handers are mirrored. Slots 0 to 4 stand for categories 2 to 6 for a
            // right-hander and 6 down to 2 for a left-hander; slot 2 is category 4 for both.
            const auto category = static_cast<PitchCategory>(left ? 6 - i : i + 2);
            const PitchParameter& pitch = pitches->SearchByCategory(p.breakings, category);
            slots[i] = p.GetBreakingByType(pitch.Id).Rank();
        }
    }
    const auto& locators = m_ParamWidgetLocator->BreakingRankLocator();
    for (size_t i = 0; i < locators.size() && i < m_ParamRankPool.size(); ++i) {
        // The slot is chosen by the locator's direction and not by its place in the list, so
        // locators can be reordered freely.
        DrawParamRank(m_ParamRankPool[i], locators[i].locator, slots[BreakingSlotOf(locators[i].direction)], false);
    }
    HideRanksFrom(locators.size());
    HideLabelsFrom(0);
}

void UIOPlayerParamIcon::DrawFielderRecode() {
    if (!m_ParamWidgetLocator) return;
    const UserCharaRecentRecordModel* rr = m_UserChara && m_UserChara->rr ? m_UserChara->rr.get() : nullptr;
    // In the order of the label settings: average, hits, home runs, runs batted in, steals. A
    // player without this record shows "-" in all five.
    const std::array<std::string, 5> values{rr ? Baseball::Logic::Format::ToRateString(rr->BattingAverage()) : "-",
                                            rr ? Format("{0}", rr->hits) : "-", rr ? Format("{0}", rr->homeRuns) : "-",
                                            rr ? Format("{0}", rr->rbi) : "-", rr ? Format("{0}", rr->steal) : "-"};
    const auto& settings = m_ParamWidgetLocator->FielderRecodeLabelSetting();
    for (size_t i = 0; i < values.size() && i < settings.size() && i < m_ParamLabelPool.size(); ++i) {
        DrawParamValue(m_ParamLabelPool[i], settings[i], values[i]);
    }
    // This page has labels only, so ranks left by another page are cleared.
    HideRanksFrom(0);
}

void UIOPlayerParamIcon::DrawPitcherRecode() {
    if (!m_ParamWidgetLocator) return;
    const UserCharaRecentRecordModel* rr = m_UserChara && m_UserChara->rr ? m_UserChara->rr.get() : nullptr;
    std::string era = "-";
    if (rr) {
        // An earned run average divides by the outs made, so none at all needs its own answer:
        // "99.99" if runs were allowed, "-" if not. With one out or more, Era() gives the figure.
        if (rr->outCount == 0) {
            era = rr->earnedRun != 0 ? "99.99" : "-";
        } else {
            era = Baseball::Logic::Format::ToEraString(rr->Era());
        }
    }
    // The label settings follow this order: wins, earned run average, holds, strikeouts, saves.
    const std::array<std::string, 5> values{rr ? Format("{0}", rr->win) : "-", era, rr ? Format("{0}", rr->hold) : "-",
                                            rr ? Format("{0}", rr->strikeout) : "-",
                                            rr ? Format("{0}", rr->save) : "-"};
    const auto& settings = m_ParamWidgetLocator->PitcherRecodeLabelSetting();
    for (size_t i = 0; i < values.size() && i < settings.size() && i < m_ParamLabelPool.size(); ++i) {
        DrawParamValue(m_ParamLabelPool[i], settings[i], values[i]);
    }
    HideRanksFrom(0);
}

}  // namespace Korvex
