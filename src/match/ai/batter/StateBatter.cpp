/*
 * Runs the computer batter from waiting for the pitch, through the swing, to his run as a
 * batter-runner. Messages write a category into the runner thinking on the blackboard, and the
 * conditions of the top layer read it there to leave the at-bat for an ending state. Inside the
 * at-bat, a step counter waits for the pitch, decides once through BattingUtil and then watches
 * the timing until the bat goes. Decisions reach the rest of the match through the settings, the
 * bat position and the forced contact, so these must be set before the swing is executed. Replays
 * take the recorded decisions instead.
 */
#include "src/match/ai/batter/StateBatter.h"

#include <climits>

#include "src/data/baseball/InGameExtension.h"
#include "src/data/records/MatchMasterRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/ai/Blackboard.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ai/Pool.h"
#include "src/match/ai/batter/BattingUtil.h"
#include "src/match/ai/runner/StateRunner.h"
#include "src/match/ai/runner/StateRunnerPlayEnd.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/batter/BatterServices.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/online/MatchPeer.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/InGameUtility.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "src/match/teams/CurrentPlayers.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/match/teams/digest/InGameDigestManager.h"

namespace Korvex::AI {

BIND_NODE(Batter, StateBatter);
BIND_NODE(BatRootOwnState, StateBatterRootOwnState);
BIND_NODE(BatBatting, StateBatterBatting);
BIND_NODE(BatStartRunning, StateBatterStartRunning);
BIND_AI_TREE(Batter, StateBatter);

namespace {

/// How far (in rates of the zone's half-size) a missed swing passes over or under the pitch.
constexpr float kWhiffGap = 1.2f;

/// Where the bat goes on a swing that was decided to miss: over a low pitch, under a high one. On the pitch itself the
/// bat would meet it squarely, and the swing would make the best contact instead of missing; the bat's own contact
/// judgement still decides the swing, so a bat that catches the ball's edge tips it.
Vector2 WhiffPosition(Vector2 pitch) {
    // A pitch at y 0.5 puts the bat at -0.7, and one at -0.3 puts it at 0.9; x stays on the pitch.
    return {pitch.x, pitch.y >= 0.0f ? pitch.y - kWhiffGap : pitch.y + kWhiffGap};
}

using Category = RunnerThinking::ThinkCategory;

// Null before the game manager is up, so callers check the result before they use it.
std::shared_ptr<InGameSettings> Settings() {
    return InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
}

// A connected opponent (a player or his manager) rather than a lost one or the computer.
bool IsOpponentInControl() {
    const Ref<InGameDigestManager> digest = InGameDigestManager::I();
    const UserControlType control = digest ? digest->OpponentControlType() : UserControlType::Both;
    // Relies on the order of OpponentStepInStatus: the values ahead of Offline count as in
    // control.
    return InGameUtility::GetOpponentStepInStatus(control) < InGameUtility::OpponentStepInStatus::Offline;
}

const AiDataModel& AiData() {
    // Static, so that the reference returned without a manager stays valid. Its lookups yield no
    // rows, which BattingUtil answers with its defaults.
    static const AiDataModel empty;
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    return data && data->AiData() ? *data->AiData() : empty;
}

// The pitch's crossing point in zone rates, x mirrored as the batter sees it.
Vector2 BatterSidePosition(const Vector3& point) {
    const Ref<MitManager> mit = MitManager::I();
    // Without a MitManager the pitch is read as crossing the centre of the zone.
    const Vector2 rate = mit ? mit->GetPositionRateOnStrikeZone(point) : Vector2(0.0f, 0.0f);
    return Vector2(-rate.x, rate.y);
}

template <class T>
void PushHistory(std::vector<T>& history, T value) {
    // Keeps three entries at most, newest first. HistoryWeight depends on that order to tell the
    // latest pitch from the older ones.
    if (history.size() > 2) history.pop_back();
    history.insert(history.begin(), value);
}

}  // namespace

namespace {

/// The thinking of the runner who started from `runner`'s base, or from home plate when the owner is no runner.
template <class Runner>
RunnerThinking* ThinkingOfRunner(const Ref<GameCharacterController>& owner, Runner runner) {
    // The AI master is used unchecked below, so this test has to come first. A null result means
    // there is no thinking to read or write, and callers test for it.
    if (!owner || !StateCharacterShared::AIIsValid()) return nullptr;
    const Ref<Blackboard> blackboard = InGameAIMaster::I()->GetBlackboard();
    if (!blackboard) return nullptr;
    const RunnerControllerSkelton* found = runner();
    // The slot goes by the base he began from, not by the one he occupies now; messages and
    // conditions must use the same key to meet.
    return &blackboard->OffenseWork().GetRunnerThinking(found ? found->BeginningOccupation() : BaseType::Home);
}

}  // namespace

// Looks up the runner class from a general character, which suits the running states; IsCategory
// passes its own accessor to spare that look-up on each step.
RunnerThinking* BatterRunnerThinking(const Ref<GameCharacterController>& owner) {
    return ThinkingOfRunner(owner, [&owner] { return owner.As<RunnerControllerSkelton>().Get(); });
}

// The tree

StateBatter::StateBatter() {
    StateLayerCharacter& top = *m_Root;
    top.SetOwnState(std::make_unique<StateBatterRootOwnState>());
    // Children are addressed by position, so the order of the AddChild calls has to match
    // LayerBatting here and LayerRoot below.
    auto batting = std::make_unique<StateLayerCharacter>();
    batting->AddChild(std::make_unique<StateBatterBatting>());
    // The raw pointer is kept for the condition below; the layer owns the state, and both live in
    // the same tree.
    auto* start = batting->AddChild(std::make_unique<StateBatterStartRunning>());
    std::unique_ptr<StateLayerCharacter> core = StateRunner::MakeRunningCoreLayer();
    // The plugin is a member of this object and is handed over by address, so it has to live as
    // long as the running layer uses it.
    core->SetPlugin(&m_RunnerPlugin);
    batting->AddChild(std::move(core));
    batting->AddCondition(static_cast<int>(LayerBatting::Batting), static_cast<int>(LayerBatting::StartRunning),
                          &StateBatterStartRunning::CheckToStartRunning);
    batting->AddCondition(static_cast<int>(LayerBatting::StartRunning), static_cast<int>(LayerBatting::LayerRunning),
                          [start] { return start->CheckToMoveUp(); });

    top.AddChild(std::move(batting));
    top.AddChild(std::make_unique<StateRunnerOut>());
    top.AddChild(std::make_unique<StateRunnerFoul>());
    top.AddChild(std::make_unique<StateRunnerHomerun>());
    top.AddChild(std::make_unique<StateRunnerHomeIn>());
    top.AddChild(std::make_unique<StateRunnerOut>());  // the change of sides
    // The thinking holds one category at a time, so no more than one of these exits is open in a
    // step.
    const int from = static_cast<int>(LayerRoot::Batting);
    top.AddCondition(from, static_cast<int>(LayerRoot::Out), [this] { return CheckToOut(); });
    top.AddCondition(from, static_cast<int>(LayerRoot::Foul), [this] { return CheckToFoul(); });
    top.AddCondition(from, static_cast<int>(LayerRoot::Homerun), [this] { return CheckToHomerun(); });
    top.AddCondition(from, static_cast<int>(LayerRoot::Change), [this] { return CheckToChange(); });
    top.AddCondition(from, static_cast<int>(LayerRoot::HomeIn), [this] { return CheckToHomeIn(); });
    // A home run does not end the run: the batter still circles the bases and leaves that state
    // when HomeIn is reported. The other endings get no way out here.
    top.AddCondition(static_cast<int>(LayerRoot::Homerun), static_cast<int>(LayerRoot::HomeIn),
                     [this] { return CheckToHomeIn(); });
}

bool StateBatter::IsCategory(int category) const {
    // The conditions of the top layer ask this each step: the batter is a runner, with no look-up of its class.
    const Ref<BatterControllerSkelton> owner = Owner();
    const RunnerThinking* thinking =
        ThinkingOfRunner(owner, [&owner]() -> const RunnerControllerSkelton* { return owner.Get(); });
    // No thinking means no category, so the tree stays where it is until the blackboard is there.
    return thinking && static_cast<int>(thinking->Category()) == category;
}

bool StateBatter::CheckToOut() const {
    return IsCategory(static_cast<int>(Category::Out));
}
bool StateBatter::CheckToHomeIn() const {
    return IsCategory(static_cast<int>(Category::HomeIn));
}
bool StateBatter::CheckToFoul() const {
    return IsCategory(static_cast<int>(Category::Foul));
}
bool StateBatter::CheckToHomerun() const {
    return IsCategory(static_cast<int>(Category::Homerun));
}
bool StateBatter::CheckToChange() const {
    return IsCategory(static_cast<int>(Category::Change));
}

// Turns match messages into the category that the top layer's conditions read on a later check;
// the tree is not switched here. The result is true only when the thinking was changed.
bool StateBatterRootOwnState::OnMessage(const Message& msg) {
    if (!AIIsValid() || !InGameAIMaster::I()->GetBlackboard()) return false;
    // Writes to the slot of home plate, the one IsCategory reads for a batter who began there.
    RunnerThinking& thinking = OWork().GetRunnerThinking(BaseType::Home);
    switch (msg.Id) {
        // A batter-runner stopped short of first for a fly that was to drop foul runs on once the ball turns out to
        // be in play and comes down: left stopped, he would stand off every base and the play could never end.
        case MessageID::BallTouchGround: {
            const Ref<BatterControllerSkelton> owner = Owner();
            // A batter acquitted of advancing, or one already moving up, keeps his orders; setting
            // the target again could send a running man to another base.
            if (!owner || owner->IsAcquittedAdvanceDuty() ||
                thinking.Status() == RunnerThinking::RunningStatus::MoveUp) {
                return false;
            }
            thinking.SetStatus(RunnerThinking::RunningStatus::MoveUp);
            // The target is counted from the base he holds now, so it is the next one in order.
            thinking.SetTargetBase(InGameExtension::Next(owner->CurrentOccupation()));
            return true;
        }
        case MessageID::Foul: thinking.SetCategory(Category::Foul); return true;
        case MessageID::Homerun: thinking.SetCategory(Category::Homerun); return true;
        case MessageID::ChangeFor3Out: thinking.SetCategory(Category::Change); return true;
        case MessageID::Out: thinking.SetCategory(Category::Out); return true;
        case MessageID::HomeIn: thinking.SetCategory(Category::HomeIn); return true;
        default: return false;
    }
}

// The at-bat

void StateBatterBatting::Initialize() {
    m_Step = Step::WaitCanPitch;
    m_SwingData.DoSwing = false;
}

// Runs afresh for each entry into the state, so a swing decided for an earlier pitch cannot carry
// over into this one.
void StateBatterBatting::OnEnter() {
    AggregatePitchData();
    m_SwingData.DoSwing = false;
    m_Step = Step::WaitCanPitch;
}

// Closes the books on the previous pitch. At the first pitch of a count the histories are emptied
// and the pitch record is left alone; later in the count the record takes the speed and type of
// the last pitch. The histories thus cover one batter's count.
void StateBatterBatting::AggregatePitchData() {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    if (book && book->BallCount().IsFirst()) {
        m_pitchTypeHistories.clear();
        m_pitchCourseHistories.clear();
        return;
    }
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    if (!shots || !AIIsValid()) return;
    BatterThinking::PitchData& last = OWork().BatterThinking().PitchHistory();
    last.SetPitchSpeed(shots->PitchingSpeed());
    last.SetPitchType(shots->LastSelectPitchType());
}

// Only notes that the pitch has begun; the thinking itself waits for the next OnUpdate. The jump
// works from whichever step the state is in.
bool StateBatterBatting::OnMessage(const Message& msg) {
    if (msg.Id != MessageID::StartPitching) return false;
    m_Step = Step::WaitThinking;
    return true;
}

// Each update handles one step, so the decision and the first timing check fall in different
// updates. A pitch that is taken goes straight to End and stays there until the state is entered
// again.
void StateBatterBatting::OnUpdate() {
    switch (m_Step) {
        case Step::WaitCanPitch:
            if (AIIsValid() && InGameAIMaster::I()->CanPitch) {
                // The step moves on at once, so the bunt decision is made a single time per entry,
                // even if it returned early.
                ThinkBeforePitching();
                m_Step = Step::WaitPitching;
            }
            return;
        case Step::WaitPitching: return;
        case Step::WaitThinking:
            ThinkOnStartPitching();
            // DoSwing is also true for a swing that is meant to miss, so that one passes through
            // Timing like the others.
            m_Step = m_SwingData.DoSwing ? Step::Timing : Step::End;
            return;
        case Step::Timing:
            // Play keeps returning false until the bat is due, which holds the state in this step.
            if (Play(GameCharacterController::kFixedStep)) m_Step = Step::End;
            return;
        case Step::End: return;
    }
}

void StateBatterBatting::OnExit() {
    if (const Ref<BatterControllerSkelton> owner = Owner()) owner->SetUpdateAIInOnUpdate(false);
}

// Settles bunt or no bunt before the pitch, since the batter's stance and the later choice in
// ThinkOnStartPitchingNormal both depend on it. A replay uses the recorded answer; otherwise
// BattingUtil decides, and a batter without player data does not bunt.
void StateBatterBatting::ThinkBeforePitching() {
    const Ref<BatterControllerSkelton> owner = Owner();
    const std::shared_ptr<InGameSettings> settings = Settings();
    if (!owner || !settings) return;
    bool bunt = false;
    if (InGameReplayManager::IsReplayMode()) {
        bunt = InGameReplayManager::I()->GetBattingReplayData().Bunt;
    } else {
        const bool realTime = settings->PVPMode != PvpMode::None;
        // While the opponent's own client controls this batter, that client decides.
        if (InGameManager::IsPitchingPhase() && realTime && IsOpponentInControl()) return;
        const std::shared_ptr<PlayerInfo> me = owner->MyData();
        bunt = me && BattingUtil::SelectBuntMode(me->Meet(), me->Power());
    }
    settings->BuntMode = bunt;
    // Sent for false as well, so that a bunt switched on earlier is taken back.
    MatchPeer::SendBuntSwitch(bunt, false);
    if (bunt) {
        owner->BeginBunt();
    } else {
        owner->EndBunt();
    }
}

void StateBatterBatting::ThinkOnStartPitching() {
    if (InGameReplayManager::IsReplayMode()) {
        ThinkOnStartPitchingReplay();
    } else {
        ThinkOnStartPitchingNormal();
    }
}

// Decides in a fixed order: bunt direction or powerful swing, swing or take, miss or hit, then the
// contact. Later choices need the earlier ones, as SelectWhiff weighs the bunt and powerful modes,
// and the random draws follow the same order.
void StateBatterBatting::ThinkOnStartPitchingNormal() {
    const Ref<BatterControllerSkelton> owner = Owner();
    const std::shared_ptr<InGameSettings> settings = Settings();
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::I();
    const Ref<PitcherControllerSkelton> pitcher = CurrentPlayers::Pitcher<PitcherControllerSkelton>();
    const Ref<MitManager> mit = MitManager::I();
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    // Checked together before anything is written or drawn. On a return here DoSwing stays as it
    // was, false after OnEnter, and the batter takes the pitch.
    if (!owner || !settings || !shots || !pitcher || !mit || !book) return;
    const std::shared_ptr<PlayerInfo> me = owner->MyData();
    const std::shared_ptr<PlayerInfo> thrower = pitcher->MyData();
    if (!me || !thrower) return;

    // Pushed before the decisions, so the front entry is the present pitch and SelectWhiff can
    // compare it with the ones before. The first pitch of a count has no partner and adds no
    // weight.
    PushHistory(m_pitchTypeHistories, shots->LastSelectPitchType());
    PushHistory(m_pitchCourseHistories, shots->LastPitchCourseDirection());

    // A bunt excludes the powerful swing, whose draw is then not made.
    if (settings->BuntMode) {
        settings->BuntDirection = static_cast<float>(
            InGameControlManager::I()->GetRandomNumber(40, InGameControlManager::RandomType::Default));
    } else if (BattingUtil::SelectPowerfulMode(me->Meet(), me->Power(), settings->BattingCpuThinkingType)) {
        settings->PowerfulMode = true;
    }

    const Vector2 p = BatterSidePosition(shots->LastStrikePoint());
    const PitchType lastType = shots->LastSelectPitchType();
    const bool pitcherLeft = pitcher->IsCurrentLeftHandPitching();
    const Vector2 gap =
        shots->GetGapOfStrikeZoneForPitchType(p, lastType, thrower->GetBreakingLevel(lastType), pitcherLeft);
    // The length of the break in zone rates: a gap of (0.3, 0.4) gives 0.5. SelectWhiff adds to
    // the chance of a miss by it.
    const float breakingGap = std::sqrt(gap.x * gap.x + gap.y * gap.y);

    const BattingCpuLevel level = settings->GetCurrentBattingCpuLevel();
    const auto batterType = static_cast<BatterType>(me->BatterType());
    const bool batterLeft = owner->IsCurrentLeftHandBatting();
    const bool twoStrikes = book->Strike() == 2;
    const PitchCategory3 family = InGameExtension::Category3(lastType);
    const auto speed = static_cast<float>(thrower->Speed());
    const PitchingTimingResult timing = shots->CurrentSelectPitchTiming();
    // The start position is the crossing point shifted by the gap. With p at (0.8, -0.5) and a gap
    // of (0.4, 0.6) it is (1.2, -1.1), outside the zone, so SelectSwing takes its outside branch
    // although the pitch ends inside.
    m_SwingData.DoSwing =
        BattingUtil::SelectSwing(level, AiData(), batterType, batterLeft, pitcherLeft, twoStrikes, family,
                                 Vector2(p.x + gap.x, p.y - gap.y), p, speed, settings->BattingCpuThinkingType, timing);
    // A taken pitch ends here, before the bat is placed and without the draws for a miss or for
    // contact.
    if (!m_SwingData.DoSwing) return;

    const StrikezoneAreaAttribute area = shots->LastPitchAreaAttribute();
    const UserCharaSkillModel* release = thrower->GetPassiveSkill(UserCharaSkillModel::SkillCategory::P_Release);
    // The second value of the pitcher's release skill, a percent, raises the chance of a miss: 15
    // becomes 0.15. Without the skill or a second value it adds nothing.
    const float releaseValue =
        release && release->enhanceValues.size() > 1 ? static_cast<float>(release->enhanceValues[1]) * 0.01f : 0.0f;
    if (BattingUtil::SelectWhiff(level, AiData(), batterType, batterLeft, pitcherLeft, twoStrikes, family, p,
                                 me->Meet(), speed, breakingGap, timing, m_pitchTypeHistories, m_pitchCourseHistories,
                                 area, releaseValue)) {
        // No contact is forced on this path; with the bat set aside, its own judgement of the ball
        // decides.
        mit->SetBatPositionRate(WhiffPosition(p));
        return;
    }
    const bool tutorialDone = BatterServices::IsTutorialEnd(TutorialId::TutorialEnd);
    const BattingCpuLevel forcedLevel = tutorialDone ? level : BattingCpuLevel::VeryEasy;
    // In the tutorial a two-strike swing has the bat put right on the pitch and no contact forced,
    // which spares the draws below.
    if (!tutorialDone && twoStrikes) {
        mit->SetBatPositionRate(p);
        return;
    }
    const BattedBallTrend trend =
        BattingUtil::SelectBattedBallTrend(AiData(), batterLeft, shots->CurrentSelectPitchType(), p);
    // The bat goes to the pitch itself; the offsets of the contact travel separately through
    // ForceHitSetup.
    mit->SetBatPositionRate(p);
    Vector3 hit = BattingUtil::SelectHitParameter(forcedLevel, timing, shots->CurrentSelectPitchType(), area, trend,
                                                  batterLeft, p);
    // Halving brings the timing rate nearer to 0 during the tutorial: 0.36 becomes 0.18.
    if (!tutorialDone) hit.z *= 0.5f;
    owner->ForceHitSetup(hit.x, hit.y, hit.z);
}

// Follows the recorded swing instead of the rate tables. Only the bunt direction is still drawn
// from the random stream, so the control manager is needed here too.
void StateBatterBatting::ThinkOnStartPitchingReplay() {
    const Ref<InGameReplayManager> replay = InGameReplayManager::I();
    const std::shared_ptr<InGameSettings> settings = Settings();
    const Ref<BatterControllerSkelton> owner = Owner();
    if (!replay || !settings || !owner) return;
    const ReplayDataBatting& batting = replay->GetBattingReplayData();
    m_SwingData.DoSwing = batting.IsSwing;
    if (!m_SwingData.DoSwing) return;
    if (settings->BuntMode) {
        settings->BuntDirection = static_cast<float>(
            InGameControlManager::I()->GetRandomNumber(40, InGameControlManager::RandomType::Default));
    }
    settings->PowerfulMode = batting.powerfulMode;
    // The recorded strike position goes through the same mirroring as a live pitch, so the bat
    // lands in the batter's view of the zone.
    const Vector2 p = BatterSidePosition(replay->GetPitchingReplayData().StrikePosition);
    if (const Ref<MitManager> mit = MitManager::I()) mit->SetBatPositionRate(p);
    // A recorded hit is forced with zero offsets, and SelectHitParameter with its draws is not
    // involved.
    if (batting.IsBatted) owner->ForceHitSetup(0.0f, 0.0f, 0.0f);
}

// The bat's manager judges the moment, and the elapsed time has no part in it. Without that
// manager the answer is false, and the state stays in Timing.
bool StateBatterBatting::CheckTiming(float) const {
    const Ref<MitManager> mit = MitManager::I();
    return mit && mit->CheckSwingSuccess();
}

// Returns true once the swing is over and done with, which sends OnUpdate to End. A lost owner
// also counts as done, or the step would go on with nobody to swing.
bool StateBatterBatting::Play(float elapsedTime) {
    if (!CheckTiming(elapsedTime)) return false;
    const Ref<BatterControllerSkelton> owner = Owner();
    if (!owner) return true;
    // The swing is started first, then reported to the peer with the pitch's progress at this
    // moment, and last the touch is handed to the batter. The touch does not depend on the shot
    // manager; only the report does.
    owner->ExecSwing(true);
    if (const Ref<InGameBallShotManager> shots = InGameBallShotManager::I())
        MatchPeer::SendSwing(shots->PitchProgress());
    owner->OnBallTouchFromEventFromLogic(Vector2(0.0f, 0.0f));
    return true;
}

// Out of the box

void StateBatterStartRunning::OnEnter() {
    // Gives the running layer its orders before it takes over: move up, with first base as the
    // target.
    if (RunnerThinking* thinking = BatterRunnerThinking(Owner())) {
        thinking->SetStatus(RunnerThinking::RunningStatus::MoveUp);
        thinking->SetTargetBase(BaseType::First);
    }
    // Cleared on entry so that each run gets its own infield fly check.
    m_CheckInfieldFly = false;
}

void StateBatterStartRunning::OnUpdate() {
    const Ref<BatterControllerSkelton> owner = Owner();
    // Waits until the progress has passed the threshold, then lets the check through once.
    if (!owner || m_CheckInfieldFly || !(owner->GetProgress() > PROGRESS_FOR_CHECK_INFIELDFLY)) return;
    // Set before the umpire is asked, so the question is not repeated even when there is no umpire
    // or no infield fly.
    m_CheckInfieldFly = true;
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (umpire && umpire->JudgeInfieldFly) {
        // The category alone ends the run: StateBatter::CheckToOut sees it and leaves the whole
        // batting layer.
        if (RunnerThinking* thinking = BatterRunnerThinking(owner)) thinking->SetCategory(Category::Out);
    }
}

// Needs no state of its own, so the layer can test it while the batter is still in the at-bat.
// Without a field he stays there.
bool StateBatterStartRunning::CheckToStartRunning() {
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    return field && field->IsExistBall();
}

bool StateBatterStartRunning::CheckToMoveUp() const {
    const Ref<BatterControllerSkelton> owner = Owner();
    // At this progress the general running layer takes over. Without an owner the state holds.
    return owner && owner->GetProgress() >= PROGRESS_FOR_TRANS_MOVE_UP;
}

}  // namespace Korvex::AI
