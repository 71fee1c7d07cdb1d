/*
 * Drives the challenge scene as a set of states, each doing its work in OnEnter. Init opens the
 * interface and moves on to Top, the root screen; the other states show an extra screen, a notice
 * or the achievements, or leave the scene. States do not call each other: they ask
 * ChallengeManager to change, return to the root or go back. Slow steps pass a callback that makes
 * this request when they finish.
 */
#include "src/outgame/social/challenges/ChallengeDirector.h"

#include "src/game/scene/GameScene.h"
#include "src/outgame/social/challenges/ChallengeManager.h"
#include "src/outgame/social/challenges/ChallengeRequestManager.h"
#include "src/outgame/social/challenges/ChallengeScene.h"
#include "src/outgame/social/challenges/ChallengeUIManager.h"
#include "src/platform/host/NetworkNative.h"
#include "src/ui/dialogs/UIDialog.h"

namespace Korvex {

REGISTER(ChallengeDirector)

namespace {

using State = ChallengeDirector::State;

constexpr const char* kPresentNotice = "報酬はプレゼントボックスに送られました";

Ref<ChallengeManager> Manager() {
    return ChallengeManager::I();
}

}  // namespace

void ChallengeDirector::Initialize() {
    DirectorBase::Initialize();
    // Each state object is made once here and serves every later entry, so anything kept in its
    // fields would last from one visit to the next.
    AddState(State::Init, std::make_shared<ChallengeStateInit>());
    AddState(State::Top, std::make_shared<ChallengeStateTop>());
    AddState(State::ChallengingInfo, std::make_shared<ChallengeStateChallengingInfo>());
    AddState(State::ChallengeAcceptIncentivePopup, std::make_shared<ChallengeStateChallengeAcceptIncentivePopup>());
    AddState(State::AchievementLogin, std::make_shared<ChallengeStateAchievementLogin>());
    AddState(State::Close, std::make_shared<ChallengeStateClose>());
}

// The states look the director up through the scene while they are being constructed. m_director
// stays null if there is no scene yet or if its director is of another type.
ChallengeStateBase::ChallengeStateBase() {
    const Ref<GameScene> scene = GameScene::I();
    m_director = scene ? Ref<ChallengeDirector>(dynamic_cast<ChallengeDirector*>(scene->SceneDirector().Get()))
                       : Ref<ChallengeDirector>();
}

void ChallengeStateInit::OnEnter() {
    const Ref<ChallengeUIManager> ui = ChallengeUIManager::I();
    if (!ui) return;
    ui->Open([] {
        // Top is entered only after the interface reports that it has opened, since its OnEnter
        // draws at once.
        if (const Ref<ChallengeManager> manager = Manager()) manager->ForceChangeRootState(State::Top);
    });
}

void ChallengeStateTop::OnEnter() {
    const Ref<ChallengeUIManager> ui = ChallengeUIManager::I();
    if (!ui) return;
    // Clears away what other states left on screen before Top is shown and drawn.
    ui->HideAllUIRemoveTarget(State::Top);
    ui->ShowUI(State::Top);
    ui->Draw(State::Top);
}

void ChallengeStateChallengingInfo::OnEnter() {
    const Ref<ChallengeUIManager> ui = ChallengeUIManager::I();
    if (!ui) return;
    // Nothing is hidden here, unlike in Top, so the info appears together with what is already on
    // screen.
    ui->ShowUI(State::ChallengingInfo);
    ui->Draw(State::ChallengingInfo);
}

void ChallengeStateChallengeAcceptIncentivePopup::OnEnter() {
    const Ref<ChallengeManager> manager = Manager();
    if (!manager) return;
    const auto& cache = manager->ChallengeData();
    const Ref<ChallengeUIManager> ui = ChallengeUIManager::I();
    const Ref<UIDialog> dialog = ui ? ui->dialog() : nullptr;
    // Only a reward sent to the present box needs the notice. Any other grant type, missing data
    // or a missing dialog goes straight back to the root, so the flow does not stop in this state.
    if (!cache || cache->acceptIncentiveGrantType() != ChallengeCacheData::GrantType::Present || !dialog) {
        manager->ReturnRootState();
        return;
    }
    dialog->Open("", kPresentNotice, UIDialog::Type::Ok, [](UIDialog::Result) {
        if (const Ref<ChallengeManager> current = Manager()) current->ReturnRootState();
    });
}

void ChallengeStateAchievementLogin::OnEnter() {
    const Ref<ChallengeManager> manager = Manager();
    if (!manager) return;
    // A list that is already loaded is shown at once; otherwise it is requested first and shown
    // from the reply.
    if (manager->AchievementData().HasAchievementNativeList()) {
        ShowAchievements();
        return;
    }
    const Ref<ChallengeRequestManager> requests = ChallengeRequestManager::I();
    if (!requests) return;
    requests->RequestAchievementNativeList([] { ShowAchievements(); });
}

void ChallengeStateAchievementLogin::ShowAchievements() {
    NetworkNative::GoGooglePlayGamesSignInAndShowAchievement();
    // The state asks to go back right after starting the Google Play Games call and does not look
    // at its outcome.
    if (const Ref<ChallengeManager> manager = Manager()) manager->RequestBackState();
}

void ChallengeStateClose::OnEnter() {
    Finish();
}

void ChallengeStateClose::OnFinish() {
    // The scene is left from the close callback, so the interface finishes closing before it goes.
    if (const Ref<ChallengeUIManager> ui = ChallengeUIManager::I()) ui->Close([] { ChallengeScene::ReturnScene(); });
}

}  // namespace Korvex
