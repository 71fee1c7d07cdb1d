#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Bundle;
class Label;
}  // namespace Engine

namespace Testing {

/// The match's effects on their own, a page at a time, straight from the packed effect bundles: the interface's
/// banners on one page, the home-run productions on others, the ballpark's bursts and markers on the last. "Next"
/// turns the page and plays them again.
class EffectGallery final : public Engine::Component {
public:
    void OnStarted() override;
    void OnNext();
    int Page() const { return m_PageIndex; }

private:
    void ShowPage();

    Engine::Ref<Engine::SceneObject> m_Screen;
    Engine::Ref<Engine::SceneObject> m_Field;
    Engine::Ref<Engine::Label> m_Caption;
    int m_PageIndex = 0;
    std::vector<std::shared_ptr<Engine::Bundle>> m_Bundles;
    std::vector<Engine::Ref<Engine::SceneObject>> m_Made;

    REFLECT(EffectGallery, Component, m_Screen, m_Field, m_Caption, m_PageIndex, OnNext)
};

}  // namespace Testing
