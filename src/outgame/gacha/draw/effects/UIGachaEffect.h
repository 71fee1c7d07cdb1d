#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/Prelude.h"

namespace Engine {
class Animator;
class Label;
class SpriteRenderer;
class Texture;
class TextureWidget;
}  // namespace Engine

namespace Korvex {

class PlayerInfo;

/// The rarity variant of a drawn player: 0 for "rare" (below A), 1 "hrare" (A), 2 "srare" (S).
int GachaRarityVariant(int baseRare);

/// Lays out a uniform number on a row of digit anchors, as both draw effects do: one digit template to an anchor in
/// order, the row centred on its total width. Anchors beyond the number are switched off.
void GachaSetNumber(const std::string& number, const std::vector<Ref<SceneObject>>& numberRoots, float ratio,
                    std::vector<Ref<SceneObject>>& numbers, bool isAnimator, float numberSpace);

/// The digit anchors of a "ga_num_locator_2keta" node: child "locator0N" goes to slot N - 1.
std::vector<Ref<SceneObject>> GachaNumberRoots(const Ref<SceneObject>& locator);

/// What both draw effects share: the reveal card that they end on (the drawn player's picture on two sprites, his
/// names, his club's logo, his number's digit anchors, and for each rarity variant a frame, a background, the item
/// display's gear and a sound) and the stadium's animator and white light. A part that the template leaves out is none.
class UIGachaRevealEffect : public Component {
public:
    static constexpr float NUMBER_SPACE = 0.3f;

    float itemTime() const { return m_itemTime; }
    void setNumber(const std::string& number, const std::vector<Ref<SceneObject>>& numberRoots, float ratio,
                   std::vector<Ref<SceneObject>>& numbers, bool isAnimator) {
        GachaSetNumber(number, numberRoots, ratio, numbers, isAnimator, NUMBER_SPACE);
    }

protected:
    /// The first tap skips the timeline: the animator's "skip" goes on, the white light off and the stadium stops.
    void SkipOnTap();
    /// Destroys the digits that `setNumber` made.
    void DestroyNumbers();
    /// Finds the card's parts below `node`, makes its name plates and switches every variant off. Returns the root of
    /// the card's model, emptied.
    Ref<SceneObject> FindRevealCard(const Ref<SceneObject>& node);
    /// The stadium's animator and its white light, below the effect's "Stadium" node.
    void FindStadium(const Ref<SceneObject>& node);
    /// Puts the picture on both sprites, centred and at its own pixel size, the main one raised to the card's top.
    void ShowPicture(const std::shared_ptr<Engine::Texture>& texture);
    /// The player's name and his name in Latin letters.
    void ShowNames(const PlayerInfo& player);
    /// Switches the picture, the logo and the names on or off: the item display shows the card bare.
    void SetCardFaceActive(bool active);

    Ref<Engine::Animator> m_animator;
    Ref<SceneObject> m_effect2;
    std::vector<Ref<SceneObject>> m_numberRoots;
    std::vector<Ref<SceneObject>> m_numbers;
    Ref<SceneObject> m_effect3;
    std::vector<Ref<SceneObject>> m_numberRoots2;
    std::vector<Ref<SceneObject>> m_numbers2;
    Ref<Engine::SpriteRenderer> m_sprite, m_sprite2;
    Ref<Engine::Label> m_name1, m_name2;
    Ref<SceneObject> m_gacha_get_rare, m_gacha_get_hrare, m_gacha_get_srare;
    Ref<SceneObject> m_gacha_get_bg_rare, m_gacha_get_bg_hrare, m_gacha_get_bg_srare;
    Ref<SceneObject> m_gacha_get_spgear_rare, m_gacha_get_spgear_hrare, m_gacha_get_spgear_srare;
    Ref<Engine::TextureWidget> m_logo;
    Ref<SceneObject> m_effect3SoundRare, m_effect3SoundHRare, m_effect3SoundSRare;
    Ref<Engine::Animator> m_stadiumAnim;
    Ref<SceneObject> m_white;
    RoutineHandle m_waitEnd;
    float m_itemTime = 0;

    REFLECT(UIGachaRevealEffect, Component)
};

/// The reveal of one drawn player. The effect object carries the timeline: an animator on the root with a bool
/// "skip", and three stage nodes that its animation switches on in turn. This finds the named parts, switches on the
/// drawn rarity's variants, writes the number, names, logo and picture, turns the first tap into a skip, brings the
/// model out of its silhouette when the camera stage ends, and waits for the closing taps once the reveal is on.
class UIGachaEffect final : public UIGachaRevealEffect {
public:
    void Initialize();
    std::vector<Ref<SceneObject>> avatarRoot() const { return {m_avatarRoot}; }
    Ref<SceneObject> avatarRoot2() const { return m_avatarRoot2; }

protected:
    void OnFrame() override;
    void OnDestroyed() override;

private:
    Routine waitEnd();
    void OnPicture(std::shared_ptr<Engine::Texture> texture);

    Ref<SceneObject> m_avatarRoot;
    Ref<SceneObject> m_explosion_rare, m_explosion_hrare, m_explosion_srare;
    Ref<SceneObject> m_gacha_ball_root_rare, m_gacha_ball_root_hrare, m_gacha_ball_root_srare;
    Ref<Engine::Animator> m_gaCemara02;
    Ref<SceneObject> m_effect2SoundRare, m_effect2SoundHRare, m_effect2SoundSRare;
    Ref<SceneObject> m_avatarRoot2;
    bool m_changeEffect = false;
    bool m_waitEndStarted = false;
    std::shared_ptr<Engine::Texture> m_playerSprite;  // the picture that both sprites show
    std::shared_ptr<PlayerInfo> m_player;

    REFLECT(UIGachaEffect, UIGachaRevealEffect)
};

/// Fades one drawn player's model from its silhouette into its own colours over a second.
class UIGachaEffectCharaAnim final : public Component {
public:
    void StartAnim(int no) { StartRoutine(anim(no)); }
    Routine anim(int no);

    REFLECT(UIGachaEffectCharaAnim, Component)
};

}  // namespace Korvex
