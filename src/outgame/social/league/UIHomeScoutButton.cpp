/*
 * Toggles the scout screen: a press opens it and hides the league screen, and a press while it is
 * open goes through OnClickedBack instead. Both paths share m_UICardPackNegotiation, which is set
 * on opening and cleared by the callback handed to the screen's Close. OnScoutClosed, handed to
 * Open, brings the league screen back.
 */
#include "src/outgame/social/league/UIHomeScoutButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/controls/Button.h"
#include "src/audio/SoundManager.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/common/UIUserStatusHeader.h"
#include "src/outgame/gacha/UICardPackNegotiation.h"
#include "src/outgame/home/HomeUIManager.h"
#include "src/ui/panel/KuiAnimationPlayer.h"

namespace Korvex {

REGISTER(UIHomeScoutButton)

using ExtensionMethod::SetActive;

void UIHomeScoutButton::Show() {
    UIHomePanel::Show();
    PlayAnimation(m_KuiAnimationPlayer, "Show", nullptr);
    SetActive(m_BackButton, false);
}

void UIHomeScoutButton::OnClickedScout() {
    if (m_UICardPackNegotiation) {
        OnClickedBack();
    } else {
        m_UICardPackNegotiation =
            UICardPackNegotiation::InstantiateUICardPackNegotiation(Ref<SceneObject>(&Object()), [] {
                // The callback captures nothing and looks both managers up when it runs, so it
                // does not depend on this button.
                const Ref<HomeUIManager> screens = HomeUIManager::I();
                const Ref<GlobalDataManager> data = GlobalDataManager::I();
                if (!screens || !data) return;
                if (const Ref<UIUserStatusHeader> header = screens->GetUIUserStatusHeader()) {
                    header->SetUser(data->User(), false);
                }
            });
        if (m_UICardPackNegotiation) {
            m_UICardPackNegotiation->Object().ResetLocalTransform();
            // Three below this panel's depth: with the button's panel at 10, the scout screen gets
            // 7.
            m_UICardPackNegotiation->SetDepth(Depth() - 3);
            m_UICardPackNegotiation->Open(Bind(this, &UIHomeScoutButton::OnScoutClosed));
            if (const Ref<HomeUIManager> screens = HomeUIManager::I()) {
                if (const Ref<KuiPanel> league = screens->ScreenPanel(HomeScreen::UIHomeLeague)) league->Hide();
            }
            SetActive(m_BackButton, true);
        }
    }
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::UISE::Button2, 1.0F, false);
}

void UIHomeScoutButton::OnScoutClosed() {
    const Ref<HomeUIManager> screens = HomeUIManager::I();
    if (!screens) return;
    if (const Ref<KuiPanel> league = screens->ScreenPanel(HomeScreen::UIHomeLeague)) league->Show();
    SetActive(m_BackButton, false);
}

void UIHomeScoutButton::OnClickedBack() {
    const Ref<UICardPackNegotiation> scout = m_UICardPackNegotiation;
    if (!scout) return;
    // The reference is cleared only when Close reports back, so until then IsOpenScout stays true
    // and another press cannot open a second screen.
    scout->Close(Bind(this, [this] { m_UICardPackNegotiation = nullptr; }));
}

}  // namespace Korvex
