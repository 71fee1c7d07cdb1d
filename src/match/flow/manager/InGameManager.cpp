/*
 * Holds the settings and the phase of a match and turns requests to move on into states of the
 * running director. ChangeNext picks the mapping by phase: a table for batting or pitching, a
 * shorter one for the quest mini-game, and the event bus for the tutorial. Setup publishes team
 * names, logos and the time limit, while SaveDeck and Load carry users, decks and combos between
 * GlobalDataManager and the backup. The settings are one shared record that others keep hold of,
 * so it matters whether a method replaces it or writes into it.
 */
#include "src/match/flow/manager/InGameManager.h"

#include <array>
#include <tuple>

#include "engine/base/Format.h"
#include "engine/graph/GraphVariables.h"
#include "engine/render/Texture.h"
#include "src/data/records/CardGrowthRecords.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/ConfigInfo.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/data/storage/SaveDataInGameBackup.h"
#include "src/data/teams/TeamInfo.h"
#include "src/game/director/DirectorBase.h"
#include "src/game/director/RootBase.h"
#include "src/match/characters/MotionDefine.h"
#include "src/match/characters/RunnerControllerSkelton.h"
#include "src/match/flow/manager/NormalGameManager.h"
#include "src/match/flow/scene/InGameScene.h"
#include "src/match/flow/states/InGameState.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/rules/InGameFieldManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/control/PlayTrace.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/platform/assets/AssetBundleManager.h"

namespace Korvex {

REGISTER(InGameManager)

namespace {

using enum InGameState;

// Indexed by request, from Idle to Close.
constexpr std::array<InGameState, 10> kBattingModes = {
    BattingIdle, NormalBattingInit, PitchingAndBatting, BattingFly, Result, Next, Homerun, Pause, Next, Back};
// Must keep the length and order of the batting table, because GetNextSingleMode checks an index
// against that table's size and then uses it for either. The two differ only at 0, 1 and 3: idle,
// init and fly.
constexpr std::array<InGameState, 10> kPitchingModes = {
    PitchingIdle, NormalPitchingInit, PitchingAndBatting, PitchingFly, Result, Next, Homerun, Pause, Next, Back};

// The quest mini-game's states for Fly, Result, NextPlay and Homerun: Defense, OnePlayResult twice, Homerun.
constexpr std::array<int, 4> kQuestBattingModes = {24, 25, 25, 17};
// The quest table has no entries for the requests before Fly, so this offset is taken off a
// request before it is used as an index.
constexpr int kFirstQuestRequest = static_cast<int>(InGameManager::InGameCommonState::Fly);

}  // namespace

// The settings exist from construction on, so they can be read before Initialize has run.
InGameManager::InGameManager() : m_GameSettings(std::make_shared<InGameSettings>()) {}

InGameManager::~InGameManager() = default;

void InGameManager::Initialize() {
    MotionDefine::Init();
    // This replaces the record made by the constructor. A pointer taken before this call goes on
    // showing the old settings, so holders have to fetch theirs afterwards.
    m_GameSettings = std::make_shared<InGameSettings>();
    m_ControllableTouchpad = true;
    m_UniqueIdCursor = 0;
    m_IsGamePausing = false;
    // A new match starts out unsaved; SaveDeck and Load clear the mark.
    m_IsDirtyForSave = true;
    m_ControlType = Korvex::UserControlType::Both;
    // The breaking-ball data is not made here: the match scene carries it with its balls, as one object of the scene.
    ReadTuning();
}

void InGameManager::OnDestroyed() {
    // The cached results of a real-time match belong to the network folder, which is still to come.
    SingletonComponent<InGameManager>::OnDestroyed();
}

bool InGameManager::IsBattingPhase() {
    const InGamePhaseType phase = Phase();
    return phase == InGamePhaseType::Batting || phase == InGamePhaseType::QuestMinigameBatting ||
           phase == InGamePhaseType::TutorialBatting;
}

bool InGameManager::IsPitchingPhase() {
    const InGamePhaseType phase = Phase();
    return phase == InGamePhaseType::Pitching || phase == InGamePhaseType::QuestMinigamePitching ||
           phase == InGamePhaseType::TutorialPitching;
}

bool InGameManager::SqueezeMode() {
    // The bunt mode is tested first, so the score and character managers are needed only once a
    // bunt is chosen.
    return GameSettings()->BuntMode && CanSqueezeSituation();
}

// Requires the score manager, and with fewer than two outs the character manager as well; neither
// is tested. With two outs the answer is no, whoever stands on third. With none or one, the runner
// who began on third must exist and still be alive.
bool InGameManager::CanSqueezeSituation() {
    const int outs = InGameScoreManager::I()->BallCount().outCount;
    if (outs != 0 && outs != 1) return false;
    const Ref<RunnerControllerSkelton> runner =
        InGameCharacterManager::I()->GetRunnerBeginningOccupyBase(BaseType::Third);
    return runner && runner->IsAlive();
}

bool InGameManager::IsStealOccured() {
    const std::shared_ptr<InGameSettings> settings = GameSettings();
    // Both flags are needed: a steal mode without an attempt does not count as a steal.
    return settings->StealMode && settings->AttemptSteal;
}

Ref<BattingBallBehaviour> InGameManager::FlyBall() const {
    // The result is null while there is no field manager, so callers have to test it.
    const Ref<InGameFieldManager> field = InGameFieldManager::I();
    return field ? field->Ball() : nullptr;
}

Ref<DirectorBase> InGameManager::CurrentDirector() const {
    // No link of this chain is tested, so a scene with a current mode must be running. ChangeNext
    // comes here only after it has found a target.
    return NormalGameManager::I()->CurrentScene()->CurrentMode()->Director();
}

void InGameManager::ChangeNext(InGameCommonState state, bool /*force*/) {
    int target = -1;
    switch (m_Phase) {
        case InGamePhaseType::Batting:
        case InGamePhaseType::Pitching: target = GetNextSingleMode(state); break;
        // Both quest phases share one table, whichever side the user plays.
        case InGamePhaseType::QuestMinigameBatting:
        case InGamePhaseType::QuestMinigamePitching: target = GetNextQuestBattingMode(state); break;
        case InGamePhaseType::TutorialBatting:
        case InGamePhaseType::TutorialPitching:
            // The tutorial's scripts take the next play from the event bus; the state stays where it is.
            if (state == InGameCommonState::NextPlay && InGameEventManager::I()) InGameEventManager::I()->OnNextPlay();
            return;
        default: return;
    }
    // Only the quest mapping gives -1, for requests outside its four; phases not listed above have
    // already returned. A dropped request also leaves m_CurrentState unchanged.
    if (target == -1) return;
    if (PlayTrace::IsOn()) PlayTrace::Note("flow " + std::to_string(static_cast<int>(state)));
    CurrentDirector()->RequestNext(target);
    // What is kept is the request, not the director's target. It is set after RequestNext, so code
    // that runs inside that call still sees the previous one.
    m_CurrentState = state;
}

int InGameManager::RegisterLinkedController(Ref<RootLinkedController> controller) {
    // Registering the same controller twice gives back its first index instead of adding a second
    // entry.
    for (const auto& [index, listed] : m_DicLinkedController) {
        if (listed == controller) return index;
    }
    // The cursor moves before it is used, so the first index after Initialize is 1 and the next 2.
    // Deleting an entry does not lower it, so an index is not handed out again until Initialize
    // resets the cursor.
    ++m_UniqueIdCursor;
    m_DicLinkedController.emplace(m_UniqueIdCursor, controller);
    return m_UniqueIdCursor;
}

void InGameManager::DeleteRegistryLinkedController(const RootLinkedController& controller) {
    // Relies on the controller reporting the index that RegisterLinkedController returned for it.
    // Erasing an index that is not listed does nothing.
    m_DicLinkedController.erase(controller.ControllerIndex());
}

int InGameManager::GetNextSingleMode(InGameCommonState state) const {
    const bool batting = m_Phase == InGamePhaseType::Batting;
    const int index = static_cast<int>(state);
    // A request outside the table starts the at-bat over instead of failing. In the pitching phase
    // request 3 gives PitchingFly, while 10 is past the end and gives NormalPitchingInit.
    if (index < 0 || index >= static_cast<int>(kBattingModes.size())) {
        return static_cast<int>(batting ? NormalBattingInit : NormalPitchingInit);
    }
    return static_cast<int>(batting ? kBattingModes[index] : kPitchingModes[index]);
}

int InGameManager::GetNextQuestBattingMode(InGameCommonState state) {
    // Fly becomes 0 and gives 24, Homerun becomes 3 and gives 17. A request before Fly turns
    // negative and is refused with -1.
    const int index = static_cast<int>(state) - kFirstQuestRequest;
    if (index < 0 || index >= static_cast<int>(kQuestBattingModes.size())) return -1;
    return kQuestBattingModes[index];
}

void InGameManager::Setup() {
    // The panels read the clubs' names and logos from the graphs' shared variables.
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const std::shared_ptr<TeamInfo> away = global->GetAwayTeamInfo();
    const std::shared_ptr<TeamInfo> home = global->GetHomeTeamInfo();
    // Names and logos are published only when both teams are known; the timer below is set either
    // way.
    if (away && home) {
        Engine::GraphVariables& variables = Engine::GraphVariables::Global();
        const Ref<AssetBundleManager> bundles = AssetBundleManager::I();
        // Team 7 with primary256 looks in Common/Logos/07/primary256. Without a bundle manager the
        // result is null, and the variables are still set, to null.
        const auto logo = [&](int team, const char* bundle, const char* asset) {
            return bundles
                       ? bundles->Get<Engine::Texture>(Engine::Format("Common/Logos/{0:D2}/{1}", team, bundle), asset)
                       : nullptr;
        };
        // Opponent stands for the away team and Own for the home team, whichever of them the user
        // plays. The user's own team goes under TeamNameMy.
        variables.Set<std::string>("UI/Label/TeamNameOpponent", away->TeamName());
        variables.Set<std::string>("UI/Label/TeamNameOwn", home->TeamName());
        if (const std::shared_ptr<TeamInfo> mine = global->GetMyTeamInfo())
            variables.Set<std::string>("UI/Label/TeamNameMy", mine->TeamName());
        for (const auto& [side, team, own] :
             {std::tuple{HomeAway::AWAY, away, "TeamLogoOpponent"}, std::tuple{HomeAway::HOME, home, "TeamLogoOwn"}}) {
            const int id = team->RealTeamId();
            // Fetched once and published under two names, the fixed one and the one made from the
            // side.
            const std::shared_ptr<Engine::Texture> large = logo(id, "primary256", "Primary_Logo_256");
            variables.Set(std::string("UI/Texture/") + own, large);
            variables.Set(InGameUI::GetCommonTextureLogo2DPath(side, Logo2DSizeType::Primary_256), large);
            variables.Set(InGameUI::GetCommonTextureLogo2DPath(side, Logo2DSizeType::Primary_128),
                          logo(id, "primary128", "Primary_Logo_128"));
            variables.Set(InGameUI::GetCommonTextureLogo2DPath(side, Logo2DSizeType::Symbol_128),
                          logo(id, "symbol128", "Symbol_Logo_128"));
        }
    }
    const std::vector<float>& timer = GlobalDataManager::I()->GetConfig(ConfigInfo::ConfigParameter::PVP_Timer);
    // Only the first value counts. An empty list leaves both the allotted and the used time as
    // they were.
    if (!timer.empty()) {
        m_TimeAllottedTime = timer.front();
        SetUseCountDownTime(0);
    }
}

SaveInGameSettings InGameManager::SaveSettings() const {
    return SaveInGameSettings(*m_GameSettings);
}

SaveDataInGame InGameManager::SaveDeck() {
    SaveDataInGame data;
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    // Without a target user or target deck the lists stay empty, yet the dirty mark is still
    // cleared below. The settings are not filled in here; SaveSettings makes them separately.
    if (global && global->TargetUser() && !global->TargetDeck().empty()) {
        data.TargetUser = SaveTargetUserModel(global->TargetUser());
        for (const CardPtr& card : global->MyDeck()) data.MyDeck.emplace_back(card);
        for (const CardPtr& card : global->TargetDeck()) data.TargetDeck.emplace_back(card);
        for (const ApplyCharaComboModel& combo : global->MyApplyCharaComboList()) {
            data.MyCharaComboList.emplace_back(combo);
        }
        for (const ApplyCharaComboModel& combo : global->TargetApplyCharaComboList()) {
            data.TargetCharaComboList.emplace_back(combo);
        }
    }
    m_IsDirtyForSave = false;
    return data;
}

void InGameManager::Load(SaveDataInGame& data) {
    // The score book and the scene hold this record from their creation on, so the stored values go into it rather
    // than into a new one.
    if (const std::shared_ptr<InGameSettings> stored = data.Settings.Load()) {
        *m_GameSettings = *stored;
    }
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    global->SetTargetUser(data.TargetUser.Load());
    CardList myDeck;
    // Cards go in as they load, without a test, so the deck keeps its saved length and order.
    for (SaveUserCharaDataModel& card : data.MyDeck) myDeck.push_back(card.Load());
    global->SetMyDeck(std::move(myDeck));
    CardList targetDeck;
    for (SaveUserCharaDataModel& card : data.TargetDeck) targetDeck.push_back(card.Load());
    global->SetTargetDeck(std::move(targetDeck));
    // An empty saved list leaves the current combos in place rather than clearing them.
    if (!data.MyCharaComboList.empty()) {
        std::vector<ApplyCharaComboModel> combos;
        for (SaveApplyCharaComboModel& combo : data.MyCharaComboList) {
            // Combos that fail to load are left out: of three saved with one failing, two are set.
            if (const auto loaded = combo.Load()) combos.push_back(*loaded);
        }
        global->SetMyApplyCharaComboList(combos);
    }
    if (!data.TargetCharaComboList.empty()) {
        std::vector<ApplyCharaComboModel> combos;
        for (SaveApplyCharaComboModel& combo : data.TargetCharaComboList) {
            if (const auto loaded = combo.Load()) combos.push_back(*loaded);
        }
        global->SetTargetApplyCharaComboList(combos);
    }
    // Runs after the user, decks and combos are stored, so that the set-up finds the loaded
    // values.
    global->SetupInGameData(FileManager::GetStartMode());
    // What was just read matches the backup, so there is nothing new to save yet.
    m_IsDirtyForSave = false;
    m_IsContinueFirstSetup = true;
}

void InGameManager::ExecuteGameResultOnExit() {
    if (!executeGameResultOnExitAction) return;
    // The action is taken out and the member cleared before the call, so it runs once even if it
    // leads back here, and a new action it sets is kept. The explicit null is needed because a
    // moved-from std::function may still hold something.
    const std::function<void()> action = std::move(executeGameResultOnExitAction);
    executeGameResultOnExitAction = nullptr;
    action();
}

}  // namespace Korvex
