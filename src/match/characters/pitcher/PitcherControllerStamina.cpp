// The pitcher's stamina: what each use costs, the tiredness shown by his idle, and what a tired pitcher loses.

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/PlayerStats.h"
#include "src/match/characters/pitcher/PitcherAvatarSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/modes/MatchTutorial.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"

namespace Korvex {

namespace {

/// Halves go to the even neighbour.
int RoundHalfToEven(float value) {
    // nearbyint follows the current floating-point rounding mode, and under the default one 2.5
    // becomes 2 and 3.5 becomes 4.
    return static_cast<int>(std::nearbyint(value));
}

// A table that is empty or too short charges nothing for the missing entry, so a use without a
// configured cost is free and never reads past the end.
float Entry(const std::vector<float>& table, size_t index) {
    return index < table.size() ? table[index] : 0.0f;
}

std::shared_ptr<InGameSettings> Settings() {
    return InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
}

bool IsStaminaSystemOn() {
    const std::shared_ptr<InGameSettings> settings = Settings();
    return settings && settings->IsEnabledStaminaSystem;
}

/// Outside a match nobody tires.
StaminaZone ZoneOf(float rest) {
    return InGameManager::IsValid() ? InGameManager::I()->GetStaminaZone(rest) : StaminaZone::Green;
}

}  // namespace

// Without the data manager the tables keep what they held. Tables that are still empty make costs
// 0 through Entry and effects 1 through StaminaEffect.
void PitcherControllerSkelton::LoadStaminaTables() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (!data) return;
    m_TableConsumeStaminaPitch = data->GetConfig(ConfigParameter::Stamina_Consume_Pitch);
    m_TableConsumeStaminaHit = data->GetConfig(ConfigParameter::Stamina_Consume_Hit);
    m_TableConsumeStaminaBatting = data->GetConfig(ConfigParameter::Stamina_Consume_Batting);
    m_TableStaminaEffectBallSpeed = data->GetConfig(ConfigParameter::Stamina_Effect_MaxBallSpeed);
    m_TableStaminaEffectControl = data->GetConfig(ConfigParameter::Stamina_Effect_Control);
    m_TableStaminaEffectBreaking = data->GetConfig(ConfigParameter::Stamina_Effect_Breaking);
}

// The cost is the table entry times a factor for the match length, rounded once at the end. With a
// default of 9 innings, an entry of 10 costs 15 in a 6-inning match (factor 1.5) and 30 in a
// 3-inning one (factor 3). An unknown type costs 0.
int PitcherControllerSkelton::GetConsumeStamina(StaminaConsumeType type) const {
    float base = 0;
    switch (type) {
        case StaminaConsumeType::Pitch_Straight:
            // The straight pitch is rounded before scaling as well: an entry of 2.5 at factor 3
            // costs 2 * 3 = 6, where a single rounding at the end would give 8.
            base = static_cast<float>(RoundHalfToEven(Entry(m_TableConsumeStaminaPitch, 0)));
            break;
        case StaminaConsumeType::Pitch_Others: base = Entry(m_TableConsumeStaminaPitch, 1); break;
        case StaminaConsumeType::Hit_One: base = Entry(m_TableConsumeStaminaHit, 0); break;
        case StaminaConsumeType::Hit_Others: base = Entry(m_TableConsumeStaminaHit, 1); break;
        case StaminaConsumeType::Succession2: base = Entry(m_TableConsumeStaminaHit, 2); break;
        case StaminaConsumeType::Succession3: base = Entry(m_TableConsumeStaminaHit, 3); break;
        case StaminaConsumeType::Succession4: base = Entry(m_TableConsumeStaminaHit, 4); break;
        case StaminaConsumeType::Hit_Homerun: base = Entry(m_TableConsumeStaminaBatting, 0); break;
        case StaminaConsumeType::RunsAllowed: base = Entry(m_TableConsumeStaminaBatting, 1); break;
        case StaminaConsumeType::Fourball: base = Entry(m_TableConsumeStaminaBatting, 2); break;
        default: return 0;
    }
    // The tables are given for a 9-inning match; a shorter one charges more, at most three times as much.
    const std::shared_ptr<InGameSettings> settings = Settings();
    const int innings = settings ? settings->InningMax() : 0;
    // Zero innings, which also stands for missing settings, must not reach the division. A match
    // longer than the default charges less, as there is no lower limit: 9 / 12 gives 0.75.
    float scale = innings >= 1 ? static_cast<float>(PlayerStats::STAMINA_DEFAULT_INNING) / static_cast<float>(innings)
                               : static_cast<float>(PlayerStats::STAMINA_DEFAULT_INNING);
    const Ref<IMatchTutorial> tutorial = MatchTutorial::FindEvents();
    // The tutorial's third is taken before the cap below. With 9 as the default, one inning gives
    // 9 / 3 = 3 and still pays the full cap, while three innings come down to 1.
    if (tutorial && !tutorial->IsTutorialEnd(TutorialId::TutorialEnd)) scale /= 3.0f;
    return RoundHalfToEven(base * std::min(scale, 3.0f));
}

void PitcherControllerSkelton::ConsumeStamina(StaminaConsumeType type, int num) {
    if (!IsStaminaSystemOn() || !MyData()) return;
    const int cost = GetConsumeStamina(type);
    // The result stays between empty and the player's full stamina. clamp needs its limits in
    // order, so Stamina() must not be negative.
    const int next = std::clamp(MyData()->CurrentStamina() - num * cost, 0, MyData()->Stamina());
    MyData()->SetCurrentStamina(next);
    // The at-bat total counts the full charge even where the clamp took less: with 5 left and a
    // cost of 8, the player drops to 0 and 8 is added here.
    m_LostStaminaonAtBat += num * cost;
    SetTiring();
}

void PitcherControllerSkelton::SetTiring() {
    if (!m_Avatar || !MyData()) return;
    switch (ZoneOf(MyData()->StaminaRest())) {
        case StaminaZone::Red:
        case StaminaZone::Zero: m_Avatar->SetTiring(2); break;
        case StaminaZone::Yellow: m_Avatar->SetTiring(1); break;
        default: m_Avatar->SetTiring(0); break;
    }
}

// The zone's enum value is the table index, so the tables must follow the order of StaminaZone. A
// negative zone turns into a huge index and also gets 1.
float PitcherControllerSkelton::StaminaEffect(const std::vector<float>& table, int zone) const {
    // A configuration without the zone's entry takes nothing away.
    return static_cast<size_t>(zone) < table.size() ? table[static_cast<size_t>(zone)] : 1.0f;
}

// Speed and control are multiplied by their zone's factor and floored, so 143 at 0.95 becomes 135.
// Breaking is handed over as the bare factor.
void PitcherControllerSkelton::RunStaminaEffect() {
    const std::shared_ptr<PlayerInfo>& data = MyData();
    if (!data) return;
    const int zone = static_cast<int>(ZoneOf(data->StaminaRest()));
    data->SetSpeed(static_cast<int>(
        std::floor(StaminaEffect(m_TableStaminaEffectBallSpeed, zone) * static_cast<float>(data->Speed()))));
    data->SetControl(static_cast<int>(
        std::floor(StaminaEffect(m_TableStaminaEffectControl, zone) * static_cast<float>(data->Control()))));
    data->SetBreakingCoef(StaminaEffect(m_TableStaminaEffectBreaking, zone));
}

// The loss per at-bat is cleared only when the latest batter record has a new id, so the pitches
// to one batter add up. The loss by the last pitch is cleared on every call.
void PitcherControllerSkelton::ResetStaminaOnePlay() {
    if (const Ref<InGameScoreManager> book = InGameScoreManager::I(); book && book->IsLastBatterRecordValid()) {
        const int id = static_cast<int>(book->LastBatterRecord().Id);
        if (id != m_CurrentBattingRecordId) {
            m_LostStaminaonAtBat = 0;
            m_CurrentBattingRecordId = id;
        }
    }
    m_LastLostStaminaByPitch = 0;
    if (InGameManager::IsValid() && IsStaminaSystemOn()) {
        SetTiring();
    } else if (m_Avatar) {
        m_Avatar->SetTiring(0);
    }
    // The routine loops for ever, so the old one is stopped before another starts; otherwise two
    // would drive the same effect.
    m_tiringEffectEnumrator.Stop();
    m_tiringEffectEnumrator = nullptr;
    if (Object().ActiveInHierarchy()) m_tiringEffectEnumrator = StartRoutine(UpdateTiringEffect());
}

// Player and animator are fetched anew on each pass, since either may change while the routine
// waits for the next frame.
Routine PitcherControllerSkelton::UpdateTiringEffect() {
    while (true) {
        const std::shared_ptr<PlayerInfo>& data = MyData();
        const Ref<Engine::Animator> animator = MyAnimator();
        if (m_tiringEffect && data && data->Stats() && data->StaminaRest() <= TIRING_EFFECT_REST && animator) {
            const int state = animator->CurrentState().fullPathHash;
            // The effect shows in the four tiring idles and goes off once the animator's current
            // state is another one, such as a throw.
            m_tiringEffect->SetActive(state == GameCharacterAvatar::Hash_PitcherIdleTiring ||
                                      state == GameCharacterAvatar::Hash_PitcherIdleTiring2 ||
                                      state == GameCharacterAvatar::Hash_PitcherQuickIdleTiring ||
                                      state == GameCharacterAvatar::Hash_PitcherQuickIdleTiring2);
        }
        co_await NextFrame();
    }
}

}  // namespace Korvex
