#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/data/records/RecordsFwd.h"
#include "src/match/story/AdventureTypes.h"

namespace Engine {
class Animator;
class Camera;
}  // namespace Engine

namespace Korvex {

class AdventureCharaAvatar;
class CharacterBuilder;

/// Loads the story characters' bundles, builds their models under the six slot roots of a story stage and finds their
/// head animators: three guide girls, the reporter and the manager of the user's club.
class ScenarioCharaManager final : public SingletonComponent<ScenarioCharaManager> {
public:
    static const std::string GIRL01_HEAD_PATH;
    static const std::string GIRL02_HEAD_PATH;
    static const std::string GIRL03_HEAD_PATH;
    static const std::string REPORTER_HEAD_PATH;
    /// Formatted with the card's profile id and bundle number.
    static const std::string MANAGER_HEAD_PATH;

    ScenarioCharaManager();
    ~ScenarioCharaManager() override;

    /// Asks for the story characters' motion bundles with the scene's other bundles.
    static void DownloadCharaMotionAssetBundle();
    /// Loads the bundles of those character models, then runs `onComplete`.
    void DownloadCharaAssetBundle(const std::vector<int>& modelNumList, Action onComplete);
    /// Builds one model under a slot root.
    Ref<AdventureCharaAvatar> LoadCharaModel(Adventure::CHARA_MODEL_TYPE modelType, Ref<SceneObject> charaRoot);
    static std::string GetHeadPath(Adventure::CHARA_MODEL_TYPE type, int profileId, int bundle);
    static Ref<Engine::Animator> GetHeadAnim(Ref<SceneObject> avatar, Adventure::CHARA_MODEL_TYPE type, int profileId,
                                             int bundle);
    static Ref<Engine::Animator> GetBodyAnim(Ref<SceneObject> avatar);
    void SetupInstructionCamera();
    void SetCameraEnabled(bool enabled);
    static std::string GetHierarchyPath(Ref<SceneObject> self);
    /// Destroys the models of the six slots.
    void End();

    const std::vector<Ref<SceneObject>>& CharaTransFormList() const { return m_CharaTransFormList; }
    const CardPtr& Manager() const { return m_Manager; }
    void SetManager(CardPtr manager) { m_Manager = std::move(manager); }
    bool IsAssetBundleDownloadComplete() const { return m_IsAssetBundleDownloadComplete; }

private:
    void OnBundleLoadStep(Action onComplete);

    /// The six slot roots of the stage, A to F.
    std::vector<Ref<SceneObject>> m_CharaTransFormList = std::vector<Ref<SceneObject>>(6);
    std::vector<int> m_ModelNumList;
    std::unique_ptr<CharacterBuilder> m_CharaBuilder;
    Ref<Engine::Camera> m_CharaCamera;
    CardPtr m_Manager;
    bool m_IsAssetBundleDownloadComplete = false;
    int m_LoadSteps = 0;

    REFLECT(ScenarioCharaManager, Component, m_CharaTransFormList, m_CharaCamera)
};

}  // namespace Korvex
