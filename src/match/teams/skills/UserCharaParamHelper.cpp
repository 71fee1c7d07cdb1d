/*
 * Reads single parameters and ranks from a card by kind, and keeps three snapshots of a player's
 * parameters for comparison. SetParam starts all three from the card; the two later setters then
 * overwrite their own snapshot with the player's current values. Call each of them at the moment
 * its stage has been applied to the player, since they copy whatever the player holds then.
 */
#include "src/match/teams/skills/UserCharaParamHelper.h"

#include <algorithm>

#include "src/data/teams/PlayerInfo.h"

namespace Korvex {

namespace CharaParamUtil {

int GetParam(const UserCharaDataModel& card, ParamType type) {
    // A card without parameters reads as 0, the same answer as for None and Breaking, so 0 alone
    // does not tell the cases apart.
    if (!card.p) return 0;
    const UserCharaParamModel& p = *card.p;
    switch (type) {
        case ParamType::Meet: return p.meet;
        case ParamType::Power: return p.power;
        case ParamType::Running: return p.running;
        case ParamType::Throwing: return p.throwing;
        case ParamType::Defense: return p.defense;
        case ParamType::MaxSpeed: return p.speed;
        case ParamType::Control: return p.control;
        case ParamType::Stamina: return p.stamina;
        default: return 0;
    }
}

Baseball::Rank GetParamRank(const UserCharaDataModel& card, ParamType type, Baseball::Position) {
    if (!card.p) return Baseball::Rank::DISABLE;
    const UserCharaParamModel& p = *card.p;
    switch (type) {
        case ParamType::Meet: return p.MeetRank();
        case ParamType::Power: return p.PowerRank();
        case ParamType::Running: return p.RunningRank();
        case ParamType::Throwing: return p.ThrowingRank();
        case ParamType::Defense: return p.DefenseRank();
        case ParamType::Control: return p.ControlRank();
        case ParamType::Stamina: return p.StaminaRank();
        // MaxSpeed ends here too: it has a value in GetParam but no rank.
        default: return Baseball::Rank::DISABLE;
    }
}

const UserCharaDeckModel* GetUserCharaDeck(const UserCharaDataModel& card, Baseball::Deck deck) {
    const auto found = std::ranges::find(card.d, deck, &UserCharaDeckModel::deck);
    // The pointer leads into the card's own list, so it holds only as long as the card lives and
    // that list is not changed.
    return found == card.d.end() ? nullptr : &*found;
}

int GetAdditionalValue(ParamType type, int evolveLevel) {
    // Level 3 adds 3 to MaxSpeed and 45 to any other kind.
    return type == ParamType::MaxSpeed ? evolveLevel : evolveLevel * 15;
}

}  // namespace CharaParamUtil

namespace {

void CopyPlayer(const PlayerInfo& player, UserCharaParamModel& snapshot) {
    snapshot.meet = player.Meet();
    snapshot.power = player.Power();
    snapshot.running = player.Running();
    snapshot.defense = player.Defense();
    snapshot.throwing = player.Throwing();
    snapshot.speed = player.Speed();
    snapshot.control = player.Control();
    snapshot.stamina = player.Stamina();
    snapshot.breakings = player.UserCharaBraking();  // copies of the slots, as many as there are
}

}  // namespace

void UserCharaParamHelper::SetParam(const UserCharaParamModel& model) {
    // Three separate clones are needed: with a shared one, CopyPlayer would change the card's
    // values along with the later stage.
    m_param = model.Clone();
    m_paramWithSoul = model.Clone();
    m_paramWithSoulAndSkill = model.Clone();
}

void UserCharaParamHelper::SetParamWithSoul(const PlayerInfo& player) {
    // Allocates only when SetParam has not run. Otherwise the existing object is overwritten in
    // place, and holders of the pointer from paramWithSoul() see the new values.
    if (!m_paramWithSoul) m_paramWithSoul = std::make_shared<UserCharaParamModel>();
    CopyPlayer(player, *m_paramWithSoul);
}

void UserCharaParamHelper::SetParamWithSoulAndSkill(const PlayerInfo& player) {
    // Filled apart from the soul snapshot, which keeps its earlier values for comparison.
    if (!m_paramWithSoulAndSkill) m_paramWithSoulAndSkill = std::make_shared<UserCharaParamModel>();
    CopyPlayer(player, *m_paramWithSoulAndSkill);
}

bool UserCharaParamHelper::IsDifferenceNormalAndSoul() const {
    // With either snapshot absent there is nothing to compare, which counts as no difference.
    if (!m_param || !m_paramWithSoul) return false;
    // A change in running, defense, throwing, stamina or breakings alone gives false.
    return m_param->power != m_paramWithSoul->power || m_param->meet != m_paramWithSoul->meet ||
           m_param->control != m_paramWithSoul->control || m_param->speed != m_paramWithSoul->speed;
}

}  // namespace Korvex
