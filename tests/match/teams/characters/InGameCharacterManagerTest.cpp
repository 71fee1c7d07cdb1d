#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ControllerDefinition.h"
#include "engine/assets/Resources.h"
#include "src/match/ball/field/BaseZone.h"
#include "src/match/ball/field/FieldController.h"
#include "src/match/characters/batter/BatterAvatarSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/characters/TeamBuilder.h"
#include "tests/match/characters/PitcherFixture.h"

namespace Korvex::Testing {
namespace {

std::shared_ptr<Engine::AnimatorController> MakeEventController() {
    Engine::ControllerDefinition definition;
    for (const char* state : {"Default", "BoxIn_R", "ForceIn", "ForceIn2", "SayonaraRunner2", "SayonaraRunner3"}) {
        definition.State(std::string("BaseLayer.") + state, Engine::ClipDefinition{.length = 1, .loop = true});
    }
    return std::make_shared<Engine::AnimatorController>(std::move(definition));
}

class InGameCharacterManagerTest : public PitcherFixture {
protected:
    void SetUp() override {
        PitcherFixture::SetUp();
        m_Manager = m_Managers->AddComponent<InGameCharacterManager>();
        m_Event = MakeEventController();
        m_Manager->SetSharedControllers(nullptr, nullptr, nullptr, nullptr, m_Event, nullptr);
    }

    Ref<InGameCharacterManager> m_Manager;
    std::shared_ptr<Engine::AnimatorController> m_Event;
};

TEST_F(InGameCharacterManagerTest, AnEventAnimationGivesTheCharacterHisOwnControllerBack) {
    const Ref<PitcherControllerSkelton> pitcher = MakePitcher(12);
    const std::shared_ptr<Engine::AnimatorController> own = m_Animator->Controller();
    m_Manager->BeginEventAnimatorController(pitcher, InGameCharacterManager::EventState::BoxIn_R);
    RunFrames(1);
    EXPECT_EQ(m_Animator->Controller(), m_Event);
    EXPECT_TRUE(m_Animator->CurrentState().IsName("BoxIn_R"));
    // A second scene on the same character must not take the event controller for his own.
    m_Manager->BeginEventAnimatorController(pitcher, InGameCharacterManager::EventState::ForceIn);
    m_Manager->EndEventAnimatorController(pitcher);
    EXPECT_EQ(m_Animator->Controller(), own);
    // Ending again changes nothing.
    m_Manager->EndEventAnimatorController(pitcher);
    EXPECT_EQ(m_Animator->Controller(), own);
}

TEST_F(InGameCharacterManagerTest, AnEventAnimationStandsTheCharacterOnTheGround) {
    const Ref<PitcherControllerSkelton> pitcher = MakePitcher(12);
    pitcher->Object().SetLocalPosition({1, 2, 3});
    m_Manager->BeginEventAnimatorController(pitcher, InGameCharacterManager::EventState::ForceIn2);
    EXPECT_EQ(pitcher->Object().LocalPosition(), Vector3(1, 0, 3));
}

TEST_F(InGameCharacterManagerTest, ControllerBundlesAreNamedWithoutTheFileSuffix) {
    EXPECT_EQ(InGameCharacterManager::GetAnimatorAssetBundleName("defense_l.controller"),
              "avatar/animatorcontroller/defense_l");
    EXPECT_EQ(m_Manager->GetAnimatorController("Event.controller"), nullptr);
}

TEST_F(InGameCharacterManagerTest, TheWalkOffSceneStagesTheNextBattersEvenOneLeftInAnEarlierScene) {
    Engine::ControllerDefinition definition;
    definition.State("Batting.Pose", Engine::ClipDefinition{.length = 1, .loop = true});
    const auto own = std::make_shared<Engine::AnimatorController>(std::move(definition));
    m_Manager->CreateBuilder(true);
    std::vector<Ref<BatterControllerSkelton>>& batters = m_Manager->Builder()->CurrentBatters();
    batters.assign(9, nullptr);
    std::vector<Ref<Engine::Animator>> animators;
    // With no batter at the plate the scene's next batters are those of slots 1 and 2.
    for (const size_t slot : {1U, 2U}) {
        const Ref<SceneObject> object = SceneObject::Create("Batter");
        object->SetActive(false);
        animators.push_back(object->AddComponent<Engine::Animator>());
        animators.back()->SetController(own);
        const Ref<BatterAvatarSkelton> avatar = object->AddComponent<BatterAvatarSkelton>();
        batters[slot] = object->AddComponent<BatterControllerSkelton>();
        object->SetActive(true);
        batters[slot]->ConnectAvatar(avatar);
    }
    RunFrames(1);
    m_Manager->BeginEventAnimatorController(batters[1], InGameCharacterManager::EventState::BoxIn_R);

    // The batter who hit it reached second: the scene stands him on first, and second stays his base.
    const Ref<BatterControllerSkelton> hitter = SceneObject::Create("Hitter")->AddComponent<BatterControllerSkelton>();
    RunFrames(1);
    hitter->SetCurrentLinkBase(BaseType::Second);
    m_Manager->ReplaceBatter(hitter);

    m_Manager->SetHomeInRunner(InGameCharacterManager::HomeInRunnerType::SayonaraHit);
    RunFrames(1);
    EXPECT_EQ(hitter->CurrentOccupation(), BaseType::Second);
    EXPECT_TRUE(animators[0]->CurrentState().IsName("SayonaraRunner3"));
    EXPECT_TRUE(animators[1]->CurrentState().IsName("SayonaraRunner2"));
    m_Manager->ResetHomeInRunner();
    for (const Ref<Engine::Animator>& animator : animators) EXPECT_EQ(animator->Controller(), own);
}

// Only the batting client of a real-time match plays the walk-off's scene. When it stood the batter-runner on first,
// first base's zone saw him arrive at its next look and made him touch first, so that client sent him on first
// against the other's third, and the server had to judge the match's last play.
TEST_F(InGameCharacterManagerTest, TheWalkOffSceneStandingTheBatterRunnerOnFirstTouchesNoBase) {
    const Ref<InGameEventManager> events = InGameEventManager::I();
    events->SetEventCallback(InGameEventManager::EventType::BaseTouch,
                             [](const std::shared_ptr<InGameEventManager::EventArgs>& args) {
                                 const auto& touch = static_cast<const InGameEventManager::EventArgsBaseTouch&>(*args);
                                 if (touch.Runner) touch.Runner->OnBaseTouch(touch.BaseType);
                             });
    const Ref<FieldController> field =
        Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/Stage/CommonStageEnvironments"))
            ->GetComponent<FieldController>();
    const Ref<BaseZone> first = field->GetBaseZone(BaseType::First);
    m_Manager->CreateBuilder(true);
    const Ref<BatterControllerSkelton> hitter = SceneObject::Create("Hitter")->AddComponent<BatterControllerSkelton>();
    RunFrames(1);
    std::vector<Ref<BatterControllerSkelton>>& batters = m_Manager->Builder()->CurrentBatters();
    batters.assign(9, nullptr);
    batters[0] = hitter;
    m_Manager->ReplaceBatterForReplay(hitter);
    const auto arriveAt = [&](const Ref<BaseZone>& zone) {
        hitter->Object().SetPosition(zone->CachedPosition());
        zone->UpdateRunnersStatus({hitter});
        events->UpdateMe();
    };
    // He ran through first and reached third, where the winning run scored ahead of him.
    hitter->OnSpawn();
    arriveAt(first);
    arriveAt(field->GetBaseZone(BaseType::Second));
    arriveAt(field->GetBaseZone(BaseType::Third));
    ASSERT_EQ(hitter->CurrentOccupation(), BaseType::Third);
    hitter->Object().SetPosition(field->GetBaseZone(BaseType::Third)->CachedPosition());
    first->UpdateRunnersStatus({hitter});

    m_Manager->SetHomeInRunner(InGameCharacterManager::HomeInRunnerType::SayonaraHit);
    arriveAt(first);
    EXPECT_EQ(hitter->CurrentOccupation(), BaseType::Third);

    // Put on a base again, he touches bases as before.
    hitter->SetupOnBase(BaseType::Second);
    arriveAt(field->GetBaseZone(BaseType::Third));
    EXPECT_EQ(hitter->CurrentOccupation(), BaseType::Third);
}

}  // namespace
}  // namespace Korvex::Testing
