/*
 * Runs camera shots that are stored as graphs on child nodes: a play finds a graph by name, hangs
 * the effect camera under its node and sends the start event, and a stop undoes this and runs the
 * stored completion. Both classes share the graph table, the last played graph and one pending
 * completion, so one shot is tracked at a time. Initialize has to fill the table before a play can
 * find a name. The opening scene takes a separate path, where an animator drives the camera
 * instead of a graph.
 */
#include "src/match/presentation/camera/CameraAnimationController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/graph/Graph.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "src/core/time/PowerSave.h"
#include "src/core/time/TimeManager.h"
#include "src/match/characters/AnimatorEventWrapper.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/presentation/camera/CameraAnimationParts.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/camera/tracers/TracerWorld.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

REGISTER(CameraAnimationController)
REGISTER(InGameCameraAnimationController)

namespace {

constexpr const char* kSituationRunner = "SituationRunner_";
constexpr const char* kOpeningCamera = "OpeningCamera";

Ref<Engine::Camera> EffectCamera() {
    const Ref<InGameCameraController> controller = InGameCameraController::I();
    return controller ? controller->EffectCamera() : nullptr;
}

// Writes only where a variable is found under this name with this type; otherwise the call has no
// effect, so a set of graphs may do without some of the names.
void SetGlobal(const std::string& name, const Vector3& value) {
    if (Vector3* variable = Engine::GraphVariables::Global().Find<Vector3>(name)) *variable = value;
}

void SetGlobal(const std::string& name, const Ref<SceneObject>& value) {
    // An empty reference is dropped here, so the variable keeps the object written before instead
    // of being cleared.
    if (!value) return;
    if (Ref<SceneObject>* variable = Engine::GraphVariables::Global().Find<Ref<SceneObject>>(name)) *variable = value;
}

}  // namespace

// The base controller.

void CameraAnimationController::Initialize() {
    // Graphs on inactive nodes are left out, so a play by one of their names returns false.
    m_MyFSM = Object().GetComponentsInChildren<Engine::Graph>(Engine::Inactive::Skip);
    m_DicFSM.clear();
    m_AnimationNames.clear();
    for (const Ref<Engine::Graph>& graph : m_MyFSM) {
        // A graph stays off until a play enables it, so no shot runs before it is asked for.
        graph->SetEnabled(false);
        m_DicFSM.emplace(graph->GraphName(), graph);  // a repeated name keeps the first graph
        // The list takes a repeated name again, unlike the map: graphs named A, B and A give two
        // map entries but three names.
        m_AnimationNames.push_back(graph->GraphName());
    }
    m_LastPlayFSM = nullptr;
}

void CameraAnimationController::Setup() {}

// On false nothing has been changed and the completion has not been stored, so the caller has to
// end the request itself, as PlayCameraAnimation does.
bool CameraAnimationController::Play(const std::string& name, float, Action onComplete) {
    const auto found = m_DicFSM.find(name);
    if (found == m_DicFSM.end() || !found->second) return false;
    const Ref<Engine::Graph> graph = found->second;
    AttachCamera(graph->Object(), false);
    graph->SetEnabled(true);
    graph->SendEvent(Engine::Graph::kStartEvent);
    m_LastPlayFSM = graph;
    m_OnCompleteAction = std::move(onComplete);
    return true;
}

// With no shot tracked this only kills the camera's tweens, so a second call does not run the
// completion again.
void CameraAnimationController::Stop() {
    if (m_LastPlayFSM) {
        DetachCamera();
        m_LastPlayFSM->SetEnabled(false);
        // Disabling the graph is not relied on to end the clip; a clip player on the same node is
        // stopped separately.
        if (const Ref<Engine::ClipPlayer> clips = m_LastPlayFSM->GetComponent<Engine::ClipPlayer>()) clips->Stop();
        // The completion is moved out and the tracked state cleared before the call, because the
        // completion may start the next shot. Clearing afterwards would wipe the new shot's graph
        // and completion.
        const Action onComplete = std::move(m_OnCompleteAction);
        m_OnCompleteAction = {};
        m_LastPlayFSM = nullptr;
        if (onComplete) onComplete();
    }
    if (const Ref<Engine::Camera> camera = EffectCamera()) Engine::Tweens::Kill(Ref<SceneObject>(camera->Object()));
}

void CameraAnimationController::AttachCamera(Ref<SceneObject> node, bool useConverter) {
    const Ref<Engine::Camera> camera = EffectCamera();
    if (!camera || !node) return;
    SceneObject& object = camera->Object();
    // The parent is read at each attach, so a detach has to come between two attaches; otherwise
    // the first shot's node would be stored as the parent to go back to.
    m_TrReserveParent = object.Parent();
    object.SetParent(node, Keep::LocalValues);
    object.SetLocalPosition(Vector3::Zero);
    object.SetLocalRotation(useConverter ? Quaternion::Euler(0, 180, 0) : Quaternion());
    object.SetLocalScale(Vector3::One);
    if (const Ref<AnimationLatch> latch = object.GetComponent<AnimationLatch>()) latch->SetEnabled(false);
    m_IsChangeCameraParent = true;
}

void CameraAnimationController::DetachCamera() {
    const Ref<Engine::Camera> camera = EffectCamera();
    // The flag shows that a parent has been saved, so a detach without an attach, or a second one
    // in a row, leaves the camera where it is.
    if (!camera || !m_IsChangeCameraParent) return;
    camera->Object().SetParent(m_TrReserveParent);
    m_IsChangeCameraParent = false;
}

void CameraAnimationController::SetupOpening(std::shared_ptr<Engine::AnimatorController> controller,
                                             bool useMayaCamera) {
    // The opening's node is built on first use and kept, so later openings only swap the
    // animator's controller.
    if (!m_OpeningCameraAnimator) {
        const Ref<SceneObject> opening = SceneObject::Create(kOpeningCamera, Object());
        opening->AddComponent<MayaCameraConverter>();
        m_OpeningCameraAnimator = opening->AddComponent<Engine::Animator>();
    }
    SceneObject& opening = m_OpeningCameraAnimator->Object();
    // The half turn is applied whether or not useMayaCamera is set; that flag only decides if the
    // node's scale channels drive the lens.
    AttachCamera(opening, true);
    m_OpeningCameraAnimator->SetController(std::move(controller));
    if (const Ref<InGameCameraController> camera = InGameCameraController::I()) {
        camera->ChangeCameraViewType(InGameCameraController::CameraViewType::MoviePart, 0);
    }
    const Ref<MayaCameraConverter> converter = opening.GetOrAddComponent<MayaCameraConverter>();
    // Setup searches the node's children for a camera, so it has to come after AttachCamera has
    // put the effect camera there.
    if (useMayaCamera) converter->Setup();
    converter->SetEnabled(useMayaCamera);
}

void CameraAnimationController::PlayOpening() {
    // Needs SetupOpening first; before that there is no animator and the call does nothing.
    if (m_OpeningCameraAnimator) m_OpeningCameraAnimator->SetEnabled(true);
}

void CameraAnimationController::StopOpening() {
    DetachCamera();
    if (!m_OpeningCameraAnimator) return;
    m_OpeningCameraAnimator->SetEnabled(false);
    // The node and its animator stay for the next opening; only the controller is let go.
    m_OpeningCameraAnimator->SetController(nullptr);
}

// The match's controller.

void InGameCameraAnimationController::Initialize() {
    CameraAnimationController::Initialize();
    m_Timer = 0;
    m_UseStopTime = false;
    m_TargetTime = 0;
}

void InGameCameraAnimationController::Setup() {
    // The bases are written at set-up, while the characters are written again at every play, as
    // batter, runners and defenders change during a match.
    SetupBaseVariables();
    SetupCharacterVariables();
    CameraAnimationController::Setup();
}

void InGameCameraAnimationController::SetupBaseVariables() {
    SetGlobal("Base/HomeBase", TracerWorld::BasePoint(BaseType::Home));
    SetGlobal("Base/FirstBase", TracerWorld::BasePoint(BaseType::First));
    SetGlobal("Base/SecondBase", TracerWorld::BasePoint(BaseType::Second));
    SetGlobal("Base/ThirdBase", TracerWorld::BasePoint(BaseType::Third));
    SetGlobal("Base/NextBatterBox", TracerWorld::BasePoint(BaseType::Home));
    if (const Ref<Engine::Camera> camera = EffectCamera())
        SetGlobal("AnimationCamera", Ref<SceneObject>(camera->Object()));
}

void InGameCameraAnimationController::SetupCharacterVariables() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return;
    if (const Ref<GameCharacterController> batter = characters->CurrentBatterController()) {
        SetGlobal("Chara/Batter", Ref<SceneObject>(batter->Object()));
    }
    constexpr std::pair<RoleType, const char*> kDefenders[] = {
        {RoleType::Pitcher, "Chara/Pitcher"}, {RoleType::Catcher, "Chara/Catcher"}, {RoleType::First, "Chara/First"},
        {RoleType::Second, "Chara/Second"},   {RoleType::Third, "Chara/Third"},     {RoleType::Left, "Chara/Left"},
        {RoleType::Center, "Chara/Center"},   {RoleType::Right, "Chara/Right"},
    };
    const std::vector<Ref<DefenseControllerSkelton>> defenders = characters->CurrentDefenseControllers();
    // Each role is looked up among the current defenders. If two share a role the later one wins,
    // since the inner loop does not stop at the first match.
    for (const auto& [role, variable] : kDefenders) {
        for (const Ref<DefenseControllerSkelton>& defender : defenders) {
            if (defender && defender->MyRole() == role) SetGlobal(variable, Ref<SceneObject>(defender->Object()));
        }
    }
    if (const Ref<RunnerControllerSkelton> runner = characters->LastRunner()) {
        SetGlobal("Chara/LastHitRunner", Ref<SceneObject>(runner->Object()));
    }
    if (const Ref<RunnerControllerSkelton> runner = characters->LastHomeinRunner()) {
        SetGlobal("Chara/HomeInRunner", Ref<SceneObject>(runner->Object()));
    }
    if (const Ref<GameCharacterController> target = characters->CloseupTargetCharacter()) {
        // The close-up target goes in under this name whatever its role, so the target has to be
        // set before the play call whose shot uses it.
        SetGlobal("Chara/FlyOutDefense", Ref<SceneObject>(target->Object()));
    }
    if (const Ref<GameCharacterController> changed = characters->LastChangeCharacter()) {
        SetGlobal("Chara/LastChangeCharacter", Ref<SceneObject>(changed->Object()));
    }
}

// Does not call the base's play but repeats its steps, so that the graph's variables, the time
// limit and the completion are all in place before the start event is sent.
bool InGameCameraAnimationController::Play(const std::string& name, float time, Action onComplete) {
    SetupCharacterVariables();
    Ref<Engine::Graph> graph;
    for (const Ref<Engine::Graph>& candidate : m_MyFSM) {
        if (candidate && candidate->GraphName() == name) {
            graph = candidate;
            break;
        }
    }
    if (!graph) return false;
    AttachCamera(graph->Object(), false);
    graph->SetEnabled(true);
    // The text may stand anywhere in the name, not only at its start.
    if (name.find(kSituationRunner) != std::string::npos) {
        const Ref<Engine::ClipPlayer> clips = graph->GetComponent<Engine::ClipPlayer>();
        // The clip's rate is rounded to a whole number, so 29.97 gives a target of 30. The target
        // holds for the whole program and has to be put back when the shot ends.
        if (clips && clips->Clip()) Time::SetTargetFrameRate(Math::RoundToInt(clips->Clip()->FrameRate()));
        // The wrapper restores the high frame rate before the caller goes on. It captures the old
        // completion by value before the assignment replaces it, so it does not call itself.
        onComplete = Bind(this, [onComplete] {
            PowerSave::I()->SetHighFramerate();
            if (onComplete) onComplete();
        });
    }
    // Only a graph that declares this variable gets the introduction camera.
    if (Ref<SceneObject>* camera = graph->Variables().Find<Ref<SceneObject>>("Camera")) {
        const Ref<InGameCameraController> controller = InGameCameraController::I();
        if (controller && controller->IntroductionCamera()) *camera = controller->IntroductionCamera()->Object();
    }
    // With a time of 6 the shot is ended once 6 seconds have been counted; with zero or less only
    // the graph's end action or a stop ends it.
    m_UseStopTime = time > 0;
    if (m_UseStopTime) m_TargetTime = time;
    m_OnCompleteAction = std::move(onComplete);
    graph->SendEvent(Engine::Graph::kStartEvent);
    m_LastPlayFSM = graph;
    m_Timer = 0;
    return true;
}

void InGameCameraAnimationController::OnFrame() {
    if (!m_UseStopTime) return;
    const Ref<TimeManager> time = TimeManager::I();
    // The limit counts the time manager's delta when there is one and the plain frame delta
    // otherwise, as UpdateSequence does for camera sequences.
    m_Timer += time ? time->DeltaTime3D() : Time::Delta();
    if (m_Timer < m_TargetTime) return;
    // Cleared before the call, because the end runs the completion, which may start another timed
    // shot; clearing afterwards would switch off that shot's limit.
    m_UseStopTime = false;
    // The end goes through the camera controller and not straight to Stop, so that its playing
    // flag is cleared too.
    if (const Ref<InGameCameraController> controller = InGameCameraController::I()) controller->OnEndCameraAnimation();
}

}  // namespace Korvex
