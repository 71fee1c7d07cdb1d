/*
 * Checks how a character's body is turned: step by step through the Rotator, at once by a request
 * applied after the frame, and towards home for a coach. Angles are signed, positive to the
 * character's right, and facings are compared as horizontal directions. The avatar tests rely on
 * its body direction and its object's forward staying in agreement.
 */
#include "src/match/characters/GameCharacterAvatar.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using Rotator = GameCharacterAvatar::Rotator;
using BodyTurnTest = Testing::EngineTest;

TEST_F(BodyTurnTest, AGradualTurnGoesAt540DegreesASecondAndEndsExactlyOnTarget) {
    struct Case {
        Vector3 to;
        RotateDirection direction;
        float rest;
        int steps;
    };
    // At 540 degrees a second a step of 1/60 s turns 9 degrees, so 90 takes 10 steps and 270 takes
    // 30. A forced direction may go the long way: +x lies 90 to the right of forward, so Left
    // gives -270.
    const Case cases[] = {
        {{1, 0, 0}, RotateDirection::Default, 90, 10},
        {{1, 0, 0}, RotateDirection::Left, -270, 30},
        {{-1, 0, 0}, RotateDirection::Right, 270, 30},
        {{0, 0, -1}, RotateDirection::Default, 180, 20},
    };
    for (const Case& c : cases) {
        Rotator rotator;
        rotator.StartRotate(Vector3::Forward, c.to, c.direction);
        EXPECT_NEAR(rotator.RestAngle(), c.rest, 1e-3f);
        float turned = 0;
        int steps = 0;
        while (rotator.IsActive()) {
            // Update returns the signed degrees of this step, so their sum must come to the full
            // angle.
            turned += rotator.Update(1.0f / 60);
            ++steps;
        }
        EXPECT_NEAR(turned, c.rest, 1e-3f);
        // A remainder left by rounding may take one more, tiny step.
        EXPECT_NEAR(steps, c.steps, 1) << c.rest;
    }
    Rotator still;
    // Only the height differs from forward, so the horizontal angle is zero, and a forced
    // direction does not make a full circle of it.
    still.StartRotate(Vector3::Forward, {0, 5, 1}, RotateDirection::Left);
    EXPECT_FALSE(still.IsActive());
}

TEST_F(BodyTurnTest, ARestoreAppliesAfterTheFrameUnlessIgnoredBeforeOrAfter) {
    const Ref<GameCharacterAvatar> avatar = SceneObject::Create("Body")->AddComponent<GameCharacterAvatar>();
    avatar->ApplyRotation_Wrapper(30);
    RunFrames(1);
    // The sine of 30 degrees is 0.5, the x of a forward vector turned that far.
    EXPECT_NEAR(avatar->BodyDirection().x, 0.5f, 1e-4f);
    EXPECT_NEAR(avatar->Object().Forward().x, 0.5f, 1e-4f);

    // An ignore with nothing pending swallows the next request; one that comes after a request
    // cancels it.
    avatar->IgnoreRotation();
    avatar->ApplyRotation_Wrapper(30);
    EXPECT_FALSE(avatar->HasPendingRestoreRotation());
    avatar->ApplyRotation_Wrapper(30);
    avatar->IgnoreRotation();
    RunFrames(1);
    EXPECT_NEAR(avatar->BodyDirection().x, 0.5f, 1e-4f);
    // Neither left a flag behind: the next request applies.
    avatar->ApplyRotation_Wrapper(-30);
    RunFrames(1);
    // Back to 0 from 30; with a leftover ignore x would still be 0.5.
    EXPECT_NEAR(avatar->BodyDirection().x, 0.0f, 1e-4f);
}

TEST_F(BodyTurnTest, ACoachFacingHomeKeepsAUsableHorizontalDirection) {
    const Ref<GameCharacterAvatar> coach = SceneObject::Create("Coach")->AddComponent<GameCharacterAvatar>();
    coach->Object().SetPosition({20, 0, 20});
    coach->ClearCoacherRotation();
    const Vector3 towardHome = Vector3(-1, 0, -1).Normalized();
    EXPECT_NEAR((coach->BodyDirection() - towardHome).Length(), 0.0f, 1e-4f);
    // A later turn starts from that facing: a quarter turn to his right is +90.
    coach->PointBodyToDirectionGradually(Vector3(-1, 0, 1).Normalized(), RotateDirection::Default);
    // Ten steps of 9 degrees make the quarter turn. From a wrong starting direction they would end
    // elsewhere.
    for (int step = 0; step < 10; ++step) coach->UpdateBodyRotation(1.0f / 60);
    EXPECT_NEAR((coach->Object().Forward() - Vector3(-1, 0, 1).Normalized()).Length(), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace Korvex
