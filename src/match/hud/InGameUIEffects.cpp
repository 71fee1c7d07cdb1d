/*
 * Plays the timed picture effects of the match HUD, from level-up and mission marks to result
 * marks and the boss cut-in. The Play methods lead to coroutines that place an effect, wait a
 * fixed time and then run the caller's completion, so the match flow can wait on them. Quest
 * effects come from the mapping of the current quest and may be null; the timing then stays the
 * same. The level-up and mission objects stay in members after the completion until their Destroy
 * method is called, while the result, board and boss routines remove their own objects.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/AssetTypes.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "src/audio/SoundManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/modes/MatchQuest.h"
#include "src/match/presentation/effects/InGameEffect.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

namespace {

// The waits below are plain seconds and are not read from the animations, so an effect whose
// length changes needs its constant changed too.
constexpr float kLevelUpSeconds = 3.0F;
constexpr float kCareerMissionSeconds = 1.0F;
constexpr float kMissionSeconds = 2.5F;
// Serves both as the length of the fade tweens and as the wait of the routine that starts them, so
// the completion comes as the fade ends.
constexpr float kMissionFadeSeconds = 0.3F;
constexpr float kResultSoundDelay = 0.3F;
constexpr float kResultAfterSound = 1.7F;
constexpr float kBoardSeconds = 1.5F;
constexpr float kBossSeconds = 3.0F;
const Vector3 kMissionPosition{0, 150, 0};
// One id for the fade tweens of all sprites, so that a single KillId ends them together.
constexpr const char* kHideMissionTween = "HideMissonEffect";
constexpr const char* kBossNameTemplate = "Prefabs/UI/UIQuestEffect26004Name";

}  // namespace

// Zero and negative counts end in the default as a miss; a count of 1 shares its mark with a
// successful training.
InGameUI::QuestEffectType InGameUI::StruckCountToEffectType(int count) {
    switch (count) {
        case 1: return QuestEffectType::ResultSuccess;
        case 2: return QuestEffectType::StruckTwoSuccess;
        case 3: return QuestEffectType::StruckThreeSuccess;
        case 4: return QuestEffectType::StruckFourSuccess;
        default: return QuestEffectType::ResultMiss;
    }
}

// A category without a case of its own is shown as a single hit.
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

Ref<SceneObject> InGameUI::InstantiateQuestEffect(QuestEffectType type, const Placement& placement) {
    // Outside a quest there is no quest manager, and so no copy: the routines still wait and call back.
    const Ref<IMatchQuest> quest = MatchQuest::Manager();
    if (!quest) return nullptr;
    return quest->EffectMapping().Instantiate(type, placement);
}

// The callback is taken by value because it must live in the coroutine frame across the wait, long
// after the caller has returned.
Routine InGameUI::Co_Wait(float seconds, Action onComplete) {
    co_await Seconds(seconds);
    if (onComplete) onComplete();
}

void InGameUI::PlayOwnerLevelUpEffect(Action onComplete) {
    StartRoutine(Co_OwnerLevelUp(std::move(onComplete)));
}

Routine InGameUI::Co_OwnerLevelUp(Action onComplete) {
    // This effect comes from InGameEffect and not from the quest mapping, so it does not depend on
    // a running quest.
    if (const Ref<InGameEffect> effects = InGameEffect::I()) {
        effects->LoadLevelUpEffect();
        m_OwnerLevelUpEffect =
            effects->EffectMapping().Instantiate(InGameEffect::EffectType::OwnerLevelUp, {.parent = EffectParent()});
    }
    // The wait stands outside the test, so the completion comes after 3 seconds even when no
    // effect could be placed.
    co_await Seconds(kLevelUpSeconds);
    if (onComplete) onComplete();
}

// The member is cleared after the object is destroyed, so a repeated call returns at once.
void InGameUI::DestroyOwnerLevelUpEffect() {
    if (!m_OwnerLevelUpEffect) return;
    DestroyImmediate(m_OwnerLevelUpEffect);
    m_OwnerLevelUpEffect = nullptr;
}

void InGameUI::PlayMissionCompleteEffect(bool isSuccessed, Action onComplete, bool isCareer) {
    // A career mission shows no mark here: isSuccessed is ignored, m_MissionEffect is left as it
    // was, and the caller gets its completion after 1 second instead of 2.5.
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

// The fade is halted before the object goes, since its routine and tweens work on the sprites of
// that object. A fade stopped midway does not reach its own completion.
void InGameUI::DestroyMissionCompleteEffect() {
    if (!m_MissionEffect) return;
    m_FadingMission.Stop();
    Engine::Tweens::KillId(kHideMissionTween);
    DestroyImmediate(m_MissionEffect);
    m_MissionEffect = nullptr;
}

void InGameUI::HideAnimationMissonEffect(Action onComplete) {
    if (!m_MissionEffect) {
        if (onComplete) onComplete();
        return;
    }
    // The handle is kept so that DestroyMissionCompleteEffect can stop the routine during its
    // wait.
    m_FadingMission = StartRoutine(Co_HideMissionEffect(std::move(onComplete)));
}

// Fades each sprite of the effect, inactive ones included, with a tween of its own. The object is
// only made transparent: it stays in m_MissionEffect until DestroyMissionCompleteEffect is called.
Routine InGameUI::Co_HideMissionEffect(Action onComplete) {
    for (const Ref<Engine::SpriteRenderer>& sprite :
         m_MissionEffect->GetComponentsInChildren<Engine::SpriteRenderer>(Engine::Inactive::Include)) {
        // An animation of the effect would write the colour back.
        if (const Ref<Engine::Animator> animator = sprite->Object().GetComponent<Engine::Animator>()) {
            animator->SetEnabled(false);
        }
        // The tween starts from the alpha the sprite has now, so a part at 0.5 goes from 0.5 to 0
        // in the same 0.3 s as an opaque part.
        Engine::Tweens::To<float>(Bind(sprite, [sprite] { return sprite->GetColor().a; }),
                                  Bind(sprite,
                                       [sprite](float alpha) {
                                           // The colour is read again at each step so that only
                                           // its alpha is replaced.
                                           Color color = sprite->GetColor();
                                           color.a = alpha;
                                           sprite->SetColor(color);
                                       }),
                                  0.0F, kMissionFadeSeconds)
            .SetTarget(sprite)
            .SetId(kHideMissionTween);
    }
    co_await Seconds(kMissionFadeSeconds);
    if (onComplete) onComplete();
}

void InGameUI::PlayTrainingResultEffect(bool isSuccess, Vector3 offset, Action onComplete) {
    StartRoutine(Co_ResultEffect(isSuccess ? QuestEffectType::ResultSuccess : QuestEffectType::ResultMiss, offset,
                                 isSuccess, std::move(onComplete)));
}

// Passes a real vector, so the local position is written; struck results pass no offset and keep
// the position they were placed with.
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
    // The offset replaces the local position; it is not added to it.
    if (m_resultEffect && offset) m_resultEffect->SetLocalPosition(*offset);
    co_await Seconds(kResultSoundDelay);
    // Without a sound manager only the sound is dropped; the mark still stays for its full 2
    // seconds.
    if (SoundManager::IsValid()) {
        SoundManager::I()->PlaySe(success ? SoundId::Quest::Success : SoundId::Quest::Miss, 1.0F, false);
    }
    co_await Seconds(kResultAfterSound);
    // Removed before the completion runs, so a callback that starts the next result finds the
    // member empty and its new mark is not destroyed by this run.
    DestroyTrainingResultEffect();
    if (onComplete) onComplete();
}

// May also be called during the wait: the routine then finds nothing left to destroy, but still
// runs on to its completion.
void InGameUI::DestroyTrainingResultEffect() {
    if (!m_resultEffect) return;
    DestroyImmediate(m_resultEffect);
    m_resultEffect = nullptr;
}

void InGameUI::PlayBoardResultEffect(BoardCategory category, Action onComplete) {
    StartRoutine(Co_BoardResult(GetBoardResultType(category), std::move(onComplete)));
}

Routine InGameUI::Co_BoardResult(QuestEffectType type, Action onComplete) {
    // Held in a local and not in a member, so board results that overlap each remove their own
    // object.
    const Ref<SceneObject> effect = InstantiateQuestEffect(type, {.parent = EffectParent()});
    co_await Seconds(kBoardSeconds);
    if (effect) Destroy(effect);
    if (onComplete) onComplete();
}

void InGameUI::PlayBossAppearEffect(std::shared_ptr<PlayerInfo> pi, int num, Action onComplete) {
    // Every way out runs the completion: no player, a failed load, an asset that is not a texture,
    // or the end of the cut-in.
    if (!pi || !ResourceManager::IsValid()) {
        if (onComplete) onComplete();
        return;
    }
    // Copied now, so that the load callback carries a string and need not hold the player.
    const std::string name = pi->Name();
    // The caller waits for the completion, so a picture that cannot be had completes without the cut-in.
    ResourceManager::I()->LoadAsync(pi->ImagePath(), pi->ImageName(),
                                    Bind(this,
                                         [this, name, num, onComplete](Engine::AssetPtr asset) {
                                             std::shared_ptr<Engine::Texture> texture =
                                                 Engine::AssetCast<Engine::Texture>(asset);
                                             if (!texture) {
                                                 if (onComplete) onComplete();
                                                 return;
                                             }
                                             StartRoutine(Co_BossAppear(name, std::move(texture), num, onComplete));
                                         }),
                                    {}, PosType::TAIL, Bind(this, [onComplete](Network::ErrorCode) {
                                        if (onComplete) onComplete();
                                    }));
}

Routine InGameUI::Co_BossAppear(std::string name, std::shared_ptr<Engine::Texture> texture, int num,
                                Action onComplete) {
    const Ref<SceneObject> main = InstantiateQuestEffect(QuestEffectType::BossAppear, {.parent = EffectParent()});
    // The back layer hangs on the HUD object itself, while the main layer goes under the effect
    // panel.
    const Ref<SceneObject> back =
        InstantiateQuestEffect(QuestEffectType::BossAppearBack, {.parent = Ref<SceneObject>(Object())});
    Ref<SceneObject> label;
    if (main) {
        const auto renderer = [&main](std::string_view path) -> Ref<Engine::SpriteRenderer> {
            // A missing node or component gives null, so an incomplete prefab loses one picture
            // and not the whole cut-in.
            const Ref<SceneObject> node = main->Find(path);
            return node ? node->GetComponent<Engine::SpriteRenderer>() : nullptr;
        };
        // The count of the cut-in is one of the pictures kept in reserve.
        const Ref<Engine::SpriteRenderer> count = renderer("boss_cutin_text/boss_cutin_5_1");
        // The number is the node name: 3 looks up "Reserve/3". If there is no such node, the count
        // keeps the picture of the prefab.
        const Ref<Engine::SpriteRenderer> reserve = renderer(Format("Reserve/{0}", num));
        if (count && reserve) {
            // Area, pivot and scale go along with the texture, as the texture alone would be drawn
            // with the cut and size of the old picture.
            count->SetTexture(reserve->GetTexture(), reserve->Area());
            count->SetPivot(reserve->Pivot());
            count->SetPixelsPerUnit(reserve->PixelsPerUnit());
        }
        for (const std::string_view path : {"boss_cutin_player", "boss_cutin_player/boss_cutin_player_sub"}) {
            if (const Ref<Engine::SpriteRenderer> player = renderer(path)) {
                player->SetTexture(texture);
                player->SetPivot({0.5F, 0.5F});
                // One pixel per unit: a picture 256 pixels wide is drawn 256 units wide before any
                // scaling by its parents.
                player->SetPixelsPerUnit(1);
            }
        }
        if (const Ref<SceneObject> nameRoot = main->Find("Name/Name"); nameRoot && ResourceManager::IsValid()) {
            label = ResourceManager::I()->InstantiateSceneObject(kBossNameTemplate, nameRoot);
            if (label) {
                // The local transform is reset so that the label sits exactly on its node,
                // whatever values the template was saved with.
                label->SetLocalPosition(Vector3::Zero);
                label->SetLocalRotation(Quaternion::Identity);
                label->SetLocalScale(Vector3::One);
                if (const Ref<Engine::Label> text = label->GetComponent<Engine::Label>()) text->SetText(name);
            }
        }
    }
    co_await Seconds(kBossSeconds);
    if (main) Destroy(main);
    if (back) Destroy(back);
    if (label) Destroy(label);
    // Gives up this routine's share of the picture before the completion runs, not only when the
    // coroutine frame ends.
    texture.reset();
    if (onComplete) onComplete();
}

}  // namespace Korvex
