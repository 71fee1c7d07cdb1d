#pragma once

#include <memory>
#include <optional>
#include <string>

#include "src/data/records/RecordsFwd.h"
#include "src/outgame/home/HomeContent.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/registry/GameUI.h"

namespace Engine {
class Camera;
class Texture;
class UICamera;
class Panel;
class TextureWidget;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class UIGetTitleList;
class UIGlobalFooter;
class UIHomeBalloon;
class UIHomeCardPackOpen;
class UIHomeLeagueBackground;
class UIHomeLeagueMain;
class UIHomeOwnerStage;
class UIHomeSystem;
class UIUserStatusHeader;
class UIWebViewDialog;

/// The home screens, in the order in which the set-up creates them. Each is made from the template named after its
/// class; `HomeUIManager::kScreens` gives the class and the root of each.
NAMED_ENUM(HomeScreen, int, UIHomeSystem, UIHomeLeagueMain, UIHomeLeague, UIHomeScoutButton, UIHomeLeagueRanking,
           UIHomeFriend, UIHomeFriendCreate, UIHomeFriendParticipation, UIHomeHelp, UIHomeUser, UIHomeHelpInfo,
           UIHomeHelpReward, UIHomeHelpTitle, UIHomeHelpHistory, UIHomeWeeklyRankingInfo, UIHomeLoginBonus,
           UIHomeChangeRegion, UIHomeMap, UIHomeTrophy, UIHomeLeagueBackground, UIMapSyncParts, HomeOwnerStage,
           HomeLeague3DObjects, UIHomeEventList, UIHomeEventDetailList, UIHomeEventConfirm, Num)

/// No home screen is registered by key: each is a member.
NAMED_ENUM(HomeUIType, int, Unknown, Num)

/// The screen registry of the home scene. Every home screen is created once, when the home manager sets the scene
/// up, and is reached by its key: `Screen<UIHomeMap>(HomeScreen::UIHomeMap)`. A screen whose class is not built yet
/// is left out with one warning, and its look-ups answer none.
///
/// It also owns the two interface cameras and their touch components, and offers the scene's message box, news and
/// help pages, the card detail, the balloons over the home characters, the league switch effect, a fade from a
/// capture of the scene and the region logo rule shared with the profile screens.
class HomeUIManager final : public GameUI<HomeUIManager, HomeUIType> {
public:
    using UIType = HomeUIType;

    /// The root under which a screen is placed.
    enum class Parent { UI, Background };
    struct ScreenInfo {
        HomeScreen key;
        /// The class, and the name of its template under the interface templates.
        const char* className;
        Parent parent;
    };
    static constexpr ScreenInfo kScreens[] = {
        {HomeScreen::UIHomeSystem, "UIHomeSystem", Parent::UI},
        {HomeScreen::UIHomeLeagueMain, "UIHomeLeagueMain", Parent::UI},
        {HomeScreen::UIHomeLeague, "UIHomeLeague", Parent::UI},
        {HomeScreen::UIHomeScoutButton, "UIHomeScoutButton", Parent::UI},
        {HomeScreen::UIHomeLeagueRanking, "UIHomeLeagueRanking", Parent::UI},
        {HomeScreen::UIHomeFriend, "UIHomeFriend", Parent::UI},
        {HomeScreen::UIHomeFriendCreate, "UIHomeFriendCreate", Parent::UI},
        {HomeScreen::UIHomeFriendParticipation, "UIHomeFriendParticipation", Parent::UI},
        {HomeScreen::UIHomeHelp, "UIHomeHelp", Parent::UI},
        {HomeScreen::UIHomeUser, "UIHomeUser", Parent::UI},
        {HomeScreen::UIHomeHelpInfo, "UIHomeHelpInfo", Parent::UI},
        {HomeScreen::UIHomeHelpReward, "UIHomeHelpReward", Parent::UI},
        {HomeScreen::UIHomeHelpTitle, "UIHomeHelpTitle", Parent::UI},
        {HomeScreen::UIHomeHelpHistory, "UIHomeHelpHistory", Parent::UI},
        {HomeScreen::UIHomeWeeklyRankingInfo, "UIHomeWeeklyRankingInfo", Parent::UI},
        {HomeScreen::UIHomeLoginBonus, "UIHomeLoginBonus", Parent::UI},
        {HomeScreen::UIHomeChangeRegion, "UIHomeChangeRegion", Parent::UI},
        {HomeScreen::UIHomeMap, "UIHomeMap", Parent::UI},
        {HomeScreen::UIHomeTrophy, "UIHomeTrophy", Parent::UI},
        {HomeScreen::UIHomeLeagueBackground, "UIHomeLeagueBackground", Parent::Background},
        {HomeScreen::UIMapSyncParts, "UIMapSyncParts", Parent::UI},
        {HomeScreen::HomeOwnerStage, "UIHomeOwnerStage", Parent::UI},
        {HomeScreen::HomeLeague3DObjects, "UIHomeLeague3DObjects", Parent::UI},
        {HomeScreen::UIHomeEventList, "UIHomeEventList", Parent::UI},
        {HomeScreen::UIHomeEventDetailList, "UIHomeEventDetailList", Parent::UI},
        {HomeScreen::UIHomeEventConfirm, "UIHomeEventConfirm", Parent::UI},
    };
    /// The screens that the set-up sets up and hides, in that order; the league background follows them.
    static constexpr HomeScreen kSetupOrder[] = {HomeScreen::UIHomeSystem,
                                                 HomeScreen::UIHomeLeagueMain,
                                                 HomeScreen::UIHomeLeague,
                                                 HomeScreen::UIHomeLeagueRanking,
                                                 HomeScreen::UIHomeFriend,
                                                 HomeScreen::UIHomeFriendCreate,
                                                 HomeScreen::UIHomeFriendParticipation,
                                                 HomeScreen::UIHomeHelp,
                                                 HomeScreen::UIHomeUser,
                                                 HomeScreen::UIHomeHelpInfo,
                                                 HomeScreen::UIHomeHelpReward,
                                                 HomeScreen::UIHomeHelpTitle,
                                                 HomeScreen::UIHomeHelpHistory,
                                                 HomeScreen::UIHomeWeeklyRankingInfo,
                                                 HomeScreen::UIHomeLoginBonus,
                                                 HomeScreen::UIHomeScoutButton,
                                                 HomeScreen::UIHomeChangeRegion,
                                                 HomeScreen::UIHomeMap,
                                                 HomeScreen::UIHomeTrophy,
                                                 HomeScreen::UIMapSyncParts,
                                                 HomeScreen::UIHomeEventList,
                                                 HomeScreen::UIHomeEventDetailList,
                                                 HomeScreen::UIHomeEventConfirm,
                                                 HomeScreen::HomeOwnerStage};

    /// Creates the collections, then every screen (`SetupUi`), then marks the registry set up.
    void Setup();
    void SetupUi();
    /// Forgets the capture texture and ends every screen.
    void Shutdown();

    /// The screen of a key, if it was built and is a `T`.
    template <class T>
    Ref<T> Screen(HomeScreen key) const {
        return Ref<T>(dynamic_cast<T*>(ScreenPanel(key).Get()));
    }
    /// The screen of a key in the running home scene, or none where there is no home scene.
    template <class T>
    static Ref<T> Find(HomeScreen key) {
        const Ref<HomeUIManager> screens = I();
        return screens ? screens->Screen<T>(key) : nullptr;
    }
    /// The screen of a key, whatever its class.
    Ref<KuiPanel> ScreenPanel(HomeScreen key) const;
    /// The screen's object, for those that are no panel (the league's 3D objects).
    Ref<SceneObject> ScreenObject(HomeScreen key) const;

    Ref<UIHomeSystem> GetUIHomeSystem() const;
    Ref<UIHomeLeagueMain> GetUIHomeLeagueMain() const;
    Ref<UIHomeLeagueBackground> GetUIHomeLeagueBackground() const;
    Ref<UIHomeOwnerStage> GetHomeOwnerStage() const;
    /// The footer and header held by `UIHomeSystem`.
    Ref<UIGlobalFooter> GetUIGlobalFooter() const;
    Ref<UIUserStatusHeader> GetUIUserStatusHeader() const;
    Ref<Engine::Camera> UICamera() const { return m_uiCamera; }

    /// Created hidden on first use.
    Ref<UIHomeCardPackOpen> GetUIHomeCardPackOpen();
    Ref<UIGetTitleList> GetTitleList();
    Ref<UIDialog> GetUIDialog();

    bool IsOpenUIHomeLeagueMain() const { return m_isOpenUIHomeLeagueMain; }
    void SetIsOpenUIHomeLeagueMain(bool value) { m_isOpenUIHomeLeagueMain = value; }
    bool IsStateLeagueStartPitcher() const { return m_isStateLeagueStartPitcher; }
    void SetIsStateLeagueStartPitcher(bool value) { m_isStateLeagueStartPitcher = value; }

    /// The message box, over the depth-of-field blur, closing on an answer.
    void OpenDialog(const std::string& title, const std::string& message, UIDialog::Type type,
                    UIDialog::ResultCallback onComplete);
    void OpenDialog(const std::string& title, const std::string& message, UIDialog::ResultCallback onComplete);
    /// Nothing while the browser is open already: the second `onClose` is never called.
    void OpenNews(Action onClose);
    void OpenHelpLeague();
    bool IsWebViewOpen() const { return static_cast<bool>(m_uiWebViewDialog); }
    void ShowPlayerDetail(const CardPtr& card, int depth);

    /// A hidden balloon for a home character, from the template of its content.
    Ref<UIHomeBalloon> CreateBalloonUI(HomeContent content, int index, Ref<SceneObject> root);
    Ref<UIHomeBalloon> CreateUserBalloonUI(const std::string& name, int index, int depthPlus, Ref<SceneObject> root);
    /// The template name of a content's balloon.
    static std::string BalloonTemplateName(HomeContent content);

    /// The region's logo and its frame, which shows the best win streak there.
    static void SetupRegionLogo(RegionId regionId, std::optional<uint32_t> bestWinStreak, Ref<AppUITexture> logoBase,
                                Ref<AppUITexture> logoIcon);
    /// The asset of the league switch effect: the first for a finished tutorial, the second before.
    static std::string LeagueSwitchEffectName();
    static void LoadLeagueSwitchEffect(Action onComplete);
    static void PreloadLeagueSwitchEffect(Action onComplete);
    /// Every animation event of the effect calls `onComplete`. An event that comes while there is none is kept, and
    /// the completion set later hears it at once: the effect may start before the state that waits for it.
    static void PlayLeagueSwitchEffect(Action onComplete);
    static void SetLeagueSwitchEffectCompleteTrigger(Action onComplete);
    static void DestroyLeagueSwitchEffect();
    Ref<SceneObject> LeagueSwitchEffect() const { return m_switchEffect; }

    /// Shows a still of the scene over everything and fades it out.
    void SceneCaptureFade();

    void EnableCamera();
    void DisableCamera();
    void TouchEnable();
    void TouchDisable();

    /// Presses the footer's league button and then the league view's event button. False without those two screens.
    bool PushLeagueEvent();

protected:
    void Initialize() override;

private:
    void SetCamerasEnabled(bool enabled);
    void OnSwitchEffectLoaded(Ref<SceneObject> loaded);
    Ref<SceneObject> CreateUnder(const std::string& name, Ref<SceneObject> parent);

    Ref<Engine::Camera> m_uiCamera;
    Ref<Engine::Camera> m_uiCameraBg;
    Ref<Engine::Panel> m_effectNormalPriorityPanel;
    Ref<Engine::TextureWidget> m_caputureTexture;

    Ref<Engine::UICamera> m_touchCamera;
    Ref<Engine::UICamera> m_touchCameraBg;
    Ref<SceneObject> m_screenObjects[static_cast<int>(HomeScreen::Num)];
    Ref<KuiPanel> m_screens[static_cast<int>(HomeScreen::Num)];
    Ref<UIHomeCardPackOpen> m_uiHomeCardPackOpen;
    Ref<UIGetTitleList> m_getTitleList;
    Ref<UIDialog> m_uiDialog;
    Ref<UIWebViewDialog> m_uiWebViewDialog;
    Ref<SceneObject> m_switchEffectTemplate;
    Ref<SceneObject> m_switchEffect;
    /// An animation event of the effect came while nobody listened.
    bool m_switchEffectEventPending = false;
    std::shared_ptr<Engine::Texture> m_captureTexture2d;
    bool m_isOpenUIHomeLeagueMain = false;
    bool m_isStateLeagueStartPitcher = false;

    REFLECT(HomeUIManager, SceneUI, m_uiCamera, m_uiCameraBg, m_effectNormalPriorityPanel, m_caputureTexture)
};

}  // namespace Korvex
