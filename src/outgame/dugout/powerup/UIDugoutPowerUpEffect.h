#pragma once

#include "src/data/records/RecordsFwd.h"
#include "src/outgame/dugout/ui/DugoutPanel.h"

namespace Engine {
class Panel;
class Widget;
}  // namespace Engine

namespace Korvex {

class UICharaCard;
class UIDugoutPowerUpSelectList;
class UIUpgradeEffectHelper;

/// The screen that presents a power-up's result over the material selection: it sets up the card face from the
/// record before, blocks input while the presentation plays, and afterwards clears and redraws the selection.
class UIDugoutPowerUpEffect final : public Component {
public:
    static constexpr int kDepth = 1710;

    void Setup();
    void Play(const CardPtr& before, const CardPtr& after, Action onComplete);

    Ref<UIUpgradeEffectHelper> Presenter() const { return m_upgradeEffectHelper; }

private:
    Ref<Engine::Panel> m_panel;
    Ref<UIUpgradeEffectHelper> m_upgradeEffectHelper;
    Ref<Engine::Widget> m_inputMask;
    Ref<SceneObject> m_cardRenderRoot;
    Ref<UICharaCard> m_charaCard;
    Ref<UIDugoutPowerUpSelectList> m_selectList;

    REFLECT(UIDugoutPowerUpEffect, Component, m_panel, m_upgradeEffectHelper, m_inputMask, m_cardRenderRoot)
};

/// The popup form of the same presentation: at its end it steps back instead of running an action.
class UIDugoutPopupPowerUpResult final : public DugoutPopupPanel {
public:
    void Play(const CardPtr& before, const CardPtr& after);

protected:
    void Initialize() override;

private:
    Ref<UIUpgradeEffectHelper> m_upgradeEffectHelper;
    Ref<Engine::Widget> m_inputMask;
    Ref<SceneObject> m_cardRenderRoot;
    Ref<UICharaCard> m_charaCard;

    REFLECT(UIDugoutPopupPowerUpResult, DugoutPopupPanel, m_upgradeEffectHelper, m_inputMask, m_cardRenderRoot)
};

}  // namespace Korvex
