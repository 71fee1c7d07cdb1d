/*
 * Drives the icon set's animations through a player that Initialize attaches to the object; until
 * then the play methods do nothing. SetPitchIcons looks up the current pitcher's courses and
 * passes one on-off flag per direction to the animation.
 */
#include "src/match/input/pitching/selectors/UIOPitchingPitchSelect.h"

#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIOPitchingPitchSelect)

void UIOPitchingPitchSelect::Initialize() {
    m_Player = KuiTools::AddFSMPlayer(Object());
}

void UIOPitchingPitchSelect::PlayAnimationIn() {
    if (m_Player) m_Player->Play("In");
}

void UIOPitchingPitchSelect::PlayAnimationDropinMode() {
    if (m_Player) m_Player->Play("Idle");
}

void UIOPitchingPitchSelect::PlayAnimationOut() {
    if (!m_Player) return;
    m_Player->Stop("Idle");
    m_Player->Play("Out");
}

void UIOPitchingPitchSelect::SetPitchIcons() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<GameCharacterController> pitcher = characters ? characters->CurrentPitcherController() : nullptr;
    if (!m_Player || !pitcher || !pitcher->MyData()) return;
    const auto courses = pitcher->MyData()->CoursesLegacy();
    // The numbers are clock hours that index the pitcher's course table, 0 being straight up, so
    // the six icons cover six of its twelve hours. A 0 at hour 7, for example, switches the
    // lower-left flag off.
    const std::pair<const char*, int> icons[] = {{"TypePitch_Right", 3},      {"TypePitch_Left", 9},
                                                 {"TypePitch_Up", 0},         {"TypePitch_Down", 6},
                                                 {"TypePitch_Lower_Left", 7}, {"TypePitch_Lower_Right", 5}};
    AnimationArgs args;
    for (const auto& [name, course] : icons) args.Add(name, IsEnableCourse(courses[static_cast<size_t>(course)]));
    m_Player->Play("TypePitch", args);
}

}  // namespace Korvex
