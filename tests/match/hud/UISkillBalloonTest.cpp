#include "engine/assets/Resources.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/hud/balloons/UISkillBalloon.h"
#include "src/match/teams/PlayerInfo.h"
#include "tests/match/teams/TeamFixture.h"
#include "tests/support/EngineTest.h"

namespace Korvex::Testing {
namespace {

using Category = UserCharaSkillModel::SkillCategory;

/// The balloons from their template, and bodies whose cards carry one batting skill.
class UISkillBalloonTest : public ::Testing::EngineTest {
protected:
    UISkillBalloonTest() {
        SceneObject::Create("Data")->AddComponent<GlobalDataManager>();
        m_Panel = Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UISkillBalloon"))
                      ->GetComponent<UISkillBalloon>();
        m_Panel->Setup();
        m_Panel->Show();
    }

    Ref<GameCharacterController> Player(const char* skill) {
        CardPtr card = MakeCard(++m_NextId, Baseball::Position::FIRST, 1);
        card->s.push_back({.name = skill, .category = static_cast<uint32_t>(Category::B_Chance)});
        const Ref<GameCharacterController> body = SceneObject::Create("Body")->AddComponent<GameCharacterController>();
        body->Setup(std::make_shared<PlayerInfo>(card), RoleType::Batter, HomeAway::AWAY);
        return body;
    }

    uint64_t m_NextId = 300;
    Ref<UISkillBalloon> m_Panel;
};

TEST_F(UISkillBalloonTest, FourBalloonsAtOnceAndAFifthIsDropped) {
    EXPECT_EQ(m_Panel->FreeBalloons(), 4U);  // two references and two copies of the first
    m_Panel->PlaySkill(Player("Chance"), Category::B_VersusLefty);
    EXPECT_EQ(m_Panel->FreeBalloons(), 4U);  // no skill of that kind: nothing taken
    for (int i = 0; i < 5; ++i) m_Panel->PlaySkill(Player("Chance"), Category::B_Chance);
    EXPECT_EQ(m_Panel->UsedBalloons().size(), 4U);
    EXPECT_EQ(m_Panel->FreeBalloons(), 0U);
    const UISkillBalloon::Balloon* first = m_Panel->UsedBalloons().front();
    EXPECT_EQ(first->LbSkill->Text(), "Chance");
    EXPECT_TRUE(first->Root->ActiveSelf());
    // Away from the batting and pitching views a balloon takes the head's size.
    EXPECT_EQ(first->SprFrame->Size(), m_Panel->Reference(UISkillBalloon::SizeType::M).FrameRect.Size());

    RunSeconds(UISkillBalloon::DisplaySeconds + 0.2F);
    EXPECT_EQ(m_Panel->FreeBalloons(), 4U);
    EXPECT_FALSE(first->Root->ActiveSelf());
}

TEST_F(UISkillBalloonTest, ShowingAgainReturnsEveryBalloonAndTheLastFreedIsTakenFirst) {
    m_Panel->PlaySkill(Player("A"), Category::B_Chance);
    m_Panel->PlaySkill(Player("B"), Category::B_Chance);
    m_Panel->Show();
    EXPECT_EQ(m_Panel->FreeBalloons(), 4U);
    EXPECT_TRUE(m_Panel->UsedBalloons().empty());
    RunFrames(2);
    m_Panel->PlaySkill(Player("C"), Category::B_Chance);
    const UISkillBalloon::Balloon* taken = m_Panel->UsedBalloons().front();
    m_Panel->Hide();
    m_Panel->Show();
    m_Panel->PlaySkill(Player("D"), Category::B_Chance);
    EXPECT_EQ(m_Panel->UsedBalloons().front(), taken);
}

TEST(UISkillBalloonPlace, ABalloonAtTheEdgeOfThePictureStaysWholeOnTheScreen) {
    const Engine::Vector2 size{248, 108};
    const Engine::Vector2 screen{720, 1280};
    struct Case {
        Engine::Vector3 at;
        Engine::Vector3 kept;
    };
    for (const Case& c : {
             Case{{-300, 100, 5}, {-236, 100, 5}},  // the batter at the left edge: pulled in, height and depth kept
             Case{{400, -700, 0}, {236, -586, 0}},  // off the bottom right corner
             Case{{-100, 200, 0}, {-100, 200, 0}},  // whole already: left where it is
         }) {
        EXPECT_EQ(UISkillBalloon::KeptOnScreen(c.at, size, screen), c.kept);
    }
    // Wider than the screen: centred across it.
    EXPECT_EQ(UISkillBalloon::KeptOnScreen({-50, 0, 0}, {800, 100}, screen), Engine::Vector3(0, 0, 0));
}

}  // namespace
}  // namespace Korvex::Testing
