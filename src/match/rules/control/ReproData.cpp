/*
 * Moves the state of fielders and runners between live match characters and the records that store
 * a situation. GetDataFrom reads a character into its entry, and SetDataTo writes the entry back
 * onto one. The two are not mirror images: the runner's side records more than it puts back, and
 * the fielder's side holds back the hand for a pitcher. Missing parts, such as player data or card
 * parameters, are passed over one by one, so the rest is still copied.
 */
#include "src/match/rules/control/ReproData.h"

#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/builders/CharacterBuilder.h"

namespace KorvexDebug::Ingame {
namespace {

using Korvex::PlayerInfo;
using Korvex::RoleType;

/// A scale this small was never captured: applying it would shrink the body to nothing.
constexpr float kLeastScaleSquared = 0.1f;

// The test is on the squared length, so for a uniform scale s it is 3 * s * s > 0.1. A scale of
// 0.2 gives 0.12 and passes; 0.18 gives about 0.097 and does not.
bool IsCapturedScale(const Engine::Vector3& scale) {
    return scale.SqrLength() > kLeastScaleSquared;
}

}  // namespace

void ReproDataDefense::GetDataFrom(const Engine::Ref<Korvex::DefenseControllerSkelton>& target) {
    if (!target) return;
    const std::shared_ptr<PlayerInfo>& player = target->MyData();
    if (player) {
        defense = player->Defense();
        throwing = player->Throwing();
        pitchingHands = player->PitchingHands();
    }
    // The scale belongs to the body, not to the player data, so it is captured even when the
    // player is missing.
    scale = target->Object().LocalScale();
    if (!player) return;
    running = player->Running();
    if (const auto& card = player->Data(); card && card->p) {
        fielders = card->p->fielders;
        pitchers = card->p->pitchers;
    }
}

void ReproDataDefense::SetDataTo(const Engine::Ref<Korvex::DefenseControllerSkelton>& target) const {
    if (!target) return;
    const std::shared_ptr<PlayerInfo>& player = target->MyData();
    if (player) {
        player->SetDefense(defense);
        player->SetThrowing(throwing);
    }
    if (target->MyRole() != RoleType::Pitcher && player) {
        // The hand is written to the card before SetupDefenseAnimation receives the player, so the
        // animation is set up from a player who already carries the restored values.
        if (const auto& card = player->Data(); card && card->c) card->c->pitchingHand = pitchingHands;
        if (target->MyRole() == RoleType::Catcher) {
            target->SetAnimatorController();
        } else {
            Korvex::CharacterBuilder::SetupDefenseAnimation(target->MyAnimator(), *player);
        }
    }
    if (player) player->SetRunning(running);
    if (IsCapturedScale(scale)) target->Object().SetLocalScale(scale);
    if (!player) return;
    if (const auto& card = player->Data(); card && card->p) {
        // An entry that never captured a list leaves the card's list alone, while a captured empty
        // list replaces it with an empty one.
        if (fielders) card->p->fielders = *fielders;
        if (pitchers) card->p->pitchers = *pitchers;
    }
}

void ReproDataOffense::GetDataFrom(const Engine::Ref<Korvex::RunnerControllerSkelton>& target) {
    // Set before the early return, because it is the one field written for a missing body. The
    // others keep their former values, so read isExist first.
    isExist = static_cast<bool>(target);
    if (!target) return;
    if (const std::shared_ptr<PlayerInfo>& player = target->MyData()) {
        running = player->Running();
        battingHands = player->BattingHands();
    }
    scale = target->Object().LocalScale();
    if (const Engine::Ref<Korvex::GameCharacterAvatar> avatar = target->MyAvatar()) {
        runnerStateHash = avatar->FullPathHash();
        runnerNormalizedTime = avatar->NormalizedTime();
    }
}

void ReproDataOffense::SetDataTo(const Engine::Ref<Korvex::RunnerControllerSkelton>& target) const {
    if (!target) return;
    if (const std::shared_ptr<PlayerInfo>& player = target->MyData()) player->SetRunning(running);
    if (IsCapturedScale(scale)) target->Object().SetLocalScale(scale);
}

REGISTER(ReproDataDefense, ReproDataOffense, ReproData)

}  // namespace KorvexDebug::Ingame
