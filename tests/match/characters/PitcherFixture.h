/*
 * Gives the pitcher tests a complete pitcher on a small pitching asset whose release time is
 * chosen by the test. SetUp makes the managers first, because the delivery reports to them, and
 * MakePitcher then builds the body, connects its avatar and runs a frame. The animator, avatar and
 * head members refer to the pitcher made last, so a test that makes several in turn has to finish
 * with one before it makes the next.
 */
#pragma once

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ControllerDefinition.h"
#include "engine/scene/SceneObject.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/characters/pitcher/PitcherAvatarSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "tests/support/EngineTest.h"

namespace Korvex::Testing {

/// A stand-in pitching controller: the idles, and a throw whose clip releases the ball `releaseAt` seconds in.
/// "ReleaseTime" holds tenths of a second, as the real assets do.
inline std::shared_ptr<Engine::AnimatorController> MakePitchingController(float releaseTenths, float releaseAt) {
    using Engine::ClipDefinition;
    using Engine::ParameterType;
    Engine::ControllerDefinition definition;
    definition.Parameters(ParameterType::Trigger, {"PitchingBefore", "PitchingFlg", "LiftUp"});
    definition.Parameters(ParameterType::Bool, {"PitcherBack", "PitcherWin", "PitcherWin2", "FourBall"});
    definition.Parameters(ParameterType::Int, {"PitcherWinAfter", "Tiring"});
    // The avatar reads this back in seconds, so 17 becomes 1.7 s. It is independent of the clip's
    // event, so a test can give different times to the two and see which one the delivery follows.
    definition.parameters.push_back({.name = "ReleaseTime", .type = ParameterType::Float, .value = releaseTenths});
    definition.parameters.push_back({.name = "QuickReleaseTime", .type = ParameterType::Float, .value = 12});
    definition.State("BaseLayer.Pitcher.IdleBefore", ClipDefinition{.length = 1, .loop = true});
    definition.State("BaseLayer.Pitcher.IdleTiring", ClipDefinition{.length = 1, .loop = true});
    definition.State("BaseLayer.Pitcher.IdleTiring2", ClipDefinition{.length = 1, .loop = true});
    definition.State("BaseLayer.Pitcher.Idle", ClipDefinition{.length = 1, .loop = true});
    ClipDefinition release{.length = 3};
    // The event calls the pitcher by this name, so the string has to match the name he answers to.
    // The time must lie within the clip's 3 seconds for the ball to leave the hand.
    release.Event(releaseAt, "OnBallReleaseFromAnimation");
    definition.State("BaseLayer.Pitcher.Release", release);
    definition.Transition({.to = "BaseLayer.Pitcher.Idle", .when = {"PitchingBefore"}});
    // The throw is entered from Idle alone. A pitcher who still stands in IdleBefore therefore
    // needs PitchingBefore first and PitchingFlg after it, a step for each, and the expected
    // release times include those two steps.
    definition.Transition(
        {.from = {"BaseLayer.Pitcher.Idle"}, .to = "BaseLayer.Pitcher.Release", .when = {"PitchingFlg"}});
    return std::make_shared<Engine::AnimatorController>(std::move(definition));
}

/// A pitcher on an object of his own, with the managers that his delivery reports to.
class PitcherFixture : public ::Testing::EngineTest {
protected:
    void SetUp() override {
        m_Managers = Engine::SceneObject::Create("InGameManagers");
        m_Data = m_Managers->AddComponent<GlobalDataManager>();
        m_Managers->AddComponent<InGameManager>();
        // All three managers share one object, and the phase is set once they exist.
        m_Managers->AddComponent<InGameEventManager>();
        // No match director takes the play requests.
        InGameManager::SetPhase(InGamePhaseType::Watch);
    }

    /// With `head`, the body has the bones from the hips up to the head.
    Ref<PitcherControllerSkelton> MakePitcher(float releaseTenths, float releaseAt = 1.2f, bool head = false) {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Pitcher");
        // Inactive until bones, animator and avatar are in place, so that nothing on him becomes
        // active on a half-built body.
        object->SetActive(false);
        if (head) {
            Ref<Engine::SceneObject> bone = object;
            for (const char* name : {"Hips", "Spine", "Spine1", "Spine2", "Neck", "Head"}) {
                // Each bone is the child of the one before, so the chain ends at the head, which
                // is kept for the test. Without the chain m_Head keeps its former value, empty at
                // first.
                bone = Engine::SceneObject::Create(name, bone);
            }
            m_Head = bone;
        }
        m_Animator = object->AddComponent<Engine::Animator>();
        m_Animator->SetController(MakePitchingController(releaseTenths, releaseAt));
        m_Avatar = object->AddComponent<PitcherAvatarSkelton>();
        const Ref<PitcherControllerSkelton> pitcher = object->AddComponent<PitcherControllerSkelton>();
        object->SetActive(true);
        pitcher->ConnectAvatar(m_Avatar);
        RunFrames(1);
        return pitcher;
    }

    Ref<Engine::SceneObject> m_Managers;
    Ref<GlobalDataManager> m_Data;
    Ref<Engine::Animator> m_Animator;
    Ref<PitcherAvatarSkelton> m_Avatar;
    Ref<Engine::SceneObject> m_Head;
};

}  // namespace Korvex::Testing
