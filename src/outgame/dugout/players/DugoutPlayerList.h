#pragma once

#include <vector>

#include "src/Prelude.h"
#include "src/outgame/dugout/ui/IDugoutPlayerPanel.h"

namespace Korvex {

/// Sits beside a screen that shows players and remembers what must be redone for it: the first build, a refill after
/// the players changed, a re-sort, a page switch. The work runs when the screen next draws, or at once while it is
/// shown, so marking a hidden list costs nothing until it is seen. Every list is registered, so that one call marks
/// them all and the parameter page of every tile is switched together.
class DugoutPlayerList final : public Component {
public:
    /// Does what is pending. Screens call it from their own Draw with false; another user's view with true.
    void Draw(bool isOther);
    void SetDirty();
    void SetSort();

    /// SetDirty on every list but those that ignore it, in the order in which they were made.
    static void SetDirtyAll();
    static void SetSortAll();
    static void SwitchPage();
    static void ResetPage();
    /// Every list, those that ignore SetDirtyAll too, shows `page` when it next draws.
    static void ResetPage(int page);
    static void SwitchOtherOrderPage();
    /// Only the first list that carries another user's order view takes the page.
    static void ResetOtherOrderPage(int page);
    static int Page();
    static int OtherOrderPage();

    bool IgnoreAll() const { return m_IgnoreAll; }
    void SetIgnoreAll(bool ignore) { m_IgnoreAll = ignore; }
    bool IsSetup() const { return m_Setup; }
    bool IsDirty() const { return m_Dirty; }
    bool IsSortPending() const { return m_Sort; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    bool PanelShown() const;

    bool m_IgnoreAll = false;
    Ref<IDugoutPlayerPanel> m_PlayerPanel;
    bool m_Setup = false;
    bool m_Dirty = false;
    bool m_Sort = false;
    bool m_SwitchPage = false;

    REFLECT(DugoutPlayerList, Component, m_IgnoreAll)
};

}  // namespace Korvex
