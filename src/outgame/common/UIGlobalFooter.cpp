/*
 * Runs the bar of main buttons at the bottom of the out-of-game screens: it slides in and out,
 * highlights the current button, jumps between scenes and opens the scout screen and the exchanger
 * over them. One shared instance serves the static Instantiate, Open and Close. A button answers
 * when the bar is open, a tutorial permission in m_isButtonEnabled allows it and the caller wants
 * it enabled. The two overlays borrow the highlight: opening one saves the current button and
 * closing it restores that, after which the active scene may choose its own. The tutorial narrows
 * the permissions through its hooks.
 */
#include "src/outgame/common/UIGlobalFooter.h"

#include "engine/base/Reset.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "src/audio/SoundManager.h"
#include "src/core/scene/DugoutSceneParam.h"
#include "src/core/scene/HomeSceneParam.h"
#include "src/data/records/TutorialId.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/LocalDataManager.h"
#include "src/game/posteffect/PostEffectManager.h"
#include "src/game/scene/GameScene.h"
#include "src/game/scene/System.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/modes/tutorial/TutorialEventUIManager.h"
#include "src/outgame/common/shop/UIGoldExchanger.h"
#include "src/outgame/dugout/DugoutDirector.h"
#include "src/outgame/gacha/UICardPackNegotiation.h"
#include "src/outgame/home/HomeDirector.h"
#include "src/outgame/home/HomeUIManager.h"
#include "src/outgame/social/challenges/ChallengeScene.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/GlobalFooterArt.h"
#include "src/ui/widgets/bundles/AppUI2DSprite.h"

namespace Korvex {

REGISTER(UIGlobalFooter)

namespace {

/// The layer of the system overlays, above every scene's screens.
constexpr int kSystemLayer = 29;
constexpr const char* kReleaseEffectBundle = "Effects/ef-Home";
constexpr const char* kReleaseEffectName = "ef-70003.prefab";
constexpr const char* kLightOnSprite = "footer_light_blue";
constexpr float kReleaseSoundDelay = 0.55F;
// Counted from the first sound, not from the start, so the second one comes 0.55 + 4.5 = 5.05 s
// after the effect appears.
constexpr float kReleaseSecondSoundDelay = 4.5F;
const Color kEnabledLight{1, 1, 1, 1};
const Color kDisabledLight{0.5F, 0.5F, 0.5F, 1};

// The one bar that the static functions work on. While it is set, Instantiate creates no second
// one; OnDestroyed empties it.
Engine::Resettable<Ref<UIGlobalFooter>> s_Instance;

/// The face sprite of each main button but Order, whose face comes from the club's bundle.
constexpr std::array<const char*, 5> kFaceSprites = {"footer_button_league", "footer_button_training", "",
                                                     "footer_button_scout", "footer_button_exchange"};

void PlayButtonSound(SoundId::UISE id) {
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(id, 1, false);
}

bool IsTutorialClear(TutorialId id) {
    // With no tutorial manager a tutorial counts as cleared, so nothing stays locked for want of
    // one.
    return !TutorialEventManager::IsValid() || TutorialEventManager::I()->IsTutorialClear(id);
}

bool IsTutorialEnd(TutorialId id) {
    return !TutorialEventManager::IsValid() || TutorialEventManager::I()->IsTutorialEnd(id);
}

bool IsTrialLeague() {
    // A missing data manager or user counts as not being in the trial league.
    const std::shared_ptr<UserModel>& user = GlobalDataManager::IsValid() ? GlobalDataManager::I()->User() : nullptr;
    return user && user->IsTrialLeague();
}

bool HasNewCardPack() {
    return LocalDataManager::IsValid() && LocalDataManager::I()->cardPackSaveData().HasNewCardPack();
}

/// Hides the tutorial's arrow; true when one was shown.
bool ForceArrowDisable() {
    return TutorialEventUIManager::ForceArrowDisable();
}

void ForceArrowEnable() {
    TutorialEventUIManager::ForceArrowEnable();
}

std::string ActiveSceneName() {
    return Engine::Scenes::ActiveName();
}

bool IsCareerScene(const std::string& name) {
    return name == EnumName(GameSceneType::CareerMenu) || name == EnumName(GameSceneType::CareerMonth) ||
           name == EnumName(GameSceneType::CareerPlayer);
}

}  // namespace

Ref<UIGlobalFooter> UIGlobalFooter::Instance() {
    return *s_Instance;
}

Ref<UIGlobalFooter> UIGlobalFooter::Instantiate(Ref<SceneObject> parent, Action onUpdateStatusHeader,
                                                Ref<SceneObject> /*anchorCamera*/) {
    // This is a reference to the shared slot, so the assignment below stores the new bar for Open,
    // Close and Instance.
    Ref<UIGlobalFooter>& instance = *s_Instance;
    if (!instance) {
        if (!ResourceManager::IsValid()) return nullptr;
        const Ref<SceneObject> object = ResourceManager::I()->Instantiate(IO::Category::UI, kTemplate);
        const Ref<UIGlobalFooter> footer = object ? object->GetComponent<UIGlobalFooter>() : nullptr;
        if (!footer) {
            Engine::Log::Error(std::string("the footer's template is missing: ") + kTemplate);
            return nullptr;
        }
        object->SetParent(parent, Keep::LocalValues);
        instance = footer;
        footer->m_onUpdateStatusHeader = std::move(onUpdateStatusHeader);
    }
    // Runs for a new bar and a reused one alike, so that the next Open slides in from HidePos. For
    // a reused bar the parent and the callback passed in are ignored.
    if (instance->m_root) instance->m_root->SetLocalPosition(HidePos);
    return instance;
}

void UIGlobalFooter::Open() {
    const Ref<UIGlobalFooter> footer = Instance();
    // Opening twice does nothing: m_isActive is set as soon as the slide starts, while m_isOpen
    // waits for its end. OnUpdate reads m_isOpen, so the back key and the return to title stay off
    // while the bar is still moving in.
    if (!footer || footer->m_isActive) return;
    // The buttons' looks follow at once: normal where usable, greyed where not.
    footer->m_collider.SetAll(true);
    // The end of an earlier Close may have switched the object off.
    footer->Object().SetActive(true);
    footer->m_isActive = true;
    footer->m_isOpen = false;
    if (footer->m_root) {
        Engine::Tweens::LocalMove(footer->m_root, Vector3::Zero, kSlideSeconds)
            .SetEase(Engine::Ease::OutQuart)
            .OnComplete(Bind(footer.Get(), [footer = footer.Get()] { footer->m_isOpen = true; }));
    } else {
        footer->m_isOpen = true;
    }
}

void UIGlobalFooter::Close() {
    const Ref<UIGlobalFooter> footer = Instance();
    if (!footer || !footer->m_isActive) return;
    footer->m_collider.SetAll(false);
    // Cleared before the slide starts, because the completion below reads it to decide whether the
    // object is switched off.
    footer->m_isActive = false;
    footer->m_isOpen = false;
    if (footer->m_root) {
        Engine::Tweens::LocalMove(footer->m_root, HidePos, kSlideSeconds)
            .SetEase(Engine::Ease::InQuart)
            .OnComplete(Bind(footer.Get(), [footer = footer.Get()] {
                // A bar opened again during the slide stays.
                footer->Object().SetActive(footer->m_isActive);
            }));
    } else {
        footer->Object().SetActive(false);
    }
}

// Set-up and tear-down.

void UIGlobalFooter::Initialize() {
    const std::array<Ref<Engine::Button>, 5> mainButtons = {m_buttonLeague, m_buttonTraining, m_buttonOrder,
                                                            m_buttonScout, m_buttonExchange};
    // The set has to be filled before anything else touches it: SetOn ignores a button it does not
    // know, and SetUsable would write to the button directly and skip the touch switch.
    m_collider.Collect(Object(), Inactive::Include);
    for (const Ref<Engine::Button>& button : Object().GetComponentsInChildren<Engine::Button>(Inactive::Include)) {
        // The main buttons take touches only once the bar is open.
        const Ref<Engine::Button> carried = button->Object().GetComponentInChildren<Engine::Button>(Inactive::Include);
        if (carried && std::ranges::find(mainButtons, carried) != mainButtons.end()) m_collider.SetOn(button, false);
    }

    if (m_challengeWidget) m_challengeWidget->Object().SetActive(false);
    m_currentButtonType = ButtonType::Max;
    // Permissions start open, then three of them depend on tutorials. League and Order have no
    // tutorial condition here. The lock pictures below are read from the result, so they must come
    // after it.
    m_isButtonEnabled.fill(true);
    m_isButtonEnabled[static_cast<size_t>(ButtonType::Scout)] = IsTutorialClear(TutorialId::ScoutDescTrigger);
    m_isButtonEnabled[static_cast<size_t>(ButtonType::CareerHigh)] = IsTutorialClear(TutorialId::CareerHighTrigger);
    m_isButtonEnabled[static_cast<size_t>(ButtonType::Exchange)] = IsTutorialClear(TutorialId::CareerHighExchangeOpen);
    KuiTools::SetActive(m_careerHighLock, !IsButtonPermitted(ButtonType::CareerHigh));
    KuiTools::SetActive(m_exchangeLock, !IsButtonPermitted(ButtonType::Exchange));

    const std::string scene = ActiveSceneName();
    if (scene != EnumName(GameSceneType::HomeLeague)) {
        // Shown here only when there is a quick room. On HomeLeague SelectSceneButton hides it
        // instead.
        KuiTools::SetActive(m_objectMatch, GlobalDataManager::IsValid() && GlobalDataManager::I()->PvpQuickRoom());
    }
    SelectSceneButton(scene);

    KuiTools::SetActive(m_effectLeagueNew, false);
    KuiTools::SetActive(m_effectCareerHighNew, false);
    KuiTools::SetActive(m_effectHomeNew, false);
    KuiTools::SetActive(m_effectScoutNew, IsButtonPermitted(ButtonType::Scout) && HasNewCardPack());

    // Comes after the permissions and the scene's choice, since it combines its argument with the
    // first and tints the light for the second. A button still locked by a tutorial stays off in
    // spite of the true.
    SetButtonEnabled(true);
    RefreshButtonSprites();
    if (GlobalDataManager::IsValid()) {
        const Ref<GlobalDataManager> data = GlobalDataManager::I();
        data->onUpdateUserModel.Add(this, &UIGlobalFooter::OnUpdateUser);
        // The subscription only reports later changes, so the badge is filled once by hand from
        // the present user.
        OnUpdateUser(data->User(), false);
    } else {
        OnUpdateUser(nullptr, false);
    }
    // When the league button has a return-to-title cover, that cover becomes the button OnUpdate
    // switches; otherwise the reference keeps the value it has.
    if (m_leagueReturnToTitle) m_colReturnToTitle = m_leagueReturnToTitle;
}

void UIGlobalFooter::OnDestroyed() {
    // Only the registered bar may empty the slot; the end of some other footer must leave the live
    // one reachable.
    if (*s_Instance == Ref<UIGlobalFooter>(this)) *s_Instance = nullptr;
    if (GlobalDataManager::IsValid()) GlobalDataManager::I()->onUpdateUserModel.RemoveAll(this);
    if (m_cardPackNegotiation) Destroy(m_cardPackNegotiation->Object());
    // The dialog hangs under the UIManager's object, not under the bar, so it would outlive the
    // bar if it were not destroyed here.
    if (m_dialog) Destroy(m_dialog->Object());
    KuiPanel::OnDestroyed();
}

void UIGlobalFooter::SetDepth(int depth) {
    KuiPanel::SetDepth(depth);
    if (m_Panel) m_Panel->SetDepth(depth);
}

// Enabling and the highlight.

bool UIGlobalFooter::IsButtonPermitted(ButtonType buttonType) const {
    const auto index = static_cast<size_t>(buttonType);
    // Max, and anything else past the end of the array, counts as not permitted instead of being
    // read out of range.
    return index < m_isButtonEnabled.size() && m_isButtonEnabled[index];
}

Ref<Engine::Button> UIGlobalFooter::ButtonOf(ButtonType buttonType) const {
    switch (buttonType) {
        case ButtonType::League: return m_buttonLeague;
        case ButtonType::CareerHigh: return m_buttonTraining;
        case ButtonType::Order: return m_buttonOrder;
        case ButtonType::Scout: return m_buttonScout;
        case ButtonType::Exchange: return m_buttonExchange;
        default: return nullptr;
    }
}

void UIGlobalFooter::SetButtonEnabled(ButtonType buttonType, bool isEnabled) {
    // The permission always wins: with Exchange locked, asking for true gives false && true, and
    // the button stays off. To unlock a button, change its permission first and call this
    // afterwards.
    const bool value = IsButtonPermitted(buttonType) && isEnabled;
    m_collider.SetUsable(ButtonOf(buttonType), value);
    // The light stands under the current button and dims with it. Max is left out because it means
    // that no button is current.
    if (buttonType != ButtonType::Max && buttonType == m_currentButtonType) SetLightEnabled(value);
}

void UIGlobalFooter::SetButtonEnabled(bool enabled) {
    // Set before the loop on purpose: when the current button is not permitted, its own call in
    // the loop dims the light again.
    SetLightEnabled(enabled);
    for (const ButtonType type :
         {ButtonType::League, ButtonType::CareerHigh, ButtonType::Order, ButtonType::Scout, ButtonType::Exchange}) {
        SetButtonEnabled(type, enabled);
    }
    // Must follow the loop, which still needs the current button to tint the light. Enabling the
    // bar again does not bring the old choice back, so a caller that wants a highlight has to set
    // it, as OnClickedChallenge does in its callback.
    if (!enabled) m_currentButtonType = ButtonType::Max;
    SetChallengeEnabled(enabled);
}

void UIGlobalFooter::SetLightEnabled(bool enabled) {
    KuiTools::SetColor(m_spriteLight, enabled ? kEnabledLight : kDisabledLight);
    KuiTools::SetColor(m_spriteCircle, enabled ? kEnabledLight : kDisabledLight);
}

void UIGlobalFooter::ChangeCurrentButton(ButtonType buttonType) {
    m_currentButtonType = buttonType;
    // The permission is granted before SetButtonEnabled below, which would otherwise combine the
    // true with a locked entry and leave the button off. Max has no entry to grant.
    if (const auto index = static_cast<size_t>(buttonType); index < m_isButtonEnabled.size()) {
        m_isButtonEnabled[index] = true;
    }
    RefreshButtonSprites();
    SetButtonEnabled(buttonType, true);
}

void UIGlobalFooter::SetChallengeEnabled(bool enabled) {
    // The challenge button has no entry in m_isButtonEnabled; what counts for it is whether its
    // widget is switched on. While the widget is off, the button's state is left as it was.
    if (!m_buttonChallenge || !m_challengeWidget || !m_challengeWidget->Object().ActiveSelf()) return;
    m_collider.SetUsable(m_buttonChallenge, enabled);
}

void UIGlobalFooter::SetChallengeAlpha(float alpha) {
    KuiTools::SetAlpha(m_challengeWidget, alpha);
}

void UIGlobalFooter::UpdateChallengeButton() {
    if (!m_challengeWidget) return;
    m_challengeWidget->Object().SetActive(ActiveSceneName() == EnumName(GameSceneType::HomeLeague) &&
                                          IsTutorialEnd(TutorialId::TutorialEnd) && !IsTrialLeague());
}

void UIGlobalFooter::SelectSceneButton(const std::string& scene) {
    // The active scene picks the button to highlight and permits it, even if Initialize had
    // withheld it. A scene that is none of these changes nothing, so the current button stays what
    // the caller made it.
    if (scene == EnumName(GameSceneType::HomeLeague)) {
        m_currentButtonType = ButtonType::League;
        m_isButtonEnabled[static_cast<size_t>(ButtonType::League)] = true;
        KuiTools::SetActive(m_objectMatch, false);
        if (m_challengeWidget) {
            m_challengeWidget->Object().SetActive(IsTutorialEnd(TutorialId::TutorialEnd) && !IsTrialLeague());
        }
    } else if (scene == EnumName(GameSceneType::Dugout)) {
        m_currentButtonType = ButtonType::Order;
        m_isButtonEnabled[static_cast<size_t>(ButtonType::Order)] = true;
    } else if (IsCareerScene(scene)) {
        m_currentButtonType = ButtonType::CareerHigh;
        m_isButtonEnabled[static_cast<size_t>(ButtonType::CareerHigh)] = true;
    }
}

void UIGlobalFooter::SetSceneButtonActive() {
    const std::string scene = ActiveSceneName();
    if (scene != EnumName(GameSceneType::HomeLeague)) {
        // Away from HomeLeague this shows whether a match room is running or ending.
        KuiTools::SetActive(m_objectMatch,
                            GlobalDataManager::IsValid() && (GlobalDataManager::I()->IsExistRunningRoom() ||
                                                             GlobalDataManager::I()->IsExistEndingRoom()));
    }
    SelectSceneButton(scene);
}

void UIGlobalFooter::RefreshButtonSprites() {
    KuiTools::SetActive(m_spriteLight, false);
    KuiTools::SetActive(m_spriteCircle, false);
    // Only x follows the highlighted button, so the height and depth laid out in the scene are
    // read first and written back with the new x.
    const float lightY = m_spriteLight ? m_spriteLight->Object().LocalPosition().y : 0;
    const float lightZ = m_spriteLight ? m_spriteLight->Object().LocalPosition().z : 0;
    const float circleY = m_spriteCircle ? m_spriteCircle->Object().LocalPosition().y : 0;
    const float circleZ = m_spriteCircle ? m_spriteCircle->Object().LocalPosition().z : 0;

    const ButtonType current = m_currentButtonType;
    for (const ButtonType type :
         {ButtonType::League, ButtonType::CareerHigh, ButtonType::Order, ButtonType::Scout, ButtonType::Exchange}) {
        SetButtonSprite(type, type == current);
    }
    // With Max as the current button no face is lit, and the light and its circle stay hidden.
    if (current != ButtonType::Max) {
        KuiTools::SetActive(m_spriteLight, true);
        KuiTools::SetActive(m_spriteCircle, true);
    }
    // A first value only: on an open bar OnUpdate sets it again with more conditions.
    if (m_leagueKeybind) m_leagueKeybind->SetBackKey(current != ButtonType::League);

    // With no current button the hidden light is parked at League, so the position always comes
    // from a real button.
    const Ref<Engine::Button> under = ButtonOf(current == ButtonType::Max ? ButtonType::League : current);
    if (under) {
        // A button under a key's cover stands at the cover's place.
        Ref<SceneObject> placed(under->Object());
        if (m_leagueReturnToTitle && under == m_buttonLeague &&
            under->Object().Parent() == Ref<SceneObject>(m_leagueReturnToTitle->Object())) {
            placed = Ref<SceneObject>(m_leagueReturnToTitle->Object());
        }
        // This x is local to the parent. For a League button inside its cover it would only be the
        // offset within the cover, hence the switch to the cover's own position above.
        const float x = placed->LocalPosition().x;
        if (m_spriteLight) m_spriteLight->Object().SetLocalPosition({x, lightY, lightZ});
        if (m_spriteCircle) m_spriteCircle->Object().SetLocalPosition({x, circleY, circleZ});
    }
}

void UIGlobalFooter::SetButtonSprite(ButtonType buttonType, bool active) {
    // The lit face is the plain name with a suffix: League goes from "footer_button_league" to
    // "footer_button_league_on". The empty third entry of kFaceSprites is never read, because
    // Order takes its name from GlobalFooterArt.
    const std::string suffix = active ? "_on" : "";
    switch (buttonType) {
        case ButtonType::League: KuiTools::SetSpriteName(m_spriteLeague, kFaceSprites[0] + suffix); break;
        case ButtonType::CareerHigh: KuiTools::SetSpriteName(m_spriteTraining, kFaceSprites[1] + suffix); break;
        case ButtonType::Scout: KuiTools::SetSpriteName(m_spriteScout, kFaceSprites[3] + suffix); break;
        case ButtonType::Exchange: KuiTools::SetSpriteName(m_spriteExchange, kFaceSprites[4] + suffix); break;
        case ButtonType::Order:
            // Without a club's bundle the face keeps what it shows.
            if (!GlobalFooterArt::BundleName().empty()) {
                KuiTools::SetSpriteName(m_spriteHome, GlobalFooterArt::AssetName() + suffix);
            }
            break;
        default: return;
    }
    if (active) KuiTools::SetSpriteName(m_spriteLight, kLightOnSprite);
}

void UIGlobalFooter::OnUpdateUser(std::shared_ptr<UserModel> user, bool /*forDebug*/) {
    if (!m_challengeBadge) return;
    // m_disableBadge is set by the tutorial hook and keeps the badge hidden whatever the count is.
    if (!user || m_disableBadge) {
        m_challengeBadge->Object().SetActive(false);
        return;
    }
    // A user without badge data counts as 0, and anything below 1 hides the badge rather than
    // showing a zero.
    const int count = user->badge ? user->badge->challenge : 0;
    if (count < 1) {
        m_challengeBadge->Object().SetActive(false);
        return;
    }
    m_challengeBadge->Object().SetActive(true);
    m_challengeBadge->SetText(Format("{0}", count));
}

void UIGlobalFooter::OnUpdate() {
    const bool scoutShown = IsShowCardPackNegotiation();
    if (m_leagueKeybind) {
        // The back key belongs to the League button only while another button is current. The
        // return to title below asks for the opposite, League being current, so the two are never
        // on together.
        m_leagueKeybind->SetBackKey(m_isOpen && m_currentButtonType != ButtonType::League && !scoutShown);
    }
    if (m_colReturnToTitle) {
        const bool loading = AssetBundleManager::IsValid() && AssetBundleManager::I()->IsLoading();
        // Also off while bundles are loading, so the title cannot be asked for in the middle of a
        // load.
        m_collider.SetUsable(m_colReturnToTitle,
                             m_isOpen && m_currentButtonType == ButtonType::League && !scoutShown && !loading);
    }
}

// Scene jumps.

void UIGlobalFooter::RequestJumpScene(GameSceneType sceneType, SceneParameterPtr param) {
    PlayButtonSound(SoundId::UISE::Button2);
    // Leaves before the buttons are disabled, so pressing the button of the present scene plays
    // the sound and keeps the bar working.
    if (Engine::Scenes::IsLoaded(EnumName(sceneType))) return;  // the player is there already
    m_isRequestJumpScene = true;
    if (GameScene::IsValid()) GameScene::I()->RequestJumpScene(sceneType, std::move(param));
    // Blocks further presses while the jump is under way. It also sets the current button to Max.
    SetButtonEnabled(false);
}

void UIGlobalFooter::OnClickedLeague() {
    // Until the tutorial has ended its arrow stays, since it may be pointing the player onward.
    if (IsTutorialEnd(TutorialId::TutorialEnd)) ForceArrowDisable();
    // A hook, when set, replaces the whole jump, including its sound and the disabling of the bar.
    // Career and Order follow the same pattern.
    if (OnPushLeague) {
        OnPushLeague();
    } else {
        const Ref<GlobalDataManager> data = GlobalDataManager::IsValid() ? GlobalDataManager::I() : nullptr;
        if (data && (data->IsExistRunningRoom() || data->IsExistEndingRoom())) {
            // An ending room sets the flag to true, a room that is only running sets it to false.
            // Either way HomeLeague is opened straight in its League state instead of its default
            // one.
            data->SetIsSkipParticipant(data->IsExistEndingRoom());
            auto param = std::make_shared<HomeSceneParam>();
            param->toState = HomeDirector::State::League;
            RequestJumpScene(GameSceneType::HomeLeague, param);
        } else {
            RequestJumpScene(GameSceneType::HomeLeague, nullptr);
        }
    }
    // Needed even when no jump happened: with the scout screen open over HomeLeague,
    // RequestJumpScene returns early and closing the overlays is what brings the league back into
    // view.
    CloseScoutMenu();
    CloseExchange();
}

void UIGlobalFooter::OnClickedCareerHigh() {
    if (IsTutorialEnd(TutorialId::TutorialEnd)) ForceArrowDisable();
    if (OnPushCareerHigh) {
        OnPushCareerHigh();
    } else {
        RequestJumpScene(GameSceneType::CareerMenu, nullptr);
    }
    CloseScoutMenu();
    CloseExchange();
}

void UIGlobalFooter::OnClickedOrder() {
    if (IsTutorialEnd(TutorialId::TutorialEnd)) ForceArrowDisable();
    if (OnPushOrder) {
        OnPushOrder();
    } else {
        auto param = std::make_shared<DugoutSceneParam>();
        param->startState = DugoutDirector::State::Order;
        RequestJumpScene(GameSceneType::Dugout, param);
    }
    CloseScoutMenu();
    CloseExchange();
}

void UIGlobalFooter::OnClickedScout() {
    if (IsTutorialEnd(TutorialId::TutorialEnd)) ForceArrowDisable();
    // The button works as a toggle. When opening, CloseExchange is handed over as a callback, so
    // an open exchanger stays on screen until the scout screen's resources are ready.
    if (IsShowCardPackNegotiation()) {
        CloseExchange();
        CloseScoutMenu();
    } else {
        OpenScoutMenu(Bind(this, &UIGlobalFooter::CloseExchange));
    }
    // During the tutorial this press is a step of it, and the tutorial goes on from here.
    if (!IsTutorialEnd(TutorialId::TutorialEnd) && TutorialEventManager::IsValid()) TutorialEventManager::I()->Resume();
    PlayButtonSound(SoundId::UISE::Button2);
}

void UIGlobalFooter::OnClickedExchange() {
    // Unlike the other main buttons, this one hides the arrow whether or not the tutorial has
    // ended.
    ForceArrowDisable();
    CloseScoutMenu();
    if (IsShowGoldExchanger()) {
        CloseExchange();
    } else {
        OpenExchange();
    }
    PlayButtonSound(SoundId::UISE::Button2);
}

void UIGlobalFooter::OnClickedChallenge() {
    if (HomeUIManager::IsValid() && HomeUIManager::I()->IsOpenUIHomeLeagueMain()) return;
    const bool arrowHidden = ForceArrowDisable();
    // Asks what the bar wants of the button, not whether its touch is on.
    if (!m_collider.IsUsable(m_buttonChallenge)) return;
    PlayButtonSound(SoundId::UISE::Button2);
    // Turns the bar off until the challenge scene calls back, and loses the current button on the
    // way. The callback therefore names League again after enabling the buttons, and shows the
    // arrow only if this press had hidden it.
    SetButtonEnabled(false);
    ChallengeScene::AddScene(Bind(this, [this, arrowHidden] {
        SetButtonEnabled(true);
        m_currentButtonType = ButtonType::League;
        if (arrowHidden) ForceArrowEnable();
    }));
    CloseScoutMenu();
    CloseExchange();
}

// The scout screen.

Ref<UICardPackNegotiation> UIGlobalFooter::CardPackNegotiation() {
    if (!m_cardPackNegotiation) {
        m_cardPackNegotiation =
            UICardPackNegotiation::InstantiateUICardPackNegotiation(Ref<SceneObject>(Object()), m_onUpdateStatusHeader);
        // Three below the bar, so that the footer stays in front of the screen it opens: a bar at
        // depth 20 puts it at 17.
        if (m_cardPackNegotiation) m_cardPackNegotiation->SetDepth(Depth() - 3);
    }
    return m_cardPackNegotiation;
}

bool UIGlobalFooter::IsShowCardPackNegotiation() const {
    return m_cardPackNegotiation && m_cardPackNegotiation->isShow();
}

void UIGlobalFooter::OpenScoutMenu(Action onOpen) {
    const Ref<UICardPackNegotiation> scout = CardPackNegotiation();
    if (!scout) return;
    // Saved before it is overwritten; OnClosedScoutMenu goes back to it.
    m_previousButtonType = m_currentButtonType;
    m_currentButtonType = ButtonType::Scout;
    RefreshButtonSprites();
    StartRoutine(scout->WarmupEssencialResources(Bind(this, [this, onOpen] { OnWarmedUpScoutMenu(onOpen); })));
    // Starts with the loading, not with the screen itself. OnClosedScoutMenu turns it off again.
    if (PostEffectManager::IsValid()) PostEffectManager::I()->ActiveDoF(PostEffectManager::DoFType::Pause, 0.5F);
}

void UIGlobalFooter::OnWarmedUpScoutMenu(Action onOpen) {
    // This may close the exchanger, whose closing handler puts another button in the highlight.
    // Scout is therefore chosen a second time below, although OpenScoutMenu had already done so.
    if (onOpen) onOpen();
    m_currentButtonType = ButtonType::Scout;
    RefreshButtonSprites();
    SetChallengeAlpha(0);
    // Listeners get true here and false from OnClosedScoutMenu; the exchanger raises the same
    // pair.
    OnOverlapWindow.Raise(true);
    if (const Ref<UICardPackNegotiation> scout = m_cardPackNegotiation) {
        scout->Open(Bind(this, &UIGlobalFooter::OnClosedScoutMenu));
    }
}

void UIGlobalFooter::OnClosedScoutMenu() {
    OnOverlapWindow.Raise(false);
    // Restored first, so that the scene's choice in SetSceneButtonActive can replace it. If the
    // scout was opened over the exchanger the saved button is Exchange; on HomeLeague the scene
    // turns that into League, while a scene without a button of its own keeps it. The faces are
    // refreshed last, from the final value.
    m_currentButtonType = m_previousButtonType;
    SetChallengeAlpha(1);
    SetSceneButtonActive();
    RefreshButtonSprites();
    // Asked anew, because the player may have seen the new packs meanwhile.
    KuiTools::SetActive(m_effectScoutNew, HasNewCardPack());
    if (PostEffectManager::IsValid()) PostEffectManager::I()->DeactiveDoF();
}

void UIGlobalFooter::CloseScoutMenu() {
    if (!IsShowCardPackNegotiation()) return;
    m_cardPackNegotiation->Close(Bind(this, [this] {
        // The screen destroys itself once its closing animation has ended; the next opening makes a new one.
        m_cardPackNegotiation = nullptr;
    }));
}

// The exchanger.

Ref<UIGoldExchanger> UIGlobalFooter::GoldExchanger() {
    // Closing does not empty this reference as CloseScoutMenu does for the scout screen, so an
    // exchanger that still exists is opened again rather than rebuilt.
    if (!m_goldExchanger) {
        m_goldExchanger = UIGoldExchanger::Instantiate(Ref<SceneObject>(Object()));
        if (m_goldExchanger) m_goldExchanger->SetDepth(Depth() - 3);
    }
    return m_goldExchanger;
}

bool UIGlobalFooter::IsShowGoldExchanger() const {
    return m_goldExchanger && m_goldExchanger->IsShow();
}

void UIGlobalFooter::OpenExchange() {
    const Ref<UIGoldExchanger> exchanger = GoldExchanger();
    if (!exchanger) return;
    OnOverlapWindow.Raise(true);
    SetChallengeAlpha(0);
    // Shares m_previousButtonType with the scout screen, so the two overlays have one saved button
    // between them.
    m_previousButtonType = m_currentButtonType;
    m_currentButtonType = ButtonType::Exchange;
    RefreshButtonSprites();
    exchanger->Open(Bind(this, &UIGlobalFooter::OnClosedExchange));
}

void UIGlobalFooter::OnClosedExchange() {
    OnOverlapWindow.Raise(false);
    SetChallengeAlpha(1);
    m_currentButtonType = m_previousButtonType;
    // Runs after the restore for the same reason as in OnClosedScoutMenu: the active scene has the
    // last word.
    SetSceneButtonActive();
    RefreshButtonSprites();
}

void UIGlobalFooter::CloseExchange() {
    if (IsShowGoldExchanger()) m_goldExchanger->Close();
}

void UIGlobalFooter::Hide() {
    KuiPanel::Hide();
    CloseScoutMenu();
    CloseExchange();
}

// Return to the title.

void UIGlobalFooter::OnClickReturnToTitle() {
    // One dialog at a time: a further press is ignored until the answer below clears the
    // reference.
    if (m_dialog) return;
    if (!UIManager::IsValid()) return;
    m_dialog = UIDialog::Instantiate(Ref<SceneObject>(UIManager::I()->Object()));
    if (!m_dialog) return;
    m_dialog->SetLayer(kSystemLayer);
    m_dialog->Open("確認", "タイトルへ戻りますか？", UIDialog::Type::YesNo, Bind(this, [this](UIDialog::Result result) {
                       if (m_dialog) Destroy(m_dialog->Object());
                       // Cleared for both answers, so that after a No the question can be asked
                       // again. The jump comes last, when the dialog has been dealt with.
                       m_dialog = nullptr;
                       if (result == UIDialog::Result::Yes) System::ForceJumpToTitle();
                   }));
}

// The tutorial's hooks.

void UIGlobalFooter::OnTutorialCallFunc(bool isLeague, bool isCareerHigh, bool isHome, bool isScout, bool isExchange) {
    // Writes the permissions directly; the loop below then carries them to the buttons.
    auto permit = [this](ButtonType type, bool value) { m_isButtonEnabled[static_cast<size_t>(type)] = value; };
    permit(ButtonType::Order, isHome);
    // A visible lock overrules the tutorial: with m_careerHighLock active, a true for isCareerHigh
    // still gives false. Exchange is treated alike, and Scout depends on its tutorial flag
    // instead.
    permit(ButtonType::CareerHigh, isCareerHigh && !(m_careerHighLock && m_careerHighLock->ActiveSelf()));
    permit(ButtonType::League, isLeague);
    permit(ButtonType::Scout, isScout && IsTutorialClear(TutorialId::ScoutDescTrigger));
    permit(ButtonType::Exchange, isExchange && !(m_exchangeLock && m_exchangeLock->ActiveSelf()));
    for (const ButtonType type :
         {ButtonType::Order, ButtonType::CareerHigh, ButtonType::League, ButtonType::Scout, ButtonType::Exchange}) {
        SetButtonEnabled(type, IsButtonPermitted(type));
    }
    KuiTools::SetActive(m_effectHomeNew, false);
    KuiTools::SetActive(m_effectLeagueNew, false);
    if (!IsButtonPermitted(ButtonType::CareerHigh)) KuiTools::SetActive(m_effectCareerHighNew, false);
    if (!IsButtonPermitted(ButtonType::Scout)) KuiTools::SetActive(m_effectScoutNew, false);
    // Makes later user updates keep the badge hidden, where hiding it just once would last only
    // until the next update.
    m_disableBadge = true;
    SetChallengeAlpha(0);
    SetChallengeEnabled(false);
}

void UIGlobalFooter::OnTutorialCallFuncAfterScoutDesc() {
    // Leaves League as the only main button that can be pressed, and the hook below decides what
    // that press does.
    OnTutorialCallFunc(true, false, false, false, false);
    OnPushLeague = Bind(this, &UIGlobalFooter::OnPushLeagueAfterScoutDesc);
}

void UIGlobalFooter::OnPushLeagueAfterScoutDesc() {
    OnPushLeague = nullptr;
    if (TutorialEventManager::IsValid()) TutorialEventManager::I()->ClearTutorialLocal(TutorialId::ScoutDescEnd);
    PlayButtonSound(SoundId::UISE::Button2);
    // Asks GameScene directly, so unlike RequestJumpScene it does not stop when HomeLeague is
    // already loaded.
    if (GameScene::IsValid()) GameScene::I()->RequestJumpScene(GameSceneType::HomeLeague, nullptr);
    SetButtonEnabled(false);
    CloseScoutMenu();
}

void UIGlobalFooter::OntutorialCallFuncPlayCareerReleaseEffect() {
    OnTutorialCallFunc(false, true, false, false, false);
    PlayReleaseEffect(m_effectCareerHighRelease);
}

void UIGlobalFooter::OntutorialCallFuncPlayExchangeReleaseEffect() {
    // Taking the lock away does not permit the button by itself. It lets a later
    // OnTutorialCallFunc with isExchange do so, since that call checks whether the lock is active.
    KuiTools::SetActive(m_exchangeLock, false);
    PlayReleaseEffect(m_effectExchangeRelease);
}

void UIGlobalFooter::OntutorialCallFuncPlayExchangeReleaseEnd() {
    // Hidden here as well, so the end state is right even if the effect was never played.
    KuiTools::SetActive(m_exchangeLock, false);
    KuiTools::SetActive(m_effectExchangeRelease, false);
}

void UIGlobalFooter::OntutorialCallFuncEnableCareerNew() {
    KuiTools::SetActive(m_effectCareerHighNew, true);
}

void UIGlobalFooter::PlayReleaseEffect(Ref<SceneObject> rootObject) {
    if (!rootObject || !AssetBundleManager::IsValid()) return;
    AssetBundleManager::I()->LoadAsync(kReleaseEffectBundle, kReleaseEffectName, Engine::AssetType::Of<SceneObject>(),
                                       Bind(this,
                                            [this, rootObject](Engine::AssetPtr asset) {
                                                const Ref<SceneObject> source = Engine::AssetCast<SceneObject>(asset);
                                                // The load finishes later, and by then the place for
                                                // the effect may be gone, so it is checked a second
                                                // time.
                                                if (!source || !rootObject) return;
                                                const Ref<SceneObject> effect = Engine::Instantiate(source);
                                                effect->SetParent(rootObject, Keep::LocalValues);
                                                // A second effect restarts the sounds; without the
                                                // stop, two sequences would play over each other.
                                                m_releaseSound.Stop();
                                                m_releaseSound = StartRoutine(PlayReleaseSound());
                                            }),
                                       {}, {}, PosType::TAIL);
}

Routine UIGlobalFooter::PlayReleaseSound() {
    co_await Seconds(kReleaseSoundDelay);
    // The manager is looked up after each wait, as it may have gone while the routine slept.
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::Home::CareerOpen, 1, false);
    co_await Seconds(kReleaseSecondSoundDelay);
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::Home::CareerOpen2, 1, false);
}

}  // namespace Korvex
