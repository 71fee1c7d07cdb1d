#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/widgets/layout/ScrollView.h"
#include "src/outgame/home/panels/UIHomePanel.h"

namespace Korvex {

/// The row at `index` of a help desk page's list. Rows are made from the row class's template until the pool reaches
/// it, under the list's scroll view (under `page` without one), each taking its parent's layer; `made` sees each new
/// row with its index before it joins the pool. A template that gives no such row makes nothing stay, and none is
/// returned.
template <class Item, class Made>
Ref<Item> HelpListRow(std::vector<Ref<Item>>& pool, int index, const Ref<Engine::ScrollView>& view, SceneObject& page,
                      Made&& made) {
    while (static_cast<int>(pool.size()) <= index) {
        const Ref<SceneObject> parent = view ? Ref<SceneObject>(&view->Object()) : Ref<SceneObject>(&page);
        const Ref<SceneObject> created = UIHomePanel::InstantiateObject(parent, Item::kTemplate);
        const Ref<Item> item = created ? created->GetComponent<Item>() : Ref<Item>{};
        if (!item) {
            if (created) Destroy(created);
            return nullptr;
        }
        created->SetLayerRecursively(parent->Layer());
        made(item, static_cast<int>(pool.size()));
        pool.push_back(item);
    }
    return pool[static_cast<size_t>(index)];
}

template <class Item>
Ref<Item> HelpListRow(std::vector<Ref<Item>>& pool, int index, const Ref<Engine::ScrollView>& view, SceneObject& page) {
    return HelpListRow(pool, index, view, page, [](const Ref<Item>& /*item*/, int /*index*/) {});
}

/// Moves the rows from `start` on under `parent`, switched off, so that a shorter list shows none of its old rows.
template <class Item>
void ParkHelpRows(const std::vector<Ref<Item>>& pool, int start, const Ref<SceneObject>& parent) {
    for (size_t i = static_cast<size_t>(std::max(start, 0)); i < pool.size(); ++i) {
        if (!pool[i]) continue;
        pool[i]->Object().SetParent(parent, Keep::LocalValues);
        pool[i]->Object().SetActive(false);
    }
}

}  // namespace Korvex
