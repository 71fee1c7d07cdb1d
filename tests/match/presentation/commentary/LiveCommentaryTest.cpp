/*
 * Tests the live commentary from a match event down to the voice numbers it speaks. An event fired
 * at InGameLiveManager passes the gate and any delay, its group queues cues made of a category and
 * an id, and LiveVoicePlayer resolves these to numbers and plays them one after another. Most
 * sentence checks do not listen to sound: they block the queue with one very long line and read
 * what is lined up behind it. The rest check timing with short clips, or the number tables
 * directly.
 */
#include <set>
#include <tuple>

#include "src/data/records/ScoreRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/presentation/commentary/CommentaryThinks.h"
#include "src/match/presentation/commentary/InGameLiveManager.h"
#include "src/match/presentation/commentary/LiveVoiceCatalog.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "tests/audio/SoundFixture.h"
#include "tests/match/teams/TeamFixture.h"

namespace Korvex {
namespace {

using Id = LiveEventId;
using Cat = LiveCategory;

/// The sound manager over memory assets, the commentary switched on, and a match of FOXES (1, away and the user's
/// side) against OWLS (2) in its score book.
class LiveTest : public Testing::SoundTest {
protected:
    // The match data and the score book are in place before the live manager is added and started,
    // and the book opens on entry 0, top half, with no score. The tests count on that blank start.
    void SetUp() override {
        CreateManager();
        const Ref<SceneObject> object = SceneObject::Create("InGameManagers");
        m_Data = object->AddComponent<GlobalDataManager>();
        object->AddComponent<InGameManager>();
        Testing::SetupMatchData(*m_Data, Testing::MakeDeck(100), Testing::MakeDeck(200));
        m_Book = object->AddComponent<InGameScoreManager>();
        m_Book->SetInningParamters(0, true);
        m_Live = object->AddComponent<InGameLiveManager>();
        m_Live->Run();
    }

    // Stores a clip of the given length under its four-digit name, so 8 becomes "0008".
    void Voice(uint32_t number, float seconds = 0.5F) {
        m_Assets->bundled[{"Audio/Live", Format("{0:D4}", number)}] = SteadyClip(seconds);
    }

    /// Keeps the queue speaking a long line, so that what a group queues after it stays there to be read, behind
    /// a marker that only the groups' fallback, which drops the queue, removes.
    void HoldQueue() {
        LiveVoicePlayer& player = m_Live->VoicePlayer();
        player.Clear();
        // The long line lasts 1000 s, so it is normally started by the first call only. Later
        // calls find it still speaking, and just clear what waits and add the marker again.
        if (!player.IsPlayingQue()) {
            Voice(9999, 1000);
            player.AddPlayQue(Cat::CM, 9999, 0);
            player.PlayQue();
        }
        ASSERT_TRUE(player.IsPlayingQue());
        player.AddPlayQue(Cat::CM, 9998, 0);
    }

    /// The voice numbers waiting in the queue.
    std::vector<uint32_t> Queued() {
        std::vector<uint32_t> numbers;
        for (const LiveVoicePlayer::VoiceData& cue : m_Live->VoicePlayer().QueVoice()) {
            // Cues are turned into numbers the way the player does it, so a test compares voices
            // and not categories. Reading leaves the queue as it is.
            numbers.push_back(LiveVoicePlayer::ResolveId(cue.Category, cue.Id, cue.Option));
        }
        return numbers;
    }

    // Returns the marker 9998 followed by the numbers the event queued. The marker alone means
    // that the group knew the event but had nothing to say; an empty result means that the
    // fallback dropped the queue.
    std::vector<uint32_t> Spoken(Id id) {
        HoldQueue();
        m_Live->FireLiveEvent(id, 0);
        return Queued();
    }

    // Counts against m_LivePoolSize, which a test must first fill from FreeVoices while nothing is
    // speaking. Until then the result means nothing.
    int LiveVoicesInUse() const { return m_LivePoolSize - FreeVoices(); }

    Ref<GlobalDataManager> m_Data;
    Ref<InGameScoreManager> m_Book;
    Ref<InGameLiveManager> m_Live;
    int m_LivePoolSize = 0;
};

TEST_F(LiveTest, QueuedCuesSpeakOneAtATimeInTurnAndAMissingVoiceIsSkipped) {
    Voice(8, 0.5F);
    m_LivePoolSize = FreeVoices();
    LiveVoicePlayer& player = m_Live->VoicePlayer();
    ExpectError("not_PlayLive:12");
    player.AddPlayQue(Cat::CM, 7, 0);
    player.AddPlayQue(Cat::CM, 12, 0);
    player.AddPlayQue(Cat::CM, 8, 0);
    player.PlayQue();
    EXPECT_EQ(player.QueVoice().size(), 2U) << "the first line speaks";
    int frames = 0;
    // The cap of 200 frames ends the loop if the queue gets stuck; the upper bound further down
    // then reports it.
    while (player.IsPlayingQue() && frames < 200) {
        EXPECT_LE(LiveVoicesInUse(), 1) << "frame " << frames;
        if (frames == 20) EXPECT_EQ(player.QueVoice().size(), 2U) << "the second waits for the first to end";
        RunFrames(1);
        ++frames;
    }
    EXPECT_TRUE(player.QueVoice().empty());
    EXPECT_GT(frames, 55) << "both lines that have voices were spoken, each for half a second";
    EXPECT_LT(frames, 70);
    RunFrames(2);
    EXPECT_FALSE(Sound()->IsPlayingLive());

    // A queue whose last cue has no voice ends too, and the next queue starts.
    player.AddPlayQue(Cat::CM, 7, 0);
    // The missing voice comes last this time, so no later line can carry the queue past it. Were
    // the queue to hang on it, the line added afterwards would never start.
    player.AddPlayQue(Cat::CM, 12, 0);
    player.PlayQue();
    RunSeconds(0.7F);
    EXPECT_FALSE(player.IsPlayingQue());
    player.AddPlayQue(Cat::CM, 8, 0);
    player.PlayQue();
    EXPECT_TRUE(Sound()->IsPlayingLive());
}

TEST_F(LiveTest, CuesResolveToVoiceNumbers) {
    // The two score rows show that order does not matter: 3-5 and 5-3 share 608. The listed scores
    // fit a count over pairs, larger * (larger + 1) / 2 + smaller: 5 and 3 give 15 + 3 = 18, and
    // 590 + 18 = 608. For 10-10 it gives 65, and 656 + 65 = 721.
    const std::tuple<Cat, uint32_t, uint32_t, uint32_t> cases[] = {
        {Cat::CM, 443, 0, 443},           {Cat::AwayTeam, 3, 0, 2603},        {Cat::HomeTeam, 3, 0, 2703},
        {Cat::TeamLow, 3, 0, 2903},       {Cat::TeamHigh, 3, 0, 2203},        {Cat::TeamP, 3, 0, 2403},
        {Cat::TeamAtk, 3, 0, 2503},       {Cat::TeamBase, 3, 0, 499},         {Cat::Inning, 3, 0, 512},
        {Cat::InningTop, 3, 0, 917},      {Cat::CurrentInningTop, 3, 0, 525}, {Cat::InningBottom, 3, 0, 538},
        {Cat::BattingResult, 10, 0, 558}, {Cat::ScoreLow, 3, 5, 608},         {Cat::ScoreLow, 5, 3, 608},
        {Cat::ScoreLow, 0, 0, 590},       {Cat::ScoreHight, 3, 5, 674},       {Cat::ScoreHight, 10, 10, 721},
        {Cat::TeamMiddle, 3, 0, 2003},    {Cat::TeamGa, 3, 0, 2303},
    };
    for (const auto& [category, id, sub, voice] : cases) {
        EXPECT_EQ(LiveVoicePlayer::ResolveId(category, id, sub), voice) << EnumName(category) << " " << id;
    }
}

TEST_F(LiveTest, ADelayHoldsEveryEventUntilTheNextBatter) {
    for (const uint32_t voice : {29, 30, 31, 32, 33, 34}) Voice(voice, 0.5F);
    m_Live->FireLiveEvent(Id::D_PR_Default, 1.5F);
    // This event has no delay of its own but must wait out the first one's 1.5 s. At 1.4 s all is
    // silent; at 1.6 s the first line speaks and this one is queued behind it.
    m_Live->FireLiveEvent(Id::D_PR_In, 0);
    RunSeconds(1.4F);
    EXPECT_FALSE(Sound()->IsPlayingLive());
    RunSeconds(0.2F);
    EXPECT_TRUE(Sound()->IsPlayingLive());
    EXPECT_EQ(Queued().size(), 1U) << "the second event's line waits its turn";

    m_Live->StartOrderLive();
    EXPECT_EQ(m_Live->DelayTime(), 0);
    // Closes the gate with no delay pending, so a delay that shows up afterwards could only come
    // from the ignored event.
    m_Live->StopOrderLive();
    m_Live->FireLiveEvent(Id::D_PR_Default, 2);
    EXPECT_EQ(m_Live->DelayTime(), 0) << "a closed gate ignores the event and its delay";
    RunSeconds(3);
    EXPECT_FALSE(Sound()->IsPlayingLive());

    // Stop outlasts the gate: StartOrderLive opens it again for the next batter, yet the event
    // stays silent.
    m_Live->Stop();
    m_Live->StartOrderLive();
    m_Live->FireLiveEvent(Id::D_PR_Default, 0);
    EXPECT_FALSE(Sound()->IsPlayingLive()) << "commentary is off for the match";
}

TEST_F(LiveTest, TheIdleLineIsNeverPickedTwiceInARow) {
    for (const uint32_t voice : {29, 30, 31, 32, 33, 34}) Voice(voice, 0.5F);
    m_Live->AddLiveIdList(Id::D_PR_Default);
    m_Live->RottyLiveId();
    EXPECT_TRUE(Sound()->IsPlayingLive());
    // The first line is cut off so that the next check can only hear a new one. The same id
    // offered again is then refused even though it is the only one in the list, and a different id
    // speaks.
    m_Live->CompletyStopVoice();
    RunFrames(2);
    m_Live->AddLiveIdList(Id::D_PR_Default);
    m_Live->RottyLiveId();
    EXPECT_FALSE(Sound()->IsPlayingLive());
    m_Live->AddLiveIdList(Id::D_PR_In);
    m_Live->RottyLiveId();
    EXPECT_TRUE(Sound()->IsPlayingLive());
}

TEST_F(LiveTest, GroupsBuildTheirSentencesFromTheMatch) {
    // Each expected list starts with the marker from HoldQueue; the numbers after it are the
    // sentence in speaking order.
    EXPECT_EQ(Spoken(Id::C_BatterTop1), std::vector<uint32_t>({9998, 6}));
    EXPECT_EQ(Spoken(Id::C_ChangeBatter4), std::vector<uint32_t>({9998, 26}));
    EXPECT_EQ(Spoken(Id::D_Out1_Runner_31), std::vector<uint32_t>({9998, 890, 897}));
    EXPECT_EQ(Spoken(Id::D_Ball3_Strike2), std::vector<uint32_t>({9998, 1664, 1676}));
    EXPECT_EQ(Spoken(Id::A_HomeStarting), std::vector<uint32_t>({9998, 443, 442, 2401, 1}));
    EXPECT_EQ(Spoken(Id::A_VSIntroduction), std::vector<uint32_t>({9998, 2602, 2701}));
    EXPECT_EQ(Spoken(Id::I_TeamResult_Win), std::vector<uint32_t>({9998, 2901, 432}));
    EXPECT_EQ(Spoken(Id::D_TieChance), std::vector<uint32_t>({9998, 743, 2001}));
    EXPECT_EQ(Spoken(Id::H_Change_FirstScore), std::vector<uint32_t>({9998, 447, 446, 2001, 400}));
    EXPECT_EQ(Spoken(Id::H_Change_Reverse), std::vector<uint32_t>({9998, 447, 446, 2001, 407}));
    EXPECT_EQ(Spoken(Id::H_SS_NoScore_Lead_2), std::vector<uint32_t>{9998}) << "no lead, no line";
    EXPECT_EQ(Spoken(Id::G_Homerun), std::vector<uint32_t>{9998}) << "nobody to bring home";
    EXPECT_EQ(Spoken(Id::F_ScoreStatus_Over11), std::vector<uint32_t>{9998});
    EXPECT_EQ(Spoken(Id::A_HomeOrder), std::vector<uint32_t>{9998});

    // From here the score is 3 to 5. The pair resolves to 674 as in the table of cues, and the
    // lead of two now gets its line, opened by 2002, the TeamMiddle number of team 2.
    m_Book->AddScore(3, HomeAway::AWAY);
    m_Book->AddScore(5, HomeAway::HOME);
    EXPECT_EQ(Spoken(Id::F_ScoreStatus_BothUn10), std::vector<uint32_t>({9998, 674}));
    EXPECT_EQ(Spoken(Id::H_SS_NoScore_Lead_2), std::vector<uint32_t>({9998, 2002, 411}));
    // Entry 3, bottom half, is what makes the next two sentences open with 538, the InningBottom
    // number for 3.
    m_Book->SetInningParamters(3, false);
    EXPECT_EQ(Spoken(Id::C_InningChangeEarlyBottom), std::vector<uint32_t>({9998, 538, 2502}));
    EXPECT_EQ(Spoken(Id::H_Score_EndBottom_BothUn10), std::vector<uint32_t>({9998, 538, 608}));
    EXPECT_EQ(Spoken(Id::F_SR_1Lead_Extend), std::vector<uint32_t>({9998, 1062}));
    // Raises the away side from 3 to 11, so the event that gave 674 above now leaves only the
    // marker.
    m_Book->AddScore(8, HomeAway::AWAY);
    EXPECT_EQ(Spoken(Id::F_ScoreStatus_BothUn10), std::vector<uint32_t>{9998}) << "eleven runs are too many";

    // An event that its group does not know is spoken at once as its own number, and the queue is dropped.
    ExpectError("not_PlayLive:50118");
    // The result lacks even the marker, which is how the dropped queue shows.
    EXPECT_TRUE(Spoken(Id::E_SA_Hit_Bounce).empty());
}

TEST(LiveBattingResultVoice, FollowsTheResultAndItsRunsBattedIn) {
    using R = BattingResultType;
    // Runs batted in can change the answer for one and the same result: a walk gives 17 with none
    // and 18 with one, and a home run to left gives 10 with two but -548 with none. That last
    // value also stands for a liner to left and for a match that ended midway, so callers have to
    // expect a negative number.
    const std::tuple<R, int, int> cases[] = {
        {R::ShortHit, 0, 0},
        {R::LeftHit, 0, 1},
        {R::RightHit, 0, 3},
        {R::CenterHit, 2, 4},
        {R::LeftDouble, 0, 5},
        {R::LeftTriple, 1, 8},
        {R::LeftHomeRun, 2, 10},
        {R::RightHomeRun, 1, 9},
        {R::LeftHomeRun, 0, -548},
        {R::FourBall, 0, 17},
        {R::FourBall, 1, 18},
        {R::StruckOutSwinging, 0, 14},
        {R::GrounderToPitcher, 0, 21},
        {R::RightFly, 0, 36},
        {R::RightFly, 1, -548},
        {R::LeftLiner, 0, -548},
        {R::ShortDoublePlay, 0, 40},
        {R::ShortError, 0, 41},
        {R::FieldersChoiceAndError, 1, 41},
        {R::RightSacrificeFly, 1, 38},
        {R::MidstreamEnd, 0, -548},
    };
    for (const auto& [result, rbi, voice] : cases) {
        BattingRecord record;
        record.Result = result;
        record.Rbi = rbi;
        EXPECT_EQ(CommentaryThink_Default_C::GetBattingRecordVoiceId(record), voice) << EnumName(result) << " " << rbi;
    }
}

TEST_F(LiveTest, EveryEventAsksOnlyForVoicesOfTheVoiceSet) {
    // The voices the commentary can ask for, kept as a set for the many lookups below.
    const std::vector<uint32_t> reachable = ReachableLiveVoices();
    const std::set<uint32_t> known(reachable.begin(), reachable.end());
    // Events that fall back to their own number have no clip here, so the error is expected by its
    // beginning, whatever number follows.
    ExpectError("not_PlayLive:");
    // Four states to send the groups down different branches: no score yet, a bottom half with the
    // home side ahead, a side with more than ten runs, and a late tie at ten.
    const std::tuple<int, bool, int, int> states[] = {
        {0, true, 0, 0}, {3, false, 3, 5}, {8, true, 11, 3}, {12, false, 10, 10}};
    for (const auto& [inning, top, away, home] : states) {
        m_Book->SetInningParamters(inning, top);
        // Empties the nine entries so that the runs added below are the whole score. Otherwise the
        // third state would add 11 and 3 to the earlier 3 and 5 and test 14 to 8.
        for (int entry = 0; entry < 9; ++entry) m_Book->SetScoreCount(entry, ScoreCountData{});
        m_Book->AddScore(away, HomeAway::AWAY);
        m_Book->AddScore(home, HomeAway::HOME);
        for (const Engine::EnumInfo::Member& member : Engine::EnumInfoOf<LiveEventId>().Members()) {
            const auto id = static_cast<LiveEventId>(member.value);
            if (id == Id::Unknown) continue;
            // A group may word the same event differently from one time to the next, so it is
            // asked eight times per state.
            for (int draw = 0; draw < 8; ++draw) {
                const std::vector<uint32_t> spoken = Spoken(id);
                // Empty means the event was spoken as its own number, so that number itself has to
                // be a known voice. Asking again would bring nothing new.
                if (spoken.empty()) {
                    EXPECT_TRUE(known.contains(static_cast<uint32_t>(member.value))) << member.name;
                    break;
                }
                // Starts at 1 because the first entry is the marker 9998, which HoldQueue put
                // there and no event asked for.
                for (size_t i = 1; i < spoken.size(); ++i) {
                    EXPECT_TRUE(known.contains(spoken[i])) << member.name << " asks for " << spoken[i];
                }
            }
        }
    }
}

}  // namespace
}  // namespace Korvex
