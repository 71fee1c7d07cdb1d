/*
 * Shows one at-bat's known result as a spinning reel with decoys around it. SetData resets the
 * last play, fills the reel and the caption columns and picks the effects; Show then opens the
 * reel and starts the states Reel, Breaking, Stop, After and End. Timers and screen taps both move
 * the states on through ChangeState, while OnUpdate ends Breaking when the chosen item crosses the
 * stop line. Braking does not decide the outcome: it writes the real result into an item that is
 * still to arrive. The finish event is raised on entering End.
 */
#include "src/outgame/career/screens/UICareerBattingResultSlot.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/layout/CenterOnChild.h"
#include "engine/widgets/layout/ScrollView.h"
#include "engine/widgets/layout/WrapContent.h"
#include "src/audio/SoundManager.h"
#include "src/core/text/MessageManager.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/baseball/KTool.h"
#include "src/outgame/career/CareerDataManager.h"
#include "src/outgame/career/CareerHelper.h"
#include "src/outgame/career/CareerManager.h"
#include "src/outgame/career/CareerUI.h"
#include "src/outgame/career/screens/CareerScreenDepth.h"
#include "src/outgame/career/screens/UICareerCalenderDailyResult.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UICareerBattingResultSlot)

namespace {

using F = Career::ResultTypeFuzzy;
using Effect = CareerEffect::EffectType;

// Serves both as the opening tween's length and as the delay before the reel starts, so the reel
// starts turning when it is fully open.
constexpr float kOpenSeconds = 0.3f;
constexpr float kTapDelay = 0.3f;
constexpr float kStopWait = 1;
constexpr float kTickSeconds = 0.1f;
constexpr float kTickVolume = 0.5f;
constexpr float kStopVolume = 0.7f;
constexpr float kCloseSeconds = 0.3f;
constexpr float kFlySeconds = 0.3f;
constexpr float kFlyScale = 0.45f;
constexpr int kResultEffectOffset = 3;
constexpr int kLabelEffectOffset = 9;
constexpr const char* kEmptyColumn = "----";

// The result classes of each role's great, good and miss captions, in the order their decoys are drawn from.
constexpr std::array kBatterGreat{F::HomeRunSolo, F::HomeRunDouble, F::HomeRunTriple, F::HomeRunFull};
constexpr std::array kBatterGood{F::SingleHit, F::DoubleHit,   F::TripleHit, F::SacrificeFly,
                                 F::FourBall,  F::BuntSuccess, F::Error};
constexpr std::array kBatterMiss{F::InFieldFly,     F::InFieldGrounder, F::OutFieldFly, F::StrileOutMiss,
                                 F::StrileOutWhiff, F::DoublePlay,      F::FallFly};
// The pitcher's lists sort the same eighteen classes from the other side: a double play is a miss
// for the batter and great for the pitcher. Each class stands in exactly one list per role, which
// the counts and captions in FillItems rely on.
constexpr std::array kPitcherGreat{F::DoublePlay, F::StrileOutMiss, F::StrileOutWhiff};
constexpr std::array kPitcherGood{F::FallFly, F::InFieldFly, F::OutFieldFly, F::InFieldGrounder};
constexpr std::array kPitcherMiss{F::SingleHit,     F::DoubleHit,     F::TripleHit,  F::SacrificeFly,
                                  F::FourBall,      F::BuntSuccess,   F::Error,      F::HomeRunSolo,
                                  F::HomeRunDouble, F::HomeRunTriple, F::HomeRunFull};

// Copies the list in order without the given class. A class that is not in the list leaves the
// copy complete.
template <size_t N>
std::vector<F> Without(const std::array<F, N>& list, F type) {
    std::vector<F> out;
    for (const F entry : list) {
        if (entry != type) out.push_back(entry);
    }
    return out;
}

template <size_t N>
bool Holds(const std::array<F, N>& list, F type) {
    return std::ranges::find(list, type) != list.end();
}

template <class Id>
void PlaySe(Id key, float volume = 1) {
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(key, volume);
}

// The key doubles as the fallback text, so a missing message shows its key.
std::string Message(const std::string& key) {
    return MessageOr(key, key);
}

}  // namespace

void UICareerBattingResultSlot::Initialize() {
    // The instance id keeps the tween id unique, so that KillId in AfterStopMove leaves another
    // slot's tweens alone.
    m_TweenerId = Format("{0}_{1}", Object().Name(), Object().InstanceId());
    // The slip multiplies the speed at each update while braking. From 0.4 the first step gives
    // 0.02, which is raised to the minimum of 0.1, so the reel drops to its slowest speed in one
    // update.
    m_FixedSpeedSlip = 0.05f;
    m_ScrollSpeedMin = 0.1f;
    m_FixedScrollSpeed = 0.4f;
    // Keeps OnUpdate from scrolling before StartSlot has run.
    m_IsStop = true;
    // Both roots start closed with a width of zero. Show opens the scroll root, and AfterStopMove
    // opens the result root for a batter.
    if (m_ResultRoot) m_ResultRoot->SetLocalScale({0, 1, 1});
    if (m_ScrollRoot) m_ScrollRoot->SetLocalScale({0, 1, 1});
    if (m_SlotGrid) m_CenterOnChild = m_SlotGrid->GetComponent<Engine::CenterOnChild>();
    KuiTools::SetActive(m_UIExplanation, false);
    // The first item carries the real result until the reel brakes; decoys fill the items after
    // it.
    m_MainSlotItem = m_SlotItemList.empty() ? nullptr : m_SlotItemList.front();
    m_prevSlotItemVelList.assign(m_SlotItemList.size(), 0.0f);
    if (m_SlotScroll) {
        // Remembers where the reel and its clipping started, for Clear to restore after a play has
        // scrolled them.
        m_ScrollHome = m_SlotScroll->Object().LocalPosition();
        if (m_SlotScroll->GetPanel()) m_ClipHome = m_SlotScroll->GetPanel()->ClipOffset();
    }
}

// Counts as a batter when there is no career data.
bool UICareerBattingResultSlot::IsPitcher() const {
    const Ref<CareerDataManager> data = CareerDataManager::I();
    return data && data->IsPitcher();
}

// Looked up on first use and then kept. It stays null while the UI cannot supply the screen, so
// callers test it.
Ref<UICareerCalenderDailyResult> UICareerBattingResultSlot::DailyResult() {
    if (!m_UIResult && CareerUI::I()) {
        m_UIResult = CareerUI::I()->GetUI(CareerUI::UIType::CalenderDailyResult).As<UICareerCalenderDailyResult>();
    }
    return m_UIResult;
}

void UICareerBattingResultSlot::SetData(BattingRecord record, Career::ScoreSituationType scoreSituation,
                                        Action onFinish, const BattingData& data) {
    DailyResult();
    // Must come before the finish handler is added, because it clears both events. Handlers for
    // OnDesideEvent likewise have to be added after SetData.
    InitOnePlay();
    m_Record = std::move(record);
    const Career::Condition condition =
        CareerDataManager::I() ? CareerDataManager::I()->Condition() : Career::Condition::Normal;
    KuiTools::SetSpriteName(m_ConditionIconSprite, CareerHelper::ConditionIconString(condition));
    KuiTools::SetSpriteName(m_ConditionTextSprite, CareerHelper::ConditionTextSpriteString(condition), true);
    if (onFinish) OnFinishEvent.Add(std::move(onFinish));
    // The class depends on the runs batted in as well as the result. It must be set before
    // FillItems, which leaves this class out of the decoys.
    m_TypeFuzzy = Career::CareerExtension::ToFuzzyResult(m_Record.Result, m_Record.Rbi);
    if (m_UIResultItem) m_UIResultItem->SetData(m_Record.Result, m_Record);
    m_mainResult = m_Record.Result;
    FillItems(data);
    GenerateEffect(m_Record, scoreSituation);
}

void UICareerBattingResultSlot::InitOnePlay() {
    if (m_ResultRoot) {
        m_ResultRoot->SetLocalScale({0, 1, 1});
        m_ResultRoot->SetLocalPosition(Vector3::Zero);
    }
    if (m_ScrollRoot) m_ScrollRoot->SetLocalScale({0, 1, 1});
    for (const Ref<Engine::Sprite>& sprite : m_ConditionSprites) KuiTools::SetAlpha(sprite, 1);
    if (CareerEffect::IsValid() && CareerEffect::I()->EffectMapping()) {
        // Effects of the last play may still be showing, so they are hidden before their types are
        // forgotten.
        for (Effect* type : {&m_Effect1Type, &m_Effect2Type, &m_Effect3Type}) {
            if (*type != Effect::None) CareerEffect::I()->EffectMapping()->Hide(*type);
            *type = Effect::None;
        }
    } else {
        m_Effect1Type = m_Effect2Type = m_Effect3Type = Effect::None;
    }
    OnDesideEvent.Clear();
    OnFinishEvent.Clear();
    // Every caption starts as a placeholder; FillItems overwrites as many as it has classes for.
    for (const auto* column : {&m_GreatSuccessLabels, &m_SuccessLabels, &m_MissLabels}) {
        for (const Ref<Engine::Label>& label : *column) KuiTools::SetLabelText(label, kEmptyColumn);
    }
}

const std::array<int, 3>& UICareerBattingResultSlot::GetResultMap(float hitRate) {
    // The rate is spread over the steps before rounding, so that the steps' edges fall on whole tenths exactly.
    const float scaled =
        Math::Clamp((hitRate - MIN_RATE) * MAP_COUNT / (MAX_RATE - MIN_RATE), 0.0f, static_cast<float>(MAP_COUNT));
    // Rounding goes to the nearest step, so a scaled 0.4 takes row 0 and 0.5 takes row 1. MAX_RATE
    // scales to MAP_COUNT, one past the last row, and the clamp brings it back. Rates outside the
    // range use the first or last row.
    const int step = std::clamp(static_cast<int>(std::round(scaled)), 0, MAP_COUNT - 1);
    return RATE_MAP[static_cast<size_t>(step)];
}

// Builds the reel and the three caption columns around the real result. The row gives the number
// of great, good and miss entries from the batter's side, so a pitcher reads it in reverse. The
// real result takes one place in its own column. With a row of 1, 3, 4 and a batter's single, it
// draws 1 great, 2 good and 4 misses, which makes 8 entries with the single.
void UICareerBattingResultSlot::FillItems(const BattingData& data) {
    const bool isPitcher = IsPitcher();
    if (m_MainSlotItem) m_MainSlotItem->SetData(m_mainResult, isPitcher, m_Record.Rbi);
    // The item that stopped on the line had its label hidden in the Stop state, so it is shown
    // again for the new play.
    if (m_targetItem) m_targetItem->SetActiveLabel(true);
    if (m_MainSlotItem) m_MainSlotItem->SetActiveLabel(true);

    const std::array<int, 3>& row = GetResultMap(data.HitRate);
    std::vector<F> great = isPitcher ? Without(kPitcherGreat, m_TypeFuzzy) : Without(kBatterGreat, m_TypeFuzzy);
    std::vector<F> good = isPitcher ? Without(kPitcherGood, m_TypeFuzzy) : Without(kBatterGood, m_TypeFuzzy);
    std::vector<F> miss = isPitcher ? Without(kPitcherMiss, m_TypeFuzzy) : Without(kBatterMiss, m_TypeFuzzy);
    int greatCount = isPitcher ? row[2] : row[0];
    const int goodCount =
        row[1] - ((isPitcher ? Holds(kPitcherGood, m_TypeFuzzy) : Holds(kBatterGood, m_TypeFuzzy)) ? 1 : 0);
    int missCount = isPitcher ? row[0] : row[2];
    if (isPitcher ? Holds(kPitcherGreat, m_TypeFuzzy) : Holds(kBatterGreat, m_TypeFuzzy)) --greatCount;
    if (isPitcher ? Holds(kPitcherMiss, m_TypeFuzzy) : Holds(kBatterMiss, m_TypeFuzzy)) --missCount;

    std::vector<int> decoys;
    // Draws without putting back, so no class appears twice among the decoys. It ends early when
    // the candidates run out, and a count of -1, left when the real result's column had 0 in the
    // row, draws nothing.
    const auto draw = [&decoys](std::vector<F>& candidates, int count) {
        for (int i = 0; i < count && !candidates.empty(); ++i) {
            const size_t pick = static_cast<size_t>(KTool::Roll(static_cast<uint32_t>(candidates.size())));
            decoys.push_back(static_cast<int>(candidates[pick]));
            candidates.erase(candidates.begin() + static_cast<ptrdiff_t>(pick));
        }
    };
    draw(great, greatCount);
    draw(good, goodCount);
    draw(miss, missCount);
    // Mixes the three groups, which would otherwise follow one another on the reel.
    KTool::ShuffleList(decoys);
    // Decoys start at the second item because the first holds the real result. Decoys beyond the
    // last item stay off the reel but are still captioned below.
    for (size_t i = 0; i < decoys.size() && i + 1 < m_SlotItemList.size(); ++i) {
        if (m_SlotItemList[i + 1]) m_SlotItemList[i + 1]->SetData(static_cast<F>(decoys[i]), isPitcher);
    }

    // Added after the reel is filled, so that the real result joins the captions without appearing
    // twice on the reel.
    decoys.push_back(static_cast<int>(m_TypeFuzzy));
    std::array<size_t, 3> used{};
    for (const int entry : decoys) {
        const F type = static_cast<F>(entry);
        const bool isGreat = isPitcher ? Holds(kPitcherGreat, type) : Holds(kBatterGreat, type);
        const bool isGood = isPitcher ? Holds(kPitcherGood, type) : Holds(kBatterGood, type);
        // Anything that is neither great nor good goes to the miss column.
        const size_t column = isGreat ? 0 : isGood ? 1 : 2;
        const std::vector<Ref<Engine::Label>>& labels = column == 0   ? m_GreatSuccessLabels
                                                        : column == 1 ? m_SuccessLabels
                                                                      : m_MissLabels;
        // A full column drops further captions. The key uses the class number with two digits, so
        // class 7 reads RESULT_LONGNAME_07.
        if (used[column] >= labels.size()) continue;
        KuiTools::SetLabelText(labels[used[column]++], Message(Format("RESULT_LONGNAME_{0:D2}", entry)));
    }
}

// Returns the captions in the order great, good, miss. A null label gives an empty text, so that
// positions still match the label lists.
std::array<std::vector<std::string>, 3> UICareerBattingResultSlot::ColumnTexts() const {
    std::array<std::vector<std::string>, 3> texts;
    const std::array columns{&m_GreatSuccessLabels, &m_SuccessLabels, &m_MissLabels};
    for (size_t column = 0; column < columns.size(); ++column) {
        for (const Ref<Engine::Label>& label : *columns[column]) texts[column].push_back(label ? label->Text() : "");
    }
    return texts;
}

// Chooses up to three label effects without showing them: the score situation, the kind of hit and
// the runs batted in. AfterStopMove plays them in that order for a batter.
void UICareerBattingResultSlot::GenerateEffect(const BattingRecord& record, Career::ScoreSituationType scoreSituation) {
    using Situation = Career::ScoreSituationType;
    switch (scoreSituation) {
        case Situation::Reverse: m_Effect1Type = Effect::SlotStopReverse; break;
        case Situation::Even: m_Effect1Type = Effect::SlotStopTie; break;
        case Situation::Winning: m_Effect1Type = Effect::SlotStopWinning; break;
        case Situation::First: m_Effect1Type = Effect::SlotStopFirst; break;
        default: m_Effect1Type = Effect::None; break;
    }
    const bool isHomeRun = InGameExtension::IsHomeRun(record.Result);
    // A hit that brings no run in gets no second label. Home runs are left to the next branch,
    // which names them by their runs.
    if (InGameExtension::IsHit(record.Result) && !isHomeRun && record.Rbi >= 1) {
        m_Effect2Type = Effect::SlotStopTimely;
    } else if (isHomeRun) {
        switch (record.Rbi) {
            case 1: m_Effect2Type = Effect::SlotStopSolo; break;
            case 2: m_Effect2Type = Effect::SlotStopDouble; break;
            case 3: m_Effect2Type = Effect::SlotStopTriple; break;
            default: m_Effect2Type = Effect::SlotStopHomerun; break;
        }
    } else {
        m_Effect2Type = Effect::None;
    }
    // Counts on from SlotStop1Point, so 3 runs give the value two after it. The four point effects
    // must therefore stay consecutive in the enum, and run counts outside 1 to 4 give no label.
    m_Effect3Type = record.Rbi >= 1 && record.Rbi <= 4
                        ? static_cast<Effect>(static_cast<int>(Effect::SlotStop1Point) + record.Rbi - 1)
                        : Effect::None;
}

void UICareerBattingResultSlot::Show() {
    KuiPanel::Show();
    if (m_ScrollRoot) Engine::Tweens::Scale(m_ScrollRoot, Vector3::One, kOpenSeconds).SetUnscaled();
    // Drops a timer left from an earlier Show, so that the reel is not started twice.
    m_WaitTween.Kill();
    m_WaitTween = Engine::Tweens::DelayedCall(kOpenSeconds, Bind(this, [this] { ChangeState(State::Reel); }));
}

// The button does not change the state itself. It goes to the manager, whose OnScreenClicked event
// the states listen to while a tap is allowed.
void UICareerBattingResultSlot::OnPushStop() {
    if (CareerManager::IsValid()) CareerManager::I()->OnClickScreen();
}

// The old state is left first, which removes its tap handler and timers before the new state sets
// up its own.
void UICareerBattingResultSlot::ChangeState(State state) {
    OnExitState(m_CurrentState);
    m_CurrentState = state;
    OnEnterState(state);
}

// Allows one tap to lead to the given state. Removing the handler first keeps it registered once,
// however often this is called.
void UICareerBattingResultSlot::EnableChangeState(State state) {
    DisableChangeState();
    m_TapAction = state;
    if (CareerManager::IsValid()) CareerManager::I()->OnScreenClicked.Add(this, &UICareerBattingResultSlot::OnTap);
}

void UICareerBattingResultSlot::DisableChangeState() {
    if (CareerManager::IsValid()) CareerManager::I()->OnScreenClicked.Remove(this, &UICareerBattingResultSlot::OnTap);
    m_TapAction.reset();
}

void UICareerBattingResultSlot::OnTap() {
    if (!m_TapAction) return;
    // Copied before DisableChangeState resets it.
    const State next = *m_TapAction;
    DisableChangeState();
    ChangeState(next);
}

void UICareerBattingResultSlot::OnEnterState(State state) {
    switch (state) {
        case State::Reel:
            StartSlot();
            // This timer only allows the tap, 0.3 seconds after the start. No timer here ends the
            // Reel state, so the reel turns until it is tapped.
            m_WaitTween =
                Engine::Tweens::DelayedCall(kTapDelay, Bind(this, [this] { EnableChangeState(State::Breaking); }));
            break;
        // No tap is accepted while braking; OnUpdate moves on to Stop.
        case State::Breaking: StopSlot(); break;
        case State::Stop: {
            m_targetItem = m_replacedSlotItem;
            m_IsStop = true;
            if (m_SlotScroll) m_SlotScroll->SetEnabled(false);
            PlaySe(SoundId::Career::SlotStop, kStopVolume);
            if (m_targetItem) m_targetItem->SetActiveLabel(false);
            m_CurrentEffect = CareerHelper::GetEffectTypeBySlot(m_TypeFuzzy, IsPitcher());
            if (m_CurrentEffect != Effect::None && CareerEffect::IsValid()) {
                const Ref<Engine::Sprite> sprite =
                    m_ScrollRoot ? m_ScrollRoot->GetComponentInChildren<Engine::Sprite>() : nullptr;
                CareerEffect::I()->CreateEffect(m_Panel, m_EffectRoot, m_CurrentEffect, kResultEffectOffset, sprite);
            }
            OnDesideEvent.Raise();
            // A tap or the one-second timer leads to After, whichever comes first. Leaving Stop
            // cancels the other.
            EnableChangeState(State::After);
            m_WaitTween = Engine::Tweens::DelayedCall(kStopWait, Bind(this, [this] { ChangeState(State::After); }));
            break;
        }
        case State::After: {
            EnableChangeState(State::End);
            // Reopens the closing step for this play. It must be cleared before the timer or a tap
            // can leave the state.
            m_IsClosed = false;
            const float length = AfterStopMove();
            // The timer lasts as long as the closing animation. ChangeState calls ClosingStep
            // again through OnExitState, where m_IsClosed makes the second call do nothing.
            m_AfterMoveTween = Engine::Tweens::DelayedCall(length, Bind(this, [this] {
                                                               ClosingStep();
                                                               ChangeState(State::End);
                                                           }));
            break;
        }
        case State::End: OnFinishEvent.Raise(); break;
        default: break;
    }
}

void UICareerBattingResultSlot::OnExitState(State state) {
    DisableChangeState();
    switch (state) {
        case State::Reel:
        case State::Stop: m_WaitTween.Kill(); break;
        case State::After:
            // A tap can leave After in mid-animation. The timer is killed so that End is not
            // entered twice, the sequence is brought to its end, and the closing step still runs.
            m_AfterMoveTween.Kill();
            m_AfterMoveSequence.Complete(true);
            ClosingStep();
            break;
        default: break;
    }
}

void UICareerBattingResultSlot::StartSlot() {
    // A slip of 1 keeps the speed constant until StopSlot lowers it. Clearing the replaced item
    // keeps OnUpdate from looking for a stop during the spin.
    m_ScrollSpeed = m_FixedScrollSpeed;
    m_ScrollSpeedSlip = 1;
    if (m_SlotScroll) m_SlotScroll->SetEnabled(true);
    m_replacedSlotItem = nullptr;
    m_IsStop = false;
    m_coSlotSe.Stop();
    m_coSlotSe = StartRoutine(Co_SlotSe());
}

// Ticks ten times a second in real time and has no end of its own; StopSlot stops it, and
// StartSlot stops an old one before starting another.
Routine UICareerBattingResultSlot::Co_SlotSe() {
    while (true) {
        PlaySe(SoundId::UISE::Change, kTickVolume);
        co_await RealSeconds(kTickSeconds);
    }
}

// Steps back through a ring of items. With 8 items, 3 back from item 1 is -2, which becomes 6. The
// count is added once, so diff must not exceed target plus count.
int UICareerBattingResultSlot::CalcMinusIndex(int target, int diff, int count) {
    const int index = target - diff;
    return index < 0 ? index + count : index;
}

// Picks the item STOP_DISTANCE places before the given one in the list, wrapping at the start. An
// item that is not in the list, null included, gives the main item.
Ref<UICareerSlotItem> UICareerBattingResultSlot::GetReplaceItem(const Ref<UICareerSlotItem>& item) const {
    const auto found = std::ranges::find(m_SlotItemList, item);
    if (found == m_SlotItemList.end()) return m_MainSlotItem;
    const int count = static_cast<int>(m_SlotItemList.size());
    const int index = CalcMinusIndex(static_cast<int>(found - m_SlotItemList.begin()), STOP_DISTANCE, count);
    return m_SlotItemList[static_cast<size_t>(index)];
}

void UICareerBattingResultSlot::StopSlot() {
    Ref<UICareerSlotItem> centred;
    if (m_CenterOnChild) {
        m_CenterOnChild->Recenter();
        if (const Ref<SceneObject> object = m_CenterOnChild->CenteredObject()) {
            centred = object->GetComponent<UICareerSlotItem>();
        }
    }
    const Ref<UICareerSlotItem> target = GetReplaceItem(centred);
    const bool isPitcher = IsPitcher();
    if (target && m_MainSlotItem) {
        // Swaps the real result into the target and the target's decoy class into the main item,
        // so the reel keeps the same set of entries. The decoy must be read before the target is
        // overwritten. If both are the same item, the second write leaves the real result in
        // place.
        m_MainSlotItem->SetData(target->TypeFuzzy, isPitcher);
        target->SetData(m_mainResult, isPitcher, m_Record.Rbi);
    }
    m_replacedSlotItem = target;
    if (m_SlotScroll) m_SlotScroll->SetEnabled(true);
    // A stop needs a negative earlier distance, so zeros keep the first comparison from using one
    // left over from the last play.
    std::ranges::fill(m_prevSlotItemVelList, 0.0f);
    m_ScrollSpeedSlip = m_FixedSpeedSlip;
    m_coSlotSe.Stop();
}

// Measures in the space of the scroll view's parent, which does not move with the scrolling, so
// item and stop line can be compared. Without a parent it uses the world height.
float UICareerBattingResultSlot::HeightOf(const SceneObject& object) const {
    const Ref<SceneObject> space = m_SlotScroll ? m_SlotScroll->Object().Parent() : nullptr;
    return space ? space->InverseTransformPoint(object.Position()).y : object.Position().y;
}

void UICareerBattingResultSlot::OnUpdate() {
    if (!m_IsStop) {
        m_ScrollSpeed = std::max(m_ScrollSpeed * m_ScrollSpeedSlip, m_ScrollSpeedMin);
        if (m_SlotScroll) m_SlotScroll->Scroll(m_ScrollSpeed);
    }
    // The search for the stop waits until the reel has slowed to its minimum speed and StopSlot
    // has chosen an item.
    if (m_IsStop || m_ScrollSpeed > m_ScrollSpeedMin || !m_replacedSlotItem || !m_slotRoot) return;
    if (m_prevSlotItemVelList.size() != m_SlotItemList.size()) m_prevSlotItemVelList.assign(m_SlotItemList.size(), 0);
    const float line = HeightOf(*m_slotRoot);
    for (size_t i = 0; i < m_SlotItemList.size(); ++i) {
        const Ref<UICareerSlotItem>& item = m_SlotItemList[i];
        if (!item) continue;
        // Negative while the item is above the line, zero or more once it has reached or passed
        // it. If it goes from -12 to 5, the item has just crossed and is 5 too low, so the reel
        // stops and is moved back up by 5.
        const float d = line - HeightOf(item->Object());
        if (d >= 0 && m_prevSlotItemVelList[i] < 0 && item == m_replacedSlotItem && !m_IsStop) {
            ChangeState(State::Stop);
            if (m_SlotScroll) m_SlotScroll->MoveRelative({0, d});
        }
        m_prevSlotItemVelList[i] = d;
    }
}

float UICareerBattingResultSlot::AfterStopMove() {
    Engine::Tweens::KillId(m_TweenerId);
    const bool isPitcher = IsPitcher();
    Engine::Sequence sequence = Engine::Tweens::NewSequence().SetId(m_TweenerId).SetUnscaled();
    const Ref<Engine::Sprite> layer = m_ScrollRoot ? m_ScrollRoot->GetComponentInChildren<Engine::Sprite>() : nullptr;
    if (!isPitcher) {
        const std::array<std::tuple<Effect, Ref<SceneObject>, SoundId::Career, float>, 3> steps{{
            {m_Effect1Type, m_Effect1Root, SoundId::Career::CareerAuto_Label1, 0.5f},
            {m_Effect2Type, m_Effect2Root, SoundId::Career::CareerAuto_Label2, 0.5f},
            {m_Effect3Type, m_Effect3Root, SoundId::Career::CareerAuto_Label3, 1.0f},
        }};
        for (const auto& [type, root, sound, pause] : steps) {
            if (type == Effect::None) continue;
            sequence.AppendCallback(Bind(this, [this, type, root, sound, layer] {
                PlaySe(sound);
                if (CareerEffect::IsValid()) {
                    CareerEffect::I()->CreateEffect(m_Panel, root, type, kLabelEffectOffset, layer);
                }
            }));
            sequence.AppendInterval(pause);
        }
    }
    if (m_ScrollRoot) sequence.Append(Engine::Tweens::Scale(m_ScrollRoot, Vector3(0, 1, 1), kCloseSeconds));
    sequence.AppendCallback(Bind(this, [this] {
        // Hidden by alpha, which InitOnePlay sets back to 1 for the next play.
        for (const Ref<Engine::Sprite>& sprite : m_ConditionSprites) KuiTools::SetAlpha(sprite, 0);
    }));
    if (!isPitcher && m_ResultRoot) {
        sequence.Append(Engine::Tweens::Scale(m_ResultRoot, Vector3::One, kCloseSeconds));
        const Ref<UICareerCalenderDailyResult> daily = DailyResult();
        const Ref<UICareerDailyBattingResultItem> row =
            daily && daily->UIBattingResult() ? daily->UIBattingResult()->CurrentRecord() : nullptr;
        // The result flies to its row in the daily list and shrinks to 0.45 on the way; Join runs
        // the two together.
        if (row) sequence.Append(Engine::Tweens::Move(m_ResultRoot, row->Object().Position(), kFlySeconds));
        sequence.Join(Engine::Tweens::Scale(m_ResultRoot, Vector3(kFlyScale, kFlyScale, 1), kFlySeconds));
    }
    m_AfterMoveSequence = sequence;
    return sequence.Duration();
}

void UICareerBattingResultSlot::Clear() {
    if (m_SlotScroll) {
        // Movement is stopped before the position and clip offset are restored, so that leftover
        // scrolling does not shift them again. The view is told of the move once both are in
        // place.
        m_SlotScroll->StopMoving();
        m_SlotScroll->Object().SetLocalPosition(m_ScrollHome);
        if (m_SlotScroll->GetPanel()) m_SlotScroll->GetPanel()->SetClipOffset(m_ClipHome);
        m_SlotScroll->NotifyMoved();
    }
    KuiTools::SetActive(m_UIExplanation, false);
}

void UICareerBattingResultSlot::ClosingStep() {
    // The timer and the state's exit both come here, and the flag lets the sound and the new
    // result row through once per play.
    if (m_IsClosed) return;
    m_IsClosed = true;
    Clear();
    if (m_CurrentEffect != Effect::None && CareerEffect::IsValid() && CareerEffect::I()->EffectMapping()) {
        CareerEffect::I()->EffectMapping()->Hide(m_CurrentEffect);
    }
    const bool isPitcher = IsPitcher();
    PlaySe(CareerHelper::GetSlotResultSE(m_TypeFuzzy, isPitcher));
    if (!isPitcher) {
        const Ref<UICareerCalenderDailyResult> daily = DailyResult();
        if (daily && daily->UIBattingResult()) daily->UIBattingResult()->ShowSingle();
    }
}

// Draws an out count that fits the result. A sacrifice fly, a double play and a successful bunt
// draw from two values instead of three, as baseball's rules leave no room for them with two outs.
int UICareerBattingResultSlot::GetOutCount(BattingResultType type) {
    using enum F;
    const F fuzzy = Career::CareerExtension::ToFuzzyResult(type, 0);
    const bool upToOne = fuzzy == SacrificeFly || fuzzy == DoublePlay || fuzzy == BuntSuccess;
    return KTool::Roll(upToOne ? 2 : 3);
}

void UICareerBattingResultSlot::SetDepth(int depth) {
    // Taken before the base call changes the depth. Going from 10 to 25 gives 15, so a nested
    // panel at 12 moves to 27 and stays 2 above the screen.
    const int delta = depth - Depth();
    KuiPanel::SetDepth(depth);
    if (m_Panel) ShiftNestedPanels(Object(), m_Panel, delta);
}

}  // namespace Korvex
