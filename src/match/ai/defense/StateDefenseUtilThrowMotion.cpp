/*
 * Chooses the motion a fielder throws with and how high the throw arrives. The selectors mostly
 * work from a ThrowSide, the direction of the target relative to the fielder's body, while the
 * relay selector goes by distance. The infield selector applies its rules in layers, a later one
 * replacing the choice of an earlier one, so their order is part of the result. The race checks
 * use the infield and outfield selectors to learn how many frames a motion costs. The chosen
 * motion then feeds the error selection, which draws the height at random with weights from
 * configuration and the player's throwing value.
 */
#include "src/data/baseball/InGameExtension.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/ai/defense/StateDefenseUtil.h"
#include "src/match/ai/runner/RunnerHelper.h"
#include "src/match/characters/CharacterDefine.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/UnitMoveCharacter.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex::AI {

using namespace InGameExtension;

namespace {

/// The short toss: within 7 m of the aim.
constexpr float kTossDistanceSqr = 49.0f;

ThrowSide SideToward(const Ref<DefenseControllerSkelton>& target, const Vector3& aim, bool thinkBack) {
    const Vector3 direction = HorizontalDirection(target->CurrentPosition(), aim);
    return MotionDefine::GetThrowSide(target->UnitMove()->Direction(), direction, target->IsCurrentLeftHandPitching(),
                                      thinkBack);
}

bool IsSecondOrShort(RoleType role) {
    return role == RoleType::Second || role == RoleType::Short;
}

/// Value `index` of a configuration row, 0 when the row is absent or short.
float ConfigValue(ConfigParameter id, size_t index) {
    if (!GlobalDataManager::IsValid()) return 0.0f;
    const std::vector<float>& values = GlobalDataManager::I()->GetConfig(id);
    return index < values.size() ? values[index] : 0.0f;
}

/// (1 - t) x low + t x high, with t the clamped position of `a` between `from` and `to`.
float Blend(float a, ConfigParameter id) {
    // The row is laid out as from, to, low, high. With 20, 80, 1, 2 and a = 50, t is 30 / 60 = 0.5
    // and the result 1.5.
    const float from = ConfigValue(id, 0);
    const float to = ConfigValue(id, 1);
    const float t = Math::Clamp01((a - from) / (to - from));
    return t * ConfigValue(id, 3) + (1.0f - t) * ConfigValue(id, 2);
}

}  // namespace

// Works in three layers: a motion from the throwing side, then a toss if the target is near, then
// a reverse throw for a glove-side catch by a middle infielder. Inserting a rule between them
// changes which one has the last word.
ThrowMotionKind StateDefenseUtil::SelectThrowMotionInfielder(const Fielder& target, BaseType targetBase,
                                                             const Vector3& targetPos, CatchSide catchSide,
                                                             bool isThinkReverse, CatchData::CatchKind catchKind,
                                                             bool isDiving, bool isJumping) {
    const Vector3 aim = SetY(targetPos, MotionDefine::CatchHeightMid());
    const RoleType role = target->Role();
    // Used when the side is neither hand. A second baseman on his feet throwing to First gets the
    // quick motion, others take a step.
    const ThrowMotionKind fallback =
        targetBase == BaseType::First && role == RoleType::Second && !isDiving && !isJumping
            ? ThrowMotionKind::QuickCenter
            : ThrowMotionKind::StepCenter;
    ThrowSide side = SideToward(target, aim, false);
    const ThrowSide sideWithBack = SideToward(target, aim, true);
    const Ref<DefenseAvatarSkelton> body = target->MyAvatarDefense();
    // False without an avatar, which rules out both paths to a reverse motion further down.
    const bool gloveSideCatch = body && !body->IsSetForceMove() && body->IsPlayingNonDominantCatch();

    ThrowMotionKind motion = fallback;
    switch (side) {
        case ThrowSide::DominantHand: motion = ThrowMotionKind::QuickDominantHand; break;
        case ThrowSide::NonDominantHand: {
            if (targetBase == BaseType::Second && role == RoleType::Short) {
                motion = ThrowMotionKind::QuickNonDominantHand;
            } else {
                motion = ThrowMotionKind::StepNonDominantHand;
                // The step motion stands when no runner is due at First. If there is one, it
                // becomes the quick motion when the helper says he can make the base.
                if (targetBase == BaseType::First && IsInfield(role)) {
                    if (const Ref<RunnerControllerSkelton> runner =
                            InGameCharacterManager::I()->GetRunnerNextOccupyBase(BaseType::First)) {
                        motion = RunnerHelper::I()->CanMoveToNextBase(runner, BaseType::First)
                                     ? ThrowMotionKind::QuickNonDominantHand
                                     : ThrowMotionKind::StepNonDominantHand;
                    }
                }
            }
            // Replaces the motion just chosen, including the shortstop's quick throw to Second.
            // The catch side is read from the avatar here, whereas the last layer reads the
            // catchSide argument.
            if (IsSecondOrShort(role) && sideWithBack != ThrowSide::Back &&
                catchKind == CatchData::CatchKind::RunCatchDirect && gloveSideCatch && targetBase == BaseType::Second &&
                !isDiving && !isJumping && body && body->CatchSide == CatchSide::NonDominantHand) {
                motion = ThrowMotionKind::Reverse;
            }
            break;
        }
        default: motion = fallback; break;
    }

    // The comparison is strict: at 6 m, 36 < 49 gives a toss, while at exactly 7 m the earlier
    // motion stays. Sides other than the dominant hand, Center included, share the non-dominant
    // toss.
    if ((targetBase == BaseType::First || targetBase == BaseType::Second) &&
        HorizontalLengthSqr(target->CurrentPosition(), aim) < kTossDistanceSqr) {
        side = SideToward(target, aim, false);
        motion =
            side == ThrowSide::DominantHand ? ThrowMotionKind::TossDominantHand : ThrowMotionKind::TossNonDominantHand;
    }

    // Comes after the toss rule, so it can turn a short toss into a reverse throw. It needs the
    // caller to ask for it through isThinkReverse.
    if (gloveSideCatch && isThinkReverse && !isDiving && !isJumping && IsSecondOrShort(role) &&
        catchSide == CatchSide::NonDominantHand && sideWithBack != ThrowSide::Back &&
        side == ThrowSide::NonDominantHand) {
        const bool leftHanded = target->IsCurrentLeftHandPitching();
        if (targetBase == BaseType::Second) {
            motion = ThrowMotionKind::Reverse;
        } else if ((targetBase == BaseType::Third && leftHanded) || (targetBase == BaseType::First && !leftHanded)) {
            // Drawn at random, so equal input can give either motion. This is the one random
            // choice in the selector, and it is reached just for left-handers throwing to Third
            // and right-handers throwing to First.
            motion = InGameControlManager::I()->GetRandomBool(InGameControlManager::RandomType::Defense)
                         ? ThrowMotionKind::Reverse
                         : ThrowMotionKind::ReverseHold;
        }
    }
    return motion;
}

ThrowMotionKind StateDefenseUtil::SelectThrowMotionOutfielder(const Fielder& target, const Vector3& targetPos) {
    return SideToward(target, targetPos, true) == ThrowSide::Back ? ThrowMotionKind::Back : ThrowMotionKind::Normal;
}

ThrowMotionKind StateDefenseUtil::SelectThrowMotionRelay(const Fielder& target, const Vector3& targetPos) {
    return HorizontalLengthSqr(target->CurrentPosition(), targetPos) < ShortDistanceSqr ? ThrowMotionKind::RelayShort
                                                                                        : ThrowMotionKind::Relay;
}

// The caller has already worked out the side. Center and the dominant hand share one motion; other
// sides, Back included, get the non-dominant one.
ThrowMotionKind StateDefenseUtil::SelectThrowMotionBaseCover(const Fielder&, ThrowSide throwSide) {
    return throwSide == ThrowSide::Center || throwSide == ThrowSide::DominantHand
               ? ThrowMotionKind::QuickCenter
               : ThrowMotionKind::QuickNonDominantHand;
}

// Uses the side alone, with no toss and no reverse motion, so a near target still gets a full
// throw.
ThrowMotionKind StateDefenseUtil::SelectThrowMotionKillRunner(const Fielder& target, const Vector3& targetPos,
                                                              BaseType) {
    switch (SideToward(target, SetY(targetPos, MotionDefine::CatchHeightMid()), false)) {
        case ThrowSide::DominantHand: return ThrowMotionKind::QuickDominantHand;
        case ThrowSide::NonDominantHand: return ThrowMotionKind::StepNonDominantHand;
        default: return ThrowMotionKind::StepCenter;
    }
}

// Changes just the y of reflectedPos; x and z stay as the caller set them. Up is the one error it
// can return, and the low and high results count as normal throws.
ThrowErrorType StateDefenseUtil::SelectThrowErrorTypeAndReflectPosition(const Fielder& target, Vector3& reflectedPos,
                                                                        ThrowMotionKind throwMotKind) {
    const float mid = MotionDefine::CatchHeightMid();
    reflectedPos.y = mid;
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    // Once an error or fielder's choice is on record, the throw goes at mid height and no random
    // number is drawn.
    if (umpire->IsErrorOccured() || umpire->IsFieldersChoiceOccured()) return ThrowErrorType::None;

    const float throwing = target->MyData() ? static_cast<float>(target->MyData()->Throwing()) : 1.0f;
    // Entry i is the weight of the ThrowHeight with value i, so this order and the enum must stay
    // in step. The throwing value scales the first and last entries, and the middle two come
    // straight from the row.
    const std::array<float, 4> weights = {
        ConfigValue(ConfigParameter::Defense_ThrowHeightRateBase, 0) *
            Blend(throwing, ConfigParameter::Defense_ThrowBestHeightRateCoeff),
        ConfigValue(ConfigParameter::Defense_ThrowHeightRateBase, 1),
        ConfigValue(ConfigParameter::Defense_ThrowHeightRateBase, 2),
        ConfigValue(ConfigParameter::Defense_ThrowHeightRateBase, 3) *
            Blend(throwing, ConfigParameter::Defense_ThrowBadHeightRateCoeff),
    };
    // A weighted draw: the random share of the total is worn down entry by entry, and the first to
    // bring it to 0 or below wins. Weights 50, 20, 20, 10 at a rate of 0.75 leave 75, 25, 5, then
    // -15, so the third entry is taken. The weights need not add up to 100.
    float rest = (weights[0] + weights[1] + weights[2] + weights[3]) *
                 InGameControlManager::I()->GetRandomRate(INT_MAX, InGameControlManager::RandomType::Defense);
    // For the two reverse motions the low and high results carry a negative y, so whoever reads
    // the height must expect values below zero.
    const bool backhand = throwMotKind == ThrowMotionKind::ReverseHold || throwMotKind == ThrowMotionKind::Reverse;
    for (size_t i = 0; i < weights.size(); ++i) {
        rest -= weights[i];
        if (rest > 0.0f) continue;
        switch (static_cast<ThrowHeight>(i)) {
            case ThrowHeight::Best: reflectedPos.y = mid; return ThrowErrorType::None;
            case ThrowHeight::Low:
                reflectedPos.y = backhand ? -mid : MotionDefine::CatchHeightLow();
                return ThrowErrorType::None;
            case ThrowHeight::High:
                reflectedPos.y = backhand ? -MotionDefine::CatchHeightLow() : CharacterDefine::CatchableHeight();
                return ThrowErrorType::None;
            case ThrowHeight::TooHigh:
                reflectedPos.y = mid + CharacterDefine::AdditivePointForBadThrowToUp.y;
                return ThrowErrorType::Up;
        }
    }
    // Reached if rounding leaves a trace of rest after the last entry; the throw then counts as a
    // good one.
    reflectedPos.y = mid;
    return ThrowErrorType::None;
}

Vector3 StateDefenseUtil::GetBaseCoverPoint(BaseType baseType, bool force) {
    Vector3 point = InGameFieldManager::I()->GetBasePoint(baseType);
    if (baseType == BaseType::First) point += CharacterDefine::FirstCoverPositionOffset;
    // The force flag matters at Home alone, where it puts the cover on the base point itself.
    // First gets its offset either way.
    if (baseType == BaseType::Home && !force) point += CharacterDefine::HomeCoverPositionOffset;
    return point;
}

}  // namespace Korvex::AI
