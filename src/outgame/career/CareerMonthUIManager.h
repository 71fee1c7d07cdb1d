#pragma once

#include <memory>

#include "src/ui/registry/GameUI.h"

namespace Engine {
class Texture;
class TextureWidget;
}  // namespace Engine

namespace Korvex {

NAMED_ENUM(CareerMonthUIType, int, Commentary, PlayerHeader, Record, TotalRecord, Result, Next, Experience,
           TutorialSkipButton, Num)

/// The screen registry of the career's end report. The opening-start scene uses it for its commentary window and
/// the skip button.
class CareerMonthUIManager final : public GameUI<CareerMonthUIManager, CareerMonthUIType> {
public:
    using UIType = CareerMonthUIType;
    static constexpr float kCaptureFadeSeconds = 0.5F;

    /// Declares and loads the end report's screens, reporting progress from `start` to `end`.
    Routine Setup(float start, float end);
    /// Adds the opening's commentary window and the tutorial skip button, set up and hidden.
    void SetupOpening();
    static void UpdateLoadingProgres(float start, float end, float rate);
    /// Makes the still of the scene and sets every screen up.
    void PostSetup();
    /// Shows a still of the scene as it is now and fades it out, so that the next view shows through it.
    void SceneCaptureFade();

protected:
    void Initialize() override;

private:
    Ref<KuiPanel> AddIfMade(UIType type, const char* name, int layer = UI::kLayer2D);

    Ref<Engine::TextureWidget> m_caputureTexture;
    std::shared_ptr<Engine::Texture> m_captureTexture2d;

    REFLECT(CareerMonthUIManager, SceneUI, m_caputureTexture)
};

}  // namespace Korvex
