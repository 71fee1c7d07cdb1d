/*
 * Runs the career menu as a chain of states, from an occupied slot's resume screen or an empty
 * slot's position and player choice to the new game screen and the jump to the career's boot
 * scene. A state typically does its work in OnEnter, hands its own methods to a screen as
 * callbacks, and moves on by calling Finish from one of them. The choices made on the way are not
 * passed between states but kept in one shared selection, cleared at MenuStart and read when the
 * career data is created. Whether the save slot holds a player is asked anew at several steps, and
 * decides both the way forward and the way back.
 */
#include "src/outgame/career/flow/CareerMenuStates.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "src/audio/SoundManager.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/CareerHighParameter.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/records/CareerSceneData.h"
#include "src/data/records/SaveDataWrapper.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/game/posteffect/PostEffectManager.h"
#include "src/game/scene/GameScene.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/modes/tutorial/TutorialEventUIManager.h"
#include "src/net/api/AppNetworkManager.h"
#include "src/net/api/quest/CareerMessages.h"
#include "src/outgame/career/CareerDataManager.h"
#include "src/outgame/career/CareerEffect.h"
#include "src/outgame/career/CareerUI.h"
#include "src/outgame/career/menu/UICareerMenuDialogDelete.h"
#include "src/outgame/career/menu/UICareerMenuNewGame.h"
#include "src/outgame/career/menu/UICareerMenuPlayerSelect.h"
#include "src/outgame/career/menu/UICareerMenuResume.h"
#include "src/outgame/career/scenes/CareerMenuScene.h"
#include "src/outgame/career/ui/UICareerPositionSelect.h"
#include "src/outgame/common/UIGlobalFooter.h"
#include "src/platform/assets/AssetBundleManager.h"
#include "src/ui/overlays/UIManager.h"
#include "src/ui/widgets/helpers/SyncWidgetDepthHelper.h"

namespace Korvex {
namespace {

using S = CareerDirectorState;
using UIType = CareerUIType;

constexpr float kBlurSeconds = 0.5F;

Ref<CareerUI> Ui() {
    return CareerUI::I();
}

// The one object through which the states share the chosen type, position and player. It is
// dereferenced without a check, so the global data must hold it before MenuStart enters.
Career::CareerHighParameter& Selection() {
    return *GlobalDataManager::I()->CHParam();
}

/// Whether the save slot holds a career player.
bool SlotHasPlayer() {
    // Tested from the outside in: a missing slot, a slot without a save and a save without a
    // player all count as empty.
    const auto& slot = GlobalDataManager::I()->CareerSlotSaveData();
    return slot && slot->Save() && slot->Save()->userChara;
}

// The blur outlives the state that turns it on. Resume and position select switch it on as they
// leave, it stays on while the user moves between player select and new game, and the steps back
// to position select or resume switch it off.
void BlurOn() {
    if (PostEffectManager::IsValid())
        PostEffectManager::I()->ActiveDoF(PostEffectManager::DoFType::Pause, kBlurSeconds);
}

void BlurOff() {
    if (PostEffectManager::IsValid()) PostEffectManager::I()->DeactiveDoF();
}

// Each state that cares sets this on entry and does not restore it on exit, so a new state that
// needs the bars in a certain way has to call it too.
void ShowHeaderAndFooter(bool show) {
    const Ref<CareerUI> ui = Ui();
    if (!ui) return;
    if (show) {
        ui->ShowFooter();
        ui->ShowHeader();
    } else {
        ui->HideFooter();
        ui->HideHeader();
    }
}

void OpenWaitingPopups() {
    if (UIManager::IsValid()) UIManager::I()->OpenPopups(GlobalDataManager::I()->SuitablePopups(), {});
}

// Answers false without a tutorial manager as well, so a caller that must tell "not cleared" from
// "no manager" has to test the manager itself, as OnTutorialEnd does.
bool IsTutorialCleared(TutorialId id) {
    return TutorialEventManager::IsValid() && TutorialEventManager::I()->IsTutorialClear(id);
}

Ref<UIGlobalFooter> Footer() {
    const Ref<CareerUI> ui = Ui();
    return ui ? ui->GlobalFooter() : nullptr;
}

}  // namespace

void CareerStateMenuLoad::OnEnter() {
    Finish(S::MenuStart);
}

// Choices from an earlier pass are dropped before the branch, so an abandoned pick cannot leak
// into a new career. A refused deletion also comes back here, so that the branch is taken again on
// the refetched slot.
void CareerStateMenuStart::OnEnter() {
    Selection().Reset();
    Selection().SelectedIndex = 0;
    Finish(SlotHasPlayer() ? S::MenuResume : S::MenuPositionSelect);
}

void CareerStateMenuResume::OnEnter() {
    ShowHeaderAndFooter(true);
    if (const Ref<CareerUI> ui = Ui()) {
        if (const Ref<UICareerMenuResume> resume = ui->GetUI(UIType::MenuResume).As<UICareerMenuResume>()) {
            resume->Play(Bind(this, &CareerStateMenuResume::OnContinue), Bind(this, &CareerStateMenuResume::OnDelete));
            ui->AddShowList(resume);
        }
    }
    OpenWaitingPopups();
}

// A held career goes through the new game screen too. It skips player select, and GotoPrologue
// creates no new career data for it because the slot is occupied.
void CareerStateMenuResume::OnContinue() {
    BlurOn();
    Finish(S::MenuNewGame);
}

// Asking for confirmation does not change the state: the dialog merely takes the resume screen's
// place, and OnDeleteOk or OnDeleteCancel decides what follows. Without a save there is nothing to
// delete, and the resume screen stays up.
void CareerStateMenuResume::OnDelete() {
    const auto& slot = GlobalDataManager::I()->CareerSlotSaveData();
    if (!slot || !slot->Save()) return;
    if (const Ref<CareerUI> ui = Ui()) {
        ui->HideUI(UIType::MenuResume);
        if (const Ref<UICareerMenuDialogDelete> dialog =
                ui->GetUI(UIType::MenuSlotDeleteDialog).As<UICareerMenuDialogDelete>()) {
            dialog->Set(slot);
            dialog->SetOnOk(Bind(this, &CareerStateMenuResume::OnDeleteOk));
            dialog->SetOnCancel(Bind(this, &CareerStateMenuResume::OnDeleteCancel));
        }
        ui->ShowUI(UIType::MenuSlotDeleteDialog);
    }
}

// Both screens go down before the request is sent, so neither can be tapped while the answer is
// pending. The state is left only once the follow-up status request has completed, whether the
// deletion was accepted or refused.
void CareerStateMenuResume::OnDeleteOk() {
    if (const Ref<CareerUI> ui = Ui()) {
        ui->HideUI(UIType::MenuResume);
        ui->HideUI(UIType::MenuSlotDeleteDialog);
    }
    AppNetworkManager::I()->Request<CareerRetireResponse>(
        Bind(this, [this](const std::shared_ptr<CareerRetireResponse>& reply) {
            const Ref<CareerDataManager> data = CareerDataManager::I();
            if (!reply || reply->HasError()) {
                // The common handling has shown the refusal. The slot may have changed under us (another device
                // retired it first), so the menu starts again from the server's own slot rather than stay blank.
                if (data) data->RequestCareerStatus(Action(Bind(this, [this] { Finish(S::MenuStart); })));
                return;
            }
            const auto& slot = GlobalDataManager::I()->CareerSlotSaveData();
            if (slot && slot->Save()) {
                // The player is taken out first and the same save is then set again, so that
                // SetSaveData sees it already emptied. From here SlotHasPlayer answers false,
                // which player select relies on to open at all.
                slot->Save()->userChara = nullptr;
                slot->SetSaveData(slot->Save());
            }
            if (!data) return;
            // Goes straight to position select instead of through MenuStart. The selection needs
            // no second reset, as nothing in this state writes to it.
            data->RequestCareerStatus(Action(Bind(this, [this] { Finish(S::MenuPositionSelect); })));
        }));
}

// The state was never left, so OnEnter and its Play do not run again; the buttons have to be
// enabled by hand when the screen returns.
void CareerStateMenuResume::OnDeleteCancel() {
    const Ref<CareerUI> ui = Ui();
    if (!ui) return;
    if (const Ref<UICareerMenuResume> resume = ui->ShowUI<UICareerMenuResume>(UIType::MenuResume)) {
        resume->EnableButtons();
    }
    ui->HideUI(UIType::MenuSlotDeleteDialog);
}

void CareerStateMenuResume::OnExit() {
    if (const Ref<CareerUI> ui = Ui()) ui->HideUI(UIType::MenuResume);
}

void CareerStatePositionSelect::OnEnter() {
    ShowHeaderAndFooter(true);
    const Ref<CareerUI> ui = Ui();
    const Ref<UICareerPositionSelect> screen =
        ui ? ui->ShowUI<UICareerPositionSelect>(UIType::MenuPositionSelect) : nullptr;
    if (ui) {
        // This state is reached from the start of the menu, after a deletion and by stepping back,
        // so both screens are taken down whichever way led here.
        ui->HideUI(UIType::MenuResume);
        ui->HideUI(UIType::MenuNewGame);
    }
    if (screen) {
        screen->Play(Bind(this, &CareerStatePositionSelect::OnBatter),
                     Bind(this, &CareerStatePositionSelect::OnPitcher));
        if (!CareerMenuScene::IsTutorialEnd()) screen->SetupTutorial();
    }
    CareerStateBase::OnEnter();
    OpenWaitingPopups();
}

// The position set here is provisional: OnComplete in player select refines it from the chosen
// card, for example to PinchHitter for a bench fielder.
void CareerStatePositionSelect::OnBatter() {
    Selection().SelectedPositionType = Career::CareerPositionType::Batter;
    Selection().SelectedPosition = Career::CareerPosition::Batter;
    BlurOn();
    Finish(S::MenuPlayerSelect);
}

// Starter is likewise a starting value. It stands if the card has no position, or one that
// PositionOf does not know as a pitcher's.
void CareerStatePositionSelect::OnPitcher() {
    Selection().SelectedPositionType = Career::CareerPositionType::Pitcher;
    Selection().SelectedPosition = Career::CareerPosition::Starter;
    BlurOn();
    Finish(S::MenuPlayerSelect);
}

void CareerStatePositionSelect::OnStay() {
    const Ref<CareerMenuScene> scene = GameScene::I().As<CareerMenuScene>();
    // A one-time request left on the scene to open the exchange. The flag is cleared even when
    // there is no footer to click, so it is not tried again on the next frame.
    if (scene && scene->IsShowExchangerFlag) {
        if (const Ref<UIGlobalFooter> footer = Footer()) footer->OnClickedExchange();
        scene->IsShowExchangerFlag = false;
    }
    CareerStateBase::OnStay();
}

void CareerStatePositionSelect::OnExit() {
    if (const Ref<CareerUI> ui = Ui()) ui->HideUI(UIType::MenuPositionSelect);
}

// Answers the calls of the tutorial script by name. The script waits at some of them, so those
// branches have to move it on with Resume or Goto.
void CareerStatePositionSelect::OnTutorialCallFunc(const std::string& param) {
    CareerStateBase::OnTutorialCallFunc(param);
    const Ref<TutorialEventManager> tutorial = TutorialEventManager::I();
    if (param == "CareerHighStart") {
        // If the exchange was already released, the footer is put straight into its released look
        // and the script jumps past the release; otherwise the script goes on and plays it.
        if (IsTutorialCleared(TutorialId::CareerHighExchangeOpen)) {
            if (const Ref<UIGlobalFooter> footer = Footer()) footer->OntutorialCallFuncPlayExchangeReleaseEnd();
            if (tutorial) tutorial->Goto("AfterEnableExchangeLabel");
        } else if (tutorial) {
            tutorial->Resume();
        }
    } else if (param == "StartEnableExchange") {
        if (!AssetBundleManager::IsValid()) return;
        // The script resumes and the release effect plays only from the load's callback, so the
        // sounds of the bundle are there by then.
        AssetBundleManager::I()->LoadAllAsync("Audio/Home",
                                              Bind(this,
                                                   [] {
                                                       if (TutorialEventManager::IsValid())
                                                           TutorialEventManager::I()->Resume();
                                                       if (const Ref<UIGlobalFooter> footer = Footer())
                                                           footer->OntutorialCallFuncPlayExchangeReleaseEffect();
                                                   }),
                                              {});
    } else if (param == "EnableExchange") {
        if (const Ref<UIGlobalFooter> footer = Footer()) footer->OnTutorialCallFunc(true, true, true, true, true);
    }
}

// Catches a tutorial that ends before the exchange release was marked as cleared: the footer gets
// its released look and the mark is set locally. If the mark is already there, nothing is done.
void CareerStatePositionSelect::OnTutorialEnd() {
    if (!TutorialEventManager::IsValid() || IsTutorialCleared(TutorialId::CareerHighExchangeOpen)) return;
    if (const Ref<UIGlobalFooter> footer = Footer()) footer->OntutorialCallFuncPlayExchangeReleaseEnd();
    TutorialEventManager::I()->ClearTutorialLocal(TutorialId::CareerHighExchangeOpen);
}

// Maps the card's place in the deck to a career position, within the type the user chose. A
// pitcher at RELIEVER_5 gives Reliever; a pitcher at a place that fits none of the pitching roles
// keeps `current`. A batter gives PinchHitter on the bench and Batter anywhere else, so `current`
// plays no part for batters.
Career::CareerPosition CareerStateMenuPlayerSelect::PositionOf(Career::CareerPositionType type,
                                                               Baseball::Position deckPosition,
                                                               Career::CareerPosition current) {
    using P = Baseball::Position;
    // Both ends are included. The test compares enum values, so the starters, the relievers and
    // the bench fielders must each stay an unbroken run in Baseball::Position, with nothing
    // foreign placed between first and last.
    const auto in = [deckPosition](P first, P last) { return deckPosition >= first && deckPosition <= last; };
    if (type == Career::CareerPositionType::Pitcher) {
        if (in(P::STARTER, P::STARTER_5)) return Career::CareerPosition::Starter;
        if (in(P::RELIEVER, P::RELIEVER_5)) return Career::CareerPosition::Reliever;
        if (deckPosition == P::PITCHER_CLOSER || deckPosition == P::CLOSER) return Career::CareerPosition::Closer;
        return current;
    }
    return in(P::BENCH_FIELDER_1, P::BENCH_FIELDER_6) ? Career::CareerPosition::PinchHitter
                                                      : Career::CareerPosition::Batter;
}

void CareerStateMenuPlayerSelect::OnEnter() {
    ShowHeaderAndFooter(false);
    // A new player may be chosen only for an empty slot; with a player in it, the screen is not
    // opened.
    if (SlotHasPlayer()) {
        Engine::Log::Error("selected slot is not new game.");
        return;
    }
    if (const Ref<CareerUI> ui = Ui()) {
        if (const Ref<UICareerMenuPlayerSelect> select =
                ui->ShowUI<UICareerMenuPlayerSelect>(UIType::MenuPlayerSelect)) {
            const Ref<CareerStateMenuPlayerSelect> self(this);
            select->Play(Selection().SelectedPositionType, Bind(this, &CareerStateMenuPlayerSelect::OnBack),
                         [self](const CardPtr& card) {
                             if (self) self->OnComplete(card);
                         });
        }
    }
    CareerStateBase::OnEnter();
}

void CareerStateMenuPlayerSelect::OnBack() {
    BlurOff();
    Finish(S::MenuPositionSelect);
}

// A null card is ignored and the screen stays open for another choice. Otherwise the player and
// the position are written together, before new game is entered.
void CareerStateMenuPlayerSelect::OnComplete(const CardPtr& card) {
    if (!card) return;
    Career::CareerHighParameter& selection = Selection();
    selection.SelectedPlayerId = card->id;
    if (const std::optional<Baseball::Position> position = card->CurrentPosition()) {
        selection.SelectedPosition = PositionOf(selection.SelectedPositionType, *position, selection.SelectedPosition);
    } else if (selection.SelectedPositionType == Career::CareerPositionType::Batter) {
        // The user may have come back from the new game screen after picking a bench fielder,
        // which left PinchHitter in the selection. A batter's card without a position must not
        // inherit that. A pitcher's card without one keeps the position already held.
        selection.SelectedPosition = Career::CareerPosition::Batter;
    }
    Finish(S::MenuNewGame);
}

void CareerStateMenuPlayerSelect::OnExit() {
    if (const Ref<CareerUI> ui = Ui()) ui->HideUI(UIType::MenuPlayerSelect);
}

void CareerStateMenuNewGame::OnEnter() {
    ShowHeaderAndFooter(false);
    if (const Ref<CareerUI> ui = Ui()) {
        if (const Ref<UICareerMenuNewGame> screen = ui->ShowUI<UICareerMenuNewGame>(UIType::MenuNewGame)) {
            screen->Play(Bind(this, &CareerStateMenuNewGame::OnSelect), Bind(this, &CareerStateMenuNewGame::OnBack));
        }
    }
    CareerStateBase::OnEnter();
}

// The new game screen is not hidden here, because GotoPrologue fetches it again to play its
// transition.
void CareerStateMenuNewGame::OnSelect() {
    Finish(S::MenuGotoPrologue);
}

// The slot tells which way the user came. Empty means a new career, so back to player select with
// the blur kept; occupied means the career was being continued, so back to resume with the blur
// off.
void CareerStateMenuNewGame::OnBack() {
    if (TutorialEventUIManager::IsValid()) TutorialEventUIManager::I()->ForceArrowDisable();
    if (const Ref<CareerUI> ui = Ui()) ui->HideUI(UIType::MenuNewGame);
    if (!SlotHasPlayer()) {
        Finish(S::MenuPlayerSelect);
        return;
    }
    BlurOff();
    Finish(S::MenuResume);
}

// For example, level 12 of 50 gives "lv.12/50".
std::string CareerStateMenuGotoPrologue::LevelText(int level, int maxLevel) {
    return Format("lv.{0}/{1}", level, maxLevel);
}

void CareerStateMenuGotoPrologue::OnEnter() {
    ShowHeaderAndFooter(false);
    // Only a new career gets its data built from the selection. For a held player the selection
    // was reset and never filled, so building from it would replace the career with an empty
    // choice.
    if (!SlotHasPlayer()) {
        const Career::CareerHighParameter& selection = Selection();
        GlobalDataManager::I()->SetCareerData(CareerSceneData::CreateCareerSceneData(
            selection.SelectedPlayerId, selection.SelectedDifficulty, selection.SelectedPosition));
    }
    const Ref<CareerUI> ui = Ui();
    const Ref<UICareerMenuNewGame> screen = ui ? ui->GetUI(UIType::MenuNewGame).As<UICareerMenuNewGame>() : nullptr;
    const Ref<CareerEffect> effects = CareerEffect::I();
    m_Effect = effects && effects->EffectMapping() && ui
                   ? effects->EffectMapping()->Get(CareerEffect::EffectType::MenuPlayerSelect, {.parent = ui->Root2D()})
                   : nullptr;
    if (m_Effect) {
        const Ref<SceneObject> levelRoot = m_Effect->Find("root/line/LevelRoot");
        const Ref<Engine::Label> label = screen ? screen->LevelLabelEffect() : nullptr;
        if (levelRoot && label) {
            // The screen's own level label is moved into the effect so that it travels with the
            // animation. The local position is set after the change of parent, since it is
            // measured from the new one.
            label->Object().SetParent(levelRoot, Keep::LocalValues);
            label->Object().SetLocalPosition({1.5F, 5.2F, 0});
            const std::shared_ptr<PlayerInfo> player =
                CareerDataManager::I() ? CareerDataManager::I()->Player() : nullptr;
            const CardPtr card = player ? player->Data() : nullptr;
            // Without a player or card the text becomes "lv.0/0" instead of keeping an old value.
            label->SetText(LevelText(card ? card->level : 0, card ? card->maxLevel : 0));
        }
        // The effect is prepared in full but kept inactive, so it does not show before
        // OnEffectPlay switches it on.
        m_Effect->SetActive(false);
    }
    if (screen) {
        screen->PlayGoToNext(Bind(this, &CareerStateMenuGotoPrologue::OnEffectPlay));
    } else {
        // Without the screen no transition would ever call back, so the next step is taken
        // directly.
        OnEffectPlay();
    }
}

// Runs once the screen's transition is over, or at once if there is no screen. It does not finish
// the state: the skip button shown at the end leads on, through OnSkip.
void CareerStateMenuGotoPrologue::OnEffectPlay() {
    if (m_Effect) {
        m_Effect->SetActive(true);
        m_Effect->GetOrAddComponent<SyncWidgetDepthHelper>()->SetTarget(m_Effect->GetComponentInParent<Engine::Panel>(),
                                                                        -1, false);
    }
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::Gacha::GachaBallCollision2, 1.0F, false);
    if (UIManager::IsValid()) UIManager::I()->ShowSkipButton(Bind(this, &CareerStateMenuGotoPrologue::OnSkip));
}

// The button goes first, so a second tap cannot ask for the scene again. This leaves the menu by a
// scene change, not by Finish.
void CareerStateMenuGotoPrologue::OnSkip() {
    if (UIManager::IsValid()) UIManager::I()->HideSkipButton();
    if (const Ref<GameScene> scene = GameScene::I()) scene->RequestJumpScene(GameSceneType::CareerBoot);
}

void CareerStatePlayerLoad::OnEnter() {
    Finish(S::Next);
}

}  // namespace Korvex
