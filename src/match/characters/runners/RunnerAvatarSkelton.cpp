/*
 * Turns a runner's actions into animator commands. Some methods jump straight to a state; others
 * set a trigger or parameter and leave the change to the animator's own transitions, so the result
 * depends on the state it is in. The scoring motion is chosen by a pure function of scores, base
 * and one random draw, then played on body and face together. Triggers and parameters outlive the
 * call that set them, which is why ResetParameters clears them between uses.
 */
#include "src/match/characters/RunnerAvatarSkelton.h"

#include <array>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

REGISTER(RunnerAvatarSkelton)

namespace {

// Indexed by motion number less one, so the order must stay that of the numbers.
constexpr std::array<int, 7> kAddPointStates = {
    RunnerAvatarSkelton::Hash_AddPoint1, RunnerAvatarSkelton::Hash_AddPoint2, RunnerAvatarSkelton::Hash_AddPoint3,
    RunnerAvatarSkelton::Hash_AddPoint4, RunnerAvatarSkelton::Hash_AddPoint5, RunnerAvatarSkelton::Hash_AddPoint6,
    RunnerAvatarSkelton::Hash_AddPoint7,
};

/// Walks (upper draw, motion) pairs and takes the first whose upper draw covers the draw.
int Pick(std::initializer_list<std::pair<int, int>> table, int draw) {
    // Upper draws must rise along the table. For {2, 1}, {5, 6}, {8, 3}, {9, 4} a draw of 4 fails
    // the first pair and takes motion 6; over draws 0 to 9 the motions get 3, 3, 3 and 1 chances
    // in ten.
    for (const auto& [upTo, motion] : table) {
        if (draw <= upTo) return motion;
    }
    // A draw above every limit falls to the last pair, so the table must not be empty.
    return table.end()[-1].second;
}

}  // namespace

// A trigger that no transition has used stays set. Left over from an earlier play, it would start
// a slide or a turn as soon as the animator reached a state that listens for it.
void RunnerAvatarSkelton::ResetParameters() {
    ClearBodyRotation();
    SetAnimParamFloat(ParamFlt_Speed, 0.0f);
    ResetAnimParamTrigger(ParamTrg_Lead);
    ResetAnimParamTrigger(ParamTrg_RunToRight);
    ResetAnimParamTrigger(ParamTrg_Sliding);
    ResetAnimParamTrigger(ParamTrg_UTurn);
    SetAnimParamInt(ParamInt_SlidingKind, 0);
    SetAnimParamBool(ParamBoo_HomeIn, false);
    SetAnimParamInt(ParamInt_AddPoint, 0);
    SetAnimParamFloat(ParamFlt_MoveMotionSwitch, 0.0f);
    ResetAnimParamTrigger(ParamTrg_HomeSlidingOut);
    ResetAnimParamTrigger(ParamTrg_SecondLead);
    SetAnimParamInt(ParamInt_IdleAfterType, static_cast<int>(IdleAfterType::After03));
    ResetAnimParamTrigger(ParamTrg_RunStop);
    ResetAnimParamTrigger(ParamTrg_JogFromStop);
    SetAnimParamBool(ParamBoo_ForceRun, false);
    // What the character manager's face reset does for this body.
    ResetFaceAnim();
}

// Returns whether the request was handled here. The idle at bat is reached through a speed of 0,
// not by playing a state.
bool RunnerAvatarSkelton::PlayAnimationImpl(CommonAnimationType type) {
    if (type != CommonAnimationType::BatterIdle) return false;
    SetAnimParamFloat(ParamFlt_Speed, 0.0f);
    return true;
}

void RunnerAvatarSkelton::PlayAnimation(RunnerAnimationType type) {
    if (type == RunnerAnimationType::Halt) SetAnimPlay(Hash_Halt, Engine::Animator::kKeepTime, 1.0f);
}

// Jumps to the stop at once, while StartRunStop sets a trigger and waits for a transition.
void RunnerAvatarSkelton::PlayRunStopAnimation() {
    SetAnimPlay(Hash_RunStop, Engine::Animator::kKeepTime, 1.0f);
}

void RunnerAvatarSkelton::SwitchMoveMotion(bool isGoAway) {
    SetAnimParamFloat(ParamFlt_MoveMotionSwitch, isGoAway ? 1.0f : 0.0f);
}

void RunnerAvatarSkelton::SetForceRun(bool isOn) {
    SetAnimParamBool(ParamBoo_ForceRun, isOn);
}

void RunnerAvatarSkelton::SwitchHomeInMotion(bool on) {
    SetAnimParamBool(ParamBoo_HomeIn, on);
}

// The scoring motion's number may still be in the animator from PlayAddPointMotion, and its face
// may still be playing; both are cleared for the lead.
void RunnerAvatarSkelton::StartLead() {
    SetAnimParamInt(ParamInt_AddPoint, 0);
    SetAnimPlay(Hash_LeadIdleBefore, Engine::Animator::kKeepTime, 1.0f);
    ResetFaceAnim();
}

void RunnerAvatarSkelton::PlaySecondLead() {
    SetAnimPlay(Hash_LeadIdleBefore, 0.0f, 1.0f);
    // A step of no time makes the animator take up the lead idle now, so the trigger set next is
    // met from that state and not from the one before.
    if (const Ref<Engine::Animator> animator = MyAnimator()) animator->Step(0.0f);
    SetAnimParamTrigger(ParamTrg_SecondLead);
}

void RunnerAvatarSkelton::StartRunFromLead() {
    SetAnimParamTrigger(ParamTrg_RunToRight);
}

void RunnerAvatarSkelton::PlayStartRunFromLead() {
    // A start already requested by StartRunFromLead would otherwise stay pending and could start
    // the motion a second time.
    ResetAnimParamTrigger(ParamTrg_RunToRight);
    SetAnimPlay(Hash_RunToRight, 0.0f, 1.0f);
    if (const Ref<Engine::Animator> animator = MyAnimator()) animator->Step(0.0f);
}

void RunnerAvatarSkelton::StartSliding(SlidingKind kind) {
    // Restarts the state being played from its beginning, so the slide leaves from the same point
    // of the motion each time. The kind is stored before the trigger, ready for the transition
    // that reads it.
    SetAnimPlay(FullPathHash(), 0.0f, 1.0f);
    SetAnimParamInt(ParamInt_SlidingKind, static_cast<int>(kind));
    SetAnimParamTrigger(ParamTrg_Sliding);
}

void RunnerAvatarSkelton::DoHomeSlidingOut() {
    SetAnimParamTrigger(ParamTrg_HomeSlidingOut);
}

void RunnerAvatarSkelton::StartUTurn() {
    SetAnimPlay(FullPathHash(), 0.0f, 1.0f);
    SetAnimParamTrigger(ParamTrg_UTurn);
}

void RunnerAvatarSkelton::StartRunStop() {
    SetAnimParamTrigger(ParamTrg_RunStop);
}

void RunnerAvatarSkelton::StartJogFromRunStop() {
    SetAnimParamTrigger(ParamTrg_JogFromStop);
}

void RunnerAvatarSkelton::CancelJogFromRunStop() {
    ResetAnimParamTrigger(ParamTrg_JogFromStop);
}

void RunnerAvatarSkelton::IdleAfter(IdleAfterType type) {
    SetAnimParamTrigger(ParamTrg_IdleAfter);
    SetAnimParamInt(ParamInt_IdleAfterType, static_cast<int>(type));
}

// Every type but After01 plays the third idle.
void RunnerAvatarSkelton::PlayIdleAfter(IdleAfterType type) {
    SetAnimPlay(type == IdleAfterType::After01 ? Hash_IdleAfter01 : Hash_IdleAfter03, 0.0f, 1.0f);
}

bool RunnerAvatarSkelton::IsPlayingSliding() const {
    const int state = FullPathHash();
    return state == Hash_Sliding || state == Hash_HomeSliding || state == Hash_TurnSliding;
}

bool RunnerAvatarSkelton::IsPlayingIdleAfter() const {
    const int state = FullPathHash();
    return state == Hash_IdleAfter01 || state == Hash_IdleAfter03;
}

// Takes the runner's side's score a after the play, the other side's b and the runs e just added,
// so a - e is the score before. The branches are, in order: first runs of the match, lead won from
// behind, tie broken, lead extended, still behind, tied by two or more runs, and tied by fewer.
// For example, 3 to 2 with 2 added was 1 to 2 before and counts as won from behind. First and
// third base mostly have tables of their own.
std::pair<int, int> RunnerAvatarSkelton::ChooseAddPointMotion(int a, int b, int e, BaseType baseType, int r) {
    const bool ft = baseType == BaseType::First || baseType == BaseType::Third;
    int motion = 0;
    int flag = 1;
    // Must be tested first: 2 to 0 with 2 added also satisfies the tie-break test, since 2 - 2
    // equals 0.
    if (a > b && b == 0 && a == e) {
        motion = ft ? Pick({{2, 1}, {5, 6}, {8, 3}, {9, 4}}, r) : Pick({{3, 1}, {8, 3}, {9, 4}}, r);
    } else if (a > b && a - e < b) {
        motion = Pick({{4, 2}, {9, 4}}, r);
    } else if (a > b && a - e == b) {
        motion = Pick({{2, 2}, {7, 3}, {9, 4}}, r);
    } else if (a > b) {
        motion = ft ? Pick({{4, 6}, {9, 5}}, r) : 5;
        // The flag is 0 when the runs changed neither the lead nor a tie: the side was ahead
        // already or is still behind.
        flag = 0;
    } else if (a < b) {
        motion = ft ? Pick({{3, 6}, {6, 1}, {9, 5}}, r) : Pick({{4, 1}, {9, 5}}, r);
        flag = 0;
    } else if (e >= 2) {
        motion = ft ? Pick({{3, 6}, {5, 1}, {7, 3}, {9, 5}}, r) : Pick({{4, 1}, {6, 3}, {9, 5}}, r);
    } else {
        motion = ft ? Pick({{3, 6}, {5, 1}, {7, 3}, {9, 4}}, r) : Pick({{2, 1}, {7, 3}, {9, 4}}, r);
    }
    // Motion 6 replaces the flag with a code for the base: 2 at first, otherwise 3. The 3 means
    // third base, as only the tables for first and third contain motion 6. A draw of 4 at third
    // with the lead extended gives motion 6 and code 3.
    const int code = motion == 6 ? (baseType == BaseType::First ? 2 : 3) : flag;
    return {motion, code};
}

int RunnerAvatarSkelton::PlayAddPointMotion(bool isHome, BaseType baseType) {
    // Without a score manager all three numbers are 0, which ends in the last branch, a tie with
    // fewer than two runs.
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    const int home = score ? score->HomeScore() : 0;
    const int away = score ? score->AwayScore() : 0;
    const int added = score ? score->OnePlayAddedScore() : 0;
    // One draw in every case, also where the result does not depend on it.
    const int draw = Engine::Random::Range(0, 10);
    const auto [motion, code] = ChooseAddPointMotion(isHome ? home : away, isHome ? away : home, added, baseType, draw);
    ClearBodyRotation();
    SetAnimPlay(kAddPointStates[motion - 1], Engine::Animator::kKeepTime, 1.0f);
    SetAnimParamInt(ParamInt_AddPoint, motion);
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    SetFaceAnim(characters ? characters->FaceAC() : nullptr);
    SetFaceAnimPlay("AddPoint" + std::to_string(motion), Engine::Animator::kKeepTime);
    // With the speed at 0 the body holds its pose until other code raises the speed again.
    if (const Ref<Engine::Animator> animator = MyAnimator()) animator->SetSpeed(0.0f);
    if (motion == 2 || motion == 3 || motion == 4 || motion == 6) ChangeHand(AvatarHandType::Gloves_Hold);
    return code;
}

// State names are put together from result and hand, as in "Batter.SuccessL". The controller is
// swapped first, because the name has to be found in the new one. The face has no left or right
// version.
void RunnerAvatarSkelton::PlayQuestResultMotion(bool isLeft, bool isSuccess) {
    const std::string result = isSuccess ? "Success" : "Failed";
    const std::string hand = isLeft ? "L" : "R";
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (const Ref<Engine::Animator> animator = MyAnimator(); animator && characters) {
        animator->SetController(characters->GetAnimatorController("QuestResult"));
    }
    SetAnimPlay(Engine::NameHash("Batter." + result + hand), Engine::Animator::kKeepTime, 1.0f);
    SetFaceAnim(characters ? characters->GetAnimatorController("QuestResultFace") : nullptr);
    SetFaceAnimPlay("Batter." + result, Engine::Animator::kKeepTime);
    ChangeHand(AvatarHandType::Gloves_Hold);
}

// The body's state comes from the condition's enum name and the hand, and success or failure shows
// on the face alone. Renaming an enum value therefore changes which state is looked up.
void RunnerAvatarSkelton::PlayCareerHighResultMotion(bool isLeft, bool isSuccess, Career::Condition condition) {
    const std::string result = isSuccess ? "Success" : "Failed";
    const std::string hand = isLeft ? "L" : "R";
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (const Ref<Engine::Animator> animator = MyAnimator(); animator && characters) {
        animator->SetController(characters->GetAnimatorController("CareerHigh"));
    }
    SetAnimatorCullingMode(0);
    SetAnimPlay(Engine::NameHash("Batter." + std::string(EnumName(condition)) + hand), Engine::Animator::kKeepTime,
                1.0f);
    SetFaceAnim(characters ? characters->GetAnimatorController("QuestResultFace") : nullptr);
    SetFaceAnimPlay("Batter." + result, Engine::Animator::kKeepTime);
    ChangeHand(AvatarHandType::Gloves_Hold);
}

}  // namespace Korvex
