#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine {

/// An immediate-mode interface for developer screens: a drawer calls these once a frame, in its `OnGui`, and what it
/// calls is what shows; a button tells in that call whether it was clicked. It is drawn above everything else, on its
/// own layer, with the widget toolkit. Positions and sizes are screen pixels from the top-left corner.
///
/// Each frame has two passes over every drawer: the first measures the automatic layout (nothing is clicked in it),
/// the second places, draws and takes the pointer. A drawer must make the same calls in both.
namespace Gui {

/// Draws with these calls while registered.
class Drawer {
public:
    virtual ~Drawer();
    virtual void OnGui() = 0;
};

/// Drawers run in the order in which they were registered; registering twice changes nothing.
void Register(Drawer& drawer);
void Unregister(Drawer& drawer);

/// The layer and camera depth of the interface's own camera.
inline constexpr int kLayer = 31;
inline constexpr float kCameraDepth = 100;

// Looks, for the calls that follow in this pass. Each drawer starts with white colours and `kDefaultFontSize`.

inline constexpr int kDefaultFontSize = 13;
/// Tints the background of buttons and fields.
Color BackgroundColor();
void SetBackgroundColor(const Color& color);
/// Tints text.
Color ContentColor();
void SetContentColor(const Color& color);
int FontSize();
void SetFontSize(int pixels);

// Controls at a given place.

bool Button(const Rect& rect, std::string_view text);
void Label(const Rect& rect, std::string_view text);
/// Takes the keyboard once clicked, until Return or a click elsewhere. Returns the text as edited.
std::string TextField(const Rect& rect, std::string_view text);

// Automatic layout: controls one after another in the group begun last, the screen's own column when none was.

/// The size of a control in a group. Unset (negative) widths and heights come from the text.
struct Size {
    float width = -1;
    float minWidth = 0;
    float height = -1;
    /// Takes a share of the room left in a row, and the whole width of a column; a set width never expands.
    bool expandWidth = true;
};

/// A column that fills the rectangle.
void BeginArea(const Rect& rect);
void EndArea();
void BeginHorizontal();
void EndHorizontal();
void BeginVertical(const Size& size = {});
void EndVertical();
/// Takes a share of the room left over in its group.
void FlexibleSpace();
void Space(float pixels);

bool Button(std::string_view text, const Size& size = {});
void Label(std::string_view text, const Size& size = {});
std::string TextField(std::string_view text, const Size& size = {});
/// One button per text, `columns` a row, in a block of the size (its height shared by the rows). Gives the index of
/// the button clicked in this pass, or `selected`; the selected one is drawn pressed.
int SelectionGrid(int selected, const std::vector<std::string>& texts, int columns, const Size& size = {});
/// A column shown through a window of the size and moved by dragging in it; gives the position scrolled to.
Vector2 BeginScrollView(Vector2 position, const Size& size = {});
void EndScrollView();
/// A row of one button per tab; the tab at `selected` has yellow text on dark grey. Gives the index clicked in this
/// pass, or `selected`.
int Tabs(int selected, const std::vector<std::string>& tabs, const Size& size = {});

/// Runs both passes of every drawer and shows the result. The interface's host object calls it each frame after the
/// late hooks; tests call it to step the interface.
void RunFrame();
/// Forgets every drawer, hides everything and drops the host.
void Reset();

/// For tests: the texts shown in the last frame, in drawing order, and the rectangle of the first one equal to `text`.
std::vector<std::string> ShownTexts();
Rect RectOf(std::string_view text);

}  // namespace Gui
}  // namespace Engine
