#pragma once

#include "src/outgame/social/challenges/UIChallengeItemBase.h"

namespace Engine {
class Label;
class Widget;
}  // namespace Engine

namespace Korvex {

class UIUserIncentiveItem;

/// A reward icon with its label; the top panel makes none.
class UIChallengeTopIncentiveItemIcon final : public UIChallengeItemBase {
public:
    static constexpr const char* kTemplate = "UIChallengeTopIncentiveItemIcon";

    void SetParentWidget(Ref<Engine::Widget> parent) override;
    void Draw(const UserIncentiveModel& /*incentive*/) {}
    using UIChallengeItemBase::Draw;

protected:
    void Initialize() override;

private:
    Ref<Engine::Label> m_label;
    Ref<UIUserIncentiveItem> m_item;

    REFLECT(UIChallengeTopIncentiveItemIcon, UIChallengeItemBase, m_label)
};

}  // namespace Korvex
