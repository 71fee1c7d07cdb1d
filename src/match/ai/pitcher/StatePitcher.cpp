#include "src/match/ai/pitcher/StatePitcher.h"

#include "src/match/ai/Blackboard.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/Pool.h"
#include "src/match/ai/pitcher/StatePitcherPitching.h"
#include "src/match/ai/pitcher/StatePitcherThinkChange.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/rules/InGameFieldManager.h"

namespace Korvex::AI {

BIND_NODE(Pitcher, StatePitcher);
BIND_AI_TREE(Pitcher, StatePitcher);

namespace {

/// Where the infielders' layers go once the defense folder builds them: the first decision, the catch, the base
/// cover, the ball owner and the neutral layers, and the end-of-play states.
class StatePitcherDefensePending final : public StateCharacter<PitcherControllerSkelton> {
public:
    void OnEnter() override { Engine::Unimplemented(); }
};

}  // namespace

int StatePitcher::LayerPitcherPlugin::GetFirstState() {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    return field && field->IsExistBall() ? static_cast<int>(LayerPitcher::Infielder)
                                         : static_cast<int>(LayerPitcher::ThinkChange);
}

StatePitcher::StatePitcher() {
    StateLayerCharacter& top = *m_Root;
    // The infielders' own state of their root layer takes the play-end messages here once the defense folder has it.
    top.SetPlugin(&m_Plugin);
    auto* think = top.AddChild(std::make_unique<StatePitcherThinkChange>());
    top.AddChild(std::make_unique<StatePitcherPickedOff>());
    top.AddChild(std::make_unique<StatePitcherPitching>());
    top.AddChild(MakeInfielderLayer());
    top.AddCondition(static_cast<int>(LayerPitcher::ThinkChange), static_cast<int>(LayerPitcher::PickedOff),
                     &StatePitcherThinkChange::CheckToPickedOff);
    top.AddCondition(static_cast<int>(LayerPitcher::ThinkChange), static_cast<int>(LayerPitcher::Pitching),
                     [think] { return think->CheckToPitching(); });
    top.AddCondition(static_cast<int>(LayerPitcher::Pitching), static_cast<int>(LayerPitcher::Infielder),
                     &StatePitcher::CheckToDefense);
}

std::unique_ptr<StateLayerCharacter> StatePitcher::MakeInfielderLayer() {
    auto layer = std::make_unique<StateLayerCharacter>();
    layer->AddChild(MakeDefenseLayer());
    // Children 1 to 4 (foul, change, home run, end of one play) and their conditions come with the defense folder.
    return layer;
}

std::unique_ptr<StateLayerCharacter> StatePitcher::MakeDefenseLayer() {
    auto layer = std::make_unique<StateLayerCharacter>();
    // Idle, the delayed response and the neutral layer come with the defense folder; the role layer sits at its
    // own index once they do.
    layer->AddChild(MakeRoleLayer());
    return layer;
}

std::unique_ptr<StateLayerCharacter> StatePitcher::MakeRoleLayer() {
    auto layer = std::make_unique<StateLayerCharacter>();
    layer->AddChild(std::make_unique<StatePitcherDefensePending>());
    return layer;
}

bool StatePitcher::CheckToDefense() {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    if (field && field->IsExistBall()) return true;
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    return shots && shots->BattingBall();
}

bool StatePitcher::CheckToCatch() const {
    return Owner() && AIIsValid() && DWork().GetThinking(Owner()->DefenseIndex()).RequestForCatch();
}

bool StatePitcher::CheckToBaseCover() const {
    return Owner() && AIIsValid() && DWork().IsRequestBaseCoverRole(Owner()->MyRole());
}

bool StatePitcher::CheckToBallOwner() const {
    return Owner() && AIIsValid() && DWork().GetThinking(Owner()->DefenseIndex()).RequestForBallOwner();
}

bool StatePitcher::CheckToNeutral() const {
    return Owner() && AIIsValid() && DWork().GetThinking(Owner()->DefenseIndex()).RequestForNeutral();
}

}  // namespace Korvex::AI
