#include <functional>
#include <set>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/FielderMotionTable.h"
#include "src/match/characters/batter/BatterAvatarSkelton.h"
#include "src/match/characters/pitcher/CatcherAvatarSkelton.h"
#include "src/match/characters/pitcher/PitcherAvatarSkelton.h"
#include "src/match/flow/helpers/InGameBatterNextStateHelper.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "tests/pack/GeneratedControllers.h"
#include "tests/support/EngineTest.h"

// Every state that the character code plays by name or hash must be in the controller that the body runs at that
// moment: a missing one is an error in the log, which fails these tests, and in a match leaves the body frozen.

namespace Korvex {
namespace {

using CommonAnimationType = GameCharacterAvatar::CommonAnimationType;
using AnimationGroup = GameCharacterAvatar::AnimationGroup;

class CharacterControllerStatesTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        const Ref<SceneObject> managers = SceneObject::Create("InGameManagers");
        m_Characters = managers->AddComponent<InGameCharacterManager>();
        m_Defense = ::Testing::GeneratedController("defense");
        m_DefenseLeft = ::Testing::GeneratedController("defense_l");
        m_Catcher = ::Testing::GeneratedController("catcher");
        m_CatcherLeft = ::Testing::GeneratedController("catcher_l");
        m_Player = ::Testing::GeneratedController("player");
        m_Characters->SetSharedControllers(m_Defense, m_DefenseLeft, m_Catcher, m_CatcherLeft,
                                           ::Testing::GeneratedController("event"),
                                           ::Testing::GeneratedController("ingameface"));
    }

    /// A body of the avatar class `T` on `controller`, animated by hand.
    template <class T>
    Ref<T> Body(const std::shared_ptr<Engine::AnimatorController>& controller) {
        const Ref<SceneObject> body = SceneObject::Create("Body");
        const Ref<Engine::Animator> animator = body->AddComponent<Engine::Animator>();
        animator->SetController(controller);
        const Ref<T> avatar = body->AddComponent<T>();
        RunFrames(1);
        return avatar;
    }

    /// Asks for every common motion in turn, letting each run a moment, as the match does.
    static void PlayEveryCommonMotion(GameCharacterAvatar& avatar) {
        for (const CommonAnimationType type : Engine::EnumValues<CommonAnimationType>()) {
            avatar.PlayAnimation(type);
            Run(avatar, 10);
        }
    }

    static void Run(GameCharacterAvatar& avatar, int steps) {
        for (int i = 0; i < steps; ++i) avatar.MyAnimator()->Step(1.0f / 60);
    }

    Ref<InGameCharacterManager> m_Characters;
    std::shared_ptr<Engine::AnimatorController> m_Defense, m_DefenseLeft, m_Catcher, m_CatcherLeft, m_Player;
};

TEST_F(CharacterControllerStatesTest, EveryStateAFielderPlaysIsInBothFieldersControllers) {
    for (const auto& controller : {m_Defense, m_DefenseLeft}) {
        SCOPED_TRACE(controller->Name());
        const Ref<DefenseAvatarSkelton> fielder = Body<DefenseAvatarSkelton>(controller);
        PlayEveryCommonMotion(*fielder);
        const std::vector<std::function<void()>> plays = {
            [&] { fielder->PlayIdle(); },
            [&] { fielder->ForcePlayRun(); },
            [&] { fielder->PlayWalk(); },
            [&] { fielder->ForcePlayIdle(); },
            [&] { fielder->ForcePlayAnimationEntrypoint(AnimationGroup::DefenseCommon); },
            [&] { fielder->ForcePlayAnimationEntrypoint(AnimationGroup::DefenseCatch); },
        };
        for (const auto& play : plays) {
            play();
            Run(*fielder, 10);
        }
        // The pitcher and the catcher come into it from their own motions, and every other role at idle.
        for (const RoleType role : {RoleType::Pitcher, RoleType::Catcher, RoleType::First, RoleType::Center}) {
            fielder->TransToDefense(role);
            Run(*fielder, 60);
            EXPECT_TRUE(fielder->IsPlayingIdle())
                << EnumName(role) << " " << fielder->MyAnimator()->CurrentState().path;
        }
    }
}

TEST_F(CharacterControllerStatesTest, APitcherWhoFieldsCatchesAComeBackerAndTurnsRound) {
    const Ref<DefenseAvatarSkelton> pitcher = Body<DefenseAvatarSkelton>(m_Defense);
    for (const CatchMotionKind kind :
         {CatchMotionKind::ComeBackerNonDominantHand, CatchMotionKind::ComeBackerDominantHand,
          CatchMotionKind::ComeBackerCenter, CatchMotionKind::ComeBackerUnder}) {
        pitcher->TransToDefense(RoleType::Pitcher);
        pitcher->PlayCatchComeBacker(kind);
        Run(*pitcher, 2);
        EXPECT_TRUE(pitcher->MyAnimator()->NextState().IsName(FielderMotionTable::CatchState(kind)) ||
                    pitcher->MyAnimator()->CurrentState().IsName(FielderMotionTable::CatchState(kind)))
            << EnumName(kind) << ": " << pitcher->MyAnimator()->CurrentState().path;
        Run(*pitcher, 120);
        EXPECT_TRUE(pitcher->IsPlayingIdle()) << EnumName(kind);
    }
    for (const CatchSide side : {CatchSide::NonDominantHand, CatchSide::Center, CatchSide::DominantHand}) {
        for (const CatchHeight height : {CatchHeight::High, CatchHeight::Middle, CatchHeight::Low}) {
            pitcher->PlayTurnRound(side, height);
            EXPECT_TRUE(pitcher->IsPlayingTurnRound() ||
                        pitcher->MyAnimator()->NextState().IsName(FielderMotionTable::TurnRoundState(side, height)))
                << EnumName(side) << " " << EnumName(height) << ": " << pitcher->MyAnimator()->CurrentState().path;
            Run(*pitcher, 2);
            EXPECT_TRUE(
                pitcher->MyAnimator()->CurrentState().IsName(FielderMotionTable::TurnRoundState(side, height)) ||
                pitcher->MyAnimator()->NextState().IsName(FielderMotionTable::TurnRoundState(side, height)))
                << EnumName(side) << " " << EnumName(height);
            Run(*pitcher, 180);  // the longest turn is 70 motion frames
            EXPECT_TRUE(pitcher->IsPlayingIdle());
        }
    }
    // A dropped plan takes him back to idle at once.
    pitcher->PlayCatchComeBacker(CatchMotionKind::ComeBackerCenter);
    Run(*pitcher, 3);
    pitcher->NoPlayCatchComeBacker();
    Run(*pitcher, 10);
    EXPECT_TRUE(pitcher->IsPlayingIdle()) << pitcher->MyAnimator()->CurrentState().path;
}

TEST_F(CharacterControllerStatesTest, EveryStateTheBatteryPlaysIsInItsOwnControllers) {
    const Ref<PitcherAvatarSkelton> pitcher = Body<PitcherAvatarSkelton>(m_Player);
    for (const int tiring : {0, 1, 2}) {
        pitcher->SetAnimParamInt(GameCharacterAvatar::ParamInt_Tiring, tiring);
        pitcher->ForcePlayIdle();
        Run(*pitcher, 10);
        PlayEveryCommonMotion(*pitcher);
    }
    for (const auto& controller : {m_Catcher, m_CatcherLeft}) {
        const Ref<CatcherAvatarSkelton> catcher = Body<CatcherAvatarSkelton>(controller);
        catcher->ForcePlayIdle();
        EXPECT_TRUE(catcher->MyAnimator()->CurrentState().IsName("Catcher.Idle"));
        PlayEveryCommonMotion(*catcher);
        // The pitcher's quick delivery sets him straight into his ready motion.
        catcher->MyAnimator()->Play("Ready", 0.55f);
        Run(*catcher, 10);
    }
    // The next pitch sets the catcher in his crouch even while an event scene or his fielding holds his body.
    for (const auto& controller : {m_Characters->EventAC(), m_Defense, m_DefenseLeft}) {
        const Ref<CatcherAvatarSkelton> held = Body<CatcherAvatarSkelton>(controller);
        held->PlayAnimation(CommonAnimationType::CatcherIdle);
        Run(*held, 10);
        EXPECT_TRUE(held->MyAnimator()->CurrentState().IsName("Catcher.Idle")) << controller->Name();
        if (controller != m_Characters->EventAC()) {
            held->MyAnimator()->Play("Ready", 0.55f);
            Run(*held, 30);
            EXPECT_TRUE(held->MyAnimator()->CurrentState().IsName("Catcher.Idle")) << controller->Name();
        }
    }
    // The change of sides stands the new pitcher in his idle even while an event scene holds his body.
    const Ref<PitcherAvatarSkelton> introduced = Body<PitcherAvatarSkelton>(m_Characters->EventAC());
    for (const int tiring : {0, 1, 2}) {
        introduced->SetAnimParamInt(GameCharacterAvatar::ParamInt_Tiring, tiring);
        introduced->ForcePlayIdle();
        introduced->ForcePlayAnimationEntrypoint(AnimationGroup::PitcherCommon);
        Run(*introduced, 10);
    }
    const Ref<BatterAvatarSkelton> batter = Body<BatterAvatarSkelton>(m_Player);
    batter->ForcePlayIdle();
    PlayEveryCommonMotion(*batter);
}

TEST_F(CharacterControllerStatesTest, EveryPlaceOfAHomeInSceneHasItsStateInTheEventController) {
    // The scoring runner and each batter who comes out to meet him are on the event controller while the scene is
    // shown, and play the state of their place in it: a hash of nothing, or one the controller lacks, leaves that
    // body standing still in the scene.
    const Ref<BatterAvatarSkelton> body = Body<BatterAvatarSkelton>(m_Characters->EventAC());
    using Type = InGameCharacterManager::HomeInRunnerType;
    for (const Type type : {Type::Solo, Type::Two, Type::Three, Type::Four, Type::SayonaraHomerun}) {
        const auto row = static_cast<size_t>(type);
        for (int place = 0; place <= InGameCharacterManager::HOME_IN_RUNNER_NEXT_NUM[row]; ++place) {
            const int hash = body->HashHomeInRunner[row][static_cast<size_t>(place)];
            EXPECT_NE(hash, 0) << Engine::EnumName(type) << " place " << place;
            EXPECT_NE(m_Characters->EventAC()->FindState(hash), nullptr)
                << Engine::EnumName(type) << " place " << place;
        }
    }
}

TEST_F(CharacterControllerStatesTest, TheNextBattersIntroductionPlaysStatesOfTheEventController) {
    // Runners on several bases each take one of the three runner shots, never the same one, and the batter stepping in
    // takes a shot of his own side of the plate: each is a state that the event controller has.
    using Helper = InGameBatterNextStateHelper;
    using EventState = InGameCharacterManager::EventState;
    const auto& event = *m_Characters->EventAC();
    for (const auto& row : Helper::SituationRunnerRandTable) {
        std::set<std::string> shots;
        for (const int column : row) {
            const auto state =
                static_cast<EventState>(static_cast<int>(EventState::SituationRunner) + static_cast<int>(column));
            const std::string name = Engine::EnumName(state);
            EXPECT_TRUE(name.starts_with("SituationRunner")) << name;
            EXPECT_NE(event.FindState(Engine::NameHash(name)), nullptr) << name;
            shots.insert(name);
        }
        EXPECT_EQ(shots.size(), 3u);
    }
    for (const bool left : {false, true}) {
        for (const EventState state : Helper::BatterEventStateRandTable[left ? 1 : 0]) {
            const std::string name = Engine::EnumName(state);
            EXPECT_TRUE(name.starts_with("BoxIn") && name.ends_with(left ? "_L" : "_R")) << name;
            EXPECT_NE(event.FindState(Engine::NameHash(name)), nullptr) << name;
        }
    }
}

}  // namespace
}  // namespace Korvex
