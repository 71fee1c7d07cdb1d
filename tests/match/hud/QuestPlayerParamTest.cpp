/*
 * Fills the quest's player sheet with a card and checks which half it shows, the pitcher's or the
 * fielder's, and what that half's labels and sprites say. The constructor sets up the pitch table
 * and an empty card, and each test then sets the card's values, chooses the mode, applies the card
 * and runs a frame or two before reading. Pitch names come from the table in GlobalDataManager,
 * while the numbers come from the card.
 */
#include <cmath>
#include <memory>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/data/baseball/PitchInfo.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/MatchMasterRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/hud/quest/UIQuestPlayerParam.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

/// The sheet from its template, over a pitch table of a straight ball (1) and a slider (2).
class QuestPlayerParamTest : public ::Testing::EngineTest {
protected:
    // GoogleTest's ASSERT macros cannot be used in a constructor, so a failed load only leaves
    // m_Sheet null and each test asserts it first.
    QuestPlayerParamTest() {
        const Ref<GlobalDataManager> data = SceneObject::Create("Data")->AddComponent<GlobalDataManager>();
        // A kind is looked up one row lower than its number: kind 2, the slider, is rows[1].
        std::vector<BreakingModel> rows(2);  // from kind 1 on
        rows[0].category = PitchCategory::Straight;
        rows[0].name = "ストレート";
        rows[1].category = PitchCategory::Slider;
        rows[1].name = "スライダー";
        data->SetPitchData(std::make_shared<PitchInfo>(rows, std::vector<BreakingPathModel>{}));
        const Ref<SceneObject> source = Engine::Resources::Load<SceneObject>("Prefabs/UI/UIQuestPlayerParam");
        m_Sheet = source ? Instantiate(source)->GetComponent<UIQuestPlayerParam>() : nullptr;
        // Both records start with their defaults; a test writes only the values it is about.
        m_Card.c = std::make_shared<CharaModel>();
        m_Card.p = std::make_shared<UserCharaParamModel>();
    }

    Ref<SceneObject> Find(const std::string& path) const { return m_Sheet->Object().Find(path); }
    // Text and Picture dereference what they find, so the path must exist and carry the matching
    // component.
    std::string Text(const std::string& path) const { return Find(path)->GetComponent<Engine::Label>()->Text(); }
    std::string Picture(const std::string& path) const {
        return Find(path)->GetComponent<Engine::Sprite>()->SpriteName();
    }

    Ref<UIQuestPlayerParam> m_Sheet;
    UserCharaDataModel m_Card;
};

TEST_F(QuestPlayerParamTest, APitcherWithTwoPitchesShowsThemInTheirSlotsAndGreysTheOtherFour) {
    ASSERT_TRUE(m_Sheet);
    m_Card.p->speed = 148;
    m_Card.p->control = 62;
    // Only the slider is listed on the card. The straight ball still appears in the first slot,
    // which moves the slider to slot 1.
    m_Card.p->breakings = {{.breaking = 2, .level = 4}};
    // The mode is chosen before the card is applied, here and in the batter's test.
    m_Sheet->SetPitchingMode(true);
    m_Sheet->ApplyCharaData(m_Card);
    RunFrames(1);
    EXPECT_TRUE(Find("Pitcher")->ActiveSelf());
    EXPECT_FALSE(Find("Fielder")->ActiveSelf());
    EXPECT_EQ(Text("Pitcher/Speed/Value"), "148");
    EXPECT_EQ(Text("Pitcher/Control/Value"), "62");
    EXPECT_EQ(Text("Pitcher/Breaking0/Name"), "ストレート");
    EXPECT_EQ(Text("Pitcher/Breaking1/Name"), "スライダー");
    EXPECT_EQ(Text("Pitcher/Breaking1/Value"), "4");
    for (int slot = 0; slot < 6; ++slot) {
        SCOPED_TRACE(slot);
        const std::string row = "Pitcher/Breaking" + std::to_string(slot);
        // Slots 0 and 1 hold the two pitches; the other four keep their icon in grey and hide
        // name, value and rank.
        const bool thrown = slot < 2;
        const Ref<SceneObject> icon = Find(row + "/Icon");
        // The table's angle is brought into the range from 0 to 360 before it is compared with the
        // angle read back. An angle of -45 would become 315, and 45 would go to 405 and back to
        // 45.
        EXPECT_NEAR(icon->LocalEulerAngles().z,
                    std::fmod(UIQuestPlayerParam::BALL_ANGLE_TABLE[static_cast<size_t>(slot)] + 360.0F, 360.0F), 0.01F);
        // The red channel alone tells the two states apart: 1 for a pitch he throws, 0.5 for a
        // grey icon.
        EXPECT_EQ(icon->GetComponent<Engine::Sprite>()->GetColor().r, thrown ? 1.0F : 0.5F);
        EXPECT_EQ(Find(row + "/Name")->ActiveSelf(), thrown);
        EXPECT_EQ(Find(row + "/Value")->ActiveSelf(), thrown);
        EXPECT_EQ(Find(row + "/Rank")->ActiveSelf(), thrown);
    }
}

TEST_F(QuestPlayerParamTest, ABatterShowsHisValuesWithTheirRanksAndHisTrajectorysGrade) {
    ASSERT_TRUE(m_Sheet);
    m_Card.p->trajectory = 3;
    m_Card.p->meet = 75;
    m_Card.p->power = 40;
    m_Card.p->running = 55;
    m_Sheet->SetPitchingMode(false);
    m_Sheet->ApplyCharaData(m_Card);
    RunFrames(2);
    EXPECT_FALSE(Find("Pitcher")->ActiveSelf());
    EXPECT_EQ(Text("Fielder/Meet/Value"), "75");
    EXPECT_EQ(Text("Fielder/BaseRunning/Value"), "55");
    // The trajectory's value, 3, is itself the end of the picture's name; it goes through no rank.
    EXPECT_EQ(Picture("Fielder/Trajectory/Rank"), "common_icon_ballistic_3");
    // The expected rank is asked of the card, so this checks that the sheet shows the card's rank
    // and does not fix which value earns which rank.
    EXPECT_EQ(Picture("Fielder/Meet/Rank"), "common_icon_capability_" + std::string(EnumName(m_Card.p->MeetRank())));
    EXPECT_EQ(Picture("Fielder/Power/Rank"), "common_icon_capability_" + std::string(EnumName(m_Card.p->PowerRank())));
}

}  // namespace
}  // namespace Korvex
