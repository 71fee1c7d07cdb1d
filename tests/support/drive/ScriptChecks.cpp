/*
 * Checks what the running game shows, plays and where things stand, on behalf of a script's
 * commands. Most functions find an object, or its rectangle on the screen, by a path, return
 * silently when the expectation holds, and otherwise throw a Failure that tells what was found.
 * The sound and camera checks also lean on what RunState gathered before: ExpectSound uses up a
 * list of clip names such as ListenToSounds fills, and the first ExpectCamera for a name sets the
 * pose that later ones compare with. Reading or saving the picture itself is skipped when CanLook
 * is false, so those commands then pass without looking.
 */
#include <utf8.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>

#include "engine/audio/AudioPlayer.h"
#include "engine/base/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/display/Display.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/text/TextLayout.h"
#include "src/audio/SoundId.h"
#include "src/audio/SoundManager.h"
#include "src/audio/table/SoundTableData.h"
#include "src/avatar/AvatarConstants.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/teams/CurrentPlayers.h"
#include "src/ui/panel/KuiParts.h"
#include "src/ui/widgets/bundles/AppUITexture.h"
#include "tests/support/drive/ScreenLook.h"
#include "tests/support/drive/ScriptCommands.h"

namespace Testing::Drive::ScriptCommands {

using namespace Engine;

void ExpectText(const std::string& path, const std::string& written) {
    // A script's line holds no line break: the two characters backslash and n stand for one.
    std::string expected;
    // Written as A\nB, four characters, the text becomes A, a line break and B: the pair matches
    // at index 1, and copying goes on at index 3.
    for (size_t i = 0; i < written.size(); ++i) {
        // Near the end compare takes only what is left, so a lone backslash as the last character
        // does not match and is kept as it stands.
        if (written.compare(i, 2, "\\n") == 0) {
            expected += '\n';
            // Steps onto the n, which the loop's own increment then passes; without this the
            // letter would be copied after the line break.
            ++i;
        } else {
            expected += written[i];
        }
    }
    const Ref<Label> label = FindOrFail(path)->GetComponent<Label>();
    if (!label) {
        throw Failure{path + " has no label"};
    }
    // The label's raw text is compared, with whatever markup it holds, whereas ExpectLines parses
    // the markup first.
    if (label->Text() != expected) {
        throw Failure{path + " shows \"" + label->Text() + "\", not \"" + expected + "\""};
    }
}

/// The label at `path` breaks its text into these lines, joined by "/", as it prints them (the label's own markup is
/// left out).
void ExpectLines(const std::string& path, const std::string& expected) {
    const Ref<Label> label = FindOrFail(path)->GetComponent<Label>();
    if (!label) throw Failure{path + " has no label"};
    // The parsed characters, not the raw bytes, give the index for CharacterRect below, so both
    // must count the same characters.
    const StyledText styled = ParseText(label->Text(), true);
    std::string lines;
    float row = 0;
    // Finds the line breaks from where the characters were laid out: a character whose top differs
    // from that of the one before it begins a new line. Breaks made by wrapping are thus seen as
    // well as written ones.
    for (size_t i = 0; i < styled.chars.size(); ++i) {
        // A written line break prints nothing, and a blank line leaves no trace: AB, two breaks
        // and C give "AB/C", with one slash.
        if (styled.chars[i].code == U'\n') continue;
        const float top = label->CharacterRect(i).y;
        // The test for an empty result keeps a slash from the front, since row starts at 0 and the
        // first character's top may be anything. The exact comparison of floats relies on the
        // characters of a line sharing one top.
        if (!lines.empty() && top != row) lines += '/';
        row = top;
        utf8::append(styled.chars[i].code, std::back_inserter(lines));
    }
    if (lines != expected) throw Failure{path + " prints \"" + lines + "\", not \"" + expected + "\""};
}

// One exact match is enough. The texts gathered on the way serve only the failure message, and a
// backslash with n is not turned into a line break here as ExpectText does.
void ExpectShown(const std::string& path, const std::string& expected) {
    std::string seen;
    for (const Ref<Label>& label : FindOrFail(path)->GetComponentsInChildren<Label>()) {
        if (label->Text() == expected) return;
        if (!label->Text().empty()) seen += (seen.empty() ? "" : ", ") + ("\"" + label->Text() + "\"");
    }
    throw Failure{"no label under " + path + " shows \"" + expected + "\"; they show " + seen};
}

// The object at the path must itself be found; only the text may be missing. The failure names the
// label that shows the text, which may lie well below the given path.
void ExpectNotShown(const std::string& path, const std::string& unexpected) {
    for (const Ref<Label>& label : FindOrFail(path)->GetComponentsInChildren<Label>()) {
        if (label->Text() == unexpected) throw Failure{label->Object().Path() + " shows \"" + unexpected + "\""};
    }
}

/// The bundle picture at `path` names `expected` and has finished loading.
void ExpectPicture(const std::string& path, const std::string& expected) {
    const Ref<Korvex::AppUITexture> picture = FindOrFail(path)->GetComponent<Korvex::AppUITexture>();
    if (!picture) throw Failure{path + " shows no bundle picture"};
    // The name is compared before the loading state, so a wrong picture is reported as wrong even
    // while it loads.
    if (picture->AssetName() != expected) {
        throw Failure{path + " shows \"" + picture->AssetName() + "\", not \"" + expected + "\""};
    }
    if (picture->GetState() != Korvex::AppUITexture::State::Idle) throw Failure{path + " is still loading"};
}

void ExpectSprite(const std::string& path, const std::string& expected) {
    const Ref<Engine::Sprite> sprite = FindOrFail(path)->GetComponent<Engine::Sprite>();
    if (!sprite) throw Failure{path + " has no sprite"};
    // The right name is not enough: a sprite that is switched off or faded to an alpha of 0 fails
    // before its name is compared.
    if (!sprite->IsVisible() || sprite->FinalAlpha() <= 0) throw Failure{path + " is hidden"};
    if (sprite->SpriteName() != expected) {
        throw Failure{path + " shows \"" + sprite->SpriteName() + "\", not \"" + expected + "\""};
    }
}

// Counts direct children by their own active flag. Three children with one switched off make 2
// rows; deeper descendants do not count, and an inactive parent does not lower the number.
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
        // A slot holds content as soon as one of its direct children is active.
        for (int i = 0; i < slot->Object().ChildCount(); ++i) holds = holds || slot->Object().Child(i)->ActiveSelf();
        shown += visible ? 1 : 0;
        // Fails in both directions: a slot in view that is empty, and a slot out of view that
        // still holds content.
        if (visible != holds) {
            throw Failure{Engine::Format("a slot under {0} that is {1} {2} content", path,
                                         visible ? "in view" : "out of view", holds ? "holds" : "lacks")};
        }
    }
    // Without this the check would pass for an object that has no slots, or whose slots are all
    // out of view and empty.
    if (shown == 0) throw Failure{path + " shows no lazy slot"};
}

void ExpectInside(const std::string& path) {
    const std::optional<Rect> rect = ScreenRectOf(path);
    if (!rect) throw Failure{path + " is not drawn"};
    // Within the depth that its camera draws, too: a widget before the near plane or beyond the far one is clipped.
    const Ref<SceneObject> object = SceneObject::FindInScenes(path);
    const Ref<Camera> camera = Camera::ForLayer(object->Layer());
    const Ref<Widget> widget = object->GetComponent<Widget>();
    // The depth is judged at the widget's centre, as the distance ahead of the camera that draws
    // the object's layer.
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
    // On a screen 1280 wide, a right edge at 1280.4 passes and one at 1280.6 fails; a left edge at
    // exactly -0.5 still passes.
    if (rect->XMin() < -kSlack || rect->YMin() < -kSlack || rect->XMax() > width + kSlack ||
        rect->YMax() > height + kSlack) {
        std::ostringstream message;
        message << path << " is drawn from (" << rect->XMin() << ", " << rect->YMin() << ") to (" << rect->XMax()
                << ", " << rect->YMax() << "), beyond the " << width << " by " << height << " screen";
        throw Failure{message.str()};
    }
}

// Both widgets must be drawn: a hidden one fails the check rather than counting as apart.
void ExpectApart(const std::string& first, const std::string& second) {
    const std::optional<Rect> a = ScreenRectOf(first);
    if (!a) throw Failure{first + " is not drawn"};
    const std::optional<Rect> b = ScreenRectOf(second);
    if (!b) throw Failure{second + " is not drawn"};
    // The smaller right edge less the larger left edge: spans 0 to 100 and 90 to 200 overlap by
    // 10, while 0 to 100 and 120 to 200 give -20, a gap. The height works the same way.
    const float width = std::min(a->XMax(), b->XMax()) - std::max(a->XMin(), b->XMin());
    const float height = std::min(a->YMax(), b->YMax()) - std::max(a->YMin(), b->YMin());
    // Rectangles overlap only when both measures are positive, so widgets that merely share an
    // edge, with a measure of 0, pass.
    if (width > 0 && height > 0) {
        std::ostringstream message;
        message << first << ", drawn from (" << a->XMin() << ", " << a->YMin() << ") to (" << a->XMax() << ", "
                << a->YMax() << "), and " << second << ", from (" << b->XMin() << ", " << b->YMin() << ") to ("
                << b->XMax() << ", " << b->YMax() << "), overlap by " << width << " by " << height << " pixels";
        throw Failure{message.str()};
    }
}

// Compares the two rectangles as drawn on the screen, so the inner widget need not be a child of
// the outer one. Equal rectangles pass.
void ExpectWithin(const std::string& inner, const std::string& outer) {
    const std::optional<Rect> a = ScreenRectOf(inner);
    if (!a) throw Failure{inner + " is not drawn"};
    const std::optional<Rect> b = ScreenRectOf(outer);
    if (!b) throw Failure{outer + " is not drawn"};
    // Half a pixel of slack for the rounding of the corners' projection.
    constexpr float kSlack = 0.5f;
    if (a->XMin() < b->XMin() - kSlack || a->YMin() < b->YMin() - kSlack || a->XMax() > b->XMax() + kSlack ||
        a->YMax() > b->YMax() + kSlack) {
        std::ostringstream message;
        message << inner << ", drawn from (" << a->XMin() << ", " << a->YMin() << ") to (" << a->XMax() << ", "
                << a->YMax() << "), leaves " << outer << ", from (" << b->XMin() << ", " << b->YMin() << ") to ("
                << b->XMax() << ", " << b->YMax() << ")";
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
    // Has to come before the choice below, which takes anything other than "pitcher" to mean the
    // batter.
    if (who != "pitcher" && who != "batter") throw Failure{"'" + who + "' is neither pitcher nor batter"};
    const Ref<GameCharacterController> player =
        who == "pitcher" ? Korvex::CurrentPlayers::PitcherController() : Korvex::CurrentPlayers::BatterController();
    if (!player) throw Failure{"the match has no " + who};
    const Ref<Korvex::InGameCameraController> cameras = Korvex::InGameCameraController::I();
    const Ref<Camera> camera = cameras ? cameras->CurrentCamera() : nullptr;
    if (!camera) throw Failure{"the match shows no camera"};
    const Ref<Korvex::GameCharacterAvatar> avatar = player->MyAvatar();
    // Head and hips come from the avatar's bones, the feet from the position of the player's own
    // object. Without an avatar the first two are null, and the loop reports the missing head.
    const std::pair<const char*, Ref<SceneObject>> points[] = {
        {"head", avatar ? avatar->GetBone(KorvexBodyBones::Head) : nullptr},
        {"hips", avatar ? avatar->GetBone(KorvexBodyBones::Hips) : nullptr},
        {"feet", Ref<SceneObject>(player->Object())},
    };
    for (const auto& [name, point] : points) {
        if (!point) throw Failure{"the " + who + " has no " + name};
        const Vector3 pixel = camera->WorldToScreenPoint(point->Position());
        // A point behind the camera can still project to a pixel inside the rectangle, so only
        // points ahead of it, with a positive z, count as covered.
        if (pixel.z > 0 && rect->Contains(Vector3(pixel.x, pixel.y, 0))) {
            std::ostringstream message;
            message << path << ", drawn from (" << rect->XMin() << ", " << rect->YMin() << ") to (" << rect->XMax()
                    << ", " << rect->YMax() << "), covers the " << who << "'s " << name << " at (" << pixel.x << ", "
                    << pixel.y << ")";
            throw Failure{message.str()};
        }
    }
}

// When CanLook is false it returns before making folders, so neither a folder nor a picture is
// left behind.
void Screenshot(const std::filesystem::path& file) {
    if (!CanLook()) return;
    // A bare file name has no parent, and create_directories is then not called with an empty
    // path.
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    Display::SaveScreenshot(file);
}

// Takes exactly '#' and six hex digits of either case, and makes the colour opaque: #ff8000 gives
// 255, 128, 0 with alpha 255.
Color32 ParseColour(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') {
        throw Failure{"'" + text + "' is not a colour of the form #rrggbb"};
    }
    const auto channel = [&text](size_t at) {
        uint8_t value = 0;
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + at + 2, value, 16);
        // from_chars stops without an error at the first character that is no digit, so for "1g"
        // it yields 1; comparing the end rejects such a half-read pair.
        if (error != std::errc() || end != text.data() + at + 2) {
            throw Failure{"'" + text + "' is not a colour of the form #rrggbb"};
        }
        return value;
    };
    return Color32{channel(1), channel(3), channel(5), 255};
}

/// The pixel at (x, y) of the virtual screen, counted from the bottom left, is within `tolerance` of the colour in
/// every channel. With a path first, (x, y) count from the middle of that widget as it is drawn, right and up, so that
/// a check of a panel that follows a player holds wherever he stands.
void ExpectPixel(const std::vector<std::string>& arguments) {
    // The two forms are told apart by the fourth argument. In "Panel 10 20 #ffffff" it is the
    // colour, so a path comes first; in "10 20 #ffffff 8" it is the tolerance, so the numbers come
    // first.
    const bool fromWidget = arguments.size() > 3 && !arguments[3].empty() && arguments[3][0] == '#';
    const size_t at = fromWidget ? 1 : 0;
    int x = Number<int>(arguments[at]);
    int y = Number<int>(arguments[at + 1]);
    const Color32 expected = ParseColour(arguments[at + 2]);
    // With no tolerance given, each channel may be off by 24.
    const int tolerance = arguments.size() > at + 3 ? Number<int>(arguments[at + 3]) : 24;
    const std::string where =
        (fromWidget ? arguments[0] + " " : std::string()) + "(" + arguments[at] + ", " + arguments[at + 1] + ")";
    if (fromWidget) {
        // Laid out with no display too: a hidden widget fails either way.
        const std::optional<Rect> rect = ScreenRectOf(arguments[0]);
        if (!rect) throw Failure{arguments[0] + " is not drawn"};
        // The middle is rounded down to a whole pixel before the offset is added: a middle of
        // (640.5, 360) with the offset (-10, 5) gives the pixel (630, 365).
        x += static_cast<int>(std::floor(rect->Center().x));
        y += static_cast<int>(std::floor(rect->Center().y));
    }
    // Comes after the arguments are parsed and the widget is found, so a malformed number or
    // colour fails even where no picture can be read.
    if (!CanLook()) return;
    const Image image = Display::Capture();
    // The offset from a widget may lead off the screen, so the range is checked before the image
    // is read. The largest valid x is the width less one.
    if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height()) {
        throw Failure{"the pixel " + where + " is off the screen"};
    }
    const Color32 found = image.At(x, y);
    // A difference equal to the tolerance passes: with 24, an expected 100 accepts 124 and refuses
    // 125.
    const auto off = [tolerance](uint8_t a, uint8_t b) { return std::abs(int{a} - int{b}) > tolerance; };
    if (off(found.r, expected.r) || off(found.g, expected.g) || off(found.b, expected.b)) {
        // Room for '#', six digits and the closing null.
        char shown[8];
        std::snprintf(shown, sizeof shown, "#%02x%02x%02x", found.r, found.g, found.b);
        throw Failure{"the pixel " + where + " is " + shown + ", not " + arguments[at + 2]};
    }
}

/// The clip that a sound such as "UISE.Button2" plays, by the sound table.
std::string ClipOfSound(const std::string& name) {
    using namespace Korvex::SoundId;
    // The first dot divides the name: "UISE.Button2" gives the kind UISE and the member Button2.
    const size_t dot = name.find('.');
    if (dot == std::string::npos) throw Failure{"a sound is named as Kind.Member, not " + name};
    const std::string kind = name.substr(0, dot);
    const std::string member = name.substr(dot + 1);
    // Looks a member up by name in the enum Id. Nothing in the arguments tells the type, so the
    // calls below must name it through operator().
    const auto find = [&]<class Id>() -> std::optional<int64_t> {
        for (const EnumInfo::Member& entry : EnumInfoOf<Id>().Members()) {
            if (entry.name == member) return entry.value;
        }
        return std::nullopt;
    };
    // Stays empty for an unknown kind as well as for an unknown member, and both end in the same
    // failure. A new kind of sound needs its own line here.
    std::optional<int64_t> value;
    if (kind == "UISE") value = find.operator()<UISE>();
    if (kind == "InGameMatch") value = find.operator()<InGameMatch>();
    if (kind == "Jingle") value = find.operator()<Jingle>();
    if (kind == "InGame") value = find.operator()<InGame>();
    if (kind == "Quest") value = find.operator()<Quest>();
    if (!value) throw Failure{"no sound is called " + name};
    const Korvex::Ref<Korvex::SoundManager> sound = Korvex::SoundManager::I();
    // A missing sound manager or table is carried on as null and reported below as a sound without
    // a file.
    const std::shared_ptr<Korvex::SoundTableData> table = sound ? sound->soundTableData() : nullptr;
    const std::optional<int> file = table ? table->GetSoundFileId(static_cast<int>(*value)) : std::nullopt;
    if (!file) throw Failure{"the sound table has no file for " + name};
    // The clip's name is taken to be the file's number in decimal, and this string is what
    // ExpectSound seeks among the names heard.
    return std::to_string(*file);
}

/// The sound started since the last check; the next check hears only what starts after this one.
void ExpectSound(const std::string& name, RunState& state) {
    // Resolved before the list is touched, so a misnamed sound throws and leaves what was heard in
    // place.
    const std::string clip = ClipOfSound(name);
    std::vector<std::string>& heard = *state.heard;
    const bool found = std::ranges::find(heard, clip) != heard.end();
    // Empties the whole list whether or not the sound was found, so of two sounds started since
    // the last check only one can be checked.
    heard.clear();
    if (!found) throw Failure{name + " has not sounded"};
}

// Adds a handler that notes the clip's name whenever an audio player starts. It holds the list
// weakly: the caller must keep the list alive, and once the list is gone the handler does nothing.
void ListenToSounds(const std::shared_ptr<std::vector<std::string>>& heard) {
    const std::weak_ptr<std::vector<std::string>> weak = heard;
    Engine::AudioPlayer::Started().Add([weak](const Engine::AudioPlayer& player) {
        if (const std::shared_ptr<std::vector<std::string>> clips = weak.lock()) {
            // A player without a clip is noted as an empty name rather than skipped.
            clips->push_back(player.Clip() ? player.Clip()->Name() : std::string());
        }
    });
}

namespace {

std::string Describe(const Vector3& v) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(2) << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return text.str();
}

}  // namespace

/// The match shows the picture of the camera `expected`, and the camera stands where it stood at the first check of
/// it: a camera that a play moved about is back in place.
void ExpectCamera(const Command& command, RunState& state) {
    using Korvex::InGameCameraController;
    const std::string& expected = command.arguments[0];
    const Ref<InGameCameraController> cameras = InGameCameraController::I();
    const Ref<Camera> camera = cameras ? cameras->CurrentCamera() : nullptr;
    if (!camera) throw Failure{"the match shows no camera"};
    const SceneObject& object = camera->Object();
    // The camera must be enabled and its object active along with its parents; the right name on a
    // camera that is switched off still fails.
    const bool isOn = object.ActiveInHierarchy() && camera->IsEnabled();
    if (object.Name() != expected || !isOn) {
        throw Failure{"the match shows the camera " + object.Name() + (isOn ? "" : " (switched off)") + ", not " +
                      expected};
    }
    // The script line is kept with the pose so that a later failure can say which check set it.
    const CameraPose now{object.Position(), object.Forward(), command.line};
    // try_emplace leaves an existing pose alone, so the reference stays that of the first check
    // and small shifts cannot add up: after moves of 0.008 and 0.008 the third check measures
    // 0.016 and fails.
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

/// The batted ball in play comes down on `side` of the line from home plate to centre field: "left" toward third base,
/// "right" toward first. The field's forward axis is +z, and left field lies at negative x.
void ExpectLanding(const std::string& side, std::ostream& out) {
    using namespace Korvex;
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    const Ref<BattingBallBehaviour> ball = field && field->IsExistBall() ? field->Ball() : nullptr;
    if (!ball) throw Failure{"no batted ball is in play"};
    // Taken relative to home plate, so the sign of x alone tells the side.
    const Vector3 landing = ball->PredictionFallPoint() - field->GetBasePoint(BaseType::Home);
    // The angle from the +z axis, positive to the right. A landing at x -30 and z 40 gives -36.9,
    // reported as 50.00 m and 36.9 degrees to the left; height plays no part.
    const float degrees = std::atan2(landing.x, landing.z) * 180.0F / 3.1415927F;
    // Exactly on the line the side is empty, which matches neither "left" nor "right", so the
    // check fails.
    const std::string found = landing.x < 0 ? "left" : landing.x > 0 ? "right" : "";
    std::ostringstream where;
    where << "the ball comes down " << std::fixed << std::setprecision(2) << std::hypot(landing.x, landing.z)
          << " m from home plate, " << std::setprecision(1) << std::fabs(degrees) << " degrees "
          << (found.empty() ? "off: on the line to centre field" : "to the " + found);
    // Printed before the comparison, so the landing point is in the output whether the check
    // passes or fails.
    out << "landing: " << where.str() << std::endl;
    if (found != side) throw Failure{where.str() + ", not to the " + side};
}

}  // namespace Testing::Drive::ScriptCommands
