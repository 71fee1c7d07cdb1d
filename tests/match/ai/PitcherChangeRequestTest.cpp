/*
 * Runs the computer's thought about changing the pitcher against a real score book, order manager
 * and match manager. Each case goes through the same steps: the outing is written into the book
 * and the starter's stats, a fresh state is entered, and the request it left with the order
 * manager is read back. Request and time pause live in the managers, not in the state, so they
 * must be ended before the next case. The last test skips the thought and calls the change itself,
 * to see which players it refuses.
 */
#include <string>

#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/PlayerStats.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/ai/pitcher/StatePitcherThinkChange.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/InGameOrderManager.h"
#include "tests/match/teams/TeamFixture.h"

namespace Korvex::Testing {
namespace {

using AI::StatePitcherThinkChange;
using Relief = StatePitcherThinkChange::ReliefType;

// The home side's deck: 216 starts, 220 is the setup man (the first reliever slot), 221 to 224 the other relievers and
// 225 the closer.
constexpr uint64_t kStarter = 216;
constexpr uint64_t kSetup = 220;
constexpr uint64_t kCloser = 225;

/// A nine-inning match in the top half, the home side fielding with its starter on the mound, with the score book,
/// the order manager and the match manager that the thought of a change asks.
class ComputerPitcherChangeTest : public TeamTest {
protected:
    ComputerPitcherChangeTest() {
        // The second deck supplies the home side's ids, such as 216 and 220; the away side's, such
        // as 100 and 109, come from the first.
        SetupMatch(MakeDeck(100), MakeDeck(200));
        const Ref<SceneObject> managers = SceneObject::Create("Managers");
        m_Manager = managers->AddComponent<InGameManager>();
        m_Book = managers->AddComponent<InGameScoreManager>();
        m_Orders = managers->AddComponent<InGameOrderManager>();
        m_Pitcher = SceneObject::Create("Pitcher")->AddComponent<PitcherControllerSkelton>();
        RunFrames(1);
        InGameManager::GameSettings()->SetInning(9, 0, 2);
        m_Starter = m_Data->GetHomeTeamInfo()->GetStarterPitcher();
        m_Pitcher->Setup(m_Starter, RoleType::Pitcher, HomeAway::HOME);
    }

    // The defaults describe a fresh starter in the fourth inning who has allowed one run, and he
    // stays. A case names only what differs. Designated initialisers must follow the order of
    // declaration, so moving a field here can break the tables below.
    struct Outing {
        int inning = 3;  // 0-based, top half
        int outsNow = 1;
        int strikes = 0, balls = 0;
        int staminaLeft = 90;  // of 100
        int runsAllowed = 1;
        int outsRecorded = 7;  // by him, the last record ending in an out
        int homeScore = 0, awayScore = 1;
    };

    void Play(const Outing& o) {
        m_Book->Clear();
        // The score is added while the book stands at the first inning, and the book moves to the
        // case's inning only afterwards. The runs are thus not booked with the inning under test.
        m_Book->SetInningParamters(0, true);
        if (o.homeScore > 0) m_Book->AddScore(o.homeScore, HomeAway::HOME);
        if (o.awayScore > 0) m_Book->AddScore(o.awayScore, HomeAway::AWAY);
        m_Book->ClearInningPlayWorkData();
        m_Book->SetInningParamters(o.inning, true);
        m_Book->SetBallCountParameters(o.strikes, o.balls, o.outsNow);
        BattingRecord record;
        record.PitcherId = kStarter;
        record.Result = BattingResultType::GrounderToShort;
        // A single record stands for his whole outing. All his outs go into it, 7 by default, and
        // his id is listed once per run allowed: five runs make five entries of 216, none an empty
        // list.
        record.AddedOut = o.outsRecorded;
        record.RunsAllowedPitcherIds.assign(static_cast<size_t>(o.runsAllowed), kStarter);
        m_Book->AddBattingRecord(HomeAway::AWAY, record);
        // With a maximum of 100, the stamina left in a case reads directly as a percentage.
        m_Starter->Stats()->SetMaxStamina(100);
        m_Starter->Stats()->SetCurrentStamina(o.staminaLeft);
    }

    /// Enters the thought afresh, as at a new batter; the id of the reliever it asked for, or 0.
    uint64_t Think() {
        // A new state each time keeps one case's thought out of the next. It is held in a member
        // because the tests go on to question it after this returns.
        m_State = std::make_unique<StatePitcherThinkChange>();
        m_State->Initialize();
        m_State->SetOwner(m_Pitcher);
        m_State->OnEnter();
        // A pending request of another type also yields 0, so a pinch hitter waiting in the order
        // manager is not mistaken for a reliever.
        const bool asked =
            m_Orders->IsRequestPlayerChange() && m_Orders->RequestPlayerChangeData().type == OrderChangeType::Pitcher;
        return asked ? m_Orders->RequestPlayerChangeData().inPlayer : 0;
    }

    // Ends both effects of a request. If the request were left pending, the next thought would ask
    // for nothing, and if the pause stayed, the next case's check of it would fail.
    void Forget() {
        m_Orders->EndRequestOrderChange();
        m_Manager->EndTimePause();
    }

    Ref<InGameManager> m_Manager;
    Ref<InGameScoreManager> m_Book;
    Ref<InGameOrderManager> m_Orders;
    Ref<PitcherControllerSkelton> m_Pitcher;
    std::shared_ptr<PlayerInfo> m_Starter;
    std::unique_ptr<StatePitcherThinkChange> m_State;
};

TEST_F(ComputerPitcherChangeTest, ATiredStarterIsRelievedAndAFreshOneStays) {
    // 10 of 100 is well inside the last quarter, while the 26 used in the table is just outside
    // it.
    const auto tired = [] {
        Outing o;
        o.staminaLeft = 10;
        return o;
    };
    // The two cases with no reliever next to a tired starter each remove one condition: a run
    // allowed, or a count of no balls and no strikes. In the case of more runs than innings left,
    // inning index 5 is the sixth, so three of nine remain and five runs exceed them, even with 90
    // stamina. The outs match the innings pitched: 24 for eight, 21 for seven.
    const struct {
        std::string name;
        Outing outing;
        uint64_t reliever;  // 0: he stays
    } cases[] = {
        {"fresh after an early run", Outing{}, 0},
        {"fresh, just above the last quarter", Outing{.staminaLeft = 26}, 0},
        {"tired after a run, middle innings: the first reliever", tired(), 221},
        {"tired without a run allowed",
         [&] {
             Outing o = tired();
             o.runsAllowed = 0;
             return o;
         }(),
         0},
        {"tired, but not a new batter",
         [&] {
             Outing o = tired();
             o.balls = 1;
             return o;
         }(),
         0},
        {"tired in an early inning: the long reliever",
         [&] {
             Outing o = tired();
             o.inning = 2;
             return o;
         }(),
         222},
        {"more runs than innings left", Outing{.inning = 5, .runsAllowed = 5, .outsRecorded = 15}, 221},
        {"tiring at the last inning's start with a save to make: the closer",
         Outing{.inning = 8, .outsNow = 0, .staminaLeft = 20, .outsRecorded = 24, .homeScore = 3, .awayScore = 2},
         kCloser},
        {"tiring at the eighth's start holding a tie: the setup man",
         Outing{.inning = 7, .outsNow = 0, .staminaLeft = 20, .outsRecorded = 21, .homeScore = 2, .awayScore = 2},
         kSetup},
    };
    for (const auto& c : cases) {
        Play(c.outing);
        EXPECT_EQ(Think(), c.reliever) << c.name;
        // The pitch waits, and time is called, exactly while a change is asked for.
        EXPECT_EQ(m_State->CheckToPitching(), c.reliever == 0) << c.name;
        EXPECT_EQ(m_Manager->IsTimePauseRequest(), c.reliever != 0) << c.name;
        if (c.reliever != 0) {
            const OrderChangeInfo info = m_Orders->RequestPlayerChangeData();
            EXPECT_EQ(info.type, OrderChangeType::Pitcher) << c.name;
            EXPECT_EQ(info.teamSide, HomeAway::HOME) << c.name;
            EXPECT_EQ(info.outPlayer, kStarter) << c.name;
        }
        // This must come after all checks of the case, since it wipes the request and the pause
        // they read.
        Forget();
    }
}

TEST_F(ComputerPitcherChangeTest, NoChangeIsThoughtOfWhileOneIsPendingOrOutsideNormalMatches) {
    Outing o;
    o.staminaLeft = 10;
    Play(o);
    // The pending request belongs to the away side, yet it still holds back the home side's
    // thought.
    m_Orders->RequestOrderChange({OrderChangeType::PinchHitter, HomeAway::AWAY, 109, 100, BaseType::Home});
    EXPECT_EQ(Think(), 0U);
    // The pitch is held only by a change this state asked for itself, not by somebody else's
    // pending one.
    EXPECT_TRUE(m_State->CheckToPitching());
    EXPECT_EQ(m_Orders->RequestPlayerChangeData().type, OrderChangeType::PinchHitter) << "the pending one stays";
    // Without this the pinch hitter would still be pending, and the zeros below would say nothing
    // about the match modes.
    Forget();
    for (const InGameMode mode : {InGameMode::Quest, InGameMode::Training, InGameMode::Digest}) {
        InGameManager::GameSettings()->InGameMode = mode;
        EXPECT_EQ(Think(), 0U) << EnumName(mode);
    }
    InGameManager::GameSettings()->InGameMode = InGameMode::Normal;
    // Same book and same stamina as before, so only the mode can have held the change back.
    EXPECT_EQ(Think(), 221U);
}

TEST_F(ComputerPitcherChangeTest, UsedRelieversAreLeftOutOfTheBullpen) {
    const std::shared_ptr<TeamInfo> home = m_Data->GetHomeTeamInfo();
    for (const auto& reliever : home->Relievers()) {
        // Marks 221 to 224 as used. The closer is not reached by this loop, as he still shows up
        // among the unused below.
        if (reliever->Id() != kSetup) reliever->Stats()->SetIsUsed(true);
    }
    Outing o;
    o.staminaLeft = 10;
    Play(o);
    // With a full bullpen this outing brings 221; now the choice falls to 220.
    EXPECT_EQ(Think(), kSetup) << "the first of the rest";
    std::vector<uint64_t> any;
    // None is no particular role here: it lists everyone unused, the closer included, in deck
    // order. The named roles checked below are empty because their holders are used.
    for (const auto& player : m_State->Relievers(Relief::None)) any.push_back(player->Id());
    EXPECT_EQ(any, (std::vector<uint64_t>{kSetup, kCloser}));
    EXPECT_TRUE(m_State->Relievers(Relief::Lead1).empty());
    EXPECT_TRUE(m_State->Relievers(Relief::Lead2).empty());
    EXPECT_TRUE(m_State->Relievers(Relief::LongRelief).empty());
}

TEST_F(ComputerPitcherChangeTest, AChangeToHimselfOrToAUsedPlayerIsRefused) {
    Play(Outing{});
    StatePitcherThinkChange state;
    state.Initialize();
    state.SetOwner(m_Pitcher);
    std::shared_ptr<PlayerInfo> relief = m_Starter;
    // The expected error has to be announced before the call that reports it. Here the incoming
    // player is the one already pitching.
    ExpectError("OrderChangeError(Same)!! 216 ");
    EXPECT_FALSE(state.ExecChangePitcher(relief));
    relief = m_Data->GetPlayerData(kCloser);
    relief->Stats()->SetIsUsed(true);
    ExpectError("OrderChangeError(Used)!! 225 ");
    EXPECT_FALSE(state.ExecChangePitcher(relief));
    // A refusal must leave nothing behind: a request or a pause without a change would hold up the
    // match.
    EXPECT_FALSE(m_Orders->IsRequestPlayerChange());
    EXPECT_FALSE(m_Manager->IsTimePauseRequest());
}

}  // namespace
}  // namespace Korvex::Testing
