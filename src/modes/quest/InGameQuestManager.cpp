#include "src/modes/quest/InGameQuestManager.h"

#include "engine/base/Format.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/teams/PlayerInfo.h"
#include "src/match/teams/TeamInfo.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(InGameQuestManager)

namespace {

/// The modes in which the user bats; in the others the user pitches.
std::optional<bool> UserBats(const std::shared_ptr<QuestMissionInfo>& mission) {
    const std::optional<QuestModeType> mode = mission ? mission->ModeType() : std::nullopt;
    if (!mode) return std::nullopt;
    switch (*mode) {
        case QuestModeType::Pinball:
        case QuestModeType::Meet:
        case QuestModeType::Powerful:
        case QuestModeType::Bunt: return true;
        case QuestModeType::Struck:
        case QuestModeType::Sniper:
        case QuestModeType::PerfectPitch:
        case QuestModeType::WeakPoint: return false;
    }
    return std::nullopt;
}

}  // namespace

void InGameQuestManager::SetupQuest() {
    SetupSelectMission();
    if (const std::optional<bool> bats = UserBats(m_CurrentMissionInfo); bats && InGameManager::IsValid()) {
        InGameManager::GameSettings()->StartTop = !*bats;
    }
    if (const Ref<GlobalDataManager> global = GlobalDataManager::I()) global->SetupInGameData(StartMode::Home);
}

void InGameQuestManager::SetupSelectMission() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    SetupSelectMission(global ? global->SelectedQuestPosition() : nullptr,
                       global ? global->SelectedQuestStage() : nullptr);
}

void InGameQuestManager::SetupSelectMission(std::shared_ptr<QuestPositionModel> position,
                                            std::shared_ptr<QuestStageModel> stage) {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    std::shared_ptr<PlayerInfo> player;
    if (global && !global->MyDeck().empty() && global->MyDeck().front()) {
        player = global->GetPlayerData(global->MyDeck().front()->id);
    }
    m_CurrentMissionInfo = std::make_shared<QuestMissionInfo>(stage, std::move(player));
    m_Recorder = std::make_unique<QuestMissionRecorder>(m_CurrentMissionInfo);
    m_SelectPositionInfo = std::move(position);
    m_SelectStageInfo = std::move(stage);
}

std::string InGameQuestManager::GetPositionStageName() const {
    const int point = m_SelectPositionInfo ? m_SelectPositionInfo->position : 0;
    const int stage = m_SelectStageInfo ? m_SelectStageInfo->stage : 0;
    return std::to_string(point) + "-" + std::to_string(stage);
}

std::vector<std::shared_ptr<PlayerInfo>> InGameQuestManager::GetBuildBatterInfo(const std::shared_ptr<TeamInfo>& team) {
    const std::optional<bool> bats = UserBats(m_CurrentMissionInfo);
    if (!bats) return {};
    return {*bats ? CreateSelectBatterInfo(team) : CreateDummyBatterInfo(team)};
}

std::vector<std::shared_ptr<PlayerInfo>> InGameQuestManager::GetBuildDefenseInfo(
    const std::shared_ptr<TeamInfo>& team) {
    const std::optional<bool> bats = UserBats(m_CurrentMissionInfo);
    if (!bats) return {};
    return {*bats ? CreateDummyPitcherInfo(team) : CreateSelectPitcherInfo(team), CreateDummyCatcherInfo(team)};
}

std::shared_ptr<PlayerInfo> InGameQuestManager::CreateDummyBatterInfo(const std::shared_ptr<TeamInfo>& team) {
    return team ? team->GetBatter(0) : nullptr;
}

std::shared_ptr<PlayerInfo> InGameQuestManager::CreateDummyPitcherInfo(const std::shared_ptr<TeamInfo>& team) {
    return team ? team->GetStarterPitcher() : nullptr;
}

std::shared_ptr<PlayerInfo> InGameQuestManager::CreateDummyCatcherInfo(const std::shared_ptr<TeamInfo>& team) {
    if (!team) return nullptr;
    for (const auto& order : team->GetOrderList()) {
        if (order && order->BattingOrder() <= 8 && order->DefenseRole() == RoleType::Catcher) return order->Player();
    }
    return nullptr;
}

namespace {

std::shared_ptr<PlayerInfo> SelectedQuestPlayer() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    if (!global || !global->IsUserCharaInQuestValid() || !global->SelectedUserCharaInQuest()) return nullptr;
    return global->GetPlayerData(global->SelectedUserCharaInQuest()->id);
}

}  // namespace

std::shared_ptr<PlayerInfo> InGameQuestManager::CreateSelectBatterInfo(const std::shared_ptr<TeamInfo>& team) {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    if (global && global->IsUserCharaInQuestValid()) return SelectedQuestPlayer();
    return CreateDummyBatterInfo(team);
}

std::shared_ptr<PlayerInfo> InGameQuestManager::CreateSelectPitcherInfo(const std::shared_ptr<TeamInfo>& team) {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    if (global && global->IsUserCharaInQuestValid()) return SelectedQuestPlayer();
    return CreateDummyPitcherInfo(team);
}

namespace {

template <class Rows>
std::vector<std::string> ShapeBundles(const Rows& rows, const char* folder, const char* stem) {
    std::vector<int> seen;
    std::vector<std::string> names;
    for (const auto& row : rows) {
        if (std::ranges::find(seen, row.shape) != seen.end()) continue;
        seen.push_back(row.shape);
        names.push_back(std::string(folder) + Engine::Format(stem, row.shape));
    }
    return names;
}

void RequestBundles(const std::vector<std::string>& names) {
    if (const Ref<ResourceManager> resources = ResourceManager::I()) {
        for (const std::string& name : names) resources->RequestLoadingAssetBundle(name);
    }
}

}  // namespace

std::vector<std::string> InGameQuestManager::PinballBundleNames(const QuestStageModel& stage) {
    return ShapeBundles(stage.pinball, "InGame/Models/Quest/Minigame/Pinball/", "Templates/PinballScore_{0:D2}");
}

std::vector<std::string> InGameQuestManager::SniperBundleNames(const QuestStageModel& stage) {
    return ShapeBundles(stage.sniper, "InGame/Models/Quest/Minigame/Sniper/", "Templates/SniperScore_{0:D2}");
}

std::string InGameQuestManager::StruckBundleName(const QuestStageModel& stage) {
    const int type = stage.mission ? static_cast<int>(stage.mission->missionType) : 0;
    return "InGame/Models/Quest/Minigame/Struck/" + Engine::Format("Templates/StruckObject_{0:D2}", type);
}

void InGameQuestManager::RequestLoadingAssetBundlePinball() {
    if (m_SelectStageInfo) RequestBundles(PinballBundleNames(*m_SelectStageInfo));
}

void InGameQuestManager::RequestLoadingAssetBundleSniper() {
    if (m_SelectStageInfo) RequestBundles(SniperBundleNames(*m_SelectStageInfo));
}

void InGameQuestManager::RequestLoadingAssetBundleStruck() {
    if (m_SelectStageInfo) RequestBundles({StruckBundleName(*m_SelectStageInfo)});
}

void InGameQuestManager::Initialize() {
    m_IsEnabledQuest = true;
    RequestShowNormaDialog = true;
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
