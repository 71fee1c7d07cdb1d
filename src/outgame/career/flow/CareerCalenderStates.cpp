/*
 * Leads the career calendar through its days as a chain of states, each naming its successor
 * through Finish. CalenderNextDay moves the schedule on and leads to CalenderTermStart, which
 * passes to CalenderDayProcessing or, after a training, speaks of the condition and returns to
 * CalenderNextDay. The day's type then decides between playing it out here and leaving for a
 * training or a match. States that leave the scene finish without a successor and jump. The
 * helpers at the top run their completion callback even when a screen is missing, so the chain
 * keeps moving.
 */
#include "src/outgame/career/flow/CareerCalenderStates.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/widgets/controls/Button.h"
#include "src/audio/SoundManager.h"
#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/records/CareerSceneData.h"
#include "src/data/records/QuestRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/game/scene/GameScene.h"
#include "src/match/story/ScenarioManager.h"
#include "src/net/api/quest/CareerMessages.h"
#include "src/outgame/career/CareerCharaManager.h"
#include "src/outgame/career/CareerDataManager.h"
#include "src/outgame/career/CareerManager.h"
#include "src/outgame/career/CareerUI.h"
#include "src/outgame/career/flow/CareerRollManager.h"
#include "src/outgame/career/results/CareerMatchResult.h"
#include "src/outgame/career/screens/UICareerCalendarPause.h"
#include "src/outgame/career/screens/UICareerCalendarTurnOver.h"
#include "src/outgame/career/screens/UICareerCalenderDailyResult.h"
#include "src/outgame/career/screens/UICareerCalenderHeader.h"
#include "src/outgame/career/screens/UICareerCalenderTermEventQuestion.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {
namespace {

using S = CareerDirectorState;
using UIType = CareerUIType;
using Career::CareerEventMessage;
using Career::CareerMode;

/// The music of the calendar cross-fades over this long.
constexpr float kBgmFadeSeconds = 1.8F;
/// The talk before a match looks no further back than this result.
constexpr int kLastResultIndex = 13;

Ref<CareerUI> Ui() {
    return CareerUI::I();
}

Ref<CareerDataManager> Data() {
    return CareerDataManager::I();
}

Ref<CareerCharaManager> Stage() {
    return CareerCharaManager::I();
}

std::shared_ptr<CareerSceneData> Scene() {
    return GlobalDataManager::I()->CareerData();
}

void PlayBgm(SoundId::BGM id) {
    if (SoundManager::IsValid()) SoundManager::I()->PlayBgm(id, false, kBgmFadeSeconds);
}

// Missing scene data counts as easy. The callers pass the opposite as `isNeedWeek`, so the week is
// asked for only when a difficulty other than Easy is known.
bool IsEasy() {
    const auto scene = Scene();
    return !scene || scene->Difficulty == Career::Difficulty::Easy;
}

// The calendar's screens, each looked up in the registry; a screen that is missing lets its step pass at once.

template <class T>
Ref<T> Screen(UIType type) {
    const Ref<CareerUI> ui = Ui();
    return ui ? ui->GetUI(type).As<T>() : nullptr;
}

// The callback runs in either case: at the end of the talk, or at once if the screen or the
// message's table is missing. The screen is left shown; HideTalk is a separate call.
void ShowTalk(CareerEventMessage message, Action onComplete) {
    if (const Ref<CareerUI> ui = Ui()) ui->ShowUI(UIType::CalenderTermEventQuestion);
    const auto talk = Screen<UICareerCalenderTermEventQuestion>(UIType::CalenderTermEventQuestion);
    if (!talk || !talk->Table(message)) {
        if (onComplete) onComplete();
        return;
    }
    talk->Play(message, {}, std::move(onComplete), {});
}

void HideTalk() {
    if (const Ref<CareerUI> ui = Ui()) ui->HideUI(UIType::CalenderTermEventQuestion);
}

// Uses the header that the registry kept during the calendar's set-up, so it is null before that.
Ref<UICareerCalenderHeader> Header() {
    const Ref<CareerUI> ui = Ui();
    return ui ? ui->UIHeader().As<UICareerCalenderHeader>() : nullptr;
}

void HeaderSetData(bool isNeedWeek) {
    if (const Ref<UICareerCalenderHeader> header = Header()) header->SetData(isNeedWeek);
}

void HeaderUpdateCondition(Career::Condition condition, bool display) {
    if (const Ref<UICareerCalenderHeader> header = Header()) header->UpdateMyCondition(condition, display);
}

void HeaderUpdateDay(const CareerScheduleModel& day) {
    if (const Ref<UICareerCalenderHeader> header = Header()) header->UpdateDay(day);
}

void HeaderUpdateDayWithAnimation(const CareerScheduleModel& day, Action onComplete) {
    if (const Ref<UICareerCalenderHeader> header = Header()) {
        header->UpdateDayWithAnimation(day, std::move(onComplete));
        return;
    }
    // OnTap continues the day from this callback, so it must run even with no header to animate.
    if (onComplete) onComplete();
}

void SetPauseButtonEnabled(bool enabled) {
    const auto pause = Screen<UICareerCalendarPause>(UIType::CalendarPause);
    if (pause && pause->PauseButton()) pause->PauseButton()->SetInteractable(enabled);
}

/// Builds the board from the schedule if need be and shows the day; the seconds after which it takes a tap.
float BoardPlay(const CareerScheduleModel& day, bool isNeedWeek) {
    const auto board = Screen<UICareerCalendarTurnOver>(UIType::CalendarTurnOver);
    if (!board) return 0.0F;
    // The board is built from the schedule once and kept; later days only play on it.
    if (!board->IsSetupSugoroku() && Data()) board->SetupSugoroku(Data()->ScheduleList());
    UICareerCalendarTurnOver::Data data;
    // The board knows two kinds of day: whatever is not a training day is shown as Pennant.
    data.UIType =
        day.IsTrainingDay() ? UICareerCalendarTurnOver::Type::Training : UICareerCalendarTurnOver::Type::Pennant;
    data.Schedule = day;
    data.IsNeedWeek = isNeedWeek;
    return board->Play(data);
}

void BoardTurnOver(Action onComplete) {
    const auto board = Screen<UICareerCalendarTurnOver>(UIType::CalendarTurnOver);
    if (!board) {
        if (onComplete) onComplete();
        return;
    }
    board->TurnOver(std::move(onComplete));
}

void DailyResultOpen(Action onComplete) {
    const auto daily = Screen<UICareerCalenderDailyResult>(UIType::CalenderDailyResult);
    if (!daily) {
        if (onComplete) onComplete();
        return;
    }
    daily->OpenWithAnimation(std::move(onComplete));
}

// The result is passed on by reference, so the caller keeps it alive; CalenderDayProcessing holds
// it in `m_DayResult`.
void DailyResultPlayDay(const std::shared_ptr<CareerMatchResult>& dayResult, Action onComplete) {
    const auto daily = Screen<UICareerCalenderDailyResult>(UIType::CalenderDailyResult);
    if (!daily || !dayResult) {
        if (onComplete) onComplete();
        return;
    }
    daily->PlayDay(*dayResult, std::move(onComplete), false);
}

// No callback is given, so nothing waits for the closing animation and the next state can begin
// while it runs.
void DailyResultClose() {
    if (const auto daily = Screen<UICareerCalenderDailyResult>(UIType::CalenderDailyResult)) {
        daily->CloseWithAnimation(nullptr, false, true);
    }
}

}  // namespace

// CalenderStart

void CareerStateCalenderStart::OnEnter() {
    if (const Ref<CareerUI> ui = Ui()) {
        ui->HideUI(UIType::CalenderDailyResult);
        ui->ShowUI(UIType::CalendarPause);
    }
    const Ref<CareerDataManager> data = Data();
    HeaderSetData(!IsEasy());
    // The condition is displayed except on a training day. Without career data it is shown as
    // Normal.
    HeaderUpdateCondition(data ? data->Condition() : Career::Condition::Normal,
                          !(data && data->CurrentScheduleModel().IsTrainingDay()));
    Finish(S::Next);
}

// CalenderTermStart

Career::CareerEventMessage CareerStateCalenderTermStart::ConditionMessage(Career::Condition condition) {
    switch (condition) {
        case Career::Condition::Worst: return CareerEventMessage::ConditionWorst;
        case Career::Condition::Bad: return CareerEventMessage::ConditionBad;
        case Career::Condition::Good: return CareerEventMessage::ConditionGood;
        case Career::Condition::Great: return CareerEventMessage::ConditionGreat;
        case Career::Condition::Best: return CareerEventMessage::ConditionBest;
        // Normal and any value not listed above share this message.
        default: return CareerEventMessage::ConditionNormal;
    }
}

// The mode tells why the calendar was entered. CalenderGotoTraining sets Training before it
// leaves, so only a return from there plays the talk; on other days the state passes straight
// through.
void CareerStateCalenderTermStart::OnEnter() {
    if (CareerManager::CurrentMode() != CareerMode::Training) {
        Finish(S::CalenderDayProcessing);
        return;
    }
    // Back from a training match: the manager speaks of the condition that the training has set.
    const Ref<CareerDataManager> data = Data();
    if (const Ref<CareerUI> ui = Ui()) ui->ShowUI(UIType::CalenderHeader);
    if (data) HeaderUpdateDay(data->PreScheduleModel());
    PlayBgm(SoundId::BGM::CareerText_HC);
    HeaderUpdateCondition(data ? data->Condition() : Career::Condition::Normal, true);
    // The message is kept in a member because PlayTalk runs later, from the scenario's or the
    // fade's callback.
    m_Message = ConditionMessage(data ? data->Condition() : Career::Condition::Normal);
    const Ref<CareerCharaManager> stage = Stage();
    if (!stage) {
        PlayTalk();
        return;
    }
    stage->StartScenario(Bind(this, [this] {
        // The calendar scene is entered faded out; the talk starts once the picture has faded in. A picture that is
        // already in view starts the talk at once rather than leaving the calendar waiting for a fade.
        if (UIManager::IsValid() && UIManager::I()->IsFadeOut()) {
            UIManager::I()->FadeIn(Bind(this, &CareerStateCalenderTermStart::PlayTalk));
        } else {
            PlayTalk();
        }
    }));
}

void CareerStateCalenderTermStart::PlayTalk() {
    ShowTalk(m_Message, Bind(this, &CareerStateCalenderTermStart::OnTalkComplete));
}

void CareerStateCalenderTermStart::OnTalkComplete() {
    HideTalk();
    // The mode has to leave Training before the state ends: CalenderNextDay leads back to
    // CalenderTermStart, which would otherwise play this talk again.
    CareerManager::SetCurrentMode(CareerMode::Playing);
    PlayBgm(SoundId::BGM::CareerMain);
    Finish(S::CalenderNextDay);
}

// CalenderNextDay

void CareerStateCalenderDayNext::OnEnter() {
    const auto scene = Scene();
    const Ref<CareerDataManager> data = Data();
    if (!scene || !data) return;
    // The day is moved on before the schedule is read: an id of 12 becomes 13, and the checks and
    // the request below come after that.
    scene->SetRealScheduleId(scene->RealScheduleId() + 1);
    // No request is sent here for a control match; CalenderGotoMatch sends one itself, once its
    // talk is over.
    if (data->CurrentScheduleModel().IsControlMatch()) {
        Finish(S::CalenderTermStart);
        return;
    }
    data->RequestPlay(Action(Bind(this, &CareerStateCalenderDayNext::OnPlayed)));
}

void CareerStateCalenderDayNext::OnPlayed() {
    // A career can end on a day that the server plays: its answer then leads to the end report, as the boot scene's
    // would, rather than to a day that does not come.
    const auto scene = Scene();
    if (scene && scene->IsCareerEnd) {
        // The state ends without naming a successor, as the scene change takes over from the
        // calendar's chain.
        StateBase::Finish();
        if (const Ref<CareerManager> manager = CareerManager::I()) {
            manager->CareerSceneJump(GameSceneType::CareerMonth);
        } else if (const Ref<GameScene> current = GameScene::I()) {
            current->RequestJumpScene(GameSceneType::CareerMonth);
        }
        return;
    }
    Finish(S::CalenderTermStart);
}

// CalenderDayProcessing

void CareerStateCalenderDayProcessing::SetPauseEnabled(bool enabled) {
    SetPauseButtonEnabled(enabled);
}

// Runs again for each day, so what the last day left is reset first. The pause button stays
// disabled until the board has turned over.
void CareerStateCalenderDayProcessing::OnEnter() {
    m_Subscribed = false;
    m_DayResult = nullptr;
    CareerManager::SetCurrentMode(CareerMode::CalenderProcessing);
    SetPauseEnabled(false);
    const Ref<CareerDataManager> data = Data();
    if (!data) return;
    if (const Ref<CareerUI> ui = Ui()) {
        ui->ShowUI(UIType::CalendarTurnOver);
        ui->HideUI(UIType::CalenderHeader);
    }
    const float delay = BoardPlay(data->CurrentScheduleModel(), !IsEasy());
    // A wait from an earlier entry is stopped first, so that two routines cannot both subscribe to
    // the tap.
    m_Waiting.Stop();
    if (const Ref<CareerManager> manager = CareerManager::I()) {
        m_Waiting = manager->StartRoutine(SubscribeAfter(delay));
    }
}

// Taps count only after the board's delay. The state may have ended during the wait, and a handler
// added then would stay behind, so both flags are checked after it.
Routine CareerStateCalenderDayProcessing::SubscribeAfter(float seconds) {
    co_await RealSeconds(seconds);
    if (!IsFinished() && !m_Subscribed) {
        if (const Ref<CareerManager> manager = CareerManager::I()) {
            manager->OnScreenClicked.Add(Bind(this, &CareerStateCalenderDayProcessing::OnTap));
            m_Subscribed = true;
        }
    }
    if (ScenarioManager::IsValid()) ScenarioManager::I()->InterruptScenario();
}

// One tap moves the day on. The flag is cleared before anything else, so a repeated call returns
// at the top.
void CareerStateCalenderDayProcessing::OnTap() {
    if (!m_Subscribed) return;
    m_Subscribed = false;
    if (const Ref<CareerManager> manager = CareerManager::I()) {
        manager->OnScreenClicked.RemoveAll(Ref<const Referable>(this));
    }
    // Two animations start from the tap: the board's turn, which ends by enabling the pause
    // button, and the header's, which continues the day in OnHeaderShown. Neither waits for the
    // other.
    BoardTurnOver(Bind(this, [this] { SetPauseEnabled(true); }));
    if (const Ref<CareerCharaManager> stage = Stage()) stage->Show();
    const Ref<CareerDataManager> data = Data();
    if (!data) return;
    if (const Ref<CareerUI> ui = Ui()) ui->ShowUI(UIType::CalenderHeader);
    HeaderUpdateDayWithAnimation(data->CurrentScheduleModel(),
                                 Bind(this, &CareerStateCalenderDayProcessing::OnHeaderShown));
}

// A pennant game opens the daily result first and plays the day once it is open; the other kinds
// of day need no such screen and go on at once.
void CareerStateCalenderDayProcessing::OnHeaderShown() {
    const Ref<CareerDataManager> data = Data();
    if (!data) return;
    if (!data->CurrentScheduleModel().IsPennantGame()) {
        ExecuteDay();
        return;
    }
    if (const Ref<CareerCharaManager> stage = Stage()) stage->EndScenario();
    if (const Ref<CareerUI> ui = Ui()) ui->ShowUI(UIType::CalenderDailyResult);
    DailyResultOpen(Bind(this, &CareerStateCalenderDayProcessing::ExecuteDay));
}

// Training and digest games hand over to their own states. A pennant game is played out on the
// daily result screen and ends through EndGameDay, and any other type ends the day at once.
void CareerStateCalenderDayProcessing::ExecuteDay() {
    const Ref<CareerDataManager> data = Data();
    if (!data) return;
    if (const Ref<CareerCharaManager> stage = Stage()) stage->Show();
    const CareerScheduleModel& day = data->CurrentScheduleModel();
    HeaderUpdateDay(day);
    switch (day.type) {
        case Career::ScheduleType::Training:
            if (const Ref<CareerCharaManager> stage = Stage()) stage->StartScenario();
            Finish(S::CalenderGotoTraining);
            return;
        case Career::ScheduleType::PennantGame: {
            if (const Ref<CareerCharaManager> stage = Stage()) stage->ChangeCameraToPlayer();
            const std::shared_ptr<CareerPlayResponse>& play = data->CurrentPlayResponse();
            // A day without a match gets a default one, so the result can still be built and
            // played. Of several matches the first is taken.
            m_DayResult = std::make_shared<CareerMatchResult>(
                CareerMatch(day.match.empty() ? CareerMatchModel{} : day.match.front()));
            // The overview comes from the server's answer to the day's request and is left out if
            // the answer has none.
            if (play && play->careerOverview) m_DayResult->SetOverview(*play->careerOverview);
            DailyResultPlayDay(m_DayResult, Bind(this, &CareerStateCalenderDayProcessing::EndGameDay));
            return;
        }
        case Career::ScheduleType::DigestGame:
            if (const Ref<CareerUI> ui = Ui()) ui->HideUI(UIType::CalenderDailyResult);
            if (const Ref<CareerCharaManager> stage = Stage()) stage->StartScenario();
            Finish(S::CalenderGotoMatch);
            return;
        default: EndDay(); return;
    }
}

void CareerStateCalenderDayProcessing::EndGameDay() {
    DailyResultClose();
    EndDay();
}

void CareerStateCalenderDayProcessing::EndDay() {
    // The pause button is disabled before the state changes, so that no pause can be opened
    // between two days.
    SetPauseEnabled(false);
    Finish(S::CalenderNextDay);
}

void CareerStateCalenderDayProcessing::OnExit() {
    // The wait is stopped before the handler is removed; in the other order the routine could
    // still subscribe after the clean-up.
    m_Waiting.Stop();
    if (m_Subscribed) {
        if (const Ref<CareerManager> manager = CareerManager::I()) {
            manager->OnScreenClicked.RemoveAll(Ref<const Referable>(this));
        }
        m_Subscribed = false;
    }
    // Also takes down a talk that is still on show, whichever way the state is left.
    HideTalk();
    CareerStateBase::OnExit();
}

// CalenderGotoMatch

Career::CareerEventMessage CareerStateCalenderGotoMatch::BeforeMatchMessage(const std::vector<BattleResult>& results,
                                                                            int coin) {
    // Three wins out of three give AllWin. A single win is excluded by the size check and gives
    // PreWin below. An empty list compares 0 with 0 and gives AllWin too.
    const auto wins = std::ranges::count(results, BattleResult::Win);
    if (static_cast<size_t>(wins) == results.size() && results.size() != 1)
        return CareerEventMessage::BeforeMatch_AllWin;
    // Turns the count into an index: 3 results give 2 and 14 give 13.
    const int last = std::clamp(static_cast<int>(results.size()) - 1, 0, kLastResultIndex);
    if (!results.empty()) {
        const BattleResult latest = results[static_cast<size_t>(std::min(last, static_cast<int>(results.size()) - 1))];
        if (latest == BattleResult::Win) return CareerEventMessage::BeforeMatch_PreWin;
        if (latest == BattleResult::Lose) return CareerEventMessage::BeforeMatch_PreLose;
    }
    // Reached when the result looked at is neither a win nor a loss, such as the last of Win,
    // Lose, Draw. The coin then chooses between two neutral lines: 0 gives the first, any other
    // value the second.
    return coin == 0 ? CareerEventMessage::BeforeMatch_Normal1 : CareerEventMessage::BeforeMatch_Normal2;
}

void CareerStateCalenderGotoMatch::OnEnter() {
    PlayBgm(SoundId::BGM::CareerText_HC);
    const auto scene = Scene();
    // The reference below needs a list that outlives the expression; this static empty one stands
    // in when there is no scene or no result, and no copy is made.
    static const std::vector<BattleResult> kNone;
    const std::vector<BattleResult>& results = scene && scene->CharaResult ? scene->CharaResult->teamResult : kNone;
    const CareerEventMessage message = BeforeMatchMessage(results, Engine::Random::Range(0, 2));
    ShowTalk(message, Bind(this, &CareerStateCalenderGotoMatch::OnTalkComplete));
    CareerStateBase::OnEnter();
}

void CareerStateCalenderGotoMatch::OnTalkComplete() {
    const Ref<CareerDataManager> data = Data();
    if (!data) return;
    const CareerScheduleModel& day = data->CurrentScheduleModel();
    // The match is copied out of the schedule, so the settings below do not depend on the schedule
    // staying unchanged.
    const CareerMatchModel match = day.match.empty() ? CareerMatchModel{} : day.match.front();
    CareerManager::SetCurrentMode(CareerMode::ControlMatch);
    // The player's side follows from the match: if its home team is the career's team the start
    // mode is Home, otherwise Away.
    FileManager::SetStartMode(match.home == data->TeamId() ? StartMode::Home : StartMode::Away);
    FileManager::SetCareerStageNo(match.stadium);
    FileManager::SetCareerSkyType(CareerMatch(match).IsNightGame() ? SkyType::Night : SkyType::Day_Sunny);
    FileManager::SetMainMode(MainGameMode::Career);
    FileManager::SetIngameMode(InGameMode::Digest, false);
    // The jump waits for the answer, because the combo lists of both teams come with it and have
    // to be stored before the match scene is entered.
    data->RequestPlay(Action(Bind(this, [this] {
        const Ref<CareerDataManager> played = Data();
        if (!played) return;
        if (const std::shared_ptr<CareerPlayResponse>& answer = played->CurrentPlayResponse()) {
            GlobalDataManager::I()->SetMyApplyCharaComboList(answer->myCharaComboList);
            GlobalDataManager::I()->SetTargetApplyCharaComboList(answer->targetCharaComboList);
        }
        StateBase::Finish();
        if (const Ref<CareerManager> manager = CareerManager::I()) {
            manager->CareerSceneJump(GameSceneType::InGameNormal);
        }
    })));
}

// CalenderGotoTraining

void CareerStateCalenderGotoTraining::OnEnter() {
    // The roll comes before the talk: OnStage is its callback and opens the talk, whose end
    // prepares the scene change.
    PlayBgm(SoundId::BGM::CareerText_HC);
    if (const Ref<CareerRollManager> roll = CareerRollManager::I()) {
        roll->RollAndRequestTraining(Bind(this, &CareerStateCalenderGotoTraining::OnStage));
    } else {
        Engine::Log::Error("the career calendar has no training roll");
    }
    CareerStateBase::OnEnter();
}

// The stage is not needed here, since OnTalkComplete reads the last roll from the roll manager.
void CareerStateCalenderGotoTraining::OnStage(const std::shared_ptr<QuestStageModel>& /*stage*/) {
    ShowTalk(CareerEventMessage::Training_First, Bind(this, &CareerStateCalenderGotoTraining::OnTalkComplete));
}

void CareerStateCalenderGotoTraining::OnTalkComplete() {
    const Ref<CareerDataManager> data = Data();
    if (!data) return;
    FileManager::SetMainMode(MainGameMode::Career);
    FileManager::SetIngameMode(InGameMode::Quest, false);
    // This mode is what CalenderTermStart looks for on the way back, to play the talk about the
    // condition.
    CareerManager::SetCurrentMode(CareerMode::Training);
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    // The training returns to the career's boot scene, not straight to the calendar.
    global->SetMiniGameReturnScene(GameSceneType::CareerBoot);
    if (const Ref<CareerRollManager> roll = CareerRollManager::I())
        global->SetSelectedQuestStage(roll->LastRoleTrainingData());
    const auto scene = Scene();
    // The trained character is the career's own; without scene data null is passed.
    global->SetSelectedUserCharaInQuest(scene ? scene->Chara : nullptr);
    global->SetSelectedQuestPosition(std::make_shared<QuestPositionModel>());
    // The scene is left only once the request has been answered, and all the selections above are
    // in place by then.
    data->RequestPlay(Action(Bind(this, [this] {
        StateBase::Finish();
        if (const Ref<CareerManager> manager = CareerManager::I()) {
            manager->CareerSceneJump(GameSceneType::InGameNormal);
        }
    })));
}

}  // namespace Korvex
