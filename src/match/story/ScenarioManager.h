#pragma once

#include <array>
#include <memory>
#include <vector>

#include "src/core/base/SingletonComponent.h"
#include "src/match/story/AdventureTypes.h"

namespace Engine {
class Light;
}

namespace Korvex {

class AdventureCharaAvatar;

/// One of the six character slots of a story stage.
struct ScenarioCharaInfo {
    explicit ScenarioCharaInfo(Adventure::CHARA_MODEL_TYPE modelType) : ModelType(modelType) {}

    /// Empty until the slot first speaks.
    std::string Name;
    Ref<AdventureCharaAvatar> Avatar;
    Adventure::GENDER Gender = Adventure::GENDER::NONE;
    Adventure::CHARA_MODEL_TYPE ModelType;
    Adventure::CHARA_ANIM Animation = Adventure::CHARA_ANIM::NONE;
    Adventure::CHARA_POSITION Position = Adventure::CHARA_POSITION::NONE;
    Adventure::CHARA_ANGLE Angle = Adventure::CHARA_ANGLE::NONE;
    bool IsTalk = false;
};

using ScenarioCharaInfos = std::array<std::shared_ptr<ScenarioCharaInfo>, 6>;

/// Plays story scenes that the server delivers by id: up to six characters on a small stage and a talk window that
/// advances one line a tap. The scene requests the scenario, loads its characters' bundles, builds the models, and
/// then starts it and watches `IsScenarioEnd`.
class ScenarioManager final : public SingletonComponent<ScenarioManager> {
public:
    /// Fetches the scenario and runs `completeAction`; id 0 does nothing and never calls back. An error leaves for
    /// the home scene.
    void RequestScenario(int scenarioId, Action completeAction);
    /// Builds the models of the six slots; their bundles must be loaded.
    void LoadScenarioModels();
    void StartScenario();
    /// Shows the next line, or marks the scenario over after the last.
    void LoadNext();
    /// Hides the window; the characters stay and go back to idle.
    void InterruptScenario();
    /// Hides the window and takes the characters down.
    void EndScenario();
    std::shared_ptr<ScenarioCharaInfo> GetScenarioInfo(Adventure::CHARA_MODEL_TYPE type) const;
    void SetLightEnable(bool isEnable);
    /// Deactivates the player's object until a scene wakes it.
    void Sleep();
    void Wake();

    /// A scenario has been requested for the current scene; the scene then loads the story characters.
    bool IsScenarioEvent() const { return m_IsScenarioEvent; }
    void SetIsScenarioEvent(bool value) { m_IsScenarioEvent = value; }
    bool IsScenarioEnd() const { return m_IsScenarioEnd; }
    void SetIsScenarioEnd(bool value) { m_IsScenarioEnd = value; }
    const ScenarioCharaInfos& ScenarioInfos() const { return m_ScenarioInfos; }
    const std::shared_ptr<ScenarioSettingModel>& ScenarioSetting() const { return m_ScenarioSetting; }
    const std::vector<ScenarioDataModel>& ScenarioDataList() const { return m_ScenarioDataList; }
    /// For scenes that build a scenario themselves.
    void SetScenario(std::shared_ptr<ScenarioSettingModel> setting, std::vector<ScenarioDataModel> rows);

private:
    Ref<Engine::Light> m_light;
    bool m_IsScenarioEvent = false;
    bool m_IsScenarioEnd = false;
    ScenarioCharaInfos m_ScenarioInfos;
    int m_ScenarioIndex = 0;
    std::shared_ptr<ScenarioSettingModel> m_ScenarioSetting;
    std::vector<ScenarioDataModel> m_ScenarioDataList;

    REFLECT(ScenarioManager, Component, m_light)
};

}  // namespace Korvex
