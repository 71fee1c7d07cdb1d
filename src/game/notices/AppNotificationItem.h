#pragma once

#include <functional>

#include "src/Prelude.h"
#include "src/data/records/AccountRecords.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

/// One notice banner. It slides in, stays for three seconds and slides away; a flick upward or a tap ends it early.
class AppNotificationItem : public Component {
public:
    static constexpr float ANIMATION_TIME = 0.3f;
    static constexpr float SHOW_WAIT_TIME = 3.0f;
    static constexpr float START_POSITION_Y = 770.0f;
    static constexpr float END_POSITION_Y = 567.0f;
    static constexpr float THRESHOLD_FLICK_Y = 30.0f;
    static constexpr float THRESHOLD_FLICK_TIME = 0.5f;

    /// When it has slid in, when its time is up, and when it has slid out.
    Action OnIn;
    Action OnPreOut;
    Action OnOut;

    void Setup(const InformTextModel& informText, int offsetDepth);
    void Hide();
    /// Opens the screen that the notice is about, and ends the run of banners.
    void OnClickConfirm();
    void OnFlick();

    void OnDestroyed() override;

    /// The screens that a tapped banner opens, which the features that the notices tell of set from a static
    /// initialiser; until then a tap only ends the run of banners.
    struct Targets {
        /// The real-time match that ended while the user was away.
        std::function<void()> openEndingRoom;
        /// The challenges, opened over the scene on show.
        std::function<void()> openChallenges;
    };
    static Targets& Opens();

private:
    void Begin();
    void OnDragStart(Ref<SceneObject> object);
    void OnDrag(Ref<SceneObject> object, Vector2 delta);
    void OnDragEnd(Ref<SceneObject> object);

    Required<Engine::Sprite> m_Frame;
    Required<Engine::Sprite> m_Icon;
    Required<Engine::Label> m_TextLabel;
    InformTextModel m_InformTextModel;
    double m_DragStartTime = 0;
    Vector2 m_DeltaPosition;

    REFLECT(AppNotificationItem, Component, m_Frame, m_Icon, m_TextLabel, OnClickConfirm, OnFlick)
};

}  // namespace Korvex
