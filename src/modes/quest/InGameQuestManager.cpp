#include "src/modes/quest/InGameQuestManager.h"

#include "src/data/state/GlobalDataManager.h"
#include "src/match/hud/InGameUI.h"

namespace Korvex {

REGISTER(InGameQuestManager)

void InGameQuestManager::Initialize() {
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        m_effectMapping->AddDepthPriority(DepthPriority::Normal, ui->EffectNormalPriorityPanel());
    }
}

void InGameQuestManager::OnDestroyed() {
    m_effectMapping->Dispose();
    m_effectTemplates.clear();
    SingletonComponent::OnDestroyed();
}

SaveDataQuestCommonBackup InGameQuestManager::SaveQuestCommon() const {
    SaveDataQuestCommonBackup data;
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    data.Stage = SaveQuestStageModel(global ? global->SelectedQuestStage() : nullptr);
    data.Position = SaveQuestPositionModel(global ? global->SelectedQuestPosition() : nullptr);
    data.IsValid = true;
    return data;
}

void InGameQuestManager::LoadQuestCommon(SaveDataQuestCommonBackup& data) const {
    if (const Ref<GlobalDataManager> global = GlobalDataManager::I()) {
        global->SetSelectedQuestStage(data.Stage ? data.Stage->Load() : nullptr);
        global->SetSelectedQuestPosition(data.Position ? data.Position->Load() : nullptr);
    }
    data.IsValid = false;
}

}  // namespace Korvex
