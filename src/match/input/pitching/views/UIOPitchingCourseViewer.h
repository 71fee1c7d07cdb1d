#pragma once

#include "src/data/baseball/BaseballEnums.h"
#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

class KuiAnimationPlayer;

/// A pitcher-side course display: a rank letter for each direction of break and animations for entering, waiting,
/// choosing a course, swiping and a soul effect.
class UIOPitchingCourseViewer final : public KuiObject {
public:
    struct PitchParts {
        Ref<Engine::Sprite> SprRank;
        Ref<Engine::Label> LbAddPoint;

        REFLECT_RECORD(PitchParts, void, SprRank, LbAddPoint)
    };

    void Initialize() override;
    void SetActive(bool value) { Object().SetActive(value); }
    void SetPosition(const Vector3& position) { Object().SetPosition(position); }
    void UpdatePitchView();
    void UpdatePitchViewInternal(const PitchParts& parts, Baseball::Rank rank);
    static bool CheckEnableCourse(int pitchtype) { return pitchtype > 0; }
    void PlayWaitIdle();
    void PlayIn(Action onComplete);
    void PlayInInternal(Action onComplete);
    void PlayOut();
    void PlaySelect(int direction, Action onComplete);
    void PlaySwipe(float swipeAngle);
    void PlaySoulEffect(int value);

private:
    Ref<KuiAnimationPlayer> m_MyPlayer;
    PitchParts m_LeftParts;
    PitchParts m_LeftDownParts;
    PitchParts m_DownParts;
    PitchParts m_RightDownParts;
    PitchParts m_RightParts;

    REFLECT(UIOPitchingCourseViewer, KuiObject, m_LeftParts, m_LeftDownParts, m_DownParts, m_RightDownParts,
            m_RightParts)
};

}  // namespace Korvex
