#pragma once

#include "src/ui/registry/GameUI.h"

namespace Korvex {

NAMED_ENUM(CareerMonthUIType, int, Commentary, TutorialSkipButton, Num)

/// The screen registry of the career month screens. The opening-start scene uses it for its commentary window and
/// the skip button.
class CareerMonthUIManager final : public GameUI<CareerMonthUIManager, CareerMonthUIType> {
public:
    using UIType = CareerMonthUIType;

    /// Adds the opening's commentary window and the tutorial skip button, set up and hidden.
    void SetupOpening();

private:
    Ref<KuiPanel> AddIfMade(UIType type, const char* name);

    REFLECT(CareerMonthUIManager, SceneUI)
};

}  // namespace Korvex
