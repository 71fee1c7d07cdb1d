/*
 * Checks the playing field of a stage: which ground is fair or infield, where the bases and their
 * zones lie, where defenders stand for a given shift and runner situation, and where a batter is
 * placed. Each test builds its field from the stage prefab, so the numbers pin the content as well
 * as the code. The layouter keeps the last layout selected, so its answers depend on the calls
 * made before.
 */
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "src/match/ball/field/BaseZone.h"
#include "src/match/ball/field/FieldController.h"
#include "src/match/ball/field/FieldLayouter.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/MitManager.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Engine::SceneObject;

/// The field environment that every stage takes, as the game's content defines it.
Ref<FieldController> MakeField() {
    // Each call instantiates the prefab anew, so a layout chosen in one test does not carry over
    // into another.
    const Ref<SceneObject> made =
        Instantiate(Engine::Resources::Load<SceneObject>("Prefabs/Stage/CommonStageEnvironments"));
    return made->GetComponent<FieldController>();
}

// One ground point with its expected answers. The outfield has no entry of its own, because it is
// whatever is fair but not infield.
struct PointCase {
    Vector3 point;
    bool fair;
    bool infield;
};

using FieldControllerTest = Testing::EngineTest;

TEST_F(FieldControllerTest, FoulLinesRunThroughTheApexBehindHomeAndTheInfieldEndsAtFortyMetres) {
    const Ref<FieldController> field = MakeField();
    ASSERT_TRUE(field);
    // Several points sit on either side of a limit. At z = 10 a point 10 m to the side is fair, at
    // z = 9 it is foul; on the middle line fair ground ends between 0.1 and 0.2 m behind home. The
    // 40 m limit is inclusive and measured from home: (28.28, 28.28) is 39.99 m away, (28.3, 28.3)
    // is 40.02 m. Foul ground is not infield, though (10, 9) is only 13.5 m away.
    const PointCase cases[] = {
        {{10, 0, 10}, true, true},        {{-10, 0, 10}, true, true},    {{10, 0, 9}, false, false},
        {{0, 0, -0.1f}, true, true},      {{0, 0, -0.2f}, false, false}, {{0, 0, -0.3f}, false, false},
        {{0, 0, 40}, true, true},         {{0, 0, 40.01f}, true, false}, {{28.28f, 0, 28.28f}, true, true},
        {{28.3f, 0, 28.3f}, true, false}, {{0, 5, 60}, true, false},     {{-50, 0, 20}, false, false},
    };
    for (const PointCase& c : cases) {
        EXPECT_EQ(field->IsInFairZone(c.point), c.fair) << c.point.x << "," << c.point.z;
        EXPECT_EQ(field->IsInfield(c.point), c.infield) << c.point.x << "," << c.point.z;
        EXPECT_EQ(field->IsOutField(c.point), c.fair && !c.infield) << c.point.x << "," << c.point.z;
    }
}

TEST_F(FieldControllerTest, BasesLieNinetyFeetApartWithAZoneOfHalfAMetreOnEach) {
    const Ref<FieldController> field = MakeField();
    EXPECT_EQ(field->GetHorizontalBaseDirection(BaseType::Home), Vector3::Zero);
    // 27.431 m is ninety feet. Second lies on the square's diagonal, 27.431 * 1.4142 = 38.793 m
    // straight out, and third half of that to the side, 19.397 m towards negative x.
    EXPECT_NEAR(field->GetHorizontalBaseDirection(BaseType::First).Length(), 27.431f, 0.01f);
    EXPECT_NEAR(field->GetBasePoint(BaseType::Second).z, 38.793f, 0.01f);
    EXPECT_NEAR(field->GetBasePoint(BaseType::Third).x, -19.397f, 0.01f);
    for (const BaseType base : EnumValues<BaseType>()) {
        const Ref<BaseZone> zone = field->GetBaseZone(base);
        ASSERT_TRUE(zone) << EnumName(base);
        EXPECT_EQ(zone->MyType(), base);
        EXPECT_FLOAT_EQ(zone->BaseZoneSize(), 0.5f);
    }
    EXPECT_TRUE(field->Layouter());
    EXPECT_TRUE(field->IsSkyActive());
    // The stadium's zone manager brings its zones.
    ASSERT_TRUE(field->GetMitManager());
    EXPECT_TRUE(field->GetMitManager()->SwingZone());
    EXPECT_TRUE(field->GetMitManager()->LockZone());
    EXPECT_TRUE(field->GetMitManager()->Strikezone());
}

TEST_F(FieldControllerTest, AZoneTakesABodyWhoseEdgeReachesItsCircleAndRejectsTheBoxCorner) {
    const Ref<BaseZone> zone = MakeField()->GetBaseZone(BaseType::First);
    const Vector3 centre = zone->CachedPosition();
    // The reach is the zone's 0.5 m plus the body's 0.3 m, so 0.8 m still touches and 0.81 m does
    // not. The 5 m of height in the first check does not count.
    EXPECT_TRUE(zone->IsCollide(centre + Vector3(0.8f, 5, 0), 0.3f));
    EXPECT_FALSE(zone->IsCollide(centre + Vector3(0.81f, 0, 0), 0.3f));
    // Inside the square around the circle, outside the circle itself.
    EXPECT_FALSE(zone->IsCollide(centre + Vector3(0.7f, 0, 0.7f), 0.3f));
}

// One defensive situation and the layouts it should choose. Infield and battery have separate
// names, since the catcher keeps to Normal while the infield draws in. The score is split in two:
// difference gives the size of the lead, defenseLeads says whether it is the defence's.
struct LayoutCase {
    const char* what;
    ShiftType shift;
    int outs;
    DiamondCountData bases;
    bool defenseLeads;
    int difference;
    const char* infieldLayout;
    const char* batteryLayout;
    int situation;
    bool drawnIn;
};

/// A standing point of a named layout, by runner situation and defence index.
Vector3 PointOf(const FieldLayouter& layouter, const std::string& layout, int situation, DefenseIndex index) {
    const FieldDefensePositionSet* set = layouter.FindLayout(layout);
    // A missing name fails the test but still returns a point, since a fatal assertion cannot be
    // used in a function that returns a value.
    EXPECT_TRUE(set) << layout;
    return set ? set->positions[static_cast<size_t>(situation)].vecs[static_cast<size_t>(index)] : Vector3::Zero;
}

// The expected situation fits a sum over the runners, 1 for first, 2 for second and 4 for third:
// first and third give 5, second and third 6. The bunt case expects 0 although all bases are
// taken.
TEST_F(FieldControllerTest, InfieldersFollowTheShiftTheRunnersAndTheScore) {
    const Ref<FieldLayouter> layouter = MakeField()->Layouter();
    const LayoutCase cases[] = {
        {"third only, one out, ahead by three",
         ShiftType::Normal,
         1,
         {false, false, true},
         true,
         3,
         "NormalRunnersExist",
         "Normal",
         4,
         false},
        {"first and third, none out, tied",
         ShiftType::Normal,
         0,
         {true, false, true},
         false,
         0,
         "DrawnIn",
         "Normal",
         5,
         true},
        {"first and third, one out, ahead by one",
         ShiftType::Normal,
         1,
         {true, false, true},
         true,
         1,
         "NormalRunnersExist",
         "Normal",
         5,
         false},
        {"first and third, none out, trailing by two",
         ShiftType::Normal,
         0,
         {true, false, true},
         false,
         2,
         "DrawnIn",
         "Normal",
         5,
         true},
        {"second and third, one out, trailing by one",
         ShiftType::Normal,
         1,
         {false, true, true},
         false,
         1,
         "DrawnIn",
         "Normal",
         6,
         true},
        {"two outs never draw in", ShiftType::Normal, 2, {false, false, true}, false, 0, "Normal", "Normal", 4, false},
        {"bunt shift plays as if the bases were empty",
         ShiftType::Bunt,
         0,
         {true, true, true},
         false,
         0,
         "Bunt",
         "Bunt",
         0,
         false},
    };
    // One layouter serves all cases, so each call must also undo the choice of the case before,
    // such as a drawn-in infield.
    for (const LayoutCase& c : cases) {
        layouter->ChangeFieldLayout(c.shift, c.outs, c.bases, c.defenseLeads, c.difference);
        EXPECT_EQ(layouter->CheckDrawnInInFielder(), c.drawnIn) << c.what;
        // First and short stand for the infield, the catcher for the battery. The expected points
        // come from the layout data itself, so this checks the choice of layout and not its
        // coordinates.
        EXPECT_EQ(layouter->GetRolePosition(RoleType::First, FieldType::TokyoDoom),
                  PointOf(*layouter, c.infieldLayout, c.situation, DefenseIndex::First))
            << c.what;
        EXPECT_EQ(layouter->GetRolePosition(RoleType::Short, FieldType::TokyoDoom),
                  PointOf(*layouter, c.infieldLayout, c.situation, DefenseIndex::Short))
            << c.what;
        EXPECT_EQ(layouter->GetRolePosition(RoleType::Catcher, FieldType::TokyoDoom),
                  PointOf(*layouter, c.batteryLayout, c.situation, DefenseIndex::Catcher))
            << c.what;
    }
}

TEST_F(FieldControllerTest, AnUnknownLayoutNameKeepsTheSelection) {
    const Ref<FieldLayouter> layouter = MakeField()->Layouter();
    // Middle is chosen first so that there is a known selection to keep. A name without a layout
    // and ShiftType::Num must both leave it alone.
    layouter->ChangeFieldLayout(ShiftType::Middle, 0, std::nullopt, false, 0);
    layouter->ChangeFieldLayout(std::string("NoSuchLayout"));
    EXPECT_EQ(layouter->SelectedLayoutName(), "Middle");
    layouter->ChangeFieldLayout(ShiftType::Num, 0, std::nullopt, false, 0);
    EXPECT_EQ(layouter->SelectedLayoutName(), "Middle");
}

TEST_F(FieldControllerTest, OutfieldersStandBySizeOfParkWhateverTheShift) {
    const Ref<FieldLayouter> layouter = MakeField()->Layouter();
    const Vector3 pro = layouter->GetRolePosition(RoleType::Center, FieldType::TokyoDoom);
    layouter->ChangeFieldLayout(ShiftType::DrawnInOutfield, 0, DiamondCountData{true, true, true}, false, 0);
    EXPECT_EQ(layouter->GetRolePosition(RoleType::Center, FieldType::TokyoDoom), pro);
    // The smaller parks' nearer fences stand both smaller classes nearer home.
    EXPECT_GT(pro.z, layouter->GetRolePosition(RoleType::Center, FieldType::RiverbedStadium).z);
    EXPECT_GT(pro.z, layouter->GetRolePosition(RoleType::Center, FieldType::LocalStudium).z);
    EXPECT_LT(layouter->GetRolePosition(RoleType::Left, FieldType::TokyoDoom).x, 0);
}

TEST_F(FieldControllerTest, EveryLayoutKeepsItsMiddleInfieldersAtLeastThirtySevenMetresDeep) {
    const Ref<FieldLayouter> layouter = MakeField()->Layouter();
    for (size_t shift = 0; shift < FieldLayouter::m_ShitTypeName.size(); ++shift) {
        for (int situation = 0; situation < 8; ++situation) {
            for (const DefenseIndex index : {DefenseIndex::Second, DefenseIndex::Short}) {
                const Vector3 point = PointOf(*layouter, FieldLayouter::m_ShitTypeName[shift], situation, index);
                // Depth is the distance from the origin, where home lies. The small allowance
                // absorbs rounding at exactly 37 m. A name without a layout would yield the zero
                // point and fail here as well.
                EXPECT_GE(point.Length(), 37.0f - 1e-3f) << FieldLayouter::m_ShitTypeName[shift] << " " << situation;
            }
        }
    }
}

TEST_F(FieldControllerTest, BattersStandInTheBoxOfTheirHandAndAWrongHandIsAnError) {
    const Ref<FieldLayouter> layouter = MakeField()->Layouter();
    const Ref<SceneObject> batter = SceneObject::Create("batter");
    layouter->LayoutBatter(batter, Baseball::Hand::RIGHT);
    EXPECT_LT(batter->Position().x, 0);
    layouter->LayoutBatter(batter, Baseball::Hand::LEFT);
    EXPECT_GT(batter->Position().x, 0);
    // The left-hand position is kept to show that the rejected call leaves the batter where he
    // was. The error rules are set before that call because it is the one that reports.
    const Vector3 before = batter->Position();
    AllowError("Unimplemented");
    ExpectError("handType is error:  handType = BOTH");
    layouter->LayoutBatter(batter, Baseball::Hand::BOTH);
    EXPECT_EQ(batter->Position(), before);
}

}  // namespace
}  // namespace Korvex

namespace Korvex {
namespace {

TEST_F(FieldControllerTest, AZoneRecordsTheFieldersStandingOnItsBase) {
    const Ref<FieldController> field = MakeField();
    const Ref<BaseZone> first = field->GetBaseZone(BaseType::First);
    const Ref<DefenseControllerSkelton> baseman =
        SceneObject::Create("FirstBaseman")->AddComponent<DefenseControllerSkelton>();
    baseman->SetMyRole(RoleType::First);
    baseman->Object().SetPosition(field->GetBasePoint(BaseType::First) + Vector3(0.3f, 0, 0.2f));
    first->UpdateDefensesStatus({baseman});
    EXPECT_TRUE(first->IsDefenseOnBase(baseman));
    EXPECT_FALSE(field->GetBaseZone(BaseType::Second)->IsDefenseOnBase(baseman));
    baseman->Object().SetPosition(field->GetBasePoint(BaseType::First) + Vector3(3, 0, 0));
    first->UpdateDefensesStatus({baseman});
    EXPECT_FALSE(first->IsDefenseOnBase(baseman));
    baseman->Object().SetPosition(field->GetBasePoint(BaseType::First));
    first->UpdateDefensesStatus({baseman});
    // The baseman stands on the base here, so the false below comes from Refresh clearing the
    // record and not from his position.
    first->Refresh();
    EXPECT_FALSE(first->IsDefenseOnBase(baseman));
    EXPECT_FALSE(first->IsDefenseOnBase(nullptr));
}

}  // namespace
}  // namespace Korvex
