/*
 * Checks which umpire signals a tag out: the one at the base where the tagged runner was headed.
 * The fixture adds a batting ball, a plate umpire and one base umpire to the fielders' scene, then
 * lets the fielder catch the ball, since a tag needs the ball in hand. The test retargets the
 * runner, reports the touch through the fielder and reads the outcome from two places: the active
 * event count of the rules umpire and the signal parameters on each umpire's own animator.
 */
#include "engine/physics/Body.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/officials/UmpireAvatarSkelton.h"
#include "src/match/characters/officials/UmpireControllerSkelton.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "tests/match/ai/defense/FielderFixture.h"

namespace Testing {
namespace {

using namespace Korvex;

/// An animator asset with the signals' bool parameters, in an idle state.
std::shared_ptr<Engine::AnimatorController> MakeSignals(const std::vector<std::string>& bools) {
    Engine::ControllerDefinition definition;
    definition.Parameters(Engine::ParameterType::Bool, bools);
    definition.State("Base Layer.Idle", Engine::ClipDefinition{.length = 1, .loop = true});
    return std::make_shared<Engine::AnimatorController>(std::move(definition));
}

/// The shortstop holds the ball and reaches the runner from first, who is between the bases; the plate umpire and
/// the umpire at second watch.
class FielderTagTest : public FielderFixture {
protected:
    void SetUp() override {
        FielderFixture::SetUp();
        const Ref<SceneObject> ballObject = SceneObject::Create("BattingBall");
        ballObject->AddComponent<Engine::Body>();
        m_Ball = ballObject->AddComponent<BattingBallBehaviour>();
        InGameFieldManager::I()->SetBall(m_Ball);
        m_Plate = MakeBody<UmpireControllerSkelton, UmpireAvatarSkelton>(
            "Umpire", {"Ready", "BaseOut", "Safe", "TouchSafe", "TouchOut"}, m_PlateAnimator);
        m_Characters->SetUmpireController(m_Plate);
        // Four empty slots, of which index 2, second base, is filled; the other bases stay null,
        // so a call can show at second or at the plate.
        m_Characters->BaseUmpireSlots().assign(4, nullptr);
        m_Characters->BaseUmpireSlots()[2] = MakeBody<BaseUmpireControllerSkelton, BaseUmpireAvatarSkelton>(
            "BaseUmpire", {"buSafe", "buOut", "buFoul", "buFair", "ready"}, m_SecondAnimator);
        // One frame runs with the umpires in place before the catch is reported.
        RunFrames(1);
        m_Ball->OnCatch(Ref<SceneObject>(m_Fielder->Object()));
    }

    template <class Controller, class Avatar>
    Ref<Controller> MakeBody(const char* name, const std::vector<std::string>& signals,
                             Ref<Engine::Animator>& animator) {
        const Ref<SceneObject> object = SceneObject::Create(name);
        // The object is inactive while it is put together, so it becomes active with animator,
        // asset, avatar and controller in place. The animator goes back through the reference,
        // which gives each umpire one of his own to read.
        object->SetActive(false);
        animator = object->AddComponent<Engine::Animator>();
        animator->SetController(MakeSignals(signals));
        const Ref<Avatar> avatar = object->AddComponent<Avatar>();
        const Ref<Controller> controller = object->AddComponent<Controller>();
        object->SetActive(true);
        controller->ConnectAvatar(avatar);
        return controller;
    }

    // Made by its member initializer, so the rules umpire already exists when SetUp runs.
    Ref<InGameUmpire> m_Umpire = SceneObject::Create("Rules")->AddComponent<InGameUmpire>();
    Ref<BattingBallBehaviour> m_Ball;
    Ref<UmpireControllerSkelton> m_Plate;
    Ref<Engine::Animator> m_PlateAnimator;
    Ref<Engine::Animator> m_SecondAnimator;
};

TEST_F(FielderTagTest, TheUmpireWhereTheRunnerWasHeadedSignalsTheTagOut) {
    struct Case {
        BaseType target;
        bool second;
        bool plate;
    };
    for (const Case c : {Case{BaseType::Second, true, false}, Case{BaseType::Home, false, true}}) {
        // Both out signals are cleared for each round; otherwise second's signal from the first
        // round would still be set when the runner heads home.
        m_SecondAnimator->SetBool("buOut", false);
        m_PlateAnimator->SetBool("BaseOut", false);
        RunnerMind().SetTargetBase(c.target);
        // The count is compared with its value before the touch, because the first round's call
        // may still be active in the second.
        const int calls = m_Umpire->ActiveEventUmpireCount();
        m_Fielder->OnTouchRunner(m_Runner);
        EXPECT_EQ(m_Umpire->ActiveEventUmpireCount(), calls + 1) << EnumName(c.target);
        EXPECT_EQ(m_SecondAnimator->GetBool("buOut"), c.second) << EnumName(c.target);
        EXPECT_EQ(m_PlateAnimator->GetBool("BaseOut"), c.plate) << EnumName(c.target);
        // A tag at the plate shows as BaseOut there, and TouchOut stays unset in both rounds.
        EXPECT_FALSE(m_PlateAnimator->GetBool("TouchOut"));
    }
}

}  // namespace
}  // namespace Testing
