/*
 * Decides before a pitch whether the batter's card skills apply, and starts and stops the visual
 * effects that play on him. Run hands a lambda to SkillHelper::EvaluateSkills, which walks the
 * card and asks for the condition of each skill's category; if the flag that comes back holds,
 * SkillHelper adds the bonuses and the batter's parameter snapshot is retaken. The situational
 * conditions only read the score manager and the controllers, while the three style conditions
 * write to the bat or the ball and answer false. The effect half is separate: PlayEffect remembers
 * the keys it started, and StopSoulEffect and StopEffects forget them again.
 */
#include "src/match/teams/skills/BatterSkillHelper.h"

#include <utility>

#include "src/data/baseball/InGameExtension.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/ball/BattingBallBehaviour.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/batter/BatControllerSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/MatchBall.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/skills/SkillHelper.h"
#include "src/match/teams/skills/UserCharaParamHelper.h"

namespace Korvex {

namespace {

using PositionType = SkillEffectManager::PositionType;

// Does nothing when there is no effect manager, so the callers can still tidy their own key
// records.
void StopKey(int key) {
    if (const Ref<SkillEffectManager> effects = SkillEffectManager::I()) effects->Stop(key);
}

using Category = UserCharaSkillModel::SkillCategory;

// Null when there is no score manager; the conditions below test for that and then answer false.
const InGameScoreManager* Book() {
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    return book ? book.Get() : nullptr;
}

// A pitcher without player data counts as right-handed, so the versus-righty condition holds
// against him and the versus-lefty one does not.
Baseball::Hand PitchingHands(const PitcherControllerSkelton& pitcher) {
    return pitcher.MyData() ? pitcher.MyData()->PitchingHands() : Baseball::Hand::RIGHT;
}

}  // namespace

// The bonuses go on top of the batter's current values, so his batting has to be reset before each
// pitch, as SoulHelper::InitInGamePlayerInfoWithSoul does. A second firing call without that reset
// would add them twice.
void BatterSkillHelper::Run(PitcherControllerSkelton& pitcher, BatterControllerSkelton& batter, bool /*playSe*/) {
    // Styles are kept on the ball and the bat and outlast this call, so old ones are wiped before
    // the skills are evaluated. Wiping them afterwards would undo what the style conditions have
    // just set.
    if (const Ref<BattingBallBehaviour> ball = MatchBall::Current()) {
        ball->SetOpositeHitterType(BattingBallBehaviour::OpositeHitterType::None);
    }
    if (const Ref<BatControllerSkelton>& bat = batter.BatController()) {
        bat->SetIsPowerHitter(false);
        bat->SetIsAverageHitter(false);
    }
    // SkillHelper::Run refills this list but is skipped when the flag does not hold; without
    // clearing it here the ids of an earlier pitch would stay visible.
    m_activeSkillIds.clear();
    const auto condition = [&pitcher, &batter](Category category) -> std::optional<bool> {
        switch (category) {
            case Category::B_Chance: return RunChance(pitcher, batter);
            case Category::B_VersusLefty: return RunLeftHandedPitcher(pitcher, batter);
            case Category::B_VersusRighty: return RunRightHandedPitcher(pitcher, batter);
            case Category::B_BasesLoaded: return RunBasesLoaded(pitcher, batter);
            case Category::B_Adversity: return RunAdversity(pitcher, batter);
            case Category::B_LeadOff: return RunLeadOff(pitcher, batter);
            case Category::B_CloseBattle: return RunCloseBattle(pitcher, batter);
            case Category::B_TenaciousBatting: return RunTenaciousBatting(pitcher, batter);
            case Category::B_FirstPitch: return RunFirstPitch(pitcher, batter);
            case Category::B_ChanceMaker: return RunChanceMaker(pitcher, batter);
            case Category::B_MultiHit: return RunMultiHit(pitcher, batter);
            // A style is set at once and never fires the bonuses.
            case Category::B_AverageHitter: return RunAverageHitter(pitcher, batter);
            case Category::B_PowerHitter: return RunPowerHitter(pitcher, batter);
            case Category::B_OpositeHitter: return RunOpositeHitter(pitcher, batter);
            // Not the same as false: false would lower a flag that an earlier skill on the card
            // had raised, while an empty answer leaves it alone.
            default: return std::nullopt;
        }
    };
    if (!SkillHelper::EvaluateSkills(batter, condition) || !batter.MyData()) return;
    SkillHelper::I()->Run(*batter.MyData(), m_activeSkillIds);
    // Has to follow the bonuses, so that the player handed to the snapshot already carries them.
    BatterCharaParamHelper::I()->param.SetParamWithSoulAndSkill(*batter.MyData());
}

bool BatterSkillHelper::RunChance(const PitcherControllerSkelton&, const BatterControllerSkelton&) {
    const InGameScoreManager* book = Book();
    return book && book->IsChancePosition();
}

bool BatterSkillHelper::RunLeftHandedPitcher(const PitcherControllerSkelton& pitcher, const BatterControllerSkelton&) {
    return PitchingHands(pitcher) == Baseball::Hand::LEFT;
}

bool BatterSkillHelper::RunRightHandedPitcher(const PitcherControllerSkelton& pitcher, const BatterControllerSkelton&) {
    return PitchingHands(pitcher) == Baseball::Hand::RIGHT;
}

bool BatterSkillHelper::RunBasesLoaded(const PitcherControllerSkelton&, const BatterControllerSkelton&) {
    const InGameScoreManager* book = Book();
    return book && book->First() && book->Second() && book->Third();
}

bool BatterSkillHelper::RunAdversity(const PitcherControllerSkelton&, const BatterControllerSkelton&) {
    const InGameScoreManager* book = Book();
    if (!book) return false;
    // The away side bats in the top half. With away 2 and home 3, the top compares 2 < 3 and the
    // skill fires, while the bottom compares 3 < 2 and it does not. A tie is not trailing.
    const int batting = book->IsCurrentTop() ? book->AwayScore() : book->HomeScore();
    const int fielding = book->IsCurrentTop() ? book->HomeScore() : book->AwayScore();
    return batting < fielding;
}

bool BatterSkillHelper::RunLeadOff(const PitcherControllerSkelton&, const BatterControllerSkelton&) {
    const InGameScoreManager* book = Book();
    return book && book->IsInningFirst();
}

// Close means level: 0-0 counts, a one-run lead does not.
bool BatterSkillHelper::RunCloseBattle(const PitcherControllerSkelton&, const BatterControllerSkelton&) {
    const InGameScoreManager* book = Book();
    return book && book->HomeScore() == book->AwayScore();
}

bool BatterSkillHelper::RunTenaciousBatting(const PitcherControllerSkelton&, const BatterControllerSkelton&) {
    const InGameScoreManager* book = Book();
    return book && book->BallCount().strike == 2;
}

bool BatterSkillHelper::RunFirstPitch(const PitcherControllerSkelton&, const BatterControllerSkelton&) {
    const InGameScoreManager* book = Book();
    return book && book->BallCount().strike == 0;
}

bool BatterSkillHelper::RunChanceMaker(const PitcherControllerSkelton&, const BatterControllerSkelton&) {
    const InGameScoreManager* book = Book();
    return book && !book->First() && !book->Second() && !book->Third();
}

bool BatterSkillHelper::RunMultiHit(const PitcherControllerSkelton&, const BatterControllerSkelton& batter) {
    const InGameScoreManager* book = Book();
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    if (!book || !global || !batter.MyData()) return false;
    // Only the local user's side is counted, so only his batters can fire it.
    const uint64_t id = batter.MyData()->Id();
    const int hits = book->CalcResultCountWithPred(
        [id](const BattingRecord& record) { return record.PlayerId == id && InGameExtension::IsHit(record.Result); },
        static_cast<HomeAway>(global->GetMyTeamIndex()));
    // One earlier hit is enough, so the skill can fire when he bats for his second.
    return hits > 0;
}

// The false answer is stored by EvaluateSkills like any other: a style skill listed after a fired
// one lowers the flag, and a situational skill after it can raise it again.
bool BatterSkillHelper::RunAverageHitter(const PitcherControllerSkelton&, const BatterControllerSkelton& batter) {
    if (const Ref<BatControllerSkelton>& bat = batter.BatController()) bat->SetIsAverageHitter(true);
    return false;
}

bool BatterSkillHelper::RunPowerHitter(const PitcherControllerSkelton&, const BatterControllerSkelton& batter) {
    if (const Ref<BatControllerSkelton>& bat = batter.BatController()) bat->SetIsPowerHitter(true);
    return false;
}

bool BatterSkillHelper::RunOpositeHitter(const PitcherControllerSkelton& pitcher,
                                         const BatterControllerSkelton& batter) {
    using Type = BattingBallBehaviour::OpositeHitterType;
    Type type = Type::None;
    // Without player data the batter is taken as right-handed and gets Right.
    switch (batter.MyData() ? batter.MyData()->BattingHands() : Baseball::Hand::RIGHT) {
        case Baseball::Hand::RIGHT: type = Type::Right; break;
        case Baseball::Hand::LEFT: type = Type::Left; break;
        case Baseball::Hand::BOTH:
            // A switch hitter takes the side opposite to the pitcher's hand: Left against a
            // right-hander, or against a pitcher without data, and Right otherwise.
            type = PitchingHands(pitcher) == Baseball::Hand::RIGHT ? Type::Left : Type::Right;
            break;
        default: break;
    }
    if (const Ref<BattingBallBehaviour> ball = MatchBall::Current()) ball->SetOpositeHitterType(type);
    return false;
}

int BatterSkillHelper::PlaySoulEffect(BatterControllerSkelton& batter) {
    const Ref<GameCharacterAvatar> avatar = batter.MyAvatar();
    return PlayEffect(EffectType::Up, Ref<SceneObject>(&batter.Object()), avatar ? avatar->motionRoot() : nullptr,
                      false);
}

int BatterSkillHelper::PlayEffect(EffectType effectType, Ref<SceneObject> parent, Ref<SceneObject> syncTarget,
                                  bool playSe) {
    const Ref<SkillEffectManager> effects = SkillEffectManager::I();
    if (!effects) return SkillEffectManager::EFFECT_KEY_NONE;
    const int key = effects->Play(PositionType::Batter, effectType, std::move(parent), std::move(syncTarget), playSe);
    // Both special keys become EFFECT_KEY_NONE, so a caller receives a usable key only for an
    // effect that this very call started, and cannot stop one that was already running by mistake.
    if (key == SkillEffectManager::EFFECT_KEY_NONE || key == SkillEffectManager::EFFECT_KEY_ALREADY_PLAYING) {
        return SkillEffectManager::EFFECT_KEY_NONE;
    }
    if (!m_playingEffectInfoMap.contains(key)) m_playingEffectInfoMap[key] = effectType;
    return key;
}

// An unknown key erases nothing from the map.
void BatterSkillHelper::StopSoulEffect(int effectKey) {
    StopKey(effectKey);
    m_playingEffectInfoMap.erase(effectKey);
}

// Being static, this computes the two keys from position and kind instead of reading the map;
// entries there stay until StopSoulEffect or StopEffects erases them.
void BatterSkillHelper::StopSkillEffects() {
    StopKey(SkillEffectManager::GetEffectKey(PositionType::Batter, EffectType::Up));
    StopKey(SkillEffectManager::GetEffectKey(PositionType::Batter, EffectType::Down));
}

void BatterSkillHelper::StopEffects(EffectType effectType) {
    // Keys are gathered here and erased after the loop, because erasing from the map while the
    // range-for walks it would invalidate the loop's position. With key 3 stored as Up and key 4
    // as Down, a call for Up stops and forgets 3 and leaves 4 playing.
    for (const auto& [key, type] : m_playingEffectInfoMap) {
        if (effectType != EffectType::All && type != effectType) continue;
        StopKey(key);
        m_removeEffectKeys.push_back(key);
    }
    for (const int key : m_removeEffectKeys) m_playingEffectInfoMap.erase(key);
    // The list is a member reused between calls, so it must be left empty or the next call would
    // erase stale keys.
    m_removeEffectKeys.clear();
}

}  // namespace Korvex
