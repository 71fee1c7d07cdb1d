/*
 * Connects a quest stage to the match: it builds the mission and its recorder, decides whether the
 * user bats or pitches, supplies the few players needed, and runs the effects, opening and timer.
 * Other code reaches it through hooks installed during static initialization. SetupQuest comes
 * first, since the line-ups depend on the mission it creates. Timed effects and the umpire timer
 * are routines that continue over several frames, while the opening is a chain of callbacks, each
 * started by the end of the step before.
 */
#include "src/modes/quest/InGameQuestManager.h"

#include "engine/base/Format.h"
#include "engine/render/renderers/ParticleSystem.h"
#include "src/audio/SoundManager.h"
#include "src/core/time/TimeManager.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/quest/UIQuestBattingRule.h"
#include "src/match/modes/MatchQuest.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/rules/InGameSettings.h"
#include "src/modes/quest/objects/QuestLandingPoint.h"
#include "src/net/api/quest/InGameQuestNetworkManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(InGameQuestManager)

// The match finds the quest stage through these hooks.
[[maybe_unused]] static const bool kAnswersTheMatch = [] {
    // The lambdas look the manager up when called, so installing them this early does not need an
    // instance.
    MatchQuest::Hooks& hooks = MatchQuest::Install();
    hooks.manager = [] {
        // Gives an empty reference while there is no instance, whereas findManager below goes to
        // I() without that check.
        return InGameQuestManager::IsValid() ? Ref<IMatchQuest>(InGameQuestManager::I()) : Ref<IMatchQuest>();
    };
    hooks.findManager = [] { return Ref<IMatchQuest>(InGameQuestManager::I()); };
    return true;
}();

// A quest stage's decks, once stored, set the quest up through this hook.
[[maybe_unused]] static const bool kSetsUpOnDecks = [] {
    // SetUpQuest() hands out the stored hook itself, so this assignment replaces whatever it held.
    InGameQuestNetworkManager::SetUpQuest() = [] { InGameQuestManager::I()->SetupQuest(); };
    return true;
}();

namespace {

/// The modes in which the user bats; in the others the user pitches.
std::optional<bool> UserBats(const std::shared_ptr<QuestMissionInfo>& mission) {
    // No mission and a mission without a mode both give no answer, which callers must keep apart
    // from false, meaning that the user pitches.
    const std::optional<QuestModeType> mode = mission ? mission->ModeType() : std::nullopt;
    if (!mode) return std::nullopt;
    switch (*mode) {
        case QuestModeType::Pinball:
        case QuestModeType::Meet:
        case QuestModeType::Powerful:
        case QuestModeType::Bunt: return true;
        case QuestModeType::Struck:
        case QuestModeType::Sniper:
        case QuestModeType::PerfectPitch:
        case QuestModeType::WeakPoint: return false;
    }
    // Reached by a mode value outside the eight; the line-ups then stay empty.
    return std::nullopt;
}

}  // namespace

void InGameQuestManager::SetupQuest() {
    // The mission must exist before UserBats can read its mode.
    SetupSelectMission();
    if (const std::optional<bool> bats = UserBats(m_CurrentMissionInfo); bats && InGameManager::IsValid()) {
        // The user plays at home and the home side bats in the bottom half. Pinball therefore sets
        // StartTop to false, while Sniper, where the user pitches, sets it to true. Without a
        // known mode the setting stays as it was.
        InGameManager::GameSettings()->StartTop = !*bats;
    }
    if (const Ref<GlobalDataManager> global = GlobalDataManager::I()) global->SetupInGameData(StartMode::Home);
}

void InGameQuestManager::SetupSelectMission() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    // Takes the globally selected point and stage, the same pair that LoadQuestCommon restores on
    // resuming.
    SetupSelectMission(global ? global->SelectedQuestPosition() : nullptr,
                       global ? global->SelectedQuestStage() : nullptr);
}

void InGameQuestManager::SetupSelectMission(std::shared_ptr<QuestPositionModel> position,
                                            std::shared_ptr<QuestStageModel> stage) {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    std::shared_ptr<PlayerInfo> player;
    // The mission's player is the first card of the user's deck; an empty deck or an empty first
    // slot leaves it null.
    if (global && !global->MyDeck().empty() && global->MyDeck().front()) {
        player = global->GetPlayerData(global->MyDeck().front()->id);
    }
    // The stage is copied here and moved only at the end, because the mission and the member both
    // need it. The recorder comes after the mission, as it is built on the new one.
    m_CurrentMissionInfo = std::make_shared<QuestMissionInfo>(stage, std::move(player));
    m_CurrentMissonRecorder = std::make_unique<QuestMissionRecorder>(m_CurrentMissionInfo);
    m_SelectPositionInfo = std::move(position);
    m_SelectStageInfo = std::move(stage);
}

std::string InGameQuestManager::GetPositionStageName() const {
    // A missing point or stage shows as 0, so with nothing selected the name is "0-0".
    const int point = m_SelectPositionInfo ? m_SelectPositionInfo->position : 0;
    const int stage = m_SelectStageInfo ? m_SelectStageInfo->stage : 0;
    return std::to_string(point) + "-" + std::to_string(stage);
}

std::vector<std::shared_ptr<PlayerInfo>> InGameQuestManager::GetBuildBatterInfo(const std::shared_ptr<TeamInfo>& team) {
    const std::optional<bool> bats = UserBats(m_CurrentMissionInfo);
    if (!bats) return {};
    // The list has one entry even when no player was found; that entry is then null, unlike the
    // empty list for an unknown mode.
    return {*bats ? CreateSelectBatterInfo(team) : CreateDummyBatterInfo(team)};
}

std::vector<std::shared_ptr<PlayerInfo>> InGameQuestManager::GetBuildDefenseInfo(
    const std::shared_ptr<TeamInfo>& team) {
    const std::optional<bool> bats = UserBats(m_CurrentMissionInfo);
    if (!bats) return {};
    // The pitcher is on the side opposite the batter: a dummy when the user bats, the user's pick
    // when the user pitches. The catcher comes from the given team in both cases and may be null.
    return {*bats ? CreateDummyPitcherInfo(team) : CreateSelectPitcherInfo(team), CreateDummyCatcherInfo(team)};
}

std::shared_ptr<PlayerInfo> InGameQuestManager::CreateDummyBatterInfo(const std::shared_ptr<TeamInfo>& team) {
    return team ? team->GetBatter(0) : nullptr;
}

std::shared_ptr<PlayerInfo> InGameQuestManager::CreateDummyPitcherInfo(const std::shared_ptr<TeamInfo>& team) {
    return team ? team->GetStarterPitcher() : nullptr;
}

std::shared_ptr<PlayerInfo> InGameQuestManager::CreateDummyCatcherInfo(const std::shared_ptr<TeamInfo>& team) {
    if (!team) return nullptr;
    for (const auto& order : team->GetOrderList()) {
        // Batting orders count from 0, so 8 is the ninth player; a catcher further down the list
        // is passed over.
        if (order && order->BattingOrder() <= 8 && order->DefenseRole() == RoleType::Catcher) return order->Player();
    }
    return nullptr;
}

namespace {

std::shared_ptr<PlayerInfo> SelectedQuestPlayer() {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    // Null when the quest's pick is not valid or no card is selected.
    if (!global || !global->IsUserCharaInQuestValid() || !global->SelectedUserCharaInQuest()) return nullptr;
    return global->GetPlayerData(global->SelectedUserCharaInQuest()->id);
}

}  // namespace

std::shared_ptr<PlayerInfo> InGameQuestManager::CreateSelectBatterInfo(const std::shared_ptr<TeamInfo>& team) {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    // Once the quest's pick is valid its result stands, even if null; the team's first batter
    // serves only when there is no valid pick.
    if (global && global->IsUserCharaInQuestValid()) return SelectedQuestPlayer();
    return CreateDummyBatterInfo(team);
}

std::shared_ptr<PlayerInfo> InGameQuestManager::CreateSelectPitcherInfo(const std::shared_ptr<TeamInfo>& team) {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    // Same rule as for the batter, with the team's starting pitcher as the substitute.
    if (global && global->IsUserCharaInQuestValid()) return SelectedQuestPlayer();
    return CreateDummyPitcherInfo(team);
}

namespace {

// Collects one bundle name per distinct shape, so panels that share a shape do not request the
// same bundle twice. Rows with shapes 2, 1, 2 give the names ending in 02 and 01, in that order.
template <class Rows>
std::vector<std::string> ShapeBundles(const Rows& rows, const char* folder, const char* stem) {
    std::vector<int> seen;
    std::vector<std::string> names;
    for (const auto& row : rows) {
        if (std::ranges::find(seen, row.shape) != seen.end()) continue;
        seen.push_back(row.shape);
        names.push_back(std::string(folder) + Engine::Format(stem, row.shape));
    }
    return names;
}

void RequestBundles(const std::vector<std::string>& names) {
    if (const Ref<ResourceManager> resources = ResourceManager::I()) {
        for (const std::string& name : names) resources->RequestLoadingAssetBundle(name);
    }
}

}  // namespace

std::vector<std::string> InGameQuestManager::PinballBundleNames(const QuestStageModel& stage) {
    return ShapeBundles(stage.pinball, "InGame/Models/Quest/Minigame/Pinball/", "Templates/PinballScore_{0:D2}");
}

std::vector<std::string> InGameQuestManager::SniperBundleNames(const QuestStageModel& stage) {
    return ShapeBundles(stage.sniper, "InGame/Models/Quest/Minigame/Sniper/", "Templates/SniperScore_{0:D2}");
}

std::string InGameQuestManager::StruckBundleName(const QuestStageModel& stage) {
    // The board depends on the mission type, not on rows; a stage without a mission uses type 0.
    const int type = stage.mission ? static_cast<int>(stage.mission->missionType) : 0;
    return "InGame/Models/Quest/Minigame/Struck/" + Engine::Format("Templates/StruckObject_{0:D2}", type);
}

void InGameQuestManager::RequestLoadingAssetBundlePinball() {
    if (m_SelectStageInfo) RequestBundles(PinballBundleNames(*m_SelectStageInfo));
}

void InGameQuestManager::RequestLoadingAssetBundleSniper() {
    if (m_SelectStageInfo) RequestBundles(SniperBundleNames(*m_SelectStageInfo));
}

void InGameQuestManager::RequestLoadingAssetBundleStruck() {
    if (m_SelectStageInfo) RequestBundles({StruckBundleName(*m_SelectStageInfo)});
}

void InGameQuestManager::Initialize() {
    m_IsEnabledQuest = true;
    RequestShowNormaDialog = true;
    // Without the match interface no panel is registered for the normal depth, though the quest is
    // still enabled.
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        m_effectMapping->AddDepthPriority(DepthPriority::Normal, ui->EffectNormalPriorityPanel());
    }
}

void InGameQuestManager::OnDestroyed() {
    // The mapping was built over m_effectTemplates, so it is disposed of before that list is
    // emptied. The base class is told last, when the manager's own objects are gone.
    m_effectMapping->Dispose();
    m_effectTemplates.clear();
    Destroy();
    SingletonComponent::OnDestroyed();
}

// Effects

Ref<SceneObject> InGameQuestManager::NewEffect(EffectType type) {
    // May be null when no effect could be made, so callers test the result before placing it.
    const Ref<SceneObject> effect = m_effectMapping->Instantiate(type);
    if (effect) effect->SetParent(Ref<SceneObject>(&Object()));
    return effect;
}

void InGameQuestManager::PlayLandingPointEffect(const Vector3& point) {
    // Removes the previous marker first, since the member can hold just one and the old object
    // would otherwise stay in the scene.
    DestroyLandingPointEffect();
    m_LandingPointEffect = NewEffect(EffectType::LandingPoint);
    if (m_LandingPointEffect) {
        m_LandingPointEffect->SetPosition(point);
        m_LandingPointEffect->AddComponent<QuestLandingPoint>();
    }
    // The sound does not depend on the marker having been created.
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::Quest::LandingPoint);
}

void InGameQuestManager::DestroyLandingPointEffect() {
    // The qualified name is needed because the member function Destroy() hides the free one inside
    // this class.
    if (m_LandingPointEffect) Korvex::Destroy(m_LandingPointEffect);
    m_LandingPointEffect = nullptr;
}

void InGameQuestManager::PlayEdgeHitEffect(const Vector3& pos) {
    // An edge hit passes no direction and a scale of 1, so the effect keeps its own rotation and
    // size.
    StartRoutine(PlaceEffectFor(EffectType::EdgeHit, pos, std::nullopt, 1.0f));
}

void InGameQuestManager::PlayPanelHitEffect(const Vector3& pos, const Vector3& lookDir, float scale) {
    StartRoutine(PlaceEffectFor(EffectType::PanelHit, pos, lookDir, scale));
}

void InGameQuestManager::PlayPanelHitLargeEffect(const Vector3& pos, const Vector3& lookDir, float scale) {
    StartRoutine(PlaceEffectFor(EffectType::PanelHitLarge, pos, lookDir, scale));
}

// Position and direction are taken by value: the routine goes on after the caller has returned,
// when references to the caller's arguments could dangle.
Routine InGameQuestManager::PlaceEffectFor(EffectType type, Vector3 pos, std::optional<Vector3> lookDir, float scale) {
    const Ref<SceneObject> effect = NewEffect(type);
    if (!effect) co_return;
    effect->SetPosition(pos);
    if (lookDir) effect->SetRotation(Quaternion::LookRotation(*lookDir));
    // Both the particles' start size and the object's scale are changed: at scale 1.5 a start size
    // of 2 becomes 3. Inactive children are included so that particles switched on later match.
    if (scale != 1.0f) {
        for (const Ref<Engine::ParticleSystem>& particles :
             effect->GetComponentsInChildren<Engine::ParticleSystem>(Inactive::Include)) {
            particles->SetStartSize(particles->StartSize() * scale);
        }
        effect->SetLocalScale(Vector3(scale, scale, scale));
    }
    co_await Seconds(1.0f);
    // Tested again because the object may have been destroyed during the wait.
    if (effect) Korvex::Destroy(effect);
}

InGameQuestManager::EffectType InGameQuestManager::CollisionEffectOf(CollisionColor color) {
    switch (color) {
        case CollisionColor::Yellow: return EffectType::CollisionYellow;
        case CollisionColor::Orange: return EffectType::CollisionOrange;
        case CollisionColor::Blue: return EffectType::CollisionBlue;
        case CollisionColor::Red: return EffectType::CollisionRed;
        case CollisionColor::White: return EffectType::CollisionWhite;
    }
    // A value outside the five colors falls back to yellow.
    return EffectType::CollisionYellow;
}

void InGameQuestManager::PlayCollisionEffect(CollisionColor color, const Vector3& pos, const Vector3& rot,
                                             Action onComplete) {
    // The handle is kept so that StopCollisionEffect can end the flash before its second is over.
    m_collisionEffectRoutine = StartRoutine(CollisionRoutine(color, pos, rot, std::move(onComplete)));
}

Routine InGameQuestManager::CollisionRoutine(CollisionColor color, Vector3 pos, Vector3 rot, Action onComplete) {
    m_collisionEffect = NewEffect(CollisionEffectOf(color));
    if (m_collisionEffect) {
        m_collisionEffect->SetPosition(pos);
        m_collisionEffect->SetRotation(Quaternion::Euler(rot));
    }
    co_await Seconds(1.0f);
    // The flash is removed before the completion runs. A completion that starts another flash
    // would otherwise risk losing it, as both use the same member.
    DestroyCollisionEffect();
    if (onComplete) onComplete();
}

void InGameQuestManager::StopCollisionEffect() {
    // Stopping the routine first keeps it from reaching its completion; the object must then be
    // removed here, because the routine no longer does it.
    m_collisionEffectRoutine.Stop();
    m_collisionEffectRoutine = {};
    DestroyCollisionEffect();
}

void InGameQuestManager::DestroyCollisionEffect() {
    if (m_collisionEffect) Korvex::Destroy(m_collisionEffect);
    m_collisionEffect = nullptr;
}

// Opening

void InGameQuestManager::PlayStartAnimation(const std::shared_ptr<QuestMissionInfo>& mission, bool isLeft,
                                            Action onComplete) {
    // The callbacks below are defined from last to first. At run time the rule panel closes, the
    // skip button appears and the camera moves, then the screen fades out, the start belt is
    // hidden, onComplete runs and the screen fades in.
    const Ref<InGameUI> ui = InGameUI::I();
    if (ui) ui->ShowUI(InGameUI::UIType::QuestBattingStart);
    if (const Ref<InGameCameraController> camera = InGameCameraController::I()) {
        camera->ChangeCameraViewType(InGameCameraController::CameraViewType::MoviePart, 0);
        camera->PlayCameraAnimation("QuestStart00", -1, nullptr);
    }
    // Mode 0 stands in when there is no mission or it has no mode.
    const int mode = mission && mission->ModeType() ? static_cast<int>(*mission->ModeType()) : 0;
    // Looks the interface up when run, since that happens well after this method has returned. It
    // is given to the camera and also runs in the fade, so it must tolerate being run twice.
    const auto hideStart = [] {
        if (const Ref<InGameUI> hud = InGameUI::I()) hud->HideUI(InGameUI::UIType::QuestBattingStart);
        const std::string atlas = "HomeAtlas";
        KuiTools::UnloadAtlas(&atlas);
    };
    const Action animationComplete = Bind(this, [hideStart, onComplete] {
        if (UIManager::IsValid()) UIManager::I()->HideSkipButton();
        // Runs once the screen is covered, so the belt's removal and whatever onComplete changes
        // are not seen before the fade-in.
        const Action faded = [hideStart, onComplete] {
            hideStart();
            if (onComplete) onComplete();
            if (UIManager::IsValid()) UIManager::I()->FadeIn(nullptr);
        };
        if (UIManager::IsValid()) {
            UIManager::I()->FadeOut(faded);
        } else {
            // Without the UI manager there is no fade, but onComplete must still be called or the
            // quest would not go on.
            faded();
        }
    });
    const Action ruleClosed = Bind(this, [mode, isLeft, hideStart, animationComplete] {
        const Ref<InGameCameraController> camera = InGameCameraController::I();
        if (UIManager::IsValid()) {
            // Skipping ends the camera move first and then takes the same closing path as a
            // finished animation.
            UIManager::I()->ShowSkipButton([animationComplete] {
                if (const Ref<InGameCameraController> cameras = InGameCameraController::I()) {
                    cameras->SkipQuestStartAnimation();
                }
                animationComplete();
            });
        }
        if (camera) {
            camera->PlayQuestStartAnimation(mode, isLeft, hideStart, animationComplete);
        } else {
            // With no camera to call back, both steps run at once so that the opening still
            // reaches its end.
            hideStart();
            animationComplete();
        }
    });
    // Null when there is no interface, no such panel, or a panel of another type; the opening then
    // goes straight on as if the rules had been closed.
    const Ref<UIQuestBattingRule> rule = ui ? Ref<UIQuestBattingRule>(dynamic_cast<UIQuestBattingRule*>(
                                                  ui->GetUI(InGameUI::UIType::QuestBattingRule).Get()))
                                            : nullptr;
    if (rule) {
        rule->Open(false, 0.5f, ruleClosed);
    } else {
        ruleClosed();
    }
}

// Foul flag and count-down

void InGameQuestManager::SetupFoulCallback() {
    // Cleared before the callback is registered, so a foul from an earlier play does not count for
    // the next one.
    m_isFoul = false;
    if (const Ref<InGameEventManager> bus = InGameEventManager::I()) {
        const Callback<void(const std::shared_ptr<InGameEventManager::EventArgs>&)> onFoul =
            Bind(this, &InGameQuestManager::OnFoul);
        bus->SetEventCallback(InGameEventManager::EventType::Foul,
                              [onFoul](const std::shared_ptr<InGameEventManager::EventArgs>& args) { onFoul(args); });
    }
}

void InGameQuestManager::OnFoul(const std::shared_ptr<InGameEventManager::EventArgs>& /*args*/) {
    // Just records the foul; IsFoul lets the mode ask for it later.
    m_isFoul = true;
}

void InGameQuestManager::StartUmpireTimer(float sec) {
    // Two countdowns running together would both subtract from m_umpireTimer and make it run too
    // fast.
    m_timerRoutine.Stop();
    m_timerRoutine = StartRoutine(UmpireTimerRoutine(sec));
}

Routine InGameQuestManager::UmpireTimerRoutine(float sec) {
    m_umpireTimer = sec;
    // Each turn waits a frame and then subtracts that frame's time. From 1.0 with frames of 0.4
    // the timer goes 0.6, 0.2, -0.2 and is then set to 0. A start of 0 or less skips the loop.
    // Stopping the routine midway leaves the remaining time, so IsUmpireTimeOut stays false.
    while (m_umpireTimer > 0) {
        co_await NextFrame();
        m_umpireTimer -= TimeManager::DeltaTime3D();
    }
    m_umpireTimer = 0;
}

SaveDataQuestCommonBackup InGameQuestManager::SaveQuestCommon() const {
    SaveDataQuestCommonBackup data;
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    // With nothing selected the parts are built from null, and the record is still marked valid.
    data.Stage = SaveQuestStageModel(global ? global->SelectedQuestStage() : nullptr);
    data.Position = SaveQuestPositionModel(global ? global->SelectedQuestPosition() : nullptr);
    data.IsValid = true;
    return data;
}

void InGameQuestManager::LoadQuestCommon(SaveDataQuestCommonBackup& data) const {
    if (const Ref<GlobalDataManager> global = GlobalDataManager::I()) {
        // An absent part clears the selection instead of keeping the present one. This restores
        // the selection only; the mission is built from it by SetupSelectMission.
        global->SetSelectedQuestStage(data.Stage ? data.Stage->Load() : nullptr);
        global->SetSelectedQuestPosition(data.Position ? data.Position->Load() : nullptr);
    }
    // Marked used even when there was no data manager to receive it, so the same record is not
    // applied a second time.
    data.IsValid = false;
}

}  // namespace Korvex
