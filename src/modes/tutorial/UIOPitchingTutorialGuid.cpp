/*
 * Shows an animated guide and plays its clip through a player that is added to the guide's own
 * object.
 */
#include "src/modes/tutorial/UIOPitchingTutorialGuid.h"

#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIOPitchingTutorialGuid)

void UIOPitchingTutorialGuid::Initialize() {
    m_MyPlayer = KuiTools::AddFSMPlayer(Object());
}

void UIOPitchingTutorialGuid::SetActive(bool value) {
    Object().SetActive(value);
}

void UIOPitchingTutorialGuid::PlayTutorial(Action onComplete) {
    if (!m_MyPlayer) return;
    SetActive(true);
    AnimationArgs args;
    // The argument is added only for a callback that is set.
    if (onComplete) args.Add("oncomplete", std::move(onComplete));
    m_MyPlayer->Play("Main", args);
}

}  // namespace Korvex
