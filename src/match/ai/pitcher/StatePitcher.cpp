/*
 * Builds the computer pitcher's state tree as nested layers and holds the conditions that move it
 * from one place to the next. The constructor sets up the top layer and hangs the Make layers in
 * it, one inside the other: infielder, defence, role, come-back. Places are addressed by enum
 * value, so the order of the AddChild calls has to match the order of the enum names. The
 * conditions ask a child state, a manager, or the shared defence data behind DWork(), where the
 * running states leave their requests.
 */
#include "src/match/ai/pitcher/StatePitcher.h"

#include "src/match/ai/Blackboard.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/Pool.h"
#include "src/match/ai/defense/common/StateDefenseIdle.h"
#include "src/match/ai/defense/common/StateDefensePlayEnd.h"
#include "src/match/ai/defense/common/StateDefenseThinkFirst.h"
#include "src/match/ai/defense/tree/StateInfielder.h"
#include "src/match/ai/pitcher/StatePitcherComeBacker.h"
#include "src/match/ai/pitcher/StatePitcherPitching.h"
#include "src/match/ai/pitcher/StatePitcherThinkChange.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/rules/InGameFieldManager.h"

namespace Korvex::AI {

BIND_NODE(Pitcher, StatePitcher);
BIND_AI_TREE(Pitcher, StatePitcher);

namespace {

int Index(auto value) {
    return static_cast<int>(value);
}

}  // namespace

// A missing field manager counts as no ball, so the tree then begins before the pitch.
int StatePitcher::LayerPitcherPlugin::GetFirstState() {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    return field && field->IsExistBall() ? Index(LayerPitcher::Infielder) : Index(LayerPitcher::ThinkChange);
}

StatePitcher::StatePitcher() {
    StateLayerCharacter& top = *m_Root;
    top.SetOwnState(std::make_unique<StateInfielderRootOwnState>());
    // The root gets just the address of the plugin, so m_Plugin has to live as long as the root
    // uses it.
    top.SetPlugin(&m_Plugin);
    // The four children take places 0 to 3 of LayerPitcher. The raw pointer may be captured below
    // because the tree that holds the condition also owns the child.
    auto* think = top.AddChild(std::make_unique<StatePitcherThinkChange>());
    top.AddChild(std::make_unique<StatePitcherPickedOff>());
    top.AddChild(std::make_unique<StatePitcherPitching>());
    top.AddChild(MakeInfielderLayer());
    top.AddCondition(Index(LayerPitcher::ThinkChange), Index(LayerPitcher::PickedOff),
                     &StatePitcherThinkChange::CheckToPickedOff);
    top.AddCondition(Index(LayerPitcher::ThinkChange), Index(LayerPitcher::Pitching),
                     [think] { return think->CheckToPitching(); });
    // No condition leads from Infielder back to Pitching, so this layer does not return to a pitch
    // by itself.
    top.AddCondition(Index(LayerPitcher::Pitching), Index(LayerPitcher::Infielder), &StatePitcher::CheckToDefense);
}

std::unique_ptr<StateLayerCharacter> StatePitcher::MakeInfielderLayer() {
    auto layer = std::make_unique<StateLayerCharacter>();
    layer->AddChild(MakeDefenseLayer());
    auto* foul = layer->AddChild(std::make_unique<StateDefenseFoul>());
    auto* change = layer->AddChild(std::make_unique<StateDefenseChange>());
    auto* homerun = layer->AddChild(std::make_unique<StateDefenseHomerun>());
    layer->AddChild(std::make_unique<StateDefenseEndOnePlay>());
    // All four conditions start at Default and none starts at an ending, so the first ending
    // reached is kept.
    const int from = Index(LayerInfielder::Default);
    layer->AddCondition(from, Index(LayerInfielder::Foul), [foul] { return foul->CheckToFoul(); });
    layer->AddCondition(from, Index(LayerInfielder::Change), [change] { return change->CheckToChange(); });
    layer->AddCondition(from, Index(LayerInfielder::Homerun), [homerun] { return homerun->CheckToHomerun(); });
    layer->AddCondition(from, Index(LayerInfielder::EndOnePlay), [] { return AIIsValid() && DWork().IsEndOnePlay(); });
    return layer;
}

std::unique_ptr<StateLayerCharacter> StatePitcher::MakeDefenseLayer() {
    auto layer = std::make_unique<StateLayerCharacter>();
    auto* idle = layer->AddChild(std::make_unique<StateDefenseIdle>());
    auto* delayed = layer->AddChild(std::make_unique<StateDefenseDelayedResponse>());
    layer->AddChild(MakeRoleLayer());
    layer->AddChild(StateInfielder::MakeNeutralLayer());
    // Idle goes to Role directly or by way of DelayedResponse, which holds the pitcher until its
    // IsEnd().
    layer->AddCondition(Index(LayerDefense::Idle), Index(LayerDefense::DelayedResponse),
                        [idle] { return idle->CheckToDelayedResponse(); });
    layer->AddCondition(Index(LayerDefense::Idle), Index(LayerDefense::Role), [idle] { return idle->CheckToRole(); });
    layer->AddCondition(Index(LayerDefense::DelayedResponse), Index(LayerDefense::Role),
                        [delayed] { return delayed->IsEnd(); });
    // This condition sits on Role as a whole, so a state deep inside, such as the come-back throw,
    // gets out by raising the request for neutral and needs no exit of its own.
    layer->AddCondition(Index(LayerDefense::Role), Index(LayerDefense::Neutral), [this] { return CheckToNeutral(); });
    return layer;
}

std::unique_ptr<StateLayerCharacter> StatePitcher::MakeRoleLayer() {
    auto layer = std::make_unique<StateLayerCharacter>();
    // ThinkFirst chooses between ComeBacker, Catch and BaseCover; BallOwner is reached from Catch
    // or BaseCover. Num has no child and must stay last in LayerRole, or the places behind it
    // would shift.
    auto* first = layer->AddChild(std::make_unique<StateDefenseThinkFirst>());
    layer->AddChild(MakeComeBackerLayer());
    layer->AddChild(StateInfielder::MakeCatchLayer());
    layer->AddChild(StateInfielder::MakeBaseCoverLayer());
    layer->AddChild(StateInfielder::MakeBallOwnerLayer());
    layer->AddCondition(Index(LayerRole::ThinkFirst), Index(LayerRole::ComeBacker),
                        [first] { return first->CheckToComeBacker(); });
    layer->AddCondition(Index(LayerRole::ThinkFirst), Index(LayerRole::Catch), [this] { return CheckToCatch(); });
    layer->AddCondition(Index(LayerRole::ThinkFirst), Index(LayerRole::BaseCover),
                        [this] { return CheckToBaseCover(); });
    layer->AddCondition(Index(LayerRole::Catch), Index(LayerRole::BaseCover), [this] { return CheckToBaseCover(); });
    layer->AddCondition(Index(LayerRole::Catch), Index(LayerRole::BallOwner), [this] { return CheckToBallOwner(); });
    layer->AddCondition(Index(LayerRole::BaseCover), Index(LayerRole::BallOwner),
                        [this] { return CheckToBallOwner(); });
    return layer;
}

std::unique_ptr<StateLayerCharacter> StatePitcher::MakeComeBackerLayer() {
    auto layer = std::make_unique<StateLayerCharacter>();
    auto* comeBacker = layer->AddChild(std::make_unique<StatePitcherComeBacker>());
    auto* fumble = layer->AddChild(std::make_unique<StatePitcherComeBackerFumble>());
    layer->AddChild(std::make_unique<StatePitcherComeBackerThrow>());
    // Fumble and Throw cannot hold together here, since both checks compare the single m_Dest of
    // the come-back state.
    layer->AddCondition(Index(LayerComeBacker::Default), Index(LayerComeBacker::Fumble),
                        [comeBacker] { return comeBacker->CheckToFumble(); });
    layer->AddCondition(Index(LayerComeBacker::Default), Index(LayerComeBacker::Throw),
                        [comeBacker] { return comeBacker->CheckToThrow(); });
    layer->AddCondition(Index(LayerComeBacker::Fumble), Index(LayerComeBacker::Throw),
                        [fumble] { return fumble->CheckToThrow(); });
    return layer;
}

bool StatePitcher::CheckToDefense() {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    // Either sign is enough: the shot manager may hold a batted ball while the field reports none.
    if (field && field->IsExistBall()) return true;
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    return shots && shots->BattingBall();
}

bool StatePitcher::CheckToCatch() const {
    // The order of the tests matters: the owner supplies the index, and DWork() is asked after
    // AIIsValid().
    return Owner() && AIIsValid() && DWork().GetThinking(Owner()->DefenseIndex()).RequestForCatch();
}

bool StatePitcher::CheckToBaseCover() const {
    // Base cover is looked up by role, while the other three checks go by the fielder's index.
    return Owner() && AIIsValid() && DWork().IsRequestBaseCoverRole(Owner()->MyRole());
}

bool StatePitcher::CheckToBallOwner() const {
    return Owner() && AIIsValid() && DWork().GetThinking(Owner()->DefenseIndex()).RequestForBallOwner();
}

bool StatePitcher::CheckToNeutral() const {
    // The come-back states raise this request when their action has ended, or when another fielder
    // has picked up the ball.
    return Owner() && AIIsValid() && DWork().GetThinking(Owner()->DefenseIndex()).RequestForNeutral();
}

}  // namespace Korvex::AI
