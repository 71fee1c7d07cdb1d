/*
 * Moves home through the event screens: the event list, the stages of one event, the confirmation
 * of one stage and then the jump into the match. Each state looks up its screen on entry, opens it
 * with callbacks that request the next state, and closes it on exit. The choice travels ahead of
 * the state change, from list to stages through SetParam and from stages to confirmation through
 * GlobalDataManager. It must therefore be stored before the request, because the next OnEnter
 * reads it.
 */
#include "src/outgame/social/events/HomeStateEvents.h"

#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/HomeEventDetailParam.h"
#include "src/data/storage/FileManager.h"
#include "src/game/scene/GameScene.h"
#include "src/outgame/home/HomeUIManager.h"
#include "src/outgame/social/events/UIHomeEventConfirm.h"
#include "src/outgame/social/events/UIHomeEventDetailList.h"
#include "src/outgame/social/events/UIHomeEventList.h"
#include "src/ui/dialogs/UIWebViewDialog.h"

namespace Korvex {

REGISTER_HOME_STATE(HomeStateEventList, EventList)
REGISTER_HOME_STATE(HomeStateEventDetailList, EventDetailList)
REGISTER_HOME_STATE(HomeStateEventConfirm, EventConfirm)

namespace {

constexpr const char* kEventPageCaption = "イベント詳細";

// Turns a request into nothing when there is no director, so the callbacks below need no check of
// their own.
void Request(const Ref<HomeDirector>& director, HomeDirector::State state) {
    if (director) director->RequestNext(state);
}

}  // namespace

void EventPageOpener::Open(const EventQuestStadiumModel& stadium) {
    // A dialog that is still held blocks a second one, so repeated taps on the info button open
    // one page.
    if (m_UIWebViewDialog) return;
    const Ref<HomeUIManager> screens = HomeUIManager::I();
    if (!screens) return;
    m_UIWebViewDialog = UIWebViewDialog::Instantiate(screens->Root2D());
    if (!m_UIWebViewDialog) return;
    m_UIWebViewDialog->Open(stadium.Url(), kEventPageCaption, WebViewModel::Layout::Event, Bind(this, [this] {
                                // Destroys the dialog's whole object and not just the component.
                                // Resetting the pointer afterwards is what lets the next Open pass
                                // the check at the top.
                                if (m_UIWebViewDialog) Destroy(Ref<SceneObject>(&m_UIWebViewDialog->Object()));
                                m_UIWebViewDialog = nullptr;
                            }));
}

void HomeStateEventList::OnEnter() {
    HomeStateBase::OnEnter();
    const Ref<UIHomeEventList> list = HomeUIManager::Find<UIHomeEventList>(HomeScreen::UIHomeEventList);
    if (!list) return;
    // The callbacks capture this copy of the director instead of the state itself, so they do not
    // reach through the state's members.
    const Ref<HomeDirector> director = m_director;
    const Ref<EventPageOpener> pages(&m_UIWebViewDialog);
    list->Open(
        [director](UIHomeEventList::AreaPtr, UIHomeEventList::StadiumPtr stadium,
                   UIHomeEventList::PositionPtr position) {
            if (const auto stages = HomeUIManager::Find<UIHomeEventDetailList>(HomeScreen::UIHomeEventDetailList)) {
                // Must come before the request: the stage state's OnEnter calls the Open that
                // takes only callbacks, which shows whatever selection SetParam left.
                stages->SetParam(std::move(stadium), std::move(position));
                // Makes the next screen play only the belt's UV animation instead of its full
                // entrance. The flag is set on the stage list, so this state's OnExit, which
                // resets the event list's own flag, does not undo it.
                stages->SetHeaderOnlyUVAnimation(true);
            }
            Request(director, HomeDirector::State::EventDetailList);
        },
        [pages](UIHomeEventList::StadiumPtr stadium) {
            if (pages && stadium) pages->Open(*stadium);
        },
        [director] { Request(director, HomeDirector::State::Main); });
}

void HomeStateEventList::OnExit() {
    if (const Ref<UIHomeEventList> list = HomeUIManager::Find<UIHomeEventList>(HomeScreen::UIHomeEventList)) {
        list->Close();
        // The flag holds for one visit: Open has already read it, and the reset makes a later
        // entry from the main menu play the full belt again.
        list->SetHeaderOnlyUVAnimation(false);
    }
    HomeStateBase::OnExit();
}

void HomeStateEventDetailList::OnEnter() {
    HomeStateBase::OnEnter();
    const Ref<UIHomeEventDetailList> stages =
        HomeUIManager::Find<UIHomeEventDetailList>(HomeScreen::UIHomeEventDetailList);
    if (!stages) return;
    const Ref<HomeDirector> director = m_director;
    const Ref<EventPageOpener> pages(&m_UIWebViewDialog);
    stages->Open(
        [director](UIHomeEventDetailList::StadiumPtr stadium, UIHomeEventDetailList::PositionPtr position,
                   UIHomeEventDetailList::StagePtr stage) {
            const Ref<GlobalDataManager> data = GlobalDataManager::I();
            if (!data) return;
            // The confirmation state reads the selected stage from here. Stage and position are
            // passed without std::move because the same pointers are moved into the return
            // parameter below.
            data->SetSelectedQuestStage(stage);
            data->SetSelectedQuestPosition(position);
            data->SetMiniGameReturnScene(GameSceneType::HomeLeague);
            // Keeps the event, position and stage together with the state to return to, so the
            // stage list can be named as the place to resume.
            auto param = std::make_shared<HomeEventDetailParam>();
            param->toState = HomeDirector::State::EventDetailList;
            param->SelectEqsm = std::move(stadium);
            param->SelectQpm = std::move(position);
            param->SelectQsm = std::move(stage);
            data->SetMiniGameReturnParam(std::move(param));
            // Drops a character selected for an earlier quest, so the new stage starts without
            // one.
            data->SetSelectedUserCharaInQuest(nullptr);
            Request(director, HomeDirector::State::EventConfirm);
        },
        [pages](UIHomeEventDetailList::StadiumPtr stadium) {
            if (pages && stadium) pages->Open(*stadium);
        },
        [director] {
            if (const auto list = HomeUIManager::Find<UIHomeEventList>(HomeScreen::UIHomeEventList)) {
                // Going back gets the same short belt animation as going forward, this time on the
                // event list.
                list->SetHeaderOnlyUVAnimation(true);
            }
            Request(director, HomeDirector::State::EventList);
        });
}

void HomeStateEventDetailList::OnExit() {
    if (const auto stages = HomeUIManager::Find<UIHomeEventDetailList>(HomeScreen::UIHomeEventDetailList)) {
        stages->Close();
        stages->SetHeaderOnlyUVAnimation(false);
    }
    HomeStateBase::OnExit();
}

void HomeStateEventConfirm::OnEnter() {
    HomeStateBase::OnEnter();
    const Ref<UIHomeEventConfirm> confirm = HomeUIManager::Find<UIHomeEventConfirm>(HomeScreen::UIHomeEventConfirm);
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    // Both are needed: the screen to open and the data that holds the chosen stage. Without
    // either, no callback is set.
    if (!confirm || !data) return;
    const Ref<HomeDirector> director = m_director;
    confirm->Open(data->SelectedQuestStage(), [director](UIHomeEventConfirm::Result result) {
        switch (result) {
            case UIHomeEventConfirm::Result::Back: Request(director, HomeDirector::State::EventDetailList); break;
            case UIHomeEventConfirm::Result::Decide: GoToQuest(); break;
        }
    });
}

void HomeStateEventConfirm::OnExit() {
    if (const auto confirm = HomeUIManager::Find<UIHomeEventConfirm>(HomeScreen::UIHomeEventConfirm)) confirm->Close();
    HomeStateBase::OnExit();
}

void HomeStateEventConfirm::GoToQuest() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    if (!data) return;
    if (const std::shared_ptr<QuestStageModel>& stage = data->SelectedQuestStage()) {
        // Only New changes, so replaying a cleared stage keeps its cleared mark. The pointer leads
        // to the stage inside the position's own list, so the row loses its new mark when the
        // stages are next shown.
        if (stage->clearState == QuestStageModel::Clear::New) stage->clearState = QuestStageModel::Clear::Progress;
    }
    // Both modes are set before the jump is requested, so they are in place whenever the scene
    // starts.
    FileManager::SetMainMode(MainGameMode::Quest);
    FileManager::SetIngameMode(InGameMode::Quest, false);
    if (const Ref<GameScene> scene = GameScene::I()) scene->RequestJumpScene(GameSceneType::InGameNormal);
}

}  // namespace Korvex
