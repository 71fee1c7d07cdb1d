#pragma once

#include "src/outgame/dugout/ui/DugoutPanel.h"

namespace Engine {
class Button;
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

class DugoutButton;

/// The order screen's footer: back, combos and save (enabled while the deck is modified), and the deck's soul, with
/// the saved soul beside what it becomes with the pending exchange and the unsaved changes. The player book shows its
/// own half with a back button.
class UIDugoutOrderFooter final : public DugoutPanel {
public:
    void DrawSoul();
    void DisableBackButton(bool disable);
    void DisableComboButton(bool disable);
    /// Draws again where it stands.
    void Draw() override;

protected:
    void OnStart() override;

private:
    Ref<Engine::Button> m_BackButton;
    Ref<DugoutButton> m_BackDugoutButton;
    Ref<SceneObject> m_OrderObject;
    Ref<Engine::Button> m_SaveButton;
    Ref<Engine::Button> m_ComboButton;
    Ref<SceneObject> m_OrderSoulNomal;
    Ref<Engine::Label> m_OrderSoulValue;
    Ref<Engine::Sprite> m_OrderSoulArrow;
    Ref<SceneObject> m_OrderSoulChanging;
    Ref<Engine::Label> m_OrderSoulChangingBefore;
    Ref<Engine::Label> m_OrderSoulChangingAfter;
    Ref<SceneObject> m_DirectoryObject;
    Ref<Engine::Button> m_DirectoryBackButton;

    REFLECT(UIDugoutOrderFooter, DugoutPanel, m_BackButton, m_BackDugoutButton, m_OrderObject, m_SaveButton,
            m_ComboButton, m_OrderSoulNomal, m_OrderSoulValue, m_OrderSoulArrow, m_OrderSoulChanging,
            m_OrderSoulChangingBefore, m_OrderSoulChangingAfter, m_DirectoryObject, m_DirectoryBackButton)
};

}  // namespace Korvex
