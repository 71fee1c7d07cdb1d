/*
 * Drives the league entry screen: it chooses the panels for the league mode, the trial league and
 * the tutorial stage, fills them from the shared data managers, and passes the player's choice to
 * the callback given to Open. Open sets the roots and lists at once, then OpenRoutine shows the
 * panel, starts the header loads and writes the figures. The decide buttons lead through
 * SelectStarter, which stores the chosen starter before it reports Decide. Back and the weekly
 * reward button report first and then close the panel. The tutorial objects made in Initialize
 * exist only during their own stage, so later code tests for them.
 */
#include "src/outgame/social/league/UIHomeLeague.h"

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/controls/Button.h"
#include "src/core/text/MessageManager.h"
#include "src/core/time/TimeManager.h"
#include "src/core/util/ExtensionMethod.h"
#include "src/data/baseball/BaseballLogic.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/records/AccountRecords.h"
#include "src/data/records/LeagueRecords.h"
#include "src/data/records/MasterRecords.h"
#include "src/data/records/PvpRecords.h"
#include "src/data/records/RegionVisualAdjustData.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/UserCardPackData.h"
#include "src/data/storage/FileManager.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/modes/tutorial/TutorialEventUIManager.h"
#include "src/outgame/home/HomeManager.h"
#include "src/outgame/home/HomeUIManager.h"
#include "src/outgame/social/league/UIHomeLeagueConfirmDialog.h"
#include "src/outgame/social/league/UIHomeScoutButton.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/pvp/UIPvpStarterSelect.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/widgets/PsdLayerSpriteFont.h"
#include "src/ui/widgets/bundles/AppUITexture.h"
#include "src/ui/widgets/helpers/UIHelper.h"

namespace Korvex {

REGISTER(UIHomeLeague, UIHomeLeague::V5GetterListItem, UIHomeLeague::V5GetterList, UIHomeLeague::RankingUserItem,
         UIHomeLeague::WeeklyRankingList)

namespace {

using ExtensionMethod::SetActive;

bool TutorialEnded(TutorialId id) {
    return !TutorialEventManager::IsValid() || TutorialEventManager::I()->IsTutorialEnd(id);
}

void ResumeTutorial() {
    if (TutorialEventManager::IsValid()) TutorialEventManager::I()->Resume();
}

void EndTutorialTalk() {
    if (TutorialEventUIManager::IsValid()) TutorialEventUIManager::I()->EndTalk();
}

// Missing data or a missing user counts as not trial, so the screen then takes its ordinary form.
bool UserIsTrial() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    return data && data->User() && data->User()->IsTrialLeague();
}

void SetText(const Ref<Engine::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Known in this source file alone, which is why LoadHeaderTexture takes the kind as an int and
// casts it back.
enum class HeaderKind { Region, League, Group };

}  // namespace

// Makes at most one tutorial object: the practice header while Practice is open, the league tips
// between Practice and TutorialEnd, and nothing after that.
void UIHomeLeague::Initialize() {
    if (!TutorialEnded(TutorialId::Practice)) {
        const Ref<ResourceManager> resources = ResourceManager::I();
        // Shares the parent of the ordinary header, whose place it takes; OpenRoutine switches
        // that header off while this object exists.
        const Ref<SceneObject> parent = m_headerTexture ? m_headerTexture->Object().Parent() : Ref<SceneObject>{};
        if (resources) m_headerTutorialPractice = resources->InstantiateSceneObject(TutorialPracticePath, parent);
    } else if (!TutorialEnded(TutorialId::TutorialEnd)) {
        const Ref<HomeUIManager> screens = HomeUIManager::I();
        const Ref<ResourceManager> resources = ResourceManager::I();
        // The tips hang under the UI camera and not under this panel, so hiding the panel does not
        // hide them. OpenRoutine and OnPushTutorialLeagueTips switch them off by themselves.
        const Ref<SceneObject> parent =
            screens && screens->UICamera() ? Ref<SceneObject>(&screens->UICamera()->Object()) : Ref<SceneObject>{};
        if (resources) m_tutorialLeagueTips = resources->InstantiateSceneObject(TutorialLeagueTipsPath, parent);
        if (m_tutorialLeagueTips) {
            m_tutorialLeagueTips->SetActive(false);
            // The object was switched off one line earlier, so the search has to include inactive
            // children or it would find no button.
            const auto buttons = m_tutorialLeagueTips->GetComponentsInChildren<Engine::Button>(Inactive::Include);
            if (!buttons.empty()) {
                // The first button found dismisses the tips. Resuming belongs to this click alone;
                // OnPushTutorialLeagueTips itself just hides them.
                buttons.front()->Clicked.Add(Bind(this, [this] {
                    OnPushTutorialLeagueTips();
                    ResumeTutorial();
                }));
            }
        }
    }
}

// Decides which panels belong to this opening before anything shows, then leaves the animation and
// the figures to OpenRoutine.
void UIHomeLeague::Open(ResultCallback onResult) {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const LeagueMode mode = data ? data->CurrentLeagueMode() : LeagueMode::REGION;
    // LoadHeaderTexture reads this again when the group header arrives and shows that header in
    // the REGION look alone.
    m_visualMode = mode == LeagueMode::GROUP ? VisualMode::AREA : VisualMode::REGION;
    // A trial user sees the inning count in place of the stadium, the user's figures, the win
    // record and both lists.
    if (UserIsTrial()) {
        SetActive(m_stadiumRoot, false);
        SetActive(m_headerGroupRoot, false);
        SetActive(m_userParamRoot, false);
        SetActive(m_inningRoot, true);
        m_v5GetterList.Close();
        m_weeklyRankingList.Close();
        SetActive(m_winCountRecord, false);
        SetActive(m_attentionRoot, false);
        // A trial user with no record of the region yet has won nothing there.
        const UserLeagueRecordModel* record = data ? data->GetUserLeagueRecordModel() : nullptr;
        // The count changes with the first win: totalWin 0, or no record, gives one inning, and
        // totalWin 1 or more gives two.
        SetText(m_inningLabel, record && record->totalWin != 0 ? "２イニング" : "１イニング");
    } else {
        SetActive(m_inningRoot, false);
        SetActive(m_winCountRecord, mode == LeagueMode::REGION);
        const Ref<HomeManager> manager = HomeManager::I();
        // In REGION mode one of the two lists is opened: the weekly ranking while it runs,
        // otherwise the V5 getters. Other modes close both, so a list from an earlier opening does
        // not stay.
        if (mode != LeagueMode::REGION) {
            m_v5GetterList.Close();
            m_weeklyRankingList.Close();
        } else if (manager && manager->NowOpenWeeklyRanking()) {
            m_v5GetterList.Close();
            m_weeklyRankingList.Open();
        } else {
            m_v5GetterList.Open();
            m_weeklyRankingList.Close();
        }
    }
    m_onResult = std::move(onResult);
    SetActive(m_backRoot, true);
    SetActive(m_buttonRoot, true);
    SetActive(m_bgRoot, true);
    // Stops the routine of an earlier Open, or two of them could run at once and both show and
    // fill the panel.
    m_opening.Stop();
    m_opening = StartRoutine(OpenRoutine());
}

// Runs over several frames: it waits until the button root is active, shows the panel, then sets
// buttons, header and figures. The starter selection comes last, over a screen that is already
// filled.
Routine UIHomeLeague::OpenRoutine() {
    while (m_buttonRoot && !m_buttonRoot->ActiveSelf()) co_await NextFrame();
    const Ref<HomeUIManager> screens = HomeUIManager::I();
    // Read once and kept, so the animation here and the starter selection at the end follow the
    // same answer.
    const bool starterFirst = screens && screens->IsStateLeagueStartPitcher();
    Show();
    // When the starter selection follows at once, the Show animation is left out and the belt runs
    // its UV animation alone.
    if (starterFirst) {
        if (m_beltAnimationHelper) m_beltAnimationHelper->PlayUVAnimation();
    } else {
        PlayAnimation(m_animationPlayer, "Show", nullptr);
        if (m_beltAnimationHelper) m_beltAnimationHelper->Play(kBeltHeight, {});
    }
    SetActive(m_tutorialLeagueTips, false);

    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const bool running = data && data->IsExistRunningMatch();
    const bool trial = UserIsTrial();
    // With a running match both decide buttons go. Otherwise an ordinary user gets both, and a
    // trial user gets neither but has the trial button once Practice has ended.
    SetActive(m_desideAutoButton, !running);
    SetActive(m_desidePlayerButton, !running);
    if (!running && trial) {
        SetActive(m_desideAutoButton, false);
        SetActive(m_desidePlayerButton, false);
        SetActive(m_desidePlayerButtonTrial, TutorialEnded(TutorialId::Practice));
    }

    // One header wins, in this order: the practice tutorial's object, the trial sprite, the region
    // texture.
    if (m_headerTutorialPractice) {
        SetActive(m_headerTexture, false);
        SetActive(m_headerSpriteTrial, false);
        m_headerTutorialPractice->SetActive(true);
    } else if (trial) {
        SetActive(m_headerTexture, false);
        SetActive(m_headerSpriteTrial, true);
    } else {
        SetActive(m_headerSpriteTrial, false);
        if (m_headerTexture) m_headerTexture->SetEnabled(true);
    }

    // The three loads are independent and may finish in any order; each one touches its own
    // widget.
    LoadHeaderTexture(m_headerTexture, static_cast<int>(HeaderKind::Region));
    LoadHeaderTexture(m_headerTextureLeague, static_cast<int>(HeaderKind::League));
    LoadHeaderTexture(Ref<Engine::TextureWidget>(m_headerGroupTexture.Get()), static_cast<int>(HeaderKind::Group));

    SetWinCount();
    SetStadiumInfo();
    SetRatingPoint();
    SetTeamRecord();
    if (starterFirst) SelectStarter();
}

// Starts an asynchronous load and finishes in the arrive callback. The region is read now and
// carried along, so the callback adjusts for the region that was asked for, even if another has
// been selected since.
void UIHomeLeague::LoadHeaderTexture(Ref<Engine::TextureWidget> widget, int kind) {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (!data) return;
    const RegionId region = data->CurrentSelectedRegionId();
    const HeaderKind header = static_cast<HeaderKind>(kind);
    // The league and group headers go blank during the load, so no texture of an earlier selection
    // stands there. The region header keeps its old picture until the new one comes.
    if (header != HeaderKind::Region && widget) widget->SetMainTexture(nullptr);
    auto arrive = Bind(this, [this, widget, header, region](Engine::AssetPtr asset) {
        const auto texture = Engine::AssetCast<Engine::Texture>(asset);
        // The widget may be gone by the time the load ends.
        if (!widget) return;
        // An asset that is not a texture sets null here and leaves the size as it was.
        widget->SetMainTexture(texture);
        if (texture) widget->SetSize(texture->Width(), texture->Height());
        if (header == HeaderKind::League) {
            const Ref<GlobalDataManager> state = GlobalDataManager::I();
            const RegionVisualAdjustData::Data* adjust =
                state ? state->GetRegionVisualAdjustData().GetData(region) : nullptr;
            // Just x is replaced; y and z keep the layout's values. A region without adjustment
            // data leaves the position alone.
            if (adjust && adjust->headerRegionAdjInfo) {
                Vector3 position = widget->Object().LocalPosition();
                position.x = adjust->headerRegionAdjInfo->leagueOffsetX;
                widget->Object().SetLocalPosition(position);
            }
        } else if (header == HeaderKind::Group) {
            // The group header appears if its texture came and the mode is not GROUP; a failed
            // load hides its root.
            SetActive(m_headerGroupRoot, texture && m_visualMode == VisualMode::REGION);
        }
    });
    switch (header) {
        case HeaderKind::Region: UIHelper::LoadAsyncRegionTexture(region, std::move(arrive)); break;
        case HeaderKind::League: UIHelper::LoadAsyncLeagueTexture(std::move(arrive)); break;
        case HeaderKind::Group: UIHelper::LoadAsyncGroupTexture(region, 1, std::move(arrive)); break;
    }
}

// Shows the best streak and the current one from the same record; without a record both read 0.
void UIHomeLeague::SetWinCount() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const UserLeagueRecordModel* record = data ? data->GetUserLeagueRecordModel() : nullptr;
    SetText(m_winCountLabel, record ? Format("{0}", record->bestWinStreak) : "0");
    SetText(m_currentWinCountLabel, record ? Format("{0}", record->winStreak) : "0");
}

void UIHomeLeague::SetStadiumInfo() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const RegionMasterModel* region = data ? data->GetRegionMasterModel() : nullptr;
    if (!region) return;
    int stadiumId = region->stadiumId;
    // A region tied to a team uses that team's stadium. If the region has stadium 3 and its team
    // has stadium 8, 8 is shown; with teamId 0, or a team that is not found, it stays 3.
    if (static_cast<int>(region->teamId) != 0) {
        if (const TeamMasterModel* team = data->GetTeamMasterModel(region->teamId)) stadiumId = team->stadiumId;
    }
    const StadiumModel* stadium = data->GetStadiumModel(static_cast<FieldType>(stadiumId));
    if (!stadium) return;
    SetText(m_stadiumNameLabel, stadium->name);
    SetText(m_stadiumLeftWingValueLabel, Format("{0}m", stadium->leftFieldLength));
    SetText(m_stadiumRightWingValueLabel, Format("{0}m", stadium->rightFieldLength));
    SetText(m_stadiumBackBoneValueLabel, Format("{0}m", stadium->backBoneLength));
}

void UIHomeLeague::SetRatingPoint() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    // A dash stands for a trial user or missing user data. A user without PvP data yet has a
    // rating of 0, so the two cases look different.
    std::string text = "-";
    if (!UserIsTrial() && data && data->User()) {
        text = std::to_string(data->User()->pvp ? data->User()->pvp->ratingPoint : 0);
    }
    SetText(m_ratingValueLabel, text);
    if (m_ratingValue) m_ratingValue->text = text;
}

void UIHomeLeague::SetTeamRecord() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const std::shared_ptr<UserModel> user = data ? data->User() : nullptr;
    // While the server still plays a match that the user left to the computer, the recent matches lack it: the board
    // says so in their place.
    const std::string autoMatch = UIHelper::AutoMatchRecordNotice(user ? user->teamRecord.get() : nullptr);
    // The notice takes over all three labels, and the return keeps the ordinary figures below from
    // overwriting it.
    if (!autoMatch.empty()) {
        const std::string playing =
            MessageManager::I() ? MessageManager::I()->GetMessage("LEAGUE_AUTO_MATCH_PLAYING") : "";
        SetText(m_recordAvgLabel, playing);
        SetText(m_recordEraLabel, playing);
        SetText(m_nearRecordLabel, autoMatch);
        return;
    }
    // The average is a number and needs formatting, whereas the ERA is used as the text the record
    // holds.
    if (user && user->teamRecord) {
        SetText(m_recordAvgLabel, Baseball::Logic::Format::ToRateString(user->teamRecord->battingAverage));
        SetText(m_recordEraLabel, user->teamRecord->era);
    } else {
        SetText(m_recordAvgLabel, "-");
        SetText(m_recordEraLabel, "-");
    }
    // The configured count fills the pattern's placeholder; without the configuration entry it is
    // 0.
    const GameParameterConfigData* config =
        data ? data->GetGameParameterConfigData(ConfigParameter::LeagueTeamRecordCount) : nullptr;
    // A downloaded text that is no valid pattern shows as it stands.
    const std::string pattern =
        MessageManager::I() ? MessageManager::I()->GetMessage("LEAGUE_TEAM_NEAR_RECORD_01") : "";
    SetText(m_nearRecordLabel, Format(pattern, config ? config->param1 : 0.0F));
}

void UIHomeLeague::V5GetterList::Refresh() {
    // Hides all rows first, so a list shorter than the last one leaves no old players behind. With
    // five rows and two users, the last three stay hidden.
    for (const V5GetterListItem& item : m_items) SetActive(item.m_root, false);
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const auto empty = std::vector<std::shared_ptr<TargetUserModel>>{};
    const auto& users = data ? data->TargetUserModels() : empty;
    // More players than items: those that fit show.
    const size_t shown = std::min(users.size(), m_items.size());
    for (size_t i = 0; i < shown; ++i) {
        const V5GetterListItem& item = m_items[i];
        SetActive(item.m_root, true);
        if (!users[i]) continue;
        SetText(item.labelName, users[i]->name);
        if (item.sprIcon) item.sprIcon->SetSpriteName(UIHelper::GetCommonIconSymbolLogoName(users[i]->teamId));
    }
    // Follows the user list and not the number of rows, so the notice means that there are no
    // players.
    SetActive(m_emptyObject, users.empty());
}

void UIHomeLeague::V5GetterList::Open() {
    // The root is switched on before its rows are filled; Refresh changes the rows and the notice
    // but not the root.
    SetActive(m_root, true);
    Refresh();
}

void UIHomeLeague::V5GetterList::Close() {
    SetActive(m_root, false);
}

// Writes the week, the top rows and the user's own points from what HomeManager holds at this
// moment; it requests nothing from the server.
void UIHomeLeague::WeeklyRankingList::Refresh() {
    const Ref<HomeManager> manager = HomeManager::I();
    if (!manager) return;
    if (const auto& info = manager->WeeklyRankingInfo()) {
        SetText(m_labelWeek,
                Format("{0}〜{1}", MessageManager::DayOfTheMonth(TimeManager::GetLocalUnixTime(info->startAt)),
                       MessageManager::DayOfTheMonth(TimeManager::GetLocalUnixTime(info->endAt))));
    }
    const std::vector<WeeklyRankingUserInfoModel>& entries = manager->RankingUserInfoList();
    for (size_t i = 0; i < m_rankingUser.size(); ++i) {
        const RankingUserItem& row = m_rankingUser[i];
        // A row needs a place among the first three and an entry to show. With two entries, rows 0
        // and 1 show; with ten entries, a fourth row still stays hidden.
        const bool shown = i < 3 && i < entries.size();
        SetActive(row.root, shown);
        // Hidden rows stop here, which also keeps the index below within the entries.
        if (!shown) continue;
        SetText(row.labelCount, std::to_string(entries[i].rankingPoint));
        SetText(row.labelName, entries[i].name);
        SetText(row.labelRunsValue, std::to_string(entries[i].runs));
        SetText(row.labelRunsAllowedValue, std::to_string(entries[i].runsAllowed));
    }
    SetActive(m_emptyObject, entries.empty());
    const auto& mine = manager->MyRankingInfo();
    // A user without a ranking entry of his own reads 0 points.
    SetText(m_labelMyCount, std::to_string(mine ? mine->rankingPoint : 0));
}

void UIHomeLeague::WeeklyRankingList::Open() {
    const Ref<HomeManager> manager = HomeManager::I();
    // Checks for itself that the ranking runs, so opening it outside that time hides the list
    // instead of showing old entries.
    const bool running = manager && manager->NowOpenWeeklyRanking();
    SetActive(m_root, running);
    if (running) Refresh();
}

void UIHomeLeague::WeeklyRankingList::Close() {
    SetActive(m_root, false);
}

// The two buttons differ in the play mode they store. It is written before the starter selection
// opens and stays as set if the player backs out of that selection.
void UIHomeLeague::OnPushDecideAuto() {
    FileManager::SetInGamePlayMode(InGamePlayMode::Manager);
    SelectStarter();
}

void UIHomeLeague::OnPushDecidePlayer() {
    // While the tutorial is unfinished this press is the step it waits for, so it resumes before
    // the selection opens.
    if (!TutorialEnded(TutorialId::TutorialEnd)) ResumeTutorial();
    FileManager::SetInGamePlayMode(InGamePlayMode::Player);
    SelectStarter();
}

// Goes straight to the starter selection if the user has a card set opener; if not, or if the card
// pack data is missing, it asks first.
void UIHomeLeague::OnPushDecide() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (data && data->GetUserCardPackData() && data->GetUserCardPackData()->HasCardSetOpener()) {
        SelectStarter();
        return;
    }
    const Ref<UIHomeLeagueConfirmDialog> dialog =
        UIHomeLeagueConfirmDialog::InstantiateUIHomeLeagueConfirmDialog(Ref<SceneObject>(&Object()));
    if (!dialog) return;
    // One above this panel, so the question is drawn over it.
    dialog->SetDepth(Depth() + 1);
    const Ref<UIHomeLeagueConfirmDialog> held = dialog;
    dialog->Open(
        kConfirmCaption, kNoScoutMessage,
        Bind(this,
             [this](UIHomeLeagueConfirmDialog::DialogResult result) {
                 // Yes goes on without scouting, No sends the player to the scout button's own
                 // action, and Cancel leaves the entry screen as it is.
                 switch (result) {
                     case UIHomeLeagueConfirmDialog::DialogResult::Yes: SelectStarter(); break;
                     case UIHomeLeagueConfirmDialog::DialogResult::No:
                         if (const Ref<HomeUIManager> screens = HomeUIManager::I()) {
                             if (const auto scout = screens->Screen<UIHomeScoutButton>(HomeScreen::UIHomeScoutButton)) {
                                 scout->OnClickedScout();
                             }
                         }
                         break;
                     case UIHomeLeagueConfirmDialog::DialogResult::Cancel: break;
                 }
             }),
        [held] {
            // The dialog was made for this one question, so its whole object is destroyed by this
            // last callback.
            if (held) Destroy(Ref<SceneObject>(&held->Object()));
        });
}

// Opens the starter selection as a child of this panel. A choice stores the starter, reports
// Decide and closes the selection; backing out just closes it, and nothing is reported.
void UIHomeLeague::SelectStarter() {
    const bool practice = !TutorialEnded(TutorialId::Practice);
    m_starterSelect = UIPvpStarterSelect::InstantiateUIPvpStarterSelect(Ref<SceneObject>(&Object()));
    if (!m_starterSelect) return;
    m_starterSelect->Show(practice,
                          Bind(this,
                               [this](CardPtr selected) {
                                   if (!TutorialEnded(TutorialId::Practice)) EndTutorialTalk();
                                   if (const Ref<GlobalDataManager> data = GlobalDataManager::I())
                                       data->SetSelectStarter(selected);
                                   // Reported after the starter is stored, because the receiver
                                   // may start the match within this very call. During the
                                   // tutorial HomeStateLeague requests the scene without waiting
                                   // for the server.
                                   Report(Result::Decide);
                                   CloseStarterSelect();
                               }),
                          Bind(this, [this] { CloseStarterSelect(); }));
    if (practice) {
        const Ref<TutorialEventUIManager> tutorial = TutorialEventUIManager::I();
        // The collider's state is read before the talk ends and put back afterwards, so ending the
        // talk does not change what can be touched during practice.
        const bool collider = tutorial && tutorial->IsColliderActive();
        EndTutorialTalk();
        if (tutorial) tutorial->SetColliderActive(collider);
        m_starterSelect->InitializeTutorialPractice();
    }
}

void UIHomeLeague::CloseStarterSelect() {
    // The member is emptied before hiding starts, so a second call during the hide finds null and
    // returns, and the object is destroyed once.
    const Ref<UIPvpStarterSelect> select = m_starterSelect;
    m_starterSelect = nullptr;
    if (!select) return;
    // Destruction waits for the end of the hide; the callback's own reference is used, since the
    // member no longer points there.
    select->Hide([select] {
        if (select) Destroy(Ref<SceneObject>(&select->Object()));
    });
}

// The callback stays stored after use, so a later choice in the same opening still reaches its
// receiver.
void UIHomeLeague::Report(Result result) {
    if (m_onResult) m_onResult(result);
}

void UIHomeLeague::OnPushWeeklyRewardInfo() {
    // The result goes out before the panel closes, so HomeStateLeague requests the next state
    // while this screen is still up.
    Report(Result::WeeklyRewardInfo);
    Close();
}

void UIHomeLeague::Back() {
    Report(Result::Back);
    Close();
}

// The way out for Back and the weekly reward button, and for the state that closes the screen from
// outside; reporting Decide does not pass through here.
void UIHomeLeague::Close() {
    // Leaving during the tutorial ends the open talk and resumes the event, or it would go on
    // waiting for a screen that is gone.
    if (!TutorialEnded(TutorialId::TutorialEnd)) {
        EndTutorialTalk();
        ResumeTutorial();
    }
    // The lists are closed with the panel; the next Open chooses again which one appears.
    m_v5GetterList.Close();
    m_weeklyRankingList.Close();
    Hide();
}

// Receives bare command names from HomeStateLeague, which has already cut off further fields.
// Unknown names do nothing.
void UIHomeLeague::OnTutorialCallFunc(const std::string& param) {
    if (param.empty()) return;
    if (param == "BeforeLeaguePractice") {
        // Takes away the way back and the ordinary decide buttons, which leaves the tutorial
        // button as the one to press.
        SetActive(m_backRoot, false);
        SetActive(m_backButton, false);
        SetActive(m_desideAutoButton, false);
        SetActive(m_desidePlayerButton, false);
        SetActive(m_desidePlayerButtonTrial, false);
        SetActive(m_desideTutorialButton, true);
    } else if (param == "EnableLeagueTips") {
        // The tips were made hidden in Initialize and are hidden again by OpenRoutine, so this
        // command has to come after the opening to have a lasting effect.
        SetActive(m_tutorialLeagueTips, true);
    }
}

void UIHomeLeague::OnPushTutorialLeagueTips() {
    SetActive(m_tutorialLeagueTips, false);
}

}  // namespace Korvex
