#pragma once

#include <string>
#include <vector>

#include "src/outgame/home/panels/UIHomePanel.h"

namespace Engine {
class Button;
class Sprite;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class SyncWidgetDepthHelper;
class UIAssetBundleTemplate;
class UISlideAnimationHelper;

/// The league main menu of the hub: the buttons to the dugout, the league, the help desk, friend matches, events and
/// the map, the event banner, and the trial league's remaining wins. The main state opens it and hears its results.
class UIHomeLeagueMain final : public UIHomePanel {
public:
    NESTED_ENUM(Result, int, Order, LeagueEntry, Help, Friend, Event, Gacha)
    NESTED_ENUM(AnimHelperType, int, MAIN, EVENT, LEFT)

    using ResultCallback = Callback<void(Result)>;

    /// Keeps the callback; a menu already shown does nothing else.
    void Open(ResultCallback onResult);
    /// Every slide closes at once, then the panel hides.
    void Close();

    void SetupButton();
    void SetLeagueInfo();
    void UpdateNewEventIcon();
    void SetupBannerButton();

    void OnPushOrder() { Push(Result::Order); }
    void OnPushLeagueEntry() { Push(Result::LeagueEntry); }
    void OnPushHelp() { Push(Result::Help); }
    void OnPushFrend() { Push(Result::Friend); }
    void OnPushEvent() { Push(Result::Event); }
    void OnPushGacha() { Push(Result::Gacha); }
    void OnPushWorldMap();

    void OnTutorialCallFunc(const std::string& param);
    void SetTutorialButtonEnabled(bool isMap, bool isItem, bool isHelp, bool isFriend, bool isLeagueEntry,
                                  bool isEvent);
    void SetTutorialEntrySprite();
    void SetTutorialButtonDisabled();

    /// Whether the map button takes presses now.
    bool IsMapButtonEnabled() const;

protected:
    void OnStart() override;
    void OnAppPause(bool isPaused) override;

private:
    void Push(Result result);
    void UpdateFooterChallengeButton();
    void SetButtonEnabled(const Ref<Engine::Button>& button, bool enabled);
    Ref<UISlideAnimationHelper> Slide(AnimHelperType type) const;

    Ref<SceneObject> m_normalBanner;
    Ref<SceneObject> m_eventBanner;
    Ref<AppUITexture> m_bannerTexture;
    Ref<AppUITexture> m_bgTextre;
    Ref<Engine::Sprite> m_entrySprite;
    Ref<Engine::Sprite> m_resumeSprite;
    Ref<Engine::Sprite> m_endSprite;
    Ref<SceneObject> m_shopButtonRoot;
    std::vector<Ref<UISlideAnimationHelper>> m_slideAnimationHelpers;
    Ref<Engine::Button> m_buttonMap;
    Ref<Engine::Button> m_buttonHelp;
    Ref<Engine::Button> m_buttonFriend;
    Ref<Engine::Button> m_buttonLeagueEntry;
    Ref<Engine::Button> m_buttonEvent;
    Ref<SyncWidgetDepthHelper> m_NewEventObj;
    Ref<SceneObject> m_widgetEvent;
    Ref<SceneObject> m_widgetTrial;
    std::vector<Ref<SceneObject>> m_trialRest;
    Ref<SceneObject> m_frendNewRoot;
    Ref<UIAssetBundleTemplate> m_frendNewEffect;
    ResultCallback m_onResult;

    REFLECT(UIHomeLeagueMain, UIHomePanel, m_normalBanner, m_eventBanner, m_bannerTexture, m_bgTextre, m_entrySprite,
            m_resumeSprite, m_endSprite, m_shopButtonRoot, m_slideAnimationHelpers, m_buttonMap, m_buttonHelp,
            m_buttonFriend, m_buttonLeagueEntry, m_buttonEvent, m_NewEventObj, m_widgetEvent, m_widgetTrial,
            m_trialRest, m_frendNewRoot, m_frendNewEffect, OnPushOrder, OnPushLeagueEntry, OnPushHelp, OnPushFrend,
            OnPushEvent, OnPushGacha, OnPushWorldMap)
};

}  // namespace Korvex
