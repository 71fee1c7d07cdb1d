/*
 * Places the graphic for the current situation and fades it in and out once. PlaySurprise picks
 * the placement from who bats and from the handedness of the batter or pitcher, then hands over to
 * FadeRoutine, which changes only the alpha of the root. Setup has to run first, because it finds
 * the player without which PlaySurprise does nothing.
 */
#include "src/match/input/pitching/parts/UIOPitchingPitcherAction.h"

#include "engine/widgets/Widget.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/ui/panel/KuiAnimationPlayer.h"

namespace Korvex {

REGISTER(UIOPitchingPitcherAction)

namespace {

// The flash takes about 0.65 seconds in all: 0.05 in, 0.3 held and 0.3 out.
constexpr float kFadeInSeconds = 0.05F;
constexpr float kHoldSeconds = 0.3F;
constexpr float kFadeOutSeconds = 0.3F;

/// Where the graphic stands, and how large, for each situation.
struct Placement {
    Vector3 position;
    float scale;
};
// Left-handed placements mirror x and keep the height. The graphic is half as large while the
// user's club bats.
constexpr Placement kBattingLeft{{-115, 230, 0}, 0.5F};
constexpr Placement kBatting{{115, 230, 0}, 0.5F};
constexpr Placement kPitchingLeft{{250, 265, 0}, 1};
constexpr Placement kPitching{{-250, 265, 0}, 1};

bool UserTeamBats() {
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    const std::shared_ptr<TeamInfo> team = data ? data->GetMyTeamInfo() : nullptr;
    const Ref<InGameScoreManager> score = InGameScoreManager::I();
    if (!team || !score) return false;
    const bool top = score->IsCurrentTop();
    // The away club bats in the top of an inning and the home club in the bottom. Missing team or
    // score data counts as not batting, which leads to the pitching placements.
    return (team->HomeOrAway() == HomeAway::HOME && !top) || (team->HomeOrAway() == HomeAway::AWAY && top);
}

}  // namespace

void UIOPitchingPitcherAction::Setup() {
    m_MyPitcherActionPlayer = GetComponent<KuiAnimationPlayer>();
    m_root = m_ManualRoot ? m_ManualRoot->GetComponent<Engine::Widget>() : nullptr;
    if (m_root) m_root->SetAlpha(0);
}

float UIOPitchingPitcherAction::RootAlpha() const {
    return m_root ? m_root->Alpha() : 0;
}

void UIOPitchingPitcherAction::PlaySurprise(Action /*onComplete*/) {
    if (!m_MyPitcherActionPlayer) return;
    Show();
    m_MyPitcherActionPlayer->StopAll();
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    Placement placement = kPitching;
    if (UserTeamBats()) {
        const Ref<GameCharacterController> batter = characters ? characters->CurrentBatterController() : nullptr;
        // A missing batter is treated as right-handed, and so is a missing pitcher below.
        placement = batter && batter->IsCurrentLeftHandBatting() ? kBattingLeft : kBatting;
    } else {
        const Ref<GameCharacterController> pitcher = characters ? characters->CurrentPitcherController() : nullptr;
        placement = pitcher && pitcher->IsCurrentLeftHandPitching() ? kPitchingLeft : kPitching;
    }
    // Only the root's first child is moved and scaled; the root itself keeps its place and carries
    // the alpha.
    if (m_ManualRoot && m_ManualRoot->ChildCount() > 0) {
        const Ref<SceneObject> graphic = m_ManualRoot->Child(0);
        graphic->SetLocalPosition(placement.position);
        graphic->SetLocalScale(Vector3(placement.scale, placement.scale, placement.scale));
    }
    // The routine waits a frame before its first step, so the alpha is cleared here to keep the
    // graphic from showing meanwhile at its new place.
    if (m_root) m_root->SetAlpha(0);
    m_Fade = StartRoutine(FadeRoutine());
}

Routine UIOPitchingPitcherAction::FadeRoutine() {
    co_await NextFrame();
    for (float elapsed = 0; elapsed < kFadeInSeconds; elapsed += Time::Delta()) {
        if (m_root) m_root->SetAlpha(Math::Lerp(0.0F, 1.0F, elapsed / kFadeInSeconds));
        co_await NextFrame();
    }
    // The loop stops short of full alpha: frames of 0.02 seconds give 0, 0.4 and 0.8, and then the
    // elapsed 0.06 ends it. This sets the exact value, as the last line does for the fade-out.
    if (m_root) m_root->SetAlpha(1);
    co_await Seconds(kHoldSeconds);
    for (float elapsed = 0; elapsed < kFadeOutSeconds; elapsed += Time::Delta()) {
        if (m_root) m_root->SetAlpha(Math::Lerp(1.0F, 0.0F, elapsed / kFadeOutSeconds));
        co_await NextFrame();
    }
    if (m_root) m_root->SetAlpha(0);
}

}  // namespace Korvex
