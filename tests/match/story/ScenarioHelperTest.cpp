/*
 * Feeds script text, short codes and table rows to the scenario helper and checks what comes out:
 * the text to show with its tags listed apart, the places and facings of characters, and the
 * character slots after a row. The helper is reached through a shared instance, while the player's
 * and team's names come from a GlobalDataManager that each test makes anew. The names therefore
 * have to be set before a message that uses them is processed.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/story/ScenarioHelper.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using Korvex::ScenarioHelper;
using Korvex::ScenarioUtil;
using Korvex::Adventure::CHARA_ANGLE;
using Korvex::Adventure::CHARA_POSITION;
using Korvex::Adventure::ScenarioTag;
using Korvex::Adventure::TAG_TYPE;

class ScenarioHelperTest : public EngineTest {
protected:
    ScenarioHelperTest() {
        const auto object = Engine::SceneObject::Create("Global");
        m_Global = object->AddComponent<Korvex::GlobalDataManager>();
    }

    // Puts a whole new user in place, so nothing of an earlier user carries over between two calls
    // in one test.
    void SetNames(const std::string& name, const std::string& teamName) {
        auto user = std::make_shared<Korvex::UserModel>();
        user->name = name;
        user->teamName = teamName;
        m_Global->SetUser(user);
    }

    // The text comes back as the result and the tags through the second parameter, for which each
    // caller starts with an empty list.
    static std::string Process(const std::string& raw, std::vector<ScenarioTag>& tags) {
        return ScenarioHelper::I()->LoadMessageTag(raw, tags);
    }

    Engine::Ref<Korvex::GlobalDataManager> m_Global;
};

TEST_F(ScenarioHelperTest, TagsAreTakenOutAndFireAfterTheCharactersBeforeThem) {
    struct Case {
        const char* raw;
        const char* text;
        std::vector<ScenarioTag> tags;
    };
    // A tag's first number is one more than the count of characters before it in the finished
    // text, counted as characters and not bytes: five kana stand before fc01, so it gets 6, and a
    // tag at the very start gets 1. The line break made from br counts as one character. An
    // unknown code such as xx is still taken out and listed, as NONE with its number.
    const std::vector<Case> cases = {
        {"あいうえお<fc01>か", "あいうえおか", {{6, TAG_TYPE::FACIAL, 1}}},
        {"<fc03>a<se12>b", "ab", {{1, TAG_TYPE::FACIAL, 3}, {2, TAG_TYPE::SE, 12}}},
        {"<xx07>z", "z", {{1, TAG_TYPE::NONE, 7}}},
        // A line break ends a tag that would span it.
        {"a<br>b<fc\n1>", "a\nb<fc\n1>", {}},
        {"<br><fc02>", "\n", {{2, TAG_TYPE::FACIAL, 2}}},
        // Outside a career, its placeholders stay as they are.
        {"<cname>さん", "<cname>さん", {}},
    };
    SetNames("", "");
    for (const Case& c : cases) {
        std::vector<ScenarioTag> tags;
        EXPECT_EQ(Process(c.raw, tags), c.text) << c.raw;
        EXPECT_EQ(tags, c.tags) << c.raw;
    }
}

TEST_F(ScenarioHelperTest, NamesThatLookLikeTagsStayTextAndShiftTheLaterTags) {
    // Registration allows such names: they must be shown, not read as faces.
    SetNames("<fc03>", "<abcd>");
    std::vector<ScenarioTag> tags;
    // Positions count the names as filled in. The name has 6 characters and の makes 7, so the
    // first tag gets 8; チーム, the team name of 6 and だ bring the total to 17, so the second gets
    // 18. The name adds no tag of its own although it has the form of one.
    EXPECT_EQ(Process("<pname>の<fc01>チーム<tname>だ<fc04>", tags), "<fc03>のチーム<abcd>だ");
    const std::vector<ScenarioTag> expected = {{8, TAG_TYPE::FACIAL, 1}, {18, TAG_TYPE::FACIAL, 4}};
    EXPECT_EQ(tags, expected);

    SetNames("太郎", "");
    tags.clear();
    // A name shorter than its placeholder moves the tag forward: 太郎 and くん are 4 characters, which
    // gives 5, where the raw text would have given 10.
    EXPECT_EQ(Process("<pname>くん<fc01>！", tags), "太郎くん！");
    EXPECT_EQ(tags, (std::vector<ScenarioTag>{{5, TAG_TYPE::FACIAL, 1}}));
}

TEST_F(ScenarioHelperTest, CodesGivePlacesAndFacings) {
    EXPECT_EQ(ScenarioUtil::GetPositionByString("!c"), CHARA_POSITION::SUDDENLY_CENTER);
    // Positions and angles have separate code tables: "n" is the left side as a position but the
    // centre as an angle. A position code that is not known gives NONE.
    EXPECT_EQ(ScenarioUtil::GetPositionByString("n"), CHARA_POSITION::SIDE_LEFT);
    EXPECT_EQ(ScenarioUtil::GetPositionByString("low_c"), CHARA_POSITION::LOW_CENTER);
    EXPECT_EQ(ScenarioUtil::GetPositionByString("zz"), CHARA_POSITION::NONE);
    EXPECT_EQ(ScenarioUtil::GetAngleByString("n"), CHARA_ANGLE::CENTER);
    // The second argument goes into z unchanged. The height depends on the kind of place: -1.58
    // for the ordinary and sudden ones, -3 for a low one, and -10 for the sides and for NONE,
    // which still yields a point of its own.
    EXPECT_EQ(ScenarioUtil::GetCharaVector3ByCharaPosition(CHARA_POSITION::LEFT_3, -1),
              Engine::Vector3(-0.8F, -1.58F, -1));
    EXPECT_EQ(ScenarioUtil::GetCharaVector3ByCharaPosition(CHARA_POSITION::SUDDENLY_RIGHT_1, 0),
              Engine::Vector3(0.3F, -1.58F, 0));
    EXPECT_EQ(ScenarioUtil::GetCharaVector3ByCharaPosition(CHARA_POSITION::LOW_RIGHT_3, 0),
              Engine::Vector3(0.8F, -3, 0));
    EXPECT_EQ(ScenarioUtil::GetCharaVector3ByCharaPosition(CHARA_POSITION::NONE, -1), Engine::Vector3(-3, -10, -1));
    EXPECT_EQ(ScenarioUtil::GetCharaVector3ByCharaPosition(CHARA_POSITION::SIDE_RIGHT, 0), Engine::Vector3(3, -10, 0));
    EXPECT_EQ(ScenarioUtil::GetCharaAngleVector3ByCharaAngle(CHARA_ANGLE::RIGHT_3), Engine::Vector3(0, 240, 0));
    EXPECT_EQ(ScenarioUtil::GetCharaAngleVector3ByCharaAngle(CHARA_ANGLE::LEFT_6), Engine::Vector3(0, 0, 0));
    EXPECT_TRUE(ScenarioUtil::IsSuddenly(CHARA_POSITION::SUDDENLY_SIDE_RIGHT));
    EXPECT_FALSE(ScenarioUtil::IsSuddenly(CHARA_POSITION::LOW_LEFT_1));
}

TEST_F(ScenarioHelperTest, ARowMovesItsSlotsAndNamesItsSpeakerOnce) {
    Korvex::ScenarioCharaInfos infos;
    // Each slot needs an object of its own before the load, since the speaker's slot is passed by
    // dereferencing the first one.
    for (auto& info : infos)
        info = std::make_shared<Korvex::ScenarioCharaInfo>(Korvex::Adventure::CHARA_MODEL_TYPE::NONE);
    Korvex::ScenarioDataModel row{.aPos = "c", .bPos = "", .aAng = "l1", .aAnm = 5, .bAnm = -1, .name = "山田監督"};
    ScenarioHelper::I()->LoadScenarioCharaData(row, *infos[0], infos);
    EXPECT_EQ(infos[0]->Name, "山田監督");
    EXPECT_EQ(infos[0]->Gender, Korvex::Adventure::GENDER::MALE);
    EXPECT_EQ(infos[0]->Position, CHARA_POSITION::CENTER);
    EXPECT_EQ(infos[0]->Angle, CHARA_ANGLE::LEFT_1);
    EXPECT_EQ(infos[0]->Animation, Korvex::Adventure::CHARA_ANIM::HAPPY);
    EXPECT_EQ(infos[1]->Position, CHARA_POSITION::NONE);

    // The assignment replaces the whole row, so fields not named here take their defaults and keep
    // nothing of the first row. An animation of -1 leaves HAPPY in the slot, and a slot that
    // already has a name does not take the new one.
    row = {.aPos = "", .aAnm = -1, .name = "別人"};
    ScenarioHelper::I()->LoadScenarioCharaData(row, *infos[0], infos);
    EXPECT_EQ(infos[0]->Name, "山田監督");
    EXPECT_EQ(infos[0]->Position, CHARA_POSITION::CENTER);
    EXPECT_EQ(infos[0]->Animation, Korvex::Adventure::CHARA_ANIM::HAPPY);
}

}  // namespace
}  // namespace Testing
