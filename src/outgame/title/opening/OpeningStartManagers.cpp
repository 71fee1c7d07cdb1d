/*
 * Holds the studio's camera and its reporter as two singletons that the opening scene prepares and
 * the introduction then drives. The scene loads the background and the reporter's bundles, and
 * afterwards calls `SetupCharacter` to build the reporter with its body and head animators. During
 * the script the motions are started by trigger, and their progress is read back from the
 * animator's current state. The camera's animator stays off until `Play`, so its move does not run
 * down while the scene loads.
 */
#include "src/outgame/title/opening/OpeningStartManagers.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/NameHash.h"
#include "engine/render/Camera.h"
#include "src/avatar/AvatarConstants.h"
#include "src/match/characters/builders/CharacterBuilder.h"
#include "src/match/characters/loading/AvatarNpcLoader.h"
#include "src/match/story/AdventureCharaAvatar.h"
#include "src/match/story/ScenarioCharaManager.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(OpeningStartCameraManager, OpeningStartCharaManager)

namespace {

constexpr const char* kStudioBundle = "Career/Models/LogBo";
constexpr const char* kStudioBackground = "logbo_bg";
constexpr const char* kReporterController = "OpeningStartReporter";
constexpr const char* kReporterFace = "AdvGirlFacial.controller";

}  // namespace

// The camera.

void OpeningStartCameraManager::Initialize() {
    SingletonComponent::Initialize();
    m_Animator = Object().GetOrAddComponent<Engine::Animator>();
    m_Animator->SetEnabled(false);
}

void OpeningStartCameraManager::Play() {
    if (!m_Animator) return;
    // A step of zero time applies the pose of the first frame without advancing the move; only
    // then is the animator let run.
    m_Animator->Step(0);
    m_Animator->SetEnabled(true);
}

void OpeningStartCameraManager::ResumeRendering() {
    if (m_Camera) m_Camera->SetEnabled(true);
}

void OpeningStartCameraManager::SuspendRendering() {
    if (m_Camera) m_Camera->SetEnabled(false);
}

// The reporter.

const int OpeningStartCharaManager::Bow_Hash = Engine::NameHash(kBow);
// Each name serves twice: as the trigger that starts a motion and, hashed, as the name of the
// state that plays it. The controller must therefore call both the same, or `IsPlaying` will not
// recognise the motion.
const int OpeningStartCharaManager::Hand_Up_Hash = Engine::NameHash(kHandUp);
const int OpeningStartCharaManager::Hand_Down__Hash = Engine::NameHash(kHandDown);

// Defaulted here and not in the header, because destroying the `unique_ptr` member needs the full
// `CharacterBuilder` type, which the header only declares.
OpeningStartCharaManager::OpeningStartCharaManager() = default;
OpeningStartCharaManager::~OpeningStartCharaManager() = default;

void OpeningStartCharaManager::LoadCharaAssetBundle(Action onComplete) {
    const Ref<AvatarNpcLoader> loader = Object().GetOrAddComponent<AvatarNpcLoader>();
    // The same id, 2, is used by `CreateReporter`, so the bundles requested here are those of the
    // avatar built later.
    loader->RequestReporterBundle(kReporterId);
    loader->LoadAssetBundle(std::move(onComplete), false);
}

void OpeningStartCharaManager::LoadStadio(Action onComplete) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources) return;
    const Ref<OpeningStartCharaManager> self(this);
    resources->LoadAsync(kStudioBundle, kStudioBackground,
                         AssetBundleLoadedSuccessCallback([self, onComplete](Engine::AssetPtr asset) {
                             // The manager may be destroyed while the load runs, so the callback
                             // tests its `Ref` before going on.
                             if (!self || !asset) return;
                             if (const Ref<SceneObject> studio = ResourceManager::I()->Instantiate(asset)) {
                                 // The background is placed at the top level, not under this
                                 // manager, and keeps the local position it was authored with.
                                 studio->SetParent(nullptr, Keep::LocalValues);
                             }
                             if (onComplete) onComplete();
                         }));
}

void OpeningStartCharaManager::SetupCharacter() {
    // Must exist before `CreateReporter`, which uses the builder without testing it.
    m_CharaBuilder = std::make_unique<CharacterBuilder>(Ref<SceneObject>(&Object()));
    CreateReporter();
}

// Builds the avatar, then gives the body and the head a controller each, since gestures and face
// are animated separately. The result is kept as `m_ReporterAvatar`, which the commentary window
// takes as its speaker. If no avatar can be made, the animator and avatar stay as they were.
void OpeningStartCharaManager::CreateReporter() {
    const Ref<SceneObject> reporter = m_CharaBuilder->CreateReporterAvatar(kReporterId, false);
    if (!reporter) return;
    const Ref<ResourceManager> resources = ResourceManager::I();
    m_ReporterAnimator = reporter->GetOrAddComponent<Engine::Animator>();
    if (resources) {
        m_ReporterAnimator->SetController(
            resources->Load<Engine::AnimatorController>(IO::Category::AnimatorController, kReporterController));
    }
    Ref<Engine::Animator> head =
        ScenarioCharaManager::GetHeadAnim(reporter, Adventure::CHARA_MODEL_TYPE::REPORTER, 0, 0);
    if (!head) {
        // The head's own animator, at the head's attach point.
        const Ref<SceneObject> attach = reporter->Find(AvatarBonePath::HeadAttachRoot);
        head = attach ? attach->GetComponentInChildren<Engine::Animator>() : nullptr;
    }
    if (head && resources) {
        head->SetController(
            resources->Load<Engine::AnimatorController>(IO::Category::NpcAnimatorController, kReporterFace));
    }
    m_ReporterAvatar = reporter->AddComponent<AdventureCharaAvatar>();
    m_ReporterAvatar->Setup(m_ReporterAnimator, head);
    if (m_ReporterRoot) reporter->SetParent(m_ReporterRoot, Keep::LocalValues);
}

void OpeningStartCharaManager::Fire(const char* trigger) {
    if (m_ReporterAnimator) m_ReporterAnimator->SetTrigger(trigger);
}

void OpeningStartCharaManager::PlayBow() {
    Fire(kBow);
}

void OpeningStartCharaManager::PlayHandUp() {
    Fire(kHandUp);
}

void OpeningStartCharaManager::PlayHandDown() {
    Fire(kHandDown);
}

// Compares only the current state's short name, without its layer. It is still false just after a
// trigger has been fired, so a caller has to wait for true before it waits for false.
bool OpeningStartCharaManager::IsPlaying(int state) const {
    return m_ReporterAnimator && m_ReporterAnimator->CurrentState().shortNameHash == state;
}

}  // namespace Korvex
