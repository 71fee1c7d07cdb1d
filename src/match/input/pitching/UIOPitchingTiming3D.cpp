#include "src/match/input/pitching/UIOPitchingTiming3D.h"

#include "engine/widgets/Sprite.h"
#include "src/data/state/ConfigInfo.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/teams/InGameCharacterManager.h"
#include "src/match/teams/PlayerInfo.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIOPitchingTiming3D)

namespace {

using Config = ConfigInfo::ConfigParameter;

/// Where the lesson first holds the cursor, as progress.
constexpr float kTutorialStartStop = 0.15F;

Ref<GameCharacterController> CurrentPitcher() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    return characters ? characters->CurrentPitcherController() : nullptr;
}

std::optional<GameParameterConfigData> Row(const GlobalDataManager& data, Config id) {
    const GameParameterConfigData* row = data.GetGameParameterConfigData(id);
    return row ? std::optional<GameParameterConfigData>(*row) : std::nullopt;
}

}  // namespace

void UIOPitchingTiming3D::Initialize() {
    m_Player = KuiTools::AddFSMPlayer(Object());
    if (const Ref<GlobalDataManager> data = GlobalDataManager::I()) {
        m_ConfigTutorialTimingThreshold = Row(*data, Config::Pithing_Timing_Threshold_Tutorial);
        m_ConfigStraightTimingThreshold = Row(*data, Config::Pithing_Timing_Threshold_Straight);
        m_ConfigBreakingTimingThreshold = Row(*data, Config::Pithing_Timing_Threshold_Breaking);
        m_ConfigTimingGaugeSettings =
            Row(*data, Config::Pitching_TimingGaugeSettings).value_or(GameParameterConfigData());
        m_ConfigStaminaTiming = Row(*data, Config::Stamina_Effect_Timing).value_or(GameParameterConfigData());
    }
    // The band's laid-out offset and the Bad effect come with the band widget.
    m_TimingAdjustScale = 1;
}

void UIOPitchingTiming3D::Hide() {
    if (m_Player) m_Player->StopAll();
    KuiObject::Hide();
}

const GameParameterConfigData* UIOPitchingTiming3D::ThresholdRow() const {
    const Ref<TutorialEventManager> tutorial = TutorialEventManager::I();
    if (tutorial && !tutorial->IsTutorialEnd(TutorialId::Pitching)) {
        return m_ConfigTutorialTimingThreshold ? &*m_ConfigTutorialTimingThreshold : nullptr;
    }
    const std::optional<GameParameterConfigData>& row =
        m_PitchType == PitchType::Straight ? m_ConfigStraightTimingThreshold : m_ConfigBreakingTimingThreshold;
    return row ? &*row : nullptr;
}

float UIOPitchingTiming3D::TimingBad() const {
    return m_CustomTimingTable ? (*m_CustomTimingTable)[0] : m_CurrentPitcherPerfectTimingMin;
}

float UIOPitchingTiming3D::TimingPerfect() const {
    if (m_CustomTimingTable) return (*m_CustomTimingTable)[1];
    const GameParameterConfigData* row = ThresholdRow();
    return row ? row->param2 : 0;
}

float UIOPitchingTiming3D::TimingGreat() const {
    if (m_CustomTimingTable) return (*m_CustomTimingTable)[2];
    const GameParameterConfigData* row = ThresholdRow();
    return row ? row->param3 : 0;
}

float UIOPitchingTiming3D::TimingNice() const {
    if (m_CustomTimingTable) return (*m_CustomTimingTable)[3];
    const GameParameterConfigData* row = ThresholdRow();
    return row ? row->param4 : 0;
}

float UIOPitchingTiming3D::GetPerfectTimingMinValue(float staminaRate) const {
    const float u = Math::InverseLerp(m_ConfigStaminaTiming.param3, m_ConfigStaminaTiming.param4, staminaRate);
    return Math::Lerp(m_ConfigStaminaTiming.param1, m_ConfigStaminaTiming.param2, u);
}

void UIOPitchingTiming3D::SetupCurrentPitcher() {
    const Ref<GameCharacterController> pitcher = CurrentPitcher();
    if (!pitcher) {
        m_CurrentPitcherPerfectTimingMin = kDefaultPerfectTimingMin;
        return;
    }
    const std::shared_ptr<InGameSettings> settings = InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
    float stamina = 1;
    if (settings && settings->IsEnabledStaminaSystem && pitcher->MyData()) stamina = pitcher->MyData()->StaminaRest();
    m_CurrentPitcherPerfectTimingMin = GetPerfectTimingMinValue(stamina);
}

void UIOPitchingTiming3D::SetCustomTiming(const std::vector<float>& timingTable) {
    if (timingTable.size() < 4) {
        Engine::Log::Error("A custom pitching timing needs four widths, got " + std::to_string(timingTable.size()));
        return;
    }
    m_CustomTimingTable = timingTable;
}

void UIOPitchingTiming3D::SetupTimingGauge(const Vector3& /*targetPosition*/, const Vector3& /*targetCenter*/,
                                           PitchType pitchType) {
    m_TimingEndTime = m_ConfigTimingGaugeSettings.param2;
    m_TimingTimer = 0;
    m_TimingAdjustScale = 1;
    m_PitchType = pitchType;
    Engine::Unimplemented();  // the bands, their caps and the cursor are laid out with the band widget
    UpdateProgress(0);
}

void UIOPitchingTiming3D::UpdateTimingTimer(float delta) {
    m_TimingTimer += m_TimingAdjustScale * delta;
    UpdateProgress(GetTimingValue());
}

void UIOPitchingTiming3D::UpdateProgress(float progress) {
    if (m_IsTimingTutorial) {
        const float middle = 1 - TimingPerfect() + (TimingPerfect() - TimingBad()) * 0.5F;
        if (progress > middle) {
            m_TimingAdjustScale = 0;
            if (m_CallbackOnJustTiming) {
                const Action callback = std::move(m_CallbackOnJustTiming);
                m_CallbackOnJustTiming = nullptr;
                callback();
            }
            progress = middle;
        } else if (progress > kTutorialStartStop && m_CallbackOnStartTiming) {
            m_TimingAdjustScale = 0;
            const Action callback = std::move(m_CallbackOnStartTiming);
            m_CallbackOnStartTiming = nullptr;
            callback();
            progress = kTutorialStartStop;
        }
    }
    if (m_SprCursorIcon) Engine::Unimplemented();  // the cursor follows the band's centre line
}

float UIOPitchingTiming3D::GetTimingValue() const {
    if (m_TimingEndTime <= 0) return 1;  // a gauge without length has run out at once
    return Math::Clamp(m_TimingTimer / m_TimingEndTime, 0.0F, 1.0F);
}

PitchingTimingResult UIOPitchingTiming3D::GetTimingNormal(float rawValue) const {
    if (!CurrentPitcher()) return PitchingTimingResult::Bad;
    const float r = 1 - rawValue;
    if (r < TimingBad()) return PitchingTimingResult::Bad;
    if (r < TimingPerfect()) return PitchingTimingResult::Perfect;
    if (r < TimingGreat()) return PitchingTimingResult::Great;
    return PitchingTimingResult::Nice;
}

void UIOPitchingTiming3D::PlayInAnimation(bool /*left*/, Action onComplete) {
    if (!m_Player) return;
    m_Player->StopAll();
    Show();
    AnimationArgs args;
    args.Add("oncomplete", std::move(onComplete));
    m_Player->Play("In", args);
}

void UIOPitchingTiming3D::PlayGaugeSelectAnimation(PitchingTimingResult result, Action onComplete) {
    if (!m_Player) return;
    Engine::Unimplemented();  // the highlight band and its cap follow the result, with the band widget
    Show();
    AnimationArgs args;
    args.Add("Success", result != PitchingTimingResult::Miss);
    args.Add("oncomplete", std::move(onComplete));
    m_Player->Play("GaugeSelect", args);
}

void UIOPitchingTiming3D::PlayDecideAnimation(PitchingTimingResult result, Action onComplete) {
    if (!m_Player) return;
    AnimationArgs args;
    args.Add("result", static_cast<int>(result));
    args.Add("oncomplete", std::move(onComplete));
    m_Player->Play("Effect", args);
    if (result == PitchingTimingResult::Bad) Engine::Unimplemented();  // the Bad effect plays once
}

void UIOPitchingTiming3D::PlayOutAnimation() {
    if (!m_Player) return;
    m_Player->StopAll();
    AnimationArgs args;
    args.Add("oncomplete", Action(Bind(this, [this] { Hide(); })));
    m_Player->Play("Out", args);
}

void UIOPitchingTiming3D::SetupTimingTutorial(Action onStartTiming, Action onJustTiming) {
    m_IsTimingTutorial = true;
    m_CallbackOnStartTiming = std::move(onStartTiming);
    m_CallbackOnJustTiming = std::move(onJustTiming);
}

void UIOPitchingTiming3D::EndStartTutorial() {
    m_CallbackOnStartTiming = nullptr;
    m_TimingAdjustScale = 1;
}

void UIOPitchingTiming3D::EndTutorial() {
    m_IsTimingTutorial = false;
    m_CallbackOnStartTiming = nullptr;
    m_CallbackOnJustTiming = nullptr;
}

}  // namespace Korvex
