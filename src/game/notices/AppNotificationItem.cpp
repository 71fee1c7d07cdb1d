/*
 * Fills one banner from its notice and runs its life with tweens. Setup writes the text, icon and
 * depths, then Begin starts the slide in and the wait, which end in Hide. Hide slides the banner
 * back, calls OnOut and destroys the object. Drag events on the frame can lead to Hide sooner, and
 * a tap also stops the manager. The tweens are targeted at the component, so one Kill by target
 * ends whichever is running.
 */
#include "src/game/notices/AppNotificationItem.h"

#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/pointer/PointerTarget.h"
#include "src/audio/SoundManager.h"
#include "src/core/text/MessageManager.h"
#include "src/game/notices/AppNotificationManager.h"

namespace Korvex {
namespace {

namespace Tweens = Engine::Tweens;
using Type = InformTextModel::Type;

bool IsChallenge(Type type) {
    return type == Type::NomalChallenge || type == Type::DailyChallenge;
}

/// Empty for a notice without an icon.
std::string IconOf(Type type) {
    if (IsChallenge(type)) {
        return "common_notification_icon_challenge";
    }
    return type == Type::PvpEndingRoom ? "common_icon_league" : "";
}

}  // namespace

REGISTER(AppNotificationItem)

void AppNotificationItem::Setup(const InformTextModel& informText, int offsetDepth) {
    m_InformTextModel = informText;
    // The offset is added to the depths the widgets already have, which keeps their order within
    // the banner. A second Setup on the same item would therefore shift them again.
    for (const Ref<Engine::Widget>& widget : std::initializer_list<Ref<Engine::Widget>>{m_Frame, m_TextLabel, m_Icon}) {
        widget->SetDepth(widget->Depth() + offsetDepth);
    }
    m_TextLabel->SetMaxLines(informText.rows);
    m_TextLabel->SetText(informText.key.empty() ? informText.body
                                                : MessageManager::I()->GetMessage(informText.key, informText.body));
    const std::string icon = IconOf(informText.type);
    m_Icon->Object().SetActive(!icon.empty());
    if (!icon.empty()) {
        m_Icon->SetSpriteName(icon);
        m_Icon->FitContent();
    }
    Begin();
}

void AppNotificationItem::Begin() {
    const Ref<Engine::PointerEvents> pointer = Engine::PointerEvents::Of(m_Frame->Object());
    pointer->DragStarted.Add(this, &AppNotificationItem::OnDragStart);
    pointer->Dragged.Add(this, &AppNotificationItem::OnDrag);
    pointer->DragEnded.Add(this, &AppNotificationItem::OnDragEnd);

    const Vector3 position = Object().LocalPosition();
    Object().SetLocalPosition({position.x, START_POSITION_Y, position.z});
    // Timeline: OnIn at 0.3 s, Hide after the wait at 3.3 s, and OnOut with the destruction 0.3 s
    // later at 3.6 s.
    Tweens::NewSequence()
        .SetTarget(this)
        .SetId("InformInMove")
        .Append(Tweens::LocalMoveY(Object(), END_POSITION_Y, ANIMATION_TIME).SetEase(Engine::Ease::OutCubic))
        .AppendCallback(Bind(this, [this] { OnIn(); }))
        .AppendInterval(SHOW_WAIT_TIME)
        .OnComplete(Bind(this, [this] {
            // Only this path calls OnPreOut; a flick or a tap goes to Hide directly.
            Hide();
            OnPreOut();
        }));
    if (SoundManager::IsValid()) {
        SoundManager::I()->PlaySe(SoundId::UISE::Notification);
    }
}

void AppNotificationItem::Hide() {
    // Without this the slide in could pull y the other way, or the waiting sequence could call
    // Hide a second time.
    Tweens::Kill(this);
    Tweens::LocalMoveY(Object(), START_POSITION_Y, ANIMATION_TIME)
        .SetEase(Engine::Ease::OutCubic)
        .SetTarget(this)
        .SetId("InformHideMove")
        .OnComplete(Bind(this, [this] {
            // The manager binds NextInform to OnOut, so this call is what moves the queue on.
            OnOut();
            Destroy(Object());
        }));
}

AppNotificationItem::Targets& AppNotificationItem::Opens() {
    // A static local exists from its first use, so static initialisers in other files can fill it
    // whatever order they run in.
    static Targets targets;
    return targets;
}

void AppNotificationItem::OnClickConfirm() {
    if (m_InformTextModel.type == Type::PvpEndingRoom) {
        if (const Targets& targets = Opens(); targets.openEndingRoom) targets.openEndingRoom();
    } else if (IsChallenge(m_InformTextModel.type)) {
        if (const Targets& targets = Opens(); targets.openChallenges) targets.openChallenges();
    }
    if (AppNotificationManager::IsValid()) {
        // Stop only clears the playing flag. NextInform reads it once Hide has finished, and then
        // slides the root out instead of showing the next notice.
        AppNotificationManager::I()->Stop();
        Hide();
    }
}

void AppNotificationItem::OnFlick() {
    // The deltas are summed over the drag: steps of 12 and 20 give 32 and pass the 30 needed,
    // while movement back down is subtracted.
    if (m_DeltaPosition.y >= THRESHOLD_FLICK_Y) {
        Hide();
    }
}

void AppNotificationItem::OnDragStart(Ref<SceneObject>) {
    m_DeltaPosition = {};
    m_DragStartTime = Time::Unscaled();
}

void AppNotificationItem::OnDrag(Ref<SceneObject>, Vector2 delta) {
    m_DeltaPosition += delta;
}

void AppNotificationItem::OnDragEnd(Ref<SceneObject>) {
    // A drag held for 0.5 s or longer is no flick, however far it went.
    if (Time::Unscaled() - m_DragStartTime < THRESHOLD_FLICK_TIME) {
        OnFlick();
    }
}

void AppNotificationItem::OnDestroyed() {
    // The tween callbacks use this component, so none may outlive it, for instance when the
    // manager's Clear destroys a banner in mid-slide.
    Tweens::Kill(this);
}

}  // namespace Korvex
