/*
 * Answers yes-or-no questions about match enumerations mostly by testing whether a value lies
 * between two enumerators, so the declaration order of those enumerations is part of the logic:
 * inserting or moving an enumerator can change an answer here without any compile error. Broader
 * tests are built from narrower ones, and the scoring in EarnedRunRule rests on the error and
 * easy-out tests. Pitch and text lookups go through global managers, while the object helpers read
 * a whole vector, replace one component and write it back.
 */
#include "src/data/baseball/InGameExtension.h"

#include "engine/base/Format.h"
#include "engine/scene/SceneObject.h"
#include "src/core/text/MessageManager.h"
#include "src/data/baseball/Baseball.h"
#include "src/data/baseball/PitchInfo.h"
#include "src/data/state/GlobalDataManager.h"

namespace Korvex::InGameExtension {
namespace {

using Baseball::Position;
using Engine::Vector3;
using ObjectRef = Engine::Ref<Engine::SceneObject>;
using enum BattingResultType;

constexpr int kBaseCount = 4;
/// A horizontal vector whose squared length is below this has no direction.
constexpr float kZeroLengthSqr = 1e-8f;

// Both ends are included.
template <class E>
bool Within(E value, E first, E last) {
    return value >= first && value <= last;
}

// An absent position fails before it is dereferenced. The inner call passes a plain Position, for
// which the template is the exact match, so this overload does not call itself.
bool Within(std::optional<Position> position, Position first, Position last) {
    return position && Within(*position, first, last);
}

template <class E, class... Others>
bool OneOf(E value, Others... others) {
    return ((value == others) || ...);
}

bool IsBase(BaseType base) {
    return Within(base, BaseType::Home, BaseType::Third);
}

// Relies on the bases being numbered 0 to 3 from Home: one step from Third gives (3 + 1) % 4 = 0,
// Home. A value that is no base comes back unchanged.
BaseType Advance(BaseType base, int steps) {
    return IsBase(base) ? static_cast<BaseType>((static_cast<int>(base) + steps) % kBaseCount) : base;
}

// An absent position takes the number of NONE, so the text lookups below always have a number to
// build their key from.
int NumberOf(std::optional<Position> position) {
    return static_cast<int>(position.value_or(Position::NONE));
}

// The message key is the prefix followed directly by the number: "POSITION_" and 12 ask for
// "POSITION_12".
std::string NumberedText(const char* prefix, int number) {
    return MessageManager::I()->GetMessage(prefix + std::to_string(number));
}

// Null while the global data manager does not exist, so callers need a fallback. The pointer owns
// nothing and should be used at once, not stored.
const PitchInfo* Pitches() {
    return GlobalDataManager::IsValid() ? GlobalDataManager::I()->PitchData().get() : nullptr;
}

}  // namespace

BaseType Next(BaseType base) {
    return Advance(base, 1);
}

BaseType Previous(BaseType base) {
    // Going three bases forward is the same as going one back and keeps the remainder from turning
    // negative: First gives (1 + 3) % 4 = 0, Home.
    return Advance(base, kBaseCount - 1);
}

bool IsInFrontOf(BaseType lhs, BaseType rhs) {
    // Home needs its own branch because its number is the lowest although it counts as the
    // furthest base. Third is in front of First, since First lies above Home and below Third; no
    // base is in front of Home, and Home is not in front of itself.
    return lhs == BaseType::Home ? rhs != BaseType::Home : IsBase(lhs) && rhs > BaseType::Home && rhs < lhs;
}

bool IsHit(BattingResultType result) {
    // Singles, doubles, triples and home runs must stay one unbroken block for this to hold.
    return Within(result, PitcherHit, InsideTheParkHomeRun);
}

bool IsSingleHit(BattingResultType result) {
    return Within(result, PitcherHit, RightHit);
}

bool IsDoubleHit(BattingResultType result) {
    return Within(result, PitcherDouble, RightDouble);
}

bool IsTripleHit(BattingResultType result) {
    return Within(result, PitcherTriple, RightTriple);
}

bool IsDoubleHitAndOver(BattingResultType result) {
    return Within(result, PitcherDouble, InsideTheParkHomeRun);
}

bool IsHomeRun(BattingResultType result) {
    return Within(result, LeftHomeRun, InsideTheParkHomeRun);
}

bool IsInfieldHit(BattingResultType result) {
    // Three ranges are needed because the outfield results of one hit length lie between the
    // infield results of that length and the next.
    return Within(result, PitcherHit, ShortHit) || Within(result, PitcherDouble, ShortDouble) ||
           Within(result, PitcherTriple, ShortTriple);
}

bool IsLeftHit(BattingResultType result) {
    // Home runs are not counted by field: LeftHomeRun is a hit, but no left hit.
    return OneOf(result, LeftHit, LeftDouble, LeftTriple);
}

bool IsCenterHit(BattingResultType result) {
    return OneOf(result, CenterHit, CenterDouble, CenterTriple);
}

bool IsRightHit(BattingResultType result) {
    return OneOf(result, RightHit, RightDouble, RightTriple);
}

bool IsFourBall(BattingResultType result) {
    return result == FourBall;
}

bool IsWalk(BattingResultType result) {
    // Sacrifices that came with an error are included, so SacrificeFlyAndError passes both this
    // test and IsError and is not an official at-bat.
    return Within(result, FourBall, SacrificeFlyAndError) || Within(result, PitcherSacrificeBunt, RightSacrificeFly);
}

bool IsAnOfficialAtBat(BattingResultType result) {
    return !IsWalk(result) && result != MidstreamEnd;
}

bool IsSacrificeBunt(BattingResultType result) {
    return OneOf(result, SacrificeBuntAndFieldersChoice, SacrificeBunt, SacrificeBuntAndError) ||
           Within(result, PitcherSacrificeBunt, ShortSacrificeBunt);
}

bool IsSacrificeFly(BattingResultType result) {
    return OneOf(result, SacrificeFly, SacrificeFlyAndError) || Within(result, LeftSacrificeFly, RightSacrificeFly);
}

bool IsError(BattingResultType result) {
    // The categories overlap on purpose of the scoring: SacrificeBuntAndError is a sacrifice bunt
    // and an error at once, and EarnedRunRule then treats it as an error.
    return OneOf(result, SacrificeBuntAndError, SacrificeFlyAndError, FieldersChoiceAndError) ||
           Within(result, PitcherError, RightError);
}

bool IsForwardBase(BattingResultType result) {
    // A sacrifice with an error gets in through IsError; a plain sacrifice does not count.
    return IsHit(result) || IsError(result) || OneOf(result, FourBall, SacrificeBuntAndFieldersChoice, FieldersChoice);
}

bool IsStrikeOut(BattingResultType result) {
    return Within(result, StruckOutSwinging, ThreeBunt);
}

bool IsGrounder(BattingResultType result) {
    return Within(result, GrounderToPitcher, GrounderToOutfield);
}

bool IsFlyOut(BattingResultType result) {
    return Within(result, PitcherFly, RightFly) || Within(result, PitcherFoulFly, RightFoulFly);
}

bool IsOutfieldFlyOut(BattingResultType result) {
    return Within(result, LeftFly, RightFly);
}

bool IsDoublePlay(BattingResultType result) {
    return Within(result, PitcherDoublePlay, RightDoublePlay);
}

bool IsEasyOut(BattingResultType result) {
    return IsStrikeOut(result) || IsEasyOutHit(result);
}

bool IsEasyOutHit(BattingResultType result) {
    // Liners are tested in two parts because PitcherLiner is handled apart from the range that
    // starts at FirstLiner. EarnedRunRule uses this test to decide when a batter may take over a
    // forced runner's pitcher.
    return IsGrounder(result) || IsFlyOut(result) || IsDoublePlay(result) || result == PitcherLiner ||
           Within(result, FirstLiner, RightLiner);
}

bool IsWithRbi(BattingResultType result) {
    // Works by exclusion, so a result added to the enumeration credits runs batted in unless one
    // of these three tests catches it.
    return !IsError(result) && !IsDoublePlay(result) && result != MidstreamEnd;
}

BattingResultType GetErrorResult(RoleType role) {
    const int fielder = static_cast<int>(role) - static_cast<int>(RoleType::Pitcher);
    // The error results must follow the same order as the defense roles: the role two places after
    // Pitcher gives PitcherError + 2. The offset means nothing for other roles, which is why
    // IsDefense decides whether it is used.
    return IsDefense(role) ? static_cast<BattingResultType>(static_cast<int>(PitcherError) + fielder) : RightError;
}

bool IsBigShot(BattedBallProperty property) {
    return Within(property, BattedBallProperty::ToweringDriveLeft, BattedBallProperty::ToweringDriveRight);
}

bool IsHitProperty(BattedBallProperty property) {
    return Within(property, BattedBallProperty::HitLeftFieldLine, BattedBallProperty::HitRightFieldLine);
}

bool IsDefense(RoleType role) {
    return Within(role, RoleType::Pitcher, RoleType::Right);
}

bool IsInfield(RoleType role) {
    return Within(role, RoleType::Pitcher, RoleType::Short);
}

bool IsOutfield(RoleType role) {
    return Within(role, RoleType::Left, RoleType::Right);
}

bool IsBatting(InGamePhaseType phase) {
    return OneOf(phase, InGamePhaseType::Batting, InGamePhaseType::QuestMinigameBatting,
                 InGamePhaseType::TutorialBatting);
}

bool IsPitching(InGamePhaseType phase) {
    return OneOf(phase, InGamePhaseType::Pitching, InGamePhaseType::QuestMinigamePitching,
                 InGamePhaseType::TutorialPitching);
}

bool IsUnnecessaryRunner(InGamePhaseType phase) {
    // A range, unlike the two phase tests above, so any phase declared between these two counts as
    // well.
    return Within(phase, InGamePhaseType::QuestMinigameBatting, InGamePhaseType::TutorialBatting);
}

bool IsPitcher(std::optional<Position> position) {
    // Starts at the numbered slots, whereas IsStarter and IsReliever also accept the group values
    // STARTER and RELIEVER. An empty optional never equals CLOSER.
    return Within(position, Position::STARTER_1, Position::STARTER_5) ||
           Within(position, Position::RELIEVER_1, Position::RELIEVER_5) || position == Position::CLOSER;
}

bool IsStarter(std::optional<Position> position) {
    return Within(position, Position::STARTER, Position::STARTER_5);
}

bool IsReliever(std::optional<Position> position) {
    return Within(position, Position::RELIEVER, Position::RELIEVER_5);
}

bool IsCloser(std::optional<Position> position) {
    return Within(position, Position::PITCHER_CLOSER, Position::CLOSER);
}

bool IsFielder(std::optional<Position> position) {
    return Within(position, Position::CATCHER, Position::DH) || IsBench(position);
}

bool IsBench(std::optional<Position> position) {
    return Within(position, Position::BENCH_FIELDER_1, Position::BENCH_FIELDER_6);
}

bool IsPitcher(Career::CareerPosition position) {
    return Within(position, Career::CareerPosition::Starter, Career::CareerPosition::Closer);
}

std::string PosToString(std::optional<Position> position) {
    return NumberedText("POSITION_", NumberOf(position));
}

std::string PosToShortString(std::optional<Position> position) {
    return NumberedText("POSITION_SHORT_", NumberOf(position));
}

std::string PosToPitcherShortString(std::optional<Position> position) {
    // Integer division drops the last digit, so 23 becomes 20 and all positions within one ten
    // share a text.
    return NumberedText("PITCHER_SHORT_", NumberOf(position) / 10 * 10);
}

bool IsMiss(PitchingTimingResult timing) {
    return timing == PitchingTimingResult::Miss;
}

PitchCategory Category(PitchType type) {
    const PitchInfo* pitches = Pitches();
    // Without pitch data the category is unknown; Category3 falls back to Straight instead, which
    // makes CurveType answer Straight too.
    return pitches ? pitches->GetPitchParameter(type).Category : PitchCategory::Unknwon;
}

PitchCategory3 Category3(PitchType type) {
    const PitchInfo* pitches = Pitches();
    return pitches ? pitches->GetPitchParameter(type).ShortCategory : PitchCategory3::Straight;
}

PitchCurveType CurveType(PitchType type) {
    return OneOf(Category3(type), PitchCategory3::Curve, PitchCategory3::Fork) ? PitchCurveType::Curve
                                                                               : PitchCurveType::Straight;
}

HomeAway OtherSide(HomeAway side) {
    // Any value other than HOME yields HOME.
    return side == HomeAway::HOME ? HomeAway::AWAY : HomeAway::HOME;
}

bool IsQuestData(ContinueDataType type) {
    return Within(type, ContinueDataType::QuestMeet, ContinueDataType::QuestStruck);
}

FieldLargeness Largeness(FieldType field) {
    if (field == FieldType::LocalStudium) {
        return FieldLargeness::SemiProfessional;
    }
    // A field outside this range, apart from the one handled above, counts as Professional.
    return Within(field, FieldType::PrefecturalStadium, FieldType::MunicipalStadium2) ? FieldLargeness::Amateur
                                                                                      : FieldLargeness::Professional;
}

FieldType TeamToStadium(Baseball::Team team) {
    // Teams and fields share their numbering, so the cast finds the home ground. A team number
    // that names no field must be caught afterwards, because the cast itself accepts it.
    const auto field = static_cast<FieldType>(team);
    return Engine::IsNamed(field) ? field : FieldType::TokyoDoom;
}

std::string TeamToStadiumString(Baseball::Team team) {
    return Baseball::GetStadiumName(team);
}

std::string FieldToString(FieldType field) {
    return Baseball::GetStadiumName(static_cast<Baseball::Team>(field));
}

int ConvertToFrame(float seconds) {
    // Rounds up so that the steps never fall short: 0.11 s is 6.6 steps at 60 per second and gives
    // 7.
    return Engine::Math::CeilToInt(seconds / InGameDefine::FRAME);
}

void SetPositionX(ObjectRef object, float value) {
    // The object is dereferenced without a check here and in the helpers below, so callers must
    // pass a valid one.
    object->SetPosition(SetX(object->Position(), value));
}

void SetPositionY(ObjectRef object, float value) {
    object->SetPosition(SetY(object->Position(), value));
}

void SetPositionZ(ObjectRef object, float value) {
    object->SetPosition(SetZ(object->Position(), value));
}

void SetLocalPositionX(ObjectRef object, float value) {
    object->SetLocalPosition(SetX(object->LocalPosition(), value));
}

void SetLocalPositionY(ObjectRef object, float value) {
    object->SetLocalPosition(SetY(object->LocalPosition(), value));
}

void SetLocalPositionZ(ObjectRef object, float value) {
    object->SetLocalPosition(SetZ(object->LocalPosition(), value));
}

void AddPositionX(ObjectRef object, float value) {
    // Starts from the current position, so repeated calls add up.
    object->SetPosition(AddX(object->Position(), value));
}

void AddPositionY(ObjectRef object, float value) {
    object->SetPosition(AddY(object->Position(), value));
}

void AddPositionZ(ObjectRef object, float value) {
    object->SetPosition(AddZ(object->Position(), value));
}

void SetEulerX(ObjectRef object, float value) {
    object->SetEulerAngles(SetX(object->EulerAngles(), value));
}

void SetEulerY(ObjectRef object, float value) {
    object->SetEulerAngles(SetY(object->EulerAngles(), value));
}

void SetEulerZ(ObjectRef object, float value) {
    object->SetEulerAngles(SetZ(object->EulerAngles(), value));
}

float HorizontalMagnitude(const Vector3& v) {
    return Engine::Math::Sqrt(HorizontalMagnitudeSqr(v));
}

bool IsZeroHorizontal(const Vector3& v) {
    // The limit applies to the squared length, so it means about 0.0001 in length. The vector
    // (0.00005, 3, 0) counts as zero, because its height is ignored.
    return HorizontalMagnitudeSqr(v) < kZeroLengthSqr;
}

float HorizontalLength(const Vector3& src, const Vector3& dst) {
    return HorizontalMagnitude(dst - src);
}

float HorizontalLengthSqr(const Vector3& src, const Vector3& dst) {
    return HorizontalMagnitudeSqr(dst - src);
}

Vector3 HorizontalDirection(const Vector3& v) {
    // Skips normalizing when there is almost no length to divide by, so callers cannot count on
    // length 1. Otherwise (3, 5, 4) gives (0.6, 0, 0.8).
    return IsZeroHorizontal(v) ? Horizontal(v) : Horizontal(v).Normalized();
}

Vector3 HorizontalDirection(const Vector3& src, const Vector3& dst) {
    return HorizontalDirection(dst - src);
}

bool IsRightSide(const Vector3& from, const Vector3& to) {
    // The y component is from.z * to.x - from.x * to.z, so heights play no part. From (0, 0, 1) to
    // (-1, 0, 0) it is -1 and the answer is true; parallel or zero vectors give 0 and false.
    return Vector3::Cross(from, to).y < 0.0f;
}

std::string ToDetailString(const Vector3& v) {
    return Engine::Format("({0:G7}, {1:G7}, {2:G7})", v.x, v.y, v.z);
}

}  // namespace Korvex::InGameExtension
