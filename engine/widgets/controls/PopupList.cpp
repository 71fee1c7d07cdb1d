/*
 * Builds a list of rows when opened and destroys it when closed, so nothing of it exists in
 * between. The list hangs under one new panel object, m_List, which also tells whether it is open.
 * Beneath the rows lies a large invisible button that closes the list, and each row closes it and
 * passes its text to SetValue. SetValue is the one place that updates the label and reports a
 * change.
 */
#include "engine/widgets/controls/PopupList.h"

#include "engine/widgets/Builder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/controls/Button.h"

namespace Engine {
namespace {

constexpr int kDepthAbovePanel = 50;
constexpr int kMargin = 8;
constexpr int kTextInset = 24;

}  // namespace

REGISTER(PopupList)

void PopupList::OnEnabled() {
    if (m_Label) m_Label->SetText(m_Value);
}

void PopupList::SetValue(const std::string& value) {
    if (value == m_Value) return;
    m_Value = value;
    if (m_Label) m_Label->SetText(m_Value);
    m_OnChange.Call(Value(m_Value), this);
    Changed.Raise();
}

int PopupList::SelectedIndex() const {
    // Among equal items the first is found, whichever row was clicked.
    const auto found = std::ranges::find(m_Items, m_Value);
    return found == m_Items.end() ? -1 : static_cast<int>(found - m_Items.begin());
}

bool PopupList::IsOpen() const {
    return static_cast<bool>(m_List);
}

void PopupList::Open() {
    const Ref<Widget> own = Object().GetComponent<Widget>();
    Ref<Panel> host = own ? own->GetPanel() : nullptr;
    if (IsOpen() || m_Items.empty() || !host) return;
    // The depth comes from the nearest panel, before the climb out of clipping panels. The list
    // thus escapes the clipping and still lies above the panel it was opened from.
    const int depth = host->Depth() + kDepthAbovePanel;
    while (host->Clips() && host->ParentPanel()) host = host->ParentPanel();

    const Ref<Panel> panel = AddChild<Panel>(host->Object(), "PopupList");
    panel->SetDepth(depth);
    m_List = panel->Object();

    const Ref<Widget> outside = AddChild<Widget>(m_List, "Outside");
    outside->SetSize(2 * UIRoot::kHeight, 2 * UIRoot::kHeight);
    const Ref<Button> dismiss = outside->Object().AddComponent<Button>();
    dismiss->Clicked.Add(this, &PopupList::Close);

    const Rect anchor = own->RectIn(m_List);
    const int width = Math::RoundToInt(anchor.width);
    // Three rows of 80 make 3 * 80 + 2 * 8 = 256.
    const int height = m_RowHeight * static_cast<int>(m_Items.size()) + 2 * kMargin;
    // The list goes below when the widget is in the upper half or the height fits beneath it. For
    // a widget from y 100 to 160 and a height of 256, the top is 92 below it, or 424 above it,
    // which leaves the lower edge at 168.
    const bool below = anchor.Center().y > 0 || anchor.y - height > -UIRoot::kHeight / 2;
    const float top = below ? anchor.y - kMargin : anchor.YMax() + kMargin + height;
    const auto addSprite = [&](const std::string& name, const std::string& sprite, float y, int inset, int rowHeight) {
        const Ref<Sprite> added = AddChild<Sprite>(m_List, name);
        added->SetSpriteName(sprite);
        added->SetSize(width - 2 * inset, rowHeight);
        // The given y is a top edge, while the sprite is placed by its centre, hence the half
        // height.
        added->Object().SetLocalPosition({anchor.Center().x, y - rowHeight * 0.5f});
        return added;
    };
    addSprite("Background", m_Background, top, 0, height);

    for (int index = 0; const std::string& item : m_Items) {
        const Ref<Sprite> row = addSprite("Item" + std::to_string(index), item == m_Value ? m_Highlight : "",
                                          top - kMargin - index * m_RowHeight, kMargin, m_RowHeight);
        // The text is captured by value, since the row outlives this loop. Closing comes first, so
        // change handlers find the list closed and may open it again.
        row->Object().AddComponent<Button>()->Clicked.Add(this, [this, item] {
            Close();
            SetValue(item);
        });
        const Ref<Label> label = AddChild<Label>(row->Object(), "Label");
        label->SetSize(width - 2 * kTextInset, m_RowHeight);
        label->SetAlign(TextAlign::Left);
        if (m_Label) label->SetFontSize(m_Label->FontSize());
        label->SetText(item);
        ++index;
    }
}

void PopupList::Close() {
    if (!m_List) return;
    m_List->SetActive(false);
    // The reference is emptied before the object is destroyed, so a repeated Close does nothing.
    Destroy(std::exchange(m_List, nullptr));
}

}  // namespace Engine
