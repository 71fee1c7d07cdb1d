#pragma once

#include "src/core/base/SingletonComponent.h"
#include "src/data/GameModes.h"
#include "src/match/flow/scene/NormalGameScene.h"

namespace Korvex {

class InGameScene;

/// The manager of the normal match: it knows the match scene, answers the match modes and turns a give-up, a failed
/// training and a skipped replay into events of the scene's graph.
class NormalGameManager final : public SingletonComponent<NormalGameManager> {
public:
    static constexpr const char* kForceGameSetEvent = "ForceGameSet";
    static constexpr const char* kForceReplayEndEvent = "ForceReplayEnd";

    Ref<InGameScene> CurrentScene() const { return m_InGameScene; }
    /// Given with the scene's data; a scene built in code hands itself over before its director creates the states.
    void SetCurrentScene(Ref<InGameScene> scene) { m_InGameScene = scene; }

    bool IsAllowCharacterControl() const { return m_IsAllowCharacterControl; }
    void SetIsAllowCharacterControl(bool value) { m_IsAllowCharacterControl = value; }
    bool IsAllowTouchpad() const { return true; }

    bool IsGiveupGame() const { return m_IsGiveupGame; }
    void SetIsGiveupGame(bool value) { m_IsGiveupGame = value; }
    /// With a give-up: the other side gave up.
    bool IsGiveupWin() const { return m_IsGiveupWin; }
    void SetIsGiveupWin(bool value) { m_IsGiveupWin = value; }
    static bool IsGiveupMe();
    static bool IsGiveupOpponent();

    NormalGameScene::PvpMode PvpMode() const;
    Korvex::InGameMode InGameMode() const;
    Korvex::MainGameMode MainGameMode() const;

    /// Gives the match up for the user.
    void SendGiveup();
    void JumpGiveupLose();
    void JumpGiveupWin();
    /// Marks the mission with its lowest rank and ends the match; the give-up flags stay as they are.
    void JumpTrainingFailed();
    /// Ends the replay being shown.
    void ForceReplayEnd();

protected:
    void Initialize() override { m_IsAllowCharacterControl = true; }

private:
    void SendFlowEvent(const char* event) const;

    Ref<InGameScene> m_InGameScene;
    bool m_IsAllowCharacterControl = false;
    bool m_IsGiveupGame = false;
    bool m_IsGiveupWin = false;

    REFLECT(NormalGameManager, Component, m_InGameScene)
};

}  // namespace Korvex
