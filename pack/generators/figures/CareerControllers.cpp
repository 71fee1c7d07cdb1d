/*
 * Builds the animation controllers of the career calendar's player and adds each to the pack as a
 * YAML asset. The generator at the end loops over role and hand, has Body assemble the states,
 * clips and transitions of each of the four combinations, and mirrors the clips of the left-handed
 * ones. Face builds one further controller, which is not split by role or hand. Triggers, states
 * and transitions are tied together only by name strings, so a trigger in the lists must match the
 * state built for it. ControllerYaml turns each finished definition into text.
 */
#include <string>
#include <vector>

#include "engine/animation/ControllerDefinition.h"
#include "engine/reflect/Encoding.h"
#include "pack/Generator.h"
#include "pack/generators/ControllerAssets.h"
#include "src/match/characters/MotionPoses.h"

namespace {

using Engine::ClipDefinition;
using Engine::ControllerDefinition;
using Engine::ParameterType;
using Korvex::MotionPoses;

constexpr float kFade = 0.1f;
constexpr const char* kFolder = "bundles/AvatarNpc/AnimatorController/";

/// The body triggers of the calendar's player: each starts the state of its name from any state.
const std::vector<std::string> kBodyTriggers = {"Idle",    "Walk",  "Jog",       "Win2",     "Win1",
                                                "Normal",  "Lose1", "Lose2",     "BoxIn",    "Hit",
                                                "Homerun", "Out",   "StrikeOut", "FourBall", "Bunt"};
// Face makes a parameter, a looping state and a transition from each name here, so a new look
// needs no other entry in this code.
const std::vector<std::string> kFaceTriggers = {"Good01",      "Good02",     "Bad01",      "Bad02",       "ResultGood1",
                                                "ResultGood2", "ResultBad1", "ResultBad2", "ResultNormal"};
/// The walks into the box, by BoxInType: a pitcher's draw takes the first three.
constexpr float kBoxInSeconds[] = {1.0f, 1.2f, 1.4f, 1.6f, 1.8f};

enum class Pose { Stand, Walk, Jog, Run, Joy, Cheer, Down, Stance, Swing, Bunt, WindUp };

// The pose functions write their motion into a clip whose length is already set. Walk, Jog and Run
// share one motion and differ only in the number passed. There is no default case, so a Pose added
// without a case here would give a clip with no motion.
ClipDefinition Clip(const std::string& name, float length, bool loop, Pose pose) {
    ClipDefinition clip{.name = name, .length = length, .loop = loop};
    switch (pose) {
        case Pose::Stand: MotionPoses::Stand(clip); break;
        case Pose::Walk: MotionPoses::Run(clip, 15); break;
        case Pose::Jog: MotionPoses::Run(clip, 25); break;
        case Pose::Run: MotionPoses::Run(clip, 35); break;
        case Pose::Joy: MotionPoses::SafeSign(clip); break;
        case Pose::Cheer: MotionPoses::Signal(clip); break;
        case Pose::Down: MotionPoses::Crouch(clip); break;
        case Pose::Stance: MotionPoses::BattingStance(clip); break;
        // The swing's moment scales with the clip: a 0.8 s reaction puts it at 0.24 s.
        case Pose::Swing: MotionPoses::Swing(clip, length * 0.3f); break;
        case Pose::Bunt: MotionPoses::Bunt(clip); break;
        case Pose::WindUp: MotionPoses::WindUp(clip, length * 0.6f); break;
    }
    return clip;
}

/// One at-bat's reaction: the action, then its after-state, which holds at its end until the next trigger.
struct Reaction {
    // Has to be one of kBodyTriggers as well, or no trigger would start the reaction.
    const char* name;
    // Seconds of the batter's action only; a pitcher's action has a fixed length in Body.
    float length;
    Pose batter;
    Pose batterAfter;
    Pose pitcherAfter;
};
constexpr Reaction kReactions[] = {
    {"Hit", 0.8f, Pose::Swing, Pose::Run, Pose::Stand},        {"Homerun", 0.8f, Pose::Swing, Pose::Cheer, Pose::Down},
    {"Out", 0.8f, Pose::Swing, Pose::Stand, Pose::Cheer},      {"StrikeOut", 0.8f, Pose::Swing, Pose::Down, Pose::Joy},
    {"FourBall", 0.6f, Pose::Stance, Pose::Walk, Pose::Stand},
};

/// The career player's body on the calendar: at rest, walking and jogging, the day's moods, the walks into the box,
/// the reaction to each at-bat (a swing for a batter, a delivery for a pitcher) and the bunt.
ControllerDefinition Body(const std::string& name, bool pitcher) {
    ControllerDefinition body;
    body.Parameters(ParameterType::Trigger, kBodyTriggers);
    body.Parameters(ParameterType::Int, {"BoxInType"});
    const std::string base = "BaseLayer.";
    // Prefixes the state with its layer and the clip with the controller's name: Walk for a
    // right-handed batter is state BaseLayer.Walk playing clip CareerHighBatter_R_Walk.
    const auto state = [&](const std::string& state, float length, bool loop, Pose pose) {
        body.State(base + state, Clip(name + "_" + state, length, loop, pose));
    };
    state("Idle", 2.0f, true, pitcher ? Pose::Stand : Pose::Stance);
    state("Walk", 1.0f, true, Pose::Walk);
    state("Jog", 0.8f, true, Pose::Jog);
    state("Win2", 1.6f, true, Pose::Joy);
    state("Win1", 1.6f, true, Pose::Cheer);
    state("Normal", 2.0f, true, Pose::Stand);
    state("Lose1", 2.0f, true, Pose::Stand);
    state("Lose2", 2.0f, true, Pose::Down);
    for (size_t type = 0; type < std::size(kBoxInSeconds); ++type) {
        state("BoxIn" + std::to_string(type), kBoxInSeconds[type], false, Pose::Walk);
    }
    for (const Reaction& reaction : kReactions) {
        // A pitcher makes the same 1.5 s delivery for all five results, with its moment at 1.5 *
        // 0.6 = 0.9 s, so only his after-state tells a Hit from a StrikeOut.
        state(reaction.name, pitcher ? 1.5f : reaction.length, false, pitcher ? Pose::WindUp : reaction.batter);
        state(std::string(reaction.name) + "After", 1.0f, false,
              pitcher ? reaction.pitcherAfter : reaction.batterAfter);
        body.Transition(
            {.from = {base + reaction.name}, .to = base + reaction.name + "After", .atEnd = true, .fade = kFade});
    }
    state("Bunt", 1.0f, false, Pose::Bunt);
    for (const std::string& trigger : kBodyTriggers) {
        // BoxIn has no state of its own name, only BoxIn0 to BoxIn4, so a plain transition would
        // point at a state that does not exist.
        if (trigger == "BoxIn") continue;
        body.Transition({.to = base + trigger, .when = {trigger}, .fade = kFade});
    }
    // The trigger and the number must both match: BoxIn with BoxInType 3 starts BoxIn3, which
    // lasts 1.6 s. A number outside 0 to 4 matches no transition.
    for (size_t type = 0; type < std::size(kBoxInSeconds); ++type) {
        body.Transition({.to = base + "BoxIn" + std::to_string(type),
                         .when = {"BoxIn", "BoxInType == " + std::to_string(type)},
                         .fade = kFade});
    }
    return body;
}

/// The face beside the body: a look for each trigger, which it keeps until the next.
ControllerDefinition Face() {
    ControllerDefinition face;
    face.Parameters(ParameterType::Trigger, kFaceTriggers);
    face.Parameters(ParameterType::Bool, {"IsBatter"});
    // No transition leads back to Default, so the first trigger takes the face out of it for good.
    face.State("Base Layer.Default", {.name = "CareerFacial_Default", .length = 2.0f, .loop = true});
    for (const std::string& trigger : kFaceTriggers) {
        face.State("Base Layer." + trigger, {.name = "CareerFacial_" + trigger, .length = 2.0f, .loop = true});
        face.Transition({.to = "Base Layer." + trigger, .when = {trigger}, .fade = kFade});
    }
    return face;
}

// Gives one top-level key with the controller as JSON, which YAML accepts as a value.
std::string ControllerYaml(const std::string& name, const ControllerDefinition& definition) {
    Engine::Value asset = Engine::Value::Map();
    Pack::AddController(asset, definition);
    return name + ": " + Engine::EncodeJson(asset) + "\n";
}

// Stands below the trigger lists because objects in one source file are initialised in order of
// definition, so the lists exist before the generator does.
static Pack::Generator s_CareerControllers{
    "CareerControllers", [](Pack::Output& out) {
        for (const bool pitcher : {false, true}) {
            for (const bool left : {false, true}) {
                const std::string name =
                    std::string("CareerHigh") + (pitcher ? "Pitcher" : "Batter") + (left ? "_L" : "_R");
                // Built afresh for each hand, so mirroring the left-hander's clips leaves the
                // right-hander's alone.
                ControllerDefinition body = Body(name, pitcher);
                // A left-hander moves as the right-hander does, mirrored.
                if (left) {
                    for (ClipDefinition& clip : body.clips) MotionPoses::Mirror(clip);
                }
                out.AddYaml(kFolder + name + "/" + name, ControllerYaml(name, body));
            }
        }
        out.AddYaml(std::string(kFolder) + "CareerFacial/CareerFacial", ControllerYaml("CareerFacial", Face()));
    }};

}  // namespace
