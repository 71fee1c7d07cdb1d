#pragma once

#include "src/Prelude.h"
#include "src/data/records/RegionIds.h"

namespace Engine {
class Button;
class BoxCollider2D;
class Camera;
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

/// A region's name tag over the world map: kept over the region as the map camera moves, scaled by the camera's
/// height and hidden from height 20, framed by the user's best win streak there, with a bouncing flag over the
/// selected region. Taps count only while it is shown and no show or hide animation runs.
class UIMapSyncPartsNameItem final : public Component {
public:
    using PushCallback = Callback<void(RegionId)>;

    static constexpr float ZoomShowLimitPos = 20.0f;
    /// The bounce of the flag over the selected region.
    static inline const Vector3 currentFlagMoveStart{0, 45, 0};
    static inline const Vector3 currentFlagMoveEnd{0, 40, 0};

    static Ref<UIMapSyncPartsNameItem> Instantiate(Ref<SceneObject> parent);

    void Setup(PushCallback callback, RegionId id);
    void SetSyncTarget(Ref<Engine::Camera> uiCamera, Ref<Engine::Camera> mapCamera, Ref<SceneObject> target);
    void SetEnabled(bool enabled);
    /// 6 below 0 (a region still to win at the group's level), the streak up to 4, then 5.
    void SetFrameSprite(int bestWinStreak);
    void UpdateInfo();
    void UpdateColor();
    void SetShowCurrentFlag(bool show);
    void UpdatePosition(float zoomYPos);
    void UpdatePosition() { UpdatePosition(m_zoomYPos); }
    void Show();
    void Hide(bool immediate);
    void OnPushLabel();
    void PlayWinAnimation();

    RegionId id() const { return m_id; }
    int CurrentBestWinStreak() const { return m_currentBestWinStreak; }
    bool IsShow() const { return m_isShow; }
    bool IsPlayAnimation() const { return m_isPlayAnimation; }
    bool IsCurrentFlagShown() const;

    static std::string FrameSpriteName(int bestWinStreak);

private:
    void OnCreated() override;

    Required<SceneObject> m_root;
    Required<Engine::Button> m_button;
    Ref<Engine::BoxCollider2D> m_collider;
    Required<Engine::Sprite> m_frame;
    Required<Engine::Label> m_label;
    Required<SceneObject> m_currentFlagObj;
    Ref<SceneObject> m_currentFlagTrans;
    Ref<SceneObject> m_effectRoot;
    Ref<SceneObject> m_transCache;
    Ref<SceneObject> m_target;
    Ref<Engine::Camera> m_uiCamera;
    Ref<Engine::Camera> m_mapCamera;
    PushCallback m_callback;
    RegionId m_id = RegionId::None;
    int m_currentBestWinStreak = -1;
    bool m_isShow = false;
    bool m_isShowCurrentFlag = true;
    bool m_isPlayAnimation = false;
    float m_zoomYPos = 10;
    Vector3 m_updateScale{1, 1, 1};

    REFLECT(UIMapSyncPartsNameItem, Component, m_root, m_button, m_collider, m_frame, m_label, m_currentFlagObj,
            m_currentFlagTrans, m_effectRoot, OnPushLabel)
};

}  // namespace Korvex
