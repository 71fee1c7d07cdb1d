#pragma once

#include <functional>

#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

/// The base of the dialogs that blur the scene behind them: the first one that opens starts the blur and the last one
/// that closes ends it. The list of open dialogs holds each at most once.
class UIDepthOfField : public KuiPanel {
public:
    /// How the scene behind is blurred. The post effects set the hooks from a static initialiser, so that this layer
    /// names nothing of them.
    struct BlurHooks {
        /// Whether there is a blur to start or end.
        std::function<bool()> available;
        /// Starts the blur of a pause over that many seconds.
        std::function<void(float seconds)> start;
        std::function<void()> end;
    };
    static BlurHooks& Blur();

    /// Whether any dialog is open.
    static bool IsOpend();

    virtual void Open();
    virtual void Close();
    /// Leaves the list; with the list empty the blur ends, even when this dialog was never in it.
    void CloseInternal();
    void SetMaskActive(bool isActive);

    void OnDestroyed() override;

protected:
    void Initialize() override {}
    virtual void OnOpenFirst();
    virtual void OnCloseLast();

    Ref<SceneObject> m_mask;

    REFLECT(UIDepthOfField, KuiPanel, m_mask)
};

}  // namespace Korvex
