/*
 * Sends the gacha requests and sorts their answers before the caller's callback runs. The callback
 * is reached on success alone; an error ends here, with the reset popup or, for a draw without
 * enough gold, with a forced state change. A caller must therefore not rely on its callback to
 * undo what it set up before sending.
 */
#include "src/outgame/gacha/draw/GachaRequestManager.h"

#include "src/game/director/DirectorBase.h"
#include "src/game/scene/GameScene.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/cards/GachaMessages.h"
#include "src/outgame/gacha/draw/GachaDirector.h"
#include "src/outgame/gacha/draw/GachaUIManager.h"

namespace Korvex {

REGISTER(GachaNetworkManager, GachaRequestManager)

namespace {

void ResetApp() {
    if (const Ref<AppNetworkManager> network = AppNetworkManager::I()) {
        network->ShowAppResetPopup(Network::ErrorCode::APP_RESET_ERROR);
    }
}

}  // namespace

// The set is built on first use and shared by all callers. The reference is mutable, so a path
// inserted through it is held back by later `Request` calls.
std::set<std::string>& GachaNetworkManager::NO_INTERNET_ACCESS_APIS() {
    static std::set<std::string> paths;
    return paths;
}

void GachaRequestManager::RequestCharaGachaCabinetList(ResponseCallback<CharaGachaCabinetListResponse> completeAction) {
    GachaNetworkManager::Request<CharaGachaCabinetListResponse>(
        CharaGachaCabinetListRequest{}, [completeAction](std::shared_ptr<CharaGachaCabinetListResponse> response) {
            if (response->HasError()) {
                ResetApp();
                return;
            }
            if (completeAction) completeAction(std::move(response));
        });
}

void GachaRequestManager::RequestDrawCharaGacha(int gachaId, std::string abc,
                                                ResponseCallback<DrawCharaGachaResponse> completeAction) {
    GachaNetworkManager::Request<DrawCharaGachaResponse>(
        DrawCharaGachaRequest{.gachaId = gachaId, .abc = std::move(abc)},
        [completeAction](std::shared_ptr<DrawCharaGachaResponse> response) {
            // Tested before `HasError`, so that this refusal cannot end in the reset branch.
            if (response->Error == Network::ErrorCode::GOLD_NOT_ENOUGH) {
                // The refusal still brings the token that the next draw must send.
                const Ref<GachaUIManager> ui = GachaUIManager::I();
                if (ui) ui->SetAbc(response->abc);
                const Ref<GameScene> scene = GameScene::I();
                if (const Ref<DirectorBase> director = scene ? scene->SceneDirector() : nullptr) {
                    // `IsMain` picks the screen to return to; with no UI manager it is the result
                    // state. The cast is there because the director is held as its base type,
                    // which takes the state as a number.
                    director->ForceChangeState(static_cast<int>(ui && ui->IsMain() ? GachaDirector::State::Main
                                                                                   : GachaDirector::State::Result));
                }
                return;
            }
            if (response->HasError()) {
                ResetApp();
                return;
            }
            if (completeAction) completeAction(std::move(response));
        });
}

// The caller learns just that the draw succeeded; the answer itself is not passed on.
void GachaRequestManager::RequestDrawTutorialCharaGacha(std::string abc, Action completeAction) {
    GachaNetworkManager::Request<DrawTutorialCharaGachaResponse>(
        DrawTutorialCharaGachaRequest{.abc = std::move(abc)},
        [completeAction](std::shared_ptr<DrawTutorialCharaGachaResponse> response) {
            if (response->HasError()) {
                ResetApp();
                return;
            }
            if (completeAction) completeAction();
        });
}

}  // namespace Korvex
