/*
 * Fills one of two comparison panels with the player picked for an exchange. Draw is the centre:
 * it takes its own pick and the opposite one from the icon manager, falls back to the placeholder
 * when its own is missing, and otherwise chooses between the pitching half and the fielding half.
 * Setup must run first for a second panel, because the stored number decides which pick counts as
 * its own. The panel keeps no player between calls, so it shows a changed pick only after another
 * Draw.
 */
#include "src/outgame/dugout/ui/order/DugoutOrderStatus.h"

#include "engine/base/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/core/text/MessageManager.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/data/baseball/PitchInfo.h"
#include "src/data/records/CardRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/dugout/players/DugoutIconManager.h"
#include "src/outgame/dugout/players/DugoutPlayerIconContainer.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(DugoutOrderStatus)

namespace {

using ExtensionMethod::SetActive;

using Baseball::Position;

// Compares numeric values, so it relies on the enum keeping CATCHER to RIGHT and BENCH_FIELDER_1
// to BENCH_FIELDER_6 as unbroken runs. A new position placed inside either run would count as a
// fielder's without any change here.
bool IsFielderPlace(Position place) {
    const int value = static_cast<int>(place);
    // The fielders' places, the bench and the designated hitter.
    return (value >= static_cast<int>(Position::CATCHER) && value <= static_cast<int>(Position::RIGHT)) ||
           (value >= static_cast<int>(Position::BENCH_FIELDER_1) &&
            value <= static_cast<int>(Position::BENCH_FIELDER_6)) ||
           place == Position::DH;
}

}  // namespace

// Stores the number and swaps the badge sprite; 2 gives "dugout_icon_number_2". The rest of the
// panel is left alone until Draw.
void DugoutOrderStatus::Setup(int number) {
    m_Number = number;
    if (m_NumberSprite) m_NumberSprite->SetSpriteName("dugout_icon_number_" + std::to_string(number));
}

// Reads the object's own active flag, which Draw sets only when it has a player. The empty branch
// hides the frame and leaves this flag as the last drawn player set it.
bool DugoutOrderStatus::IsPitcherShown() const {
    return m_PitcherObject && m_PitcherObject->ActiveSelf();
}

// NONE names no place to judge by, so the player's own ability decides. Any other place that is
// not a fielder's counts as a pitcher's.
bool DugoutOrderStatus::ShowsPitching(Position place, const UserCharaParamModel& params) {
    if (place == Position::NONE) return params.EnablePitcher();
    return !IsFielderPlace(place);
}

// Gives 2, 3, 4, 5, 6 for a right-hander and 6, 5, 4, 3, 2 for a left-hander. The middle entry is
// 4 for both, so only the sides swap. The index matches the left-to-right sprite array in Draw.
std::array<int, 5> DugoutOrderStatus::BreakingCategories(Baseball::Hand pitchingHand) {
    std::array<int, 5> categories{};
    for (int i = 0; i < 5; ++i) {
        categories[static_cast<size_t>(i)] = pitchingHand == Baseball::Hand::LEFT ? 6 - i : i + 2;
    }
    return categories;
}

// Builds the sprite name from the enumerator's spelling, so renaming a Rank enumerator also
// changes which sprite is looked up.
void DugoutOrderStatus::DrawRank(const Ref<Engine::Sprite>& sprite, Baseball::Rank rank) {
    if (sprite) sprite->SetSpriteName("common_icon_capability_" + std::string(EnumName(rank)));
}

// DISABLE stands for no pitch in that direction and hides the sprite. The sprite is switched on
// again for any other rank, since the previous player may have left it hidden.
void DugoutOrderStatus::DrawBreakingRank(const Ref<Engine::Sprite>& sprite, Baseball::Rank rank) {
    if (!sprite) return;
    sprite->Object().SetActive(rank != Baseball::Rank::DISABLE);
    if (rank != Baseball::Rank::DISABLE) sprite->SetSpriteName(KuiTools::GetRankIconSpriteName(rank));
}

void DugoutOrderStatus::Draw() {
    const Ref<DugoutIconManager> icons = DugoutIconManager::I();
    // Number 1 reads the first pick, and every other number reads the second.
    const Ref<DugoutPlayerIconContainer> chosen =
        icons ? (m_Number == 1 ? icons->ChangeIcon1() : icons->ChangeIcon2()) : nullptr;
    const Ref<DugoutPlayerIconContainer> other =
        icons ? (m_Number == 1 ? icons->ChangeIcon2() : icons->ChangeIcon1()) : nullptr;
    const CardPtr player = chosen ? chosen->UserChara() : nullptr;
    if (!player || !player->c || !player->p) {
        SetActive(m_EmptyObject, true);
        SetActive(m_FrameObject, false);
        // Panel 1 shows the hint whenever it is empty. Panel 2 shows it only once a first player
        // is chosen, so the two empty panels never both ask for a choice.
        SetActive(m_NextObject, m_Number == 1 || (icons && icons->ChangeIcon1()));
        return;
    }
    SetActive(m_EmptyObject, false);
    SetActive(m_FrameObject, true);
    const Position place = chosen->Position();
    // The label shows the player's main position, not the place he stands on, and keeps only the
    // first character of the short name.
    if (m_PositionLabel && MessageManager::IsValid()) {
        const std::string name = MessageManager::I()->GetMessage(
            "POSITION_SHORT_" + std::to_string(static_cast<int>(player->c->mainPosition)));
        m_PositionLabel->SetText(Engine::Text::Substring(name, 0, 1));
    }
    if (m_NameLabel) m_NameLabel->SetText(player->c->name);
    if (m_SoulLabel) m_SoulLabel->SetText(std::to_string(player->p->SoulByPosition(place)));
    // A farm player is judged by the other place in question, and without one by what he can play.
    const Position deciding = place != Position::NONE ? place : other ? other->Position() : Position::NONE;
    const bool pitching = ShowsPitching(deciding, *player->p);
    SetActive(m_PitcherObject, pitching);
    SetActive(m_FielderObject, !pitching);
    const UserCharaParamModel& params = *player->p;
    if (pitching) {
        if (m_SpeedLabel) m_SpeedLabel->SetText(std::to_string(params.speed));
        DrawRank(m_ControlRankSprite, params.ControlRank());
        DrawRank(m_StaminaRankSprite, params.StaminaRank());
        const std::array<Ref<Engine::Sprite>, 5> sprites{m_BreakingLeftRankSprite, m_BreakingDownLeftRankSprite,
                                                         m_BreakingDownRankSprite, m_BreakingDownRightRankSprite,
                                                         m_BreakingRightRankSprite};
        const std::shared_ptr<PitchInfo> pitches =
            GlobalDataManager::IsValid() ? GlobalDataManager::I()->PitchData() : nullptr;
        const std::array<int, 5> categories = BreakingCategories(player->c->pitchingHand);
        for (size_t i = 0; i < sprites.size(); ++i) {
            // Starts as DISABLE so that a direction without a pitch, or a missing pitch table,
            // hides its sprite instead of keeping the last player's rank.
            Baseball::Rank rank = Baseball::Rank::DISABLE;
            if (pitches) {
                const PitchParameter& pitch =
                    pitches->SearchByCategory(params.breakings, static_cast<PitchCategory>(categories[i]));
                // An Id of 0 means the search found no pitch of this category among the player's
                // own.
                if (pitch.Id != 0) rank = params.GetBreakingByType(pitch.Id).Rank();
            }
            DrawBreakingRank(sprites[i], rank);
        }
    } else {
        DrawRank(m_MeetRankSprite, params.MeetRank());
        DrawRank(m_PowerRankSprite, params.PowerRank());
        DrawRank(m_RunningRankSprite, params.RunningRank());
        DrawRank(m_ThrowingRankSprite, params.ThrowingRank());
        DrawRank(m_DefenseRankSprite, params.DefenseRank());
    }
}

}  // namespace Korvex
