#include "src/outgame/career/menu/UICareerMenuDialogDelete.h"

#include "engine/base/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "src/core/text/MessageManager.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/records/SaveDataWrapper.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/outgame/career/CareerHelper.h"
#include "src/outgame/career/menu/UICareerMenuSlotItem.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/cards/UICharaCard.h"

namespace Korvex {

REGISTER(UICareerMenuDialogDelete)

namespace {

std::string Message(std::string_view key) {
    return MessageOr(key, key);
}

}  // namespace

void UICareerMenuDialogDelete::Initialize() {
    UIDialogBase::Initialize();
    m_DialogAnimationHelper = Object().GetComponent<DialogAnimationHelper>();
    KuiTools::SetLabelText(m_ConfirmLabel, Message("CAREER_DATA_DELETE_CONFIRM"));
    KuiTools::SetLabelText(m_CautionLabel, Message("CAREER_DATA_DELETE_CAUTION"));
    KuiPanel::Hide();
}

void UICareerMenuDialogDelete::Set(const std::shared_ptr<Career::SaveDataWrapper>& slotSaveData) {
    if (!slotSaveData || !slotSaveData->Save()) return;
    const UserCareerModel& save = *slotSaveData->Save();
    const std::shared_ptr<PlayerInfo>& info = slotSaveData->Player();
    KuiTools::SetLabelText(m_NameLabel, info ? info->Name() : std::string());
    KuiTools::SetSpriteName(m_ConditionIconSprite, CareerHelper::ConditionIconString(save.condition));
    KuiTools::SetLabelText(m_PositionLabel, InGameExtension::PosToShortString(save.position));
    KuiTools::SetLabelText(m_LevelLabel, save.userChara ? std::to_string(save.userChara->level) : std::string());

    const CharaResultModel result = save.result ? *save.result : CharaResultModel{};
    const Career::CareerPosition role = save.CareerPosition();
    std::array<const char*, 3> captions{};
    std::array<std::string, 3> values;
    if (InGameExtension::IsPitcher(save.position)) {
        using Type = Career::PitcherStatsType;
        captions = {"strike_out", "defense", "inning"};
        values = {result.GetPitcherStatstypeString(Type::Strike, role),
                  result.GetPitcherStatstypeString(Type::Era, role),
                  result.GetPitcherStatstypeString(Type::Inning, role)};
    } else {
        using Type = Career::BatterStatsType;
        captions = {"batting_average", "homerun", "hit_point"};
        values = {result.GetBatterStatstypeString(Type::Avg), result.GetBatterStatstypeString(Type::Hr),
                  result.GetBatterStatstypeString(Type::Rbi)};
    }
    const std::array<Ref<Engine::Sprite>, 3> sprites{m_Text1Sprite, m_Text2Sprite, m_Text3Sprite};
    const std::array<Ref<Engine::Label>, 3> labels{m_Value1Label, m_Value2Label, m_Value3Label};
    for (size_t i = 0; i < 3; ++i) {
        KuiTools::SetSpriteName(sprites[i], Format(FORMAT_TEXT, captions[i]), true);
        KuiTools::SetLabelText(labels[i], values[i]);
    }

    // The face is set up as the dialog opens: its picture loads only while it is shown.
    m_CardData = info ? info->Data() : nullptr;
}

void UICareerMenuDialogDelete::Show() {
    KuiPanel::Show();
    if (m_DialogAnimationHelper) m_DialogAnimationHelper->Play(false, {});
    // The animation switches the dialog's object on, so that the face's picture can load.
    if (!m_Card && m_CardRoot) {
        m_Card = UICharaCard::Instantiate(m_CardRoot);
        // The face is drawn by the screen's camera, on the screen's layer.
        if (m_Card) m_Card->Object().SetLayerRecursively(m_CardRoot->Layer());
    }
    if (m_Card && m_CardData) {
        m_Card->Setup(m_CardData);
        m_Card->SetDepth(Depth() + 1);
        m_Card->Show();
    }
    m_Answered = false;
    EnableButtons(true);
}

void UICareerMenuDialogDelete::Hide() {
    if (!m_DialogAnimationHelper) {
        KuiPanel::Hide();
        return;
    }
    m_DialogAnimationHelper->PlayBack(false, Bind(this, [this] { KuiPanel::Hide(); }));
}

void UICareerMenuDialogDelete::EnableButtons(bool enabled) {
    for (const Ref<Engine::Button>& button : {m_ConfirmButton, m_CancelButton}) {
        if (button) button->SetInteractable(enabled);
    }
}

void UICareerMenuDialogDelete::OnClick_OK() {
    if (m_Answered) return;
    m_Answered = true;
    if (m_OnOk) m_OnOk();
    EnableButtons(false);
}

void UICareerMenuDialogDelete::OnClick_Cancel() {
    if (m_Answered) return;
    m_Answered = true;
    if (m_OnCancel) m_OnCancel();
    EnableButtons(false);
}

}  // namespace Korvex
