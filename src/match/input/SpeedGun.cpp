/*
 * Keeps the latest pitch reading and passes it to one linked handler.
 */
#include "src/match/input/SpeedGun.h"

#include "src/data/baseball/PitchInfo.h"
#include "src/data/state/GlobalDataManager.h"

namespace Korvex {

void SpeedGun::Trigger(PitchType type, float speed) {
    m_PitchType = type;
    m_Speed = speed;
    m_Success = true;
    // Called after the fields are stored, so a handler that reads LastSpeed or LastPitch gets this
    // pitch.
    if (m_LinkdHandler) m_LinkdHandler(type, speed);
}

std::string SpeedGun::GetPitchTypeName(PitchType type) {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (!data || !data->PitchData()) return "?";
    return data->PitchData()->GetPitchParameter(type).Name;
}

}  // namespace Korvex
