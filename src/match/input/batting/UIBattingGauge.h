#pragma once

#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

/// Beside the batting panel after a missed swing: an early or a late effect, centred over the strike area.
class UIBattingGauge final : public KuiPanel {
public:
    static constexpr const char* kEffectBundle = "Effects/ef-InGame";
    static constexpr const char* kEarlyEffect = "ef-11021";
    static constexpr const char* kLateEffect = "ef-11022";
    static constexpr int kEffectLayer = 9;

    void Show() override;
    void Hide() override;
    void UpdateAnchor();
    void Play(bool early) { PlayEffect(early); }
    void PlayEffect(bool early);

    void OnDestroyed() override;

protected:
    void Initialize() override;

private:
    Ref<KuiAnimationPlayer> m_Player;
    Vector3 m_BaseRootPosition;
    Ref<SceneObject> m_efEarly;
    Ref<SceneObject> m_efLate;

    REFLECT(UIBattingGauge, KuiPanel)
};

}  // namespace Korvex
