/*
 * Drives the course display's animations through one player created in Initialize, so the Play
 * methods do nothing before that. The entering and waiting animations first refresh the rank icons
 * from the current pitcher and pass on flags for the courses he can throw. The leaving and
 * selecting animations switch the object off when they complete, and the methods that may follow
 * them switch it on again before playing.
 */
#include "src/match/input/pitching/views/UIOPitchingCourseViewer.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "src/data/teams/PlayerInfo.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/ui/panel/KuiAnimationPlayer.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIOPitchingCourseViewer)
REGISTER_AS(UIOPitchingCourseViewer::PitchParts, "UIOPitchingCourseViewer.PitchParts")

namespace {

// Gives null when the manager, the pitcher or his data is missing; callers test this single result
// instead of the whole chain.
std::shared_ptr<PlayerInfo> CurrentPitcherData() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const Ref<GameCharacterController> pitcher = characters ? characters->CurrentPitcherController() : nullptr;
    return pitcher ? pitcher->MyData() : nullptr;
}

/// The six course flags of the course viewer's animations, from the pitcher's course table.
void AddCourseFlags(AnimationArgs& args, const PlayerInfo& player) {
    // The flags read fixed slots up to index 9, so the table needs at least ten entries. An entry
    // above 0 enables its flag: a 4 in slot 3 turns on "TypePitch_Right", a 0 turns it off.
    const auto courses = player.CoursesLegacy();
    const std::pair<const char*, int> flags[] = {{"TypePitch_Up", 0},          {"TypePitch_Right", 3},
                                                 {"TypePitch_Lower_Right", 5}, {"TypePitch_Down", 6},
                                                 {"TypePitch_Lower_Left", 7},  {"TypePitch_Left", 9}};
    for (const auto& [name, course] : flags) {
        args.Add(name, UIOPitchingCourseViewer::CheckEnableCourse(courses[static_cast<size_t>(course)]));
    }
}

}  // namespace

void UIOPitchingCourseViewer::Initialize() {
    m_MyPlayer = KuiTools::AddFSMPlayer(Object());
}

// Without a current pitcher the icons keep what they showed before.
void UIOPitchingCourseViewer::UpdatePitchView() {
    const std::shared_ptr<PlayerInfo> player = CurrentPitcherData();
    if (!player) return;
    UpdatePitchViewInternal(m_LeftParts, player->GetBreakingLevelRank(PitchUIDirection::Left));
    UpdatePitchViewInternal(m_LeftDownParts, player->GetBreakingLevelRank(PitchUIDirection::LeftDown));
    UpdatePitchViewInternal(m_DownParts, player->GetBreakingLevelRank(PitchUIDirection::Down));
    UpdatePitchViewInternal(m_RightDownParts, player->GetBreakingLevelRank(PitchUIDirection::RightDown));
    UpdatePitchViewInternal(m_RightParts, player->GetBreakingLevelRank(PitchUIDirection::Right));
}

void UIOPitchingCourseViewer::UpdatePitchViewInternal(const PitchParts& parts, Baseball::Rank rank) {
    if (parts.SprRank) parts.SprRank->SetSpriteName(KuiTools::GetRankIconSpriteName(rank));
}

// Needs both a pitcher and the animation player before it stops anything, so a failed call leaves
// the running animation alone. It does not activate the object itself.
void UIOPitchingCourseViewer::PlayWaitIdle() {
    const std::shared_ptr<PlayerInfo> player = CurrentPitcherData();
    if (!player || !m_MyPlayer) return;
    UpdatePitchView();
    m_MyPlayer->StopAll();
    AnimationArgs args;
    AddCourseFlags(args, *player);
    m_MyPlayer->Play("WaitIdle", args);
}

// Running animations are stopped before the new one starts, so an unfinished "Out" does not go on
// beside "In". If there is no current pitcher, nothing is played and onComplete is not called.
void UIOPitchingCourseViewer::PlayIn(Action onComplete) {
    if (!m_MyPlayer) return;
    m_MyPlayer->StopAll();
    UpdatePitchView();
    PlayInInternal(std::move(onComplete));
}

void UIOPitchingCourseViewer::PlayInInternal(Action onComplete) {
    const std::shared_ptr<PlayerInfo> player = CurrentPitcherData();
    if (!player || !m_MyPlayer) return;
    Show();
    AnimationArgs args;
    args.Add("oncomplete", std::move(onComplete));
    AddCourseFlags(args, *player);
    m_MyPlayer->Play("In", args);
}

void UIOPitchingCourseViewer::PlayOut() {
    if (!m_MyPlayer) return;
    m_MyPlayer->StopAll();
    AnimationArgs args;
    // The object is switched off in the completion callback rather than here, because doing it at
    // once would hide the animation.
    args.Add("oncomplete", Action(Bind(this, [this] { SetActive(false); })));
    m_MyPlayer->Play("Out", args);
}

void UIOPitchingCourseViewer::PlaySelect(int direction, Action onComplete) {
    if (!m_MyPlayer) return;
    SetActive(true);
    AnimationArgs args;
    args.Add("direction", direction);
    // The viewer is hidden before the caller's callback runs, so a callback that shows it again
    // has the last word. An empty onComplete is allowed.
    args.Add("oncomplete", Action(Bind(this, [this, onComplete] {
                 SetActive(false);
                 if (onComplete) onComplete();
             })));
    m_MyPlayer->Play("CouseSelect", args);
}

void UIOPitchingCourseViewer::PlaySwipe(float swipeAngle) {
    if (!m_MyPlayer) return;
    SetActive(true);
    AnimationArgs args;
    args.Add("SwipeAngle", swipeAngle);
    m_MyPlayer->Play("SwipeSelect", args);
}

void UIOPitchingCourseViewer::PlaySoulEffect(int value) {
    if (!m_MyPlayer) return;
    SetActive(true);
    AnimationArgs args;
    // The animation receives the number as text: 12 is passed as "12".
    args.Add("Value", std::to_string(value));
    m_MyPlayer->Play("SoulDown", args);
}

}  // namespace Korvex
