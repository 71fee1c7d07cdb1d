// Playback of the chosen plays: the inning titles and the overlay, and putting the match back into a play's start.
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "src/audio/SoundManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/ai/InGameAIMaster.h"
#include "src/match/characters/DefenseControllerSkelton.h"
#include "src/match/characters/batter/BatterControllerSkelton.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/manager/NormalGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/presentation/replay/InGameReplayManager.h"
#include "src/match/rules/control/InGameControlManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

namespace {

// Plays the chosen replays one after another, driven from outside through the current replay
// index. Starting a replay chooses the plays; loading then fills one title slot and one camera
// slot per play and counts finished loads, so a caller can wait for them. For each play the match
// is rebuilt from the record: score book and phase first, then fielders and pitcher, then batters,
// and the runners last. Inning titles are shown by index and destroyed a little after they stop,
// while the overlay is kept for the whole series until the effects are released.
constexpr const char* kReplayBundle = "Effects/ef-Replay";
constexpr const char* kOpeningBundle = "Effects/ef-Opening";
constexpr const char* kOverlayAsset = "ef-30202";
constexpr const char* kTitleSoundBundle = "Audio/Title";
constexpr const char* kOpeningSoundBundle = "Audio/Opening";
constexpr const char* kInningCameraPath = "root/cameraNull/3DCamera";
/// The title, the overlay and the two sound assets load besides one title for each play.
constexpr int kExtraLoads = 3;

// Clearing only depth keeps the colours already drawn, so the title appears over the picture
// beneath it. A null camera is accepted because a title may lack the camera node or its component.
void PrepareInningCamera(const Ref<Engine::Camera>& camera) {
    if (!camera) return;
    camera->SetClearMode(Engine::ClearMode::Depth);
    camera->SetFarClipPlane(InGameReplayManager::FAR_CLIP_DIST);
}

}  // namespace

// The mode goes on before the plays are chosen, and the index returns to 0 so that the getters for
// the current play read the first one. LoadEffectData sizes its lists from the plays chosen here,
// so it has to come later.
void InGameReplayManager::StartReplay() {
    m_IsReplay = true;
    m_CurrentReplayIndex = 0;
    SetCurrentData();
}

void InGameReplayManager::LoadEffectData() {
    const size_t count = m_CurrentReplayData.size();
    // Both lists get their full size before any request goes out, because the callbacks write into
    // them by index. With two chosen plays there are two empty slots in each, and a title that
    // fails to load leaves its slot null.
    m_InningEffects.assign(count, nullptr);
    m_InningCameras.assign(count, nullptr);
    m_LoadedEffectCount = 0;
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources) {
        // Nothing can load: every load counts as done, so the replays go on without their titles.
        m_LoadedEffectCount = static_cast<int>(count) + kExtraLoads;
        return;
    }
    // Passed as the error handler of the title and overlay loads, so that a load reporting an
    // error still moves the count on and the wait in IsLoadedEffect can end.
    const auto counted = Bind(this, [this](Network::ErrorCode) { ++m_LoadedEffectCount; });
    for (size_t i = 0; i < count; ++i) {
        const ReplayDataSituation& situation = m_CurrentReplayData[i].m_SituationData;
        // Numbers the half innings from 1, counting Inning from 0: Inning 0 top gives 0 * 2 + 0 +
        // 1 = 1, asset ef-10501, and Inning 8 bottom gives 8 * 2 + 1 + 1 = 18, asset ef-10518.
        const int halfInning = situation.Inning * 2 + (situation.IsTop ? 0 : 1) + 1;
        resources->LoadAsync(kReplayBundle, Format("ef-105{0:D2}", halfInning),
                             Bind(this,
                                  [this, i](Engine::AssetPtr asset) {
                                      // Counted before any early return, so an asset that arrives
                                      // null or cannot be instantiated does not hold up the wait.
                                      ++m_LoadedEffectCount;
                                      const Ref<ResourceManager> loader = ResourceManager::I();
                                      const Ref<SceneObject> title =
                                          asset && loader ? loader->Instantiate(asset) : nullptr;
                                      // ReleaseEffect empties the lists and may run before this
                                      // callback; the bounds check then prevents a write past the
                                      // end.
                                      if (!title || i >= m_InningEffects.size()) return;
                                      m_InningEffects[i] = title;
                                      title->SetActive(false);
                                      if (const Ref<SceneObject> node = title->Find(kInningCameraPath)) {
                                          m_InningCameras[i] = node->GetComponent<Engine::Camera>();
                                          PrepareInningCamera(m_InningCameras[i]);
                                      }
                                  }),
                             {}, PosType::TAIL, counted);
    }
    resources->LoadAsync(
        kOpeningBundle, kOverlayAsset,
        Bind(this,
             [this](Engine::AssetPtr asset) {
                 ++m_LoadedEffectCount;
                 const Ref<ResourceManager> loader = ResourceManager::I();
                 const Ref<SceneObject> overlay = asset && loader ? loader->Instantiate(asset) : nullptr;
                 if (!overlay) return;
                 const Ref<InGameUI> ui = InGameUI::I();
                 const Ref<Engine::Camera> camera = ui ? ui->UICamera() : nullptr;
                 // The overlay hangs under the UI camera, or under this manager's own object when
                 // there is no UI or camera. Its local transform is then reset, so it sits exactly
                 // at its parent's origin.
                 overlay->SetParent(camera ? Ref<SceneObject>(&camera->Object()) : Ref<SceneObject>(Object()),
                                    Engine::Keep::LocalValues);
                 overlay->ResetLocalTransform();
                 overlay->SetActive(false);
                 m_uiEffect = overlay;
             }),
        {}, PosType::TAIL, counted);
    for (const char* bundle : {kTitleSoundBundle, kOpeningSoundBundle}) {
        resources->LoadAllAsync(bundle, Bind(this, [this] { ++m_LoadedEffectCount; }), {}, PosType::TAIL);
    }
}

bool InGameReplayManager::IsLoadedEffect() const {
    // With two chosen plays the count must reach 2 + 3 = 5. The size is read anew on each call, so
    // the chosen plays must stay the same between LoadEffectData and this check.
    return m_LoadedEffectCount >= static_cast<int>(m_CurrentReplayData.size()) + kExtraLoads;
}

void InGameReplayManager::PlayInningEffect() {
    // Repeated calls while a title is showing do nothing, so the sound is not started again.
    if (m_isInningEffectPlay) return;
    // A removal still waiting from the previous title would act on whichever index is current when
    // it wakes, and so could destroy the title about to be shown. The previous title is merely
    // hidden by the loop below in that case, and goes with ReleaseEffect.
    m_stopEffectEnumrator.Stop();
    for (size_t i = 0; i < m_InningEffects.size(); ++i) {
        if (m_InningEffects[i]) m_InningEffects[i]->SetActive(static_cast<int>(i) == m_CurrentReplayIndex);
    }
    if (m_CurrentReplayIndex >= 0 && m_CurrentReplayIndex < static_cast<int>(m_InningCameras.size())) {
        PrepareInningCamera(m_InningCameras[m_CurrentReplayIndex]);
    }
    if (const Ref<SoundManager> sound = SoundManager::I()) sound->PlaySe(SoundId::OpeningSE::Opning_InningChange, 1);
    m_isInningEffectPlay = true;
}

void InGameReplayManager::StopInningEffect() {
    // Without a title playing there is nothing to remove, which lets Skip call this at any moment.
    if (!m_isInningEffectPlay) return;
    m_stopEffectEnumrator.Stop();
    m_stopEffectEnumrator = StartRoutine(StopEffect());
    m_isInningEffectPlay = false;
}

// Waits two frames before destroying the title, so it stays visible for that time after the stop.
// The index is read after the wait, and both slots are emptied so that later loops pass over them.
Routine InGameReplayManager::StopEffect() {
    co_await NextFrame{};
    co_await NextFrame{};
    const int index = m_CurrentReplayIndex;
    if (index >= 0 && index < static_cast<int>(m_InningEffects.size())) {
        if (m_InningEffects[index]) Destroy(m_InningEffects[index]);
        m_InningEffects[index] = nullptr;
    }
    if (index >= 0 && index < static_cast<int>(m_InningCameras.size())) m_InningCameras[index] = nullptr;
    m_stopEffectEnumrator = {};
}

void InGameReplayManager::PlayUIEffect() {
    if (m_uiEffect) m_uiEffect->SetActive(true);
}

void InGameReplayManager::StopUIEffect() {
    if (m_uiEffect) m_uiEffect->SetActive(false);
}

void InGameReplayManager::NextReplay() {
    // The index may go one past the last play but no further: with two plays it runs 0, 1, 2 and
    // stays at 2, which IsEndReplay reports as the end.
    if (m_CurrentReplayIndex < static_cast<int>(m_CurrentReplayData.size())) ++m_CurrentReplayIndex;
}

bool InGameReplayManager::IsEndReplay() const {
    // The first test limits the series to three plays, indexes 0 to 2, even if more were chosen;
    // the second ends a shorter series, and an empty one at once.
    return m_CurrentReplayIndex > 2 || m_CurrentReplayIndex >= static_cast<int>(m_CurrentReplayData.size());
}

// Turns replay mode off but leaves the chosen plays and loaded effects in place; ResetReplay
// rewinds in the same way without leaving replay mode.
void InGameReplayManager::EndReplay() {
    m_IsReplay = false;
    m_IsFinishReplay = false;
    m_CurrentReplayIndex = 0;
}

void InGameReplayManager::ResetReplay() {
    m_IsFinishReplay = false;
    m_CurrentReplayIndex = 0;
}

void InGameReplayManager::Skip() {
    StopInningEffect();
    if (const Ref<InGameCharacterManager> characters = InGameCharacterManager::I()) characters->ResetHomeInRunner();
    if (const Ref<NormalGameManager> manager = NormalGameManager::I()) manager->ForceReplayEnd();
}

void InGameReplayManager::ReleaseResource() {
    if (const Ref<AssetBundleManager> bundles = AssetBundleManager::I()) {
        bundles->Release(kTitleSoundBundle);
        bundles->Release(kOpeningSoundBundle);
    }
    // The title and overlay instances are destroyed before the two effect bundles they were made
    // from are released.
    ReleaseEffect();
    if (const Ref<AssetBundleManager> bundles = AssetBundleManager::I()) {
        bundles->Release(kOpeningBundle);
        bundles->Release(kReplayBundle);
    }
}

void InGameReplayManager::ReleaseEffect() {
    for (const Ref<SceneObject>& title : m_InningEffects) {
        if (title) Destroy(title);
    }
    m_InningEffects.clear();
    m_InningCameras.clear();
    if (m_uiEffect) Destroy(m_uiEffect);
    m_uiEffect = nullptr;
}

// Compares each order entry's player with the one recorded for the same role, on the batting side
// too. If player 120 now holds a role recorded for player 105, the pair (120, 105) is noted and
// 105 takes the entry. Swaps made before a refused one are not undone.
bool InGameReplayManager::SwapPlayersForReplay(InGameCharacterManager& characters, OffenseOrDefense side) {
    static constexpr size_t kMaxSwaps = 9;
    const bool defense = side == OffenseOrDefense::Defense;
    // (the player now, the recorded player) of each order entry whose recorded player differs.
    std::vector<std::pair<uint64_t, uint64_t>> swaps;
    const auto note = [&](const Ref<OrderInfo>& order, uint64_t recorded) {
        // A recorded id of 0 means the record has no player for that role, so whoever stands there
        // now stays.
        if (order && recorded != 0 && recorded != order->PlayerId && swaps.size() < kMaxSwaps) {
            swaps.emplace_back(order->PlayerId, recorded);
        }
    };
    if (defense) {
        for (const Ref<DefenseControllerSkelton>& fielder : characters.CurrentDefenseControllers()) {
            const Ref<OrderInfo> order = fielder ? fielder->MyOrder() : nullptr;
            if (order) note(order, GetDefensePlayerId(order->DefenseRole()));
        }
    } else {
        for (const Ref<BatterControllerSkelton>& batter : characters.CurrentBatterControllers()) {
            const Ref<OrderInfo> order = batter ? batter->MyOrder() : nullptr;
            if (order) note(order, GetOffensePlayerId(order->DefenseRole()));
        }
    }
    // The pairs are gathered in full beforehand, so no controller is released or set up while the
    // controller list is being walked.
    for (const auto& [now, recorded] : swaps) {
        if (defense) {
            // The outgoing player's controller is released before the order changes and the
            // incoming one is set up after it, since both are looked up by player id.
            if (const Ref<DefenseControllerSkelton> fielder = characters.FindFielder(now))
                characters.ReleaseDefense(fielder);
        } else if (const Ref<BatterControllerSkelton> batter = characters.FindBatter(now)) {
            characters.ReleaseOffense(batter);
        }
        TeamBuilder* builder = characters.Builder();
        if (!builder || !builder->SwapOrderForReplay(side, now, recorded)) {
            Engine::Log::Error(Format("Replay Error!!:{0}", m_CurrentReplayIndex));
            return false;
        }
        if (defense) {
            if (const Ref<DefenseControllerSkelton> fielder = characters.FindFielder(recorded)) {
                characters.SetupDefense(fielder);
                fielder->Hide();
            }
        } else if (const Ref<BatterControllerSkelton> batter = characters.FindBatter(recorded)) {
            characters.SetupOffense(batter);
            batter->Hide();
        }
    }
    return true;
}

bool InGameReplayManager::SetupReplay() {
    // With no chosen play left there is nothing to restore: the caller ends the replays.
    if (m_CurrentReplayIndex < 0 || m_CurrentReplayIndex >= static_cast<int>(m_CurrentReplayData.size())) return false;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (characters) characters->Show();
    if (const Ref<InGameScoreManager> book = InGameScoreManager::I()) {
        book->ResetBattingCount();
        book->ResetPitchingCountAtBat();
        // The counters and the work data of the last play are cleared before the recorded inning,
        // count and score are written, so the clearing cannot wipe the restored values.
        book->ClearOnePlayWorkDataWithoutBatting();
        book->ClearForReplay();
        const ReplayDataSituation& situation = GetSituationReplayData();
        book->SetInningParamters(situation.Inning, situation.IsTop);
        book->SetBallCountParameters(situation.Strike, situation.Ball, situation.OutCount);
        book->SetScoreCount(situation.Inning, ScoreCountData(situation.AwayScore, situation.HomeScore));
    }
    if (const Ref<InGameControlManager> control = InGameControlManager::I()) {
        control->ResetFrameCount();
        control->StopFrameCount();
    }
    if (InGameManager::IsValid()) InGameManager::SetPhase(GetSituationReplayData().Phase);
    // Without characters the book, frame count and phase are still restored, and that counts as
    // success.
    if (!characters) return true;

    const ReplayDataPitching& pitching = GetPitchingReplayData();
    // The sides change places unless some current fielder belongs to the recorded pitcher's team,
    // which would mean that the right team is already in the field.
    bool swap = true;
    for (const Ref<DefenseControllerSkelton>& fielder : characters->CurrentDefenseControllers()) {
        const std::shared_ptr<PlayerInfo>& player = fielder ? fielder->MyData() : nullptr;
        const Ref<TeamInfo> team = player ? player->Team() : nullptr;
        if (team && team->TeamId() == pitching.TeamId) swap = false;
    }
    for (const Ref<DefenseControllerSkelton>& fielder : characters->CurrentDefenseControllers()) {
        if (!fielder) continue;
        fielder->Show();
        fielder->ChangeControlState(GameCharacterController::ControlState::None);
        fielder->ResetAction();
    }
    characters->ResetDefenseOnePlay();
    characters->ResetRunnerOnePlay();
    // The sides must be settled before the player swaps below, because those walk the current
    // fielders and batters and would otherwise compare the wrong team with the record.
    if (swap) {
        characters->SwapOffenseAndDefense();
    } else {
        characters->CreateDictionaryPlayerToController();
    }
    // The fielders of the play, then its pitcher.
    if (!SwapPlayersForReplay(*characters, OffenseOrDefense::Defense)) return false;
    // Looked up after the defense swap, since the recorded pitcher may have come back into the
    // order only there. Stamina returns to its recorded value so that the pitch starts from the
    // same condition.
    if (const Ref<DefenseControllerSkelton> fielder = characters->FindFielder(pitching.PlayerId)) {
        if (const Ref<PitcherControllerSkelton> pitcher = fielder.As<PitcherControllerSkelton>()) {
            characters->ReplacePitcherForreplay(pitcher);
        }
        if (fielder->MyData()) fielder->MyData()->SetCurrentStamina(pitching.CurrentStamina);
    }
    if (!SwapPlayersForReplay(*characters, OffenseOrDefense::Offense)) return false;
    const ReplayDataBatting& batting = GetBattingReplayData();
    for (const Ref<BatterControllerSkelton>& batter : characters->CurrentBatterControllers()) {
        // Runs after the offense swap so that a batter brought back by it can be found. The index
        // keeps its earlier value if no batter has the recorded id.
        if (batter && batter->MyData() && batter->MyOrder() && batter->MyData()->Id() == batting.PlayerId) {
            m_CurrentBatterIndex = batter->MyOrder()->BattingOrder();
        }
    }
    // Equipping and laying out stands every batter in the box, so the runners go on their bases after it: a runner
    // left in the box would touch home plate and score before the pitch.
    characters->SetupAllForReplay();
    characters->ClearRunner();
    for (const ReplayRunner& runner : GetRunnerList()) {
        const Ref<BatterControllerSkelton> batter = characters->FindBatter(runner.PlayerId);
        // A recorded runner who has no controller or order entry is left out, and the others still
        // take their bases.
        if (!batter || !batter->MyOrder()) continue;
        characters->MakeRunnerAt(runner.Base, batter->MyOrder()->BattingOrder(), true);
    }
    if (const Ref<AI::InGameAIMaster> ai = AI::InGameAIMaster::I()) ai->Clear();
    return true;
}

}  // namespace Korvex
