#pragma once

#include <string>

#include "src/Prelude.h"

namespace Korvex {

class KuiPanel;
class UIBlocker;

/// Clears the HTTP cache and the bundle cache.
namespace CacheHelper {

/// Behind a blocker over `panel`.
void Clear(Ref<KuiPanel> panel, Action completion = {});
/// Without showing anything.
void ClearCache(Action completion);
/// Adds a dot to the blocker's text every half second, up to four, and then starts again without.
Routine CacheClearMessage(Ref<UIBlocker> blocker, std::string baseText);

}  // namespace CacheHelper
}  // namespace Korvex
