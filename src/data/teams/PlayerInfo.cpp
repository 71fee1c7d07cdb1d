/*
 * Derives a match player's parameters from a card. Init takes the card, builds the statistics and
 * runs Reset, which copies the card's values into working members; setters overwrite those copies,
 * while ranks and derived numbers are worked out on each call. Position, lineup and pitching state
 * pass through to PlayerStats. The soul depends on the position and on the team's combos, so
 * ResetSoul has to run again after either changes. An accepted card has both its character and its
 * parameter record, which is why testing m_Data alone is enough before reading them.
 */
#include "src/data/teams/PlayerInfo.h"

#include <algorithm>
#include <cmath>

#include "src/core/base/Debug.h"
#include "src/data/baseball/BaseballLogic.h"
#include "src/data/baseball/KTool.h"
#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerStats.h"
#include "src/data/teams/TeamInfo.h"
#include "src/data/teams/TeamMatchHooks.h"

namespace Korvex {

namespace {

using Baseball::Position;
using Baseball::Logic::Param::ToRank;

/// Where each breaking slot sits on the clock face of the older pitch layout.
constexpr std::array<int, PlayerInfo::kBreakingSlots> kLegacyPlace = {0, 9, 7, 6, 5, 3};

}  // namespace

// Compares enum numbers, so the starters, the relievers and the fielders from CATCHER to RIGHT
// must each stay an unbroken run in Position.
RoleType RoleOfPosition(std::optional<Position> position) {
    if (!position) return RoleType::Unassigned;
    const int value = static_cast<int>(*position);
    if ((value >= static_cast<int>(Position::STARTER_1) && value <= static_cast<int>(Position::STARTER_5)) ||
        (value >= static_cast<int>(Position::RELIEVER_1) && value <= static_cast<int>(Position::RELIEVER_5)) ||
        *position == Position::CLOSER) {
        return RoleType::Pitcher;
    }
    if (value >= static_cast<int>(Position::CATCHER) && value <= static_cast<int>(Position::RIGHT)) {
        // Carries the distance from CATCHER over to RoleType: CATCHER itself gives Catcher, the
        // position after it the role after Catcher. Both enums must therefore list the fielders in
        // the same order.
        return static_cast<RoleType>(value - static_cast<int>(Position::CATCHER) + static_cast<int>(RoleType::Catcher));
    }
    if (*position == Position::DH) return RoleType::DH;
    return RoleType::Unassigned;
}

PlayerInfo::PlayerInfo(CardPtr data) {
    Init(std::move(data));
}

// Init runs before the team exists, so the soul it computes contains no combo bonus. m_OwnTeam
// holds the team that m_Team refers to.
PlayerInfo::PlayerInfo(CardPtr data, const std::shared_ptr<UserAbstract>& user, Baseball::Team team) {
    Init(std::move(data));
    m_OwnTeam = std::make_shared<TeamInfo>(user, CardList{}, 0, std::vector<ApplyCharaComboModel>{});
    m_OwnTeam->SetRealTeamId(static_cast<int>(team));
    m_Team = m_OwnTeam.get();
}

// The user is null when there is no global data manager.
PlayerInfo::PlayerInfo(CardPtr data, Baseball::Team team)
    : PlayerInfo(std::move(data), GlobalDataManager::IsValid() ? GlobalDataManager::I()->User() : nullptr, team) {}

PlayerInfo::~PlayerInfo() = default;

// A refused card returns before anything is changed, so a player who already had a card keeps it
// along with its statistics.
void PlayerInfo::Init(CardPtr data) {
    if (!data || !data->c || !data->p) {
        Debug::LogError("Invalid UserCharaDataModel in PlayerInfo");
        return;
    }
    m_Data = std::move(data);
    // Has to precede Reset: ResetSoul asks the statistics for the position, and ResetPractice
    // works on them directly.
    m_PlayerStats = std::make_shared<PlayerStats>(*m_Data);
    Reset();
    IsUseRealUniform = !(GlobalDataManager::IsValid() && GlobalDataManager::I()->IsSelectTeamUniform());
}

// Only stores the two references. The soul keeps the combo bonus of the earlier team until
// ResetSoul runs.
void PlayerInfo::SetTeamInfo(Ref<TeamInfo> team, Ref<OrderInfo> order) {
    m_Team = std::move(team);
    m_Order = std::move(order);
}

std::shared_ptr<PlayerStats> PlayerInfo::Stats() const {
    return m_PlayerStats;
}

// Restores the working parameters but leaves the position and lineup alone; ResetSoul reads that
// position, so the soul comes back for the place the player holds now.
void PlayerInfo::Reset() {
    ResetPitching();
    ResetBatting();
    ResetBreakingBall();
    ResetPractice();
    ResetSoul();
    ResetRunning();
    ResetFielding();
    ResetStamina();
}

void PlayerInfo::ResetPitching() {
    if (!m_Data) return;
    m_Speed = m_Data->p->speed;
    m_Control = m_Data->p->control;
}

void PlayerInfo::ResetBatting() {
    if (!m_Data) return;
    m_Meet = m_Data->p->meet;
    m_Power = m_Data->p->power;
}

void PlayerInfo::ResetBreakingBall() {
    if (!m_Data) return;
    // The pitching hand takes part in the arrangement, so slot order is not simply the order
    // stored on the card.
    const auto arrangement = KTool::GetBraking(m_Data->p->breakings, m_Data->c->pitchingHand);
    // Copies, so that lowering a slot never touches the card.
    m_UserCharaBraking.assign(arrangement.begin(), arrangement.end());
    // At 1 the levels read in full. The member starts at 0, which would turn every level into 0 if
    // this were not set.
    m_BreakingCoef = 1.0f;
}

void PlayerInfo::ResetPractice() {
    if (m_PlayerStats) m_PlayerStats->ResetStrikezoneArea(*m_Data->c);
}

void PlayerInfo::InitPractice() {
    if (!m_PlayerStats) return;
    m_PlayerStats->InitStrikezoneArea(*m_Data->c);
    ResetPractice();
}

// Adds up every combo that lists this card's id: membership in two combos worth 5 and 3 gives 8.
// Combos without a charaCombo record are passed over, and without a team the bonus is 0.
int PlayerInfo::ComboBonus() const {
    int bonus = 0;
    if (!m_Team) return bonus;
    for (const ApplyCharaComboModel& combo : m_Team->ApplyCharaComboList()) {
        if (combo.charaCombo &&
            std::ranges::find(combo.applyUserCharaIdList, Id()) != combo.applyUserCharaIdList.end()) {
            bonus += combo.charaCombo->addSoul;
        }
    }
    return bonus;
}

// Replaces whatever SetSoul stored. With a base of 70 at the current position and combos worth 5,
// the result is 75.
void PlayerInfo::ResetSoul() {
    if (!m_Data) return;
    const std::optional<Baseball::Position> position = Position();
    // Without a position there is nothing to adjust for, so the card's plain soul is used.
    int base = position ? m_Data->p->SoulByPosition(*position) : m_Data->p->soul;
    // A pinch hitter is not cut for the position he takes over.
    if (const auto& pinchHitter = TeamMatchHooks::Get().isPinchHitterOfInning; pinchHitter && pinchHitter(Id())) {
        base = m_Data->p->soul;
    }
    m_Soul = ComboBonus() + base;
}

// The current position only decides which base applies: a player who has none is rated at his
// plain soul, whatever position is asked about.
int PlayerInfo::GetDefenseChangeSoul(Baseball::Position position) const {
    if (!m_Data) return 0;
    return ComboBonus() + (Position() ? m_Data->p->SoulByPosition(position) : m_Data->p->soul);
}

void PlayerInfo::ResetRunning() {
    if (m_Data) m_Running = m_Data->p->running;
}

void PlayerInfo::ResetFielding() {
    if (!m_Data) return;
    m_Throwing = m_Data->p->throwing;
    m_Defense = m_Data->p->defense;
}

void PlayerInfo::ResetStamina() {
    if (m_Data) m_Stamina = m_Data->p->stamina;
}

// With statistics present their maximum hides m_Stamina, so a value given to SetStamina does not
// show up here.
int PlayerInfo::Stamina() const {
    return m_PlayerStats ? m_PlayerStats->MaxStamina() : m_Stamina;
}

bool PlayerInfo::IsUsed() const {
    return m_PlayerStats && m_PlayerStats->IsUsed();
}

std::optional<Baseball::Position> PlayerInfo::Position() const {
    if (!m_PlayerStats) return m_Data ? m_Data->CurrentPosition() : std::nullopt;
    const Baseball::Position position = m_PlayerStats->Position();
    return position == Baseball::Position::NONE ? std::nullopt : std::optional(position);
}

// Without statistics the value is dropped, as in the other setters that write to them.
void PlayerInfo::SetPosition(Baseball::Position value) {
    if (m_PlayerStats) m_PlayerStats->SetPosition(value);
}

std::optional<int> PlayerInfo::Lineup() const {
    if (m_PlayerStats) return m_PlayerStats->Lineup();
    const UserCharaDeckModel* deck = m_Data ? m_Data->CurrentDeck() : nullptr;
    return deck ? deck->lineup : std::nullopt;
}

void PlayerInfo::SetLineup(int value) {
    if (m_PlayerStats) m_PlayerStats->SetLineup(value);
}

// The fallback is the card's own stamina, not the working copy that SetStamina changes.
int PlayerInfo::CurrentStamina() const {
    if (m_PlayerStats) return m_PlayerStats->CurrentStamina();
    return m_Data ? m_Data->p->stamina : 0;
}

void PlayerInfo::SetCurrentStamina(int value) {
    if (m_PlayerStats) m_PlayerStats->SetCurrentStamina(value);
}

int PlayerInfo::PitchingCount() const {
    return m_PlayerStats ? m_PlayerStats->PitchingCount() : 0;
}

void PlayerInfo::SetPitchingCount(int value) {
    if (m_PlayerStats) m_PlayerStats->SetPitchingCount(value);
}

std::optional<uint64_t> PlayerInfo::ResponsibilityPitcherId() const {
    return m_PlayerStats ? m_PlayerStats->ResponsibilityPitcherId() : std::nullopt;
}

void PlayerInfo::SetResponsibilityPitcherId(std::optional<uint64_t> value) {
    if (m_PlayerStats) m_PlayerStats->SetResponsibilityPitcherId(value);
}

float PlayerInfo::StaminaRest() const {
    return m_PlayerStats ? m_PlayerStats->StaminaRest() : 100.0f;
}

// Speed 150 gives 60 and each step adds or removes 20: 155 gives 160, 147 gives 0, and anything
// slower is held at 0. There is no upper limit.
int PlayerInfo::SpeedParam() const {
    return std::max(0, 60 + 20 * (Speed() - 150));
}

int PlayerInfo::DisplayRunningRaw() const {
    return m_Data ? m_Data->p->running : 0;
}

// Keeps the card's value within 1 to 5, so a refused card, whose Ballistic is 0, still yields 1.
int PlayerInfo::Trajectory() const {
    return std::clamp(Ballistic(), 1, 5);
}

int PlayerInfo::Ballistic() const {
    return m_Data ? m_Data->p->trajectory : 0;
}

// This and the Raw getters below read the card itself, so changes to the working copies do not
// affect them.
int PlayerInfo::SoulRaw() const {
    return m_Data ? m_Data->p->soul : 0;
}

int PlayerInfo::SpeedRaw() const {
    return m_Data ? m_Data->p->speed : 0;
}

int PlayerInfo::ControlRaw() const {
    return m_Data ? m_Data->p->control : 0;
}

int PlayerInfo::MeetRaw() const {
    return m_Data ? m_Data->p->meet : 0;
}

int PlayerInfo::PowerRaw() const {
    return m_Data ? m_Data->p->power : 0;
}

// Rounds down after scaling: level 50 at a coefficient of 0.75 is 37.5 and becomes 37. The stored
// slot keeps its full level, so changing the coefficient never accumulates.
int PlayerInfo::Lowered(int level) const {
    return static_cast<int>(std::floor(static_cast<float>(level) * m_BreakingCoef));
}

// Direction value 0 reads slot 1, and slot 0 is reached only by -1. The pointer leads into the
// working list, so it must not be kept across ResetBreakingBall or SetUserCharaBraking.
const PlayerInfo::Breaking* PlayerInfo::GetBreaking(PitchUIDirection direction) const {
    const int slot = static_cast<int>(direction) + 1;
    return slot >= 0 && slot < std::ssize(m_UserCharaBraking) ? &m_UserCharaBraking[slot] : nullptr;
}

PlayerInfo::Breaking* PlayerInfo::GetBreaking(PitchUIDirection direction) {
    // Shares the lookup with the const overload; the cast only takes off the const that as_const
    // put on.
    return const_cast<Breaking*>(std::as_const(*this).GetBreaking(direction));
}

// The 1 applies only to a pitch that is not found. A slot that is found can go lower: level 1 at a
// coefficient of 0.5 gives 0.
int PlayerInfo::GetBreakingLevel(PitchType type) const {
    const auto slot = std::ranges::find(m_UserCharaBraking, static_cast<uint8_t>(type), &Breaking::breaking);
    return slot == m_UserCharaBraking.end() ? 1 : Lowered(slot->level);
}

// A direction without a slot is ranked as level 0.
Baseball::Rank PlayerInfo::GetBreakingLevelRank(PitchUIDirection direction) const {
    const Breaking* slot = GetBreaking(direction);
    return ToRank(slot ? Lowered(slot->level) : 0);
}

// Takes the whole-number average of the lowered levels and adds 20 for each slot that is not
// Straight. Five such slots at 60, 40, 0, 0 and 0, with a coefficient of 1, give 100 / 5 + 20 * 5
// = 120.
int PlayerInfo::GetBreakingParam() const {
    int sum = 0;
    int count = 0;
    for (const Breaking& slot : m_UserCharaBraking) {
        if (slot.breaking == static_cast<uint8_t>(PitchType::Straight)) continue;
        sum += Lowered(slot.level);  // empty slots count too
        ++count;
    }
    return count == 0 ? 0 : sum / count + 20 * count;  // no slots: a refused card has no breaking balls
}

// Slot 1 lands at place 9 and slot 5 at place 3; places that no slot maps to stay 0.
std::array<int, PlayerInfo::kLegacyCourses> PlayerInfo::CoursesLegacy() const {
    std::array<int, kLegacyCourses> courses{};
    // Both limits are needed because SetUserCharaBraking accepts a list of any length: a short one
    // leaves places at 0, and slots past the sixth are ignored.
    for (size_t slot = 0; slot < m_UserCharaBraking.size() && slot < kLegacyPlace.size(); ++slot) {
        courses[kLegacyPlace[slot]] = m_UserCharaBraking[slot].breaking;
    }
    return courses;
}

// Uses the same places as CoursesLegacy, so one index in both arrays means the same slot. The
// levels are already lowered by the coefficient.
std::array<int, PlayerInfo::kLegacyCourses> PlayerInfo::CourseLevelsLegacy() const {
    std::array<int, kLegacyCourses> levels{};
    for (size_t slot = 0; slot < m_UserCharaBraking.size() && slot < kLegacyPlace.size(); ++slot) {
        levels[kLegacyPlace[slot]] = Lowered(m_UserCharaBraking[slot].level);
    }
    return levels;
}

// A pitching role the card does not list counts as rank G.
Baseball::Rank PlayerInfo::GetPitcherMatchRank(Baseball::Pitcher pitcher) const {
    if (!m_Data) return Baseball::Rank::G;
    const auto& pitchers = m_Data->p->pitchers;
    const auto found = std::ranges::find(pitchers, pitcher, &UserCharaParamModel::UserCharaPitcher::pitcher);
    return found == pitchers.end() ? Baseball::Rank::G : found->rank;
}

// Asks what the card lists, whatever position the player holds; IsPitcher goes by the current
// position instead.
bool PlayerInfo::IsPitcherAptitude() const {
    return m_Data && !m_Data->p->pitchers.empty();
}

RoleType PlayerInfo::PrimaryFieldRole() const {
    return RoleOfPosition(Position());
}

const UserCharaSkillModel* PlayerInfo::GetPassiveSkill(UserCharaSkillModel::SkillCategory category) const {
    if (!m_Data) return nullptr;
    const UserCharaSkillModel* last = nullptr;
    for (const UserCharaSkillModel& skill : m_Data->s) {
        // Keeps going after a match, so the last skill of a category wins. The result points into
        // the card's own list.
        if (skill.skillCategory() == category) last = &skill;
    }
    return last;
}

const UserCharaSkillModel* PlayerInfo::GetPassiveSkill(int index) const {
    if (!m_Data || index < 0 || index >= std::ssize(m_Data->s)) return nullptr;
    return &m_Data->s[index];
}

int PlayerInfo::UniformId() const {
    if (!m_Data) return 0;
    // The side's uniform needs both a cleared IsUseRealUniform and a team; otherwise the card's
    // own club decides.
    if (IsUseRealUniform || !m_Team) return static_cast<int>(m_Data->c->teamId);
    return m_Team->RealTeamId();
}

// Gives 1 for a birthplace below 100 and 0 for the rest, including a refused card.
int PlayerInfo::Country() const {
    return m_Data && m_Data->c->birthplace < 100 ? 1 : 0;
}

std::string PlayerInfo::ProfileName() const {
    return m_Data ? m_Data->c->ProfileIdAsString() : std::string();
}

// Never returns 0: a missing bundle, or a refused card, is logged and named as bundle 1.
uint8_t PlayerInfo::BundleNumber() const {
    const uint8_t bundle = m_Data ? m_Data->c->bundle : 0;
    if (bundle != 0) return bundle;
    Debug::LogError("Bundle = 0!!!");
    return 1;
}

std::string PlayerInfo::AssetName() const {
    return Engine::Format("{0}_{1}", ProfileName(), static_cast<int>(BundleNumber()));
}

// The parts are profile, pitching hand, batting side and bundle. Profile "0123", a left-handed
// thrower, a BOTH batter with isBothFirst set and bundle 2 give "0123_L_R_2".
std::string PlayerInfo::AnimationName(bool isBothFirst) const {
    std::string batting = "R";
    switch (BattingHands()) {
        case Baseball::Hand::RIGHT: batting = "R"; break;
        case Baseball::Hand::LEFT: batting = "L"; break;
        case Baseball::Hand::BOTH: batting = isBothFirst ? "R" : "L"; break;
    }
    return Engine::Format("{0}_{1}_{2}_{3}", ProfileName(), pitchingTypeString(), batting,
                          static_cast<int>(BundleNumber()));
}

std::string PlayerInfo::pitchingTypeString() const {
    // Anything but LEFT, BOTH included, is named "R".
    return PitchingHands() == Baseball::Hand::LEFT ? "L" : "R";
}

Baseball::Rank PlayerInfo::StaminaRank() const {
    // Ranks the working copy rather than Stamina(), which answers with the statistics' maximum
    // when there are statistics.
    return ToRank(m_Stamina);
}

Baseball::Rank PlayerInfo::ControlRank() const {
    return ToRank(Control());
}

Baseball::Rank PlayerInfo::MeetRank() const {
    return ToRank(Meet());
}

Baseball::Rank PlayerInfo::PowerRank() const {
    return ToRank(Power());
}

Baseball::Rank PlayerInfo::DisplayPowerRank() const {
    // Ranks the average of meet and power, with the fraction cut off: 71 and 60 give 65.
    return ToRank(DisplayPower());
}

Baseball::Rank PlayerInfo::DisplayPowerRawRank() const {
    return ToRank(DisplayPowerRaw());
}

Baseball::Rank PlayerInfo::RunningRank() const {
    return ToRank(Running());
}

Baseball::Rank PlayerInfo::DisplayRunningRank() const {
    return ToRank(DisplayRunning());
}

Baseball::Rank PlayerInfo::DisplayRunningRawRank() const {
    return ToRank(DisplayRunningRaw());
}

Baseball::Rank PlayerInfo::DefenseRank() const {
    return ToRank(Defense());
}

Baseball::Rank PlayerInfo::ThrowingRank() const {
    return ToRank(Throwing());
}

uint32_t PlayerInfo::ProfileId() const {
    return m_Data ? m_Data->c->profileId : 0;
}

std::string PlayerInfo::Name() const {
    return m_Data ? m_Data->c->name : std::string();
}

std::string PlayerInfo::ShortName() const {
    return m_Data ? m_Data->c->shortName : std::string();
}

std::string PlayerInfo::Number() const {
    return m_Data ? m_Data->c->uniformNumber : std::string();
}

std::string PlayerInfo::UniformName() const {
    return m_Data ? m_Data->c->uniformName : std::string();
}

Baseball::Hand PlayerInfo::PitchingHands() const {
    return m_Data ? m_Data->c->pitchingHand : Baseball::Hand::RIGHT;
}

Baseball::Hand PlayerInfo::BattingHands() const {
    return m_Data ? m_Data->c->battingHand : Baseball::Hand::RIGHT;
}

void PlayerInfo::SetBattingHands(Baseball::Hand value) {
    // Writes to the card's character record, not to a working copy, so Reset does not undo it and
    // other holders of that record see the change. SetHeight does the same.
    if (m_Data) m_Data->c->battingHand = value;
}

int PlayerInfo::BaseRare() const {
    return m_Data ? m_Data->c->rarity : 0;
}

int PlayerInfo::PitcherType() const {
    return m_Data ? m_Data->c->pitcherType : 0;
}

int PlayerInfo::BatterType() const {
    return m_Data ? m_Data->c->batterType : 0;
}

int PlayerInfo::Height() const {
    return m_Data ? m_Data->c->height : 0;
}

void PlayerInfo::SetHeight(int value) {
    if (m_Data) m_Data->c->height = value;
}

int PlayerInfo::Weight() const {
    return m_Data ? m_Data->c->weight : 0;
}

std::string PlayerInfo::ImagePath() const {
    return m_Data ? m_Data->c->ImagePath() : std::string();
}

std::string PlayerInfo::ImageName() const {
    return m_Data ? m_Data->c->ImageName() : std::string();
}

std::string PlayerInfo::IconSmallThumbnailPath() const {
    return m_Data ? m_Data->c->SmallThumbnailPath() : std::string();
}

std::string PlayerInfo::IconSmallThumbnailName() const {
    return m_Data ? m_Data->c->SmallThumbnailName() : std::string();
}

int PlayerInfo::Season() const {
    return m_Data ? m_Data->c->season : 0;
}

std::shared_ptr<RecordModel> PlayerInfo::Record() const {
    return m_Data ? m_Data->c->r : nullptr;
}

int PlayerInfo::Bat() const {
    return m_Data ? m_Data->c->bat : 0;
}

int PlayerInfo::Glove() const {
    return m_Data ? m_Data->c->glove : 0;
}

int PlayerInfo::BattingGlove() const {
    return m_Data ? m_Data->c->battingGlove : 0;
}

bool PlayerInfo::HasElbowProtector() const {
    return m_Data && m_Data->c->elbowProtector == 1;
}

bool PlayerInfo::HasKneeProtector() const {
    return m_Data && m_Data->c->kneeProtector == 1;
}

bool PlayerInfo::HasSocksIn() const {
    return m_Data && m_Data->c->socksIn == 1;
}

bool PlayerInfo::HasGrasses() const {
    // Any nonzero value counts here, whereas the protector and socks flags must be exactly 1.
    return m_Data && m_Data->c->glasses != 0;
}

// Fills the caller's three variables and changes nothing in the player; a refused card gives
// zeros.
void PlayerInfo::SetHair(uint8_t& frontHair, uint8_t& backHair, uint32_t& hairColor) const {
    frontHair = m_Data ? m_Data->c->frontHair : 0;
    backHair = m_Data ? m_Data->c->backHair : 0;
    hairColor = m_Data ? m_Data->c->hairColor : 0;
}

void PlayerInfo::SwapFielder(PlayerInfo& l) {
    // Both positions are read before either is written, since the first SetPosition overwrites the
    // value the other player needs. NONE stands for a player without statistics.
    const Baseball::Position mine = m_PlayerStats ? m_PlayerStats->Position() : Baseball::Position::NONE;
    const Baseball::Position theirs = l.m_PlayerStats ? l.m_PlayerStats->Position() : Baseball::Position::NONE;
    SetPosition(theirs);
    l.SetPosition(mine);
    // Has to follow SetPosition, because the base soul is looked up for the new position.
    ResetSoul();
}

// A missing lineup is passed on as 0. No reset follows, since the soul does not depend on the
// lineup.
void PlayerInfo::SwapLineup(PlayerInfo& l) {
    const int mine = Lineup().value_or(0);
    const int theirs = l.Lineup().value_or(0);
    SetLineup(theirs);
    l.SetLineup(mine);
}

}  // namespace Korvex
