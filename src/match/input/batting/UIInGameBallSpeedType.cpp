#include "src/match/input/batting/UIInGameBallSpeedType.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/widgets/Label.h"
#include "src/data/baseball/PitchInfo.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/ball/shot/InGameBallShotManager.h"

namespace Korvex {

REGISTER(UIInGameBallSpeedType)

namespace {

/// Rasterises the glyphs of each text ahead, so that the frame of a pitch only places those of its speed and name.
void RasteriseAhead(const Ref<Engine::Label>& label, const std::vector<std::string>& texts) {
    if (!label) return;
    for (const std::string& text : texts) label->RasteriseAhead(text);
}

}  // namespace

void UIInGameBallSpeedType::Initialize() {
    // Each digit on its own: a speed's few digits are laid out at the label's size.
    std::vector<std::string> digits;
    for (char digit = '0'; digit <= '9'; ++digit) digits.emplace_back(1, digit);
    RasteriseAhead(m_speedType, digits);
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (!data || !data->PitchData()) return;
    std::vector<std::string> names;
    for (const PitchParameter& pitch : data->PitchData()->GetAllPitchParameter()) names.push_back(pitch.Name);
    RasteriseAhead(m_ballType, names);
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
