#include "src/match/input/batting/UIInGameBallSpeedType.h"

#include <cmath>

#include "engine/widgets/Label.h"
#include "src/data/baseball/PitchInfo.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/ball/shot/InGameBallShotManager.h"

namespace Korvex {

REGISTER(UIInGameBallSpeedType)

namespace {

/// Lays the text out once, so that its glyphs are ready before the first pitch needs them.
void PrepareGlyphs(const Ref<Engine::Label>& label, const std::string& text) {
    if (!label || text.empty()) return;
    const std::string kept = label->Text();
    label->SetText(text);
    label->SetText(kept);
}

}  // namespace

void UIInGameBallSpeedType::Initialize() {
    PrepareGlyphs(m_speedType, "0123456789");
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (!data || !data->PitchData()) return;
    std::string names;
    for (const PitchParameter& pitch : data->PitchData()->GetAllPitchParameter()) names += pitch.Name;
    PrepareGlyphs(m_ballType, names);
}

void UIInGameBallSpeedType::Setup() {
    if (!m_IsSetUp) {
        // The registry's one-time set-up of the panel comes first.
        m_IsSetUp = true;
        KuiPanel::Setup();
    }
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::IsValid() ? InGameBallShotManager::I() : nullptr;
    const int speed = shots ? static_cast<int>(std::floor(shots->PitchingSpeed())) : 0;
    if (m_speedType) m_speedType->SetText(std::to_string(speed));
    if (m_ballType) m_ballType->SetText(GetPitchName());
    m_waitHide.Stop();
    m_waitHide = StartRoutine(waitHide());
}

std::string UIInGameBallSpeedType::GetPitchName() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const Ref<InGameBallShotManager> shots = InGameBallShotManager::IsValid() ? InGameBallShotManager::I() : nullptr;
    if (!data || !data->PitchData() || !shots) return "";
    return data->PitchData()->GetPitchParameter(shots->CurrentSelectPitchType()).Name;
}

Routine UIInGameBallSpeedType::waitHide() {
    co_await Seconds(m_waitTime);
    Hide();
}

void UIInGameBallSpeedType::ForceHide() {
    m_waitHide.Stop();
    m_waitHide = {};
    Hide();
}

}  // namespace Korvex
