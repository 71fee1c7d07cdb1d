#pragma once

#include <memory>

#include "src/outgame/home/HomeContent.h"
#include "src/outgame/home/HomeStateBase.h"

namespace Korvex {

struct HomeSceneParam;

/// The first home state, and the one that "Boot" returns to: the server's popups due before the login bonus, the
/// dialogs of the packs last got, the opening of every ready pack, and then the state that the scene chose.
class HomeStateBoot final : public HomeStateBase {
public:
    using HomeStateBase::HomeStateBase;

    void OnEnter() override;
    void GotoEnter();
    void CheckCardPack();
    void OpenCardPack();
    void OnChangeState();
    void ChangeState(HomeDirector::State state, const std::shared_ptr<HomeSceneParam>& param);
    static HomeContent GetContent(HomeDirector::State state);
};

}  // namespace Korvex
