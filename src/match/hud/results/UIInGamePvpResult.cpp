/*
 * Plays the result of a match against another player and then leads to the home scene. One routine
 * runs the stages in order: experience slider and level-up, total widgets, reward rows, count-up,
 * OK button. Each stage is awaited before the next begins, and SetPhase resets the skip state
 * between them. OK prepares the card packs, and the end action stored beforehand goes on through
 * the league and follow checks to JumpNextScene. The figures come from the static
 * InGamePvpResultManager, which the friend match's result also reads for its own shorter path.
 */
#include "src/match/hud/results/UIInGamePvpResult.h"

#include <charconv>

#include "engine/base/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/Grid.h"
#include "engine/widgets/layout/ScrollView.h"
#include "src/audio/SoundManager.h"
#include "src/audio/live/InGameLiveManager.h"
#include "src/core/scene/GameScene.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/manager/NormalGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/rules/InGameScoreManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/net/api/battle/BattleResultMessages.h"
#include "src/outgame/common/profile/UIExperienceIncentiveDialog.h"
#include "src/outgame/common/profile/UIExperienceSliderHelper.h"
#include "src/outgame/home/HomeSceneParam.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/pvp/InGamePvpResultManager.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/animation/UISlideAnimationHelper.h"

namespace Korvex {

REGISTER(UIInGamePvpResultItem)
REGISTER(UIInGamePvpResult)
REGISTER(UIInGamePvpFriendResult)

namespace {

constexpr const char* kItemTemplate = "UIInGamePvpResultItem";
constexpr float kCountUpSeconds = 0.5f;
constexpr float kListSlideFrom = 1000;

// The whole text must be a number that fits an int. "12" gives 12 and "-5" gives -5, while "",
// "12a", "+5" and an overflowing number all give 0, so a malformed value simply counts for
// nothing.
int Parse(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void SetLabel(const Ref<Engine::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

/// The match's start: stop the commentary and the chat button.
void QuietMatch() {
    if (const Ref<InGameLiveManager> live = InGameLiveManager::I()) live->CompletyStopVoice();
    if (SoundManager::IsValid()) SoundManager::I()->StopLive(2);
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->HideUI(InGameUI::UIType::ButtonChat);
}

// A null param requests the scene without a target state, as JumpNextScene does for a user who is
// still in the trial league.
void JumpHome(std::shared_ptr<HomeSceneParam> param) {
    if (const Ref<GameScene> scene = GameScene::I())
        scene->RequestJumpScene(GameSceneType::HomeLeague, std::move(param));
}

std::shared_ptr<HomeSceneParam> HomeAt(HomeDirector::State state) {
    auto param = std::make_shared<HomeSceneParam>();
    param->toState = state;
    return param;
}

bool TutorialEnded() {
    const Ref<TutorialEventManager> tutorial = TutorialEventManager::I();
    // A missing tutorial manager counts as a tutorial that has not ended, which sends
    // JumpNextScene to the Main state.
    return tutorial && tutorial->IsTutorialEnd(TutorialId::TutorialEnd);
}

}  // namespace

// A row.

void UIInGamePvpResultItem::Setup(const std::string& conditional, int achievement, int gold, int sp) {
    m_Achievement = achievement;
    m_Money = gold;
    m_ScoutPoint = sp;
    // A new row starts as the last one and has no line; SetupDetailItem turns the line on once
    // another row follows.
    ActiveUnderLine(false);
    SetLabel(m_ConditionalLabel, conditional);
    Apply();
}

void UIInGamePvpResultItem::Add(int achievement, int money, int sp) {
    // Adds to what the row already holds: a row set up with 100 gold shows 150 after an Add of 50.
    m_Achievement += achievement;
    m_Money += money;
    m_ScoutPoint += sp;
    Apply();
}

void UIInGamePvpResultItem::Apply() {
    if (m_AchievementLabel) {
        // An achievement of 0 or less is hidden, while gold and scout points are shown even at 0.
        m_AchievementLabel->SetEnabled(m_Achievement > 0);
        m_AchievementLabel->SetText(std::to_string(m_Achievement));
    }
    SetLabel(m_GoldLabel, std::to_string(m_Money));
    SetLabel(m_SpLabel, std::to_string(m_ScoutPoint));
}

void UIInGamePvpResultItem::ActiveUnderLine(bool isActive) {
    if (m_UnderLineObj) m_UnderLineObj->SetActive(isActive);
}

// The league result.

std::string UIInGamePvpResult::GetValue(const std::vector<std::string>* values, int index) {
    return InGamePvpResultManager::GetValue(values, index);
}

void UIInGamePvpResult::Setup() {
    // Only a valid manager in Friend mode makes this false. Without a manager the match counts as
    // a league match, and JumpNextScene then runs the league checks.
    m_IsPvp = !(InGameManager::IsValid() && InGameManager::GameSettings()->PVPMode == NormalGameScene::PvpMode::Friend);
    // The routine and SetupDetailItem use this helper without a null check, so it has to exist
    // before Play.
    m_UIListAnimationHelper = std::make_unique<UIListAnimationHelper>(20);
    QuietMatch();
    // Everything is hidden up front, and the routine then reveals it stage by stage with the OK
    // button last.
    if (m_Header) m_Header->SetActive(false);
    if (m_ExpWidget) m_ExpWidget->Object().SetActive(false);
    if (m_UIExperienceSliderHelper) m_UIExperienceSliderHelper->Object().SetActive(false);
    for (const Ref<Engine::Widget>& widget : m_TotalWidgets) {
        if (widget) widget->Object().SetActive(false);
    }
    for (const Ref<SceneObject>& root : m_TotalRoots) {
        if (root) root->SetActive(false);
    }
    if (m_DetailRoot) m_DetailRoot->SetActive(false);
    if (m_OKButton) m_OKButton->SetActive(false);
    Play();
}

void UIInGamePvpResult::Play() {
    StartRoutine(PlayRoutine());
}

void UIInGamePvpResult::ActiveSkip(bool isActive) {
    if (m_SkipButton) m_SkipButton->SetInteractable(isActive);
}

// Puts both phase counters on the same value and turns the skip button off. A stage that can be
// skipped turns the button on itself, as LevelUp and CountUp do.
void UIInGamePvpResult::SetPhase(SkipPhase phase) {
    ActiveSkip(false);
    m_PlayPhase = m_PlaySkipPhase = static_cast<int>(phase);
}

Routine UIInGamePvpResult::PlayRoutine() {
    const int oldExperience = InGamePvpResultManager::m_oldExperience;
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    // The user already carries the experience after the match, so the value before it comes from
    // the result manager. Without a user both are equal and the slider has nothing to gain.
    const int newExperience = global && global->User() ? static_cast<int>(global->User()->experience) : oldExperience;
    // Old value on both sides, so the slider rests at the starting point until LevelUp plays it.
    if (m_UIExperienceSliderHelper) m_UIExperienceSliderHelper->Setup(oldExperience, oldExperience);
    SetPhase(SkipPhase::Begin);
    co_await Seconds(0.4f);
    if (m_Header) m_Header->SetActive(false);
    if (m_DialogAnimationHelper) m_DialogAnimationHelper->Play(false, {});
    co_await Seconds(0.25f);
    if (m_ExpWidget) {
        m_ExpWidget->Object().SetActive(true);
        UISlideAnimationHelper::PlaySimpleAnimation(m_ExpWidget, UISlideAnimationHelper::Type::Bottom);
    }
    if (m_UIExperienceSliderHelper) m_UIExperienceSliderHelper->Object().SetActive(true);
    co_await Seconds(0.25f);
    // Waits for the slider and, after a level-up, for the reward dialog to close; the totals do
    // not slide in behind it.
    co_await LevelUp(oldExperience, newExperience);
    for (const Ref<Engine::Widget>& widget : m_TotalWidgets) {
        // An empty slot is passed over without the wait below, so it leaves no pause between two
        // widgets.
        if (!widget) continue;
        widget->Object().SetActive(true);
        UISlideAnimationHelper::PlaySimpleAnimation(widget, UISlideAnimationHelper::Type::Bottom);
        co_await UISlideAnimationHelper::SimpleAnimationWait();
    }
    if (m_DetailRoot) m_DetailRoot->SetActive(true);
    const auto [goldTotal, spTotal] = SetupDetailItem();
    co_await NextFrame();
    m_UIListAnimationHelper->Play(kListSlideFrom, UIListAnimationHelper::SpeedType::Normal);
    // OnPushOK reads this later to choose its path. It is stored while the OK button is still
    // hidden, so a tap cannot come too early.
    m_spTotalCountCache = spTotal;
    co_await CountUp(goldTotal, spTotal);
    co_await Seconds(0.2f);
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (book && book->GetPvpHighlight().Type != HighlightType::None &&
        InGamePvpResultManager::GetHighlightPoint() != -1) {
        Engine::Unimplemented();  // the highlight newspaper and its bonus row
    }
    if (m_OKButton) m_OKButton->SetActive(true);
}

Routine UIInGamePvpResult::LevelUp(int oldExperience, int newExperience) {
    ActiveSkip(true);
    // Holds three states: empty while the slider runs, then true or false for a level gained or
    // not. It is shared with the slider's callback, so the callback can still write to it if the
    // routine has gone.
    auto reported = std::make_shared<std::optional<bool>>();
    if (m_UIExperienceSliderHelper) {
        m_UIExperienceSliderHelper->Play(oldExperience, newExperience, [reported](bool gained) { *reported = gained; });
    } else {
        *reported = false;
    }
    // One star tests whether a report has arrived, and two stars below read the report itself. A
    // report of false therefore ends this loop as well, but skips the level-up part.
    while (!*reported) {
        // Asked every frame, so a skip pressed in the middle of the slide takes effect on the next
        // pass.
        if (IsSkip() && m_UIExperienceSliderHelper) m_UIExperienceSliderHelper->Skip();
        co_await NextFrame();
    }
    if (**reported) {
        co_await Seconds(0.5f);
        if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::Jingle::Common_UserLevelUp, 1, false);
        // Shared by the routine, the effect's callback and the dialog's callback, which finish at
        // different times. The routine polls it once per frame.
        auto done = std::make_shared<bool>(false);
        const Ref<InGameUI> ui = InGameUI::I();
        if (ui) {
            // Lets the callback check that the panel still exists when the effect ends. If it does
            // not, no dialog is created, but finish still runs.
            const Ref<UIInGamePvpResult> self(this);
            ui->PlayOwnerLevelUpEffect([self, done, oldExperience, newExperience] {
                const Ref<UIExperienceIncentiveDialog> dialog =
                    self ? UIExperienceIncentiveDialog::Instantiate(Ref<SceneObject>(self->Object())) : nullptr;
                // The only place on this path that removes the effect and releases the waiting
                // routine, so each branch below has to lead to it.
                const auto finish = [done] {
                    if (const Ref<InGameUI> screens = InGameUI::I()) screens->DestroyOwnerLevelUpEffect();
                    *done = true;
                };
                if (dialog) {
                    dialog->Open(oldExperience, newExperience, finish);
                } else {
                    // Without a dialog nobody else would call finish, and the loop at the end
                    // would wait forever.
                    finish();
                }
            });
        } else {
            *done = true;
        }
        while (!*done) co_await NextFrame();
    }
    co_await NextFrame();
    SetPhase(SkipPhase::LevelUp);
}

std::pair<int, int> UIInGamePvpResult::SetupDetailItem() {
    int goldTotal = 0;
    int spTotal = 0;
    int achievementTotal = 0;
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (const auto* detail = InGamePvpResultManager::GetCoinDetail(); detail && resources && m_GoldItemRoot) {
        // Each entry holds its columns as text. Missing details leave the list empty and all three
        // totals at 0.
        for (const auto& [key, values] : *detail) {
            const int achievement = Parse(GetValue(&values, DETAIL_INDEX_ACHIEVEMENT));
            const int gold = Parse(GetValue(&values, DETAIL_INDEX_GOLD));
            const int sp = Parse(GetValue(&values, DETAIL_INDEX_SP));
            // Entries with nothing to show are dropped before a row is made. An entry with 0
            // achievement, 0 gold and 5 scout points stays.
            if (achievement < 1 && gold < 1 && sp < 1) continue;
            const Ref<UIInGamePvpResultItem> row = resources->Instantiate<UIInGamePvpResultItem>(
                IO::Category::UI, kItemTemplate, Ref<SceneObject>(m_GoldItemRoot->Object()));
            // A row that could not be created is left out of the sums too, so the totals always
            // match the rows on screen.
            if (!row) continue;
            row->Object().SetLocalScale({1, 1, 1});
            row->Setup(GetValue(&values, DETAIL_INDEX_CONDITIONAL), achievement, gold, sp);
            m_ResultItems.push_back(row);
            m_UIListAnimationHelper->Add(Ref<SceneObject>(row->Object()));
            // Lines go between rows and not under the last. Adding the third row makes the size 3
            // and underlines index 1, the second row.
            if (m_ResultItems.size() > 1) m_ResultItems[m_ResultItems.size() - 2]->ActiveUnderLine(true);
            goldTotal += gold;
            spTotal += sp;
            achievementTotal += achievement;
        }
    }
    // Filled even without any rows, so the total line then reads zero.
    if (m_TotalValueItem) m_TotalValueItem->Setup("合計", achievementTotal, goldTotal, spTotal);
    if (m_GoldItemRoot) {
        m_GoldItemRoot->Reposition();
        if (const Ref<Engine::ScrollView> scroll =
                m_GoldItemRoot->Object().GetComponentInParent<Engine::ScrollView>()) {
            // Scrolling is enabled only above the limit; with exactly MAX_ITEM_VIEW_COUNT rows the
            // list stays fixed.
            scroll->SetEnabled(static_cast<int>(m_ResultItems.size()) > MAX_ITEM_VIEW_COUNT);
        }
    }
    return {goldTotal, spTotal};
}

Routine UIInGamePvpResult::CountUp(int goldTotal, int spTotal) {
    ActiveSkip(true);
    // Both ends use scaled time, so the count-up slows down or speeds up with the game's time
    // scale.
    const double start = Time::Scaled();
    const double end = start + kCountUpSeconds;
    // With nothing to count the sound stays off, though the stage still runs its half second for
    // the percentage.
    if ((goldTotal > 0 || spTotal > 0) && SoundManager::IsValid()) {
        m_loopAudioObject = SoundManager::I()->PlaySe(SoundId::UISE::CountUp, 1, true);
    }
    const float autoShare = InGamePvpResultManager::CalculateAutoPercentage();
    for (const Ref<SceneObject>& root : m_TotalRoots) {
        if (root) root->SetActive(true);
    }
    // Lets one frame of counting through before IsSkip is consulted, so a skip that already holds
    // does not suppress the first pass.
    bool first = true;
    while (Time::Scaled() < end && (first || !IsSkip())) {
        first = false;
        // Runs from 0 towards 1, and the casts below cut off fractions. After 0.25 of the 0.5
        // seconds t is 0.5, and 301 gold shows as 150.
        const auto t = static_cast<float>((Time::Scaled() - start) / (end - start));
        SetLabel(m_TotalGoldLabel, std::to_string(static_cast<int>(t * static_cast<float>(goldTotal))));
        SetLabel(m_TotalScoutLabel, std::to_string(static_cast<int>(t * static_cast<float>(spTotal))));
        SetLabel(m_TotalManualLabel, Format("{0:0.0}%", t * autoShare));
        co_await NextFrame();
    }
    // The loop leaves with t below 1 or on a skip, so the exact totals are written once more here.
    SetLabel(m_TotalGoldLabel, std::to_string(goldTotal));
    SetLabel(m_TotalScoutLabel, std::to_string(spTotal));
    SetLabel(m_TotalManualLabel, Format("{0:0.0}%", autoShare));
    if (m_loopAudioObject) m_loopAudioObject.Stop(3);
    // An empty handle tells OnDestroyed that there is no sound left to stop.
    m_loopAudioObject = {};
    SetPhase(SkipPhase::Detail);
}

void UIInGamePvpResult::OnDestroyed() {
    for (const Ref<UIInGamePvpResultItem>& row : m_ResultItems) {
        if (row) Destroy(Ref<SceneObject>(row->Object()));
    }
    m_ResultItems.clear();
    if (m_UIListAnimationHelper) m_UIListAnimationHelper->Clear(true);
    // Covers a panel destroyed in the middle of CountUp, whose own stop was never reached.
    if (m_loopAudioObject) m_loopAudioObject.Stop(0);
    m_loopAudioObject = {};
    UICardPackGetBase::OnDestroyed();
}

// After OK.

void UIInGamePvpResult::OnPushOK() {
    // Stored before CardPackGet starts, because it is the step that follows the packs.
    m_OnEndAction = Bind(this, [this] { GoOpenRatingOrLeagueEffect(); });
    if (const Ref<GameScene> scene = GameScene::I()) m_SceneRootTransform = Ref<SceneObject>(scene->Object());
    // The packs are copied into the panel before InitCardPackGetAnim runs. If the manager has
    // none, the members keep what they held.
    if (const auto* packs = InGamePvpResultManager::GetCardPacks()) m_CardPackModels = *packs;
    if (const std::optional<std::vector<UserCardPackModel>> own = InGamePvpResultManager::GetNewUserCardPacks()) {
        // The member wraps each pack in an optional, and one vector type does not convert to the
        // other, so the elements are copied over as a range.
        m_UserCardPackModels = std::vector<std::optional<UserCardPackModel>>(own->begin(), own->end());
    }
    InitCardPackGetAnim();
    if (m_DialogAnimationHelper) m_DialogAnimationHelper->PlayBack(false, {});
    if (m_Header) m_Header->SetActive(false);
    if (m_SkipButton) m_SkipButton->Object().SetActive(false);
    const Ref<NormalGameManager> manager = NormalGameManager::I();
    // A game that ended because the opponent gave up is a win and does not count here. Without a
    // manager nobody is taken to have given up.
    const bool lostByGiveUp = manager && manager->IsGiveupGame() && !manager->IsGiveupWin();
    // Either a lost give-up or a scout total below 1 is enough to go directly to the packs.
    if (lostByGiveUp || m_spTotalCountCache < 1) {
        CardPackGet();
        return;
    }
    Engine::Unimplemented();  // the scout board that takes the match's scout points before the packs
    CardPackGet();
}

void UIInGamePvpResult::GoOpenRatingOrLeagueEffect() {
    const std::shared_ptr<BattlePvpResultBaseResponse>& result = InGamePvpResultManager::result();
    // Without a result, or with the flag at 0, there is no notice to give and the league step
    // follows at once.
    if (!result || result->isEndPackBoostEffect == 0) {
        LeagueEffect();
        return;
    }
    Engine::Unimplemented();  // the notice that the card-pack boost has ended
    LeagueEffect();
}

void UIInGamePvpResult::LeagueEffect() {
    // The choice rests on the user as he was before the match, since the match itself may have
    // moved him to another league mode.
    const std::shared_ptr<UserModel>& prev = InGamePvpResultManager::GetPrevUser();
    if (!prev || !prev->pvp) {
        OpenRating(false, nullptr);
        return;
    }
    // Has to come before the general trial check below: it also requires a previous trial league,
    // so the later check would catch the same user first.
    if (IsAfterTrialLeague()) {
        Engine::Unimplemented();  // the announcer's talk after the trial league
        CheckFollow(false);
        return;
    }
    // Trial and group leagues go on without a rating.
    if (prev->IsTrialLeague() || prev->pvp->leagueMode == LeagueMode::GROUP) {
        CheckFollow(false);
        return;
    }
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const UserLeagueRecordModel* record =
        global ? global->GetUserLeagueRecordModel(global->CurrentSelectedRegionId()) : nullptr;
    // Only a streak from 1 to 5 passes. No record, a streak of 0 or one of 6 goes straight to the
    // rating.
    if (!record || record->winStreak < 1 || record->winStreak > 5) {
        OpenRating(false, nullptr);
        return;
    }
    Engine::Unimplemented();  // the league's win-streak effect before the rating
    OpenRating(true, nullptr);
}

void UIInGamePvpResult::OpenRating(bool /*isPromotion*/, Action onComplete) {
    Engine::Unimplemented();  // the rating dialog with the ratings before and after the match
    if (onComplete) onComplete();
    CheckFollow(false);
}

void UIInGamePvpResult::CheckFollow(bool isToNext) {
    const std::shared_ptr<UserModel>& prev = InGamePvpResultManager::GetPrevUser();
    // Any one of these is enough to go on to the next scene: the target user's follow flag, a
    // trial league before the match, or the stored ignore setting.
    if (InGamePvpResultManager::IsFollowTargetUser() || (prev && prev->IsTrialLeague()) ||
        FileManager::GetIgnoreFollow()) {
        JumpNextScene(isToNext);
        return;
    }
    Engine::Unimplemented();  // the offer to follow the opponent
    JumpNextScene(isToNext);
}

bool UIInGamePvpResult::IsAfterTrialLeague() {
    const std::shared_ptr<UserModel>& prev = InGamePvpResultManager::GetPrevUser();
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    if (!prev || !prev->IsTrialLeague() || !global) return false;
    const UserLeagueRecordModel* record = global->GetUserLeagueRecordModel(RegionId::Tutorial);
    // Reads the tutorial region's record, not the selected region's. Two wins with a streak of 1
    // give true; two wins with a streak of 0, or a single win, give false.
    return record && record->winStreak != 0 && record->totalWin >= 2;
}

bool UIInGamePvpResult::IsAfterGroupLeague() {
    const std::shared_ptr<UserModel>& prev = InGamePvpResultManager::GetPrevUser();
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    // Compares the mode before the match with the current one, so it holds only when the user has
    // just moved from GROUP to REGION.
    return prev && prev->pvp && prev->pvp->leagueMode == LeagueMode::GROUP && global &&
           global->CurrentLeagueMode() == LeagueMode::REGION;
}

// The first condition that holds decides, so the order is the priority: friend match, unfinished
// tutorial, league changes, the caller's wish, and last a pending league event.
void UIInGamePvpResult::JumpNextScene(bool isToNext) {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    if (!m_IsPvp) return JumpHome(HomeAt(HomeDirector::State::Friend));
    if (!TutorialEnded()) return JumpHome(HomeAt(HomeDirector::State::Main));
    // Tested before the plain trial check, so a user who has just met the trial's goal goes to
    // LeagueOwner even if his current data still says trial league.
    if (IsAfterTrialLeague()) return JumpHome(HomeAt(HomeDirector::State::LeagueOwner));
    if (global && global->User() && global->User()->IsTrialLeague()) return JumpHome(nullptr);
    if (IsAfterGroupLeague()) return JumpHome(HomeAt(HomeDirector::State::Map));
    if (isToNext) return JumpHome(HomeAt(HomeDirector::State::League));
    // Without global data this is None, which falls through to the Main state.
    // SecondLeagueComplete goes to LeagueOwner, and any other event to the Map.
    const TutorialId event = global ? global->PlayLeagueEventId() : TutorialId::None;
    if (event == TutorialId::SecondLeagueComplete) return JumpHome(HomeAt(HomeDirector::State::LeagueOwner));
    if (event != TutorialId::None) return JumpHome(HomeAt(HomeDirector::State::Map));
    JumpHome(HomeAt(HomeDirector::State::Main));
}

// The friend match's result.

void UIInGamePvpFriendResult::Setup() {
    QuietMatch();
    Play();
}

void UIInGamePvpFriendResult::PlaySpGet() {
    // The packs are prepared as in OnPushOK, but this end action leads to the friend match's own
    // closing steps, with no league or rating step.
    m_OnEndAction = Bind(this, [this] { OnEndCardAction(); });
    if (const Ref<GameScene> scene = GameScene::I()) m_SceneRootTransform = Ref<SceneObject>(scene->Object());
    if (const auto* packs = InGamePvpResultManager::GetCardPacks()) m_CardPackModels = *packs;
    if (const std::optional<std::vector<UserCardPackModel>> own = InGamePvpResultManager::GetNewUserCardPacks()) {
        m_UserCardPackModels = std::vector<std::optional<UserCardPackModel>>(own->begin(), own->end());
    }
    InitCardPackGetAnim();
    if (InGamePvpResultManager::GetCoinDetailSpPoint() > 0) {
        Engine::Unimplemented();  // the scout board that takes the friend match's scout points
    }
    CardPackGet();
}

void UIInGamePvpFriendResult::OnEndCardAction() {
    Engine::Unimplemented();  // the notice of the friend-match rewards that remain
    CheckFollow();
}

void UIInGamePvpFriendResult::CheckFollow() {
    if (!InGamePvpResultManager::IsFollowTargetUser() && !FileManager::GetIgnoreFollow()) {
        Engine::Unimplemented();  // the offer to follow the friend
    }
    // Reached whether or not the follow condition held, so the friend path always ends in the jump
    // home.
    JumpHomeLeague();
}

void UIInGamePvpFriendResult::JumpHomeLeague() {
    // Always the Friend state; unlike JumpNextScene, no tutorial or league condition is consulted.
    JumpHome(HomeAt(HomeDirector::State::Friend));
}

}  // namespace Korvex
