#pragma once

#include <string_view>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/ball/zone/SwingZone.h"
#include "src/match/characters/MitManager.h"
#include "src/match/characters/batter/BatControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameSettings.h"
#include "tests/support/EngineTest.h"

namespace Korvex::Testing {

/// Sets a reflected field as the scene's data would.
template <class T>
void SetDeclaredField(Component& component, std::string_view field, T value) {
    T* address = component.Reflect().FindField(field, Engine::Style::Declared).template As<T>();
    ASSERT_NE(address, nullptr) << field;
    *address = std::move(value);
}

/// A bat whose timing judge grades a pitched ball at `depth`, and whose cursors overlap when told so.
class DepthBat final : public BatControllerSkelton {
public:
    float depth = 0.0f;
    bool overlap = true;

    bool JudgeOverlapBat() override { return overlap; }
    bool JudgeSwingTimingSuccess() override {
        const TimingType grade = MitManager::I()->CalcSwingTiming(depth);
        return grade == TimingType::Normal || grade == TimingType::Good || grade == TimingType::Perfect;
    }

    REFLECT(DepthBat, BatControllerSkelton)
};

/// A match scene's batting judge: the state holder with the batting configuration, the match manager, the strike
/// zone (0.43 x 0.6 m centred at (0, 0.8, 0)), the swing zone (0.5 m in front of its centre and 0.5 m behind) and the
/// lock zone (1.0 m in front), the impact marker, the batting curves and a bat. Both zones sit at z 0.
class BattingTest : public ::Testing::EngineTest {
protected:
    static constexpr float kZoneWidth = 0.43f;
    static constexpr float kZoneHeight = 0.6f;
    static constexpr float kZoneY = 0.8f;

    BattingTest();

    InGameSettings& Settings() { return *InGameManager::GameSettings(); }
    void SetConfig(ConfigParameter id, std::vector<float> values);

    Ref<GlobalDataManager> m_Data;
    Ref<MitManager> m_Mit;
    Ref<SwingZone> m_Swing;
    Ref<SwingZone> m_Lock;
    Ref<SceneObject> m_Marker;
};

}  // namespace Korvex::Testing
