#pragma once

#include "src/net/api/cards/DeckMessages.h"
#include "src/outgame/dugout/ui/DugoutPanel.h"

namespace Engine {
class Button;
class TextureWidget;
}  // namespace Engine

namespace Korvex {

class DugoutButton;

/// The choice of the rule by which the server arranges the current deck: by club, by soul or by parameters. The
/// rule buttons carry the rule's value as their index.
class UIDugoutPopupAutoOrder final : public DugoutPopupPanel {
public:
    DeckAutoOrderRequest::AutoOrderType AutoOrderType() const { return m_AutoOrderType; }
    void SetAutoOrderType(DeckAutoOrderRequest::AutoOrderType type) { m_AutoOrderType = type; }

    /// A rule button: remembers the rule and asks for the auto order.
    void OnPushAutoOrder(Ref<DugoutButton> button);
    /// The club and soul rules answer only when active is true; the parameter rule is left alone.
    void SetActiveButtonsWithoutParam(bool active);

    /// "Common/Logos/07/primary128" for the club 7.
    static std::string LogoBundle(Baseball::Team team);

protected:
    void OnStart() override;

private:
    Ref<Engine::TextureWidget> m_TeamTexture;
    Ref<Engine::Button> m_TeamButton;
    Ref<Engine::Button> m_SoulButton;
    DeckAutoOrderRequest::AutoOrderType m_AutoOrderType = DeckAutoOrderRequest::AutoOrderType::Team;

    REFLECT(UIDugoutPopupAutoOrder, DugoutPopupPanel, m_TeamTexture, m_TeamButton, m_SoulButton, OnPushAutoOrder)
};

}  // namespace Korvex
