/*
 * Lets the player choose a starting pitcher from rows built out of the deck, and plays the end of
 * the pitchers' rest on those rows. Show keeps the caller's callbacks and starts _Show, which
 * waits for the server's deck and the opening animation before it fills the rows and slides them
 * in. When nobody can pitch, a talk window leads to the recovery dialog or to the dugout, and a
 * refusal goes back through the cancel callback. A recovery compares the cards saved before the
 * deck was replaced with the current ones, so Show has to fill the rows before Refresh can play on
 * them. The long steps are coroutines that share counters and flags, above all m_isAllShow,
 * m_manualUpdate and m_IsPlayingRecover.
 */
#include "src/pvp/UIPvpStarterSelect.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/layout/Grid.h"
#include "src/audio/SoundManager.h"
#include "src/core/scene/DugoutSceneParam.h"
#include "src/core/text/MessageManager.h"
#include "src/core/time/TimeManager.h"
#include "src/data/baseball/BaseballLogic.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/baseball/KTool.h"
#include "src/data/records/CardRecords.h"
#include "src/data/state/ConfigInfo.h"
#include "src/data/state/GameParameterConfigData.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/game/scene/GameScene.h"
#include "src/match/modes/MatchTutorial.h"
#include "src/match/teams/StarterOrder.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/battle/BattleDeckMessages.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/pvp/UIPvpStarterRecover.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/animation/SmallAnimationHelpers.h"
#include "src/ui/panel/KuiParts.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/registry/SceneUI.h"
#include "src/ui/widgets/PsdLayerSpriteFont.h"
#include "src/ui/widgets/cards/UIOPlayerIconBase.h"
#include "src/ui/widgets/helpers/UIHelper.h"
#include "src/ui/widgets/rewards/UIExperienceIncentiveDialog.h"

namespace Korvex {

REGISTER(UIPlayerSelectItem)
REGISTER(UIPvpStarterSelectItem)
REGISTER(UIPvpStarterSelect)

// The note after a rank-up shows the starters recovering through this panel.
[[maybe_unused]] static const bool kShowsRankUpRecovery = [] {
    // Static initialisation only stores this lambda; the panel is made when the rank-up dialog
    // calls it. The returned object lets that dialog hold the panel, and null tells it that none
    // could be made. The depth is set before ShowRecoverEvent starts the opening.
    UIExperienceIncentivePicherRecoverDialog::PitcherList() = [](Ref<SceneObject> parent, int depth,
                                                                 Action onClosing) -> Ref<SceneObject> {
        const Ref<UIPvpStarterSelect> select = UIPvpStarterSelect::InstantiateUIPvpStarterSelect(parent);
        if (!select) return nullptr;
        if (const Ref<Engine::Panel> panel = select->GetComponent<Engine::Panel>()) panel->SetDepth(depth);
        select->ShowRecoverEvent(std::move(onClosing));
        return Ref<SceneObject>(&select->Object());
    };
    return true;
}();

namespace {

constexpr const char* kTemplate = "Prefabs/UI/UIPvpStarterSelect";
constexpr const char* kItemTemplate = "UIPvpStarterSelectItem";
constexpr float kSlideFrom = 1000.0f;
/// The tutorial talk window's animations for the two questions of an empty starter list.
constexpr int kRecoverTalkAnimation = 101;
constexpr int kOrderTalkAnimation = 12;
constexpr float kNoBreakingAlpha = 0.2f;
/// How long the recovered rows stay in view before the panel that only shows them closes.
constexpr float kRecoverEventHoldSeconds = 2.0f;

// Until this holds, the rows leave out the recent record, only the first row takes a tap, OnFrame
// leaves the rest overlay alone and the return button is not brought back by RefreshReturnButton.
bool IsPracticeOver() {
    return MatchTutorial::IsPast(TutorialId::Practice);
}

// Without a message manager the key itself becomes the text, so a label or talk window still gets
// something to show.
std::string Message(std::string_view key) {
    return MessageManager::IsValid() ? MessageManager::I()->GetMessage(key) : std::string(key);
}

}  // namespace

// Player row

void UIPlayerSelectItem::OnCreated() {
    // The sprite has to be found before OnInitialize runs, since the starter row measures its
    // frame height from it there.
    m_RootSprite = m_PlayerButton ? m_PlayerButton->GetComponent<Engine::Sprite>() : nullptr;
    OnInitialize();
}

// A null card leaves the row as it was. A card without its `c` record gets an empty name and
// counts as right-handed. The position text is looked up by number: a position value of 1 gives
// the key POSITION_SHORT_1.
void UIPlayerSelectItem::SetData(const CardPtr& model, bool isPitcher) {
    if (!model) return;
    KuiTools::SetLabelText(m_NameLabel, model->c ? model->c->name : std::string());
    KuiTools::SetLabelText(m_PositionLabel, Message(Format("POSITION_SHORT_{0}", StarterOrder::PositionValue(model))));
    if (m_BatterRoot) m_BatterRoot->SetActive(!isPitcher);
    if (m_PitcherRoot) m_PitcherRoot->SetActive(isPitcher);
    SetParam(model, isPitcher, model->c ? model->c->pitchingHand : Baseball::Hand::RIGHT);
    SetupPlayerIcon(std::make_shared<PlayerInfo>(model));
}

// The icon is built once per row; later calls update the same icon, so a row filled again does not
// stack a second one under the root.
void UIPlayerSelectItem::SetupPlayerIcon(const std::shared_ptr<PlayerInfo>& pi) {
    if (m_PlayerIcon) {
        m_PlayerIcon->UpdateIcon(pi, false);
        return;
    }
    m_PlayerIcon = SceneUI::InstantiatePlayerSmallIconSelf(pi, m_PlayerIconRoot);
}

// Level and soul are written even when the card has no parameter values, with 0 for the soul.
// Ranks, speed and breaking balls need those values and keep their earlier look without them.
void UIPlayerSelectItem::SetParam(const CardPtr& param, bool isPitcher, Baseball::Hand pitchingHand) {
    if (!param) return;
    if (m_LevelFont) m_LevelFont->text = Format("{0}", param->level);
    const UserCharaParamModel* values = param->p.get();
    const std::optional<Baseball::Position> position = param->CurrentPosition();
    KuiTools::SetLabelText(m_SoulLabel, Format("{0}", values && position ? values->SoulByPosition(*position) : 0));
    if (!values) return;
    // Pairs ranks with icons by position, so each list below must follow the order of the icons in
    // the template. The index moves on even past the last icon, and ranks without an icon are
    // dropped.
    const auto setIcons = [](std::vector<Ref<Engine::Sprite>>& icons, std::initializer_list<Baseball::Rank> ranks) {
        size_t i = 0;
        for (const Baseball::Rank rank : ranks) {
            if (i < icons.size()) KuiTools::SetSpriteName(icons[i], KuiTools::GetRankIconSpriteName(rank));
            ++i;
        }
    };
    if (!isPitcher) {
        setIcons(m_BatterParamIcons, {values->MeetRank(), values->PowerRank(), values->RunningRank(),
                                      values->ThrowingRank(), values->DefenseRank()});
        return;
    }
    KuiTools::SetLabelText(m_SpeedLabel, Format("{0}", values->speed));
    setIcons(m_PitcherParamIcons,
             {values->ControlRank(), values->StaminaRank(), values->ThrowingRank(), values->DefenseRank()});
    const auto slots = KTool::GetBraking(values->breakings, pitchingHand);
    // Slot 0 is skipped: arrow 0 shows slot 1, arrow 1 shows slot 2, and so on. The second bound
    // keeps i + 1 inside the slots; with 6 slots at most 5 arrows are filled.
    for (size_t i = 0; i < m_BreakingArrowSprites.size() && i + 1 < slots.size(); ++i) {
        const Ref<Engine::Sprite>& arrow = m_BreakingArrowSprites[i];
        if (!arrow) continue;
        const KTool::BreakingBall& slot = slots[i + 1];
        if (slot.level < 1) {
            arrow->SetAlpha(kNoBreakingAlpha);
        } else {
            // The colour goes first and the alpha after it, so the arrow ends fully opaque
            // whatever alpha the rank colour carries.
            KuiTools::SetColor(arrow, UIHelper::GetRankColor(slot.Rank()));
            arrow->SetAlpha(1);
        }
    }
}

void UIPlayerSelectItem::Visible() {
    // The panel draws its widgets afresh each frame, so it needs no word of the change.
    KuiTools::SetAlpha(m_RootSprite, 1);
}

// Hiding by alpha keeps the object active, unlike the SetActive(false) that SetupPlayer uses for a
// row without a card.
void UIPlayerSelectItem::Hidden() {
    KuiTools::SetAlpha(m_RootSprite, 0);
}

void UIPlayerSelectItem::SetOnPushPlayer(Action handler) {
    if (m_PlayerButton) m_PlayerButton->Clicked.Add(std::move(handler));
}

void UIPlayerSelectItem::SetOnPushPlayerInfo(Action handler) {
    if (m_PlayerInfoButton) m_PlayerInfoButton->Clicked.Add(std::move(handler));
}

// Starter row

void UIPvpStarterSelectItem::OnInitialize() {
    // Keeps the full height from the template. Setup subtracts from this value and not from the
    // current height, so running it again does not shrink the row further: 210 less a record of 40
    // gives 170 each time.
    m_FrameHeight = m_RootSprite ? m_RootSprite->Height() : 0;
}

// Fills the row when the panel opens and again when a recovery ends. The card and the mode are
// stored first because UpdateIconInfo reads them from the members. A null card still updates the
// overlay, which is then hidden, but leaves the labels alone.
void UIPvpStarterSelectItem::Setup(const CardPtr& ucdm, bool isUseableAll) {
    m_ucdm = ucdm;
    m_isUseableAll = isUseableAll;
    if (!IsPracticeOver() && m_LeagueRecordWidget) {
        m_LeagueRecordWidget->Object().SetActive(false);
        if (m_RootSprite) m_RootSprite->SetHeight(m_FrameHeight - m_LeagueRecordWidget->Height());
    }
    UpdateIconInfo();
    if (!ucdm) return;
    KuiTools::SetLabelText(m_LevelLabel, Format("{0}", ucdm->level));
    if (const UserCharaRecentRecordModel* record = ucdm->rr.get()) {
        KuiTools::SetLabelText(m_WinLabel, Format("{0}", record->win));
        std::string era = Baseball::Logic::Format::ToEraString(record->Era());
        // With no outs recorded there is no innings count to divide by, so the computed text is
        // replaced: 99.99 if runs were earned, a dash if none were. With 2 earned runs and 0 outs
        // the row shows 99.99.
        if (record->outCount == 0) era = record->earnedRun != 0 ? "99.99" : "-";
        KuiTools::SetLabelText(m_EraLabel, era);
        KuiTools::SetLabelText(m_StrikeLabel, Format("{0}", record->strikeout));
    } else {
        KuiTools::SetLabelText(m_WinLabel, "-");
        KuiTools::SetLabelText(m_EraLabel, "-");
        KuiTools::SetLabelText(m_StrikeLabel, "-");
    }
    // Brings back the rest marker that ReadyRecoverEvent switches off for a starter who was not
    // resting.
    if (m_rest) m_rest->SetActive(true);
    const GameParameterConfigData* matches =
        GlobalDataManager::IsValid()
            ? GlobalDataManager::I()->GetGameParameterConfigData(ConfigInfo::ConfigParameter::LeagueTeamRecordCount)
            : nullptr;
    if (MessageManager::IsValid()) {
        KuiTools::SetLabelText(
            m_LeagueRecordNearLabel,
            MessageManager::I()->GetMessage("LEAGUE_TEAM_NEAR_RECORD_01", matches ? matches->param1 : 0.0f));
    }
    // OnClick_Player disables the buttons of all rows after a choice; filling a row makes its
    // button usable again.
    if (m_PlayerButton) KuiTools::SetEnabled(m_PlayerButton, true);
}

// Shows the overlay with remaining time and progress only for a resting card, and only when rest
// matters in this mode. While m_manualUpdate is set it touches nothing, so the state from before
// the recovery stays on screen.
void UIPvpStarterSelectItem::UpdateIconInfo() {
    if (m_manualUpdate) return;
    if (m_isUseableAll || !m_ucdm || !m_ucdm->IsDuringGameInterval()) {
        KuiTools::SetActiveFast(m_During_a_BreakRoot, false);
        return;
    }
    KuiTools::SetLabelText(m_RemainLabel, UserCharaDataModel::GetTimeString(m_ucdm->GetGameInterval()));
    KuiTools::SetFillAmount(m_ProgressSprite, m_ucdm->GameIntervalRate());
    KuiTools::SetActiveFast(m_During_a_BreakRoot, true);
}

// SetupPlayer calls this only while the practice is not over. In that time OnFrame does not
// refresh the overlay, which is why the cover put here stays.
void UIPvpStarterSelectItem::Disable() {
    KuiTools::SetActiveFast(m_During_a_BreakRoot, true);
    if (m_During_a_BreakRoot) {
        if (const Ref<SceneObject> rest = m_During_a_BreakRoot->Object().Find("Rest")) rest->SetActive(false);
    }
}

// The overlay follows the remaining rest frame by frame. It is left alone during a recovery,
// because the refresh would hide it as soon as the card no longer rests and cut the fade short.
void UIPvpStarterSelectItem::OnFrame() {
    if (!m_IsPlayingRecover && IsPracticeOver()) UpdateIconInfo();
}

// The card in hand may already be rested after the deck was refreshed, so the rest shown comes
// from the saved starter. With `isAll` the overlay covers a row that was not resting too, but
// without the rest marker.
void UIPvpStarterSelectItem::ReadyRecoverEvent(const CardPtr& ucdm, bool isAll) {
    const CardPtr saved = GlobalDataManager::IsValid() ? GlobalDataManager::I()->GetSavedStarter(ucdm) : ucdm;
    const bool resting = saved && saved->IsDuringGameInterval();
    KuiTools::SetActiveFast(m_During_a_BreakRoot, isAll || resting);
    if (m_During_a_BreakRoot) m_During_a_BreakRoot->SetAlpha(1);
    if (saved) KuiTools::SetLabelText(m_RemainLabel, UserCharaDataModel::GetTimeString(saved->GetGameInterval()));
    if (m_rest) m_rest->SetActive(resting);
    // Set last, this stops UpdateIconInfo from overwriting the overlay with the current state
    // until UnreadyRecoverEvent clears it.
    m_manualUpdate = true;
}

// Every path, the failed load included, has to call `onLoaded`: _Refresh counts these calls and
// would wait forever for a missing one. The call may come before this method returns, when the
// effect is already there or no resource manager exists.
void UIPvpStarterSelectItem::PrepareRecover(Action onLoaded) {
    if (m_RecoverEffect) {
        m_RecoverEffect->SetActive(false);
        if (onLoaded) onLoaded();
        return;
    }
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources) {
        if (onLoaded) onLoaded();
        return;
    }
    resources->LoadAsync("Effects/ef-InGame", "ef-01006",
                         Bind(this,
                              [this, onLoaded](Engine::AssetPtr asset) {
                                  if (const Ref<SceneObject> effect = ResourceManager::I()->Instantiate(asset)) {
                                      effect->SetParent(m_RecoverEffectRoot, Keep::LocalValues);
                                      // The effect stays inactive until _PlayRecover switches it
                                      // on, so loading it early shows nothing.
                                      effect->SetActive(false);
                                      m_RecoverEffect = effect;
                                  }
                                  if (onLoaded) onLoaded();
                              }),
                         {}, PosType::TAIL, Bind(this, [onLoaded](Network::ErrorCode) {
                             if (onLoaded) onLoaded();
                         }));
}

void UIPvpStarterSelectItem::PlayRecover(bool /*isAll*/, CardPtr ucdm, Action onComplete) {
    StartRoutine(_PlayRecover(std::move(ucdm), std::move(onComplete)));
}

Routine UIPvpStarterSelectItem::_PlayRecover(CardPtr ucdm, Action onComplete) {
    m_IsPlayingRecover = true;
    if (m_RecoverEffect) m_RecoverEffect->SetActive(true);
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::UISE::Popup2, 1, false);
    StartRoutine(_DuringBreakRootAlphaSub());
    float elapsed = 0;
    while (elapsed < RECOVER_DURATION) {
        co_await NextFrame();
        elapsed += TimeManager::DeltaTime3D();
    }
    // The playing flag is still set here, so OnFrame does not interfere while the row is filled.
    // It is cleared at the very end, and from the next frame the overlay follows the card again.
    Setup(ucdm, false);
    if (onComplete) onComplete();
    if (m_RecoverEffect) Destroy(m_RecoverEffect);
    // Clearing the reference makes PrepareRecover load a new effect for the next recovery and not
    // reuse the destroyed one.
    m_RecoverEffect = nullptr;
    m_IsPlayingRecover = false;
}

Routine UIPvpStarterSelectItem::_DuringBreakRootAlphaSub() {
    co_await Seconds(1);
    float e = 0;
    while (e < 0.5f) {
        co_await NextFrame();
        e += Time::Delta();
        // The factor 2 stretches half a second over the whole blend: after 0.25 seconds the blend
        // is at 0.5 and the alpha at 0.505.
        if (m_During_a_BreakRoot) m_During_a_BreakRoot->SetAlpha(Math::Lerp(1.0f, 0.01f, 2 * e));
    }
}

// Selection

Ref<UIPvpStarterSelect> UIPvpStarterSelect::InstantiateUIPvpStarterSelect(Ref<SceneObject> parent) {
    // Gives null when there is no resource manager, no template or no such component on the copy,
    // so callers have to check the result.
    const Ref<ResourceManager> resources = ResourceManager::I();
    const Ref<SceneObject> copy = resources ? resources->InstantiateSceneObject(kTemplate, parent) : nullptr;
    return copy ? copy->GetComponent<UIPvpStarterSelect>() : nullptr;
}

void UIPvpStarterSelect::OnCreated() {
    // One slot per possible starter, empty until SetupPlayer makes the row. Loops over this vector
    // use the same index into Starters, so both must keep the size MAX_PLAYER_ITEM_COUNT.
    m_UIPvpStarterSelectItems.assign(MAX_PLAYER_ITEM_COUNT, nullptr);
    m_DialogAnimationHelper = Object().GetOrAddComponent<DialogAnimationHelper>();
    m_UIListAnimationHelper = std::make_unique<UIListAnimationHelper>(MAX_PLAYER_ITEM_COUNT);
}

void UIPvpStarterSelect::Show(bool isUseableAll, Callback<void(CardPtr)> onSelected, Action onCancel) {
    m_OnSelected = std::move(onSelected);
    m_OnCancel = std::move(onCancel);
    m_IsUseableAll = isUseableAll;
    Object().SetActive(true);
    // This call switches the footer on along with the header and the return button, so the
    // footer's own rule has to be applied after it.
    SetActiveFrontMask(false);
    if (m_Footer) m_Footer->SetActive(!m_IsUseableAll);
    // Set before _Show starts, since the handler of the server's answer calls RefreshReturnButton,
    // which reads this flag.
    if (!IsPracticeOver()) m_IsDisableReturnButton = true;
    StartRoutine(_Show());
}

Routine UIPvpStarterSelect::_Show() {
    m_isAllShow = false;
    // Counts what the opening still waits for, starting with a hold of its own. With the request
    // and the animation it rises to 3, the hold is dropped to leave 2, and the rows are built once
    // both have reported. A missing manager or helper is simply not counted.
    auto pending = std::make_shared<int>(1);
    if (AppNetworkManager::IsValid()) {
        ++*pending;
        AppNetworkManager::I()->Request<MyDeckResponse>(
            MyDeckRequest{}, Bind(this, [this, pending](std::shared_ptr<MyDeckResponse> response) {
                // The count falls before the error check, so a failed answer also ends the wait.
                // The opening then goes on with the deck already held, next to the reset popup.
                --*pending;
                if (!response || response->HasError()) {
                    AppNetworkManager::I()->ShowAppResetPopup(Network::ErrorCode::APP_RESET_ERROR);
                    return;
                }
                if (GlobalDataManager::IsValid()) {
                    const Ref<GlobalDataManager> data = GlobalDataManager::I();
                    // The starters are preserved before the new deck goes in, because the recovery
                    // display asks GetSavedStarter for their state from before.
                    data->PreserveStarters();
                    data->SetMyDeck(response->myDeck);
                    data->SetupMyDeckData();
                }
                m_response = response;
                RefreshReturnButton();
            }));
    }
    if (m_DialogAnimationHelper) {
        ++*pending;
        m_DialogAnimationHelper->Play(false, Bind(this, [pending] { --*pending; }));
    }
    --*pending;
    co_await Until([pending] { return *pending <= 0; });

    const bool isFull = m_response && m_response->isFullUseStarterPitcher;
    const int refreshItemGold = m_response ? m_response->refreshItemGold : 0;
    const Ref<IMatchTutorial> tutorial = MatchTutorial::Events();
    // The explanation of the recovery takes the place of Validate's question, so the player meets
    // only one of the two. It needs a deck whose starters are all used and a tutorial step not yet
    // cleared.
    const bool tutorialPath =
        !m_IsUseableAll && isFull && tutorial && !tutorial->IsTutorialClear(TutorialId::StarterPitcherRecoverDesc);
    if (tutorialPath) GotoTutorialRecover(refreshItemGold);

    // Read only after the wait, so the rows are built from the deck the server has just sent.
    const Starters starters = GetStarters(GlobalDataManager::IsValid() ? &GlobalDataManager::I()->MyDeck() : nullptr);
    SetupPlayer(starters, m_IsUseableAll);
    for (size_t i = 0; i < m_UIPvpStarterSelectItems.size(); ++i) {
        // An empty entry keeps its row hidden.
        if (m_UIPvpStarterSelectItems[i] && starters[i]) m_UIPvpStarterSelectItems[i]->Visible();
    }
    // When every starter may be chosen, rest is no obstacle and no question is asked.
    if (!m_IsUseableAll && !tutorialPath) Validate(starters, isFull, refreshItemGold);
    // This has to follow SetupPlayer, whose Setup call switches the rest marker on and sets the
    // overlay from the current card. The request holds for one opening and is cleared here.
    if (m_readyForRecoverEvent) {
        for (size_t i = 0; i < m_UIPvpStarterSelectItems.size(); ++i) {
            if (m_UIPvpStarterSelectItems[i] && starters[i]) {
                m_UIPvpStarterSelectItems[i]->ReadyRecoverEvent(starters[i], m_isAll);
            }
        }
        m_readyForRecoverEvent = false;
    }
    const float seconds = m_UIListAnimationHelper->Play(kSlideFrom, UIListAnimationHelper::SpeedType::Normal);
    co_await Seconds(seconds);
    // Set only after the rows have slid in; _ShowRecoverEvent waits for it so that no recovery
    // plays on moving rows.
    m_isAllShow = true;
}

void UIPvpStarterSelect::Refresh(bool isAll, Action onComplete) {
    StartRoutine(_Refresh(isAll, std::move(onComplete)));
}

// Loads the effects of all rows first and then starts the rows one after another, so a slow load
// cannot break the rhythm. `onComplete` runs 0.2 seconds after the last row has started, not when
// it has finished.
Routine UIPvpStarterSelect::_Refresh(bool isAll, Action onComplete) {
    const Starters starters = GetStarters(GlobalDataManager::IsValid() ? &GlobalDataManager::I()->MyDeck() : nullptr);
    auto count = std::make_shared<int>(0);
    for (size_t i = 0; i < m_UIPvpStarterSelectItems.size(); ++i) {
        // The rows of empty entries stay hidden and play nothing.
        if (!m_UIPvpStarterSelectItems[i] || !starters[i]) continue;
        // Counted before the call, because PrepareRecover may answer at once; the count then
        // returns to its earlier value and does not drop below zero.
        ++*count;
        m_UIPvpStarterSelectItems[i]->PrepareRecover([count] { --*count; });
    }
    co_await Until([count] { return *count <= 0; });
    for (size_t i = 0; i < m_UIPvpStarterSelectItems.size(); ++i) co_await _PlayRecoverImpl(isAll, i);
    if (onComplete) onComplete();
}

Routine UIPvpStarterSelect::_PlayRecoverImpl(bool isAll, size_t index) {
    const Starters starters = GetStarters(GlobalDataManager::IsValid() ? &GlobalDataManager::I()->MyDeck() : nullptr);
    const CardPtr card = index < starters.size() ? starters[index] : nullptr;
    const Ref<UIPvpStarterSelectItem> row =
        index < m_UIPvpStarterSelectItems.size() ? m_UIPvpStarterSelectItems[index] : nullptr;
    if (!card || !row) co_return;
    const CardPtr saved = GlobalDataManager::IsValid() ? GlobalDataManager::I()->GetSavedStarter(card) : card;
    // Leaving before the pause means a skipped row costs no time. Without `isAll` only a starter
    // whose saved card was resting plays.
    if (!isAll && !(saved && saved->IsDuringGameInterval())) co_return;
    row->PlayRecover(isAll, card, [] {});
    // PlayRecover only starts the row's routine, so this pause is the gap between rows. Five rows
    // start at 0, 0.2, 0.4, 0.6 and 0.8 seconds and overlap.
    co_await Seconds(0.2f);
}

// The order matters: Show's routine reads the recovery request, and Show itself switches the front
// mask off, so the mask goes on afterwards. Show takes `onComplete` as its cancel callback, and
// passing true keeps the questions about rest away.
void UIPvpStarterSelect::ShowRecoverEvent(Action onComplete) {
    ReadyForRecoverEvent(true);
    Show(true, {}, std::move(onComplete));
    SetActiveFrontMask(true);
    StartRoutine(_ShowRecoverEvent());
}

Routine UIPvpStarterSelect::_ShowRecoverEvent() {
    co_await Until(Bind(this, [this] { return m_isAllShow; }));
    auto refreshed = std::make_shared<bool>(false);
    Refresh(true, [refreshed] { *refreshed = true; });
    co_await Until([refreshed] { return *refreshed; });
    // The hold also covers the end of the last rows. With five rows Refresh reports at 1.0 second
    // while the last one plays until 2.3; the hold lasts until 3.0.
    co_await Seconds(kRecoverEventHoldSeconds);
    // Calls the `onComplete` stored as the cancel callback, before the closing animation starts.
    // The panel is destroyed only in Hide's callback, after that animation.
    OnClick_Return();
    Hide(Bind(this, [this] {
        UnReadyForRecoverEvent();
        Destroy(Object());
    }));
}

// Releases the hold on each row's overlay, so UpdateIconInfo works again, and drops a request that
// no opening has used.
void UIPvpStarterSelect::UnReadyForRecoverEvent() {
    for (const Ref<UIPvpStarterSelectItem>& row : m_UIPvpStarterSelectItems) {
        if (row) row->UnreadyRecoverEvent();
    }
    m_readyForRecoverEvent = false;
    m_isAll = false;
}

// Without an animation helper the callback runs at once, so a caller that destroys the panel in it
// works either way.
void UIPvpStarterSelect::Hide(Action onClosed) {
    if (!m_DialogAnimationHelper) {
        if (onClosed) onClosed();
        return;
    }
    m_DialogAnimationHelper->PlayBack(false, std::move(onClosed));
}

void UIPvpStarterSelect::SetActiveFrontMask(bool active) {
    if (m_frontMask) m_frontMask->Object().SetActive(active);
    if (m_Header) m_Header->SetActive(!active);
    if (m_Footer) m_Footer->SetActive(!active);
    if (m_ReturnButton) m_ReturnButton->SetActive(!active);
    // Keeps RefreshReturnButton from showing the button under the mask. Switching the mask off
    // does not clear the flag.
    if (active) m_IsDisableReturnButton = true;
}

void UIPvpStarterSelect::InitializeTutorialPractice() {
    if (m_KuiButtonReturn) m_KuiButtonReturn->Object().SetActive(false);
}

// After the choice is handed over, the buttons of all rows are disabled so that a second tap
// cannot choose again.
void UIPvpStarterSelect::OnClick_Player(CardPtr ucdm) {
    if (m_OnSelected) m_OnSelected(std::move(ucdm));
    for (const Ref<UIPvpStarterSelectItem>& row : m_UIPvpStarterSelectItems) {
        if (row && row->PlayerButton()) KuiTools::SetEnabled(row->PlayerButton(), false);
    }
}

void UIPvpStarterSelect::OnClick_Return() {
    if (m_OnCancel) m_OnCancel();
}

// Takes the first five starters in deck order and sorts only those; a sixth is left out even if he
// is rested. The stable sort keeps deck order between equal cards. A null deck gives five empty
// entries, and the comparer has to cope with empty ones.
UIPvpStarterSelect::Starters UIPvpStarterSelect::GetStarters(const CardList* deck) {
    Starters starters{};
    if (!deck) return starters;
    size_t next = 0;
    for (const CardPtr& card : *deck) {
        if (next >= starters.size()) break;
        if (card && InGameExtension::IsStarter(card->CurrentPosition())) starters[next++] = card;
    }
    std::stable_sort(starters.begin(), starters.end(), &StarterOrder::ComparerStarter);
    return starters;
}

// True if at least one starter is present and not resting. Empty entries do not count, so a deck
// without starters gives false.
bool UIPvpStarterSelect::IsValidStarterInDeck(const Starters* ucdms) {
    if (!ucdms) return false;
    return std::any_of(ucdms->begin(), ucdms->end(),
                       [](const CardPtr& card) { return card && !card->IsDuringGameInterval(); });
}

void UIPvpStarterSelect::SetupPlayer(const Starters& ucdms, bool isUseableAll) {
    const bool practiceOver = IsPracticeOver();
    for (size_t i = 0; i < ucdms.size() && i < m_UIPvpStarterSelectItems.size(); ++i) {
        Ref<UIPvpStarterSelectItem>& row = m_UIPvpStarterSelectItems[i];
        // Rows are made on first use and kept, so a later opening fills the same rows again.
        if (!row && m_ItemsGrid) {
            row = UIItemBase::InstantiateItem<UIPvpStarterSelectItem>(Ref<SceneObject>(m_ItemsGrid->Object()),
                                                                      kItemTemplate);
        }
        if (!row) continue;
        // An empty entry has no row to show: it stays hidden and takes no part in the rest.
        row->Object().SetActive(static_cast<bool>(ucdms[i]));
        if (!ucdms[i]) continue;
        row->SetData(ucdms[i], true);
        row->Setup(ucdms[i], isUseableAll);
        row->Hidden();
        // During the practice only the first row gets a handler. The others are covered, and that
        // must come after Setup, which would otherwise hide the cover of a starter who is not
        // resting.
        if (i == 0 || practiceOver) {
            // The handler keeps its own copy of the card pointer, since `ucdms` belongs to the
            // caller and is gone by the time of a tap.
            const CardPtr card = ucdms[i];
            row->SetOnPushPlayer(Bind(this, [this, card] { OnClick_Player(card); }));
        } else {
            row->Disable();
        }
        m_UIListAnimationHelper->Add(Ref<SceneObject>(row->Object()));
    }
    if (m_ItemsGrid) m_ItemsGrid->RequestReposition();
}

// The server's word that all starters are used comes first and leads to the recovery. Otherwise a
// deck with nobody ready leads to the order screen. Only true means that the choice can go on.
bool UIPvpStarterSelect::Validate(const Starters& ucdms, bool isFullUseStarterPitcher, int refreshItemGold) {
    if (isFullUseStarterPitcher) {
        GotoRecover(refreshItemGold);
        return false;
    }
    if (IsValidStarterInDeck(&ucdms)) return true;
    GotoOrder();
    return false;
}

void UIPvpStarterSelect::GotoRecover(int refreshItemGold) {
    const Ref<IMatchTutorialTalk> talk = MatchTutorial::FindTalk();
    if (!talk) {
        // Without the talk window no question can be asked, and no starter can be chosen: back to the caller.
        if (m_OnCancel) m_OnCancel();
        return;
    }
    talk->StartTalk(Message("SELECT_STARTER_EMPTY_ALL"), Vector3::Zero, 0, kRecoverTalkAnimation, true,
                    SoundId::Announcer::None);
    talk->EnableButton(Bind(this,
                            [this, refreshItemGold](IMatchTutorialTalk::ButtonResult result) {
                                if (result == IMatchTutorialTalk::ButtonResult::Yes) {
                                    OpenRecover(refreshItemGold);
                                } else if (m_OnCancel) {
                                    m_OnCancel();
                                }
                            }),
                       true, true);
}

void UIPvpStarterSelect::OpenRecover(int refreshItemGold) {
    const Ref<UIPvpStarterRecover> dialog = UIPvpStarterRecover::InstantiateUIPvpStarterRecover(Object());
    if (!dialog) return;
    // The dialog is destroyed before its answer is handled, so it no longer covers the rows when
    // their recovery plays.
    dialog->Open(refreshItemGold, Bind(this, [this, dialog](UIPvpStarterRecover::DialogResult result) {
                     if (dialog) Destroy(dialog->Object());
                     OnCompleteRecover(result);
                 }));
}

// Yes plays the recovery on every row and then looks at the return button again; No leaves the
// selection through the cancel callback.
void UIPvpStarterSelect::OnCompleteRecover(UIPvpStarterRecover::DialogResult result) {
    if (result == UIPvpStarterRecover::DialogResult::Yes) {
        Refresh(true, Bind(this, [this] { RefreshReturnButton(); }));
    } else if (m_OnCancel) {
        m_OnCancel();
    }
}

void UIPvpStarterSelect::GotoOrder() {
    const Ref<IMatchTutorialTalk> talk = MatchTutorial::FindTalk();
    if (!talk) {
        // Without the talk window no question can be asked, and no starter can be chosen: back to the caller.
        if (m_OnCancel) m_OnCancel();
        return;
    }
    talk->StartTalk(Message("SELECT_STARTER_EMPTY_DECK"), Vector3::Zero, 0, kOrderTalkAnimation, true,
                    SoundId::Announcer::None);
    talk->EnableButton(Bind(this,
                            [this](IMatchTutorialTalk::ButtonResult result) {
                                if (result == IMatchTutorialTalk::ButtonResult::Yes) {
                                    // Yes leaves for the dugout, opened on the pitcher page of the
                                    // order, where the deck can be given a starter. The cancel
                                    // callback is not called on this path.
                                    auto param = std::make_shared<DugoutSceneParam>();
                                    param->startState = DugoutDirectorState::Order;
                                    param->startOrderPage = DugoutSceneParam::OrderPageType::Pitcher;
                                    if (const Ref<GameScene> scene = GameScene::I()) {
                                        scene->RequestJumpScene(GameSceneType::Dugout, param);
                                    }
                                } else if (m_OnCancel) {
                                    m_OnCancel();
                                }
                            }),
                       true, true);
}

void UIPvpStarterSelect::GotoTutorialRecover(int refreshItemGold) {
    if (const Ref<IMatchTutorial> tutorial = MatchTutorial::FindEvents()) {
        tutorial->StartTriggerCustom("StarterPitcherRecoverDesc");
    }
    // The end of the tutorial's talk answers as the Yes of the talk window would.
    if (const Ref<IMatchTutorialTalk> talk = MatchTutorial::FindTalk()) {
        talk->SetOnEndTalkOnce(Bind(this, [this, refreshItemGold] { OpenRecover(refreshItemGold); }));
    }
}

// This only ever shows the button and does not hide it. It needs a starter who can be chosen, or
// the mode in which all can, and does nothing once the button has been disabled.
void UIPvpStarterSelect::RefreshReturnButton() {
    if (m_IsDisableReturnButton) return;
    const Starters starters = GetStarters(GlobalDataManager::IsValid() ? &GlobalDataManager::I()->MyDeck() : nullptr);
    if ((m_IsUseableAll || IsValidStarterInDeck(&starters)) && m_ReturnButton) m_ReturnButton->SetActive(true);
}

}  // namespace Korvex
