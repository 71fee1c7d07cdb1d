#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "src/Prelude.h"

namespace Engine {
class AnimatorController;
}

namespace Korvex {

class GameCharacterController;

/// A movie of the tutorial match: cuts in play order, each of which hands cameras, the ball, match characters and
/// interface effects over to animation controllers for a while. Built into the game.
class OpeningMovieData final : public Engine::Asset {
public:
    NESTED_ENUM(OpeningObjectType, int, Camera = 1, MayaCamera = 2, Ball = 5, Batter = 10, Offense = 11, Pithcer = 20,
                Catcher = 21, Defense = 22, MainUmpire = 30, Umpire = 31, Coacher = 40, Effect = 100, Event = 900)
    /// The side of the tutorial match that a cut shows, as the lessons name it.
    NESTED_ENUM(SideType, int, None = 0, Offense = 1, Defense = 2)

    struct CutSceneOption {
        /// Seconds; 0 or less lasts as long as the cut's longest clip or effect.
        float Time = 0;
        bool UseBgm = false;
        SideType Side = SideType::None;
        bool UseAudience = false;
        bool UseCameraFlash = false;

        REFLECT_RECORD(CutSceneOption, void, Time, UseBgm, Side, UseAudience, UseCameraFlash)
    };

    /// One thing a cut animates. While a cut runs it remembers what it took over, so that `Reset` can give it back.
    struct OpeningObject {
        OpeningObjectType Type = OpeningObjectType::Camera;
        /// The names are of the tutorial stadium's own bundle and asset.
        bool EveryStadium = false;
        std::string m_AssetBundleName;
        std::string m_AssetName;
        /// A face controller from the same bundle, for a character.
        std::string FaceAssetName;

        /// The stored names, mapped to the tutorial stadium when `EveryStadium` is set. Worked out on first use and
        /// kept: the stadium of that use holds from then on.
        const std::string& GetAssetBundleName();
        const std::string& GetAssetName();

        /// Takes the character over: shows and activates it, and plays `rac` on it.
        void SetupAvatarController(Ref<GameCharacterController> controller,
                                   std::shared_ptr<Engine::AnimatorController> rac);
        /// Plays `rac` on the character's face, when the object names a face and the character has one.
        void SetFaceAnimator(std::shared_ptr<Engine::AnimatorController> rac);
        void SetupInstantiateRoot(Ref<SceneObject> root) { m_InstantiateRoot = std::move(root); }
        void SetAttachComponent(Ref<Component> component) { m_AttachComponent = std::move(component); }
        void SetNotDestroy() { m_IsNotDestroy = true; }
        bool IsNotDestroy() const { return m_IsNotDestroy; }
        const Ref<SceneObject>& InstantiateRoot() const { return m_InstantiateRoot; }
        const Ref<GameCharacterController>& AvatarController() const { return m_AvatarController; }
        /// At the end of the cut: gives back what was taken over and destroys what was made for it.
        void Reset();

        std::string m_CachedAssetBundleName;
        std::string m_CachedAssetName;
        bool m_IsNotDestroy = false;
        Ref<SceneObject> m_InstantiateRoot;
        Ref<Component> m_AttachComponent;
        Ref<GameCharacterController> m_AvatarController;
        bool m_IsCharacterHidden = false;
        bool m_IsCharacterActive = true;
        std::shared_ptr<Engine::AnimatorController> m_RuntimeAnimatorController_bk;
        bool m_IsFaceAnimatorEnabled = false;
        std::shared_ptr<Engine::AnimatorController> m_FaceRuntimeAnimatorController_bk;

        REFLECT_RECORD(OpeningObject, void, Type, EveryStadium, m_AssetBundleName, m_AssetName, FaceAssetName)
    };

    struct CutSceneData {
        std::vector<OpeningObject> Objects;
        CutSceneOption Option;

        /// Whether an object of the cut resolves to that bundle.
        bool IsAnyAssetBundleName(const std::string& assetBundleName);

        REFLECT_RECORD(CutSceneData, void, Objects, Option)
    };

    std::vector<CutSceneData>& CutSceneDataList() { return m_CutSceneDataList; }

    std::vector<CutSceneData> m_CutSceneDataList;

    REFLECT(OpeningMovieData, Engine::Asset, m_CutSceneDataList)
};

}  // namespace Korvex
