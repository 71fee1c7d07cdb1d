/*
 * Edits a line or block of text from keystrokes while it has the focus. OnSelect starts and stops
 * the Edit routine, which passes each frame's strokes to Apply; changes of text end in Store,
 * which redraws and reports. The value is held as UTF-8 but edited as code points, and
 * m_CaretIndex counts those. The limit counts UTF-16 units instead, so the two must not be mixed.
 */
#include "engine/widgets/controls/TextInput.h"

#include <utf8.h>

#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/pointer/Pointer.h"

namespace Engine {
namespace {

constexpr char32_t kMask = U'●';
constexpr float kPlaceholderAlpha = 0.45f;
constexpr float kBlinkSeconds = 1;

std::u32string Decode(const std::string& text) {
    // Invalid bytes are replaced first, because the conversion throws on them.
    return utf8::utf8to32(utf8::replace_invalid(text));
}

int Utf16Units(char32_t code) {
    return code > 0xffff ? 2 : 1;
}

/// Cuts the text to a number of UTF-16 units, never through a character.
std::u32string Cut(std::u32string text, int units) {
    // With 3 units, a letter and a character of two units both fit. With 2 units only the letter
    // stays, as the next would leave -1. Zero or fewer units give an empty text.
    size_t length = 0;
    while (length < text.size() && (units -= Utf16Units(text[length])) >= 0) ++length;
    text.resize(length);
    return text;
}

}  // namespace

REGISTER(TextInput)

void TextInput::OnEnabled() {
    Redraw();
}

void TextInput::OnDisabled() {
    SetFocus(false);
    // Called directly as well, so editing ends even if the selection has already moved elsewhere.
    // If the focus is already gone it returns at once.
    OnSelect(false);
}

void TextInput::SetValue(const std::string& value) {
    const std::u32string text = m_Limit > 0 ? Cut(Decode(value), m_Limit) : Decode(value);
    // An unchanged text is not stored, which spares the handlers and leaves the caret where it is.
    if (utf8::utf32to8(text) != m_Value) Store(text, text.size());
}

void TextInput::SetLimit(int limit) {
    m_Limit = limit;
    // Storing the value again cuts it to the new limit.
    SetValue(m_Value);
}

void TextInput::SetMasked(bool masked) {
    m_Masked = masked;
    Redraw();
}

void TextInput::SetPlaceholder(const std::string& placeholder) {
    m_Placeholder = placeholder;
    Redraw();
}

void TextInput::SetFocus(bool focus) {
    if (focus) {
        Pointer::SetSelected(Object());
    } else if (Pointer::Selected() == Ref<SceneObject>(Object())) {
        Pointer::SetSelected(nullptr);
    }
}

void TextInput::OnSelect(bool selected) {
    if (selected == m_Focused) return;
    m_Focused = selected;
    Input::SetWantsText(selected);
    m_CaretIndex = Decode(m_Value).size();
    m_Editing.Stop();
    if (selected) m_Editing = StartRoutine(Edit());
    Redraw();
}

void TextInput::Submit() {
    // The focus is given up before the handlers run, so one that focuses an input again is not
    // undone.
    SetFocus(false);
    m_OnSubmit(this);
    Submitted.Raise();
}

Routine TextInput::Edit() {
    for (float idle = 0;; idle += Time::UnscaledDelta()) {
        co_await NextFrame{};
        for (const Input::Keystroke& stroke : Input::Keystrokes()) {
            // A stroke may submit and so end the focus; those after it in the same frame are then
            // dropped.
            if (m_Focused) Apply(stroke);
            idle = 0;
        }
        Redraw();
        // Redraw has just shown the caret, and this hides it in the second half of each second:
        // shown at 0.3 s idle, hidden at 0.7 s. A keystroke resets the time, so the caret is
        // visible while typing.
        if (m_Caret && Math::Repeat(idle, kBlinkSeconds) > kBlinkSeconds / 2) m_Caret->SetAlpha(0);
    }
}

void TextInput::Apply(const Input::Keystroke& stroke) {
    if (!stroke.text.empty()) return Insert(stroke.text);
    if (!Input::Composition().empty()) return;  // the keys are the input method's

    std::u32string text = Decode(m_Value);
    const size_t caret = m_CaretIndex;
    switch (stroke.key) {
        case Key::Return: return m_Multiline ? Insert("\n") : Submit();
        case Key::Backspace:
            if (caret > 0) Store(text.erase(caret - 1, 1), caret - 1);
            break;
        case Key::Delete:
            if (caret < text.size()) Store(text.erase(caret, 1), caret);
            break;
        // The comparison counts as 0 or 1, so the unsigned index cannot wrap below zero, nor pass
        // the end in the next case.
        case Key::Left: m_CaretIndex -= caret > 0; break;
        case Key::Right: m_CaretIndex += caret < text.size(); break;
        case Key::Home: m_CaretIndex = 0; break;
        case Key::End: m_CaretIndex = text.size(); break;
        default: break;
    }
}

void TextInput::Insert(const std::string& typed) {
    std::u32string text = Decode(m_Value);
    std::u32string added = Decode(typed);
    // Control characters such as tabs are dropped; a line break stays only in a multiline input.
    std::erase_if(added, [&](char32_t code) { return code < U' ' && !(code == U'\n' && m_Multiline); });
    if (m_Limit > 0) {
        // New text gets only the room that is left, so what is already there is not pushed out.
        // With a limit of 10 and 8 units used, "abc" becomes "ab".
        int room = m_Limit;
        for (const char32_t code : text) room -= Utf16Units(code);
        added = Cut(added, room);
    }
    if (!added.empty()) Store(text.insert(m_CaretIndex, added), m_CaretIndex + added.size());
}

void TextInput::Store(const std::u32string& text, size_t caret) {
    // Value and caret change together before anything is drawn or reported, so handlers see a
    // matching pair.
    m_Value = utf8::utf32to8(text);
    m_CaretIndex = caret;
    Redraw();
    m_OnChange.Call(Value(m_Value), this);
    Changed.Raise();
}

void TextInput::Redraw() {
    if (m_Caret) m_Caret->SetAlpha(m_Focused ? 1 : 0);
    if (!m_Label) return;
    std::u32string shown = Decode(m_Value);
    const std::u32string composing = m_Focused ? Decode(Input::Composition()) : U"";
    // The unfinished composition is only shown and does not enter the value. The index is clamped
    // because inserting past the end throws.
    shown.insert(Math::Min(m_CaretIndex, shown.size()), composing);
    // Masking comes after the insertion, so the composition is hidden too, and one mask per code
    // point keeps the caret index valid.
    if (m_Masked) shown.assign(shown.size(), kMask);

    const bool placeholder = shown.empty() && !m_Focused;
    m_Label->SetMarkup(false);
    m_Label->SetText(placeholder ? m_Placeholder : utf8::utf32to8(shown));
    m_Label->SetAlpha(placeholder ? kPlaceholderAlpha : 1);
    if (m_Caret && m_Focused) {
        // The caret stands after the composition: at index 3 with two composed characters it takes
        // the left edge of cell 5.
        const Rect cell = m_Label->CharacterRect(m_CaretIndex + composing.size());
        m_Caret->Object().SetPosition(m_Label->Object().TransformPoint({cell.x, cell.Center().y}));
    }
}

}  // namespace Engine
