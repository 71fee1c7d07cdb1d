#include "src/outgame/gacha/UICardPackPresentAccept.h"

namespace Korvex {

REGISTER(UICardPackPresentAccept)

Ref<UICardPackPresentAccept> UICardPackPresentAccept::Instantiate(Ref<SceneObject>, int) {
    Engine::Unimplemented();
    return nullptr;
}

void UICardPackPresentAccept::OpenPresentPack(const std::vector<CardPackModel>&,
                                              const std::vector<DrawCharaGachaModel>&, Action onComplete) {
    Engine::Unimplemented();
    if (onComplete) onComplete();
}

void UICardPackPresentAccept::PackGet(const std::vector<UserCardPackModel>&, const std::vector<UserPackOpenerModel>&,
                                      Action onComplete) {
    Engine::Unimplemented();
    if (onComplete) onComplete();
}

void UICardPackPresentAccept::PlayGetAtachScout(const std::vector<UserPackOpenerModel>&, Action onComplete) {
    Engine::Unimplemented();
    if (onComplete) onComplete();
}

void UICardPackPresentAccept::PlaySpGet(const std::vector<UserCardPackModel>&, int, Action onComplete) {
    Engine::Unimplemented();
    if (onComplete) onComplete();
}

void UICardPackPresentAccept::Close() {
    Engine::Unimplemented();
}

}  // namespace Korvex
