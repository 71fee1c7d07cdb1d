#include "tests/support/drive/TextCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteAtlas.h"
#include "engine/widgets/pointer/Pointer.h"
#include "engine/widgets/text/TextLayout.h"

namespace Testing::Drive {
namespace {

using namespace Engine;

constexpr double kLookSeconds = 0.5;
/// The theme's smallest type, in pixels of the reference screen.
constexpr float kSmallestType = 22;
/// Rounding of the letters' cells and of the projection.
constexpr float kSlack = 2;
/// Two labels overlap when they share more than this part of the smaller one's letters.
constexpr float kOverlapShare = 0.25f;
/// Below this, a label is fading in or out and is not looked at.
constexpr float kShownAlpha = 0.5f;
/// A lettered picture drawn wider or narrower than this against its own proportions has its letters squeezed.
constexpr float kSqueeze = 0.15f;

/// A label that is shown, with where its letters are drawn on the screen.
struct ShownLabel {
    Ref<Label> label;
    /// Its object's path, where each object that shares its name with other active siblings has its place among them
    /// as in scripts ("Row#2"): the rows of a list are told apart.
    std::string path;
    /// Its object's path as the scene gives it.
    std::string plainPath;
    Rect screen;
    /// Of the letters, in pixels.
    float typeSize = 0;
    bool cut = false;
    Rect bounds;
    /// A panel above it clips what it draws.
    bool clipped = false;
    /// The topmost panel above it: the screen it belongs to.
    Ref<Panel> screenPanel;
    /// Marks such as arrows and triangles, drawn as letters: the smallest type does not apply to them.
    bool symbolsOnly = true;
};

Rect Merged(const Rect& a, const Rect& b) {
    return Rect::MinMax(std::min(a.XMin(), b.XMin()), std::min(a.YMin(), b.YMin()), std::max(a.XMax(), b.XMax()),
                        std::max(a.YMax(), b.YMax()));
}

float Area(const Rect& rect) {
    return std::max(0.0f, rect.width) * std::max(0.0f, rect.height);
}

float SharedArea(const Rect& a, const Rect& b) {
    const float width = std::min(a.XMax(), b.XMax()) - std::max(a.XMin(), b.XMin());
    const float height = std::min(a.YMax(), b.YMax()) - std::max(a.YMin(), b.YMin());
    return width > 0 && height > 0 ? width * height : 0;
}

bool IsSame(const Rect& a, const Rect& b) {
    return std::abs(a.x - b.x) < 1 && std::abs(a.y - b.y) < 1 && std::abs(a.width - b.width) < 1 &&
           std::abs(a.height - b.height) < 1;
}

bool IsBlank(char32_t code) {
    return code == U' ' || code == U'\n' || code == U'\t' || code == U'\u3000';
}

/// The object's path with "#n" after each name that n - 1 active siblings before it share.
std::string NumberedPath(const SceneObject& object) {
    std::string name = object.Name();
    const Ref<SceneObject> parent = object.Parent();
    if (!parent) return name;
    int place = 0;
    int namesakes = 0;
    for (const Ref<SceneObject>& child : parent->Children()) {
        if (child->Name() != object.Name() || !child->ActiveSelf()) continue;
        ++namesakes;
        if (child.Get() == &object) place = namesakes;
    }
    if (namesakes > 1 && place > 0) name += "#" + std::to_string(place);
    return NumberedPath(*parent) + "/" + name;
}

/// Where the label's letters are drawn, or none when nothing of it is on the screen.
std::optional<ShownLabel> Measure(const Ref<Label>& label) {
    const SceneObject& object = label->Object();
    if (label->Text().empty() || !label->IsVisible() || label->FinalAlpha() < kShownAlpha) return std::nullopt;
    const Ref<Camera> camera = Camera::ForLayer(object.Layer());
    // A camera that draws into a texture puts the label on a board in the stadium, not on the screen.
    if (!camera || camera->TargetTexture()) return std::nullopt;
    const StyledText styled = ParseText(label->Text(), true);
    std::optional<Rect> letters;
    bool cut = false;
    bool symbolsOnly = true;
    for (size_t i = 0; i < styled.chars.size(); ++i) {
        const char32_t code = styled.chars[i].code;
        symbolsOnly = symbolsOnly && (IsBlank(code) || (code >= U'\u2190' && code <= U'\u25ff'));
        const Rect cell = label->CharacterRect(i);
        if (cell.width > 0) {
            letters = letters ? Merged(*letters, cell) : cell;
        } else if (!IsBlank(code)) {
            cut = true;
        }
    }
    if (!letters) return std::nullopt;
    std::optional<Rect> screen;
    for (const float x : {letters->XMin(), letters->XMax()}) {
        for (const float y : {letters->YMin(), letters->YMax()}) {
            const Vector3 corner = camera->WorldToScreenPoint(object.TransformPoint({x, y, 0}));
            const Rect point{corner.x, corner.y, 0, 0};
            screen = screen ? Merged(*screen, point) : point;
        }
    }
    // A label folded flat, as in a box that opens by growing from a line and stays shut, shows none of its letters.
    if (screen->width < 1 || screen->height < 1) return std::nullopt;
    ShownLabel shown;
    shown.label = label;
    shown.path = NumberedPath(object);
    shown.plainPath = object.Path();
    shown.screen = *screen;
    shown.typeSize = letters->height > 0 ? label->PrintedFontSize() * screen->height / letters->height : 0;
    shown.cut = cut;
    shown.symbolsOnly = symbolsOnly;
    shown.bounds = camera->PixelRect();
    for (Ref<Panel> panel = label->GetPanel(); panel; panel = panel->ParentPanel()) {
        shown.clipped = shown.clipped || panel->Clips();
        shown.screenPanel = panel;
    }
    return shown;
}

/// Where a picture whose letters are part of it (a caption drawn as a picture, with no nine-slice border) is drawn on
/// the screen, with the proportions of its letters as drawn against their own; none for any other picture.
struct ShownLettering {
    Rect screen;
    float stretch = 1;
    std::string text;
};

std::optional<ShownLettering> MeasureLettering(const Ref<Sprite>& sprite) {
    const SceneObject& object = sprite->Object();
    if (sprite->SpriteName().empty() || !sprite->IsVisible() || sprite->FinalAlpha() < kShownAlpha) return std::nullopt;
    const std::shared_ptr<SpriteAtlas> atlas = sprite->Atlas();
    const SpriteArt* art = atlas ? atlas->Find(sprite->SpriteName()) : nullptr;
    if (!art || art->text.empty() || !art->border.empty() || art->size.x <= 0 || art->size.y <= 0) return std::nullopt;
    const Ref<Camera> camera = Camera::ForLayer(object.Layer());
    if (!camera || camera->TargetTexture()) return std::nullopt;
    const Rect local = sprite->LocalRect();
    if (local.width <= 0 || local.height <= 0) return std::nullopt;
    const Vector3 origin = camera->WorldToScreenPoint(object.TransformPoint({local.XMin(), local.YMin(), 0}));
    const Vector3 right = camera->WorldToScreenPoint(object.TransformPoint({local.XMax(), local.YMin(), 0}));
    const Vector3 up = camera->WorldToScreenPoint(object.TransformPoint({local.XMin(), local.YMax(), 0}));
    const float width = std::hypot(right.x - origin.x, right.y - origin.y);
    const float height = std::hypot(up.x - origin.x, up.y - origin.y);
    if (width < 1 || height < 1) return std::nullopt;
    ShownLettering shown;
    shown.screen = Rect::MinMax(std::min({origin.x, right.x, up.x}), std::min({origin.y, right.y, up.y}),
                                std::max({origin.x, right.x, up.x}), std::max({origin.y, right.y, up.y}));
    shown.stretch = (width / height) / (art->size.x / art->size.y);
    shown.text = art->text;
    return shown;
}

/// Whether `panel` is `of` or one of the panels above it.
bool IsPanelOrAbove(Ref<Panel> panel, Ref<Panel> of) {
    for (; of; of = of->ParentPanel()) {
        if (of == panel) return true;
    }
    return false;
}

/// Whether a press at the middle of the label's letters goes to a widget of another screen, one that a dialog opened
/// over this one within the same topmost panel (a thread over its list): that screen covers the label.
bool IsCoveredByAnotherScreen(const ShownLabel& shown) {
    const Ref<SceneObject> hit = Pointer::ObjectAt(shown.screen.Center());
    if (!hit) return false;
    const Ref<Widget> widget = hit->GetComponent<Widget>();
    const Ref<Panel> hitPanel = widget ? widget->GetPanel() : hit->GetComponentInParent<Panel>();
    const Ref<Panel> panel = shown.label->GetPanel();
    if (!hitPanel || !panel) return false;
    return !IsPanelOrAbove(hitPanel, panel) && !IsPanelOrAbove(panel, hitPanel);
}

std::string Quoted(const Ref<Label>& label) {
    return "\"" + label->Text() + "\"";
}

std::string Box(const Rect& rect) {
    std::ostringstream text;
    text.precision(0);
    text << std::fixed << "[" << rect.XMin() << ".." << rect.XMax() << " x " << rect.YMin() << ".." << rect.YMax()
         << "]";
    return text.str();
}

}  // namespace

void TextCheck::Observe() {
    if (Time::Unscaled() < m_Next) return;
    m_Next = Time::Unscaled() + kLookSeconds;
    Look();
}

void TextCheck::Look() {
    ++m_Looks;
    std::vector<ShownLabel> shown;
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
        for (const Ref<SceneObject>& object : root->Subtree(Inactive::Skip)) {
            if (const Ref<Label> label = object->GetComponent<Label>()) {
                if (std::optional<ShownLabel> one = Measure(label)) shown.push_back(std::move(*one));
            }
        }
    }
    std::erase_if(shown, [this](const ShownLabel& one) { return !IsLookedAt(one.plainPath); });
    LookAtLettering();
    m_Labels += static_cast<int64_t>(shown.size());
    // A label is judged only once it has stood still since the last look: one that slides, grows or fades in is
    // judged where it comes to rest.
    std::map<std::string, Rect> now;
    std::vector<const ShownLabel*> still;
    for (const ShownLabel& one : shown) {
        now[one.path] = one.screen;
        const auto before = m_Last.find(one.path);
        if (before != m_Last.end() && IsSame(before->second, one.screen)) still.push_back(&one);
    }
    m_Last = std::move(now);
    for (const ShownLabel* one : still) {
        if (one->cut) Note("cut off", one->path, Quoted(one->label) + " shows only in part");
        const Rect& s = one->screen;
        const Rect& b = one->bounds;
        // Wholly outside, it waits there to slide in; across the edge, a person sees part of it.
        const bool outside =
            s.XMax() <= b.XMin() || s.XMin() >= b.XMax() || s.YMax() <= b.YMin() || s.YMin() >= b.YMax();
        if (!one->clipped && !outside &&
            (s.XMin() < b.XMin() - kSlack || s.XMax() > b.XMax() + kSlack || s.YMin() < b.YMin() - kSlack ||
             s.YMax() > b.YMax() + kSlack)) {
            Note("off the screen", one->path, Quoted(one->label) + " at " + Box(s));
        }
        if (!outside && !one->symbolsOnly) {
            float& largest = m_LargestType[{one->path, one->label->Text()}];
            largest = std::max(largest, one->typeSize);
        }
    }
    for (size_t i = 0; i < still.size(); ++i) {
        for (size_t j = i + 1; j < still.size(); ++j) {
            const ShownLabel& a = *still[i];
            const ShownLabel& b = *still[j];
            if (a.screenPanel != b.screenPanel) continue;  // another screen over this one covers it
            const float shared = SharedArea(a.screen, b.screen);
            const float smaller = std::min(Area(a.screen), Area(b.screen));
            if (smaller > 0 && shared > kOverlapShare * smaller && !IsCoveredByAnotherScreen(a) &&
                !IsCoveredByAnotherScreen(b)) {
                Note("overlap", a.path + " | " + b.path,
                     Quoted(a.label) + " " + Box(a.screen) + " and " + Quoted(b.label) + " " + Box(b.screen));
            }
        }
    }
}

void TextCheck::LookAtLettering() {
    std::map<std::string, Rect> now;
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
        for (const Ref<SceneObject>& object : root->Subtree(Inactive::Skip)) {
            const Ref<Sprite> sprite = object->GetComponent<Sprite>();
            if (!sprite || !IsLookedAt(object->Path())) continue;
            const std::optional<ShownLettering> shown = MeasureLettering(sprite);
            if (!shown) continue;
            const std::string path = NumberedPath(*object);
            now[path] = shown->screen;
            // Judged at rest, as the labels are: a caption that pops in grows from a line.
            const auto before = m_LastLettering.find(path);
            if (before == m_LastLettering.end() || !IsSame(before->second, shown->screen)) continue;
            if (std::abs(shown->stretch - 1) > kSqueeze) {
                char stretch[32];
                std::snprintf(stretch, sizeof stretch, "%.2f", shown->stretch);
                Note("squeezed", path,
                     "\"" + shown->text + "\" drawn at " + stretch + " times its width against its height, at " +
                         Box(shown->screen));
            }
        }
    }
    m_LastLettering = std::move(now);
}

bool TextCheck::IsLookedAt(const std::string& path) const {
    if (m_Under.empty()) return true;
    return std::ranges::any_of(m_Under, [&path](const std::string& under) {
        return path.starts_with(under) && (path.size() == under.size() || path[under.size()] == '/');
    });
}

void TextCheck::Note(const std::string& kind, const std::string& path, const std::string& what) {
    // When it was first seen, so that a picture of the moment can be found.
    char when[64];
    std::snprintf(when, sizeof when, " (first at frame %d, %.1f s)", Time::FrameCount(), Time::Unscaled());
    m_Faults.try_emplace(kind + ": " + path, what + when);
}

std::string TextCheck::Summary() const {
    const std::string faults = Faults();
    return "looks " + std::to_string(m_Looks) + ", labels shown " + std::to_string(m_Labels) + ", faults " +
           std::to_string(std::count(faults.begin(), faults.end(), '\n'));
}

std::string TextCheck::Faults() const {
    std::string faults;
    for (const auto& [where, what] : m_Faults) faults += where + ": " + what + "\n";
    for (const auto& [shown, largest] : m_LargestType) {
        if (largest < kSmallestType - 0.5f) {
            faults += "small: " + shown.first + ": \"" + shown.second + "\" at most " +
                      std::to_string(static_cast<int>(largest)) + " px\n";
        }
    }
    return faults;
}

}  // namespace Testing::Drive
