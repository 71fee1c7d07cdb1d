/*
 * Shows the reward for experience gained, and after a rank-up a second note about the pitchers'
 * recovery, followed by a list supplied through a hook. Open fills and shows a dialog, and Close
 * starts its way out. For a rank-up, the first dialog stays behind the note until the note has
 * finished, then plays its own closing animation. Each dialog calls its completion callback and
 * then destroys its object, so an instance serves for one showing.
 */
#include "src/ui/widgets/rewards/UIExperienceIncentiveDialog.h"

#include "engine/widgets/Label.h"
#include "src/core/text/MessageManager.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/platform/resources/ResourceManager.h"
#include "src/ui/animation/DialogAnimationHelper.h"
#include "src/ui/widgets/bundles/AppUITexture.h"
#include "src/ui/widgets/rewards/UIUserIncentiveItem.h"

namespace Korvex {

REGISTER(UIExperienceIncentiveDialog, UIExperienceIncentivePicherRecoverDialog)

namespace {

constexpr const char* kCapsuleBundle = "UI/Other/OxygenCapsule";
constexpr const char* kCapsuleAsset = "oxygen_capsule";

// Creates a dialog from its template under the root and clears its local transform, so that it
// sits exactly on its parent. Null when there is no resource manager or the template yields
// nothing.
template <class T>
Ref<T> MakeUnder(Ref<SceneObject> root, const char* name) {
    if (!ResourceManager::IsValid()) return nullptr;
    const Ref<T> made = ResourceManager::I()->Instantiate<T>(IO::Category::UI, name, root);
    if (!made) return nullptr;
    made->Object().SetLocalPosition(Vector3::Zero);
    made->Object().SetLocalRotation(Quaternion::Identity);
    made->Object().SetLocalScale({1, 1, 1});
    return made;
}

// The follow-up runs even without an animation helper; otherwise a dialog lacking one would never
// reach its callback and its destruction.
void PlayBackThen(const Ref<DialogAnimationHelper>& helper, Action then) {
    if (helper) {
        helper->PlayBack(false, std::move(then));
    } else if (then) {
        then();
    }
}

}  // namespace

// The reward.

Ref<UIExperienceIncentiveDialog> UIExperienceIncentiveDialog::Instantiate(Ref<SceneObject> root) {
    return MakeUnder<UIExperienceIncentiveDialog>(root, kTemplate);
}

std::optional<UserIncentiveModel> UIExperienceIncentiveDialog::GetIncentive(int prevExperience, int nowExperience) {
    if (!GlobalDataManager::IsValid()) return std::nullopt;
    std::optional<UserIncentiveModel> reward;
    for (const LevelUpExperienceModel& row : GlobalDataManager::I()->LevelUpExperienceList()) {
        const auto experience = static_cast<int64_t>(row.experience);
        // The lower end is excluded and the upper included, so a threshold is paid once, in the
        // gain that reaches it. With thresholds 100, 200 and 300, going from 100 to 250 matches
        // 200 alone, and a following gain to 300 matches 300.
        if (!(prevExperience < experience && experience <= nowExperience)) continue;
        if (!reward) {
            reward = UserIncentiveModel{};
            // A rank without an incentive still yields a reward, so the dialog opens for it; an
            // empty result means that no threshold was crossed.
            if (row.incentive) {
                reward->itemType = row.incentive->itemType;
                reward->itemId = row.incentive->itemId;
            }
        }
        // Several ranks in one gain show as one reward of the first rank's kind with the counts added.
        if (row.incentive) reward->itemNum += row.incentive->itemNum;
    }
    return reward;
}

void UIExperienceIncentiveDialog::Open(int prevExperience, int nowExperience, Action onComplete) {
    const std::optional<UserIncentiveModel> reward = GetIncentive(prevExperience, nowExperience);
    if (!reward) {
        // With nothing to show, the caller still gets its callback and the unused dialog removes
        // itself, so callers need not test for a reward first.
        if (onComplete) onComplete();
        Destroy(Object());
        return;
    }
    if (IsShow()) return;
    Open(UIIncentiveDialogHelper::IncentiveType::RankUp, *reward, std::move(onComplete));
}

void UIExperienceIncentiveDialog::Open(UIIncentiveDialogHelper::IncentiveType type, const UserIncentiveModel& incentive,
                                       Action onComplete) {
    Show();
    m_onComplete = std::move(onComplete);
    // Kept for Close, which decides by it whether the recovery note follows.
    m_incentiveType = type;
    if (m_HeaderTitle) m_HeaderTitle->SetText(UIIncentiveDialogHelper::GetIncentiveCaptionText(type));
    if (m_incentiveNameLabel) {
        m_incentiveNameLabel->SetText(
            Format("{0}x{1}", UIIncentiveDialogHelper::GetIncentiveName(incentive), incentive.itemNum));
    }
    if (m_DistributeLabel) m_DistributeLabel->SetActive(type != UIIncentiveDialogHelper::IncentiveType::Career);
    // The icon is created once and kept; another Open on the same dialog just gives it new data.
    if (!m_item && m_iconRoot) {
        m_item = UIUserIncentiveItem::Instantiate(m_iconRoot, UIUserIncentiveItem::Size::Large);
        if (m_item) m_item->SetDepth(kIconDepth);
    }
    if (m_item) m_item->SetData(incentive.itemType, incentive.itemId);
    if (m_dialogAnimationHelper) m_dialogAnimationHelper->Play(false, {});
}

void UIExperienceIncentiveDialog::Close() {
    if (!IsShow()) return;
    Hide();
    // Other kinds of reward have no second note and go straight to the closing animation.
    if (m_incentiveType != UIIncentiveDialogHelper::IncentiveType::RankUp) {
        PlayBackThen(m_dialogAnimationHelper, Bind(this, &UIExperienceIncentiveDialog::Finish));
        return;
    }
    const Ref<UIExperienceIncentivePicherRecoverDialog> recover =
        UIExperienceIncentivePicherRecoverDialog::Instantiate(Object().Parent());
    // Failing to create the note must not block the way out, so the dialog closes as for the other
    // kinds.
    if (!recover) {
        PlayBackThen(m_dialogAnimationHelper, Bind(this, &UIExperienceIncentiveDialog::Finish));
        return;
    }
    // The note is a sibling under the same parent, so it needs a greater depth to be drawn above
    // this dialog.
    recover->SetDepth(Depth() + kDepthStep);
    recover->Open(Bind(
        this, [this] { PlayBackThen(m_dialogAnimationHelper, Bind(this, &UIExperienceIncentiveDialog::Finish)); }));
}

void UIExperienceIncentiveDialog::Finish() {
    // The callback runs while the dialog still exists; destruction comes last.
    if (m_onComplete) m_onComplete();
    Destroy(Object());
}

// The pitchers' recovery.

Ref<UIExperienceIncentivePicherRecoverDialog> UIExperienceIncentivePicherRecoverDialog::Instantiate(
    Ref<SceneObject> root) {
    return MakeUnder<UIExperienceIncentivePicherRecoverDialog>(root, kTemplate);
}

void UIExperienceIncentivePicherRecoverDialog::Open(Action onComplete) {
    Show();
    m_onComplete = std::move(onComplete);
    if (m_HeaderTitle) {
        m_HeaderTitle->SetText(
            UIIncentiveDialogHelper::GetIncentiveCaptionText(UIIncentiveDialogHelper::IncentiveType::RankUp));
    }
    if (m_incentiveNameLabel && MessageManager::IsValid()) {
        m_incentiveNameLabel->SetText(MessageManager::I()->GetMessage("REFLESH_ALL_PICHER"));
    }
    if (m_OxygenCapsuleTexture) m_OxygenCapsuleTexture->SetAssetBundleAsync(kCapsuleBundle, kCapsuleAsset, {}, true);
    if (m_dialogAnimationHelper) m_dialogAnimationHelper->Play(false, {});
}

// Hides first but leaves the closing animation to the routine, which brings up the pitcher list
// before the note goes away.
void UIExperienceIncentivePicherRecoverDialog::Close() {
    if (!IsShow()) return;
    Hide();
    StartRoutine(PitcherListRoutine());
}

// Returned by reference so that other code can install the function that builds the list, which
// spares this file from depending on it. The static is created on first use, and an empty hook
// means no list.
UIExperienceIncentivePicherRecoverDialog::PitcherListHook& UIExperienceIncentivePicherRecoverDialog::PitcherList() {
    static PitcherListHook hook;
    return hook;
}

Routine UIExperienceIncentivePicherRecoverDialog::PitcherListRoutine() {
    // Shared between this routine and the list's callback, so the flag stays valid for whichever
    // of them lives longer.
    auto closing = std::make_shared<bool>(false);
    const Ref<SceneObject> list =
        PitcherList() ? PitcherList()(Object().Parent(), Depth() + UIExperienceIncentiveDialog::kDepthStep,
                                      [closing] { *closing = true; })
                      : nullptr;
    // The note closes as the list begins to, or at once when there is no list to watch.
    co_await Until([list, closing] { return *closing || !list; });
    Finish();
}

void UIExperienceIncentivePicherRecoverDialog::Finish() {
    // The callback waits for the animation to end. For a note opened by the reward dialog, it is
    // what starts that dialog's own closing.
    PlayBackThen(m_dialogAnimationHelper, Bind(this, [this] {
                     if (m_onComplete) m_onComplete();
                     Destroy(Object());
                 }));
}

}  // namespace Korvex
