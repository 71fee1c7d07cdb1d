/*
 * Offers the auto-order rules beside the logo of the user's club. OnStart asks for the logo and
 * fills the picture when it arrives. A press stores the rule in m_AutoOrderType and then finishes
 * the dugout state, leaving the choice to be read through AutoOrderType.
 */
#include "src/outgame/dugout/ui/popups/UIDugoutPopupAutoOrder.h"

#include "engine/render/Texture.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/controls/Button.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/outgame/dugout/DugoutUI.h"
#include "src/outgame/dugout/ui/DugoutButton.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(UIDugoutPopupAutoOrder)

std::string UIDugoutPopupAutoOrder::LogoBundle(Baseball::Team team) {
    return Format("Common/Logos/{0:D2}/primary128", static_cast<int>(team));
}

void UIDugoutPopupAutoOrder::OnStart() {
    DugoutPopupPanel::OnStart();
    const Ref<ResourceManager> resources = ResourceManager::I();
    const std::shared_ptr<UserModel>& user = GlobalDataManager::IsValid() ? GlobalDataManager::I()->User() : nullptr;
    if (!resources || !user) return;
    // Loaded once, when the popup is set up.
    resources->LoadAsync(LogoBundle(user->teamId), "Primary_Logo_128.png", Bind(this, [this](Engine::AssetPtr asset) {
                             // The load may end without a usable texture, and the picture is then
                             // left as it was.
                             const auto texture = Engine::AssetCast<Engine::Texture>(asset);
                             if (texture && m_TeamTexture) m_TeamTexture->SetMainTexture(texture);
                         }));
}

void UIDugoutPopupAutoOrder::OnPushAutoOrder(Ref<DugoutButton> button) {
    if (!button) return;
    // The index is cast unchecked, so it must be a value of the enum. It is stored before
    // FinishState so that the new rule is already in place when the state ends.
    m_AutoOrderType = static_cast<DeckAutoOrderRequest::AutoOrderType>(button->Index());
    DugoutUI::FinishState(DugoutDirector::State::AutoOrderExecute);
}

void UIDugoutPopupAutoOrder::SetActiveButtonsWithoutParam(bool active) {
    if (m_TeamButton) m_TeamButton->SetInteractable(active);
    if (m_SoulButton) m_SoulButton->SetInteractable(active);
}

}  // namespace Korvex
