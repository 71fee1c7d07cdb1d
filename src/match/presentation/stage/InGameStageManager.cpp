/*
 * Loads a match's stage, keeps its root and field controller, and passes requests on to the stage
 * builder. Load either reuses the stage that the scene manager holds or starts an asynchronous
 * build; both paths end in OnLoaded, which measures the home run distance, finishes the stage-load
 * state and registers the stage for later loads. Initialize must run before Load, because it
 * creates the builder. Setup prepares the back screen's movie player.
 */
#include "src/match/presentation/stage/InGameStageManager.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "src/data/records/MasterRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/game/scene/GameScene.h"
#include "src/match/ball/field/FieldController.h"
#include "src/match/presentation/stage/BackScreenMoviePlayer.h"

namespace Korvex {

REGISTER(InGameStageManager)

namespace {

const Vector3 kHomeRunRayOrigin(0.0f, 5.0f, 0.0f);
constexpr float kHomeRunRayYaw = -44.0f;
// A layer mask holds one bit per layer, so the rays hit HOMERUN_LAYER and pass through everything
// else.
constexpr int kHomeRunLayerMask = 1 << StageBuilder::HOMERUN_LAYER;
constexpr const char* kMainScreenTag = "MainScreen";

constexpr int kMovieColumns = 5;
constexpr int kMovieRows = 5;
// Fills all five by five cells; at 0.1 seconds a frame the movie lasts about 2.5 seconds.
constexpr int kMovieFrames = 25;
constexpr float kMovieFrameSeconds = 0.1f;

const StadiumModel* Stadium(FieldType fieldType) {
    return GlobalDataManager::IsValid() ? GlobalDataManager::I()->GetStadiumModel(fieldType) : nullptr;
}

}  // namespace

void InGameStageManager::Initialize() {
    m_CurrentStageType = FieldType::Unknown;
    m_StageBuilder = std::make_unique<StageBuilder>();
    m_BackScreenPlayer = nullptr;
}

void InGameStageManager::OnDestroyed() {
    // The builder is disposed of before the base class does its own teardown.
    if (m_StageBuilder) m_StageBuilder->Dispose();
    SingletonComponent::OnDestroyed();
}

void InGameStageManager::Load(FieldType fieldType, SkyType skyType) {
    const Ref<AppSceneManager> scenes = AppSceneManager::I();
    if (scenes && scenes->ActiveStage()) {
        OnLoaded(scenes->ActiveStage(), scenes->ActiveStageController());
        return;
    }
    m_StageBuilder->BuildAsync(*this,
                               Bind(this,
                                    [this, fieldType](Ref<SceneObject> root) {
                                        // Stored before OnLoaded, which ends the stage-load state
                                        // and so may let other code ask for the type. Until the
                                        // build is done the previous type stays in place.
                                        m_CurrentStageType = fieldType;
                                        OnLoaded(root, m_StageBuilder->CommonFieldController());
                                    }),
                               fieldType, skyType);
}

void InGameStageManager::OnLoaded(Ref<SceneObject> root, Ref<FieldController> controller) {
    m_StageRoot = root;
    m_FieldController = controller;
    // As a child of the stage root, the field is switched on and off with it by ActiveStageRoot.
    if (m_FieldController && m_StageRoot) m_FieldController->Object().SetParent(m_StageRoot);
    MeasureHomeRunDistance();
    // Comes after the measurement, so the distance is ready when the state ends.
    if (const Ref<GameScene> scene = GameScene::I()) scene->FinishState(GameScene::GameState::StageLoad);
    if (const Ref<AppSceneManager> scenes = AppSceneManager::I()) scenes->SetActiveStage(root, controller);
}

// Casts two level rays from five units above the origin, one straight ahead and one turned by -44
// degrees of yaw, and keeps the shorter hit: 120 and 98 give 98. If one ray misses, the other
// counts; if both miss, the distance stays 0.
void InGameStageManager::MeasureHomeRunDistance() {
    m_HomeRunDistance = 0.0f;
    const Vector3 centre = Vector3::Forward;
    const Vector3 left = Quaternion::Euler(Vector3(0.0f, kHomeRunRayYaw, 0.0f)) * Vector3::Forward;
    const auto first =
        Engine::Physics::Raycast(kHomeRunRayOrigin, centre, Engine::Physics::Unlimited, kHomeRunLayerMask);
    const auto second =
        Engine::Physics::Raycast(kHomeRunRayOrigin, left, Engine::Physics::Unlimited, kHomeRunLayerMask);
    if (first && second) {
        m_HomeRunDistance = Math::Min(first->distance, second->distance);
    } else if (first) {
        m_HomeRunDistance = first->distance;
    } else if (second) {
        m_HomeRunDistance = second->distance;
    }
}

// Call it once the stage is there, since it searches the objects present for the screen's tag.
// Without a screen m_BackScreenPlayer stays null and PlayMovieOnBackScreen does nothing.
void InGameStageManager::Setup() {
    m_BackScreenPlayer = nullptr;
    const Ref<SceneObject> screen = SceneObject::FindWithTag(kMainScreenTag);
    if (!screen) return;
    // A screen that already carries a player is left to whoever put it there.
    if (screen->GetComponent<BackScreenMoviePlayer>()) return;
    m_BackScreenPlayer = screen->AddComponent<BackScreenMoviePlayer>();
    m_BackScreenPlayer->SetParameters(kMovieColumns, kMovieRows, kMovieFrames, kMovieFrameSeconds);
    m_BackScreenPlayer->Setup();
}

// Big means that the stadium's record has the audience flag, not that the field is large. A
// stadium without a record counts as not big.
bool InGameStageManager::IsBigStage(FieldType fieldType) {
    const StadiumModel* stadium = Stadium(fieldType);
    return stadium && stadium->existsAudienceFlag;
}

bool InGameStageManager::IsExistsBoxSeats(FieldType fieldType) {
    const StadiumModel* stadium = Stadium(fieldType);
    return stadium && stadium->existsBoxSeats;
}

// Null without a builder, as in the other collider getters below.
Ref<Engine::Collider> InGameStageManager::CurrentLoadedStageCollider() const {
    return m_StageBuilder ? m_StageBuilder->StageCollider() : nullptr;
}

Ref<Engine::Collider> InGameStageManager::CurrentLoadedStageFenceCollider() const {
    return m_StageBuilder ? m_StageBuilder->FenceCollider() : nullptr;
}

Ref<Engine::Collider> InGameStageManager::CurrentLoadedStagePoleCollider() const {
    return m_StageBuilder ? m_StageBuilder->PoleCollider() : nullptr;
}

Ref<Engine::Collider> InGameStageManager::CurrentLoadedStageFoulCollider() const {
    return m_StageBuilder ? m_StageBuilder->FoulCollider() : nullptr;
}

Ref<Engine::Collider> InGameStageManager::CurrentLoadedStageMoundCollider() const {
    return m_StageBuilder ? m_StageBuilder->MoundCollider() : nullptr;
}

void InGameStageManager::PlayMovieOnBackScreen(Stage::BackScreenMovieType type) {
    // Types other than Homerun are ignored.
    if (type == Stage::BackScreenMovieType::Homerun && m_BackScreenPlayer) m_BackScreenPlayer->Play();
}

void InGameStageManager::SetAudianceActive(bool isActive) {
    if (m_StageBuilder) m_StageBuilder->SetAudianceActive(isActive);
}

void InGameStageManager::SetAudienceCheeringType(HomeAway homeAway, StageBuilder::CheeringType cheeringType,
                                                 bool force) {
    if (m_StageBuilder) m_StageBuilder->SetAudienceCheeringType(homeAway, cheeringType, force);
}

void InGameStageManager::ActiveStageRoot(bool isActive) {
    if (m_StageRoot) m_StageRoot->SetActive(isActive);
}

void InGameStageManager::SetSponsorAdvertisementActive(bool active) {
    if (m_StageBuilder) m_StageBuilder->SetSponsorAdvertisementActive(active);
}

}  // namespace Korvex
