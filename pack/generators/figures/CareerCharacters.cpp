// The career player's animation sets: for a batter and a pitcher, right- and left-handed, the body's motions of the
// career screens, each a trigger and a state of the same name that plays once and returns to "Idle" (the walks and
// the idle loop), and the face's moods, each a trigger and a state.
#include <string>
#include <vector>

#include "engine/base/Format.h"
#include "pack/Generator.h"

namespace {

// Writes animator controllers as YAML text from two constant tables, one of body motions and one
// of face moods. The generator at the end builds a body controller for each pairing of role and
// hand, all from the same motion table, so those differ only in name and heading comment, and then
// a single face controller. Each table name serves as trigger, clip, state and transition
// condition at once, so renaming an entry renames it in all four places. The tables are built on
// first use and only read afterwards.
struct Key {
    // On the same scale as the motion's length: a track with several keys ends exactly at that
    // length, on the pose it began with, so loops and returns don't jump.
    float time;
    float x, y, z;
};

struct Track {
    // Written out as the track's path, so it has to be a joint name of the shared skeleton, such
    // as "Spine" or "LeftArm".
    const char* bone;
    std::vector<Key> keys;
};

struct Motion {
    const char* name;
    float length;
    // Also decides the transitions: a looping motion gets no automatic return to "Idle".
    bool loop;
    std::vector<Track> tracks;
};

/// The arms hang by the sides unless a motion moves them.
const Track kLeftArmDown{"LeftArm", {{0, 0, 0, 75}}};
// The figure rests with its arms out along x, the right one towards +x, so opposite turns about z
// lower the two arms: -75 here, 75 on the left. A turn of the other sign, as the 60 in "Win1",
// raises the arm. Motions() copies both tracks, so they must be initialised before its first call.
const Track kRightArmDown{"RightArm", {{0, 0, 0, -75}}};

const std::vector<Motion>& Motions() {
    static const std::vector<Motion> motions{
        {"Idle",
         2.4F,
         true,
         {{"Spine", {{0, 0, 0, 0}, {1.2F, 2, 0, 0}, {2.4F, 0, 0, 0}}}, kLeftArmDown, kRightArmDown}},
        {"Walk",
         0.8F,
         true,
         {{"LeftArm", {{0, 25, 0, 75}, {0.4F, -25, 0, 75}, {0.8F, 25, 0, 75}}},
          {"RightArm", {{0, -25, 0, -75}, {0.4F, 25, 0, -75}, {0.8F, -25, 0, -75}}}}},
        {"Jog",
         0.5F,
         true,
         {{"LeftArm", {{0, 40, 0, 70}, {0.25F, -40, 0, 70}, {0.5F, 40, 0, 70}}},
          {"RightArm", {{0, -40, 0, -70}, {0.25F, 40, 0, -70}, {0.5F, -40, 0, -70}}}}},
        // Both fists up, held, and down again.
        {"Win2",
         1.8F,
         false,
         {{"LeftArm", {{0, 0, 0, 75}, {0.3F, 0, 0, -60}, {1.4F, 0, 0, -60}, {1.8F, 0, 0, 75}}},
          {"RightArm", {{0, 0, 0, -75}, {0.3F, 0, 0, 60}, {1.4F, 0, 0, 60}, {1.8F, 0, 0, -75}}}}},
        {"Win1",
         1.4F,
         false,
         {kLeftArmDown, {"RightArm", {{0, 0, 0, -75}, {0.3F, 0, 0, 60}, {1.0F, 0, 0, 60}, {1.4F, 0, 0, -75}}}}},
        {"Normal",
         1.0F,
         false,
         {{"Head", {{0, 0, 0, 0}, {0.4F, 15, 0, 0}, {1.0F, 0, 0, 0}}}, kLeftArmDown, kRightArmDown}},
        {"Lose1",
         1.4F,
         false,
         {{"Head", {{0, 0, 0, 0}, {0.4F, 25, 0, 0}, {1.0F, 25, 0, 0}, {1.4F, 0, 0, 0}}}, kLeftArmDown, kRightArmDown}},
        // Head and shoulders drop.
        {"Lose2",
         1.8F,
         false,
         {{"Spine", {{0, 0, 0, 0}, {0.5F, 18, 0, 0}, {1.4F, 18, 0, 0}, {1.8F, 0, 0, 0}}},
          {"Head", {{0, 0, 0, 0}, {0.5F, 30, 0, 0}, {1.4F, 30, 0, 0}, {1.8F, 0, 0, 0}}},
          kLeftArmDown,
          kRightArmDown}},
    };
    return motions;
}

/// The face's moods: a bright, a glad, a downcast and a sad look after a result, and the calm one.
const std::vector<const char*>& Moods() {
    static const std::vector<const char*> moods{"Good1",       "Good2",      "Bad1",       "Bad2",        "ResultGood1",
                                                "ResultGood2", "ResultBad1", "ResultBad2", "ResultNormal"};
    return moods;
}

// Uses the default number form of Engine::Format, not the four-decimal trimming of the function of
// the same name in Pack::Avatar.
std::string Num(float value) {
    return Engine::Format("{0}", value);
}

// The side reaches only the heading comment; the motions are the same for every caller. The name
// becomes the controller's asset name.
std::string BodyController(const std::string& name, const std::string& side) {
    std::string yaml = "# The " + side + "'s career motions; each one-shot ends back at Idle.\n" + name +
                       ".controller:\n  $type: AnimatorController\n  parameters:\n";
    for (const Motion& motion : Motions()) yaml += "    - {name: " + std::string(motion.name) + ", type: Trigger}\n";
    yaml += "  clips:\n";
    for (const Motion& motion : Motions()) {
        yaml += "    - name: " + std::string(motion.name) + "\n      length: " + Num(motion.length) +
                "\n      loop: " + (motion.loop ? "true" : "false") + "\n      tracks:\n";
        for (const Track& track : motion.tracks) {
            yaml += "        - {path: " + std::string(track.bone) + ", property: rotation, blend: Ease, keys: [";
            // Keys are joined into one inline list, with a comma before each but the first: {0, 0,
            // 0, 75} becomes [0, 0, 0, 75], time first and then the three angles.
            for (size_t i = 0; i < track.keys.size(); ++i) {
                const Key& key = track.keys[i];
                yaml += std::string(i ? ", " : "") + "[" + Num(key.time) + ", " + Num(key.x) + ", " + Num(key.y) +
                        ", " + Num(key.z) + "]";
            }
            yaml += "]}\n";
        }
    }
    yaml += "  states:\n";
    for (const Motion& motion : Motions()) {
        // States carry the "BaseLayer." prefix, while the transitions below name them without it.
        yaml += "    - {name: BaseLayer." + std::string(motion.name) + ", clip: " + motion.name + "}\n";
    }
    yaml += "  transitions:\n";
    for (const Motion& motion : Motions()) {
        yaml += "    - {to: " + std::string(motion.name) + ", when: [" + motion.name + "], fade: 0.15}\n";
        // "Win1" gets a way in on its trigger and a way back at its end. "Walk" gets only the way
        // in, and "Idle", being a loop, no transition to itself.
        if (!motion.loop)
            yaml += "    - {from: [" + std::string(motion.name) + "], to: Idle, atEnd: true, fade: 0.2}\n";
    }
    return yaml;
}

std::string FaceController() {
    std::string yaml =
        "# The career player's faces: each mood is a trigger and a state.\nCareerFacial.controller:\n"
        "  $type: AnimatorController\n  parameters:\n";
    for (const char* mood : Moods()) yaml += "    - {name: " + std::string(mood) + ", type: Trigger}\n";
    // The resting clip is no mood, so it has no trigger; its state is entered through the return
    // transitions below.
    yaml += "  clips:\n    - {name: calm, length: 1, loop: true, tracks: []}\n";
    for (const char* mood : Moods()) {
        // The clips have no tracks and move nothing; their length sets how long a mood's state
        // lasts before it returns to "Default".
        yaml += "    - {name: " + std::string(mood) + ", length: 1.5, loop: false, tracks: []}\n";
    }
    yaml += "  states:\n    - {name: BaseLayer.Default, clip: calm}\n";
    for (const char* mood : Moods()) yaml += "    - {name: BaseLayer." + std::string(mood) + ", clip: " + mood + "}\n";
    yaml += "  transitions:\n";
    for (const char* mood : Moods()) {
        yaml += "    - {to: " + std::string(mood) + ", when: [" + mood + "], fade: 0.1}\n";
        // No loop check is needed here, as every mood's clip is written with loop: false.
        yaml += "    - {from: [" + std::string(mood) + "], to: Default, atEnd: true, fade: 0.2}\n";
    }
    return yaml;
}

}  // namespace

static Pack::Generator s_CareerCharacters{
    "CareerCharacters", [](Pack::Output& out) {
        const std::string controllers = "bundles/AvatarNpc/AnimatorController/";
        for (const char* side : {"Batter", "Pitcher"}) {
            for (const char* hand : {"R", "L"}) {
                // Gives, for example, "CareerHighBatter_R"; the name is used for both the folder
                // and the asset within it.
                const std::string name = std::string("CareerHigh") + side + "_" + hand;
                out.AddYaml(controllers + name + "/" + name,
                            BodyController(name, std::string(side == std::string("Batter") ? "batter" : "pitcher")));
            }
        }
        out.AddYaml(controllers + "CareerFacial/CareerFacial", FaceController());
    }};
