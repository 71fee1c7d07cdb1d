#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "src/match/presentation/camera/tracers/TargetTracer.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using TracerContactTest = ::Testing::EngineTest;

// A tracer whose body runs into a collider stops tracing, and stays where it touched until it is begun again.
TEST_F(TracerContactTest, ATracerWhoseBodyTouchesAColliderEndsItsTraceUntilTheNextBegin) {
    Time::SetTargetFrameRate(60);
    const Ref<SceneObject> wall = SceneObject::Create("Wall");
    wall->SetPosition({0, 0, 10});
    wall->AddComponent<Engine::BoxCollider>()->SetSize({20, 20, 1});
    const Ref<SceneObject> target = SceneObject::Create("Target");
    target->SetPosition({0, 0, 30});

    const Ref<SceneObject> cameraObject = SceneObject::Create("Camera");
    const Ref<Engine::Body> body = cameraObject->AddComponent<Engine::Body>();
    body->SetKinematic(true);
    body->SetUseGravity(false);
    cameraObject->AddComponent<Engine::SphereCollider>()->SetRadius(0.5F);
    const Ref<TargetTracer> tracer = cameraObject->AddComponent<TargetTracer>();
    RunFrames(1);

    tracer->BeginTraceInternal(target, BatterOrPitcher::Batter, false, true);
    RunSeconds(3);
    EXPECT_FALSE(tracer->IsTrace());
    const Vector3 stopped = body->Position();
    EXPECT_GT(stopped.z, 8.5F);
    EXPECT_LT(stopped.z, 10.5F) << "the trace went on through the wall";
    EXPECT_EQ(body->Velocity(), Vector3::Zero);
    RunSeconds(1);
    EXPECT_EQ(body->Position(), stopped);

    // Begun again from the other side of the wall, it follows its target.
    cameraObject->SetPosition({0, 0, 15});
    tracer->BeginTraceInternal(target, BatterOrPitcher::Batter, false, true);
    RunSeconds(3);
    EXPECT_TRUE(tracer->IsTrace());
    EXPECT_GT(body->Position().z, 29.0F);
}

}  // namespace
}  // namespace Korvex
