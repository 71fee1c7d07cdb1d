#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "src/data/records/EventRecords.h"
#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Label;
class Widget;
}  // namespace Engine

namespace Korvex {

class UIUserIncentiveItem;

/// The base of the challenge rows: widgets whose depths follow the row's parent, and the row's index in its list.
class UIChallengeItemBase : public KuiObject {
public:
    virtual void SetParentWidget(Ref<Engine::Widget> parent);
    void SetIndex(int index) { m_index = index; }
    int Index() const { return m_index; }

    /// The picture of a reward: a material player shows as the material of his profile, anything else as itself.
    static std::pair<PresentType, uint64_t> IncentiveIcon(const UserIncentiveModel& incentive);

protected:
    void Initialize() override {}
    /// Shows the first of `incentives` on the icon, with its count; with none the icon hides and the count is empty.
    static void ShowIncentive(const Ref<UIUserIncentiveItem>& icon, const Ref<Engine::Label>& count,
                              const std::vector<UserIncentiveModel>& incentives);

    std::vector<Ref<Engine::Widget>> autoDepthSetupList;
    Ref<Engine::Widget> m_rootWidget;
    int m_index = 0;

    REFLECT(UIChallengeItemBase, KuiObject, autoDepthSetupList, m_rootWidget)
};

}  // namespace Korvex
