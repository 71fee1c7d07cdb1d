#pragma once

#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Button;
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

/// A next or skip button that stays on screen when it cannot be used: then it is grey, still and takes no press.
class UIONextButton final : public KuiObject {
public:
    void ShowButton();
    void HideButton();

protected:
    void Initialize() override { SetupParts(); }

private:
    void SetupParts();

    Ref<SceneObject> m_Root;
    Ref<Engine::Button> m_ButtonCollider;
    Ref<SceneObject> m_ButtonSkipAnimation;
    Ref<Engine::Sprite> m_SprButtonSkipIcon;
    Ref<Engine::Sprite> m_SprButtonSkipMark;
    Ref<Engine::Label> m_LbButtonSkipText;
    Ref<Engine::Label> m_LbButtonSkipText2;
    Color m_ButtonColor{1, 1, 1, 1};
    bool m_IsSetuped = false;

    REFLECT(UIONextButton, KuiObject, m_Root)
};

}  // namespace Korvex
