#pragma once

#include <memory>

#include "src/core/base/Singleton.h"
#include "src/data/records/CardRecords.h"

namespace Korvex {

class PlayerInfo;

/// The kinds of a card's parameters.
NAMED_ENUM(ParamType, int, None, Meet, Power, Running, Throwing, Defense, MaxSpeed, Control, Stamina, Breaking)

/// Reading a card's parameters and ranks by kind.
namespace CharaParamUtil {

int GetParam(const UserCharaDataModel& card, ParamType type);
inline int GetPositionParam(const UserCharaDataModel&, ParamType) {
    return 0;
}
inline int GetDeckPositionParam(const UserCharaDataModel&, Baseball::Deck, ParamType) {
    return 0;
}
/// DISABLE for the kinds without a rank; the position does not matter.
Baseball::Rank GetParamRank(const UserCharaDataModel& card, ParamType type, Baseball::Position position);
/// The card's place in that deck, or null.
const UserCharaDeckModel* GetUserCharaDeck(const UserCharaDataModel& card, Baseball::Deck deck);
/// What evolution adds to a parameter.
int GetAdditionalValue(ParamType type, int evolveLevel);

}  // namespace CharaParamUtil

/// A player's parameters three times over: as on the card, after the soul duel, and after soul and skills.
class UserCharaParamHelper {
public:
    /// All three become copies of the card's parameters.
    void SetParam(const UserCharaParamModel& model);
    void SetParamWithSoul(const PlayerInfo& player);
    void SetParamWithSoulAndSkill(const PlayerInfo& player);
    /// Whether the soul duel changed the power, meet, control or speed.
    bool IsDifferenceNormalAndSoul() const;

    const std::shared_ptr<UserCharaParamModel>& param() const { return m_param; }
    const std::shared_ptr<UserCharaParamModel>& paramWithSoul() const { return m_paramWithSoul; }
    const std::shared_ptr<UserCharaParamModel>& paramWithSoulAndSkill() const { return m_paramWithSoulAndSkill; }

private:
    std::shared_ptr<UserCharaParamModel> m_param;
    std::shared_ptr<UserCharaParamModel> m_paramWithSoul;
    std::shared_ptr<UserCharaParamModel> m_paramWithSoulAndSkill;
};

/// The parameters of the batter at the plate.
class BatterCharaParamHelper final : public Singleton<BatterCharaParamHelper> {
public:
    UserCharaParamHelper param;
};

/// The parameters of the pitcher on the mound.
class PitcherCharaParamHelper final : public Singleton<PitcherCharaParamHelper> {
public:
    UserCharaParamHelper param;
};

}  // namespace Korvex
