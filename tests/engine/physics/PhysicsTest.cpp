/*
 * Tests casts, colliders and bodies in small scenes whose expected hits are worked out by hand, in
 * space and in the plane. The tests build their objects mostly through Place and PlaceGround, then
 * either query Physics and Physics2D directly or drive a Body with RunFrames and RunSeconds.
 * Queries must see a change to a collider at once, while a kinematic move is carried out in the
 * next fixed step. Colliders share one scene, so a test that needs a second ground destroys the
 * first, and layers and masks keep the rest apart.
 */
#include <functional>

#include "engine/math/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathMatchers.h"

namespace Engine {
namespace {

constexpr float kBall = 0.0365f;

// Position and layer are set before the component is added, so a collider exists from its first
// moment where the test wants it. Only the component is handed back; its object is reached through
// Object().
template <class T>
Ref<T> Place(const Vector3& position, int layer = 0) {
    const Ref<SceneObject> object = SceneObject::Create("object");
    object->SetPosition(position);
    object->SetLayer(layer);
    return object->AddComponent<T>();
}

/// A level ground of square tiles around the origin, 160 m wide.
Ref<MeshCollider> PlaceGround(int tilesPerSide) {
    // The tile index runs along x first: with 8 tiles a side each is 20 m wide, and tile 9 is
    // column 1, row 1, with its first corner at (-60, 0, -60). Both divisions by tilesPerSide
    // inside the corner are whole-number ones, so corners of neighbouring tiles fall on the same
    // points.
    const auto mesh = std::make_shared<Mesh>();
    const float size = 160.0f / tilesPerSide;
    for (int tile = 0; tile < tilesPerSide * tilesPerSide; ++tile) {
        const auto corner = [&](int x, int z) {
            return Vertex{{(tile % tilesPerSide + x) * size - 80, 0, (tile / tilesPerSide + z) * size - 80}};
        };
        // The order of the corners decides which way the face looks. The edge along z crossed with
        // the diagonal points up, which is the normal that the tests expect.
        mesh->AddQuad({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
    }
    const Ref<MeshCollider> ground = Place<MeshCollider>(Vector3::Zero);
    ground->SetMesh(mesh);
    return ground;
}

using PhysicsTest = Testing::EngineTest;

TEST_F(PhysicsTest, ASphereRestingOnTheGroundHitsOnlyWhenItMovesIntoIt) {
    for (const int tiles : {1, 8}) {
        const Ref<MeshCollider> ground = PlaceGround(tiles);
        // A positive value sinks the sphere into the ground, up to half a millimetre, and the
        // negative one holds it a hair above. All four must count as resting, so that rounding in
        // a ball's height does not change the answer.
        for (const float sunk : {0.0f, 1e-6f, -1e-6f, 5e-4f}) {
            const Vector3 center(-0.001f, kBall - sunk, 0.002f);  // beside a seam
            // Moving level or slightly upward must not report the ground, even over a long way
            // across the seams. Otherwise a rolling ball would be stopped by the floor it lies on.
            EXPECT_FALSE(Physics::SphereCast(center, kBall, {1, 0, -0.3f}, 70));
            EXPECT_FALSE(Physics::SphereCast(center, kBall, {1, 0.01f, 0}));
            const auto hit = Physics::SphereCast(center, kBall, {1, -0.01f, 0}, 1);
            ASSERT_TRUE(hit);
            // The comparison is exact. Even the sphere held 1e-6 above the ground must report 0,
            // though on a slope of 0.01 that gap would take about 1e-4 to close.
            EXPECT_EQ(hit->distance, 0);
            EXPECT_EQ(hit->normal, Vector3::Up);
        }
        // Without this the undivided ground would still lie under the tiled one and could answer
        // for it.
        DestroyImmediate(ground);
    }
}

TEST_F(PhysicsTest, NoFallingBallOrRaySlipsThroughTheGround) {
    PlaceGround(8);
    // The fixed seed makes the 2000 casts the same on each run, so a failure can be repeated.
    RandomStream random(1);
    for (int i = 0; i < 2000; ++i) {
        // Even rounds cast a sphere and odd rounds a ray, since a radius of 0 is a ray.
        const float radius = i % 2 == 0 ? kBall : 0;
        const float along = random.Range(-70.0f, 70.0f);
        // Every third landing has x equal to z, on the diagonal of a tile; the others lie on z =
        // 20, where two rows of tiles meet. Its height is the radius, so it is the sphere's centre
        // at the moment of touching.
        const Vector3 landing(along, radius, i % 3 == 0 ? along : 20);  // on a seam
        // The unit vector alone could point below the ground. Adding 1.1 upward leaves a height of
        // at least 0.1 before normalizing, so the cast starts above the ground and comes down on
        // it.
        const Vector3 back = (random.OnUnitSphere() + Vector3::Up * 1.1f).Normalized();
        // The start is exactly 1 from the landing. The direction has length 7 and the distance
        // must still come out as 1, so lengths are measured in metres and not in multiples of the
        // direction.
        const auto hit = Physics::SphereCast(landing + back, radius, -back * 7, 1.5f);
        ASSERT_TRUE(hit);
        ASSERT_NEAR(hit->distance, 1, 1e-4);
        ASSERT_TRUE(Near(hit->normal, Vector3::Up));
        ASSERT_TRUE(Near(hit->point, landing.WithY(0)));
    }
}

TEST_F(PhysicsTest, CastsMeetFacesEdgesAndRoundSurfaces) {
    // The negative scale mirrors the box but must not turn it inside out: its near face is still
    // at z = 4. The sphere in the next line is scaled unevenly and stays round, its radius
    // following the largest factor, 2, to become 1.
    Place<BoxCollider>({0, 0, 5})->Object().SetLocalScale({-2, 2, 2});
    Place<SphereCollider>({10, 0, 5})->Object().SetLocalScale({1, 2, 1});
    Place<CapsuleCollider>({20, 0, 5});
    // In the second case the centre passes 0.3 above the box's top edge, so a radius of 0.5
    // touches it 0.4 early, at 4 - 0.4 = 3.6. In the third the ray is 0.6 off the middle of a
    // sphere of radius 1 and meets it 0.8 before its centre, at 4.2. The last passes 0.6 above the
    // centre of the capsule's cap, at height 0.5, and the two radii add up to 1, which gives 4.2
    // again.
    const struct {
        Vector3 origin;
        float radius, distance;
        Vector3 normal;
    } cases[] = {
        {{0, 0, 0}, 0, 4, Vector3::Back},
        {{0, 1.3f, 0}, 0.5f, 3.6f, {0, 0.6f, -0.8f}},
        {{10.6f, 0, 0}, 0, 4.2f, {0.6f, 0, -0.8f}},
        {{20, 0.4f, 0}, 0.5f, 4, Vector3::Back},
        {{20, 1.1f, 0}, 0.5f, 4.2f, {0, 0.6f, -0.8f}},
    };
    for (const auto& [origin, radius, distance, normal] : cases) {
        const auto hit = Physics::SphereCast(origin, radius, Vector3::Forward);
        ASSERT_TRUE(hit) << ToText(origin);
        EXPECT_NEAR(hit->distance, distance, 1e-4);
        EXPECT_TRUE(Near(hit->normal, normal));
        // The contact lies one radius from the sphere's centre, against the normal. For the box's
        // edge that is (0, 1.3, 3.6) less (0, 0.3, -0.4), which is (0, 1, 4).
        EXPECT_TRUE(Near(hit->point, origin + Vector3::Forward * distance - normal * radius));
        // A cast that ends a centimetre short must miss, which shows that the limit is applied to
        // the travel of the centre.
        EXPECT_FALSE(Physics::SphereCast(origin, radius, Vector3::Forward, distance - 0.01f));
    }
    EXPECT_FALSE(Physics::Raycast({0, 0, 5}, Vector3::Forward)) << "from inside the box";
    EXPECT_FALSE(Physics::Raycast({10, 0, 4.5f}, Vector3::Forward)) << "from inside the sphere";
    // The origin lies on the box's near face, so these two would be hits at distance 0 if a cast
    // without direction or without length were allowed to meet anything.
    EXPECT_FALSE(Physics::Raycast({0, 0, 4}, Vector3::Zero));
    EXPECT_FALSE(Physics::Raycast({0, 0, 4}, Vector3::Forward, 0));
}

TEST_F(PhysicsTest, ChangesToCollidersCountAtOnceAndTiesGoToTheFirst) {
    const Ref<BoxCollider> first = Place<BoxCollider>({0, 0, 5}, 13);
    const Ref<BoxCollider> second = Place<BoxCollider>({0, 0, 5}, 17);
    // A miss becomes a CastHit with no collider, so the result can be compared with a collider or
    // tested for being empty.
    const auto struck = [](int mask = Physics::AllLayers) {
        return Physics::Raycast(Vector3::Zero, Vector3::Forward, Physics::Unlimited, mask).value_or(CastHit()).collider;
    };
    // Both boxes fill the same space, so the distances are equal and the one placed first wins.
    // The mask then leaves only the second to be found.
    EXPECT_TRUE(struck() == first);
    EXPECT_TRUE(struck(1 << 17) == second);

    const Ref<SceneObject> parent = SceneObject::Create("parent");
    second->Object().SetParent(parent);
    // Moving the parent back by 1 carries the second box to z = 4. Its face is now at 3.5, ahead
    // of the first one's at 4.5, though nothing was set on the box itself.
    parent->SetPosition(Vector3::Back);
    EXPECT_TRUE(struck() == second);
    const auto all = Physics::SphereCastAll(Vector3::Zero, 0.1f, Vector3::Forward);
    ASSERT_EQ(all.size(), 2u);
    // The hits come nearest first, so the second box leads in spite of being placed later.
    EXPECT_TRUE(all[0].collider == second);

    // A depth of 6 brings the first box's face to 5 - 3 = 2, in front of 3.5.
    first->SetSize({1, 1, 6});
    EXPECT_TRUE(struck() == first);
    // The two boxes are taken out in different ways, one by its own switch and one through an
    // inactive parent.
    first->SetEnabled(false);
    parent->SetActive(false);
    EXPECT_FALSE(struck());
}

TEST_F(PhysicsTest, ACastOfSomeLayersMeetsEachColliderThatJoinsOrLeavesThemAtOnce) {
    const Ref<BoxCollider> near = Place<BoxCollider>({0, 0, 3}, 17);
    const Ref<BoxCollider> far = Place<BoxCollider>({0, 0, 9}, 13);
    // Each cast names a single layer, so a collider listed under a layer it has left, or missing
    // from the one it has joined, changes the answer.
    const auto struck = [](int layer) {
        return Physics::Raycast(Vector3::Zero, Vector3::Forward, Physics::Unlimited, 1 << layer)
            .value_or(CastHit())
            .collider;
    };
    EXPECT_TRUE(struck(13) == far);
    near->Object().SetLayer(13);
    EXPECT_TRUE(struck(13) == near) << "moved onto the layer";
    near->SetEnabled(false);
    EXPECT_TRUE(struck(13) == far) << "disabled";
    const Ref<SphereCollider> added = Place<SphereCollider>({0, 0, 5}, 13);
    EXPECT_TRUE(struck(13) == added) << "added";
    added->Object().SetLayer(17);
    EXPECT_TRUE(struck(13) == far) << "moved off the layer";
    EXPECT_TRUE(struck(17) == added) << "moved onto the other layer";
    DestroyImmediate(far);
    // The near box is on this layer too but disabled, so with the far one destroyed nothing is
    // left to hit.
    EXPECT_FALSE(struck(13)) << "destroyed";
}

TEST_F(PhysicsTest, TheStateOfTheCollidersOfALayerChangesWithEveryChangeThatACastCouldMeet) {
    const Ref<BoxCollider> box = Place<BoxCollider>({0, 0, 5}, 13);
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    box->Object().SetParent(parent);
    const Ref<BoxCollider> other = Place<BoxCollider>({0, 0, 9}, 17);
    // The changes build on each other and must run in this order: enabling the box is only a
    // change because the step before disabled it.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"its parent moved", [&] { parent->SetPosition(Vector3::Up); }},
        {"resized", [&] { box->SetSize({2, 2, 2}); }},
        {"disabled", [&] { box->SetEnabled(false); }},
        {"enabled", [&] { box->SetEnabled(true); }},
        {"another moved onto the layer", [&] { other->Object().SetLayer(13); }},
        {"a collider added", [&] { Place<SphereCollider>({0, 0, 2}, 13); }},
    };
    for (const auto& [what, change] : changes) {
        const Physics::CollidersState before = Physics::StateOf(1 << 13);
        // Asking twice must give the same state. Otherwise the inequality after the change would
        // prove nothing.
        EXPECT_TRUE(Physics::StateOf(1 << 13) == before) << what;
        change();
        EXPECT_FALSE(Physics::StateOf(1 << 13) == before) << what;
    }
    const Ref<BoxCollider> elsewhere = Place<BoxCollider>({5, 0, 0}, 20);
    const Physics::CollidersState before = Physics::StateOf(1 << 13);
    elsewhere->Object().SetPosition(Vector3::Down);
    EXPECT_TRUE(Physics::StateOf(1 << 13) == before) << "a collider of another layer moved";
}

TEST_F(PhysicsTest, AKinematicMoveWaitsForTheStepAndIsShownInterpolated) {
    const Ref<Body> body = Place<Body>(Vector3::Zero);
    body->SetKinematic(true);
    body->SetInterpolate(true);
    // At half speed a frame covers half a fixed step, so the first frame completes no step and the
    // body has not moved yet.
    Time::SetScale(0.5f);
    body->MovePosition({4, 0, 0});
    RunFrames(1);
    EXPECT_EQ(body->Position(), Vector3::Zero);

    RunFrames(2);
    EXPECT_EQ(body->Position(), Vector3(4, 0, 0));
    // Three frames make one and a half steps. The body itself is at 4, while its object is shown
    // halfway between the last two positions, at 2.
    EXPECT_EQ(body->Object().Position(), Vector3(2, 0, 0));

    // Placing the object directly is a jump: the body must take over the 9 and not write its own
    // older position back.
    body->Object().SetPosition({9, 0, 0});
    RunFrames(2);
    EXPECT_EQ(body->Position(), Vector3(9, 0, 0));
}

TEST_F(PhysicsTest, ADynamicBallFallsThroughATriggerBouncesAndComesToRest) {
    PlaceGround(1)->OwnMaterial().bounciness = 1;
    // The trigger spans heights 3.5 to 4.5, so the ball, starting at 6, passes through it before
    // it reaches the ground.
    Place<BoxCollider>({0, 4, 0})->SetTrigger(true);
    const Ref<SphereCollider> ball = Place<SphereCollider>({0, 6, 0});
    const Ref<Body> body = ball->Object().AddComponent<Body>();
    body->SetVelocity({0.3f, 0, 0});
    std::string log;
    ball->OnTriggerEnter.Add([&](Ref<Collider>) { log += "enter "; });
    ball->OnTriggerExit.Add([&](Ref<Collider>) { log += "exit "; });
    body->OnCollision.Add([&](const CastHit&) { log += "bounce "; });
    RunSeconds(5);
    // Only the beginning is compared, since the number of later, smaller bounces does not matter.
    // It also shows that the trigger is entered and left once each, with no bounce in it.
    EXPECT_THAT(log, testing::StartsWith("enter exit bounce bounce "));
    // The centre rests one radius above the ground. The velocity must be exactly zero, sideways as
    // well, and not merely small.
    EXPECT_NEAR(body->Position().y, 0.5f, 1e-3);
    EXPECT_EQ(body->Velocity(), Vector3::Zero);
}

TEST_F(PhysicsTest, AKinematicBodyReportsTheColliderItsMoveRunsIntoAndStillGoesWhereItWasTold) {
    const Ref<BoxCollider> wall = Place<BoxCollider>({0, 0, 5});
    wall->SetSize({10, 10, 1});
    Place<BoxCollider>({0, 0, 2})->SetTrigger(true);
    const Ref<SphereCollider> own = Place<SphereCollider>(Vector3::Zero);
    own->SetRadius(0.5f);
    const Ref<Body> body = own->Object().AddComponent<Body>();
    body->SetKinematic(true);
    body->SetUseGravity(false);
    std::vector<float> struck;
    body->OnCollision.Add([&](const CastHit& hit) { struck.push_back(hit.point.z); });

    // Through the trigger and up to the wall's face (at 4.5, less the radius): no contact.
    for (const float z : {1.0f, 2.0f, 3.0f, 3.9f}) {
        body->MovePosition({0, 0, z});
        RunFrames(1);
    }
    EXPECT_TRUE(struck.empty());
    // Into the wall: one contact on its face, and the body ends where it was moved.
    body->MovePosition({0, 0, 4.5f});
    RunFrames(1);
    ASSERT_EQ(struck.size(), 1u);
    EXPECT_NEAR(struck[0], 4.5f, 1e-4);
    EXPECT_EQ(body->Position(), Vector3(0, 0, 4.5f));
    // Standing still, or backing away, touches nothing more.
    RunFrames(2);
    body->MovePosition({0, 0, 1});
    RunFrames(1);
    EXPECT_EQ(struck.size(), 1u);
    // A trigger of its own passes through.
    own->SetTrigger(true);
    body->MovePosition({0, 0, 6});
    // This one move crosses the whole wall, from z = 1 to 6, so a solid collider would have
    // reported it.
    RunFrames(1);
    EXPECT_EQ(struck.size(), 1u);
}

TEST_F(PhysicsTest, ABodyMeetsOnlyTheCollidersOfTheLayersInItsCollisionMask) {
    Place<BoxCollider>({0, 0, 3}, 18)->SetSize({10, 10, 1});
    Place<BoxCollider>({0, 0, 6}, 13)->SetSize({10, 10, 1});
    // The ground is also on layer 18 and cuts through the moving sphere at height 0, so it would
    // add contacts if the mask were ignored.
    PlaceGround(1)->Object().SetLayer(18);
    const Ref<SphereCollider> own = Place<SphereCollider>(Vector3::Zero);
    own->SetRadius(0.5f);
    const Ref<Body> body = own->Object().AddComponent<Body>();
    body->SetKinematic(true);
    body->SetUseGravity(false);
    body->SetCollisionMask(1 << 13);
    std::vector<float> struck;
    body->OnCollision.Add([&](const CastHit& hit) { struck.push_back(hit.point.z); });

    // Through the wall of the other layer, then into the one of its own.
    for (const float z : {2.0f, 4.0f, 5.5f}) {
        body->MovePosition({0, 0, z});
        RunFrames(1);
    }
    ASSERT_EQ(struck.size(), 1u);
    EXPECT_NEAR(struck[0], 5.5f, 1e-4);

    // A dynamic body falls through a ground that is not in its mask.
    body->SetKinematic(false);
    body->SetUseGravity(true);
    body->SetVelocity(Vector3::Zero);
    // The new place is behind both walls, so only the ground could stop the fall. The velocity is
    // cleared first to let it start from rest.
    own->Object().SetPosition({0, 1, -3});
    RunSeconds(1);
    EXPECT_LT(body->Position().y, -1.0f);
    EXPECT_EQ(struck.size(), 1u);
}

TEST_F(PhysicsTest, AnExplosionPushesBodiesAwayFromItsCentreAndFallsOffToItsRadius) {
    // A push of F for one fixed step gives a body of mass m a speed of F / (60 m).
    struct Case {
        Vector3 at;
        float radius;
        Vector3 speed;
    };
    // With radius 0 the push does not weaken: it is the same 1 at distance 2 and at 100. With
    // radius 4 it falls off in a line, so distance 3 leaves 1 - 3/4 = 0.25 and distance 5 nothing.
    // At the very centre there is no direction away, and the push goes up.
    const Case cases[] = {
        {{2, 0, 0}, 0, {1, 0, 0}}, {{0, 0, -100}, 0, {0, 0, -1}}, {{0, 3, 0}, 4, {0, 0.25f, 0}},
        {{0, 0, 5}, 4, {0, 0, 0}}, {{0, 0, 0}, 0, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        const Ref<Body> body = SceneObject::Create("piece")->AddComponent<Body>();
        body->Object().SetPosition(c.at);
        body->AddExplosionForce(60, Vector3::Zero, c.radius);
        // No frame is run in between: the push shows in the velocity at once.
        EXPECT_TRUE(body->Velocity().Equals(c.speed)) << c.at.x << " " << c.at.y << " " << c.at.z;
    }
    const Ref<Body> heavy = SceneObject::Create("heavy")->AddComponent<Body>();
    heavy->SetMass(2);
    heavy->AddExplosionForce(60, Vector3(-1, 0, 0), 0);
    EXPECT_TRUE(heavy->Velocity().Equals(Vector3(0.5f, 0, 0)));
    // A kinematic body takes no push, and one off its centre turns as well.
    const Ref<Body> still = SceneObject::Create("still")->AddComponent<Body>();
    still->SetKinematic(true);
    still->AddExplosionForce(60, Vector3(-1, 0, 0), 0);
    still->AddForceAtPosition(Vector3(60, 0, 0), Vector3(0, 1, 0));
    EXPECT_EQ(still->Velocity(), Vector3::Zero);
    const Ref<Body> pushed = SceneObject::Create("pushed")->AddComponent<Body>();
    pushed->AddForceAtPosition(Vector3(0, 0, 60), Vector3(0, 1, 0));
    EXPECT_TRUE(pushed->Velocity().Equals(Vector3(0, 0, 1)));
    // The arm (0, 1, 0) crossed with the force (0, 0, 60) is a torque of 60 about x. One step of
    // 1/60 turns that into an angular speed of 1, as the body's inertia is 1 here.
    EXPECT_TRUE(pushed->AngularVelocity().Equals(Vector3(1, 0, 0)));
}

TEST_F(PhysicsTest, FlatShapesTouchByTheirTurnedAndScaledOutlines) {
    const Ref<BoxCollider2D> bat = Place<BoxCollider2D>(Vector3::Zero);
    // Scaled by 0.01 the bat is 2 long and 0.2 thick, with its length along the rising diagonal.
    // The mirrored x must not change its outline.
    bat->SetSize({200, 20});
    bat->Object().SetLocalScale({-0.01f, 0.01f, 1});
    bat->Object().SetEulerAngles({0, 0, 45});
    const Ref<CircleCollider2D> ball = Place<CircleCollider2D>(Vector3::Zero);
    ball->SetRadius(0.05f);
    // Across the bat, touching ends at 0.1 + 0.05 = 0.15 from its middle line: (0.1, -0.1) is
    // 0.141 away and (0.11, -0.11) is 0.156. The last point lies within the upright rectangle
    // around the turned bat but far from the bat itself.
    const std::pair<Vector2, bool> cases[] = {
        {{0, 0}, true}, {{0.7f, 0.7f}, true}, {{0.1f, -0.1f}, true}, {{0.11f, -0.11f}, false}, {{0.7f, 0}, false}};
    for (const auto& [position, touches] : cases) {
        ball->Object().SetPosition(position);
        EXPECT_EQ(bat->IsTouching(*ball), touches) << ToText(position);
        EXPECT_EQ(ball->IsTouching(*bat), touches) << ToText(position);
    }

    // The line starts inside the bat, which counts as a hit at once, unlike the casts in space.
    EXPECT_EQ(Physics2D::Linecast({0.01f, 0}, {5, 0})->fraction, 0);
    // The ball still stands at (0.7, 0) from the last case, so its right side at 0.75 stops the
    // line before the bat does.
    EXPECT_TRUE(Near(Physics2D::Linecast({2, 0}, {0, 0})->point, {0.75f, 0}));
    EXPECT_TRUE(Near(Physics2D::Linecast({2, 2}, {0, 0})->point, Vector2::One.Normalized()));
    ball->Object().SetPosition(Vector3::Zero);
    bat->SetEnabled(false);
    EXPECT_FALSE(ball->IsTouching(*bat));
    // The line would have met the bat but ends well before the ball, which is now at the origin.
    EXPECT_FALSE(Physics2D::Linecast({2, 2}, {0.5f, 0.5f}));
}

}  // namespace
}  // namespace Engine
