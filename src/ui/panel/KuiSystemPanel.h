#pragma once

#include "src/Prelude.h"

namespace Engine {
class Panel;
}

namespace Korvex {

/// The base of the overlays that stay above every scene for the whole run. When it is created it survives scene loads,
/// takes the scale of the camera that draws it and hides itself; it is shown and hidden by activating one root.
class KuiSystemPanel : public Component {
public:
    virtual void Show();
    /// Only when the root is active.
    virtual void Hide();
    /// The root's own flag.
    virtual bool IsShow() const;

    void OnCreated() override { OnAwake(); }
    void OnStarted() override { OnStart(); }

protected:
    /// Derived overlays call this first, then add their own.
    virtual void OnAwake();
    virtual void OnStart() {}

    Ref<Engine::Panel> m_MyPanel;
    Ref<SceneObject> m_ManualRoot;

    REFLECT(KuiSystemPanel, Component, m_ManualRoot)
};

}  // namespace Korvex
