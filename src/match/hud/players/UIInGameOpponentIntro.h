#pragma once

#include <string>

#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Camera;
class ClipPlayer;
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

class BatterControllerSkelton;
class GameCharacterController;
class PitcherControllerSkelton;

/// A card that pops up beside a strong opponent the first time he comes up: his name, a second line, and his rarity
/// with its effect, slid in from the side of the batter's hand. It hides itself when its animation ends. The batter's
/// and the pitcher's cards differ only in the second line, where they stand and the names of their animations.
class UIInGameOpponentIntro : public KuiPanel {
public:
    /// Keeps the template's depths: nothing of the framework's set-up runs.
    void Setup() override {}

protected:
    void Initialize() override;
    /// Fills, places and plays the card for that character.
    void PlayFor(GameCharacterController& ctrl, bool isLeftHand);
    /// The second line of the card.
    virtual std::string SecondLine(const GameCharacterController& ctrl) const = 0;
    virtual Ref<Engine::Camera> PlayerCamera() const = 0;
    virtual Vector3 Offset(bool isLeftHand) const = 0;
    /// The label of the second line.
    virtual Ref<Engine::Label> SecondLabel() const = 0;

    std::string AnimationLeftIn;
    std::string AnimationRightIn;

private:
    void SetupDisp(const GameCharacterController& ctrl);
    void SetupPosition(const Vector3& playerPosition, bool isLeftHand);
    void PlayAnimation(int rarity, bool isLeftHand);
    void PlayEffect(int rarity);

    Ref<Engine::Label> m_nameLabel;
    Ref<Engine::Sprite> m_raritySprite;
    Ref<SceneObject> m_offsetRoot;
    Ref<SceneObject> m_effectRoot;
    Ref<Engine::ClipPlayer> m_animation;
    Ref<SceneObject> m_effect;

    REFLECT(UIInGameOpponentIntro, KuiPanel, m_nameLabel, m_raritySprite, m_offsetRoot, m_effectRoot)
};

/// The opposing batter's card, shown to the user who is about to pitch.
class UIInGameOpponentBatterIntro final : public UIInGameOpponentIntro {
public:
    static constexpr Vector3 LeftOffset{240, 319, 0};
    static constexpr Vector3 RightOffset{-240, 319, 0};

    UIInGameOpponentBatterIntro();
    void Play(BatterControllerSkelton& ctrl);

protected:
    std::string SecondLine(const GameCharacterController& ctrl) const override;
    Ref<Engine::Camera> PlayerCamera() const override;
    Vector3 Offset(bool isLeftHand) const override { return isLeftHand ? LeftOffset : RightOffset; }
    Ref<Engine::Label> SecondLabel() const override { return m_battingLabel; }

private:
    Ref<Engine::Label> m_battingLabel;  ///< the batting order number

    REFLECT(UIInGameOpponentBatterIntro, UIInGameOpponentIntro, m_battingLabel)
};

/// The opposing pitcher's card, shown to the user who is about to bat.
class UIInGameOpponentPitcherIntro final : public UIInGameOpponentIntro {
public:
    static constexpr Vector3 BottomOffset{0, -26, 0};

    UIInGameOpponentPitcherIntro();
    /// The user's batter's hand picks the side it slides in from.
    void Play(PitcherControllerSkelton& ctrl, bool isBattingLeftHand);

protected:
    std::string SecondLine(const GameCharacterController& ctrl) const override;
    Ref<Engine::Camera> PlayerCamera() const override;
    Vector3 Offset(bool /*isLeftHand*/) const override { return BottomOffset; }
    Ref<Engine::Label> SecondLabel() const override { return m_positionLabel; }

private:
    Ref<Engine::Label> m_positionLabel;  ///< the pitcher's role

    REFLECT(UIInGameOpponentPitcherIntro, UIInGameOpponentIntro, m_positionLabel)
};

}  // namespace Korvex
