#include "tests/support/drive/FieldRig.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <random>

#include "engine/base/Log.h"
#include "engine/render/display/Display.h"
#include "engine/scene/Scenes.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/ScoreRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/InGameTeamMaster.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/ball/flight/Ball.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/presentation/stage/InGameStageManager.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "tests/support/drive/CameraCheck.h"
#include "tests/support/drive/MatchRunner.h"
#include "tests/support/drive/Script.h"
#include "tests/support/drive/ScriptRunner.h"

namespace Testing::Drive {
namespace {

using namespace Korvex;
using State = InGameManager::InGameCommonState;
using Engine::Vector3;

/// Where the bat meets the ball: over the plate, a metre up.
constexpr Vector3 kImpact(0.0f, 1.0f, 0.5f);
/// Fixed steps from the start of a pitch to its release, and from one pitch to the next, are about 60 and 400: a
/// pitch that has not come after this many is a stall.
constexpr int kPitchFrames = 60 * 60;
/// Fixed steps from the release of the pitch to a bunt; the pitch takes about 45 to reach the plate.
constexpr int kBuntFrames = 30;
/// Pitches, at most, until one to the user's side.
constexpr int kPitchesForASteal = 40;
/// History entries of a batted ball's flight a second: one a fixed step.
constexpr int kFixedStepsASecond = 60;

/// The rows that decide the fielders' errors.
constexpr ConfigParameter kErrorRows[] = {
    ConfigParameter::Defense_StopCatchErrorRateBase,   ConfigParameter::Defense_RunningCatchErrorRateBase,
    ConfigParameter::Defense_DivingCatchErrorRateBase, ConfigParameter::Defense_ThrowHeightRateBase,
    ConfigParameter::Infielder_ThrowReactionRate,      ConfigParameter::Outfielder_ThrowReactionRate,
};

bool IsPlayOver(State state) {
    return state == State::Result || state == State::NextPlay || state == State::Homerun;
}

int ScoringNumber(RoleType role) {
    const int number = static_cast<int>(role) - static_cast<int>(RoleType::Pitcher) + 1;
    return number >= 1 && number <= 9 ? number : 0;
}

int BaseBit(BaseType base) {
    switch (base) {
        case BaseType::First: return 1;
        case BaseType::Second: return 2;
        case BaseType::Third: return 4;
        default: return 0;
    }
}

State CurrentState() {
    return InGameManager::IsValid() ? InGameManager::I()->CurrentState() : State::Idle;
}

float HomeDistance(RoleType role) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<DefenseControllerSkelton> fielder = characters ? characters->GetDefense(role) : nullptr;
    if (!fielder) return 0;
    const Vector3 at = fielder->CurrentPosition();
    return std::sqrt(at.x * at.x + at.z * at.z);
}

/// The flight that the batted ball has just been given, as the report keeps it.
void DescribeFlight(const Vector3& launch, PlayReport& report) {
    if (const Ref<InGameStageManager> stage = InGameStageManager::I()) {
        report.park = static_cast<int>(stage->CurrentStageType());
    }
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<BattingBallBehaviour> batted = field ? field->Ball() : nullptr;
    const Ref<Korvex::Ball> ball = batted ? batted->GetBall() : nullptr;
    if (!ball || ball->GetTotalFrame() == 0) return;
    const Vector3 spin = batted->LastAngularVelocity();
    report.spin = {spin.x, spin.y, spin.z};
    const GameParameterConfigData* remap =
        GlobalDataManager::I()->GetGameParameterConfigData(ConfigParameter::Batting_BallHighSpeed);
    report.launchSpeed = (remap ? BattingBallBehaviour::RemapHighSpeed(launch, *remap) : launch).Length();
    const auto where = [&ball](int frame) {
        const Vector3 at = ball->GetPointAt(frame);
        return std::array<float, 3>{static_cast<float>(frame) / kFixedStepsASecond,
                                    std::sqrt(at.x * at.x + at.z * at.z), at.y};
    };
    const int landing = ball->IsHit() ? ball->hitFirstFrame() : ball->GetTotalFrame() - 1;
    for (int frame = kFixedStepsASecond; frame < landing; frame += kFixedStepsASecond) {
        report.flight.push_back(where(frame));
    }
    // The history's entry before the contact, and the step that reached it.
    report.firstContact = where(landing + 1 < ball->GetTotalFrame() ? landing + 1 : landing);
}

}  // namespace

struct PlayRig::Saved {
    std::vector<std::vector<float>> errorRows;
    /// Runners whose base-running was changed for the play, with their own.
    std::vector<std::pair<std::shared_ptr<PlayerInfo>, int>> runners;
};

std::string PlayReport::TouchLine() const {
    std::string line;
    for (const int number : touches) {
        if (!line.empty()) line += '-';
        line += std::to_string(number);
    }
    return line;
}

std::string PlayReport::ToJson() const {
    char corners[64];
    std::snprintf(corners, sizeof corners, "%.2f,\"third_in\":%.2f", firstIn, thirdIn);
    return "{\"result\":\"" + JsonEscaped(result) + "\",\"outs\":" + std::to_string(outs) +
           ",\"runs\":" + std::to_string(runs) + ",\"touches\":\"" + TouchLine() +
           "\",\"throws\":" + std::to_string(throws) + ",\"fumbles\":" + std::to_string(fumbles) +
           ",\"let_through\":" + std::to_string(letThrough) + ",\"wild_throws\":" + std::to_string(wildThrows) +
           ",\"scored_error\":" + (scoredError ? "true" : "false") + ",\"bases_after\":" + std::to_string(basesAfter) +
           ",\"runners_before\":" + std::to_string(runnersBefore) +
           ",\"runners_after\":" + std::to_string(runnersAfter) + ",\"frames\":" + std::to_string(frames) +
           ",\"first_in\":" + corners + ",\"steal_attempted\":" + (stealAttempted ? "true" : "false") +
           ",\"park\":" + std::to_string(park) + ",\"ball\":" + FlightJson() + ",\"problem\":\"" +
           JsonEscaped(problem) + "\"}";
}

std::string PlayReport::FlightJson() const {
    const auto triple = [](const std::array<float, 3>& values) {
        char text[64];
        std::snprintf(text, sizeof text, "[%.2f,%.2f,%.2f]", values[0], values[1], values[2]);
        return std::string(text);
    };
    char speed[32];
    std::snprintf(speed, sizeof speed, "%.2f", launchSpeed);
    std::string line = std::string("{\"speed\":") + speed + ",\"spin\":" + triple(spin) + ",\"seconds\":[";
    for (size_t i = 0; i < flight.size(); ++i) line += (i ? "," : "") + triple(flight[i]);
    return line + "],\"first_contact\":" + triple(firstContact) + "}";
}

PlayRig::PlayRig(const Options& options) : m_Options(options) {}

PlayRig::~PlayRig() = default;

void PlayRig::WriteShots(const std::filesystem::path& folder, int frames) {
    m_ShotsDir = folder;
    m_ShotFrames = frames;
}

void PlayRig::CheckCameras() {
    m_CheckCameras = true;
}

void PlayRig::StartMatch() {
    m_Session.reset();
    Options options = m_Options;
    options.seed = m_Options.seed + m_Matches++;
    m_Session = std::make_unique<Session>(options);
    m_Session->SetComputerPlays(true);
    GoToMatchSetup(*m_Session);
    StartMatchFromSetup(*m_Session);
    m_Saved = std::make_unique<Saved>();
    for (const ConfigParameter row : kErrorRows) {
        m_Saved->errorRows.push_back(GlobalDataManager::I()->GetConfig(row));
    }
}

void PlayRig::RunFrame() {
    m_Session->RunFrame();
}

bool PlayRig::RunUntil(const std::function<bool()>& isDone, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (isDone()) return true;
        RunFrame();
    }
    return isDone();
}

void PlayRig::SetErrors(FieldErrors errors) {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    for (size_t i = 0; i < std::size(kErrorRows); ++i) {
        std::vector<float> values = m_Saved->errorRows[i];
        if (errors != FieldErrors::Normal) {
            values.resize(std::max<size_t>(values.size(), 4), 0.0f);
            if (kErrorRows[i] == ConfigParameter::Infielder_ThrowReactionRate ||
                kErrorRows[i] == ConfigParameter::Outfielder_ThrowReactionRate) {
                // A throw error is drawn only for a throw made straight out of the catch: no pause before it.
                if (errors == FieldErrors::Throws) values[2] = values[3] = 0.0f;
            } else if (kErrorRows[i] == ConfigParameter::Defense_ThrowHeightRateBase) {
                // Weights of a throw at the chest, low, high and over the head.
                const bool isWild = errors == FieldErrors::Throws;
                values[0] = isWild ? 0.0f : std::max(values[0], 1.0f);
                values[1] = isWild ? 0.0f : values[1];
                values[2] = isWild ? 0.0f : values[2];
                values[3] = isWild ? 1.0f : 0.0f;
            } else {
                // A line over the fielder's aptitude: both ends at the rate.
                const float rate = errors == FieldErrors::Catches ? 1.0f : 0.0f;
                values[0] = 0.0f;
                values[1] = 1.0f;
                values[2] = rate;
                values[3] = rate;
            }
        }
        data->SetConfig(kErrorRows[i], values);
    }
}

void PlayRig::PutSituation(const PlaySetup& setup) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    characters->ClearRunner();
    const int batter = umpire->AtkBattingCurrentIndex();
    // The three batters before this one, the lead runner the earliest.
    const std::pair<BaseType, int> bases[] = {
        {BaseType::Third, (batter + 6) % 9}, {BaseType::Second, (batter + 7) % 9}, {BaseType::First, (batter + 8) % 9}};
    for (const auto& [base, index] : bases) {
        if ((setup.bases & BaseBit(base)) == 0) continue;
        // As for a runner sent in during an at-bat: he gets his own mind for the pitch.
        if (const Ref<BatterControllerSkelton> runner = characters->MakeRunnerAt(base, index, false)) {
            AI::InGameAIMaster::I()->SetRunnerAITo(runner);
            if (setup.runnerSpeed > 0 && runner->MyData()) {
                m_Saved->runners.emplace_back(runner->MyData(), runner->MyData()->Running());
                runner->MyData()->SetRunning(setup.runnerSpeed);
            }
        }
    }
    score->AutoUpdateDiamond();
    score->SetBallCountParameters(0, 0, setup.outs);
    SetErrors(setup.errors);
    // A steal on every pitch asked for: no limit of steals a match.
    InGameManager::GameSettings()->StealMode = setup.steal;
    if (setup.steal) InGameManager::GameSettings()->StealNum = 0;
}

PlayReport PlayRig::Play(const PlaySetup& setup) {
    PlayReport report;
    try {
        if (!m_Session || setup.newMatch || !Engine::Scenes::IsLoaded("InGameNormal") ||
            (InGameScoreManager::I() &&
             (InGameScoreManager::I()->IsGameSet() ||
              (setup.levelScore && InGameScoreManager::I()->HomeScore() != InGameScoreManager::I()->AwayScore())))) {
            StartMatch();
        }
        // The next pitch: its wind-up begins in the play state. A game that ends first is followed by a new one.
        const auto isGameSet = [] { return InGameScoreManager::I() && InGameScoreManager::I()->IsGameSet(); };
        // Only the user's side steals, so a steal waits for a pitch to the user's side; the pitches before it are
        // played as they come.
        for (int attempt = 0; attempt < kPitchesForASteal && report.problem.empty(); ++attempt) {
            if (!RunUntil([&] { return CurrentState() != State::Play || isGameSet(); }, kPitchFrames) ||
                !RunUntil([&] { return CurrentState() == State::Play || isGameSet(); }, kPitchFrames)) {
                report.problem = "stall: no pitch came";
            } else if (isGameSet()) {
                StartMatch();
            } else if (!setup.steal || InGameManager::IsBattingPhase()) {
                break;
            }
        }
        if (report.problem.empty() && CurrentState() != State::Play) report.problem = "stall: no pitch came";
        if (!report.problem.empty()) {
            std::cerr << report.problem << '\n' << Session::StallReport();
            m_Session.reset();
            return report;
        }
        PutSituation(setup);
        const Ref<InGameScoreManager> book = InGameScoreManager::I();
        const HomeAway side = book->BattingSide();
        const size_t recordsBefore = book->Records(side).size();
        const int runsBefore = book->NowAttackScore();
        const int runnersBefore = __builtin_popcount(static_cast<unsigned>(setup.bases));
        const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
        if (!RunUntil([&] { return shots->IsExistPitchingBall() || CurrentState() != State::Play; }, kPitchFrames) ||
            CurrentState() != State::Play) {
            report.problem = "stall: the pitch never left the hand";
            m_Session.reset();
            return report;
        }
        const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
        const float firstAtPitch = HomeDistance(RoleType::First);
        const float thirdAtPitch = HomeDistance(RoleType::Third);
        const Ref<BatterControllerSkelton> batter = characters->CurrentBatterController().As<BatterControllerSkelton>();
        if (!setup.bunt) {
            InGameManager::GameSettings()->BuntMode = false;
            batter->EndBunt();
        } else {
            // The batter squares round as the pitch leaves the hand, so the corners charge, and meets the ball as it
            // nears the plate, before his own swing would.
            InGameManager::GameSettings()->BuntMode = true;
            batter->BeginBunt();
            RunUntil([] { return false; }, kBuntFrames);
            if (CurrentState() != State::Play) {
                report.problem = "the pitch ended before the bunt";
                m_Session.reset();
                return report;
            }
        }
        report.firstIn = firstAtPitch - HomeDistance(RoleType::First);
        report.thirdIn = thirdAtPitch - HomeDistance(RoleType::Third);
        if (!setup.steal) {
            batter->ExecHit(setup.launch, kImpact, setup.bunt, false, ImpactRangeType::Normal);
            DescribeFlight(setup.launch, report);
        }
        // Two runners who ended the play on one base, and a ball that nobody holds or throws at its end.
        bool sharedBase = false;
        bool looseBall = false;
        // The play, step by step.
        Ref<DefenseControllerSkelton> holder;
        bool wasHeld = false;
        std::array<CatchErrorType, 9> planned{};
        bool throwWasWild = false;
        const Ref<AI::InGameAIMaster> master = AI::InGameAIMaster::I();
        const int play = m_Plays++;
        std::unique_ptr<CameraCheck> views;
        if (m_CheckCameras || m_ShotFrames > 0) views = std::make_unique<CameraCheck>();
        const bool isDrawn = Engine::Display::Kind() != Engine::DisplayKind::None;
        if (m_ShotFrames > 0 && isDrawn) std::filesystem::create_directories(m_ShotsDir);
        for (report.frames = 0; !IsPlayOver(CurrentState()); ++report.frames) {
            if (report.frames >= kPlayFrames) {
                report.problem = "stall: the play went on for 30 s";
                break;
            }
            RunFrame();
            if (views) views->Observe();
            if (m_ShotFrames > 0 && report.frames % m_ShotFrames == 0) {
                char name[32];
                std::snprintf(name, sizeof name, "play-%02d-%04d.png", play, report.frames);
                if (isDrawn) Engine::Display::SaveScreenshot(m_ShotsDir / name);
                std::cerr << name << ": " << views->LastFrame() << '\n';
            }
            const Ref<InGameFieldManager> field = InGameFieldManager::I();
            const Ref<BattingBallBehaviour> ball = field ? field->Ball() : nullptr;
            const Ref<DefenseControllerSkelton> owner = ball ? ball->Owner() : nullptr;
            if (owner && owner != holder) report.touches.push_back(ScoringNumber(owner->MyRole()));
            if (!owner && wasHeld && ball) ++report.throws;
            holder = owner;
            wasHeld = static_cast<bool>(owner);
            // The pitcher's own plan on a ball back at him names the balls he only deflects: no error.
            for (size_t index = 1; index < planned.size(); ++index) {
                const CatchErrorType type =
                    master->GetBlackboard()->DefenseWork().GetCatchData(static_cast<DefenseIndex>(index)).ErrorType();
                CatchErrorType& seen = planned[index];
                if (type != seen && type != CatchErrorType::None) {
                    report.fumbles += type == CatchErrorType::Fumble ? 1 : 0;
                    report.letThrough += type == CatchErrorType::Tunnel ? 1 : 0;
                }
                seen = type;
            }
            report.stealAttempted = report.stealAttempted || InGameUmpire::I()->IsStealOccured();
            const bool isWild = InGameTeamMaster::I()->ThrowInfo().ErrorType() == ThrowErrorType::Up;
            if (isWild && !throwWasWild) ++report.wildThrows;
            throwWasWild = isWild;
        }
        if (report.problem.empty()) {
            // The rules of the field once the play has ended.
            const Ref<InGameFieldManager> field = InGameFieldManager::I();
            const Ref<BattingBallBehaviour> ball = field ? field->Ball() : nullptr;
            const bool isDead = !ball || ball->IsScheduledToHomerun() || ball->IsScheduledToFoul() ||
                                ball->IsScheduledToBallDead() || ball->IsScheduledToEntitled2B() ||
                                CurrentState() == State::Homerun;
            // A throw to a fielder may still be on its way: the play ends on it when it was thrown without error.
            const bool isThrown = InGameTeamMaster::I()->IsValidThrowInfo();
            looseBall = !isDead && !isThrown && ball && ball->Object().ActiveInHierarchy() && !ball->Owner();
            int taken = 0;
            int alive = 0;
            const std::vector<Ref<RunnerControllerSkelton>>& putOut = characters->ListOutRunner();
            // The winning run ends the match: the other runners stop wherever they are, and only those who stand on
            // a base hold it.
            const bool isWalkOff = InGameUmpire::I() && InGameUmpire::I()->IsWalkOff();
            for (const Ref<RunnerControllerSkelton>& runner : characters->AliveRunners()) {
                // A runner put out on the play leaves the field from wherever he was.
                if (std::ranges::find(putOut, runner) != putOut.end()) continue;
                const int bit = BaseBit(runner->CurrentOccupation());
                if (bit == 0) continue;
                ++alive;
                if (isWalkOff && !runner->IsOnBase()) continue;
                if ((taken & bit) != 0) sharedBase = true;
                taken |= bit;
            }
            report.basesAfter = taken;
            const int outsNow = book->Out();
            if (outsNow < 0 || outsNow > 3) report.problem = "outs out of range: " + std::to_string(outsNow);
            report.runnersAfter = alive;
            report.runnersBefore = runnersBefore;
        }
        if (views && m_CheckCameras) {
            std::cerr << "play " << play << " cameras: " << views->Summary() << '\n';
            if (const std::string seen = views->Faults(); !seen.empty() && report.problem.empty()) {
                report.problem = "the follow camera:" + seen;
            }
        }
        // The score book's line comes with the result.
        RunUntil([&] { return book->Records(side).size() > recordsBefore || !IsPlayOver(CurrentState()); }, 120);
        const std::vector<BattingRecord>& records = book->Records(side);
        if (records.size() > recordsBefore) {
            const BattingRecord& record = records.back();
            report.result = EnumName(record.Result);
            report.outs = record.AddedOut;
            report.scoredError = record.ErrorPlayerId != 0 || InGameExtension::IsError(record.Result);
        }
        report.runs = book->ScoreOf(side) - runsBefore;
        // A foul ball, or a pitch with no ball in play, makes no line: the ball is dead, and every runner goes back to
        // the base he left, and the batter to the box, once the play has ended.
        const bool isPlayInBook = records.size() > recordsBefore;
        if (report.problem.empty() && sharedBase && isPlayInBook) report.problem = "two runners on one base";
        if (report.problem.empty() && looseBall && isPlayInBook) report.problem = "the ball lies loose";
        // A runner caught stealing makes no line in the score book.
        if (records.size() == recordsBefore && book->Out() > setup.outs) report.outs = book->Out() - setup.outs;
        for (const auto& [player, running] : m_Saved->runners) {
            player->SetRunning(running);
        }
        m_Saved->runners.clear();
        // Every runner and the batter are still on base, have scored or are out.
        // After the third out nobody is left on base.
        const bool isSideOut = setup.outs + report.outs >= 3;
        if (report.problem.empty() && !report.result.empty() && !isSideOut &&
            report.runnersBefore + 1 != report.runnersAfter + report.runs + report.outs) {
            report.problem = "runners lost or doubled: " + std::to_string(report.runnersBefore) + " and the batter " +
                             "before, " + std::to_string(report.runnersAfter) + " on base, " +
                             std::to_string(report.runs) + " in and " + std::to_string(report.outs) + " out after";
        }
    } catch (const std::exception& error) {
        report.problem = std::string("error: ") + error.what();
    }
    if (!report.problem.empty()) {
        std::cerr << report.problem << '\n' << Session::StallReport();
        m_Session.reset();
    }
    return report;
}

PlaySetup SweepSetup(uint64_t seed, int index) {
    // A generator of its own for each play, so that any play of a sweep can be set up again alone.
    std::mt19937_64 draw(seed * 0x9E3779B97F4A7C15ULL + static_cast<uint64_t>(index));
    const auto uniform = [&draw](double low, double high) {
        return low + (high - low) * static_cast<double>(draw() >> 11) * 0x1.0p-53;
    };
    PlaySetup setup;
    setup.bases = index % 8;
    setup.outs = index / 8 % 3;
    constexpr FieldErrors kModes[] = {FieldErrors::Off, FieldErrors::Catches, FieldErrors::Throws};
    setup.errors = kModes[index / 24 % 3];
    constexpr double kDegree = 3.14159265358979323846 / 180.0;
    const double speed = uniform(kSweepSpeed[0], kSweepSpeed[1]);
    const double angle = uniform(kSweepAngle[0], kSweepAngle[1]) * kDegree;
    const double spray = uniform(kSweepSpray[0], kSweepSpray[1]) * kDegree;
    setup.launch = Vector3(static_cast<float>(speed * std::cos(angle) * std::sin(spray)),
                           static_cast<float>(speed * std::sin(angle)),
                           static_cast<float>(speed * std::cos(angle) * std::cos(spray)));
    return setup;
}

std::string SetupJson(const PlaySetup& setup) {
    char launch[96];
    std::snprintf(launch, sizeof launch, "[%.3f,%.3f,%.3f]", setup.launch.x, setup.launch.y, setup.launch.z);
    const char* errors = setup.errors == FieldErrors::Off       ? "off"
                         : setup.errors == FieldErrors::Normal  ? "normal"
                         : setup.errors == FieldErrors::Catches ? "catches"
                                                                : "throws";
    return "{\"bases\":" + std::to_string(setup.bases) + ",\"outs\":" + std::to_string(setup.outs) +
           ",\"launch\":" + launch + ",\"bunt\":" + (setup.bunt ? "true" : "false") + ",\"errors\":\"" + errors + "\"}";
}

SweepTotals Sweep(const Options& options, int plays, int first, std::ostream& out) {
    SweepTotals totals;
    PlayRig rig(options);
    for (int index = first; index < first + plays; ++index) {
        const PlaySetup setup = SweepSetup(options.seed, index);
        const PlayReport report = rig.Play(setup);
        ++totals.plays;
        ++totals.results[report.result.empty() ? std::string("(no record)") : report.result];
        totals.longestFrames = std::max(totals.longestFrames, report.frames);
        totals.errors += report.scoredError ? 1 : 0;
        totals.fumbles += report.fumbles;
        totals.letThrough += report.letThrough;
        totals.wildThrows += report.wildThrows;
        if ((index - first + 1) % kSweepReport == 0 && index + 1 < first + plays) {
            out << "{\"so_far\":" << totals.ToJson() << "}" << std::endl;
        }
        if (!report.problem.empty()) {
            ++totals.problems;
            out << "{\"play\":" << index << ",\"setup\":" << SetupJson(setup) << ",\"report\":" << report.ToJson()
                << "}" << std::endl;
        }
    }
    return totals;
}

std::string SweepTotals::ToJson() const {
    std::string line = "{\"plays\":" + std::to_string(plays) + ",\"problems\":" + std::to_string(problems) +
                       ",\"longest_frames\":" + std::to_string(longestFrames) +
                       ",\"scored_errors\":" + std::to_string(errors) + ",\"fumbles\":" + std::to_string(fumbles) +
                       ",\"let_through\":" + std::to_string(letThrough) +
                       ",\"wild_throws\":" + std::to_string(wildThrows) + ",\"results\":{";
    bool isFirst = true;
    for (const auto& [result, count] : results) {
        line += (isFirst ? "\"" : ",\"") + JsonEscaped(result) + "\":" + std::to_string(count);
        isFirst = false;
    }
    return line + "}}";
}

}  // namespace Testing::Drive
