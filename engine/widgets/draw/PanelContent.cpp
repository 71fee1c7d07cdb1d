#include "engine/widgets/draw/PanelContent.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Reset.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/ElementKinds.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/Widget.h"

namespace Engine {
namespace {

/// What `Gather` found at and beneath one object, with what that depended on, and the same for each child in order.
struct Gathering {
    LifeToken life;
    uint64_t version = 0;
    float alpha = 0;
    std::vector<PanelContent::Entry> widgets;
    std::vector<Gathering> children;
};

struct State {
    /// The kept list, and the one it is built in.
    std::vector<PanelContent> contents;
    std::vector<PanelContent> building;
    /// What the list was worked out from: the tree and element versions, and the transforms and clip offsets that
    /// the clips were.
    std::optional<std::pair<uint64_t, uint64_t>> versions;
    uint64_t transforms = 0;
    uint64_t clipVersion = 0;
    int layers = 0;
    uint64_t collections = 0;

    /// A panel that clips, or lies inside clipping panels, whose clip depends on them and on where it lies inside.
    struct Clipped {
        size_t content;
        std::vector<const Panel*> above;  ///< The clipping ones, nearest first.
    };
    std::vector<Clipped> clipped;
    bool anyNested = false;

    struct Key {
        int depth;
        int nesting;
        size_t index;
    };
    std::vector<Key> keys;
    std::vector<PanelContent::Entry> sorting;
    std::vector<size_t> places;
    /// Of the panel being looked at: the alphas on its object and above, and the panels above, nearest first.
    std::vector<float> alphas;
    std::vector<Panel*> above;

    /// What each panel showed when it was last gathered, sorted, with the version of its tree and the alpha it
    /// inherited then: most panels stay as they were while another one changes.
    struct Gathered {
        LifeToken life;
        uint64_t version = 0;
        float inherited = 0;
        std::vector<PanelContent::Entry> widgets;
        Gathering tree;
    };
    std::unordered_map<const Panel*, Gathered> gathered;
};
Resettable<State> s_State;

/// Sorts in place, keeping the order of equals, with nothing allocated: the lists are short and mostly in order.
template <class T, class Less>
void InsertionSort(std::vector<T>& items, Less less) {
    for (size_t i = 1; i < items.size(); ++i) {
        T item = std::move(items[i]);
        size_t at = i;
        for (; at > 0 && less(item, items[at - 1]); --at) items[at] = std::move(items[at - 1]);
        items[at] = std::move(item);
    }
}

/// Puts the widgets in order of depth, keeping the order of the tree among equals. A list's rows give runs of rising
/// depths, one a row, that the order interleaves, so this is a merge sort, with nothing allocated once `scratch` has
/// grown; a list already in order is only looked over.
void SortByDepth(std::vector<PanelContent::Entry>& widgets, std::vector<PanelContent::Entry>& scratch) {
    const auto less = [](const PanelContent::Entry& a, const PanelContent::Entry& b) {
        return a.widget->Depth() < b.widget->Depth();
    };
    if (std::is_sorted(widgets.begin(), widgets.end(), less)) return;
    if (widgets.size() < 32) {
        InsertionSort(widgets, less);
        return;
    }
    scratch.resize(widgets.size());
    // Bottom up: runs of one, merged into runs of two, four... alternately into the scratch list and back.
    std::vector<PanelContent::Entry>* from = &widgets;
    std::vector<PanelContent::Entry>* to = &scratch;
    const size_t count = widgets.size();
    for (size_t width = 1; width < count; width *= 2) {
        for (size_t begin = 0; begin < count; begin += 2 * width) {
            const auto first = from->begin() + static_cast<std::ptrdiff_t>(begin);
            const auto middle = from->begin() + static_cast<std::ptrdiff_t>(std::min(begin + width, count));
            const auto last = from->begin() + static_cast<std::ptrdiff_t>(std::min(begin + 2 * width, count));
            std::merge(first, middle, middle, last, to->begin() + static_cast<std::ptrdiff_t>(begin), less);
        }
        std::swap(from, to);
    }
    if (from != &widgets) widgets.swap(scratch);
}

/// Appends the enabled widgets at and beneath `object` that are not transparent, up to the objects of other panels.
/// `alpha` is what the object inherits. A long list changes a few rows at a time, so what a tree gave is kept and
/// given again while nothing in it has changed.
void Gather(const SceneObject& object, float alpha, PanelContent& content, Gathering& kept) {
    const uint64_t version = object.StructureVersion();
    if (kept.life == object.Life() && kept.version == version && kept.alpha == alpha) {
        content.widgets.insert(content.widgets.end(), kept.widgets.begin(), kept.widgets.end());
        return;
    }
    kept.life = object.Life();
    kept.version = version;
    kept.alpha = alpha;
    const size_t first = content.widgets.size();
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* element = AsElement(object.ComponentAt(i));
        if (!element) continue;
        alpha *= element->Alpha();
        if (auto* widget = AsWidget(*element)) {
            if (widget->IsEnabled()) content.widgets.push_back({widget, 0});
        } else if (element != content.panel) {
            alpha = 0;  // another panel's
        }
    }
    if (alpha < Element::kLeastVisibleAlpha) {
        content.widgets.resize(first);
        kept.widgets.clear();
        kept.children.clear();
        return;
    }
    for (size_t i = first; i < content.widgets.size(); ++i) content.widgets[i].alpha = alpha;
    kept.children.resize(static_cast<size_t>(object.ChildCount()));
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.ChildObject(i);
        if (child.ActiveSelf()) Gather(child, alpha, content, kept.children[static_cast<size_t>(i)]);
    }
    kept.widgets.assign(content.widgets.begin() + static_cast<std::ptrdiff_t>(first), content.widgets.end());
}

/// Notes the alphas on the panel's object and above, from the panel up, and the panels above it, nearest first.
/// Returns how many of the alphas are on the panel's own object.
size_t LookUp(const Panel& panel, std::vector<float>& alphas, std::vector<Panel*>& above) {
    alphas.clear();
    above.clear();
    size_t own = 0;
    for (const SceneObject* object = &panel.Object(); object; object = object->Parent().Get()) {
        bool panelFound = false;
        for (size_t i = 0; i < object->ComponentCount(); ++i) {
            auto* element = AsElement(object->ComponentAt(i));
            if (!element) continue;
            alphas.push_back(element->Alpha());
            if (object == &panel.Object() || panelFound) continue;
            if (auto* found = AsPanel(*element)) {
                above.push_back(found);
                panelFound = true;
            }
        }
        if (object == &panel.Object()) own = alphas.size();
    }
    return own;
}

/// The product in the order given: from the object up, as the inherited alpha is worked out.
float Product(const float* from, const float* to) {
    float product = 1;
    for (; from != to; ++from) product *= *from;
    return product;
}

std::optional<Rect> ClipOf(const Panel& panel, const std::vector<const Panel*>& above) {
    std::optional<Rect> clip;
    if (panel.Clips()) clip = panel.LocalRect();
    for (const Panel* outer : above) {
        const Rect rect = outer->RectIn(panel.Object());
        clip = clip ? Intersection(*clip, rect) : rect;
    }
    return clip;
}

void Build(State& state) {
    state.clipped.clear();
    state.anyNested = false;
    state.keys.clear();
    state.layers = 0;
    size_t count = 0;
    std::vector<const Panel*> clipping;
    for (const Ref<Panel>& ref : Panel::All()) {
        if (!ref) continue;
        Panel& panel = *ref;
        const size_t own = LookUp(panel, state.alphas, state.above);
        const float* alphas = state.alphas.data();
        if (Product(alphas, alphas + state.alphas.size()) < Element::kLeastVisibleAlpha) continue;
        const float inherited = Product(alphas + own, alphas + state.alphas.size());

        if (count == state.building.size()) state.building.emplace_back();
        PanelContent& content = state.building[count];
        content.panel = &panel;
        content.root = panel.Object().GetComponentInParent<UIRoot>(Inactive::Include).Get();
        content.layer = panel.Object().Layer();
        content.widgets.clear();
        clipping.clear();
        for (const Panel* outer : state.above) {
            if (outer->Clips()) clipping.push_back(outer);
        }
        content.clip = ClipOf(panel, clipping);
        if (content.clip) state.clipped.push_back({count, clipping});
        state.anyNested = state.anyNested || !clipping.empty();
        State::Gathered& gathered = state.gathered[&panel];
        const uint64_t version = panel.Object().StructureVersion();
        if (gathered.life == panel.Life() && gathered.version == version && gathered.inherited == inherited) {
            content.widgets = gathered.widgets;
        } else {
            Gather(panel.Object(), inherited, content, gathered.tree);
            SortByDepth(content.widgets, state.sorting);
            gathered.life = panel.Life();
            gathered.version = version;
            gathered.inherited = inherited;
            gathered.widgets = content.widgets;
        }
        state.keys.push_back({panel.Depth(), static_cast<int>(state.above.size()), count});
        state.layers |= static_cast<int>(1u << content.layer);
        ++count;
    }
    InsertionSort(state.keys, [](const State::Key& a, const State::Key& b) {
        return std::pair(a.depth, a.nesting) < std::pair(b.depth, b.nesting);
    });
    state.contents.resize(count);
    state.places.resize(count);
    for (size_t i = 0; i < count; ++i) {
        std::swap(state.contents[i], state.building[state.keys[i].index]);
        state.places[state.keys[i].index] = i;
    }
    for (State::Clipped& clipped : state.clipped) clipped.content = state.places[clipped.content];
    if (state.gathered.size() > 2 * count + 16) {
        std::erase_if(state.gathered, [](const auto& entry) { return !entry.second.life.IsAlive(); });
    }
}

/// Works the clips out again where only clip offsets and transforms have changed.
void Reclip(State& state) {
    for (const State::Clipped& clipped : state.clipped) {
        PanelContent& content = state.contents[clipped.content];
        content.clip = ClipOf(*content.panel, clipped.above);
    }
}

}  // namespace

const std::vector<PanelContent>& PanelContent::Collect() {
    State& state = *s_State;
    const std::pair versions(SceneObject::LastTreeVersion(), Element::LastVersion());
    if (state.versions != versions) {
        state.versions = versions;
        state.transforms = SceneObject::LastTransformVersion();
        state.clipVersion = Element::LastClipVersion();
        ++state.collections;
        Build(state);
    } else if (state.clipVersion != Element::LastClipVersion() ||
               (state.anyNested && state.transforms != SceneObject::LastTransformVersion())) {
        // A list has scrolled, or a clipping panel above another may have moved: what each panel shows is the same,
        // only where it is cut off may not be.
        state.transforms = SceneObject::LastTransformVersion();
        state.clipVersion = Element::LastClipVersion();
        Reclip(state);
    }
    return state.contents;
}

int PanelContent::Layers() {
    return s_State->layers;
}

uint64_t PanelContent::Collections() {
    return s_State->collections;
}

}  // namespace Engine
