/*
 * Leads the player through receiving a card pack: pack data is requested, a dialog shows the pack
 * and closes, and a board then moves it into a free slot. Each of the first stages starts work
 * whose callback enters the next one. From the board on, control alternates with the tutorial
 * script, which is resumed and then answers with the end of a talk. With no pack or no board, a
 * routine gives the script the same three resumes, so it reaches its end either way.
 */
#include "src/modes/tutorial/match/TutorialGameStateCardPackGet.h"

#include "engine/render/Camera.h"
#include "src/audio/SoundManager.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/UserCardPackData.h"
#include "src/game/scene/GameScene.h"
#include "src/match/hud/InGameUI.h"
#include "src/match/hud/results/InGamePvpResultManager.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/modes/tutorial/TutorialEventManager.h"
#include "src/modes/tutorial/TutorialEventUIManager.h"
#include "src/modes/tutorial/match/TutorialPackScreens.h"
#include "src/net/api/battle/BattleResultMessages.h"
#include "src/net/api/cards/CardPackRequestManager.h"

namespace Korvex {

namespace {

constexpr float kMusicFade = 1.8F;

}  // namespace

TutorialGameStateCardPackGet::TutorialGameStateCardPackGet(Ref<TutorialGameDirector> director)
    : TutorialGameStatePlayingCommon(TutorialGameDirector::State::CardPackGet, std::move(director)) {}

// Starts again from the request even if the state was entered before. Exiting the old internal
// state first destroys a dialog left over from an interrupted close.
void TutorialGameStateCardPackGet::OnEnter() {
    if (SoundManager::IsValid()) SoundManager::I()->PlayBgm(TutorialGameDirector::TUTORIAL_BGM, false, kMusicFade);
    ActiveBgCamera(false);
    InternalStateExit(m_InternalState);
    m_InternalState = InternalState::Requesting;
    InternalStateEnter(InternalState::Requesting);
    TutorialGameStatePlayingCommon::OnEnter();
}

void TutorialGameStateCardPackGet::OnStay() {
    InternalStateUpdate(m_InternalState);
    TutorialGameStatePlayingCommon::OnStay();
}

void TutorialGameStateCardPackGet::OnExit() {
    ActiveBgCamera(false);
    TutorialGameStatePlayingCommon::OnExit();
}

// Switches the current match camera on or off, and does nothing when there is no controller or no
// camera.
void TutorialGameStateCardPackGet::ActiveBgCamera(bool active) {
    const Ref<InGameCameraController> camera = InGameCameraController::I();
    if (const Ref<Engine::Camera> current = camera ? camera->CurrentCamera() : nullptr) current->SetEnabled(active);
}

// The new state is stored before it is entered, because entering can change the state again at
// once. CloseGet without a dialog goes straight to SetScout, and a later store would overwrite
// that with CloseGet.
void TutorialGameStateCardPackGet::ChangeInternalState(InternalState next) {
    InternalStateExit(m_InternalState);
    m_InternalState = next;
    InternalStateEnter(next);
}

void TutorialGameStateCardPackGet::InternalStateEnter(InternalState state) {
    const Ref<TutorialGameStateCardPackGet> self(this);
    switch (state) {
        case InternalState::Requesting:
            CardPackRequestManager::RequestPackInfo(Action([self] {
                if (self) self->ChangeInternalState(InternalState::OpenGet);
            }));
            break;
        case InternalState::OpenGet:
            // A null result means there was nothing to show, and then the close callback cannot be
            // relied on to move the state forward.
            m_UICardPackGet = OpenPackGet(Action([self] {
                if (self) self->ChangeInternalState(InternalState::CloseGet);
            }));
            if (!m_UICardPackGet) {
                // With no pack there is nothing for the dialog to show.
                m_InternalState = InternalState::CloseGet;
                InternalStateEnter(InternalState::CloseGet);
            }
            break;
        case InternalState::CloseGet:
            if (m_UICardPackGet) {
                // The dialog is destroyed when this callback leaves CloseGet, not here, so its
                // closing can play to the end.
                const Action onClosed = [self] {
                    if (self) self->ChangeInternalState(InternalState::SetScout);
                };
                TutorialPackScreens::ClosePackGet(m_UICardPackGet, onClosed);
            } else {
                ChangeInternalState(InternalState::SetScout);
            }
            break;
        case InternalState::SetScout: OpenBoard(); break;
        default: break;
    }
}

void TutorialGameStateCardPackGet::InternalStateExit(InternalState state) {
    // CloseGet is the one state that leaves something to destroy. Leaving OpenGet must keep the
    // dialog, because CloseGet still needs it.
    if (state != InternalState::CloseGet) return;
    if (m_UICardPackGet) TutorialPackScreens::DestroyPackGet(m_UICardPackGet);
    m_UICardPackGet = nullptr;
}

Ref<UICardPackGet> TutorialGameStateCardPackGet::OpenPackGet(Action onClose) {
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const std::shared_ptr<UserCardPackData> packs = global ? global->GetUserCardPackData() : nullptr;
    // Shows the first pack of the user's list. An empty list, a pack without info or a missing HUD
    // all give nullptr, which the caller treats as no dialog.
    const CardPackModel* kind =
        packs && !packs->UserCardPacks().empty() ? packs->UserCardPacks().front().GetPackInfo() : nullptr;
    const Ref<InGameUI> hud = InGameUI::I();
    if (!kind || !hud) return nullptr;
    const Ref<GameScene> scene = GameScene::I();
    // The pack of the tutorial always finds its slot, so the refusal of an immediate opening cannot come.
    return TutorialPackScreens::OpenPackGet(Ref<SceneObject>(&hud->Object()), *kind,
                                            scene ? Ref<SceneObject>(&scene->Object()) : nullptr, std::move(onClose));
}

void TutorialGameStateCardPackGet::OpenBoard() {
    const Ref<InGameUI> hud = InGameUI::I();
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const std::shared_ptr<UserCardPackData> packs = global ? global->GetUserCardPackData() : nullptr;
    m_UICardPackSpGet = hud ? TutorialPackScreens::OpenBoard(Ref<SceneObject>(&hud->Object())) : nullptr;
    if (!m_UICardPackSpGet || !packs || packs->UserCardPacks().empty()) {
        // With no pack there is nothing to move into a slot; the script still gets its resumes.
        if (m_UICardPackSpGet) TutorialPackScreens::DestroyBoard(m_UICardPackSpGet);
        m_UICardPackSpGet = nullptr;
        HandOverWithoutPack();
        return;
    }
    const std::shared_ptr<BattlePvpResultBaseResponse>& result = InGamePvpResultManager::result();
    // A copy, since the callback runs after the board has opened and must not depend on the user's
    // list staying unchanged.
    const UserCardPackModel first = packs->UserCardPacks().front();
    const Ref<TutorialGameStateCardPackGet> self(this);
    TutorialPackScreens::OpenEmptyBoard(
        m_UICardPackSpGet, result ? result->userCardPacks : std::vector<UserCardPackModel>{}, [self, first] {
            if (self) self->PlayAnimGetCardPackToFreeSlot(first);
        });
}

// Moves the pack and then takes turns with the script. The end of the move resumes it, the end of
// its talk refreshes the scouts, and the refresh resumes it again. The end of that talk arms a
// callback that enables OK at the end of the following talk. OK then gives the third and last
// resume.
void TutorialGameStateCardPackGet::PlayAnimGetCardPackToFreeSlot(const UserCardPackModel& pack) {
    const Ref<UICardPackSpGet> board = m_UICardPackSpGet;
    if (!board) return;
    const Ref<TutorialGameStateCardPackGet> self(this);
    TutorialPackScreens::MoveToFreeSlot(board, pack, [self] {
        if (!self) return;
        self->ResumeThenAwaitTalk([self] {
            // The board is read again from the member, because it may have been closed while the
            // talk was running.
            const Ref<UICardPackSpGet> board = self ? self->m_UICardPackSpGet : nullptr;
            if (!board) return;
            const Action onOk = [self] {
                if (self) self->OnBoardOk();
            };
            TutorialPackScreens::RefreshScouts(board, onOk, [self] {
                if (!self) return;
                self->ResumeThenAwaitTalk([self] {
                    const Ref<TutorialEventUIManager> talk = TutorialEventUIManager::I();
                    const Action enable = [self] {
                        if (self && self->m_UICardPackSpGet) TutorialPackScreens::EnableOk(self->m_UICardPackSpGet);
                    };
                    if (talk) {
                        talk->SetOnEndTalkOnce(enable);
                    } else {
                        // Without a talk UI no end of talk would ever come, and the OK button
                        // would stay disabled.
                        enable();
                    }
                });
            });
        });
    });
}

void TutorialGameStateCardPackGet::OnBoardOk() {
    const Ref<UICardPackSpGet> board = m_UICardPackSpGet;
    // The pointer is cleared below, so a second OK finds no board and does not resume the script
    // twice.
    if (!board) return;
    TutorialPackScreens::CloseBoard(board);
    TutorialPackScreens::DestroyBoard(board);
    m_UICardPackSpGet = nullptr;
    if (TutorialEventManager::IsValid()) TutorialEventManager::I()->Resume();
}

// Resumes first and registers afterwards, so the callback belongs to what the script shows from
// then on. Without a talk UI it runs at once, which keeps the chain from stalling.
void TutorialGameStateCardPackGet::ResumeThenAwaitTalk(Action onTalkEnd) {
    if (TutorialEventManager::IsValid()) TutorialEventManager::I()->Resume();
    if (const Ref<TutorialEventUIManager> talk = TutorialEventUIManager::I()) {
        talk->SetOnEndTalkOnce(std::move(onTalkEnd));
    } else if (onTalkEnd) {
        onTalkEnd();
    }
}

void TutorialGameStateCardPackGet::HandOverWithoutPack() {
    // The director runs the wait, because the script may not have halted yet when the missing pack
    // is noticed.
    if (m_Director) m_Director->StartRoutine(HandOverRoutine(Ref<TutorialGameStateCardPackGet>(this)));
}

Routine TutorialGameStateCardPackGet::HandOverRoutine(Ref<TutorialGameStateCardPackGet> self) {
    // The first resume is the one that ends the pack's move, for which the script halts once it has opened.
    co_await Until([self] {
        // The wait also ends when the state is gone, the event manager is missing or the step has
        // been asked to end, so it cannot hang on a halt that will not come.
        const Ref<TutorialEventManager> tutorial = TutorialEventManager::I();
        return !self || !tutorial || tutorial->IsHalt() || self->IsRequestEndStep();
    });
    if (!self || self->IsRequestEndStep()) co_return;
    // The later resumes come where the board's moves would end: after the refresh, and in place of OK, which the
    // board enables at the end of the talk after the next.
    self->ResumeThenAwaitTalk(Action([self] {
        if (!self) return;
        self->ResumeThenAwaitTalk(Action([self] {
            const Ref<TutorialEventUIManager> talk = TutorialEventUIManager::I();
            if (!talk) {
                // Without a talk UI the nested callbacks run straight through, so the three
                // resumes follow one another: one from each ResumeThenAwaitTalk and the last one
                // here.
                if (TutorialEventManager::IsValid()) TutorialEventManager::I()->Resume();
                return;
            }
            talk->SetOnEndTalkOnce(Action([self] {
                if (self && TutorialEventManager::IsValid()) TutorialEventManager::I()->Resume();
            }));
        }));
    }));
}

}  // namespace Korvex
