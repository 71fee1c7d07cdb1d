#include "tests/support/drive/ScriptRunner.h"

#include <malloc.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <fstream>
#include <functional>
#include <iomanip>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <regex>
#include <sstream>

#include "app/Launch.h"
#include "app/MainLoop.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/Format.h"
#include "engine/gui/Gui.h"
#include "engine/host/OperatingSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/display/Display.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/pointer/Pointer.h"
#include "server/LocalServer.h"
#include "src/audio/SoundId.h"
#include "src/audio/SoundManager.h"
#include "src/audio/table/SoundTableData.h"
#include "src/avatar/AvatarConstants.h"
#include "src/core/director/DirectorBase.h"
#include "src/core/scene/GameScene.h"
#include "src/data/records/AccountRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/batter/BatControllerSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/InGameScoreManager.h"
#include "src/match/rules/InGameUmpire.h"
#include "src/match/teams/CurrentPlayers.h"
#include "src/match/teams/InGameCharacterManager.h"
#include "src/pvp/QuickRoomInfo.h"
#include "src/tools/DeveloperLauncherScene.h"
#include "src/ui/panel/KuiParts.h"
#include "src/ui/widgets/AppUITexture.h"
#include "tests/support/drive/BalanceCheck.h"
#include "tests/support/drive/BoardWatch.h"
#include "tests/support/drive/MatchRunner.h"
#include "tests/support/drive/PointerBatter.h"
#include "tests/support/drive/PointerPlayer.h"
#include "tests/support/drive/PointerSniper.h"
#include "tests/support/drive/Session.h"
#include "tests/support/drive/Standing.h"
#include "tests/support/drive/TextCheck.h"

namespace Testing::Drive {
namespace {

using namespace Engine;

/// Close to the program's start: statics are set up before main.
const std::chrono::steady_clock::time_point kProgramStart = std::chrono::steady_clock::now();

/// Thrown by a command without its line, which RunScript adds.
struct Failure {
    std::string message;
};

template <class T>
T Number(const std::string& text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw Failure{"'" + text + "' is not a number"};
    }
    return value;
}

Vector2 PointOf(const Command& command) {
    return {Number<float>(command.arguments[0]), Number<float>(command.arguments[1])};
}

/// The object at a path. A segment "NAME#N" is the N-th active child of that name, counting from 1, as the rows of
/// a list that all carry one name.
Ref<SceneObject> Find(const std::string& path) {
    const size_t mark = path.find('#');
    if (mark == std::string::npos) return SceneObject::FindInScenes(path);
    const size_t start = path.rfind('/', mark);
    const size_t end = path.find('/', mark);
    if (start == std::string::npos) return nullptr;
    const Ref<SceneObject> parent = SceneObject::FindInScenes(path.substr(0, start));
    const std::string name = path.substr(start + 1, mark - start - 1);
    const std::string number = path.substr(mark + 1, end == std::string::npos ? std::string::npos : end - mark - 1);
    int wanted = 0;
    const auto [last, error] = std::from_chars(number.data(), number.data() + number.size(), wanted);
    if (!parent || error != std::errc() || last != number.data() + number.size() || wanted < 1) return nullptr;
    for (const Ref<SceneObject>& child : parent->Children()) {
        if (child->Name() != name || !child->ActiveSelf() || --wanted > 0) continue;
        return end == std::string::npos ? child : child->Find(path.substr(end + 1));
    }
    return nullptr;
}

/// Two fingers around (x, y), from `from` pixels apart to `to` over `frames` frames, then lifted: a pinch as a player
/// makes it, each finger showing every phase for a frame of its own.
void Pinch(Session& session, const Command& command) {
    const Vector2 centre = PointOf(command);
    const float from = Number<float>(command.arguments[2]);
    const float to = Number<float>(command.arguments[3]);
    const int frames = command.arguments.size() > 4 ? std::max(Number<int>(command.arguments[4]), 1) : 10;
    constexpr int kFirst = 1;
    constexpr int kSecond = 2;
    const auto at = [&](float spread, int finger) {
        return centre + Vector2(finger == kFirst ? -spread / 2 : spread / 2, 0);
    };
    Input::Press(at(from, kFirst), kFirst);
    Input::Press(at(from, kSecond), kSecond);
    session.RunFrame();
    for (int i = 1; i <= frames; ++i) {
        const float spread = from + (to - from) * static_cast<float>(i) / static_cast<float>(frames);
        Input::Move(at(spread, kFirst), kFirst);
        Input::Move(at(spread, kSecond), kSecond);
        session.RunFrame();
    }
    Input::Release(at(to, kFirst), kFirst);
    Input::Release(at(to, kSecond), kSecond);
    session.RunFrame();
}

/// One finger from (x0, y0) to (x1, y1) over `frames` frames, then lifted.
void Drag(Session& session, const Command& command) {
    const Vector2 start = PointOf(command);
    const Vector2 end(Number<float>(command.arguments[2]), Number<float>(command.arguments[3]));
    const int frames = command.arguments.size() > 4 ? std::max(Number<int>(command.arguments[4]), 1) : 10;
    Input::Press(start);
    session.RunFrame();
    for (int i = 1; i <= frames; ++i) {
        Input::Move(start + (end - start) * (static_cast<float>(i) / static_cast<float>(frames)));
        session.RunFrame();
    }
    Input::Release(end);
    session.RunFrame();
}

Ref<SceneObject> FindOrFail(const std::string& path) {
    const Ref<SceneObject> object = Find(path);
    if (!object) {
        throw Failure{"there is no active object at " + path};
    }
    return object;
}

bool IsInState(const std::string& state) {
    const Ref<Korvex::GameScene> scene = Korvex::GameScene::I();
    if (scene && EnumName(scene->CurrentState()) == state) {
        return true;
    }
    for (const Ref<Korvex::DirectorBase>& director : SceneObject::FindComponentsInScenes<Korvex::DirectorBase>()) {
        if (director->GetCurrentStateName() == state) {
            return true;
        }
        // A typed director names its states only in its progress line: "<object>: in <state>[, ...]".
        const std::string line = director->DescribeProgress();
        const size_t at = line.find(": in " + state);
        const size_t end = at + 5 + state.size();
        if (at != std::string::npos && (end == line.size() || line[end] == ',')) {
            return true;
        }
    }
    return false;
}

/// The pixel at the middle of a drawn object.
Vector2 ObjectPoint(const std::string& path) {
    const std::optional<Vector2> point = Pointer::ScreenPointOf(FindOrFail(path));
    if (!point) {
        throw Failure{"no camera shows " + path};
    }
    return *point;
}

std::string Describe(Vector2 point) {
    return "(" + std::to_string(static_cast<int>(point.x)) + ", " + std::to_string(static_cast<int>(point.y)) + ")";
}

/// A press and a release through the input path, as a finger would make them.
/// Puts the batter `base` places before the one at the plate on that base (1 first, 2 second, 3 third), with his own
/// mind for the pitch, as a runner who reached it.
/// `present KIND OBJECT COUNT [TIMES]`: the server puts TIMES presents (1 unless given) of a kind, such as MONEY or
/// EXPERIENCE, into every player's box.
void GivePresents(Session& session, const std::vector<std::string>& arguments) {
    Korvex::Server::LocalServer* server = session.Server();
    if (!server) throw Failure{"present needs the driver's own server"};
    const std::optional<Korvex::PresentType> kind = Engine::ParseEnum<Korvex::PresentType>(arguments[0]);
    if (!kind) throw Failure{"'" + arguments[0] + "' is no kind of present"};
    const int times = arguments.size() > 3 ? Number<int>(arguments[3]) : 1;
    for (int i = 0; i < times; ++i) {
        server->GivePresent({.type = static_cast<int>(*kind),
                             .objectId = Number<uint64_t>(arguments[1]),
                             .count = Number<int64_t>(arguments[2]),
                             .name = Engine::Format("テストのプレゼント{0}", i + 1),
                             .comment = "動作確認のために届いたプレゼントです。"});
    }
}

void PutRunner(int base) {
    using namespace Korvex;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<InGameUmpire> umpire = InGameUmpire::I();
    if (!characters || !umpire) throw Failure{"runner: no match is being played"};
    if (base < 1 || base > 3) throw Failure{"runner: the base is 1, 2 or 3"};
    constexpr BaseType kBases[] = {BaseType::First, BaseType::Second, BaseType::Third};
    const BaseType at = kBases[base - 1];
    if (characters->GetRunnerOccupyBase(at)) throw Failure{"runner: that base is taken"};
    const int index = (umpire->AtkBattingCurrentIndex() + 9 - base) % 9;
    const Ref<BatterControllerSkelton> runner = characters->MakeRunnerAt(at, index, false);
    if (!runner) throw Failure{"runner: no batter in slot " + std::to_string(index)};
    AI::InGameAIMaster::I()->SetRunnerAITo(runner);
    InGameScoreManager::I()->AutoUpdateDiamond();
}

/// The batted ball in play comes down on `side` of the line from home plate to centre field: "left" toward third base,
/// "right" toward first. The field's forward axis is +z, and left field lies at negative x.
void ExpectLanding(const std::string& side, std::ostream& out) {
    using namespace Korvex;
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<BattingBallBehaviour> ball = field && field->IsExistBall() ? field->Ball() : nullptr;
    if (!ball) throw Failure{"no batted ball is in play"};
    const Vector3 landing = ball->PredictionFallPoint() - field->GetBasePoint(BaseType::Home);
    const float degrees = std::atan2(landing.x, landing.z) * 180.0F / 3.1415927F;
    const std::string found = landing.x < 0 ? "left" : landing.x > 0 ? "right" : "";
    std::ostringstream where;
    where << "the ball comes down " << std::fixed << std::setprecision(2) << std::hypot(landing.x, landing.z)
          << " m from home plate, " << std::setprecision(1) << std::fabs(degrees) << " degrees "
          << (found.empty() ? "off: on the line to centre field" : "to the " + found);
    out << "landing: " << where.str() << std::endl;
    if (found != side) throw Failure{where.str() + ", not to the " + side};
}

/// Where a camera stood, and the line of the script that saw it there.
struct CameraPose {
    Vector3 position;
    Vector3 forward;
    int line = 0;
};

/// What the commands of one run keep between them.
struct RunState {
    std::string remembered = "nothing remembered";
    std::string rememberedPitchers = "nothing remembered";
    std::map<std::string, CameraPose, std::less<>> cameraPoses;
    /// Looks at the labels on the screen from `expect readable` on.
    std::shared_ptr<TextCheck> texts;
    /// The clips of the sounds started since the script began or since the last `expect sound`.
    std::shared_ptr<std::vector<std::string>> heard = std::make_shared<std::vector<std::string>>();
    /// From `scatter MS` on, each click and tap of the pointer's plays is moved by a uniform draw of up to this many
    /// milliseconds either way, from a source seeded by the driver's seed.
    double scatterMs = 0;
    std::mt19937_64 random;
    /// From `write plays FILE` on, the next `wait board` adds a line for each play to this file.
    std::filesystem::path playsFile;
    /// From `expect built` on, the steps of the game not built yet that were reached.
    std::shared_ptr<MissingWatch> missing;
    /// What `keep` took from labels, by its key, for another device to type or compare.
    std::map<std::string, std::string, std::less<>> kept;

    double Scatter() {
        return scatterMs > 0 ? std::uniform_real_distribution<double>(-scatterMs, scatterMs)(random) : 0;
    }
    /// What the pitches at the sniper's target have shown of when it stops.
    SniperLead sniperLead;
};

/// The clip that a sound such as "UISE.Button2" plays, by the sound table.
std::string ClipOfSound(const std::string& name) {
    using namespace Korvex::SoundId;
    const size_t dot = name.find('.');
    if (dot == std::string::npos) throw Failure{"a sound is named as Kind.Member, not " + name};
    const std::string kind = name.substr(0, dot);
    const std::string member = name.substr(dot + 1);
    const auto find = [&]<class Id>() -> std::optional<int64_t> {
        for (const EnumInfo::Member& entry : EnumInfoOf<Id>().Members()) {
            if (entry.name == member) return entry.value;
        }
        return std::nullopt;
    };
    std::optional<int64_t> value;
    if (kind == "UISE") value = find.operator()<UISE>();
    if (kind == "InGameMatch") value = find.operator()<InGameMatch>();
    if (kind == "Jingle") value = find.operator()<Jingle>();
    if (kind == "InGame") value = find.operator()<InGame>();
    if (kind == "Quest") value = find.operator()<Quest>();
    if (!value) throw Failure{"no sound is called " + name};
    const Korvex::Ref<Korvex::SoundManager> sound = Korvex::SoundManager::I();
    const std::shared_ptr<Korvex::SoundTableData> table = sound ? sound->soundTableData() : nullptr;
    const std::optional<int> file = table ? table->GetSoundFileId(static_cast<int>(*value)) : std::nullopt;
    if (!file) throw Failure{"the sound table has no file for " + name};
    return std::to_string(*file);
}

/// The sound started since the last check; the next check hears only what starts after this one.
void ExpectSound(const std::string& name, RunState& state) {
    const std::string clip = ClipOfSound(name);
    std::vector<std::string>& heard = *state.heard;
    const bool found = std::ranges::find(heard, clip) != heard.end();
    heard.clear();
    if (!found) throw Failure{name + " has not sounded"};
}

/// Keeps the names of the clips that start in `heard`; an engine restart drops the listener.
void ListenToSounds(const std::shared_ptr<std::vector<std::string>>& heard) {
    const std::weak_ptr<std::vector<std::string>> weak = heard;
    Engine::AudioPlayer::Started().Add([weak](const Engine::AudioPlayer& player) {
        if (const std::shared_ptr<std::vector<std::string>> clips = weak.lock()) {
            clips->push_back(player.Clip() ? player.Clip()->Name() : std::string());
        }
    });
}

std::string Describe(const Vector3& v) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return text.str();
}

/// The match shows the picture of the camera `expected`, and the camera stands where it stood at the first check of
/// it: a camera that a play moved about is back in place.
void ExpectCamera(const Command& command, RunState& state) {
    using Korvex::InGameCameraController;
    const std::string& expected = command.arguments[0];
    const Ref<InGameCameraController> cameras = InGameCameraController::I();
    const Ref<Camera> camera = cameras ? cameras->CurrentCamera() : nullptr;
    if (!camera) throw Failure{"the match shows no camera"};
    const SceneObject& object = camera->Object();
    const bool isOn = object.ActiveInHierarchy() && camera->IsEnabled();
    if (object.Name() != expected || !isOn) {
        throw Failure{"the match shows the camera " + object.Name() + (isOn ? "" : " (switched off)") + ", not " +
                      expected};
    }
    const CameraPose now{object.Position(), object.Forward(), command.line};
    const auto [first, isFirst] = state.cameraPoses.try_emplace(expected, now);
    if (isFirst) return;
    // A centimetre, and about half a degree.
    const CameraPose& then = first->second;
    if ((now.position - then.position).Length() > 0.01F || (now.forward - then.forward).Length() > 0.01F) {
        throw Failure{"the camera " + expected + " stands at " + Describe(now.position) + " looking along " +
                      Describe(now.forward) + ", not where it stood at line " + std::to_string(then.line) + ": " +
                      Describe(then.position) + " looking along " + Describe(then.forward)};
    }
}

void Tap(Session& session, const std::string& path) {
    const Ref<SceneObject> object = FindOrFail(path);
    const std::optional<Vector2> point = Pointer::ScreenPointOf(object);
    if (!point) {
        throw Failure{"no camera shows " + path};
    }
    if (!Pointer::CanReach(object)) {
        const Ref<SceneObject> taker = Pointer::ObjectAt(*point);
        throw Failure{"a press at " + Describe(*point) + " would not reach " + path + ": " +
                      (taker ? "it goes to " + taker->Path() : "nothing takes it")};
    }
    Input::Press(*point);
    session.RunFrame();
    Input::Release(*point);
    session.RunFrame();
}

void ExpectText(const std::string& path, const std::string& expected) {
    const Ref<Label> label = FindOrFail(path)->GetComponent<Label>();
    if (!label) {
        throw Failure{path + " has no label"};
    }
    if (label->Text() != expected) {
        throw Failure{path + " shows \"" + label->Text() + "\", not \"" + expected + "\""};
    }
}

void ExpectShown(const std::string& path, const std::string& expected) {
    std::string seen;
    for (const Ref<Label>& label : FindOrFail(path)->GetComponentsInChildren<Label>()) {
        if (label->Text() == expected) return;
        if (!label->Text().empty()) seen += (seen.empty() ? "" : ", ") + ("\"" + label->Text() + "\"");
    }
    throw Failure{"no label under " + path + " shows \"" + expected + "\"; they show " + seen};
}

/// The bundle picture at `path` names `expected` and has finished loading.
void ExpectPicture(const std::string& path, const std::string& expected) {
    const Ref<Korvex::AppUITexture> picture = FindOrFail(path)->GetComponent<Korvex::AppUITexture>();
    if (!picture) throw Failure{path + " shows no bundle picture"};
    if (picture->AssetName() != expected) {
        throw Failure{path + " shows \"" + picture->AssetName() + "\", not \"" + expected + "\""};
    }
    if (picture->GetState() != Korvex::AppUITexture::State::Idle) throw Failure{path + " is still loading"};
}

void ExpectRows(const std::string& path, int expected) {
    const Ref<SceneObject> object = FindOrFail(path);
    int rows = 0;
    for (int i = 0; i < object->ChildCount(); ++i) {
        if (object->Child(i)->ActiveSelf()) ++rows;
    }
    if (rows != expected) {
        throw Failure{path + " has " + std::to_string(rows) + " active rows, not " + std::to_string(expected)};
    }
}

/// Of the lazy slots below the object, exactly those that their clipped panel shows hold content; and some do.
void ExpectLazy(const std::string& path) {
    const Ref<SceneObject> object = FindOrFail(path);
    int shown = 0;
    for (const Ref<Korvex::KuiLazyContainer>& slot : object->GetComponentsInChildren<Korvex::KuiLazyContainer>()) {
        const bool visible = slot->InView();
        bool holds = false;
        for (int i = 0; i < slot->Object().ChildCount(); ++i) holds = holds || slot->Object().Child(i)->ActiveSelf();
        shown += visible ? 1 : 0;
        if (visible != holds) {
            throw Failure{Engine::Format("a slot under {0} that is {1} {2} content", path,
                                         visible ? "in view" : "out of view", holds ? "holds" : "lacks")};
        }
    }
    if (shown == 0) throw Failure{path + " shows no lazy slot"};
}

void ExpectInside(const std::string& path) {
    const std::optional<Rect> rect = ScreenRectOf(path);
    if (!rect) throw Failure{path + " is not drawn"};
    // Within the depth that its camera draws, too: a widget before the near plane or beyond the far one is clipped.
    const Ref<SceneObject> object = SceneObject::FindInScenes(path);
    const Ref<Camera> camera = Camera::ForLayer(object->Layer());
    const Ref<Widget> widget = object->GetComponent<Widget>();
    const float depth = camera->WorldToViewportPoint(widget->WorldCenter()).z;
    if (depth < camera->NearClipPlane() || depth > camera->FarClipPlane()) {
        std::ostringstream message;
        message << path << " stands " << depth << " ahead of its camera, outside the " << camera->NearClipPlane()
                << " to " << camera->FarClipPlane() << " that it draws";
        throw Failure{message.str()};
    }
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    // Half a pixel of slack for the rounding of the corners' projection.
    constexpr float kSlack = 0.5f;
    if (rect->XMin() < -kSlack || rect->YMin() < -kSlack || rect->XMax() > width + kSlack ||
        rect->YMax() > height + kSlack) {
        std::ostringstream message;
        message << path << " is drawn from (" << rect->XMin() << ", " << rect->YMin() << ") to (" << rect->XMax()
                << ", " << rect->YMax() << "), beyond the " << width << " by " << height << " screen";
        throw Failure{message.str()};
    }
}

/// The widget at `path` leaves the current pitcher or batter (`who`) in view: his head, his hips and his feet, as the
/// match camera shows them, all lie outside the widget's rectangle on the screen.
void ExpectClear(const std::string& path, const std::string& who) {
    using Korvex::GameCharacterController;
    using Korvex::KorvexBodyBones;
    const std::optional<Rect> rect = ScreenRectOf(path);
    if (!rect) throw Failure{path + " is not drawn"};
    if (who != "pitcher" && who != "batter") throw Failure{"'" + who + "' is neither pitcher nor batter"};
    const Ref<GameCharacterController> player =
        who == "pitcher" ? Korvex::CurrentPlayers::PitcherController() : Korvex::CurrentPlayers::BatterController();
    if (!player) throw Failure{"the match has no " + who};
    const Ref<Korvex::InGameCameraController> cameras = Korvex::InGameCameraController::I();
    const Ref<Camera> camera = cameras ? cameras->CurrentCamera() : nullptr;
    if (!camera) throw Failure{"the match shows no camera"};
    const Ref<Korvex::GameCharacterAvatar> avatar = player->MyAvatar();
    const std::pair<const char*, Ref<SceneObject>> points[] = {
        {"head", avatar ? avatar->GetBone(KorvexBodyBones::Head) : nullptr},
        {"hips", avatar ? avatar->GetBone(KorvexBodyBones::Hips) : nullptr},
        {"feet", Ref<SceneObject>(player->Object())},
    };
    for (const auto& [name, point] : points) {
        if (!point) throw Failure{"the " + who + " has no " + name};
        const Vector3 pixel = camera->WorldToScreenPoint(point->Position());
        if (pixel.z > 0 && rect->Contains(Vector3(pixel.x, pixel.y, 0))) {
            std::ostringstream message;
            message << path << ", drawn from (" << rect->XMin() << ", " << rect->YMin() << ") to (" << rect->XMax()
                    << ", " << rect->YMax() << "), covers the " << who << "'s " << name << " at (" << pixel.x << ", "
                    << pixel.y << ")";
            throw Failure{message.str()};
        }
    }
}

/// With no display there is nothing to look at: screenshots and pixel probes are left out, so that one script checks
/// the same end state with every display.
bool CanLook() {
    return Display::Kind() != DisplayKind::None;
}

void Screenshot(const std::filesystem::path& file) {
    if (!CanLook()) return;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    Display::SaveScreenshot(file);
}

Color32 ParseColour(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') {
        throw Failure{"'" + text + "' is not a colour of the form #rrggbb"};
    }
    const auto channel = [&text](size_t at) {
        uint8_t value = 0;
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + at + 2, value, 16);
        if (error != std::errc() || end != text.data() + at + 2) {
            throw Failure{"'" + text + "' is not a colour of the form #rrggbb"};
        }
        return value;
    };
    return Color32{channel(1), channel(3), channel(5), 255};
}

/// The pixel at (x, y) of the virtual screen, counted from the bottom left, is within `tolerance` of the colour in
/// every channel.
void ExpectPixel(const std::vector<std::string>& arguments) {
    const int x = Number<int>(arguments[0]);
    const int y = Number<int>(arguments[1]);
    const Color32 expected = ParseColour(arguments[2]);
    const int tolerance = arguments.size() > 3 ? Number<int>(arguments[3]) : 24;
    if (!CanLook()) return;
    const Image image = Display::Capture();
    if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height()) {
        throw Failure{"the pixel (" + arguments[0] + ", " + arguments[1] + ") is off the screen"};
    }
    const Color32 found = image.At(x, y);
    const auto off = [tolerance](uint8_t a, uint8_t b) { return std::abs(int{a} - int{b}) > tolerance; };
    if (off(found.r, expected.r) || off(found.g, expected.g) || off(found.b, expected.b)) {
        char shown[8];
        std::snprintf(shown, sizeof shown, "#%02x%02x%02x", found.r, found.g, found.b);
        throw Failure{"the pixel (" + arguments[0] + ", " + arguments[1] + ") is " + shown + ", not " + arguments[2]};
    }
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t at = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

/// How long this thread has been ready to run but waited for a processor, in milliseconds; 0 where the system does
/// not tell.
double WaitedForProcessorMs() {
    std::ifstream stats("/proc/thread-self/schedstat");
    double running = 0;
    double waiting = 0;
    return stats >> running >> waiting ? waiting / 1e6 : 0;
}

/// What a run of frames took, each in milliseconds.
struct FrameTimes {
    std::vector<double> wall;
    std::vector<double> driver;     ///< Inside the graphics driver.
    std::vector<double> own;        ///< The rest: the game's own work.
    std::vector<double> processor;  ///< The game thread's processor time outside the driver: its own work, untimed
                                    ///< by waits for a processor or for the server's threads.
    std::vector<double> waiting;    ///< Ready to run, inside the driver or out, but without a processor.
    std::vector<double> drawCalls;

    /// `beforeFrame`, when given, runs before each frame with its number, outside the times.
    void Run(Session& session, int count, const std::function<void(int)>& beforeFrame = {}) {
        Graphics::CountDriverProcessorTime(true);
        for (int frame = 0; frame < count; ++frame) {
            if (beforeFrame) beforeFrame(frame);
            const double driverBefore = Graphics::DriverSeconds();
            const double driverProcessorBefore = Graphics::DriverProcessorSeconds();
            const double waitedBefore = WaitedForProcessorMs();
            const double processorBefore = Graphics::ThreadProcessorSeconds();
            session.RunFrame();
            const double ran = Graphics::ThreadProcessorSeconds() - processorBefore;
            const double inDriver = (Graphics::DriverSeconds() - driverBefore) * 1000;
            const double ranInDriver = Graphics::DriverProcessorSeconds() - driverProcessorBefore;
            waiting.push_back(WaitedForProcessorMs() - waitedBefore);
            wall.push_back(session.LastFrameSeconds() * 1000);
            driver.push_back(inDriver);
            own.push_back(std::max(wall.back() - inDriver, 0.0));
            processor.push_back(std::max(ran - ranInDriver, 0.0) * 1000);
            drawCalls.push_back(Graphics::DrawCalls());
        }
        Graphics::CountDriverProcessorTime(false);
    }
};

std::string Summary(const std::vector<double>& values) {
    std::ostringstream text;
    text << "{\"p50\": " << Percentile(values, 0.5) << ", \"p99\": " << Percentile(values, 0.99)
         << ", \"max\": " << Percentile(values, 1) << "}";
    return text.str();
}

/// A finger that sweeps between two points for the frames of a measure, or swipes between them: `Before(frame)` puts
/// it where it is in that frame.
class MeasuredFinger {
public:
    MeasuredFinger(Vector2 from, Vector2 to, bool swipes) : m_From(from), m_To(to), m_Swipes(swipes) {}

    /// Where a sweep starts: the finger is held there before the first frame.
    void Start() const {
        if (!m_Swipes) Input::Press(m_From);
    }

    void Before(int frame) const {
        const int phase = frame % (2 * kHalf);
        if (!m_Swipes) {
            // Held, from the first point to the second and back every 2 * kHalf frames.
            const float t = static_cast<float>(phase < kHalf ? phase : 2 * kHalf - phase) / kHalf;
            Input::Move(m_From + (m_To - m_From) * t);
            return;
        }
        // A swipe from the first point to the second, then after kHalf frames one back, each pressed, moved over
        // kSwipeFrames frames and lifted, so that what pages by swipes pages to and fro.
        const bool back = phase >= kHalf;
        const int step = back ? phase - kHalf : phase;
        const Vector2 from = back ? m_To : m_From;
        const Vector2 to = back ? m_From : m_To;
        if (step == 0) {
            Input::Press(from);
        } else if (step < kSwipeFrames) {
            Input::Move(from + (to - from) * (static_cast<float>(step) / kSwipeFrames));
        } else if (step == kSwipeFrames) {
            Input::Release(to);
        }
    }

    /// Lifts the finger where a sweep ends; a swipe has been lifted already, unless the frames ended inside one.
    void Finish(int frames) const {
        const int phase = frames % (2 * kHalf);
        const int step = phase >= kHalf ? phase - kHalf : phase;
        if (!m_Swipes) {
            Input::Release(m_From);
        } else if (step > 0 && step <= kSwipeFrames) {
            Input::Release(phase >= kHalf ? m_From : m_To);
        }
    }

private:
    static constexpr int kHalf = 15;
    static constexpr int kSwipeFrames = 4;

    Vector2 m_From;
    Vector2 m_To;
    bool m_Swipes;
};

/// Runs frames drawn and then not drawn, so that the share of drawing shows apart from the rest of the game's work,
/// and sets the time spent inside the graphics driver apart from the game's own in each.
void Measure(Session& session, const Command& command, std::ostream& out) {
    const std::vector<std::string>& arguments = command.arguments;
    const int count = Number<int>(arguments[0]);
    // With a drag, finger 0 is held and sweeps from the first point to the second and back every 30 frames; with a
    // swipe it swipes from the first to the second, and back 15 frames later.
    std::optional<MeasuredFinger> finger;
    if (arguments.size() == 6) {
        finger.emplace(Vector2(Number<float>(arguments[2]), Number<float>(arguments[3])),
                       Vector2(Number<float>(arguments[4]), Number<float>(arguments[5])), arguments[1] == "swipe");
        finger->Start();
        session.RunFrame();
    }
    int offset = 0;  // the undrawn frames go on where the drawn ones stopped
    std::function<void(int)> before;
    if (finger) before = [&finger, &offset](int frame) { finger->Before(offset + frame); };
    const bool wasDrawing = World::IsDrawing();
    FrameTimes drawn, undrawn;
    World::SetDrawing(CanLook());
    drawn.Run(session, count, before);
    World::SetDrawing(false);
    offset = count;
    undrawn.Run(session, count, before);
    World::SetDrawing(wasDrawing);
    if (finger) {
        finger->Finish(2 * count);
        session.RunFrame();
    }
    std::ostringstream line;
    line << "{\"frames\": " << count << ", \"drawn\": " << (CanLook() ? "true" : "false")
         << ", \"drawn_ms\": " << Summary(drawn.wall) << ", \"drawn_own_ms\": " << Summary(drawn.own)
         << ", \"drawn_cpu_ms\": " << Summary(drawn.processor) << ", \"drawn_driver_ms\": " << Summary(drawn.driver)
         << ", \"drawn_waiting_ms\": " << Summary(drawn.waiting) << ", \"undrawn_ms\": " << Summary(undrawn.wall)
         << ", \"undrawn_own_ms\": " << Summary(undrawn.own) << ", \"undrawn_cpu_ms\": " << Summary(undrawn.processor)
         << ", \"undrawn_driver_ms\": " << Summary(undrawn.driver)
         << ", \"undrawn_waiting_ms\": " << Summary(undrawn.waiting)
         << ", \"draw_calls\": {\"p50\": " << Percentile(drawn.drawCalls, 0.5)
         << ", \"max\": " << Percentile(drawn.drawCalls, 1) << "}}";
    out << line.str() << std::endl;
}

/// As when the process is told to stop: the game's own handler takes the signal and asks the main loop to stop, and
/// the loop runs the quit hooks. The default handling comes back afterwards.
/// The score book's line into the file, whole or not at all.
void WriteBook(const std::filesystem::path& file) {
    const std::filesystem::path partial = file.string() + ".part";
    std::ofstream(partial) << BookLine() << '\n';
    std::filesystem::rename(partial, file);
}

/// Writes the five-digit number of the friend room that this client has made, for another driver to dial.
void WriteRoom(const std::filesystem::path& file) {
    const Ref<Korvex::GlobalDataManager> global = Korvex::GlobalDataManager::I();
    const std::shared_ptr<Korvex::QuickRoomInfo> room = global ? global->GetQuickRoomInfo() : nullptr;
    if (!global || !global->isFriendRoom() || !room || room->quickRoomId == 0) {
        throw Failure{"this client waits in no friend room"};
    }
    const std::filesystem::path partial = file.string() + ".part";
    std::ofstream(partial) << Engine::Format("{0:D5}", room->quickRoomId) << '\n';
    std::filesystem::rename(partial, file);
}

/// Plays on until another driver has written `file`, for at most three minutes of wall time: its waits need no
/// progress here.
void WaitForFile(Session& session, const std::filesystem::path& file) {
    constexpr auto kLongest = std::chrono::seconds(180);
    const auto until = std::chrono::steady_clock::now() + kLongest;
    while (!std::filesystem::exists(file)) {
        if (std::chrono::steady_clock::now() > until) throw Failure{"no other driver wrote " + file.string()};
        session.RunFrame();
    }
}

/// Waits, playing on, until another driver has written a friend room's number into `file`, then taps its digits on the
/// number pad whose buttons, named by their digits, are under `pad`.
void Dial(Session& session, const std::filesystem::path& file, const std::string& pad) {
    WaitForFile(session, file);
    std::string number;
    std::getline(std::ifstream(file), number);
    if (number.empty() || !std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; })) {
        throw Failure{"the room number in " + file.string() + " is not digits: " + number};
    }
    for (const char digit : number) Tap(session, pad + "/" + digit);
}

/// An empty file, for another driver that waits for it.
void WriteMark(const std::filesystem::path& file) {
    const std::filesystem::path partial = file.string() + ".part";
    std::ofstream{partial};
    std::filesystem::rename(partial, file);
}

void Terminate() {
    Korvex::App::StopOnTerminationSignals();
    std::raise(SIGTERM);
    const bool isAsked = World::IsQuitRequested();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    if (!isAsked) throw Failure{"the termination signal did not ask the game to stop"};
    World::Quit();
}

void Run(const Command& command, Session& session, std::ostream& out, RunState& state) {
    const std::vector<std::string>& arguments = command.arguments;
    const std::string& verb = command.verb;
    if (verb == "account") {
        session.UseAccount(arguments[0]);
    } else if (verb == "signin") {
        session.SignIn(arguments[0]);
    } else if (verb == "lend account") {
        session.LendAccount(arguments[0], arguments[1]);
    } else if (verb == "borrow account") {
        session.BorrowAccount(arguments[0]);
    } else if (verb == "second server") {
        session.StartSecondServer();
    } else if (verb == "boot") {
        session.Boot(arguments.empty() ? std::string(Korvex::App::kFirstScene) : arguments[0]);
        session.RunFrame();
    } else if (verb == "wait scene") {
        session.RunUntil([&] { return Scenes::IsLoaded(arguments[0]); }, "the scene " + arguments[0]);
    } else if (verb == "wait state") {
        session.RunUntil([&] { return IsInState(arguments[0]); }, "the state " + arguments[0]);
    } else if (verb == "wait visible") {
        session.RunUntil([&] { return IsOnScreen(arguments[0]); }, arguments[0] + " to be visible");
    } else if (verb == "wait either") {
        // Until one of the objects (two or more) is on the screen: for screens that a match's play may or may not
        // bring.
        std::string awaited;
        for (const std::string& path : arguments) awaited += (awaited.empty() ? "" : " or ") + path;
        session.RunUntil(
            [&] { return std::ranges::any_of(arguments, [](const auto& path) { return IsOnScreen(path); }); },
            awaited + " to be visible");
    } else if (verb == "wait tappable") {
        // Until a tap on one of up to four objects would reach it: shown, enabled, and under no fade or other cover.
        const auto tappable = [&] {
            return std::ranges::any_of(arguments, [](const std::string& path) {
                const Ref<SceneObject> object = IsOnScreen(path) ? Find(path) : nullptr;
                return object && Pointer::CanReach(object);
            });
        };
        session.RunUntil(tappable, arguments.size() == 1
                                       ? arguments[0] + " to take a tap"
                                       : "one of " + std::to_string(arguments.size()) + " objects to take a tap");
    } else if (verb == "dismiss") {
        // Taps the object when it is on the screen now, and does nothing otherwise.
        if (IsOnScreen(arguments[0])) Tap(session, arguments[0]);
    } else if (verb == "tap") {
        Tap(session, arguments[0]);
    } else if (verb == "taps") {
        // "taps X Y until scene|state NAME" taps the point in every other frame, pressed in one and lifted in the
        // next, until the scene is loaded or a director is in the state: each skip that takes a tap anywhere is taken
        // as soon as the game takes it. "taps PATH... until ..." taps, in every other frame, the first of the objects
        // that would take a tap, and lets frames run while none would: a skip button that ignores presses while it
        // fades in is pressed again until it answers.
        const size_t until = arguments.size() - 3;
        const bool isScene = arguments[until + 1] == "scene";
        const std::string& awaited = arguments[until + 2];
        const std::vector<std::string> paths(arguments.begin(), arguments.begin() + static_cast<std::ptrdiff_t>(until));
        const std::optional<Vector2> fixed =
            IsPointTaps(command) ? std::optional<Vector2>(PointOf(command)) : std::nullopt;
        const auto reached = [&] { return isScene ? Scenes::IsLoaded(awaited) : IsInState(awaited); };
        std::optional<Vector2> pressed;
        session.RunUntil(
            [&] {
                if (pressed) {
                    Input::Release(*pressed);
                    pressed.reset();
                    return false;
                }
                if (reached()) return true;
                if (fixed) {
                    pressed = fixed;
                } else {
                    for (const std::string& path : paths) {
                        const Ref<SceneObject> object = IsOnScreen(path) ? Find(path) : nullptr;
                        if (object && Pointer::CanReach(object)) {
                            pressed = ObjectPoint(path);
                            break;
                        }
                    }
                }
                if (pressed) Input::Press(*pressed);
                return false;
            },
            std::string(isScene ? "the scene " : "the state ") + awaited + " under taps");
    } else if (verb == "wait gui") {
        session.RunUntil([&] { return Engine::Gui::RectOf(arguments[0]).width > 0; },
                         "the developer control " + arguments[0]);
    } else if (verb == "click gui") {
        const Rect rect = Engine::Gui::RectOf(arguments[0]);
        if (rect.width <= 0) throw Failure{"no developer control shows " + arguments[0]};
        const Vector2 point(rect.x + rect.width / 2, static_cast<float>(Screen::Height()) - rect.y - rect.height / 2);
        Input::Press(point);
        session.RunFrame();
        Input::Release(point);
        session.RunFrame();
    } else if (verb == "wait still") {
        // Until the widget is shown whole: opaque, and standing where it stood a frame before, so that an opening
        // animation that moves, scales or fades it is over. It is seen one frame after it came to rest.
        std::optional<Rect> before;
        session.RunUntil(
            [&] {
                const std::optional<Rect> now = ScreenRectOf(arguments[0]);
                const Ref<SceneObject> object = SceneObject::FindInScenes(arguments[0]);
                const Ref<Widget> widget = object ? object->GetComponent<Widget>() : nullptr;
                const bool still = now && before && *now == *before && widget && widget->FinalAlpha() >= 0.999F;
                before = now;
                return still;
            },
            arguments[0] + " to be shown whole and at rest");
    } else if (verb == "wait size") {
        const float most = Number<float>(arguments[1]);
        session.RunUntil([&] { return ScreenWidthOf(arguments[0]).value_or(most + 1) <= most; },
                         arguments[0] + " to be at most " + arguments[1] + " pixels wide");
    } else if (verb == "press" || verb == "move" || verb == "release") {
        const Vector2 point = arguments.size() == 1 ? ObjectPoint(arguments[0]) : PointOf(command);
        verb == "press" ? Input::Press(point) : verb == "move" ? Input::Move(point) : Input::Release(point);
        session.RunFrame();
    } else if (verb == "pinch") {
        Pinch(session, command);
    } else if (verb == "drag") {
        Drag(session, command);
    } else if (verb == "wheel") {
        Input::TurnWheel(Number<float>(arguments[0]));
        session.RunFrame();
    } else if (verb == "key") {
        static const std::map<std::string, Key, std::less<>> kKeys = {
            {"Backspace", Key::Backspace}, {"Delete", Key::Delete}, {"Return", Key::Return}, {"Back", Key::Back}};
        const auto key = kKeys.find(arguments[0]);
        if (key == kKeys.end()) throw Failure{"no key is called " + arguments[0]};
        for (int count = arguments.size() > 1 ? Number<int>(arguments[1]) : 1; count > 0; --count) {
            Input::PressKey(key->second);
            session.RunFrame();
            Input::ReleaseKey(key->second);
            session.RunFrame();
        }
    } else if (verb == "type") {
        Input::Type(arguments[0]);
        session.RunFrame();
    } else if (verb == "frames") {
        for (int count = Number<int>(arguments[0]); count > 0; --count) {
            session.RunFrame();
        }
    } else if (verb == "expect text") {
        ExpectText(arguments[0], arguments[1]);
    } else if (verb == "expect shown") {
        ExpectShown(arguments[0], arguments[1]);
    } else if (verb == "expect picture") {
        ExpectPicture(arguments[0], arguments[1]);
    } else if (verb == "expect rows") {
        ExpectRows(arguments[0], Number<int>(arguments[1]));
    } else if (verb == "expect lazy") {
        ExpectLazy(arguments[0]);
    } else if (verb == "expect error") {
        session.ExpectError(arguments[0]);
    } else if (verb == "expect pixel") {
        ExpectPixel(arguments);
    } else if (verb == "screenshot") {
        Screenshot(arguments[0]);
    } else if (verb == "mark") {
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - kProgramStart).count();
        out << "mark " << arguments[0] << " wall " << wall << " game " << Time::Unscaled() << " paced "
            << session.PacedSeconds() << " frames " << session.FramesSeconds() << " rss_kb " << ResidentKilobytes()
            << " heap_kb " << mallinfo2().uordblks / 1024 << std::endl;
    } else if (verb == "trace") {
        session.TraceFrames(arguments[0]);
    } else if (verb == "measure") {
        Measure(session, command, out);
    } else if (verb == "present") {
        GivePresents(session, arguments);
    } else if (verb == "expect cards") {
        // The signed-in player owns that many cards on the driver's own server.
        Korvex::Server::LocalServer* server = session.Server();
        if (!server) throw Failure{"expect cards needs the driver's own server"};
        const Ref<Korvex::GlobalDataManager> data = Korvex::GlobalDataManager::I();
        if (!data || !data->User()) throw Failure{"expect cards needs a signed-in player"};
        const int64_t owned = server->CardCount(data->User()->id);
        if (owned != Number<int64_t>(arguments[0])) {
            throw Failure{Engine::Format("the player owns {0} cards, not {1}", owned, arguments[0])};
        }
    } else if (verb == "expect league") {
        // The signed-in player has played that many league matches, won, drawn or lost, on the driver's own server.
        Korvex::Server::LocalServer* server = session.Server();
        if (!server) throw Failure{"expect league needs the driver's own server"};
        const Ref<Korvex::GlobalDataManager> data = Korvex::GlobalDataManager::I();
        if (!data || !data->User()) throw Failure{"expect league needs a signed-in player"};
        const std::array<int, 3> record = server->LeagueRecord(data->User()->id);
        if (record[0] + record[1] + record[2] != Number<int>(arguments[0])) {
            throw Failure{Engine::Format("the player has won {0}, drawn {1} and lost {2} league matches", record[0],
                                         record[1], record[2])};
        }
    } else if (verb == "expect calls") {
        // The driver's own server has answered that many calls of the path since it started.
        Korvex::Server::LocalServer* server = session.Server();
        if (!server) throw Failure{"expect calls needs the driver's own server"};
        const int calls = server->CallCount(arguments[0]);
        if (calls != Number<int>(arguments[1])) {
            throw Failure{
                Engine::Format("the server answered {0} calls of {1}, not {2}", calls, arguments[0], arguments[1])};
        }
    } else if (verb == "expect gold") {
        // The signed-in player holds that much gold, given and paid, on the driver's own server.
        Korvex::Server::LocalServer* server = session.Server();
        if (!server) throw Failure{"expect gold needs the driver's own server"};
        const Ref<Korvex::GlobalDataManager> data = Korvex::GlobalDataManager::I();
        if (!data || !data->User()) throw Failure{"expect gold needs a signed-in player"};
        const int64_t gold = server->Gold(data->User()->id);
        if (gold != Number<int64_t>(arguments[0])) {
            throw Failure{Engine::Format("the player holds {0} gold, not {1}", gold, arguments[0])};
        }
    } else if (verb == "expect balances") {
        // Every balance that the game holds and its headers show is the server's: money, gold, coins, items and card
        // packs. A header still counting towards a new value is given a few seconds.
        const std::string differences = CompareBalances(session, 3.0);
        if (!differences.empty()) throw Failure{"the balances differ: " + differences};
    } else if (verb == "expect quest") {
        // The best score the signed-in player has ended the quest stage with, on the driver's own server.
        Korvex::Server::LocalServer* server = session.Server();
        if (!server) throw Failure{"expect quest needs the driver's own server"};
        const Ref<Korvex::GlobalDataManager> data = Korvex::GlobalDataManager::I();
        if (!data || !data->User()) throw Failure{"expect quest needs a signed-in player"};
        const std::optional<int64_t> score = server->QuestHighScore(data->User()->id, Number<uint32_t>(arguments[0]));
        if (!score) throw Failure{Engine::Format("the player has not ended the stage {0}", arguments[0])};
        if (*score != Number<int64_t>(arguments[1])) {
            throw Failure{Engine::Format("the stage's best score is {0}, not {1}", *score, arguments[1])};
        }
    } else if (verb == "fail") {
        // The server answers the next call of the path with that error code.
        Korvex::Server::LocalServer* server = session.Server();
        if (!server) throw Failure{"fail needs the driver's own server"};
        server->InjectFault(arguments[0], {.errorCode = Number<int>(arguments[1])});
    } else if (verb == "runner") {
        PutRunner(Number<int>(arguments[0]));
    } else if (verb == "bat") {
        // The next pitch, batted by pointer as a player would: the bat onto the ball icon, a click at the cue. A swing
        // that brings up no fielding is only "swung": the tutorial's lessons count their hits without one.
        session.RunUntil(IsPitchComing, "a pitch to bat");
        static const char* const kOutcomes[] = {"taken", "swung", "in play"};
        out << "bat: " << kOutcomes[static_cast<int>(BatPitch(session, state.Scatter(), std::nullopt))] << std::endl;
    } else if (verb == "aim") {
        // As bat, but a swing in time sends the ball off at the given velocity (metres a second, +x to first base, y
        // up, +z to second): the bat's own judgement of the timing still decides whether there is contact, and the
        // place on the bat gives way to the aim. A fourth number moves the click by that many milliseconds (negative is
        // earlier), for a pitch faster or slower than the cue's usual lead suits.
        const Engine::Vector3 launch(Number<float>(arguments[0]), Number<float>(arguments[1]),
                                     Number<float>(arguments[2]));
        // The circle of the last pitch may still be closed: wait for the next one to open first.
        session.RunUntil([] { return !IsPitchComing(); }, "the next pitch's circle");
        session.RunUntil(IsPitchComing, "a pitch to bat");
        const Ref<Korvex::InGameCharacterManager> characters = Korvex::InGameCharacterManager::I();
        const Ref<Korvex::BatterControllerSkelton> batter =
            characters ? characters->CurrentBatterController().As<Korvex::BatterControllerSkelton>() : nullptr;
        const Ref<Korvex::BatControllerSkelton> bat = batter ? batter->BatController() : nullptr;
        if (!bat) throw Failure{"aim needs a batter with a bat"};
        auto contact = std::make_shared<bool>(false);
        bat->OnJudgeBatResult = [bat, launch, contact](int, int, Korvex::PitchingTimingResult, Korvex::PitchType,
                                                       Korvex::BatJudgeResult& result) {
            if (!bat || !bat->JudgeSwingTimingSuccess()) return false;
            *contact = true;
            result.force = launch;
            result.result = Korvex::BatHitResult::Hit;
            return true;
        };
        static const char* const kOutcomes[] = {"taken", "swung", "in play"};
        const double offsetMs = (arguments.size() > 3 ? Number<double>(arguments[3]) : 0.0) + state.Scatter();
        const PitchOutcome outcome = BatPitch(session, offsetMs, std::nullopt);
        if (bat) bat->OnJudgeBatResult = nullptr;
        out << "aim: " << kOutcomes[static_cast<int>(outcome)] << (*contact ? ", sent off" : ", no contact")
            << std::endl;
    } else if (verb == "pitch") {
        // The next pitch thrown by pointer, aimed at the zone's middle moved by the rates given.
        // A third word names the pitch button to press, by its direction number ("0", up, the straight ball, unless
        // given).
        PitchAt(session, Number<float>(arguments[0]), Number<float>(arguments[1]), state.Scatter(),
                arguments.size() > 2 ? arguments[2] : std::string("0"));
    } else if (verb == "scatter") {
        state.scatterMs = Number<double>(arguments[0]);
        state.random.seed(session.Seed());
    } else if (verb == "play until") {
        // The pointer plays the user's side of the match, batting and pitching with the scatter, until the object is
        // on the screen, or, for a name without a slash, until a director is in that state.
        const bool isState = arguments[0].find('/') == std::string::npos;
        PlayMatchUntil(
            session, state.random, state.scatterMs,
            [&] { return isState ? IsInState(arguments[0]) : IsOnScreen(arguments[0]); },
            (isState ? "the state " : "") + arguments[0]);
    } else if (verb == "later") {
        // "later N days": the driver's own server's clock moves on, as between two sessions of play.
        if (arguments[1] != "days" && arguments[1] != "day") throw Failure{"later takes 'N days'"};
        session.MoveServerClock(Number<int64_t>(arguments[0]) * 24 * 60 * 60);
    } else if (verb == "expect built") {
        if (!state.missing) state.missing = std::make_shared<MissingWatch>();
    } else if (verb == "snipe") {
        // The next pitch thrown by pointer at the sniper game's target, where it will stand when it stops.
        PitchAtSniperTarget(session, state.sniperLead);
    } else if (verb == "quest") {
        // The stage that the developers' launcher's quest button starts from now on.
        Korvex::D_DeveloperTools::SetQuestStage(Number<uint32_t>(arguments[0]));
    } else if (verb == "computer") {
        session.SetComputerPlays(true);
    } else if (verb == "stronger") {
        // Before the first account or boot: the driver's own server adds this to each ability of the player's club.
        session.SetOwnClubBonus(Number<int>(arguments[0]));
    } else if (verb == "league") {
        // "league innings N", before the first account or boot: the driver's own server makes league matches of N
        // innings.
        if (arguments[0] != "innings") throw Failure{"league takes 'innings N'"};
        session.SetLeagueInnings(Number<int>(arguments[1]));
    } else if (verb == "write") {
        // "write book FILE": the score book of the match at its game set, one line, for comparing two drivers' books.
        // "write room FILE": the number of the friend room that this client has made, for another driver to dial.
        if (arguments[0] == "book") {
            WriteBook(arguments[1]);
        } else if (arguments[0] == "room") {
            WriteRoom(arguments[1]);
        } else if (arguments[0] == "mark") {
            WriteMark(arguments[1]);
        } else if (arguments[0] == "plays") {
            // "write plays FILE", before `wait board`: a line for each play as it lands in the book.
            state.playsFile = arguments[1];
        } else {
            throw Failure{"write takes 'book FILE', 'room FILE', 'mark FILE' or 'plays FILE'"};
        }
    } else if (verb == "wait file") {
        WaitForFile(session, arguments[0]);
    } else if (verb == "dial") {
        Dial(session, arguments[0], arguments[1]);
    } else if (verb == "wait board") {
        out << "wait board: " << WatchBoard(session, state.playsFile) << " plays" << std::endl;
    } else if (verb == "quit") {
        // As when the window closes: the quit hooks run, and the game writes what it keeps on the device.
        World::Quit();
    } else if (verb == "expect quit") {
        // The game asked to stop, as its own shutdown button does: the quit hooks run as the loop would run them.
        if (!World::IsQuitRequested()) throw Failure{"the game has not asked to quit"};
        World::Quit();
    } else if (verb == "terminate") {
        Terminate();
    } else if (verb == "restart") {
        session.Restart();
        state.heard->clear();
        ListenToSounds(state.heard);
        // The fresh engine has a fresh log: the watch for steps not built yet listens to it from the start.
        if (state.missing) state.missing = std::make_shared<MissingWatch>();
        session.Boot(arguments.empty() ? std::string(Korvex::App::kFirstScene) : arguments[0]);
        session.RunFrame();
    } else if (verb == "profile") {
        // "profile NAME": the game on a second device, with a data folder of its own, that talks to the same server.
        // Run the quit hooks first (`quit`); `boot` then starts it.
        session.UseProfile(arguments[0]);
        state.heard->clear();
        ListenToSounds(state.heard);
    } else if (verb == "keep") {
        // "keep KEY LABEL [PATTERN]": the label's text, or the first group that the regular expression finds in it.
        const Ref<Label> label = FindOrFail(arguments[1])->GetComponent<Label>();
        if (!label) throw Failure{arguments[1] + " has no label"};
        std::string text = label->Text();
        if (arguments.size() > 2) {
            std::smatch found;
            if (!std::regex_search(text, found, std::regex(arguments[2])) || found.size() < 2) {
                throw Failure{arguments[1] + " shows \"" + text + "\", where " + arguments[2] + " finds no group"};
            }
            text = found[1].str();
        }
        state.kept[arguments[0]] = text;
    } else if (verb == "expect kept") {
        // "expect kept KEY LABEL": the label shows what `keep` took under that key.
        const auto kept = state.kept.find(arguments[0]);
        if (kept == state.kept.end()) throw Failure{"nothing was kept as " + arguments[0]};
        ExpectText(arguments[1], kept->second);
    } else if (verb == "retype") {
        // "retype KEY FROM COUNT": types COUNT characters of what was kept under the key, from the character FROM on.
        const auto kept = state.kept.find(arguments[0]);
        if (kept == state.kept.end()) throw Failure{"nothing was kept as " + arguments[0]};
        const auto from = Number<size_t>(arguments[1]);
        const auto count = Number<size_t>(arguments[2]);
        if (from + count > kept->second.size()) {
            throw Failure{"\"" + kept->second + "\" has no " + arguments[2] + " characters from " + arguments[1]};
        }
        Input::Type(kept->second.substr(from, count));
        session.RunFrame();
    } else if (verb == "expect login") {
        // "expect login none" or "expect login saved": whether this device holds a login record.
        const bool saved = Korvex::FileManager::VerifyUserDataMeta();
        if (arguments[0] != "none" && arguments[0] != "saved") throw Failure{"expect login takes none or saved"};
        if (saved != (arguments[0] == "saved")) {
            throw Failure{saved ? "the device holds a login record" : "the device holds no login record"};
        }
    } else if (verb == "remember") {
        state.remembered = DescribeStanding();
        state.rememberedPitchers = DescribePitchers();
    } else if (verb == "expect standing") {
        const std::string now = DescribeStanding();
        if (now != state.remembered) {
            throw Failure{"the match stands at\n  " + now + "\nnot at\n  " + state.remembered};
        }
    } else if (verb == "expect pitchers") {
        const std::string now = DescribePitchers();
        if (now != state.rememberedPitchers) {
            throw Failure{"the pitchers stand at\n  " + now + "\nnot at\n  " + state.rememberedPitchers};
        }
    } else if (verb == "expect order") {
        const std::string name = MyBatterName(Number<int>(arguments[0]));
        if (name.find(arguments[1]) == std::string::npos) {
            std::string order;
            for (int slot = 1; slot <= 9; ++slot) order += " " + std::to_string(slot) + " " + MyBatterName(slot);
            throw Failure{"slot " + arguments[0] + " of the user's batting order holds " + name + ", not " +
                          arguments[1] + "; the order is" + order};
        }
    } else if (verb == "expect camera") {
        ExpectCamera(command, state);
    } else if (verb == "expect landing") {
        ExpectLanding(arguments[0], out);
    } else if (verb == "expect sound") {
        ExpectSound(arguments[0], state);
    } else if (verb == "expect hidden") {
        if (IsOnScreen(arguments[0])) throw Failure{arguments[0] + " is shown"};
    } else if (verb == "expect inside") {
        ExpectInside(arguments[0]);
    } else if (verb == "expect clear") {
        ExpectClear(arguments[0], arguments[1]);
    } else if (verb == "expect readable") {
        if (!state.texts) {
            state.texts = std::make_shared<TextCheck>();
            session.SetFrameWatcher([texts = state.texts] { texts->Observe(); });
        }
        if (!arguments.empty()) state.texts->LookUnder(arguments[0]);
    } else if (verb == "tree") {
        out << World::DescribeTree() << std::flush;
    } else {
        throw Failure{"'" + verb + "' cannot be run"};
    }
}

}  // namespace

void RunScript(const Script& script, Session& session, std::ostream& out) {
    RunState state;
    ListenToSounds(state.heard);
    for (const Command& command : script.commands) {
        try {
            Run(command, session, out, state);
            if (state.missing && !state.missing->Last().empty()) {
                throw Failure{"reached a step of the game not built yet: " + state.missing->Last()};
            }
        } catch (const Failure& failure) {
            throw ScriptError(script.Where(command) + failure.message);
        } catch (const ScriptError& error) {
            throw ScriptError(script.Where(command) + error.what());
        } catch (const std::exception& error) {
            throw ScriptError(script.Where(command) + error.what());
        }
    }
    if (state.texts && !state.texts->Faults().empty()) {
        throw ScriptError(script.file.string() + ": texts: " + state.texts->Summary() + "\n" + state.texts->Faults());
    }
    try {
        session.Finish();
    } catch (const ScriptError& error) {
        throw ScriptError(script.file.string() + ": " + error.what());
    }
}

void GoToMatchSetup(Session& session) {
    std::ostringstream ignored;
    RunScript(
        Script::Parse("account solo\nboot DebugTop\nwait scene DebugTop\nwait state Run\nframes 45\n", "match set-up"),
        session, ignored);
}

void StartMatchFromSetup(Session& session) {
    const std::string toMatch = std::string("tap ") + kSetupDecide + "\nframes 60\ntap \"" + kFirstStarter +
                                "\"\nwait scene " + kMatchScene + "\n";
    std::ostringstream ignored;
    RunScript(Script::Parse(toMatch, "match start"), session, ignored);
}

}  // namespace Testing::Drive
