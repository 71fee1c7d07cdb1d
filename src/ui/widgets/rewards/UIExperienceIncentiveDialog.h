#pragma once

#include <functional>
#include <optional>

#include "src/data/records/AccountRecords.h"
#include "src/ui/panel/KuiPanel.h"
#include "src/ui/widgets/rewards/UIIncentiveDialog.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace Korvex {

class AppUITexture;
class DialogAnimationHelper;
class UIDialog;
class UIUserIncentiveItem;

/// The dialog of one reward: for reaching a rank, and with other captions for first-clear and career rewards. It is
/// made per use and destroys its own object after its completion has run; a rank-up reward is followed by the note
/// that every pitcher has recovered.
class UIExperienceIncentiveDialog final : public KuiPanel {
public:
    static constexpr const char* kTemplate = "UIExperienceIncentiveDialog";
    static constexpr int kIconDepth = 3;
    static constexpr int kDepthStep = 10;

    static Ref<UIExperienceIncentiveDialog> Instantiate(Ref<SceneObject> root);
    /// The reward of the ranks reached between two total experiences: the first rank's kind and id with the counts of
    /// all of them added; none when no rank is reached.
    static std::optional<UserIncentiveModel> GetIncentive(int prevExperience, int nowExperience);

    /// The rank-up form: shows the reward of the gain, or completes at once and goes when there is none.
    void Open(int prevExperience, int nowExperience, Action onComplete);
    void Open(UIIncentiveDialogHelper::IncentiveType type, const UserIncentiveModel& incentive, Action onComplete);
    void OnClickOk() { Close(); }
    void Close();

protected:
    void Initialize() override {}

private:
    void Finish();

    Ref<SceneObject> m_iconRoot;
    Ref<Engine::Label> m_HeaderTitle;
    Ref<Engine::Label> m_incentiveNameLabel;
    Ref<DialogAnimationHelper> m_dialogAnimationHelper;
    Ref<SceneObject> m_DistributeLabel;
    Ref<UIUserIncentiveItem> m_item;
    Action m_onComplete;
    UIIncentiveDialogHelper::IncentiveType m_incentiveType{};

    REFLECT(UIExperienceIncentiveDialog, KuiPanel, m_iconRoot, m_HeaderTitle, m_incentiveNameLabel,
            m_dialogAnimationHelper, m_DistributeLabel, OnClickOk)
};

/// The note after a rank-up reward that every pitcher's rest was refreshed. Its OK shows the starting pitchers' list
/// recovering over it, and the note closes as the list begins to.
class UIExperienceIncentivePicherRecoverDialog final : public KuiPanel {
public:
    static constexpr const char* kTemplate = "UIExperienceIncentivePicherRecoverDialog";

    /// Shows the starting pitchers' list recovering, only to be watched: under `parent`, at panel depth `depth`, it
    /// plays the end of the rest over every row, calls `onClosing` as it begins to close and then destroys itself. It
    /// answers the list's object, or none when there is no list. The real-time screens set it from a static
    /// initialiser, so that this layer names nothing of them.
    using PitcherListHook = std::function<Ref<SceneObject>(Ref<SceneObject> parent, int depth, Action onClosing)>;
    static PitcherListHook& PitcherList();

    static Ref<UIExperienceIncentivePicherRecoverDialog> Instantiate(Ref<SceneObject> root);
    void Open(Action onComplete);
    void OnClickOk() { Close(); }
    void Close();

protected:
    void Initialize() override {}

private:
    Routine PitcherListRoutine();
    void Finish();

    Ref<Engine::Label> m_HeaderTitle;
    Ref<Engine::Label> m_incentiveNameLabel;
    Ref<DialogAnimationHelper> m_dialogAnimationHelper;
    Ref<AppUITexture> m_OxygenCapsuleTexture;
    Action m_onComplete;

    REFLECT(UIExperienceIncentivePicherRecoverDialog, KuiPanel, m_HeaderTitle, m_incentiveNameLabel,
            m_dialogAnimationHelper, m_OxygenCapsuleTexture, OnClickOk)
};

}  // namespace Korvex
