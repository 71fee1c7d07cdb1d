/*
 * Does for the pitcher what the batter's helper does for the batter: it evaluates his situational
 * skills before a pitch and keeps track of the soul effects on him. Run passes the conditions to
 * SkillHelper::EvaluateSkills and, if the returned flag holds, has the bonuses added and then the
 * parameter snapshot retaken. There are no style skills here, so the conditions only read state.
 * Effect keys sit in a plain list without their kind, since PlaySoulEffect starts nothing but Up
 * effects.
 */
#include "src/match/teams/skills/PitcherSkillHelper.h"

#include <algorithm>

#include "src/data/records/CardRecords.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/presentation/effects/SkillEffectManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/skills/SkillHelper.h"
#include "src/match/teams/skills/UserCharaParamHelper.h"

namespace Korvex {

namespace {

void StopKey(int key) {
    if (const Ref<SkillEffectManager> effects = SkillEffectManager::I()) effects->Stop(key);
}

using Category = UserCharaSkillModel::SkillCategory;

/// From the seventh inning on.
constexpr int kSlowStarterAfterInning = 5;

const InGameScoreManager* Book() {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    return book ? book.Get() : nullptr;
}

}  // namespace

// As with the batter, the bonuses add to the current values, so the pitcher's speed and control
// must be reset before the next evaluation or they would pile up.
void PitcherSkillHelper::Run(PitcherControllerSkelton& pitcher, BatterControllerSkelton& batter, bool /*playSe*/) {
    m_activeSkillIds.clear();
    const auto condition = [&pitcher, &batter](Category category) -> std::optional<bool> {
        switch (category) {
            case Category::P_Pinch: return RunPinch(pitcher, batter);
            case Category::P_VersusLefty: return RunLefties(pitcher, batter);
            case Category::P_VersusRighty: return RunRighties(pitcher, batter);
            case Category::P_Strikeouts: return RunStrikeouts(pitcher, batter);
            case Category::P_CloseBattle: return RunCloseBattle(pitcher, batter);
            case Category::P_SlowStarter: return RunSlowStarter(pitcher, batter);
            // Categories that are not the pitcher's give no answer, which keeps the flag that the
            // preceding skill left.
            default: return std::nullopt;
        }
    };
    if (!SkillHelper::EvaluateSkills(pitcher, condition) || !pitcher.MyData()) return;
    SkillHelper::I()->Run(*pitcher.MyData(), m_activeSkillIds);
    PitcherCharaParamHelper::I()->param.SetParamWithSoulAndSkill(*pitcher.MyData());
}

// Reads the same state as the batter's RunChance, so one situation can fire skills on both sides.
bool PitcherSkillHelper::RunPinch(const PitcherControllerSkelton&, const BatterControllerSkelton&) {
    const InGameScoreManager* book = Book();
    return book && book->IsChancePosition();
}

// Asks the controller for the batter's current hand rather than his player data. A value other
// than LEFT or RIGHT satisfies neither this condition nor RunRighties.
bool PitcherSkillHelper::RunLefties(const PitcherControllerSkelton&, const BatterControllerSkelton& batter) {
    return batter.CurrentBattingHands() == Baseball::Hand::LEFT;
}

bool PitcherSkillHelper::RunRighties(const PitcherControllerSkelton&, const BatterControllerSkelton& batter) {
    return batter.CurrentBattingHands() == Baseball::Hand::RIGHT;
}

bool PitcherSkillHelper::RunStrikeouts(const PitcherControllerSkelton&, const BatterControllerSkelton&) {
    const InGameScoreManager* book = Book();
    return book && book->BallCount().strike > 1;
}

bool PitcherSkillHelper::RunCloseBattle(const PitcherControllerSkelton&, const BatterControllerSkelton&) {
    const InGameScoreManager* book = Book();
    return book && book->HomeScore() == book->AwayScore();
}

bool PitcherSkillHelper::RunSlowStarter(const PitcherControllerSkelton&, const BatterControllerSkelton&) {
    const InGameScoreManager* book = Book();
    // The comparison is strict: a CurrentInning() of 5 does not fire, 6 is the first value that
    // does.
    return book && book->CurrentInning() > kSlowStarterAfterInning;
}

int PitcherSkillHelper::PlaySoulEffect(PitcherControllerSkelton& pitcher) {
    const Ref<SkillEffectManager> effects = SkillEffectManager::I();
    if (!effects) return SkillEffectManager::EFFECT_KEY_NONE;
    const Ref<GameCharacterAvatar> avatar = pitcher.MyAvatar();
    const int key = effects->Play(SkillEffectManager::PositionType::Pitcher, SkillEffectManager::EffectType::Up,
                                  Ref<SceneObject>(&pitcher.Object()), avatar ? avatar->motionRoot() : nullptr, false);
    // Neither special key may enter the list, since StopEffects passes everything in it to the
    // effect manager.
    if (key == SkillEffectManager::EFFECT_KEY_NONE || key == SkillEffectManager::EFFECT_KEY_ALREADY_PLAYING) {
        return SkillEffectManager::EFFECT_KEY_NONE;
    }
    m_playingEffectKeys.push_back(key);
    return key;
}

void PitcherSkillHelper::StopSoulEffect(int effectKey) {
    StopKey(effectKey);
    // Removes the key wherever it stands in the list and does nothing if it is absent, so stopping
    // twice leaves the list intact.
    std::erase(m_playingEffectKeys, effectKey);
}

void PitcherSkillHelper::StopEffects() {
    // The keys are cleared only after the loop has used them; this also covers effects whose
    // starter never called StopSoulEffect.
    for (const int key : m_playingEffectKeys) StopKey(key);
    m_playingEffectKeys.clear();
}

}  // namespace Korvex
