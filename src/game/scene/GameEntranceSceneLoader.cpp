/*
 * Takes the launch scene through its states and picks where the player goes next. Once the user
 * data step is over, the run state asks `ChooseFirstScene`, which weighs tutorial steps first,
 * then an interrupted match, the login, the league status and lastly the host's launch parameter.
 * The result is jumped to or, for an interrupted match, first put to the player as a dialog. The
 * steps that use the UI finish their state themselves when there is no UI, or the flow would stop
 * there.
 */
#include "src/game/scene/GameEntranceSceneLoader.h"

#include <memory>

#include "engine/reflect/Enum.h"
#include "generated/MessageId.h"
#include "src/core/scene/DugoutSceneParam.h"
#include "src/core/scene/FirstScene.h"
#include "src/core/scene/HomeSceneParam.h"
#include "src/core/text/MessageManager.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/LocalDataManager.h"
#include "src/game/scene/AppSceneManager.h"
#include "src/game/scene/GameTutorial.h"
#include "src/game/scene/NormalGameSceneParam.h"
#include "src/net/api/battle/HomeNetworkManager.h"
#include "src/platform/host/Native.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(GameEntranceSceneLoader)

namespace {

/// The scenes that the host's launch parameter may name after "goto:".
NAMED_ENUM(JumpSceneType, int, HomeLeague, CareerMenu, Dugout)

constexpr std::string_view kGotoPrefix = "goto:";
constexpr uint32_t kLeagueOwnerWins = 2;

FirstScene Home(HomeDirectorState state) {
    auto param = std::make_shared<HomeSceneParam>();
    param->toState = state;
    return {GameSceneType::HomeLeague, param};
}

// Without a tutorial list no step is pending, and the tutorial counts as past every step.
bool Pending(TutorialId id) {
    const Ref<IGameTutorial> tutorial = GameTutorial::Events();
    return tutorial && tutorial->FindTutorialData(static_cast<int>(id));
}
bool IsPast(TutorialId id) {
    const Ref<IGameTutorial> tutorial = GameTutorial::Events();
    return !tutorial || tutorial->IsTutorialEnd(id);
}
bool IsCleared(TutorialId id) {
    const Ref<IGameTutorial> tutorial = GameTutorial::Events();
    return !tutorial || tutorial->IsTutorialClear(id);
}

// "goto:Dugout" gives Dugout, and a repeated prefix as in "goto:goto:Dugout" is stripped as well.
// Text without the prefix, or with an unknown name after it, gives HomeLeague.
GameSceneType JumpSceneForDevice(std::string_view launchParameter) {
    if (!launchParameter.starts_with(kGotoPrefix)) return GameSceneType::HomeLeague;
    std::string rest(launchParameter);
    for (size_t at = rest.find(kGotoPrefix); at != std::string::npos; at = rest.find(kGotoPrefix, at)) {
        rest.erase(at, kGotoPrefix.size());
    }
    // Text that starts like a number is not taken as a name, so "goto:2" ends at HomeLeague. The
    // empty check must come first because `front` needs a character, and the cast keeps negative
    // char values out of `isdigit`.
    const bool isName = !rest.empty() && !std::isdigit(static_cast<unsigned char>(rest.front())) && rest.front() != '-';
    const std::optional<JumpSceneType> target = isName ? ParseEnum<JumpSceneType>(rest) : std::nullopt;
    // Comparing the name back demands the exact spelling, however lenient the parser may be.
    if (!target || EnumName(*target) != rest) return GameSceneType::HomeLeague;
    switch (*target) {
        case JumpSceneType::CareerMenu: return GameSceneType::CareerMenu;
        case JumpSceneType::Dugout: return GameSceneType::Dugout;
        case JumpSceneType::HomeLeague: break;
    }
    return GameSceneType::HomeLeague;
}

bool IsLeagueOwner() {
    if (!GlobalDataManager::IsValid()) return false;
    const GlobalDataManager& data = *GlobalDataManager::I();
    if (!data.User() || !data.User()->IsTrialLeague()) return false;
    const UserLeagueRecordModel* record = data.GetUserLeagueRecordModel();
    // In a trial league one win is not enough and two are. A user without a league record is no
    // owner.
    return record && record->totalWin >= kLeagueOwnerWins;
}

}  // namespace

// The first match wins, so the order is the priority. Tutorial steps stand before the login check,
// so a pending step is resumed even without a login. Without a tutorial list all of them fall
// through to the check for an interrupted match.
FirstScene ChooseFirstScene(bool hasLogin, std::string_view launchParameter) {
    using State = HomeDirectorState;
    if (Pending(TutorialId::EntryComplete)) return {GameSceneType::Register};
    // This asks whether the step has ended, not whether it is pending, so it also catches a player
    // for whom no step up to here was found.
    if (!IsPast(TutorialId::CardPackGet)) {
        auto param = std::make_shared<NormalGameSceneParam>();
        param->isTutorialStart = true;
        return {GameSceneType::InGameNormal, param};
    }
    if (Pending(TutorialId::PracticeStart)) return Home(State::Main);
    if (Pending(TutorialId::Practice)) return Home(State::League);
    if (Pending(TutorialId::BeforeDugoutHomeOrder)) return Home(State::Main);
    if (Pending(TutorialId::DugoutExecute)) {
        auto param = std::make_shared<DugoutSceneParam>();
        param->startState = DugoutDirectorState::Order;
        return {GameSceneType::Dugout, param};
    }
    if (Pending(TutorialId::StartHomeLeague)) return Home(State::LeaguePanorama);
    if (Pending(TutorialId::TutorialEnd)) return Home(State::Main);
    // Checked before the login, so the offer is made even to a player who would otherwise land on
    // the title. No parameter is set, as `OnRun` hands over to the dialog and does not use the
    // scene given here.
    if (LocalDataManager::IsValid() && LocalDataManager::I()->IsExiestQuestTemporarySaveData()) {
        return {.scene = GameSceneType::HomeLeague, .offerContinue = true};
    }
    if (!hasLogin) return {GameSceneType::Title};
    if (IsLeagueOwner()) return Home(State::LeagueOwner);
    // Without a tutorial list the step counts as cleared, so the map is not chosen here.
    if (!IsCleared(TutorialId::FirstLeagueEnd) && GlobalDataManager::IsValid() &&
        GlobalDataManager::I()->CurrentLeagueMode() == LeagueMode::REGION) {
        return Home(State::Map);
    }
    const Ref<IGameTutorial> tutorial = GameTutorial::Events();
    const bool forced = tutorial && tutorial->IsForceTutorial();
    // The launch parameter has a say only after this point: a forced tutorial, or a career step
    // not yet cleared, leads to the home scene whatever the host asked for.
    if (forced || !IsCleared(TutorialId::CareerHighExchangeOpen)) return {GameSceneType::HomeLeague};
    return {JumpSceneForDevice(launchParameter)};
}

void GameEntranceSceneLoader::OnAfterDownloadUser() {
    // Without a verified user the base class's step is skipped and the state ends at once.
    if (!IsVerifyUser()) {
        FinishState(GameState::Enter);
        return;
    }
    if (!HomeNetworkManager::IsValid()) {
        GameScene::OnAfterDownloadUser();
        return;
    }
    // The base step waits for the response, which holds back the later states, among them the
    // choice in `OnRun` that reads the league record.
    HomeNetworkManager::I()->RequestUserLeagueRecord(
        Bind(this, [this](std::shared_ptr<UserRegionResponse>) { GameScene::OnAfterDownloadUser(); }));
}

void GameEntranceSceneLoader::OnPreRun() {
    if (!UIManager::IsValid()) {
        FinishState(GameState::PreRun);
        return;
    }
    // The state ends through the callback given to the fade, not when this method returns.
    UIManager::I()->FadeIn(Finisher(GameState::PreRun));
}

void GameEntranceSceneLoader::OnRun() {
    // `OnRun` does not finish its state itself; it leaves by requesting a jump, or leaves that to
    // the dialog's answer.
    const FirstScene first = ChooseFirstScene(IsVerifyUser(), Native::GetStartParam());
    if (first.offerContinue) {
        OfferInterruptedMatch();
        return;
    }
    RequestJumpScene(first.scene, first.param);
}

void GameEntranceSceneLoader::OfferInterruptedMatch() {
    const auto answered = Bind(this, [this](UIDialog::Result result) {
        if (result == UIDialog::Result::Yes) {
            AppSceneManager::I()->SetIsContinuePlay(true);
            AppSceneManager::I()->JumpScene(GameSceneType::InGameNormal);
        } else {
            // Any answer other than Yes drops the backup.
            LocalDataManager::I()->DeleteInGameBackup();
        }
        RequestJumpScene(GameSceneType::HomeLeague);
    });
    if (!UIManager::IsValid() || !MessageManager::IsValid()) {
        // Nobody can be asked: the backup is kept for the next launch.
        RequestJumpScene(GameSceneType::HomeLeague);
        return;
    }
    const MessageManager& texts = *MessageManager::I();
    UIManager::I()->ShowErrorDialog(texts.GetMessage(MessageId::CONTINUE_DIALOG_TITLE),
                                    texts.GetMessage(MessageId::CONTINUE_DIALOG_BODY), UIDialog::Type::YesNo, answered);
}

void GameEntranceSceneLoader::OnPostRun() {
    if (!UIManager::IsValid()) {
        FinishState(GameState::PostRun);
        return;
    }
    UIManager::I()->FadeOut(Finisher(GameState::PostRun));
}

void GameEntranceSceneLoader::OnResult() {
    // At app launch the trace has no previous scene, so tips are ended only when a jump led back
    // here. The state is finished either way.
    if (AppSceneManager::IsValid() && AppSceneManager::I()->PrevScene() != GameSceneType::Unknown &&
        UIManager::IsValid()) {
        UIManager::I()->EndTips();
    }
    FinishState(GameState::Result);
}

}  // namespace Korvex
