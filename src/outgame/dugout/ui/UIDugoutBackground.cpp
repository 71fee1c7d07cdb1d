/*
 * Assigns the pictures of the dugout's background layers once at start, then leaves every layer
 * hidden until a caller shows one. The order screen's layers can be switched together by page,
 * which DugoutCameraManager::UpdateCamera does; the other layers are switched one at a time.
 */
#include "src/outgame/dugout/ui/UIDugoutBackground.h"

#include "src/core/util/ExtensionMethod.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/ui/widgets/bundles/AppUITexture.h"

namespace Korvex {

REGISTER(UIDugoutBackground)

namespace {

using ExtensionMethod::SetActive;

}  // namespace

void UIDugoutBackground::OnStart() {
    DugoutPanel::OnStart();
    SetDepth(BackgroundDepth);
    const std::shared_ptr<UserModel> user = GlobalDataManager::IsValid() ? GlobalDataManager::I()->User() : nullptr;
    // Two digits at least: team 3 gives "03" and so the texture "stadium_bg_03_01". Without a
    // user, team 1 is used. The team is read only here, so a later change of team does not reach
    // the pictures.
    const std::string team = Engine::Format("{0:D2}", user ? static_cast<int>(user->teamId) : 1);
    const std::string stadium = "Dugout/Textures/Stadium/" + team;
    if (m_OrderTexture1) m_OrderTexture1->SetAssetBundle(stadium, "stadium_bg_" + team + "_01");
    if (m_OrderTexture2) m_OrderTexture2->SetAssetBundle(stadium, "stadium_bg_" + team + "_02");
    if (m_OrderTexture3) m_OrderTexture3->SetAssetBundle("UI/Dugout", "order_bg3");
    if (m_PowerUpTexture) m_PowerUpTexture->SetAssetBundle("Card/Detail", "playersdetails_bg");
    if (m_SellCardTexture) m_SellCardTexture->SetAssetBundle("Card/Detail", "playersdetails_bg");
    for (const Ref<AppUITexture>& layer :
         {m_OrderTexture1, m_OrderTexture2, m_OrderTexture3, m_PowerUpTexture, m_DirectoryTexture, m_SellCardTexture}) {
        SetActive(layer, false);
    }
}

// Each of these Show and Hide methods switches a single layer and leaves the others as they are,
// so going from one picture to another takes a Hide as well as a Show.
void UIDugoutBackground::ShowOrderTexture1() {
    SetActive(m_OrderTexture1, true);
}
void UIDugoutBackground::HideOrderTexture1() {
    SetActive(m_OrderTexture1, false);
}
void UIDugoutBackground::ShowOrderTexture2() {
    SetActive(m_OrderTexture2, true);
}
void UIDugoutBackground::HideOrderTexture2() {
    SetActive(m_OrderTexture2, false);
}
void UIDugoutBackground::ShowOrderTexture3() {
    SetActive(m_OrderTexture3, true);
}
void UIDugoutBackground::HideOrderTexture3() {
    SetActive(m_OrderTexture3, false);
}
void UIDugoutBackground::ShowPowerUp() {
    SetActive(m_PowerUpTexture, true);
}
void UIDugoutBackground::HidePowerUp() {
    SetActive(m_PowerUpTexture, false);
}
void UIDugoutBackground::ShowSellCard() {
    SetActive(m_SellCardTexture, true);
}
void UIDugoutBackground::HideSlellCard() {
    SetActive(m_SellCardTexture, false);
}
void UIDugoutBackground::ShowDirectory() {
    SetActive(m_DirectoryTexture, true);
}
void UIDugoutBackground::HideDirectory() {
    SetActive(m_DirectoryTexture, false);
}

// Page -1, meaning no page, also gets layer 1. The power-up, selling and directory layers are not
// touched, so whoever showed one of them has to hide it.
void UIDugoutBackground::ShowOrderPage(int page) {
    SetActive(m_OrderTexture1, page != 1 && page != 2);
    SetActive(m_OrderTexture2, page == 1);
    SetActive(m_OrderTexture3, page == 2);
}

}  // namespace Korvex
