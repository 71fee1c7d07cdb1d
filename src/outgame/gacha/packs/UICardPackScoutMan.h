#pragma once

#include <optional>
#include <vector>

#include "src/Prelude.h"
#include "src/data/records/CardPackRecords.h"

namespace Engine {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace Engine

namespace Korvex {

class UICardPackDragDropItem;

/// One scout man: the unlimited one or a limited one with the uses he has left, marked as working while he holds a
/// pack. The scout-point board's reserved pool shows them whatever they do.
class UICardPackScoutMan final : public Component {
public:
    NESTED_ENUM(State, int, Empty = 0, Enabled = 1, IsScout = 2)

    static constexpr const char* kTemplate = "UICardPackScoutMan";

    /// No opener, or a limited one with no uses left, leaves the widget as it is and empty.
    void Setup(const std::optional<UserPackOpenerModel>& opener, bool ignoreWorkingStatus);
    void SetFocus(bool focus, bool select);
    /// Makes every drag handle accept dragging or not.
    void EnableDragDropItem(bool enable);
    /// A handle's copy is being dragged: `onDrag` hears it.
    void OnDrag(Ref<Component> handle);
    /// A handle's copy has been dropped: `onDragDrop` hears where.
    void OnDragDrop(Ref<Component> handle);
    void OnClickScoutMan();

    State state() const { return m_state; }
    bool isForcas() const { return m_isForcas; }
    bool isSelect() const { return m_isSelect; }
    const std::optional<UserPackOpenerModel>& opener() const { return m_data; }
    int number() const { return m_data ? m_data->orderNumber : 0; }

    Callback<void(Ref<UICardPackScoutMan>)> onClick;
    Callback<void(Ref<SceneObject>)> onDrag;
    Callback<void(Ref<UICardPackScoutMan>, Vector3)> onDragDrop;

protected:
    void OnCreated() override;

private:
    Ref<Engine::Sprite> m_infinitySprite;
    Ref<Engine::Sprite> m_limiteSprite;
    Ref<Engine::Sprite> m_workingSprite;
    Ref<Engine::Sprite> m_selectSprite;
    Ref<Engine::Label> m_countLabel;
    std::vector<Ref<UICardPackDragDropItem>> m_dragDropItem;
    std::optional<UserPackOpenerModel> m_data;
    State m_state = State::Empty;
    bool m_isForcas = false;
    bool m_isSelect = false;
    std::vector<Ref<Engine::Widget>> m_depthDic;

    REFLECT(UICardPackScoutMan, Component, m_infinitySprite, m_limiteSprite, m_workingSprite, m_selectSprite,
            m_countLabel, m_dragDropItem, OnClickScoutMan, OnDrag, OnDragDrop)
};

}  // namespace Korvex
