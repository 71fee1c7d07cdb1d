#pragma once

#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

/// A list item that grows a little while it is chosen, with a balloon and a link icon beside it; it can also be
/// marked (red) or made unavailable (grey).
class UIOSelectAnimation final : public KuiObject {
public:
    static constexpr float kScaleSeconds = 0.2F;

    bool IsSelected() const { return m_IsSelected; }
    bool IsToggled() const { return m_IsToggled; }
    bool IsInvalided() const { return m_IsInvalid; }
    Ref<Engine::Sprite> MySprite() const { return m_MySprite; }

    void OnSelect();
    void OnDeselect();
    /// Back to its size at once, icons hidden and every mark cleared.
    void ResetAnimation();
    void HideLinkIcon();
    /// Grey and marked while unavailable.
    void SetInvalid(bool v);
    void SetToggle(bool v);
    void SetLabel(const std::string& text);
    /// The balloon icon at a world point, shifted by its offset in the icon's own space.
    void SetBalloonPosition(const Vector3& pos);
    void Hide() override;

    Vector3 TargetScale{1.4F, 1.4F, 1.4F};

protected:
    void Initialize() override;

private:
    void ShowIcons(bool shown);
    void SetColor(const Color& color);

    bool m_IsSelected = false;
    bool m_IsToggled = false;
    bool m_IsInvalid = false;
    Ref<SceneObject> m_LinkIcon;
    Ref<SceneObject> m_BalloonIcon;
    Ref<Engine::Label> m_LbName;
    Vector3 m_BalloonOffset{0, 1, 0};
    bool m_DontScaleAnim = false;
    Ref<Engine::Sprite> m_MySprite;
    float m_AnimationScale = 1.4F;

    REFLECT(UIOSelectAnimation, KuiObject, m_LinkIcon, m_BalloonIcon, m_LbName, m_BalloonOffset, m_DontScaleAnim,
            m_AnimationScale, OnSelect, OnDeselect)
};

}  // namespace Korvex
