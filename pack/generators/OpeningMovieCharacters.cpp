// The match characters' parts in the tutorial match's movies: each controller places its character on the field
// (metres from home plate, +z toward second base, yaw 0 facing +z) and gives him the key poses of the player bodies.
// The movie lays each character it takes over at the field's origin first, so the place is part of the clip.
#include <string>

#include "engine/animation/ControllerDefinition.h"
#include "engine/reflect/Encoding.h"
#include "pack/Generator.h"
#include "src/match/characters/MotionPoses.h"

namespace {

using Engine::ClipDefinition;
using Engine::ControllerDefinition;
using Engine::Vector3;
using Korvex::MotionPoses;

constexpr const char* kBundle = "bundles/Opening/MovieAnimator/Characters";
// Where the players stand: a right-handed batter in the box on the third-base side, the pitcher on the rubber and
// the catcher and plate umpire behind the plate.
const Vector3 kBatterBox{-0.85f, 0, 0.1f};
const Vector3 kRubber{0, 0.25f, 18.44f};
const Vector3 kCatcherSpot{0, 0, -1.1f};

/// A clip that holds its character at `place`, turned by `yaw` degrees.
ClipDefinition Placed(const std::string& name, float length, const Vector3& place, float yaw) {
    ClipDefinition clip{.name = name, .length = length};
    clip.Track("", "position").Key(0, place).Key(length, place);
    clip.Track("", "rotation").Key(0, Vector3(0, yaw, 0)).Key(length, Vector3(0, yaw, 0));
    return clip;
}

std::string ControllerYaml(const std::string& name, ClipDefinition clip) {
    ControllerDefinition definition;
    definition.State("Base.Movie", std::move(clip));
    Engine::Value asset = Engine::Value::Map();
    asset.Set("$type", Engine::Value("AnimatorController"));
    asset.Set("clips", Engine::ToValue(definition.clips, Engine::Style::Content));
    asset.Set("states", Engine::ToValue(definition.states, Engine::Style::Content));
    return name + ": " + Engine::EncodeJson(asset) + "\n";
}

}  // namespace

static Pack::Generator s_OpeningMovieCharacters{
    "OpeningMovieCharacters", [](Pack::Output& out) {
        std::string yaml = "# The characters' parts in the tutorial match's movies, one controller each.\n";

        // The opening: the pitcher delivers at 2.6 s and the batter, in his stance, swings through at 3 s.
        ClipDefinition batterSwing = Placed("op01_batter", 6, kBatterBox, 90);
        MotionPoses::Swing(batterSwing, 3.0f);
        yaml += ControllerYaml("op01_batter", std::move(batterSwing));
        ClipDefinition pitcher = Placed("op01_pitcher", 6, kRubber, 180);
        MotionPoses::WindUp(pitcher, 2.6f);
        yaml += ControllerYaml("op01_pitcher", std::move(pitcher));
        ClipDefinition catcher = Placed("op01_catcher", 6, kCatcherSpot, 0);
        MotionPoses::Crouch(catcher);
        yaml += ControllerYaml("op01_catcher", std::move(catcher));

        // The pitcher movie: the user's pitcher on the mound, winding up toward the crouching catcher.
        ClipDefinition windUp = Placed("op02_pitcher", 5, kRubber, 180);
        MotionPoses::WindUp(windUp, 3.5f);
        yaml += ControllerYaml("op02_pitcher", std::move(windUp));
        ClipDefinition crouch = Placed("op02_catcher", 5, kCatcherSpot, 0);
        MotionPoses::Crouch(crouch);
        yaml += ControllerYaml("op02_catcher", std::move(crouch));

        // The title: the batter runs out toward first base under the climbing view.
        ClipDefinition run{.name = "op03_batter", .length = 5, .loop = false};
        run.Track("", "position").Key(0, kBatterBox).Key(5, Vector3(19.4f, 0, 19.4f));
        run.Track("", "rotation").Key(0, Vector3(0, 45, 0)).Key(5, Vector3(0, 45, 0));
        MotionPoses::Run(run, 35);
        yaml += ControllerYaml("op03_batter", std::move(run));

        out.AddYaml(std::string(kBundle) + "/Characters", yaml);
    }};
