#pragma once

#include <memory>
#include <string>

#include "src/audio/MixerSnapshot.h"
#include "src/audio/SoundId.h"
#include "src/core/base/SingletonComponent.h"
#include "src/core/scene/GameSceneType.h"
#include "src/core/scene/SceneParameter.h"
#include "src/game/posteffect/PostEffectManager.h"

namespace Engine {
class Graph;
}

namespace Korvex {

class DirectorBase;

/// The root component of every scene; `GameScene::I()` is the current one.
///
/// Its graph walks it through the steps of `GameState`. Each step's operation does its work, over as many frames as it
/// needs, and calls `FinishState`. Run alone does not finish itself: it lasts until somebody asks to leave the scene.
/// Whichever scene is entered while there is no system object boots the app in its Enter step.
class GameScene : public SingletonComponent<GameScene> {
public:
    NESTED_ENUM(GameState, int, Enter, Download, AssetBundleLoad, StageLoad, Load, Setup, PreRun, Run, PostRun, Result, Exit, Num)

    /// The shares of the download bar that belong to the manifest and to the scene's bundles.
    static constexpr float ASSET_BUNDLE_MANIFEST_LOAD_PROGRESS_MAX = 0.1f;
    static constexpr float ASSET_BUNDLE_LOAD_PROGRESS_MAX = 0.9f;

    Ref<DirectorBase> SceneDirector() const { return m_SceneDirector; }
    /// The scene's screen registry.
    virtual Ref<Component> SceneUI() const { return nullptr; }
    virtual GameSceneType GetSceneType() const { return GameSceneType::Unknown; }
    virtual SoundId::BGM GetSceneBgmId() const { return SoundId::BGM::Keep; }
    virtual MixerSnapshot GetSceneMixerSnapshot() const { return MixerSnapshot::Default; }

    // Requests accumulate. The Exit step carries out a jump before a return, and a return before an additive close.
    void RequestJumpScene(GameSceneType sceneName, SceneParameterPtr param = nullptr);
    void RequestReturnScene(SceneParameterPtr param = nullptr);
    /// Opens another scene over this one, which stays in Run, deactivated, until that one closes.
    void RequestAddScene(GameSceneType sceneName, SceneParameterPtr param = nullptr, bool disableFade = false);
    /// Closes this additive scene and hands `param` to the `OnReturn` of the scene below.
    void RequestReturnAddScene(SceneParameterPtr param = nullptr, bool disableFade = false);

    virtual void FinishState(GameState state);
    /// The step that the scene is in; `Num` before the first.
    GameState CurrentState() const { return m_CurrentState; }
    /// For a stall report: the step, and a line for each running director under the scene.
    std::string DescribeProgress() const;

    /// Makes sure that the user's data is loaded, then calls `callback`. On a failure the app is reset instead.
    static void DownloadUser(Action callback, bool isForce = false);

    // For the scene manager.
    void CallAdditive() { OnAdditive(); }
    /// Calls `OnReturn` a frame later.
    void CallReturn();
    /// Makes `gameScene` the current scene. With none, the next scene to be created becomes it.
    static void ResetActiveScene(Ref<GameScene> gameScene) { SetInstance(gameScene); }
    /// Exits every director under the scene.
    virtual void OnBeforeJumpScene(GameSceneType jumpScene);

protected:
    void Initialize() override;

    virtual void OnEnterGame();
    virtual void OnAfterEnterGame();
    virtual void OnAfterDownloadUser();
    virtual void OnDownload() { FinishState(GameState::Download); }
    /// Adds the common bundles to those requested so far, and loads them all.
    virtual void OnAssetBundleLoad();
    virtual void OnStageLoad() { FinishState(GameState::StageLoad); }
    virtual void OnLoad() { FinishState(GameState::Load); }
    virtual void OnSetup() { FinishState(GameState::Setup); }
    virtual void OnPreRun();
    virtual void OnRun() {}
    virtual void OnPostRun() { FinishState(GameState::PostRun); }
    virtual void OnResult();
    virtual void OnExitGame();
    virtual void OnAdditive() {}
    virtual void OnReturn(SceneParameterPtr param);

    virtual bool ReloadInitTutorial() const { return true; }
    virtual bool IsRequestFooterAssetBundle() const { return true; }
    virtual PostEffectManager::MaterialType GetPostEffectMaterialType() const {
        return PostEffectManager::MaterialType::Normal;
    }

    void UpdateAfterEnterGame();
    void UpdateAfterEnterGameWithoutUserData();
    /// Loads the requested bundles, starts the scene's music and finishes AssetBundleLoad.
    void LoadAllAssetBundle();
    /// A callback that finishes the step, if the scene still exists by then.
    Action Finisher(GameState state);

    /// What the scene was opened with, if it is a `T`.
    template <class T = SceneParameter>
    std::shared_ptr<T> SceneParam() const {
        return std::dynamic_pointer_cast<T>(m_sceneParam);
    }
    /// The scene was opened additively without fades.
    bool disableFade() const { return m_disableFade; }
    /// Whether a saved login was found at Enter.
    bool IsVerifyUser() const { return m_IsVerifyUser; }
    /// The scene ends the loading tips itself.
    void SetIsTipsManual(bool manual) { m_isTipsManual = manual; }

    Ref<DirectorBase> m_SceneDirector;
    bool m_DisableEnterFade = false;
    /// Clear it to keep the previous scene's bundles.
    bool m_gcFlag = true;

private:
    class StepAction;

    void DefineLifeCycle();
    void RunStep(GameState state);
    Routine Boot();
    void StartSceneMusic();
    bool ShowsTipsOnExit() const;
    Routine DeliverReturn();

    Ref<Engine::Graph> m_fsm;
    GameState m_CurrentState = GameState::Num;
    SceneParameterPtr m_sceneParam;
    SceneParameterPtr m_nextSceneParam;
    GameSceneType m_RequestJumpDestination = GameSceneType::Unknown;
    bool m_IsRequestJump = false;
    bool m_RequestReturnScene = false;
    /// The additive scene opened over this one last, if any.
    bool m_IsAddScene = false;
    GameSceneType m_RequestAddSceneName = GameSceneType::Unknown;
    bool m_RequestReturnAddScene = false;
    bool m_DisableReturnFade = false;
    bool m_disableFade = false;
    bool m_isTipsManual = false;
    bool m_IsVerifyUser = false;

    REFLECT(GameScene, Component, m_SceneDirector)
};

}  // namespace Korvex
