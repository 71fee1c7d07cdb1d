#pragma once

#include "engine/tween/Tween.h"
#include "src/data/records/RecordsFwd.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Label;
class TextureWidget;
}  // namespace Engine

namespace Korvex {

class AppUITexture;

/// The end report's header: the player's name, position, club logo, year, season and back number slide in from the
/// right.
class UICareerMonthPlayerHeader final : public KuiPanel {
public:
    /// The x from which the header slides in.
    static constexpr float InitPos = 1000;
    static constexpr float kSlideSeconds = 0.2F;

    void Play(const CardPtr& data, Action onComplete);
    /// Completes the slide at once, its end action included.
    void Skip();
    bool IsPlaying() const { return m_IsPlaying; }
    void Show() override;
    void ResetPosition();

    /// "SEASON." and the part of the year (1 for a whole year), and the year, of a season number.
    static std::string SeasonText(int season);
    static std::string YearText(int season);

protected:
    void Initialize() override {}

private:
    void OnComplete();
    void LoadBackNumber(int team, const std::string& number);

    Ref<Engine::Label> m_positionLabel;
    Ref<SceneObject> m_headerRoot;
    Ref<Engine::Label> m_nameLabel;
    Ref<AppUITexture> m_TeamIcon;
    Ref<Engine::Label> m_Year;
    Ref<Engine::Label> m_Season;
    Ref<Engine::TextureWidget> m_NumberTexture;
    /// Receives the chest numbers, which the header does not show.
    Ref<Engine::TextureWidget> m_DummyTexture;
    Engine::Sequence m_animationSequesnce;
    Action m_onComplete;
    bool m_IsPlaying = false;

    REFLECT(UICareerMonthPlayerHeader, KuiPanel, m_positionLabel, m_headerRoot, m_nameLabel, m_TeamIcon, m_Year,
            m_Season, m_NumberTexture, m_DummyTexture)
};

}  // namespace Korvex
