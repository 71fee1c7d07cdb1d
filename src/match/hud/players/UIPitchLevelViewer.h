#pragma once

#include "src/avatar/AvatarConstants.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Camera;
class Label;
}  // namespace Engine

namespace Korvex {

class PlayerInfo;
class UIOPitcherLevelView;

/// Beside the pitcher while the user bats: his speed and, by direction of break, how strong each of his pitches is,
/// drawn as the batter sees them. It stands at a bone of the pitcher as the match camera shows him, placed at each
/// show.
class UIPitchLevelViewer final : public KuiPanel {
public:
    void Show() override;
    /// Hides the panel once the pitch is on its way.
    void PlayOutAnimation() { Hide(); }
    void PlaySoulValueEffect(int value);

protected:
    void Initialize() override;

private:
    void UpdateViewer(const PlayerInfo& player);
    void UpdatePosition();
    /// The x of the panel's centre at height `y` moved in as far as needed for the whole panel to stay in the picture,
    /// clear of the chat button of a real-time match.
    float KeepOnScreen(const Engine::Camera& uiCamera, float x, float y) const;

    Ref<UIOPitcherLevelView> m_Viewer;
    Ref<Engine::Label> m_LbBaseSpeed;
    bool m_IsSetuped = false;
    KorvexBodyBones m_TargetBone = KorvexBodyBones::Head;
    Vector3 m_TargetOffset{0, 0, 0};

    REFLECT(UIPitchLevelViewer, KuiPanel, m_Viewer, m_LbBaseSpeed, m_TargetBone, m_TargetOffset)
};

}  // namespace Korvex
