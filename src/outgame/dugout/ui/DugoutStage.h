#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "src/Prelude.h"
#include "src/core/base/SingletonComponent.h"
#include "src/data/GameModes.h"
#include "src/data/baseball/MatchEnums.h"

namespace Engine {
class Camera;
}

namespace Korvex {

class StageBuilder;

/// Places the camera of the dugout's 3D view at one of the markers under `m_CameraPosition`, by situation: the top view
/// turns slowly about the vertical; the order screen's views follow its page.
class DugoutCameraManager final : public SingletonComponent<DugoutCameraManager> {
public:
    NESTED_ENUM(CameraType, int, None = 0, Top = 1, Order = 2)
    NESTED_ENUM(TransformType, int, Top = 0, OrderStarting = 1, OrderBench = 2, OrderPitcher = 3, OrderFarm = 4)

    /// Seconds for one full turn of the top view.
    static constexpr float AnimationDuration = 60.0F;

    void Setup();
    /// Moves the camera to the situation's marker; nothing when it already stands there for that situation.
    void UpdateCamera(CameraType cameraType);
    /// The marker's world position; marker 0, with an error, for one that is missing.
    Vector3 GetPosition(TransformType transformType) const;
    Quaternion GetRotation(TransformType transformType) const;
    void SetStageCameraActive(bool active);

protected:
    void Initialize() override;

private:
    Ref<SceneObject> m_CameraPosition;
    Ref<Engine::Camera> m_StageCamera;
    Ref<SceneObject> m_StageCameraTransform;
    std::vector<Vector3> m_Positions;
    std::vector<Quaternion> m_Rotations;
    CameraType m_CameraType = CameraType::None;
    TransformType m_TransformType = TransformType::Top;
    Engine::Tween m_Turn;

    REFLECT(DugoutCameraManager, Component, m_CameraPosition, m_StageCamera)
};

/// Builds the 3D ballpark behind the dugout's view, without its crowd, and shows or hides it.
class DugoutStadiumManager final : public SingletonComponent<DugoutStadiumManager> {
public:
    /// Asks for the stage's bundle at the scene's bundle step.
    void RequestLoadingAssetBundle();
    void LoadStadiumAsync(Action onComplete);
    /// Applied at once when the stage is built, otherwise when it is.
    void SetStadiumActive(bool active);
    bool StadiumActive() const { return m_StadiumActive; }
    bool StadiumLoaded() const { return m_StadiumLoaded; }

    void OnDestroyed() override;

private:
    std::unique_ptr<StageBuilder> m_StageBuilder;
    FieldType m_Field = FieldType::LocalStudium;
    SkyType m_sky = SkyType::Day_Sunny;
    bool m_StadiumLoaded = false;
    bool m_StadiumActive = true;

    REFLECT(DugoutStadiumManager, Component)
};

}  // namespace Korvex
