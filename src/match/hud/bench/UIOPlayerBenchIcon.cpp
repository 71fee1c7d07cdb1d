/*
 * Draws the players of the bench menu: the candidate slots of its list and the old and new player
 * of a change. Each UpdateIcon stores the player, fills a portrait that is created once and then
 * reused, and sets the rating sprites and labels through shared helpers. The two list icons also
 * keep the player for OnUpdate, which refreshes the rest indicator while he rests from a game. The
 * confirmation icon of the fielder change has no rest indicator and draws an empty plate for a
 * null player, whereas the list icons keep their last content.
 */
#include "src/match/hud/bench/UIOPlayerBenchIcon.h"

#include <array>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/data/records/CardRecords.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/bench/BenchText.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/cards/UIOPlayerIconBase.h"

namespace Korvex {

REGISTER(UIOPlayerBenchIcon)
REGISTER(UIPlayerBenchConfirmIcon)
REGISTER(UIOPlayerBenchDefenseIcon)
REGISTER(UIPlayerBenchConfirmDefenseIcon)

namespace {

using Baseball::Rank;

constexpr const char* kRankSpritePrefix = "common_icon_capability_";

std::string NumberText(int value) {
    return std::to_string(value);
}

// The result is a reference, so the empty card must be static to outlive the call.
const CardPtr& CardOf(const std::shared_ptr<PlayerInfo>& pi) {
    static const CardPtr kNone;
    return pi ? pi->Data() : kNone;
}

/// The portrait of `pi` under `root`: refilled when it exists, else made through the match panels.
void FillPortraitOf(Ref<UIOPlayerIconBase>& icon, Ref<SceneObject> root, const std::shared_ptr<PlayerInfo>& pi,
                    bool isSoulPlayerInfo, bool hideSoul) {
    // An existing portrait is just refilled: parenting and HideSoul happen once, at creation.
    // `root` and `hideSoul` therefore have no effect on later calls for the same icon.
    if (icon) {
        icon->UpdateIcon(pi, isSoulPlayerInfo);
        return;
    }
    const Ref<InGameUI> ui = InGameUI::I();
    icon = ui ? ui->InstantiatePlayerSimpleIcon(pi, isSoulPlayerInfo) : nullptr;
    if (!icon) return;
    if (root) icon->Object().SetParent(root, Keep::LocalValues);
    if (hideSoul) icon->HideSoul();
}

/// The rest indicator of a card: on with the time left and the share of the rest still to go, or off.
void FillRestOf(const CardPtr& card, bool isUseableAll, Ref<SceneObject> root, Ref<Engine::Sprite> progress,
                Ref<Engine::Label> remain) {
    // The time and the fill are written just while the player rests. Once the interval is over, or
    // with isUseableAll, the root goes off and the old values stay unseen beneath it.
    const bool resting = !isUseableAll && card && card->IsDuringGameInterval();
    if (resting) {
        KuiTools::SetLabelText(remain, UserCharaDataModel::GetTimeString(card->GetGameInterval()));
        KuiTools::SetFillAmount(progress, card->GameIntervalRate());
    }
    KuiTools::SetActive(root, resting);
}

}  // namespace

void SetBenchRankSprite(Ref<Engine::Sprite> sprite, Rank rank, bool hideDisabled) {
    if (!sprite) return;
    // With hideDisabled, DISABLE hides the sprite; without it, DISABLE is drawn with its own rank
    // sprite.
    const bool shown = !hideDisabled || rank != Rank::DISABLE;
    KuiTools::SetActive(sprite, shown);
    if (shown) KuiTools::SetSpriteName(sprite, KuiTools::GetRankIconSpriteName(rank));
}

std::string BenchHandText(const PlayerInfo& info) {
    const auto hand = [](Baseball::Hand value) {
        return BenchText::Get("HAND_" + NumberText(static_cast<int>(value)));
    };
    return BenchText::Get("HAND_FORMAT", hand(info.PitchingHands()), hand(info.BattingHands()));
}

void BenchAptitudeSprites::Fill(const PlayerInfo& info) const {
    // The array is indexed by fielding position, 0 to 9, and starts as DISABLE so that a position
    // the card does not list has a defined rank.
    std::array<Rank, 10> ranks{};
    ranks.fill(Rank::DISABLE);
    const CardPtr& card = info.Data();
    if (card && card->p) {
        for (const UserCharaParamModel::UserCharaFielder& fielder : card->p->fielders) {
            // The cast turns a negative position into a huge index, so the one comparison below
            // rejects values at both ends. If a position is listed twice, the later entry wins.
            const auto index = static_cast<size_t>(fielder.position);
            if (index < ranks.size()) ranks[index] = fielder.rank;
        }
    }
    const std::array<Ref<Engine::Sprite>, 8> sprites{catcher, first, second, third, shortstop, left, center, right};
    for (size_t i = 0; i < sprites.size(); ++i) {
        // The sprites start at the catcher, whose position number is 2, hence the offset:
        // sprites[0] takes ranks[2] and sprites[7], right field, takes ranks[9]. The order of the
        // sprite array must follow the position numbers.
        const Rank rank = ranks[i + 2];
        const bool shown = rank >= Rank::F;
        KuiTools::SetActive(sprites[i], shown);
        if (shown) KuiTools::SetSpriteName(sprites[i], kRankSpritePrefix + std::string(EnumName(rank)));
    }
}

// The list icon

void UIOPlayerBenchIcon::Initialize() {
    KuiTools::SetActive(m_During_a_BreakRoot, false);
}

void UIOPlayerBenchIcon::FillPortrait(const std::shared_ptr<PlayerInfo>& pi, bool isSoulPlayerInfo, bool hideSoul) {
    FillPortraitOf(m_playerIcon, m_iconRoot, pi, isSoulPlayerInfo, hideSoul);
}

void UIOPlayerBenchIcon::UpdateIcon(const std::shared_ptr<PlayerInfo>& pi, bool isPitcher, bool isUseableAll) {
    m_IsUseableAll = isUseableAll;
    m_player = pi;
    // A null player is stored but nothing is redrawn; the menu hides the icon of an empty slot
    // itself.
    if (!pi) return;
    // The portrait's own soul display is hidden because m_soulLabel shows the figure.
    FillPortrait(pi, false, true);
    if (!isPitcher) {
        BenchAptitudeSprites{m_catcherRankSprite, m_firstRankSprite, m_secondRankSprite, m_thirdRankSprite,
                             m_shortRankSprite,   m_leftRankSprite,  m_centerRankSprite, m_rightRankSprite}
            .Fill(*pi);
        SetBenchRankSprite(m_meetRankSprite, pi->MeetRank(), false);
        SetBenchRankSprite(m_powerRankSprite, pi->PowerRank(), false);
        SetBenchRankSprite(m_runningRankSprite, pi->RunningRank(), false);
        SetBenchRankSprite(m_throwingRankSprite, pi->ThrowingRank(), false);
        SetBenchRankSprite(m_defenseRankSprite, pi->DefenseRank(), false);
    } else {
        const std::array<Ref<Engine::Sprite>, 5> breaking{m_breakingLeftSprite, m_breakingDownLeftSprite,
                                                          m_breakingDownSprite, m_breakingDownRightSprite,
                                                          m_breakingRightSprite};
        for (size_t i = 0; i < breaking.size(); ++i) {
            // The array index is cast to the direction, so `breaking` must keep the order of
            // PitchUIDirection. A direction ranked DISABLE is hidden, unlike the other ratings.
            SetBenchRankSprite(breaking[i], pi->GetBreakingLevelRank(static_cast<PitchUIDirection>(i)), true);
        }
        KuiTools::SetLabelText(m_speedLabel, NumberText(pi->Speed()));
        SetBenchRankSprite(m_controllRankSprite, pi->ControlRank(), false);
        SetBenchRankSprite(m_staminaRankSprite, pi->StaminaRank(), false);
    }
    KuiTools::SetLabelText(m_handLabel, BenchHandText(*pi));
    KuiTools::SetLabelText(m_soulLabel, NumberText(pi->Soul()));
    KuiTools::SetActive(m_fielderRoot, !isPitcher);
    KuiTools::SetActive(m_pitcherRoot, isPitcher);
    UpdateRest();
}

void UIOPlayerBenchIcon::UpdateRest() {
    FillRestOf(CardOf(m_player), m_IsUseableAll, m_During_a_BreakRoot, m_ProgressSprite, m_RemainLabel);
}

void UIOPlayerBenchIcon::OnUpdate() {
    // Without a portrait or a card there is nothing to count down. Otherwise each update rewrites
    // the time left and also takes the indicator away when the rest ends.
    if (m_IsUseableAll || !m_playerIcon || !CardOf(m_player)) return;
    UpdateRest();
}

void UIPlayerBenchConfirmIcon::SetBg(bool isOld) {
    KuiTools::SetActive(m_oldBg, isOld);
    KuiTools::SetActive(m_newBg, !isOld);
}

// The fielder change's list icon

void UIOPlayerBenchDefenseIcon::Initialize() {
    KuiTools::SetActive(m_During_a_BreakRoot, false);
}

bool UIOPlayerBenchDefenseIcon::IsResting() const {
    const CardPtr& card = CardOf(m_player);
    return !m_IsUseableAll && card && card->IsDuringGameInterval();
}

void UIOPlayerBenchDefenseIcon::FillRest() {
    FillRestOf(CardOf(m_player), m_IsUseableAll, m_During_a_BreakRoot, m_ProgressSprite, m_RemainLabel);
}

void UIOPlayerBenchDefenseIcon::UpdateIcon(const std::shared_ptr<PlayerInfo>& pi, bool isPitcher, bool isUseableAll) {
    m_IsUseableAll = isUseableAll;
    m_player = pi;
    if (!pi) return;
    // The soul stays visible on this portrait, as this icon has no soul label of its own.
    FillPortraitOf(m_playerIcon, m_iconRoot, pi, true, false);
    if (isPitcher) {
        KuiTools::SetActive(m_fielderRoot, false);
    } else {
        BenchAptitudeSprites{m_catcherRankSprite, m_firstRankSprite, m_secondRankSprite, m_thirdRankSprite,
                             m_shortRankSprite,   m_leftRankSprite,  m_centerRankSprite, m_rightRankSprite}
            .Fill(*pi);
        SetBenchRankSprite(m_runningRankSprite, pi->RunningRank(), false);
        SetBenchRankSprite(m_throwingRankSprite, pi->ThrowingRank(), false);
        SetBenchRankSprite(m_defenseRankSprite, pi->DefenseRank(), false);
        KuiTools::SetActive(m_fielderRoot, true);
    }
    KuiTools::SetLabelText(m_handLabel, BenchHandText(*pi));
    FillRest();
}

void UIOPlayerBenchDefenseIcon::OnUpdate() {
    if (m_IsUseableAll || !m_playerIcon || !CardOf(m_player)) return;
    // The indicator is refilled on each update while the rest lasts. Afterwards it is switched off
    // once, and later updates find it inactive and do nothing.
    const bool resting = IsResting();
    const bool shown = m_During_a_BreakRoot && m_During_a_BreakRoot->ActiveSelf();
    if (resting) {
        FillRest();
    } else if (shown) {
        KuiTools::SetActive(m_During_a_BreakRoot, false);
    }
}

// The confirmation icon of the fielder change

void UIPlayerBenchConfirmDefenseIcon::SetBg(bool isOld) {
    KuiTools::SetActive(m_oldBg, isOld);
    KuiTools::SetActive(m_newBg, !isOld);
}

void UIPlayerBenchConfirmDefenseIcon::UpdateIcon(const std::shared_ptr<PlayerInfo>& pi, Baseball::Position, bool) {
    m_player = pi;
    KuiTools::SetActive(m_defaultRoot, pi != nullptr);
    KuiTools::SetActive(m_emptyRoot, pi == nullptr);
    // The active background tells whether this is the new or the old side, so SetBg has to run
    // before UpdateIcon for the empty plate to match. A missing m_newBg counts as old.
    const bool isNew = m_newBg && m_newBg->ActiveSelf();
    KuiTools::SetColor(m_emptyBg, isNew ? EMPTY_NEW_BG_COLOR : EMPTY_OLD_BG_COLOR);
    // Gives "ingame_text_bench" on the new side and "ingame_text_field" on the old one.
    KuiTools::SetSpriteName(m_EmptySprite, Engine::Format(EMPTY_FORMAT, isNew ? "bench" : "field"), true);
    if (!pi) return;
    FillPortraitOf(m_playerIcon, m_iconRoot, pi, false, true);
    BenchAptitudeSprites{m_catcherRankSprite, m_firstRankSprite, m_secondRankSprite, m_thirdRankSprite,
                         m_shortRankSprite,   m_leftRankSprite,  m_centerRankSprite, m_rightRankSprite}
        .Fill(*pi);
    SetBenchRankSprite(m_runningRankSprite, pi->RunningRank(), false);
    SetBenchRankSprite(m_throwingRankSprite, pi->ThrowingRank(), false);
    SetBenchRankSprite(m_defenseRankSprite, pi->DefenseRank(), false);
    KuiTools::SetLabelText(m_handLabel, BenchHandText(*pi));
    KuiTools::SetLabelText(m_soulLabel, NumberText(pi->Soul()));
    KuiTools::SetActive(m_fielderRoot, true);
}

}  // namespace Korvex
