#pragma once

#include <memory>

#include "src/match/flow/states/NormalGameStates.h"

namespace Korvex {

struct TrainingEndResponse;
struct UserModel;
class UIInGameTrainingResult;

/// After a training match: reports its end to the server, shows the training result when the user won and returns
/// to the home scene.
class NormalGameStateTrainingResult final : public NormalGameStateBase {
public:
    explicit NormalGameStateTrainingResult(Ref<NormalGameDirector> director)
        : NormalGameStateBase(InGameState::TrainingResult, director) {}
    void OnEnter() override;
    void OnExit() override;

    void SendTrainingEnd(Callback<void(bool)> onComplete);
    /// The server's answer: an error keeps the user record as it was and goes on as a match not won.
    void OnTrainingEnd(const TrainingEndResponse& response, Callback<void(bool)> onComplete);
    void OnSendComplete(bool isWin);
    void GoToNext();
    /// 1 when the user's team won, -1 when it lost, 0 for a draw.
    static int GetBattleResult();
    void OnGestureTouchDown(float x, float y);

private:
    std::shared_ptr<UserModel> m_prevUser;
    Ref<UIInGameTrainingResult> m_resultUi;
};

/// After a real-time or friend match: clears the match screens and opens the result screen, which leads on.
class NormalGameStatePvpResult final : public NormalGameStateBase {
public:
    explicit NormalGameStatePvpResult(Ref<NormalGameDirector> director)
        : NormalGameStateBase(InGameState::PvpResult, director) {}
    void OnEnter() override;
    void SetUI();
};

}  // namespace Korvex
