/*
 * Announces a tutorial step and then counts its successes on a row of small balls. PlayOrder sets
 * the titles, clears the count and chains "In", "In2" and the balls' staggered entrance, each
 * started by the end of the one before. After that, AddSuccess and SetSuccess change
 * m_SuccessCount and redraw the balls from it. The length of m_ObjNormaBallSmall is the goal, so
 * the number of balls in that list decides when the step counts as full.
 */
#include "src/modes/tutorial/UIInGameTutorialOrder.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Widget.h"
#include "src/audio/SoundManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiTools.h"
#include "src/ui/tween/TweenUtils.h"

namespace Korvex {

REGISTER(UIInGameTutorialOrder)

namespace {

/// The delays of the three balls' entrance after "In2".
constexpr std::array<float, 3> kNormaInDelays{0, 0.15F, 0.3F};
constexpr float kNormaFadeSeconds = 0.1F;
constexpr float kNormaScaleSeconds = 0.15F;

// A template because the callers pass ids of different types, from SoundId::InGame and
// SoundId::Quest.
template <class Id>
void PlaySe(Id id) {
    if (const Ref<SoundManager> sound = SoundManager::I()) sound->PlaySe(id, 1, false);
}

// The result is used as an index into both title lists, so their order must match TitleTextType.
// Pitching has one title whatever the step.
UIInGameTutorialOrder::TitleTextType TitleOf(UIInGameTutorialOrder::TutorialType type,
                                             UIInGameTutorialOrder::StepType step) {
    using Title = UIInGameTutorialOrder::TitleTextType;
    switch (type) {
        case UIInGameTutorialOrder::TutorialType::Batting:
            return step == UIInGameTutorialOrder::StepType::Step2 ? Title::B_Step2 : Title::B_Step1;
        case UIInGameTutorialOrder::TutorialType::Pitching: return Title::P_Step1;
        default: return Title::B_Step1;
    }
}

// An index outside the list hides every object in it.
void ShowOnly(const std::vector<Ref<SceneObject>>& objects, int index) {
    for (int i = 0; i < std::ssize(objects); ++i) KuiTools::SetActive(objects[static_cast<size_t>(i)], i == index);
}

}  // namespace

void UIInGameTutorialOrder::Initialize() {
    m_Player = KuiTools::AddFSMPlayer(Object());
}

void UIInGameTutorialOrder::Show() {
    KuiPanel::Show();
}

void UIInGameTutorialOrder::Hide() {
    KuiPanel::Hide();
}

void UIInGameTutorialOrder::SetupOrder(TutorialType type, StepType step) {
    const int title = static_cast<int>(TitleOf(type, step));
    ShowOnly(m_ObjTitleTextLarge, title);
    ShowOnly(m_ObjTitleTextSmall, title);
    ShowOnly(m_ObjStepLarge, static_cast<int>(step));
    ShowOnly(m_ObjStepSmall, static_cast<int>(step));
}

void UIInGameTutorialOrder::PlayOrder(TutorialType type, StepType step, Action onComplete, bool right) {
    SetupOrder(type, step);
    ResetSuccess();
    PlaySe(SoundId::InGame::Title_Playball);
    if (m_Player) {
        // Only the third ball carries onComplete, as it finishes last: the scalings end 0.15, 0.3
        // and 0.45 seconds after "In2".
        auto afterIn2 = Bind(this, [this, onComplete] {
            PlayNormaInAnimation(0, kNormaInDelays[0], {});
            PlayNormaInAnimation(1, kNormaInDelays[1], {});
            PlayNormaInAnimation(2, kNormaInDelays[2], onComplete);
        });
        auto afterIn = Bind(this, [this, afterIn2] {
            if (m_Player) m_Player->Play("In2", KuiTools::Hash("oncomplete", Action(afterIn2)));
        });
        m_Player->Play("In", KuiTools::Hash("oncomplete", Action(afterIn)));
    }
    if (m_HeaderRoot) {
        // Only x changes; the header keeps its own height and depth.
        Vector3 local = m_HeaderRoot->LocalPosition();
        local.x = right ? HEADER_RIGHT_X : HEADER_LEFT_X;
        m_HeaderRoot->SetLocalPosition(local);
    }
}

bool UIInGameTutorialOrder::IsSuccessMax() const {
    // With three balls this turns true at the third success and stays true beyond it. An empty
    // list counts as full at once.
    return m_SuccessCount >= std::ssize(m_ObjNormaBallSmall);
}

void UIInGameTutorialOrder::ResetSuccess() {
    KuiTools::SetActiveList(m_ObjNormaBallSmall, false);
    m_SuccessCount = 0;
}

// Sets the count without sound or effect. It is not clamped: a count above the list's size shows
// all the balls, and a negative one shows none.
void UIInGameTutorialOrder::SetSuccess(int count) {
    m_SuccessCount = count;
    UpdateNorma(count);
}

void UIInGameTutorialOrder::AddSuccess() {
    ++m_SuccessCount;
    UpdateNorma(m_SuccessCount);
    // The success that fills the row only shows its ball. Of three, the first two also play the
    // sound and the effect.
    if (IsSuccessMax()) return;
    PlaySe(SoundId::InGame::Pitching_UI_Great);
    if (const Ref<InGameUI> ui = InGameUI::I()) ui->ShowUI(InGameUI::UIType::TutorialEffect);
}

void UIInGameTutorialOrder::UpdateNorma(int count) {
    for (int i = 0; i < std::ssize(m_ObjNormaBallSmall); ++i) {
        // A count of 2 shows balls 0 and 1 and hides the rest, so lowering the count works too.
        KuiTools::SetActive(m_ObjNormaBallSmall[static_cast<size_t>(i)], i < count);
    }
}

void UIInGameTutorialOrder::PlayNormaInAnimation(int index, float delay, Action onComplete) {
    const Ref<Engine::Widget> widget = KuiTools::GetFromList(&m_WidgetNormaBallSmall, index);
    const Ref<SceneObject> ball = KuiTools::GetFromList(&m_ObjNormaBallSmall, index);
    if (widget) {
        // The sound hangs on the fade, so a ball without a widget comes in silently.
        TweenUtils::DOAlpha(widget, 1, kNormaFadeSeconds).SetEase(Engine::Ease::OutCubic).SetDelay(delay).OnStart([] {
            PlaySe(SoundId::Quest::Tuto_Holl);
        });
    }
    if (ball) {
        TweenUtils::DOScaleFrom(ball, m_startScale, m_endScale, kNormaScaleSeconds)
            .SetDelay(delay)
            .OnComplete(std::move(onComplete));
    } else if (onComplete) {
        // With no ball to scale, completion is reported at once, without the delay, so the caller
        // is not left waiting.
        onComplete();
    }
}

}  // namespace Korvex
