/*
 * Keeps the depth of the swing box and scales its reach by the game mode. ResizeZone may run
 * before OnStarted, so either can fetch the collider, and `m_IsResized` keeps the later start from
 * overwriting the size.
 */
#include "src/match/ball/zone/SwingZone.h"

#include "engine/physics/Collider.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameSettings.h"

namespace Korvex {

REGISTER(SwingZone)
REGISTER(StrikeZone)
REGISTER(StrikeZoneController)

void SwingZone::OnStarted() {
    // A zone that the field has sized already keeps that size: the field may be set up before this start step.
    if (!m_IsResized) {
        m_MyBoxCollider = GetComponent<Engine::BoxCollider>();
        if (m_MyBoxCollider) m_MyBoxSize = m_MyBoxCollider->Size();
        m_LengthFore = 0.0f;
    }
    m_PowerfulCoefficient = kDefaultPowerfulCoefficient;
    if (GlobalDataManager::IsValid()) {
        const std::vector<float>& values =
            GlobalDataManager::I()->GetConfig(ConfigInfo::ConfigParameter::Batting_Powerful_Settings);
        // The coefficient is the second entry; a shorter list leaves the default.
        if (values.size() >= 2) m_PowerfulCoefficient = values[1];
    }
}

// At 0.75, a box 2 deep with 0.5 in front reaches 0.375 forward and 1.125 back. Bunt mode wins
// over powerful mode.
float SwingZone::SwingCoefficient() const {
    if (!InGameManager::I()) return 1.0f;
    const std::shared_ptr<InGameSettings> settings = InGameManager::GameSettings();
    if (!settings || settings->BuntMode || !settings->PowerfulMode) return 1.0f;
    return m_PowerfulCoefficient;
}

float SwingZone::centerZ() const {
    return m_MyBoxCollider ? m_MyBoxCollider->Center().z : 0.0f;
}

void SwingZone::ResizeZone(float forelength, float center, float length) {
    if (!m_MyBoxCollider) {
        m_MyBoxCollider = GetComponent<Engine::BoxCollider>();
        if (m_MyBoxCollider) m_MyBoxSize = m_MyBoxCollider->Size();
    }
    m_IsResized = true;
    // Only the depth changes; width and height stay as read from the collider.
    m_MyBoxSize.z = length;
    if (m_MyBoxCollider) {
        m_MyBoxCollider->SetSize(m_MyBoxSize);
        m_MyBoxCollider->SetCenter(Vector3(0.0f, 0.0f, center));
    }
    m_LengthFore = forelength;
}

}  // namespace Korvex
