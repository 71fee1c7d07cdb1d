#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/data/baseball/BaseballEnums.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/baseball/PitchType.h"
#include "src/ui/panel/AnimationArgs.h"

namespace Engine {
class Graph;
class Label;
class ProgressBar;
class Sprite;
class Texture;
class TextureWidget;
class Widget;
}  // namespace Engine

namespace Korvex {

class KuiAnimationPlayer;

/// The condition of a player, best first.
NAMED_ENUM(ConditionRank, int, S, A, B, C, D)

/// Widget setters that ignore what does not exist and leave unchanged values alone, sprite names of common icons, and
/// the small operations on the graphs that animate panels.
class KuiTools {
public:
    NESTED_ENUM(NumberSpriteType, int, Normal)

    /// The atlases that `UnloadAtlas` never unloads.
    static const std::vector<std::string>& SystemAtlases();

    // Setters and activation

    static void SetEnabled(Ref<Component> behaviour, bool value);
    /// Through the object's own flag, only when it differs.
    static void SetActive(Ref<SceneObject> go, bool value);
    template <class T>
    static void SetActive(const Ref<T>& comp, bool value) {
        if (comp) SetActive(Ref<SceneObject>(comp->Object()), value);
    }
    /// Alpha 1 or 0; nothing is activated.
    static void SetActiveFast(Ref<Engine::Widget> widget, bool value);
    static void SetActiveList(const std::vector<Ref<Engine::Widget>>& widgets, bool value);
    static void SetActiveList(const std::vector<Ref<SceneObject>>& objects, bool value);
    static void SetTexture(Ref<Engine::TextureWidget> widget, std::shared_ptr<Engine::Texture> texture);
    static void SetLabelText(Ref<Engine::Label> label, const std::string& text);
    static void SetSpriteName(Ref<Engine::Sprite> sprite, const std::string& name, bool isPixelPerfect = false);
    static void SetAlpha(Ref<Engine::Widget> widget, float alpha);
    static void SetColor(Ref<Engine::Widget> widget, const Color& color);
    static void SetFillAmount(Ref<Engine::Sprite> sprite, float value);
    static void SetProgressValue(Ref<Engine::ProgressBar> bar, float value);
    template <class T>
    static T GetFromList(const std::vector<T>* list, int index) {
        if (!list || index < 0 || index >= static_cast<int>(list->size())) return T();
        return (*list)[static_cast<size_t>(index)];
    }

    // Transforms

    static void ResetTransform(Ref<SceneObject> transform);
    /// World position and rotation, and the local scale.
    static void CopyTransformTRS(Ref<SceneObject> source, Ref<SceneObject> destination);
    static void SetParentAndReset(Ref<SceneObject> transform, Ref<SceneObject> parent);

    // Graphs

    /// The object's own player, added when it has none.
    static Ref<KuiAnimationPlayer> AddFSMPlayer(Ref<SceneObject> object);
    static void PlayFSM(Ref<Engine::Graph> machine);
    static void StopFSM(Ref<Engine::Graph> machine);
    static void SetActiveFSM(Ref<Engine::Graph> machine, bool value);
    /// Restarts the machine on "START", its tweens killed first.
    static void ReplayFSM(Ref<Engine::Graph> machine);
    static void ReplayTween(Ref<Engine::Graph> machine);
    /// The first machine of that name on the object itself.
    static Ref<Engine::Graph> FindFSM(Ref<SceneObject> object, std::string_view name);

    /// Each sets the variable when there is one.
    static void SetVector3Variable(Vector3* variable, const Vector3& value) {
        if (variable) *variable = value;
    }
    static void SetStringVariable(std::string* variable, const std::string& value) {
        if (variable) *variable = value;
    }
    static void SetTextureVariable(std::shared_ptr<Engine::Texture>* variable, std::shared_ptr<Engine::Texture> value) {
        if (variable) *variable = std::move(value);
    }

    /// An argument table from alternating keys and values.
    template <class... Args>
    static AnimationArgs Hash(Args&&... args) {
        AnimationArgs table;
        Detail::AddPairs(table, std::forward<Args>(args)...);
        return table;
    }

    // Sprite names and texts

    static std::string GetNumberSpriteName(NumberSpriteType type, int num);
    static std::string GetScoreNumberSpriteName(int value);
    static std::string GetTrajectorySpriteName(int index);
    static std::string GetRankIconSpriteName(Baseball::Rank rank);
    static std::string GetConditionIconSpriteName(ConditionRank rank);
    static std::string GetPositionIconSpriteName(RoleType type);
    static std::string GetPageButtonOnOffSpriteName(bool value);
    /// The position's symbol, after the mark of a pinch hitter or runner; in parentheses when no change is given.
    static std::string GetRoleSymbolText(Baseball::Position position,
                                         std::optional<OrderChangeType> orderChangeType = std::nullopt);
    static float GetBallIconRotationSpeed(PitchType type);
    /// Reads a quoted text's escapes up to the first unescaped double quote.
    static std::string ConvertUnicodeToUTF8(std::string_view text);

    // Colours

    /// From 0xAARRGGBB.
    static Color32 ToColorARBG(uint32_t hexValue);
    /// From 0xRRGGBB, opaque.
    static Color32 ToColorRBG(uint32_t hexValue);

    static void UnloadAtlas(const std::string* name);
};

}  // namespace Korvex
