/*
 * Ends a mini-game and leads the player back to the scene it was started from. Entry closes the
 * mission record, clears the play off the screen and starts the result pose, whose camera
 * animation leads on to the mission effect. In quest mode the result is sent to the server on
 * entry, while in career mode it is sent after the result panel has played. Two flags, one for the
 * request and one for the effect, are set in either order, and OnStay leaves once when both are
 * true. The exit path reads the stored server response for a quest and the mission rank for a
 * career.
 */
#include "src/modes/quest/QuestBattingStateGameSet.h"

#include "engine/base/Format.h"
#include "src/audio/SoundManager.h"
#include "src/data/records/CareerSceneData.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/HomeEventDetailParam.h"
#include "src/game/scene/GameScene.h"
#include "src/game/scene/System.h"
#include "src/match/ball/shot/InGameBallShotManager.h"
#include "src/match/characters/GameCharacterAvatar.h"
#include "src/match/characters/batter/BatterAvatarSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherAvatarSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/manager/NormalGameManager.h"
#include "src/match/flow/scene/InGameScene.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/results/UIInGameCareerResult.h"
#include "src/match/hud/results/UIInGameQuestResult.h"
#include "src/match/input/batting/UIInGameBallSpeedType.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/modes/quest/InGameQuestManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/quest/CareerMessages.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

namespace {

// Mix time of the return to the default sound snapshot once the mission effect has ended;
// kQuestEndMixTime is its counterpart on entry.
constexpr float kEffectMixTime = 3.0f;
// The waits before the result sound in quest mode, in seconds, counted from the state's entry and
// not from the end of the camera animation.
constexpr float kClearSeSeconds = 2.5f;
constexpr float kFailSeSeconds = 2.8f;
constexpr float kCareerLabelSeSeconds = 3.0f;
constexpr const char* kCareerEffectBundle = "Effects/ef-CarrierHigh";
constexpr float kQuestEndMixTime = 0.1f;

// This grouping and the one in IsPitchingMode decide both whose pose is shown and whose body
// carries the career effect. A mode in neither group gets the plain camera animation and no effect
// on a character.
bool IsBattingMode(QuestModeType mode) {
    return mode == QuestModeType::Pinball || mode == QuestModeType::Meet || mode == QuestModeType::Powerful ||
           mode == QuestModeType::Bunt;
}

bool IsPitchingMode(QuestModeType mode) {
    return mode == QuestModeType::Struck || mode == QuestModeType::Sniper || mode == QuestModeType::PerfectPitch ||
           mode == QuestModeType::WeakPoint;
}

// The pointer is borrowed from the quest manager and is null without one, so callers look it up
// when they need it and check it.
QuestMissionRecord* CurrentRecord() {
    const Ref<InGameQuestManager> quest = InGameQuestManager::I();
    return quest ? quest->CurrentMissionRecord() : nullptr;
}

// Empty when there is no quest manager, no current mission or no mode type on the mission; OnEnter
// then takes its plain branch.
std::optional<QuestModeType> CurrentMode() {
    const Ref<InGameQuestManager> quest = InGameQuestManager::I();
    const std::shared_ptr<QuestMissionInfo> mission = quest ? quest->CurrentMissionInfo() : nullptr;
    return mission ? mission->ModeType() : std::nullopt;
}

// Asks the scene to jump to the stored return scene and hands over the stored parameter. Without
// the global data or a current scene it does nothing and the parameter stays stored.
void JumpBack() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const Ref<NormalGameManager> manager = NormalGameManager::I();
    const Ref<InGameScene> scene = manager ? manager->CurrentScene() : nullptr;
    if (!global || !scene) return;
    scene->RequestJumpScene(global->MiniGameReturnScene(), global->MiniGameReturnParam());
    // Cleared only after the request has taken the parameter. Whatever needs the parameter, such
    // as MarkReturnStageCleared, has to run before this function.
    global->SetMiniGameReturnParam(nullptr);
}

}  // namespace

// Turns the record into the server's flags and numbers. A successful record with two goals, the
// first one complete, and a score of -5 gives cl 1, sb1 1, sb2 0, sb3 0 and score 0.
QuestEndRequest QuestBattingStateGameSet::MakeEndRequest(uint32_t stageId, const QuestMissionRecord& record,
                                                         std::string token) {
    const std::vector<QuestSubMissionData>& goals = record.SubMissionData();
    // An index past the end of the goals counts as not done, so a mission may have fewer than
    // three goals.
    const auto done = [&goals](size_t index) -> uint8_t {
        return index < goals.size() && goals[index].IsComplete() ? 1 : 0;
    };
    // The score is raised to at least 0 before the cast, because a negative value would wrap to a
    // huge unsigned one.
    return {.stageId = stageId,
            .cl = static_cast<uint8_t>(record.IsSuccess() ? 1 : 0),
            .sb1 = done(0),
            .sb2 = done(1),
            .sb3 = done(2),
            .score = static_cast<uint32_t>(std::max(0, record.Score())),
            .scoreRank = static_cast<int>(record.Rank()),
            .questToken = std::move(token)};
}

// Maps a rank to a career condition by arithmetic on the enum values, so renumbering either enum
// changes the result. Within the range C to SS, a rank numbered 5 becomes the condition numbered
// 2.
Career::Condition QuestBattingStateGameSet::ToCondition(QuestScoreRank rank) {
    const int value = static_cast<int>(rank);
    // Catches values outside the known ranks before the subtraction, which could otherwise produce
    // a number that is no condition.
    if (value < static_cast<int>(QuestScoreRank::C) || value > static_cast<int>(QuestScoreRank::SS)) {
        return Career::Condition::Worst;
    }
    return static_cast<Career::Condition>(value - 3);
}

// Chooses between the happy and the unhappy pose and jingle. In career mode the success flag is
// ignored and only the rank counts, so a cleared mission whose condition lies below Normal still
// gets the unhappy one.
bool QuestBattingStateGameSet::IsGoodCondition(QuestScoreRank rank, bool isCleard, bool isCareer) {
    return isCareer ? ToCondition(rank) >= Career::Condition::Normal : isCleard;
}

// The default case serves C and any unlisted value, so the result is never empty and
// PrepareCareerResult can load it without a check.
std::string QuestBattingStateGameSet::RankToLabelEffectName(QuestScoreRank rank) {
    switch (rank) {
        case QuestScoreRank::SS: return "ef-60201";
        case QuestScoreRank::S: return "ef-60202";
        case QuestScoreRank::A: return "ef-60203";
        case QuestScoreRank::B: return "ef-60204";
        default: return "ef-60205";
    }
}

std::string QuestBattingStateGameSet::RankToEffectName(QuestScoreRank rank) {
    switch (rank) {
        case QuestScoreRank::SS: return "ef-60101";
        case QuestScoreRank::S: return "ef-60102";
        // Rank A has no effect on the character; PrepareCareerResult takes the empty name as the
        // sign to skip the second load.
        case QuestScoreRank::A: return "";
        case QuestScoreRank::B: return "ef-60104";
        default: return "ef-60105";
    }
}

SoundId::Career QuestBattingStateGameSet::RankToSe(QuestScoreRank rank) {
    switch (rank) {
        case QuestScoreRank::SS: return SoundId::Career::CareerSS;
        case QuestScoreRank::S: return SoundId::Career::CareerS;
        case QuestScoreRank::A: return SoundId::Career::CareerA;
        case QuestScoreRank::B: return SoundId::Career::CareerB;
        default: return SoundId::Career::CareerC;
    }
}

// The order matters here: the recorder is closed before the record is read, and the field is
// hidden before the result pose brings the chosen characters back.
void QuestBattingStateGameSet::OnEnter() {
    const Ref<InGameUI> ui = InGameUI::I();
    const Ref<InGameQuestManager> quest = InGameQuestManager::I();
    if (ui) ui->DestroyTrainingResultEffect();
    if (quest) quest->StopCollisionEffect();
    if (SoundManager::IsValid()) SoundManager::I()->TransitionTo(SoundManager::Snapshot::QuestEnd, kQuestEndMixTime);

    const std::shared_ptr<InGameSettings> settings = InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
    m_IsCareerMode = settings && settings->MainGameMode == MainGameMode::Career;
    // The state object is kept between entries, so what the last mini-game left is reset here; a
    // stale m_IsLeaving would keep OnStay from ever leaving.
    m_IsEndEffect = m_IsCleard = m_IsGoodCondition = m_IsLeaving = false;
    m_IsEndRequest = false;
    m_QuestEndResponse = nullptr;
    m_UIInGameQuestResult = nullptr;
    m_UICareerResult = nullptr;
    m_IsCareerEnding = false;
    // Must come before the rank, the success flag and the goals are read further down, both for
    // the pose and for the end request.
    if (QuestMissionRecorder* recorder = quest ? quest->Recorder() : nullptr) {
        recorder->FinalizeSubMissions();
        recorder->Finish();
    }

    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (const Ref<GameCharacterController> batter = characters ? characters->CurrentBatterController() : nullptr) {
        // The result pose uses the same batter, so the bat is taken off before the characters are
        // shown again.
        if (const Ref<GameCharacterAvatar> avatar = batter->MyAvatar()) avatar->DetachBat();
    }
    if (const Ref<InGameScoreManager> book = InGameScoreManager::I()) book->GameSet();
    if (characters) characters->Hide();
    // The play's screens leave with it: the result panel, the quest's result screen and the effects come later.
    if (ui) {
        ui->HideAll();
        if (const Ref<KuiPanel> panel = ui->ballSpeedType()) {
            if (const Ref<UIInGameBallSpeedType> speed = panel.As<UIInGameBallSpeedType>()) speed->ForceHide();
        }
    }
    if (const Ref<InGameBallShotManager> shots = InGameBallShotManager::I()) {
        if (const Ref<SceneObject> ball = shots->Ball()) ball->SetActive(false);
    }

    const QuestMissionRecord* record = CurrentRecord();
    // Without a record the rank is value-initialized and the mission counts as not cleared.
    const QuestScoreRank rank = record ? record->Rank() : QuestScoreRank{};
    m_IsCleard = record && record->IsSuccess();
    m_IsGoodCondition = IsGoodCondition(rank, m_IsCleard, m_IsCareerMode);
    if (m_IsCareerMode) {
        // A career sends nothing at this point, so the request flag is set at once and OnStay
        // waits for the effect alone.
        m_IsEndRequest = true;
    } else {
        SendQuestEnd();
    }

    // The result pose of the user's player, and the mission's effect after it.
    if (const Ref<InGameCameraController> camera = InGameCameraController::I()) {
        camera->ChangeCameraViewType(InGameCameraController::CameraViewType::MoviePart, 0);
    }
    if (SoundManager::IsValid()) {
        SoundManager::I()->PlaySe(m_IsGoodCondition ? SoundId::Jingle::QuestResult_Complete
                                                    : SoundId::Jingle::QuestResult_Failed);
    }
    const std::optional<QuestModeType> mode = CurrentMode();
    // The batter and pitcher branches reach PlayEffect through the end of the camera animation, or
    // directly if there is no camera.
    if (mode && IsBattingMode(*mode)) {
        PlayBatterResultCameraAnimation(rank);
    } else if (mode && IsPitchingMode(*mode)) {
        PlayPitcherResultCameraAnimation(rank);
    } else {
        if (const Ref<InGameCameraController> camera = InGameCameraController::I()) {
            camera->PlayCameraAnimation("QuestResult", -1, nullptr);
        }
        // This camera animation gets no end callback, so the effect is started directly. Without
        // it m_IsEndEffect would stay false and the state would not be left.
        PlayEffect();
    }
    if (m_IsCareerMode) {
        PrepareCareerResult(rank, mode);
    } else if (m_Director) {
        // Quest mode borrows the career sounds by success alone: SS for any clear and C for any
        // failure, whatever the rank is.
        m_Director->StartRoutine(m_IsCleard ? PlaySe(SoundId::Career::CareerSS, kClearSeSeconds)
                                            : PlaySe(SoundId::Career::CareerC, kFailSeSeconds));
    }
    QuestBattingStateBase::OnEnter();
}

// The sound manager is looked up after the wait, since it may have gone in the meantime.
Routine QuestBattingStateGameSet::PlaySe(SoundId::Career id, float sec) {
    co_await Engine::Seconds(sec);
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(id, 1, false);
}

// Starts loading the label effect for the result panel and, if the rank has one, the effect at the
// character. Nothing waits for these loads: a failed one logs a warning and the panel still plays
// later.
void QuestBattingStateGameSet::PrepareCareerResult(QuestScoreRank rank, std::optional<QuestModeType> mode) {
    const Ref<InGameUI> ui = InGameUI::I();
    // Set before the resource manager is checked, so LeaveCareer can still show the panel when no
    // effect can be loaded.
    m_UICareerResult = ui ? ui->GetUI(InGameUI::UIType::CareerResult).As<UIInGameCareerResult>() : nullptr;
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources) return;
    const Ref<UIInGameCareerResult> panel = m_UICareerResult;
    const SoundId::Career se = RankToSe(rank);
    // Builds the error handler for one asset. The name is captured by value because the handler
    // may run after this function has returned.
    const auto failed = [](std::string name) {
        return [name](Network::ErrorCode code) {
            Engine::Log::Warning(
                Format("the career result effect {0} did not load ({1})", name, static_cast<int>(code)));
        };
    };
    const std::string label = RankToLabelEffectName(rank);
    resources->LoadAsync(
        kCareerEffectBundle, label,
        [panel, se](Engine::AssetPtr asset) {
            const Ref<SceneObject> root = Engine::TemplateRoot(asset);
            // The callback holds its own reference to the panel instead of using the state's
            // field, which a new entry resets.
            if (!root || !panel) return;
            panel->SetEffectWithSe(Instantiate(root), se, kCareerLabelSeSeconds);
        },
        {}, PosType::TAIL, failed(label));
    const std::string effect = RankToEffectName(rank);
    if (effect.empty()) return;
    // The character is resolved when the load is requested, not when it completes. A null result
    // makes the callback drop the effect.
    const Ref<SceneObject> pickup = mode ? GetPickupCharacterPosition(*mode) : nullptr;
    resources->LoadAsync(
        kCareerEffectBundle, effect,
        [pickup](Engine::AssetPtr asset) {
            const Ref<SceneObject> root = Engine::TemplateRoot(asset);
            if (!root || !pickup) return;
            // Keeping the local values makes the template's own offset count from the character
            // and not from the world's origin.
            Instantiate(root)->SetParent(pickup, Engine::Keep::LocalValues);
        },
        {}, PosType::TAIL, failed(effect));
}

// Returns the scene object of the batter or the pitcher, whichever the mode is about, and null for
// a mode in neither group or when that character is missing.
Ref<SceneObject> QuestBattingStateGameSet::GetPickupCharacterPosition(QuestModeType mode) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return nullptr;
    Ref<GameCharacterController> body;
    if (IsBattingMode(mode)) {
        body = characters->CurrentBatterController();
    } else if (IsPitchingMode(mode)) {
        body = characters->CurrentPitcherController();
    }
    return body ? Ref<SceneObject>(body->Object()) : nullptr;
}

// Reports the result of a quest and stores the answer for LeaveQuest, which decides by it whether
// the result screen opens.
void QuestBattingStateGameSet::SendQuestEnd() {
    const Ref<InGameQuestManager> quest = InGameQuestManager::I();
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const QuestMissionRecord* record = CurrentRecord();
    const std::shared_ptr<QuestStageModel> stage = quest ? quest->GetSelectStage() : nullptr;
    // The conditional yields a temporary shared pointer whose life the reference extends, so it
    // stays valid to the end of the function. With no selected quest the token is sent empty.
    const std::shared_ptr<UserQuest>& play = global ? global->SelectedUserQuest() : nullptr;
    if (!record || !stage || !AppNetworkManager::IsValid()) {
        // Nothing can be sent, so the request counts as finished with a null response, and
        // LeaveQuest goes straight back without a result screen.
        m_IsEndRequest = true;
        return;
    }
    AppNetworkManager::I()->Request<QuestEndResponse>(
        MakeEndRequest(stage->id, *record, play ? play->questToken : std::string()),
        Bind(this, [this](std::shared_ptr<QuestEndResponse> response) {
            // The items that the result gave are held at once: the result screen and home count on them.
            if (response && !response->HasError() && GlobalDataManager::IsValid()) {
                GlobalDataManager::I()->SetItem(response->userItems);
            }
            // The response is stored before the flag is raised, and also when it carries an error.
            // It is moved from here, so the items have to be taken out of it first.
            m_QuestEndResponse = std::move(response);
            m_IsEndRequest = true;
        }));
}

// Undoes the Hide call made on entry, then hides the catcher and the umpire again so that they do
// not stand in the result shot. The manager returned may be null.
Ref<InGameCharacterManager> QuestBattingStateGameSet::ShowResultCast() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (characters) {
        characters->Show();
        if (const Ref<GameCharacterController> catcher = characters->CurrentCatcherController()) catcher->Hidden();
        if (const Ref<GameCharacterController> umpire = characters->UmpireController()) umpire->Hidden();
    }
    return characters;
}

// Chains the mission effect to the end of the camera animation. With no camera the effect starts
// at once, so the way out of the state stays open.
void QuestBattingStateGameSet::PlayResultCamera(const std::string& animation) {
    const Ref<InGameCameraController> camera = InGameCameraController::I();
    if (!camera) {
        PlayEffect();
        return;
    }
    camera->PlayCameraAnimation(animation, -1, Bind(this, [this] { PlayEffect(); }));
}

// With no batter the pose is skipped and the right-handed camera is used, but the camera still
// runs because the mission effect hangs on it.
void QuestBattingStateGameSet::PlayBatterResultCameraAnimation(QuestScoreRank rank) {
    const Ref<InGameCharacterManager> characters = ShowResultCast();
    const Ref<BatterControllerSkelton> batter =
        characters ? characters->CurrentBatterController().As<BatterControllerSkelton>() : nullptr;
    const bool left = batter && batter->IsCurrentLeftHandBatting();
    if (const Ref<BatterAvatarSkelton> avatar = batter ? batter->BatterAvatar() : nullptr) {
        if (m_IsCareerMode) {
            // The career motion also takes the condition and so can differ by rank, while the
            // quest motion knows only good or bad.
            avatar->PlayCareerHighResultMotion(left, m_IsGoodCondition, ToCondition(rank));
        } else {
            avatar->PlayQuestResultMotion(left, m_IsGoodCondition);
        }
    }
    PlayResultCamera(left ? "QuestResultBatterLeft" : "QuestResultBatterRight");
}

// Works like the batter's version, except that one camera animation serves both hands; the
// throwing hand only affects the motion.
void QuestBattingStateGameSet::PlayPitcherResultCameraAnimation(QuestScoreRank rank) {
    const Ref<InGameCharacterManager> characters = ShowResultCast();
    const Ref<PitcherControllerSkelton> pitcher =
        characters ? characters->CurrentPitcherController().As<PitcherControllerSkelton>() : nullptr;
    const bool left = pitcher && pitcher->IsCurrentLeftHandPitching();
    if (pitcher) {
        pitcher->Show();
        if (const Ref<PitcherAvatarSkelton> avatar = pitcher->MyAvatarPitcher()) {
            if (m_IsCareerMode) {
                avatar->PlayCareerHighResultMotion(left, m_IsGoodCondition, ToCondition(rank));
            } else {
                avatar->PlayQuestResultMotion(left, m_IsGoodCondition);
            }
        }
    }
    PlayResultCamera("QuestResultPitcher");
}

// Passes the plain success flag on, not m_IsGoodCondition, so in career mode the effect follows
// the clear while the pose follows the rank.
void QuestBattingStateGameSet::PlayEffect() {
    const Action ended = Bind(this, [this] {
        // Releases OnStay and fades the sound from the quest-end snapshot set on entry back to the
        // default.
        m_IsEndEffect = true;
        if (SoundManager::IsValid()) SoundManager::I()->TransitionTo(SoundManager::Snapshot::Default, kEffectMixTime);
    });
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        ui->PlayMissionCompleteEffect(m_IsCleard, ended, m_IsCareerMode);
    } else {
        // With no UI there is no effect to wait for, so the end step runs directly.
        ended();
    }
}

void QuestBattingStateGameSet::OnStay() {
    QuestBattingStateBase::OnStay();
    // The server's answer and the end of the effect can come in either order; leaving waits for
    // both and happens once per entry.
    if (m_IsLeaving || !m_IsEndRequest || !m_IsEndEffect) return;
    // Set before the leave call because the result screen or panel stays open over many frames, in
    // which OnStay keeps being called.
    m_IsLeaving = true;
    if (m_IsCareerMode) {
        const QuestMissionRecord* record = CurrentRecord();
        LeaveCareer(record ? record->Rank() : QuestScoreRank{});
        return;
    }
    LeaveQuest();
}

void QuestBattingStateGameSet::LeaveQuest() {
    // The server's clear count decides here, not the local m_IsCleard. A missing response, a
    // missing entry or a count of 0 skips the result screen.
    const bool cleared = m_QuestEndResponse && m_QuestEndResponse->userClearedQuest &&
                         m_QuestEndResponse->userClearedQuest->clearCount >= 1;
    if (cleared) {
        if (const Ref<InGameUI> ui = InGameUI::I()) ui->DestroyMissionCompleteEffect();
        // The stage is marked before JumpBack, which clears the return parameter that the marking
        // reads. The state finishes only when the screen reports its end.
        m_UIInGameQuestResult = OpenQuestResult(m_QuestEndResponse, Bind(this, [this] {
                                                    MarkReturnStageCleared();
                                                    JumpBack();
                                                    Finish();
                                                }));
        // If the screen could not be created its callback will not come, so control falls through
        // to the direct way back.
        if (m_UIInGameQuestResult) return;
    }
    JumpBack();
    Finish();
}

// Creates the screen under the 2D root and starts it. On a null result onEnd has not been run or
// handed on, so the caller must leave by itself.
Ref<UIInGameQuestResult> QuestBattingStateGameSet::OpenQuestResult(std::shared_ptr<QuestEndResponse> response,
                                                                   Action onEnd) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<InGameUI> ui = InGameUI::I();
    if (!resources || !ui) return nullptr;
    const Ref<UIInGameQuestResult> screen =
        resources->Instantiate<UIInGameQuestResult>(IO::Category::UI, UIInGameQuestResult::kTemplate, ui->Root2D());
    if (!screen) {
        Engine::Log::Error(std::string("the quest result screen ") + UIInGameQuestResult::kTemplate +
                           " could not be created");
        return nullptr;
    }
    SceneObject& object = screen->Object();
    // Resets the transform under its new parent, so the screen sits exactly at the root's origin,
    // unrotated and at full scale.
    object.SetLocalPosition(Vector3{});
    object.SetLocalRotation(Engine::Quaternion::Identity);
    object.SetLocalScale(Vector3::One);
    screen->Play(std::move(response), std::move(onEnd));
    return screen;
}

void QuestBattingStateGameSet::MarkReturnStageCleared() {
    // A stage reached from a home event's detail screen comes back marked cleared there.
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    // The cast gives null for an absent parameter and for one of another type, so a return to any
    // other screen is left untouched.
    const auto event =
        global ? std::dynamic_pointer_cast<HomeEventDetailParam>(global->MiniGameReturnParam()) : nullptr;
    if (!event || !event->SelectQsm) return;
    // The stage is the position's own row, which the stage list is drawn from again.
    event->SelectQsm->clearState = QuestStageModel::Clear::Clear;
}

// Shows the panel prepared on entry and ends the training when it has played; with no panel the
// training ends at once.
void QuestBattingStateGameSet::LeaveCareer(QuestScoreRank rank) {
    const Career::Condition condition = ToCondition(rank);
    if (!m_UICareerResult) {
        EndCareerTraining(condition);
        return;
    }
    m_UICareerResult->Show();
    m_UICareerResult->Play(condition, Bind(this, [this, condition] {
                               // The panel may report its end more than once; the flag keeps the
                               // training from being ended, and the request sent, a second time.
                               if (m_IsCareerEnding) return;
                               m_IsCareerEnding = true;
                               EndCareerTraining(condition);
                           }));
}

// Writes the outcome into the local data first, whatever the server answers later, then reports
// the condition and changes scene when the answer arrives.
void QuestBattingStateGameSet::EndCareerTraining(Career::Condition condition) {
    if (const Ref<GlobalDataManager> global = GlobalDataManager::I()) {
        global->SetIsMiniGameCleared(m_IsCleard);
        if (const std::shared_ptr<CareerSceneData>& career = global->CareerData()) career->UpdateCondition(condition);
    }
    if (!AppNetworkManager::IsValid()) return;
    CareerEndTrainingRequest request;
    request.condition = condition;
    AppNetworkManager::I()->Request<CareerEndTrainingResponse>(
        request, Bind(this, [](std::shared_ptr<CareerEndTrainingResponse> response) {
            // A missing answer or an error leads to the home scene instead of the return scene.
            if (!response || response->Error != Network::ErrorCode::NO_ERROR) {
                System::ForceJumpToHome();
                return;
            }
            // The managers are looked up again because the answer arrives later, when those
            // present at the time of the request may be gone.
            const Ref<GlobalDataManager> global = GlobalDataManager::I();
            const Ref<NormalGameManager> manager = NormalGameManager::I();
            if (global && manager && manager->CurrentScene()) {
                manager->CurrentScene()->RequestJumpScene(global->MiniGameReturnScene());
            }
        }));
}

// Undoes what the play and the result left behind, whichever way the state was left. The mission
// effect is removed here too because only the path to the quest result screen removes it earlier.
void QuestBattingStateGameSet::OnExit() {
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->DestroyMissionCompleteEffect();
    if (const Ref<InGameControlManager> control = InGameControlManager::I()) {
        control->ResetFrameCount();
        control->StopFrameCount();
    }
    InGameControlManager::SetAnimatorUpdateMode(true);
    if (const Ref<InGameScoreManager> book = InGameScoreManager::I()) book->ClearOnePlayWorkData();
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) characters->ClearRunner();
    if (InGameManager::IsValid()) InGameManager::I()->SetTouchpadEnable(false);
    if (UIManager::IsValid()) UIManager::I()->SetTouchpadEnable(false);
    // The base call stops the match camera's animation, which may still be the result shot.
    QuestBattingStateBase::OnExit();
}

}  // namespace Korvex
