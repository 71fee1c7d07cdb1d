/*
 * Runs the experience slider and, if it reports a level gained, the jingle, the level-up effect
 * and the reward dialog, ending when the dialog is finished.
 */
#include "src/match/hud/results/ResultLevelUp.h"

#include <memory>
#include <optional>

#include "src/audio/SoundManager.h"
#include "src/match/hud/InGameUI.h"
#include "src/ui/widgets/rewards/UIExperienceIncentiveDialog.h"
#include "src/ui/widgets/rewards/UIExperienceSliderHelper.h"

namespace Korvex {

Engine::Routine PlayResultLevelUp(Ref<SceneObject> owner, Ref<UIExperienceSliderHelper> slider,
                                  std::function<bool()> skip, int oldExperience, int newExperience) {
    // Empty means the slider has not reported yet, which differs from a reported false. It is
    // shared because the callback may outlive this routine.
    auto reported = std::make_shared<std::optional<bool>>();
    if (slider) {
        slider->Play(oldExperience, newExperience, [reported](bool gained) { *reported = gained; });
    } else {
        *reported = false;
    }
    while (!*reported) {
        // Skipping only hurries the slider; the loop still waits for its report.
        if (skip() && slider) slider->Skip();
        co_await Engine::NextFrame();
    }
    if (!**reported) co_return;
    co_await Engine::Seconds(0.5f);
    if (SoundManager::IsValid()) SoundManager::I()->PlaySe(SoundId::Jingle::Common_UserLevelUp, 1, false);
    auto done = std::make_shared<bool>(false);
    const auto openRewards = [owner, done, oldExperience, newExperience] {
        const Ref<UIExperienceIncentiveDialog> dialog =
            owner ? UIExperienceIncentiveDialog::Instantiate(owner) : nullptr;
        // Removes the effect and releases the last wait. It also runs when no dialog could be
        // made, as the routine would otherwise wait forever.
        const auto finish = [done] {
            if (const Ref<InGameUI> screens = InGameUI::I()) screens->DestroyOwnerLevelUpEffect();
            *done = true;
        };
        if (dialog) {
            dialog->Open(oldExperience, newExperience, finish);
        } else {
            finish();
        }
    };
    if (const Ref<InGameUI> ui = InGameUI::I()) {
        ui->PlayOwnerLevelUpEffect(openRewards);
    } else {
        openRewards();
    }
    while (!*done) co_await Engine::NextFrame();
}

}  // namespace Korvex
