#include "src/match/hud/results/UIInGameTrainingResult.h"

namespace Korvex {

REGISTER(UIInGameTrainingResult)

void UIInGameTrainingResult::Open(std::shared_ptr<UserModel> /*prevUser*/, Action /*onClose*/) {
    Engine::Unimplemented();  // the experience and money count-up of the training result
}

}  // namespace Korvex
