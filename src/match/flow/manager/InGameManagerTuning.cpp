/*
 * Copies the pitching tuning out of the global configuration and answers questions from those
 * copies. ReadTuning fills the records; the getters then pick one by timing result and blend its
 * parameters by the pitcher's control. Where a record is absent, some getters fall back to a
 * default or null, while the chance and scatter getters throw. CalcAddPositionFromTiming builds on
 * GetTimingDeflection to turn a timing into a random offset.
 */
#include <stdexcept>

#include "engine/math/Random.h"
#include "src/data/state/ConfigInfo.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/teams/CurrentPlayers.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

namespace {

// The stamina defaults are fractions of the maximum, used when there is no threshold record.
constexpr float kDefaultStaminaYellow = 0.3F;
constexpr float kDefaultStaminaRed = 0.1F;
constexpr float kDeflectionWithoutPitcher = 0.5F;

// Returns a copy, so the manager's record does not depend on the configuration's storage
// afterwards.
std::optional<GameParameterConfigData> Fetch(const GlobalDataManager& global, ConfigParameter id) {
    const GameParameterConfigData* record = global.GetGameParameterConfigData(id);
    return record ? std::optional(*record) : std::nullopt;
}

// A cursor rate of the tuning is a half-width beyond 1; the controls clamp to the whole width.
float CursorRate(float param) {
    // A parameter of 1.25 gives 0.25 * 2 + 1 = 1.5, and 1 stays 1.
    return (param - 1.0F) * 2.0F + 1.0F;
}

float InverseLerp01(float from, float to, float value) {
    // Equal bounds would divide by zero. Bounds in falling order work: from 80 to 20, a value of
    // 50 gives 0.5.
    if (from == to) return 0.0F;
    return Engine::Math::Clamp01((value - from) / (to - from));
}

}  // namespace

void InGameManager::ReadTuning() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    // Without the global data all records and rates stay as they were.
    if (!global) return;
    using enum ConfigParameter;
    m_ConfigRatioNormalPerfectSettings = Fetch(*global, MissPitchRatio_Perfect);
    m_ConfigRatioNormalGreatSettings = Fetch(*global, MissPitchRatio_Great);
    m_ConfigRatioNormalNiceSettings = Fetch(*global, MissPitchRatio_Nice);
    m_ConfigRatioNormalBadSettings = Fetch(*global, MissPitchRatio_Bad);
    m_ConfigRatioNormalMissSettings = Fetch(*global, MissPitchRatio_Miss);
    m_ConfigNormalPerfectSettings = Fetch(*global, MissPitch_Normal_Perfect);
    m_ConfigNormalGreatSettings = Fetch(*global, MissPitch_Normal_Great);
    m_ConfigNormalNiceSettings = Fetch(*global, MissPitch_Normal_Nice);
    m_ConfigNormalBadSettings = Fetch(*global, MissPitch_Normal_Bad);
    m_ConfigNormalMissSettings = Fetch(*global, MissPitch_Normal_Miss);
    m_ConfigTimingSpeedRatioSettings = Fetch(*global, PitchingTimingSpeedRatio);
    m_PitchingStaminaThreshold = Fetch(*global, ConfigParameter::PitchingStaminaThreshold);
    m_ConfigCursorArea = Fetch(*global, Pitching_BallCusorArea);
    // Without the cursor record the rates keep their construction values.
    if (m_ConfigCursorArea) {
        m_WidthCursorMoveAreaRate = CursorRate(m_ConfigCursorArea->param1);
        m_HeightCursorMoveAreaRate = CursorRate(m_ConfigCursorArea->param2);
    }
    m_ConfigTimingResult = Fetch(*global, Pitching_Timing_Result);
    m_ConfigDeflectionPerfect = Fetch(*global, Pitching_Deflection_Perfect);
    m_ConfigDeflectionGreat = Fetch(*global, Pitching_Deflection_Great);
    m_ConfigDeflectionNice = Fetch(*global, Pitching_Deflection_Nice);
    m_ConfigImpactSlowScale = Fetch(*global, ImpactSlowScale);
    m_ConfigImpactSlowTime = Fetch(*global, ImpactSlowTime);
    m_ConfigCatcherCatchPos = Fetch(*global, CatcherCatchPos);
}

float InGameManager::GetTimingSpeedRatio(PitchingTimingResult timing) const {
    const GameParameterConfigData* record = Get(m_ConfigTimingSpeedRatioSettings);
    // A ratio of 1 leaves the gauge speed unchanged; Bad and Miss get it even when the record
    // exists.
    if (!record) return 1.0F;
    switch (timing) {
        case PitchingTimingResult::Perfect: return record->param1;
        case PitchingTimingResult::Great: return record->param2;
        case PitchingTimingResult::Nice: return record->param3;
        default: return 1.0F;
    }
}

const GameParameterConfigData* InGameManager::GetMissConfig(PitchingTimingResult timing) const {
    switch (timing) {
        case PitchingTimingResult::Perfect: return Get(m_ConfigNormalPerfectSettings);
        case PitchingTimingResult::Great: return Get(m_ConfigNormalGreatSettings);
        case PitchingTimingResult::Nice: return Get(m_ConfigNormalNiceSettings);
        case PitchingTimingResult::Bad: return Get(m_ConfigNormalBadSettings);
        case PitchingTimingResult::Miss: return Get(m_ConfigNormalMissSettings);
        default: return nullptr;
    }
}

const GameParameterConfigData& InGameManager::MissRatioRecord(PitchingTimingResult timing) const {
    const GameParameterConfigData* record = nullptr;
    switch (timing) {
        case PitchingTimingResult::Perfect: record = Get(m_ConfigRatioNormalPerfectSettings); break;
        case PitchingTimingResult::Great: record = Get(m_ConfigRatioNormalGreatSettings); break;
        case PitchingTimingResult::Nice: record = Get(m_ConfigRatioNormalNiceSettings); break;
        case PitchingTimingResult::Bad: record = Get(m_ConfigRatioNormalBadSettings); break;
        case PitchingTimingResult::Miss: record = Get(m_ConfigRatioNormalMissSettings); break;
        default: break;
    }
    // Covers both a timing outside the five cases and a record the configuration lacked.
    if (!record) throw std::logic_error("no wild-pitch chance for timing " + Engine::EnumName(timing));
    return *record;
}

// `param1` and `param2` bound the control, `param3` and `param4` are the chances at those bounds.
// With 20, 80, 0.3 and 0.1, a control of 50 gives t = 0.5 and a chance of 0.2.
float InGameManager::GetMissRatioConfig(PitchingTimingResult timing, int controll) const {
    const GameParameterConfigData& record = MissRatioRecord(timing);
    // The bounds are compared as whole numbers, the blend uses them as they stand.
    if (controll <= static_cast<int>(record.param1)) return record.param3;
    if (controll >= static_cast<int>(record.param2)) return record.param4;
    // Reached only when the control lies strictly between the truncated bounds, so the divisor is
    // positive even if the tuning holds equal bounds.
    const float t = (static_cast<float>(controll) - record.param1) / (record.param2 - record.param1);
    return record.param3 + (record.param4 - record.param3) * t;
}

StaminaZone InGameManager::GetStaminaZone(float staminaRest) const {
    const GameParameterConfigData* record = Get(m_PitchingStaminaThreshold);
    const float yellow = record ? record->param1 : kDefaultStaminaYellow;
    const float red = record ? record->param2 : kDefaultStaminaRed;
    // The tests run from the lowest zone up, and each limit belongs to the lower zone. With the
    // defaults 0.1 is Red, 0.3 is Yellow and 0.31 is Green. Yellow can be reached only while its
    // limit lies above the red one.
    if (staminaRest <= 0.0F) return StaminaZone::Zero;
    if (staminaRest <= red) return StaminaZone::Red;
    if (staminaRest <= yellow) return StaminaZone::Yellow;
    return StaminaZone::Green;
}

Engine::Color InGameManager::ConvertStaminaColor(float staminaRest) const {
    switch (GetStaminaZone(staminaRest)) {
        case StaminaZone::Green: return STAMINA_GREEN_COLOR;
        case StaminaZone::Yellow: return STAMINA_YELLOW_COLOR;
        // Red and Zero share the red colour.
        default: return STAMINA_RED_COLOR;
    }
}

float InGameManager::GetTimingDeflection(PitchingTimingResult type, Ref<PitcherControllerSkelton> pitcher) const {
    // Tested before the record is chosen, so without a pitcher or his data even a timing that has
    // no record gets the default instead of an exception.
    if (!pitcher || !pitcher->MyData()) return kDeflectionWithoutPitcher;
    const auto control = static_cast<float>(pitcher->MyData()->Control());
    const GameParameterConfigData* record = nullptr;
    switch (type) {
        case PitchingTimingResult::Perfect: record = Get(m_ConfigDeflectionPerfect); break;
        case PitchingTimingResult::Great: record = Get(m_ConfigDeflectionGreat); break;
        case PitchingTimingResult::Nice: record = Get(m_ConfigDeflectionNice); break;
        default: break;
    }
    // Bad and Miss end here too; CalcAddPositionFromTiming handles them itself and does not ask
    // for their deflection.
    if (!record) throw std::logic_error("no deflection for timing " + Engine::EnumName(type));
    // The control is clamped to its bounds. With `param1` 20, `param2` 100, `param3` 1.0 and
    // `param4` 0.2, a control of 60 gives t = 0.5 and a deflection of 0.6, while 120 stays at 0.2.
    const float t = InverseLerp01(record->param1, record->param2, control);
    return record->param3 + (record->param4 - record->param3) * t;
}

// The timing sets only the radius; direction and distance within it are random. A timing outside
// the five cases keeps radius 0 and so adds no offset.
Engine::Vector2 InGameManager::CalcAddPositionFromTiming(PitchingTimingResult timing) const {
    float radius = 0.0F;
    switch (timing) {
        case PitchingTimingResult::Perfect:
        case PitchingTimingResult::Great:
        case PitchingTimingResult::Nice:
            radius = GetTimingDeflection(timing, CurrentPlayers::Pitcher<PitcherControllerSkelton>());
            break;
        case PitchingTimingResult::Bad:
        case PitchingTimingResult::Miss: {
            const GameParameterConfigData* record = Get(m_ConfigTimingResult);
            if (!record) throw std::logic_error("no timing-result tuning");
            // The pitcher's control plays no part for Bad and Miss: a `param4` of 0.4 gives both a
            // radius of 0.8.
            radius = 2.0F * record->param4;
            break;
        }
        default: break;
    }
    // Not one of the match's seeded streams: the scatter of a human pitch is not replayed.
    return Engine::Random::InsideUnitCircle() * radius;
}

}  // namespace Korvex
