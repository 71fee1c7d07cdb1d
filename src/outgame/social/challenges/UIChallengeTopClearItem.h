/*
 * Declares the row of the finished list, which the top panel makes through ChallengeUIManager and
 * draws by index.
 */
#pragma once

#include "src/outgame/social/challenges/UIChallengeItemBase.h"

namespace Engine {
class Label;
class Widget;
}  // namespace Engine

namespace Korvex {

class UIUserIncentiveItem;

/// A finished challenge: its name and its reward.
class UIChallengeTopClearItem final : public UIChallengeItemBase {
public:
    // InstantiateItem reads this name to find the template, so a row class made that way must have
    // it.
    static constexpr const char* kTemplate = "UIChallengeTopClearItem";

    void SetParentWidget(Ref<Engine::Widget> parent) override;
    void Draw() override;

    Ref<Engine::Label> TitleLabel() const { return m_titleLabel; }

protected:
    void Initialize() override;

private:
    Ref<Engine::Label> m_titleLabel;
    Ref<Engine::Label> m_incentiveCountLabel;
    Ref<Engine::Widget> m_iconRoot;
    // Made in Initialize under m_iconRoot; it stays null if that root is unset, and the row then
    // shows no icon.
    Ref<UIUserIncentiveItem> m_item;

    REFLECT(UIChallengeTopClearItem, UIChallengeItemBase, m_titleLabel, m_incentiveCountLabel, m_iconRoot)
};

}  // namespace Korvex
