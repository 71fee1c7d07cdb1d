#pragma once

#include "src/Prelude.h"

namespace Korvex {

/// A part of a panel: an icon, a list item, a gauge. The panel collects its parts when it is created and drives them:
/// `Setup` with the panel's, `OnOwnerShow` (a redraw) after the panel's own `Draw`, `OnOwnerHide` before anything is
/// hidden. Its destruction hook runs when its panel goes. A part that is inactive may hear of these before its own
/// `Initialize` has run.
class KuiObject : public Component {
public:
    virtual void Setup() {}
    /// Activates the part's own object, whatever its panel does.
    virtual void Show();
    virtual void OnOwnerShow() { Draw(); }
    virtual void Hide();
    virtual void OnOwnerHide() {}

    void OnCreated() override { Initialize(); }
    void OnFrame() override { OnUpdate(); }

    /// A part that overrides neither hook is left out of the frame pass. A hook that a class below declares again, or
    /// that cannot be named from here, counts as overridden.
    template <class T>
    static constexpr bool kIdleFrameHook = requires {
        requires std::is_same_v<decltype(&T::OnFrame), void (KuiObject::*)()>;
    } && requires { requires std::is_same_v<decltype(&T::OnUpdate), void (KuiObject::*)()>; };

protected:
    virtual void Initialize() = 0;
    virtual void OnUpdate() {}
    virtual void Draw() {}

    REFLECT(KuiObject, Component, Show, Hide)
};

/// The base of the items that developer displays draw.
class KuiDisplayDebug {
public:
    virtual ~KuiDisplayDebug() = default;
    virtual void DebugDraw() {}
};

}  // namespace Korvex
