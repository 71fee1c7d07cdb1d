/*
 * Plays one career game day as a state machine: PlayDay loads the result and draws which at-bats
 * are staged in full, then the states lead from a short wait through the scoreboard to the
 * statistics and back to Idle. The scoreboard state is a coroutine that walks half-innings by
 * m_CursorOnScore and suspends on m_IsBattingEnd and m_MotionSkip, which callbacks set. Taps
 * arrive through CareerManager's OnScreenClicked, where handlers are added for one phase and
 * removed when it ends. Stop is the common way out: it calls the completion callback, then enters
 * Idle.
 */
#include "src/outgame/career/screens/UICareerCalenderDailyResult.h"

#include <algorithm>
#include <deque>

#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Sprite.h"
#include "src/audio/SoundManager.h"
#include "src/core/fenra/Util.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/baseball/KTool.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/records/CareerSceneData.h"
#include "src/net/api/quest/CareerMessages.h"
#include "src/outgame/career/CareerCharaManager.h"
#include "src/outgame/career/CareerDataManager.h"
#include "src/outgame/career/CareerHelper.h"
#include "src/outgame/career/CareerManager.h"
#include "src/outgame/career/CareerUI.h"
#include "src/outgame/career/results/CareerExtension.h"
#include "src/outgame/career/screens/CareerScreenDepth.h"
#include "src/outgame/career/screens/UICareerBattingResultSlot.h"
#include "src/outgame/career/screens/UICareerCalenderScoreboard.h"
#include "src/outgame/career/screens/UIFinalBattingResultItem.h"
#include "src/outgame/career/stage/CareerHighAvatar.h"
#include "src/ui/animation/UISlideAnimationHelper.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/widgets/UIItemBase.h"

namespace Korvex {

REGISTER(UICareerCalenderDailyResult)

namespace {

constexpr const char* kFinalRowTemplate = "UIFinalBattingResultItem";
// The cut-in's and the statistics' positions in the screen's layout units.
constexpr float kCutInRest = 1000;
// The number drifts from 30 to -30, 60 units in all, while the cut-in around it stands at 0.
constexpr float kCutInNumberRest = 30;
constexpr float kCutInNumberEnd = -30;
constexpr float kCutInLeave = -1000;
constexpr float kFinalOut = 650;

template <class Id>
void PlaySe(Id key, float volume = 1) {
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(key, volume);
}

Ref<CareerCharaManager> Chara() {
    return CareerCharaManager::I();
}

}  // namespace

void UICareerCalenderDailyResult::Initialize() {
    m_TodayBattingRecords.assign(BattingMax, BattingRecord{});
    m_PlayerBattingIdx = 0;
    if (m_UIScoreboard) {
        m_UIScoreboard->Clear();
        m_UIScoreboard->Object().SetActive(true);
    }
    InitBattingNum();
    m_BattingResultArr.clear();
    for (int i = 0; i < FinalRows && m_FInalBattingResultGrid; ++i) {
        m_BattingResultArr.push_back(
            UIItemBase::InstantiateItem<UIFinalBattingResultItem>(m_FInalBattingResultGrid, kFinalRowTemplate));
    }
    InitFinalBattingResult();
    // Set directly and not through ChangeState, so no exit or entry work runs before the first
    // day.
    m_State = State::Idle;
}

bool UICareerCalenderDailyResult::IsPitcher() const {
    const Ref<CareerDataManager> data = CareerDataManager::I();
    return data && data->IsPitcher();
}

// Looks the slot up on first use and keeps it. The result can be null, as when CareerUI is absent,
// so BattingIntervate tests it. PlayDay drops the kept reference to force a fresh lookup for each
// day.
Ref<UICareerBattingResultSlot> UICareerCalenderDailyResult::Slot() {
    if (!m_UIResultSlot && CareerUI::I()) {
        m_UIResultSlot = CareerUI::I()->GetUI(CareerUI::UIType::CalendarBattleSlot).As<UICareerBattingResultSlot>();
    }
    return m_UIResultSlot;
}

// Rebuilds the state of the day in an order that matters: the result is stored before
// GenerateEffectRHE, which reads the player's side from it, and the counts and the lottery are
// ready before ChangeState starts the wait. The completion callback is held until Stop.
void UICareerCalenderDailyResult::PlayDay(CareerMatchResult dayResult, Action onComplete, bool /*skipAnimation*/) {
    Clear();
    m_UIResultSlot = nullptr;
    Slot();
    m_IntervationList.clear();
    m_DayResultData = std::move(dayResult);
    m_TodayBattingRecords = m_DayResultData.Records();
    // The server's at-bats are read by the index of the records, which stand in rising batting id.
    m_BattingDataList = m_DayResultData.BattingDataList();
    std::ranges::stable_sort(m_BattingDataList, {}, &BattingData::BattingId);
    // One flag for each at-bat, telling whether it was staged; IsInterVention reads them to see if
    // the day has shown none so far.
    m_PlayerIntervationArr.assign(m_BattingDataList.size(), false);
    m_SituationTypeDic = m_DayResultData.ScoreSituation();
    m_CallbackOnComplete = std::move(onComplete);
    m_CursorOnScore = 0;
    m_CursorEnd = m_DayResultData.TurnCount();
    m_PlayerBattingIdx = 0;
    InitBattingNum();
    InitFinalBattingResult();
    m_CurrentR = m_CurrentH = m_CurrentE = 0;
    m_CurrentEnemyR = m_CurrentEnemyH = m_CurrentEnemyE = 0;
    const Ref<CareerDataManager> data = CareerDataManager::I();
    if (data && data->CurrentPlayResponse()) {
        m_Overview = data->CurrentPlayResponse()->careerOverview;
        if (m_Overview) GenerateEffectRHE(*m_Overview);
    }
    LotteryIntervation(m_DayResultData.BattingDataList());
    if (m_UIScoreboard) m_UIScoreboard->ResetMatch(&m_DayResultData.Match().Model());
    ChangeState(State::WaitRoutine);
}

// Splits the overview's tables, indexed by side and then by inning, into counts for the player's
// club and for the other one. The arrays are zeroed first, so nothing of an earlier day stays in
// them.
void UICareerCalenderDailyResult::GenerateEffectRHE(const CareerOverviewModel& overview) {
    for (auto* counts : {&m_CountPlayerEffectR, &m_CountPlayerEffectH, &m_CountPlayerEffectE, &m_CountEnemyEffectR,
                         &m_CountEnemyEffectH, &m_CountEnemyEffectE}) {
        counts->fill(0);
    }
    const size_t mine = static_cast<size_t>(m_DayResultData.PlayerSide());
    // The sides serve as indices 0 and 1, so this gives the opposite one: 1 - 0 = 1 and 1 - 1 = 0.
    const size_t other = 1 - mine;
    // Both indices are checked, so a missing side or a row that ends early reads as 0.
    const auto at = [](const std::vector<std::vector<int>>& rows, size_t side, size_t inning) {
        return side < rows.size() && inning < rows[side].size() ? rows[side][inning] : 0;
    };
    for (size_t inning = 0; inning < InningMax; ++inning) {
        m_CountPlayerEffectR[inning] = at(overview.scoreList, mine, inning);
        m_CountPlayerEffectH[inning] = at(overview.hitList, mine, inning);
        m_CountPlayerEffectE[inning] = at(overview.errorList, mine, inning);
        m_CountEnemyEffectR[inning] = at(overview.scoreList, other, inning);
        m_CountEnemyEffectH[inning] = at(overview.hitList, other, inning);
        m_CountEnemyEffectE[inning] = at(overview.errorList, other, inning);
    }
}

// The better the condition, the likelier a draw in LotteryIntervation goes to the good at-bats. A
// value outside the cases gets 50, the same as Normal.
int UICareerCalenderDailyResult::IntervationRate(Career::Condition condition) {
    switch (condition) {
        case Career::Condition::Worst: return 30;
        case Career::Condition::Bad: return 40;
        case Career::Condition::Normal: return 50;
        case Career::Condition::Good: return 70;
        case Career::Condition::Great:
        case Career::Condition::Best: return 90;
    }
    return 50;
}

// Draws, INTERVATION_COUNT times, which of the day's at-bats are staged. Results are first split
// into good ones, judged by the pitcher's or the batter's standard, and the rest; each drawn id
// leaves its queue, so one entry is not drawn twice.
void UICareerCalenderDailyResult::LotteryIntervation(const std::vector<BattingData>& dataList) {
    const Career::Condition condition =
        CareerDataManager::I() ? CareerDataManager::I()->Condition() : Career::Condition::Normal;
    const int rate = IntervationRate(condition);
    const bool isPitcher = IsPitcher();
    std::vector<BattingData> good;
    std::vector<BattingData> other;
    for (const BattingData& data : dataList) {
        const Career::ResultTypeFuzzy fuzzy = Career::CareerExtension::ToFuzzyResult(data.BattingResultType, 0);
        const bool isGood =
            isPitcher ? Career::CareerExtension::IsPitcherGood(fuzzy) || Career::CareerExtension::IsPitcherGreat(fuzzy)
                      : Career::CareerExtension::IsBatterGood(fuzzy) || Career::CareerExtension::IsBatterGreat(fuzzy);
        (isGood ? good : other).push_back(data);
    }
    Fenra::Util::Shuffle(good);
    Fenra::Util::Shuffle(other);
    // The sort is stable, so the shuffle still decides between equals: with Rbi values 2, 0 and 2,
    // the two 2s come first, in random order.
    std::ranges::stable_sort(good, [](const BattingData& a, const BattingData& b) { return a.Rbi() > b.Rbi(); });
    std::deque<int> goodQueue;
    std::deque<int> otherQueue;
    for (const BattingData& data : good) goodQueue.push_back(data.BattingId);
    for (const BattingData& data : other) otherQueue.push_back(data.BattingId);
    for (int draw = 0; draw < INTERVATION_COUNT; ++draw) {
        const int value = KTool::Roll(100);
        std::deque<int>* queue = nullptr;
        // At a rate of 70, a roll of 69 asks for a good at-bat and a roll of 70 for one of the
        // rest. A good draw falls back to the rest when no good one is left, but not the other way
        // round.
        if (value < rate) {
            queue = !goodQueue.empty() ? &goodQueue : &otherQueue;
        } else {
            queue = &otherQueue;
        }
        // An empty queue uses up the draw, so fewer than INTERVATION_COUNT ids may be chosen.
        if (queue->empty()) continue;
        m_IntervationList.push_back(queue->front());
        queue->pop_front();
    }
}

// Returns copies, so the coroutine that walks them across its suspensions does not depend on
// m_TodayBattingRecords staying as it is.
std::vector<BattingRecord> UICareerCalenderDailyResult::GetMyRecords(int inning) const {
    std::vector<BattingRecord> records;
    for (const BattingRecord& record : m_TodayBattingRecords) {
        if (record.Inning == inning) records.push_back(record);
    }
    return records;
}

// The pointer leads into m_TodayBattingRecords and holds only until that vector is next assigned.
const BattingRecord* UICareerCalenderDailyResult::GetMyRecordById(int battingId) const {
    for (const BattingRecord& record : m_TodayBattingRecords) {
        if (record.Id == battingId) return &record;
    }
    return nullptr;
}

// An at-bat is staged if the lottery drew its id, or if the inning of the day's last record has
// come and nothing has been staged yet. The second rule lets a batter whose drawn at-bats have not
// come up still see one; once a flag is set, the list alone decides.
bool UICareerCalenderDailyResult::IsInterVention(const BattingRecord& record) const {
    if (!m_TodayBattingRecords.empty() && CursorInning() == m_TodayBattingRecords.back().Inning &&
        std::ranges::none_of(m_PlayerIntervationArr, [](bool staged) { return staged; })) {
        return true;
    }
    return std::ranges::find(m_IntervationList, record.Id) != m_IntervationList.end();
}

// Starts one at-bat and returns without waiting for it. An unstaged one calls onBattingEnd before
// returning and gives -1; a staged one gives its result as a number, and onBattingEnd travels on
// to BattingIntervate.
int UICareerCalenderDailyResult::ExecuteNextBatting(Action onBattingEnd, Callback<void(int)> onStartAnim,
                                                    const BattingRecord& record) {
    const bool isMyHalf = static_cast<int>(m_DayResultData.PlayerSide()) == m_CursorOnScore % 2;
    const bool isPitcher = IsPitcher();
    bool staged = false;
    if (isPitcher) {
        // For a pitcher the lottery is not asked: his records are staged in the other side's half
        // and passed over in his own.
        staged = !isMyHalf;
    } else if (isMyHalf) {
        // A home run is staged even when the lottery did not draw it.
        staged = IsInterVention(record) || InGameExtension::IsHomeRun(record.Result);
        if (static_cast<size_t>(m_PlayerBattingIdx) < m_PlayerIntervationArr.size()) {
            m_PlayerIntervationArr[static_cast<size_t>(m_PlayerBattingIdx)] = staged;
        }
    }
    if (!staged) {
        if (onBattingEnd) onBattingEnd();
        // Only a batter's own half opens a row and moves the index. The same records come by again
        // in the other half, where advancing would throw the count off.
        if (!isPitcher && isMyHalf && GetMyRecordById(record.Id)) {
            if (m_UIBattingResult) m_UIBattingResult->ShowSingleWithAnimation();
            ++m_PlayerBattingIdx;
        }
        return -1;
    }

    if (m_UIScoreboard) m_UIScoreboard->FlashTurn(m_CursorOnScore, 0, 0, 0);
    const float length = PlayBattingNum(m_PlayerBattingIdx + 1, static_cast<HomeAway>(m_CursorOnScore % 2));
    const BattingRecord* today = GetMyRecordById(record.Id);
    const BattingResultType result = today ? today->Result : record.Result;
    // Read before the index goes up below. It fits the record only because PlayDay sorted
    // m_BattingDataList into the records' order; an index past the end gives an empty BattingData.
    const size_t dataIndex = static_cast<size_t>(m_PlayerBattingIdx);
    const BattingData data = dataIndex < m_BattingDataList.size() ? m_BattingDataList[dataIndex] : BattingData{};
    const int battingId = record.Id;
    m_HandOver.Kill();
    // The hand-over waits for the cut-in to finish. It removes the skip handler itself, because
    // without a tap nothing else would, and taps meant for the slot would still reach OnSkipCutIn.
    m_HandOver = Engine::Tweens::DelayedCall(
        length, Bind(this, [this, battingId, onBattingEnd, onStartAnim, result, data] {
            if (CareerManager::IsValid()) {
                CareerManager::I()->OnScreenClicked.Remove(this, &UICareerCalenderDailyResult::OnSkipCutIn);
            }
            BattingIntervate(battingId, onBattingEnd, onStartAnim, result, data);
        }));
    if (CareerManager::IsValid()) {
        CareerManager::I()->OnScreenClicked.Add(this, &UICareerCalenderDailyResult::OnSkipCutIn);
    }
    ++m_PlayerBattingIdx;
    return static_cast<int>(result);
}

// Ends the cut-in and then completes the delayed hand-over, so BattingIntervate need not wait for
// the rest of the cut-in's time. The handler is removed between the two, before the slot takes
// over.
void UICareerCalenderDailyResult::OnSkipCutIn() {
    m_BattingNumSequesnce.Complete(false);
    if (CareerManager::IsValid()) {
        CareerManager::I()->OnScreenClicked.Remove(this, &UICareerCalenderDailyResult::OnSkipCutIn);
    }
    m_HandOver.Complete(true);
}

// Gives the at-bat to the slot, whose events release the waits in Co_PlayBatting: the finish event
// sets both flags, and the decide event passes the result to onStartAnim, which starts the
// character's motion.
void UICareerCalenderDailyResult::BattingIntervate(int battingId, Action onTurnEnd, Callback<void(int)> onStartAnim,
                                                   BattingResultType result, const BattingData& battingData) {
    const Ref<UICareerBattingResultSlot> slot = Slot();
    const BattingRecord* record = GetMyRecordById(battingId);
    if (!slot || !record) {
        // Nothing to stage: the record ends as an unstaged one would.
        m_MotionSkip = true;
        if (onTurnEnd) onTurnEnd();
        InitBattingNum();
        return;
    }
    const Career::ScoreSituationType situation = m_SituationTypeDic.Get(battingId, Career::ScoreSituationType::None);
    slot->SetData(*record, situation, std::move(onTurnEnd), battingData);
    slot->OnFinishEvent.Add(Bind(this, [this] {
        m_MotionSkip = true;
        m_IsBattingEnd = true;
    }));
    slot->OnDesideEvent.Add(Bind(this, [onStartAnim, result] {
        if (onStartAnim) onStartAnim(static_cast<int>(result));
    }));
    slot->Show();
    // The cut-in has ended at -1000 and goes back to 1000, ready for the next at-bat.
    InitBattingNum();
}

// Shows a pitcher the inning and its half, and a batter the number of his at-bat. The cut-in
// slides in, stays while the number drifts, and leaves: 0.2 + 0.5 + 0.2 = 0.9 seconds. That length
// is returned so the caller can time the hand-over; without the root it is 0.
float UICareerCalenderDailyResult::PlayBattingNum(int num, HomeAway side) {
    const bool isPitcher = IsPitcher();
    KuiTools::SetActive(m_BatterRootObj, !isPitcher);
    KuiTools::SetActive(m_PitcherRootObj, isPitcher);
    if (isPitcher) {
        // Two turns make an inning, counted from 1 on screen: turns 4 and 5 both give 3.
        KuiTools::SetSpriteName(m_PitchNumSprite, Format(FORMAT_BATTING_NUM, m_CursorOnScore / 2 + 1), true);
        KuiTools::SetSpriteName(m_PitchTurnSprite, Format(FORMAT_PITCH_TURN, side == HomeAway::AWAY ? "front" : "back"),
                                true);
    } else {
        KuiTools::SetSpriteName(m_BattingNumSprite, Format(FORMAT_BATTING_NUM, num), true);
    }
    // An earlier cut-in still running would pull the same objects against the new one.
    m_BattingNumSequesnce.Kill();
    if (!m_BattingNumRoot) return 0;
    Engine::Sequence sequence = Engine::Tweens::NewSequence().SetUnscaled();
    sequence.Append(Engine::Tweens::LocalMoveX(m_BattingNumRoot, 0, 0.2f).SetEase(Engine::Ease::InCubic));
    sequence.AppendCallback([] { PlaySe(SoundId::Career::CareerAuto_PlayTurn); });
    if (m_BattingNumFontRoot) {
        sequence.Append(Engine::Tweens::LocalMoveX(m_BattingNumFontRoot, kCutInNumberEnd, 0.5f));
    } else {
        // Keeps the cut-in at the same length when there is no number to move.
        sequence.AppendInterval(0.5f);
    }
    sequence.Append(Engine::Tweens::LocalMoveX(m_BattingNumRoot, kCutInLeave, 0.2f).SetEase(Engine::Ease::OutCubic));
    m_BattingNumSequesnce = sequence;
    return sequence.Duration();
}

void UICareerCalenderDailyResult::InitBattingNum() {
    if (m_BattingNumRoot) m_BattingNumRoot->SetLocalPosition(m_BattingNumRoot->LocalPosition().WithX(kCutInRest));
    if (m_BattingNumFontRoot) {
        m_BattingNumFontRoot->SetLocalPosition(m_BattingNumFontRoot->LocalPosition().WithX(kCutInNumberRest));
    }
}

// Parks the header, the today block and the rows at 650, where the slide-in starts from. The rows
// are switched off as well, and PlayFinalBattingResult passes over those still inactive once the
// data is set.
void UICareerCalenderDailyResult::InitFinalBattingResult() {
    for (const Ref<SceneObject>& block : {m_FinalBattingResultHeader, m_FinalBattingResultTodayRoot}) {
        if (block) block->SetLocalPosition(block->LocalPosition().WithX(kFinalOut));
    }
    for (const Ref<UIFinalBattingResultItem>& row : m_BattingResultArr) {
        if (!row) continue;
        row->Object().SetLocalPosition(row->Object().LocalPosition().WithX(kFinalOut));
        row->SetIsActive(false);
    }
}

// Fills the rows, slides them in and returns how long that takes, which times the end of the
// statistics' entrance. Header and grid take 0.3 seconds, each active row 0.1 and the closing
// pause 0.3, so six rows make 0.3 + 0.6 + 0.3 = 1.2.
float UICareerCalenderDailyResult::PlayFinalBattingResult() {
    InitFinalBattingResult();
    const bool isFirstGame = m_Overview && m_Overview->scheduleId == 2;
    const Ref<CareerDataManager> data = CareerDataManager::I();
    const std::shared_ptr<CareerSceneData> scene = data ? data->SceneData() : nullptr;
    const bool isPitcher = IsPitcher();
    // Both the new and the previous results are needed; if either is absent, the rows are given no
    // data.
    if (scene && scene->CharaResult && scene->PreCharaResult) {
        for (int i = 0; i < 6 && static_cast<size_t>(i) < m_BattingResultArr.size(); ++i) {
            const Ref<UIFinalBattingResultItem>& row = m_BattingResultArr[static_cast<size_t>(i)];
            if (!row) continue;
            // The statistics are taken by enum value from 1 on: row 0 shows value 1 and row 5
            // value 6, so value 0 has no row.
            if (isPitcher) {
                row->SetData(static_cast<Career::PitcherStatsType>(i + 1), *scene->CharaResult, *scene->PreCharaResult,
                             isFirstGame);
            } else {
                row->SetData(static_cast<Career::BatterStatsType>(i + 1), *scene->CharaResult, *scene->PreCharaResult,
                             isFirstGame);
            }
        }
    }
    Engine::Sequence sequence = Engine::Tweens::NewSequence().SetUnscaled();
    if (m_FinalBattingResultHeader) sequence.Append(Engine::Tweens::LocalMoveX(m_FinalBattingResultHeader, 0, 0.3f));
    if (m_FInalBattingResultGrid) sequence.Join(Engine::Tweens::LocalMoveX(m_FInalBattingResultGrid, 0, 0.3f));
    for (const Ref<UIFinalBattingResultItem>& row : m_BattingResultArr) {
        if (!row || !row->IsActive()) continue;
        sequence.Append(Engine::Tweens::LocalMoveX(Ref<SceneObject>(row->Object()), 0, 0.1f));
        sequence.AppendCallback([] { PlaySe(SoundId::UISE::BannerSlide); });
        // Runs while the sequence is being built, ahead of the row's own slide.
        row->Show();
    }
    sequence.AppendInterval(0.3f);
    m_FinalBattingResultSeq = sequence;
    return sequence.Duration();
}

// Starts the moves side by side and waits for none of them, so the callers go on at once.
void UICareerCalenderDailyResult::PlayBackFinalBattingResult() {
    for (const Ref<SceneObject>& block :
         {m_FinalBattingResultHeader, m_FInalBattingResultGrid, m_FinalBattingResultTodayRoot}) {
        if (block) Engine::Tweens::LocalMoveX(block, kFinalOut, 0.3f).SetUnscaled();
    }
    for (const Ref<UIFinalBattingResultItem>& row : m_BattingResultArr) {
        if (row && row->IsActive())
            Engine::Tweens::LocalMoveX(Ref<SceneObject>(row->Object()), kFinalOut, 0.1f).SetUnscaled();
    }
}

// Plays turns until the cursor, which Co_PlayTurn advances, reaches the day's turn count. A day
// without turns goes straight to onEnd.
Routine UICareerCalenderDailyResult::Co_PlaySoreBord(Action onEnd) {
    m_IsTurnEnd = true;
    while (m_CursorOnScore < m_CursorEnd) {
        m_IsTurnEnd = false;
        co_await Co_PlayTurn();
        if (m_UIScoreboard) m_UIScoreboard->OnEndTurn();
    }
    if (onEnd) onEnd();
}

// Plays one half-inning. Both halves of an inning walk the same records, as turns 4 and 5 both ask
// for inning 2, and ExecuteNextBatting tells by the half what to do with them.
Routine UICareerCalenderDailyResult::Co_PlayTurn() {
    co_await Seconds(IntervalOneTurn);
    for (BattingRecord record : GetMyRecords(m_CursorOnScore / 2)) {
        co_await Co_PlayBatting(std::move(record));
    }
    // Reads m_CursorOnScore, so it has to come before the increment.
    _ExecuteNextTurn();
    ++m_CursorOnScore;
    m_IsTurnEnd = true;
}

// Waits for the at-bat to end and then, if it was staged, for the character's motion. The record
// is taken by value so that it lives in the coroutine across both waits.
Routine UICareerCalenderDailyResult::Co_PlayBatting(BattingRecord record) {
    // Cleared before the call, because an unstaged at-bat sets it again before ExecuteNextBatting
    // returns; clearing it afterwards would leave the wait below stuck.
    m_IsBattingEnd = false;
    const int result = ExecuteNextBatting(
        Bind(this,
             [this] {
                 if (m_UIResultSlot) m_UIResultSlot->Hide();
                 m_IsBattingEnd = true;
             }),
        [](int value) {
            if (value >= 0 && Chara()) {
                Chara()->PlayResult(static_cast<BattingResultType>(value));
            }
        },
        record);
    co_await Until(Bind(this, [this] { return m_IsBattingEnd; }));
    if (result < 0) co_return;
    co_await Until(Bind(this, [this] { return m_MotionSkip || !Chara() || Chara()->IsActionAfterAnim(); }));
    // Left set, it would cut short the motion of the next staged at-bat.
    m_MotionSkip = false;
    if (Chara()) Chara()->PlayPose();
}

// Puts a finished half-inning on the board. The runs come from the day's result and the H and E
// figures from the per-inning counts; they are added to the totals of the side whose half it is,
// and the new totals are shown.
void UICareerCalenderDailyResult::_ExecuteNextTurn() {
    const int turn = m_CursorOnScore;
    const int runs = m_DayResultData.GetScore(turn);
    const bool isSayonara = turn + 1 >= m_CursorEnd && m_Overview && m_Overview->IsSayonara();
    if (m_UIScoreboard) m_UIScoreboard->PlayTurn(turn, runs, isSayonara);
    // Turn 7 gives 7 / 2 = 3; the clamp keeps the index inside the arrays however many turns a
    // game has.
    const size_t inning = static_cast<size_t>(std::clamp(turn / 2, 0, InningMax - 1));
    const HomeAway mine = m_DayResultData.PlayerSide();
    if (static_cast<int>(mine) == turn % 2) {
        m_CurrentR += runs;
        m_CurrentH += m_CountPlayerEffectH[inning];
        m_CurrentE += m_CountPlayerEffectE[inning];
        if (m_UIScoreboard) m_UIScoreboard->PlayRHE(mine, m_CurrentR, m_CurrentH, m_CurrentE);
    } else {
        m_CurrentEnemyR += runs;
        m_CurrentEnemyH += m_CountEnemyEffectH[inning];
        m_CurrentEnemyE += m_CountEnemyEffectE[inning];
        const HomeAway other = mine == HomeAway::HOME ? HomeAway::AWAY : HomeAway::HOME;
        if (m_UIScoreboard) m_UIScoreboard->PlayRHE(other, m_CurrentEnemyR, m_CurrentEnemyH, m_CurrentEnemyE);
    }
}

// Leaves the old state, records the new one, then enters it. Entering may call ChangeState again,
// as PlayResult and End do, so m_State must already be set and the entry has to stay the last
// step.
void UICareerCalenderDailyResult::ChangeState(State state) {
    OnExitState(m_State);
    m_State = state;
    OnEnterState(state);
}

// Lets the next tap move to the given state. Disabling first takes out an earlier registration, so
// one tap does not run OnTap twice.
void UICareerCalenderDailyResult::EnableChangeState(State state) {
    DisableChangeState();
    m_TapAction = state;
    if (CareerManager::IsValid()) CareerManager::I()->OnScreenClicked.Add(this, &UICareerCalenderDailyResult::OnTap);
}

void UICareerCalenderDailyResult::DisableChangeState() {
    if (CareerManager::IsValid()) CareerManager::I()->OnScreenClicked.Remove(this, &UICareerCalenderDailyResult::OnTap);
    m_TapAction.reset();
}

void UICareerCalenderDailyResult::OnTap() {
    if (!m_TapAction) return;
    // Copied out first, because DisableChangeState empties m_TapAction.
    const State next = *m_TapAction;
    DisableChangeState();
    ChangeState(next);
}

// The first tap on the statistics finishes their slide-in. Completing the delayed call also arms
// OnTap for State::End, so leaving the screen takes a second tap.
void UICareerCalenderDailyResult::OnTapSub() {
    if (CareerManager::IsValid()) {
        CareerManager::I()->OnScreenClicked.Remove(this, &UICareerCalenderDailyResult::OnTapSub);
    }
    m_TapSubAction = false;
    m_FinalBattingResultSeq.Complete(true);
    m_FinalBattingResultEnd.Complete(true);
}

void UICareerCalenderDailyResult::OnEnterState(State state) {
    switch (state) {
        case State::Idle:
            // Cuts off the coroutine, the hand-over and the cut-in, so a day stopped half-way does
            // not carry on behind Idle.
            m_Scoreboard.Stop();
            m_HandOver.Kill();
            m_BattingNumSequesnce.Kill();
            if (CareerManager::IsValid()) {
                CareerManager::I()->OnScreenClicked.Remove(this, &UICareerCalenderDailyResult::OnSkipCutIn);
            }
            break;
        case State::WaitRoutine:
            if (Chara()) Chara()->PlayBoxIn({});
            // The scoreboard starts on a tap or on the timer, whichever comes first; OnExitState
            // cancels the other, so it starts once.
            EnableChangeState(State::PlayScoreboard);
            m_WaitTween =
                Engine::Tweens::DelayedCall(WAIT_SECONDS, Bind(this, [this] { ChangeState(State::PlayScoreboard); }));
            break;
        case State::PlayScoreboard:
            if (Chara()) Chara()->PlayPose();
            // The rows take the records by reference and may change them, so they are filled
            // before the routine below makes its copies.
            if (m_UIBattingResult) m_UIBattingResult->SetData(m_TodayBattingRecords);
            m_Scoreboard = StartRoutine(Co_PlaySoreBord(Bind(this, [this] {
                if (m_UIScoreboard) m_UIScoreboard->OnEndTurn();
                ChangeState(State::PlayResult);
            })));
            break;
        case State::PlayResult:
            if (m_UIScoreboard)
                m_UIScoreboard->PlayResult(m_DayResultData.PlayerSide(), m_DayResultData.WinTeam(), false);
            if (Chara()) Chara()->PlayIdle();
            // This state shows the winner and passes on within the same call; nothing waits in it.
            ChangeState(State::BattingResult);
            break;
        case State::BattingResult: {
            if (Chara()) {
                Chara()->SetPlayCameraResult();
                if (const Ref<CareerHighAvatar> avatar = Chara()->MyCharacter()) avatar->SetFootOnSoil();
            }
            const Ref<CareerDataManager> data = CareerDataManager::I();
            const std::shared_ptr<CareerSceneData> scene = data ? data->SceneData() : nullptr;
            if (scene && scene->CharaResult && scene->PreCharaResult) {
                CareerHelper::PlayMotionByCharaResult(*scene->CharaResult, *scene->PreCharaResult, IsPitcher());
            }
            if (m_UIBattingResult) m_UIBattingResult->Clear();
            // Stays true while the slide-in runs, and tells the delayed call and OnExitState
            // whether OnTapSub still has to be removed.
            m_TapSubAction = true;
            if (CareerManager::IsValid()) {
                CareerManager::I()->OnScreenClicked.Add(this, &UICareerCalenderDailyResult::OnTapSub);
            }
            const float length = PlayFinalBattingResult();
            m_FinalBattingResultEnd = Engine::Tweens::DelayedCall(
                length, Bind(this, [this] {
                    if (m_TapSubAction && CareerManager::IsValid()) {
                        CareerManager::I()->OnScreenClicked.Remove(this, &UICareerCalenderDailyResult::OnTapSub);
                    }
                    m_TapSubAction = false;
                    EnableChangeState(State::End);
                }));
            break;
        }
        case State::End:
            PlayBackFinalBattingResult();
            Stop();
            break;
        default: break;
    }
}

// Drops the pending tap on every change, so a tap armed for one state cannot act in another, then
// undoes what the old state alone had set up.
void UICareerCalenderDailyResult::OnExitState(State state) {
    DisableChangeState();
    switch (state) {
        case State::WaitRoutine:
            m_WaitTween.Kill();
            if (Chara() && Chara()->CharacterRoot()) {
                const Ref<SceneObject> root = Chara()->CharacterRoot();
                root->SetLocalPosition(root->LocalPosition().WithY(0));
            }
            break;
        case State::BattingResult:
            if (m_TapSubAction && CareerManager::IsValid()) {
                CareerManager::I()->OnScreenClicked.Remove(this, &UICareerCalenderDailyResult::OnTapSub);
            }
            m_TapSubAction = false;
            break;
        default: break;
    }
}

// Ends the day from whatever state it is in. The callback is taken out of the member before it
// runs, so a Stop reached from inside it, or a later Hide, does not call it again.
void UICareerCalenderDailyResult::Stop() {
    if (m_CallbackOnComplete) {
        const Action callback = std::move(m_CallbackOnComplete);
        m_CallbackOnComplete = nullptr;
        callback();
    }
    ChangeState(State::Idle);
}

void UICareerCalenderDailyResult::Hide() {
    // Comes first so that a screen hidden in mid-day still reports its completion.
    Stop();
    KuiPanel::Hide();
}

void UICareerCalenderDailyResult::Clear() {
    if (m_UIScoreboard) m_UIScoreboard->Clear();
    if (m_UIBattingResult) m_UIBattingResult->Clear();
}

// Only the scoreboard's slide is waited for: its helper receives onComplete, while the other
// helpers just start. Without that helper onComplete runs at once.
void UICareerCalenderDailyResult::OpenWithAnimation(Action onComplete) {
    for (const Ref<UISlideAnimationHelper>& helper : m_UISlideAnimationHelpers) {
        if (helper) helper->Open(false);
    }
    if (!m_ScoreboardAnimationHelper) {
        if (onComplete) onComplete();
        return;
    }
    m_ScoreboardAnimationHelper->SetType(UISlideAnimationHelper::Type::Right);
    m_ScoreboardAnimationHelper->OpenFromHidePosition(std::move(onComplete));
}

// Slides the helpers and the statistics out. The immediate flag reaches only the scoreboard's
// helper.
void UICareerCalenderDailyResult::CloseWithAnimation(Action onComplete, bool immediate, bool isInit) {
    for (const Ref<UISlideAnimationHelper>& helper : m_UISlideAnimationHelpers) {
        if (helper) helper->Close(false);
    }
    PlayBackFinalBattingResult();
    // Clearing waits for the scoreboard's slide, so the contents do not vanish on the way out, and
    // it comes before onComplete, so it cannot wipe what that callback sets up.
    Action done = Bind(this, [this, onComplete, isInit] {
        if (isInit) Clear();
        if (onComplete) onComplete();
    });
    if (!m_ScoreboardAnimationHelper) return done();
    m_ScoreboardAnimationHelper->SetType(UISlideAnimationHelper::Type::Left);
    m_ScoreboardAnimationHelper->Close(std::move(done), immediate);
}

void UICareerCalenderDailyResult::SetDepth(int depth) {
    // Taken before the base call changes the depth: going from 10 to 15 shifts the nested panels
    // by 5, which keeps their distance from this one.
    const int delta = depth - Depth();
    KuiPanel::SetDepth(depth);
    if (m_Panel) ShiftNestedPanels(Object(), m_Panel, delta);
}

}  // namespace Korvex
