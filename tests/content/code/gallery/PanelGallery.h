#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Testing {

/// The match's batting and fielding panels on one screen, a page at a time, without a match behind them: each page
/// makes its panels from their templates, shows them and puts them in a typical state. "Next" turns the page.
class PanelGallery final : public Engine::Component {
public:
    void OnStarted() override;
    void OnNext();
    int Page() const { return m_PageIndex; }

private:
    void ShowPage();
    void ShowPitching();
    Engine::Ref<Engine::SceneObject> Make(const Engine::Ref<Engine::SceneObject>& original);

    std::vector<Engine::Ref<Engine::SceneObject>> m_Batting;
    std::vector<Engine::Ref<Engine::SceneObject>> m_Defense;
    Engine::Ref<Engine::SceneObject> m_Dialog;
    Engine::Ref<Engine::SceneObject> m_OptionDialog;
    std::vector<Engine::Ref<Engine::SceneObject>> m_Pitching;
    Engine::Ref<Engine::SceneObject> m_Screen;
    Engine::Ref<Engine::Label> m_Caption;
    int m_PageIndex = 0;
    std::vector<Engine::Ref<Engine::SceneObject>> m_Made;

    REFLECT(PanelGallery, Component, m_Batting, m_Defense, m_Dialog, m_OptionDialog, m_Pitching, m_Screen, m_Caption,
            m_PageIndex, OnNext)
};

}  // namespace Testing
