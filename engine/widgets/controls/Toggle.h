#pragma once

#include "engine/widgets/pointer/PointerTarget.h"

namespace Engine {

class Widget;

/// On or off; a click changes it. Of the enabled toggles of a group (other than 0) at most one is on.
/// Changes made by code are reported like those of the player.
class Toggle : public Component, public PointerTarget {
public:
    /// The toggle whose change is being reported.
    static Ref<Toggle> Current();

    Event<> Changed;

    bool IsOn() const { return m_Value; }
    void SetOn(bool on);
    int Group() const { return m_Group; }
    void SetGroup(int group) { m_Group = group; }
    /// The widget that shows while it is on.
    Ref<Widget> OnMark() const { return m_OnMark; }

    void OnClick() override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ShowMarks();

    bool m_Value = false;
    int m_Group = 0;
    bool m_AllowNone = false;  ///< A click may switch off the group's one toggle that is on.
    Ref<Widget> m_OnMark;
    Ref<Widget> m_OffMark;
    Handler m_OnChange;

    REFLECT(Toggle, Component, m_Value, m_Group, m_AllowNone, m_OnMark, m_OffMark, m_OnChange)
};

}  // namespace Engine
