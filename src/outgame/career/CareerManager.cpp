/*
 * Holds the calendar's speed and passes on screen taps, mode changes and scene jumps. Setup reads
 * the default speed, and SetupCalender then starts the calendar with it, so they must run in that
 * order. The mode is read from and written to the global career data, not a member here.
 */
#include "src/outgame/career/CareerManager.h"

#include "engine/widgets/controls/Button.h"
#include "src/audio/SoundManager.h"
#include "src/data/records/CareerSceneData.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/game/scene/GameScene.h"
#include "src/match/story/ScenarioUIManager.h"
#include "src/outgame/career/CareerUI.h"

namespace Korvex {

REGISTER(CareerManager)

void CareerManager::Setup(Ref<StageBuilder> stageBuilder) {
    m_StageBuilder = stageBuilder;
    if (const Ref<GlobalDataManager> global = GlobalDataManager::I()) {
        // Without the configuration row the default speed stays at kDefaultSpeed.
        if (const GameParameterConfigData* row =
                global->GetGameParameterConfigData(ConfigParameter::Career_Calender_Settings)) {
            m_CalenderDefaultSpeed = row->param1;
        }
    }
}

void CareerManager::SetupCalender() {
    m_IsEnabledCalener = true;
    m_CalenderPlayingSpeed = m_CalenderDefaultSpeed;
}

// Speeds derive from the default, not from the current speed, so repeated calls do not compound:
// with a default of 5, Speedx3 gives 15 however often it is chosen.
void CareerManager::ChangeCalenderSpeed(Career::CalenderSpeedType type) {
    switch (type) {
        case Career::CalenderSpeedType::Speedx3: m_CalenderPlayingSpeed = 3.0F * m_CalenderDefaultSpeed; break;
        case Career::CalenderSpeedType::Stop: m_CalenderPlayingSpeed = 0.0F; break;
        case Career::CalenderSpeedType::Default: m_CalenderPlayingSpeed = m_CalenderDefaultSpeed; break;
    }
}

Career::CareerMode CareerManager::CurrentMode() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const auto& scene = global ? global->CareerData() : nullptr;
    return scene ? scene->Mode : Career::CareerMode::Idle;
}

void CareerManager::SetCurrentMode(Career::CareerMode mode) {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    // Without career data the new mode is dropped, and CurrentMode goes on answering Idle.
    if (const auto& scene = global ? global->CareerData() : nullptr) scene->Mode = mode;
}

void CareerManager::CareerSceneJump(GameSceneType sceneType, SceneParameterPtr param) {
    if (const Ref<GameScene> scene = GameScene::I()) scene->RequestJumpScene(sceneType, std::move(param));
}

void CareerManager::OnClickScreen() {
    // Checked before the sound, so a tap that nobody listens to stays silent.
    if (OnScreenClicked.IsEmpty()) return;
    if (IsPlayScreenClickSe && SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::UISE::Button2, 1.0F, false);
    OnScreenClicked.Raise();
}

// Binds only if the story interface, the career interface and its button all exist at the time of
// the call; nothing retries later.
void CareerManager::RunCareerPlayer() {
    const Ref<ScenarioUIManager> scenario = ScenarioUIManager::I();
    const Ref<CareerUI> ui = CareerUI::I();
    if (!scenario || !ui || !ui->Root2D()) return;
    const Ref<Engine::Button> calendarButton = ui->Root2D()->GetComponentInChildren<Engine::Button>();
    if (!calendarButton) return;
    // Taps on the calendar's full-screen button, the first button under the interface, advance the story's talk; the
    // talk window itself lies under the calendar and hears no taps there.
    calendarButton->Clicked.Add(Bind(scenario, &ScenarioUIManager::OnClickWindow));
}

}  // namespace Korvex
