/*
 * Draws an immediate-mode interface by running each drawer's OnGui twice a frame. The measuring
 * pass records groups and their natural sizes; the placing pass walks the same groups in the same
 * order, hands out rectangles, handles the pointer and draws. OnGui must therefore make the same
 * layout calls in both passes. Widgets are pooled in layers and reused from frame to frame, and
 * those not used in a frame are hidden. The passes share the one State behind S(), and layout is
 * in screen pixels from the top-left corner until Draw turns it into interface units.
 */
#include "engine/gui/Gui.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Builder.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/UIRoot.h"

namespace Engine::Gui {
namespace {

/// Room between neighbours in a group, and inside a control around its text.
constexpr float kSpacing = 4;
constexpr float kPadding = 6;
// The depth of the first layer; each further layer taken in a frame lies one higher.
constexpr int kPanelDepth = 30000;
/// A press that moves this far is a drag of the scroll view beneath, not a click.
constexpr float kDragPixels = 16;

constexpr Color kButtonColor(0.30f, 0.30f, 0.30f, 0.92f);
constexpr Color kPressedColor(0.48f, 0.48f, 0.48f, 0.92f);
constexpr Color kSelectedColor(0.14f, 0.14f, 0.14f, 0.96f);
constexpr Color kFieldColor(0.10f, 0.10f, 0.10f, 0.92f);
constexpr Color kTabTextColor(1.0f, 0.92f, 0.016f, 1.0f);
constexpr Color kTabBackground(0.2f, 0.2f, 0.2f, 1.0f);

/// One place in a group, as the measuring pass found it.
struct Entry {
    // In pixels. BeginHorizontal and BeginVertical put -1 here for a size not set, and EndGroup
    // replaces it with the size of the contents.
    float minWidth = 0;
    float minHeight = 0;
    // In a row the entry shares the spare width; in a column it takes the column's whole width.
    bool expandWidth = false;
    // Shares the spare room along the group, whichever way the group runs.
    bool isFlexible = false;
};

/// A group of the measuring pass: its entries and its own natural size.
struct Group {
    bool isHorizontal = false;
    std::vector<Entry> entries;
    float width = 0;
    float height = 0;
    /// The entry that stands for this group in its parent, or -1 for an area.
    int parent = -1;
    // The place in the parent's `entries`. Indices are kept here, not pointers, because both
    // vectors grow while measuring.
    int parentEntry = -1;
};

/// A group being placed: the rectangles of its entries.
struct Placing {
    int group = -1;
    std::vector<Rect> rects;
    size_t next = 0;
    bool isScroll = false;
};

/// A background and a text, kept between frames under one panel.
struct Item {
    Ref<TextureWidget> back;
    Ref<Engine::Label> text;
};

/// A panel with its items: the screen's own, or a scroll view's clipping one.
struct Layer {
    Ref<Panel> panel;
    std::vector<Item> items;
    // The items before this index belong to the current frame; RunFrame hides the rest.
    size_t used = 0;
};

// Lives on the host object and gives the interface its turn in the frame.
class GuiHost final : public Component {
protected:
    void OnLateFrame() override { RunFrame(); }

private:
    REFLECT(GuiHost, Component)
};

struct State {
    std::vector<Drawer*> drawers;
    bool isMeasuring = false;

    // Looks.
    Color background = Color::White;
    Color content = Color::White;
    int fontSize = kDefaultFontSize;

    // The measuring pass.
    std::vector<Group> groups;
    // Indices into `groups` of those still open, the innermost last.
    std::vector<int> measureStack;
    // The placing pass.
    size_t groupCursor = 0;
    std::vector<Placing> placeStack;
    // Draw puts its items into the last of these layers. The first is the screen's own and stays
    // until the pass ends.
    std::vector<size_t> layerStack;

    // The pointer.
    int nextId = 0;
    // Ids count from 1, so 0 here means that no control is pressed; the same holds for the next
    // two.
    int active = 0;
    int focused = 0;
    int scrolling = 0;
    Vector2 pressPoint;
    // Set by Click or by a scroll view, and cleared by the next press on a control. While it is
    // set, the release is no click.
    bool pressMoved = false;

    // Drawing.
    Ref<SceneObject> host;
    std::shared_ptr<Texture> white;
    Ref<Engine::Label> measure;
    std::vector<Layer> layers;
    size_t layersUsed = 0;
    int depth = 0;
    // What the last frame drew, in drawing order, for ShownTexts and RectOf.
    std::vector<std::pair<std::string, Rect>> shown;
};

State& S() {
    static State state;
    return state;
}

/// Screen pixels to interface units.
float UnitsPerPixel() {
    // On a screen half as high as kHeight each pixel is 2 units. The lower bound of 1 avoids a
    // division by zero.
    return static_cast<float>(UIRoot::kHeight) / static_cast<float>(std::max(1, Screen::Height()));
}

/// The pointer, from the top-left corner.
Vector2 Pointer() {
    const Vector2 position = Input::PointerPosition();
    // Input counts y from the bottom: on a screen 720 high, y 700 becomes 20.
    return {position.x, static_cast<float>(Screen::Height()) - position.y};
}

bool Contains(const Rect& rect, Vector2 point) {
    // The right and bottom edges are outside, so a point on the border of two adjoining cells
    // belongs to just one of them.
    return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y && point.y < rect.y + rect.height;
}

// Builds the host with its camera and measuring label, or does nothing while the host exists.
void EnsureHost() {
    State& s = S();
    if (s.host) return;
    // The old panels were children of the host that is gone, so their layers cannot be used again.
    s.layers.clear();
    s.host = SceneObject::Create("DeveloperInterface");
    s.host->KeepAcrossScenes();
    s.host->SetLayer(kLayer);
    s.host->AddComponent<UIRoot>();
    const Ref<Camera> camera = AddChild<Camera>(s.host, "Camera");
    camera->SetOrthographic(true);
    camera->SetDepth(kCameraDepth);
    // The camera sees this one layer alone, so each object created for the interface must be put
    // on it.
    camera->SetCullingMask(1 << kLayer);
    camera->SetClearMode(ClearMode::Depth);
    camera->Object().SetLocalPosition({0, 0, -1000});
    camera->SetNearClipPlane(0.01f);
    camera->SetFarClipPlane(10);
    s.white = std::make_shared<Texture>(Image(2, 2, Color32(255, 255, 255, 255)));
    s.measure = AddChild<Engine::Label>(s.host, "Measure");
    // The label must not be squeezed into a box, as PrintedSize is to give the text's natural
    // width.
    s.measure->SetOverflow(Overflow::ResizeFreely);
    s.measure->SetAlpha(0);
    s.host->AddComponent<GuiHost>();
}

float TextWidth(std::string_view text) {
    State& s = S();
    EnsureHost();
    const float k = UnitsPerPixel();
    // Measures with the rounded font size that Draw uses, then divides by `k` to return pixels.
    s.measure->SetFontSize(std::max(1, static_cast<int>(std::lround(static_cast<float>(s.fontSize) * k))));
    s.measure->SetText(std::string(text));
    return s.measure->PrintedSize().x / k;
}

/// The layer for what is drawn next: the screen's own, or a new one clipped to `clip`.
size_t TakeLayer(const Rect* clip) {
    State& s = S();
    // Layers are reused in the order they are taken, and a new one is made only when a frame needs
    // more than those before it.
    if (s.layersUsed == s.layers.size()) {
        Layer layer;
        const Ref<SceneObject> object = SceneObject::Create("Layer" + std::to_string(s.layers.size()), s.host);
        object->SetLayer(kLayer);
        layer.panel = object->AddComponent<Panel>();
        s.layers.push_back(std::move(layer));
    }
    Layer& layer = s.layers[s.layersUsed];
    layer.used = 0;
    layer.panel->Object().SetActive(true);
    layer.panel->SetDepth(kPanelDepth + static_cast<int>(s.layersUsed));
    // RunFrame takes the unclipped layer first, so that is always layer 0; the later ones belong
    // to scroll views and get a new region each time.
    if (clip) {
        const float k = UnitsPerPixel();
        // The panel counts from the middle of the screen with y up. On 800 by 600, a clip at (0,
        // 0) of 200 by 100 has its centre at (-300, 250), before scaling.
        const Vector2 center((clip->x + clip->width / 2 - static_cast<float>(Screen::Width()) / 2) * k,
                             (static_cast<float>(Screen::Height()) / 2 - clip->y - clip->height / 2) * k);
        layer.panel->SetClipRegion(center, Vector2(clip->width, clip->height) * k);
    }
    return s.layersUsed++;
}

/// Shows a background of the colour (none when clear) and the text in the rectangle.
void Draw(const Rect& rect, std::string_view text, const Color& back, const Color& color, TextAlign align) {
    State& s = S();
    if (s.isMeasuring) return;
    // Texts are noted even when the rectangle is empty, so RectOf can return an empty one for a
    // text that was drawn.
    s.shown.emplace_back(std::string(text), rect);
    Layer& layer = s.layers[s.layerStack.back()];
    if (layer.used == layer.items.size()) {
        Item item;
        // The text is no child of the background, so that a clear background leaves it shown.
        const Ref<SceneObject> object = SceneObject::Create("Item", layer.panel->Object());
        object->SetLayer(kLayer);
        item.back = AddChild<TextureWidget>(object, "Back");
        item.back->SetMainTexture(s.white);
        item.back->SetPivot(Pivot::TopLeft);
        item.text = AddChild<Engine::Label>(object, "Text");
        item.text->SetPivot(Pivot::Left);
        item.text->SetOverflow(Overflow::Shrink);
        layer.items.push_back(item);
    }
    const Item& item = layer.items[layer.used++];
    const float k = UnitsPerPixel();
    // The parent holds both background and text, so moving or hiding it acts on the two together.
    SceneObject& object = *item.back->Object().Parent();
    object.SetActive(true);
    object.SetLocalPosition({(rect.x - static_cast<float>(Screen::Width()) / 2) * k,
                             (static_cast<float>(Screen::Height()) / 2 - rect.y) * k, 0});
    const int width = std::max(1, static_cast<int>(std::lround(rect.width * k)));
    const int height = std::max(1, static_cast<int>(std::lround(rect.height * k)));
    item.back->SetSize(width, height);
    item.back->SetColor(back);
    // The background takes its depth before the text does, which keeps the text in front.
    item.back->SetDepth(s.depth++);
    // One line of text, in the middle of the rectangle's height.
    const int inset = static_cast<int>(std::lround(kPadding * k / 2));
    // Never below 1, even if a small font on a tall screen rounds to 0.
    const int fontUnits = std::max(1, static_cast<int>(std::lround(static_cast<float>(s.fontSize) * k)));
    item.text->Object().SetLocalPosition({static_cast<float>(inset), static_cast<float>(-height) / 2, 0});
    // The insets take 6 pixels in all, while Place allowed 12 beyond the text's width. The
    // difference keeps rounding from shrinking a text that was measured to fit.
    item.text->SetSize(std::max(1, width - 2 * inset), std::min(height, fontUnits * 3 / 2));
    item.text->SetFontSize(fontUnits);
    item.text->SetAlign(align);
    item.text->SetColor(color);
    item.text->SetText(std::string(text));
    item.text->SetDepth(s.depth++);
}

// Measuring and placing the automatic layout.

/// Notes an entry in the group measured now.
void Measure(const Entry& entry) {
    State& s = S();
    if (s.measureStack.empty()) return;
    s.groups[static_cast<size_t>(s.measureStack.back())].entries.push_back(entry);
}

/// The rectangle of the next entry of the group placed now.
Rect Next() {
    State& s = S();
    if (s.placeStack.empty()) return {};
    Placing& placing = s.placeStack.back();
    // Asking for more entries than were measured gives an empty rectangle, which contains no
    // point.
    if (placing.next >= placing.rects.size()) return {};
    return placing.rects[placing.next++];
}

// Lays the entries out one after another and splits the spare room evenly among those that
// stretch. In a row 300 wide with entries of 50 and 100, the second expanding, `fixed` is 154 and
// `room` 146, so they get 50 at x 0 and 246 at x 54.
std::vector<Rect> Arrange(const Group& group, const Rect& rect) {
    std::vector<Rect> rects;
    const size_t count = group.entries.size();
    // Must come before `count - 1`, which would wrap round for an empty group.
    if (count == 0) return rects;
    float fixed = kSpacing * static_cast<float>(count - 1);
    int stretchers = 0;
    for (const Entry& entry : group.entries) {
        fixed += group.isHorizontal ? entry.minWidth : entry.minHeight;
        const bool stretches = group.isHorizontal ? entry.isFlexible || entry.expandWidth : entry.isFlexible;
        stretchers += stretches ? 1 : 0;
    }
    // When the entries need more than the rectangle has, they keep their minimum sizes and run
    // past its end.
    const float room = std::max(0.0f, (group.isHorizontal ? rect.width : rect.height) - fixed);
    const float share = stretchers > 0 ? room / static_cast<float>(stretchers) : 0;
    float cursor = group.isHorizontal ? rect.x : rect.y;
    for (const Entry& entry : group.entries) {
        if (group.isHorizontal) {
            const float width = entry.minWidth + (entry.isFlexible || entry.expandWidth ? share : 0);
            rects.emplace_back(cursor, rect.y, width, entry.minHeight);
            cursor += width + kSpacing;
        } else {
            const float height = entry.minHeight + (entry.isFlexible ? share : 0);
            // An entry that does not expand keeps its natural width, but is cut to the column's.
            const float width = entry.expandWidth ? rect.width : std::min(entry.minWidth, rect.width);
            rects.emplace_back(rect.x, cursor, width, height);
            cursor += height + kSpacing;
        }
    }
    return rects;
}

// Opens a group in either pass. With `area` it stands alone at that rectangle; otherwise it is one
// entry of the group around it.
void BeginGroup(bool horizontal, const Entry& entry, const Rect* area, bool isScroll) {
    State& s = S();
    if (s.isMeasuring) {
        Group group;
        group.isHorizontal = horizontal;
        if (!area && !s.measureStack.empty()) {
            group.parent = s.measureStack.back();
            // Read before Measure adds the entry, so this is the index the entry is about to get.
            group.parentEntry = static_cast<int>(s.groups[static_cast<size_t>(group.parent)].entries.size());
            Measure(entry);
        }
        s.groups.push_back(std::move(group));
        s.measureStack.push_back(static_cast<int>(s.groups.size() - 1));
        return;
    }
    const Rect rect = area ? *area : Next();
    // Counts groups in the order they were opened, which is how a group finds what was measured
    // for it.
    const size_t index = s.groupCursor++;
    Placing placing;
    placing.group = static_cast<int>(index);
    placing.isScroll = isScroll;
    if (index < s.groups.size()) placing.rects = Arrange(s.groups[index], rect);
    s.placeStack.push_back(std::move(placing));
}

// Closes the innermost group. When measuring, it also sums up the group's size: a column of two
// entries 28 high comes to 28 + 4 + 28 = 60.
void EndGroup() {
    State& s = S();
    if (s.isMeasuring) {
        if (s.measureStack.empty()) return;
        Group& group = s.groups[static_cast<size_t>(s.measureStack.back())];
        s.measureStack.pop_back();
        // The lower bound of 1 gives an empty group no spacing instead of wrapping round.
        float along = kSpacing * static_cast<float>(std::max<size_t>(1, group.entries.size()) - 1);
        float across = 0;
        for (const Entry& entry : group.entries) {
            along += group.isHorizontal ? entry.minWidth : entry.minHeight;
            across = std::max(across, group.isHorizontal ? entry.minHeight : entry.minWidth);
        }
        group.width = group.isHorizontal ? along : across;
        group.height = group.isHorizontal ? across : along;
        // Inner groups close before outer ones, so the parent's entry is complete by the time the
        // parent is summed. Areas and scrolled contents have no parent to tell.
        if (group.parent >= 0) {
            Entry& entry = s.groups[static_cast<size_t>(group.parent)].entries[static_cast<size_t>(group.parentEntry)];
            // A group without a set size takes what it holds.
            if (entry.minWidth < 0) entry.minWidth = group.width;
            if (entry.minHeight < 0) entry.minHeight = group.height;
        }
        return;
    }
    if (!s.placeStack.empty()) s.placeStack.pop_back();
}

Entry EntryFor(const Size& size, float naturalWidth, float naturalHeight) {
    Entry entry;
    // A set size wins over everything else, and a negative one counts as not set.
    entry.minWidth = size.width >= 0 ? size.width : std::max(size.minWidth, naturalWidth);
    entry.minHeight = size.height >= 0 ? size.height : naturalHeight;
    // A set width also turns expanding off.
    entry.expandWidth = size.width < 0 && size.expandWidth;
    return entry;
}

float LineHeight() {
    return static_cast<float>(S().fontSize) + 2 * kPadding;
}

// Adds an entry of the text's size when measuring and returns its rectangle when placing. The
// empty rectangle of the measuring pass is never drawn, as the callers stop at isMeasuring.
Rect Place(const Size& size, std::string_view text) {
    State& s = S();
    if (s.isMeasuring) {
        Measure(EntryFor(size, TextWidth(text) + 2 * kPadding, LineHeight()));
        return {};
    }
    return Next();
}

// The pointer over one control.

/// Whether the control was clicked in this pass: pressed and released inside it, not dragged away.
bool Click(int id, const Rect& rect) {
    State& s = S();
    const Vector2 pointer = Pointer();
    if (Input::PointerWentDown() && Contains(rect, pointer)) {
        s.active = id;
        s.pressPoint = pointer;
        s.pressMoved = false;
    }
    if (s.active == id && Input::PointerIsDown() && (pointer - s.pressPoint).Length() > kDragPixels) {
        // Stays set for the rest of the press, so dragging away and coming back does not click.
        s.pressMoved = true;
    }
    if (s.active == id && Input::PointerWentUp()) {
        s.active = 0;
        return !s.pressMoved && Contains(rect, pointer);
    }
    return false;
}

// Whether to show the control as pressed; it turns false while the pointer is held outside.
bool IsHeld(int id, const Rect& rect) {
    const State& s = S();
    return s.active == id && Input::PointerIsDown() && Contains(rect, Pointer());
}

bool DrawButton(const Rect& rect, std::string_view text, bool isSelected) {
    State& s = S();
    if (s.isMeasuring) return false;
    // Ids follow the order of calls in the placing pass, across all drawers. A press is recognised
    // in the next frame only if the same number of controls comes before this one.
    const int id = ++s.nextId;
    const bool clicked = Click(id, rect);
    const Color base = isSelected ? kSelectedColor : IsHeld(id, rect) ? kPressedColor : kButtonColor;
    Draw(rect, text, base * s.background, s.content, TextAlign::Center);
    return clicked;
}

// Returns the text with this frame's keystrokes applied. Nothing is stored here, so the caller
// must pass the result in again at the next frame.
std::string DrawTextField(const Rect& rect, std::string_view text) {
    State& s = S();
    std::string edited(text);
    if (s.isMeasuring) return edited;
    const int id = ++s.nextId;
    if (Input::PointerWentDown()) {
        if (Contains(rect, Pointer())) {
            s.focused = id;
        } else if (s.focused == id) {
            // Only the focused field gives the focus up, so a field that has just taken it keeps
            // it when the others are called.
            s.focused = 0;
        }
    }
    if (s.focused == id) {
        for (const Input::Keystroke& stroke : Input::Keystrokes()) {
            if (!stroke.text.empty()) {
                edited += stroke.text;
            } else if (stroke.key == Key::Backspace && !edited.empty()) {
                // Drop the last character, with all of its bytes.
                size_t end = edited.size() - 1;
                while (end > 0 && (static_cast<unsigned char>(edited[end]) & 0xC0) == 0x80) --end;
                // For an e with an acute accent, stored as C3 A9, `end` steps back from A9 to C3
                // and both bytes go.
                edited.erase(end);
            } else if (stroke.key == Key::Return) {
                s.focused = 0;
                // Keystrokes after Return in the same frame are not applied to this field.
                break;
            }
        }
        Input::SetWantsText(s.focused == id);
    }
    // The caret is drawn but not returned. RectOf finds a focused field only by its text with the
    // caret.
    Draw(rect, s.focused == id ? edited + "|" : edited, kFieldColor * s.background, s.content, TextAlign::Left);
    return edited;
}

}  // namespace

Drawer::~Drawer() {
    // Keeps RunFrame from calling a drawer that no longer exists.
    Unregister(*this);
}

// Adds the drawer once, however often it is called. One registered during OnGui is first drawn in
// the next frame, since RunFrame goes through a copy of the list.
void Register(Drawer& drawer) {
    State& s = S();
    if (std::find(s.drawers.begin(), s.drawers.end(), &drawer) == s.drawers.end()) s.drawers.push_back(&drawer);
    EnsureHost();
}

void Unregister(Drawer& drawer) {
    State& s = S();
    std::erase(s.drawers, &drawer);
}

Color BackgroundColor() {
    return S().background;
}
// Multiplies the background of the controls that follow. RunFrame puts the colours and font size
// back before each pass, so a setting does not reach the next drawer.
void SetBackgroundColor(const Color& color) {
    S().background = color;
}
Color ContentColor() {
    return S().content;
}
void SetContentColor(const Color& color) {
    S().content = color;
}
int FontSize() {
    return S().fontSize;
}
void SetFontSize(int pixels) {
    S().fontSize = std::max(1, pixels);
}

// Takes its rectangle as given and adds no entry to the layout.
bool Button(const Rect& rect, std::string_view text) {
    return DrawButton(rect, text, false);
}

void Label(const Rect& rect, std::string_view text) {
    State& s = S();
    if (s.isMeasuring) return;
    Draw(rect, text, Color::Clear, s.content, TextAlign::Left);
}

std::string TextField(const Rect& rect, std::string_view text) {
    return DrawTextField(rect, text);
}

// Starts a column at a fixed place on the screen that takes no room in the group around it.
void BeginArea(const Rect& rect) {
    BeginGroup(false, {}, &rect, false);
}
void EndArea() {
    EndGroup();
}

void BeginHorizontal() {
    // Both sizes are left to the contents, but the row spreads over the width of a column that
    // holds it.
    Entry entry{.minWidth = -1, .minHeight = -1, .expandWidth = true};
    BeginGroup(true, entry, nullptr, false);
}
void EndHorizontal() {
    EndGroup();
}

void BeginVertical(const Size& size) {
    Entry entry{.minWidth = size.width >= 0 ? size.width : -1,
                .minHeight = size.height >= 0 ? size.height : -1,
                .expandWidth = size.width < 0 && size.expandWidth};
    BeginGroup(false, entry, nullptr, false);
}
void EndVertical() {
    EndGroup();
}

void FlexibleSpace() {
    if (S().isMeasuring) {
        Measure(Entry{.isFlexible = true});
    } else {
        // The entry must be used up although nothing is drawn, or the controls after it would get
        // the wrong rectangles.
        Next();
    }
}

// Adds room along the group's direction, on top of the usual spacing: 10 between two buttons
// leaves 4 + 10 + 4 = 18 pixels.
void Space(float pixels) {
    State& s = S();
    if (s.isMeasuring) {
        const bool horizontal =
            !s.measureStack.empty() && s.groups[static_cast<size_t>(s.measureStack.back())].isHorizontal;
        Measure(horizontal ? Entry{.minWidth = pixels} : Entry{.minHeight = pixels});
    } else {
        Next();
    }
}

bool Button(std::string_view text, const Size& size) {
    const Rect rect = Place(size, text);
    return DrawButton(rect, text, false);
}

void Label(std::string_view text, const Size& size) {
    const Rect rect = Place(size, text);
    Label(rect, text);
}

std::string TextField(std::string_view text, const Size& size) {
    Size wide = size;
    // Keeps an empty field wide enough to hit; a set width is left alone.
    if (wide.width < 0) wide.minWidth = std::max(wide.minWidth, 80.0f);
    const Rect rect = Place(wide, text);
    return DrawTextField(rect, text);
}

// The whole grid is one entry of its group, divided into equal cells without gaps. Returns the
// index clicked, or `selected` unchanged.
int SelectionGrid(int selected, const std::vector<std::string>& texts, int columns, const Size& size) {
    State& s = S();
    columns = std::max(1, columns);
    // Rounds up: 5 texts in 2 columns make 3 rows.
    const int rows = (static_cast<int>(texts.size()) + columns - 1) / columns;
    if (s.isMeasuring) {
        float widest = 0;
        for (const std::string& text : texts) widest = std::max(widest, TextWidth(text) + 2 * kPadding);
        Measure(EntryFor(size, widest * static_cast<float>(columns), LineHeight() * static_cast<float>(rows)));
        return selected;
    }
    // Taken before the check for no rows, because the measuring pass added an entry for an empty
    // grid too.
    const Rect block = Next();
    int result = selected;
    if (rows == 0) return result;
    const float width = block.width / static_cast<float>(columns);
    const float height = block.height / static_cast<float>(rows);
    for (size_t i = 0; i < texts.size(); ++i) {
        // With 2 columns, text 3 falls in column 1 of row 1, both counted from 0.
        const Rect cell(block.x + width * static_cast<float>(i % static_cast<size_t>(columns)),
                        block.y + height * static_cast<float>(i / static_cast<size_t>(columns)), width, height);
        if (DrawButton(cell, texts[i], static_cast<int>(i) == selected)) result = static_cast<int>(i);
    }
    return result;
}

// Opens a window onto contents that may be larger, and returns the position after dragging and
// clamping. The caller keeps it and passes it in at the next frame.
Vector2 BeginScrollView(Vector2 position, const Size& size) {
    State& s = S();
    if (s.isMeasuring) {
        // The window; what it shows is measured as a column of its own.
        Measure(EntryFor(size, size.minWidth, size.height >= 0 ? size.height : LineHeight() * 4));
        // The group gets no parent, so the size of the contents does not stretch the window's
        // entry.
        Group group;
        s.groups.push_back(std::move(group));
        s.measureStack.push_back(static_cast<int>(s.groups.size() - 1));
        return position;
    }
    const Rect window = Next();
    const int id = ++s.nextId;
    const size_t index = s.groupCursor++;
    const Group* content = index < s.groups.size() ? &s.groups[index] : nullptr;
    const Vector2 pointer = Pointer();
    // The contents come later in the pass, so a button under the pointer can take the same press;
    // pressMoved then decides between click and drag.
    if (Input::PointerWentDown() && Contains(window, pointer)) s.scrolling = id;
    if (s.scrolling == id) {
        if (Input::PointerIsDown()) {
            for (const Touch& touch : Input::Touches()) {
                if (touch.finger != 0 || touch.fromWheel) continue;
                // Screen y runs up; the content follows the finger.
                position.x -= touch.delta.x;
                position.y += touch.delta.y;
                if (touch.delta.Length() > 0 && (pointer - s.pressPoint).Length() > kDragPixels) s.pressMoved = true;
            }
        } else {
            s.scrolling = 0;
        }
    }
    // At least as wide as the window, so that expanding entries fill it.
    const float contentWidth = content ? std::max(window.width, content->width) : window.width;
    const float contentHeight = content ? content->height : 0;
    position.x = std::clamp(position.x, 0.0f, std::max(0.0f, contentWidth - window.width));
    // Contents 500 high in a window of 200 scroll from 0 to 300; contents that fit stay at 0.
    position.y = std::clamp(position.y, 0.0f, std::max(0.0f, contentHeight - window.height));
    s.layerStack.push_back(TakeLayer(&window));
    Placing placing;
    placing.group = static_cast<int>(index);
    placing.isScroll = true;
    if (content) {
        // The contents are moved against the position: at y 50 they begin 50 pixels above the
        // window's top.
        placing.rects =
            Arrange(*content, Rect(window.x - position.x, window.y - position.y, contentWidth, contentHeight));
    }
    s.placeStack.push_back(std::move(placing));
    return position;
}

void EndScrollView() {
    State& s = S();
    if (s.isMeasuring) {
        EndGroup();
        return;
    }
    if (!s.placeStack.empty()) s.placeStack.pop_back();
    // The screen's own layer must remain, as Draw uses the last one without checking.
    if (s.layerStack.size() > 1) s.layerStack.pop_back();
}

// A row of buttons with the selected one in its own colours. Returns the index clicked, or
// `selected`; in the measuring pass no button reports a click.
int Tabs(int selected, const std::vector<std::string>& tabs, const Size& size) {
    int result = selected;
    BeginHorizontal();
    for (size_t i = 0; i < tabs.size(); ++i) {
        const bool isSelected = static_cast<int>(i) == selected;
        const Color content = ContentColor();
        const Color background = BackgroundColor();
        SetContentColor(isSelected ? kTabTextColor : Color::White);
        SetBackgroundColor(isSelected ? kTabBackground : Color::White);
        if (Button(tabs[i], size)) result = static_cast<int>(i);
        SetContentColor(content);
        SetBackgroundColor(background);
    }
    EndHorizontal();
    // After the call both colours are white, whatever the caller had set before.
    SetContentColor(Color::White);
    SetBackgroundColor(Color::White);
    return result;
}

// Draws one frame. Each drawer is measured and placed before the next one begins, because `groups`
// holds the groups of a single drawer.
void RunFrame() {
    State& s = S();
    if (!s.host) return;
    s.nextId = 0;
    s.depth = 0;
    s.layersUsed = 0;
    s.shown.clear();
    const Rect screen(0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    const size_t root = TakeLayer(nullptr);
    // A copy: a drawer may unregister itself or another while it draws.
    const std::vector<Drawer*> drawers = s.drawers;
    for (Drawer* drawer : drawers) {
        // Looked up again before use, since an earlier drawer may have unregistered this one.
        if (std::find(s.drawers.begin(), s.drawers.end(), drawer) == s.drawers.end()) continue;
        for (const bool measuring : {true, false}) {
            s.isMeasuring = measuring;
            s.background = Color::White;
            s.content = Color::White;
            s.fontSize = kDefaultFontSize;
            // The stacks start afresh, so a group left open in one pass does not carry over into
            // the next.
            s.measureStack.clear();
            s.placeStack.clear();
            s.layerStack.assign(1, root);
            s.groupCursor = 0;
            if (measuring) s.groups.clear();
            BeginGroup(false, {}, &screen, false);
            drawer->OnGui();
            EndGroup();
        }
    }
    s.isMeasuring = false;
    // Ends a press whose control was not called in this frame and so could not end it in Click.
    if (Input::PointerWentUp()) s.active = 0;
    // Hide what was not drawn in this frame.
    for (size_t i = 0; i < s.layers.size(); ++i) {
        Layer& layer = s.layers[i];
        // A layer not taken in this frame still has its old count, and 0 makes the loop hide all
        // of its items.
        if (i >= s.layersUsed) layer.used = 0;
        for (size_t j = layer.used; j < layer.items.size(); ++j) {
            if (layer.items[j].back) layer.items[j].back->Object().Parent()->SetActive(false);
        }
    }
}

// Destroys the host and returns all state to its defaults. Drawers have to register again, which
// also builds a new host.
void Reset() {
    State& s = S();
    s.drawers.clear();
    if (s.host) DestroyImmediate(Ref<Referable>(s.host));
    s = State();
}

std::vector<std::string> ShownTexts() {
    std::vector<std::string> texts;
    for (const auto& [text, rect] : S().shown) texts.push_back(text);
    return texts;
}

// The first match in drawing order, in screen pixels; an empty rectangle when the last frame did
// not draw the text.
Rect RectOf(std::string_view text) {
    for (const auto& [shown, rect] : S().shown) {
        if (shown == text) return rect;
    }
    return {};
}

REGISTER(GuiHost)

}  // namespace Engine::Gui
