/*
 * Covers the home event screens, from their texts to the list's banners. The first tests call
 * static text and icon helpers and need no scene. The next fills the confirm screen's reward slots
 * from incentives held in GlobalDataManager, looked up by the ids a stage lists. The last ones
 * build the event list from its template and check its wrapping headers, its arrows and the checks
 * on server responses.
 */
#include <memory>

#include "engine/assets/Resources.h"
#include "engine/base/DateTime.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/layout/CenterOnChild.h"
#include "src/data/records/CardRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/LocalDataManager.h"
#include "src/net/api/quest/QuestMessages.h"
#include "src/outgame/social/events/UIHomeEventConfirm.h"
#include "src/outgame/social/events/UIHomeEventDetailList.h"
#include "src/outgame/social/events/UIHomeEventList.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/widgets/bundles/AppUITexture.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Engine::DateTime;
using Engine::TimeSpan;

TEST(EventListTest, TheTimeLeftNamesItsLargestWholePartAndTheEnd) {
    // The current time is passed in, so the results do not depend on the clock. Parts are cut, not
    // rounded: 2 days 5 hours reads as days alone, and 23:59:59 as hours and minutes without its
    // seconds. Below an hour it is minutes and seconds.
    const DateTime now = DateTime::FromUtc(2026, 7, 1, 12, 0, 0);
    const struct {
        TimeSpan left;
        const char* text;
    } cases[] = {
        {TimeSpan::FromDays(2) + TimeSpan(5, 0, 0), "2日"},
        {TimeSpan::FromDays(1), "1日"},
        {TimeSpan(23, 59, 59), "23時間59分"},
        {TimeSpan(5, 3, 0), "5時間3分"},
        {TimeSpan(0, 3, 7), "3分7秒"},
        {TimeSpan(0, 0, 59), "59秒"},
        // The last second counts down as 0 until nothing is left.
        {TimeSpan::FromMilliseconds(400), "0秒"},
        {TimeSpan::FromMilliseconds(1), "0秒"},
        {TimeSpan(), "イベント終了"},
        {-TimeSpan(0, 10, 0), "イベント終了"},
        {-TimeSpan::FromDays(3), "イベント終了"},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(UIHomeEventListItem::RemainTimeText(now + entry.left, now), entry.text) << entry.text;
    }
}

TEST(EventListTest, AnEndFrom2050OnIsNoEndAndAnEndedEventReadsEnded) {
    EventQuestStadiumMasterModel master;
    // The last second of 2049 is still a valid end and the first moment of 2050 is not, which pins
    // the bound from both sides.
    master.endAt = DateTime::FromUtc(2049, 12, 31, 23, 59, 59);
    EXPECT_TRUE(master.IsValidEndAt());
    master.endAt = DateTime::FromUtc(2050, 1, 1);
    EXPECT_FALSE(master.IsValidEndAt());

    EventQuestStadiumModel stadium;
    EXPECT_FALSE(stadium.IsEndEvent(DateTime::FromUtc(2100, 1, 1))) << "no master record, no end";
    // The end copied in here is 2050-01-01, the one IsValidEndAt refuses. IsEndEvent goes by the
    // date alone and counts it as passed a day later.
    stadium.stadium = std::make_shared<EventQuestStadiumMasterModel>(master);
    EXPECT_FALSE(stadium.IsEndEvent(DateTime::FromUtc(2049, 1, 1)));
    EXPECT_TRUE(stadium.IsEndEvent(DateTime::FromUtc(2050, 1, 2)));
}

// The tries and the target are what the texts below fill in, as {0} and {1} in a condition and as
// <try> and <achieve> in a rule.
QuestStageModel Stage(std::string condition, int tries, int target) {
    QuestStageModel stage;
    stage.mission = std::make_shared<QuestMissionModel>();
    stage.mission->modeType = QuestModeType::Meet;
    stage.mission->clearConditionText = std::move(condition);
    stage.mission->tryMax = tries;
    stage.mission->achievement = target;
    return stage;
}

TEST(EventListTest, RuleAndConditionTextsAreFilledInAndAMalformedOneKeepsItsText) {
    const QuestStageModel stage = Stage("{0}球中{1}本でクリア", 10, 3);
    EXPECT_EQ(UIHomeEventDetailListItem::ConditionText(*stage.mission), "10球中3本でクリア");
    // The unclosed brace makes the text no valid pattern, and it comes back whole instead of
    // throwing. The temporary stage lives until the end of the statement, so its mission may be
    // used within the call.
    EXPECT_EQ(UIHomeEventDetailListItem::ConditionText(*Stage("{0球中{1}本", 10, 3).mission), "{0球中{1}本");

    // In a rule {0} is the number passed as the last argument, here 2, and not the tries as in a
    // condition. Tries and target come from the tags, giving 10 and 3.
    EXPECT_EQ(UIHomeEventConfirm::ConvertRuleMessage("{0}. <try>球中<achieve>本 ({1})", stage, 2), "2. 10球中3本 (50)");
    EXPECT_EQ(UIHomeEventConfirm::ConvertRuleMessage("打ち返せば成功", stage, 1), "打ち返せば成功");
    // A server text that is no pattern still has its tags replaced.
    EXPECT_EQ(UIHomeEventConfirm::ConvertRuleMessage("{x} <try>球", stage, 3), "{x} 10球");
    EXPECT_EQ(UIHomeEventConfirm::EffectName(QuestModeType::Pinball), "ef-26030");
    EXPECT_EQ(UIHomeEventConfirm::EffectName(QuestModeType::Bunt), "ef-26140");
}

TEST(EventListTest, AMaterialPlayerRewardShowsTheMaterialOfItsProfile) {
    // Without a character record the icon falls back on the reward's own type and id.
    UserIncentiveModel reward{.itemType = PresentType::CHARA, .itemId = 5001, .itemNum = 1, .comment = "", .chara = {}};
    EXPECT_EQ(UIHomeEventIncentiveItem::IconOf(reward), std::make_pair(PresentType::CHARA, uint64_t{5001}));
    reward.chara = std::make_shared<CharaModel>();
    reward.chara->profileId = 77;
    reward.chara->category = CharaModel::CharaCategory::PLAYER;
    EXPECT_EQ(UIHomeEventIncentiveItem::IconOf(reward), std::make_pair(PresentType::CHARA, uint64_t{5001}));
    // The category is all that changes here, yet both halves of the result do: the type becomes
    // the material's, and the id goes from the item's 5001 to the profile's 77.
    reward.chara->category = CharaModel::CharaCategory::EVOLVE_MATERIAL;
    EXPECT_EQ(UIHomeEventIncentiveItem::IconOf(reward), std::make_pair(PresentType::EVOLVE_MATERIAL, uint64_t{77}));
    const UserIncentiveModel money{
        .itemType = PresentType::MONEY, .itemId = 0, .itemNum = 500, .comment = "", .chara = {}};
    EXPECT_EQ(UIHomeEventIncentiveItem::IconOf(money), std::make_pair(PresentType::MONEY, uint64_t{0}));
}

}  // namespace
}  // namespace Korvex

namespace Korvex {
namespace {

using EventConfirmTest = ::Testing::EngineTest;

TEST_F(EventConfirmTest, ARewardSlotShowsOnlyARewardThatTheStageListDescribed) {
    const Ref<SceneObject> system = SceneObject::Create("System");
    system->AddComponent<LocalDataManager>();
    const Ref<GlobalDataManager> data = system->AddComponent<GlobalDataManager>();
    // The keys are the ids that a stage lists in incentiveIds, and that string is the only link
    // between a slot and its reward.
    GlobalDataManager::QuestIncentiveMap incentives;
    incentives["9101-1"] = {.itemType = PresentType::MONEY, .itemId = 0, .itemNum = 5000, .comment = "", .chara = {}};
    incentives["9101-2"] = {.itemType = PresentType::GOLD, .itemId = 0, .itemNum = 5, .comment = "", .chara = {}};
    data->SetQuestIncentive(incentives);
    const Ref<UIHomeEventConfirm> confirm =
        Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/UI/UIHomeEventConfirm"))
            ->GetComponent<UIHomeEventConfirm>();
    ASSERT_TRUE(confirm);
    ASSERT_EQ(confirm->Items().size(), 3u);

    // Ids map to slots by position, so the unknown one in the middle leaves a gap and the next
    // does not move up. With four ids for three slots, the fourth is dropped.
    const struct {
        std::vector<std::string> ids;
        std::vector<bool> shown;
    } cases[] = {
        {{"9101-1", "9101-2"}, {true, true, false}},
        // An id that the list did not describe leaves its slot hidden, and the next still shows.
        {{"9101-1", "gone", "9101-2"}, {true, false, true}},
        {{"9101-1", "9101-2", "9101-1", "9101-2"}, {true, true, true}},
        {{}, {false, false, false}},
    };
    // The same screen serves all rows, so a slot shown by one must be hidden again by the next.
    // The last row, with no ids, has to clear the three slots that the row before it filled.
    for (const auto& entry : cases) {
        QuestStageModel stage;
        stage.incentiveIds = entry.ids;
        confirm->SetupIncentive(stage);
        for (size_t i = 0; i < entry.shown.size(); ++i) {
            EXPECT_EQ(confirm->Items()[i]->Object().ActiveSelf(), entry.shown[i])
                << entry.ids.size() << " ids, slot " << i;
        }
    }
    QuestStageModel stage;
    stage.incentiveIds = {"9101-2"};
    confirm->SetupIncentive(stage);
    EXPECT_EQ(confirm->Items()[0]->NumLabel()->Text(), "x5");
}

}  // namespace
}  // namespace Korvex

namespace Korvex {
namespace {

/// The event list made from its template, with the factories of its banners at hand.
class EventCarouselTest : public ::Testing::EngineTest {
protected:
    EventCarouselTest() {
        SceneObject::Create("System")->AddComponent<ResourceManager>();
        m_List = UIHomeEventList::InstantiateUIHomeEventList(SceneObject::Create("Screens"));
    }

    static EventQuestStadiumModel Stadium(uint32_t id) {
        EventQuestStadiumModel stadium;
        stadium.id = id;
        stadium.stadium = std::make_shared<EventQuestStadiumMasterModel>();
        stadium.stadium->id = id;
        // An end in 2049 lies below the 2050 bound, so IsValidEndAt accepts it.
        stadium.stadium->endAt = DateTime::FromUtc(2049, 1, 1);
        return stadium;
    }
    static QuestPositionModel Position(uint32_t id, int stadiumId) {
        QuestPositionModel position;
        position.id = id;
        position.stadiumId = stadiumId;
        // One empty stage is enough for ValidatePosition, which refuses a first position that has
        // none.
        position.stage.emplace_back();
        return position;
    }
    // Compares scene objects and not event ids, because two headers can show the same event. The
    // result is -1 when no header is centred.
    int CenteredIndex() const {
        const Ref<SceneObject> centered = m_List->HeaderCenter()->CenteredObject();
        const auto& headers = m_List->HeaderItems();
        for (size_t i = 0; i < headers.size(); ++i) {
            if (Ref<SceneObject>(&headers[i]->Object()) == centered) return static_cast<int>(i);
        }
        return -1;
    }

    Ref<UIHomeEventList> m_List;
};

TEST_F(EventCarouselTest, TwoEventsMakeFourHeadersThatTheArrowsWalkRoundAndOneMakesNoArrows) {
    ASSERT_TRUE(m_List && m_List->HeaderCenter());
    // Two events are laid out twice, as 301, 302, 301, 302, which makes four headers. The
    // positions are neither doubled nor filtered: the one with stadium -1 stays in the list.
    m_List->Setup({Stadium(301), Stadium(302)}, {Position(1, 302), Position(2, 301), Position(3, -1)});
    ASSERT_EQ(m_List->HeaderItems().size(), 4u);
    EXPECT_EQ(m_List->HeaderItems()[2]->Header()->AssetName(), "301");
    EXPECT_EQ(m_List->HeaderItems()[3]->Header()->AssetName(), "302");
    ASSERT_EQ(m_List->EventItems().size(), 3u) << "the server's positions, in its order";
    EXPECT_EQ(m_List->EventItems()[0]->Position()->id, 1u);
    EXPECT_EQ(CenteredIndex(), 0);
    EXPECT_TRUE(m_List->ArrowLeft()->ActiveSelf());
    EXPECT_TRUE(m_List->ArrowRight()->ActiveSelf());

    // The arrows wrap over the four headers, not over the two events: one left of 0 is 3, and one
    // right of 3 is 0.
    m_List->OnPushArrowLeft();
    EXPECT_EQ(CenteredIndex(), 3) << "left of the first is the last";
    m_List->OnPushArrowRight();
    EXPECT_EQ(CenteredIndex(), 0) << "right of the last is the first";
    m_List->MoveHeader(+1);
    EXPECT_EQ(CenteredIndex(), 1);

    // A second Setup replaces the first one's headers. A single event is not doubled, and with
    // nowhere to move to both arrows are hidden.
    m_List->Setup({Stadium(302)}, {Position(1, 302)});
    ASSERT_EQ(m_List->HeaderItems().size(), 1u);
    EXPECT_FALSE(m_List->ArrowLeft()->ActiveSelf());
    EXPECT_FALSE(m_List->ArrowRight()->ActiveSelf());
}

TEST_F(EventCarouselTest, AListWithNoEventOrAPositionWithNoStageShowsNothing) {
    ASSERT_TRUE(m_List);
    // The response is filled one level at a time, so the first two refusals each have a single
    // cause: no area at all, then an area without a stadium.
    EventQuestStadiumListResponse stadiums;
    EXPECT_FALSE(m_List->ValidateArea(stadiums));
    stadiums.area.emplace_back();
    EXPECT_FALSE(m_List->ValidateArea(stadiums)) << "an area without a stadium";
    stadiums.area.front().stadium.push_back(Stadium(301));
    EXPECT_TRUE(m_List->ValidateArea(stadiums));

    QuestStageListResponse stages;
    EXPECT_FALSE(m_List->ValidatePosition(stages));
    stages.position.push_back(Position(1, 301));
    // Takes away the stage that Position put in, leaving a position that exists but has nothing to
    // play.
    stages.position.front().stage.clear();
    EXPECT_FALSE(m_List->ValidatePosition(stages)) << "a first position without a stage";
    stages.position.front().stage.emplace_back();
    EXPECT_TRUE(m_List->ValidatePosition(stages));
}

}  // namespace
}  // namespace Korvex
