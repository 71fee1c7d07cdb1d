/*
 * Builds stages from the game's content through the stage manager's builder, then asks the field
 * manager and plain physics rays about bases, bounds, fences and ground height. A test that needs
 * a park calls BuildStage first, which replaces the park before it, and then Load on the field
 * manager if it asks for base points or bounds. The fence, collider and ground height checks work
 * on the built scene without Load, and the static base and role helpers need no stage.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "src/match/ball/field/FieldController.h"
#include "src/match/presentation/stage/InGameStageManager.h"
#include "src/match/rules/InGameFieldManager.h"
#include "tests/support/ContentStage.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Engine::SceneObject;

/// A stage of the game's content, set up by the stage manager's builder, with the field manager on it.
class InGameFieldManagerTest : public Testing::EngineTest {
protected:
    // The field manager is added to the stage manager's own object, so the stage managers have to
    // exist first.
    void SetUp() override {
        m_Stage = Testing::AddStageManagers();
        m_Field = m_Stage->Object().AddComponent<InGameFieldManager>();
    }

    /// Builds the stage of that name as the stage-load routine does once its scene is in place.
    void BuildStage(const std::string& name, FieldType type) {
        // Tests loop over several parks, and colliders left from the previous one would answer the
        // rays meant for the next. The old scene therefore goes at once, before the new one is
        // built; on the first call there is none.
        if (m_Scene) DestroyImmediate(m_Scene);
        // The build may log an error with this text here, and that alone must not fail the test.
        AllowError("no stadium record");
        const Ref<SceneObject> scene = Testing::BuildContentStage(m_Stage, name, type);
        // A failed ASSERT returns from the function it stands in, so this helper must return void,
        // and a failure ends the helper but not the test that called it.
        ASSERT_TRUE(scene) << name;
        ASSERT_TRUE(m_Stage->Builder().CommonFieldController());
        // The stage root is the object that bears the stage's name, which is why the object paths
        // looked up in later tests begin with that name.
        ASSERT_EQ(m_Stage->StageRoot(), scene->Find(name));
        m_Scene = scene;
    }

    Ref<InGameStageManager> m_Stage;
    Ref<InGameFieldManager> m_Field;
    // The park built last, null until the first BuildStage. It is kept so that the next call can
    // destroy it and tests can look up objects in it.
    Ref<SceneObject> m_Scene;
};

// The order of bases is a ring: the step after Third is Home, and the step before Home is Third.
TEST_F(InGameFieldManagerTest, BasesComeBeforeAndAfterEachOther) {
    EXPECT_EQ(InGameFieldManager::GetNextBaseType(BaseType::Home), BaseType::First);
    EXPECT_EQ(InGameFieldManager::GetNextBaseType(BaseType::Third), BaseType::Home);
    EXPECT_EQ(InGameFieldManager::GetPrevBaseType(BaseType::First), BaseType::Home);
    EXPECT_EQ(InGameFieldManager::GetPrevBaseType(BaseType::Home), BaseType::Third);
    // A number outside the ring still yields a base, First, instead of failing.
    EXPECT_EQ(InGameFieldManager::GetPrevBaseType(static_cast<BaseType>(7)), BaseType::First);
    EXPECT_TRUE(InGameFieldManager::IsInfielder(RoleType::Catcher));
    EXPECT_FALSE(InGameFieldManager::IsFielderWithoutPitcher(RoleType::Pitcher));
    EXPECT_TRUE(InGameFieldManager::IsOutfielder(RoleType::Right));
    EXPECT_FALSE(InGameFieldManager::IsDefenseRole(RoleType::Runner));
}

// The midpoint of two bases is equally far from both, so the answer there shows which one a tie
// favours: First, not Second.
TEST_F(InGameFieldManagerTest, TheNearestBaseKeepsTheEarlierOneOnATie) {
    BuildStage("stg_05", FieldType::TokyoDoom);
    m_Field->Load();
    const Vector3 first = m_Field->GetBasePoint(BaseType::First);
    const Vector3 second = m_Field->GetBasePoint(BaseType::Second);
    EXPECT_EQ(m_Field->GetNearestBase((first + second) * 0.5f), BaseType::First);
    // The point is raised 3 above the ground, and the base on its side of the field is still the
    // one found.
    EXPECT_EQ(m_Field->GetNearestBase(Vector3(-18, 3, 18)), BaseType::Third);
    EXPECT_EQ(m_Field->GetNextBasePoint(BaseType::First), second);
    // This test gives the manager no ball, so there is no drop area to judge.
    EXPECT_EQ(m_Field->JudgeHitBallDropArea(), FieldAreaAttributeType::Unknown);
    // Starts at a value other than the expected one, so that the check below proves the out
    // parameter is written even when the search fails on a null runner.
    BaseType found = BaseType::Home;
    EXPECT_FALSE(m_Field->SearchOnBase(nullptr, found));
    EXPECT_EQ(found, BaseType::Third);
}

TEST_F(InGameFieldManagerTest, APointIsOutOfTheFieldOnlyWhenTheWallStandsBeforeEveryCheckPoint) {
    BuildStage("stg_05", FieldType::TokyoDoom);
    m_Field->Load();
    struct Case {
        Vector3 point;
        bool out;
    };
    // Points lie on both sides of the fence. On the left line, (-69, 69) is 97.6 m from home,
    // inside a 100 m fence, while (75, 75) on the right is 106.1 m out. At (-60, 95) the distance
    // is 112.4 m at about 32 degrees, where the fence stands at about 110.7 m. The points with a z
    // of -7 and -15 show that ground behind home can still be in the field.
    const Case cases[] = {
        {{0, 0, 130}, true},  {{-60, 0, 95}, true}, {{75, 0, 75}, true},   {{0, 0, -25}, true},
        {{60, 0, 0}, true},   {{0, 0, 110}, false}, {{40, 0, 10}, false},  {{-19, 0, -7}, false},
        {{19, 0, -7}, false}, {{0, 0, -15}, false}, {{-69, 0, 69}, false}, {{0, 0, 18.44f}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(m_Field->IsOutOfField(c.point), c.out) << c.point.x << "," << c.point.z;
}

TEST_F(InGameFieldManagerTest, EveryParkOfTheGameEnclosesTheCheckPointsAndTheBenches) {
    const std::pair<const char*, FieldType> parks[] = {
        {"stg_01", FieldType::SapporoDoom},         {"stg_06", FieldType::ZinguStudium},
        {"stgn_11", FieldType::HirosimaStudium},    {"stg_102", FieldType::RiverbedStadium},
        {"stgn_105", FieldType::HighSchoolStadium}, {"stg_110", FieldType::LocalStudium2},
    };
    for (const auto& [name, type] : parks) {
        BuildStage(name, type);
        m_Field->Load();
        for (const Vector3& inside : {Vector3(0, 0, 80), Vector3(0, 0, 50), Vector3(0, 0, 0), Vector3(45, 0, 45),
                                      Vector3(-45, 0, 45), Vector3(19, 0, -7), Vector3(-19, 0, -7)}) {
            EXPECT_FALSE(m_Field->IsOutOfField(inside)) << name << " " << inside.x << "," << inside.z;
        }
        // Further than any of these fences can be, given the upper bound of 125 on the home-run
        // distance checked below.
        EXPECT_TRUE(m_Field->IsOutOfField(Vector3(0, 0, 200))) << name;
        // Straight out and 44 degrees to the left, the home-run wall stands where the fence does.
        EXPECT_GT(m_Stage->HomeRunDistance(), 85.0f) << name;
        EXPECT_LT(m_Stage->HomeRunDistance(), 125.0f) << name;
    }
}

TEST_F(InGameFieldManagerTest, AFenceNearerThanAProfessionalOneStandsTallerAngleByAngleAndMeetsTheBoundary) {
    // At each angle, 3.5 m and 1.1 m for every metre that the fence stands nearer home than a professional park's
    // (100 m down the lines, 122 m in centre, bending between them as the square of the angle), and 0.10 m more for
    // every metre beyond the first two; the home-run boundary stands on the fence's top with no gap. 41.25 degrees
    // lies on a corner of the fence, off the pole.
    struct Case {
        const char* name;
        FieldType type;
        // Angle from straight out to centre; positive turns towards +x, the first-base side.
        float degrees;
        float distance;
        float professional;  ///< a professional park's fence at that angle
    };
    const Case cases[] = {
        {"stg_05", FieldType::TokyoDoom, 0, 122, 122},
        {"stg_05", FieldType::TokyoDoom, -41.25f, 103.51f, 103.51f},
        {"stg_02", FieldType::MiyagiStudium, 41.25f, 104.35f, 103.51f},  // longer lines: no taller
        {"stg_06", FieldType::ZinguStudium, 0, 120, 122},
        {"stg_06", FieldType::ZinguStudium, 22.5f, 112.75f, 116.5f},
        {"stg_06", FieldType::ZinguStudium, -41.25f, 95.63f, 103.51f},
        {"stgn_105", FieldType::HighSchoolStadium, 0, 108, 122},
        {"stgn_105", FieldType::HighSchoolStadium, 41.25f, 91.19f, 103.51f},
    };
    // Ray masks carry one bit per layer, so the fence and the home-run boundary above it can be
    // probed separately.
    constexpr int kStage = 1 << StageBuilder::STAGE_LAYER;
    constexpr int kBoundary = 1 << StageBuilder::HOMERUN_LAYER;
    for (const Case& c : cases) {
        BuildStage(c.name, c.type);
        // Negative where the fence stands further out than the professional one, as for stg_02
        // (103.51 - 104.35 = -0.84). The clamps below then leave the plain 3.5 m.
        const float nearer = c.professional - c.distance;
        // For stgn_105 in centre, nearer is 122 - 108 = 14, so the height is 3.5 + 15.4 + 1.2 =
        // 20.1 m. For stg_06 in centre it is 2, so the last term is still zero and the height is
        // 5.7 m.
        const float height = 3.5f + 1.1f * std::max(0.0f, nearer) + 0.10f * std::max(0.0f, nearer - 2.0f);
        const float radians = c.degrees * 3.14159265f / 180.0f;
        // A level vector of length one, so a ray's hit distance is the horizontal distance from
        // home and compares directly with the table.
        const Vector3 out(std::sin(radians), 0, std::cos(radians));
        const std::string where = std::string(c.name) + " at " + std::to_string(c.degrees);
        // One ray passes 0.2 m under the expected top and must hit; the next passes 0.2 m over it
        // and must miss at unlimited range. Together they pin the top to within 0.2 m.
        const auto below =
            Engine::Physics::Raycast(Vector3(0, height - 0.2f, 0), out, Engine::Physics::Unlimited, kStage);
        ASSERT_TRUE(below) << where;
        EXPECT_NEAR(below->distance, c.distance, 0.05f) << where;
        EXPECT_FALSE(Engine::Physics::Raycast(Vector3(0, height + 0.2f, 0), out, Engine::Physics::Unlimited, kStage))
            << where;
        // The same ray that cleared the fence must meet the boundary at the fence's distance,
        // which shows that the boundary carries on directly above it.
        const auto over =
            Engine::Physics::Raycast(Vector3(0, height + 0.2f, 0), out, Engine::Physics::Unlimited, kBoundary);
        ASSERT_TRUE(over) << where;
        EXPECT_NEAR(over->distance, c.distance, 0.05f) << where;
    }
}

TEST_F(InGameFieldManagerTest, TheGroundIsLevelButForTheMoundAndNothingElseIsHitOnTheStageLayer) {
    BuildStage("stg_05", FieldType::TokyoDoom);
    EXPECT_NEAR(m_Field->GetGroundHeightAt(Vector3(30, 0, 60)), 0.0f, 1e-4f);
    EXPECT_NEAR(m_Field->GetGroundHeightAt(Vector3(0, 0, 18.3f)), 0.24f, 1e-3f);
    EXPECT_LE(m_Field->GetGroundHeightAt(Vector3(0, 0, 16.0f)), 0.25f);
    // Far outside the park the height is exactly 0, hence the exact comparison where the others
    // allow a tolerance.
    EXPECT_EQ(m_Field->GetGroundHeightAt(Vector3(500, 0, 500)), 0.0f);
    // The stage's colliders are told apart by identity.
    EXPECT_TRUE(m_Stage->CurrentLoadedStageCollider());
    EXPECT_TRUE(m_Stage->CurrentLoadedStageFenceCollider());
    EXPECT_TRUE(m_Stage->CurrentLoadedStagePoleCollider());
    EXPECT_TRUE(m_Stage->CurrentLoadedStageMoundCollider());
    // The home-run and foul colliders have layers of their own, so a ray masked to the stage layer
    // passes through them.
    EXPECT_EQ(m_Stage->Builder().HomerunCollider()->Object().Layer(), StageBuilder::HOMERUN_LAYER);
    EXPECT_EQ(m_Stage->Builder().FoulCollider()->Object().Layer(), StageBuilder::FOUL_LAYER);
    int stageColliders = 0;
    for (const Ref<Engine::Collider>& collider : m_Scene->GetComponentsInChildren<Engine::Collider>()) {
        if (collider->Object().Layer() == StageBuilder::STAGE_LAYER) ++stageColliders;
    }
    // As many as the stage, fence, pole and mound colliders checked above. A further collider on
    // this layer would also be met by rays meant for the ground or the fence.
    EXPECT_EQ(stageColliders, 4);
}

}  // namespace
}  // namespace Korvex

namespace Korvex {
namespace {

TEST_F(InGameFieldManagerTest, TheSponsorBoardOfStageTwelveGoesDarkByDayAndByNight) {
    for (const char* name : {"stg_12", "stgn_12"}) {
        BuildStage(name, FieldType::FukuokaDoom);
        // Only the root changes with the name: under stgn_12 the children keep their stg_12 names.
        const Ref<SceneObject> board = m_Scene->Find(std::string(name) + "/stg_12_center/stg_12_center_sign_01on");
        const Ref<SceneObject> light = m_Scene->Find(std::string(name) + "/stg_12_center/stg_12_center_light_2on");
        ASSERT_TRUE(board && light) << name;
        // The board has to be lit beforehand, or finding it dark afterwards would prove nothing.
        EXPECT_TRUE(board->ActiveSelf());
        m_Stage->SetSponsorAdvertisementActive(false);
        EXPECT_FALSE(board->ActiveSelf()) << name;
        EXPECT_FALSE(light->ActiveSelf()) << name;
    }
    BuildStage("stg_05", FieldType::TokyoDoom);
    m_Stage->SetSponsorAdvertisementActive(false);  // no board: nothing to do
}

}  // namespace
}  // namespace Korvex

namespace Korvex {
namespace {

TEST_F(InGameFieldManagerTest, TheRiverbedGroundHasItsRiverBelowTheBanksBeyondTheOutfield) {
    BuildStage("stg_102", FieldType::RiverbedStadium);
    const Ref<SceneObject> river = m_Scene->Find("stg_102/collision_river");
    ASSERT_TRUE(river);
    // Being on the stage layer lets the same masked rays that find ground and fence find the river
    // bed.
    EXPECT_EQ(river->Layer(), StageBuilder::STAGE_LAYER);
    // Going straight out, the ground is level at 60, drops to -2 at 150 and is level again at 200,
    // so the river is a trough with a far bank and not the edge of the ground.
    EXPECT_NEAR(m_Field->GetGroundHeightAt(Vector3(0, 0, 150)), -2.0f, 1e-3f);
    EXPECT_NEAR(m_Field->GetGroundHeightAt(Vector3(0, 0, 60)), 0.0f, 1e-3f);
    EXPECT_NEAR(m_Field->GetGroundHeightAt(Vector3(0, 0, 200)), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace Korvex
