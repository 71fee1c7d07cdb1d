#pragma once

#include "src/outgame/social/challenges/ChallengeDirector.h"
#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

/// The base of the challenge scene's panels: each is drawn for a state, and opens and closes with a completion.
class UIChallengePanelBase : public KuiPanel {
public:
    using KuiPanel::Draw;
    virtual void Draw(ChallengeDirector::State /*state*/) {}
    virtual void Open(Action onComplete) {
        if (onComplete) onComplete();
    }
    virtual void Close(Action onComplete) {
        if (onComplete) onComplete();
    }

    /// Lays out the anchors of every widget of the panel again.
    void UpdateWidgetsAnchor();
    /// The close button: leaves the scene unless changes are refused.
    void OnPushCloseButton();

protected:
    void Initialize() override {}

    REFLECT(UIChallengePanelBase, KuiPanel, OnPushCloseButton)
};

}  // namespace Korvex
