/*
 * Switches the course icons on or off to match the current pitcher's course table. Both Show and
 * Draw refresh the icons before handing over to the base class, so a change of pitcher is picked
 * up at the next of either call.
 */
#include "src/match/input/pitching/views/UIOSimplePitchViewer.h"

#include "engine/widgets/Sprite.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

REGISTER(UIOSimplePitchViewer)

void UIOSimplePitchViewer::Show() {
    SetupHaveIcons();
    KuiObject::Show();
}

void UIOSimplePitchViewer::Draw() {
    SetupHaveIcons();
    KuiObject::Draw();
}

void UIOSimplePitchViewer::SetupHaveIcons() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<GameCharacterController> pitcher = characters ? characters->CurrentPitcherController() : nullptr;
    // With no pitcher or no data the icons stay as they were.
    if (!pitcher || !pitcher->MyData()) return;
    const auto courses = pitcher->MyData()->CoursesLegacy();
    // Icon i stands for course i, so the order in the layout matters. The loop ends with the
    // shorter list, and empty slots are skipped. Courses 3, 0, 2 show icons 0 and 2 and hide icon
    // 1.
    for (size_t i = 0; i < m_SprCourses.size() && i < courses.size(); ++i) {
        if (m_SprCourses[i]) m_SprCourses[i]->Object().SetActive(courses[i] > 0);
    }
}

}  // namespace Korvex
