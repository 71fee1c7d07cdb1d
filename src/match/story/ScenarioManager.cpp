/*
 * Keeps one story scenario and steps through its lines. The setting and the lines come from a
 * network response or from SetScenario, and LoadScenarioModels turns the setting into the six
 * character slots. StartScenario rewinds the index and shows the first line, and each later
 * LoadNext hands one line to ScenarioUIManager and then lets ScenarioHelper act on the slots. The
 * models should exist before StartScenario, because the window looks up the speaker in these
 * slots.
 */
#include "src/match/story/ScenarioManager.h"

#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"
#include "src/core/base/Debug.h"
#include "src/game/scene/System.h"
#include "src/match/story/AdventureCharaAvatar.h"
#include "src/match/story/ScenarioCharaManager.h"
#include "src/match/story/ScenarioHelper.h"
#include "src/match/story/ScenarioUIManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/quest/QuestMessages.h"

namespace Korvex {

REGISTER(ScenarioManager)

void ScenarioManager::RequestScenario(int scenarioId, Action completeAction) {
    // Id 0 returns before the request, so completeAction is not run; a caller that waits for it
    // must test the id first.
    if (scenarioId == 0) return;
    const Ref<AppNetworkManager> network = AppNetworkManager::I();
    if (!network) return;
    network->Request<AdventureTopResponse>(
        AdventureTopRequest{.scenarioSettingId = scenarioId},
        Bind(this, [this, completeAction](std::shared_ptr<AdventureTopResponse> response) {
            if (response->HasError()) {
                Debug::LogError("RequestScenario Error!!");
                System::ForceJumpToHome();
                return;
            }
            // The setting, the lines and the manager data are stored before completeAction runs,
            // so the callback can already build the models from them.
            m_ScenarioSetting = response->scenarioSetting;
            m_ScenarioDataList = response->scenarioDataList;
            if (const Ref<ScenarioCharaManager> characters = ScenarioCharaManager::I()) {
                characters->SetManager(response->managerData);
            }
            if (completeAction) completeAction();
        }));
}

void ScenarioManager::LoadScenarioModels() {
    const Ref<ScenarioCharaManager> characters = ScenarioCharaManager::I();
    // Without a setting the array is value-initialised, so all six slots are still created, with
    // model number 0.
    const std::array<int, 6> models =
        m_ScenarioSetting ? m_ScenarioSetting->GetCharaModelNumbers() : std::array<int, 6>{};
    for (size_t i = 0; i < m_ScenarioInfos.size(); ++i) {
        const auto type = static_cast<Adventure::CHARA_MODEL_TYPE>(models[i]);
        // A slot is created even without a character manager; its Avatar then stays empty. Slot i
        // takes the i-th transform, so that list needs at least six entries.
        m_ScenarioInfos[i] = std::make_shared<ScenarioCharaInfo>(type);
        if (characters) {
            m_ScenarioInfos[i]->Avatar = characters->LoadCharaModel(type, characters->CharaTransFormList()[i]);
        }
    }
}

void ScenarioManager::StartScenario() {
    m_IsScenarioEnd = false;
    const Ref<ScenarioUIManager> ui = ScenarioUIManager::I();
    if (ui) ui->SetIsTalkEnd(false);
    // The index must be back at 0 before LoadNext, which shows the line at the index and then
    // raises it.
    m_ScenarioIndex = 0;
    if (ui) ui->Setup();
    LoadNext();
}

void ScenarioManager::LoadNext() {
    // With three lines, the calls at index 0, 1 and 2 show a line and the fourth sets the end
    // flag. An empty list ends on the first call.
    if (m_ScenarioIndex >= std::ssize(m_ScenarioDataList)) {
        // The window and the characters stay as they are.
        m_IsScenarioEnd = true;
        return;
    }
    if (const Ref<ScenarioUIManager> ui = ScenarioUIManager::I()) {
        ui->ShowNextScenario(m_ScenarioDataList[static_cast<size_t>(m_ScenarioIndex)]);
    }
    // This follows ShowNextScenario because that call writes the new line's data into the slots
    // that are acted on here.
    if (const Ref<ScenarioCharaManager> characters = ScenarioCharaManager::I()) {
        ScenarioHelper::I()->ActionCharaModels(m_ScenarioInfos, characters->CharaTransFormList());
    }
    ++m_ScenarioIndex;
}

void ScenarioManager::InterruptScenario() {
    if (const Ref<ScenarioUIManager> ui = ScenarioUIManager::I()) ui->Hide();
    for (const auto& info : m_ScenarioInfos) {
        if (info) info->Animation = Adventure::CHARA_ANIM::IDOL;
    }
    if (const Ref<ScenarioCharaManager> characters = ScenarioCharaManager::I()) {
        ScenarioHelper::I()->ActionCharaModels(m_ScenarioInfos, characters->CharaTransFormList());
    }
}

void ScenarioManager::EndScenario() {
    if (const Ref<ScenarioUIManager> ui = ScenarioUIManager::I()) ui->Hide();
    if (const Ref<ScenarioCharaManager> characters = ScenarioCharaManager::I()) characters->End();
}

std::shared_ptr<ScenarioCharaInfo> ScenarioManager::GetScenarioInfo(Adventure::CHARA_MODEL_TYPE type) const {
    // The first matching slot wins when two slots share a model type, and slots not built yet are
    // skipped.
    for (const auto& info : m_ScenarioInfos) {
        if (info && info->ModelType == type) return info;
    }
    return nullptr;
}

void ScenarioManager::SetLightEnable(bool isEnable) {
    if (m_light) m_light->Object().SetActive(isEnable);
}

void ScenarioManager::Sleep() {
    Object().SetActive(false);
}

void ScenarioManager::Wake() {
    Object().SetActive(true);
}

void ScenarioManager::SetScenario(std::shared_ptr<ScenarioSettingModel> setting, std::vector<ScenarioDataModel> rows) {
    // The index and the end flag are untouched; StartScenario resets both.
    m_ScenarioSetting = std::move(setting);
    m_ScenarioDataList = std::move(rows);
}

}  // namespace Korvex
