/*
 * Builds the home scene's screens from a table of class names, keeps them by `HomeScreen` key and
 * gives the rest of home one place to reach them. The table's screens are all made during `Setup`,
 * while dialogs, the card-pack screen and the title list are made when first asked for. It also
 * switches the drawing and touch cameras, fades a captured picture of the scene, and plays the
 * league-switch effect, whose end can be heard by a state that registers later. Two start-up
 * initialisers connect it to links and to the real-time lobby. The static functions find the
 * manager through `I()` and do nothing to it when it is absent.
 */
#include "src/outgame/home/HomeUIManager.h"

#include <algorithm>
#include <array>

#include "engine/reflect/ClassInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/UICamera.h"
#include "src/audio/SoundManager.h"
#include "src/core/scene/HomeSceneParam.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/game/posteffect/PostEffectManager.h"
#include "src/game/posteffect/SceneTexture.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/match/characters/AnimatorEventWrapper.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/outgame/common/UIGlobalFooter.h"
#include "src/outgame/common/UIUserStatusHeader.h"
#include "src/outgame/common/cards/UICharaDetail.h"
#include "src/outgame/home/HomeDirector.h"
#include "src/outgame/home/characters/HomeCameraManager.h"
#include "src/outgame/home/panels/UIHomeBalloon.h"
#include "src/outgame/home/panels/UIHomeCardPackOpen.h"
#include "src/outgame/home/panels/UIHomeLeagueBackground.h"
#include "src/outgame/home/panels/UIHomeLeagueMain.h"
#include "src/outgame/home/panels/UIHomeOwnerStage.h"
#include "src/outgame/home/panels/UIHomeSystem.h"
#include "src/outgame/home/titles/UIGetTitleList.h"
#include "src/outgame/social/league/UIHomeLeague3DObjects.h"
#include "src/platform/host/UrlUtil.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/pvp/lobby/LobbyHome.h"
#include "src/ui/dialogs/UIWebViewDialog.h"
#include "src/ui/widgets/bundles/AppUITexture.h"

namespace Korvex {

REGISTER(HomeUIManager)

namespace {

/// The in-game places that "goto:" names; only the event list is reached so far.
constexpr std::array<std::pair<std::string_view, int>, 6> kJumps = {
    {{"event", 0}, {"trade", 1}, {"career", 2}, {"order", 3}, {"league", 4}, {"help", 5}}};

/// The home scene's state that lists the events.
constexpr int kEventListState = 130;

}  // namespace

// A "goto:" link sounds the button; "goto:event" then shows the league's event on home's main menu where it has one,
// and else goes home to the list of events.
[[maybe_unused]] static const bool kGoesToLinkedPlaces = [] {
    // The handler is installed during static initialisation, before any manager exists, so it
    // looks the managers up only when a link is followed. An unknown key, or a known one with a
    // number other than 0, ends after the button sound: "trade" gives 1 and returns without
    // closing the caller's dialog.
    UrlUtil::Screens().goTo = [](const std::string& key, const Engine::Action& closeAction) {
        if (SoundManager::IsValid()) {
            SoundManager::I()->PlaySe(SoundId::UISE::Button2);
        }
        const auto jump = std::ranges::find(kJumps, key, &std::pair<std::string_view, int>::first);
        if (jump == kJumps.end() || jump->second != 0) {
            return;
        }
        // The close action runs only when the event is shown in place. On the jump below it is not
        // called.
        if (HomeUIManager::IsValid() && HomeUIManager::I()->PushLeagueEvent()) {
            closeAction();
            return;
        }
        auto param = std::make_shared<HomeSceneParam>();
        param->toState = static_cast<HomeDirector::State>(kEventListState);
        if (AppSceneManager::IsValid()) AppSceneManager::I()->JumpHome(std::move(param));
    };
    return true;
}();

// The real-time lobby opens over home and hands the screen back to it through these hooks.
[[maybe_unused]] static const bool kLiesBeneathTheLobby = [] {
    LobbyHome::Hooks& hooks = LobbyHome::Install();
    // Closes the league screen, if it was built, and stops both drawing cameras. The objects of
    // home stay in place, which lets `uncoverHome` bring the picture back without building
    // anything.
    hooks.coverHome = [] {
        const Ref<HomeUIManager> home = HomeUIManager::I();
        if (!home) return;
        if (const Ref<KuiPanel> league = home->ScreenPanel(HomeScreen::UIHomeLeague)) {
            league->Object().CallByName("Close");
        }
        home->DisableCamera();
    };
    // Turns on the touch cameras as well as the drawing ones, so home takes taps again even if
    // touch was disabled before the lobby opened. The league screen that was closed is not
    // reopened here.
    hooks.uncoverHome = [] {
        const Ref<HomeUIManager> home = HomeUIManager::I();
        if (!home) return;
        home->EnableCamera();
        home->TouchEnable();
    };
    return true;
}();

namespace {

constexpr size_t kCapacity = 1;
constexpr const char* kSwitchEffectBundle = "Effects/ef-LeaguePromote";
constexpr const char* kRegionLogoBundle = "Home/Map/Textures/RegionLogo/";
// The highest numbered region frame in use; longer streaks share it.
constexpr uint32_t kMostFramedStreak = 5;
constexpr float kCaptureFadeSeconds = 0.4f;
// The height given to the capture widget. Its width is worked out from the texture's aspect.
constexpr int kCaptureHeight = 1280;

/// The class's component on the object, by the class's registered name.
Ref<Component> ComponentOfClass(const SceneObject& object, const Engine::ClassInfo& type) {
    for (const Ref<Component>& component : object.Components()) {
        // `IsA` also accepts a class derived from the one asked for, and the first match in
        // component order is taken.
        if (component->GetClass().IsA(type)) return component;
    }
    return nullptr;
}

}  // namespace

// The touch handlers sit on the same objects as the drawing cameras. They are kept apart so that
// taps can be switched off while the screens are still drawn. Either may be null, and the
// switching methods allow for that.
void HomeUIManager::Initialize() {
    GameUI::Initialize();
    m_touchCamera = m_uiCamera ? m_uiCamera->Object().GetComponent<Engine::UICamera>() : nullptr;
    m_touchCameraBg = m_uiCameraBg ? m_uiCameraBg->Object().GetComponent<Engine::UICamera>() : nullptr;
}

void HomeUIManager::Setup() {
    CreateCollections(kCapacity);
    SetupUi();
    SetSetupEnd();
}

// Works in two passes: first every screen is created and entered in its slot, then `Setup` runs in
// the order of `kSetupOrder`. A screen's `Setup` can therefore look up another screen whatever its
// place in the table. A screen that could not be made leaves its slot empty and does not stop the
// rest.
void HomeUIManager::SetupUi() {
    for (const ScreenInfo& info : kScreens) {
        const int slot = static_cast<int>(info.key);
        // The lookup by name lets the table list a class that is not registered. Its slot stays
        // null, which is why callers must check what the getters return.
        const Engine::ClassInfo* type = Engine::FindClass(info.className);
        if (!type) {
            Engine::Log::Warning(std::string("the home screen ") + info.className + " is not built yet");
            continue;
        }
        const Ref<SceneObject> parent = info.parent == Parent::Background ? m_GameUIBGRoot : m_GameUIRoot;
        // The class name serves as the template's name too, so the two must match.
        const Ref<SceneObject> created = UIHomePanel::InstantiateObject(parent, info.className);
        if (!created) continue;
        m_screenObjects[slot] = created;
        if (info.key == HomeScreen::HomeLeague3DObjects) {
            // The league's 3D pieces stand at the root's origin, whatever the template's pose.
            created->SetParent(m_GameUIRoot, Keep::LocalValues);
            created->ResetLocalTransform();
            if (const auto stage = created->GetComponent<UIHomeLeague3DObjects>();
                stage && GlobalDataManager::IsValid()) {
                // The region is given during the creation pass, so the 3D pieces have it before
                // any screen's `Setup` runs.
                stage->Initialize(GlobalDataManager::I()->CurrentSelectedRegionId());
            }
        }
        const Ref<Component> component = ComponentOfClass(*created, *type);
        // The object and its panel are kept separately. If the component found is not a
        // `KuiPanel`, or none is found, the panel slot stays null while the object slot is filled,
        // so `ScreenObject` can answer where `ScreenPanel` gives null.
        m_screens[slot] = Ref<KuiPanel>(dynamic_cast<KuiPanel*>(component.Get()));
        if (m_screens[slot]) m_RegisteredPanelList.push_back(m_screens[slot]);
    }
    for (const HomeScreen key : kSetupOrder) {
        if (const Ref<KuiPanel> panel = ScreenPanel(key)) {
            panel->Setup();
            // Hidden straight after its setup, so that each screen in this list starts closed and
            // waits for a flow state to show it.
            panel->Hide();
        }
    }
    // The background decides for itself whether it starts shown.
    if (const Ref<KuiPanel> background = ScreenPanel(HomeScreen::UIHomeLeagueBackground)) background->Setup();
}

// Releases this manager's hold on the capture texture before the base shuts down. A later capture
// would make a new one.
void HomeUIManager::Shutdown() {
    m_captureTexture2d.reset();
    GameUI::Shutdown();
}

// `Num` and anything outside the range give null rather than reading past the array. Null also
// stands for a screen that was not built, so callers need only one test.
Ref<KuiPanel> HomeUIManager::ScreenPanel(HomeScreen key) const {
    const int slot = static_cast<int>(key);
    return slot >= 0 && slot < static_cast<int>(HomeScreen::Num) ? m_screens[slot] : nullptr;
}

// Returns the created object whether or not it carries a panel, with the same range rule as
// `ScreenPanel`.
Ref<SceneObject> HomeUIManager::ScreenObject(HomeScreen key) const {
    const int slot = static_cast<int>(key);
    return slot >= 0 && slot < static_cast<int>(HomeScreen::Num) ? m_screenObjects[slot] : nullptr;
}

Ref<UIHomeSystem> HomeUIManager::GetUIHomeSystem() const {
    return Screen<UIHomeSystem>(HomeScreen::UIHomeSystem);
}

Ref<UIHomeLeagueMain> HomeUIManager::GetUIHomeLeagueMain() const {
    return Screen<UIHomeLeagueMain>(HomeScreen::UIHomeLeagueMain);
}

Ref<UIHomeLeagueBackground> HomeUIManager::GetUIHomeLeagueBackground() const {
    return Screen<UIHomeLeagueBackground>(HomeScreen::UIHomeLeagueBackground);
}

Ref<UIHomeOwnerStage> HomeUIManager::GetHomeOwnerStage() const {
    return Screen<UIHomeOwnerStage>(HomeScreen::HomeOwnerStage);
}

// The footer belongs to the system screen and not to the table, so it can be had only once that
// screen has been built. The status header follows the same rule.
Ref<UIGlobalFooter> HomeUIManager::GetUIGlobalFooter() const {
    const Ref<UIHomeSystem> system = GetUIHomeSystem();
    return system ? system->GetUIGlobalFooter() : nullptr;
}

Ref<UIUserStatusHeader> HomeUIManager::GetUIUserStatusHeader() const {
    const Ref<UIHomeSystem> system = GetUIHomeSystem();
    return system ? system->GetUIUserStatusHeader() : nullptr;
}

// Makes a screen that is not in the table. The new object is placed at the parent's origin, and
// its whole tree takes the parent's layer, because a camera draws only the layers in its mask. A
// missing template is logged and gives null.
Ref<SceneObject> HomeUIManager::CreateUnder(const std::string& name, Ref<SceneObject> parent) {
    const Ref<SceneObject> source = Engine::Resources::Load<SceneObject>("Prefabs/UI/" + name);
    if (!source) {
        Engine::Log::Error("no home screen template Prefabs/UI/" + name);
        return nullptr;
    }
    const Ref<SceneObject> created = Engine::Instantiate(source);
    created->SetParent(parent, Keep::LocalValues);
    created->ResetLocalTransform();
    if (parent) created->SetLayerRecursively(parent->Layer());
    return created;
}

// Made on the first request and left inactive, so the caller has to activate it. Later calls
// return the same screen and do not touch its active state.
Ref<UIHomeCardPackOpen> HomeUIManager::GetUIHomeCardPackOpen() {
    if (m_uiHomeCardPackOpen) return m_uiHomeCardPackOpen;
    if (const Ref<SceneObject> created = CreateUnder("UIHomeCardPackOpen", m_GameUIRoot)) {
        m_uiHomeCardPackOpen = created->GetComponent<UIHomeCardPackOpen>();
        created->SetActive(false);
    }
    return m_uiHomeCardPackOpen;
}

Ref<UIGetTitleList> HomeUIManager::GetTitleList() {
    if (m_getTitleList) return m_getTitleList;
    if (const Ref<SceneObject> created = CreateUnder("UIGetTitleList", m_GameUIRoot)) {
        m_getTitleList = created->GetComponent<UIGetTitleList>();
        // The setup runs once, while the new object has not yet been switched off by the line
        // below.
        if (m_getTitleList) m_getTitleList->Setup();
        created->SetActive(false);
    }
    return m_getTitleList;
}

namespace {

/// The depth of the home's message box: the band of dialogs.
constexpr int kDialogDepth = 1000;

}  // namespace

// One message box serves the whole of home. It is made on first use and then reused, so its place
// and depth are set only once.
Ref<UIDialog> HomeUIManager::GetUIDialog() {
    if (!m_uiDialog) {
        m_uiDialog = UIDialog::Instantiate(m_GameUIRoot);
        // The box takes its parent only after it is made, when it has already gone to the interface camera, and the
        // move keeps where it stood: in the camera's own plane, nearer than it draws. Like every other home screen it
        // stands at the origin of the screens' root.
        if (m_uiDialog) {
            m_uiDialog->Object().ResetLocalTransform();
            // Above every home screen, as the dialogs' band stands above the game's.
            m_uiDialog->SetDepth(kDialogDepth);
        }
    }
    return m_uiDialog;
}

// When the box cannot be made, the call ends without running `onComplete`, so a caller must not
// count on an answer in that case. The depth-of-field setting is applied before the box opens.
void HomeUIManager::OpenDialog(const std::string& title, const std::string& message, UIDialog::Type type,
                               UIDialog::ResultCallback onComplete) {
    const Ref<UIDialog> dialog = GetUIDialog();
    if (!dialog) return;
    dialog->SetDisableDoF(true);
    dialog->Open(title, message, type, std::move(onComplete));
}

void HomeUIManager::OpenDialog(const std::string& title, const std::string& message,
                               UIDialog::ResultCallback onComplete) {
    OpenDialog(title, message, UIDialog::Type::Ok, std::move(onComplete));
}

// News and league help share `m_uiWebViewDialog`, so only one web page is open at a time. A call
// made while one is open is ignored, and its `onClose` is not run.
void HomeUIManager::OpenNews(Action onClose) {
    if (m_uiWebViewDialog) return;
    m_uiWebViewDialog = UIWebViewDialog::Instantiate(m_GameUIRoot);
    if (!m_uiWebViewDialog) return;
    m_uiWebViewDialog->OpenNews(Bind(this, [this, onClose] {
        if (m_uiWebViewDialog) Destroy(m_uiWebViewDialog->Object());
        // The field is cleared before `onClose` runs, so the callback may open another web page at
        // once without being stopped by the guard at the top.
        m_uiWebViewDialog = nullptr;
        if (onClose) onClose();
    }));
}

// Follows the same one-page rule as `OpenNews`, but has no callback to run after closing.
void HomeUIManager::OpenHelpLeague() {
    if (m_uiWebViewDialog) return;
    m_uiWebViewDialog = UIWebViewDialog::Instantiate(m_GameUIRoot);
    if (!m_uiWebViewDialog) return;
    m_uiWebViewDialog->OpenHelpLeague(Bind(this, [this] {
        if (m_uiWebViewDialog) Destroy(m_uiWebViewDialog->Object());
        m_uiWebViewDialog = nullptr;
    }));
}

// Each call makes a new detail view and keeps no reference to it in this manager, so views can be
// stacked by giving them different depths.
void HomeUIManager::ShowPlayerDetail(const CardPtr& card, int depth) {
    const Ref<UICharaDetail> detail = UICharaDetail::Instantiate(m_GameUIRoot);
    if (!detail) return;
    auto setting = std::make_shared<UICharaDetail::Setting>();
    setting->depth = depth;
    detail->Setup(card, setting, {}, nullptr, {});
}

// The name is built from the content's enum name, so adding a content needs a template of the
// matching name. The league has a balloon of its own until the practice has ended: League gives
// "UIHomeBalloonLeagueTutorial" before that and "UIHomeBalloonLeague" after it. Without a tutorial
// manager the practice counts as done.
std::string HomeUIManager::BalloonTemplateName(HomeContent content) {
    const bool practiceDone =
        !TutorialEventManager::IsValid() || TutorialEventManager::I()->IsTutorialEnd(TutorialId::Practice);
    if (content == HomeContent::League && !practiceDone) return "UIHomeBalloonLeagueTutorial";
    return "UIHomeBalloon" + EnumName(content);
}

// The camera and the index are set before `Setup`, and the balloon is returned hidden for the
// caller to show. The camera is null if the camera manager does not exist yet, so that manager
// should be ready first.
Ref<UIHomeBalloon> HomeUIManager::CreateBalloonUI(HomeContent content, int index, Ref<SceneObject> root) {
    const Ref<UIHomeBalloon> balloon = UIHomePanel::Instantiate<UIHomeBalloon>(root, BalloonTemplateName(content));
    if (!balloon) return nullptr;
    balloon->SetCamera(HomeCameraManager::IsValid() ? HomeCameraManager::I()->MainCamera() : nullptr);
    balloon->SetIndex(index);
    balloon->Setup();
    balloon->Hide();
    return balloon;
}

// Uses one template for every user. The name is set before `Setup`, together with the camera and
// the index.
Ref<UIHomeBalloon> HomeUIManager::CreateUserBalloonUI(const std::string& name, int index, int /*depthPlus*/,
                                                      Ref<SceneObject> root) {
    const Ref<UIHomeBalloonUser> balloon = UIHomePanel::Instantiate<UIHomeBalloonUser>(root, "UIHomeBalloonUser");
    if (!balloon) return nullptr;
    balloon->SetCamera(HomeCameraManager::IsValid() ? HomeCameraManager::I()->MainCamera() : nullptr);
    balloon->SetIndex(index);
    balloon->SetUserName(name);
    balloon->Setup();
    balloon->Hide();
    return balloon;
}

// The tutorial and the trial league have frames of their own and show no region icon. The tutorial
// comes first: with the dugout part unfinished, its frame is used even in a trial league. Either
// widget may be null, and then only the other is changed.
void HomeUIManager::SetupRegionLogo(RegionId regionId, std::optional<uint32_t> bestWinStreak,
                                    Ref<AppUITexture> logoBase, Ref<AppUITexture> logoIcon) {
    const Ref<TutorialEventManager> tutorial = TutorialEventManager::I();
    const bool dugoutDone = !tutorial || tutorial->IsTutorialEnd(TutorialId::Dugout);
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const bool trial = data && data->User() && data->User()->IsTrialLeague();
    if (!dugoutDone || trial) {
        const std::string frame = dugoutDone ? "logo_region_frame_trial" : "logo_region_frame_tutorial";
        if (logoBase) logoBase->SetAssetBundleAsync(kRegionLogoBundle + frame, frame);
        // The icon is cleared because the widget may still show a region from an earlier call.
        if (logoIcon) logoIcon->SetTexture(nullptr);
        return;
    }
    // The region number is padded to two digits, so region 3 asks for "logo_region_03".
    const std::string icon = Format("logo_region_{0:D2}", static_cast<int>(regionId));
    if (logoIcon) logoIcon->SetAssetBundleAsync(kRegionLogoBundle + icon, icon);
    // A streak of 3 gives frame 3, a streak of 7 is held to frame 5, and no streak at all gives
    // frame 0.
    const uint32_t frameNumber = bestWinStreak ? std::min(*bestWinStreak, kMostFramedStreak) : 0;
    const std::string frame = Format("logo_region_frame_{0}", static_cast<int>(frameNumber));
    if (logoBase) logoBase->SetAssetBundleAsync(kRegionLogoBundle + frame, frame);
}

// The number is padded to three digits: a finished tutorial gives "ef-51001.prefab", an unfinished
// one "ef-51002.prefab". Loading and preloading both use this name, so they agree as long as the
// tutorial's state does not change between them.
std::string HomeUIManager::LeagueSwitchEffectName() {
    const bool done =
        !TutorialEventManager::IsValid() || TutorialEventManager::I()->IsTutorialEnd(TutorialId::TutorialEnd);
    return Format("ef-51{0:D3}.prefab", done ? 1 : 2);
}

// Stores the template that `PlayLeagueSwitchEffect` needs, then reports. The completion runs even
// if the manager has gone meanwhile or the asset did not load, so it does not prove that the
// effect can be played. Without a resource manager it does not run at all.
void HomeUIManager::LoadLeagueSwitchEffect(Action onComplete) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources) return;
    resources->LoadAsync(kSwitchEffectBundle, LeagueSwitchEffectName(), [onComplete](Engine::AssetPtr asset) {
        if (const Ref<HomeUIManager> self = HomeUIManager::I())
            self->OnSwitchEffectLoaded(Engine::AssetCast<SceneObject>(asset));
        if (onComplete) onComplete();
    });
}

void HomeUIManager::OnSwitchEffectLoaded(Ref<SceneObject> loaded) {
    m_switchEffectTemplate = loaded;
}

// Only brings the asset in ahead of time. The template is not stored, so `LoadLeagueSwitchEffect`
// must still run before the effect can be played.
void HomeUIManager::PreloadLeagueSwitchEffect(Action onComplete) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources) return;
    resources->LoadAsync(kSwitchEffectBundle, LeagueSwitchEffectName(), [onComplete](Engine::AssetPtr) {
        if (onComplete) onComplete();
    });
}

// Needs a template from `LoadLeagueSwitchEffect`; without one it returns and `onComplete` is not
// called. The effect goes under its own priority panel where there is one, and else under the
// screens' root.
void HomeUIManager::PlayLeagueSwitchEffect(Action onComplete) {
    const Ref<HomeUIManager> self = HomeUIManager::I();
    if (!self || !self->m_switchEffectTemplate) return;
    const Ref<SceneObject> parent = self->m_effectNormalPriorityPanel
                                        ? Ref<SceneObject>(&self->m_effectNormalPriorityPanel->Object())
                                        : self->m_GameUIRoot;
    self->m_switchEffect = Engine::Instantiate(self->m_switchEffectTemplate);
    // Any end remembered from an earlier play is dropped before the new trigger is set. Otherwise
    // the new completion would run at once.
    self->m_switchEffectEventPending = false;
    self->m_switchEffect->SetParent(parent, Keep::LocalValues);
    SetLeagueSwitchEffectCompleteTrigger(std::move(onComplete));
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::Jingle::LeagueOpen, 1.0f, false);
}

// Connects the effect's animation event to a completion, whichever comes first. After a play with
// an empty completion, an event that fires is kept as pending, and a later call with a real
// completion runs it immediately. If the event has not fired yet, the new trigger replaces the
// empty one and runs the completion when it does. Without a live effect or a receiver the
// completion is dropped.
void HomeUIManager::SetLeagueSwitchEffectCompleteTrigger(Action onComplete) {
    const Ref<HomeUIManager> self = HomeUIManager::I();
    if (!self || !self->m_switchEffect) return;
    // Inactive children are searched too, since the receiver may sit on a part of the effect that
    // is not switched on yet.
    const Ref<AnimEventReceiver> receiver =
        self->m_switchEffect->GetComponentInChildren<AnimEventReceiver>(Inactive::Include);
    if (!receiver) return;
    receiver->SetTrigger([onComplete](const std::string&) {
        if (onComplete) {
            onComplete();
        } else if (const Ref<HomeUIManager> screens = HomeUIManager::I()) {
            // Kept for the state that sets its completion later, which then hears it at once.
            screens->m_switchEffectEventPending = true;
        }
    });
    if (onComplete && self->m_switchEffectEventPending) {
        // The mark is cleared before the completion runs, so one end of the effect is reported
        // once, even if the completion sets a trigger again.
        self->m_switchEffectEventPending = false;
        onComplete();
    }
}

// Also forgets a pending end, which belonged to the effect being destroyed. Calling it with no
// effect alive does nothing.
void HomeUIManager::DestroyLeagueSwitchEffect() {
    const Ref<HomeUIManager> self = HomeUIManager::I();
    if (!self || !self->m_switchEffect) return;
    Destroy(self->m_switchEffect);
    self->m_switchEffect = nullptr;
    self->m_switchEffectEventPending = false;
}

// Freezes the current scene picture on a widget and fades it out, so that what changes behind it
// appears gradually. It does nothing unless the post-effect manager, its scene texture and the
// widget all exist.
void HomeUIManager::SceneCaptureFade() {
    const Ref<PostEffectManager> effects = PostEffectManager::I();
    if (!effects || !effects->mainSceneTexture() || !m_caputureTexture) return;
    // The texture is made on the first capture and reused until `Shutdown`, so it keeps the
    // off-screen size of that first time.
    if (!m_captureTexture2d) {
        m_captureTexture2d =
            std::make_shared<Engine::Texture>(SceneTexture::GetOffScreenSizeX(), SceneTexture::GetOffScreenSizeY());
    }
    effects->Resolve(*m_captureTexture2d);
    m_caputureTexture->SetMainTexture(m_captureTexture2d);
    // The width follows the texture's shape at a fixed height: 1080 by 1920 gives 0.5625, and so a
    // widget of 720 by 1280. The lower bound of 1 avoids a division by zero.
    const float aspect =
        static_cast<float>(m_captureTexture2d->Width()) / static_cast<float>(std::max(1, m_captureTexture2d->Height()));
    m_caputureTexture->SetSize(Math::RoundToInt(kCaptureHeight * aspect), kCaptureHeight);
    m_caputureTexture->SetAlpha(1);
    // The tween holds the widget itself and not this manager, and tests it at each step because
    // the fade may outlast it. The easing drops the alpha fast at first and slowly towards the
    // end.
    const Ref<Engine::TextureWidget> widget = m_caputureTexture;
    Engine::Tweens::FromTo<float>(
        [widget](float alpha) {
            if (widget) widget->SetAlpha(alpha);
        },
        1.0f, 0.0f, kCaptureFadeSeconds)
        .SetEase(Engine::Ease::OutCirc)
        .SetTarget(widget);
}

// Switches what is drawn. Taps are governed separately by `TouchEnable` and `TouchDisable`, so
// code that needs both must call both.
void HomeUIManager::SetCamerasEnabled(bool enabled) {
    if (m_uiCamera) m_uiCamera->SetEnabled(enabled);
    if (m_uiCameraBg) m_uiCameraBg->SetEnabled(enabled);
}

void HomeUIManager::EnableCamera() {
    SetCamerasEnabled(true);
}

void HomeUIManager::DisableCamera() {
    SetCamerasEnabled(false);
}

// Leaves the drawing cameras as they are, and passes over a touch camera that `Initialize` did not
// find.
void HomeUIManager::TouchEnable() {
    if (m_touchCamera) m_touchCamera->SetEnabled(true);
    if (m_touchCameraBg) m_touchCameraBg->SetEnabled(true);
}

void HomeUIManager::TouchDisable() {
    if (m_touchCamera) m_touchCamera->SetEnabled(false);
    if (m_touchCameraBg) m_touchCameraBg->SetEnabled(false);
}

// Both the footer and the league screen are checked before anything is done, so false means that
// nothing has changed and the link handler can jump home instead. The footer's league button is
// pressed first, and only then is the league screen told to open its event. True means that both
// calls were made.
bool HomeUIManager::PushLeagueEvent() {
    const Ref<UIGlobalFooter> footer = GetUIGlobalFooter();
    const Ref<KuiPanel> league = ScreenPanel(HomeScreen::UIHomeLeague);
    if (!footer || !league) return false;
    footer->OnClickedLeague();
    league->Object().CallByName("OnPushEvent");
    return true;
}

}  // namespace Korvex
