#pragma once

#include <functional>
#include <string>

#include "engine/widgets/pointer/PointerTarget.h"
#include "src/Prelude.h"
#include "src/outgame/dugout/DugoutDirector.h"

namespace Engine {
class Button;
class ScrollHandle;
}  // namespace Engine

namespace Korvex {

class KuiPanel;

/// The component on every dugout button. Presses and drags go on to the drag area above it, so that a list scrolls
/// from its buttons too; clicks and long presses go to the screen registry, which acts by the button's kind. A long
/// press that a screen takes swallows the click that ends it.
class DugoutButton final : public Component, public Engine::PointerTarget {
public:
    NESTED_ENUM(DugoutButtonType, int, Noop = 0, ChangeState = 1, Chara = 2, CharaPage = 3, CharaDetail = 4,
                Method = 99)

    DugoutButtonType ButtonType() const { return m_ButtonType; }
    void SetButtonType(DugoutButtonType type) { m_ButtonType = type; }
    DugoutDirector::State ChangeState() const { return m_ChangeState; }
    void SetChangeState(DugoutDirector::State state) { m_ChangeState = state; }
    int Index() const { return m_Index; }
    void SetIndex(int index) { m_Index = index; }
    const std::string& MethodName() const { return m_MethodName; }
    Ref<Engine::Button> Button() const { return m_Button; }
    /// The nearest panel on the button's object or above it.
    Ref<KuiPanel> Panel() const { return m_Panel; }
    /// The panel's method that the name gives, taking this button; none when there is no such method. A found method
    /// is remembered.
    std::function<void()> Method();
    /// Looks for the panel again.
    void Refresh();

    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnLongPress() override;
    void OnDragStart() override;
    void OnDrag(Vector2 delta) override;
    void OnDragEnd() override;

    void OnCreated() override;
    void OnStarted() override;

private:
    Routine EnableNextFrame();

    DugoutButtonType m_ButtonType = DugoutButtonType::Noop;
    DugoutDirector::State m_ChangeState = DugoutDirector::State::Ready;
    std::string m_MethodName;
    int m_Index = 0;
    Ref<Engine::Button> m_Button;
    Ref<KuiPanel> m_Panel;
    std::function<void()> m_Method;
    Ref<Engine::ScrollHandle> m_DragScrollView;
    bool m_LongPress = false;

    REFLECT(DugoutButton, Component, m_ButtonType, m_ChangeState, m_MethodName, m_Index)
};

}  // namespace Korvex
