/*
 * Declares the widget behind one slot of the career menu. A slot is created under a parent object
 * through the static factory, and Set then hands it the save record that SaveDataCareer gives
 * back. Batter and pitcher figures have separate labels and separate root objects.
 */
#pragma once

#include <memory>
#include <string>

#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

class UIOPlayerIconBase;

namespace Career {
class SaveDataWrapper;
}

/// A summary of one career slot: its player's icon, level, position, condition and three stats, or the empty slot.
class UICareerMenuSlotItem final : public KuiObject {
public:
    static constexpr const char* kTemplate = "UICareerMenuSlotItem";

    static Ref<UICareerMenuSlotItem> InstantiateUICareerMenuSlotItem(Ref<SceneObject> parent);
    void Set(std::shared_ptr<Career::SaveDataWrapper> saveDataCareer);
    // Refers to the slot's own member, so a caller that needs the record after the slot changes
    // must copy the pointer.
    const std::shared_ptr<Career::SaveDataWrapper>& SaveDataCareer() const { return m_SaveDataCareer; }

protected:
    void Initialize() override;

private:
    void SetEmpty();

    Ref<SceneObject> m_ThumbnailRoot;
    Ref<SceneObject> m_EmptyThumbnail;
    Ref<Engine::Label> m_LevelLabel;
    Ref<Engine::Label> m_PositionLabel;
    Ref<Engine::Label> m_ConditionEmptyLabel;
    Ref<Engine::Sprite> m_ConditionIconSprite;
    Ref<Engine::Sprite> m_ConditionTextSprite;
    Ref<Engine::Label> m_DateLabel;
    Ref<Engine::Label> m_AvgLabel;
    Ref<Engine::Label> m_HrLabel;
    Ref<Engine::Label> m_RbiLabel;
    Ref<SceneObject> m_BatterLabelObject;
    Ref<SceneObject> m_PitcherLabelObject;
    Ref<Engine::Label> m_VictoryOrDefeatLabel;
    Ref<Engine::Label> m_ERALabel;
    Ref<Engine::Label> m_StrikeoutLabel;
    Ref<Engine::Label> m_ScoreTitleLabel;
    Ref<UIOPlayerIconBase> m_Thumbnail;
    std::shared_ptr<Career::SaveDataWrapper> m_SaveDataCareer;
    // A second owning pointer: a record held here stays alive even when the current one is
    // replaced.
    std::shared_ptr<Career::SaveDataWrapper> m_LastSaveDataCareer;
    std::string m_EmptyText;

    // The thumbnail, both save data pointers and the empty text are not in this list; the other
    // members are.
    REFLECT(UICareerMenuSlotItem, KuiObject, m_ThumbnailRoot, m_EmptyThumbnail, m_LevelLabel, m_PositionLabel,
            m_ConditionEmptyLabel, m_ConditionIconSprite, m_ConditionTextSprite, m_DateLabel, m_AvgLabel, m_HrLabel,
            m_RbiLabel, m_BatterLabelObject, m_PitcherLabelObject, m_VictoryOrDefeatLabel, m_ERALabel, m_StrikeoutLabel,
            m_ScoreTitleLabel)
};

}  // namespace Korvex
