#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/data/records/RecordsFwd.h"
#include "src/ui/panel/KuiSystemPanel.h"

namespace Engine {
class CenterOnChild;
class Label;
class Texture;
class TextureWidget;
}  // namespace Engine

namespace Korvex {

class UIHomeLeagueCard;
class UIHomeLeaguePageDot;
class UIScrollViewSwipeSound;

/// One page of the tips carousel: a picture and a text, hidden until the whole carousel is ready.
class UITipsParts final : public Component {
public:
    int idx() const { return m_idx; }
    /// Fills the page and hides both parts.
    void Set(int idx, std::shared_ptr<Engine::Texture> texture, const std::string& text);
    void Show();

private:
    Ref<Engine::TextureWidget> m_tipsTexture;
    Ref<Engine::Label> m_tipsText;
    int m_idx = 0;

    REFLECT(UITipsParts, Component, m_tipsTexture, m_tipsText)
};

/// The overlay that fills the screen while scenes load: an endless carousel of six tip pages, the first drawn at random
/// by weight, or, after the real-time lobby has asked for it, the current card pack's featured players. Nothing turns
/// by itself; the player swipes or presses the arrows.
class UITips final : public KuiSystemPanel {
public:
    static constexpr float SCROLL_WIDTH_PACK = 350;
    static constexpr float SCROLL_WIDTH_PARTS = 720;
    static constexpr int TIPS_NUM = 6;

    /// Nothing while the overlay is shown.
    void StartTips();
    void EndTips();
    void Hide() override;

    void OnCenterParts(Ref<SceneObject> centeredObject);
    void OnCenterPackNews(Ref<SceneObject> centeredObject);
    void OnPushLArrowParts();
    void OnPushRArrowParts();
    void OnPushLArrowPackNews();
    void OnPushRArrowPackNews();

    /// Of the eligible tips (in master order, weights not 0), the index that the integer `u` in [0, total weight) falls
    /// on; 0 for an empty list.
    static size_t PickByWeight(const std::vector<const TipsModel*>& tips, uint32_t u);

    void OnFrame() override;
    void OnDestroyed() override;

private:
    void SetTips(const TipsModel& model, const std::vector<const TipsModel*>& models, size_t modelIdx);
    void SetPackNews(const TipsModel& model);
    Routine TipsRoutine(std::vector<TipsModel> pageTips);
    Routine PackNewsRoutine();
    void LoadTips(const TipsModel& model, int i);
    void ReleaseBundles();
    void DestroyPageDot();
    void DestroyCard();
    void DestroyParts();
    std::vector<Ref<UIHomeLeaguePageDot>> MakePageDots(int count, Ref<SceneObject> root);
    void CenterOn(bool cards, int step);
    template <class Item>
    void Place(std::vector<Ref<Item>>& items, Ref<SceneObject> root, float width);
    void StopRoutine();

    Ref<SceneObject> m_contentThips;
    Ref<SceneObject> m_tips;
    Ref<SceneObject> m_tipsPageRoot;
    Ref<SceneObject> m_partsRoot;
    Ref<SceneObject> m_packNews;
    Ref<SceneObject> m_cardRoot;
    Ref<SceneObject> m_packPageRoot;
    Ref<Engine::Label> m_packNewsText;
    std::optional<std::vector<Ref<UIHomeLeaguePageDot>>> m_pageDots;
    std::optional<std::vector<Ref<UIHomeLeagueCard>>> m_cards;
    std::optional<std::vector<Ref<UITipsParts>>> m_tipsParts;
    int m_pageIdx = 0;
    int m_oneLoopIdx = 0;
    Ref<UIHomeLeagueCard> m_oldCenterCard;
    Ref<UITipsParts> m_oldCenterParts;
    Ref<Engine::CenterOnChild> m_ucocPack;
    Ref<UIScrollViewSwipeSound> m_swipeSoundPack;
    Ref<Engine::CenterOnChild> m_ucocParts;
    Ref<UIScrollViewSwipeSound> m_swipeSoundParts;
    std::optional<std::vector<std::shared_ptr<Engine::Texture>>> m_tipsTextures;
    std::optional<std::vector<std::string>> m_tipsTexts;
    std::optional<std::vector<std::optional<std::string>>> m_bundleName;
    RoutineHandle m_waitEnumrator;

    REFLECT(UITips, KuiSystemPanel, m_contentThips, m_tips, m_tipsPageRoot, m_partsRoot, m_packNews, m_cardRoot,
            m_packPageRoot, m_packNewsText, OnPushLArrowParts, OnPushRArrowParts, OnPushLArrowPackNews,
            OnPushRArrowPackNews)
};

}  // namespace Korvex
