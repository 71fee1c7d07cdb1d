/*
 * Plays chat messages as balloons that close themselves. PlayBalloon works out whether the
 * sender's side bats, then feeds a defense balloon and a VS balloon; a balloon that starts resets
 * one of two timers and raises the matching playing flag. OnPlayingUpdate advances the timers,
 * hides what has run out and lowers the flag, and AutoHide closes the whole panel once both flags
 * are down. Both kinds of balloon share these two timers, and the alpha of their roots decides
 * which kind is seen.
 */
#include "src/match/hud/chat/UIChatBalloon.h"

#include "engine/tween/ObjectTweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "src/core/time/TimeManager.h"
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/presentation/camera/InGameCameraController.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "src/match/teams/characters/InGameCharacterManager.h"
#include "src/ui/panel/KuiTools.h"

namespace Korvex {

REGISTER(UIChatBalloon)
REGISTER(UIChatBalloon::BalloonData)
REGISTER(UIChatBalloon::LayoutInfo)
REGISTER(UIChatBalloon::DefenseBalloonData)

namespace {

constexpr float kSlideInDistance = 300;
constexpr float kSlideInSeconds = 0.25F;
constexpr float kErrorStateDefenseY = -135;

// Without a match manager this reports the batting phase, so the batting layouts and balloons are
// used.
bool IsBattingPhase() {
    return !InGameManager::IsValid() || InGameManager::IsBattingPhase();
}

void SetRootAlpha(const Ref<SceneObject>& root, float alpha) {
    if (root) KuiTools::SetAlpha(root->GetComponent<Engine::Widget>(), alpha);
}

// A root that is null or carries no widget reads as fully opaque, so the test in OnPlayingUpdate
// does not take it for a hidden one.
float RootAlpha(const Ref<SceneObject>& root) {
    const Ref<Engine::Widget> widget = root ? root->GetComponent<Engine::Widget>() : nullptr;
    return widget ? widget->Alpha() : 1.0F;
}

}  // namespace

void UIChatBalloon::Initialize() {
    m_IsPlayingBatter = false;
    m_IsPlayingPitcher = false;
    m_isErrorState = false;
    KuiTools::SetActive(m_RootBallon, false);
    KuiTools::SetActive(m_RootDefense, false);
    Hide();
}

void UIChatBalloon::Show() {
    KuiPanel::Show();
}

// The timers are left as they stand, since every play call sets its timer back to 0 before it
// raises the flag.
void UIChatBalloon::Hide() {
    m_IsPlayingBatter = false;
    m_IsPlayingPitcher = false;
    m_BatterTweener.Kill();
    m_PitcherTweener.Kill();
    // All four are hidden whatever the phase is now, because a balloon may have been put up in the
    // other phase.
    for (BalloonData* data :
         {&m_BattingBatterBalloon, &m_BattingPitcherBalloon, &m_PitchingBatterBalloon, &m_PitchingPitcherBalloon}) {
        HideVS(*data);
    }
    HideDefense(m_DefenseAwayData);
    HideDefense(m_DefenseHomeData);
    KuiTools::SetActive(m_RootBallon, false);
    KuiTools::SetActive(m_RootDefense, false);
    KuiPanel::Hide();
}

UIChatBalloon::BalloonData& UIChatBalloon::VSSlot(bool isBattingPhase, BatterOrPitcher bop) {
    if (isBattingPhase) return bop == BatterOrPitcher::Batter ? m_BattingBatterBalloon : m_BattingPitcherBalloon;
    return bop == BatterOrPitcher::Batter ? m_PitchingBatterBalloon : m_PitchingPitcherBalloon;
}

// A message.

void UIChatBalloon::PlayBalloon(HomeAway homeAway, BalloonType type, const std::string& text) {
    // Away bats in the top half and home in the bottom half: a HOME message in the top half goes
    // to the pitcher slot, the same message in the bottom half to the batter slot. Without a score
    // manager the half counts as the top.
    const bool isTop = !InGameScoreManager::IsValid() || InGameScoreManager::I()->IsCurrentTop();
    const bool isBatting = (homeAway == HomeAway::AWAY && isTop) || (homeAway == HomeAway::HOME && !isTop);
    PlayDefenseBalloon(homeAway, type, text);
    PlayVSBalloon(isBatting ? BatterOrPitcher::Batter : BatterOrPitcher::Pitcher, type, text);
    // Sets the alphas at once, so that the right kind of balloon shows before the next update
    // runs.
    ApplyRootAlpha();
}

void UIChatBalloon::PlayDefenseBalloon(HomeAway homeOrAway, BalloonType type, const std::string& text) {
    Show();
    KuiTools::SetActive(m_RootDefense, true);
    const Ref<GlobalDataManager> global = GlobalDataManager::I();
    const HomeAway side = homeOrAway == HomeAway::HOME ? HomeAway::HOME : HomeAway::AWAY;
    std::shared_ptr<TeamInfo> team;
    std::string userName;
    if (global) {
        team = global->GetTeamInfo(side);
        // The side's owner: the user when his team plays on it, else the opponent.
        const bool isMine = global->GetMyTeamIndex() == static_cast<int>(side);
        if (isMine && global->User()) userName = global->User()->name;
        if (!isMine && global->TargetUser()) userName = global->TargetUser()->name;
    }
    if (side == HomeAway::HOME) {
        SetupDefenseBalloon(m_DefenseHomeData, team, side, userName, type, text);
        // HOME runs on the batter timer and AWAY on the pitcher timer, whoever bats. While HOME
        // fields, its defense balloon is thus timed by the batter timer and its VS balloon by the
        // pitcher timer. Hideballoon relies on the same pairing, so change both together.
        m_BatterAnimTimer = 0;
        m_IsPlayingBatter = true;
    } else {
        SetupDefenseBalloon(m_DefenseAwayData, team, side, userName, type, text);
        m_PitcherAnimTimer = 0;
        m_IsPlayingPitcher = true;
    }
}

void UIChatBalloon::SetupDefenseBalloon(DefenseBalloonData& data, const std::shared_ptr<TeamInfo>& team, HomeAway side,
                                        const std::string& userName, BalloonType type, const std::string& text) {
    if (!team) return;  // the slot still counts as up
    KuiTools::SetActive(data.Root, true);
    KuiTools::SetLabelText(data.Name, userName);
    if (data.TeamLogo)
        data.TeamLogo->SetMainTexture(InGameUI::GetCommonTextureLogo2D(side, Logo2DSizeType::Primary_256));
    KuiTools::SetLabelText(data.Text, text);
    // The style's value is the index of its sprite. Exactly one sprite is turned on, or none if
    // the value lies outside the list.
    for (size_t i = 0; i < data.Balloons.size(); ++i) {
        KuiTools::SetActive(data.Balloons[i], static_cast<int>(i) == static_cast<int>(type));
    }
    PlayDefenseBalloonAnimaton(data);
}

void UIChatBalloon::PlayDefenseBalloonAnimaton(DefenseBalloonData& data) {
    if (!data.Anchor || !data.Root) return;
    const Vector3 anchor = data.Anchor->Position();
    // Scales the slide distance to the panel's size on screen: at a world scale of 0.01 it is 3
    // units. An anchor at x = 2 then starts its balloon at 5 and one at x = -2 at -5, so each
    // slides in from its own outer side.
    const float offset = kSlideInDistance * Object().WorldScale().x;
    Vector3 start = data.Root->Position();
    start.x = anchor.x >= 0 ? anchor.x + offset : anchor.x - offset;
    data.Root->SetPosition(start);
    Engine::Tweens::MoveX(data.Root, anchor.x, kSlideInSeconds);
}

void UIChatBalloon::PlayVSBalloon(BatterOrPitcher bop, BalloonType type, const std::string& text) {
    Show();
    KuiTools::SetActive(m_RootBallon, true);
    // Under this camera no VS balloon starts, and this call leaves the slot's timer and flag
    // alone. A defense balloon started just before still runs its time.
    if (InGameCameraController::IsValid() && InGameCameraController::I()->IsCurrentFly()) return;
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    const int index = GetLayout(bop, characters ? characters->CurrentBatterController() : nullptr,
                                characters ? characters->CurrentPitcherController() : nullptr);
    const bool batting = IsBattingPhase();
    const std::vector<LayoutInfo>& layouts = batting ? m_LayoutBattingInfos : m_LayoutPitchingInfos;
    BalloonData& data = VSSlot(batting, bop);
    // An index outside the configured list gives an empty layout: SetBaloonData then leaves the
    // balloon where it is and removes any flip.
    const LayoutInfo layout = index >= 0 && static_cast<size_t>(index) < layouts.size() ? layouts[index] : LayoutInfo{};
    SetBaloonData(data, layout, type, text);
    PlayAnimation(bop, data, layout.flip);
}

int UIChatBalloon::GetLayout(BatterOrPitcher bop, const Ref<GameCharacterController>& batter,
                             const Ref<GameCharacterController>& pitcher) const {
    return GetLayout(bop, batter && batter->IsCurrentLeftHandBatting(), pitcher && pitcher->IsCurrentLeftHandPitching(),
                     IsBattingPhase());
}

// While batting, only the batter's hand counts, even for the pitcher's balloon. While pitching,
// the batter's balloon depends on both hands, and the index names read pitcher first: a
// left-handed pitcher against a right-handed batter gives LeftToRight, 3. The pitcher's own
// balloon then depends on his hand alone. The values index two separate lists, so the same number
// means different places in each phase.
int UIChatBalloon::GetLayout(BatterOrPitcher bop, bool batterIsLeft, bool pitcherIsLeft, bool isBattingPhase) {
    const bool forBatter = bop == BatterOrPitcher::Batter;
    if (isBattingPhase) {
        if (forBatter) return batterIsLeft ? Index_Batter_B_Left : Index_Batter_B_Right;
        return batterIsLeft ? Index_Batter_P_Left : Index_Batter_P_Right;
    }
    if (forBatter) {
        if (!pitcherIsLeft) return batterIsLeft ? Index_Pitching_B_RightToLeft : Index_Pitching_B_RightToRight;
        return batterIsLeft ? Index_Pitching_B_LeftToLeft : Index_Pitching_B_LeftToRight;
    }
    return pitcherIsLeft ? Index_Pitching_P_Left : Index_Pitching_P_Right;
}

void UIChatBalloon::SetBaloonData(BalloonData& data, const LayoutInfo& layout, BalloonType, const std::string& text) {
    // The VS balloons have one style.
    KuiTools::SetActive(data.Root, true);
    KuiTools::SetLabelText(data.Text, text);
    if (data.Root && layout.pos) data.Root->SetLocalPosition(layout.pos->LocalPosition());
    if (data.Balloon) data.Balloon->SetFlip(layout.flip);
}

// Grows the balloon from zero height to full height. The display timer starts at the same moment,
// so the grow-in is part of the display time and not added to it.
void UIChatBalloon::PlayAnimation(BatterOrPitcher bop, BalloonData& data, Engine::Flip) {
    Engine::Tween& tweener = bop == BatterOrPitcher::Batter ? m_BatterTweener : m_PitcherTweener;
    if (bop == BatterOrPitcher::Batter) {
        m_BatterAnimTimer = 0;
        m_IsPlayingBatter = true;
    } else {
        m_PitcherAnimTimer = 0;
        m_IsPlayingPitcher = true;
    }
    if (!data.Root) return;
    // A newer message can arrive while the last one is still growing; without the kill two tweens
    // would drive the same scale.
    tweener.Kill();
    data.Root->SetLocalScale({1, 0, 1});
    tweener = Engine::Tweens::ScaleY(data.Root, 1, m_BalloonInAnimTime);
}

// Hiding.

void UIChatBalloon::HideVS(BalloonData& data) {
    KuiTools::SetActive(data.Root, false);
}

void UIChatBalloon::HideDefense(DefenseBalloonData& data) {
    KuiTools::SetActive(data.Root, false);
}

// Hides the slot's balloon of both phases, as the phase may have changed since the message
// appeared. The flag stays up, and lowering it is left to the caller.
void UIChatBalloon::Hideballoon(BatterOrPitcher bop) {
    if (bop == BatterOrPitcher::Batter) {
        HideVS(m_BattingBatterBalloon);
        HideVS(m_PitchingBatterBalloon);
        HideDefense(m_DefenseHomeData);
    } else {
        HideVS(m_BattingPitcherBalloon);
        HideVS(m_PitchingPitcherBalloon);
        HideDefense(m_DefenseAwayData);
    }
}

// Closes the panel only when neither slot is playing, so a caller has to lower its own flag first.
// If the batter's message ends while the pitcher's still runs, the panel stays open.
void UIChatBalloon::AutoHide() {
    if (!m_IsPlayingBatter && !m_IsPlayingPitcher) Hide();
}

// Each frame.

bool UIChatBalloon::IsCommonInformationShown() const {
    return InGameUI::IsValid() && InGameUI::I()->IsShowUI(InGameUI::UIType::CommonInformation);
}

// Switches by alpha and not by active state, so the unseen kind keeps its position and animation
// and can take over in the middle of a message.
void UIChatBalloon::ApplyRootAlpha() {
    const bool common = IsCommonInformationShown();
    SetRootAlpha(m_RootBallon, common ? 1.0F : 0.0F);
    SetRootAlpha(m_RootDefense, common ? 0.0F : 1.0F);
}

void UIChatBalloon::OnPlayingUpdate() {
    // The root that should be seen is transparent only if the information panel has opened or
    // closed since the last change, so the alphas are rewritten just then.
    if (RootAlpha(IsCommonInformationShown() ? m_RootBallon : m_RootDefense) <= 0) ApplyRootAlpha();
    const float delta = TimeManager::DeltaTime3D();
    if (m_IsPlayingBatter) {
        m_BatterAnimTimer += delta;
        if (m_BatterAnimTimer >= m_AnimationTime) {
            Hideballoon(BatterOrPitcher::Batter);
            m_IsPlayingBatter = false;
            AutoHide();
        }
    }
    if (m_IsPlayingPitcher) {
        m_PitcherAnimTimer += delta;
        if (m_PitcherAnimTimer >= m_AnimationTime) {
            Hideballoon(BatterOrPitcher::Pitcher);
            m_IsPlayingPitcher = false;
            AutoHide();
        }
    }
    // Set again on each update, so SetErrorState needs only to store its flag and the move follows
    // here.
    if (m_RootDefense) m_RootDefense->SetLocalPosition({0, m_isErrorState ? kErrorStateDefenseY : 0.0F, 0});
}

}  // namespace Korvex
