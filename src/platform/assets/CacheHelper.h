#pragma once

#include "src/Prelude.h"

namespace Korvex {

class KuiPanel;

/// Clears the HTTP cache and the bundle cache.
namespace CacheHelper {

/// Behind a blocker over `panel`.
void Clear(Ref<KuiPanel> panel, Action completion = {});
/// Without showing anything.
void ClearCache(Action completion);

}  // namespace CacheHelper
}  // namespace Korvex
