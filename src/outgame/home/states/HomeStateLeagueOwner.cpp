/*
 * Lets the league owner speak on his stage and then moves home on, with a second state that waits
 * for the league switch effect. Entering the owner state in the region league starts a routine
 * that gathers the win progress, chooses one comment, waits for the talk to end and raises a flag;
 * OnStay sees the flag and requests the map. When the second league has just been completed,
 * OnStay starts a tutorial instead, whose texts come back through OnTutorialCallFunc. The end of a
 * tutorial loads the switch effect and leads to the panorama state.
 */
#include "src/outgame/home/states/HomeStateLeagueOwner.h"

#include "engine/math/Random.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/outgame/home/HomeManager.h"
#include "src/outgame/home/HomeUIManager.h"
#include "src/outgame/home/characters/HomeCameraManager.h"
#include "src/outgame/home/characters/HomeCharaManager.h"
#include "src/outgame/home/map/HomeMapManager.h"
#include "src/outgame/home/panels/UIHomeOwnerStage.h"

namespace Korvex {

REGISTER_HOME_STATE(HomeStateLeagueOwner, LeagueOwner)
REGISTER_HOME_STATE(HomeStateLeaguePanorama, LeaguePanorama)

namespace {

// A next level above this means that the best win streak has already reached 5, so no further
// level is left to comment on.
constexpr int kTopLevel = 5;
constexpr int kChanceOfGroupComment = 70;
constexpr const char* kOwnerColour = "[562400]";
constexpr float kWaitBeforeTalk = 1.0f;
constexpr float kWaitAfterTalk = 0.5f;

void ShowOwnerStage(bool show) {
    const Ref<HomeUIManager> screens = HomeUIManager::I();
    const Ref<UIHomeOwnerStage> stage = screens ? screens->GetHomeOwnerStage() : nullptr;
    if (!stage) return;
    if (show) {
        stage->Show();
    } else {
        stage->Hide();
    }
}

// Splits at every comma and keeps empty items: "a,,b" gives "a", "" and "b". The result has at
// least one item even for an empty text, so callers may read items[0] without a check.
std::vector<std::string> SplitItems(const std::string& text) {
    std::vector<std::string> items;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        items.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return items;
        start = comma + 1;
    }
}

std::string SelectedGroupName() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const GroupMasterModel* group = data ? data->GetGroupMasterModel() : nullptr;
    return group ? group->name : std::string();
}

}  // namespace

std::string HomeStateLeagueOwner::Comment::Key() const {
    // Level and type are padded to two digits: level 2 with type 4 gives
    // "LEAGUE_OWNER_COMMENT_02_04_00".
    return Format("LEAGUE_OWNER_COMMENT_{0:D2}_{1:D2}_{2:D2}", level, type, 0);
}

// Makes the comment on the selected group, or none when the country or the group is past the top
// level. The type grows with the percentage of regions already won: with 8 regions and 3 left, 5 *
// 100 / 8 is 62, which gives type 3.
std::optional<HomeStateLeagueOwner::Comment> HomeStateLeagueOwner::GroupComment(const Progress& progress) {
    const bool countryDone = progress.countryNext > kTopLevel;
    const bool groupDone = progress.groupNext > kTopLevel;
    // The best streak of the group is 1 and no region has yet been won at level 2, which means
    // that level 1 has just been completed across the group.
    const bool groupJustDone = progress.groupNext == 2 && progress.groupLeft == progress.groupTotal;
    if (countryDone) return std::nullopt;
    if (groupJustDone) return Comment{.level = 99, .type = 1, .name = progress.groupName};
    if (groupDone) return std::nullopt;
    // The divisor is held at 1 or more, so a group total of 0, as when no data manager exists,
    // does not divide by zero.
    const int ratio = (progress.groupTotal - progress.groupLeft) * 100 / std::max(1, progress.groupTotal);
    int type = 1;
    // The last region is tested before the percentages, which would otherwise claim it: with 8
    // regions and 1 left the ratio is 87, yet the type must be 5 and not 4.
    if (progress.groupLeft == 1) {
        type = 5;
    } else if (ratio >= 75) {
        type = 4;
    } else if (ratio >= 50) {
        type = 3;
    } else if (ratio >= 25) {
        type = 2;
    }
    return Comment{.level = progress.groupNext < 2 ? 1 : 2,
                   .type = type,
                   .name = progress.groupName,
                   .left = progress.groupLeft,
                   .next = progress.groupNext};
}

// Makes the comment on the whole country. It depends on whether a group comment exists: a just
// completed group silences it, and low progress is mentioned only when the group has nothing to
// say.
std::optional<HomeStateLeagueOwner::Comment> HomeStateLeagueOwner::CountryComment(const Progress& progress,
                                                                                  bool groupCommentMade) {
    if (progress.countryNext > kTopLevel) return Comment{.level = 99, .type = 2};
    const bool groupJustDone = progress.groupNext == 2 && progress.groupLeft == progress.groupTotal;
    if (groupJustDone && groupCommentMade) return std::nullopt;
    const int left = progress.countryLeft;
    const int total = progress.countryTotal;
    const int ratio = (total - left) * 100 / std::max(1, total);
    int type = 0;
    if (left == 1) {
        // Halfway is tested on the count left, not on the rounded ratio, and an odd total accepts
        // the larger half: with 9 regions, 5 left matches because 10 equals 9 + 1.
        type = 15;
    } else if (left * 2 == total || left * 2 == total + 1) {
        type = 11;
    } else if (ratio >= 90) {
        type = 14;
    } else if (ratio >= 70) {
        // Below 70 percent the group comment decides: with 20 regions and 15 left the ratio is 25,
        // so type 12 is used only without a group comment; otherwise the type stays 0 and no
        // country comment is made. With 10 regions and 4 left the ratio is 60 and type 12 applies
        // in both cases.
        type = 13;
    } else if (ratio > 50 || !groupCommentMade) {
        type = 12;
    }
    if (type == 0) return std::nullopt;
    return Comment{
        .level = progress.countryNext < 2 ? 1 : 2, .type = type, .countryLeft = left, .next = progress.countryNext};
}

std::optional<HomeStateLeagueOwner::Comment> HomeStateLeagueOwner::Choose(const Progress& progress, int roll) {
    // The group comment has to be worked out first, because its presence is an input to the
    // country one. When both exist, a roll of 69 takes the group and 70 takes the country; when
    // neither does, the result is empty and the owner stays silent.
    const std::optional<Comment> group = GroupComment(progress);
    const std::optional<Comment> country = CountryComment(progress, group.has_value());
    if (group && (!country || roll < kChanceOfGroupComment)) return group;
    return country;
}

std::string HomeStateLeagueOwner::TextOf(const Comment& comment) {
    // An unknown id comes back as itself, and is spoken so.
    const Ref<MessageManager> messages = MessageManager::I();
    // The order of these values is fixed by the message texts, which refer to them by position. A
    // group comment leaves countryLeft at 0, and a country comment leaves the name empty and left
    // at 0.
    const std::string text =
        messages ? messages->GetMessage(comment.Key(), comment.name, comment.left, comment.countryLeft, comment.next)
                 : comment.Key();
    return kOwnerColour + text;
}

// The stored streaks are the best levels reached, so adding 1 gives the level now being played
// for: a best streak of 1 makes the next level 2. Values whose manager is missing keep their
// default of 0.
HomeStateLeagueOwner::Progress HomeStateLeagueOwner::GatherProgress() {
    Progress progress;
    if (const Ref<HomeMapManager> map = HomeMapManager::I()) {
        progress.countryNext = map->AllRegionBestWinStreak() + 1;
        progress.countryLeft = map->CurrentAllRegionRemainingCount();
        progress.countryTotal = map->TotalAllRegionCount();
    }
    if (const Ref<GlobalDataManager> data = GlobalDataManager::I()) {
        progress.groupNext = data->GetCurrentGroupBestWinStreak() + 1;
        progress.groupLeft = data->GetCurrentGroupRemainingCount();
        progress.groupTotal = data->GetGroupRegionCount();
    }
    progress.groupName = SelectedGroupName();
    return progress;
}

void HomeStateLeagueOwner::OnEnter() {
    ShowOwnerStage(true);
    // Lowered before the routine starts; a flag left over from an earlier visit would make OnStay
    // leave for the map at once.
    m_isLegionModeMessageFinished = false;
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    // The comment routine is kept out of the second league's completion, where OnStay starts a
    // tutorial in which the owner may speak.
    if (data && data->CurrentLeagueMode() == LeagueMode::REGION &&
        data->PlayLeagueEventId() != TutorialId::SecondLeagueComplete) {
        const Ref<HomeCharaManager> characters = HomeCharaManager::I();
        // The routine needs a component to run on. The character manager is preferred and the home
        // manager stands in for it; with neither, no talk is started.
        const Ref<Component> host =
            characters ? Ref<Component>(characters.Get()) : Ref<Component>(HomeManager::I().Get());
        if (host) host->StartRoutine(WaitPlayTalking(m_director));
    }
    HomeStateBase::OnEnter();
}

// Static, with the director passed by value, so the routine does not touch this state across its
// waits; it looks the owner up again at the end and does nothing if he is gone. With no comment to
// speak it still waits both pauses, 1.5 seconds in total, before raising the flag.
Routine HomeStateLeagueOwner::WaitPlayTalking(Ref<HomeDirector> director) {
    const Progress progress = GatherProgress();
    const std::optional<Comment> comment = Choose(progress, Engine::Random::Range(0, 100));
    co_await Seconds(kWaitBeforeTalk);
    if (comment) {
        // Shared between the routine and the end-of-talk callback. Without a character manager it
        // is set at once, because no callback would ever come to end the wait below.
        const auto ended = std::make_shared<bool>(false);
        if (const Ref<HomeCharaManager> characters = HomeCharaManager::I()) {
            characters->InitializeTalk();
            characters->StartOwnerTalk(TextOf(*comment), true, true);
            characters->SetOnEndTalkOnce([ended] { *ended = true; });
        } else {
            *ended = true;
        }
        co_await Until([ended] { return *ended; });
    }
    co_await Seconds(kWaitAfterTalk);
    if (!director) co_return;
    if (const auto owner = director->FindState<HomeStateLeagueOwner>(HomeDirector::State::LeagueOwner)) {
        owner->SetMessageFinished();
    }
}

void HomeStateLeagueOwner::OnStay() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (data && data->PlayLeagueEventId() == TutorialId::SecondLeagueComplete) {
        const Ref<HomeMapManager> map = HomeMapManager::I();
        // A missing map manager counts as not all regions won, which selects the first of the two
        // tutorial scripts.
        const bool someRegionNeverWon = !map || map->AllRegionBestWinStreak() < 1;
        if (const Ref<TutorialEventManager> tutorial = TutorialEventManager::I()) {
            tutorial->StartTriggerCustom(
                someRegionNeverWon ? "StartSecondLeagueMapEventComplete" : "StartSecondLeagueMapEventCompleteAll",
                [] {
                    ShowOwnerStage(false);
                    HomeManager::RequestChangeState(HomeDirector::State::Map);
                },
                [director = m_director](const std::string& text) {
                    if (!director) return;
                    if (const auto owner =
                            director->FindState<HomeStateLeagueOwner>(HomeDirector::State::LeagueOwner)) {
                        owner->OnTutorialCallFunc(text);
                    }
                });
        }
        if (map) map->SetPlayOwnerTalkAfterFlag(true);
        // Clearing the id keeps this block from starting the tutorial again on the next call.
        data->ClearPlayLeagueEventId();
    }
    if (m_isLegionModeMessageFinished) {
        ShowOwnerStage(false);
        HomeManager::RequestChangeState(HomeDirector::State::Map);
        // Lowered after the request, so that later calls do not ask for the map a second time.
        m_isLegionModeMessageFinished = false;
    }
}

// Reads a script line of the form "StartOwnerTalk,text,mode,group", where the last two items are
// optional. For "StartOwnerTalk,Go {0},open,group" the group's name is put into the text, and the
// talk opens the window but does not close it. The text itself cannot contain a comma, since it
// would be split there.
void HomeStateLeagueOwner::OnTutorialCallFunc(const std::string& param) {
    HomeStateBase::OnTutorialCallFunc(param);
    if (param.empty()) return;
    const std::vector<std::string> items = SplitItems(param);
    if (items[0] != "StartOwnerTalk" || items.size() < 2) return;
    // Without a known mode the talk both opens and closes its window. "open" is for the first line
    // of a series, "idle" for the ones between and "close" for the last.
    bool open = true;
    bool close = true;
    if (items.size() > 2) {
        if (items[2] == "open") {
            close = false;
        } else if (items[2] == "close") {
            open = false;
        } else if (items[2] == "idle") {
            open = false;
            close = false;
        }
    }
    std::string text = items[1];
    if (items.size() >= 4 && items[3] == "group") text = Format(text, SelectedGroupName());
    const Ref<HomeCharaManager> characters = HomeCharaManager::I();
    if (!characters) return;
    // The script goes on only when the talk has ended, so the callback is set before the talk
    // starts.
    characters->SetOnEndTalkOnce([] {
        if (TutorialEventManager::IsValid()) TutorialEventManager::I()->Resume();
    });
    characters->StartOwnerTalk(text, open, close);
}

void HomeStateLeagueOwner::OnTutorialEnd() {
    // The stage is hidden and the effect played only once it has loaded. The panorama state
    // requested here sets the trigger for the effect's end in its own OnEnter.
    HomeUIManager::LoadLeagueSwitchEffect([director = m_director] {
        ShowOwnerStage(false);
        HomeUIManager::PlayLeagueSwitchEffect({});
        if (director) director->RequestNext(HomeDirector::State::LeaguePanorama);
    });
}

void HomeStateLeaguePanorama::OnEnter() {
    HomeStateBase::OnEnter();
    HomeUIManager::SetLeagueSwitchEffectCompleteTrigger([director = m_director] {
        if (!director) return;
        if (const auto panorama = director->FindState<HomeStateLeaguePanorama>(HomeDirector::State::LeaguePanorama)) {
            panorama->OnAnimationFinished();
        }
    });
}

void HomeStateLeaguePanorama::OnAnimationFinished() {
    HomeUIManager::DestroyLeagueSwitchEffect();
    // Without a tutorial manager the tutorial counts as ended, so the map is the target.
    const bool done =
        !TutorialEventManager::IsValid() || TutorialEventManager::I()->IsTutorialEnd(TutorialId::TutorialEnd);
    RequestNextState(done ? HomeDirector::State::Map : HomeDirector::State::Main);
}

void HomeStateLeaguePanorama::OnExit() {
    // Brings back the main camera, which HomeStateBoot does not start when it goes to this state.
    if (const Ref<HomeCameraManager> cameras = HomeCameraManager::I()) cameras->PlayMainCamera();
    HomeStateBase::OnExit();
}

}  // namespace Korvex
