#pragma once

#include <memory>

#include "src/data/records/RecordsFwd.h"
#include "src/ui/dialogs/UIDialogBase.h"

namespace Engine {
class Button;
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

class DialogAnimationHelper;
class UICareerMenuSlotItem;
class UICharaCard;

namespace Career {
class SaveDataWrapper;
}

/// Asks before a saved career is given up, showing its player, level, condition and three stats. Each opening takes
/// one answer.
class UICareerMenuDialogDelete final : public UIDialogBase {
public:
    static constexpr const char* FORMAT_TEXT = "outgame_ch_text_{0}";

    void Set(const std::shared_ptr<Career::SaveDataWrapper>& slotSaveData);
    void SetOnOk(Action action) { m_OnOk = std::move(action); }
    void SetOnCancel(Action action) { m_OnCancel = std::move(action); }
    void OnClick_OK();
    void OnClick_Cancel();
    void Show() override;
    void Hide() override;

protected:
    void Initialize() override;

private:
    void EnableButtons(bool enabled);

    Ref<Engine::Label> m_NameLabel;
    Ref<Engine::Label> m_ConfirmLabel;
    Ref<Engine::Label> m_CautionLabel;
    Ref<Engine::Button> m_ConfirmButton;
    Ref<Engine::Button> m_CancelButton;
    Ref<Engine::Sprite> m_Text1Sprite;
    Ref<Engine::Sprite> m_Text2Sprite;
    Ref<Engine::Sprite> m_Text3Sprite;
    Ref<Engine::Label> m_Value1Label;
    Ref<Engine::Label> m_Value2Label;
    Ref<Engine::Label> m_Value3Label;
    Ref<Engine::Label> m_PositionLabel;
    Ref<Engine::Label> m_LevelLabel;
    Ref<Engine::Sprite> m_ConditionIconSprite;
    Ref<SceneObject> m_CardRoot;
    Ref<UICareerMenuSlotItem> m_PlayerDetail;
    Ref<DialogAnimationHelper> m_DialogAnimationHelper;
    Ref<UICharaCard> m_Card;
    CardPtr m_CardData;
    Action m_OnOk;
    Action m_OnCancel;
    bool m_Answered = false;

    REFLECT(UICareerMenuDialogDelete, UIDialogBase, m_NameLabel, m_ConfirmLabel, m_CautionLabel, m_ConfirmButton,
            m_CancelButton, m_Text1Sprite, m_Text2Sprite, m_Text3Sprite, m_Value1Label, m_Value2Label, m_Value3Label,
            m_PositionLabel, m_LevelLabel, m_ConditionIconSprite, m_CardRoot, m_PlayerDetail, OnClick_OK,
            OnClick_Cancel)
};

}  // namespace Korvex
