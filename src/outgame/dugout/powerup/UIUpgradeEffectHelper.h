#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "src/Prelude.h"
#include "src/audio/voices/AudioObject.h"
#include "src/avatar/cards/CardModelCreator.h"
#include "src/data/records/RecordsFwd.h"

namespace Engine {
class Camera;
class Grid;
class ProgressBar;
class Sprite;
}  // namespace Engine

namespace Korvex {

class SyncWidgetDepthHelper;
class UICharaCard;

/// Presents the result of a power-up over the material screen: the card face inside a 3D card effect, the evolve
/// gauge sliding in and filling from the old progress to the new one, and on a level-up the gauge filling up, the
/// level-up sound and one marker lit for each level gained. A tap after the first second skips to the end.
///
/// The completion action runs once for each `Play`, whether the presentation ends by itself or by a skip. The
/// presentation waits for both card faces, the rendered one and the material screen's, as long as they take.
class UIUpgradeEffectHelper final : public Component {
public:
    /// One evolve level's icon in the row: made under `root` from the level icon effect at each presentation.
    struct MaxLevelUpIcon {
        Ref<SceneObject> root;
        Ref<SceneObject> obj;
        Ref<SceneObject> onRoot;
        Ref<SceneObject> offRoot;
        Ref<SceneObject> upRoot;
        Ref<SyncWidgetDepthHelper> depthHelper;

        REFLECT_RECORD(MaxLevelUpIcon, void, root)
    };

    static constexpr const char* kEffectBundle = "Effects/ef-Order";
    static constexpr const char* kCameraEffect = "ef-22006";
    static constexpr const char* kExpGetEffect = "ef-22007";
    static constexpr const char* kUpgradeEffect = "ef-22008";
    static constexpr const char* kLevelUpExtraEffect = "ef-22011";
    static constexpr const char* kLevelIconEffect = "ef-22012";
    /// Where the card model hangs inside the experience and level-up effects.
    static constexpr const char* kCardPath = "root/card/position/card_root/card";
    /// The name that the presenter's own tweens carry, so that a skip ends them together.
    static constexpr const char* kTweenId = "Animation";
    /// Taps within this long after the presentation became visible are ignored.
    static constexpr float kSkipAfterSeconds = 1.0f;

    /// The resting layout: nothing shown, the gauge off to the left and the icons below.
    void Setup();
    /// `renderCard` is the face that the host has set up with `before`; `after` is the player's new record.
    void Play(const CardPtr& before, const CardPtr& after, Ref<UICharaCard> renderCard, Action onComplete);
    /// Ends a presentation at once; nothing before the first presentation has become visible.
    void Stop();
    /// The mask's tap.
    void OnClickMask();

    bool IsLoaded() const { return isLoaded; }
    /// The presentation is on the screen (loading included).
    bool IsPlaying() const;
    Ref<Engine::ProgressBar> Gauge() const { return m_currentExpSlider; }
    const std::vector<MaxLevelUpIcon>& LevelIcons() const { return m_effectMaxLevelUpIcons; }

    void OnCreated() override;

private:
    void SetupCamera();
    void SetupExpGetEffect(const CharaModel& data);
    void SetupUpgradeEffect(const CharaModel& data);
    /// The experience or level-up effect with its card model, made on first use and hidden.
    void SetupCardEffect(const char* asset, Ref<SceneObject>& effect, Ref<CardModelCreator::CardModelHelper>& card,
                         Ref<SyncWidgetDepthHelper>& depth, const CharaModel& data);
    void SetupMaxLevelIconEffect(const UserCharaDataModel& before);
    Routine LoadAssetBundle(bool isLevelUp);
    Routine PlayEffectInternal(CardPtr before, CardPtr after);
    void PlaySliderInAnimation(float time);
    void PlaySliderOutAnimation(float time, float delay);
    void PlayGaugeAnimation(const UserCharaDataModel& before, const UserCharaDataModel& after);
    void PlayGaugeLevelUpAnimation(const UserCharaDataModel& before, const UserCharaDataModel& after);
    void PlayGauge(float startValue, float targetValue);
    void DOFadeMask(float value, float time, float delay);
    void CompleteAnimation();
    void SetGauge(float value);
    /// Ends the delayed level-up steps and the marker sequence without running them.
    void KillLevelUpTweens();
    /// The card face of the dugout's material screen, which hides while the presentation shows its own.
    static Ref<UICharaCard> SelectListCharaCard();
    /// The loaded asset of the effect bundle, or null.
    static Ref<SceneObject> EffectAsset(const char* name);

    Ref<SceneObject> m_root;
    Ref<Engine::Sprite> m_mask;
    Ref<SceneObject> m_sliderRoot;
    Ref<SceneObject> m_iconRoot;
    Ref<Engine::ProgressBar> m_currentExpSlider;
    Ref<SceneObject> m_effectRoot;
    Ref<CardModelCreator> m_cardModelCreator;
    Ref<Engine::Camera> m_renderCamera;
    std::vector<MaxLevelUpIcon> m_effectMaxLevelUpIcons;

    Ref<UICharaCard> m_uicard;
    Ref<UICharaCard> m_selectCharaCard;
    CardPtr m_after;
    double m_startTime = 0;
    Action m_onComplete;
    Ref<SceneObject> m_effectCameraObj;
    Ref<SceneObject> m_effectExpGetObj;
    Ref<CardModelCreator::CardModelHelper> m_effectExpGetCardHelper;
    Ref<SyncWidgetDepthHelper> m_expGetDepthHelper;
    Ref<SceneObject> m_effectUpgradeObj;
    Ref<CardModelCreator::CardModelHelper> m_effectUpgradeCardHelper;
    Ref<SyncWidgetDepthHelper> m_upgradeDepthHelper;
    bool m_isSetupMaxLevelUpIcon = false;
    Ref<Engine::Grid> m_EffectGrid;
    bool isLoaded = false;
    Engine::Tween m_ShutTween;
    Engine::Tween m_OpenTween;
    Engine::Sequence m_MarkerSequence;
    AudioHandle m_EvolveSE;

    REFLECT(UIUpgradeEffectHelper, Component, m_root, m_mask, m_sliderRoot, m_iconRoot, m_currentExpSlider,
            m_effectRoot, m_cardModelCreator, m_renderCamera, m_effectMaxLevelUpIcons, OnClickMask)
};

}  // namespace Korvex
