/*
 * Checks which base an infielder throws to when several runners could be put out. Each table row
 * gives the outs, the thrower's role, the candidates and the expected base; Choose loads them into
 * the score book, umpire and fielder, builds the candidate map and calls the rule for two outs or
 * the one for fewer. Book, umpire and fielder are shared by all rows, so Choose rewrites every
 * value a row can vary before it asks. A second test calls the entry points that take no map, with
 * no runner in play.
 */
#include "src/data/baseball/InGameExtension.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/ai/defense/StateDefenseUtil.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Korvex;
using namespace Korvex::AI;
using Util = StateDefenseUtil;

/// A candidate of the choice: the base the runner races to, whether he is forced, and the defense's frames.
struct Candidate {
    BaseType target;
    bool forced;
    // Equal by default, so rows that leave it out turn on base and force, not on the race; the
    // fly-out rows set their own frames.
    int defFrame = 100;
};

struct Situation {
    const char* name;
    int outs;
    RoleType thrower;
    std::vector<Candidate> candidates;
    BaseType expected;
    // The last three members may be left out of a row, but rows are filled by position: one that
    // sets outsInThisPlay must first write {} for bases.
    DiamondCountData bases{};
    int outsInThisPlay = 0;
    bool flyOut = false;
};

/// The choice among runners that a throw would beat, with the score book and umpire of a plain, early-inning game.
/// No field is laid out, so the first baseman's own-out rule stays out of play.
class ThrowTargetTest : public EngineTest {
protected:
    ThrowTargetTest() {
        const Ref<SceneObject> managers = SceneObject::Create("Managers");
        managers->AddComponent<GlobalDataManager>();
        managers->AddComponent<InGameManager>();
        m_Book = managers->AddComponent<InGameScoreManager>();
        m_Umpire = managers->AddComponent<InGameUmpire>();
        m_Fielder = SceneObject::Create("Fielder")->AddComponent<DefenseControllerSkelton>();
        RunFrames(1);
        InGameManager::GameSettings()->SetInning(9, 10, 12);
    }

    /// A runner racing to `target`: forced runners still stand on the base the duty drives them from.
    Ref<RunnerControllerSkelton> MakeRunner(BaseType target, bool forced) {
        const Ref<RunnerControllerSkelton> runner =
            SceneObject::Create("Runner")->AddComponent<RunnerControllerSkelton>();
        // The runner starts one base before his target: for Second he is set up on First, while
        // for First he starts from Home and is spawned instead.
        const BaseType start = InGameExtension::Previous(target);
        if (start == BaseType::Home) {
            runner->OnSpawn();
            // Spawning alone leaves the runner forced, so the free case has to take the duty away.
            if (!forced) runner->UpdateDutyTo(RunnerDuty::None);
        } else {
            runner->SetupOnBase(start);
            if (forced) {
                // The duty rises in two steps, as in a play: Maybe while the batter can still be
                // put out, Advance once he is safe.
                runner->UpdateDutyTo(RunnerDuty::Maybe);
                runner->UpdateDutyTo(RunnerDuty::Advance);
            }
        }
        // Tests the setup itself, so that a wrong duty shows up here and not as a puzzling choice
        // of base.
        EXPECT_EQ(runner->IsForceRunning(), forced);
        return runner;
    }

    BaseType Choose(const Situation& s) {
        m_Book->SetBallCountParameters(0, 0, s.outs);
        m_Book->UpdateDiamondData(s.bases);
        m_Book->SetOnePlayAddedOut(s.outsInThisPlay);
        m_Umpire->IsFlyOut = s.flyOut;
        m_Fielder->SetMyRole(s.thrower);
        Util::TargetRunnerInfoMap map;
        for (const Candidate& c : s.candidates) {
            // The map is keyed by target base, so a row must not name a base twice: emplace would
            // keep only the first. The x of the position is the base's number, which lets the
            // check below tie the position to the base.
            map.emplace(c.target, Util::TargetRunnerInfo(MakeRunner(c.target, c.forced), c.target,
                                                         Vector3(static_cast<float>(c.target), 0, 0), c.defFrame));
        }
        BaseType base = BaseType::Home;
        Vector3 pos;
        const Ref<RunnerControllerSkelton> runner =
            s.outs >= 2 ? Util::PickupTargetForInfielderIn2Out(m_Fielder, map, base, pos)
                        : Util::PickupTargetForInfielderInNo2Out(m_Fielder, map, base, pos);
        EXPECT_TRUE(runner) << s.name;
        // Runner, base and position must all belong to the same candidate. at() throws if the
        // chosen base was not among those offered.
        EXPECT_EQ(runner, map.at(base).targetRunner) << s.name;
        EXPECT_EQ(pos.x, static_cast<float>(base)) << s.name;
        return base;
    }

    Ref<InGameScoreManager> m_Book;
    Ref<InGameUmpire> m_Umpire;
    Ref<DefenseControllerSkelton> m_Fielder;
};

TEST_F(ThrowTargetTest, TheThrowGoesWhereTheSituationWantsIt) {
    using B = BaseType;
    using R = RoleType;
    const DiamondCountData corners{true, false, true};
    const DiamondCountData firstOnly{true, false, false};
    // Some neighbouring rows differ in a single input. The first two offer the same runners, and
    // the occupied bases alone move the choice from First to Second. With one out, the same three
    // forced runners give Second while outsInThisPlay is 0 and Home when it is 1. On a fly out the
    // fewest frames win: 60 at First beats 70 and 80, and at 60 against 60 Third goes before
    // Second.
    const std::vector<Situation> table = {
        {"two outs, corners: the third baseman takes the batter at first",
         2,
         R::Third,
         {{B::Second, true}, {B::First, true}},
         B::First,
         corners},
        {"two outs, runner on first: the third baseman takes the force at second",
         2,
         R::Third,
         {{B::Second, true}, {B::First, true}},
         B::Second,
         firstOnly},
        {"two outs, the third baseman steps on third for the force",
         2,
         R::Third,
         {{B::First, true}, {B::Second, true}, {B::Third, true}},
         B::Third},
        {"two outs, the shortstop takes the force at second",
         2,
         R::Short,
         {{B::First, true}, {B::Home, true}, {B::Second, true}},
         B::Second},
        {"two outs, a free runner at second does not take the pivot's throw",
         2,
         R::Second,
         {{B::Second, false}, {B::First, true}},
         B::First},
        {"two outs otherwise: forced runners first, then the furthest base",
         2,
         R::Pitcher,
         {{B::Home, false}, {B::First, true}, {B::Second, true}},
         B::Second},
        {"two outs otherwise: among free runners the furthest base",
         2,
         R::Catcher,
         {{B::Second, false}, {B::Third, false}},
         B::Third},
        {"one out, none yet in this play: the pivot starts the double play",
         1,
         R::Short,
         {{B::Home, true}, {B::Second, true}, {B::First, true}},
         B::Second},
        {"one out, already one in this play: the forced runner at the plate",
         1,
         R::Short,
         {{B::Home, true}, {B::Second, true}, {B::First, true}},
         B::Home,
         {},
         1},
        {"no out: a free runner heading home in an early game is let go",
         0,
         R::Short,
         {{B::Home, false}, {B::Second, true}},
         B::Second},
        {"no out: the forced runner at the plate", 0, R::Third, {{B::First, true}, {B::Home, true}}, B::Home},
        {"no out, no runner to second: forced before free",
         0,
         R::Pitcher,
         {{B::Third, false}, {B::First, true}},
         B::First},
        {"on a fly out the runner beaten by most",
         1,
         R::Second,
         {{B::Second, false, 80}, {B::First, false, 60}, {B::Third, false, 70}},
         B::First,
         {},
         1,
         true},
        {"on a fly out an even race goes to the lead runner",
         1,
         R::Second,
         {{B::Third, false, 60}, {B::Second, false, 60}},
         B::Third,
         {},
         1,
         true},
    };
    for (const Situation& s : table) EXPECT_EQ(Choose(s), s.expected) << s.name;
}

TEST_F(ThrowTargetTest, WithoutRunnersThereIsNoThrowAndNoFeint) {
    // The outputs start at values other than the expected ones, which proves that the call resets
    // them even when it finds no runner.
    BaseType base = BaseType::Third;
    Vector3 pos(1, 2, 3);
    EXPECT_FALSE(Util::PickupTargetForInfielder(m_Fielder, base, pos));
    EXPECT_EQ(base, BaseType::Home);
    EXPECT_EQ(pos, Vector3::Zero);
    EXPECT_FALSE(Util::PickupTargetForOutfielder(m_Fielder, base, pos));
    Vector3 point(1, 1, 1);
    EXPECT_FALSE(Util::IsDefenseThrowFeint(point));
    EXPECT_EQ(point, Vector3::Zero);
}

}  // namespace
}  // namespace Testing
