#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Engine {

class ScrollView;

/// Makes a long or endless list of its object's few children: one that scrolls out at one end comes in at the other.
class WrapContent final : public Component {
public:
    /// A child, its index among the children and the index of the item that it now stands for.
    Event<Ref<SceneObject>, int, int> ItemPlaced;

    /// Lines the children up as items 0, 1, 2...
    void ResetChildren();
    void Wrap();
    /// Equal limits make the list endless.
    void SetIndexRange(int first, int last);
    void SetItemSize(int size) { m_ItemSize = size; }

protected:
    void OnStarted() override;

private:
    void PlaceChild(Ref<SceneObject> child, int childIndex, int item);

    int m_ItemSize = 100;
    int m_First = 0;
    int m_Last = 0;

    Ref<ScrollView> m_View;

    REFLECT(WrapContent, Component, m_ItemSize, m_First, m_Last)
};

}  // namespace Engine
