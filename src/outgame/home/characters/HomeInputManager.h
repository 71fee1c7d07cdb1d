#pragma once

#include <vector>

#include "src/core/base/SingletonComponent.h"

namespace Korvex {

class ZereController;

/// Turns a short tap on the home scene's 3D layer into a hit on a registered event area (layer 27) or character
/// (layer 14); a touch that begins on the interface stays with the interface.
class HomeInputManager final : public SingletonComponent<HomeInputManager> {
public:
    using TouchHandler = Callback<bool(Ref<SceneObject>)>;

    static constexpr int kEventLayer = 27;
    static constexpr int kCharaLayer = 14;
    /// A finger that moves more than 10 pixels is no tap.
    static constexpr float kTapSlopSqr = 100;
    static constexpr float kRayLength = 1000;

    void Setup();
    void AttachController();
    void DetachController();
    void Shutdown() { DetachController(); }
    void AddEventObject(Ref<SceneObject> object) { m_eventObject.push_back(object); }
    void AddCharaObject(Ref<SceneObject> object) { m_charaObject.push_back(object); }
    Ref<ZereController> Touchpad() const { return m_touchpad; }

    /// Whether a 2D collider of the interface lies under the screen point.
    static bool IsTouchUI(Vector2 point);
    bool ZereCon_TouchExecutable(Vector2 point) { return !IsTouchUI(point); }

    void OnTouchDownHandler(Vector2 point);
    void OnTouchUpHandler(Vector2 point);

    TouchHandler OnTouchEvent;
    TouchHandler OnTouchChara;

    void OnDestroyed() override;

private:
    void CheckColliderTap(Vector3 point);
    bool CheckEventTap(Vector3 point);
    bool CheckCharaTap(Vector3 point);
    static bool CheckTap(Vector3 point, int layer, const std::vector<Ref<SceneObject>>& objects,
                         const TouchHandler& handler);

    Ref<ZereController> m_touchpad;
    bool m_isTouch = false;
    Vector3 m_beginPos;
    std::vector<Ref<SceneObject>> m_eventObject;
    std::vector<Ref<SceneObject>> m_charaObject;
    bool m_isAttached = false;

    REFLECT(HomeInputManager, Component, m_touchpad)
};

}  // namespace Korvex
