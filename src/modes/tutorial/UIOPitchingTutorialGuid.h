#pragma once

#include "src/ui/panel/KuiObject.h"

namespace Korvex {

class KuiAnimationPlayer;

/// A small animated guide of the pitching lesson.
class UIOPitchingTutorialGuid final : public KuiObject {
public:
    void SetActive(bool value);
    /// Shows the part and plays "Main"; `onComplete` when it is over.
    void PlayTutorial(Action onComplete);

protected:
    void Initialize() override;

private:
    Ref<KuiAnimationPlayer> m_MyPlayer;

    REFLECT(UIOPitchingTutorialGuid, KuiObject)
};

}  // namespace Korvex
