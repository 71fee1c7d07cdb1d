#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/widgets/pointer/PointerTarget.h"

namespace Engine {

class Label;
class Widget;

/// Text that the player edits. It has the focus from a press on its widget until a press elsewhere or a submit.
class TextInput final : public Component, public PointerTarget {
public:
    /// Also for changes made by code.
    Event<> Changed;
    Event<> Submitted;

    const std::string& GetValue() const { return m_Value; }
    void SetValue(const std::string& value);
    /// In UTF-16 units; 0 is no limit.
    int Limit() const { return m_Limit; }
    void SetLimit(int limit);
    /// Whether Return breaks the line; otherwise it submits.
    void SetMultiline(bool multiline) { m_Multiline = multiline; }
    /// Shows a dot for each character.
    void SetMasked(bool masked);
    /// Shown dimmed while there is neither text nor focus.
    void SetPlaceholder(const std::string& placeholder);
    Ref<Label> GetLabel() const { return m_Label; }

    bool HasFocus() const { return m_Focused; }
    void SetFocus(bool focus);
    void Submit();

    void OnSelect(bool selected) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Routine Edit();
    void Apply(const Input::Keystroke& stroke);
    void Insert(const std::string& text);
    void Store(const std::u32string& text, size_t caret);
    void Redraw();

    std::string m_Value;
    std::string m_Placeholder;
    int m_Limit = 0;
    bool m_Multiline = false;
    bool m_Masked = false;
    Ref<Label> m_Label;
    Ref<Widget> m_Caret;
    Handler m_OnChange;
    Handler m_OnSubmit;

    size_t m_CaretIndex = 0;  ///< In characters.
    bool m_Focused = false;
    RoutineHandle m_Editing;

    REFLECT(TextInput, Component, m_Value, m_Placeholder, m_Limit, m_Multiline, m_Masked, m_Label, m_Caret, m_OnChange,
            m_OnSubmit)
};

}  // namespace Engine
