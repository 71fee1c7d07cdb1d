/*
 * Presents the outcome of a finished player match and leads back to the home scene. For a league
 * match, Setup hides the parts and PlayRoutine reveals them in turn: experience, item rows,
 * totals, then the highlight bonus. OnPushOK then starts a chain of callbacks through scout
 * points, card packs, league effect, rating and follow offer, which ends in JumpNextScene. The
 * friend result has a shorter chain with an incentive notice after the packs. Both read their data
 * from InGamePvpResultManager, and when a screen in the chain cannot be created, the chain moves
 * on without it.
 */
#include "src/outgame/social/league/UIInGamePvpResult.h"

#include <charconv>

#include "engine/base/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/Grid.h"
#include "engine/widgets/layout/ScrollView.h"
#include "generated/MessageId.h"
#include "src/audio/SoundManager.h"
#include "src/core/scene/HomeSceneParam.h"
#include "src/core/text/MessageManager.h"
#include "src/data/baseball/Baseball.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/records/PvpStatusRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/UserCardPackData.h"
#include "src/data/storage/FileManager.h"
#include "src/game/scene/GameScene.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/manager/NormalGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/results/InGamePvpResultManager.h"
#include "src/match/hud/results/PvpResultScreens.h"
#include "src/match/hud/results/ResultCountUp.h"
#include "src/match/hud/results/ResultLevelUp.h"
#include "src/match/hud/results/UIInGamePvpFollow.h"
#include "src/match/hud/results/UILeagueEffectHelper.h"
#include "src/match/hud/results/UIPvpResultHighright.h"
#include "src/match/hud/results/UIPvpResultRating.h"
#include "src/match/modes/MatchTutorial.h"
#include "src/match/presentation/commentary/InGameLiveManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/story/ScenarioManager.h"
#include "src/net/api/battle/BattleResultMessages.h"
#include "src/outgame/gacha/UICardPackSpGet.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/animation/UISlideAnimationHelper.h"
#include "src/ui/dialogs/UIDialog.h"
#include "src/ui/widgets/rewards/UIExperienceIncentiveDialog.h"
#include "src/ui/widgets/rewards/UIExperienceSliderHelper.h"

namespace Korvex {

REGISTER(UIInGamePvpResultItem)
REGISTER(UIInGamePvpResult)
REGISTER(UIInGamePvpFriendResult)

namespace {

constexpr const char* kItemTemplate = "UIInGamePvpResultItem";
constexpr float kListSlideFrom = 1000;

// Reads a whole decimal integer and gives 0 for everything else: "12" gives 12, while empty text,
// "12a", "+5" and a number too large for int give 0. SetupDetailItem relies on this, since a field
// that cannot be read then adds nothing to the totals.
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

void JumpHome(std::shared_ptr<HomeSceneParam> param) {
    if (const Ref<GameScene> scene = GameScene::I())
        scene->RequestJumpScene(GameSceneType::HomeLeague, std::move(param));
}

std::shared_ptr<HomeSceneParam> HomeAt(HomeDirectorState state) {
    auto param = std::make_shared<HomeSceneParam>();
    param->toState = state;
    return param;
}

std::string Text(MessageId id) {
    return MessageOr(id, "");
}

/// The scout-point board over the result, with its OK button held back until the packs have been shown.
Ref<UICardPackSpGet> MakeBoard(const Ref<SceneObject>& parent, int point, Action onClickOk) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<UICardPackSpGet> board =
        resources ? resources->Instantiate<UICardPackSpGet>(UICardPackSpGet::kTemplate, parent) : nullptr;
    if (!board) return nullptr;
    board->Object().ResetLocalTransform();
    board->CloseOkButton();
    const std::vector<UserCardPackModel>* packs = InGamePvpResultManager::GetUserCardPacks();
    board->Open(packs ? *packs : std::vector<UserCardPackModel>{}, point, std::move(onClickOk));
    return board;
}

bool HasCardSetOpener() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const std::shared_ptr<UserCardPackData> packs = global ? global->GetUserCardPackData() : nullptr;
    return packs && packs->HasCardSetOpener();
}

/// The won packs' user records, one for each pack won in the same order: the answer lists only the packs that found
/// a slot, so a pack with the slots full gets none.
std::optional<std::vector<std::optional<UserCardPackModel>>> PairedUserPacks() {
    const std::vector<CardPackModel>* kinds = InGamePvpResultManager::GetCardPacks();
    const std::optional<std::vector<UserCardPackModel>> stored = InGamePvpResultManager::GetNewUserCardPacks();
    // No value at all means that one of the lists is missing. That differs from a list of empty
    // entries, where packs were won and none was stored.
    if (!kinds || !stored) return std::nullopt;
    std::vector<std::optional<UserCardPackModel>> paired;
    // One cursor over the stored packs is enough because both lists keep the same order; it moves
    // only on a match. Won kinds 5, 7, 9 with stored packs 5, 9 give 5, none, 9.
    size_t next = 0;
    for (const CardPackModel& kind : *kinds) {
        if (next < stored->size() && (*stored)[next].packId == static_cast<uint32_t>(kind.id)) {
            paired.emplace_back((*stored)[next++]);
        } else {
            paired.emplace_back(std::nullopt);
        }
    }
    return paired;
}

/// The story player's object, which the follow offer hides while it stands.
void SetScenarioActive(bool active) {
    if (const Ref<ScenarioManager> scenario = ScenarioManager::I()) scenario->Object().SetActive(active);
}

// Also false when no tutorial object is found, so JumpNextScene then picks Main before it looks at
// the state of the league.
bool TutorialEnded() {
    const Ref<IMatchTutorial> tutorial = MatchTutorial::FindEvents();
    return tutorial && tutorial->IsTutorialEnd(TutorialId::TutorialEnd);
}

/// The result screen from its template under `parent`, the match's 2D root, placed at the root's origin.
template <class T>
Ref<T> InstantiateResultScreen(Ref<SceneObject> parent) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources) return nullptr;
    const Ref<T> screen = resources->Instantiate<T>(IO::Category::UI, T::kTemplate, std::move(parent));
    if (!screen) {
        Engine::Log::Error(std::string("the result screen ") + T::kTemplate + " could not be created");
        return nullptr;
    }
    SceneObject& object = screen->Object();
    object.SetLocalPosition(Vector3{});
    object.SetLocalRotation(Engine::Quaternion::Identity);
    object.SetLocalScale(Vector3::One);
    return screen;
}

}  // namespace

// The match's result state opens these screens through its hooks.
[[maybe_unused]] static const bool kAnswersTheMatch = [] {
    // The hooks are filled during static initialisation; the constant exists only to run this
    // lambda. Each hook creates its screen and calls Setup straight away, and does nothing more
    // when creation fails.
    PvpResultScreens::Install().showLeague = [](Ref<SceneObject> parent) {
        if (const Ref<UIInGamePvpResult> screen = InstantiateResultScreen<UIInGamePvpResult>(std::move(parent)))
            screen->Setup();
    };
    PvpResultScreens::Install().showFriend = [](Ref<SceneObject> parent) {
        if (const Ref<UIInGamePvpFriendResult> screen =
                InstantiateResultScreen<UIInGamePvpFriendResult>(std::move(parent)))
            screen->Setup();
    };
    return true;
}();

// A row.

void UIInGamePvpResultItem::Setup(const std::string& conditional, int achievement, int gold, int sp) {
    m_Achievement = achievement;
    m_Money = gold;
    m_ScoutPoint = sp;
    ActiveUnderLine(false);
    SetLabel(m_ConditionalLabel, conditional);
    Apply();
}

// Raises the stored figures and redraws the labels from them. ApplyHighlight calls it on the total
// row with 1, 0 and the highlight points: a row of 3, 500, 120 with 30 points becomes 4, 500, 150.
void UIInGamePvpResultItem::Add(int achievement, int money, int sp) {
    m_Achievement += achievement;
    m_Money += money;
    m_ScoutPoint += sp;
    Apply();
}

void UIInGamePvpResultItem::Apply() {
    if (m_AchievementLabel) {
        // The label is disabled at zero, so a row without an achievement leaves that column blank,
        // whereas gold and scout points show 0.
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
    // Counts as a league match unless a valid InGameManager says Friend, so a missing manager also
    // means league. JumpNextScene uses the flag to send friend matches to the Friend state.
    m_IsPvp = !(InGameManager::IsValid() && InGameManager::GameSettings()->PVPMode == NormalGameScene::PvpMode::Friend);
    // Must exist before Play, as the routine and its helpers use the list animation without a null
    // check.
    m_UIListAnimationHelper = std::make_unique<UIListAnimationHelper>(20);
    QuietMatch();
    // The parts hidden from here on are switched on by the routine at their turn. The OK button
    // comes last, so the totals are settled by the time it can be pressed.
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

// Ends a stage: skipping is switched off and both counters are set to the finished phase, so they
// agree again whatever happened to them during the stage. A stage that can be cut calls
// ActiveSkip(true) at its start and this at its end.
void UIInGamePvpResult::SetPhase(SkipPhase phase) {
    ActiveSkip(false);
    m_PlayPhase = m_PlaySkipPhase = static_cast<int>(phase);
}

Routine UIInGamePvpResult::PlayRoutine() {
    const int oldExperience = InGamePvpResultManager::m_oldExperience;
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    // Without a user the new value falls back to the old one, so LevelUp gets two equal values and
    // no gain. The slider is set to the old value first, so the later reveal does not give the
    // result away.
    const int newExperience = global && global->User() ? static_cast<int>(global->User()->experience) : oldExperience;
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
    co_await LevelUp(oldExperience, newExperience);
    for (const Ref<Engine::Widget>& widget : m_TotalWidgets) {
        if (!widget) continue;
        widget->Object().SetActive(true);
        UISlideAnimationHelper::PlaySimpleAnimation(widget, UISlideAnimationHelper::Type::Bottom);
        co_await UISlideAnimationHelper::SimpleAnimationWait();
    }
    if (m_DetailRoot) m_DetailRoot->SetActive(true);
    const auto [goldTotal, spTotal] = SetupDetailItem();
    co_await NextFrame();
    m_UIListAnimationHelper->Play(kListSlideFrom, UIListAnimationHelper::SpeedType::Normal);
    // From here the cache holds the scout points of the detail rows. The highlight is added below,
    // and OnPushOK reads the final sum for the board: rows worth 120 and a highlight of 30 take it
    // from 120 to 150.
    m_spTotalCountCache = spTotal;
    co_await CountUp(goldTotal, spTotal);
    co_await Seconds(0.2f);
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (book && book->GetPvpHighlight().Type != HighlightType::None) {
        const int point = InGamePvpResultManager::GetHighlightPoint();
        // A value of -1 skips the page altogether, 0 opens the page but adds no row, and 1 or more
        // opens it, then adds the row and raises the total.
        if (point != -1) {
            co_await OpenHighlight(point);
            if (point >= 1) {
                m_spTotalCountCache += point;
                co_await ApplyHighlight(point, m_spTotalCountCache);
            }
        }
    }
    if (m_OKButton) m_OKButton->SetActive(true);
}

Routine UIInGamePvpResult::OpenHighlight(int point) {
    const Ref<UIPvpResultHighright> page = UIPvpResultHighright::InstantiateUIPvpResultHighright(m_DialogOverwrap);
    if (page) {
        // The flag is shared so that the page's callback can still write it if this routine is
        // gone by then. The loop ends on the flag or when the page reference turns empty, so
        // losing the page does not hold up the result.
        auto closed = std::make_shared<bool>(false);
        page->Object().SetActive(true);
        const Ref<InGameScoreManager> book = InGameScoreManager::I();
        page->Open(point, book ? book->GetPvpHighlight() : PvpHighlight{}, [closed] { *closed = true; });
        while (!*closed && page) co_await NextFrame();
    }
    SetPhase(SkipPhase::Highlight);
    if (page) Destroy(Ref<SceneObject>(page->Object()));
}

// Lays the grid out again and allows scrolling only when the rows outnumber MAX_ITEM_VIEW_COUNT; a
// count equal to it leaves the scroll view disabled. Call it after m_ResultItems has been updated,
// because the size is read here.
void UIInGamePvpResult::SetScrollEnabled() {
    if (!m_GoldItemRoot) return;
    m_GoldItemRoot->Reposition();
    if (const Ref<Engine::ScrollView> scroll = m_GoldItemRoot->Object().GetComponentInParent<Engine::ScrollView>()) {
        scroll->SetEnabled(static_cast<int>(m_ResultItems.size()) > MAX_ITEM_VIEW_COUNT);
    }
}

Routine UIInGamePvpResult::ApplyHighlight(int highlightPoint, int sumHighlightPoint) {
    ActiveSkip(true);
    // The row that was last gets its line before the new one is appended; after the push, back()
    // would be the highlight row itself.
    if (!m_ResultItems.empty() && m_ResultItems.back()) m_ResultItems.back()->ActiveUnderLine(true);
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<UIInGamePvpResultItem> row =
        resources && m_GoldItemRoot ? resources->Instantiate<UIInGamePvpResultItem>(
                                          IO::Category::UI, kItemTemplate, Ref<SceneObject>(m_GoldItemRoot->Object()))
                                    : nullptr;
    if (row) {
        row->Object().SetLocalScale({1, 1, 1});
        row->Setup("ハイライト", 1, 0, highlightPoint);
        m_ResultItems.push_back(row);
    }
    SetScrollEnabled();
    // Cleared first so that the list animation holds the highlight row alone and the detail rows
    // do not slide in a second time.
    m_UIListAnimationHelper->Clear(true);
    if (row) m_UIListAnimationHelper->Add(Ref<SceneObject>(row->Object()));
    m_UIListAnimationHelper->Play(kListSlideFrom, UIListAnimationHelper::SpeedType::Normal);
    // PlayRoutine has already added the points to the cache, so they are taken off to find the
    // start of the count. With a cache of 150 and 30 points it starts at 120, shows 135 at t = 0.5
    // and ends at 150.
    const int source = m_spTotalCountCache - highlightPoint;
    co_await CountUpResultFigures(
        m_loopAudioObject, {.cut = [this] { return IsSkip(); }}, [this, source, highlightPoint](float t) {
            SetLabel(m_TotalScoutLabel,
                     std::to_string(source + static_cast<int>(t * static_cast<float>(highlightPoint))));
        });
    SetLabel(m_TotalScoutLabel, std::to_string(sumHighlightPoint));
    if (m_TotalValueItem) m_TotalValueItem->Add(1, 0, highlightPoint);
    SetPhase(SkipPhase::ApplyHighlight);
}

// Creates the dialog on first use and returns the cached one afterwards. When InGameUI is missing
// nothing is cached, so a later call tries again.
Ref<UIExperienceIncentiveDialog> UIInGamePvpResult::m_UIIncentive() {
    if (m_UIIncentiveCache) return m_UIIncentiveCache;
    const Ref<InGameUI> ui = InGameUI::I();
    if (ui) m_UIIncentiveCache = UIExperienceIncentiveDialog::Instantiate(ui->Root2D());
    return m_UIIncentiveCache;
}

Routine UIInGamePvpResult::LevelUp(int oldExperience, int newExperience) {
    ActiveSkip(true);
    // The skip test holds its own reference and checks it before use, so it answers false once
    // that reference is empty.
    const Ref<UIInGamePvpResult> self(this);
    co_await PlayResultLevelUp(
        Ref<SceneObject>(Object()), m_UIExperienceSliderHelper, [self] { return self && self->IsSkip(); },
        oldExperience, newExperience);
    co_await NextFrame();
    SetPhase(SkipPhase::LevelUp);
}

// Builds a row for each entry that gives something and returns the gold and scout totals for
// CountUp; the achievement sum goes only to the total row. An entry is added to the sums after its
// row exists, so the totals match the rows on screen.
std::pair<int, int> UIInGamePvpResult::SetupDetailItem() {
    int goldTotal = 0;
    int spTotal = 0;
    int achievementTotal = 0;
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (const auto* detail = InGamePvpResultManager::GetCoinDetail(); detail && resources && m_GoldItemRoot) {
        for (const auto& [key, values] : *detail) {
            const int achievement = Parse(GetValue(&values, DETAIL_INDEX_ACHIEVEMENT));
            const int gold = Parse(GetValue(&values, DETAIL_INDEX_GOLD));
            const int sp = Parse(GetValue(&values, DETAIL_INDEX_SP));
            // An entry with nothing positive in its three fields gets no row, and that includes
            // texts Parse rejected. One positive field is enough to keep it.
            if (achievement < 1 && gold < 1 && sp < 1) continue;
            const Ref<UIInGamePvpResultItem> row = resources->Instantiate<UIInGamePvpResultItem>(
                IO::Category::UI, kItemTemplate, Ref<SceneObject>(m_GoldItemRoot->Object()));
            if (!row) continue;
            row->Object().SetLocalScale({1, 1, 1});
            row->Setup(GetValue(&values, DETAIL_INDEX_CONDITIONAL), achievement, gold, sp);
            m_ResultItems.push_back(row);
            m_UIListAnimationHelper->Add(Ref<SceneObject>(row->Object()));
            // Underlines the row before the new one, so the last row stays without a line. Three
            // rows give lines on the first and second.
            if (m_ResultItems.size() > 1) m_ResultItems[m_ResultItems.size() - 2]->ActiveUnderLine(true);
            goldTotal += gold;
            spTotal += sp;
            achievementTotal += achievement;
        }
    }
    if (m_TotalValueItem) m_TotalValueItem->Setup("合計", achievementTotal, goldTotal, spTotal);
    SetScrollEnabled();
    return {goldTotal, spTotal};
}

Routine UIInGamePvpResult::CountUp(int goldTotal, int spTotal) {
    ActiveSkip(true);
    const float autoShare = InGamePvpResultManager::CalculateAutoPercentage();
    for (const Ref<SceneObject>& root : m_TotalRoots) {
        if (root) root->SetActive(true);
    }
    // With both totals at 0 there is nothing to count, so sounding is false. Figures are cut to
    // whole numbers on the way: 301 gold at t = 0.5 shows 150.
    co_await CountUpResultFigures(
        m_loopAudioObject,
        {.sounding = goldTotal > 0 || spTotal > 0, .cut = [this] { return IsSkip(); }, .showsFirstFrame = true},
        [this, goldTotal, spTotal, autoShare](float t) {
            SetLabel(m_TotalGoldLabel, std::to_string(static_cast<int>(t * static_cast<float>(goldTotal))));
            SetLabel(m_TotalScoutLabel, std::to_string(static_cast<int>(t * static_cast<float>(spTotal))));
            SetLabel(m_TotalManualLabel, Format("{0:0.0}%", t * autoShare));
        });
    // The exact totals are written after the count, since a skip may stop it before t reaches 1
    // and very large totals lose digits in the float product.
    SetLabel(m_TotalGoldLabel, std::to_string(goldTotal));
    SetLabel(m_TotalScoutLabel, std::to_string(spTotal));
    SetLabel(m_TotalManualLabel, Format("{0:0.0}%", autoShare));
    SetPhase(SkipPhase::Detail);
}

// Releases the rows, the list animation and the counting sound before the base class does its
// part. The null checks cover a screen destroyed before Setup made the helper or before a count
// started the sound.
void UIInGamePvpResult::OnDestroyed() {
    for (const Ref<UIInGamePvpResultItem>& row : m_ResultItems) {
        if (row) Destroy(Ref<SceneObject>(row->Object()));
    }
    m_ResultItems.clear();
    if (m_UIListAnimationHelper) m_UIListAnimationHelper->Clear(true);
    if (m_loopAudioObject) m_loopAudioObject.Stop(0);
    m_loopAudioObject = {};
    UICardPackGetBase::OnDestroyed();
}

// After OK.

void UIInGamePvpResult::OnPushOK() {
    // The end action, the scene root and the pack models are stored before the branches below,
    // because each branch leads to CardPackGet, at once or after the board. The end action links
    // the packs to the rest of the chain.
    m_OnEndAction = Bind(this, [this] { GoOpenRatingOrLeagueEffect(); });
    if (const Ref<GameScene> scene = GameScene::I()) m_SceneRootTransform = Ref<SceneObject>(scene->Object());
    if (const auto* packs = InGamePvpResultManager::GetCardPacks()) m_CardPackModels = *packs;
    m_UserCardPackModels = PairedUserPacks();
    InitCardPackGetAnim();
    if (m_DialogAnimationHelper) m_DialogAnimationHelper->PlayBack(false, {});
    if (m_Header) m_Header->SetActive(false);
    if (m_SkipButton) m_SkipButton->Object().SetActive(false);
    const Ref<NormalGameManager> manager = NormalGameManager::I();
    // A given-up match skips the board unless it counts as a give-up win, and so does a total
    // below 1. The packs still follow in both cases.
    const bool lostByGiveUp = manager && manager->IsGiveupGame() && !manager->IsGiveupWin();
    if (lostByGiveUp || m_spTotalCountCache < 1) {
        CardPackGet();
        return;
    }
    m_uiSpGet = MakeBoard(Object().Parent(), m_spTotalCountCache, [] {});
    if (!m_uiSpGet) {
        CardPackGet();
        return;
    }
    // Both board animations get the same continuation, so the choice between them does not change
    // what comes next.
    const Action packs = Bind(this, [this] { CardPackGet(); });
    StartRoutine(HasCardSetOpener() ? m_uiSpGet->PlayAnimOpenAndCountUpEffect(packs)
                                    : m_uiSpGet->PlayAnimOpenNotSetScoutMan(packs));
}

// Shows a notice first when the answer reports the end of the pack boost, then goes on to
// LeagueEffect. Without an answer or a dialog it goes there directly, so a missing notice does not
// stop the chain.
void UIInGamePvpResult::GoOpenRatingOrLeagueEffect() {
    const std::shared_ptr<BattlePvpResultBaseResponse>& result = InGamePvpResultManager::result();
    if (!result || result->isEndPackBoostEffect == 0) {
        LeagueEffect();
        return;
    }
    const Ref<InGameUI> ui = InGameUI::I();
    const Ref<UIDialog> dialog = ui ? UIDialog::Instantiate(ui->Root2D()) : nullptr;
    if (!dialog) {
        LeagueEffect();
        return;
    }
    dialog->Object().ResetLocalTransform();
    dialog->Open("確認", Text(MessageId::CARDPACK_END_BOOST), UIDialog::Type::Ok,
                 Bind(this, [this](UIDialog::Result) { LeagueEffect(); }));
}

// Chooses what follows the packs. The end of the trial league starts the announcer's talk, other
// trial matches and group matches go straight to the follow offer, and a region match with a
// streak of 1 to 5 plays its effect before the rating. The finished trial must be tested before
// the general trial case, which would otherwise take it.
void UIInGamePvpResult::LeagueEffect() {
    const std::shared_ptr<UserModel>& prev = InGamePvpResultManager::GetPrevUser();
    if (!prev || !prev->pvp) {
        OpenRating(false, nullptr);
        return;
    }
    if (IsAfterTrialLeague()) {
        StartRoutine(AnnouncerTalks(Bind(this, [this] { CheckFollow(false); })));
        return;
    }
    if (prev->IsTrialLeague() || prev->pvp->leagueMode == LeagueMode::GROUP) {
        CheckFollow(false);
        return;
    }
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const RegionId regionId = global ? global->CurrentSelectedRegionId() : RegionId::None;
    const UserLeagueRecordModel* record = global ? global->GetUserLeagueRecordModel(regionId) : nullptr;
    const RegionMasterModel* region = global ? global->GetRegionMasterModel(regionId) : nullptr;
    // Without a record of the region there is no streak to celebrate: the rating alone follows.
    if (!record || !region) {
        OpenRating(false, nullptr);
        return;
    }
    const int team = static_cast<int>(region->teamId);
    // True when the best streak has just gone from 2 to 3, for a region whose team lies between
    // TEAM_TOP and TEAM_END and is not the user's first team. A best streak that was already 3
    // gives false even if the current streak reaches 3 again. Here global needs no test of its
    // own, since a record can only have come from it.
    const bool isFranchiseV3 = InGamePvpResultManager::GetOldBestWinStreak() == 2 && record->bestWinStreak == 3 &&
                               team >= static_cast<int>(Baseball::Team::TEAM_TOP) &&
                               team <= static_cast<int>(Baseball::Team::TEAM_END) && global->User() &&
                               region->teamId != global->User()->firstTeamId;
    UILeagueEffectHelper::Type type = UILeagueEffectHelper::Type::None;
    switch (record->winStreak) {
        case 1: type = UILeagueEffectHelper::Type::V1; break;
        case 2: type = UILeagueEffectHelper::Type::V2; break;
        case 3: type = UILeagueEffectHelper::Type::V3; break;
        case 4: type = UILeagueEffectHelper::Type::V4; break;
        case 5: type = UILeagueEffectHelper::Type::V5; break;
        // A streak of 0 or above 5 has no effect type, so the rating opens without promotion.
        default: OpenRating(false, nullptr); return;
    }
    if (!m_UILeagueEffectHelper) {
        OpenRating(true, nullptr);
        return;
    }
    const Ref<UILeagueEffectHelper> effect = m_UILeagueEffectHelper;
    // Handed on as the rating's completion, so the effect is closed only when the rating is done.
    // It holds the helper itself and does not go through this screen.
    const Action closeEffect = [effect] {
        if (effect) effect->Close();
    };
    m_UILeagueEffectHelper->Setup(
        {type, regionId}, Bind(this, [this, isFranchiseV3, regionId, closeEffect] {
            if (!isFranchiseV3) {
                OpenRating(true, closeEffect);
                return;
            }
            const Ref<InGameUI> ui = InGameUI::I();
            const Ref<UIDialog> dialog = ui ? ui->CommonDialog() : nullptr;
            const Ref<GlobalDataManager> data = GlobalDataManager::I();
            const RegionMasterModel* shown = data ? data->GetRegionMasterModel(regionId) : nullptr;
            // When a piece of the message is missing only the dialog is dropped; the rating and
            // the closing of the effect still follow.
            if (!dialog || !shown || !MessageManager::IsValid()) {
                OpenRating(true, closeEffect);
                return;
            }
            const Ref<MessageManager> texts = MessageManager::I();
            dialog->Open(texts->GetMessage(MessageId::LEAGUE_TEAM_REGION_V3_TITLE, shown->name),
                         texts->GetMessage(MessageId::LEAGUE_TEAM_REGION_V3_MESSAGE, Baseball::GetName(shown->teamId),
                                           Baseball::GetStadiumName(shown->teamId)),
                         UIDialog::Type::Ok,
                         Bind(this, [this, closeEffect](UIDialog::Result) { OpenRating(true, closeEffect); }));
        }));
}

void UIInGamePvpResult::OpenRating(bool isPromotion, Action onComplete) {
    const Ref<UIPvpResultRating> rating = UIPvpResultRating::InstantiateUIPvpResultRating(m_DialogOverwrap);
    // Without the rating page, onComplete still has to run, or the league effect would not be
    // closed.
    if (!rating) {
        if (onComplete) onComplete();
        CheckFollow(false);
        return;
    }
    const std::shared_ptr<UserModel>& prev = InGamePvpResultManager::GetPrevUser();
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const std::shared_ptr<UserPvpStatusModel> current =
        global && global->User() ? global->User()->pvp : std::shared_ptr<UserPvpStatusModel>();
    rating->Open(isPromotion, prev ? prev->pvp : nullptr, current,
                 Bind(this, [this, rating, onComplete](bool isToNext) {
                     // The effect is closed and the page destroyed before the follow offer is
                     // made. isToNext travels on to JumpNextScene, where it can select the League
                     // state.
                     if (onComplete) onComplete();
                     if (rating) Destroy(Ref<SceneObject>(rating->Object()));
                     CheckFollow(isToNext);
                 }));
}

Routine UIInGamePvpResult::AnnouncerTalks(Action onComplete) {
    // Both flags are shared with callbacks that may fire after this routine is gone. The wait ends
    // when the talk reports its end, or when the event has finished and nobody is talking. The
    // talk is looked up again in each round, so one that appears late is noticed too.
    auto ended = std::make_shared<bool>(false);
    auto finished = std::make_shared<bool>(false);
    if (const Ref<IMatchTutorialTalk> talk = MatchTutorial::FindTalk()) {
        talk->SetOnEndTalkOnce([ended] { *ended = true; });
    }
    // A flow that starts no talk ends at once; then nothing is waited for.
    if (const Ref<IMatchTutorial> tutorial = MatchTutorial::FindEvents()) {
        tutorial->StartTriggerCustom("AfterTrialLeagueEvent", [finished] { *finished = true; });
    } else {
        *finished = true;
    }
    while (!*ended) {
        const Ref<IMatchTutorialTalk> talk = MatchTutorial::FindTalk();
        if (*finished && (!talk || !talk->IsTalking())) break;
        co_await NextFrame();
    }
    co_await NextFrame();
    if (onComplete) onComplete();
}

void UIInGamePvpResult::CheckFollow(bool isToNext) {
    const std::shared_ptr<UserModel>& prev = InGamePvpResultManager::GetPrevUser();
    // The offer is skipped when the target is already followed, when the previous user record is
    // in the trial league, or when the stored ignore choice is set.
    if (InGamePvpResultManager::IsFollowTargetUser() || (prev && prev->IsTrialLeague()) ||
        FileManager::GetIgnoreFollow()) {
        JumpNextScene(isToNext);
        return;
    }
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->DeactivateUIs();
    SetScenarioActive(false);
    const Ref<UIInGamePvpFollow> follow = UIInGamePvpFollow::Instantiate(m_DialogOverwrap);
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    if (!follow || !global) {
        JumpNextScene(isToNext);
        return;
    }
    follow->Open(global->TargetUser(), global->TargetPvpStatusModel(), Bind(this, [this, isToNext](bool isIgnore) {
                     SetScenarioActive(true);
                     // Stored on each answer, so ticking the ignore choice here stops the offer in
                     // later league results.
                     FileManager::SetIgnoreFollow(isIgnore);
                     JumpNextScene(isToNext);
                 }));
}

bool UIInGamePvpResult::IsAfterTrialLeague() {
    const std::shared_ptr<UserModel>& prev = InGamePvpResultManager::GetPrevUser();
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    if (!prev || !prev->IsTrialLeague() || !global) return false;
    const UserLeagueRecordModel* record = global->GetUserLeagueRecordModel(RegionId::Tutorial);
    // Needs a running streak as well as two wins: 2 wins with a streak of 1 pass, while 5 wins
    // with a streak of 0 do not, nor does a single win.
    return record && record->winStreak != 0 && record->totalWin >= 2;
}

bool UIInGamePvpResult::IsAfterGroupLeague() {
    const std::shared_ptr<UserModel>& prev = InGamePvpResultManager::GetPrevUser();
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    // Compares the mode in the previous user record with the present one, so it holds only for the
    // result that moved the user from GROUP to REGION.
    return prev && prev->pvp && prev->pvp->leagueMode == LeagueMode::GROUP && global &&
           global->CurrentLeagueMode() == LeagueMode::REGION;
}

// The first matching rule wins, so the order is the priority. Friend matches and an unfinished
// tutorial come before the league states. A trial league that has just ended is tested before one
// still running, which jumps with a null param. A request from the rating to go on outranks the
// league events, and Main is what remains when no rule applies.
void UIInGamePvpResult::JumpNextScene(bool isToNext) {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    if (!m_IsPvp) return JumpHome(HomeAt(HomeDirectorState::Friend));
    if (!TutorialEnded()) return JumpHome(HomeAt(HomeDirectorState::Main));
    if (IsAfterTrialLeague()) return JumpHome(HomeAt(HomeDirectorState::LeagueOwner));
    if (global && global->User() && global->User()->IsTrialLeague()) return JumpHome(nullptr);
    if (IsAfterGroupLeague()) return JumpHome(HomeAt(HomeDirectorState::Map));
    if (isToNext) return JumpHome(HomeAt(HomeDirectorState::League));
    const TutorialId event = global ? global->PlayLeagueEventId() : TutorialId::None;
    if (event == TutorialId::SecondLeagueComplete) return JumpHome(HomeAt(HomeDirectorState::LeagueOwner));
    if (event != TutorialId::None) return JumpHome(HomeAt(HomeDirectorState::Map));
    JumpHome(HomeAt(HomeDirectorState::Main));
}

// The friend match's result.

void UIInGamePvpFriendResult::Setup() {
    QuietMatch();
    Play();
}

// Prepares the packs as the league's OnPushOK does, but takes the points from the coin detail and
// ends in OnEndCardAction. Fewer than 1 point, or no board, leads straight to the packs.
void UIInGamePvpFriendResult::PlaySpGet() {
    m_OnEndAction = Bind(this, [this] { OnEndCardAction(); });
    if (const Ref<GameScene> scene = GameScene::I()) m_SceneRootTransform = Ref<SceneObject>(scene->Object());
    if (const auto* packs = InGamePvpResultManager::GetCardPacks()) m_CardPackModels = *packs;
    m_UserCardPackModels = PairedUserPacks();
    InitCardPackGetAnim();
    const int point = InGamePvpResultManager::GetCoinDetailSpPoint();
    if (point < 1) {
        CardPackGet();
        return;
    }
    m_uiSpGet = MakeBoard(Object().Parent(), point, {});
    if (!m_uiSpGet) {
        CardPackGet();
        return;
    }
    if (HasCardSetOpener()) {
        // Only this animation is followed by the one-second pause of PacksAfterPause; the other
        // one goes to the packs at once.
        StartRoutine(m_uiSpGet->PlayAnimOpenAndCountUpEffect(Bind(this, [this] { StartRoutine(PacksAfterPause()); })));
    } else {
        StartRoutine(m_uiSpGet->PlayAnimOpenNotSetScoutMan(Bind(this, [this] { CardPackGet(); })));
    }
}

Routine UIInGamePvpFriendResult::PacksAfterPause() {
    co_await RealSeconds(1.0f);
    CardPackGet();
}

void UIInGamePvpFriendResult::OnEndCardAction() {
    // Stays empty unless scout points were earned and the answer gives a usable remaining count: 0
    // selects the end text, 3 the text with 3 filled in, and a negative count selects none. An
    // empty message skips the dialog and goes to the follow offer.
    std::string message;
    const std::shared_ptr<BattleFriendResultResponse>& result = InGamePvpResultManager::friendResult();
    if (InGamePvpResultManager::GetCoinDetailSpPoint() >= 1 && result && MessageManager::IsValid()) {
        if (result->incentiveRest == 0) {
            message = Text(MessageId::EVENT_FRIEND_MATCH_INCENTIVE_END);
        } else if (result->incentiveRest > 0) {
            message =
                MessageManager::I()->GetMessage(MessageId::EVENT_FRIEND_MATCH_INCENTIVE_REST, result->incentiveRest);
        }
    }
    const Ref<InGameUI> ui = InGameUI::I();
    const Ref<UIDialog> dialog = ui ? ui->CommonDialog() : nullptr;
    if (message.empty() || !dialog) {
        CheckFollow();
        return;
    }
    dialog->SetTemporaryLabelWhiteColor();
    dialog->Open(Text(MessageId::EVENT_FRIEND_MATCH_INCENTIVE_TITLE), message, UIDialog::Type::Ok,
                 Bind(this, [this](UIDialog::Result) { CheckFollow(); }));
}

void UIInGamePvpFriendResult::CheckFollow() {
    const Ref<InGameUI> ui = InGameUI::I();
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    if (InGamePvpResultManager::IsFollowTargetUser() || !ui || !global) {
        JumpHomeLeague();
        return;
    }
    SetScenarioActive(false);
    const Ref<UIInGamePvpFollow> follow = UIInGamePvpFollow::Instantiate(ui->Root2D());
    if (!follow) {
        JumpHomeLeague();
        return;
    }
    // The ignore toggle is hidden and the flag in the answer is dropped below, so a friend match
    // leaves the stored setting of the league offer unchanged.
    follow->ShowIgnoreToggle(false);
    follow->SetFollowMessage(InGamePvpResultManager::GetFollowMessage());
    follow->Open(global->TargetUser(), global->TargetPvpStatusModel(), Bind(this, [this](bool) {
                     SetScenarioActive(true);
                     JumpHomeLeague();
                 }));
}

void UIInGamePvpFriendResult::JumpHomeLeague() {
    JumpHome(nullptr);
}

}  // namespace Korvex
