#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/ui/widgets/bundles/AssetLoader.h"

namespace Korvex {

/// Loads a list of bundle files under its root in the frame after `Load`, and asks the user what to do when a file
/// fails: a download that timed out starts the same list again, any other failure returns to the title.
class InGameCharacterManager::InGameAssetLoader : public AssetLoader {
public:
    /// The files to load, from the next frame on.
    void Load(std::vector<std::string> paths);

protected:
    void OnFailed(Network::ErrorCode errorCode) override;
    /// Starts the stored list under `root` when a load is wanted.
    void StartRequested(std::string_view root);

    std::vector<std::string> m_loadPaths;
    bool m_request = false;

    REFLECT(InGameAssetLoader, AssetLoader)
};

/// The players' and the shared animator controllers.
class InGameCharacterManager::InGameAnimatorAssetLoader final : public InGameCharacterManager::InGameAssetLoader {
public:
    static constexpr std::string_view ASSET_BUNDLE_PREFIX = "avatar/animatorcontroller";

    /// The bundle of an animator controller file: the prefix, then the name without ".controller".
    static std::string GetAssetBundleName(std::string_view assetName);

protected:
    void OnFrame() override { StartRequested(ASSET_BUNDLE_PREFIX); }

    REFLECT(InGameAnimatorAssetLoader, InGameAssetLoader)
};

/// Avatar parts, under "Avatar".
class InGameCharacterManager::InGameAvatarAssetLoader final : public InGameCharacterManager::InGameAssetLoader {
protected:
    void OnFrame() override { StartRequested("Avatar"); }

    REFLECT(InGameAvatarAssetLoader, InGameAssetLoader)
};

/// The quest modes' pitching machine.
class InGameCharacterManager::PitchingMachineAssetLoader final : public InGameCharacterManager::InGameAssetLoader {
public:
    static constexpr std::string_view MACHINE_BUNDLE_PREFIX = "InGame/Models/Quest/Minigame/Machine";

protected:
    void OnFrame() override { StartRequested(MACHINE_BUNDLE_PREFIX); }

    REFLECT(PitchingMachineAssetLoader, InGameAssetLoader)
};

}  // namespace Korvex
