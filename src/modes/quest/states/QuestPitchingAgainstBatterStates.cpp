/*
 * Runs two pitching games against a batter whose swing the code decides: one is won by release
 * timing, the other by the strike-zone area the pitch reaches. The start states load the stage's
 * row for the successes so far into the timing gauge or the batter's zone. In the pitching state,
 * the shot's start fixes the verdict and whether to swing, OnStay starts the swing, and JudgeBat
 * turns a lost pitch into a hit. ResultStep runs at contact or at the shot's end, and the judge
 * states count the try.
 */
#include "src/modes/quest/states/QuestPitchingAgainstBatterStates.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "src/audio/SoundManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/PlayerStats.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/DefenseAvatarSkelton.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/input/pitching/UINormalPitching.h"
#include "src/match/input/pitching/UIOPitchingButtons.h"
#include "src/match/input/pitching/UIOPitchingTiming3D.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/modes/quest/InGameQuestManager.h"

namespace Korvex {

namespace {

using EventType = InGameEventManager::EventType;

Ref<InGameQuestManager> Quest() {
    return InGameQuestManager::I();
}

/// The stage's row for the successes so far; past the last row the last one holds.
template <class Row>
const Row* RowForSuccesses(const std::vector<Row>& rows) {
    // An empty table has to leave here, since the clamp below would get an upper bound of -1,
    // under its lower bound.
    if (rows.empty()) return nullptr;
    const Ref<InGameQuestManager> quest = Quest();
    const QuestMissionRecord* record = quest ? quest->CurrentMissionRecord() : nullptr;
    const int count = record ? record->PerfectPitchSuccessCount() : 0;
    // The success count serves as the row index: with 3 rows, counts 0, 1 and 2 pick their own row
    // and 5 is clamped to index 2. No record counts as 0.
    return &rows[static_cast<size_t>(std::clamp(count, 0, static_cast<int>(rows.size()) - 1))];
}

std::shared_ptr<QuestStageModel> SelectedStage() {
    const Ref<InGameQuestManager> quest = Quest();
    return quest ? quest->GetSelectStage() : nullptr;
}

Ref<BatterControllerSkelton> CurrentBatter() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    return characters ? characters->CurrentBatterController().As<BatterControllerSkelton>() : nullptr;
}

}  // namespace

// Limits the pitch buttons by the mission's parameter, read as a number; an empty string gives 0.
// The straight setting filters five directions and leaves Up alone, the breaking setting filters
// just Up, and another value changes nothing.
void QuestMiniGamePitchingStateSetupFiltered::SetupMode() {
    const std::shared_ptr<QuestStageModel> stage = SelectedStage();
    const std::string& parameters = stage && stage->mission ? stage->mission->parameters : std::string();
    int value = 0;
    if (!parameters.empty()) value = std::atoi(parameters.c_str());
    const Ref<InGameUI> ui = InGameUI::I();
    const Ref<UINormalPitching> pitching = ui ? ui->UIPitching().As<UINormalPitching>() : nullptr;
    const Ref<UIOPitchingButtons> buttons = pitching ? pitching->PitchButtons() : nullptr;
    if (!buttons) return;
    using Index = UIOPitchingButtons::ButtonIndex;
    if (value == static_cast<int>(QuestMissionParameter::Pitching_Straight)) {
        for (const Index index : {Index::Left, Index::LeftDown, Index::Down, Index::RightDown, Index::Right}) {
            buttons->SetFilter(index, true);
        }
    } else if (value == static_cast<int>(QuestMissionParameter::Pitching_Breaking)) {
        buttons->SetFilter(Index::Up, true);
    }
}

// The first entry stays at BadArea and the other three share one window: a length of 0 gives four
// equal entries, and each further unit adds AreaCoeff to the last three.
std::vector<float> QuestBattingStateStartPerfectPitch::TimingTable(int length) {
    const float window = static_cast<float>(length) * AreaCoeff + BadArea;
    return {BadArea, window, window, window};
}

void QuestBattingStateStartPerfectPitch::StartMode() {
    const std::shared_ptr<QuestStageModel> stage = SelectedStage();
    const QuestPerfectPitchModel* row = stage ? RowForSuccesses(stage->perfectPitch) : nullptr;
    if (row) m_timingTable = TimingTable(row->length);
    const Ref<InGameUI> ui = InGameUI::I();
    const Ref<UINormalPitching> pitching = ui ? ui->UIPitching().As<UINormalPitching>() : nullptr;
    if (const Ref<UIOPitchingTiming3D> gauge = pitching ? pitching->TimingGauge() : nullptr) {
        gauge->SetCustomTiming(m_timingTable);
    }
}

// Writes the row's levels into the batter's own data, which has to happen before the pitching
// state's SetupCallbacks resets the practice zone. A row of 4 values sets areas 0 to 3; from a row
// of 12 the last three are ignored.
void QuestBattingStateStartWeakPoint::StartMode() {
    const std::shared_ptr<QuestStageModel> stage = SelectedStage();
    const QuestWeakPointModel* row = stage ? RowForSuccesses(stage->weakPoint) : nullptr;
    const Ref<BatterControllerSkelton> batter = CurrentBatter();
    const std::shared_ptr<PlayerInfo> player = batter ? batter->MyData() : nullptr;
    if (!row || !player || !player->Data() || !player->Data()->c) return;
    // Only the areas that the row gives; a short row leaves the others as they are.
    const size_t count = std::min<size_t>(row->areaInfo.size(), 9);
    for (size_t i = 0; i < count; ++i) {
        PlayerStats::SetZoneLevel(*player->Data()->c, static_cast<int>(i),
                                  static_cast<StrikezoneAreaAttribute>(row->areaInfo[i]));
    }
}

void QuestMiniGamePitchingStateAgainstBatter::OnBattingSwing(
    const std::shared_ptr<InGameEventManager::EventArgs>& /*args*/) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<PitcherControllerSkelton> pitcher =
        characters ? characters->CurrentPitcherController().As<PitcherControllerSkelton>() : nullptr;
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    if (pitcher && shots && shots->Ballet()) pitcher->SetCurrentLookAtTarget(shots->Ballet());
    if (const Ref<DefenseAvatarSkelton> body = pitcher ? pitcher->MyAvatarDefense() : nullptr) {
        body->NoPlayCatchComeBacker();
    }
}

// Connects the pitch to this state: the bat asks JudgeBat, and the shot manager reports start and
// end. OnExit clears these hooks again, so a hook added here needs its counterpart there.
void QuestMiniGamePitchingStateAgainstBatter::SetupCallbacks() {
    const Ref<BatterControllerSkelton> batter = CurrentBatter();
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (characters && batter) characters->EndEventAnimatorController(batter);
    if (batter) batter->ResetBatting();
    if (const Ref<BatControllerSkelton> bat = batter ? batter->BatController() : nullptr) {
        const Ref<QuestMiniGamePitchingStateAgainstBatter> self(this);
        bat->OnJudgeBatResult = [self](int, int, PitchingTimingResult, PitchType, BatJudgeResult& result) {
            return self && self->JudgeBat(result);
        };
    }
    if (const Ref<InGameEventManager> bus = InGameEventManager::I()) {
        bus->SetEventCallback(EventType::BattingSwing, &QuestMiniGamePitchingStateAgainstBatter::OnBattingSwing);
    }
    if (const Ref<InGameBallShotManager> shots = InGameBallShotManager::I()) {
        shots->SetOnShotStart(Bind(this, [this] { OnShotStart(); }));
        shots->SetOnShotFinish(Bind(this, [this] {
            // A pitch that the bat met has had its result in Contact, so only an unhit one is
            // settled at the end of the shot.
            if (!m_resultDone) {
                m_resultDone = true;
                ResultStep();
            }
        }));
    }
    m_resultDone = false;
}

bool QuestMiniGamePitchingStateAgainstBatter::IsInsideZone() {
    const Ref<MitManager> mit = MitManager::I();
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    return mit && shots && mit->GetStirkezoneRect(0, 0).Contains(shots->LastStrikePoint());
}

bool QuestMiniGamePitchingStateAgainstBatter::IsLeftHandedPitcher() const {
    return m_Pitcher && m_Pitcher->IsCurrentLeftHandPitching();
}

// Fills in the hit and settles the pitch at once. The flag goes up before ResultStep, so a shot
// end raised from within it can't count the pitch twice.
void QuestMiniGamePitchingStateAgainstBatter::Contact(BatJudgeResult& result, const Vector3& force) {
    result.force = force;
    result.result = BatHitResult::Hit;
    result.range = ImpactRangeType::Perfect;
    if (!m_resultDone) {
        m_resultDone = true;
        ResultStep();
    }
}

// Polls for the moment to swing once OnShotStart has set Step::Wait. Going back to Idle keeps it
// to one swing; otherwise each later call with the timing still met would swing again.
void QuestMiniGamePitchingStateAgainstBatter::OnStay() {
    QuestMiniGamePitchingStateBase::OnStay();
    if (m_step != Step::Wait || !m_isSwing) return;
    const Ref<MitManager> mit = MitManager::I();
    if (!mit || !mit->SwingTimingSuccess()) return;
    if (const Ref<BatterControllerSkelton> batter = CurrentBatter()) {
        batter->ExecSwing(false);
        batter->OnBallTouchFromEventFromLogic(Vector2::Zero);
    }
    m_step = Step::Idle;
}

// The bat and shot hooks lead back into this state, so they are cleared on leaving; otherwise a
// later pitch could still run its judgement.
void QuestMiniGamePitchingStateAgainstBatter::OnExit() {
    const Ref<BatterControllerSkelton> batter = CurrentBatter();
    if (const Ref<BatControllerSkelton> bat = batter ? batter->BatController() : nullptr)
        bat->OnJudgeBatResult = nullptr;
    if (const Ref<InGameEventManager> bus = InGameEventManager::I()) {
        bus->SetEventCallback(EventType::BattingSwing, nullptr);
    }
    if (const Ref<InGameBallShotManager> shots = InGameBallShotManager::I()) {
        shots->SetOnShotStart(nullptr);
        shots->SetOnShotFinish(nullptr);
    }
    if (const Ref<InGameControlManager> control = InGameControlManager::I()) control->EndSupervising();
    QuestBattingStateBase::OnExit();
}

// Timing alone makes the success; the zone only helps decide the swing. Perfect timing outside the
// zone still draws a swing, which JudgeBat lets miss. Poor timing is hit inside the zone, and
// outside it draws no swing and fails when the shot ends.
void QuestBattingStatePitchingPerfectPitch::OnShotStart() {
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    const bool inside = IsInsideZone();
    m_isSuccess = shots && shots->CurrentSelectPitchTiming() == PitchingTimingResult::Perfect;
    m_isSwing = inside || m_isSuccess;
    m_step = Step::Wait;
}

bool QuestBattingStatePitchingPerfectPitch::JudgeBat(BatJudgeResult& result) {
    result = BatJudgeResult{};
    if (m_isSuccess) return false;  // the perfect pitch beats the swing
    Contact(result, IsLeftHandedPitcher() ? HitVelocityL : HitVelocityR);
    return true;
}

// The recorder judges the pitch before its success count is read, so the norma shown takes this
// pitch into account. A failure is reported too but scores nothing.
void QuestBattingStatePitchingPerfectPitch::ResultStep() {
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->PlayTrainingResultEffect(m_isSuccess, nullptr);
    if (!m_recorder) return;
    m_recorder->JudgePerfectPitchSuccessCount(m_isSuccess);
    if (m_isSuccess) {
        ReportScore(0, QuestScoring::kPerfectPitchPoints, 0, m_recorder->Record().PerfectPitchSuccessCount());
    }
}

// The zone comes first: a weak area outside it is still Failed. Inside, Week gives Success, Normal
// gives Foul and any other attribute, None included, gives Failed.
QuestBattingStatePitchingWeakPoint::Result QuestBattingStatePitchingWeakPoint::Judge(
    bool inside, StrikezoneAreaAttribute attribute) {
    if (inside && attribute == StrikezoneAreaAttribute::Week) return Result::Success;
    if (inside && attribute == StrikezoneAreaAttribute::Normal) return Result::Foul;
    return Result::Failed;
}

void QuestBattingStatePitchingWeakPoint::SetupCallbacks() {
    QuestMiniGamePitchingStateAgainstBatter::SetupCallbacks();
    // The batter's practice zone is read again from the card, which the start state has just set.
    if (const Ref<BatterControllerSkelton> batter = CurrentBatter(); batter && batter->MyData()) {
        batter->MyData()->ResetPractice();
    }
}

// Pitch timing isn't consulted here. Any pitch inside the zone draws a swing, even a successful
// one, which JudgeBat then lets miss.
void QuestBattingStatePitchingWeakPoint::OnShotStart() {
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    const bool inside = IsInsideZone();
    m_result = Judge(inside, shots ? shots->LastPitchAreaAttribute() : StrikezoneAreaAttribute::None);
    m_isSwing = inside;
    m_step = Step::Wait;
}

bool QuestBattingStatePitchingWeakPoint::JudgeBat(BatJudgeResult& result) {
    result = BatJudgeResult{};
    if (m_result == Result::Success) return false;
    const bool left = IsLeftHandedPitcher();
    // A foul is pulled to the other side of the field from a failure's line drive.
    const Vector3 force =
        m_result == Result::Foul ? (left ? HitVelocityR : HitVelocityL) : (left ? HitVelocityL : HitVelocityR);
    Contact(result, force);
    return true;
}

void QuestBattingStatePitchingWeakPoint::ResultStep() {
    if (m_result == Result::Foul) {
        // This out is the signal by which QuestBattingStateJudgeWeakPoint::CountsTry recognises a
        // foul, so dropping it would make a foul count as a try.
        if (const Ref<InGameScoreManager> book = InGameScoreManager::I()) book->AddOut();
        if (const Ref<InGameUI> ui = InGameUI::I()) ui->PlayHitResult(HitResultType::Foul, false, 0);
        if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::Umpire::FoulBall);
    } else if (const Ref<InGameUI> ui = InGameUI::I()) {
        ui->PlayTrainingResultEffect(m_result == Result::Success, nullptr);
    }
    if (!m_recorder) return;
    // A foul goes to the recorder as a failure. The call has to come before the report, which
    // reads the combo and the success count from the record.
    m_recorder->JudgePerfectPitchSuccessCount(m_result == Result::Success);
    if (m_result == Result::Success) {
        const QuestMissionRecord& record = m_recorder->Record();
        ReportScore(record.Combo(), QuestScoring::kWeakPointPoints, 0, record.PerfectPitchSuccessCount());
    }
}

void QuestBattingStateJudgePerfectPitch::JudgeTry() {
    m_recorder->JudgePerfectPitchTryCount();
}

// An out on the book stands for a foul, which uses up no try; this relies on the outs being 0 when
// the pitch is thrown. Without a score manager the try counts.
bool QuestBattingStateJudgeWeakPoint::CountsTry() const {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    return !book || book->Out() == 0;
}

// Uses the same try counter as the perfect-pitch game; the verdict itself already went to the
// recorder in ResultStep.
void QuestBattingStateJudgeWeakPoint::JudgeTry() {
    m_recorder->JudgePerfectPitchTryCount();
}

}  // namespace Korvex
