#pragma once

#include <string>

#include "src/core/text/MessageIdFwd.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Label;
}

namespace Korvex {

class AppUITexture;
class DialogAnimationHelper;
class UIInGameMenuControlSettingsDialog;

/// The pause window of a match: a window by the kind of match (solo, ranked real-time, friend, career, quest) with a
/// small score header, and its choices: resume, give up, leave a real-time match to the computer, give up a career
/// match, save and quit, ask for a substitution, and the control settings. Every choice that ends the match asks in
/// the common dialog first. While it is up the match's touch input and the other panels take no presses and, except
/// in real-time matches of the regular leagues, the match time stands still.
class UITimeMenu final : public KuiPanel {
public:
    /// The render layer of the menu and of the dialogs it asks with.
    static constexpr int MenuLayer = 29;
    /// The close code that leaves a real-time match to the computer.
    static constexpr int AutoCloseCode = 4002;

    /// Whether the menu stops the match's time: outside real-time matches, before the dugout tutorial, and in the
    /// trial league.
    static bool IsFreezeMatch();

    /// Marks the window open and plays its opening.
    void Open();
    /// Only when open: plays the closing, then runs `onComplete`.
    void Close(Action onComplete);
    void Show() override;
    void Hide() override;
    void SetupLayerDepth() override;
    void SetMaskActive(bool isActive);
    bool IsOpen() const { return m_isOpen; }

    void OnPushClose();
    void OnPushGiveup();
    void OnPushAuto();
    void OnPushCareerGiveup();
    void OnPushSave();
    void OnPushPinchHitter();
    void OnPushPinchRunner();
    void OnPushPitcher();
    void OnPushDefender();
    void OnPushOption();

protected:
    void Initialize() override;

private:
    void SetupScore(Ref<SceneObject> slot);
    void SelectWindow(Ref<SceneObject> window);
    /// After a substitution request: closes, then opens the bench menu.
    void OpenBench();
    /// Asks in the common dialog on the menu's layer, and runs `onYes` on Yes; either answer puts the dialog back.
    void Confirm(MessageId title, MessageId message, bool keepDoFOff, Action onYes);

    Ref<SceneObject> m_mask;
    Ref<SceneObject> m_fadeRoot;
    Ref<DialogAnimationHelper> m_dialogAnimationHelper;
    Ref<SceneObject> m_RootSoloWindow;
    Ref<SceneObject> m_RootPVPWindow;
    Ref<SceneObject> m_RootFriendWindow;
    Ref<SceneObject> m_RootCareerWindow;
    Ref<SceneObject> m_RootTrainingWindow;
    Ref<Engine::Label> m_LbTrainingTitle;
    Ref<SceneObject> m_RootScore;
    Ref<AppUITexture> m_homeLogo;
    Ref<AppUITexture> m_awayLogo;
    Ref<Engine::Label> m_homeName;
    Ref<Engine::Label> m_awayName;
    Ref<Engine::Label> m_homeScore;
    Ref<Engine::Label> m_awayScore;
    Ref<Engine::Label> m_inningLabel;
    Ref<SceneObject> m_soloSaveButton;  ///< the solo window's save and quit, offered only between plays
    Ref<SceneObject> m_pvpInterruptionButton;
    Ref<SceneObject> m_pvpOptionButton;
    Ref<SceneObject> m_pvpOptionTransform;
    Ref<SceneObject> m_pvpScoreTransform;
    Ref<SceneObject> m_friendScoreTransform;
    Ref<SceneObject> m_careerScoreTransform;
    Ref<UIInGameMenuControlSettingsDialog> m_ControlSettingsDialog;
    bool m_isOpen = false;

    REFLECT(UITimeMenu, KuiPanel, m_mask, m_fadeRoot, m_dialogAnimationHelper, m_RootSoloWindow, m_RootPVPWindow,
            m_RootFriendWindow, m_RootCareerWindow, m_RootTrainingWindow, m_LbTrainingTitle, m_RootScore, m_homeLogo,
            m_awayLogo, m_homeName, m_awayName, m_homeScore, m_awayScore, m_inningLabel, m_soloSaveButton,
            m_pvpInterruptionButton, m_pvpOptionButton, m_pvpOptionTransform, m_pvpScoreTransform,
            m_friendScoreTransform, m_careerScoreTransform, OnPushClose, OnPushGiveup, OnPushAuto, OnPushCareerGiveup,
            OnPushSave, OnPushPinchHitter, OnPushPinchRunner, OnPushPitcher, OnPushDefender, OnPushOption)
};

}  // namespace Korvex
