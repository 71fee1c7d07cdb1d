/*
 * Places a lesson's tip window and fills it with the picture and text of one call; the chosen
 * picture depends only on the lesson type.
 */
#include "src/modes/tutorial/UIInGameTutorialTips.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextureWidget.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/bundles/AppUITexture.h"

namespace Korvex {

REGISTER(UIInGameTutorialTips)

void UIInGameTutorialTips::PlayTips(TipsType type, const std::string& text, float x, float y, float /*width*/,
                                    float /*height*/) {
    if (m_TexTipsWindow) m_TexTipsWindow->Object().SetLocalPosition({x, y, 0});
    std::string image;
    if (type == TipsType::PitchingTutorial) {
        image = m_TipImageName_P;
    } else if (type == TipsType::BattingTutorial) {
        image = m_TipImageName_B;
    }
    // With an empty image name the widget keeps its present picture, while the text is still
    // replaced.
    if (!image.empty() && m_TexTipsImage) m_TexTipsImage->SetAssetName(image);
    KuiTools::SetLabelText(m_LbText, text);
}

}  // namespace Korvex
