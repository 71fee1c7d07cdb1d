/*
 * Runs the home scene's map state. OnEnter picks an opening by priority: a region just won, titles
 * or a league event to present, a group league with no region chosen yet, a tutorial talk, or the
 * plain map. Effects, camera glides and name tags are chained through callbacks, while tutorial
 * scripts come in by name through OnTutorialCallFunc and run as coroutines. The two sides meet in
 * m_playNextRegionState: a coroutine waits until it reads WaitEvent, takes the step over, and
 * WaitEvent is set again when the next one may start. Leaving goes through
 * HomeManager::RequestChangeState, or through the director when the scene was booted toward a
 * league screen.
 */
#include "src/outgame/home/map/HomeStateMap.h"

#include <charconv>

#include "src/audio/SoundManager.h"
#include "src/core/scene/HomeSceneParam.h"
#include "src/core/text/MessageManager.h"
#include "src/data/baseball/Baseball.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/records/PvpStatusRecords.h"
#include "src/data/records/TutorialId.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/net/api/battle/HomeNetworkManager.h"
#include "src/outgame/home/HomeManager.h"
#include "src/outgame/home/HomeUIManager.h"
#include "src/outgame/home/characters/HomeCharaManager.h"
#include "src/outgame/home/map/HomeMapManager.h"
#include "src/outgame/home/map/UIMapSyncParts.h"
#include "src/outgame/home/map/UIMapSyncPartsNameItem.h"
#include "src/outgame/home/panels/UIHomeLeagueBackground.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER_HOME_STATE(HomeStateMap, Map)

namespace {

using State = HomeDirector::State;
using Step = HomeStateMap::PlayNextRegionState;

// Length of the glide to the region where the group league goes on; kFocusGlideSeconds is for the
// slower glide back to the selected region after a talk.
constexpr float kNextRegionGlideSeconds = 0.5f;
constexpr float kFocusGlideSeconds = 1.0f;
/// The manager's comment that names the region where the group league's route goes on.
constexpr const char* kNextRegionComment = "1";

// The tutorial calls of the map, as the scripts name them.
const OrderedMap<std::string, int>& MapHooks() {
    static const OrderedMap<std::string, int> table{{"CheckFirstLeagueMapEvent", 0}, {"CheckSecondLeagueMapEvent", 1}};
    return table;
}
// The numbers are the case labels of the switch in OnTutorialCallFuncGroupMapEvent, so an entry
// added or renumbered here needs the same change there.
const OrderedMap<std::string, int>& GroupMapEvents() {
    static const OrderedMap<std::string, int> table{{"StartMgrTalk", 0},
                                                    {"StartMgrTalkSecondLeagueStart", 1},
                                                    {"StartMgrTalkBeforeFocus", 2},
                                                    {"PlayMapCamera", 3},
                                                    {"FinishEvent", 4}};
    return table;
}
const OrderedMap<std::string, int>& MapEvents() {
    static const OrderedMap<std::string, int> table{{"StartMgrTalk", 0}};
    return table;
}

// Gives -1 for a name the table lacks, which callers ignore or let fall into their default case,
// so a script may send calls meant for other listeners.
int Lookup(const OrderedMap<std::string, int>& table, const std::string& name) {
    const auto found = table.find(name);
    return found == table.end() ? -1 : found->second;
}

// Without a tutorial manager everything counts as cleared, so the map never holds itself back for
// a tutorial that cannot run.
bool IsCleared(TutorialId id) {
    return !TutorialEventManager::IsValid() || TutorialEventManager::I()->IsTutorialClear(id);
}

Ref<UIMapSyncParts> NameTags() {
    const Ref<HomeUIManager> screens = HomeUIManager::I();
    return screens ? screens->Screen<UIMapSyncParts>(HomeScreen::UIMapSyncParts) : nullptr;
}

Ref<UIHomeMap> MapScreen() {
    const Ref<HomeUIManager> screens = HomeUIManager::I();
    return screens ? screens->Screen<UIHomeMap>(HomeScreen::UIHomeMap) : nullptr;
}

void CloseLeagueBackground() {
    const Ref<HomeUIManager> screens = HomeUIManager::I();
    if (!screens) return;
    if (const Ref<UIHomeLeagueBackground> background = screens->GetUIHomeLeagueBackground()) background->Close();
    // The league's 3D objects belong to the leagues; they hear the request by name, when they exist.
    if (const Ref<SceneObject> objects = screens->ScreenObject(HomeScreen::HomeLeague3DObjects)) {
        objects->CallByName("RequestChangeStateClose");
    }
}

// Camera and input are separate because presentations need the picture without the touches: (true,
// false) while an effect or flight plays, (true, true) for free use, (false, false) when another
// screen covers the map.
void SetMapLive(bool cameraActive, bool inputEnabled) {
    if (const Ref<HomeMapManager> map = HomeMapManager::I()) {
        map->SetCameraActive(cameraActive);
        map->SetInputEunabled(inputEnabled);
    }
}

void PlayUISe(SoundId::UISE se) {
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(se, 1, false);
}

/// Whether the tutorial holds a script of that flow still to play: the map waits for a tutorial's talk only when one
/// is there to give it.
bool Playable(const std::string& flow) {
    // An empty name is a normal input here: SecondLeagueFlowName returns one for events that have
    // no script.
    return !flow.empty() && TutorialEventManager::IsValid() && TutorialEventManager::I()->FindTutorialData(flow);
}

/// Where the map's back button and the entering of a region lead: the login bonus, or the main menu before the scout
/// tutorial is done.
State NextFromMap() {
    return IsCleared(TutorialId::ScoutDescEnd) ? State::LoginBonus : State::Main;
}

}  // namespace

// Splits at each comma and keeps empty pieces: "StartMgrTalk,5,open" gives three items, "a," gives
// "a" and an empty one. Even an empty string yields one empty item, so callers may read items[0]
// without a check but must test the size before the others.
std::vector<std::string> HomeStateMap::SplitParam(const std::string& param) {
    std::vector<std::string> items;
    size_t start = 0;
    while (true) {
        const size_t comma = param.find(',', start);
        items.push_back(param.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return items;
        start = comma + 1;
    }
}

// Tutorial ids are spaced five to a script, counted from FirstLeagueTrigger01. An offset of 0
// gives "StartFirstLeagueMapEvent01", 5 gives "02" and 10 gives "03"; offsets between, such as 7,
// round down to the script before. Callers check the range up to FirstLeagueTrigger12 first.
std::string HomeStateMap::FirstLeagueFlowName(int tutorialId) {
    const int number = (tutorialId - static_cast<int>(TutorialId::FirstLeagueTrigger01)) / 5 + 1;
    return Format("StartFirstLeagueMapEvent{0:D2}", number);
}

// The empty name for any other id is a signal: Playable rejects it, and StartLeagueEvent leaves
// the event pending.
std::string HomeStateMap::SecondLeagueFlowName(TutorialId id) {
    switch (id) {
        case TutorialId::SecondLeagueV2: return "StartSecondLeagueMapEventV2";
        case TutorialId::SecondLeagueWin2Regions: return "StartSecondLeagueMapEventWin2Regions";
        case TutorialId::SecondLeagueHalfComplete: return "StartSecondLeagueMapEventHalfComplete";
        case TutorialId::SecondLeaguePreComplete: return "StartSecondLeagueMapEventPreComplete";
        default: return {};
    }
}

// Tells whether a first-league script will take over the map, which decides between waiting for it
// and going on alone. In region mode that is the closing script; otherwise the current flow's
// tutorial id must lie between the first and the last trigger and its script must exist. Once
// FirstLeagueEnd is cleared the answer is no for good.
bool HomeStateMap::PlaysFirstLeagueEvent() const {
    if (IsCleared(TutorialId::FirstLeagueEnd)) return false;
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (data->CurrentLeagueMode() == LeagueMode::REGION) return Playable("FirstLeagueFinishEvent");
    const LeagueGroupFlowModel* flow = data->GetCurrentLeagueGroupFlow();
    const int id = flow ? static_cast<int>(flow->tutorialId) : 0;
    return id >= static_cast<int>(TutorialId::FirstLeagueTrigger01) &&
           id <= static_cast<int>(TutorialId::FirstLeagueTrigger12) && Playable(FirstLeagueFlowName(id));
}

bool HomeStateMap::IsPlayTutorialEvent() const {
    // An event that no script of the tutorial plays would keep the map's screen closed with nothing to open it.
    const TutorialId id = GlobalDataManager::I()->PlayLeagueEventId();
    // SecondLeagueComplete is left out by name, so it never makes the map wait for a talk.
    return (id != TutorialId::None && id != TutorialId::SecondLeagueComplete && Playable(SecondLeagueFlowName(id))) ||
           PlaysFirstLeagueEvent();
}

// The order of the tests matters, since several conditions can hold at once. A won region comes
// first because its animation also plays any pending titles afterwards; only without one are
// titles and the pre-completion event played directly.
void HomeStateMap::OnEnter() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const Ref<HomeMapManager> map = HomeMapManager::I();
    if (data->IsNextRegionFlagInGroupMode()) {
        PlayWinRegionAnimation();
        return;
    }
    if (data->HasTitleRewardModel() || data->IsPlayLeaguePreCompEvent()) {
        // Off keeps the tutorial's coroutines in their waiting loops while the effect runs; the
        // effect's callback below sets WaitEvent and so lets the first talk begin.
        m_playNextRegionState = Step::Off;
        CloseLeagueBackground();
        SetMapLive(true, false);
        if (!map) return;
        if (IsPlayTutorialEvent()) {
            // Stored rather than run now: WaitPlayTalking calls it after the talk that closes the
            // script in region mode, and until then the map screen stays shut.
            m_onTutorialEventFinished = Bind(this, [this] {
                OpenUIHomeMap();
                OpenMapSyncParts();
            });
            map->PlayEffect(Bind(this, [this] { m_playNextRegionState = Step::WaitEvent; }));
        } else {
            map->PlayEffect(Bind(this, &HomeStateMap::ForceFsmStateAfterPlayTitleClearEffect));
        }
        return;
    }
    SetMapLive(true, true);
    CloseLeagueBackground();
    OpenMapSyncParts();
    const RegionId selected = data->CurrentSelectedRegionId();
    // A group league with no real region selected yet: the player has to enter the region of the
    // current flow, so the plain map screen is not opened.
    if (data->CurrentLeagueMode() != LeagueMode::REGION &&
        (selected == RegionId::None || selected == RegionId::Tutorial)) {
        StartAfterAnimationEvent();
        if (map) {
            // Takes back the input that SetMapLive enabled above, and the camera is put on the
            // first region of the route.
            map->SetInputEunabled(false);
            const auto& flow = data->LeagueGroupFlowModels();
            if (!flow.empty()) map->TranslateRegionTarget(flow.front().regionId);
        }
        return;
    }
    if (!IsPlayTutorialEvent()) {
        m_playNextRegionState = Step::Off;
        OpenUIHomeMap();
        return;
    }
    // The map screen waits for the tutorial's closing talk.
    m_onTutorialEventFinished = Bind(this, [this] {
        OpenUIHomeMap();
        OpenMapSyncParts();
    });
    // Nothing has to play first, so a talk already waiting may start at once.
    m_playNextRegionState = Step::WaitEvent;
}

// The popups go first and the map screen is their continuation. The screen is looked up when that
// continuation runs, not when it is made.
void HomeStateMap::OpenUIHomeMap() {
    const Action open = Bind(this, [this] {
        if (const Ref<UIHomeMap> screen = MapScreen()) {
            screen->Open(Bind(this, &HomeStateMap::OnResultUIHomeMap));
        }
    });
    if (UIManager::IsValid()) {
        UIManager::I()->OpenPopups(GlobalDataManager::I()->SuitablePopups(), open);
    } else {
        open();
    }
}

void HomeStateMap::OnResultUIHomeMap(UIHomeMap::Result result) {
    switch (result) {
        case UIHomeMap::Result::Owner: HomeManager::RequestChangeState(State::LeagueOwner); break;
        case UIHomeMap::Result::Tropy: HomeManager::RequestChangeState(State::ConfirmTrophy); break;
        case UIHomeMap::Result::Back: HomeManager::RequestChangeState(NextFromMap()); break;
        default: break;
    }
}

// Opens the name tags with the handler for a chosen region: tags and map screen go away before
// EnterRegion, so nothing else can be tapped during the move. If the move is refused, the error
// callback brings both back and places the tags again.
void HomeStateMap::OpenMapSyncParts() {
    const Ref<UIMapSyncParts> tags = NameTags();
    if (!tags) return;
    const Ref<HomeMapManager> map = HomeMapManager::I();
    // The flag is held back while the group title's effect has just played, so this must be read
    // before ResetGroupTitleEffectAfterFlag is called.
    const bool showFlag = !(map && map->isPlayGroupTitleEffectAfter());
    tags->Open(Bind(this,
                    [this] {
                        const Ref<UIMapSyncParts> shown = NameTags();
                        if (shown) shown->Hide();
                        if (const Ref<UIHomeMap> screen = MapScreen()) screen->Close();
                        EnterRegion(Bind(this, [this] {
                            OpenUIHomeMap();
                            if (const Ref<UIMapSyncParts> again = NameTags()) {
                                again->Show();
                                again->UpdatePosition();
                            }
                        }));
                    }),
               showFlag);
}

// Moves the user to the region picked on the tags, or to the current one when there are no tags.
// `onError` runs after the player closes the dialog that refuses the move; it may be empty.
void HomeStateMap::EnterRegion(Action onError) {
    const Ref<UIMapSyncParts> tags = NameTags();
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const RegionId target = tags ? tags->selectRegionId() : data->CurrentSelectedRegionId();
    const State next = NextFromMap();
    // The user is already there, so no request goes to the server and the state changes directly.
    if (target == data->CurrentSelectedRegionId()) {
        PlayUISe(SoundId::UISE::Button3);
        HomeManager::RequestChangeState(next);
        return;
    }
    // The server is asked first, and the state changes only in its callback. That callback
    // captures just `next`, worked out beforehand, so it does not depend on this object.
    if (!data->PvpQuickRoom()) {
        if (const Ref<HomeNetworkManager> network = HomeNetworkManager::I()) {
            network->RequestUserChangeRegion(static_cast<int>(target), [next] {
                PlayUISe(SoundId::UISE::Button3);
                HomeManager::RequestChangeState(next);
            });
        }
        return;
    }
    // With a quick PvP room open the region may not change; the player hears the alert and stays
    // on the map.
    PlayUISe(SoundId::UISE::Alert);
    const std::string message = MessageManager::I()->GetMessage("MAP_REGION_MOVE_ERROR");
    if (const Ref<HomeUIManager> screens = HomeUIManager::I()) {
        screens->OpenDialog("", message, UIDialog::Type::Ok, [onError](UIDialog::Result) {
            if (onError) onError();
        });
    }
}

// Sequence after a region is won: the region and its tag are repainted, the win effect plays, then
// pending titles, then the way to the next region. Input stays off throughout.
void HomeStateMap::PlayWinRegionAnimation() {
    const RegionId region = GlobalDataManager::I()->CurrentSelectedRegionId();
    CloseLeagueBackground();
    SetMapLive(true, false);
    const Ref<HomeMapManager> map = HomeMapManager::I();
    // Puts the region back to its default material before the effect, which brings in the new
    // colour itself.
    if (map) map->UpdateColor(region, MapModelHelper::MaterialType::Default);
    OpenMapSyncParts();
    const Ref<UIMapSyncParts> tags = NameTags();
    // With no map or no tag for this region there is nothing to show the win on, so the effect is
    // skipped but the chain still goes on.
    if (!map || !tags || !tags->GetNameItem(region)) {
        StartNextRegionAnimation();
        return;
    }
    tags->UpdateColor(region, -1);
    map->PlayRegionWinEffect(region, Bind(this, [this] {
                                 const Ref<HomeMapManager> manager = HomeMapManager::I();
                                 if (manager && GlobalDataManager::I()->HasTitleRewardModel()) {
                                     manager->PlayEffect(Bind(this, &HomeStateMap::StartNextRegionAnimation));
                                 } else {
                                     StartNextRegionAnimation();
                                 }
                             }));
}

// Without a script the glide and the tag follow by themselves. With one, the script asks for the
// same steps through "PlayMapCamera" and "FinishEvent", and starting them here too would play them
// twice.
void HomeStateMap::StartNextRegionAnimation() {
    if (!PlaysFirstLeagueEvent()) {
        PlayNextRegionAnimation(Bind(this, &HomeStateMap::StartAfterAnimationEvent));
    } else {
        m_playNextRegionState = Step::WaitEvent;
    }
}

// `onComplete` is run even without a map, because the rest of the chain hangs on it.
void HomeStateMap::PlayNextRegionAnimation(Action onComplete) {
    if (const Ref<HomeMapManager> map = HomeMapManager::I()) {
        map->TranslateRegionTargetAnimation(GetRegionId(), kNextRegionGlideSeconds, std::move(onComplete), true);
    } else if (onComplete) {
        onComplete();
    }
}

// Same split as in StartNextRegionAnimation: either the next region's tag opens now and the
// manager names it, or the script is given its turn.
void HomeStateMap::StartAfterAnimationEvent() {
    if (!PlaysFirstLeagueEvent()) {
        FinishAfterAnimationEvent({});
        TellNextRegion();
    } else {
        m_playNextRegionState = Step::WaitEvent;
    }
}

// Lets the player enter just the next region of the route. When its tag is chosen, `onComplete`
// runs first, then the tag is locked again so the exception does not outlast this step, and the
// region is entered.
void HomeStateMap::FinishAfterAnimationEvent(Action onComplete) {
    const RegionId region = GetRegionId();
    const Ref<UIMapSyncParts> tags = NameTags();
    if (!tags) return;
    tags->SetItemEnabled(region, true);  // in the group league only this tag can be tapped
    tags->Open(Bind(this,
                    [this, region, onComplete] {
                        if (onComplete) onComplete();
                        if (const Ref<UIMapSyncParts> shown = NameTags()) shown->SetItemEnabled(region, false);
                        if (const Ref<UIHomeMap> screen = MapScreen()) screen->Close();
                        EnterRegion({});
                    }),
               true);
}

void HomeStateMap::TellNextRegion() {
    const RegionMasterModel* region = GlobalDataManager::I()->GetRegionMasterModel(GetRegionId());
    const Ref<HomeCharaManager> characters = HomeCharaManager::I();
    if (!region || !characters) return;
    characters->InitializeTalk();  // as a tutorial's talk begins
    // The comment's text holds a placeholder that the region's name fills.
    characters->StartManagerTalk(Engine::Format(characters->GetManagerMessage(kNextRegionComment), region->name), true,
                                 true);
}

// The region of the current group league flow, which can differ from the selected region; None
// when there is no flow.
RegionId HomeStateMap::GetRegionId() const {
    const LeagueGroupFlowModel* flow = GlobalDataManager::I()->GetCurrentLeagueGroupFlow();
    return flow ? flow->regionId : RegionId::None;
}

// Ends the title effects when no tutorial talk follows. If the scene was booted toward the league
// or its owner, the map was only a stop on the way: it is paused and the director is sent on.
// Otherwise the ordinary map opens.
void HomeStateMap::ForceFsmStateAfterPlayTitleClearEffect() {
    const Ref<HomeManager> manager = HomeManager::I();
    const std::shared_ptr<HomeSceneParam> param = manager ? manager->CacheBootParam() : nullptr;
    const Ref<HomeMapManager> map = HomeMapManager::I();
    if (param && (param->toState == State::League || param->toState == State::LeagueOwner)) {
        if (const Ref<HomeUIManager> screens = HomeUIManager::I()) {
            if (const Ref<UIHomeLeagueBackground> background = screens->GetUIHomeLeagueBackground()) {
                background->Open();
            }
        }
        SetMapLive(false, false);
        if (m_director) {
            // The parameter is handed over before the state is forced, so that it is in place when
            // the target state is entered.
            m_director->SetBootParam(param);
            m_director->ForceFsmState(param->toState);
        }
        // The owner follows up with his talk while the group title's flags stay set.
        if (param->toState != State::LeagueOwner && map) map->ResetGroupTitleEffectAfterFlag();
        return;
    }
    SetMapLive(true, true);
    OpenUIHomeMap();
    OpenMapSyncParts();
    // Must follow OpenMapSyncParts, which still reads the group title's flag to decide whether the
    // tags show theirs.
    if (map) map->ResetGroupTitleEffectAfterFlag();
}

void HomeStateMap::OnTutorialCallFunc(const std::string& param) {
    HomeStateBase::OnTutorialCallFunc(param);
    if (param.empty()) return;
    const int hook = Lookup(MapHooks(), param);
    if (hook < 0) return;
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const Ref<TutorialEventManager> tutorial = TutorialEventManager::IsValid() ? TutorialEventManager::I() : nullptr;
    const LeagueMode mode = data->CurrentLeagueMode();
    // A script's check for the first league turns into the second league's check once the first is
    // finished and the user is in region mode, so either hook can start a pending league event.
    const bool checkSecond = hook == 1 || (mode == LeagueMode::REGION && IsCleared(TutorialId::FirstLeagueEnd));
    if (checkSecond) {
        if (mode == LeagueMode::REGION && data->PlayLeagueEventId() != TutorialId::None) StartLeagueEvent();
        return;
    }
    if (!tutorial) return;
    const auto groupHandler = Bind(this, &HomeStateMap::OnTutorialCallFuncGroupMapEvent);
    if (mode == LeagueMode::GROUP) {
        const LeagueGroupFlowModel* flow = data->GetCurrentLeagueGroupFlow();
        // With no current flow the id is 0 and is then tested against the trigger range like any
        // other. A trigger already cleared is not started again.
        const int id = flow ? static_cast<int>(flow->tutorialId) : 0;
        if (id >= static_cast<int>(TutorialId::FirstLeagueTrigger01) &&
            id <= static_cast<int>(TutorialId::FirstLeagueTrigger12) && !IsCleared(static_cast<TutorialId>(id))) {
            tutorial->StartTriggerCustom(FirstLeagueFlowName(id), {}, groupHandler);
        }
    } else if (mode == LeagueMode::REGION) {
        tutorial->StartTriggerCustom("FirstLeagueFinishEvent", {}, groupHandler);
        const bool central = data->User() && Baseball::GetLeague(data->User()->teamId) == Baseball::League::FIRST;
        // The jump comes after the start because the label belongs to the script just started; it
        // picks the closing talk for the league of the user's team.
        tutorial->Goto(central ? "CentralLeagueVersion" : "PacificLeagueVersion");
        data->ClearPlayLeagueEventId();
    }
}

// Starts the pending second-league script. The event id is cleared only after the script has been
// started, so an early return leaves it for a later check.
void HomeStateMap::StartLeagueEvent() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const std::string flow = SecondLeagueFlowName(data->PlayLeagueEventId());
    if (flow.empty()) return;  // stays pending
    if (!TutorialEventManager::IsValid()) return;
    TutorialEventManager::I()->StartTriggerCustom(flow, {}, Bind(this, &HomeStateMap::OnTutorialCallFuncMapEvent));
    data->ClearPlayLeagueEventId();
}

// Handles calls such as "StartMgrTalkBeforeFocus,5,close": the function, the key of the manager's
// comment, and how the talk window behaves. Each case only starts a coroutine, so calls arriving
// close together wait for their turn by the step.
void HomeStateMap::OnTutorialCallFuncGroupMapEvent(const std::string& param) {
    HomeStateBase::OnTutorialCallFunc(param);
    const std::vector<std::string> items = SplitParam(param);
    const Ref<HomeCharaManager> characters = HomeCharaManager::I();
    if (!characters) return;
    // The coroutines hold this reference and test it after each wait, because the state may be
    // gone by the time they continue.
    const Ref<HomeStateMap> self(this);
    const auto message = [&] { return characters->GetManagerMessage(items.size() > 1 ? items[1] : std::string()); };
    switch (Lookup(GroupMapEvents(), items[0])) {
        case 0: OnTutorialCallFuncMapEvent(param); break;
        case 1:
            characters->StartRoutine(WaitPlayTalkingSecondLeagueStart(self, message(), Step::ManagerTalk, true, true));
            break;
        case 2: {
            // Here a missing mode means neither opening nor closing the window, unlike in
            // OnTutorialCallFuncMapEvent, where it means both.
            const std::string mode = items.size() > 2 ? items[2] : std::string();
            characters->StartRoutine(
                WaitPlayTalkingBeforeFocus(self, message(), Step::ManagerTalk, mode == "open", mode == "close"));
            break;
        }
        case 3: characters->StartRoutine(WaitPlayAnimation(self)); break;
        case 4: characters->StartRoutine(WaitFinishEvent(self)); break;
        default: break;
    }
}

void HomeStateMap::OnTutorialCallFuncMapEvent(const std::string& param) {
    HomeStateBase::OnTutorialCallFunc(param);
    const std::vector<std::string> items = SplitParam(param);
    if (Lookup(MapEvents(), items[0]) != 0) return;
    const Ref<HomeCharaManager> characters = HomeCharaManager::I();
    if (!characters) return;
    // A talk standing alone opens and closes its window. In a longer one "open" marks the first
    // part, "idle" the middle and "close" the last: "StartMgrTalk,7,open" gives isOpen true and
    // isClose false. Any other word keeps both true.
    bool isOpen = true;
    bool isClose = true;
    if (items.size() > 2) {
        if (items[2] == "open") {
            isClose = false;
        } else if (items[2] == "close") {
            isOpen = false;
        } else if (items[2] == "idle") {
            isOpen = false;
            isClose = false;
        }
    }
    std::string message = characters->GetManagerMessage(items.size() > 1 ? items[1] : std::string());
    // A fourth item asks for a name in the text: "StartMgrTalk,7,close,region" puts the current
    // region's name into comment 7. The name stays empty if its record is not found. Shorter calls
    // use the message unformatted.
    if (items.size() >= 4) {
        const Ref<GlobalDataManager> data = GlobalDataManager::I();
        const RegionMasterModel* region = data->GetRegionMasterModel();
        const GroupMasterModel* group = data->GetGroupMasterModel();
        std::string name;
        if (items[3] == "group" && region && group) {
            name = group->name;
        } else if (items[3] == "region" && region) {
            name = region->name;
        }
        message = Engine::Format(message, name);
    }
    characters->StartRoutine(WaitPlayTalking(Ref<HomeStateMap>(this), message, Step::ManagerTalk, isOpen, isClose));
}

// Shared core of the talk coroutines: takes over the step, which keeps the others waiting, and
// returns when the talk has ended. The caller decides which step comes next.
Routine HomeStateMap::Talk(Ref<HomeStateMap> self, std::string message, PlayNextRegionState nextState, bool isOpen,
                           bool isClose) {
    self->m_playNextRegionState = nextState;
    // Shared with the callback, which may still be held by the character manager after this
    // coroutine is gone.
    auto finished = std::make_shared<bool>(false);
    const Ref<HomeCharaManager> characters = HomeCharaManager::I();
    characters->StartManagerTalk(message, isOpen, isClose);
    characters->SetOnEndTalkOnce([finished] { *finished = true; });
    while (!*finished) co_await NextFrame();
}

// Waits for its turn, talks, then goes one of three ways: outside region mode the script resumes;
// in region mode a closing talk gives the map back to the player, and a talk that stays open
// passes the turn to the next part.
Routine HomeStateMap::WaitPlayTalking(Ref<HomeStateMap> self, std::string message, PlayNextRegionState nextState,
                                      bool isOpen, bool isClose) {
    if (const Ref<HomeMapManager> map = HomeMapManager::I()) map->SetInputEunabled(false);
    while (self && self->m_playNextRegionState != Step::WaitEvent) co_await NextFrame();
    if (!self) co_return;
    co_await Talk(self, message, nextState, isOpen, isClose);
    if (!self) co_return;
    if (GlobalDataManager::I()->CurrentLeagueMode() != LeagueMode::REGION) {
        // Set before Resume, so a call the script makes at once finds the turn free.
        self->m_playNextRegionState = Step::WaitEvent;
        if (TutorialEventManager::IsValid()) TutorialEventManager::I()->Resume();
    } else if (isClose) {
        if (const Ref<HomeMapManager> map = HomeMapManager::I()) map->SetInputEunabled(true);
        self->OpenMapSyncParts();
        if (const Ref<UIMapSyncParts> tags = NameTags()) tags->UpdatePosition();
        if (self->m_onTutorialEventFinished) {
            // Moved out and emptied before the call, so the ending runs once and may store a new
            // callback without having it wiped afterwards.
            Action finish = std::move(self->m_onTutorialEventFinished);
            self->m_onTutorialEventFinished = {};
            finish();
            // Finished is not WaitEvent: a talk requested later waits until some step hands out
            // the turn again.
            self->m_playNextRegionState = Step::Finished;
        }
    } else {
        self->m_playNextRegionState = Step::WaitEvent;
    }
}

Routine HomeStateMap::WaitPlayTalkingSecondLeagueStart(Ref<HomeStateMap> self, std::string message,
                                                       PlayNextRegionState nextState, bool isOpen, bool isClose) {
    while (self && self->m_playNextRegionState != Step::WaitEvent) co_await NextFrame();
    if (!self) co_return;
    co_await Talk(self, message, nextState, isOpen, isClose);
    if (!self) co_return;
    // The tags would float over the camera's flight, so they are hidden and closed before it
    // starts.
    if (const Ref<UIMapSyncParts> tags = NameTags()) {
        tags->HideItem(true);
        tags->Close(false);
    }
    SetMapLive(true, false);
    if (const Ref<HomeMapManager> map = HomeMapManager::I()) {
        // The script jumps to its next part only when the flight ends, while the step below is
        // freed as soon as the flight has begun.
        map->PlayCameraAnimation([] {
            if (TutorialEventManager::IsValid()) TutorialEventManager::I()->Goto("ToNextLeague");
        });
    }
    self->m_playNextRegionState = Step::WaitEvent;
}

Routine HomeStateMap::WaitPlayTalkingBeforeFocus(Ref<HomeStateMap> self, std::string message,
                                                 PlayNextRegionState nextState, bool isOpen, bool isClose) {
    while (self && self->m_playNextRegionState != Step::WaitEvent) co_await NextFrame();
    if (!self) co_return;
    co_await Talk(self, message, nextState, isOpen, isClose);
    if (!self) co_return;
    const Ref<HomeMapManager> map = HomeMapManager::I();
    if (!isClose || !map) {
        self->m_playNextRegionState = Step::WaitEvent;
        co_return;
    }
    // The script resumes before the glide, but what it asks for next still waits, since WaitEvent
    // comes only when the camera has arrived.
    if (TutorialEventManager::IsValid()) TutorialEventManager::I()->Resume();
    map->TranslateRegionTargetAnimation(
        GlobalDataManager::I()->CurrentSelectedRegionId(), kFocusGlideSeconds,
        [self] {
            if (self) self->m_playNextRegionState = Step::WaitEvent;
        },
        true);
}

// The script's way to run the glide to the next region. It stays paused until the camera arrives;
// the step is freed before Resume so that its next call need not wait.
Routine HomeStateMap::WaitPlayAnimation(Ref<HomeStateMap> self) {
    while (self && self->m_playNextRegionState != Step::WaitEvent) co_await NextFrame();
    if (!self) co_return;
    self->m_playNextRegionState = Step::PlayAnimation;
    self->PlayNextRegionAnimation([self] {
        if (!self) return;
        self->m_playNextRegionState = Step::WaitEvent;
        if (TutorialEventManager::IsValid()) TutorialEventManager::I()->Resume();
    });
}

// Here the script goes on when the player chooses the next region's tag, not when an animation
// ends; the callback runs just before the region is entered.
Routine HomeStateMap::WaitFinishEvent(Ref<HomeStateMap> self) {
    while (self && self->m_playNextRegionState != Step::WaitEvent) co_await NextFrame();
    if (!self) co_return;
    self->FinishAfterAnimationEvent([self] {
        if (!self) return;
        self->m_playNextRegionState = Step::WaitEvent;
        if (TutorialEventManager::IsValid()) TutorialEventManager::I()->Resume();
    });
}

// Pauses the map and closes what this state opened, whichever way it is left.
void HomeStateMap::OnExit() {
    SetMapLive(false, false);
    const Ref<HomeMapManager> map = HomeMapManager::I();
    // The group title's flags survive the exit until the owner has given his talk, because
    // ForceFsmStateAfterPlayTitleClearEffect leaves them set for it.
    if (map && map->isPlayOwnerTalkAfter()) map->ResetGroupTitleEffectAfterFlag();
    if (const Ref<UIMapSyncParts> tags = NameTags()) tags->Close(true);
    if (const Ref<UIHomeMap> screen = MapScreen()) screen->Close();
}

}  // namespace Korvex
