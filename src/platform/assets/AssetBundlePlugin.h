#pragma once

#include "src/platform/assets/AssetBundleTypes.h"

namespace Korvex {

/// Points the bundle system at the image host, and loads the manifest while the game boots.
class AssetBundlePlugin final : public Component {
public:
    /// Runs `success` once the manifest is there, showing the download screen and offering retries meanwhile.
    static void LoadAsyncVersionManifest(Action success);
    /// Whether a load that failed with this code is worth another try.
    static bool IsRetryable(Network::ErrorCode code);

protected:
    void OnStarted() override;

    REFLECT(AssetBundlePlugin, Component)
};

}  // namespace Korvex
