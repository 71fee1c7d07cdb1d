#pragma once

#include <functional>
#include <string>
#include <vector>

#include "src/platform/assets/AssetBundleManager.h"

namespace Korvex {

/// Base of components that load a set of bundle assets and hold the bundles until they are destroyed.
class AssetLoader : public Component {
public:
    struct AssetRequest {
        /// The bundle is the path without its extension; the asset is its file name.
        explicit AssetRequest(std::string_view path);
        AssetRequest(std::string bundleName, std::string assetName);

        bool IsLoaded() const { return request && request->isLoaded; }
        void Release() const;

        std::string assetBundleName;
        std::string assetName;
        std::shared_ptr<AssetBundleManager::Request> request;
    };

    /// A `path` that is not empty goes in front of every bundle name. Earlier requests stay held.
    void StartLoading(std::string_view path, const std::vector<std::string>& files);
    void StartLoading(std::string_view path, std::vector<AssetRequest> assetRequests);
    bool IsLoadComplete() const { return m_IsLoadComplete; }
    void Reset() { m_IsLoadComplete = false; }
    static void Release(const std::vector<AssetRequest>& requests);

protected:
    /// Run when the component starts.
    virtual Routine Initialize();
    virtual void OnComplete() {}
    virtual void OnFailed(Network::ErrorCode errorCode);
    /// What loaders do when a load fails: hides the load screen and shows the error; on its OK button a failure worth
    /// retrying runs `retry` and shows the loading screen again, and any other runs `giveUp`. Returns false, and shows
    /// nothing, when there is no UI manager to show it.
    bool ShowLoadFailure(Network::ErrorCode errorCode, std::function<void()> retry, std::function<void()> giveUp);

    void OnStarted() override;
    void OnDestroyed() override;

    bool m_IsLoadComplete = false;
    /// The requests of the latest `StartLoading`, and of all before it.
    std::vector<AssetRequest> m_ListLoaded;
    std::vector<AssetRequest> m_cachedListLoaded;

    REFLECT(AssetLoader, Component)
};

}  // namespace Korvex
