/*
 * Fills one pooled row of the title list and passes its taps on. SetData may be called repeatedly
 * for different titles, so it resets the label picture and switches the badge and frame each time,
 * and m_areaId tells a late picture whether the row still shows its area.
 */
#include "src/outgame/home/titles/UIGetTitleListItem.h"

#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/controls/Button.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/helpers/UIHelper.h"

namespace Korvex {

REGISTER(UIGetTitleListItem)

void UIGetTitleListItem::SetData(const TitleMasterModel& model, const TitleProgressModel* progress, bool isAchived) {
    const int areaId = model.targetAreaId;
    // Stored before the load starts, because the callback compares against it.
    m_areaId = areaId;
    if (m_nameLabel) m_nameLabel->SetText(model.name);
    const int level = progress ? progress->GetWinCountUnder5() : 0;
    // Without this a reused row would show the previous title's picture until the new one arrives.
    if (m_texLabel) m_texLabel->SetMainTexture(nullptr);
    UIHelper::LoadAsyncTitleTexture(areaId, level, Bind(this, [this, areaId](Engine::AssetPtr asset) {
                                        // A row reused for another area keeps the later label.
                                        if (m_areaId != areaId || !m_texLabel) return;
                                        if (const auto texture = Engine::AssetCast<Engine::Texture>(asset)) {
                                            m_texLabel->SetMainTexture(texture);
                                            m_texLabel->SetSize(texture->Width(), texture->Height());
                                        }
                                    }));
    if (m_symbolSprite) {
        m_symbolSprite->Object().SetActive(isAchived);
        // The level fills the placeholder, so level 3 selects "outgame_leagueTitle_titleIcon_v3".
        // When not achieved the badge is switched off and its old sprite name does not matter.
        if (isAchived) KuiTools::SetSpriteName(m_symbolSprite, Format(FORMAT_SYMBOL, level), true);
    }
    if (m_frameSprite) m_frameSprite->Object().SetActive(isAchived);
}

void UIGetTitleListItem::Visible() {
    if (!m_rootWidget) return;
    m_rootWidget->SetAlpha(1);
}

void UIGetTitleListItem::Hidden() {
    if (m_rootWidget) m_rootWidget->SetAlpha(0);
}

void UIGetTitleListItem::SetOnPushTitle(Action onPush) {
    // Read before the move below, after which m_onPush already holds the new action. When an
    // action is being replaced, no second handler is added, as that would run it twice per tap;
    // the existing handler reads m_onPush at the time of the click.
    const bool first = !m_onPush;
    m_onPush = std::move(onPush);
    if (first && m_titleButton) {
        m_titleButton->Clicked.Add(this, [this] {
            if (m_onPush) m_onPush();
        });
    }
}

}  // namespace Korvex
