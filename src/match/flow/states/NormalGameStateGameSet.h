#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "src/data/baseball/MatchEnums.h"
#include "src/match/flow/states/NormalGameStates.h"

namespace Korvex {

struct BattleFriendResultResponse;
struct BattlePvpResultResponse;
struct BattlePvpResultTutorialResponse;
class InGameScoreManager;

/// Ends a match: the book is closed, the field and the screens are cleared, the ending that fits plays, the result
/// goes to the server where one is needed, and once the screens, the server and the digest allow it the match leaves
/// for its result screens or the home scene. The result screen may also start the replays.
class NormalGameStateGameSet final : public NormalGameStateBase {
public:
    NESTED_ENUM(MovieType, int, NONE, NORMAL, GIVEUP_OP, GIVEUP_ME)

    explicit NormalGameStateGameSet(Ref<NormalGameDirector> director)
        : NormalGameStateBase(InGameState::GameSet, director) {}
    ~NormalGameStateGameSet() override;

    void OnEnter() override;
    void OnStay() override;
    void OnExit() override;

    void SetAppTransition(bool isOK) { m_IsAppTransitionOK = isOK; }
    void SetPvpNetTransition(bool isOK) { m_IsPvpNetTransitionOK = isOK; }
    void SetDigestNetTransition(bool isOK) { m_IsDigestNetTransitionOK = isOK; }
    void SendDigestResult() { m_IsDigestNetTransitionOK = true; }
    bool IsAppTransitionOK() const { return m_IsAppTransitionOK; }
    bool IsPvpNetTransitionOK() const { return m_IsPvpNetTransitionOK; }
    bool IsDigestNetTransitionOK() const { return m_IsDigestNetTransitionOK; }

    void PlayGameSet();
    void PlayResultJingle(BattleResult type);
    void CreateGiveUpEvent(Action onComplete);
    void DestroyGiveUpEvent();
    void RefreshCamera();
    /// Reports a real-time or friend match to the server; other matches have nothing to send.
    void SendPvpResult();

    /// The server's answers; an error answer offers the app reset and keeps the state waiting.
    void OnPvpResult(const std::shared_ptr<BattlePvpResultResponse>& response);
    void OnPvpResultTutorial(const std::shared_ptr<BattlePvpResultTutorialResponse>& response);
    void OnFriendResult(const std::shared_ptr<BattleFriendResultResponse>& response);

    /// The match's result from the user's side.
    static BattleResult CalcBattleResult();
    /// The user's team is the home team.
    static bool IsMyTeamHome();
    /// Replays may be offered after this match.
    static bool IsReplayEnabled();
    /// The closing commentary: the game-set line and the team result line; none after the replays.
    static std::vector<uint32_t> SelectClosingLive(const InGameScoreManager& book, BattleResult result);
    /// Where the match goes once every flag allows it.
    static InGameState NextAfterGameSet();

private:
    void PlayNormalEnding();
    void PlayGiveupMeEnding();
    void PlayResultPanels(BattleResult result);
    void PlayClosingLive(BattleResult result);
    void OnGiveUpEffectLoaded(Ref<SceneObject> effect, Action onComplete);

    MovieType m_movieType = MovieType::NONE;
    Ref<SceneObject> m_effGiveUp;
    bool m_IsAppTransitionOK = false;
    bool m_IsPvpNetTransitionOK = false;
    bool m_IsDigestNetTransitionOK = false;
};

}  // namespace Korvex
