/*
 * Gives panel code static helpers: guarded setters for widgets and objects, control of the graphs
 * that animate panels, sprite names built from game values, and text, colour and atlas utilities.
 * The setters test their target first, so a caller can pass a missing reference. Some also compare
 * the current value before writing, while others write each time. Ball rotation speed and atlas
 * unloading depend on the data and atlases present at the time of the call.
 */
#include "src/ui/panel/KuiTools.h"

#include <algorithm>

#include "engine/graph/Graph.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteAtlas.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "engine/widgets/draw/SharedSheet.h"
#include "src/data/baseball/PitchInfo.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/statemachine/TweenStateMachineAction.h"

namespace Korvex {

// Built on the first call and shared from then on, so callers may keep the reference. UnloadAtlas
// compares these strings exactly with atlas names.
const std::vector<std::string>& KuiTools::SystemAtlases() {
    static const std::vector<std::string> atlases = {"ButtonAtlas", "CommonAtlas", "PackNewsAtlas"};
    return atlases;
}

void KuiTools::SetEnabled(Ref<Component> behaviour, bool value) {
    if (behaviour && behaviour->IsEnabled() != value) behaviour->SetEnabled(value);
}

void KuiTools::SetActive(Ref<SceneObject> go, bool value) {
    if (go && go->ActiveSelf() != value) go->SetActive(value);
}

// Overwrites the widget's alpha, so one that was half transparent comes back at 1.
void KuiTools::SetActiveFast(Ref<Engine::Widget> widget, bool value) {
    if (widget) widget->SetAlpha(value ? 1.0f : 0.0f);
}

void KuiTools::SetActiveList(const std::vector<Ref<Engine::Widget>>& widgets, bool value) {
    for (const Ref<Engine::Widget>& widget : widgets) SetActive(widget, value);
}

void KuiTools::SetActiveList(const std::vector<Ref<SceneObject>>& objects, bool value) {
    for (const Ref<SceneObject>& object : objects) SetActive(object, value);
}

// A null texture is passed on to the widget; only a missing widget stops the call.
void KuiTools::SetTexture(Ref<Engine::TextureWidget> widget, std::shared_ptr<Engine::Texture> texture) {
    if (widget) widget->SetMainTexture(std::move(texture));
}

void KuiTools::SetLabelText(Ref<Engine::Label> label, const std::string& text) {
    if (label && label->Text() != text) label->SetText(text);
}

void KuiTools::SetSpriteName(Ref<Engine::Sprite> sprite, const std::string& name, bool isPixelPerfect) {
    if (!sprite) return;
    sprite->SetSpriteName(name);
    // Fitting comes after the name is set, so that it works on the new sprite and not the previous
    // one.
    if (isPixelPerfect) sprite->FitContent();
}

void KuiTools::SetAlpha(Ref<Engine::Widget> widget, float alpha) {
    if (widget) widget->SetAlpha(alpha);
}

void KuiTools::SetColor(Ref<Engine::Widget> widget, const Color& color) {
    if (widget) widget->SetColor(color);
}

void KuiTools::SetFillAmount(Ref<Engine::Sprite> sprite, float value) {
    if (sprite) sprite->SetFillAmount(value);
}

void KuiTools::SetProgressValue(Ref<Engine::ProgressBar> bar, float value) {
    if (bar) bar->SetValue(value);
}

void KuiTools::ResetTransform(Ref<SceneObject> transform) {
    if (transform) transform->ResetLocalTransform();
}

void KuiTools::CopyTransformTRS(Ref<SceneObject> source, Ref<SceneObject> destination) {
    if (!source || !destination) return;
    destination->SetPosition(source->Position());
    destination->SetRotation(source->Rotation());
    // The scale is local, so under parents of different scale the two objects can still differ in
    // world size.
    destination->SetLocalScale(source->LocalScale());
}

// Without a parent nothing happens, so this cannot detach an object. The reset follows the
// reparenting so that the cleared local values are relative to the new parent.
void KuiTools::SetParentAndReset(Ref<SceneObject> transform, Ref<SceneObject> parent) {
    if (!transform || !parent) return;
    transform->SetParent(parent);
    ResetTransform(transform);
}

Ref<KuiAnimationPlayer> KuiTools::AddFSMPlayer(Ref<SceneObject> object) {
    return object ? object->GetOrAddComponent<KuiAnimationPlayer>() : Ref<KuiAnimationPlayer>();
}

void KuiTools::PlayFSM(Ref<Engine::Graph> machine) {
    if (machine) machine->SetEnabled(true);
}

void KuiTools::StopFSM(Ref<Engine::Graph> machine) {
    if (machine) machine->SetEnabled(false);
}

void KuiTools::SetActiveFSM(Ref<Engine::Graph> machine, bool value) {
    if (machine) machine->SetEnabled(value);
}

// Switching off first makes the enable a real change even on a machine that is already running.
// The start event goes out last, once the machine is enabled and its tweens have been replayed.
void KuiTools::ReplayFSM(Ref<Engine::Graph> machine) {
    if (!machine) return;
    machine->SetEnabled(false);
    machine->SetEnabled(true);
    ReplayTween(machine);
    machine->SendEvent(Engine::Graph::kStartEvent);
}

// Walks the actions of every state, not just the current one, and picks out the tweens by runtime
// type.
void KuiTools::ReplayTween(Ref<Engine::Graph> machine) {
    if (!machine) return;
    for (const Engine::GraphState& state : machine->States()) {
        for (const std::unique_ptr<Engine::GraphAction>& action : state.actions) {
            if (auto* tween = dynamic_cast<TweenStateMachineAction*>(action.get())) tween->Replay();
        }
    }
}

Ref<Engine::Graph> KuiTools::FindFSM(Ref<SceneObject> object, std::string_view name) {
    if (!object) return nullptr;
    for (const Ref<Engine::Graph>& machine : object->GetComponents<Engine::Graph>()) {
        if (machine && machine->GraphName() == name) return machine;
    }
    return nullptr;
}

// The type does not affect the name. The 0 before the number is literal text, not padding: 7 gives
// ingame_scoreboard_num_07@sprite, but 12 would give ingame_scoreboard_num_012@sprite.
std::string KuiTools::GetNumberSpriteName(NumberSpriteType, int num) {
    return Format("ingame_scoreboard_num_0{0}@sprite", num);
}

std::string KuiTools::GetScoreNumberSpriteName(int value) {
    return Format("common_scoreboard_num_0{0}@sprite", value);
}

// Has neither the literal 0 nor the @sprite suffix of the scoreboard names: 3 gives
// common_icon_ballistic_3.
std::string KuiTools::GetTrajectorySpriteName(int index) {
    return Format("common_icon_ballistic_{0}", index);
}

std::string KuiTools::GetRankIconSpriteName(Baseball::Rank rank) {
    // A disabled rank borrows the icon of G.
    if (rank == Baseball::Rank::DISABLE) rank = Baseball::Rank::G;
    return "common_icon_capability_" + std::string(EnumName(rank));
}

// S to D map to 1 to 5, so B gives common_icon_condition_03@sprite. A value outside the
// enumeration keeps 0.
std::string KuiTools::GetConditionIconSpriteName(ConditionRank rank) {
    int number = 0;
    switch (rank) {
        case ConditionRank::S: number = 1; break;
        case ConditionRank::A: number = 2; break;
        case ConditionRank::B: number = 3; break;
        case ConditionRank::C: number = 4; break;
        case ConditionRank::D: number = 5; break;
    }
    return Format("common_icon_condition_0{0}@sprite", number);
}

// These numbers belong to the sprite names and are not baseball's scoring numbers: the pitcher is
// 9 here, not 1. Any other role keeps 0.
std::string KuiTools::GetPositionIconSpriteName(RoleType type) {
    int number = 0;
    switch (type) {
        case RoleType::First: number = 1; break;
        case RoleType::Second: number = 2; break;
        case RoleType::Third: number = 3; break;
        case RoleType::Short: number = 4; break;
        case RoleType::Left: number = 5; break;
        case RoleType::Center: number = 6; break;
        case RoleType::Right: number = 7; break;
        case RoleType::Catcher: number = 8; break;
        case RoleType::Pitcher: number = 9; break;
        default: break;
    }
    return Format("common_position_icon_0{0}@sprite", number);
}

std::string KuiTools::GetPageButtonOnOffSpriteName(bool value) {
    return std::string("ingame_start_button_page_") + (value ? "on" : "def");
}

// An empty change compares unequal to both marks, so a plain catcher gives (捕), while a pinch
// hitter now in right field gives 打右. A position outside the switch adds no symbol.
std::string KuiTools::GetRoleSymbolText(Baseball::Position position, std::optional<OrderChangeType> orderChangeType) {
    std::string text;
    if (orderChangeType == OrderChangeType::PinchRunner) text += "走";
    if (orderChangeType == OrderChangeType::PinchHitter) text += "打";
    using Baseball::Position;
    switch (position) {
        case Position::CATCHER: text += "捕"; break;
        case Position::FIRST: text += "一"; break;
        case Position::SECOND: text += "二"; break;
        case Position::THIRD: text += "三"; break;
        case Position::SHORT: text += "遊"; break;
        case Position::LEFT: text += "左"; break;
        case Position::CENTER: text += "中"; break;
        case Position::RIGHT: text += "右"; break;
        case Position::DH: text += "指"; break;
        default: break;
    }
    return orderChangeType ? text : "(" + text + ")";
}

// Missing pitch data gives 0, the same as a pitch without spin. From Slow to VeryHigh the number
// falls, from 0.1 to 0.04, so a larger result does not mean a higher speed class.
float KuiTools::GetBallIconRotationSpeed(PitchType type) {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (!data || !data->PitchData()) return 0;
    switch (data->PitchData()->GetPitchParameter(type).RotationSpeed) {
        case PitchBallRotationSpeedType::Zero: return 0;
        case PitchBallRotationSpeedType::Slow: return 0.1f;
        case PitchBallRotationSpeedType::Normal: return 0.075f;
        case PitchBallRotationSpeedType::High: return 0.055f;
        case PitchBallRotationSpeedType::VeryHigh: return 0.04f;
        default: return 0;
    }
}

namespace {

// Writes one to three bytes by the size of the code, which covers everything four hex digits can
// express. For example, 0xE9 becomes C3 A9, and 0x6253 splits into 6, 0x09 and 0x13 and becomes E6
// 89 93.
void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Shifts in four bits per digit, so 00e9 and 00E9 both give 0xE9. One bad character voids the
// whole result. The length is not checked here; the caller passes exactly four characters.
std::optional<uint32_t> ParseHex4(std::string_view digits) {
    uint32_t value = 0;
    for (const char c : digits) {
        value <<= 4;
        if (c >= '0' && c <= '9') {
            value |= static_cast<uint32_t>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            value |= static_cast<uint32_t>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            value |= static_cast<uint32_t>(c - 'A' + 10);
        } else {
            return std::nullopt;
        }
    }
    return value;
}

}  // namespace

std::string KuiTools::ConvertUnicodeToUTF8(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // An escaped quote never reaches this test, because the escape branch below consumes it
        // together with its backslash.
        if (c == '"') break;
        if (c != '\\') {
            out += c;
            continue;
        }
        // Steps onto the character after the backslash; a backslash at the very end has none and
        // ends the text.
        if (++i >= text.size()) break;
        switch (text[i]) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                // Here i stands on the u, so size - i - 1 counts the characters after it. In a
                // six-character text holding one escape, i is 1 and exactly 4 remain. With fewer,
                // the text decoded so far is returned.
                if (text.size() - i - 1 < 4) return out;
                if (const auto code = ParseHex4(text.substr(i + 1, 4))) AppendUtf8(out, *code);
                // Skips the digits even when they did not parse, so a malformed escape adds
                // nothing to the output.
                i += 4;
                break;
            }
            // An unknown escape drops both the backslash and its character.
            default: break;
        }
    }
    return out;
}

// Alpha is the top byte but goes last in the result: 0x80FF4000 gives red 255, green 64, blue 0,
// alpha 128.
Color32 KuiTools::ToColorARBG(uint32_t hexValue) {
    return {static_cast<uint8_t>((hexValue >> 16) & 0xFF), static_cast<uint8_t>((hexValue >> 8) & 0xFF),
            static_cast<uint8_t>(hexValue & 0xFF), static_cast<uint8_t>((hexValue >> 24) & 0xFF)};
}

// The top byte is ignored, so 0xFF8000 gives 255, 128, 0 with alpha 255 whatever stands above it.
Color32 KuiTools::ToColorRBG(uint32_t hexValue) {
    return {static_cast<uint8_t>((hexValue >> 16) & 0xFF), static_cast<uint8_t>((hexValue >> 8) & 0xFF),
            static_cast<uint8_t>(hexValue & 0xFF), 255};
}

// A null name means every known atlas except the system ones. The system test comes first, so
// asking for CommonAtlas by name unloads nothing.
void KuiTools::UnloadAtlas(const std::string* name) {
    // A copy: the list may grow while a picture is let go of.
    const std::vector<std::shared_ptr<Engine::SpriteAtlas>> atlases = Engine::SpriteAtlas::Known();
    for (const std::shared_ptr<Engine::SpriteAtlas>& atlas : atlases) {
        if (std::ranges::find(SystemAtlases(), atlas->Name()) != SystemAtlases().end()) continue;
        if (name && *name != atlas->Name()) continue;
        Engine::SharedSheet::Get().Unload(*atlas);
    }
}

}  // namespace Korvex
