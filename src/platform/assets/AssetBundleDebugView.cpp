#include "src/platform/assets/AssetBundleDebugView.h"

namespace Korvex {

REGISTER(AssetBundleDebugView)

namespace {

/// The text with no dot up to three, one step each interval, round and round.
std::string WithDots(const std::string& base, int step) {
    return base + std::string(static_cast<size_t>(step % 4), '.');
}

}  // namespace

void AssetBundleDebugView::OnStarted() {
    StartRoutine(AnimateDownloading());
    StartRoutine(AnimateLoading());
}

Routine AssetBundleDebugView::AnimateDownloading() {
    for (int step = 0;; ++step) {
        m_downloadingStr = WithDots("Downloading", step);
        co_await RealSeconds(DOWNLOADING_ANIMATION_SECONDS);
    }
}

Routine AssetBundleDebugView::AnimateLoading() {
    for (int step = 0;; ++step) {
        m_loadingStr = WithDots("NowLoading", step);
        co_await RealSeconds(LOADING_ANIMATION_SECONDS);
    }
}

}  // namespace Korvex
