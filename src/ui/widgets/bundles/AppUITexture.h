#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/widgets/TextureWidget.h"
#include "src/Prelude.h"

namespace Korvex {

class UIAssetLoading;

/// A texture widget whose picture comes from a bundle. Naming a loaded asset shows it from the next frame on; an
/// asynchronous request shows a spinner meanwhile. Of the requests waiting while a load runs only the newest is served,
/// a time-out is retried once, and the widget gives back its hold on the bundle before its next load and when it goes.
class AppUITexture final : public Engine::TextureWidget {
public:
    NESTED_ENUM(State, int, Idle, Requesting)

    struct Request {
        std::string assetBundleName;
        std::string assetName;
        Action onComplete;
        bool timeOutRetryFlag = false;
    };

    /// Shown once another part of the game has loaded it; starts no load.
    void SetAssetBundle(const std::string& assetBundleName, const std::string& asset);
    void SetAssetName(const std::string& assetName);
    /// `onComplete` runs when the request ends, after a failure that is not retried too. The same names again call it
    /// at once.
    void SetAssetBundleAsync(const std::string& assetBundleName, const std::string& assetName, Action onComplete = {},
                             bool timeOutRetry = true);
    void SetTexture(std::shared_ptr<Engine::Texture> texture);
    void CreateIndicator();
    void HideIndicator();
    void DestroyIndicator();
    void ReleaseLoadedAsyncAssetBundle();
    State GetState() const { return m_state; }
    /// The asset last named, shown once its load has ended.
    const std::string& AssetName() const { return mAssetName; }

    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

private:
    void LoadRoutine(const Request& request);

    std::string mAssetBundleName;
    std::string mAssetName;
    bool mLoadingIndicator = true;
    bool mFixedSize = true;
    float mLoadingIndicatorLocalOffsetX = 0;
    float mLoadingIndicatorLocalOffsetY = 0;
    Vector2 mSavedLoadingIndicatorLocalPosition;
    Ref<UIAssetLoading> m_assetLoading;
    bool mSetAssetBundleTexture = false;
    std::optional<std::string> mLoadedAsyncAssetBundleName;
    std::deque<Request> m_requests;
    State m_state = State::Idle;

    REFLECT(AppUITexture, Engine::TextureWidget, mAssetBundleName, mAssetName, mLoadingIndicator, mFixedSize,
            mLoadingIndicatorLocalOffsetX, mLoadingIndicatorLocalOffsetY)
};

}  // namespace Korvex
