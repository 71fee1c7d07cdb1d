/*
 * Follows match events from the bus through the normal handlers into the umpire and the score
 * book. SetUp installs the whole handler table, so that a call such as OnJudgeStrike runs the bus,
 * the handler, the umpire and the book in turn, and the tests read the outcome from the book.
 * Other tests fix the order and contents of the table, the rule for when a pitch leads to the next
 * play, and the requests for time, which show in both the match manager and NetUmpire.
 */
#include <set>
#include <string>
#include <vector>

#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/rules/events/NormalGameEventHelper.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/pvp/NetUmpire.h"
#include "tests/match/rules/RulesFixture.h"

namespace Korvex {
namespace {

using Engine::SceneObject;
using EventType = InGameEventManager::EventType;

/// The bus with the normal handlers installed, over a real umpire and score book, with nobody on the field.
class NormalGameEventTest : public Testing::RulesFixture {
protected:
    void SetUp() override {
        RulesFixture::SetUp();
        for (const auto& [type, handler] : NormalGameEventHelper::Handlers()) m_Bus->SetEventCallback(type, handler);
    }

    // Takes balls before strikes, the way a count is spoken, while the book's call wants strikes
    // first; the two are swapped on the way.
    void SetCount(int ball, int strike, int out) {
        m_Book->SetBallCountParameters(strike, ball, out);
        m_Book->ReserveBallCount();
    }

    std::string Count() const { return Format("{0}-{1} {2}", m_Book->Ball(), m_Book->Strike(), m_Book->Out()); }
};

// One pitch with the count around it. The two texts differ in form: before is three digits, so
// "210" is two balls, one strike and nobody out, while after is what Count() returns, as in "3-1
// 0".
struct JudgeCase {
    const char* name;
    std::string before;  // balls, strikes, outs
    bool steal;
    char event;  // 's' strike and 'b' ball, as a caught pitch raises them; 'f' a foul
    std::string after;
    bool strikeOut;
    bool walk;
};

TEST_F(NormalGameEventTest, PitchEventsRaisedOnTheBusAreCountedByTheUmpire) {
    // The count is read before anything resets it, so a third strike shows as 0-3 with the out
    // added ("022" becomes "0-3 3") and ball four as 4-0. A foul with two strikes leaves the count
    // at 0-2.
    const std::vector<JudgeCase> cases = {
        {"Strike", "000", false, 's', "0-1 0", false, false},
        {"Ball", "210", false, 'b', "3-1 0", false, false},
        {"StrikeOut", "022", false, 's', "0-3 3", true, false},
        {"Walk", "300", false, 'b', "4-0 0", false, true},
        {"StrikeDuringASteal", "010", true, 's', "0-2 0", false, false},
        {"BallDuringASteal", "100", true, 'b', "2-0 0", false, false},
        {"Foul", "000", false, 'f', "0-1 0", false, false},
        {"FoulWithTwoStrikes", "020", false, 'f', "0-2 0", false, false},
    };
    for (const JudgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Subtracting the character '0' turns each digit into its number.
        SetCount(c.before[0] - '0', c.before[1] - '0', c.before[2] - '0');
        // The strikeout and walk flags are read for every case, so one left over from the case
        // before would be taken for this one's. The steal flag is set last, after the play has
        // been reset.
        m_Book->ClearBallCountJudgeFlags();
        m_Umpire->ResetOnePlay();
        m_Umpire->StartToJudgeBatting();
        m_Umpire->SetIsStealOccured(c.steal);
        switch (c.event) {
            case 's': m_Bus->OnJudgeStrike(); break;
            case 'b': m_Bus->OnJudgeBall(); break;
            default: m_Bus->OnFoul(); break;
        }
        EXPECT_EQ(Count(), c.after);
        EXPECT_EQ(m_Book->IsStrikeOut(), c.strikeOut);
        EXPECT_EQ(m_Book->IsFourBall(), c.walk);
    }
}

TEST_F(NormalGameEventTest, AJudgedPitchEndsWithTheNextPlayUnlessRunningFollows) {
    struct Case {
        const char* name;
        int outs;
        bool steal;
        bool squeeze;
        bool loaded;
        bool strikeOut;
        bool walk;
        bool nextPlay;
    };
    // A steal or squeeze holds back the next play, because the runners still have to be played
    // out. Two rows are exceptions: a strikeout that makes the third out, and a walk during a
    // squeeze with the bases loaded. The same strikeout with one out still waits.
    const std::vector<Case> cases = {
        {"PlainPitch", 0, false, false, false, false, false, true},
        {"Steal", 0, true, false, false, false, false, false},
        {"ThirdOutStrikeOutDuringASteal", 3, true, false, false, true, false, true},
        {"StrikeOutBeforeTheThirdOutDuringASteal", 1, true, false, false, true, false, false},
        {"Squeeze", 0, false, true, false, false, false, false},
        {"WalkDuringASqueeze", 0, false, true, false, false, true, false},
        {"WalkDuringASqueezeWithTheBasesLoaded", 0, false, true, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These are the outs after the pitch, so 3 means that the strikeout has already ended the
        // half.
        SetCount(0, 0, c.outs);
        DiamondCountData bases;
        bases.first = bases.second = bases.third = c.loaded;
        m_Book->UpdateDiamondData(bases);
        m_Umpire->SetIsStealOccured(c.steal);
        m_Umpire->SetIsSqueezeOccured(c.squeeze);
        EXPECT_EQ(m_Bus->IsNextPlay(c.strikeOut, c.walk), c.nextPlay);
    }
}

TEST_F(NormalGameEventTest, EveryEventTypeWithANormalHandlerIsRoutedToItOnce) {
    using H = NormalGameEventHelper;
    // Compared index by index with the real table, so a new handler needs its row here at the same
    // position.
    const std::vector<std::pair<EventType, H::Handler>> expected = {
        {EventType::Impact, &H::OnImpact},       {EventType::StealEtc, &H::OnStealEtc},
        {EventType::BaseTouch, &H::OnBaseTouch}, {EventType::JudgeStrike, &H::OnJudgeStrike},
        {EventType::JudgeBall, &H::OnJudgeBall}, {EventType::Out, &H::OnOut},
        {EventType::Safe, &H::OnSafe},           {EventType::TouchGround, &H::OnTouchGround},
        {EventType::Foul, &H::OnFoul},           {EventType::InfieldFly, &H::OnInfieldFly},
        {EventType::Homerun, &H::OnHomerun},     {EventType::Entitle2B, &H::OnEntitle2B},
        {EventType::FlyOut, &H::OnFlyOut},       {EventType::BaseTouchOut, &H::OnBaseTouchOut},
        {EventType::HomeIn, &H::OnHomeIn},       {EventType::NextPlay, &H::OnNextPlay},
        {EventType::Catch, &H::OnCatch},         {EventType::CatchError, &H::OnCatchError},
        {EventType::AddScore, &H::OnAddScore},   {EventType::BallDead, &H::OnBallDead},
    };
    const auto& table = H::Handlers();
    // Has to stop the test on a mismatch, because the loop uses the table's size to index the
    // expected list.
    ASSERT_EQ(table.size(), expected.size());
    std::set<EventType> types;
    std::set<H::Handler> handlers;
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].first, expected[i].first) << i;
        EXPECT_EQ(table[i].second, expected[i].second) << i;
        types.insert(table[i].first);
        handlers.insert(table[i].second);
    }
    // Sets drop duplicates, so equal sizes mean that no type is listed twice and no handler serves
    // two types.
    EXPECT_EQ(types.size(), table.size());
    EXPECT_EQ(handlers.size(), table.size());
    EXPECT_FALSE(types.contains(EventType::ExecPitchingAction));
    EXPECT_FALSE(types.contains(EventType::BattingSwing));
}

TEST_F(NormalGameEventTest, AnAddedRunReachesTheBookAndMarksTheBus) {
    // Goes to the handler at once, with no frame run; the run has to arrive in the book, and the
    // bus has to remember that there was one.
    m_Bus->OnAddScore(2, false);
    EXPECT_TRUE(m_Bus->IsAddScore());
    EXPECT_EQ(m_Book->InningAddedScore(), 2);
}

TEST_F(NormalGameEventTest, CallingTimeRequestsAPauseAndEndingItWithdrawsTheRequest) {
    const Ref<InGameManager> manager = InGameManager::I();
    using Reserve = NetUmpire::ActionReserveType;
    // The second argument tells calling from ending: true leaves a pause request with the manager
    // and a reserved action with NetUmpire, and the same call with false takes both back.
    m_Bus->OnCallTime(HomeAway::HOME, true, true);
    EXPECT_TRUE(manager->IsTimePauseRequest());
    EXPECT_TRUE(manager->RequestTimeMenuUIControl());
    EXPECT_TRUE(NetUmpire::IsActionReserve(Reserve::CALL_TIME));
    m_Bus->OnCallTime(HomeAway::HOME, false, true);
    EXPECT_FALSE(manager->IsTimePauseRequest());
    EXPECT_FALSE(manager->IsGamePausing());
    EXPECT_FALSE(NetUmpire::IsActionReserve(Reserve::CALL_TIME));

    // Once the pitcher has started, no more time can be called in this pitch.
    EXPECT_FALSE(NetUmpire::IsUnableTime());
    // The check before this call makes sure that the state was not already set, since NetUmpire is
    // asked through static functions.
    m_Bus->OnCallUnableTime();
    EXPECT_TRUE(NetUmpire::IsUnableTime());
}

}  // namespace
}  // namespace Korvex
