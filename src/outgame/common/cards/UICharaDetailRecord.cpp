/*
 * Fills a profile panel with six titled rows and places a 3D card model beside them.
 * SetupCardModel has to run before SetData, which hands the card's back texture only to a model
 * that already exists. The back button is locked by a push and unlocked by the next Show.
 */
#include "src/outgame/common/cards/UICharaDetailRecord.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/CardRecords.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UICharaDetailRecord, UICharaDetailRecord::Record)

void UICharaDetailRecord::Initialize() {
    Hide();
}

void UICharaDetailRecord::SetupCardModel(Ref<CardModelCreator> creator, Ref<Engine::Camera> renderCamera) {
    if (!creator || !m_CardRoot) return;
    m_CardModelHelper = creator->InstantiateCard(m_CardRoot);
    if (!m_CardModelHelper) return;
    // The queue just above the frame: at the frame's own queue the card was drawn under the panel's opaque ground.
    m_CardModelHelper->SetTargetWidget(m_CardRenderTarget, 1);
    // The camera's target texture is read once, so it must be assigned before this call.
    if (renderCamera) m_CardModelHelper->SetRenderTexture(renderCamera->TargetTexture());
    // The profile shows the card's face, which lies on the far side of the model.
    m_CardModelHelper->Object().SetLocalRotation(Quaternion::Euler(0, 180, 0));
}

void UICharaDetailRecord::SetData(const CardPtr& data, Action onBack) {
    // Stored before the card is checked, so the back button works even without a card.
    m_OnBack = std::move(onBack);
    if (!data || !data->c) return;
    const CharaModel& c = *data->c;
    const std::string birthplace = MessageOr(Format("AREA_{0}", c.birthplace), "");
    const std::array<std::pair<const char*, std::string>, kRecordCount> rows{{
        {"生年月日", c.birthday.ToString("yyyy/MM/dd")},
        {"出生地", birthplace},
        {"身長", Format("{0}cm", c.height)},
        {"体重", Format("{0}kg", c.weight)},
        {"プロ入り", Format("{0}年", c.joinYear)},
        {"ドラフト", c.draft},
    }};
    // Stops at the shorter list: a layout with four rows shows the first four entries.
    for (size_t i = 0; i < m_Records.size() && i < rows.size(); ++i) {
        KuiTools::SetLabelText(m_Records[i].Title, rows[i].first);
        KuiTools::SetLabelText(m_Records[i].Value, rows[i].second);
    }
    if (m_CardModelHelper) m_CardModelHelper->SetBackTexture(c);
}

void UICharaDetailRecord::Show() {
    if (m_BackButton) m_BackButton->SetInteractable(true);
    KuiPanel::Show();
}

void UICharaDetailRecord::OnPushBack() {
    // Locked before the callback runs, so a second push cannot call it again while the panel is
    // closing.
    if (m_BackButton) m_BackButton->SetInteractable(false);
    if (m_OnBack) m_OnBack();
}

}  // namespace Korvex
