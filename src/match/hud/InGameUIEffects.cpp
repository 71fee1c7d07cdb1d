#include "engine/widgets/Panel.h"
#include "src/audio/SoundManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/presentation/effects/InGameEffect.h"

namespace Korvex {

namespace {

constexpr float kLevelUpSeconds = 3.0F;
constexpr float kCareerMissionSeconds = 1.0F;
constexpr float kMissionSeconds = 2.5F;
constexpr float kMissionFadeSeconds = 0.3F;
constexpr float kResultSoundDelay = 0.3F;
constexpr float kResultAfterSound = 1.7F;
constexpr float kBoardSeconds = 1.5F;
const Vector3 kMissionPosition{0, 150, 0};

}  // namespace

InGameUI::QuestEffectType InGameUI::StruckCountToEffectType(int count) {
    switch (count) {
        case 1: return QuestEffectType::ResultSuccess;
        case 2: return QuestEffectType::StruckTwoSuccess;
        case 3: return QuestEffectType::StruckThreeSuccess;
        case 4: return QuestEffectType::StruckFourSuccess;
        default: return QuestEffectType::ResultMiss;
    }
}

InGameUI::QuestEffectType InGameUI::GetBoardResultType(BoardCategory category) {
    switch (category) {
        case BoardCategory::TwoBaseHit: return QuestEffectType::BoardDoubleH;
        case BoardCategory::ThreeBaseHit: return QuestEffectType::BoardTripleH;
        case BoardCategory::DoublePlay: return QuestEffectType::BoardDoublePlay;
        case BoardCategory::Out: return QuestEffectType::BoardOut;
        default: return QuestEffectType::BoardSingleH;
    }
}

Ref<SceneObject> InGameUI::EffectParent() const {
    return m_EffectNormalPriorityPanel ? Ref<SceneObject>(m_EffectNormalPriorityPanel->Object()) : Ref<SceneObject>();
}

Ref<SceneObject> InGameUI::InstantiateQuestEffect(QuestEffectType, const Placement&) {
    // The quest effects' registry comes with the quest folder; until then nothing is made and the routines only wait.
    Engine::Unimplemented();
    return nullptr;
}

Routine InGameUI::Co_Wait(float seconds, Action onComplete) {
    co_await Seconds(seconds);
    if (onComplete) onComplete();
}

void InGameUI::PlayOwnerLevelUpEffect(Action onComplete) {
    StartRoutine(Co_OwnerLevelUp(std::move(onComplete)));
}

Routine InGameUI::Co_OwnerLevelUp(Action onComplete) {
    if (const Ref<InGameEffect> effects = InGameEffect::I()) {
        effects->LoadLevelUpEffect();
        m_OwnerLevelUpEffect =
            effects->EffectMapping().Instantiate(InGameEffect::EffectType::OwnerLevelUp, {.parent = EffectParent()});
    }
    co_await Seconds(kLevelUpSeconds);
    if (onComplete) onComplete();
}

void InGameUI::DestroyOwnerLevelUpEffect() {
    if (!m_OwnerLevelUpEffect) return;
    DestroyImmediate(m_OwnerLevelUpEffect);
    m_OwnerLevelUpEffect = nullptr;
}

void InGameUI::PlayMissionCompleteEffect(bool isSuccessed, Action onComplete, bool isCareer) {
    if (isCareer) {
        StartRoutine(Co_Wait(kCareerMissionSeconds, std::move(onComplete)));
        return;
    }
    StartRoutine(Co_MissionComplete(isSuccessed, std::move(onComplete)));
}

Routine InGameUI::Co_MissionComplete(bool isSuccessed, Action onComplete) {
    m_MissionEffect =
        InstantiateQuestEffect(isSuccessed ? QuestEffectType::MissionComplete : QuestEffectType::MissionFailed,
                               {.parent = EffectParent(), .localPosition = kMissionPosition});
    co_await Seconds(kMissionSeconds);
    if (onComplete) onComplete();
}

void InGameUI::DestroyMissionCompleteEffect() {
    if (!m_MissionEffect) return;
    m_FadingMission.Stop();
    DestroyImmediate(m_MissionEffect);
    m_MissionEffect = nullptr;
}

void InGameUI::HideAnimationMissonEffect(Action onComplete) {
    if (!m_MissionEffect) {
        if (onComplete) onComplete();
        return;
    }
    m_FadingMission = StartRoutine(Co_HideMissionEffect(std::move(onComplete)));
}

Routine InGameUI::Co_HideMissionEffect(Action onComplete) {
    // The fade of the effect's sprites comes with the quest effects, which hold them.
    Engine::Unimplemented();
    co_await Seconds(kMissionFadeSeconds);
    if (onComplete) onComplete();
}

void InGameUI::PlayTrainingResultEffect(bool isSuccess, Vector3 offset, Action onComplete) {
    StartRoutine(Co_ResultEffect(isSuccess ? QuestEffectType::ResultSuccess : QuestEffectType::ResultMiss, offset,
                                 isSuccess, std::move(onComplete)));
}

void InGameUI::PlayTrainingResultEffect(bool isSuccess, Action onComplete) {
    PlayTrainingResultEffect(isSuccess, Vector3(), std::move(onComplete));
}

void InGameUI::PlayStruckResultEffect(int count, Action onComplete) {
    // A count above four shows the miss mark with the sound of a success.
    StartRoutine(Co_ResultEffect(StruckCountToEffectType(count), std::nullopt, count >= 1, std::move(onComplete)));
}

Routine InGameUI::Co_ResultEffect(QuestEffectType type, std::optional<Vector3> offset, bool success,
                                  Action onComplete) {
    m_resultEffect = InstantiateQuestEffect(type, {.parent = EffectParent()});
    if (m_resultEffect && offset) m_resultEffect->SetLocalPosition(*offset);
    co_await Seconds(kResultSoundDelay);
    if (SoundManager::IsValid()) {
        SoundManager::I()->PlaySe(success ? SoundId::Quest::Success : SoundId::Quest::Miss, 1.0F, false);
    }
    co_await Seconds(kResultAfterSound);
    DestroyTrainingResultEffect();
    if (onComplete) onComplete();
}

void InGameUI::DestroyTrainingResultEffect() {
    if (!m_resultEffect) return;
    DestroyImmediate(m_resultEffect);
    m_resultEffect = nullptr;
}

void InGameUI::PlayBoardResultEffect(BoardCategory category, Action onComplete) {
    StartRoutine(Co_BoardResult(GetBoardResultType(category), std::move(onComplete)));
}

Routine InGameUI::Co_BoardResult(QuestEffectType type, Action onComplete) {
    const Ref<SceneObject> effect = InstantiateQuestEffect(type, {.parent = EffectParent()});
    co_await Seconds(kBoardSeconds);
    if (effect) Destroy(effect);
    if (onComplete) onComplete();
}

void InGameUI::PlayBossAppearEffect(std::shared_ptr<PlayerInfo>, int, Action onComplete) {
    // The boss cut-in, with the player's picture and name, comes with the quest folder; the caller waits for the
    // completion, so it is given without the effect.
    Engine::Unimplemented();
    if (onComplete) onComplete();
}

}  // namespace Korvex
