#include "src/match/characters/FielderMotionTable.h"

#include <array>
#include <string>

#include "engine/base/Format.h"
#include "src/match/characters/MotionPoses.h"

namespace Korvex {

namespace {

constexpr std::array<std::string_view, MotionDefine::CatchMotionCount> kCatchStates = {
    "BaseLayer.Catch.A_FlyCatch",
    "BaseLayer.Catch.A_Catch_Mid",
    "BaseLayer.Catch.A_Catch_Low",
    "BaseLayer.Move.RunCatch.A_RunCatch_NonDmntHand_High",
    "BaseLayer.Move.RunCatch.A_RunCatch_NonDmntHand_Mid",
    "BaseLayer.Move.RunCatch.A_RunCatch_NonDmntHand_Low",
    "BaseLayer.Move.RunCatch.A_RunCatch_High",
    "BaseLayer.Move.RunCatch.A_RunCatch_Mid",
    "BaseLayer.Move.RunCatch.A_RunCatch_Low",
    "BaseLayer.Move.RunCatch.A_RunCatch_DmntHand_High",
    "BaseLayer.Move.RunCatch.A_RunCatch_DmntHand_Mid",
    "BaseLayer.Move.RunCatch.A_RunCatch_DmntHand_Low",
    "BaseLayer.Catch.A_PickUp",
    "BaseLayer.Move.JumpingCatch.A_JumpingCatch_NonDmntHand",
    "BaseLayer.Move.JumpingCatch.A_JumpingCatch_DmntHand",
    "BaseLayer.Move.DiveCatch.A_DivingCatch_NonDmntHand",
    "BaseLayer.Move.DiveCatch.A_DivingCatch_DmntHand",
    "BaseLayer.Move.SlidingCatch.O_SlidingCatch_Center",
    "BaseLayer.ComeBacker.P_ComeBacker_NonDmntHand",
    "BaseLayer.ComeBacker.P_ComeBacker_DmntHand",
    "BaseLayer.ComeBacker.P_ComeBacker_Center",
    "BaseLayer.ComeBacker.P_ComeBacker_Under",
    "BaseLayer.Move.RunCatch.A_BackCatch",
    "BaseLayer.Move.JumpingCatch.A_VerticalJump",
    "BaseLayer.Catch.O_AssistCatch",
    "BaseLayer.Move.RunCatch.A_RunBackCatch_NonDmntHand_High",
    "BaseLayer.Move.RunCatch.A_RunBackCatch_DmntHand_High",
};

constexpr std::array<std::string_view, MotionDefine::ThrowMotionCount> kThrowStates = {
    "BaseLayer.Throw.I_QuickThrow_NonDmntHand",
    "BaseLayer.Throw.I_QuickThrow",
    "BaseLayer.Throw.I_QuickThrow_DmntHand",
    "BaseLayer.Throw.I_Throw_RevSingle_Hold",
    "BaseLayer.Throw.I_Throw_RevSingle",
    "BaseLayer.Throw.I_StepThrow",
    "BaseLayer.Throw.I_StepThrow_NonDmntHand",
    "BaseLayer.Throw.A_Throw",
    "BaseLayer.Relay.I_CutCatch_Throw",
    "BaseLayer.Relay.I_CutCatch_ThrowShort",
    "BaseLayer.Throw.O_ThrowBack",
    "BaseLayer.Throw.I_Toss_NonDmntHand",
    "BaseLayer.Throw.I_Toss_DmntHand",
    "BaseLayer.Throw.O_AssistThrow",
};

constexpr std::array<std::string_view, 4> kTryCatchStates = {
    "BaseLayer.Move.TryCatch.A_TryCatch_Stop",
    "BaseLayer.Move.TryCatch.A_TryCatch_Diving",
    "BaseLayer.Move.TryCatch.A_TryCatch",
    "BaseLayer.Move.TryCatch.C_TryCatch",
};

constexpr std::array<std::string_view, 7> kReceiveStates = {
    "BaseLayer.BaseCatch.High.I_BaseCatch_High",
    "BaseLayer.BaseCatch.SemiHigh.I_BaseCatch_SemiHigh",
    "BaseLayer.BaseCatch.Mid.I_BaseCatch_Mid",
    "BaseLayer.BaseCatch.SemiLow.I_BaseCatch_SemiLow",
    "BaseLayer.BaseCatch.Low.I_BaseCatch_Low",
    "BaseLayer.BaseCatch.Normal.I_BaseCatch",
    "BaseLayer.Relay.I_CutCatch",
};

constexpr std::string_view kIdle = "BaseLayer.A_Idle";
// Where the pitcher's delivery ends: the come-backer and turn-round catches start from here.
constexpr std::string_view kPitcherEnd = "BaseLayer.ComeBacker.P_Pitcher_End";
// The pitcher and the catcher come out of their own motions into the fielder's idle through these.
constexpr std::string_view kTransitionPitcher = "BaseLayer.Transition.Pitcher";
constexpr std::string_view kTransitionCatcher = "BaseLayer.Transition.Catcher";
// The catcher's crouch and ready, under the names his own controller gives them.
constexpr std::string_view kCatcherIdle = "Catcher.Idle";
constexpr std::string_view kCatcherReady = "Catcher.Ready";

/// The turn-round states: one in the middle, and high, middle and low on either hand.
struct TurnRound {
    std::string_view path;
    CatchSide side;
    CatchHeight height;
};
constexpr std::array<TurnRound, 7> kTurnRounds = {{
    {"BaseLayer.ComeBacker.P_TurnRound_Center", CatchSide::Center, CatchHeight::Middle},
    {"BaseLayer.ComeBacker.P_TurnRound_DmntHand_H", CatchSide::DominantHand, CatchHeight::High},
    {"BaseLayer.ComeBacker.P_TurnRound_DmntHand_M", CatchSide::DominantHand, CatchHeight::Middle},
    {"BaseLayer.ComeBacker.P_TurnRound_DmntHand", CatchSide::DominantHand, CatchHeight::Low},
    {"BaseLayer.ComeBacker.P_TurnRound_NonDmntHand_H", CatchSide::NonDominantHand, CatchHeight::High},
    {"BaseLayer.ComeBacker.P_TurnRound_NonDmntHand_M", CatchSide::NonDominantHand, CatchHeight::Middle},
    {"BaseLayer.ComeBacker.P_TurnRound_NonDmntHand", CatchSide::NonDominantHand, CatchHeight::Low},
}};
// A turn-round catch that the pitcher's plan cancels goes back to idle at once.
constexpr float kPitcherEndSeconds = 0.5f;
constexpr float kFade = 0.1f;
constexpr float kEventLead = 0.25f / 60.0f;

float Seconds(int motionFrames) {
    return static_cast<float>(motionFrames) * FielderMotionTable::kSecondsPerFrame;
}

/// How high the glove reaches for a catch kind, from -1 (at the ground) to 1 (overhead).
float CatchReach(std::string_view kind) {
    if (kind.find("Jump") != std::string_view::npos) return 1.5f;
    if (kind.find("High") != std::string_view::npos || kind.find("Fly") != std::string_view::npos ||
        kind == "BackCatch")
        return 1.0f;
    if (kind.find("Low") != std::string_view::npos || kind == "PickUp" ||
        kind.find("Under") != std::string_view::npos || kind.find("Sliding") != std::string_view::npos)
        return -1.0f;
    return 0.0f;
}

/// A one-shot state that ends in idle.
void OneShot(Engine::ControllerDefinition& definition, std::string_view path, Engine::ClipDefinition clip) {
    clip.name = std::string(path);
    definition.State(std::string(path), std::move(clip));
    definition.Transition({.from = {std::string(path)}, .to = std::string(kIdle), .atEnd = true, .fade = kFade});
}

bool IsStandingCatch(CatchMotionKind kind) {
    return kind == CatchMotionKind::CatchStopHigh || kind == CatchMotionKind::CatchStopMiddle ||
           kind == CatchMotionKind::CatchStopLow;
}

/// A catch made standing still: the fielder sets himself and waits in its in-state, plays the catch when asked to
/// take the ball out of the air, and comes out of it through its out-state, still catching, into idle.
void StandingCatch(Engine::ControllerDefinition& definition, CatchMotionKind kind, Engine::ClipDefinition clip) {
    const std::string path(FielderMotionTable::CatchState(kind));
    const std::string in = path + "_In";
    const std::string out = path + "_Out";
    Engine::ClipDefinition ready{.name = in, .length = 1.0f, .loop = true};
    MotionPoses::Stand(ready);
    definition.State(in, std::move(ready));
    clip.name = path;
    definition.State(path, std::move(clip));
    Engine::ClipDefinition after{.name = out, .length = Seconds(FielderMotionTable::kFramesAfterCatch)};
    MotionPoses::Stand(after);
    definition.State(out, std::move(after));
    definition.Transition({.from = {in}, .to = path, .when = {"D_Trg_CatchOut"}});
    definition.Transition({.from = {path}, .to = out, .atEnd = true});
    definition.Transition({.from = {out}, .to = std::string(kIdle), .atEnd = true, .fade = kFade});
}

}  // namespace

std::string_view FielderMotionTable::CatchState(CatchMotionKind kind) {
    return kCatchStates.at(static_cast<size_t>(kind));
}

std::string_view FielderMotionTable::ThrowState(ThrowMotionKind kind) {
    return kThrowStates.at(static_cast<size_t>(kind));
}

std::string_view FielderMotionTable::TryCatchState(TryCatchMotionKind kind) {
    return kTryCatchStates.at(static_cast<size_t>(kind));
}

std::string_view FielderMotionTable::ReceiveState(ThrowCatchMotionKind kind) {
    return kReceiveStates.at(static_cast<size_t>(kind));
}

std::string_view FielderMotionTable::TurnRoundState(CatchSide side, CatchHeight height) {
    if (side == CatchSide::Center || side == CatchSide::Back) return kTurnRounds[0].path;
    // A ball to be picked up turns as a low one.
    const CatchHeight row = height == CatchHeight::PickUp ? CatchHeight::Low : height;
    for (const TurnRound& turn : kTurnRounds) {
        if (turn.side == side && turn.height == row) return turn.path;
    }
    return kTurnRounds[0].path;
}

int FielderMotionTable::ReleaseFrame(ThrowMotionKind kind) {
    const int release = MotionDefine::ThrowRow(kind).FrameAtThrow;
    // The assist clip catches first and throws after its catch.
    if (kind == ThrowMotionKind::Assist) return MotionDefine::CatchRow(CatchMotionKind::Assist).FrameAtCatch + release;
    return release;
}

int FielderMotionTable::ThrowLength(ThrowMotionKind kind) {
    const int stored = MotionDefine::ThrowRow(kind).MotionData.Frame;
    const int leastLength = ReleaseFrame(kind) + kFramesAfterRelease;
    return stored > leastLength ? stored : leastLength;
}

Engine::ControllerDefinition FielderMotionTable::Build() {
    Engine::ControllerDefinition definition;
    definition.Parameters(Engine::ParameterType::Float, {"Speed"});

    Engine::ClipDefinition idle{.name = std::string(kIdle), .length = 1.0f, .loop = true};
    MotionPoses::Stand(idle);
    definition.State(std::string(kIdle), std::move(idle));
    Engine::ClipDefinition run{.name = "BaseLayer.Move.A_Run", .length = 0.6f, .loop = true};
    MotionPoses::Run(run, 35);
    definition.State("BaseLayer.Move.A_Run", std::move(run));
    Engine::ClipDefinition walk{.name = "BaseLayer.Staging.A_Walk", .length = 1.0f, .loop = true};
    MotionPoses::Run(walk, 15);
    definition.State("BaseLayer.Staging.A_Walk", std::move(walk));
    Engine::ClipDefinition stop{.length = Seconds(MotionDefine::FRAME_FROM_RUN_STOP_TO_RUN)};
    MotionPoses::Stand(stop);
    OneShot(definition, "BaseLayer.Move.A_RunStop", std::move(stop));
    Engine::ClipDefinition feint{.length = Seconds(MotionDefine::FRAME_THROW_FEINT)};
    MotionPoses::Throw(feint, Seconds(MotionDefine::FRAME_THROW_FEINT) * 0.6f);
    OneShot(definition, "BaseLayer.Throw.A_ThrowFeint", std::move(feint));

    // Catches are timed by their frame counts alone: they carry no event. The catch action ends with the frames of
    // its row, and the fielder is still in his catch then, so that a throw can come straight out of it: a running
    // or sliding catch holds its last pose a moment longer, a standing catch has its way out.
    for (int kind = 0; kind < MotionDefine::CatchMotionCount; ++kind) {
        const auto motion = static_cast<CatchMotionKind>(kind);
        const MotionDefine::CatchMotionData& row = MotionDefine::CatchRow(motion);
        const std::string name = Engine::EnumName(motion);
        const bool holds = name.starts_with("RunCatch") || name == "BackCatch" || name.starts_with("Sliding");
        Engine::ClipDefinition clip{
            .length = Seconds(row.MotionData.Frame + (holds ? FielderMotionTable::kFramesAfterCatch : 0))};
        if (name.find("Diving") != std::string::npos) {
            MotionPoses::Dive(clip);
        } else {
            MotionPoses::Catch(clip, CatchReach(name), Seconds(row.FrameAtCatch));
        }
        if (IsStandingCatch(motion)) {
            StandingCatch(definition, motion, std::move(clip));
        } else {
            OneShot(definition, CatchState(motion), std::move(clip));
        }
    }
    for (int kind = 0; kind < static_cast<int>(kTryCatchStates.size()); ++kind) {
        const auto motion = static_cast<TryCatchMotionKind>(kind);
        Engine::ClipDefinition clip{.length = Seconds(MotionDefine::TryCatchRow(motion).MotionData.Frame)};
        MotionPoses::Dive(clip);
        OneShot(definition, TryCatchState(motion), std::move(clip));
    }
    for (int kind = 0; kind < static_cast<int>(kReceiveStates.size()); ++kind) {
        const auto motion = static_cast<ThrowCatchMotionKind>(kind);
        // Into the receiving motion, then on to the catch, and a moment to hold it.
        const int toCatch = MotionDefine::ThrowCatchInFrame(motion) / MotionDefine::MOTION_TARGET_FRAME_RATE +
                            MotionDefine::ThrowCatchFrame(motion) / MotionDefine::MOTION_TARGET_FRAME_RATE;
        Engine::ClipDefinition clip{.length = Seconds(toCatch + kFramesAfterRelease)};
        // The lowest ball height of the kind, from about knee height up, as a reach of -1 to 1.
        MotionPoses::Catch(clip, MotionDefine::ThrowCatchHeight(motion) * 1.5f - 0.5f, Seconds(toCatch));
        OneShot(definition, ReceiveState(motion), std::move(clip));
    }
    for (int kind = 0; kind < MotionDefine::ThrowMotionCount; ++kind) {
        const auto motion = static_cast<ThrowMotionKind>(kind);
        Engine::ClipDefinition clip{.length = Seconds(ThrowLength(motion))};
        // A quarter of a fixed step early, so that rounding in the summed steps never puts it one step late.
        clip.Event(Seconds(ReleaseFrame(motion)) - kEventLead, "OnThrowRelease");
        MotionPoses::Throw(clip, Seconds(ReleaseFrame(motion)));
        OneShot(definition, ThrowState(motion), std::move(clip));
    }

    // Out of the pitcher's delivery and the catcher's crouch into the fielder's idle.
    Engine::ClipDefinition fromPitcher{.length = Seconds(MotionDefine::TRANS_FRAME_PITCHER)};
    MotionPoses::Stand(fromPitcher);
    OneShot(definition, kTransitionPitcher, std::move(fromPitcher));
    Engine::ClipDefinition fromCatcher{.length = Seconds(MotionDefine::TRANS_FRAME_CATCHER)};
    MotionPoses::Rise(fromCatcher);
    OneShot(definition, kTransitionCatcher, std::move(fromCatcher));
    // A catcher who is still on the fielders' controller when the next pitch is set up crouches in his idle, and
    // a quick delivery may set him ready from there; his own controller takes over before he catches.
    Engine::ClipDefinition crouch{.name = std::string(kCatcherIdle), .length = 2.0f, .loop = true};
    MotionPoses::Crouch(crouch);
    definition.State(std::string(kCatcherIdle), std::move(crouch));
    Engine::ClipDefinition ready{.name = std::string(kCatcherReady), .length = 0.3f};
    MotionPoses::Crouch(ready);
    definition.State(std::string(kCatcherReady), std::move(ready));
    definition.Transition(
        {.from = {std::string(kCatcherReady)}, .to = std::string(kCatcherIdle), .atEnd = true, .fade = kFade});
    Engine::ClipDefinition pitcherEnd{.length = kPitcherEndSeconds};
    MotionPoses::Stand(pitcherEnd);
    OneShot(definition, kPitcherEnd, std::move(pitcherEnd));
    for (const TurnRound& turn : kTurnRounds) {
        Engine::ClipDefinition clip{.length = Seconds(MotionDefine::GetTurnRoundFrame(turn.side, turn.height) /
                                                      MotionDefine::MOTION_TARGET_FRAME_RATE)};
        const float reach = turn.height == CatchHeight::High ? 1.0f : turn.height == CatchHeight::Low ? -1.0f : 0.0f;
        MotionPoses::Catch(clip, reach,
                           Seconds(MotionDefine::GetTurnRoundStartFrame(turn.side, turn.height) /
                                   MotionDefine::MOTION_TARGET_FRAME_RATE));
        OneShot(definition, turn.path, std::move(clip));
    }
    Connect(definition);
    return definition;
}

void FielderMotionTable::Connect(Engine::ControllerDefinition& definition) {
    using Engine::ParameterType;
    definition.Parameters(ParameterType::Float, {"D_CatchX", "D_CatchY", "D_Flt_BodyDirection"});
    definition.Parameters(ParameterType::Int, {"D_Enum_IdleKind", "D_Enum_RunSide", "D_Enum_CatchHeight",
                                               "D_Enum_CatchSide", "D_Enum_ThrowSide", "D_Enum_BaseCatchTouchOutKind"});
    definition.Parameters(ParameterType::Bool, {"D_Boo_ForceRun", "D_Boo_Walk", "D_Boo_BaseCatchTouchNoTouch"});
    definition.Parameters(ParameterType::Trigger, {"D_Trg_CatchIn",
                                                   "D_Trg_CatchOut",
                                                   "D_Trg_BaseCatchTouchIn",
                                                   "D_Trg_BaseCatchTouchOut",
                                                   "D_Trg_Throw",
                                                   "D_Trg_ThrowFeint",
                                                   "D_Trg_QuickThrow",
                                                   "D_Trg_ReverseThrow",
                                                   "D_Trg_ThrowAssist",
                                                   "D_Trg_Toss",
                                                   "D_Trg_StepThrow",
                                                   "D_Trg_BallPresent",
                                                   "D_Trg_BaseCatchIn",
                                                   "D_Trg_BaseCatchForceIn",
                                                   "D_Trg_BaseCatchOut",
                                                   "D_Trg_RelayIn",
                                                   "D_Trg_RelayOut",
                                                   "D_Trg_DivingCatch",
                                                   "D_Trg_JumpingCatch",
                                                   "D_Trg_SlidingCatch",
                                                   "D_Trg_RunStop",
                                                   "D_Trg_RunCatchBack",
                                                   "P_Trg_ComeBacker",
                                                   "P_Trg_TurnRound",
                                                   "P_Trg_NoComeBacker",
                                                   "D_Trg_GiveUp",
                                                   "D_Trg_GiveUpWithCatch",
                                                   "D_Trg_GiveUpSlidingCatch",
                                                   "C_Trg_WaitlThrow",
                                                   "C_Trg_CancelThrow",
                                                   "Jump"});

    // Every throw starts from idle, a run or a catch, and never from another throw.
    const std::vector<std::string> ready = {
        std::string(kIdle),           "BaseLayer.Move.*",         "BaseLayer.Catch.*",     "BaseLayer.BaseCatch.*",
        "BaseLayer.Relay.I_CutCatch", "BaseLayer.Staging.A_Walk", "BaseLayer.ComeBacker.*"};
    const auto to = [&definition](std::vector<std::string> from, std::string_view target, std::vector<std::string> when,
                                  float fade = 0.05f) {
        definition.Transition(
            {.from = std::move(from), .to = std::string(target), .when = std::move(when), .fade = fade});
    };
    const auto throwTo = [&](ThrowMotionKind kind, std::vector<std::string> when) {
        to(ready, ThrowState(kind), std::move(when));
    };
    // The relay man's throws come from his catch.
    to({std::string(ReceiveState(ThrowCatchMotionKind::Relay))}, ThrowState(ThrowMotionKind::Relay), {"D_Trg_Throw"});
    to({std::string(ReceiveState(ThrowCatchMotionKind::Relay))}, ThrowState(ThrowMotionKind::RelayShort),
       {"D_Trg_QuickThrow"});
    throwTo(ThrowMotionKind::Back, {"D_Trg_Throw", "D_Enum_ThrowSide == 3"});
    throwTo(ThrowMotionKind::Normal, {"D_Trg_Throw"});
    throwTo(ThrowMotionKind::QuickNonDominantHand, {"D_Trg_QuickThrow", "D_Enum_ThrowSide == 0"});
    throwTo(ThrowMotionKind::QuickDominantHand, {"D_Trg_QuickThrow", "D_Enum_ThrowSide == 2"});
    throwTo(ThrowMotionKind::QuickCenter, {"D_Trg_QuickThrow"});
    throwTo(ThrowMotionKind::StepNonDominantHand, {"D_Trg_StepThrow", "D_Enum_ThrowSide == 0"});
    throwTo(ThrowMotionKind::StepCenter, {"D_Trg_StepThrow"});
    throwTo(ThrowMotionKind::Reverse, {"D_Trg_ReverseThrow", "D_Enum_ThrowSide == 3"});
    throwTo(ThrowMotionKind::ReverseHold, {"D_Trg_ReverseThrow"});
    throwTo(ThrowMotionKind::TossDominantHand, {"D_Trg_Toss", "D_Enum_ThrowSide == 2"});
    throwTo(ThrowMotionKind::TossNonDominantHand, {"D_Trg_Toss"});
    throwTo(ThrowMotionKind::Assist, {"D_Trg_ThrowAssist"});
    to(ready, "BaseLayer.Throw.A_ThrowFeint", {"D_Trg_ThrowFeint"});

    // Moving.
    to({std::string(kIdle), "BaseLayer.Staging.A_Walk"}, "BaseLayer.Move.A_Run", {"Speed > 0.1", "!D_Boo_Walk"}, kFade);
    to({std::string(kIdle)}, "BaseLayer.Staging.A_Walk", {"D_Boo_Walk"}, kFade);
    // The run-stop is asked for together with the end of the movement, so it comes before the plain stop.
    to({"BaseLayer.Move.A_Run"}, "BaseLayer.Move.A_RunStop", {"D_Trg_RunStop"}, kFade);
    to({"BaseLayer.Move.A_Run", "BaseLayer.Staging.A_Walk"}, std::string(kIdle), {"Speed <= 0.1"}, kFade);

    // Catching: standing by height, running by side and height, the special reaches by their triggers.
    const std::vector<std::string> catchFrom = {std::string(kIdle), "BaseLayer.Move.A_Run", "BaseLayer.Staging.A_Walk",
                                                "BaseLayer.Move.A_RunStop", std::string(kPitcherEnd)};
    constexpr std::array<CatchMotionKind, 4> kStanding = {CatchMotionKind::CatchStopHigh,
                                                          CatchMotionKind::CatchStopMiddle,
                                                          CatchMotionKind::CatchStopLow, CatchMotionKind::PickUp};
    for (int height = 0; height < 4; ++height) {
        const CatchMotionKind kind = kStanding[static_cast<size_t>(height)];
        to(catchFrom, IsStandingCatch(kind) ? std::string(CatchState(kind)) + "_In" : std::string(CatchState(kind)),
           {"D_Trg_CatchIn", "Speed <= 0.1", Engine::Format("D_Enum_CatchHeight == {0}", height)});
    }
    for (int side = 0; side < 3; ++side) {
        for (int height = 0; height < 3; ++height) {
            const auto kind = static_cast<CatchMotionKind>(
                static_cast<int>(CatchMotionKind::RunCatchNonDominantHandHigh) + side * 3 + height);
            to(catchFrom, CatchState(kind),
               {"D_Trg_CatchIn", Engine::Format("D_Enum_CatchSide == {0}", side),
                Engine::Format("D_Enum_CatchHeight == {0}", height)});
        }
    }
    to(catchFrom, CatchState(CatchMotionKind::PickUp), {"D_Trg_CatchIn"});
    to(catchFrom, CatchState(CatchMotionKind::DivingDominantHand), {"D_Trg_DivingCatch", "D_Enum_CatchSide == 2"});
    to(catchFrom, CatchState(CatchMotionKind::DivingNonDominantHand), {"D_Trg_DivingCatch"});
    to(catchFrom, CatchState(CatchMotionKind::JumpDominantHand), {"D_Trg_JumpingCatch", "D_Enum_CatchSide == 2"});
    to(catchFrom, CatchState(CatchMotionKind::JumpNonDominantHand), {"D_Trg_JumpingCatch"});
    to(catchFrom, CatchState(CatchMotionKind::VerticalJump), {"Jump"});
    to(catchFrom, CatchState(CatchMotionKind::SlidingCenter), {"D_Trg_SlidingCatch"});
    to(catchFrom, CatchState(CatchMotionKind::RunCatchDominantHandBack),
       {"D_Trg_RunCatchBack", "D_Enum_CatchSide == 2"});
    to(catchFrom, CatchState(CatchMotionKind::RunCatchNonDominantHandBack), {"D_Trg_RunCatchBack"});
    // The come-backer: low in the middle is the ball under the body, tested before the plain middle.
    to(catchFrom, CatchState(CatchMotionKind::ComeBackerUnder),
       {"P_Trg_ComeBacker", "D_Enum_CatchSide == 1", "D_Enum_CatchHeight == 2"});
    to(catchFrom, CatchState(CatchMotionKind::ComeBackerCenter), {"P_Trg_ComeBacker", "D_Enum_CatchSide == 1"});
    to(catchFrom, CatchState(CatchMotionKind::ComeBackerDominantHand), {"P_Trg_ComeBacker", "D_Enum_CatchSide == 2"});
    to(catchFrom, CatchState(CatchMotionKind::ComeBackerNonDominantHand), {"P_Trg_ComeBacker"});
    for (const TurnRound& turn : kTurnRounds) {
        std::vector<std::string> when = {"P_Trg_TurnRound",
                                         Engine::Format("D_Enum_CatchSide == {0}", static_cast<int>(turn.side))};
        if (turn.side != CatchSide::Center) {
            // The middle state takes the middle height; the low one the rest below it.
            when.push_back(turn.height == CatchHeight::Low
                               ? "D_Enum_CatchHeight >= 2"
                               : Engine::Format("D_Enum_CatchHeight == {0}", static_cast<int>(turn.height)));
        }
        to({std::string(kPitcherEnd)}, turn.path, std::move(when));
    }
    // Turning from the back of the mound takes the middle turn.
    to({std::string(kPitcherEnd)}, kTurnRounds[0].path, {"P_Trg_TurnRound"});
    // The pitcher's plan drops the catch: back to idle from the end of his delivery or the catch he began.
    to({std::string(kPitcherEnd), "BaseLayer.ComeBacker.*"}, std::string(kIdle), {"P_Trg_NoComeBacker"}, kFade);
    to(catchFrom, TryCatchState(TryCatchMotionKind::Diving), {"D_Trg_GiveUpWithCatch"});
    to(catchFrom, TryCatchState(TryCatchMotionKind::Stop), {"D_Trg_GiveUp"});

    // Receiving on a base: the force kinds by height, the others plain; the relay man's cut.
    for (int kind = 0; kind <= static_cast<int>(ThrowCatchMotionKind::ForceLow); ++kind) {
        to(catchFrom, ReceiveState(static_cast<ThrowCatchMotionKind>(kind)),
           {"D_Trg_BaseCatchForceIn", Engine::Format("D_Enum_CatchHeight == {0}", kind)});
    }
    to(catchFrom, ReceiveState(ThrowCatchMotionKind::Force), {"D_Trg_BaseCatchForceIn"});
    to(catchFrom, ReceiveState(ThrowCatchMotionKind::Normal), {"D_Trg_BaseCatchIn"});
    to(catchFrom, ReceiveState(ThrowCatchMotionKind::Relay), {"D_Trg_RelayIn"});
}

}  // namespace Korvex
