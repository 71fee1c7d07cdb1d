#pragma once

#include <optional>

#include "engine/base/Reset.h"
#include "src/game/scene/GameScene.h"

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

/// A developer tool's own scene: it needs nobody's sign-in, loads the avatars' shared parts when it has an avatar
/// loader, and then wakes the tool's objects (`m_Content`, inactive in the data), which do the rest.
class DeveloperToolScene final : public GameScene {
public:
    /// The tools' scenes.
    static constexpr const char* kUniformNumberCreate = "UniformNumberCreate";
    static constexpr const char* kUniformNumberRender = "UniformNumberRender";
    static constexpr const char* kCharacterLoadTest = "CharacterLoadTest";

    SoundId::BGM GetSceneBgmId() const override { return SoundId::BGM::None; }

protected:
    void OnAfterDownloadUser() override { FinishState(GameState::Enter); }
    /// With an avatar loader in the scene, the parts that every avatar shares for `m_AvatarStadium` are loaded first.
    void OnLoad() override;
    /// The tool's own objects wake once everything is loaded.
    void OnPreRun() override;

private:
    Ref<SceneObject> m_Content;
    uint32_t m_AvatarStadium = 1;

    REFLECT(DeveloperToolScene, GameScene, m_Content, m_AvatarStadium)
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
    /// The fielding practice: the user's club in the field, whose fielders the computer plays for each batted ball.
    void OnPushFieldingPractice();
    /// The viewer of the pinball quest stages' panels.
    void OnPushPinballViewer();
    /// The uniform-number renderer's review requests.
    void OnPushUniformNumberCreate();
    /// A row of numbered bodies in a stadium.
    void OnPushUniformNumberRender();
    /// The character loader given a hundred bodies at once.
    void OnPushCharacterLoadTest();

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
            OnPushFieldingPractice, OnPushPinballViewer, OnPushUniformNumberCreate, OnPushUniformNumberRender,
            OnPushCharacterLoadTest)
};

}  // namespace Korvex
