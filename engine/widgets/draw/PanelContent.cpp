#include "engine/widgets/draw/PanelContent.h"

#include <algorithm>

#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

namespace Engine {
namespace {

/// `alpha` is what the object inherits.
void Gather(SceneObject& object, float alpha, PanelContent& content) {
    const size_t first = content.widgets.size();
    for (const auto& component : object.Components()) {
        auto* element = dynamic_cast<Element*>(&*component);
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
    std::ranges::stable_sort(contents, {}, [](const PanelContent& content) {
        return std::pair(content.panel->Depth(), Nesting(*content.panel));
    });
    return contents;
}

}  // namespace Engine
