/*
 * Carries out the events that the opening movie's animations raise during a cut: bat and ball
 * actions, effects, sounds, crowd cheering and camera switching. Effects are instantiated once,
 * kept inactive in a cache under the match interface and switched on when an event asks for them.
 * `Initialize` fills that cache ahead of time, `FinishCutScene` quiets what a cut left running but
 * keeps the instances, and `OnDestroyed` destroys them. Handlers look up the match's managers at
 * the moment of the event and do nothing when what they need is absent.
 */
#include "src/modes/tutorial/opening/OpeningMovieEventReceiver.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/base/Text.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Panel.h"
#include "src/audio/SoundManager.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/batter/BatControllerSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/production/UIAddScoreEffect.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/presentation/stage/InGameStageManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/modes/tutorial/opening/OpeningMovieHelper.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(OpeningMovieEventReceiver)

namespace {

constexpr const char* kHomerunBundle = "Effects/ef-Homerun";
constexpr const char* kHomerunEffect = "ef-20001";
constexpr const char* kInGameBundle = "Effects/ef-InGame";
constexpr const char* kAddScoreEffect = "ef-11024";
constexpr const char* kOpeningBundle = "Effects/ef-Opening";
constexpr const char* kWhiteOutEffect = "ef-31401";
constexpr const char* kQuestBundle = "Effects/ef-Quest";
constexpr const char* kClearEffect = "ef-21005";
// These two names are mapped through `GetFieldAssetName` before loading, so they are never used as
// they stand, unlike the effect names above.
constexpr const char* kFlashWeak = "cameraFlashA";
constexpr const char* kFlashStrong = "cameraFlashB";
constexpr float kAddScoreSeconds = 4;
/// The depth of the add-score board's panel, the production panel's in the match.
constexpr int kBoardDepth = 30;
// The bat's hit effects by the kind of contact.
constexpr int kEffectHitHit = 28;
constexpr int kEffectHitOver = 29;
constexpr int kEffectHitHomerun = 30;

// Null when there is no match interface.
Ref<SceneObject> HudRoot() {
    const Ref<InGameUI> ui = InGameUI::I();
    return ui ? ui->Root2D() : nullptr;
}

// The current batter while he is shown.
Ref<BatterControllerSkelton> ShownBatter() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<BatterControllerSkelton> batter =
        characters ? characters->CurrentBatterController().As<BatterControllerSkelton>() : nullptr;
    return batter && batter->IsShowed() ? batter : nullptr;
}

// Passes a missing batter, avatar or bat on as null, so that handlers need a single check at the
// end of the chain.
Ref<BatControllerSkelton> HeldBat(const Ref<BatterControllerSkelton>& batter) {
    const Ref<GameCharacterAvatar> avatar = batter ? batter->MyAvatar() : nullptr;
    return avatar ? avatar->AttachmentBat() : nullptr;
}

}  // namespace

// The cache key joins both names, since an asset name is looked up within its bundle:
// "Effects/ef-Homerun" and "ef-20001" give "Effects/ef-Homerun-ef-20001".
std::string OpeningMovieEventReceiver::Key(const std::string& assetBundleName, const std::string& assetName) {
    return Format("{0}-{1}", assetBundleName, assetName);
}

// Loads the effects before the movie needs them, so that the load does not fall in the middle of a
// cut. The field type passed in is not used; the stadium's names come from `OpeningMovieHelper`.
// The clear effect is not among them and is loaded on its first `OnClear`.
void OpeningMovieEventReceiver::Initialize(FieldType /*fieldType*/) {
    CacheEffect(kHomerunBundle, kHomerunEffect);
    CacheEffect(kInGameBundle, kAddScoreEffect);
    const std::string field = OpeningMovieHelper::GetFieldEffectAssetBundleName();
    CacheEffect(field, OpeningMovieHelper::GetFieldAssetName(kFlashWeak));
    CacheEffect(field, OpeningMovieHelper::GetFieldAssetName(kFlashStrong));
    CacheEffect(kOpeningBundle, kWhiteOutEffect);
}

// Returns the inactive instance for the key, making it on first use. A failure returns null and
// leaves no entry, so the next request tries again. The parent is set only when the instance is
// made, so the match interface should exist by then.
Ref<SceneObject> OpeningMovieEventReceiver::CacheEffect(const std::string& assetBundleName,
                                                        const std::string& assetName) {
    const std::string key = Key(assetBundleName, assetName);
    // An entry whose reference is empty does not count as a hit; the effect is loaded anew and the
    // entry overwritten.
    if (const Ref<SceneObject>* cached = m_EffectCache.Find(key); cached && *cached) return *cached;
    const Engine::AssetPtr effect = OpeningMovieHelper::LoadAsset<Engine::Asset>(assetBundleName, assetName, "prefab");
    if (!effect || !ResourceManager::IsValid()) return nullptr;
    const Ref<SceneObject> instance = ResourceManager::I()->Instantiate(effect);
    if (!instance) return nullptr;
    // The number is the cache size before insertion, so the first effect is named
    // "0(OpeningMovieEventReceiver)".
    instance->SetName(Format("{0}({1})", static_cast<int>(m_EffectCache.size()), "OpeningMovieEventReceiver"));
    instance->SetParent(HudRoot(), Keep::LocalValues);
    instance->ResetLocalTransform();
    for (const Ref<Engine::Animator>& animator :
         instance->GetComponentsInChildren<Engine::Animator>(Inactive::Include)) {
        // The animators are evaluated once at zero time while the instance is still active; it is
        // switched off just below.
        animator->Step(0);
    }
    instance->SetActive(false);
    m_EffectCache[key] = instance;
    return instance;
}

// Switches the instance on as well, whereas `CacheEffect` hands a new one back inactive.
Ref<SceneObject> OpeningMovieEventReceiver::GetCacheEffect(const std::string& assetBundleName,
                                                           const std::string& assetName) {
    const Ref<SceneObject> effect = CacheEffect(assetBundleName, assetName);
    if (effect) effect->SetActive(true);
    return effect;
}

// Shows a cached effect and, with `autoDestroy`, hides it again after `duration` seconds. Despite
// the parameter's name the instance is not destroyed but stays cached for the next use. Without
// `autoDestroy` it stays visible until `FinishCutScene` or another caller hides it.
Ref<SceneObject> OpeningMovieEventReceiver::ShowSimpleEffect(const std::string& assetBundleName,
                                                             const std::string& assetName, bool autoDestroy,
                                                             float duration) {
    const Ref<SceneObject> effect = GetCacheEffect(assetBundleName, assetName);
    if (effect && autoDestroy) {
        // Zero or less means the length of the effect's own animation: `OnHomerun` passes 0 and
        // gets that length, while `OnAddScore` passes 4 and gets four seconds.
        if (duration <= 0) duration = OpeningMovieHelper::GetAnimatorTime(effect);
        Engine::Tweens::DelayedCall(duration, Action([effect] {
                                        if (effect) effect->SetActive(false);
                                    }))
            .SetTarget(Ref<Referable>(this));
    }
    return effect;
}

// Call at the end of a cut. It fades out the listed stadium sounds, hides the cached effects and
// calms the crowd. The opening live sound is kept in a separate handle and is not stopped here, so
// it can run on across cuts; `StopOpeningLive` ends it.
void OpeningMovieEventReceiver::FinishCutScene() {
    for (const AudioHandle& audio : m_AudioList) {
        if (audio) audio.Stop(AudioObject::MIN_FADEOUT_FRAMECOUNT);
    }
    m_AudioList.clear();
    for (const auto& [key, effect] : m_EffectCache) {
        if (effect) effect->SetActive(false);
    }
    const Ref<InGameStageManager> stage = InGameStageManager::I();
    // Only a side that `OnAudienceCheerPositive` has set is put back to normal. Resetting it to
    // `Neither` makes a repeated call leave the crowd alone.
    if (stage && (m_PositiveTeam == HomeAway::AWAY || m_PositiveTeam == HomeAway::HOME)) {
        stage->SetAudienceCheeringType(m_PositiveTeam, StageBuilder::CheeringType::Normal, false);
        m_PositiveTeam = HomeAway::Neither;
    }
}

// The instances hang under the interface's root, not under this component, so they have to be
// destroyed explicitly.
void OpeningMovieEventReceiver::OnDestroyed() {
    for (const auto& [key, effect] : m_EffectCache) {
        if (effect) Destroy(*effect);
    }
    m_EffectCache.clear();
    m_AudioList.clear();
    Component::OnDestroyed();
}

// The handlers.

void OpeningMovieEventReceiver::OnSwing() {
    if (!InGameCharacterManager::IsValid()) return;
    if (const Ref<BatControllerSkelton> bat = HeldBat(ShownBatter())) {
        // The stop notice goes out first, so that the bat gets a fresh start even if an earlier
        // swing was never ended.
        bat->NotifyStopSwing(false);
        bat->NotifyStartSwing();
    }
}

// Picks the hit effect and the sound as a pair: 0 gives effect 28 with the good hit, 1 gives 29
// with the best hit, and any other value gives 30 with the perfect hit. Without a shown batter
// holding a bat, neither plays.
void OpeningMovieEventReceiver::OnImpact(int type) {
    const Ref<BatControllerSkelton> bat = HeldBat(ShownBatter());
    if (!bat) return;
    const auto [effect, sound] = type == 0   ? std::pair(kEffectHitHit, SoundId::InGame::Bat_Hit_Good)
                                 : type == 1 ? std::pair(kEffectHitOver, SoundId::InGame::Bat_Hit_Best)
                                             : std::pair(kEffectHitHomerun, SoundId::InGame::Bat_Hit_Perfect);
    bat->PlayHitEffect(effect);
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(sound);
}

void OpeningMovieEventReceiver::OnBatDetach() {
    if (const Ref<BatterControllerSkelton> batter = ShownBatter()) {
        if (const Ref<GameCharacterAvatar> avatar = batter->MyAvatar()) avatar->DetachBat();
    }
}

void OpeningMovieEventReceiver::OnDestroyBall() {
    if (const Ref<InGameBallShotManager> shots = InGameBallShotManager::I()) shots->DestroyBall();
}

// Puffs dust under the first shown character whose current body controller has `targetName` in its
// name. A character taken over by a cut carries the cut's controller, so the name to match is that
// of the movie's controller, not of the player.
void OpeningMovieEventReceiver::OnFootTouch(std::string targetName) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return;
    const auto matches = [&targetName](const Ref<GameCharacterController>& chara) {
        if (!chara || !chara->IsShowed()) return false;
        const Ref<Engine::Animator> animator = chara->MyAnimator();
        return animator && animator->Controller() && Engine::Text::Contains(animator->Controller()->Name(), targetName);
    };
    // The search order decides when several characters match: the current batter, the other
    // batters, the pitcher, then the fielders. The number beside each is the foot passed to
    // `PlayFootDust`, 0 for batters and 1 for the defense. Null entries may be listed, as
    // `matches` rejects them.
    std::vector<std::pair<Ref<GameCharacterController>, int>> order;
    const Ref<GameCharacterController> batter = characters->CurrentBatterController();
    order.emplace_back(batter, 0);
    for (const Ref<BatterControllerSkelton>& other : characters->CurrentBatterControllers()) {
        if (other && other.Get() != batter.Get()) order.emplace_back(other, 0);
    }
    order.emplace_back(characters->CurrentPitcherController(), 1);
    for (const Ref<DefenseControllerSkelton>& fielder : characters->CurrentDefenseControllers()) {
        order.emplace_back(fielder, 1);
    }
    for (const auto& [chara, foot] : order) {
        if (matches(chara)) {
            chara->PlayFootDust(foot, true);
            // Stops at the first match, so one event raises dust for one character.
            return;
        }
    }
}

void OpeningMovieEventReceiver::OnHomerun() {
    ShowSimpleEffect(kHomerunBundle, kHomerunEffect, true, 0);
    if (SoundManager::IsValid()) SoundManager::I()->PlayInGameSe(SoundId::InGame::HomeRun1, false, 1);
}

// The inning number followed by the Japanese mark for its half: inning 9 gives "9表" (top) for turn
// 0 and "9裏" (bottom) for any other turn.
std::string OpeningMovieEventReceiver::ScoreMessage(int inning, int turn) {
    return Format("{0}{1}", inning, std::string(turn == 0 ? "表" : "裏"));
}

// Reads inning, half and both scores from one comma-separated string, since an animation event
// carries a single text. A string with the wrong number of fields is ignored as a whole, while a
// field that is not a number counts as 0.
void OpeningMovieEventReceiver::OnAddScore(std::string param) {
    const std::vector<std::string> fields = Engine::Text::Split(param, ',');
    if (static_cast<int>(fields.size()) != PARAM_ADD_SCORE_LENGTH) return;
    const auto field = [&fields](int index) {
        return Engine::Text::ParseInt(Engine::Text::Trim(fields[index])).value_or(0);
    };
    const int inning = field(PARAM_ADD_SCORE_INDEX_INNING);
    const int turn = field(PARAM_ADD_SCORE_INDEX_TURN);
    const int away = field(PARAM_ADD_SCORE_INDEX_AWAY_SCORE);
    const int home = field(PARAM_ADD_SCORE_INDEX_HOME_SCORE);
    const Ref<SceneObject> effect = ShowSimpleEffect(kInGameBundle, kAddScoreEffect, true, kAddScoreSeconds);
    if (!effect) return;
    // The board component is added on first use and then stays on the cached effect, so later
    // events skip the setup.
    Ref<UIAddScoreEffect> board = effect->GetComponent<UIAddScoreEffect>();
    if (!board) {
        board = effect->AddComponent<UIAddScoreEffect>();
        board->Setup(HudRoot(), nullptr);
        // Puts the local transform back to its defaults once more, after `Setup` has been given
        // the interface's root.
        effect->ResetLocalTransform();
        // The match's board is drawn by the production panel; this one, straight under the interface's root, needs a
        // panel of its own for its inning and club names, which were left undrawn on their band.
        if (!effect->GetComponentInParent<Engine::Panel>())
            effect->AddComponent<Engine::Panel>()->SetDepth(kBoardDepth);
    }
    // Ends a run that may still be going on the reused board before the new one is requested.
    board->Stop();
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    // Team 1 is the home team and team 0 the away team. When either is missing, the board still
    // plays, with no team type and an empty name.
    const std::shared_ptr<TeamInfo> homeTeam = global ? global->GetTeamInfo(1) : nullptr;
    const std::shared_ptr<TeamInfo> awayTeam = global ? global->GetTeamInfo(0) : nullptr;
    board->RequestPlay(turn != 0, home, homeTeam ? homeTeam->RealTeamType() : Baseball::Team::NONE,
                       homeTeam ? homeTeam->TeamName() : std::string(), away,
                       awayTeam ? awayTeam->RealTeamType() : Baseball::Team::NONE,
                       awayTeam ? awayTeam->TeamName() : std::string(), ScoreMessage(inning, turn), Action([effect] {
                           if (effect) effect->SetActive(false);
                       }));
}

// The effect is shown without a time limit and stays up until `FinishCutScene` hides it. The
// jingle and the crowd sound start together and are not listed for stopping.
void OpeningMovieEventReceiver::OnClear() {
    ShowSimpleEffect(kQuestBundle, kClearEffect, false, 0);
    if (SoundManager::IsValid()) {
        SoundManager::I()->PlaySe(SoundId::Jingle::QuestResult_Complete);
        SoundManager::I()->PlaySe(SoundId::Stadium::Audience_Positive_Middle);
    }
}

void OpeningMovieEventReceiver::OnWhiteOut() {
    ShowSimpleEffect(kOpeningBundle, kWhiteOutEffect, false, 0);
}

// Both forms end in `PlayStadiumSound`. A bare name passes a time of 0, which means the sound is
// not cut short.
void OpeningMovieEventReceiver::PlayStadiumSe(const Engine::Argument& argument) {
    // The event carries the name alone, or the name and a play time.
    if (argument.value.IsString()) {
        PlayStadiumSound(argument.value.Text(), 0);
        return;
    }
    Engine::AnimationEvent event;
    Engine::FromValue(argument.value, event);
    PlayStadiumSound(event.stringParameter, event.floatParameter);
}

// Plays a stadium sound by its enum name and lists its handle, so that `FinishCutScene` can stop
// it. With a positive `time` it is faded out earlier, after that many seconds.
void OpeningMovieEventReceiver::PlayStadiumSound(const std::string& name, float time) {
    if (!SoundManager::IsValid()) return;
    const SoundId::Stadium* cached = m_StadiumKeyCache.Find(name);
    SoundId::Stadium key{};
    if (cached) {
        key = *cached;
    } else {
        const std::optional<SoundId::Stadium> parsed = Engine::ParseEnum<SoundId::Stadium>(name);
        // Unknown names and `None` play nothing and are not cached, so they are parsed again on
        // the next event.
        if (!parsed || *parsed == SoundId::Stadium::None) return;
        key = *parsed;
        m_StadiumKeyCache[name] = key;
    }
    const AudioHandle audio = SoundManager::I()->PlaySe(key);
    if (time > 0 && audio) {
        // The delayed call keeps a reference that it can test, because the component may be gone
        // when the time is up. The sound is stopped before that test, so it ends either way.
        const Ref<OpeningMovieEventReceiver> self(this);
        Engine::Tweens::DelayedCall(time, Action([self, audio] {
                                        if (audio) audio.Stop(AudioObject::MIN_FADEOUT_FRAMECOUNT);
                                        if (!self) return;
                                        // Removes the stopped sound from the list by comparing
                                        // voices, so that `FinishCutScene` does not stop it a
                                        // second time.
                                        std::erase_if(self->m_AudioList, [&audio](const AudioHandle& listed) {
                                            return listed.Voice() == audio.Voice();
                                        });
                                    }))
            .SetTarget(self);
    }
    m_AudioList.push_back(audio);
}

// One opening live sound runs at a time: a new one replaces the old. The name is checked before
// the old sound is stopped, so an unknown name or `None` leaves the current sound playing.
void OpeningMovieEventReceiver::PlayOpeningLive(std::string name) {
    if (!SoundManager::IsValid()) return;
    const std::optional<SoundId::Opening> key = Engine::ParseEnum<SoundId::Opening>(name);
    if (!key || *key == SoundId::Opening::None) return;
    StopOpeningLive();
    m_AudioOpeningLive = SoundManager::I()->PlaySe(*key);
    m_AudioOpeningLiveId = static_cast<int>(*key);
}

void OpeningMovieEventReceiver::StopOpeningLive() {
    // The handle reads as ended once its pooled voice plays something else, which is then left alone.
    if (m_AudioOpeningLive && m_AudioOpeningLive.IsPlayingSound()) m_AudioOpeningLive.Stop();
    // Handle and id are cleared together, whether or not a sound was still playing, so that the
    // two agree.
    m_AudioOpeningLive = {};
    m_AudioOpeningLiveId = 0;
}

// A one-shot sound whose handle is not kept, so neither `FinishCutScene` nor `StopOpeningLive`
// cuts it off.
void OpeningMovieEventReceiver::PlayOpeningSE(std::string name) {
    if (!SoundManager::IsValid()) return;
    const std::optional<SoundId::OpeningSE> key = Engine::ParseEnum<SoundId::OpeningSE>(name);
    if (key && *key != SoundId::OpeningSE::None) SoundManager::I()->PlaySe(*key);
}

// A positive duration hides the flash after that many seconds. With 0 or less it stays on until
// `FinishCutScene`, because `autoDestroy` is then false and the animation's length is not
// consulted.
void OpeningMovieEventReceiver::OnCameraFlashWeak(float duration) {
    ShowSimpleEffect(OpeningMovieHelper::GetFieldEffectAssetBundleName(),
                     OpeningMovieHelper::GetFieldAssetName(kFlashWeak), duration > 0, duration);
}

void OpeningMovieEventReceiver::OnCameraFlashStrong(float duration) {
    ShowSimpleEffect(OpeningMovieHelper::GetFieldEffectAssetBundleName(),
                     OpeningMovieHelper::GetFieldAssetName(kFlashStrong), duration > 0, duration);
}

void OpeningMovieEventReceiver::OnAudienceCheerPositive(int homeAway) {
    const Ref<InGameStageManager> stage = InGameStageManager::I();
    if (!stage) return;
    // Remembered so that `FinishCutScene` knows which side's cheering to return to normal.
    m_PositiveTeam = static_cast<HomeAway>(homeAway);
    stage->SetAudienceCheeringType(m_PositiveTeam, StageBuilder::CheeringType::Positive, false);
}

// Only the value 1 enables the camera; every other value disables it. It acts on whichever camera
// is current when the event arrives.
void OpeningMovieEventReceiver::ActiveBgCamera(int active) {
    const Ref<InGameCameraController> camera = InGameCameraController::I();
    const Ref<Engine::Camera> current = camera ? camera->CurrentCamera() : nullptr;
    if (current) current->SetEnabled(active == 1);
}

}  // namespace Korvex
