#pragma once

#include <array>
#include <string>

#include "src/core/scene/GameSceneType.h"
#include "src/core/scene/SceneParameter.h"
#include "src/outgame/common/ButtonColliders.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace Engine

namespace Korvex {

class AppUI2DSprite;
class UICardPackNegotiation;
class UIDialog;
class UIGoldExchanger;
struct UserModel;

/// The navigation bar at the bottom of every screen outside matches: League, CareerHigh, Order, Scout and Exchange,
/// and in the home league a challenge button with its badge. One bar lives in each scene; its owner creates it with
/// `Instantiate`, and everybody slides it with the static `Open` and `Close` and reaches it through `Instance`.
///
/// League, CareerHigh and Order jump to their scene unless a screen has set the matching override action; pressing the
/// button of the scene the player is in only sounds. Scout and Exchange open their windows over the scene and raise
/// `OnOverlapWindow` while those cover it. The tutorial locks and releases single buttons through the hooks below.
class UIGlobalFooter final : public KuiPanel {
public:
    NESTED_ENUM(ButtonType, int, League = 0, CareerHigh = 1, Order = 2, Scout = 3, Exchange = 4, Max = 5, None = 5)

    static constexpr const char* kTemplate = "UIGlobalFooter";
    static inline const Vector3 HidePos{0, -800, 0};
    static constexpr float kSlideSeconds = 0.4F;

    /// The live bar, or null.
    static Ref<UIGlobalFooter> Instance();

    /// Creates the bar under `parent` when the scene has none yet; in every case puts it out of view and returns it.
    /// A second call neither moves the bar to another parent nor replaces `onUpdateStatusHeader`.
    static Ref<UIGlobalFooter> Instantiate(Ref<SceneObject> parent, Action onUpdateStatusHeader,
                                           Ref<SceneObject> anchorCamera = {});
    static void Open();
    static void Close();

    void SetDepth(int depth) override;
    /// The global switch: every button by its own permission, the highlight and the challenge button.
    void SetButtonEnabled(bool enabled);
    void SetButtonEnabled(ButtonType buttonType, bool isEnabled);
    void ChangeCurrentButton(ButtonType buttonType);
    void SetChallengeEnabled(bool enabled);
    void UpdateChallengeButton();
    /// Works out the highlighted button and the match marker from the active scene again.
    /// Marks the button of the scene that is open as the current one.
    void SelectSceneButton(const std::string& scene);
    void SetSceneButtonActive();
    void CloseScoutMenu();
    void CloseExchange();
    void Hide() override;
    void OnUpdateUser(std::shared_ptr<UserModel> user, bool forDebug);

    /// The scout screen, made on first use.
    Ref<UICardPackNegotiation> CardPackNegotiation();
    bool IsShowCardPackNegotiation() const;
    /// The gold exchanger, made on first use.
    Ref<UIGoldExchanger> GoldExchanger();
    bool IsShowGoldExchanger() const;
    bool IsRequestJumpScene() const { return m_isRequestJumpScene; }
    bool IsOpen() const { return m_isOpen; }
    bool IsActive() const { return m_isActive; }
    ButtonType CurrentButtonType() const { return m_currentButtonType; }
    /// The permission of one main button, before the global switch.
    bool IsButtonPermitted(ButtonType buttonType) const;

    // The buttons.
    void OnClickedLeague();
    void OnClickedCareerHigh();
    void OnClickedOrder();
    void OnClickedScout();
    void OnClickedExchange();
    void OnClickedChallenge();
    void OnClickReturnToTitle();

    // The tutorial's hooks.
    void OnTutorialCallFunc(bool isLeague, bool isCareerHigh, bool isHome, bool isScout, bool isExchange);
    void OnTutorialCallFuncAfterScoutDesc();
    void OnPushLeagueAfterScoutDesc();
    void OntutorialCallFuncPlayCareerReleaseEffect();
    void OntutorialCallFuncPlayExchangeReleaseEffect();
    void OntutorialCallFuncPlayExchangeReleaseEnd();
    void OntutorialCallFuncEnableCareerNew();

    /// True when the scout screen or the exchanger covers the scene, false when it closes.
    Event<bool> OnOverlapWindow;
    /// Screens' overrides: when set, the button runs it instead of its scene jump.
    Action OnPushLeague;
    Action OnPushCareerHigh;
    Action OnPushOrder;

    void OnDestroyed() override;

protected:
    void Initialize() override;
    void OnUpdate() override;

private:
    void RefreshButtonSprites();
    void SetButtonSprite(ButtonType buttonType, bool active);
    void SetLightEnabled(bool enabled);
    void SetObjectMatchFromScene(bool running);
    void RequestJumpScene(GameSceneType sceneType, SceneParameterPtr param);
    void OpenScoutMenu(Action onOpen);
    void OnWarmedUpScoutMenu(Action onOpen);
    void OnClosedScoutMenu();
    void OpenExchange();
    void OnClosedExchange();
    void PlayReleaseEffect(Ref<SceneObject> rootObject);
    Routine PlayReleaseSound();
    Ref<Engine::Button> ButtonOf(ButtonType buttonType) const;

    void SetChallengeAlpha(float alpha);

    Ref<SceneObject> m_root;
    Ref<Engine::Sprite> m_spriteLight;
    Ref<Engine::Sprite> m_spriteCircle;
    Ref<Engine::Button> m_buttonLeague;
    Ref<Engine::Button> m_buttonTraining;
    Ref<Engine::Button> m_buttonOrder;
    Ref<Engine::Button> m_buttonScout;
    Ref<Engine::Button> m_buttonExchange;
    Ref<Engine::Sprite> m_spriteLeague;
    Ref<Engine::Sprite> m_spriteTraining;
    Ref<Engine::Sprite> m_spriteScout;
    Ref<Engine::Sprite> m_spriteExchange;
    Ref<AppUI2DSprite> m_spriteHome;
    Ref<SceneObject> m_objectMatch;
    Ref<Engine::Widget> m_challengeWidget;
    Ref<Engine::Button> m_buttonChallenge;
    Ref<Engine::Label> m_challengeBadge;
    bool m_disableBadge = false;
    Ref<SceneObject> m_effectLeagueNew;
    Ref<SceneObject> m_effectCareerHighNew;
    Ref<SceneObject> m_effectHomeNew;
    Ref<SceneObject> m_effectScoutNew;
    Ref<SceneObject> m_effectCareerHighRelease;
    Ref<SceneObject> m_effectExchangeRelease;
    Ref<SceneObject> m_careerHighLock;
    Ref<SceneObject> m_exchangeLock;
    /// The back key presses League through this button while it is armed.
    Ref<Engine::Button> m_leagueKeybind;
    /// The back key asks to return to the title through this one; it lies over the League button.
    Ref<Engine::Button> m_leagueReturnToTitle;
    /// The touch of `m_leagueReturnToTitle`; switching it on arms that key.
    Ref<Engine::Button> m_colReturnToTitle;
    bool m_isOpen = false;
    bool m_isActive = false;
    Ref<UIDialog> m_dialog;
    Action m_onUpdateStatusHeader;
    Ref<UICardPackNegotiation> m_cardPackNegotiation;
    Ref<UIGoldExchanger> m_goldExchanger;
    bool m_isRequestJumpScene = false;
    ButtonType m_currentButtonType = ButtonType::Max;
    ButtonType m_previousButtonType = ButtonType::Max;
    std::array<bool, 5> m_isButtonEnabled{true, true, true, true, true};
    /// Every touch under the bar: switched on by `Open` and off by `Close`.
    ButtonColliders m_collider;
    RoutineHandle m_releaseSound;

    REFLECT(UIGlobalFooter, KuiPanel, m_root, m_spriteLight, m_spriteCircle, m_buttonLeague, m_buttonTraining,
            m_buttonOrder, m_buttonScout, m_buttonExchange, m_spriteLeague, m_spriteTraining, m_spriteScout,
            m_spriteExchange, m_spriteHome, m_objectMatch, m_challengeWidget, m_buttonChallenge, m_challengeBadge,
            m_effectLeagueNew, m_effectCareerHighNew, m_effectHomeNew, m_effectScoutNew, m_effectCareerHighRelease,
            m_effectExchangeRelease, m_careerHighLock, m_exchangeLock, m_leagueKeybind, m_leagueReturnToTitle,
            OnClickedLeague, OnClickedCareerHigh, OnClickedOrder, OnClickedScout, OnClickedExchange, OnClickedChallenge,
            OnClickReturnToTitle, OnTutorialCallFuncAfterScoutDesc, OntutorialCallFuncPlayCareerReleaseEffect,
            OntutorialCallFuncPlayExchangeReleaseEffect, OntutorialCallFuncPlayExchangeReleaseEnd,
            OntutorialCallFuncEnableCareerNew)
};

}  // namespace Korvex
