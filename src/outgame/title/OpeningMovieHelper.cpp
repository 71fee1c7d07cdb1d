#include "src/outgame/title/OpeningMovieHelper.h"

#include "engine/base/Log.h"

namespace Korvex {

void OpeningMovieHelper::OpeningAssetBundleLoad() {
    Engine::Unimplemented();  // the opening movie's cut scenes
}

}  // namespace Korvex
