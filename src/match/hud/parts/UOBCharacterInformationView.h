#pragma once

#include "engine/math/Vector3.h"
#include "src/ui/panel/KuiObject.h"

namespace Korvex {

/// A character's information part that slides out of the screen a moment after each show: to the left, or to the
/// right when `right` is set. Every show starts again from where the part stood when it was created.
class UOBCharacterInformationView final : public KuiObject {
public:
    static constexpr float kLeaveX = -600;
    static constexpr float kRightMargin = 200;
    static constexpr float kDelay = 2.0f;
    static constexpr float kDuration = 1.15f;

    void Show() override;

protected:
    void Initialize() override;

private:
    bool right = false;
    Vector3 m_BasePosition;

    REFLECT(UOBCharacterInformationView, KuiObject, right)
};

}  // namespace Korvex
