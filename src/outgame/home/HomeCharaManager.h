#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "src/core/base/SingletonComponent.h"
#include "src/data/records/RecordsFwd.h"
#include "src/outgame/home/HomeContent.h"

namespace Korvex {

class HomeCharacter;

/// The characters of the home scene. Not built yet.
class HomeCharaManager final : public SingletonComponent<HomeCharaManager> {
public:
    Ref<SceneObject> CharaRoot() const {
        Engine::Unimplemented();
        return nullptr;
    }

    void LoadCommonAssetBundle(uint32_t /*stadiumId*/, Action onComplete) {
        Engine::Unimplemented();
        if (onComplete) onComplete();
    }
    void LoadCharaAssetBundle(uint32_t /*stadiumId*/, Action onComplete) {
        Engine::Unimplemented();
        if (onComplete) onComplete();
    }
    void LoadNpcAssetBundle(Action onComplete) {
        Engine::Unimplemented();
        if (onComplete) onComplete();
    }
    void Setup(uint32_t /*stadiumId*/) { Engine::Unimplemented(); }

    /// The character of an index, and what it stands for.
    Ref<HomeCharacter> GetCharacter(int /*index*/) const {
        Engine::Unimplemented();
        return nullptr;
    }
    HomeContent GetContent(int /*index*/) const {
        Engine::Unimplemented();
        return HomeContent::None;
    }
    /// The user whom the character stands for, if any.
    std::shared_ptr<UserModel> GetUser(int /*index*/) const {
        Engine::Unimplemented();
        return nullptr;
    }
    void ApproachChara(int /*index*/) { Engine::Unimplemented(); }
    void LeaveChara() { Engine::Unimplemented(); }
    /// Every character but `index` (all with -1) shown or hidden, with the runner and the balloons.
    void SetCharactersVisible(bool /*visible*/, int /*except*/) { Engine::Unimplemented(); }
    Ref<SceneObject> LookNode(int /*index*/) const {
        Engine::Unimplemented();
        return nullptr;
    }

    /// Resets the talk of the manager and the owner.
    void InitializeTalk() { Engine::Unimplemented(); }
    void StartOwnerTalk(const std::string& /*text*/, bool /*open*/, bool /*close*/) { Engine::Unimplemented(); }
    /// Called once, when the talk under way ends.
    void SetOnEndTalkOnce(Action onEnd) {
        Engine::Unimplemented();
        if (onEnd) onEnd();
    }
};

}  // namespace Korvex
