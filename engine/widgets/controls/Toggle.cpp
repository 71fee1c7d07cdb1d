/*
 * Keeps a list of the enabled toggles, so that switching one on first switches off the others of
 * its non-zero group, then stores the value, updates the marks and reports the change.
 */
#include "engine/widgets/controls/Toggle.h"

#include "engine/base/Reset.h"
#include "engine/widgets/Widget.h"

namespace Engine {
namespace {

Resettable<std::vector<Ref<Toggle>>> s_Enabled;
Resettable<Ref<Toggle>> s_Current;

}  // namespace

REGISTER(Toggle)

Ref<Toggle> Toggle::Current() {
    return *s_Current;
}

void Toggle::OnEnabled() {
    s_Enabled->push_back(this);
    ShowMarks();
}

void Toggle::OnDisabled() {
    std::erase(*s_Enabled, Ref<Toggle>(this));
}

void Toggle::ShowMarks() {
    if (m_OnMark) m_OnMark->SetAlpha(m_Value ? 1 : 0);
    if (m_OffMark) m_OffMark->SetAlpha(m_Value ? 0 : 1);
}

void Toggle::SetOn(bool on) {
    if (on == m_Value) return;
    if (on && m_Group != 0) {
        // Walks a copy, since handlers run by the nested SetOn may enable or disable toggles and
        // so alter the list.
        for (const Ref<Toggle>& other : std::vector(*s_Enabled)) {
            if (other && other != this && other->m_Group == m_Group) other->SetOn(false);
        }
    }
    m_Value = on;
    ShowMarks();
    // Put back afterwards, as a handler may switch another toggle and nest its report in this one.
    const Ref<Toggle> outer = std::exchange(*s_Current, this);
    Guarded([&] { m_OnChange.Call(Value(on), this); });
    Changed.Raise();
    *s_Current = outer;
}

void Toggle::OnClick() {
    if (!m_Value || m_Group == 0 || m_AllowNone) SetOn(!m_Value);
}

}  // namespace Engine
