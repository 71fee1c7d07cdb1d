#pragma once

#include <vector>

#include "src/Prelude.h"
#include "src/data/records/GachaRecords.h"

namespace Engine {
class Animator;
class Camera;
class Sprite;
}  // namespace Engine

namespace Korvex {

class UIAssetBundleTemplate;

/// The drivers of the pack-opening stage. Each finds its animators under fixed child names of its effect template
/// and moves them on with boolean parameters; "to the end" plays an animator's current state at its end.
namespace CardPackOpenAnimators {
/// Plays the animator's current state on the first layer at its end.
void JumpToEnd(const Ref<Engine::Animator>& animator);
}  // namespace CardPackOpenAnimators

/// The pack: it opens, and then steps from card to card; the 3D cards sit in it until they are turned over.
class UICardPackOpen final : public Component {
public:
    /// Finds the parts and one card-model root per drawn player (three with no draw result).
    void Setup(const DrawCharaGachaModel* drawCharaGachaModel);
    const std::vector<Ref<SceneObject>>& cardModelRoots() const { return m_cardModelRoots; }
    /// 0 opens the pack; 1 and 2 bring up the second and third card.
    void Open(int turnOverNum);
    void SkipAnim(int turnOverNum);

private:
    Ref<SceneObject> m_first;
    Ref<SceneObject> m_second;
    std::vector<Ref<SceneObject>> m_cardModelRoots;
    Ref<Engine::Animator> m_mainAnimator;
    Ref<Engine::Animator> m_cardAnimator;
    Ref<SceneObject> m_packRoot;
    Ref<Engine::Animator> m_efCardAnimator;
    int m_cardNum = 3;

    REFLECT(UICardPackOpen, Component)
};

/// One card's turn-over: still until `Play`, then the card turns; `Next` sends it away.
class UICardPackOpenTurnOver final : public Component {
public:
    void Setup();
    Ref<SceneObject> cardModelRoot() const { return m_cardModelRoot; }
    void Play();
    void Next();
    void SkipAnim();

private:
    Ref<Engine::Animator> m_animator;
    Ref<SceneObject> m_cardModelRoot;

    REFLECT(UICardPackOpenTurnOver, Component)
};

/// The promotion: a card that showed a lower back bursts into its own.
class UICardPackOpenFake final : public Component {
public:
    void Setup();
    void Play();

private:
    Ref<Engine::Animator> m_animator;

    REFLECT(UICardPackOpenFake, Component)
};

/// The camera rig of the stage.
class CardPackOpenCamera final : public Component {
public:
    /// Moves to the opened pack.
    void Next();
    void Skip();
    void SetCameraDepth(int depth);

protected:
    void OnStarted() override { Find(); }

private:
    void Find();

    Ref<Engine::Animator> m_animator;
    Ref<Engine::Camera> m_camera;

    REFLECT(CardPackOpenCamera, Component)
};

/// One drawn player's icon in the result list.
class UICardPackIconButton final : public Component {
public:
    void Setup(int index, Callback<void(int)> onDetail);
    /// Bound to the icon's button.
    void OnPushDetail();
    /// Shows the new-player mark in step with `renderTarget`, a sprite of the card face.
    void ShowNewEffect(Ref<Engine::Sprite> renderTarget);

private:
    int m_index = 0;
    Ref<UIAssetBundleTemplate> m_newEffect;
    Callback<void(int)> m_onDetail;

    REFLECT(UICardPackIconButton, Component, m_newEffect, OnPushDetail)
};

}  // namespace Korvex
