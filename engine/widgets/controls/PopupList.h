#pragma once

#include <string>
#include <vector>

#include "engine/widgets/pointer/PointerTarget.h"

namespace Engine {

class Label;

/// A click opens a list of texts beneath its widget, or above it where there is more room. A press elsewhere closes it.
class PopupList final : public Component, public PointerTarget {
public:
    /// Also for changes made by code.
    Event<> Changed;

    const std::vector<std::string>& Items() const { return m_Items; }
    void SetItems(std::vector<std::string> items) { m_Items = std::move(items); }
    const std::string& GetValue() const { return m_Value; }
    void SetValue(const std::string& value);
    /// -1 when the value is none of the items.
    int SelectedIndex() const;

    bool IsOpen() const;
    void Open();
    void Close();

    void OnClick() override { Open(); }

protected:
    void OnEnabled() override;
    void OnDisabled() override { Close(); }

private:
    std::vector<std::string> m_Items;
    std::string m_Value;
    Ref<Label> m_Label;
    std::string m_Background;  ///< Sprite behind the open list.
    std::string m_Highlight;   ///< Sprite behind the chosen item.
    int m_RowHeight = 80;
    Handler m_OnChange;

    Ref<SceneObject> m_List;

    REFLECT(PopupList, Component, m_Items, m_Value, m_Label, m_Background, m_Highlight, m_RowHeight, m_OnChange)
};

}  // namespace Engine
