#include "src/outgame/dugout/ui/UIDugoutBackground.h"

#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/ui/widgets/AppUITexture.h"

namespace Korvex {

REGISTER(UIDugoutBackground)

namespace {

void SetShown(const Ref<AppUITexture>& texture, bool shown) {
    if (texture) texture->Object().SetActive(shown);
}

}  // namespace

void UIDugoutBackground::OnStart() {
    DugoutPanel::OnStart();
    SetDepth(BackgroundDepth);
    const std::shared_ptr<UserModel> user = GlobalDataManager::IsValid() ? GlobalDataManager::I()->User() : nullptr;
    const std::string team = Engine::Format("{0:D2}", user ? static_cast<int>(user->teamId) : 1);
    const std::string stadium = "Dugout/Textures/Stadium/" + team;
    if (m_OrderTexture1) m_OrderTexture1->SetAssetBundle(stadium, "stadium_bg_" + team + "_01");
    if (m_OrderTexture2) m_OrderTexture2->SetAssetBundle(stadium, "stadium_bg_" + team + "_02");
    if (m_OrderTexture3) m_OrderTexture3->SetAssetBundle("UI/Dugout", "order_bg3");
    if (m_PowerUpTexture) m_PowerUpTexture->SetAssetBundle("Card/Detail", "playersdetails_bg");
    if (m_SellCardTexture) m_SellCardTexture->SetAssetBundle("Card/Detail", "playersdetails_bg");
    for (const Ref<AppUITexture>& layer :
         {m_OrderTexture1, m_OrderTexture2, m_OrderTexture3, m_PowerUpTexture, m_DirectoryTexture, m_SellCardTexture}) {
        SetShown(layer, false);
    }
}

void UIDugoutBackground::ShowOrderTexture1() {
    SetShown(m_OrderTexture1, true);
}
void UIDugoutBackground::HideOrderTexture1() {
    SetShown(m_OrderTexture1, false);
}
void UIDugoutBackground::ShowOrderTexture2() {
    SetShown(m_OrderTexture2, true);
}
void UIDugoutBackground::HideOrderTexture2() {
    SetShown(m_OrderTexture2, false);
}
void UIDugoutBackground::ShowOrderTexture3() {
    SetShown(m_OrderTexture3, true);
}
void UIDugoutBackground::HideOrderTexture3() {
    SetShown(m_OrderTexture3, false);
}
void UIDugoutBackground::ShowPowerUp() {
    SetShown(m_PowerUpTexture, true);
}
void UIDugoutBackground::HidePowerUp() {
    SetShown(m_PowerUpTexture, false);
}
void UIDugoutBackground::ShowSellCard() {
    SetShown(m_SellCardTexture, true);
}
void UIDugoutBackground::HideSlellCard() {
    SetShown(m_SellCardTexture, false);
}
void UIDugoutBackground::ShowDirectory() {
    SetShown(m_DirectoryTexture, true);
}
void UIDugoutBackground::HideDirectory() {
    SetShown(m_DirectoryTexture, false);
}

void UIDugoutBackground::ShowOrderPage(int page) {
    SetShown(m_OrderTexture1, page != 1 && page != 2);
    SetShown(m_OrderTexture2, page == 1);
    SetShown(m_OrderTexture3, page == 2);
}

}  // namespace Korvex
