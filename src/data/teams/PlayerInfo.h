#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Enum.h"
#include "src/Prelude.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/baseball/PitchType.h"
#include "src/data/records/CardRecords.h"

namespace Korvex {

class OrderInfo;
class PlayerStats;
class TeamInfo;

/// The directions in which the pitching screen shows a pitch breaking.
NAMED_ENUM(PitchUIDirection, int, Left, LeftDown, Down, RightDown, Right, Num)

/// A card as it takes part in a match: its statistics, its team and order entry, and working copies of its
/// parameters, which skills, souls and tiring overwrite. Everything in a match reads the current parameters here.
///
/// A card without its character or parameter record is refused: the player then has no statistics and no breaking
/// slots, its parameters are 0, and the card getters give empty values.
class PlayerInfo {
public:
    using Breaking = UserCharaParamModel::UserCharaBreaking;

    static constexpr int kBreakingSlots = 6;
    static constexpr int kLegacyCourses = 12;

    explicit PlayerInfo(CardPtr data);
    /// A player in a team of his own, outside a match, dressed as `team`.
    PlayerInfo(CardPtr data, const std::shared_ptr<UserAbstract>& user, Baseball::Team team);
    PlayerInfo(CardPtr data, Baseball::Team team);
    ~PlayerInfo();

    void Init(CardPtr data);
    void SetTeamInfo(Ref<TeamInfo> team, Ref<OrderInfo> order);
    Ref<TeamInfo> Team() const { return m_Team; }
    Ref<OrderInfo> Order() const { return m_Order; }
    const CardPtr& Data() const { return m_Data; }
    std::shared_ptr<PlayerStats> Stats() const;
    void SetStats(std::shared_ptr<PlayerStats> stats) { m_PlayerStats = std::move(stats); }

    // Back to the card's values.
    void Reset();
    void ResetPitching();
    void ResetBatting();
    void ResetBreakingBall();
    void ResetPractice();
    void ResetSoul();
    void ResetRunning();
    void ResetFielding();
    void ResetStamina();
    /// Draws the batter's weak and strong areas, then reads them.
    void InitPractice();

    // Working parameters.
    int Soul() const { return m_Soul; }
    void SetSoul(int value) { m_Soul = value; }
    int Speed() const { return m_Speed; }
    void SetSpeed(int value) { m_Speed = value; }
    int Control() const { return m_Control; }
    void SetControl(int value) { m_Control = value; }
    int Meet() const { return m_Meet; }
    void SetMeet(int value) { m_Meet = value; }
    int Power() const { return m_Power; }
    void SetPower(int value) { m_Power = value; }
    int Running() const { return m_Running; }
    void SetRunning(int value) { m_Running = value; }
    int Defense() const { return m_Defense; }
    void SetDefense(int value) { m_Defense = value; }
    int Throwing() const { return m_Throwing; }
    void SetThrowing(int value) { m_Throwing = value; }
    float BreakingCoef() const { return m_BreakingCoef; }
    void SetBreakingCoef(float value) { m_BreakingCoef = value; }
    /// The statistics' full real stamina, or the stamina parameter without statistics.
    int Stamina() const;
    void SetStamina(int value) { m_Stamina = value; }
    int GetAptitudeDefense() const { return Defense(); }

    // Kept in the statistics.
    bool IsUsed() const;
    /// None while the statistics hold NONE; the card's deck position without statistics.
    std::optional<Baseball::Position> Position() const;
    void SetPosition(Baseball::Position value);
    std::optional<int> Lineup() const;
    void SetLineup(int value);
    int CurrentStamina() const;
    void SetCurrentStamina(int value);
    int PitchingCount() const;
    void SetPitchingCount(int value);
    std::optional<uint64_t> ResponsibilityPitcherId() const;
    void SetResponsibilityPitcherId(std::optional<uint64_t> value);
    /// 100 without statistics.
    float StaminaRest() const;

    // Derived values.
    int SpeedParam() const;
    int DisplayPower() const { return (Meet() + Power()) / 2; }
    int DisplayPowerRaw() const { return (MeetRaw() + PowerRaw()) / 2; }
    int DisplayRunning() const { return Running(); }
    int DisplayRunningRaw() const;
    int Trajectory() const;
    int Ballistic() const;
    int SoulRaw() const;
    int SpeedRaw() const;
    int ControlRaw() const;
    int MeetRaw() const;
    int PowerRaw() const;
    /// The slot of a direction; null past the last slot.
    const Breaking* GetBreaking(PitchUIDirection direction) const;
    Breaking* GetBreaking(PitchUIDirection direction);
    /// The level of the first slot with that pitch, lowered by the breaking coefficient; 1 when none has it.
    int GetBreakingLevel(PitchType type) const;
    Baseball::Rank GetBreakingLevelRank(PitchUIDirection direction) const;
    /// One number for the breaking balls, by which the computer orders relievers.
    int GetBreakingParam() const;
    const std::vector<Breaking>& Courses() const { return m_UserCharaBraking; }
    const std::vector<Breaking>& UserCharaBraking() const { return m_UserCharaBraking; }
    std::vector<Breaking>& UserCharaBraking() { return m_UserCharaBraking; }
    void SetUserCharaBraking(std::vector<Breaking> value) { m_UserCharaBraking = std::move(value); }
    /// The slots' pitches at their places on a clock face.
    std::array<int, kLegacyCourses> CoursesLegacy() const;
    std::array<int, kLegacyCourses> CourseLevelsLegacy() const;
    Baseball::Rank GetPitcherMatchRank(Baseball::Pitcher pitcher) const;
    bool IsPitcherAptitude() const;
    RoleType PrimaryFieldRole() const;
    bool IsPitcher() const { return PrimaryFieldRole() == RoleType::Pitcher; }
    /// The soul the player would have at `position`, without storing it.
    int GetDefenseChangeSoul(Baseball::Position position) const;
    const UserCharaSkillModel* GetPassiveSkill(UserCharaSkillModel::SkillCategory category) const;
    const UserCharaSkillModel* GetPassiveSkill(int index) const;
    int UniformId() const;
    int Country() const;
    std::string ProfileName() const;
    std::string AssetName() const;
    std::string AnimationName(bool isBothFirst) const;
    std::string pitchingTypeString() const;

    // Ranks.
    Baseball::Rank StaminaRank() const;
    Baseball::Rank ControlRank() const;
    Baseball::Rank MeetRank() const;
    Baseball::Rank PowerRank() const;
    Baseball::Rank DisplayPowerRank() const;
    Baseball::Rank DisplayPowerRawRank() const;
    Baseball::Rank RunningRank() const;
    Baseball::Rank DisplayRunningRank() const;
    Baseball::Rank DisplayRunningRawRank() const;
    Baseball::Rank DefenseRank() const;
    Baseball::Rank ThrowingRank() const;

    // The card.
    uint64_t Id() const { return m_Data ? m_Data->id : 0; }
    int Level() const { return m_Data ? m_Data->level : 0; }
    bool Starter() const { return m_Data && m_Data->starter; }
    uint32_t ProfileId() const;
    std::string Name() const;
    std::string ShortName() const;
    std::string Number() const;
    std::string UniformName() const;
    Baseball::Hand PitchingHands() const;
    Baseball::Hand BattingHands() const;
    void SetBattingHands(Baseball::Hand value);
    int BaseRare() const;
    int PitcherType() const;
    int BatterType() const;
    int Height() const;
    void SetHeight(int value);
    int Weight() const;
    std::string ImagePath() const;
    std::string ImageName() const;
    std::string IconSmallThumbnailPath() const;
    std::string IconSmallThumbnailName() const;
    int Season() const;
    std::shared_ptr<RecordModel> Record() const;
    int Bat() const;
    int Glove() const;
    int BattingGlove() const;
    bool HasElbowProtector() const;
    bool HasKneeProtector() const;
    bool HasSocksIn() const;
    bool HasGrasses() const;
    void SetHair(uint8_t& frontHair, uint8_t& backHair, uint32_t& hairColor) const;

    /// Exchanges the two players' fielding positions; only this one's soul is recomputed.
    void SwapFielder(PlayerInfo& l);
    void SwapLineup(PlayerInfo& l);

    /// Whether the card plays in its own club's uniform rather than the side's.
    bool IsUseRealUniform = false;

private:
    int ComboBonus() const;
    int Lowered(int level) const;
    uint8_t BundleNumber() const;

    CardPtr m_Data;
    std::shared_ptr<PlayerStats> m_PlayerStats;
    std::vector<Breaking> m_UserCharaBraking;
    int m_Soul = 0;
    int m_Stamina = 0;
    int m_Speed = 0;
    float m_BreakingCoef = 0;
    int m_Control = 0;
    int m_Meet = 0;
    int m_Power = 0;
    int m_Running = 0;
    int m_Defense = 0;
    int m_Throwing = 0;
    Ref<TeamInfo> m_Team;
    Ref<OrderInfo> m_Order;
    std::shared_ptr<TeamInfo> m_OwnTeam;  // the team of a player outside a match
};

/// The player-role table: pitchers' slots give Pitcher, fielders their role, the rest Unassigned.
RoleType RoleOfPosition(std::optional<Baseball::Position> position);

/// Three pitcher-role levels.
struct PositionInfo {
    uint32_t m_PitcherStartingLevel = 0;
    uint32_t m_PitcherReliefLevel = 0;
    uint32_t m_PitcherCloserLevel = 0;
};

}  // namespace Korvex
