/*
 * Moves the ball mark along with the pitched ball and plays the timing animation on it.
 * PlayBallTween stores the two end points, and UpdateBallTween, called repeatedly, places the mark
 * between them by the ball's own progress. Hiding is an offset on the mark's position, so
 * SetPosition, Show and Hide all have to agree on the hidden flag.
 */
#include "src/match/input/pitching/parts/UIOPitchingBallAnimation.h"

#include "src/data/state/ConfigInfo.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/ball/pitch/PitchingBallBehaviour.h"
#include "src/match/characters/pitcher/PitcherControllerSkelton.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIOPitchingBallAnimation)

namespace {

/// The mark's size for a result outside the table.
constexpr int kDefaultBallSize = 16;

// The ball is looked up afresh on each call, so the tween follows whichever pitcher is current.
Ref<PitchingBallBehaviour> PitchedBall() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<PitcherControllerSkelton> pitcher =
        characters ? characters->CurrentPitcherController().As<PitcherControllerSkelton>() : nullptr;
    return pitcher ? pitcher->Ball() : nullptr;
}

}  // namespace

void UIOPitchingBallAnimation::Initialize() {
    // Show calls this too, so the flag keeps the player from being added twice.
    if (m_IsInitialized) return;
    m_IsInitialized = true;
    if (m_RootAdjIcon) m_PlayerAdjIcon = KuiTools::AddFSMPlayer(m_RootAdjIcon);
    if (const Ref<GlobalDataManager> data = GlobalDataManager::I()) {
        if (const GameParameterConfigData* row =
                data->GetGameParameterConfigData(ConfigInfo::ConfigParameter::Pitching_TimingResultBallSize)) {
            // A copy is kept, so the sizes no longer depend on the table afterwards.
            m_ConfigTimingResultSize = *row;
        }
    }
    // The icon is switched on for good and then hidden by its offset alone; the flag starts out
    // false, so this Hide does take effect.
    if (m_RootAdjIcon) m_RootAdjIcon->SetActive(true);
    KuiObject::Show();
    Hide();
}

void UIOPitchingBallAnimation::Show() {
    Initialize();
    if (!m_isHide) return;
    m_isHide = false;
    if (m_RootAdjIcon) m_RootAdjIcon->SetPosition(m_RootAdjIcon->Position() - Vector3(0, HIDE_OFS_Y, 0));
}

void UIOPitchingBallAnimation::Hide() {
    // The offset must be applied only once per change of state: a mark at y 3 goes to 10003 and
    // back to 3, while a second lift would leave it at 10003 after Show.
    if (m_isHide) return;
    m_isHide = true;
    if (m_RootAdjIcon) m_RootAdjIcon->SetPosition(m_RootAdjIcon->Position() + Vector3(0, HIDE_OFS_Y, 0));
}

void UIOPitchingBallAnimation::SetPosition(const Vector3& position) {
    if (!m_RootAdjIcon) return;
    // A hidden mark takes its new place with the offset included, so that Show, which subtracts
    // it, lands exactly on the given position.
    m_RootAdjIcon->SetPosition(m_isHide ? position + Vector3(0, HIDE_OFS_Y, 0) : position);
}

void UIOPitchingBallAnimation::PlayBallTween(PitchType /*type*/, const Vector3& vInit, const Vector3& vEnd) {
    SetPosition(vInit);
    m_InitPosition = vInit;
    m_FinalPosition = vEnd;
    // The tween has no end of its own; it goes on placing the mark until StopAnimation clears this
    // flag.
    m_IsPlayBallTween = true;
}

void UIOPitchingBallAnimation::UpdateBallTween() {
    if (!m_IsPlayBallTween) return;
    const Ref<PitchingBallBehaviour> ball = PitchedBall();
    float t = 0;
    if (ball && ball->IsEnabledBallAnimation(0, t)) SetPosition(Vector3::Lerp(m_InitPosition, m_FinalPosition, t));
}

void UIOPitchingBallAnimation::StopAnimation() {
    m_IsPlayBallTween = false;
    if (m_PlayerAdjIcon) m_PlayerAdjIcon->StopAll();
}

void UIOPitchingBallAnimation::PlayAdjustAnimation(PitchingTimingResult result, Action oncomplete) {
    Show();
    // A miss is shown as Bad, in both the result and the size handed to the animation.
    const PitchingTimingResult r = result == PitchingTimingResult::Miss ? PitchingTimingResult::Bad : result;
    if (!m_PlayerAdjIcon) return;
    AnimationArgs args;
    args.Add("result", static_cast<int>(r));
    args.Add("size", GetTimingResultBallSize(r));
    args.Add("oncomplete", std::move(oncomplete));
    m_PlayerAdjIcon->Play("Main", args);
}

int UIOPitchingBallAnimation::GetTimingResultBallSize(PitchingTimingResult result) const {
    // Without a configured row, the listed results take their sizes from a default-constructed
    // one; kDefaultBallSize serves only results outside the cases.
    const GameParameterConfigData row = m_ConfigTimingResultSize.value_or(GameParameterConfigData());
    switch (result) {
        case PitchingTimingResult::Perfect: return Math::RoundToInt(row.param1);
        case PitchingTimingResult::Great: return Math::RoundToInt(row.param2);
        case PitchingTimingResult::Nice: return Math::RoundToInt(row.param3);
        case PitchingTimingResult::Bad:
        case PitchingTimingResult::Miss: return Math::RoundToInt(row.param4);
        default: return kDefaultBallSize;
    }
}

}  // namespace Korvex
