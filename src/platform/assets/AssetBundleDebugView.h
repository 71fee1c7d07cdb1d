/*
 * Runs two endless routines, begun in OnStarted, that cycle the status texts through zero to three
 * dots, and stores what the setters are given.
 */
#pragma once

#include <string>

#include "src/core/base/SingletonComponent.h"
#include "src/platform/assets/AssetBundleTypes.h"

namespace Korvex {

/// A developer's view of bundle activity: two animated status texts and a progress value. Nothing draws it yet.
class AssetBundleDebugView final : public SingletonComponent<AssetBundleDebugView> {
public:
    // The text has four states, so a full round takes 2 seconds.
    static constexpr float DOWNLOADING_ANIMATION_SECONDS = 0.5f;
    static constexpr float LOADING_ANIMATION_SECONDS = 0.5f;

    // The object must not be null.
    static Ref<AssetBundleDebugView> Create(Ref<SceneObject> object) {
        return object->AddComponent<AssetBundleDebugView>();
    }

    void SetLoadingEnabled(bool enabled) { m_loadingEnabled = enabled; }
    void SetProgress(float progress) { m_progress = progress; }
    // Ignores its arguments; only the overload with one argument changes the stored progress.
    void SetProgress(AssetBundleProgressType, float) {}

protected:
    void OnStarted() override;

private:
    Routine AnimateDownloading();
    Routine AnimateLoading();

    std::string m_downloadingStr;
    std::string m_loadingStr;
    bool m_loadingEnabled = false;
    float m_progress = 0.0f;
    Rect m_tmpRect;

    REFLECT(AssetBundleDebugView, Component)
};

}  // namespace Korvex
