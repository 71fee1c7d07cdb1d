/*
 * Builds small quest scenes by hand and checks how panels, targets and balls behave in four quest
 * games: pinball, target board, sniper and struck-out. Helper functions make the panels, the
 * batted ball, the pitch path and the board, and the tests then drive the balls through setup,
 * update and finish calls. Callbacks append to local lists, so a test can check what was reported,
 * how often and in what order. Panels have to exist before a ball is set up or attached, because
 * the ball works out its hits ahead of the flight. The last test repeats the struck-out sweep
 * against the game's own board template.
 */
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "src/data/records/QuestRecords.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/flight/Ball.h"
#include "src/match/ball/pitch/PitchingBall.h"
#include "src/modes/quest/QuestScoring.h"
#include "src/modes/quest/objects/QuestBoardObject.h"
#include "src/modes/quest/objects/QuestPinballBall.h"
#include "src/modes/quest/objects/QuestPinballObject.h"
#include "src/modes/quest/objects/QuestSniperBall.h"
#include "src/modes/quest/objects/QuestSniperObject.h"
#include "src/modes/quest/objects/QuestStruckBall.h"
#include "src/modes/quest/objects/QuestStruckObject.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "tests/match/ball/BallFixtures.h"
#include "tests/platform/PackedBundles.h"
#include "tests/support/EngineTest.h"
#include "tests/ui/UiKit.h"

namespace Korvex {
namespace {

using Engine::SceneObject;

// Shared by the sniper targets, the struck panels and the struck frame. Pinball panels go on
// Ball::STAGE_LAYER instead, and board targets get their layer from their own Setup.
constexpr int kTargetLayer = 16;

class QuestObjectsTest : public ::Testing::EngineTest {
public:
    // Public, so that free helpers such as HitBall and MakeStruckBall can step the engine although
    // they are not members of the fixture.
    static void Frames(int count) { RunFrames(count); }
};

Ref<Engine::MeshRenderer> AddRenderer(const Ref<SceneObject>& object) {
    const Ref<Engine::MeshRenderer> renderer = object->AddComponent<Engine::MeshRenderer>();
    // A new material for each renderer keeps a texture offset or a fade on one object from showing
    // up on another.
    renderer->SetMaterial(std::make_shared<Engine::Material>());
    return renderer;
}

/// A panel as its template builds it: a box, the digit quad under "Score" and two fragments under "Object/Break".
Ref<SceneObject> MakePanelObject(const char* name, const Vector3& position, int layer) {
    const Ref<SceneObject> panel = SceneObject::Create(name);
    panel->SetLayer(layer);
    panel->SetPosition(position);
    panel->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(1.0f, 1.0f, 0.1f));
    const Ref<SceneObject> score = SceneObject::Create("Score");
    score->SetParent(panel, Keep::LocalValues);
    // The template holds a single digit. A score with more places needs further ones, which Setup
    // adds under the same "Score" parent.
    const Ref<SceneObject> digit = SceneObject::Create("Digit");
    digit->SetParent(score, Keep::LocalValues);
    AddRenderer(digit);
    const Ref<SceneObject> root = SceneObject::Create("Object");
    root->SetParent(panel, Keep::LocalValues);
    const Ref<SceneObject> fragments = SceneObject::Create("Break");
    fragments->SetParent(root, Keep::LocalValues);
    // One fragment sits on each side of the panel's middle, so a push from the centre must send
    // them in opposite directions along x.
    for (const float x : {-0.2f, 0.2f}) {
        const Ref<SceneObject> piece = SceneObject::Create("Piece");
        piece->SetParent(fragments, Keep::LocalValues);
        piece->SetLocalPosition(Vector3(x, 0, 0));
        // Without gravity, whatever velocity a fragment has later comes from the break itself.
        piece->AddComponent<Engine::Body>()->SetUseGravity(false);
        AddRenderer(piece);
    }
    return panel;
}

Ref<QuestPinballObject> MakePinballPanel(int score, const Vector3& position = Vector3(0, 1, 10)) {
    const Ref<SceneObject> object = MakePanelObject("PinballScore_01(Clone)", position, Ball::STAGE_LAYER);
    // Both clips last 0.1 s, which sets the timeline the break test relies on. They are added
    // before the component, so they are already there when it starts up and Setup runs.
    Testing::AddAnimation(object, "Appear", 0.1f);
    Testing::AddAnimation(object, "Break", 0.1f);
    const Ref<QuestPinballObject> panel = object->AddComponent<QuestPinballObject>();
    panel->Setup(score);
    return panel;
}

// Collects the children of "Score" in child order, which the tests expect to be reading order,
// with the leading digit first.
std::vector<Ref<SceneObject>> Digits(const QuestPinballObject& panel) {
    std::vector<Ref<SceneObject>> digits;
    const Ref<SceneObject> score = panel.Object().Find("Score");
    for (int i = 0; i < score->ChildCount(); ++i) digits.push_back(score->Child(i));
    return digits;
}

using QuestPinballTest = QuestObjectsTest;

// Digits stand 3.5 apart, so digit i of n lies at (i - (n - 1) / 2) * 3.5; for 1000 the first is
// at -1.5 * 3.5 = -5.25. The texture holds five digits a row: the column is digit % 5 in steps of
// 0.19921875, the row digit / 5 in steps of -0.212890625. Digit 7 is column 2, row 1, giving
// (0.3984375, -0.212890625).
TEST_F(QuestPinballTest, APanelDrawsItsPointsAsARowOfDigitsCentredOnItsMiddle) {
    struct Case {
        int score;
        std::vector<float> xs;
        std::vector<Vector2> offsets;
    };
    // Zero still has to draw one digit. The scores 350 and 1000 cover an odd and an even count,
    // where the middle falls on a digit and between two digits.
    const Case cases[] = {
        {0, {0.0f}, {{0.0f, 0.0f}}},
        {7, {0.0f}, {{0.3984375f, -0.212890625f}}},
        {350, {-3.5f, 0.0f, 3.5f}, {{0.59765625f, 0.0f}, {0.0f, -0.212890625f}, {0.0f, 0.0f}}},
        {1000, {-5.25f, -1.75f, 1.75f, 5.25f}, {{0.19921875f, 0}, {0, 0}, {0, 0}, {0, 0}}},
    };
    for (const Case& c : cases) {
        const Ref<QuestPinballObject> panel = MakePinballPanel(c.score);
        const std::vector<Ref<SceneObject>> digits = Digits(*panel);
        ASSERT_EQ(digits.size(), c.xs.size()) << c.score;
        for (size_t i = 0; i < digits.size(); ++i) {
            EXPECT_EQ(digits[i]->Name(), "Digit") << c.score;
            EXPECT_NEAR(digits[i]->LocalPosition().x, c.xs[i], 1e-5f) << c.score << " " << i;
            const Vector2 offset = digits[i]->GetComponent<Engine::Renderer>()->OwnMaterial()->MainTextureOffset();
            EXPECT_NEAR(offset.x, c.offsets[i].x, 1e-6f) << c.score << " " << i;
            EXPECT_NEAR(offset.y, c.offsets[i].y, 1e-6f) << c.score << " " << i;
        }
    }
    // A negative exponent gives 1 rather than a fraction or zero.
    EXPECT_EQ(QuestPinballObject::Pow10(-1), 1);
    EXPECT_EQ(QuestPinballObject::Pow10(3), 1000);
}

// The break runs in stages: the 0.1 s clip plays with the collider still on, then the collider
// goes off and the fragments are pushed, then they fade, and the callback comes last. The test
// looks into each stage in turn, so changing a clip length or a wait means changing the others as
// well.
TEST_F(QuestPinballTest, ABrokenPanelBlowsItsFragmentsApartAndFadesThemBeforeTheOwnerHears) {
    const Ref<QuestPinballObject> panel = MakePinballPanel(100);
    const Ref<SceneObject> fragments = panel->Object().Find("Object/Break");
    bool completed = false;
    // A still ball still pushes with a force of 100: one fixed step of it moves a body of mass 1 at 100/60 m/s.
    panel->Break(Vector3(0, 1, 10), Vector3::Zero, [&completed] { completed = true; });
    RunFrames(2);
    EXPECT_TRUE(panel->Object().GetComponent<Engine::Collider>()->IsEnabled());  // the animation still plays
    RunSeconds(0.15f);
    EXPECT_FALSE(panel->Object().GetComponent<Engine::Collider>()->IsEnabled());
    // The hit point equals the panel's position, so the push starts between the fragments: the one
    // at x = -0.2 must go left and the one at 0.2 right.
    const Ref<Engine::Body> left = fragments->Child(0)->GetComponent<Engine::Body>();
    EXPECT_LT(left->Velocity().x, -1.0f);
    EXPECT_GT(fragments->Child(1)->GetComponent<Engine::Body>()->Velocity().x, 1.0f);
    RunSeconds(0.75f);
    // At this point 0.15 + 0.75 = 0.9 s and two frames have passed since the break, and the fade
    // is not over. The next 0.3 s takes it past the end.
    EXPECT_FALSE(completed);
    RunSeconds(0.3f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(fragments->Child(0)->GetComponent<Engine::Renderer>()->OwnMaterial()->GetColor().a, 0.0f);
}

// Keeps the object beside its behaviour because the tests add QuestPinballBall to it after the
// ball has been hit.
struct PinballFlight {
    Ref<SceneObject> object;
    Ref<BattingBallBehaviour> ball;
};

/// A batted ball hit straight out along +z, stepped by hand.
PinballFlight HitBall() {
    BallFixtures::PlaceGround(0.4f);
    PinballFlight f;
    f.object = SceneObject::Create("BattingBall");
    f.object->SetLocalScale(
        Vector3(BallFixtures::kBallDiameter, BallFixtures::kBallDiameter, BallFixtures::kBallDiameter));
    f.object->AddComponent<Engine::Body>();
    f.ball = f.object->AddComponent<BattingBallBehaviour>();
    // The ball needs both simulators before Hit, since the flight is already known when Hit
    // returns. The tests count on that when they ask for a scheduled panel without stepping the
    // ball.
    f.ball->SetBalls(BallFixtures::MakeSimulator("ball"), BallFixtures::MakeSimulator("dryRunBall"));
    // One engine frame passes before the spawn, start and hit calls, which then follow in that
    // order.
    QuestObjectsTest::Frames(1);
    f.ball->OnSpawn();
    f.ball->OnStartSupervised();
    // The ball leaves z = 0.5 at 30 m/s outward and 3 m/s upward. Leaving drag aside, it reaches z
    // = 8 after 0.25 s at a height of about 1.4, inside a 1 m panel centred at 1.2.
    f.ball->Hit(Vector3(0, 1, 0.5f), Vector3(0, 3, 30), false, false);
    return f;
}

TEST_F(QuestPinballTest, TheBallKnowsAtOnceWhetherItsFlightWillTouchAPanel) {
    MakePinballPanel(100, Vector3(20, 1, 10));
    PinballFlight miss = HitBall();
    // The answer is asked for straight after AddComponent, with no step in between. The panel is
    // 20 m to the side of a flight that stays at x = 0.
    EXPECT_FALSE(miss.object->AddComponent<QuestPinballBall>()->IsScheduledToHitPanel());

    // The new panel is placed before the second hit, in the way of the ball. The first panel stays
    // in the scene and must not matter.
    MakePinballPanel(200, Vector3(0, 1.2f, 8));
    PinballFlight hit = HitBall();
    EXPECT_TRUE(hit.object->AddComponent<QuestPinballBall>()->IsScheduledToHitPanel());
}

TEST_F(QuestPinballTest, OnlyTheFirstPanelTouchedIsReportedAndOnlyFromTheFrameUpdate) {
    const Ref<QuestPinballObject> near = MakePinballPanel(100, Vector3(0, 1.2f, 8));
    PinballFlight f = HitBall();
    const Ref<QuestPinballBall> pinball = f.object->AddComponent<QuestPinballBall>();
    std::vector<Ref<QuestPinballObject>> reported;
    pinball->SetOnHitPanel([&reported](const Ref<QuestPinballObject>& panel) { reported.push_back(panel); });

    // The flight's own step reports nothing by itself.
    int steps = 0;
    while (!pinball->HitPanel() && steps++ < f.ball->TotalFrame()) f.ball->UpdateMe();
    // The loop before this is bounded by TotalFrame, so a flight that misses ends in a failed
    // assertion here instead of running forever.
    ASSERT_EQ(pinball->HitPanel(), near);
    EXPECT_TRUE(reported.empty());
    // A second panel touched later is ignored.
    const Ref<QuestPinballObject> far = MakePinballPanel(300, Vector3(0, 1, 30));
    // The touch is fed in by hand between the first hit and its report, the moment when a later
    // panel could still replace the earlier one.
    pinball->OnHit(far->Object().GetComponent<Engine::Collider>());
    RunFrames(1);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], near);
    // Further frames must not repeat the report, although HitPanel was set long before.
    RunFrames(2);
    EXPECT_EQ(reported.size(), 1u);

    // Once the ball is gone the batted ball calls nobody.
    DestroyImmediate(pinball);
    // There is nothing to expect here: the steps pass if the flight no longer calls into the
    // destroyed component.
    for (int i = 0; i < 5; ++i) f.ball->UpdateMe();
}

using QuestBoardTest = QuestObjectsTest;

/// A target with its frame and lettering siblings under one parent.
Ref<QuestBoardObject> MakeBoardTarget(QuestBoardObject::Type type, QuestBoardObject::Category category,
                                      const Vector3& parentPosition = Vector3(0, 0, 20)) {
    // The siblings are created before Setup, which writes the chosen type and category into their
    // texture offsets.
    const Ref<SceneObject> parent = SceneObject::Create("Target");
    parent->SetPosition(parentPosition);
    for (const char* name : {"item_flame", "item_fence", "item_font"}) {
        const Ref<SceneObject> sibling = SceneObject::Create(name);
        sibling->SetParent(parent, Keep::LocalValues);
        AddRenderer(sibling);
    }
    const Ref<SceneObject> object = SceneObject::Create("Collider");
    object->SetParent(parent, Keep::LocalValues);
    // The box is 1 deep and centred on the parent, so with the default position its near face is
    // at z = 19.5. The fence's effect rotation is taken from that face.
    object->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(4, 4, 1));
    const Ref<QuestBoardObject> target = object->AddComponent<QuestBoardObject>();
    target->Setup(type, category);
    return target;
}

// The frame and lettering are not children of the target, so the search goes up to the common
// parent and down again by name.
Vector2 SiblingOffset(const QuestBoardObject& target, const char* name) {
    return target.Object().Parent()->Find(name)->GetComponent<Engine::Renderer>()->OwnMaterial()->MainTextureOffset();
}

TEST_F(QuestBoardTest, ATargetShowsItsResultOnItsFrameAndLettering) {
    using T = QuestBoardObject::Type;
    using C = QuestBoardObject::Category;
    const Ref<QuestBoardObject> zone = MakeBoardTarget(T::ZoneSquare, C::TwoBaseHit);
    EXPECT_EQ(zone->Object().Layer(), QuestBoardObject::Layer);
    EXPECT_TRUE(zone->Object().GetComponent<Engine::Collider>()->IsTrigger());
    // The type picks the frame picture by a horizontal offset and the category picks the lettering
    // by a vertical one. The two lettering values are 204 / 512 for a two-base hit and 408 / 512
    // for a double play.
    EXPECT_EQ(SiblingOffset(*zone, "item_flame"), Vector2(80.0f / 512.0f, 0));
    EXPECT_EQ(SiblingOffset(*zone, "item_fence"), Vector2(0, 0));
    EXPECT_EQ(SiblingOffset(*zone, "item_font"), Vector2(0, 0.3984375f));
    EXPECT_EQ(zone->EffectRotation(), Vector3(0, 1, 0));

    const Ref<QuestBoardObject> fence = MakeBoardTarget(T::Fence, C::DoublePlay);
    EXPECT_EQ(SiblingOffset(*fence, "item_fence"), Vector2(240.0f / 512.0f, 0));
    EXPECT_EQ(SiblingOffset(*fence, "item_font"), Vector2(0, 0.796875f));
    // The ray from the origin meets the fence's near face, whose normal points back at home: up turned onto -z.
    EXPECT_TRUE(fence->EffectRotation().Equals(Vector3(270, 0, 0))) << fence->EffectRotation().x;

    const Ref<QuestBoardObject> net = MakeBoardTarget(T::Net, C::HomeRun);
    EXPECT_EQ(SiblingOffset(*net, "item_font"), Vector2(0, 0));
    // A walk has the same zero offset that the home run's lettering shows.
    EXPECT_EQ(QuestBoardObject::GetOffsetTexB(C::FourBall), Vector2(0, 0));
}

TEST_F(QuestBoardTest, TheBallReportsTheTargetThatStoppedItOrElseTheFirstZoneItIsIn) {
    using T = QuestBoardObject::Type;
    using C = QuestBoardObject::Category;
    const Ref<SceneObject> ballObject = SceneObject::Create("ball");
    ballObject->AddComponent<Engine::SphereCollider>();
    const Ref<QuestBoardBall> ball = ballObject->AddComponent<QuestBoardBall>();
    // A ball that has touched nothing counts as an out and has no result transform, so callers
    // have to allow for an empty one.
    EXPECT_EQ(ball->GetResult(), C::Out);
    EXPECT_FALSE(ball->GetResultTransform());

    const Ref<QuestBoardObject> single = MakeBoardTarget(T::ZoneSquare, C::OneBaseHit);
    const Ref<QuestBoardObject> triple = MakeBoardTarget(T::ZoneCircle, C::ThreeBaseHit);
    const Ref<QuestBoardObject> fence = MakeBoardTarget(T::Fence, C::HomeRun);
    const auto collider = [](const Ref<QuestBoardObject>& t) { return t->Object().GetComponent<Engine::Collider>(); };
    ball->OnEnter(collider(single));
    ball->OnEnter(collider(triple));
    ball->OnEnter(collider(single));
    // With two zones entered, the earlier one wins, and entering it a second time does not change
    // the order.
    EXPECT_EQ(ball->GetResult(), C::OneBaseHit);
    ball->OnExit(collider(single));
    // One exit is enough to hand the result to the next zone, even though the first zone was
    // entered twice.
    EXPECT_EQ(ball->GetResult(), C::ThreeBaseHit);
    EXPECT_FALSE(ball->IsFixed());
    // A fence fixes the result and overrides the triple zone the ball is still in. From then on
    // the transform and the effect rotation are the fence's.
    ball->OnEnter(collider(fence));
    EXPECT_TRUE(ball->IsFixed());
    EXPECT_EQ(ball->GetResult(), C::HomeRun);
    EXPECT_EQ(ball->GetResultTransform().Get(), &fence->Object());
    EXPECT_EQ(ball->EffectRotation(), fence->EffectRotation());

    // Objects off the targets' layer do not count; a ball that left its only zone is out.
    const Ref<QuestBoardBall> other = SceneObject::Create("other")->AddComponent<QuestBoardBall>();
    const Ref<QuestBoardObject> stray = MakeBoardTarget(T::ZoneSquare, C::TwoBaseHit);
    // The layer is changed after MakeBoardTarget because Setup puts the target on
    // QuestBoardObject::Layer and would undo an earlier change.
    stray->Object().SetLayer(0);
    other->OnEnter(collider(stray));
    other->OnEnter(collider(single));
    other->OnExit(collider(single));
    EXPECT_EQ(other->GetResult(), C::Out);
}

// The pitch and target games.

constexpr Vector3 kRelease(0.0f, 0.8f, 17.3f);

/// A straight pitch at the aim, in the pitched ball's own path.
Ref<PitchingBall> Pitch(const Vector3& aim) {
    const Ref<PitchingBall> path = SceneObject::Create("pitch")->AddComponent<PitchingBall>();
    // The path starts 17.3 m out and runs toward the plate at z = 0, so targets at a smaller z are
    // reached later.
    path->Simulate(kRelease, Vector3(0, 0, -40), Vector3::Zero, aim, Vector2(), 1.0f, 2.0f, false);
    return path;
}

using QuestSniperTest = QuestObjectsTest;

TEST_F(QuestSniperTest, ATargetStartsFromItsRowAndBouncesInsideItsRange) {
    const Ref<SceneObject> object = MakePanelObject("SniperScore_01(Clone)", Vector3::Zero, kTargetLayer);
    const Ref<QuestSniperObject> target = object->AddComponent<QuestSniperObject>();
    // Positions are percentages of a range of 0.23 across and 0.26 up: -50 gives -0.13. A size of
    // 200 gives a scale of 0.054. Speed is in hundredths of a metre a second, so 50 means 0.5 m/s,
    // and an angle left at zero moves the target along +x.
    target->Setup(QuestSniperModel{.size = 200, .point = 10, .positionX = 100, .positionY = -50, .speed = 50});
    EXPECT_TRUE(object->LocalScale().Equals(Vector3(0.054f, 0.054f, 0.054f)));
    EXPECT_TRUE(object->LocalPosition().Equals(Vector3(0.23f, -0.13f, 0)));
    EXPECT_EQ(target->CurrentState(), QuestSniperObject::State::Idle);
    // At the border already and moving out, it turns at once and moves back in.
    target->UpdateMove(0.1f);
    // The step is 0.5 * 0.1 = 0.05, from 0.23 to 0.28. The 0.05 beyond the border is folded back,
    // which gives 0.18.
    EXPECT_TRUE(object->LocalPosition().Equals(Vector3(0.18f, -0.13f, 0))) << object->LocalPosition().x;
    EXPECT_LT(target->MoveVelocity().x, 0.0f);

    target->Setup(QuestSniperModel{.size = 100, .positionY = 90, .angle = 90, .speed = 10});
    target->UpdateMove(0.3f);  // 0.234 + 0.03 passes 0.26 by 0.004
    // The overshoot is mirrored at the border rather than cut off: 0.26 - 0.004 = 0.256. A clamp
    // would leave the target at 0.26.
    EXPECT_NEAR(object->LocalPosition().y, 0.256f, 1e-5f);
    EXPECT_LT(target->MoveVelocity().y, 0.0f);

    // Fire and Fix are the moving and the still state; a still target does not move.
    target->Fire();
    EXPECT_EQ(target->CurrentState(), QuestSniperObject::State::Move);
    target->Fix();
    const Vector3 before = object->LocalPosition();
    RunFrames(5);
    EXPECT_EQ(object->LocalPosition(), before);
}

TEST_F(QuestSniperTest, APitchThroughATargetReportsItOnceAndBeforeThePathIsFinished) {
    const Ref<SceneObject> target = MakePanelObject("SniperScore_01(Clone)", Vector3(0, 0.8f, 2.0f), kTargetLayer);
    // Setup is not called, so the object keeps its scale of 1 and the box stays 1 m wide.
    target->AddComponent<QuestSniperObject>();
    const Ref<SceneObject> ballObject = SceneObject::Create("ball");
    const Ref<QuestSniperBall> ball = ballObject->AddComponent<QuestSniperBall>();
    std::vector<std::string> heard;
    ball->SetOnHitPanel([&heard](const Ref<QuestSniperObject>& hit) { heard.push_back(hit->Object().Name()); });
    ball->SetOnFinishPath([&heard] { heard.emplace_back("finish"); });

    const Ref<PitchingBall> path = Pitch(Vector3(0, 0.8f, 0));
    ball->OnShotSetup(path, 144.0f);  // 40 m/s: 2/3 of a metre of travel a sample
    ASSERT_GT(ball->FrameNum(), 10);
    EXPECT_TRUE(ball->Sample(0).Equals(path->GetPointAt(0.0f)));
    // Before the ball is near the target nothing is heard, and a progress already passed does nothing.
    ball->OnShotUpdate(2.0f / 60.0f);
    EXPECT_TRUE(heard.empty());
    // The progress goes back from 2/60 to 1/60 s here, and the ball must neither rewind nor report
    // anything.
    ball->OnShotUpdate(1.0f / 60.0f);
    // One update jumps over most of the flight and stops short of the last sample. The target in
    // between must still be heard, so an update has to work through the samples it skips, and the
    // finish must not be heard yet.
    ball->OnShotUpdate(static_cast<float>(ball->FrameNum() - 2) / 60.0f);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], "SniperScore_01(Clone)");
    ball->OnShotFinish();
    EXPECT_EQ(heard, (std::vector<std::string>{"SniperScore_01(Clone)", "finish"}));
    EXPECT_TRUE(ball->IsPanelHit());
    // A second finish is harmless: the callback has already run and is not called again.
    ball->OnShotFinish();
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(QuestSniperTest, APitchPastTheTargetOrOfOneSampleHitsNothing) {
    // The box reaches from x = 0.7 to 1.7, well clear of a pitch that flies along x = 0.
    MakePanelObject("SniperScore_01(Clone)", Vector3(1.2f, 0.8f, 2.0f), kTargetLayer)
        ->AddComponent<QuestSniperObject>();
    const Ref<QuestSniperBall> ball = SceneObject::Create("ball")->AddComponent<QuestSniperBall>();
    int hits = 0;
    int finishes = 0;
    ball->SetOnHitPanel([&hits](const Ref<QuestSniperObject>&) { ++hits; });
    ball->SetOnFinishPath([&finishes] { ++finishes; });
    ball->OnShotSetup(Pitch(Vector3(0, 0.8f, 0)), 144.0f);
    // Finishing without a single update still has to end the path and report it once.
    ball->OnShotFinish();
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(finishes, 1);

    // So fast that the first step already reaches the end: one sample, finished on the first update.
    const Ref<QuestSniperBall> fast = SceneObject::Create("fast")->AddComponent<QuestSniperBall>();
    fast->SetOnFinishPath([&finishes] { ++finishes; });
    // 36000 km/h is 10000 m/s, or about 167 m a sample, against a path of 17.3 m. With one sample,
    // even a progress of zero is the end.
    fast->OnShotSetup(Pitch(Vector3(0, 0.8f, 0)), 36000.0f);
    EXPECT_EQ(fast->FrameNum(), 1);
    fast->OnShotUpdate(0.0f);
    EXPECT_EQ(finishes, 2);
    EXPECT_TRUE(fast->IsFinish());

    // So slow that the buffer runs out first: it ends at sample 99.
    const Ref<QuestSniperBall> slow = SceneObject::Create("slow")->AddComponent<QuestSniperBall>();
    // 20 km/h is about 0.093 m a sample, so the whole path would need some 187 samples, more than
    // the buffer holds. FrameNum is capped instead of the buffer overflowing.
    slow->OnShotSetup(Pitch(Vector3(0, 0.8f, 0)), 20.0f);
    EXPECT_EQ(slow->FrameNum(), QuestPitchTargetBall::FrameBufferMax);
}

using QuestStruckTest = QuestObjectsTest;

/// The struck-out board: a 3 x 3 grid of panels 0.2 m square in front of the plate, and a frame below them.
struct Board {
    // Stored row by row from the bottom, so the index is row * 3 + column and matches the number
    // in the panel's name.
    std::vector<Ref<QuestStruckObject>> panels;
    Ref<SceneObject> frame;
};

Board MakeBoard(float z) {
    Board board;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Ref<SceneObject> panel = SceneObject::Create(Format("Panel{0}", row * 3 + column));
            panel->SetLayer(kTargetLayer);
            panel->SetPosition(
                Vector3(static_cast<float>(column - 1) * 0.2f, 0.6f + static_cast<float>(row) * 0.2f, z));
            // A panel is 0.19 wide on a 0.2 grid, which leaves a gap of 0.01 between neighbours.
            panel->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(0.19f, 0.19f, 0.02f));
            const Ref<Engine::Body> body = panel->AddComponent<Engine::Body>();
            // Kinematic bodies hold the grid in place; a panel that is knocked out is switched to
            // a moving body with gravity.
            body->SetKinematic(true);
            body->SetUseGravity(false);
            board.panels.push_back(panel->AddComponent<QuestStruckObject>());
        }
    }
    board.frame = SceneObject::Create("Frame");
    board.frame->SetLayer(kTargetLayer);
    board.frame->SetPosition(Vector3(0, 0.4f, z));
    // The frame spans y from 0.325 to 0.475, just under the lowest panels, which begin at 0.505.
    // It carries no QuestStruckObject, and the ball treats it as an edge.
    board.frame->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(0.8f, 0.15f, 0.06f));
    return board;
}

struct StruckBall {
    Ref<QuestStruckBall> ball;
    Ref<Engine::Body> body;
    std::vector<std::string> heard;
};

std::unique_ptr<StruckBall> MakeStruckBall() {
    auto result = std::make_unique<StruckBall>();
    const Ref<SceneObject> object = SceneObject::Create("ball");
    result->body = object->AddComponent<Engine::Body>();
    result->body->SetKinematic(true);
    result->body->SetUseGravity(false);
    result->ball = object->AddComponent<QuestStruckBall>();
    // The callbacks keep this raw pointer, which is why the struct lives on the heap: its address
    // stays the same when the unique_ptr is returned. The struct must outlive any call the ball
    // makes.
    StruckBall* raw = result.get();
    result->ball->SetOnHitPanel(
        [raw](const Ref<QuestStruckObject>& panel) { raw->heard.push_back(panel->Object().Name()); });
    result->ball->SetOnHitEdge([raw] { raw->heard.emplace_back("edge"); });
    result->ball->SetOnFinishPath([raw] { raw->heard.emplace_back("finish"); });
    QuestObjectsTest::Frames(1);  // it takes its body at its first frame
    return result;
}

TEST_F(QuestStruckTest, AnAimedPitchKnocksOutThatPanelOnceAndFliesOnPastTheBoard) {
    Board board = MakeBoard(1.0f);
    auto f = MakeStruckBall();
    // The aim is the centre of row 2, column 2, which is index 8. At z = 1 the pitch passes about
    // (0.19, 0.99), inside that panel and away from its neighbours.
    f->ball->OnShotSetup(Pitch(Vector3(0.2f, 1.0f, 0)), 144.0f);
    // The panel goes to one sample only, though the sphere reaches it on two sweeps.
    int assigned = 0;
    for (int k = 0; k < f->ball->FrameNum(); ++k) {
        // hitPanel is empty for a sample that touches no panel, so it is tested before it is read.
        if (f->ball->Sample(k).hitPanel) assigned += static_cast<int>(f->ball->Sample(k).hitPanel->size());
        EXPECT_FALSE(f->ball->Sample(k).isEdge) << k;
    }
    EXPECT_EQ(assigned, 1);

    // Running five frames past the end shows that the finish is reported once and not again on
    // each later update.
    for (int frame = 0; frame < f->ball->FrameNum() + 5; ++frame) f->ball->OnShotUpdate(frame / 60.0f);
    EXPECT_EQ(f->heard, (std::vector<std::string>{"Panel8", "finish"}));
    const Ref<Engine::Body> knocked = board.panels[8]->Object().GetComponent<Engine::Body>();
    EXPECT_FALSE(knocked->IsKinematic());
    EXPECT_TRUE(knocked->UseGravity());
    EXPECT_LT(knocked->Velocity().z, 0.0f);  // pushed on toward the catcher
    EXPECT_TRUE(board.panels[4]->Object().GetComponent<Engine::Body>()->IsKinematic());
    // Off the end of the path the ball flies on, without gravity, along the path's last direction.
    EXPECT_TRUE(f->ball->IsFinish());
    EXPECT_FALSE(f->body->IsKinematic());
    EXPECT_FALSE(f->body->UseGravity());
    // The pitch came in at 40 m/s, so the ball must leave the path with practically all of its
    // speed. The knocked panel does not slow it down.
    EXPECT_LT(f->body->Velocity().z, -39.0f);
    // A second later the pitch takes the ball back.
    RunSeconds(1.1f);
    EXPECT_TRUE(f->body->IsKinematic());
}

TEST_F(QuestStruckTest, APitchAtTheFrameBouncesOffItAndHitsNothingBehind) {
    Board board = MakeBoard(1.0f);
    const Ref<SceneObject> behind = SceneObject::Create("Behind");
    behind->SetLayer(kTargetLayer);
    behind->SetPosition(Vector3(0, 0.4f, 0.5f));
    behind->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(0.3f, 0.3f, 0.02f));
    behind->AddComponent<Engine::Body>()->SetKinematic(true);
    // This panel lies in line with the pitch behind the frame, so it would be hit if the samples
    // went on beyond the edge.
    behind->AddComponent<QuestStruckObject>();

    auto f = MakeStruckBall();
    f->ball->OnShotSetup(Pitch(Vector3(0, 0.4f, 0)), 144.0f);
    // An edge ends the path, so the bounce is found in the last sample.
    const QuestStruckBall::FrameParam& last = f->ball->Sample(f->ball->FrameNum() - 1);
    ASSERT_TRUE(last.isEdge);
    // The frame is 0.06 deep around z = 1, so its front face is at 1.03, and the normal there
    // points back toward the pitcher.
    EXPECT_NEAR(last.hitPos.z, 1.03f, 1e-3f);
    EXPECT_TRUE(last.normal.Equals(Vector3(0, 0, 1)));

    f->ball->OnShotFinish();
    EXPECT_EQ(f->heard, (std::vector<std::string>{"edge", "finish"}));
    EXPECT_FALSE(f->body->IsKinematic());
    // After a bounce the ball falls under gravity, unlike a ball that flies on past the board.
    EXPECT_TRUE(f->body->UseGravity());
    EXPECT_TRUE(f->body->Position().Equals(last.hitPos));
    EXPECT_GT(f->body->Velocity().z, 0.0f);
    EXPECT_TRUE(behind->GetComponent<Engine::Body>()->IsKinematic());
}

TEST_F(QuestStruckTest, APanelInFrontOfTheFrameIsPushedBeforeTheBallBounces) {
    const Ref<SceneObject> panel = SceneObject::Create("Panel");
    panel->SetLayer(kTargetLayer);
    // The panel's back is at z = 1.04 and the frame's front at 1.01. A sample covers about 0.67 m,
    // so one sweep can meet both, and that sample has to carry the panel as well as the edge.
    panel->SetPosition(Vector3(0, 0.8f, 1.05f));
    panel->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(0.3f, 0.3f, 0.02f));
    panel->AddComponent<Engine::Body>()->SetKinematic(true);
    panel->AddComponent<QuestStruckObject>();
    const Ref<SceneObject> frame = SceneObject::Create("Frame");
    frame->SetLayer(kTargetLayer);
    frame->SetPosition(Vector3(0, 0.8f, 1.0f));
    frame->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(0.5f, 0.5f, 0.02f));

    auto f = MakeStruckBall();
    f->ball->OnShotSetup(Pitch(Vector3(0, 0.8f, 0)), 144.0f);
    const QuestStruckBall::FrameParam& last = f->ball->Sample(f->ball->FrameNum() - 1);
    ASSERT_TRUE(last.isEdge);
    ASSERT_TRUE(last.hitPanel);
    EXPECT_EQ(last.hitPanel->size(), 1u);
    f->ball->OnShotFinish();
    EXPECT_EQ(f->heard, (std::vector<std::string>{"Panel", "edge", "finish"}));
}

// The part of the velocity along the normal is reversed and cut to a quarter, while the rest is
// kept: (3, 0, -40) against a +z normal becomes (3, 0, 10). The last case moves along the normal
// instead of against it and is reversed just the same.
TEST_F(QuestStruckTest, TheFrameGivesBackAQuarterAcrossItAndAllAlongIt) {
    struct Case {
        Vector3 velocity, normal, expected;
    };
    const Case cases[] = {
        {{0, 0, -40}, {0, 0, 1}, {0, 0, 10}},
        {{3, 0, -40}, {0, 0, 1}, {3, 0, 10}},
        {{0, -8, -40}, {0, 1, 0}, {0, 2, -40}},
        {{0, 0, 40}, {0, 0, 1}, {0, 0, -10}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(QuestStruckBall::Rebound(c.velocity, c.normal).Equals(c.expected)) << c.velocity.z;
    }
}

// The game's own board, pitched at over a fine grid of aims across it and its frame: a pitch breaks one panel, two
// side by side or one above the other, or the four that meet at a corner, and never more, which is what the server
// pays a pitch for.
TEST_F(QuestStruckTest, APitchAtTheBoardBreaksAtMostThePanelsAroundOneCorner) {
    ::Testing::PackedBundles content;
    // The bundle has to be loaded before the template can be fetched from the bundle manager.
    ASSERT_TRUE(content.Load({"InGame/Models/Quest/Minigame/Struck/Templates"}));
    const Ref<SceneObject> board = Engine::Instantiate(
        AssetBundleManager::I()->Get<SceneObject>("InGame/Models/Quest/Minigame/Struck/Templates", "StruckObject_00"));
    ASSERT_TRUE(board);
    const Ref<SceneObject> root = board->Find("PanelRoot");
    ASSERT_TRUE(root);
    ASSERT_EQ(root->ChildCount(), QuestScoring::kStruckPanels);
    std::vector<Ref<QuestStruckObject>> panels;
    // The row and column further down are worked out from this index, so they hold as long as the
    // template lists its panels row by row.
    for (int i = 0; i < root->ChildCount(); ++i) panels.push_back(root->Child(i)->AddComponent<QuestStruckObject>());
    int most = 0;
    for (int column = 0; column <= 60; ++column) {
        for (int row = 0; row <= 60; ++row) {
            // The aims run from -0.36 to 0.36 across and from 0.45 to 1.2 up, 61 steps each way,
            // which makes 3721 pitches.
            const Vector3 aim(-0.36f + 0.012f * static_cast<float>(column), 0.45f + 0.0125f * static_cast<float>(row),
                              0);
            auto f = MakeStruckBall();
            // Setup alone fills in the hits. The shot is not updated, so no panel is knocked away
            // and every aim meets the full board.
            f->ball->OnShotSetup(Pitch(aim), 144.0f);
            // The lows start above the last valid index and the highs below the first, so the
            // first panel found sets all four.
            int fewestRow = QuestScoring::kStruckRows, mostRow = -1, fewestColumn = QuestScoring::kStruckColumns,
                mostColumn = -1, count = 0;
            for (int k = 0; k < f->ball->FrameNum(); ++k) {
                if (!f->ball->Sample(k).hitPanel) continue;
                for (const Ref<QuestStruckObject>& panel : *f->ball->Sample(k).hitPanel) {
                    const auto index = static_cast<int>(std::ranges::find(panels, panel) - panels.begin());
                    fewestRow = std::min(fewestRow, index / QuestScoring::kStruckColumns);
                    mostRow = std::max(mostRow, index / QuestScoring::kStruckColumns);
                    fewestColumn = std::min(fewestColumn, index % QuestScoring::kStruckColumns);
                    mostColumn = std::max(mostColumn, index % QuestScoring::kStruckColumns);
                    ++count;
                }
            }
            most = std::max(most, count);
            if (count > 0) {
                // A spread of at most one row and one column keeps the broken panels within a 2 by
                // 2 block, so a pitch cannot take two that lie apart.
                EXPECT_LE(mostRow - fewestRow, 1) << aim.x << ", " << aim.y;
                EXPECT_LE(mostColumn - fewestColumn, 1) << aim.x << ", " << aim.y;
            }
            // The ball's callbacks point into f, which is freed at the end of this pass, so the
            // ball goes first. It also keeps thousands of balls from piling up in the scene.
            DestroyImmediate(f->ball->Object());
        }
    }
    // Equality proves more than a limit: at least one aim must reach the maximum, so a sphere too
    // small to touch four panels would fail here too.
    EXPECT_EQ(most, QuestScoring::kStruckMostPanelsAPitch) << "a pitch at a corner breaks the four around it";
}

}  // namespace
}  // namespace Korvex
