#pragma once

#include "src/outgame/dugout/ui/DugoutPanel.h"

namespace Korvex {

class UIGlobalFooter;
class UIUserStatusHeader;

/// The dugout's wrapper of the shared footer. Leaving for the league or the career scene while the current deck has
/// unsaved edits asks first, and a Yes discards them before the jump.
class UIDugoutGlobalFooter final : public DugoutPanel {
public:
    Ref<UIGlobalFooter> Footer() const { return m_Footer; }

protected:
    void OnStart() override;

private:
    /// Runs `step` at once, or, with unsaved edits, after the player has agreed to discard them.
    void LeaveCheck(Action step);
    void OnPushCareer();
    void OnPushLeague();
    void OnPushTutorialLeague();

    Ref<UIGlobalFooter> m_Footer;

    REFLECT(UIDugoutGlobalFooter, DugoutPanel)
};

/// The dugout's wrapper of the shared status header.
class UIDugoutUserHeader final : public DugoutPanel {
public:
    Ref<UIUserStatusHeader> UserStatus() const { return m_UserStatus; }

protected:
    void OnStart() override;

private:
    Ref<UIUserStatusHeader> m_UserStatus;

    REFLECT(UIDugoutUserHeader, DugoutPanel)
};

}  // namespace Korvex
