#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Format.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/storage/TemporaryFolder.h"
#include "server/state/StateDatabase.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/net/api/account/UserDownloadMessages.h"
#include "tests/support/StrangerCalls.h"
#include "tests/support/drive/Script.h"
#include "tests/support/drive/ScriptCommands.h"
#include "tests/support/drive/ScriptRunner.h"
#include "tests/support/drive/Session.h"

namespace Testing::Drive {
namespace {

using namespace Engine;
using testing::HasSubstr;

/// Logs an error in its first frame hook.
class Complainer final : public Component {
protected:
    void OnFrame() override {
        if (!m_HasComplained) {
            m_HasComplained = true;
            Log::Error("the bullpen is empty");
        }
    }

private:
    bool m_HasComplained = false;
};

/// Waits two frames once it has started.
class Stretcher final : public Component {
protected:
    void OnStarted() override { StartRoutine(Stretch()); }

private:
    static Routine Stretch() {
        co_await NextFrame();
        co_await NextFrame();
    }
};

class SessionTest : public ::testing::Test {
protected:
    SessionTest() { Log::SetPrinting(false); }
    ~SessionTest() override { Log::SetPrinting(true); }

    /// Runs a script on the session and gives what it printed.
    std::string Run(const std::string& text) {
        std::ostringstream out;
        RunScript(Script::Parse(text, "t.script"), m_Session, out);
        return out.str();
    }

    Session m_Session{Options{}};
};

TEST_F(SessionTest, AnUnannouncedErrorFailsTheFrameThatLoggedIt) {
    SceneObject::Create("pitcher")->AddComponent<Complainer>();
    EXPECT_THAT([&] { Run("frames 1\nframes 1"); },
                testing::ThrowsMessage<ScriptError>("t.script:1: an unexpected error: the bullpen is empty"));
}

TEST_F(SessionTest, AnErrorAfterTheLastFrameStillFailsTheScript) {
    Log::Error("the scoreboard went dark");
    EXPECT_THAT([&] { m_Session.Finish(); },
                testing::ThrowsMessage<ScriptError>("an unexpected error: the scoreboard went dark"));
}

TEST_F(SessionTest, AnAnnouncedErrorPassesAndOneThatNeverComesFails) {
    SceneObject::Create("pitcher")->AddComponent<Complainer>();
    EXPECT_NO_THROW(Run("expect error bullpen\nframes 2"));
    EXPECT_THAT([&] { Run("expect error dugout\nframes 1"); },
                testing::ThrowsMessage<ScriptError>("t.script: no error was logged that contains: dugout"));
}

TEST_F(SessionTest, ARestartedSessionWatchesTheLogAsANewOne) {
    // Before and after the restart: a line that another thread wrote just before it, and one of the fresh engine.
    std::thread([] { Log::Error("the radar gun froze"); }).join();
    m_Session.Restart();
    EXPECT_THAT([&] { m_Session.Finish(); },
                testing::ThrowsMessage<ScriptError>("an unexpected error: the radar gun froze"));
    SceneObject::Create("pitcher")->AddComponent<Complainer>();
    EXPECT_THAT([&] { Run("frames 2"); },
                testing::ThrowsMessage<ScriptError>("t.script:1: an unexpected error: the bullpen is empty"));
    m_Session.Restart();
    SceneObject::Create("pitcher")->AddComponent<Complainer>();
    EXPECT_NO_THROW(Run("expect error bullpen\nframes 2"));
}

TEST_F(SessionTest, AWaitGivesUpAfterAMinuteOfGameTimeWithoutProgress) {
    EXPECT_THAT([&] { Run("wait scene Title"); },
                testing::ThrowsMessage<ScriptError>(
                    "t.script:1: no progress for 60 s of game time while waiting for the scene Title"));
    EXPECT_NEAR(Time::Unscaled(), Session::kStallSeconds, 0.1);
}

TEST_F(SessionTest, ALoadedSceneCountsAsProgress) {
    Scenes::Define("Warmup", SceneObject::CreateInert("Warmup"));
    bool isLoaded = false;
    // A scene loads 50 s in; the wait then lasts another 50 s, 100 s in all, without giving up.
    EXPECT_NO_THROW(m_Session.RunUntil(
        [&] {
            if (!isLoaded && Time::Unscaled() >= 50) {
                Scenes::Load("Warmup");
                isLoaded = true;
            }
            return Time::Unscaled() >= 100;
        },
        "the end"));
    EXPECT_TRUE(Scenes::IsLoaded("Warmup"));
}

TEST_F(SessionTest, TheTreeAndTheStallReportShowWhatExists) {
    SceneObject::Create("Field")->AddComponent<Component>();
    EXPECT_THAT(Run("tree"), HasSubstr("Field"));
    const std::string report = Session::StallReport();
    EXPECT_THAT(report, HasSubstr("open waits: none"));
    EXPECT_THAT(report, HasSubstr("Field"));
}

TEST_F(SessionTest, WithNoDisplayScreenshotsAndPixelProbesAreLeftOut) {
    Run("screenshot shots/a.png\nexpect pixel 0 0 #ff00ff 0");
    EXPECT_FALSE(std::filesystem::exists("shots/a.png"));
    EXPECT_THAT([&] { Run("expect pixel 0 0 #ff00f"); },
                testing::ThrowsMessage<ScriptError>("t.script:1: '#ff00f' is not a colour of the form #rrggbb"));
}

TEST_F(SessionTest, ATapOnAnObjectThatNoCameraShowsFails) {
    SceneObject::Create("Button");
    EXPECT_THAT([&] { Run("tap Button"); }, testing::ThrowsMessage<ScriptError>("t.script:1: no camera shows Button"));
    EXPECT_THAT([&] { Run("tap Missing"); },
                testing::ThrowsMessage<ScriptError>("t.script:1: there is no active object at Missing"));
}

TEST_F(SessionTest, TheBalancesOfTheGameAndItsHeaderAreComparedWithTheServers) {
    Run("account veteran\nboot\nwait scene HomeLeague\nwait state Main\nframes 45\nexpect balances");
    // The server's money moves behind the game's back: the game and its header no longer show what it holds.
    {
        SQLite::Database database((m_Session.ServerStateFolder() / Korvex::Server::StateDatabase::kFileName).string(),
                                  SQLite::OPEN_READWRITE);
        SQLite::Statement change(database,
                                 "UPDATE balances SET amount = amount + 1000 WHERE user_id = ? AND currency = 1");
        change.bind(1, static_cast<int64_t>(Korvex::GlobalDataManager::I()->User()->id));
        ASSERT_EQ(change.exec(), 1);
    }
    try {
        Run("expect balances");
        ADD_FAILURE() << "the balances were taken as equal";
    } catch (const ScriptError& error) {
        EXPECT_THAT(error.what(), HasSubstr("money: the game has"));
        EXPECT_THAT(error.what(), HasSubstr("the header shows money"));
    }
}

TEST_F(SessionTest, AccountsLentTogetherAreEachAnAccountOfTheServerOfItsOwn) {
    // A flooder of rooms borrows many accounts of one lend: each sign-in written is a player of the server, none twice,
    // and a count short of one is refused.
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "logins";
    Run("lend account veteran " + file.string() + " 3");
    std::ifstream in(file);
    std::vector<uint32_t> users;
    Korvex::Server::LocalServer::Login login;
    while (std::getline(in, login.token) && std::getline(in, login.hash)) {
        const auto answer = Testing::SendApi(m_Session.Server()->Settings(), Korvex::UserRequest{}, login);
        ASSERT_TRUE(answer && answer->user) << "the server answers the sign-in of " << login.token;
        users.push_back(answer->user->id);
    }
    EXPECT_EQ(users.size(), 3U);
    std::ranges::sort(users);
    EXPECT_EQ(std::ranges::adjacent_find(users), users.end()) << "no account is lent twice";
    EXPECT_THROW(Run("lend account veteran " + (folder.Path() / "none").string() + " 0"), ScriptError);
}

TEST_F(SessionTest, FromExpectBuiltOnAStepNotBuiltYetFailsTheScriptAlsoAfterARestart) {
    // A step not built yet, reached ten frames in: after the restart, which makes a fresh engine and log.
    m_Session.SetFrameWatcher([frames = 0]() mutable {
        if (++frames == 10) Engine::Unimplemented();
    });
    EXPECT_THAT([&] { Run("expect built\nrestart\nframes 20"); },
                testing::ThrowsMessage<ScriptError>(HasSubstr("t.script:3: reached a step of the game not built yet")));
}

TEST_F(SessionTest, ATraceWritesEachFrameAndTheWaitsThatBeganAndEndedInIt) {
    const TemporaryFolder folder;
    const std::string file = (folder.Path() / "frames.txt").string();
    SceneObject::Create("stretcher")->AddComponent<Stretcher>();
    Run("trace " + file + "\nframes 4");
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const auto frameLines =
        std::ranges::count_if(lines, [](const std::string& line) { return line.starts_with("frame "); });
    EXPECT_EQ(frameLines, 4);
    const auto began = std::ranges::find_if(lines, [](const std::string& line) {
        return line.starts_with("  + ") && line.find("on stretcher waits for a frame") != std::string::npos;
    });
    const auto ended = std::ranges::find_if(lines, [](const std::string& line) {
        return line.starts_with("  - ") && line.find("on stretcher waits for a frame") != std::string::npos;
    });
    ASSERT_NE(began, lines.end());
    EXPECT_TRUE(began < ended && ended != lines.end()) << "the wait ends in a later frame than it began";
}

TEST_F(SessionTest, ATimedWaitEndsAtTheFrameThatEndsItsSpan) {
    // Written to the millisecond, the span ends at the frame that ends it: 40 frames at 60 a second.
    Time::SetTargetFrameRate(60);
    const int64_t frames = Time::FrameCount();
    const double began = Time::Unscaled();
    Run("wait seconds 0.667");
    EXPECT_EQ(Time::FrameCount() - frames, 40);
    EXPECT_NEAR(Time::Unscaled() - began, 40.0 / 60, 1e-9);
    Run("wait seconds 0");
    EXPECT_EQ(Time::FrameCount() - frames, 40);
    // From a release, the frames that the gesture took count toward the span.
    Run("press 10 10\nrelease 10 10\nwait seconds 0.1 since release\nwait seconds 0.2 since press");
    EXPECT_EQ(Time::FrameCount() - frames, 40 + 2 + 5 + 5);
}

/// The touches that each frame of a script's gestures read, as "FRAME PHASE X,Y", frames counted from its start.
std::vector<std::string> TouchesOfGestures(Session& session) {
    std::vector<std::string> seen;
    const int first = Time::FrameCount();
    session.SetEveryFrameWatcher([&](bool) {
        static const char* const kPhases[] = {"began", "moved", "stationary", "ended"};
        for (const Touch& touch : Input::Touches()) {
            if (touch.phase == TouchPhase::Stationary) continue;
            seen.push_back(Format("{0} {1} {2},{3}", Time::FrameCount() - first, kPhases[static_cast<int>(touch.phase)],
                                  touch.position.x, touch.position.y));
        }
    });
    std::ostringstream out;
    RunScript(Script::Parse("press 100 100\nmove 100 140\nmove 100 180\nrelease 100 180\n"
                            "wait seconds 0.2 since release\nclick 300 300\nwait seconds 0.1\ndrag 10 10 10 50 2",
                            "t.script"),
              session, out);
    session.SetEveryFrameWatcher(nullptr);
    return seen;
}

/// Each event of those gestures in the frame that reads it, a frame of 1/30 s apart: the click's release waits for the
/// frame after its press.
const std::vector<std::string> kTouchesOfGestures = {
    "1 began 100,100",  "2 moved 100,140", "3 moved 100,180", "4 ended 100,180", "10 began 300,300",
    "11 ended 300,300", "14 began 10,10",  "15 moved 10,30",  "16 moved 10,50",  "17 ended 10,50"};

TEST_F(SessionTest, EachEventOfAGestureIsReadInAFrameOfItsOwn) {
    EXPECT_EQ(TouchesOfGestures(m_Session), kTouchesOfGestures);
}

/// The frames, counted from its start, in which a script that waits for a scene that loads in a frame of its own,
/// pauses and taps sees the scene loaded and has its touches read, as "FRAME loaded" and "FRAME PHASE X,Y".
std::vector<std::string> TouchesAfterAWaitAndAPause(Session& session) {
    Scenes::Define("Warmup", SceneObject::CreateInert("Warmup"));
    std::vector<std::string> seen;
    const int first = Time::FrameCount();
    session.SetEveryFrameWatcher([&](bool) {
        // Asked for in the fourth frame and loaded in the fifth, which a phone that shows one frame in three does not
        // show.
        if (Time::FrameCount() - first == 4) Scenes::Load("Warmup");
        if (Scenes::IsLoaded("Warmup") && seen.empty())
            seen.push_back(Format("{0} loaded", Time::FrameCount() - first));
        for (const Touch& touch : Input::Touches()) {
            if (touch.phase == TouchPhase::Began) seen.push_back(Format("{0} began", Time::FrameCount() - first));
            if (touch.phase == TouchPhase::Ended) seen.push_back(Format("{0} ended", Time::FrameCount() - first));
        }
    });
    std::ostringstream out;
    RunScript(Script::Parse("wait scene Warmup\nwait seconds 0.2\npress 100 100\nrelease 100 100\nwait seconds 0.1\n"
                            "screenshot t.png\nwait seconds 0.1\npress 100 100\nrelease 100 100",
                            "t.script"),
              session, out);
    session.SetEveryFrameWatcher(nullptr);
    return seen;
}

/// With every frame shown: the scene asked for in the fourth frame is loaded in the fifth, the pause of six frames of
/// 1/30 s counts from it, and the press comes in the frame after the pause; the next two pauses of three frames each,
/// from the frame that read the release, go on past a look at the screen between them.
const std::vector<std::string> kTouchesAfterAWaitAndAPause = {"5 loaded", "12 began", "13 ended", "20 began",
                                                              "21 ended"};

TEST_F(SessionTest, APauseCountsFromTheFrameInWhichTheWaitBeforeItEnded) {
    EXPECT_EQ(TouchesAfterAWaitAndAPause(m_Session), kTouchesAfterAWaitAndAPause);
}

/// The widths of a circle that closes by 140 pixels a second from 96, drawn in whole pixels, as the pictures of a
/// phone that shows one frame of 1/60 s in six see them: the frame that first draws it at most so wide, as its pace
/// tells it before the picture after it, is the frame that does or one next to it, the whole pixels seen leaving no
/// more to tell.
TEST(NarrowingTest, ThePaceOfTheWidthsSeenTellsTheFrameThatFirstDrawsItSoNarrow) {
    const auto drawn = [](int frame) { return std::floor(96 - 140.0F * static_cast<float>(frame) / 60); };
    for (const float most : {60.0F, 56.0F, 44.0F, 40.0F}) {
        int first = 0;
        while (drawn(first) > most) ++first;
        for (int phase = 0; phase < 6; ++phase) {
            ScriptCommands::Narrowing narrowing;
            std::optional<int> told;
            for (int picture = phase; picture < first && !told; picture += 6) {
                const double at = picture / 60.0;
                const std::optional<double> reaches = narrowing.Look("circle", at, drawn(picture), most);
                if (reaches && *reaches < (picture + 6) / 60.0)
                    told = static_cast<int>(std::ceil(*reaches * 60 - 1e-6));
            }
            // Seen three times before it is so narrow, the pace tells the frame; seen fewer, the picture shows it.
            if (first - phase > 12) {
                ASSERT_TRUE(told) << "at most " << most << ", pictures from frame " << phase;
                EXPECT_LE(std::abs(*told - first), 1) << "at most " << most << ", pictures from frame " << phase;
            }
        }
    }
}

/// The driver on a phone that keeps to 10 frames a second.
class SlowSessionTest : public ::testing::Test {
protected:
    SlowSessionTest() { Log::SetPrinting(false); }
    ~SlowSessionTest() override { Log::SetPrinting(true); }

    Session m_Session{Options{.frameRate = 10}};
};

TEST_F(SlowSessionTest, ATimedWaitLastsItsSpanOfGameTimeToTheFrameAfterIt) {
    const double began = Time::Unscaled();
    std::ostringstream out;
    RunScript(Script::Parse("wait seconds 0.667\nwait seconds 1.5", "t.script"), m_Session, out);
    EXPECT_NEAR(Time::Unscaled() - began, 0.7 + 1.5, 1e-6);
}

TEST_F(SlowSessionTest, APauseCountsFromTheFrameInWhichTheWaitBeforeItEndedBetweenTwoPictures) {
    // The scene loads in a frame that is not shown, and the pause ends in another: the touches come in the frames in
    // which they come with every frame shown.
    EXPECT_EQ(TouchesAfterAWaitAndAPause(m_Session), kTouchesAfterAWaitAndAPause);
}

TEST_F(SlowSessionTest, AGestureIsReadInTheFramesOfItsOwnMomentsAsWithEveryFrameShown) {
    // Two frames in three are not shown, yet a quick gesture is not drawn out to a picture for each of its events.
    EXPECT_EQ(TouchesOfGestures(m_Session), kTouchesOfGestures);
}

}  // namespace
}  // namespace Testing::Drive
