/*
 * Runs the career's end report as four states in a fixed line: intro, record, result and outro.
 * Each state fetches its screens by type from the UI manager and starts them with callbacks, so
 * the end of one animation begins the next. The cards and figures come from the stored
 * end-of-career response, with the scene data supplying the card from before. Record and result
 * advance through a small step machine that takes one skip per step. The outro plays the closing
 * comments, shows the experience gain, then stores the new user and jumps to the career menu.
 */
#include "src/outgame/career/report/CareerMonthDirector.h"

#include "engine/animation/Animator.h"
#include "engine/tween/ObjectTweens.h"
#include "generated/MessageId.h"
#include "src/audio/SoundManager.h"
#include "src/data/records/CardRecords.h"
#include "src/data/records/CareerRecords.h"
#include "src/data/records/CareerSceneData.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/game/director/ModeGraph.h"
#include "src/game/director/RootBase.h"
#include "src/game/scene/GameScene.h"
#include "src/net/api/quest/CareerMessages.h"
#include "src/outgame/career/CareerDataManager.h"
#include "src/outgame/career/CareerMonthUIManager.h"
#include "src/outgame/career/UICareerMonthCommentary.h"
#include "src/outgame/career/report/CareerMonthCharaManager.h"
#include "src/outgame/career/report/ReportEffects.h"
#include "src/outgame/career/report/UICareerMonthNext.h"
#include "src/outgame/career/report/UICareerMonthPlayerHeader.h"
#include "src/outgame/career/report/UICareerMonthRecord.h"
#include "src/outgame/career/report/UICareerMonthResult.h"
#include "src/outgame/career/report/UICareerMonthTotalRecord.h"
#include "src/outgame/common/profile/UIUserExperience.h"
#include "src/ui/overlays/UIManager.h"

namespace Korvex {

REGISTER(CareerMonthDirector)

namespace {

using UIType = CareerMonthUIType;

Ref<CareerMonthUIManager> Screens() {
    return CareerMonthUIManager::I();
}

// Fetches a screen without showing it, which suits screens an earlier state has already opened;
// ShowScreen also shows it. Both give null without a UI manager.
template <class T>
Ref<T> Screen(UIType type) {
    const Ref<CareerMonthUIManager> ui = Screens();
    return ui ? ui->GetUI(type).As<T>() : nullptr;
}

template <class T>
Ref<T> ShowScreen(UIType type) {
    const Ref<CareerMonthUIManager> ui = Screens();
    return ui ? ui->ShowUI<T>(type) : nullptr;
}

void HideScreen(UIType type) {
    if (const Ref<CareerMonthUIManager> ui = Screens()) ui->HideUI(type);
}

// Null without a data manager or a stored response, so callers check it before reading any field.
std::shared_ptr<CareerEndCareerResponse> EndResponse() {
    return CareerDataManager::IsValid() ? CareerDataManager::I()->CareerResultResponse() : nullptr;
}

Ref<CareerMonthCameraManager> Camera() {
    return CareerMonthCameraManager::I();
}

void ShowSkip(Action onPush) {
    if (UIManager::IsValid()) UIManager::I()->ShowSkipButton(std::move(onPush));
}

void HideSkip() {
    if (UIManager::IsValid()) UIManager::I()->HideSkipButton();
}

}  // namespace

void CareerMonthDirector::Initialize() {
    DirectorBase::Initialize();
    const Ref<CareerMonthDirector> self(this);
    AddState<CareerMonthStateIntro>(State::Intro, self);
    AddState<CareerMonthStateRecord>(State::Record, self);
    AddState<CareerMonthStateResult>(State::Result, self);
    AddState<CareerMonthStateOutro>(State::Outro, self);
}

// The states form a single line with no way back. Outro has no successor, because it leaves by a
// scene jump.
void CareerMonthDirector::DefineGraph(Engine::Graph& graph) {
    ModeGraph<State, PlayDirectorCareerMonth>(graph)
        .Entry(RootBase::kStartEvent, State::Intro)
        .State(State::Intro, {State::Record})
        .State(State::Record, {State::Result})
        .State(State::Result, {State::Outro})
        .State(State::Outro);
}

// The base of the states.

CareerMonthStateBase::CareerMonthStateBase(Ref<CareerMonthDirector> director) : m_Director(std::move(director)) {
    commentaryUi = Screen<UICareerMonthCommentary>(UIType::Commentary);
}

// The state travels as a plain int, cast from CareerMonthDirector::State by the callers.
void CareerMonthStateBase::RequestNextState(int state) {
    if (m_Director) m_Director->RequestNext(state);
}

// The successor is requested before the base class ends this state, so the request is already in
// place by then.
void CareerMonthStateBase::Finish(int state) {
    RequestNextState(state);
    StateBase::Finish();
}

CardPtr CareerMonthStateBase::BeforeChara() {
    const Ref<CareerDataManager> data = CareerDataManager::IsValid() ? CareerDataManager::I() : nullptr;
    // The conditional makes a temporary pointer, and binding it to this reference keeps it alive
    // until the function returns.
    const std::shared_ptr<CareerSceneData>& scene = data ? data->SceneData() : nullptr;
    if (scene && scene->Chara) return scene->Chara;
    // Without the career's own record the card after the career stands for itself.
    return AfterChara();
}

CardPtr CareerMonthStateBase::AfterChara() {
    const std::shared_ptr<CareerEndCareerResponse> response = EndResponse();
    return response ? response->charaAfter : nullptr;
}

// Level 4 before and 5 after is a level up; 5 and 5 is not. When BeforeChara falls back to the
// card after the career, both levels are the same and this is false.
bool CareerMonthStateBase::IsLevelUp() {
    const CardPtr before = BeforeChara();
    const CardPtr after = AfterChara();
    return before && after && before->level < after->level;
}

// The intro.

const Vector3 CareerMonthStateIntro::EFFECT_POSITION{-39, -256, 0};
const Vector3 CareerMonthStateIntro::EFFECT_SCALE{0.8F, 0.8F, 0.8F};

void CareerMonthStateIntro::OnEnter() {
    // The constructor may have run before the screen was available, so it is looked up once more.
    if (!commentaryUi) commentaryUi = Screen<UICareerMonthCommentary>(UIType::Commentary);
    const Ref<CareerMonthCharaManager> chara = CareerMonthCharaManager::I();
    if (chara && chara->Avatar()) chara->Avatar()->Idle();
    const Ref<CareerMonthUIManager> ui = Screens();
    // Kept because StartPan later moves and shrinks the same effect.
    m_EffectCache = ReportEffects::Show(ReportEffects::Kind::Clear, ui ? ui->Root2D() : nullptr);
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::Career::CareerResult_Logo);
    // The logo stays alone for kLogoSeconds; the pan and the skip button start after that.
    Engine::Tweens::DelayedCall(kLogoSeconds, Bind(this, &CareerMonthStateIntro::StartPan));
}

void CareerMonthStateIntro::StartPan() {
    const Ref<CareerMonthCharaManager> chara = CareerMonthCharaManager::I();
    // The reporter was built with her animator at speed 0, so she stands frozen until this line.
    if (chara && chara->ReporterAnimator()) chara->ReporterAnimator()->SetSpeed(1);
    if (const Ref<CareerMonthCameraManager> camera = Camera()) {
        camera->PlayAnimation(CareerMonthCameraManager::AnimationType::Front);
    }
    ShowSkip(Bind(this, &CareerMonthStateIntro::Skip));
    m_isSkip = false;
    if (m_EffectCache) {
        // Both tweens run on unscaled time, so a changed game time scale does not slow the logo's
        // move.
        Engine::Tweens::LocalMove(m_EffectCache, EFFECT_POSITION, kLogoMoveSeconds).SetUnscaled();
        Engine::Tweens::Scale(m_EffectCache, EFFECT_SCALE, kLogoMoveSeconds).SetUnscaled();
    }
    // The pan's end is timed by kPanSeconds, not read from the camera's clip; a change in the
    // clip's length needs a matching change there.
    Engine::Tweens::DelayedCall(kPanSeconds, Bind(this, &CareerMonthStateIntro::OnAfterPan));
}

// Takes the skip button away before the comments begin. Without a commentary screen the report
// goes straight on; otherwise the end of the comments calls GotoNext.
void CareerMonthStateIntro::OnAfterPan() {
    HideSkip();
    if (!commentaryUi) {
        GotoNext();
        return;
    }
    commentaryUi->AddByMessageId(MessageId::CAREER_MONTH_INTRO_COMMENT_1, SoundId::Announcer::Career_end_01);
    commentaryUi->SetName("アナウンサー");
    commentaryUi->Play(Bind(this, &CareerMonthStateIntro::GotoNext));
}

void CareerMonthStateIntro::GotoNext() {
    // Both ways out of the intro pass here, so the logo shown on entry is hidden in either case.
    ReportEffects::Hide(ReportEffects::Kind::Clear);
    Finish(static_cast<int>(CareerMonthDirector::State::Record));
}

// The record.

Ref<UICareerMonthRecord> CareerMonthStateRecord::GetRecordUI(int /*position*/) const {
    // The position is ignored: one record screen serves them all.
    return Screen<UICareerMonthRecord>(UIType::Record);
}

// Prepares a chain of callbacks, header then record then total, and starts it beside the camera
// move. A missing screen is stepped over so that the rest still plays.
void CareerMonthStateRecord::OnEnter() {
    const std::shared_ptr<CareerEndCareerResponse> response = EndResponse();
    const CardPtr before = BeforeChara();
    const CardPtr after = AfterChara();
    const bool levelUp = IsLevelUp();
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const std::shared_ptr<UserCareerModel> career = global ? global->UserCareer() : nullptr;
    // The user's career record decides the position first, then the current position on the card
    // after the career, and 0 if neither is there.
    const int position = career                              ? static_cast<int>(career->position)
                         : after && after->CurrentPosition() ? static_cast<int>(*after->CurrentPosition())
                                                             : 0;
    m_recordUi = GetRecordUI(position);
    m_nextUi = ShowScreen<UICareerMonthNext>(UIType::Next);
    m_headerUi = ShowScreen<UICareerMonthPlayerHeader>(UIType::PlayerHeader);
    m_totalUi = ShowScreen<UICareerMonthTotalRecord>(UIType::TotalRecord);
    if (m_nextUi) m_nextUi->SetOnClickNext(Bind(this, &CareerMonthStateRecord::Skip));
    ShowScreen<UICareerMonthRecord>(UIType::Record);

    // Local copies let the callbacks hold the screens themselves and not reach through this state.
    const Ref<UICareerMonthRecord> record = m_recordUi;
    const Ref<UICareerMonthTotalRecord> total = m_totalUi;
    const auto playTotal = [total, before, after, response, levelUp] {
        if (total)
            total->PlayRecord(before, after, response ? response->resultRank : std::vector<ResultRankModel>{}, levelUp,
                              {});
    };
    // Without a record screen or a result in the response, the total starts at once, so the chain
    // does not stop here.
    const auto playRecord = [record, response, playTotal] {
        if (record && response && response->result) {
            record->Play(*response->result, response->resultRank, playTotal);
        } else {
            playTotal();
        }
    };
    if (m_headerUi) {
        m_headerUi->Play(after, playRecord);
    } else {
        playRecord();
    }
    if (const Ref<CareerMonthUIManager> ui = Screens()) ui->SceneCaptureFade();
    if (const Ref<CareerMonthCameraManager> camera = Camera()) {
        camera->PlayAnimation(CareerMonthCameraManager::AnimationType::Record);
    }
    // Clears a skip left from earlier, so that it cannot cut the camera move short.
    m_isSkip = false;
    m_step = Step::Camera;
}

// Moves from camera to animation to finish, at most one step per call. The flag is cleared at the
// end of each pass, so one press is used once: a press during the camera move ends that move,
// another ends the animations, and a further one in the finish step leaves.
void CareerMonthStateRecord::OnStay() {
    if (m_step == Step::Camera) {
        const Ref<CareerMonthCameraManager> camera = Camera();
        if (m_isSkip && camera) camera->SkipAnimation();
        // Without a camera there is nothing to wait for, and the step passes at once.
        if (!camera || !camera->IsPlayingAnimation()) m_step = Step::Animation;
    } else if (m_step == Step::Animation) {
        if (m_isSkip) {
            if (m_headerUi) m_headerUi->Skip();
            if (m_recordUi) m_recordUi->Skip();
            if (m_totalUi) m_totalUi->Skip();
        }
        // The screens play one after another, so all of them are asked; the step ends when none is
        // playing.
        const bool playing = (m_headerUi && m_headerUi->IsPlaying()) || (m_recordUi && m_recordUi->IsPlaying()) ||
                             (m_totalUi && m_totalUi->IsPlaying());
        if (!playing) m_step = Step::Finish;
    } else if (m_step == Step::Finish && m_isSkip) {
        m_isSkip = false;
        GotoNext();
        return;
    }
    m_isSkip = false;
}

void CareerMonthStateRecord::GotoNext() {
    Finish(static_cast<int>(CareerMonthDirector::State::Result));
}

// The button's callback is removed so that it no longer leads to a state that has ended. The next
// button, header and total stay open, because the result state goes on using them.
void CareerMonthStateRecord::OnExit() {
    if (m_nextUi) m_nextUi->SetOnClickNext(nullptr);
    HideScreen(UIType::Record);
}

// The result.

void CareerMonthStateResult::OnEnter() {
    const CardPtr before = BeforeChara();
    const CardPtr after = AfterChara();
    const bool levelUp = IsLevelUp();
    if (const Ref<UICareerMonthNext> next = Screen<UICareerMonthNext>(UIType::Next)) {
        // The button is the one opened by the record state, which cleared its own callback on
        // leaving.
        next->SetOnClickNext(Bind(this, &CareerMonthStateResult::Skip));
    }
    m_totalUi = Screen<UICareerMonthTotalRecord>(UIType::TotalRecord);
    m_resultUi = ShowScreen<UICareerMonthResult>(UIType::Result);
    const Ref<UICareerMonthResult> result = m_resultUi;
    const auto playResult = [result, before, after, levelUp] {
        if (result) result->Play(before, after, levelUp, {});
    };
    const Ref<CareerMonthCharaManager> chara = CareerMonthCharaManager::I();
    if (m_totalUi) {
        // The total plays first and starts the result screen through the callback. The avatar may
        // be null if the player was not built.
        m_totalUi->PlayResult(chara ? chara->Avatar() : nullptr, levelUp, playResult);
    } else {
        playResult();
    }
    m_isSkip = false;
    m_step = Step::Animation;
}

// Works like the record's steps without the camera: one press ends the animations, and a new press
// after they have stopped leaves.
void CareerMonthStateResult::OnStay() {
    if (m_step == Step::Animation) {
        if (m_isSkip) {
            if (m_totalUi) m_totalUi->Skip();
            if (m_resultUi) m_resultUi->Skip();
        }
        const bool playing = (m_totalUi && m_totalUi->IsPlaying()) || (m_resultUi && m_resultUi->IsPlaying());
        if (!playing) m_step = Step::Finish;
    } else if (m_step == Step::Finish && m_isSkip) {
        m_isSkip = false;
        GotoNext();
        return;
    }
    m_isSkip = false;
}

void CareerMonthStateResult::GotoNext() {
    // Closes the screens the record state left open together with this state's own, so the outro
    // starts without them.
    for (const UIType type : {UIType::Next, UIType::PlayerHeader, UIType::TotalRecord, UIType::Result}) {
        HideScreen(type);
    }
    Finish(static_cast<int>(CareerMonthDirector::State::Outro));
}

// The outro.

void CareerMonthStateOutro::OnEnter() {
    if (const Ref<CareerMonthCameraManager> camera = Camera()) {
        // The speed applies to the last move played, the record move, which the next line asks for
        // again.
        camera->SetPlayBack(true);
        camera->PlayAnimation(CareerMonthCameraManager::AnimationType::Record);
    }
    if (!commentaryUi) commentaryUi = Screen<UICareerMonthCommentary>(UIType::Commentary);
    // Without a commentary screen no skip button is shown, and the report goes straight to the
    // experience screen.
    if (!commentaryUi) {
        GoToNext();
        return;
    }
    commentaryUi->SetNewsText(kNewsText);
    commentaryUi->Show();
    // Both comments are queued before Play, in the order they are to be read.
    commentaryUi->AddByMessageId(MessageId::CAREER_MONTH_INTRO_COMMENT_2);
    commentaryUi->AddByMessageId(MessageId::CAREER_MONTH_INTRO_COMMENT_3);
    ShowSkip(Bind(this, &CareerMonthStateOutro::NextToEnd));
    // The comments can end by themselves or through the skip button; both ways hide the button
    // before going on.
    commentaryUi->Play(Bind(this, [this] {
        HideSkip();
        GoToNext();
    }));
}

void CareerMonthStateOutro::NextToEnd() {
    HideSkip();
    GoToNext();
}

// Shows the experience gain if it can, then leaves. The stored user is replaced in the callback
// and not earlier, because the experience screen needs the old user as its starting point.
void CareerMonthStateOutro::GoToNext() {
    const std::shared_ptr<CareerEndCareerResponse> response = EndResponse();
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const Ref<GameScene> scene = m_Director ? m_Director->Object().GetComponentInParent<GameScene>() : nullptr;
    const auto leave = [response, scene] {
        // Looked up when the callback runs, since the experience screen may delay it well past
        // this method's end.
        const Ref<GlobalDataManager> data = GlobalDataManager::I();
        if (data && response && response->user) data->SetUser(response->user);
        if (scene) scene->RequestJumpScene(GameSceneType::CareerMenu);
    };
    const Ref<UIUserExperience> experience = ShowScreen<UIUserExperience>(UIType::Experience);
    // With no screen or either user missing there is no gain to show, so the jump follows
    // directly. The callback makes its own checks and keeps the stored user if the response has
    // none.
    if (!experience || !global || !global->User() || !response || !response->user) {
        leave();
        return;
    }
    experience->Play(*global->User(), *response->user, leave);
}

}  // namespace Korvex
