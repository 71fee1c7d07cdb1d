/*
 * Plays the studio introduction as one timed script and then returns to the scene below. The graph
 * has a single state; on entry it wires the skip button and starts `PlayOpeningRoutine` on the
 * director, which steps through effects, camera, reporter motions and commentary by waiting on
 * times, animator states and a completion flag. The end of the script and the skip button both go
 * through `GotoNext`, which stops whatever still runs on the director and starts the return.
 * Camera, reporter and screens are looked up through their singletons, and most steps are passed
 * over when one is absent.
 */
#include "src/outgame/title/opening/OpeningStartDirector.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/renderers/Renderer.h"
#include "generated/MessageId.h"
#include "src/audio/SoundManager.h"
#include "src/game/director/ModeGraph.h"
#include "src/game/director/RootBase.h"
#include "src/game/scene/GameScene.h"
#include "src/match/presentation/replay/InGameScreenShot.h"
#include "src/modes/tutorial/UIInGameTutorialButtonSkip.h"
#include "src/modes/tutorial/opening/OpeningMovieHelper.h"
#include "src/outgame/career/CareerMonthUIManager.h"
#include "src/outgame/career/UICareerMonthCommentary.h"
#include "src/outgame/title/opening/OpeningStartManagers.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(OpeningStartDirector)

namespace {

constexpr const char* kOpeningBundle = "Effects/ef-Opening";
constexpr const char* kMonitorChild = "3Dobjects/monitor2";
constexpr const char* kMonitorTexture = "monitor";
constexpr float kMusicStopFade = 0.1F;
constexpr float kMusicFade = 1;

Ref<OpeningStartCharaManager> Reporter() {
    return OpeningStartCharaManager::I();
}

}  // namespace

void OpeningStartDirector::Initialize() {
    DirectorBase::Initialize();
    AddState<OpeningStartStateIntro>(State::Intro, Ref<OpeningStartDirector>(this));
}

// The start event enters the one state, and no transition leads out of it: the introduction ends
// by a scene return in `GotoNext`.
void OpeningStartDirector::DefineGraph(Engine::Graph& graph) {
    ModeGraph<State, PlayDirectorOpeningStart>(graph).Entry(RootBase::kStartEvent, State::Intro).State(State::Intro);
}

// The base of the states.

OpeningStartStateBase::OpeningStartStateBase(Ref<OpeningStartDirector> director) : m_Director(std::move(director)) {
    // A first try at finding the window; `OnEnter` tries again in case the screens were not there
    // yet.
    Commentary();
}

// Keeps the window once it is found and looks it up again as long as it is not. The speaker is
// handed over in the same call that finds the window, so the reporter should have been created by
// then.
Ref<UICareerMonthCommentary> OpeningStartStateBase::Commentary() {
    if (!commentaryUi) {
        const Ref<CareerMonthUIManager> ui = CareerMonthUIManager::I();
        commentaryUi = ui ? ui->GetUI(CareerMonthUIType::Commentary).As<UICareerMonthCommentary>() : nullptr;
        if (commentaryUi && Reporter()) commentaryUi->SetAvatar(Reporter()->ReporterAvatar());
    }
    return commentaryUi;
}

Ref<SceneObject> OpeningStartStateBase::InstantiateEffect(const std::string& assetBundleName,
                                                          const std::string& assetName) {
    const Engine::AssetPtr effect = OpeningMovieHelper::LoadAsset<Engine::Asset>(assetBundleName, assetName, "prefab");
    const Ref<CareerMonthUIManager> ui = CareerMonthUIManager::I();
    if (!effect || !ResourceManager::IsValid()) return nullptr;
    const Ref<SceneObject> instance = ResourceManager::I()->Instantiate(effect);
    if (!instance) return nullptr;
    // Without the screens' manager the instance gets no parent. Its local transform is reset after
    // the parenting, so the effect sits at the parent's origin whatever offset the prefab was
    // saved with.
    instance->SetParent(ui ? ui->Root2D() : nullptr, Keep::LocalValues);
    instance->ResetLocalTransform();
    return instance;
}

void OpeningStartStateBase::RequestNextState(int state) {
    if (m_Director) m_Director->RequestNext(state);
}

// Names the following state first and then ends this one. The using-declaration in the class keeps
// the plain `Finish()` visible beside this overload.
void OpeningStartStateBase::Finish(int state) {
    RequestNextState(state);
    StateBase::Finish();
}

// The introduction.

void OpeningStartStateIntro::OnEnter() {
    Commentary();
    const Ref<CareerMonthUIManager> ui = CareerMonthUIManager::I();
    const Ref<KuiPanel> panel = ui ? ui->ShowUI(CareerMonthUIType::TutorialSkipButton) : nullptr;
    if (const Ref<UIInGameTutorialButtonSkip> skip = panel.As<UIInGameTutorialButtonSkip>()) {
        skip->SetOnSkip(Bind(this, &OpeningStartStateIntro::GotoNext));
    }
    PlayOpening();
}

void OpeningStartStateIntro::PlayOpening() {
    // The routine belongs to the director, not to this state, which is what lets `GotoNext` end it
    // with `StopAllRoutines`. It gets a `Ref` to the state so that it can notice when the state
    // has gone.
    if (m_Director) m_Director->StartRoutine(PlayOpeningRoutine(Ref<OpeningStartStateIntro>(this)));
}

// Static, with the state passed as `self`: the state may go away during any wait, so `self` is
// tested after a wait before it is used again. Singletons are likewise fetched anew after the
// first wait, not kept across it.
Routine OpeningStartStateIntro::PlayOpeningRoutine(Ref<OpeningStartStateIntro> self) {
    const Ref<SoundManager> sound = SoundManager::IsValid() ? SoundManager::I() : nullptr;
    if (sound) sound->StopBgm(kMusicStopFade);
    self->InstantiateEffect(kOpeningBundle, "ef-30101");
    if (sound) sound->PlaySe(SoundId::OpeningSE::Opning_NEWS);
    co_await Seconds(kNewsWait);

    if (!self) co_return;
    if (SoundManager::IsValid()) SoundManager::I()->PlayBgm(SoundId::BGM::CareerMain, false, kMusicFade);
    // The scene switched this camera's rendering off while it loaded. The move is put on its first
    // frame before rendering resumes, so no earlier pose is shown.
    if (const Ref<OpeningStartCameraManager> camera = OpeningStartCameraManager::I()) {
        camera->Play();
        camera->ResumeRendering();
    }
    self->InstantiateEffect(kOpeningBundle, "ef-30201");
    co_await Seconds(kStudioWait);

    if (!self) co_return;
    // Kept in a variable because this monitor has to be switched off when the stadium one replaces
    // it further down.
    const Ref<SceneObject> monitor = self->InstantiateEffect(kOpeningBundle, "ef-30112");
    co_await _PlayMotion(MotionType::Bow);

    if (!self) co_return;
    // Shared by the commentary's callback and the wait below. It lives on the heap, so a callback
    // that arrives after the routine was stopped still writes to valid memory. With no commentary
    // window it is set at once and the script goes on.
    auto done = std::make_shared<bool>(false);
    if (const Ref<UICareerMonthCommentary> commentary = self->Commentary()) {
        commentary->AddByMessageId(MessageId::OPENING_COMMENT_1, SoundId::Announcer::Opening_01);
        commentary->AddByMessageId(MessageId::OPENING_COMMENT_2, SoundId::Announcer::Opening_02);
        commentary->AddByMessageId(MessageId::OPENING_COMMENT_3, SoundId::Announcer::Opening_03);
        commentary->SetNewsText("");
        commentary->Play(Action([done] { *done = true; }));
    } else {
        *done = true;
    }
    co_await Until([done] { return *done; });

    if (!self) co_return;
    if (monitor) monitor->SetActive(false);
    self->InstantiateStadiumMonitorEffect();
    co_await _PlayMotion(MotionType::HandUp);
    co_await _PlayMotion(MotionType::HandDown);
    if (self) self->GotoNext();
}

// Triggers one motion and waits until it has ended. The `playing` test fetches the reporter's
// manager on each call, so it answers false once the manager has gone.
Routine OpeningStartStateIntro::_PlayMotion(MotionType motion) {
    const Ref<OpeningStartCharaManager> reporter = Reporter();
    if (!reporter) co_return;
    const auto playing = [motion] {
        const Ref<OpeningStartCharaManager> chara = Reporter();
        if (!chara) return false;
        switch (motion) {
            case MotionType::Bow: return chara->IsPlayingBow();
            case MotionType::HandUp: return chara->IsPlayingHandUp();
            case MotionType::HandDown: return chara->IsPlayingHandDown();
            default: return false;
        }
    };
    switch (motion) {
        case MotionType::Bow: reporter->PlayBow(); break;
        case MotionType::HandUp: reporter->PlayHandUp(); break;
        case MotionType::HandDown: reporter->PlayHandDown(); break;
        default: break;
    }
    // A trigger does not change the animator's state at once. Without this wait for the motion to
    // begin, the next one would find it "not playing" and pass immediately. The second condition
    // ends the wait if the reporter's manager disappears.
    co_await Until([playing] { return playing() || !Reporter(); });
    co_await Until([playing] { return !playing(); });
}

// Puts the picture for the field on the screen of the stadium monitor. If the child or the picture
// is missing, the effect is still returned with the texture it came with.
Ref<SceneObject> OpeningStartStateIntro::InstantiateStadiumMonitorEffect() {
    const Ref<SceneObject> effect = InstantiateEffect(kOpeningBundle, "ef-30115");
    const Ref<SceneObject> screen = effect ? effect->Find(kMonitorChild) : nullptr;
    if (!screen) return effect;
    const std::shared_ptr<Engine::Texture> picture =
        OpeningMovieHelper::LoadAsset<Engine::Texture>(OpeningMovieHelper::GetFieldEffectAssetBundleName(),
                                                       OpeningMovieHelper::GetFieldAssetName(kMonitorTexture), "png");
    if (!picture) return effect;
    for (const Ref<Engine::Renderer>& renderer : screen->GetComponentsInChildren<Engine::Renderer>(Inactive::Include)) {
        if (const std::shared_ptr<Engine::Material> material = renderer->SharedMaterial()) {
            // This changes the shared material, not a copy for this renderer, so other users of
            // the same material show the picture too.
            material->SetMainTexture(picture);
        }
    }
    return effect;
}

void OpeningStartStateIntro::GotoNext() {
    if (!m_Director) return;
    // Ends the script wherever it stands, so a skip in mid-comment cannot be followed by later
    // steps. The return routine must be started after this call, or it would be stopped along with
    // the script.
    m_Director->StopAllRoutines();
    m_Director->StartRoutine(ReturnRoutine(m_Director->Object().GetComponentInParent<GameScene>()));
}

// Needs only the scene, not the state. The capture is requested first and a frame passes before
// the return, so that the picture is of the screen as it was before the scene leaves; the scene is
// tested after that wait.
Routine OpeningStartStateIntro::ReturnRoutine(Ref<GameScene> scene) {
    if (const Ref<InGameScreenShot> shot = InGameScreenShot::I()) shot->Capture({});
    co_await NextFrame{};
    if (scene) scene->RequestReturnAddScene(nullptr, true);
}

}  // namespace Korvex
