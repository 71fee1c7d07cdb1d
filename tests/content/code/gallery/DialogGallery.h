#pragma once

#include <memory>
#include <queue>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Korvex {
struct PopupModel;
}

namespace Testing {

/// The system overlays and dialogs, one page a second, as the game's own overlay manager shows them: the download
/// bar, the loading indicator, a message with one answer and with two, the error box with a link to support, the box
/// that asks for a text, the one-line notice, the request for a review and the in-app browser. A dialog covers any
/// button, so the pages turn by themselves and a script takes a picture of each.
class DialogGallery final : public Engine::Component {
public:
    static constexpr float kPageSeconds = 1.0F;

    void OnStarted() override;
    int Page() const { return m_PageIndex; }

private:
    Engine::Routine TurnPages();
    void ShowPage();
    void ClearPage();

    int m_PageIndex = 0;
    Engine::Ref<Engine::SceneObject> m_Screen;
    Engine::Ref<Engine::SceneObject> m_Browser;
    Engine::Ref<Engine::SceneObject> m_Window;
    std::queue<std::shared_ptr<Korvex::PopupModel>> m_Popups;

    REFLECT(DialogGallery, Component, m_Screen, m_PageIndex)
};

}  // namespace Testing
