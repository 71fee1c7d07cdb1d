#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Testing {

/// The lobby's running-match screen and the waiting panel, and the league result's medal dialog and bonus dialog, a
/// page at a time, over made-up data and without a server: "Next" turns the page.
class PvpScreenGallery final : public Engine::Component {
public:
    void OnStarted() override;
    void OnNext();

private:
    void ShowPage();
    Engine::Ref<Engine::SceneObject> Make(const Engine::Ref<Engine::SceneObject>& original);

    Engine::Ref<Engine::SceneObject> m_Participant;
    Engine::Ref<Engine::SceneObject> m_Wait;
    Engine::Ref<Engine::SceneObject> m_Medal;
    Engine::Ref<Engine::SceneObject> m_Bonus;
    Engine::Ref<Engine::SceneObject> m_Screen;
    Engine::Ref<Engine::Label> m_Caption;
    int m_PageIndex = 0;
    std::vector<Engine::Ref<Engine::SceneObject>> m_Made;

    REFLECT(PvpScreenGallery, Component, m_Participant, m_Wait, m_Medal, m_Bonus, m_Screen, m_Caption, OnNext)
};

}  // namespace Testing
