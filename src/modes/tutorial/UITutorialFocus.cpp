#include "src/modes/tutorial/UITutorialFocus.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UICamera.h"
#include "engine/widgets/Widget.h"

namespace Korvex {

REGISTER(UITutorialFocus)

void UITutorialFocus::Initialize() {
    Object().SetActive(true);
    if (m_sprite) {
        m_baseSizeX = m_sprite->Width();
        m_baseSizeY = m_sprite->Height();
    }
    EndFocus();
}

void UITutorialFocus::StartFocus(const Vector3& pos, const Vector3& scl, bool worldPos) {
    Object().SetActive(true);
    if (worldPos) {
        Object().SetPosition(pos);
    } else {
        Object().SetLocalPosition(pos);
    }
    if (m_sprite) {
        m_sprite->SetEnabled(true);
        m_sprite->SetSize(Math::ToInt(scl.x * static_cast<float>(m_baseSizeX)),
                          Math::ToInt(scl.y * static_cast<float>(m_baseSizeY)));
    }
    if (m_animator) m_animator->Play(Engine::AnimationId("Focusing"), 0);
    if (m_sprite) m_sprite->MarkChanged();
}

void UITutorialFocus::FocusOn(const std::vector<Ref<SceneObject>>& targets, float margin) {
    const Ref<SceneObject> space = Object().Parent();
    // The frame is drawn by the camera of the interface it stands in.
    const Ref<Engine::Camera> own = space ? Engine::UICamera::CameraForLayer(space->Layer()) : nullptr;
    if (!space || !own || m_baseSizeX <= 0 || m_baseSizeY <= 0) return;
    // Each target's box goes to the screen through the camera that draws it, and back into the frame's space through
    // the frame's own camera: a target may stand in another interface, as the course does.
    std::optional<Rect> box;
    for (const Ref<SceneObject>& target : targets) {
        const std::optional<Rect> local = target ? Engine::WidgetBounds(target, target) : std::nullopt;
        const Ref<Engine::Camera> camera = target ? Engine::UICamera::CameraForLayer(target->Layer()) : nullptr;
        if (!local || !camera) continue;
        for (const Vector2 corner : {Vector2(local->XMin(), local->YMin()), Vector2(local->XMax(), local->YMax())}) {
            const Vector3 screen = camera->WorldToScreenPoint(target->TransformPoint(Vector3(corner.x, corner.y, 0)));
            const Vector3 world = own->ScreenToWorldPoint(Vector3(screen.x, screen.y, 0));
            const Vector3 point = space->InverseTransformPoint(world);
            const Rect dot(point.x, point.y, 0, 0);
            box = box ? Rect::MinMax(Math::Min(box->XMin(), dot.x), Math::Min(box->YMin(), dot.y),
                                     Math::Max(box->XMax(), dot.x), Math::Max(box->YMax(), dot.y))
                      : dot;
        }
    }
    if (!box) return;
    const float width = box->width + 2 * margin;
    const float height = box->height + 2 * margin;
    StartFocus(Vector3(box->Center().x, box->Center().y, 0),
               {width / static_cast<float>(m_baseSizeX), height / static_cast<float>(m_baseSizeY), 1}, false);
}

void UITutorialFocus::EndFocus() {
    if (m_sprite) m_sprite->SetEnabled(false);
    Object().SetActive(false);
}

void UITutorialFocus::OnFrame() {
    // The frame's animation moves the sprite, so it is drawn again each frame.
    if (m_sprite) m_sprite->MarkChanged();
}

}  // namespace Korvex
