#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "src/core/base/SingletonComponent.h"
#include "src/core/scene/GameSceneType.h"
#include "src/core/scene/SceneParameter.h"

namespace Korvex {

class FieldController;
class GameScene;

/// Holds nothing yet; the scene manager creates one and hands it out.
class PerformanceManager {};

/// Every change of scene goes through here. A jump loads the transition scene, which cleans up and then loads the
/// target; an additive scene opens over the current one, which is only hidden. Features normally ask the current
/// GameScene instead, so that its closing steps run first.
class AppSceneManager final : public SingletonComponent<AppSceneManager> {
public:
    static constexpr int SceneTraceLength = 5;
    static constexpr const char* kTransitionScene = "SafetySceneTransition";

    /// The name of the scene's root object without "Scene".
    static std::string SceneNameOf(const GameScene& scene);
    static bool IsInGameScene(GameSceneType sceneType) { return sceneType == GameSceneType::InGameNormal; }

    void JumpScene(GameSceneType sceneType, SceneParameterPtr param = nullptr);
    /// Jumps to the previous scene, or to the title if there is none.
    void ReturnScene(SceneParameterPtr param = nullptr);
    void JumpTitle(SceneParameterPtr param = nullptr);
    /// Asks the current scene to jump, so its closing steps run first.
    void JumpHome(SceneParameterPtr param = nullptr);
    void AddScene(GameSceneType sceneType, SceneParameterPtr param = nullptr, bool disableFade = false);
    void ReturnAddScene();

    GameSceneType CurrentScene() const { return m_SceneTrace[0]; }
    GameSceneType PrevScene() const { return m_SceneTrace[1]; }
    /// The target of the last jump, for the transition scene.
    GameSceneType RequestNextSceneTypeForSST() const { return m_RequestNextSceneTypeForSST; }
    const SceneParameterPtr& nextSceneParam() const { return m_nextSceneParam; }
    bool disableAddSceneFade() const { return m_disableAddSceneFade; }

    /// The next match scene resumes the interrupted match instead of starting a new one.
    bool IsContinuePlay() const { return m_IsContinuePlay; }
    void SetIsContinuePlay(bool isContinuePlay) { m_IsContinuePlay = isContinuePlay; }

    /// Remembers a match's stadium, which the next match reuses if it still exists.
    void SetActiveStage(Ref<SceneObject> stage, Ref<FieldController> controller);
    Ref<SceneObject> ActiveStage() const { return m_ActiveStage; }
    Ref<FieldController> ActiveStageController() const { return m_ActiveStageController; }
    /// Destroys the remembered stadium.
    void DestroyAll();

    /// Puts off the release of a sound bundle until `ReleaseSoundLoadedAssetBundle`.
    void WaitReleaseSoundLoadedAssetBundle(std::string bundleName) { m_ReservedSoundBundle = std::move(bundleName); }
    bool IsWaitingReleaseSoundLoadedAssetBundle() const { return !m_ReservedSoundBundle.empty(); }
    void ReleaseSoundLoadedAssetBundle();

    PerformanceManager& GetPerformanceManager() { return m_performanceManager; }

    /// Loads one scene on top of the others for a caller that waits for it in its own routine.
    class AddSceneRequest {
    public:
        explicit AddSceneRequest(std::string sceneName) : m_SceneName(std::move(sceneName)) {}

        bool IsDone() const { return m_IsDone; }
        /// Left to the caller to fill in.
        Ref<SceneObject> LoadedSceneRoot;

        /// Ends at once for a scene that does not exist; otherwise when the scene is in.
        static Engine::Routine AddSceneAsync(std::shared_ptr<AddSceneRequest> request);

    private:
        bool m_IsDone = false;
        std::string m_SceneName;
    };

protected:
    void Initialize() override;

private:
    void PushTrace(GameSceneType sceneType);
    void PopTrace();
    void FailReturn();

    /// The scenes visited, newest first.
    std::array<GameSceneType, SceneTraceLength> m_SceneTrace{};
    GameSceneType m_RequestNextSceneTypeForSST = GameSceneType::Unknown;
    SceneParameterPtr m_nextSceneParam;
    bool m_disableAddSceneFade = false;
    bool m_IsContinuePlay = false;
    /// The scenes under additive ones, in the order they were hidden.
    std::vector<Ref<GameScene>> m_oldGameScenes;
    Ref<SceneObject> m_ActiveStage;
    Ref<FieldController> m_ActiveStageController;
    std::string m_ReservedSoundBundle;
    PerformanceManager m_performanceManager;

    REFLECT(AppSceneManager, Component)
};

}  // namespace Korvex
