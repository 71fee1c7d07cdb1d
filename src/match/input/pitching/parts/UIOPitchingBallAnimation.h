#pragma once

#include <optional>

#include "src/data/baseball/MatchEnums.h"
#include "src/data/baseball/PitchType.h"
#include "src/data/state/GameParameterConfigData.h"
#include "src/ui/panel/KuiObject.h"

namespace Korvex {

class KuiAnimationPlayer;

/// The ball mark over the strike area: it follows the pitched ball from the release to the aimed point, and after the
/// timing decision plays an animation whose ball size tells how precise the timing was.
///
/// It hides by moving the mark far up rather than switching it off, so that its animations keep running.
class UIOPitchingBallAnimation final : public KuiObject {
public:
    /// How far up the hidden mark waits, in world units.
    static constexpr float HIDE_OFS_Y = 10000;

    void Initialize() override;
    void Show() override;
    void Hide() override;
    void SetPosition(const Vector3& position);
    void PlayBallTween(PitchType type, const Vector3& vInit, const Vector3& vEnd);
    void UpdateBallTween();
    void StopAnimation();
    void PlayAdjustAnimation(PitchingTimingResult result, Action oncomplete);
    int GetTimingResultBallSize(PitchingTimingResult result) const;

    bool IsHidden() const { return m_isHide; }
    bool IsPlayBallTween() const { return m_IsPlayBallTween; }

private:
    Ref<SceneObject> m_RootAdjIcon;
    Ref<KuiAnimationPlayer> m_PlayerAdjIcon;
    Vector3 m_InitPosition{0, 0, 0};
    Vector3 m_FinalPosition{0, 0, 0};
    bool m_IsPlayBallTween = false;
    bool m_IsInitialized = false;
    std::optional<GameParameterConfigData> m_ConfigTimingResultSize;
    bool m_isHide = false;

    REFLECT(UIOPitchingBallAnimation, KuiObject, m_RootAdjIcon)
};

}  // namespace Korvex
