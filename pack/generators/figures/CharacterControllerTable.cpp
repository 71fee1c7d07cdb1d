#include "pack/generators/figures/CharacterControllerTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "src/match/characters/FielderMotionTable.h"
#include "src/match/characters/MotionDefine.h"
#include "src/match/characters/MotionPoses.h"
#include "src/match/flow/states/NormalGameStateResult.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Pack {

namespace {

using Engine::ClipDefinition;
using Engine::ControllerDefinition;
using Engine::ParameterType;
using Engine::TransitionDefinition;
using Engine::Vector3;

constexpr float kFade = 0.1f;
constexpr float kStep = 1.0f / 60;

/// A clip event: seconds from the clip's start and the function it calls.
struct Mark {
    float time;
    const char* function;
};

/// How a body moves itself in a state: metres forward and degrees turned over the whole clip.
struct Root {
    float forward = 0.0f;
    float yaw = 0.0f;
};

/// A state of the table: its clip, events, root motion and behaviour.
struct Row {
    const char* path;
    float length;
    bool loop = false;
    std::initializer_list<Mark> marks = {};
    Root root = {};
    const char* behaviour = nullptr;
};

/// A transition of the table. `atEnd` waits for the state's end; otherwise it goes at once when its conditions hold.
struct Edge {
    std::initializer_list<const char*> from;
    const char* to;
    std::initializer_list<const char*> when = {};
    bool atEnd = false;
    float fade = kFade;
};

/// Builds one controller from its parameters, rows and edges.
class Builder {
public:
    explicit Builder(std::string name) : m_Name(std::move(name)) {}

    Builder& Parameters(ParameterType type, std::initializer_list<const char*> names) {
        m_Definition.Parameters(type, std::vector<std::string>(names.begin(), names.end()));
        return *this;
    }
    /// A float parameter with its value, which code reads as a setting of the controller.
    Builder& Setting(const char* name, float value) {
        m_Definition.parameters.push_back({.name = name, .type = ParameterType::Float, .value = value});
        return *this;
    }
    Builder& States(std::initializer_list<Row> rows) {
        for (const Row& row : rows) AddState(row);
        return *this;
    }
    Builder& Edges(std::initializer_list<Edge> edges) {
        for (const Edge& edge : edges) {
            TransitionDefinition transition{.to = edge.to, .atEnd = edge.atEnd, .fade = edge.fade};
            transition.from.assign(edge.from.begin(), edge.from.end());
            transition.when.assign(edge.when.begin(), edge.when.end());
            m_Definition.Transition(std::move(transition));
        }
        return *this;
    }
    ControllerDefinition& Definition() { return m_Definition; }
    CharacterController Done() { return {m_Name, std::move(m_Definition)}; }

private:
    void AddState(const Row& row) {
        ClipDefinition clip{.name = row.path, .length = row.length, .loop = row.loop};
        // The body has made its whole move when the move ends: from then on the brain moves it, and a root motion
        // still turning or pushing it would fight that.
        float moved = row.length;
        for (const Mark& mark : row.marks) {
            clip.Event(mark.time, mark.function);
            if (std::string_view(mark.function) == "OnMotionMoveEnd") moved = mark.time;
        }
        if (row.root.forward != 0.0f) {
            clip.Track("", "rootPosition").Key(0, Vector3::Zero).Key(moved, Vector3(0, 0, row.root.forward));
        }
        if (row.root.yaw != 0.0f) clip.Track("", "rootYaw").Key(0, 0.0f).Key(moved, row.root.yaw);
        auto& state = m_Definition.State(row.path, std::move(clip));
        if (row.behaviour) state.Behaviour(row.behaviour);
    }

    std::string m_Name;
    ControllerDefinition m_Definition;
};

// The pitcher's delivery: the release time is read from the controller, in tenths of a second.
constexpr float kReleaseSeconds = 1.2f;
constexpr float kQuickReleaseSeconds = 0.9f;
// Runner motions: a start from the lead, a U-turn and the three slides.
constexpr float kStartSeconds = 20 * kStep;
constexpr float kUTurnSeconds = 60 * kStep;
constexpr float kSlideSeconds = 24 * kStep;
// The batter's follow-through and bunt end their root-less move here, and he then runs.
constexpr float kMotionMoveEnd = 0.5f;
constexpr float kBatDropSeconds = 0.2f;

/// The pitcher, batter and runner in one stand-in, for every player.
CharacterController Player() {
    Builder player("player");
    player
        .Parameters(ParameterType::Float, {"Speed", "Timing", "SwingX", "SwingY", "SwingBlend", "BallY", "PoseType",
                                           "SkySwingType", "R_MoveMotionSwitch", "Charge"})
        .Setting("ReleaseTime", kReleaseSeconds * 10)
        .Setting("QuickReleaseTime", kQuickReleaseSeconds * 10)
        .Parameters(ParameterType::Int, {"Tiring", "PitcherWinAfter", "MissType", "LookType", "R_IdleAfterType",
                                         "R_SlidingKind", "R_AddPoint"})
        .Parameters(ParameterType::Bool, {"PitcherBack", "PitcherWin", "PitcherWin2", "FourBall",   "Step",
                                          "StepEnd",     "Look",       "Bunt",        "Idle",       "Impact",
                                          "ImpactFoul",  "Pose",       "BuntIdle",    "BuntImpact", "PowerfulBunt",
                                          "BuntLook",    "OutEndWalk", "Follow",      "R_HomeIn",   "R_Boo_ForceRun"})
        .Parameters(ParameterType::Trigger, {"PitchingBefore", "PitchingFlg", "LiftUp", "Jump", "Swing", "BehindWalk",
                                             "R_Lead", "R_RunToRight", "R_Sliding", "R_UTurn", "R_IdleAfter",
                                             "R_RunStop", "R_JogFromStop", "R_Trg_SecondLead", "R_Trg_Out"});

    player.States({
        {"BaseLayer.Pitcher.IdleBefore", 2.0f, true},
        {"BaseLayer.Pitcher.IdleTiring", 2.0f, true},
        {"BaseLayer.Pitcher.IdleTiring2", 2.0f, true},
        {"BaseLayer.Pitcher.QuickIdleBefore", 2.0f, true},
        {"BaseLayer.Pitcher.QuickIdleTiring", 2.0f, true},
        {"BaseLayer.Pitcher.QuickIdleTiring2", 2.0f, true},
        {"BaseLayer.Pitcher.Idle", 1.0f, true},
        {"BaseLayer.Pitcher.QuickIdle", 1.0f, true},
        {"BaseLayer.Pitcher.Release",
         2.0f,
         false,
         {{kReleaseSeconds, "OnBallReleaseFromAnimation"}, {1.8f, "OnEndPitching"}}},
        {"BaseLayer.Pitcher.QuickRelease",
         1.6f,
         false,
         {{kQuickReleaseSeconds, "OnBallReleaseFromAnimation"}, {1.4f, "OnEndPitching"}}},
        {"BaseLayer.Pitcher.PitcherBack", 1.5f},
        {"BaseLayer.Pitcher.PitcherWin", 2.0f, false, {{1.8f, "OnPitcherWinMotionEnd"}}},
        {"BaseLayer.Pitcher.PitcherWin2", 2.0f, false, {{1.8f, "OnPitcherWin2MotionEnd"}}},
        {"BaseLayer.Pitcher.FourBall", 1.5f},

        {"BaseLayer.Batter.Batting.Idle", 2.0f, true},
        {"BaseLayer.Batter.Batting.Pose", 2.0f, true},
        {"BaseLayer.Batter.Batting.Step", 0.3f, false},
        {"BaseLayer.Batter.Batting.StepLoop", 1.0f, true},
        {"BaseLayer.Batter.Batting.StepEnd", 0.3f, false, {{0.25f, "OnEndStepEnd"}}},
        {"BaseLayer.Batter.Batting.SwingBegin", 0.1f, false},
        {"BaseLayer.Batter.Batting.Swing",
         0.7f,
         false,
         {{0.1f, "OnSwingFromEvent"},
          {0.2f, "OnBallTouchFromEvent"},
          {0.35f, "OnSwingEndFromEvent"},
          {0.55f, "OnSwingComplete"},
          {0.6f, "OnResetSwingFlag"}}},
        // The batter drops his bat early in the follow-through and in the bunt, before he runs.
        {"BaseLayer.Batter.Batting.ImpactSM.Impact",
         0.8f,
         false,
         {{kBatDropSeconds, "OnBatDetach"}, {kMotionMoveEnd, "OnMotionMoveEnd"}}},
        {"BaseLayer.Batter.Batting.ImpactSM.ImpactFollow",
         0.8f,
         false,
         {{kBatDropSeconds, "OnBatDetach"}, {kMotionMoveEnd, "OnMotionMoveEnd"}}},
        {"BaseLayer.Batter.Batting.Look.noswing_501", 1.0f},
        {"BaseLayer.Batter.Batting.Look.noswing_502", 1.0f},
        {"BaseLayer.Batter.Batting.Look.noswing_503", 1.0f},
        {"BaseLayer.Batter.Batting.Look.noswing_504", 1.0f},
        {"BaseLayer.Batter.Batting.Look.ball4", 1.0f},
        {"BaseLayer.Batter.Batting.Bunt.BuntPose", 0.3f},
        {"BaseLayer.Batter.Batting.Bunt.BuntIdle", 1.0f, true},
        {"BaseLayer.Batter.Batting.Bunt.BuntImpact", 0.3f},
        {"BaseLayer.Batter.Batting.Bunt.NormalBunt",
         0.8f,
         false,
         {{kBatDropSeconds, "OnBatDetachYZero"}, {kMotionMoveEnd, "OnMotionMoveEnd"}}},
        {"BaseLayer.Batter.Batting.Bunt.PushBunt",
         0.8f,
         false,
         {{kBatDropSeconds, "OnBatDetachYZero"}, {kMotionMoveEnd, "OnMotionMoveEnd"}}},

        {"BaseLayer.Batter.Running.Idle", 2.0f, true},
        {"BaseLayer.Batter.Running.Run", 0.6f, true, {{0.05f, "OnFootTouch"}, {0.35f, "OnFootTouch"}}},
        {"BaseLayer.Batter.Running.Walk", 1.0f, true},
        {"BaseLayer.Batter.Running.Jog", 0.8f, true},
        {"BaseLayer.Batter.Running.RunStop", 0.5f},
        {"BaseLayer.Batter.Running.Halt", 1.0f},
        {"BaseLayer.Batter.Running.LeadIdleBefore", 0.5f},
        {"BaseLayer.Batter.Running.LeadIdle", 1.0f, true},
        {"BaseLayer.Batter.Running.LeadSecond", 0.5f},
        {"BaseLayer.Batter.Running.RunToRight",
         kStartSeconds,
         false,
         {{kStartSeconds - 2 * kStep, "OnMotionMoveEnd"}},
         {1.0f},
         "MotionMoveHandler"},
        // The turn's end points the recorded body direction where the root motion turned the body, before the run
        // back turns it further from there.
        {"BaseLayer.Batter.Running.UTurn",
         kUTurnSeconds,
         false,
         {{kUTurnSeconds - 2 * kStep, "OnForwardDirectionFromAnimation"},
          {kUTurnSeconds - 2 * kStep, "OnMotionMoveEnd"}},
         {0.0f, 180.0f},
         "MotionMoveHandler"},
        {"BaseLayer.Batter.Running.Slide.NormalSliding",
         kSlideSeconds,
         false,
         {{kSlideSeconds - 2 * kStep, "OnMotionMoveEnd"}},
         {Korvex::MotionDefine::SLIDING_DISTANCE},
         "MotionMoveHandler"},
        {"BaseLayer.Batter.Running.Slide.HomeSliding",
         kSlideSeconds,
         false,
         {{kSlideSeconds - 2 * kStep, "OnMotionMoveEnd"}},
         {Korvex::MotionDefine::HOME_SLIDING_DISTANCE},
         "MotionMoveHandler"},
        {"BaseLayer.Batter.Running.Slide.TurnSliding",
         kSlideSeconds,
         false,
         {{kSlideSeconds - 2 * kStep, "OnMotionMoveEnd"}},
         {Korvex::MotionDefine::SLIDING_DISTANCE},
         "MotionMoveHandler"},
        {"BaseLayer.Batter.Running.IdleAfter.IdleAfter01", 2.0f, true},
        {"BaseLayer.Batter.Running.IdleAfter.IdleAfter03", 2.0f, true},
    });
    for (int point = 1; point <= 7; ++point) {
        const std::string path = point == 1
                                     ? "BaseLayer.Batter.Running.IdleAfter.AddPoint.AddPoint"
                                     : Engine::Format("BaseLayer.Batter.Running.IdleAfter.AddPoint.AddPoint{0}", point);
        player.Definition().State(path, {.name = path, .length = 2.0f, .loop = true});
    }

    player.Edges({
        // Delivery: both triggers may come in one frame; the release state then starts one step later. Neither step
        // fades, so that the release time counts from the start of the wind-up.
        {{"Pitcher.IdleBefore", "Pitcher.IdleTiring", "Pitcher.IdleTiring2"},
         "Pitcher.Idle",
         {"PitchingBefore"},
         false,
         0.0f},
        {{"Pitcher.QuickIdleBefore", "Pitcher.QuickIdleTiring", "Pitcher.QuickIdleTiring2"},
         "Pitcher.QuickIdle",
         {"PitchingBefore"},
         false,
         0.0f},
        {{"Pitcher.Idle"}, "Pitcher.Release", {"PitchingFlg"}, false, 0.0f},
        {{"Pitcher.QuickIdle"}, "Pitcher.QuickRelease", {"PitchingFlg"}, false, 0.0f},
        {{"Pitcher.IdleBefore"}, "Pitcher.IdleTiring", {"Tiring == 1"}},
        {{"Pitcher.IdleBefore", "Pitcher.IdleTiring"}, "Pitcher.IdleTiring2", {"Tiring == 2"}},
        {{"Pitcher.QuickIdleBefore"}, "Pitcher.QuickIdleTiring", {"Tiring == 1"}},
        {{"Pitcher.QuickIdleBefore", "Pitcher.QuickIdleTiring"}, "Pitcher.QuickIdleTiring2", {"Tiring == 2"}},
        {{"Pitcher.Release", "Pitcher.QuickRelease"}, "Pitcher.IdleBefore", {}, true},
        {{"Pitcher.IdleBefore", "Pitcher.Idle"}, "Pitcher.PitcherBack", {"PitcherBack"}},
        {{"Pitcher.IdleBefore", "Pitcher.Idle"}, "Pitcher.PitcherWin", {"PitcherWin"}},
        {{"Pitcher.IdleBefore", "Pitcher.Idle"}, "Pitcher.PitcherWin2", {"PitcherWin2"}},
        {{"Pitcher.IdleBefore", "Pitcher.Idle"}, "Pitcher.FourBall", {"FourBall"}},
        {{"Pitcher.PitcherBack", "Pitcher.PitcherWin", "Pitcher.PitcherWin2", "Pitcher.FourBall"},
         "Pitcher.IdleBefore",
         {},
         true},

        // Batting: pose, step, swing and takes on exact paths.
        {{"Batting.Idle"}, "Batting.Pose", {"Pose"}},
        {{"Batting.Pose"}, "Batting.Idle", {"!Pose", "Idle"}},
        {{"Batting.Pose"}, "Batting.Step", {"Step"}},
        {{"Batting.Step"}, "Batting.StepLoop", {}, true},
        {{"Batting.Step", "Batting.StepLoop"}, "Batting.StepEnd", {"StepEnd"}},
        {{"Batting.StepEnd"}, "Batting.Pose", {}, true},
        {{"Batting.Pose", "Batting.Step", "Batting.StepLoop", "Batting.StepEnd"},
         "Batting.SwingBegin",
         {"Swing"},
         false,
         0.0f},
        {{"Batting.SwingBegin"}, "Batting.Swing", {}, true, 0.0f},
        {{"Batting.Swing"}, "Batting.ImpactSM.Impact", {"Impact", "!Follow"}},
        {{"Batting.Swing"}, "Batting.ImpactSM.ImpactFollow", {"Impact", "Follow"}},
        {{"Batting.Swing"}, "Batting.Pose", {}, true},
        {{"Batting.StepLoop", "Batting.StepEnd", "Batting.Pose"},
         "Batting.Look.noswing_501",
         {"Look", "LookType == 1"}},
        {{"Batting.StepLoop", "Batting.StepEnd", "Batting.Pose"},
         "Batting.Look.noswing_502",
         {"Look", "LookType == 2"}},
        {{"Batting.StepLoop", "Batting.StepEnd", "Batting.Pose"},
         "Batting.Look.noswing_503",
         {"Look", "LookType == 3"}},
        {{"Batting.StepLoop", "Batting.StepEnd", "Batting.Pose"},
         "Batting.Look.noswing_504",
         {"Look", "LookType == 4"}},
        {{"Batting.Look.*"}, "Batting.Pose", {}, true},
        {{"Batting.Pose", "Batting.Idle"}, "Batting.Bunt.BuntPose", {"Bunt"}},
        {{"Batting.Bunt.BuntPose"}, "Batting.Bunt.BuntIdle", {}, true},
        {{"Batting.Bunt.BuntIdle"}, "Batting.Pose", {"!Bunt"}},
        {{"Batting.Bunt.BuntIdle"}, "Batting.Bunt.PushBunt", {"BuntImpact", "PowerfulBunt"}},
        {{"Batting.Bunt.BuntIdle"}, "Batting.Bunt.NormalBunt", {"BuntImpact", "!PowerfulBunt"}},
        {{"Batting.Bunt.BuntIdle"}, "Batting.Bunt.BuntImpact", {"BuntLook"}},
        {{"Batting.Bunt.BuntImpact"}, "Batting.Bunt.BuntIdle", {}, true},
        {{"Batting.ImpactSM.*", "Batting.Bunt.NormalBunt", "Batting.Bunt.PushBunt"}, "Running.Run", {}, true},

        // Running.
        // A runner standing in an after-play idle may be sent on by a later throw: he leaves it as he leaves the
        // plain idle.
        {{"Running.Idle", "Running.Walk", "Running.Jog", "Running.IdleAfter.IdleAfter01",
          "Running.IdleAfter.IdleAfter03"},
         "Running.Run",
         {"Speed > 4"}},
        {{"Running.Idle", "Running.IdleAfter.IdleAfter01", "Running.IdleAfter.IdleAfter03"},
         "Running.Walk",
         {"Speed > 0.1", "Speed <= 4"}},
        {{"Running.Walk"}, "Running.Idle", {"Speed <= 0.1"}},
        {{"Running.Run"}, "Running.RunStop", {"R_RunStop"}},
        {{"Running.RunStop"}, "Running.Jog", {"R_JogFromStop"}},
        {{"Running.RunStop"}, "Running.Halt", {}, true},
        {{"Running.Jog"}, "Running.Idle", {"Speed <= 0.1"}},
        {{"Running.Halt"}, "Running.Idle", {}, true},
        {{"Running.Idle", "Running.Walk"}, "Running.LeadIdleBefore", {"R_Lead"}},
        {{"Running.LeadIdleBefore", "Running.LeadSecond"}, "Running.LeadIdle", {}, true},
        {{"Running.LeadIdle"}, "Running.LeadSecond", {"R_Trg_SecondLead"}},
        {{"Running.LeadIdle", "Running.LeadIdleBefore", "Running.LeadSecond", "Running.Idle"},
         "Running.RunToRight",
         {"R_RunToRight"},
         false,
         0.05f},
        {{"Running.RunToRight"}, "Running.Run", {}, true},
        // A runner who goes back from his lead, or runs on without the start from it, leaves the lead by his speed.
        {{"Running.LeadIdle", "Running.LeadIdleBefore", "Running.LeadSecond"}, "Running.Run", {"Speed > 4"}},
        {{"Running.LeadIdle", "Running.LeadIdleBefore", "Running.LeadSecond"},
         "Running.Walk",
         {"Speed > 0.1", "Speed <= 4"}},
        // The U-turn and the slides end their action by their motion's end, so every moving or standing state of
        // the runner takes them: a trigger that no state took would leave the runner waiting for ever.
        {{"Running.Idle", "Running.Walk", "Running.Jog", "Running.Run", "Running.RunToRight", "Running.RunStop",
          "Running.Halt", "Running.LeadIdleBefore", "Running.LeadIdle", "Running.LeadSecond",
          "Running.IdleAfter.IdleAfter01", "Running.IdleAfter.IdleAfter03"},
         "Running.UTurn",
         {"R_UTurn"},
         false,
         0.05f},
        {{"Running.UTurn"}, "Running.Run", {}, true},
        {{"Running.Idle", "Running.Walk", "Running.Jog", "Running.Run", "Running.RunToRight", "Running.RunStop",
          "Running.Halt", "Running.LeadIdleBefore", "Running.LeadIdle", "Running.LeadSecond",
          "Running.IdleAfter.IdleAfter01", "Running.IdleAfter.IdleAfter03"},
         "Running.Slide.NormalSliding",
         {"R_Sliding", "R_SlidingKind == 0"},
         false,
         0.05f},
        {{"Running.Idle", "Running.Walk", "Running.Jog", "Running.Run", "Running.RunToRight", "Running.RunStop",
          "Running.Halt", "Running.LeadIdleBefore", "Running.LeadIdle", "Running.LeadSecond",
          "Running.IdleAfter.IdleAfter01", "Running.IdleAfter.IdleAfter03"},
         "Running.Slide.HomeSliding",
         {"R_Sliding", "R_SlidingKind == 1"},
         false,
         0.05f},
        {{"Running.Idle", "Running.Walk", "Running.Jog", "Running.Run", "Running.RunToRight", "Running.RunStop",
          "Running.Halt", "Running.LeadIdleBefore", "Running.LeadIdle", "Running.LeadSecond",
          "Running.IdleAfter.IdleAfter01", "Running.IdleAfter.IdleAfter03"},
         "Running.Slide.TurnSliding",
         {"R_Sliding", "R_SlidingKind == 2"},
         false,
         0.05f},
        {{"Running.Slide.*"}, "Running.Idle", {}, true},
        {{"Running.Idle", "Running.Run", "Running.Halt"},
         "Running.IdleAfter.IdleAfter01",
         {"R_IdleAfter", "R_IdleAfterType == 1"}},
        {{"Running.Idle", "Running.Run", "Running.Halt"}, "Running.IdleAfter.IdleAfter03", {"R_IdleAfter"}},
    });
    return player.Done();
}

CharacterController Catcher(const char* name) {
    Builder catcher(name);
    catcher.Parameters(ParameterType::Float, {"Speed", "C_ReadyX", "C_ReadyY", "C_CatchX", "C_CatchY"})
        .Parameters(ParameterType::Int, {"C_Out"})
        .Parameters(ParameterType::Bool,
                    {"C_Ready", "C_CatchBF", "C_CatchAF", "C_ReturnHigh", "C_ReadyLoop", "Homerun"})
        .States({
            {"Catcher.Idle", 2.0f, true},
            {"Catcher.Ready", 0.3f},
            {"Catcher.ReadyLoop", 1.0f, true},
            {"Catcher.CatchBF", 0.4f},
            {"Catcher.CatchAF", 0.6f},
            {"Catcher.ThrowBack",
             1.2f,
             false,
             // The ball is taken from the mitt into the throwing hand only here: a fast pitch reaches the mitt
             // after the catch clip's end, and taking it earlier would remove the pitch in flight.
             {{0.1f, "OnStartPitcherBackMotion"},
              {0.3f, "OnAttachCatcherBall"},
              {0.6f, "OnDetachCatcherBall"},
              {1.1f, "OnEndThrowBack"}}},
            {"Catcher.OutFirst", 1.5f, false, {{0.8f, "OnThrowCatcherBallFirst"}}},
            {"Catcher.OutThird", 1.5f, false, {{0.8f, "OnThrowCatcherBallThird"}}},
            {"Catcher.Homerun", 2.0f, true},
        })
        .Edges({
            {{"Catcher.Idle"}, "Catcher.Ready", {"C_Ready"}},
            {{"Catcher.Ready"}, "Catcher.ReadyLoop", {}, true},
            {{"Catcher.Ready", "Catcher.ReadyLoop"}, "Catcher.CatchBF", {"C_CatchBF"}, false, 0.05f},
            {{"Catcher.CatchBF"}, "Catcher.CatchAF", {"C_CatchAF"}},
            {{"Catcher.CatchBF", "Catcher.CatchAF"}, "Catcher.OutFirst", {"C_Out == 1"}},
            {{"Catcher.CatchBF", "Catcher.CatchAF"}, "Catcher.OutThird", {"C_Out == 2"}},
            {{"Catcher.CatchBF", "Catcher.CatchAF"}, "Catcher.ThrowBack", {}, true},
            {{"Catcher.ThrowBack", "Catcher.OutFirst", "Catcher.OutThird"}, "Catcher.Idle", {}, true},
            {{"Catcher.ReadyLoop", "Catcher.Ready"}, "Catcher.Idle", {"!C_Ready"}},
            {{"Catcher.Idle"}, "Catcher.Homerun", {"Homerun"}},
            {{"Catcher.Homerun"}, "Catcher.Idle", {"!Homerun"}},
        });
    return catcher.Done();
}

// The verdict's camera stands at (-5.88, 1.12, -3.85), turned 169.821 degrees left and 8.17 up, with a field of view
// of 50 degrees: 3.5 m ahead of it on the ground a standing figure fills the picture from his feet up, turned back to
// it.
const Vector3 kVerdictPlace(-6.50f, 0.0f, -7.29f);
constexpr float kVerdictYaw = 10.18f;

/// Where an event scene stands a body that the match has put at the origin facing +z.
struct Placement {
    Vector3 place;
    float yaw;
};

/// The umpires' discussion: the four stand in a ring around the point where the middle of the discussion camera's
/// picture meets the ground, each turned to the ring's centre. The seats are a quarter of a turn apart and 22.5 degrees
/// off the camera's line of sight, so that nobody stands behind another in the picture; the plate umpire has the far
/// seat, face to the camera, and the three base umpires follow him round the ring from the picture's left.
constexpr float kHuddleRadius = 1.4f;
constexpr std::array<float, 4> kHuddleSeats = {202.5f, 292.5f, 22.5f, 112.5f};

Placement Huddle(size_t seat) {
    using Korvex::NormalGameStateResult;
    const Vector3 eye = NormalGameStateResult::s_disscussionCameraPos;
    const Engine::Quaternion turn = Engine::Quaternion::Euler(NormalGameStateResult::s_disscussionCameraEulerAngles);
    const Vector3 forward = turn * Vector3::Forward;
    const Vector3 centre = eye + forward * (-eye.y / forward.y);
    // Seats are counted from the side that faces the camera, toward the picture's right.
    const Vector3 toCamera = Vector3(eye.x - centre.x, 0, eye.z - centre.z).Normalized();
    const Vector3 side = turn * Vector3::Right;
    const Vector3 right = Vector3(side.x, 0, side.z).Normalized();
    const float angle = kHuddleSeats[seat] * Engine::Math::Deg2Rad;
    const Vector3 offset = (toCamera * std::cos(angle) + right * std::sin(angle)) * kHuddleRadius;
    const Vector3 place(centre.x + offset.x, 0, centre.z + offset.z);
    const float yaw = Engine::Math::Atan2(-offset.x, -offset.z) * Engine::Math::Rad2Deg;
    return {place, yaw < 0 ? yaw + 360 : yaw};
}

/// The place an event scene keeps a body at, for the scenes that carry one.
std::optional<Placement> PlacementOf(Korvex::InGameCharacterManager::EventState state) {
    using enum Korvex::InGameCharacterManager::EventState;
    switch (state) {
        case Discussion_01: return Huddle(0);
        case Discussion_02: return Huddle(1);
        case Discussion_03: return Huddle(2);
        case Discussion_04: return Huddle(3);
        case Discussion_Result: return Placement{kVerdictPlace, kVerdictYaw};
        default: return std::nullopt;
    }
}

/// Event scenes: one state for each named event, back to the default pose at its end; the umpires' discussion and its
/// verdict hold until they are ended.
CharacterController Event() {
    Builder event("event");
    event.Parameters(ParameterType::Float, {"Speed"});
    using Korvex::InGameCharacterManager;
    for (const auto state : Engine::EnumValues<InGameCharacterManager::EventState>()) {
        const std::string name(Engine::EnumName(state));
        const bool rest = state == InGameCharacterManager::EventState::Default;
        // The umpires discuss, and the plate umpire announces the verdict, where their cameras see them, for as long
        // as each is shown: they are put at the origin facing +z, so the clip carries their places.
        const std::optional<Placement> placement = PlacementOf(state);
        ClipDefinition clip{.name = "event_" + name, .length = rest ? 2.0f : 2.5f, .loop = rest || placement};
        if (placement) {
            Korvex::MotionPoses::Stand(clip);  // the body's pose, which the dressing leaves to a clip that moves it
            const Vector3 turn(0, placement->yaw, 0);
            clip.Track("", "position").Key(0, placement->place).Key(clip.length, placement->place);
            clip.Track("", "rotation").Key(0, turn).Key(clip.length, turn);
        }
        event.Definition().State(name, std::move(clip));
        if (!rest && !placement)
            event.Definition().Transition({.from = {name}, .to = "Default", .atEnd = true, .fade = kFade});
    }
    // The battery's idles: the catcher is set in his crouch for the first pitch, and the pitcher on the mound at the
    // change of sides, while an event scene may still hold their bodies.
    event.Definition().State("Catcher.Idle", {.name = "event_catcher_idle", .length = 2.0f, .loop = true});
    // The batter's stand at the plate, asked for as soon as the next at-bat begins; on the second client of a real-time
    // match that can come while the event scene still holds the batter.
    event.Definition().State("BaseLayer.Batter.Running.Idle",
                             {.name = "event_batter_idle", .length = 2.0f, .loop = true});
    for (const char* idle :
         {"IdleBefore", "IdleTiring", "IdleTiring2", "QuickIdleBefore", "QuickIdleTiring", "QuickIdleTiring2"}) {
        const std::string path = std::string("BaseLayer.Pitcher.") + idle;
        event.Definition().State(path, {.name = "event_pitcher_" + std::string(idle), .length = 2.0f, .loop = true});
    }
    return event.Done();
}

/// A face at rest: the heads are one piece, so their controllers only keep time.
CharacterController Face(const char* name) {
    Builder face(name);
    face.Parameters(ParameterType::Float, {"Speed"});
    face.Definition().State("Base Layer.Default",
                            {.name = std::string(name) + "_default", .length = 2.0f, .loop = true});
    return face.Done();
}

/// A body that shows a pose while its flag is set and goes back to its idle when it is cleared.
CharacterController Signals(const char* name, const char* idle, std::initializer_list<const char*> flags) {
    Builder official(name);
    official.Parameters(ParameterType::Float, {"Speed"});
    official.Parameters(ParameterType::Bool, flags);
    official.Definition().State(idle, {.name = std::string(name) + "_idle", .length = 2.0f, .loop = true});
    for (const char* flag : flags) {
        const std::string state = std::string("Base Layer.") + flag;
        official.Definition().State(state, {.name = std::string(name) + "_" + flag, .length = 1.5f, .loop = true});
        official.Definition().Transition({.from = {idle}, .to = state, .when = {flag}, .fade = kFade});
        official.Definition().Transition(
            {.from = {state}, .to = idle, .when = {std::string("!") + flag}, .fade = kFade});
    }
    return official.Done();
}

CharacterController Coacher() {
    Builder coacher("coacher");
    coacher.Parameters(ParameterType::Float, {"Speed"})
        .Parameters(ParameterType::Int, {"AddPoint", "Avoid"})
        .Parameters(ParameterType::Bool, {"Standby", "Safe", "SupportRun", "SupportStop", "Discourage"})
        .States({
            {"Idle", 2.0f, true},
            {"Standby", 1.5f, true},
            {"Safe", 1.5f, true},
            {"SupportRun", 1.0f, true},
            {"SupportStop", 1.0f, true},
            {"Discourage", 1.5f, true},
            {"Avoid", 1.0f, true},
            {"AddPoint6", 2.0f},
            {"AddPoint7", 2.0f},
        })
        .Edges({
            {{"Idle"}, "Standby", {"Standby"}},
            {{"Idle", "Standby"}, "Safe", {"Safe"}},
            {{"Idle", "Standby"}, "SupportRun", {"SupportRun"}},
            {{"Idle", "Standby", "SupportRun"}, "SupportStop", {"SupportStop"}},
            {{"Idle", "Standby"}, "Discourage", {"Discourage"}},
            {{"Idle", "Standby"}, "Avoid", {"Avoid > 0"}},
            {{"Standby"}, "Idle", {"!Standby"}},
            {{"Safe"}, "Idle", {"!Safe"}},
            {{"SupportRun"}, "Idle", {"!SupportRun"}},
            {{"SupportStop"}, "Idle", {"!SupportStop"}},
            {{"Discourage"}, "Idle", {"!Discourage"}},
            {{"Avoid"}, "Idle", {"Avoid == 0"}},
            {{"AddPoint6", "AddPoint7"}, "Idle", {"AddPoint == 0"}},
        });
    return coacher.Done();
}

// The machine's arm releases this long into its throw; the batting screen's pre-circle reads it, in tenths.
constexpr float kMachineReleaseSeconds = 0.5f;

CharacterController PitchingMachine() {
    Builder machine("pitchingmachine");
    machine.Parameters(ParameterType::Float, {"Speed"})
        .Setting("ReleaseTime", kMachineReleaseSeconds * 10)
        .Setting("QuickReleaseTime", kMachineReleaseSeconds * 10)
        .Parameters(ParameterType::Trigger, {"PitchingFlg"})
        .States({
            {"BaseLayer.Pitcher.Idle", 2.0f, true},
            {"BaseLayer.Pitcher.Release", 1.0f, false, {{kMachineReleaseSeconds, "OnBallReleaseFromAnimation"}}},
        })
        .Edges({
            {{"Pitcher.Idle"}, "Pitcher.Release", {"PitchingFlg"}, false, 0.0f},
            {{"Pitcher.Release"}, "Pitcher.Idle", {}, true},
        });
    // The machine has no arm to carry through its release: its throw keeps the plain wind-up, which only keeps time.
    for (ClipDefinition& clip : machine.Definition().clips) {
        if (clip.name == "BaseLayer.Pitcher.Release") Korvex::MotionPoses::WindUp(clip, kMachineReleaseSeconds);
    }
    return machine.Done();
}

/// The quest's result poses of the user's batter or pitcher, by outcome and by batting or throwing hand; the poses
/// hold until the scene is left.
CharacterController QuestResult() {
    Builder result("questresult");
    result.Parameters(ParameterType::Float, {"Speed"});
    for (const char* role : {"Batter", "Pitcher"}) {
        for (const char* outcome : {"Success", "Failed"}) {
            for (const char* hand : {"L", "R"}) {
                const std::string state = std::string("Base Layer.") + role + "." + outcome + hand;
                result.Definition().State(state, {.name = state, .length = 2.0f, .loop = true});
            }
        }
    }
    return result.Done();
}

/// The career training's result poses, by the condition the training gave and by hand.
CharacterController CareerHigh() {
    Builder result("careerhigh");
    result.Parameters(ParameterType::Float, {"Speed"});
    for (const char* role : {"Batter", "Pitcher"}) {
        for (const char* condition : {"Worst", "Bad", "Normal", "Good", "Great", "Best"}) {
            for (const char* hand : {"L", "R"}) {
                const std::string state = std::string("Base Layer.") + role + "." + condition + hand;
                result.Definition().State(state, {.name = state, .length = 2.0f, .loop = true});
            }
        }
    }
    return result.Done();
}

/// The faces of the result poses: the heads are one piece, so they only keep time.
CharacterController QuestResultFace() {
    Builder face("questresultface");
    face.Parameters(ParameterType::Float, {"Speed"});
    face.Definition().State("Base Layer.Default", {.name = "questresultface_default", .length = 2.0f, .loop = true});
    for (const char* role : {"Batter", "Pitcher"}) {
        for (const char* outcome : {"Success", "Failed"}) {
            const std::string state = std::string("Base Layer.") + role + "." + outcome;
            face.Definition().State(state, {.name = "questresultface_" + state, .length = 2.0f, .loop = true});
        }
    }
    return face.Done();
}

bool Has(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// The time of the clip's first event of that name, or `fallback`.
float EventTime(const ClipDefinition& clip, std::string_view function, float fallback) {
    for (const Engine::AnimationEvent& event : clip.events) {
        if (event.function == function) return event.time;
    }
    return fallback;
}

/// Gives every clip without a pose of its own the pose its state stands for, so that no body is seen in its rest pose.
void Dress(ControllerDefinition& definition) {
    using Korvex::MotionPoses;
    for (const Engine::StateDefinition& state : definition.states) {
        for (ClipDefinition& clip : definition.clips) {
            if (clip.name != state.clip) continue;
            const bool posed = std::ranges::any_of(clip.tracks, [](const Engine::TrackDefinition& track) {
                return track.property == "rotation" || track.property == "position";
            });
            if (posed) continue;
            const std::string_view path = state.name;
            const float length = clip.length > 0 ? clip.length : 1.0f;
            if (Has(path, "Release")) {
                MotionPoses::Delivery(clip, EventTime(clip, "OnBallReleaseFromAnimation", length * 0.6f),
                                      Has(path, "QuickRelease"));
            } else if (Has(path, "Batting.Swing") && !Has(path, "SwingBegin")) {
                MotionPoses::Swing(clip, EventTime(clip, "OnBallTouchFromEvent", length * 0.3f));
            } else if (Has(path, "Bunt")) {
                MotionPoses::Bunt(clip);
            } else if (Has(path, "Batting.Pose") || Has(path, "Batting.Step") || Has(path, "SwingBegin") ||
                       Has(path, "Batting.Idle")) {
                MotionPoses::BattingStance(clip);
            } else if (Has(path, "ImpactFollow")) {
                MotionPoses::Swing(clip, 0.0f);
            } else if (Has(path, "Sliding") && !Has(path, "SlidingCatch")) {
                MotionPoses::Slide(clip);
            } else if (Has(path, "Running.Run") || Has(path, "Impact") || Has(path, "A_Run")) {
                MotionPoses::Run(clip, 35);
            } else if (Has(path, "Jog") || Has(path, "UTurn")) {
                MotionPoses::Run(clip, 25);
            } else if (Has(path, "Walk")) {
                MotionPoses::Run(clip, 15);
            } else if (Has(path, "Throw") || Has(path, "OutFirst") || Has(path, "OutThird")) {
                float release = EventTime(clip, "OnThrowRelease", -1);
                if (release < 0) release = EventTime(clip, "OnBallReleaseFromAnimation", -1);
                if (release < 0) release = EventTime(clip, "OnDetachCatcherBall", length * 0.5f);
                MotionPoses::Throw(clip, release);
            } else if (Has(path, "Catcher.")) {
                MotionPoses::Crouch(clip);
            } else if (Has(path, "Safe")) {
                MotionPoses::SafeSign(clip);
            } else if (Has(path, "Success") || Has(path, "Great") || Has(path, "Best") || Has(path, "Good")) {
                MotionPoses::Signal(clip);  // an arm raised in joy
            } else if (Has(path, "Strike") || Has(path, "Out") || Has(path, "Foul") || Has(path, "Fair") ||
                       Has(path, "SupportRun")) {
                MotionPoses::Signal(clip);
            } else {
                MotionPoses::Stand(clip);
            }
        }
    }
}

/// The lobby's figures: a pitcher and a batter, each waiting before the match, at rest, and greeting the opponent
/// in one of four ways; every greeting goes back to the rest.
CharacterController OutGame(const char* name) {
    Builder lobby(name);
    lobby.Parameters(ParameterType::Float, {"Speed"});
    for (const char* role : {"Pitcher", "Batter"}) {
        const std::string base = std::string("Base Layer.") + role + ".";
        const std::string clip = std::string(name) + "_" + role;
        lobby.Definition().State(base + "IdleBefore", {.name = clip + "_idlebefore", .length = 2.0f, .loop = true});
        lobby.Definition().State(base + "Idle", {.name = clip + "_idle", .length = 2.0f, .loop = true});
        for (int greeting = 0; greeting < 4; ++greeting) {
            const std::string state = base + "Greeting" + std::to_string(greeting);
            lobby.Definition().State(state, {.name = clip + "_greeting" + std::to_string(greeting), .length = 1.6f});
            lobby.Definition().Transition({.from = {state}, .to = base + "Idle", .atEnd = true, .fade = kFade});
        }
    }
    return lobby.Done();
}

/// The lobby figures' faces: waiting, at rest, and the greeting's expression, which goes back to the rest.
CharacterController OutGameFace() {
    Builder face("outgameface");
    face.Parameters(ParameterType::Float, {"Speed"});
    face.Definition().State("Base Layer.idleBefore", {.name = "outgameface_idlebefore", .length = 2.0f, .loop = true});
    face.Definition().State("Base Layer.idle", {.name = "outgameface_idle", .length = 2.0f, .loop = true});
    face.Definition().State("Base Layer.act", {.name = "outgameface_act", .length = 1.5f});
    face.Definition().Transition({.from = {"Base Layer.act"}, .to = "Base Layer.idle", .atEnd = true, .fade = kFade});
    return face.Done();
}

CharacterController Fielder(const char* name) {
    return {name, Korvex::FielderMotionTable::Build()};
}

}  // namespace

std::vector<CharacterController> CharacterControllers() {
    std::vector<CharacterController> all;
    all.push_back(Player());
    all.push_back(Fielder("defense"));
    all.push_back(Fielder("defense_l"));
    all.push_back(Catcher("catcher"));
    all.push_back(Catcher("catcher_l"));
    all.push_back(Event());
    all.push_back(Signals("umpire", "Base Layer.Idle",
                          {"Ready", "StrikeL", "StrikeR", "StrikeOutL", "StrikeOutR", "BaseOut", "Foul", "Safe", "Ball",
                           "DelicateBall", "Walk", "SideWalk", "TouchSafe", "TouchOut"}));
    all.push_back(Signals("baseumpire", "Base Layer.Idle", {"ready", "buSafe", "buOut", "buFoul", "buFair"}));
    all.push_back(Coacher());
    all.push_back(PitchingMachine());
    all.push_back(Face("ingameface"));
    all.push_back(Face("eventface"));
    all.push_back(OutGame("outgame"));
    all.push_back(OutGame("outgame_l"));
    all.push_back(OutGameFace());
    all.push_back(QuestResult());
    all.push_back(QuestResultFace());
    all.push_back(CareerHigh());
    for (CharacterController& controller : all) Dress(controller.definition);
    // The left-handers' fielder and catcher move as the right-handers do, mirrored: the glove on the right hand, the
    // throw from the left.
    for (CharacterController& controller : all) {
        if (controller.name != "defense_l" && controller.name != "catcher_l" && controller.name != "outgame_l")
            continue;
        for (ClipDefinition& clip : controller.definition.clips) Korvex::MotionPoses::Mirror(clip);
    }
    // Each player's own controller is named after his throwing and batting hands: a left-hander's delivery, and a
    // left-handed batter's stance, swing and bunt, are the right-hander's mirrored. Running is the same either way.
    const ControllerDefinition player = all.front().definition;
    for (const auto& [hands, pitching, batting] :
         {std::tuple{"_l_r", true, false}, {"_r_l", false, true}, {"_l_l", true, true}}) {
        CharacterController handed{std::string("player") + hands, player};
        for (const Engine::StateDefinition& state : handed.definition.states) {
            const bool mirrored = (pitching && state.name.starts_with("BaseLayer.Pitcher.")) ||
                                  (batting && state.name.starts_with("BaseLayer.Batter.Batting."));
            if (!mirrored) continue;
            for (ClipDefinition& clip : handed.definition.clips) {
                if (clip.name == state.clip) Korvex::MotionPoses::Mirror(clip);
            }
        }
        all.push_back(std::move(handed));
    }
    return all;
}

}  // namespace Pack
