#pragma once

#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace Korvex {

class AppUI2DSprite;
class KuiAnimationPlayer;
struct UserItemModel;

/// A reward of the result: the item's picture with its count, which comes in with the animation "Action" after a delay.
/// Skip shows it at once in its final place.
class UIInGameResultIncentiveItem final : public KuiObject {
public:
    void Setup() override;
    /// `effect` is drawn just under the item's picture.
    void SetData(const UserItemModel& data, Ref<SceneObject> effect);
    void Action(float delay);
    void Skip();
    bool IsPlayingAction() const;
    Ref<SceneObject> GetEffectRoot() const { return m_EffectRoot; }

protected:
    void Initialize() override {}

private:
    Routine WaitForAction(float seconds);

    Ref<SceneObject> m_Root;
    Ref<AppUI2DSprite> m_Item;
    Ref<Engine::Label> m_CountLabel;
    Ref<SceneObject> m_EffectRoot;
    Ref<KuiAnimationPlayer> m_AnimationPlayer;

    REFLECT(UIInGameResultIncentiveItem, KuiObject, m_Root, m_Item, m_CountLabel, m_EffectRoot, m_AnimationPlayer)
};

}  // namespace Korvex
