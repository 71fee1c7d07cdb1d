#pragma once

#include <memory>
#include <vector>

#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

class DialogAnimationHelper;
class UIListAnimationHelper;
class UISlideAnimationHelper;

/// The base of every dugout screen: its depth bands, and the parts that slide in each time it is shown.
class DugoutPanel : public KuiPanel {
public:
    static constexpr int BackgroundDepth = 0;
    static constexpr int HeaderFooterDepth = 110;
    static constexpr int SwipeDepth = 120;
    static constexpr int CollectionDepth = 130;
    static constexpr int SwipePartsDepth = 140;
    static constexpr int DirectoryFooterDepth = 150;
    static constexpr int PopupDepth = 1700;
    static constexpr int DialogDepth = 1720;
    /// Most material players in one power-up.
    static constexpr int MaxUseCharaLimitEvolve = 10;
    /// Most players in one sale.
    static constexpr int MaxUseCharaLimitSell = 30;
    /// The deck's member places.
    static constexpr int StartingMemberCount = 25;

    /// Registers a part that slides in on every Show; it waits at its hidden place until then.
    void AddSlideAnimation(Ref<UISlideAnimationHelper> slide);
    /// Registers an object of the list that slides in on Show.
    void AddListAnimation(Ref<SceneObject> object);

    /// Opens the slide parts, plays the list animation, then shows.
    void Show() override;
    /// Closes the slide parts at once, then hides.
    void Hide() override;

protected:
    void Initialize() override {}
    void OnStart() override;

    std::vector<Ref<UISlideAnimationHelper>> m_SlideAnimations;
    std::vector<Ref<UISlideAnimationHelper>> m_InitializedSlideAnimations;
    std::shared_ptr<UIListAnimationHelper> m_InitializedListAnimation;

    REFLECT(DugoutPanel, KuiPanel, m_SlideAnimations)
};

/// A dugout popup: it opens and closes with the animation of its toolkit panel, at the popup depth. A Hide that
/// animates reports the popup as not shown at once.
class DugoutPopupPanel : public DugoutPanel {
public:
    void Show() override;
    void Hide() override;

    /// False: the next Show opens at once. Back to true after every Show.
    bool IsUseShowAnimation() const { return isUseShowAnimation; }
    void SetUseShowAnimation(bool use) { isUseShowAnimation = use; }
    /// False: the next Hide closes at once. Back to true after every Hide.
    bool IsUseHideAnimation() const { return isUseHideAnimation; }
    void SetUseHideAnimation(bool use) { isUseHideAnimation = use; }

protected:
    void OnStart() override;

    Ref<DialogAnimationHelper> m_AnimationHelper;
    bool isUseShowAnimation = true;
    bool isUseHideAnimation = true;

    REFLECT(DugoutPopupPanel, DugoutPanel)
};

}  // namespace Korvex
