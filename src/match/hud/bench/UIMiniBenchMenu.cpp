/*
 * Runs the bench menu's life cycle: it builds the icons and dialogs, slides the frame in for one
 * of the views, counts down the time limit and reports the outcome. Show works out which side the
 * local team is on, and a setup method then opens the player, chat or waiting view. m_State ties
 * the views together: it decides whether the clock runs and whether a close is already under way.
 * Closing, whether by button, chat or timeout, goes through SetupClose and ends in OnComplete,
 * which hands the stored callback its result and hides the menu.
 */
#include "src/match/hud/bench/UIMiniBenchMenu.h"

#include <charconv>

#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"
#include "generated/MessageId.h"
#include "src/core/time/TimeManager.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/data/teams/TeamInfo.h"
#include "src/game/director/DirectorBase.h"
#include "src/game/scene/GameScene.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/bench/BenchText.h"
#include "src/match/hud/bench/UIMiniBenchChangeDialog.h"
#include "src/match/hud/bench/UIOPlayerBenchIcon.h"
#include "src/match/modes/MatchTutorial.h"
#include "src/match/online/MatchNet.h"
#include "src/match/presentation/effects/InGameEffect.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIMiniBenchMenu)

// Back in the app during a match, the clock's call waits for the bench menu: an open one asks at once, a closed one
// once it opens.
[[maybe_unused]] static const bool kAsksServerTimeFromTheBench = [] {
    // Returns false when no match is running and true once the request is made or put off. The
    // put-off request is a flag on InGameManager, which Show reads and clears.
    TimeManager::Server().resumeInMatch = [] {
        if (!InGameManager::IsValid()) return false;
        const Ref<InGameUI> ui = InGameUI::I();
        const Ref<UIMiniBenchMenu> bench = ui ? ui->GetUIMiniBenchMenu() : nullptr;
        if (bench && bench->IsShow()) {
            TimeManager::I()->RequestServerTime();
        } else {
            InGameManager::I()->SetIsRequestServerTime(true);
        }
        return true;
    };
    return true;
}();

namespace {

// Also the delay before a normal close completes, so the callback comes as the frame reaches its
// hidden place.
constexpr float kSlideSeconds = 0.1F;
// Added to the menu's own depth: with the menu at 10, both dialogs are set to 15.
constexpr int kDialogDepthAbove = 5;
constexpr float kFrameX = -504.0F;
// The four stops share one x, so the frame only moves vertically. The fielding stop lies 50 units
// below the batting one (-1110 against -1060).
const Vector3 kFrameHidden{kFrameX, -2108.0F, 0.0F};
const Vector3 kFrameBatting{kFrameX, -1060.0F, 0.0F};
const Vector3 kFrameFielding{kFrameX, -1110.0F, 0.0F};
const Vector3 kFrameChat{kFrameX, -1712.0F, 0.0F};
const Color kGray{0.5F, 0.5F, 0.5F, 1.0F};

// Accepts a text only if the whole of it is a number: "3" gives 3, while "3a" and an empty text
// give nothing. A minus sign is accepted, so "-1" gives -1 and callers must check the range
// themselves.
std::optional<int> ParseIndex(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || text.empty()) return std::nullopt;
    return value;
}

bool IsBattingPhase(InGamePhaseType phase) {
    return phase == InGamePhaseType::Batting || phase == InGamePhaseType::QuestMinigameBatting ||
           phase == InGamePhaseType::TutorialBatting;
}

/// Online, and not against the computer: only then does the menu run against the clock.
bool IsTimedMatch() {
    // A true result also means that InGameManager is valid, which SetupPlayerIconMode relies on
    // when it uses the instance without a check of its own.
    if (!MatchNet::IsOnline() || !InGameManager::IsValid()) return false;
    const std::shared_ptr<InGameSettings> settings = InGameManager::GameSettings();
    return settings && settings->MainGameMode != MainGameMode::Cpu;
}

// Empty when there is no scene or director. ChatTypeFor then matches none of its state names and
// falls back to the plain batting or fielding group.
std::string DirectorStateName() {
    const Ref<GameScene> scene = GameScene::I();
    const Ref<DirectorBase> director = scene ? scene->SceneDirector() : nullptr;
    return director ? director->GetCurrentStateName() : std::string();
}

}  // namespace

// Pure rules

int UIMiniBenchMenu::ChatTypeFor(const std::string& directorState, bool isFielding, int lead) {
    // Only the sign of the lead counts. The offsets follow the WIN, LOSE, DRAW order of
    // ChatTypeString, so "Change" at three runs behind gives 4 + 1 = 5, "CHANGE_LOSE". Reordering
    // that array would break this sum.
    const int result = lead > 0 ? 0 : lead < 0 ? 1 : 2;
    if (directorState == "GameSet") return 7 + result;
    if (directorState == "Change") return 4 + result;
    // With the ball in the air the groups are 3 (DEF_DEF) for the fielding side and 2 (DEF_OFF)
    // for the batting side; otherwise they are 1 (PITCHER) and 0 (BATTER).
    const bool inFlight = directorState == "BattingFly" || directorState == "PitchingFly";
    if (isFielding) return inFlight ? 3 : 1;
    return inFlight ? 2 : 0;
}

std::string UIMiniBenchMenu::PhraseOfText(const std::string& text) {
    // Without a comma, find returns npos and substr keeps the whole text.
    return text.substr(0, text.find(','));
}

BalloonType UIMiniBenchMenu::BalloonTypeOfText(const std::string& text) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return BalloonType::Normal;
    const std::string name = text.substr(comma + 1);
    // Only the second field counts: "a,b,c" is parsed as "b". A name that matches no balloon type
    // becomes Normal.
    return Engine::ParseEnum<BalloonType>(name.substr(0, name.find(','))).value_or(BalloonType::Normal);
}

// Creation

void UIMiniBenchMenu::Initialize() {
    LoadChat();
    LoadIcons();
    // Has to come before the confirm icons below, because two of them are placed under the "New"
    // and "Old" children of the defense dialog.
    LoadDialogs();
    m_MyPlayer = KuiTools::AddFSMPlayer(Object());
    KuiTools::SetActive(m_EmptyLabel, false);
    const std::shared_ptr<InGameSettings> settings = InGameManager::IsValid() ? InGameManager::GameSettings() : nullptr;
    // A quest match stops here, so the four defense confirm icons stay null and the select sprite
    // list stays empty. Code that uses them must allow for that.
    if (settings && settings->InGameMode == InGameMode::Quest) return;
    const auto make = [](Ref<UIPlayerBenchConfirmDefenseIcon>& icon, Ref<SceneObject> parent, bool isOld) {
        // An icon that already exists is kept, so a repeated call makes no second one.
        if (icon || !ResourceManager::IsValid()) return;
        icon = ResourceManager::I()->Instantiate<UIPlayerBenchConfirmDefenseIcon>(
            IO::Category::UI, "UIPlayerBenchConfirmDefenseIcon", parent);
        if (!icon) return;
        KuiTools::ResetTransform(icon->Object());
        icon->SetBg(isOld);
        icon->UpdateIcon(nullptr, Baseball::Position::NONE, false);
    };
    make(m_newDefenseIcon, m_newDefenseIconRoot, false);
    make(m_oldDefenseIcon, m_oldDefenseIconRoot, true);
    const Ref<SceneObject> dialog = m_ChangeDefenseDialog ? Ref<SceneObject>(m_ChangeDefenseDialog->Object()) : nullptr;
    make(m_newDefenseIconForDialog, dialog ? dialog->FindDescendant("New") : nullptr, false);
    make(m_oldDefenseIconForDialog, dialog ? dialog->FindDescendant("Old") : nullptr, true);
    KuiTools::SetActive(m_newDefenseIconForDialog, false);
    KuiTools::SetActive(m_oldDefenseIconForDialog, false);
    if (m_defenseChangeSelectSprite.empty()) {
        for (const Ref<Engine::Button>& button : m_defenseChangeButton) {
            const Ref<SceneObject> select = button ? button->Object().Find("Select") : nullptr;
            const Ref<Engine::Sprite> sprite = select ? select->GetComponent<Engine::Sprite>() : nullptr;
            // A missing sprite is stored as null instead of being skipped, so each entry keeps the
            // index of its button in m_defenseChangeButton.
            m_defenseChangeSelectSprite.push_back(sprite);
            KuiTools::SetActive(sprite, false);
        }
    }
    KuiTools::SetLabelText(m_defenseInfoLabel, BenchText::Get("CHANGE_DEFENSE_INFO"));
}

void UIMiniBenchMenu::LoadIcons() {
    if (!ResourceManager::IsValid()) return;
    ResourceManager& resources = *ResourceManager::I();
    for (size_t i = 0; i < m_Icons.size(); ++i) {
        const Ref<SceneObject> parent = KuiTools::GetFromList(&m_IconParents, static_cast<int>(i));
        m_Icons[i] = resources.Instantiate<UIOPlayerBenchIcon>(IO::Category::UI, "UIPlayerBenchIcon", parent);
        if (m_Icons[i]) KuiTools::SetParentAndReset(m_Icons[i]->Object(), parent);
    }
    for (size_t i = 0; i < m_DefenseIcons.size(); ++i) {
        const Ref<SceneObject> parent = KuiTools::GetFromList(&m_DefenseIconParents, static_cast<int>(i));
        m_DefenseIcons[i] =
            resources.Instantiate<UIOPlayerBenchDefenseIcon>(IO::Category::UI, "UIPlayerBenchDefenseIcon", parent);
        if (m_DefenseIcons[i]) KuiTools::SetParentAndReset(m_DefenseIcons[i]->Object(), parent);
    }
    m_Players.fill(nullptr);
}

void UIMiniBenchMenu::LoadDialogs() {
    if (!ResourceManager::IsValid()) return;
    // The dialogs become siblings of the menu, not children. They therefore don't move, or get
    // destroyed, along with it: Setup and OnDestroyed do that by hand.
    const Ref<SceneObject> parent = Object().Parent();
    m_ChangeDialog =
        ResourceManager::I()->Instantiate<UIMiniBenchChangeDialog>(IO::Category::UI, "UIMiniBenchChangeDialog", parent);
    if (m_ChangeDialog) KuiTools::SetParentAndReset(m_ChangeDialog->Object(), parent);
    m_ChangeDefenseDialog = ResourceManager::I()->Instantiate<UIMiniBenchChangeDefenseDialog>(
        IO::Category::UI, "UIMiniBenchChangeDefenseDialog", parent);
    if (m_ChangeDefenseDialog) KuiTools::SetParentAndReset(m_ChangeDefenseDialog->Object(), parent);
}

void UIMiniBenchMenu::Setup() {
    KuiPanel::Setup();
    // The registry places the menu after its creation: the dialogs follow it there.
    const Ref<SceneObject> parent = Object().Parent();
    for (const Ref<UIDialog>& dialog : {Ref<UIDialog>(m_ChangeDialog), Ref<UIDialog>(m_ChangeDefenseDialog)}) {
        // Dialogs already under the right parent are left alone, so their transform isn't reset
        // without need.
        if (!dialog || dialog->Object().Parent() == parent) continue;
        KuiTools::SetParentAndReset(dialog->Object(), parent);
        // A new parent doesn't settle the layer here; the dialog and its children take the menu's.
        dialog->Object().SetLayerRecursively(Object().Layer());
    }
}

void UIMiniBenchMenu::OnDestroyed() {
    if (m_ChangeDialog) Destroy(m_ChangeDialog->Object());
    if (m_ChangeDefenseDialog) Destroy(m_ChangeDefenseDialog->Object());
    KuiPanel::OnDestroyed();
}

// Showing and hiding

void UIMiniBenchMenu::Show() {
    KuiPanel::Show();
    const bool batting = InGameManager::IsValid() && IsBattingPhase(InGameManager::Phase());
    // Pitcher stands for the whole fielding side at this point, substitutes in the field included;
    // m_positionIdx later tells the two apart. SetupPlayerIconMode reads m_isPitcher to choose the
    // frame's stop, so Show has to run before it.
    m_Mode = batting ? OrderChangeType::PinchHitter : OrderChangeType::Pitcher;
    m_isPitcher = !batting;
    if (m_MaskPanel) m_MaskPanel->UpdateAnchor();
    SetupIdleMode();
    if (m_buttonDefence) {
        const Ref<IMatchTutorial> tutorial = MatchTutorial::FindEvents();
        // The tutorial's flag locks the defense button for one opening: it is read here and
        // cleared below. Without a tutorial the button is enabled.
        const bool locked = tutorial && tutorial->IsChangePitcher();
        m_buttonDefence->SetInteractable(!locked);
        if (locked) {
            KuiTools::SetColor(m_buttonDefence->Object().GetComponent<Engine::Sprite>(), kGray);
            if (const Ref<Engine::Label> label = m_buttonDefence->Object().GetComponentInChildren<Engine::Label>()) {
                label->SetColor(kGray);
            }
        }
        if (tutorial) tutorial->SetIsChangePitcher(false);
    }
    // Makes up for a server time request put off while the menu was closed. Clearing the flag
    // keeps the next opening from asking again.
    if (const Ref<InGameManager> manager = InGameManager::I(); manager && manager->IsRequestServerTime()) {
        if (TimeManager::IsValid()) TimeManager::I()->RequestServerTime();
        manager->SetIsRequestServerTime(false);
    }
}

void UIMiniBenchMenu::Hide() {
    // The animation and the slide are stopped before the panel goes, so neither keeps driving a
    // hidden frame.
    if (m_MyPlayer) m_MyPlayer->StopAll();
    m_tweener.Kill();
    KuiPanel::Hide();
}

void UIMiniBenchMenu::SetupIdleMode() {
    for (const Ref<SceneObject>& root : {m_RootMenu, m_RootIcons, m_RootWait, m_RootChat, m_RootCloseMessage}) {
        KuiTools::SetActive(root, false);
    }
    KuiTools::SetSpriteName(m_SpriteFrame, "ingame_chat_BG");
    // A callback still held is dropped here without being called. State Button is not a timed
    // state either, so the countdown rests until a view is set up.
    m_OnComplete = nullptr;
    m_CurrentSelection = nullptr;
    m_State = State::Button;
}

void UIMiniBenchMenu::SlideFrame(const Vector3& from, const Vector3& to) {
    // Ends a slide still in progress, since two tweens on the same frame would fight over its
    // position. The frame then jumps to the start point before it moves.
    m_tweener.Kill();
    if (!m_SpriteFrame) return;
    SceneObject& frame = m_SpriteFrame->Object();
    frame.SetLocalPosition(from);
    m_tweener = Engine::Tweens::LocalMove(frame, to, kSlideSeconds);
}

void UIMiniBenchMenu::SetupPlayerIconMode(CompleteCallback onComplete, bool isUseableAll) {
    KuiTools::SetActive(m_RootMenu, true);
    KuiTools::SetActive(m_RootIcons, true);
    for (const Ref<SceneObject>& root : {m_RootChat, m_RootCloseMessage, m_RootWait}) KuiTools::SetActive(root, false);
    m_OnComplete = std::move(onComplete);
    // All traces of the last selection go before the lists and buttons are built. Position index 0
    // is the first choice, the pitcher when fielding, and -1 means no incoming player is picked.
    m_CurrentSelection = nullptr;
    m_positionIdx = 0;
    m_selectOldPlayerInfo = nullptr;
    m_selectNewPlayerIndex = -1;
    m_isFirstSelectOld = false;
    for (const Ref<UIPlayerBenchConfirmDefenseIcon>& icon :
         {m_oldDefenseIcon, m_newDefenseIcon, m_oldDefenseIconForDialog, m_newDefenseIconForDialog}) {
        if (icon) icon->UpdateIcon(nullptr, Baseball::Position::NONE, false);
    }
    KuiTools::SetActive(m_oldDefenseIconForDialog, false);
    KuiTools::SetActive(m_newDefenseIconForDialog, false);

    SetupIconList(isUseableAll);
    SetupButtons();
    SetupSelectButton();
    SetupDefenseChangeButton();
    if (m_ChangeDialog) m_ChangeDialog->Init(isUseableAll);
    // The confirmations are drawn over the menu.
    if (m_ChangeDialog) m_ChangeDialog->SetDepth(Depth() + kDialogDepthAbove);
    if (m_ChangeDefenseDialog) m_ChangeDefenseDialog->SetDepth(Depth() + kDialogDepthAbove);

    // The effect is made once and kept in m_effect for later openings.
    if (!m_effect && m_effectRoot && InGameEffect::IsValid()) {
        m_effect = InGameEffect::I()->InstantiateEffect(InGameEffect::EffectType::ResultTime, m_effectRoot);
    }
    KuiTools::SetActive(m_effectRoot, false);
    if (IsTimedMatch() && InGameManager::I()->IsEnableTime()) ShowTimer();
    SlideFrame(kFrameHidden, m_isPitcher ? kFrameFielding : kFrameBatting);
    KuiTools::SetActive(m_effectRoot, true);
    // Comes last, so the timer begins only once the list, buttons and dialogs are ready.
    ChangeTimerState(State::Menu);
}

void UIMiniBenchMenu::SetupChatIconMode() {
    KuiTools::SetActive(m_RootMenu, true);
    KuiTools::SetActive(m_RootChat, true);
    KuiTools::SetActive(m_RootIcons, false);
    KuiTools::SetSpriteName(m_SpriteFrame, "ingame_chat_BG");
    // Chat has no result to report. An empty callback is also what IsChatOpen tests for.
    m_OnComplete = nullptr;
    m_CurrentSelection = nullptr;
    LoadChat();
    SlideFrame(kFrameHidden, kFrameChat);
    m_State = State::Chat;
}

void UIMiniBenchMenu::SetupWaitSideMode(CompleteCallback onComplete) {
    for (const Ref<SceneObject>& root : {m_RootMenu, m_RootIcons, m_RootChat}) KuiTools::SetActive(root, false);
    KuiTools::SetActive(m_RootWait, true);
    // If the waiting view is closed, this callback receives success false through OnComplete.
    // WaitSide is not a timed state, so this menu counts nothing down meanwhile.
    m_OnComplete = std::move(onComplete);
    m_State = State::WaitSide;
}

// Chat

std::string UIMiniBenchMenu::ChatKey(int index) const {
    // Until a group has been chosen the type is -1, which would index outside the array, so group
    // 0 stands in. For type 4 and index 2 the key is "INGAME_CHAT_CHANGE_WIN_2".
    const int type = m_currentChatType < 0 ? 0 : m_currentChatType;
    return std::string("INGAME_CHAT_") + ChatTypeString[static_cast<size_t>(type)] + "_" + std::to_string(index);
}

void UIMiniBenchMenu::LoadChat() {
    const std::string state = DirectorStateName();
    // No phrase group is chosen in this director state; an open menu closes instead and the
    // previous group stays as it was.
    if (state == "PitchingAndBatting") {
        if (m_State != State::Close) SetupClose(false, {});
        return;
    }
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const std::shared_ptr<TeamInfo> mine = global ? global->GetMyTeamInfo() : nullptr;
    const Ref<InGameScoreManager> book = InGameScoreManager::I();
    // Without team info the local side counts as away, the same default OnPushChat uses.
    const bool home = mine && mine->HomeOrAway() == HomeAway::HOME;
    int lead = 0;
    bool fielding = false;
    if (book) {
        const int own = home ? book->HomeScore() : book->AwayScore();
        const int other = home ? book->AwayScore() : book->HomeScore();
        lead = own - other;
        // The home team fields in the top half and the away team in the bottom half, so the two
        // flags agree exactly when the local team fields. Away in the bottom half is false ==
        // false, hence fielding.
        fielding = home == book->IsCurrentTop();
    }
    const int type = ChatTypeFor(state, fielding, lead);
    // The labels depend only on the group, so they are rewritten only when it changes.
    if (type == m_currentChatType) return;
    m_currentChatType = type;
    for (size_t i = 0; i < m_ChatText.size(); ++i) {
        KuiTools::SetLabelText(m_ChatText[i], PhraseOfText(BenchText::Get(ChatKey(static_cast<int>(i)))));
    }
}

BalloonType UIMiniBenchMenu::GetBalloonType(const std::string& messageId) const {
    return BalloonTypeOfText(BenchText::Get(messageId));
}

// The number is looked up in the group chosen last, so the same id can give another balloon after
// LoadChat has switched groups.
BalloonType UIMiniBenchMenu::GetBalloonType(int id) const {
    return GetBalloonType(ChatKey(id));
}

void UIMiniBenchMenu::OnPushChat() {
    const Ref<Engine::Button> pressed = Engine::Button::Current();
    // The phrase index is the name of the pressed object, so the buttons must be named "0", "1"
    // and so on, matching the order of m_ChatText.
    const std::optional<int> index = pressed ? ParseIndex(pressed->Object().Name()) : std::nullopt;
    if (index && *index >= 0 && *index < static_cast<int>(m_ChatText.size())) {
        // The full key is passed on, not the bare index, because an index means nothing without
        // its phrase group.
        const std::string key = ChatKey(*index);
        const Ref<GlobalDataManager> global = GlobalDataManager::I();
        const std::shared_ptr<TeamInfo> mine = global ? global->GetMyTeamInfo() : nullptr;
        const HomeAway side = mine ? mine->HomeOrAway() : HomeAway::AWAY;
        if (const Ref<InGameUI> ui = InGameUI::I()) {
            ui->SendChat(side, key);
            ui->ReceiveChat(side, key);
        }
        if (OnChat) OnChat(*index);
    }
    // The menu closes even if the press gave no usable index.
    if (m_State != State::Close) SetupClose(false, {});
}

// The time limit

void UIMiniBenchMenu::ChangeTimerState(State state) {
    // Goes through BeginTimer on each change made here. Code that assigns m_State directly, as the
    // chat and waiting views do, leaves the timer alone.
    m_State = state;
    if (const Ref<InGameManager> manager = InGameManager::I()) manager->BeginTimer();
}

void UIMiniBenchMenu::OnPlayingUpdate() {
    if (!IsTimerUpdating()) return;
    const Ref<InGameManager> manager = InGameManager::I();
    if (!manager || !IsTimedMatch() || !manager->IsEnableTime()) return;
    manager->ExecuteTimeCountdown();
    UpdateTimerLabel();
    // At zero the menu is forced shut with the timeout message. That sets the state to Close,
    // which is not a timed state, so the next update returns at the top and the timeout is handled
    // once.
    if (manager->RestAllottedTime() > 0.0F) return;
    if (m_State != State::Close) SetupClose(true, BenchText::Get("INGAME_MENU_CHANGE_E_TIMEOUT"));
    if (m_ChangeDialog && m_ChangeDialog->IsShow()) m_ChangeDialog->Close(UIDialog::Result::No);
}

void UIMiniBenchMenu::UpdateTimerLabel() {
    const Ref<InGameManager> manager = InGameManager::I();
    const float rest = manager ? manager->RestAllottedTime() : 0.0F;
    KuiTools::SetLabelText(m_LbTimerCurrent,
                           BenchText::Get("INGAME_INFO_SECOND", static_cast<int>(std::floor(std::max(rest, 0.0F)))));
}

void UIMiniBenchMenu::ShowTimer() {
    KuiTools::SetActive(m_RootTimer, true);
}

void UIMiniBenchMenu::HideTimer() {
    KuiTools::SetActive(m_RootTimer, false);
}

// Closing and completion

void UIMiniBenchMenu::Close(bool bForce, const std::string& message) {
    if (m_State != State::Close) SetupClose(bForce, message);
}

void UIMiniBenchMenu::OnPushClose() {
    if (m_State != State::Close) SetupClose(false, {});
}

void UIMiniBenchMenu::SetupClose(bool bForce, const std::string& message) {
    // Fires before the state check below, so callers test for State::Close first to keep OnClose
    // from being raised again during a close.
    if (OnClose) OnClose();
    if (m_State == State::Close) return;
    // Both ways end in OnComplete(false, 0) but differ in when. A forced close waits for the
    // "Error" animation that shows the message; a normal one waits for the frame to slide out.
    if (bForce) {
        const AnimationArgs args =
            KuiTools::Hash("text", message, "oncomplete", Action(Bind(this, [this] { OnComplete(false, 0); })));
        PlayAnimation(m_MyPlayer, "Error", &args);
        KuiTools::SetActive(m_RootCloseMessage, true);
    } else {
        m_tweener.Kill();
        if (m_SpriteFrame) {
            m_tweener = Engine::Tweens::LocalMove(m_SpriteFrame->Object(), kFrameHidden, kSlideSeconds);
        }
        // Started outside the sprite check, so the callback is still answered when there is no
        // frame to slide.
        StartRoutine(CompleteAfter(kSlideSeconds));
    }
    if (m_ChangeDialog) m_ChangeDialog->Close(UIDialog::Result::No);
    if (m_ChangeDefenseDialog) m_ChangeDefenseDialog->Close(UIDialog::Result::No);
    // Set last: while the dialogs above are being closed, m_State still holds the state being
    // left.
    m_State = State::Close;
}

Routine UIMiniBenchMenu::CompleteAfter(float seconds) {
    co_await Engine::Seconds(seconds);
    OnComplete(false, 0);
}

void UIMiniBenchMenu::OnComplete(bool success, uint64_t inId) {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return;
    if (m_OnComplete) {
        uint64_t outId = 0;
        // Pitcher mode covers two changes. With position index 0 the outgoing player is the
        // pitcher now on the mound; otherwise he is the fielder picked in the menu. An id of 0
        // means nobody was found.
        if (m_Mode == OrderChangeType::Pitcher) {
            if (m_positionIdx == 0) {
                const Ref<GameCharacterController> pitcher = characters->CurrentPitcherController();
                outId = pitcher && pitcher->MyData() ? pitcher->MyData()->Id() : 0;
            } else {
                outId = m_selectOldPlayerInfo ? m_selectOldPlayerInfo->Id() : 0;
            }
        } else {
            const PlayerPtr out = GetAttackPlayerInfo();
            outId = out ? out->Id() : 0;
        }
        // Taken first: the callback may open the menu again.
        const CompleteCallback callback = std::move(m_OnComplete);
        m_OnComplete = nullptr;
        // The incoming id is forced to 0 on failure, but the outgoing id is still reported. A
        // timeout during a relief change with pitcher 42 on the mound calls back with (false, 0,
        // 42, 0).
        callback(success, success ? inId : 0, outId, m_positionIdx);
    }
    m_OnComplete = nullptr;
    if (UIManager::IsValid()) UIManager::I()->TakeTouchControl();
    KuiTools::SetActive(m_EmptyLabel, false);
    KuiTools::SetActive(m_RootMenu, false);
}

}  // namespace Korvex
