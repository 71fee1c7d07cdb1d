#pragma once

#include "src/outgame/dugout/ui/DugoutPanel.h"

namespace Korvex {

class AppUITexture;

/// The pictures behind the dugout's screens, one layer per situation: the club's stadium for the order screen's first
/// two pages and the player book, the bench for its third, the card backdrop for power-up and selling.
class UIDugoutBackground final : public DugoutPanel {
public:
    void ShowOrderTexture1();
    void HideOrderTexture1();
    void ShowOrderTexture2();
    void HideOrderTexture2();
    void ShowOrderTexture3();
    void HideOrderTexture3();
    void ShowPowerUp();
    void HidePowerUp();
    void ShowSellCard();
    void HideSlellCard();
    void ShowDirectory();
    void HideDirectory();
    /// Page 1 shows layer 2 only, page 2 layer 3 only, any other page layer 1 only.
    void ShowOrderPage(int page);

protected:
    void OnStart() override;

private:
    Ref<AppUITexture> m_OrderTexture1;
    Ref<AppUITexture> m_OrderTexture2;
    Ref<AppUITexture> m_OrderTexture3;
    Ref<AppUITexture> m_PowerUpTexture;
    Ref<AppUITexture> m_SellCardTexture;
    Ref<AppUITexture> m_DirectoryTexture;

    REFLECT(UIDugoutBackground, DugoutPanel, m_OrderTexture1, m_OrderTexture2, m_OrderTexture3, m_PowerUpTexture,
            m_SellCardTexture, m_DirectoryTexture)
};

}  // namespace Korvex
