#include "src/modes/tutorial/UIInGameTutorialOrder.h"

namespace Korvex {

REGISTER(UIInGameTutorialOrder)

void UIInGameTutorialOrder::Initialize() {
    Engine::Unimplemented();  // the banner's title, step and norma balls come with the tutorial lessons
}

}  // namespace Korvex
