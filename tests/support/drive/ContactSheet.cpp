#include "tests/support/drive/ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/display/Display.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/characters/builders/CharacterUtil.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "tests/support/drive/Script.h"
#include "tests/support/drive/ScriptRunner.h"

namespace Testing::Drive {
namespace {

using namespace Korvex;
using Engine::Image;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;

/// Who takes a pose.
enum class Subject { Pitcher, Batter, Fielder, Umpire, BaseUmpire, Runner };

struct Pose {
    const char* label;
    Subject subject;
    const char* state;
    /// Normalised time in the state's clip.
    float time;
    /// Degrees the camera stands round from the body's front, toward his right (toward his left for a left-hander's
    /// pose): a catch and a throw are seen from the glove side, a run from the side.
    float view = 35;
    /// Metres from the camera to the middle of the body.
    float distance = 5.2f;
};

/// The poses of the players, shot for each hand. A pose that a still picture must tell apart is shot at its moment:
/// the leg lift and the release of the wind-up, the bat meeting the ball, the glove closing, the arm coming over.
constexpr Pose kPlayerPoses[] = {
    {"wind-up: leg lift", Subject::Pitcher, "BaseLayer.Pitcher.Release", 0.27f, -60},
    {"wind-up: release", Subject::Pitcher, "BaseLayer.Pitcher.Release", 0.6f, -60},
    {"batting stance", Subject::Batter, "BaseLayer.Batter.Batting.Pose", 0.5f},
    {"swing: contact", Subject::Batter, "BaseLayer.Batter.Batting.Swing", 0.29f},
    {"swing: follow-through", Subject::Batter, "BaseLayer.Batter.Batting.Swing", 0.8f},
    {"bunt", Subject::Batter, "BaseLayer.Batter.Batting.Bunt.BuntIdle", 0.5f},
    {"run", Subject::Batter, "BaseLayer.Batter.Running.Run", 0.25f, 90},
    {"slide", Subject::Batter, "BaseLayer.Batter.Running.Slide.NormalSliding", 0.8f, 90},
    {"catch", Subject::Fielder, "BaseLayer.Catch.A_Catch_Mid", 0.5f, -70},
    {"fly catch", Subject::Fielder, "BaseLayer.Catch.A_FlyCatch", 0.5f, -70},
    {"dive", Subject::Fielder, "BaseLayer.Move.DiveCatch.A_DivingCatch_DmntHand", 0.6f, 0},
    {"throw: arm back", Subject::Fielder, "BaseLayer.Throw.A_Throw", 0.3f, -70},
    {"throw: release", Subject::Fielder, "BaseLayer.Throw.A_Throw", 0.5f, -70},
};

/// The umpires' calls, shot once.
constexpr Pose kUmpirePoses[] = {
    {"plate: strike", Subject::Umpire, "Base Layer.StrikeR", 0.6f},
    {"plate: strike out", Subject::Umpire, "Base Layer.StrikeOutR", 0.6f},
    {"plate: ball", Subject::Umpire, "Base Layer.Ball", 0.6f},
    {"plate: foul", Subject::Umpire, "Base Layer.Foul", 0.6f},
    {"plate: safe", Subject::Umpire, "Base Layer.Safe", 0.6f},
    {"plate: out", Subject::Umpire, "Base Layer.BaseOut", 0.6f},
    {"base: out", Subject::BaseUmpire, "Base Layer.buOut", 0.6f},
    {"base: safe", Subject::BaseUmpire, "Base Layer.buSafe", 0.6f},
    {"base: foul", Subject::BaseUmpire, "Base Layer.buFoul", 0.6f},
    {"base: fair", Subject::BaseUmpire, "Base Layer.buFair", 0.6f},
};

/// Both clubs' uniforms from the front and the back, close up: the chest number, the back number and the name.
constexpr Pose kUniformPoses[] = {
    {"pitcher's front", Subject::Pitcher, "BaseLayer.Pitcher.IdleBefore", 0.1f, 0, 2.4f},
    {"pitcher's back", Subject::Pitcher, "BaseLayer.Pitcher.IdleBefore", 0.1f, 180, 2.4f},
    {"batter's front", Subject::Batter, "BaseLayer.Batter.Running.Idle", 0.1f, 0, 2.4f},
    {"batter's back", Subject::Batter, "BaseLayer.Batter.Running.Idle", 0.1f, 180, 2.4f},
    {"fielder's front", Subject::Fielder, "BaseLayer.A_Idle", 0.1f, 0, 2.4f},
    {"fielder's back", Subject::Fielder, "BaseLayer.A_Idle", 0.1f, 180, 2.4f},
};

/// A runner on base, who has left his bat at the plate, in the run and slide, from the side; shot on the first pitch
/// with a runner on, after the uniforms in the same row.
constexpr Pose kRunnerPoses[] = {
    {"runner on base: run", Subject::Runner, "BaseLayer.Batter.Running.Run", 0.25f, 90},
    {"runner on base: slide", Subject::Runner, "BaseLayer.Batter.Running.Slide.NormalSliding", 0.8f, 90},
};

constexpr int kColumns = std::max(std::size(kPlayerPoses), std::size(kUmpirePoses));
/// A picture is the middle of the screen, halved.
constexpr int kCropWidth = 720;
constexpr int kCropHeight = 960;
constexpr int kTileWidth = kCropWidth / 2;
constexpr int kTileHeight = kCropHeight / 2;
constexpr int kGap = 4;
/// The layer of the match's screens, some of which stand in the world.
constexpr int kInterfaceLayer = 9;
/// Computer pitches at most before a pose without a player of its hand is given up.
constexpr int kMostFrames = 60 * 60 * 40;

bool IsLeft(Baseball::Hand hand) {
    return hand == Baseball::Hand::LEFT;
}

/// The hand that a subject shows its pose with, or none when it has no player now.
std::optional<Baseball::Hand> HandOf(Subject subject, const Ref<GameCharacterController>& character) {
    if (!character || !character->MyData()) return std::nullopt;
    if (subject == Subject::Batter) {
        return character->IsCurrentLeftHandBatting() ? Baseball::Hand::LEFT : Baseball::Hand::RIGHT;
    }
    return IsLeft(character->MyData()->PitchingHands()) ? Baseball::Hand::LEFT : Baseball::Hand::RIGHT;
}

/// The character who takes the pose with that hand, if there is one on the field now.
Ref<GameCharacterController> Taker(Subject subject, Baseball::Hand hand) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return nullptr;
    switch (subject) {
        case Subject::Runner: return characters->GetRunner(0);
        case Subject::Umpire: return characters->UmpireController();
        case Subject::BaseUmpire:
            for (const Ref<GameCharacterController>& umpire : characters->BaseUmpireControllers()) {
                if (umpire) return umpire;
            }
            return nullptr;
        case Subject::Pitcher:
        case Subject::Batter: {
            const Ref<GameCharacterController> character =
                characters->GetCharacter(subject == Subject::Pitcher ? RoleType::Pitcher : RoleType::Batter);
            return HandOf(subject, character) == hand ? character : nullptr;
        }
        case Subject::Fielder:
            for (RoleType role : {RoleType::Short, RoleType::Second, RoleType::Third, RoleType::First, RoleType::Center,
                                  RoleType::Left, RoleType::Right}) {
                const Ref<GameCharacterController> fielder = characters->GetCharacter(role);
                if (HandOf(subject, fielder) == hand) return fielder;
            }
            return nullptr;
    }
    return nullptr;
}

/// Whether the character's controller has the pose's state now.
bool CanTake(GameCharacterController& character, const Pose& pose) {
    const Ref<GameCharacterAvatar> avatar = character.MyAvatar();
    const Ref<Engine::Animator> animator = avatar ? avatar->MyAnimator() : nullptr;
    return animator && animator->HasState(Engine::NameHash(pose.state));
}

/// The middle of the screen, every other pixel.
Image Tile(const Image& screen) {
    Image tile(kTileWidth, kTileHeight);
    const int left = (screen.Width() - kCropWidth) / 2;
    const int bottom = (screen.Height() - kCropHeight) / 2;
    for (int y = 0; y < kTileHeight; ++y) {
        for (int x = 0; x < kTileWidth; ++x) {
            const int sx = std::clamp(left + 2 * x, 0, screen.Width() - 1);
            const int sy = std::clamp(bottom + 2 * y, 0, screen.Height() - 1);
            tile.At(x, y) = screen.At(sx, sy);
        }
    }
    return tile;
}

bool Holds(const std::string& text, const std::vector<std::string>& parts) {
    return std::any_of(parts.begin(), parts.end(),
                       [&text](const std::string& part) { return text.find(part) != std::string::npos; });
}

bool Wanted(const SheetOptions& sheet, const Pose& pose) {
    return sheet.only.empty() || Holds(pose.label, sheet.only);
}

/// Switches off, for as long as it lives, the renderers whose objects' names hold one of the texts.
class HiddenParts {
public:
    explicit HiddenParts(const std::vector<std::string>& names) {
        if (names.empty()) return;
        for (const Ref<Engine::Renderer>& renderer : SceneObject::FindComponentsInScenes<Engine::Renderer>()) {
            if (!renderer->IsEnabled() || !Holds(renderer->Object().Name(), names)) continue;
            renderer->SetEnabled(false);
            m_Hidden.push_back(renderer);
        }
    }
    ~HiddenParts() {
        for (const Ref<Engine::Renderer>& renderer : m_Hidden) {
            if (renderer) renderer->SetEnabled(true);
        }
    }
    HiddenParts(const HiddenParts&) = delete;
    HiddenParts& operator=(const HiddenParts&) = delete;

private:
    std::vector<Ref<Engine::Renderer>> m_Hidden;
};

bool IsNear(const Engine::Bounds& bounds, const Vector3& centre) {
    return (bounds.ClosestPoint(centre) - centre).Length() <= 1.5f;
}

/// Every mesh and panel that the camera draws about the character's hips, in his tree or not, by path.
void ListParts(GameCharacterController& character, const Pose& pose, const Engine::Camera& camera, std::ostream& out) {
    const Ref<GameCharacterAvatar> avatar = character.MyAvatar();
    const Ref<SceneObject> hips = avatar ? avatar->GetBone(KorvexBodyBones::Hips) : nullptr;
    const Vector3 centre = hips ? hips->Position() : character.Object().Position() + Vector3(0, 1, 0);
    out << "parts about the hips of " << character.Object().Name() << " in " << pose.label << ":\n";
    for (const Ref<Engine::MeshRenderer>& renderer : SceneObject::FindComponentsInScenes<Engine::MeshRenderer>()) {
        if (!renderer->IsActiveAndEnabled() || !renderer->SharedMesh()) continue;
        if (!camera.Shows(renderer->Object().Layer()) || !IsNear(renderer->WorldBounds(), centre)) continue;
        const bool inTree = avatar && renderer->Object().IsChildOf(avatar->Object());
        out << "  " << (inTree ? "" : "(outside his tree) ") << renderer->Object().Path() << '\n';
    }
    // A panel's widgets are drawn by the cameras that show the panel's layer.
    for (const Ref<Engine::Panel>& panel : SceneObject::FindComponentsInScenes<Engine::Panel>()) {
        if (!panel->IsActiveAndEnabled() || !camera.Shows(panel->Object().Layer())) continue;
        for (const Ref<Engine::Widget>& widget : panel->Object().GetComponentsInChildren<Engine::Widget>()) {
            const std::array<Vector3, 4> corners = widget->WorldCorners();
            Engine::Bounds bounds(corners[0], Vector3::Zero);
            for (const Vector3& corner : corners) bounds.Encapsulate(corner);
            if (!IsNear(bounds, centre)) continue;
            out << "  (panel) " << panel->Object().Path() << '\n';
            break;
        }
    }
}

/// Puts the character in the pose, photographs him from the front and gives him his own motion back.
Image Shoot(Session& session, GameCharacterController& character, const Pose& pose, const SheetOptions& sheet,
            std::ostream& out, bool isLeft = false) {
    const Ref<GameCharacterAvatar> avatar = character.MyAvatar();
    const Ref<Engine::Animator> animator = avatar ? avatar->MyAnimator() : nullptr;
    if (!animator) throw ScriptError(std::string("no animator to pose for ") + pose.label);
    if (!animator->HasState(Engine::NameHash(pose.state))) {
        throw ScriptError(std::string("the controller of ") + character.Object().Name() + " has no state " +
                          pose.state);
    }
    const Engine::StateInfo before = animator->CurrentState();
    const float scale = Engine::Time::Scale();
    Engine::Time::SetScale(0);
    animator->SetPaused(true);
    animator->Play(Engine::NameHash(pose.state), pose.time);
    animator->Step(0);
    SceneObject& body = avatar->Object();
    const Vector3 forward = Vector3(body.Forward().x, 0, body.Forward().z).Normalized();
    const Vector3 right = Vector3(body.Right().x, 0, body.Right().z).Normalized();
    const float radians = (isLeft ? -pose.view : pose.view) * 3.14159265f / 180;
    const Vector3 toCamera = forward * std::cos(radians) + right * std::sin(radians);
    // Framed on the hips where they stand: a stride carries them well ahead of the feet' place.
    const Ref<SceneObject> hips = avatar->GetBone(KorvexBodyBones::Hips);
    const Vector3 middle = hips ? Vector3(hips->Position().x, body.Position().y, hips->Position().z) : body.Position();
    const Vector3 centre = middle + Vector3(0, pose.distance < 3 ? 1.15f : 0.9f, 0);
    const Ref<SceneObject> holder = SceneObject::Create("ContactSheetCamera");
    holder->SetPosition(centre + toCamera * pose.distance + Vector3(0, pose.distance * 0.06f, 0));
    holder->LookAt(centre);
    const Ref<Engine::Camera> camera = holder->AddComponent<Engine::Camera>();
    camera->SetDepth(1000);
    // What the match's own camera shows, without the screens over it: the interface stands in the world about the
    // origin, in the batter's box, where a camera that showed every layer saw its panels edge on as a dark strip
    // hanging from the batter's waist. The match's camera is the first that shows the players.
    const Ref<Engine::Camera> match = Engine::Camera::ForLayer(CharacterUtil::CharacterLayer);
    if (!match) throw ScriptError(std::string("no camera shows the players for ") + pose.label);
    camera->SetCullingMask(match->CullingMask() & ~(1 << kInterfaceLayer));
    camera->SetFieldOfView(30);
    camera->SetNearClipPlane(0.1f);
    camera->SetBackgroundColor({0.55f, 0.74f, 0.93f, 1});

    const bool wasDrawing = Engine::World::IsDrawing();
    Engine::World::SetDrawing(true);
    Image screen;
    {
        const HiddenParts hidden(sheet.hide);
        session.RunFrame();
        screen = Engine::Display::Capture();
        if (sheet.listParts && pose.subject != Subject::Umpire && pose.subject != Subject::BaseUmpire) {
            ListParts(character, pose, *camera, out);
        }
    }
    Engine::World::SetDrawing(wasDrawing);

    Engine::DestroyImmediate(holder);
    animator->SetPaused(false);
    animator->Play(before.fullPathHash, before.normalizedTime);
    Engine::Time::SetScale(scale);
    return Tile(screen);
}

/// The batter stands in his box and the pitcher on the mound, waiting for the next pitch.
bool IsBetweenPitches() {
    const std::string mark = Session::ProgressMark();
    return mark.find(": in BattingIdle") != std::string::npos || mark.find(": in PitchingIdle") != std::string::npos;
}

}  // namespace

int MakeContactSheet(const Options& options, const SheetOptions& sheetOptions, std::ostream& out) {
    const std::filesystem::path& file = sheetOptions.file;
    if (options.display == Engine::DisplayKind::None) {
        throw ScriptError("a contact sheet needs a display: offscreen or window");
    }
    Session session(options);
    session.SetComputerPlays(true);
    GoToMatchSetup(session);
    StartMatchFromSetup(session);

    const int rows = 4;
    Image sheet(kColumns * (kTileWidth + kGap) + kGap, rows * (kTileHeight + kGap) + kGap,
                Engine::Color32(20, 28, 48, 255));
    std::ostringstream legend;
    const auto place = [&](int row, int column, const Image& tile, const Pose& pose, const std::string& who) {
        // Row 0 of the image is its bottom: the first row of the sheet is at the top.
        sheet.Paste(tile, kGap + column * (kTileWidth + kGap), kGap + (rows - 1 - row) * (kTileHeight + kGap));
        legend << "row " << row + 1 << " column " << column + 1 << ": " << pose.label << " (" << pose.state << " at "
               << pose.time << ") by " << who << '\n';
    };
    const auto who = [](GameCharacterController& character) {
        const std::shared_ptr<PlayerInfo>& data = character.MyData();
        if (!data) return character.Object().Name();
        // The build of the body the avatar shows, and the player's height.
        std::string build;
        if (const Ref<GameCharacterAvatar> avatar = character.MyAvatar()) {
            for (const char letter : std::string("ABCDEF")) {
                const Ref<SceneObject> type = avatar->Object().Find(std::string("body/type") + letter);
                if (type && type->ActiveSelf()) build = std::string(", build ") + letter;
            }
        }
        return data->Name() + " (" + std::to_string(data->Height()) + " cm" + build + ")";
    };

    std::vector<bool> done(std::size(kPlayerPoses) * 2, false);
    int left = static_cast<int>(done.size());
    bool umpiresDone = false;
    bool runnerDone = std::none_of(std::begin(kRunnerPoses), std::end(kRunnerPoses),
                                   [&](const Pose& pose) { return Wanted(sheetOptions, pose); });
    bool wasBetween = false;
    for (int frame = 0; (left > 0 || !umpiresDone || !runnerDone) && frame < kMostFrames; ++frame) {
        const bool isBetween = IsBetweenPitches();
        if (isBetween && !wasBetween) {
            // Let the new batter settle into his stance first.
            for (int settle = 0; settle < 20; ++settle) session.RunFrame();
            for (size_t i = 0; i < std::size(kPlayerPoses); ++i) {
                for (int hand = 0; hand < 2; ++hand) {
                    const size_t slot = i * 2 + static_cast<size_t>(hand);
                    if (done[slot]) continue;
                    if (!Wanted(sheetOptions, kPlayerPoses[i])) {
                        done[slot] = true;
                        --left;
                        continue;
                    }
                    const Ref<GameCharacterController> taker =
                        Taker(kPlayerPoses[i].subject, hand == 0 ? Baseball::Hand::RIGHT : Baseball::Hand::LEFT);
                    // A body may be on another controller for a moment (an event scene's): wait for a later pitch.
                    if (!taker || !CanTake(*taker, kPlayerPoses[i])) continue;
                    place(hand, static_cast<int>(i),
                          Shoot(session, *taker, kPlayerPoses[i], sheetOptions, out, hand == 1), kPlayerPoses[i],
                          (hand == 0 ? "right-handed " : "left-handed ") + who(*taker));
                    done[slot] = true;
                    --left;
                }
            }
            for (size_t i = 0; i < std::size(kUmpirePoses) && !umpiresDone; ++i) {
                if (!Wanted(sheetOptions, kUmpirePoses[i])) continue;
                const Ref<GameCharacterController> taker = Taker(kUmpirePoses[i].subject, Baseball::Hand::RIGHT);
                if (!taker) throw ScriptError(std::string("no umpire for ") + kUmpirePoses[i].label);
                place(2, static_cast<int>(i), Shoot(session, *taker, kUmpirePoses[i], sheetOptions, out),
                      kUmpirePoses[i], taker->Object().Name());
            }
            for (size_t i = 0; i < std::size(kUniformPoses) && !umpiresDone; ++i) {
                if (!Wanted(sheetOptions, kUniformPoses[i])) continue;
                Ref<GameCharacterController> taker = Taker(kUniformPoses[i].subject, Baseball::Hand::RIGHT);
                if (!taker) taker = Taker(kUniformPoses[i].subject, Baseball::Hand::LEFT);
                if (!taker) throw ScriptError(std::string("nobody for the ") + kUniformPoses[i].label);
                place(3, static_cast<int>(i), Shoot(session, *taker, kUniformPoses[i], sheetOptions, out),
                      kUniformPoses[i],
                      who(*taker) + ", number " + (taker->MyData() ? taker->MyData()->Number() : "?") + ", uniform " +
                          std::to_string(taker->MyData() ? taker->MyData()->UniformId() : 0));
            }
            umpiresDone = true;
            if (const Ref<GameCharacterController> runner = Taker(Subject::Runner, Baseball::Hand::RIGHT);
                runner && !runnerDone) {
                for (size_t i = 0; i < std::size(kRunnerPoses); ++i) {
                    if (!Wanted(sheetOptions, kRunnerPoses[i]) || !CanTake(*runner, kRunnerPoses[i])) continue;
                    place(3, static_cast<int>(std::size(kUniformPoses) + i),
                          Shoot(session, *runner, kRunnerPoses[i], sheetOptions, out), kRunnerPoses[i], who(*runner));
                }
                runnerDone = true;
            }
        }
        wasBetween = isBetween;
        session.RunFrame();
    }
    session.Finish();

    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    sheet.SavePng(file);
    std::filesystem::path legendFile = file;
    legendFile.replace_extension(".txt");
    std::ofstream(legendFile) << legend.str();
    out << legend.str();
    int missing = 0;
    for (size_t slot = 0; slot < done.size(); ++slot) {
        if (done[slot]) continue;
        out << "not shot: " << kPlayerPoses[slot / 2].label << (slot % 2 == 0 ? ", right hand" : ", left hand")
            << ": no such player came on the field\n";
        ++missing;
    }
    if (!runnerDone) {
        out << "not shot: the runner on base: nobody reached a base\n";
        ++missing;
    }
    out << "wrote " << file.string() << std::endl;
    return missing == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace Testing::Drive
