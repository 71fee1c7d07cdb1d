/*
 * Runs the 3D view behind the dugout: one singleton moves the stage camera between markers, the
 * other builds the ballpark and switches it on or off. The camera's markers are read once in
 * Initialize, and UpdateCamera then picks one by situation and, for the order screen, by the
 * current page. The ballpark's field and sky are fixed when its bundle is requested and used again
 * when the stage is built, so the request belongs before the load. Visibility asked for during the
 * build is kept and applied when the build reports back.
 */
#include "src/outgame/dugout/ui/DugoutStage.h"

#include "engine/graph/Graph.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "src/core/base/Debug.h"
#include "src/match/presentation/stage/StageBuilder.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/ui/UIDugoutBackground.h"
#include "src/outgame/dugout/ui/order/UIDugoutOrderSwipe.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(DugoutCameraManager)
REGISTER(DugoutStadiumManager)

void DugoutCameraManager::Initialize() {
    SingletonComponent<DugoutCameraManager>::Initialize();
    m_Positions.clear();
    m_Rotations.clear();
    if (m_CameraPosition) {
        // The order of the children matters: child 0 is the place for TransformType 0, child 1 for
        // 1, and so on. Reordering the markers in the scene moves the views.
        for (const Ref<SceneObject>& marker : m_CameraPosition->Children()) {
            m_Positions.push_back(marker->Position());
            m_Rotations.push_back(marker->Rotation());
        }
    }
    m_StageCameraTransform = m_StageCamera ? Ref<SceneObject>(m_StageCamera->Object()) : nullptr;
}

void DugoutCameraManager::Setup() {
    UpdateCamera(CameraType::Top);
}

// For the order screen the background is switched before the early return, so it follows the page
// even when the camera stays where it is. The first call with Top always gets past that return,
// because m_CameraType starts as None.
void DugoutCameraManager::UpdateCamera(CameraType cameraType) {
    TransformType placement = TransformType::Top;
    if (cameraType == CameraType::Order) {
        const Ref<DugoutUI> ui = DugoutUI::I();
        const int page = ui && ui->OrderSwipe() ? ui->OrderSwipe()->CurrentPage() : 0;
        if (ui && ui->Background()) ui->Background()->ShowOrderPage(page);
        // The page number is not the marker number: page 1 goes to OrderPitcher, marker 3, and
        // page 2 to OrderBench, marker 2. Any other page, or a missing swipe panel, gives
        // OrderStarting.
        placement = page == 2   ? TransformType::OrderBench
                    : page == 1 ? TransformType::OrderPitcher
                                : TransformType::OrderStarting;
    }
    if (cameraType == m_CameraType && placement == m_TransformType) return;
    m_CameraType = cameraType;
    m_TransformType = placement;
    if (!m_StageCameraTransform) return;
    m_StageCameraTransform->SetPosition(GetPosition(placement));
    m_StageCameraTransform->SetRotation(GetRotation(placement));
    // The turn of the top view loops endlessly and sets the rotation on every step, so it has to
    // be stopped here or it would overwrite the rotation of an order view.
    Engine::Tweens::Kill(Ref<Referable>(m_StageCameraTransform.Get()));
    m_Turn.Kill();
    if (cameraType != CameraType::Top) return;
    const Ref<SceneObject> camera = m_StageCameraTransform;
    // Each step is computed from this fixed start and not from the current rotation, so no error
    // builds up. Progress 0.25, after 15 of the 60 seconds, gives 90 degrees; progress 1 gives
    // 360, the same view as 0, so the loop restarts without a jump.
    const Quaternion start = camera->Rotation();
    // A turn about the world's vertical axis, whatever the camera's tilt.
    m_Turn = Engine::Tweens::Progress(
                 [camera, start](float progress) {
                     if (camera) camera->SetRotation(Quaternion::AngleAxis(360.0F * progress, {0, 1, 0}) * start);
                 },
                 AnimationDuration)
                 .SetEase(Engine::Ease::Linear)
                 .SetLoops(Engine::kEndlessLoops)
                 .SetTarget(Ref<Referable>(camera.Get()));
}

// With four markers the indices 0 to 3 are valid, and OrderFarm, 4, logs the error and gets marker
// 0. With no markers at all the result is a default vector.
Vector3 DugoutCameraManager::GetPosition(TransformType transformType) const {
    const auto index = static_cast<size_t>(transformType);
    if (index < m_Positions.size()) return m_Positions[index];
    Debug::LogError("[Dugout:c]" + std::string(Engine::EnumName(transformType)) + " has no position");
    return m_Positions.empty() ? Vector3() : m_Positions.front();
}

Quaternion DugoutCameraManager::GetRotation(TransformType transformType) const {
    const auto index = static_cast<size_t>(transformType);
    if (index < m_Rotations.size()) return m_Rotations[index];
    Debug::LogError("[Dugout:c]" + std::string(Engine::EnumName(transformType)) + " has no rotation");
    return m_Rotations.empty() ? Quaternion() : m_Rotations.front();
}

void DugoutCameraManager::SetStageCameraActive(bool active) {
    if (m_StageCamera) m_StageCamera->SetEnabled(active);
}

void DugoutStadiumManager::RequestLoadingAssetBundle() {
    m_Field = FieldType::LocalStudium;
    m_sky = SkyType::Day_Sunny;
    if (ResourceManager::IsValid()) {
        ResourceManager::I()->RequestLoadingAssetBundle("InGame/Models/Stage/" +
                                                        StageBuilder::GetStageName(m_Field, m_sky));
    }
}

void DugoutStadiumManager::LoadStadiumAsync(Action onComplete) {
    m_StageBuilder = std::make_unique<StageBuilder>();
    m_StageBuilder->BuildAsync(*this,
                               Bind(this,
                                    [this, onComplete](Ref<SceneObject> stage) {
                                        // Set before SetStadiumActive, which touches the stage
                                        // only once this flag is true. A SetStadiumActive(false)
                                        // made during the build therefore takes effect here.
                                        m_StadiumLoaded = true;
                                        SetStadiumActive(m_StadiumActive);
                                        if (m_StageBuilder) {
                                            for (const Ref<SceneObject>& crowd : m_StageBuilder->AudienceList()) {
                                                if (crowd) crowd->SetActive(false);
                                            }
                                        }
                                        if (stage) {
                                            if (const Ref<Engine::Graph> graph = stage->GetComponent<Engine::Graph>())
                                                graph->SetEnabled(false);
                                        }
                                        // Called even when no stage came back, so a caller waiting
                                        // for the load can go on.
                                        if (onComplete) onComplete();
                                    }),
                               m_Field, m_sky);
}

void DugoutStadiumManager::SetStadiumActive(bool active) {
    m_StadiumActive = active;
    if (m_StadiumLoaded && m_StageBuilder) m_StageBuilder->SetActive(active);
}

void DugoutStadiumManager::OnDestroyed() {
    if (m_StageBuilder) m_StageBuilder->Dispose();
    SingletonComponent<DugoutStadiumManager>::OnDestroyed();
}

}  // namespace Korvex
