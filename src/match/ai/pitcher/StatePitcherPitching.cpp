/*
 * Runs the computer's pitch in timed steps, from the wait for the batter to the moment the ball is
 * on its way. Think() settles pitch type, timing, level, miss flag and aim, and leaves them in the
 * shot manager, the mitt and the pitching panel. The motion and the messages to a peer come after
 * it, and SendPitch() reads the choices back from those places. In a stand-alone match the owner
 * performs the pitch directly, otherwise MatchPeer carries it. The random draws made here go
 * through the control manager.
 */
#include "src/match/ai/pitcher/StatePitcherPitching.h"

#include <cmath>

#include "src/core/time/TimeManager.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/state/GameParameterConfigData.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/pitcher/PitchingMachineController.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/bench/UIInGameChangeButton.h"
#include "src/match/input/pitching/UINormalPitching.h"
#include "src/match/input/pitching/UIOPitchingStrikeArea.h"
#include "src/match/modes/MatchQuest.h"
#include "src/match/modes/QuestMissionInfo.h"
#include "src/match/online/MatchNet.h"
#include "src/match/online/MatchPeer.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex::AI {

BIND_NODE(PitPitching, StatePitcherPitching);

// DecidePitchPoint draws an index into this table and the next with the literal sizes 8 and 4, so
// a table and its draw must change together.
const std::array<Course9, 8> StatePitcherPitching::SemiHardLevelCourse9Candidates = {
    Course9::High,     Course9::Right,     Course9::Low,      Course9::Left,
    Course9::LeftHigh, Course9::RightHigh, Course9::RightLow, Course9::LeftLow,
};
const std::array<Course9, 4> StatePitcherPitching::HardLevelCourse9Candidates = {Course9::LeftHigh, Course9::RightHigh,
                                                                                 Course9::RightLow, Course9::LeftLow};

namespace {

// Beyond this share of draws a semi-hard or hard aim is pushed out of the zone, to the given size.
constexpr float kOutsideAimShare = 0.2f;
constexpr float kOutsideAimSize = 1.2f;
constexpr float kNormalRangeSize = 1.3333334f;

InGameControlManager& Control() {
    return *InGameControlManager::I();
}

float DrawRate() {
    return Control().GetRandomRate(INT_MAX, InGameControlManager::RandomType::Default);
}

// Callers use the result as an array index and compare it with a percentage, so they rely on a
// range of 0 to max - 1.
int DrawNumber(int max) {
    return Control().GetRandomNumber(max, InGameControlManager::RandomType::Default);
}

// The fixed step keeps the waiting times running when there is no time manager.
float StepTime() {
    return TimeManager::IsValid() ? TimeManager::I()->DeltaTime3D() : GameCharacterController::kFixedStep;
}

std::shared_ptr<InGameSettings> Settings() {
    return InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
}

// Null when there is no UI or another kind of pitching panel is shown, so callers test the result.
Ref<UINormalPitching> PitchingPanel() {
    const Ref<InGameUI> ui = InGameUI::I();
    return ui ? ui->UIPitching().As<UINormalPitching>() : nullptr;
}

// The bench-change button stays off while the computer decides its pitch.
void DisableChangeButton() {
    const Ref<InGameUI> ui = InGameUI::I();
    if (const Ref<UIInGameChangeButton> change = ui ? ui->ChangeButton().As<UIInGameChangeButton>() : nullptr) {
        change->SetEnable(false);
    }
}

// A missing quest or mission counts as no, and the usual choice of a pitch runs.
bool IsStraightCenterOnlyMission() {
    const Ref<IMatchQuest> quest = MatchQuest::FindManager();
    if (!quest || !quest->IsEnabledQuest() || !quest->CurrentMissionInfo()) return false;
    return quest->CurrentMissionInfo()->PitcherControlMode() == QuestMissionPitcherControlMode::StraightCenterOnly;
}

}  // namespace

void StatePitcherPitching::Initialize() {
    m_Step = Step::WaitBatter;
    m_ThinkingTime = 0;
}

void StatePitcherPitching::OnUpdate() {
    const Ref<PitcherControllerSkelton> owner = Owner();
    if (!owner) return;
    switch (m_Step) {
        case Step::WaitBatter: {
            // Time is added just in updates where CanPitch holds. If it drops, the time already
            // counted is kept.
            if (!AIIsValid() || !InGameAIMaster::I()->CanPitch) return;
            m_ThinkingTime += StepTime();
            if (m_ThinkingTime < THINKING_TIME01) return;
            const bool standAlone = MatchNet::IsStandAlone();
            // Against a peer, the pitch waits while a time-out is reserved.
            if (!standAlone && !MatchPeer::SendUnableTimeSignal()) return;
            // The choice has to stand before the wind-up starts or the pre-pitch is sent.
            Think();
            if (standAlone) {
                owner->StartPitchingMotion(owner->releaseMinTime(), 0.0f);
            } else {
                // The own wind-up starts once the peer has the pre-pitch.
                if (const Ref<InGameBallShotManager> shots = InGameBallShotManager::I()) shots->DecidePitchingParam();
                MatchPeer::SendPrePitch();
            }
            m_Step = Step::WaitBatter2;
            // Cleared so that THINKING_TIME02 counts from here and not from the start of the wait.
            m_ThinkingTime = 0;
            return;
        }
        case Step::WaitBatter2:
            m_ThinkingTime += StepTime();
            if (m_ThinkingTime < THINKING_TIME02) return;
            if (MatchNet::IsStandAlone()) {
                owner->ExecPitchingAction(true);
            } else {
                SendPitch();
            }
            m_Step = Step::Pitching;
            return;
        // Nothing is left to do in this step. The pitcher's tree moves on when a ball is on the
        // field or a batted ball is held, and Initialize() rewinds the steps.
        case Step::Pitching: return;
    }
}

void StatePitcherPitching::Think() {
    const Ref<PitcherControllerSkelton> owner = Owner();
    const std::shared_ptr<InGameSettings> settings = Settings();
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!owner || !settings || !shots || !characters) return;
    DisableChangeButton();
    // The mission's pitch is fixed, so it is stored before batter, stamina or any draw comes into
    // play.
    if (IsStraightCenterOnlyMission()) {
        if (const Ref<MitManager> mit = MitManager::I()) mit->SetPitchingMitPositionRate(Vector2(0.0f, 0.0f));
        shots->SetCurrentSelectPitchType(PitchType::Straight);
        shots->SetCurrentSelectPitchTiming(PitchingTimingResult::Nice);
        return;
    }
    const Ref<GameCharacterController> batter = characters->CurrentBatterController();
    if (!batter) return;
    const bool scoring = PitchingUtil::IsRunnerInScoringPosition();
    const bool twoOuts = PitchingUtil::IsTwoStrike();
    const bool machine = static_cast<bool>(owner.As<PitchingMachineController>());
    const std::shared_ptr<PlayerInfo> me = owner->MyData();

    const PitchingCourseCpuLevel courseLevel = settings->GetCurrentPithingCourseCpuLevel();
    const PitchingTypeCpuLevel typeLevel = settings->GetCurrentPitchingTypeCpuLevel();
    // The remaining stamina is a share of the whole; the timing's stamina bands count in percent.
    const int stamina = me ? static_cast<int>(me->StaminaRest() * 100.0f) : 100;
    PitchingTimingResult timing = PitchingUtil::SelectTimingResult(courseLevel, stamina);

    int threshold = 0;
    // These settings rule out a wild pitch: a poor timing is raised to Nice, and with a threshold
    // of 0 the draw below can never fall under it.
    if (typeLevel == PitchingTypeCpuLevel::BreakingBallOnly || typeLevel == PitchingTypeCpuLevel::SlowballOnly ||
        settings->GetCurrentPithingTimingCpuLevel() == PitchingTimingCpuLevel::NoMissAndBad) {
        if (timing == PitchingTimingResult::Bad || timing == PitchingTimingResult::Miss) {
            timing = PitchingTimingResult::Nice;
        }
        threshold = 0;
    } else {
        // The ratio becomes a whole percentage, rounded down: 0.25 gives 25, so draws 0 to 24
        // miss. A pitcher without player data is rated with a control of 0.
        const float ratio = InGameManager::I()->GetMissRatioConfig(timing, me ? me->Control() : 0);
        threshold = static_cast<int>(std::floor(100.0f * ratio));
    }
    // This comes last so that it also overrides NoMissAndBad. A threshold of 100 lies above each
    // draw from 0 to 99.
    if (typeLevel == PitchingTypeCpuLevel::MissOnly) {
        timing = PitchingTimingResult::Miss;
        threshold = 100;
    }

    Vector2 point;
    PitchType pitchType = PitchType::Straight;
    bool isMiss = false;
    // A miss is a Straight aimed by the miss settings. The flag stays false for the pitching
    // machine and for MissOnly, although their aim comes from the same settings.
    if (DrawNumber(100) < threshold) {
        point = DecidePitchPointMiss(timing);
        pitchType = PitchType::Straight;
        isMiss = !machine && typeLevel != PitchingTypeCpuLevel::MissOnly;
    } else {
        // The pitch type is chosen before the point, because the choice of the course depends on
        // its category.
        pitchType = typeLevel == PitchingTypeCpuLevel::SlowballOnly
                        ? PitchType::Slowball
                        : PitchingUtil::SelectPitch(typeLevel, *owner, *batter, scoring, twoOuts);
        point = DecidePitchPoint(courseLevel, *batter, scoring, twoOuts, pitchType, timing,
                                 settings->PitchingCpuThinkingType);
    }

    const int breaking = me ? me->GetBreakingLevel(pitchType) : 0;
    // The gap is how far this pitch type drifts at the pitcher's breaking level and hand. For a
    // point of (0.5, -0.2) and a gap of (0.3, -0.4) the aim becomes (0.2, 0.2).
    const Vector2 gap =
        shots->GetGapOfStrikeZoneForPitchType(point, pitchType, breaking, owner->IsCurrentLeftHandPitching());
    // The release aim that makes a breaking ball end at the point.
    const Vector2 aim(point.x - gap.x, point.y - gap.y);
    if (const Ref<MitManager> mit = MitManager::I()) mit->SetPitchingMitPositionRate(aim);
    shots->SetCurrentSelectPitchType(pitchType);
    shots->SetCurrentSelectPitchTiming(timing);
    shots->SetCurrentSelectPitchLevel(GetCourseLevel(pitchType));
    shots->SetIsMiss(isMiss);
    // The panel's x runs opposite to the mitt's, so an aim of (0.2, 0.1) puts the cursor at (-0.2,
    // 0.1).
    if (const Ref<UINormalPitching> panel = PitchingPanel()) panel->SetCursorPositionRate(Vector2(-aim.x, aim.y));
}

void StatePitcherPitching::SendPitch() {
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    const std::shared_ptr<InGameSettings> settings = Settings();
    const Ref<MitManager> mit = MitManager::I();
    if (!shots || !settings || !mit) return;
    // Without a panel or strike area the peer is sent the centre as cursor.
    Vector2 cursor(0.0f, 0.0f);
    if (const Ref<UINormalPitching> panel = PitchingPanel(); panel && panel->StrikeArea()) {
        cursor = panel->StrikeArea()->GetAreaCursorRate(false);
    }
    MatchPeer::SendPitch(shots->CurrentSelectPitchType(), shots->PitchingSpeed(), settings->defenseShift,
                         mit->GetImpactPosition(), Vector3(cursor.x, cursor.y, 0.0f), shots->CurrentSelectPitchTiming(),
                         shots->CurrentSelectPitchLevel(), shots->KnuckleRot(), shots->IsMiss());
}

Vector2 StatePitcherPitching::DecidePitchPointMiss(PitchingTimingResult timing) {
    const GameParameterConfigData* config =
        InGameManager::IsValid() ? InGameManager::I()->GetMissConfig(timing) : nullptr;
    // Without settings for this timing the point falls back to the centre.
    return config ? PitchingUtil::GetRandomMissPitchRate(*config) : Vector2(0.0f, 0.0f);
}

StatePitcherPitching::MindInTheBallCount StatePitcherPitching::MindOfCount(int balls, int strikes) {
    // These two counts are taken out first, because the formula would give them 2 and 3, the
    // values of 1-1 and 2-1.
    if (balls == 0 && strikes == 0) return MindInTheBallCount::Neutral;
    if (balls == 3 && strikes == 2) return MindInTheBallCount::FullCount;
    // The difference runs from 0 at 0-2 to 5 at 3-0, with even counts such as 1-1 at 2. The enum
    // values must keep this order.
    return static_cast<MindInTheBallCount>(balls - strikes + 2);
}

Vector2 StatePitcherPitching::DecidePitchPoint(PitchingCourseCpuLevel level, const GameCharacterController& batter,
                                               bool isRunnerInScoringPosition, bool isTwoStrike, PitchType pitchType,
                                               PitchingTimingResult timing, PitchingCpuThinkingType thinkingType) {
    const Ref<PitcherControllerSkelton> owner = Owner();
    // The thinking type outranks the level: one setting raises it to Strongest, the other skips it
    // and draws from a range of 2.0, wider than the one for Normal.
    if (thinkingType == PitchingCpuThinkingType::CourseAggressivityStrong) {
        level = PitchingCourseCpuLevel::Strongest;
    } else if (thinkingType == PitchingCpuThinkingType::CourseAggressivityStrike) {
        return PitchingUtil::SelectPositionInRange(Vector2(0.0f, 0.0f), Vector2(2.0f, 2.0f));
    }
    switch (level) {
        case PitchingCourseCpuLevel::Easy: return PitchingUtil::SelectPositionInCourse9(Course9::Center);
        case PitchingCourseCpuLevel::Normal:
            return PitchingUtil::SelectPositionInRange(Vector2(0.0f, 0.0f),
                                                       Vector2(kNormalRangeSize, kNormalRangeSize));
        case PitchingCourseCpuLevel::SemiHard:
        case PitchingCourseCpuLevel::Hard: {
            const bool semiHard = level == PitchingCourseCpuLevel::SemiHard;
            const Course9 course = semiHard ? SemiHardLevelCourse9Candidates[static_cast<size_t>(DrawNumber(8))]
                                            : HardLevelCourse9Candidates[static_cast<size_t>(DrawNumber(4))];
            Vector2 point = PitchingUtil::SelectPositionInCourse9(course);
            // A draw under 0.2 scales the point so that its larger coordinate becomes 1.2 while
            // its direction is kept: (0.6, -0.3) turns into (1.2, -0.6). The test on larger avoids
            // dividing by zero at the exact centre.
            if (DrawRate() < kOutsideAimShare) {
                const float larger = std::max(std::abs(point.x), std::abs(point.y));
                if (larger > 0.0f) {
                    point.x *= kOutsideAimSize / larger;
                    point.y *= kOutsideAimSize / larger;
                }
            }
            return point;
        }
        // Just these two levels go on to weigh batter, runners and count below; an unknown level
        // aims at the centre.
        case PitchingCourseCpuLevel::VeryHard:
        case PitchingCourseCpuLevel::Strongest: break;
        default: return Vector2(0.0f, 0.0f);
    }
    if (!owner) return Vector2(0.0f, 0.0f);
    Course9 course = PitchingUtil::SelectCourse9(*owner, batter, isRunnerInScoringPosition, isTwoStrike,
                                                 InGameExtension::Category(pitchType));
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    const MindInTheBallCount mind = book ? MindOfCount(book->Ball(), book->Strike()) : MindInTheBallCount::Neutral;
    int mindIndex = static_cast<int>(mind);
    // An index outside 0 to 7 would address a foreign configuration row, so it falls back to Par.
    if (mindIndex < 0 || mindIndex > 7) mindIndex = static_cast<int>(MindInTheBallCount::Par);
    std::array<float, 4> rates{};
    if (const Ref<GlobalDataManager> data = GlobalDataManager::I()) {
        // The rows must follow AI_PitchingAggressivity_Ahead without gaps, in the order of
        // MindInTheBallCount. A 2-1 count has index 3 and reads the fourth row. If no row is
        // found, the weights stay 0 and the aggressivity becomes None.
        const auto id = static_cast<ConfigInfo::ConfigParameter>(
            static_cast<int>(ConfigInfo::ConfigParameter::AI_PitchingAggressivity_Ahead) + mindIndex);
        if (const GameParameterConfigData* row = data->GetGameParameterConfigData(id)) {
            rates = {row->param1, row->param2, row->param3, row->param4};
        }
    }
    CourseAggressivity aggressivity = DecideAggressivity(rates);
    if (level == PitchingCourseCpuLevel::Strongest) {
        // Strongest keeps just one part of the draw, whether it was Ball; any other result, None
        // included, becomes GreateStrong.
        aggressivity = aggressivity == CourseAggressivity::Ball ? CourseAggressivity::GreateStrongBall
                                                                : CourseAggressivity::GreateStrong;
        // At Strongest the middle course is replaced by one of its four neighbours, while VeryHard
        // may keep it.
        if (course == Course9::Center) {
            static constexpr std::array<Course9, 4> kAroundCenter = {Course9::Left, Course9::Right, Course9::Low,
                                                                     Course9::High};
            course = kAroundCenter[static_cast<size_t>(DrawNumber(4))];
        }
    }
    return PitchingUtil::DecidePositionOnStrikeZone(course, aggressivity, timing, owner->IsCurrentLeftHandPitching());
}

CourseAggressivity StatePitcherPitching::DecideAggressivity(const std::array<float, 4>& rates) {
    float sum = 0.0f;
    for (const float rate : rates) sum += rate;
    const float u = DrawRate();  // drawn before the test, whatever the weights
    // Written this way, the test also turns away a sum that is not a number, so the division below
    // has a positive divisor.
    if (!(sum > 0.0f)) return CourseAggressivity::None;
    float accumulated = 0.0f;
    // The weights need not add up to 1. With {1, 2, 1, 0} and a draw of 0.5 the shares run 0.25,
    // 0.75, so index 1 is returned. The first four CourseAggressivity values must match the order
    // of param1 to param4.
    for (size_t i = 0; i < rates.size(); ++i) {
        accumulated += rates[i];
        if (accumulated / sum >= u) return static_cast<CourseAggressivity>(i);
    }
    return CourseAggressivity::None;
}

int StatePitcherPitching::GetCourseLevel(PitchType pitchType) const {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<GameCharacterController> pitcher = characters ? characters->CurrentPitcherController() : nullptr;
    const std::shared_ptr<PlayerInfo> data = pitcher ? pitcher->MyData() : nullptr;
    if (data) {
        const auto courses = data->CoursesLegacy();
        const auto levels = data->CourseLevelsLegacy();
        // The two lists run in parallel: the place of the pitch type in courses is the place of
        // its level in levels. A type that is not listed, or a pitcher without data, is logged and
        // gets level 1.
        for (size_t i = 0; i < courses.size(); ++i) {
            if (courses[i] == static_cast<int>(pitchType)) return levels[i];
        }
    }
    Engine::Log::Error("Course level not found. " + std::string(EnumName(pitchType)));
    return 1;
}

}  // namespace Korvex::AI
