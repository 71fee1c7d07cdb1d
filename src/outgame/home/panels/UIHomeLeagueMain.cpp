/*
 * Lays out the league menu from cached game data on opening and hands button presses to the
 * callback given to `Open`, except the map press, which changes the hub's state directly. `Open`
 * picks the entry sprite, lets the trial league override that layout, refreshes the event icon and
 * banner, then starts the slides. The map button stays disabled until the left slide reports its
 * end. When the app resumes, a digest request leads back to `SetupButton`. Tutorial events come in
 * by name and narrow which buttons are shown or take presses.
 */
#include "src/outgame/home/panels/UIHomeLeagueMain.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/net/api/battle/HomeNetworkManager.h"
#include "src/net/api/quest/QuestMessages.h"
#include "src/outgame/common/UIGlobalFooter.h"
#include "src/outgame/home/HomeManager.h"
#include "src/outgame/home/HomeUIManager.h"
#include "src/outgame/home/map/HomeMapManager.h"
#include "src/ui/animation/UISlideAnimationHelper.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/bundles/AppUITexture.h"
#include "src/ui/widgets/bundles/UIAssetBundleTemplate.h"
#include "src/ui/widgets/helpers/SyncWidgetDepthHelper.h"

namespace Korvex {

REGISTER(UIHomeLeagueMain)

namespace {

using ExtensionMethod::SetActive;

constexpr Vector3 kLeftSlideStart{-800, 0, 0};
constexpr Vector3 kTutorialCaptionPosition{0, 20, 0};
constexpr Vector3 kTutorialEntryPosition{0, -100, 0};
constexpr const char* kTutorialCaption = "home_league_btn_txt_tutorial";

bool TutorialEnded(TutorialId id) {
    return !TutorialEventManager::IsValid() || TutorialEventManager::I()->IsTutorialEnd(id);
}

}  // namespace

void UIHomeLeagueMain::OnStart() {
    SetButtonEnabled(m_buttonMap, false);
}

// The list must follow the enum's order: MAIN, EVENT, LEFT. An index past its end, such as LEFT in
// a list of two, gives null, and `Open` skips that slide.
Ref<UISlideAnimationHelper> UIHomeLeagueMain::Slide(AnimHelperType type) const {
    const auto index = static_cast<size_t>(type);
    return index < m_slideAnimationHelpers.size() ? m_slideAnimationHelpers[index] : nullptr;
}

void UIHomeLeagueMain::SetButtonEnabled(const Ref<Engine::Button>& button, bool enabled) {
    if (button) button->SetEnabled(enabled);
}

// An enabled button can still be hidden, itself or through a parent, so both are checked. The
// answer is also false while the left slide runs.
bool UIHomeLeagueMain::IsMapButtonEnabled() const {
    return m_buttonMap && m_buttonMap->IsEnabled() && m_buttonMap->Object().ActiveInHierarchy();
}

void UIHomeLeagueMain::Open(ResultCallback onResult) {
    m_onResult = std::move(onResult);
    if (IsShow()) return;
    Show();
    SetupButton();
    // Has to follow `SetupButton`, which may show the map button and the friend mark; the trial
    // layout hides both again.
    SetLeagueInfo();
    UpdateNewEventIcon();
    SetupBannerButton();
    if (const auto main = Slide(AnimHelperType::MAIN)) main->Open();
    if (const auto event = Slide(AnimHelperType::EVENT)) event->Open();
    SetButtonEnabled(m_buttonMap, false);
    if (const auto left = Slide(AnimHelperType::LEFT)) {
        left->Object().SetLocalPosition(kLeftSlideStart);
        left->Open(Bind(this, [this] { SetButtonEnabled(m_buttonMap, true); }), true);
    } else {
        // With no left slide there is no end to wait for, and the button would stay disabled.
        SetButtonEnabled(m_buttonMap, true);
    }
    UpdateFooterChallengeButton();
}

void UIHomeLeagueMain::UpdateFooterChallengeButton() {
    if (const Ref<UIGlobalFooter> footer = UIGlobalFooter::Instance()) footer->UpdateChallengeButton();
}

// One of three entry sprites is chosen: an ending room wins over a running one, and with neither,
// or with no data, the plain entry sprite appears. If both kinds of room exist, `m_endSprite`
// alone is active.
void UIHomeLeagueMain::SetupButton() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const bool ended = data && data->IsExistEndingRoom();
    const bool running = data && data->IsExistRunningRoom();
    SetActive(m_endSprite, ended);
    SetActive(m_resumeSprite, !ended && running);
    SetActive(m_entrySprite, !ended && !running);
    if (ended) data->SetIsSkipParticipant(true);

    SetActive(m_buttonMap, data && data->CurrentLeagueMode() == LeagueMode::REGION);

    const Ref<HomeManager> manager = HomeManager::I();
    const bool friendNew = manager && manager->IsFriendInvitationCampaign() && manager->IsFriendInvitationNewFlag();
    SetActive(m_frendNewRoot, friendNew);
    // The effect is requested only until it has loaded; after that, switching the root is enough.
    if (friendNew && m_frendNewEffect && !m_frendNewEffect->isLoaded()) {
        m_frendNewEffect->SetAssetBundleAsync("Effects/ef-Common", "ef-00002");
    }
}

void UIHomeLeagueMain::SetLeagueInfo() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    // The trial layout needs a known user in the trial league and the end of this tutorial; a
    // missing tutorial manager counts as ended. Otherwise the widgets keep their present state.
    if (!TutorialEnded(TutorialId::BeforeDugoutHomeOrder) || !data || !data->User() || !data->User()->IsTrialLeague()) {
        return;
    }
    SetActive(m_widgetEvent, false);
    SetActive(m_widgetTrial, true);
    SetActive(m_buttonFriend, false);
    SetActive(m_frendNewRoot, false);
    SetActive(m_buttonEvent, false);
    SetActive(m_buttonMap, false);
    SetActive(m_buttonHelp, false);
    const UserLeagueRecordModel* record = data->GetUserLeagueRecordModel();
    const int wins = record ? static_cast<int>(record->totalWin) : 0;
    // One marker a win still to come: the second with no win, the first with one, none after.
    const int shown = 1 - wins;
    // Two wins give `shown` -1, which no index equals, so all markers are hidden. A missing record
    // counts as zero wins and shows index 1.
    for (size_t i = 0; i < m_trialRest.size(); ++i) SetActive(m_trialRest[i], static_cast<int>(i) == shown);
}

void UIHomeLeagueMain::UpdateNewEventIcon() {
    // A forced tutorial leaves the icon as it is, so the hiding done by
    // `SetTutorialButtonDisabled` is not undone here.
    if (TutorialEventManager::IsValid() && TutorialEventManager::I()->IsForceTutorial()) return;
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const auto& events = data ? data->CacheEventQuestStadiumListResponse() : nullptr;
    const bool isNew = events && events->AnyNewEvent();
    if (!m_NewEventObj) return;
    m_NewEventObj->Object().SetActive(isNew);
    if (isNew) m_NewEventObj->Refresh(false);
}

void UIHomeLeagueMain::SetupBannerButton() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const auto& events = data ? data->CacheEventQuestStadiumListResponse() : nullptr;
    // The event's id names both the bundle and the texture in it: id 12 loads `12` from
    // `Event/TopBanner/12`.
    if (events && events->pickUpEvent) {
        const std::string id = std::to_string(events->pickUpEvent->id);
        if (m_bannerTexture) m_bannerTexture->SetAssetBundleAsync(Format("Event/TopBanner/{0}", id), id);
        SetActive(m_eventBanner, true);
        SetActive(m_normalBanner, false);
        return;
    }
    SetActive(m_normalBanner, true);
    SetActive(m_eventBanner, false);
}

void UIHomeLeagueMain::Close() {
    for (const Ref<UISlideAnimationHelper>& slide : m_slideAnimationHelpers) {
        if (slide) slide->Close(true);
    }
    Hide();
}

void UIHomeLeagueMain::OnAppPause(bool isPaused) {
    UIHomePanel::OnAppPause(isPaused);
    if (isPaused || !HomeNetworkManager::IsValid()) return;
    // Rooms may have changed while the app was paused, so the entry sprite is chosen again once
    // the request answers.
    HomeNetworkManager::I()->RequestBattleCheckDigest(Bind(this, [this] { SetupButton(); }), [] {});
}

void UIHomeLeagueMain::Push(Result result) {
    if (m_onResult) m_onResult(result);
}

void UIHomeLeagueMain::OnPushWorldMap() {
    if (const Ref<HomeMapManager> map = HomeMapManager::I()) map->ResetCameraYPos();
    HomeManager::RequestChangeState(HomeDirector::State::Map);
}

// `BeforePractice` leaves the league entry pressable and `AfterPractice` locks it too; both swap
// in the tutorial caption. Names not listed here are ignored.
void UIHomeLeagueMain::OnTutorialCallFunc(const std::string& param) {
    if (param == "BeforePractice" || param == "AfterPractice") {
        const bool entry = param == "BeforePractice";
        SetTutorialButtonEnabled(false, false, false, false, entry, false);
        SetTutorialEntrySprite();
        SetActive(m_widgetEvent, false);
    } else if (param == "BeforeTrial") {
        SetTutorialButtonEnabled(false, false, false, false, true, false);
    } else if (param == "CheckScoutDesc" || param == "CheckCareerNew") {
        SetTutorialButtonDisabled();
    }
}

// The map, help and friend buttons are shown or hidden, while league entry and event keep their
// visibility and only gain or lose presses. The item flag has no effect.
void UIHomeLeagueMain::SetTutorialButtonEnabled(bool isMap, bool /*isItem*/, bool isHelp, bool isFriend,
                                                bool isLeagueEntry, bool isEvent) {
    SetActive(m_buttonMap, isMap);
    SetActive(m_buttonHelp, isHelp);
    SetActive(m_buttonFriend, isFriend);
    SetButtonEnabled(m_buttonLeagueEntry, isLeagueEntry);
    SetButtonEnabled(m_buttonEvent, isEvent);
}

void UIHomeLeagueMain::SetTutorialEntrySprite() {
    if (m_entrySprite) {
        KuiTools::SetSpriteName(m_entrySprite, kTutorialCaption, true);
        m_entrySprite->Object().SetLocalPosition(kTutorialCaptionPosition);
    }
    if (m_buttonLeagueEntry) m_buttonLeagueEntry->Object().SetLocalPosition(kTutorialEntryPosition);
}

// Stops presses without hiding the buttons; only the two marks for new content disappear.
void UIHomeLeagueMain::SetTutorialButtonDisabled() {
    for (const Ref<Engine::Button>& button :
         {m_buttonMap, m_buttonHelp, m_buttonFriend, m_buttonLeagueEntry, m_buttonEvent}) {
        SetButtonEnabled(button, false);
    }
    SetActive(m_frendNewRoot, false);
    if (m_NewEventObj) m_NewEventObj->Object().SetActive(false);
}

}  // namespace Korvex
