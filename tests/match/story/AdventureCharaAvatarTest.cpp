/*
 * Plays story animations on an avatar and reads back the integers it sets: AnimNum on the body's
 * animator and facialNum on the head's. The face changes within the call itself, while part of the
 * body's change comes a frame later, so the tests run frames between asking and checking.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "src/match/story/AdventureCharaAvatar.h"
#include "tests/support/EngineTest.h"

// What a story character's front asks of its body and head animators.
namespace Korvex::Testing {
namespace {

using Adventure::CHARA_ANIM;

class AdventureCharaAvatarTest : public ::Testing::EngineTest {
protected:
    AdventureCharaAvatarTest() {
        // The avatar sits on the body's object and the head is its child, so switching that one
        // object off makes the whole character inactive.
        const Ref<SceneObject> body = SceneObject::Create("Body");
        m_Body = body->AddComponent<Engine::Animator>();
        m_Body->SetController(Engine::Resources::Load<Engine::AnimatorController>("Prefabs/Test/StoryBodyParameters"));
        m_Head = SceneObject::Create("Head", body)->AddComponent<Engine::Animator>();
        m_Head->SetController(Engine::Resources::Load<Engine::AnimatorController>("Prefabs/Test/StoryHeadParameters"));
        m_Avatar = body->AddComponent<AdventureCharaAvatar>();
        m_Avatar->Setup(m_Body, m_Head);
    }

    int AnimNum() const { return m_Body->GetInt(Engine::AnimationId("AnimNum")); }
    int Face() const { return m_Head->GetInt(Engine::AnimationId("facialNum")); }

    Ref<Engine::Animator> m_Body;
    Ref<Engine::Animator> m_Head;
    Ref<AdventureCharaAvatar> m_Avatar;
};

TEST_F(AdventureCharaAvatarTest, AnimationsSetTheirFacesAndOneShotsGoBackToIdle) {
    // A loop goes through idle first, a frame before its own number.
    m_Avatar->PlayAnimation(CHARA_ANIM::HAPPY);
    EXPECT_EQ(AnimNum(), 1);
    EXPECT_EQ(Face(), 1);
    RunFrames(1);
    EXPECT_EQ(AnimNum(), 5);
    m_Avatar->PlayAnimation(CHARA_ANIM::HAPPY);
    RunFrames(1);
    EXPECT_EQ(AnimNum(), 5) << "the same loop is not restarted";

    // A one-shot plays at once and asks for idle a frame later, every time.
    for (int nod = 0; nod < 2; ++nod) {
        m_Avatar->PlayAnimation(CHARA_ANIM::YES);
        EXPECT_EQ(AnimNum(), 3);
        EXPECT_EQ(Face(), 0);
        RunFrames(1);
        EXPECT_EQ(AnimNum(), 1);
    }

    const struct {
        CHARA_ANIM anim;
        int face;
    } faces[] = {{CHARA_ANIM::SAD, 3},          {CHARA_ANIM::BUMMED, 3},    {CHARA_ANIM::SURPRISE, 4},
                 {CHARA_ANIM::GREEING, 1},      {CHARA_ANIM::INTERVIEW, 1}, {CHARA_ANIM::ANGRY, 0},
                 {CHARA_ANIM::INTRODUCTION, 1}, {CHARA_ANIM::ENCOURAGE, 0}};
    // No frame runs between the entries, so each face has to be set inside PlayAnimation. ANGRY
    // follows a motion with face 1 and expects 0: the old face must be put back, not kept.
    for (const auto& [anim, face] : faces) {
        m_Avatar->PlayAnimation(anim);
        EXPECT_EQ(Face(), face) << EnumName(anim);
    }
}

TEST_F(AdventureCharaAvatarTest, AnInactiveCharacterOnlyChangesItsFace) {
    m_Avatar->Object().SetActive(false);
    m_Avatar->PlayAnimation(CHARA_ANIM::SURPRISE);
    // Two frames are more than the one a loop needs to reach its own number, so a body still at 1
    // was never started and is not merely late.
    RunFrames(2);
    EXPECT_EQ(AnimNum(), 1) << "no routine starts on an inactive object";
    EXPECT_EQ(Face(), 4);
}

}  // namespace
}  // namespace Korvex::Testing
