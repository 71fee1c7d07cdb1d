/*
 * Loads, builds and moves the two characters of the career report and drives its camera. Loading
 * comes first: it creates the player info and requests the bundles one after another, and
 * SetupCharacter then builds the player and the reporter from them. The player's avatar component
 * turns wins and losses into animator triggers and watches each frame for the end of a motion. The
 * camera manager plays named clips and remembers the last one, which skipping and reversing then
 * act on.
 */
#include "src/outgame/career/report/CareerMonthCharaManager.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/NameHash.h"
#include "engine/render/Camera.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/builders/CharacterBuilder.h"
#include "src/match/characters/loading/AvatarLoadManager.h"
#include "src/match/characters/loading/AvatarNpcLoader.h"
#include "src/match/story/AdventureCharaAvatar.h"
#include "src/match/story/ScenarioCharaManager.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(CareerMonthAvatar, CareerMonthCharaManager, CareerMonthCameraManager)

namespace {

constexpr const char* kReporterController = "CareerMonth";
constexpr const char* kReporterFace = "AdvGirlFacial.controller";

}  // namespace

// The player's motions.

const int CareerMonthAvatar::State_Idle = Engine::NameHash("Idle");
// The same word names both a state and a trigger: this hash is for SetTrigger, while State_Idle is
// compared with the current state's hash.
const int CareerMonthAvatar::ParamTrigger_Idle = Engine::NameHash("Idle");
const int CareerMonthAvatar::ParamTrigger_Win = Engine::NameHash("Win2");
const int CareerMonthAvatar::ParamTrigger_Lose = Engine::NameHash("Lose2");
const int CareerMonthAvatar::ParamTrigger_ResultGood1 = Engine::NameHash("ResultGood1");
const int CareerMonthAvatar::ParamTrigger_ResultBad1 = Engine::NameHash("ResultBad1");

bool CareerMonthAvatar::IsAutoIdlePosition(std::optional<Baseball::Position> position) {
    return InGameExtension::IsFielder(position);
}

// The position is read once, here. Without a controller or player data there is no automatic
// return to idle, and the motions below find no animator and change just m_state.
void CareerMonthAvatar::Setup(Ref<GameCharacterController> ctrl) {
    m_ctrl = std::move(ctrl);
    const std::shared_ptr<PlayerInfo> data = m_ctrl ? m_ctrl->MyData() : nullptr;
    m_isAutoIdle = data && IsAutoIdlePosition(data->Position());
    m_state = State::Idle;
}

Ref<Engine::Animator> CareerMonthAvatar::Body() const {
    return m_ctrl ? m_ctrl->MyAnimator() : nullptr;
}

Ref<Engine::Animator> CareerMonthAvatar::Face() const {
    return m_ctrl ? m_ctrl->MyFaceAnimator() : nullptr;
}

// Face and body have separate animators and trigger names, and either may be missing. State::Other
// is what lets OnFrame look for the end of the motion.
void CareerMonthAvatar::Win() {
    if (const Ref<Engine::Animator> face = Face()) face->SetTrigger(ParamTrigger_ResultGood1);
    if (const Ref<Engine::Animator> body = Body()) body->SetTrigger(ParamTrigger_Win);
    m_state = State::Other;
}

void CareerMonthAvatar::Lose() {
    if (const Ref<Engine::Animator> face = Face()) face->SetTrigger(ParamTrigger_ResultBad1);
    if (const Ref<Engine::Animator> body = Body()) body->SetTrigger(ParamTrigger_Lose);
    m_state = State::Other;
}

// The body alone gets a trigger; the face is left as the last motion set it.
void CareerMonthAvatar::Idle() {
    if (const Ref<Engine::Animator> body = Body()) body->SetTrigger(ParamTrigger_Idle);
    m_state = State::Idle;
}

int CareerMonthAvatar::AnimatorState() const {
    const Ref<Engine::Animator> body = Body();
    return body ? body->CurrentState().shortNameHash : 0;
}

// A normalized time of 1.0 is one full pass of the state, so 0.5 is halfway and not finished.
// Without a body this is false.
bool CareerMonthAvatar::IsAnimatorStateFinish() const {
    const Ref<Engine::Animator> body = Body();
    return body && body->CurrentState().normalizedTime >= 1.0F;
}

// A trigger does not change the state at once, so the animator may still be in a finished idle
// state just after Win or Lose. The comparison with State_Idle keeps that from cancelling the new
// motion.
void CareerMonthAvatar::OnFrame() {
    if (m_state != State::Other || !m_isAutoIdle) return;
    if (AnimatorState() != State_Idle && IsAnimatorStateFinish()) Idle();
}

// The two characters.

CareerMonthCharaManager::CareerMonthCharaManager() = default;
// Defined here because the unique_ptr needs the complete CharacterBuilder type to delete it.
CareerMonthCharaManager::~CareerMonthCharaManager() = default;

// Pitchers are named by throwing hand and others by batting hand: a right-handed pitcher gives
// "CareerHighPitcher_R", a left-handed batter "CareerHighBatter_L". Any hand other than RIGHT
// gives "L".
std::string CareerMonthCharaManager::GenerateAnimatorString(const PlayerInfo& pi) {
    const bool pitcher = InGameExtension::IsPitcher(pi.Position());
    const Baseball::Hand hand = pitcher ? pi.PitchingHands() : pi.BattingHands();
    return std::string("CareerHigh") + (pitcher ? "Pitcher" : "Batter") + "_" +
           (hand == Baseball::Hand::RIGHT ? "R" : "L");
}

// The requests run as a chain: stadium, player, then animators and reporter, with onComplete
// handed to the last load. The player info is made first because the later steps read it.
void CareerMonthCharaManager::LoadCharaAssetBundle(const CardPtr& ucdm, Action onComplete) {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const Baseball::Team team = global && global->User() ? global->User()->teamId : Baseball::Team{};
    m_playerInfo = std::make_shared<PlayerInfo>(ucdm, team);

    const Ref<CareerMonthCharaManager> self(this);
    const auto loadNpcs = [self, onComplete] {
        // If the reference is empty by the time the earlier loads end, the chain stops here and
        // onComplete is not called.
        if (!self) return;
        const Ref<AvatarNpcLoader> npc = self->Object().GetOrAddComponent<AvatarNpcLoader>();
        npc->RequestAnimatorBundle(GenerateAnimatorString(*self->m_playerInfo));
        npc->RequestAnimatorBundle(std::string("CareerFacial"));
        npc->RequestReporterBundle(kReporterId);
        npc->RequestAnimatorBundle(std::string("AdvGirlFacial"));
        npc->LoadAssetBundle(onComplete, false);
    };
    const Ref<AvatarLoadManager> avatars = AvatarLoadManager::I();
    // Without an avatar manager the player's own bundles are skipped, but the last step still
    // runs, so the caller gets its completion.
    if (!avatars) {
        loadNpcs();
        return;
    }
    const std::shared_ptr<PlayerInfo> player = m_playerInfo;
    avatars->AssetBundleLoad(kStadium, [player, loadNpcs] {
        // Looked up again because the manager may have gone while the stadium was loading.
        if (const Ref<AvatarLoadManager> manager = AvatarLoadManager::I()) {
            manager->LoadCharaAssetBundle({player}, kStadium, loadNpcs);
        } else {
            loadNpcs();
        }
    });
}

void CareerMonthCharaManager::SetupCharacter() {
    // Both creation steps use the builder, so it has to exist before them.
    m_charaBuilder = std::make_unique<CharacterBuilder>(Ref<SceneObject>(&Object()));
    CreatePlayer();
    CreateReporter();
}

// Without player info or a built body m_avatar stays as it was, null on a first setup, so users of
// Avatar() must check it.
void CareerMonthCharaManager::CreatePlayer() {
    if (!m_playerInfo) return;
    const Ref<GameCharacterController> body =
        m_charaBuilder->CreateCareerHighAvatar(*m_playerInfo, m_playerRoot, kStadium);
    if (!body) return;
    if (m_playerRoot) body->Object().SetParent(m_playerRoot, Keep::LocalValues);
    m_avatar = body->Object().AddComponent<CareerMonthAvatar>();
    m_avatar->Setup(body);
}

void CareerMonthCharaManager::CreateReporter() {
    const Ref<SceneObject> reporter = m_charaBuilder->CreateReporterAvatar(kReporterId, true);
    if (!reporter) return;
    const Ref<ResourceManager> resources = ResourceManager::I();
    m_ReporterAnimator = reporter->GetOrAddComponent<Engine::Animator>();
    if (resources) {
        m_ReporterAnimator->SetController(
            resources->Load<Engine::AnimatorController>(IO::Category::AnimatorController, kReporterController));
    }
    const Ref<Engine::Animator> head =
        ScenarioCharaManager::GetHeadAnim(reporter, Adventure::CHARA_MODEL_TYPE::REPORTER, 0, 0);
    // The head animator may be missing; the body is then still set up, and Setup receives the null
    // head.
    if (head && resources) {
        head->SetController(
            resources->Load<Engine::AnimatorController>(IO::Category::NpcAnimatorController, kReporterFace));
    }
    m_ReporterAvatar = reporter->AddComponent<AdventureCharaAvatar>();
    m_ReporterAvatar->Setup(m_ReporterAnimator, head);
    if (m_reporterRoot) reporter->SetParent(m_reporterRoot, Keep::LocalValues);
    // The reporter stands still until the intro starts her.
    m_ReporterAnimator->SetSpeed(0);
}

// The camera.

void CareerMonthCameraManager::Initialize() {
    SingletonComponent::Initialize();
    // The manager's own object is searched just when no camera is set, not when the camera lacks a
    // clip player.
    m_animation =
        m_camera ? m_camera->Object().GetComponent<Engine::ClipPlayer>() : Object().GetComponent<Engine::ClipPlayer>();
    if (!m_animation) return;
    // Clips of the built-in resources carry their folder in their names; the moves are played by their own.
    for (const Ref<Engine::ClipState>& state : m_animation->States()) {
        // A state named "Studio/CameraFront" is added again as "CameraFront", the form
        // PlayAnimation asks for. Names without a slash and null states are passed over.
        const size_t slash = state ? state->Name().rfind('/') : std::string::npos;
        if (slash != std::string::npos) m_animation->AddClip(state->Clip(), state->Name().substr(slash + 1));
    }
}

// The prefix and the enum name form the clip name: Front becomes "CameraFront". The state is kept
// so that SkipAnimation and SetPlayBack can reach it later.
void CareerMonthCameraManager::PlayAnimation(AnimationType type) {
    if (!m_animation) return;
    const std::string name = std::string(Prefix) + EnumName(type);
    m_animationState = m_animation->State(name);
    m_animation->Play(name);
}

void CareerMonthCameraManager::SkipAnimation() {
    if (m_animationState) m_animationState->SetTime(m_animationState->Length());
}

// The speed goes to the state kept by the last PlayAnimation, so a call before any move does
// nothing.
void CareerMonthCameraManager::SetPlayBack(bool isPlayBack) {
    if (m_animationState) m_animationState->SetSpeed(isPlayBack ? -1.0F : 1.0F);
}

bool CareerMonthCameraManager::IsPlayingAnimation() const {
    return m_animation && m_animation->IsPlaying();
}

}  // namespace Korvex
