#pragma once

#include <optional>

#include "engine/base/Reset.h"
#include "src/core/scene/GameScene.h"

namespace Korvex {

struct CareerPlayResponse;
struct UserCareerModel;

class D_UITitle;

/// The scene of the developers' launcher: it sets its panel up and shows it, and needs nobody's sign-in.
class DeveloperLauncherScene final : public GameScene {
public:
    static constexpr const char* kSceneName = "DeveloperLauncher";

protected:
    void OnAfterDownloadUser() override { FinishState(GameState::Enter); }
    void OnPreRun() override;

private:
    Ref<D_UITitle> m_UI;

    REFLECT(DeveloperLauncherScene, GameScene, m_UI)
};

/// The launcher's ways into the developer tools that have a scene of their own.
class D_DeveloperTools final : public Component {
public:
    /// The set-up of a match against the computer.
    void OnPushSoloMode();
    /// The preview of the card-pack opening.
    void OnPushCardPackPreview();
    /// Plays the first quest stage of the server in the match scene, and comes back to home.
    void OnPushQuest();
    /// Plays the next days of the user's career, starting one on Easy when there is none, up to its digest game.
    void OnPushCareerDigest();
    /// The fielding practice, where the computer's fielders play each batted ball.
    void OnPushFieldingPractice();
    /// The viewer of the pinball quest stages' panels.
    void OnPushPinballViewer();

    static constexpr uint32_t kFirstQuestStage = 9001;
    /// The stage that the quest button starts, the first by default; a test driver picks another.
    static void SetQuestStage(uint32_t stageId) { *s_QuestStage = stageId; }
    static uint32_t QuestStage() { return s_QuestStage->value_or(kFirstQuestStage); }

private:
    static inline Engine::Resettable<std::optional<uint32_t>> s_QuestStage;
    void PlayUntilDigest();
    void EnterDigest(const std::shared_ptr<CareerPlayResponse>& play);

    std::shared_ptr<UserCareerModel> m_Career;

    REFLECT(D_DeveloperTools, Component, OnPushSoloMode, OnPushCardPackPreview, OnPushQuest, OnPushCareerDigest,
            OnPushFieldingPractice, OnPushPinballViewer)
};

}  // namespace Korvex
