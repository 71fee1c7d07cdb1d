#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "src/Prelude.h"
#include "src/platform/assets/AssetBundleManager.h"

namespace Engine {
class AnimatorController;
}

namespace Korvex {

/// The names and bundles of the movies of a new user's first match.
class OpeningMovieHelper {
public:
    static constexpr const char* kFieldEffectBundle = "Effects/ef-Opening";

    /// The asset of that bundle, if the bundle is held; the extension is only a reminder of the kind.
    template <class T>
    static Engine::Loaded<T> LoadAsset(std::string_view assetBundleName, std::string_view assetName,
                                       std::string_view /*extension*/) {
        const Ref<AssetBundleManager> bundles = AssetBundleManager::I();
        return bundles ? bundles->Get<T>(assetBundleName, assetName) : Engine::Loaded<T>();
    }

    /// The longest clip of the controller; 0 without one.
    static float GetClipLength(const std::shared_ptr<Engine::AnimatorController>& rac);
    /// The longest clip of the object's own animator, or else of the first active animator below it with a controller.
    static float GetAnimatorTime(const Ref<SceneObject>& obj);

    /// "{name}/stg_NN" and "stg_NN_{name}" of the tutorial stadium NN.
    static std::string GetFieldAssetBundleName(std::string_view name);
    static std::string GetFieldAssetName(std::string_view name);
    static std::string GetFieldEffectAssetBundleName() { return GetFieldAssetBundleName(kFieldEffectBundle); }

    /// Requests the bundles of the movies' cuts with the scene's other bundles.
    static void OpeningAssetBundleLoad();
};

}  // namespace Korvex
