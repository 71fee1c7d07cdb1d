#include "engine/widgets/draw/PanelContent.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

namespace Engine {
namespace {

/// `alpha` is what the object inherits.
void Gather(SceneObject& object, float alpha, PanelContent& content) {
    const size_t first = content.widgets.size();
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* element = dynamic_cast<Element*>(&object.ComponentAt(i));
        if (!element) continue;
        alpha *= element->Alpha();
        if (auto* widget = dynamic_cast<Widget*>(element)) {
            if (widget->IsEnabled()) content.widgets.push_back({widget, 0});
        } else if (element != content.panel) {
            alpha = 0;  // another panel's
        }
    }
    if (alpha < Element::kLeastVisibleAlpha) {
        content.widgets.resize(first);
        return;
    }
    for (size_t i = first; i < content.widgets.size(); ++i) content.widgets[i].alpha = alpha;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (SceneObject& child = *object.Child(i); child.ActiveSelf()) Gather(child, alpha, content);
    }
}

std::optional<Rect> ClipOf(const Panel& panel) {
    std::optional<Rect> clip;
    if (panel.Clips()) clip = panel.LocalRect();
    for (Ref<Panel> above = panel.ParentPanel(); above; above = above->ParentPanel()) {
        if (!above->Clips()) continue;
        const Rect outer = above->RectIn(panel.Object());
        clip = clip ? Intersection(*clip, outer) : outer;
    }
    return clip;
}

int Nesting(const Panel& panel) {
    const Ref<Panel> parent = panel.ParentPanel();
    return parent ? Nesting(*parent) + 1 : 0;
}

}  // namespace

std::vector<PanelContent> PanelContent::Collect(int layerMask) {
    std::vector<PanelContent> contents;
    for (const Ref<Panel>& panel : Panel::All()) {
        if (!panel || (static_cast<unsigned>(layerMask) >> panel->Object().Layer() & 1u) == 0) continue;
        if (panel->FinalAlpha() < Element::kLeastVisibleAlpha) continue;
        PanelContent& content = contents.emplace_back();
        content.panel = panel.Get();
        content.clip = ClipOf(*panel);
        Gather(panel->Object(), Element::InheritedAlpha(panel->Object().Parent()), content);
        std::ranges::stable_sort(content.widgets, {}, [](const Entry& entry) { return entry.widget->Depth(); });
    }
    // Each key once: working one out walks up the tree.
    std::vector<std::pair<std::pair<int, int>, size_t>> keys;
    keys.reserve(contents.size());
    for (size_t i = 0; i < contents.size(); ++i) {
        keys.emplace_back(std::pair(contents[i].panel->Depth(), Nesting(*contents[i].panel)), i);
    }
    std::ranges::stable_sort(keys, {}, [](const auto& key) { return key.first; });
    std::vector<PanelContent> sorted;
    sorted.reserve(contents.size());
    for (const auto& key : keys) sorted.push_back(std::move(contents[key.second]));
    return sorted;
}

}  // namespace Engine
