#pragma once

#include <climits>

#include "src/ui/registry/GameUI.h"

namespace Engine {
class Panel;
}

namespace Korvex {

class UIDialog;
class UIGlobalFooter;
class UIUserStatusHeader;
class UIWebViewDialog;

/// The career scenes' screens; each template bears the name of its screen class. MenuDialog is declared by neither
/// scene, and Num counts the keys.
NAMED_ENUM(CareerUIType, int, MenuSlotDeleteDialog = 0, MenuResume = 1, MenuNewGame = 2, MenuPlayerSelect = 3,
           MenuPositionSelect = 4, CalendarTurnOver = 5, CalenderHeader = 6, CalendarPause = 7,
           CalenderDailyResult = 8, CalendarBattleSlot = 9, CalenderTermEventQuestion = 10, MenuDialog = 11,
           Num = 12)

/// The screen registry of the career menu and the career calendar. The menu's set-up declares its five screens, puts
/// the shared status header and footer above them and the slot delete dialog above those; the calendar's declares its
/// six screens, with neither header nor footer. `FinalDepth` then lies above every career screen (the menu's: the
/// delete dialog's depth), and other screens open their pop-ups above it. The message dialog is made on first use and
/// the help page is open at most once.
class CareerUI final : public GameUI<CareerUI, CareerUIType> {
public:
    using UIType = CareerUIType;

    /// The template, and screen class, of each key; empty for keys without a screen.
    static const char* TemplateName(UIType type);

    /// Declare the menu's or the calendar's screens, reporting loading progress from `s` to `e`; each sets the set-up
    /// flag at its end.
    Routine SetupCareerMenu(float s, float e);
    Routine SetupCareerPlayer(float s, float e);
    /// Sets up every registered screen that still exists; the largest depth among them (INT_MIN for none).
    int PostSetup();
    void UpdateLoadingProgres(float s, float e, float rate);

    void HideHeader();
    void ShowHeader();
    void HideFooter();
    void ShowFooter();

    /// The message dialog, made under the 2D root at `FinalDepth` on first use.
    Ref<UIDialog> Dialog();
    /// Opens the career help page, unless it is already open.
    void OpenHelp();
    bool IsHelpOpen() const { return static_cast<bool>(m_UIWebViewDialog); }

    /// The calendar's header screen, once the calendar screens are declared.
    Ref<KuiPanel> UIHeader() const { return m_UIHeader; }
    Ref<UIUserStatusHeader> UserStatusHeader() const { return m_UIUserStatusHeader; }
    Ref<UIGlobalFooter> GlobalFooter() const { return m_UIGlobalFooter; }
    int FinalDepth() const { return m_FinalDepth; }

    void OnDestroyed() override;

protected:
    void Initialize() override;

private:
    void Declare(UIType type);
    void OnOverlapWindow(bool isOverlap);

    Ref<Engine::Panel> m_UIUserStatusHeaderRoot;
    Ref<UIDialog> m_Dialog;
    Ref<UIWebViewDialog> m_UIWebViewDialog;
    Ref<KuiPanel> m_UIHeader;
    Ref<UIUserStatusHeader> m_UIUserStatusHeader;
    Ref<UIGlobalFooter> m_UIGlobalFooter;
    int m_FinalDepth = 0;

    REFLECT(CareerUI, SceneUI, m_UIUserStatusHeaderRoot)
};

}  // namespace Korvex
