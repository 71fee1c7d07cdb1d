#include "src/outgame/dugout/ui/DugoutButton.h"

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/ScrollView.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

REGISTER(DugoutButton)

namespace {

/// The scroll view that the engine itself hands the drags of `object` to: the nearest one above its parent.
Ref<Engine::ScrollView> ListAbove(const SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    return parent ? parent->GetComponentInParent<Engine::ScrollView>() : nullptr;
}

}  // namespace

void DugoutButton::OnCreated() {
    m_Button = Object().GetComponent<Engine::Button>();
    if (m_Button && m_ButtonType != DugoutButtonType::Noop) {
        m_Button->Clicked.Add(Bind(this, [this] {
            if (m_LongPress) return;
            if (const Ref<DugoutUI> ui = DugoutUI::I()) ui->OnPushButton(Ref<DugoutButton>(this));
        }));
    }
}

void DugoutButton::OnStarted() {
    Refresh();
}

void DugoutButton::Refresh() {
    m_Panel = Object().GetComponentInParent<KuiPanel>(Inactive::Include);
}

std::function<void()> DugoutButton::Method() {
    if (m_Method) return m_Method;
    if (m_MethodName.empty() || !m_Panel) return {};
    const Ref<KuiPanel> panel = m_Panel;
    const Ref<DugoutButton> self(this);
    const std::string name = m_MethodName;
    if (!panel->Reflect().HasMethod(name)) return {};
    m_Method = [panel, self, name] {
        if (!panel || !self) return;
        Engine::Argument argument;
        argument.object = Ref<Referable>(self.Get());
        panel->Reflect().Call(name, argument);
    };
    return m_Method;
}

void DugoutButton::OnPress(bool pressed) {
    if (pressed) {
        m_DragScrollView = Object().GetComponentInParent<Engine::ScrollHandle>();
        m_LongPress = false;
    }
    if (m_DragScrollView) m_DragScrollView->OnPress(pressed);
}

void DugoutButton::OnClick() {
    // The toolkit button's click arrives through its own event, which a disabled button does not raise.
}

void DugoutButton::OnLongPress() {
    const Ref<DugoutUI> ui = DugoutUI::I();
    m_LongPress = ui && ui->OnLongPushButton(Ref<DugoutButton>(this));
}

void DugoutButton::OnDragStart() {
    if (m_DragScrollView) m_DragScrollView->OnDragStart();
}

void DugoutButton::OnDrag(Vector2 delta) {
    if (!m_DragScrollView) return;
    // A drag area whose view the engine already drags from here is not dragged twice.
    const Ref<Engine::ScrollView> list = ListAbove(Object());
    if (list && list == m_DragScrollView->GetScrollView()) return;
    m_DragScrollView->OnDrag(delta);
}

void DugoutButton::OnDragEnd() {
    if (!m_DragScrollView || !m_Button || !m_Button->IsEnabled()) return;
    m_Button->SetEnabled(false);
    StartRoutine(EnableNextFrame());
}

Routine DugoutButton::EnableNextFrame() {
    co_await Engine::NextFrame();
    if (m_Button) m_Button->SetEnabled(true);
}

}  // namespace Korvex
