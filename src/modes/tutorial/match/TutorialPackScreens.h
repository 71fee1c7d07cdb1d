#pragma once

#include <vector>

#include "src/Prelude.h"
#include "src/data/records/CardPackRecords.h"

namespace Korvex {

class UICardPackGet;
class UICardPackSpGet;

/// What the tutorial match's card-pack step asks of the gacha's screens: the pack-get dialog that presents the new
/// user's first pack, and the scout-point board that the pack then drops into. The step holds the screens and decides
/// when each moves; it names nothing of them but their classes. The pack-get dialog fills its hooks and the board its
/// own, from static initialisers; until they do no screen opens, and the step goes on as for a user without a pack.
class TutorialPackScreens {
public:
    /// The screens' answers, one function for each request below.
    struct Hooks {
        Ref<UICardPackGet> (*openPackGet)(Ref<SceneObject> parent, const CardPackModel& kind, Ref<SceneObject> root,
                                          Action onClose) = [](Ref<SceneObject>, const CardPackModel&, Ref<SceneObject>,
                                                               Action) { return Ref<UICardPackGet>(); };
        void (*closePackGet)(Ref<UICardPackGet> dialog, Action onClosed) = [](Ref<UICardPackGet>, Action) {};
        void (*destroyPackGet)(Ref<UICardPackGet> dialog) = [](Ref<UICardPackGet>) {};
        Ref<UICardPackSpGet> (*openBoard)(Ref<SceneObject> parent) = [](Ref<SceneObject>) {
            return Ref<UICardPackSpGet>();
        };
        void (*openEmptyBoard)(Ref<UICardPackSpGet> board, std::vector<UserCardPackModel> newPacks,
                               Action onOpened) = [](Ref<UICardPackSpGet>, std::vector<UserCardPackModel>, Action) {};
        void (*moveToFreeSlot)(Ref<UICardPackSpGet> board, const UserCardPackModel& pack,
                               Action onMoved) = [](Ref<UICardPackSpGet>, const UserCardPackModel&, Action) {};
        void (*refreshScouts)(Ref<UICardPackSpGet> board, Action onOk, Action onRefreshed) = [](Ref<UICardPackSpGet>,
                                                                                                Action, Action) {};
        void (*enableOk)(Ref<UICardPackSpGet> board) = [](Ref<UICardPackSpGet>) {};
        void (*closeBoard)(Ref<UICardPackSpGet> board) = [](Ref<UICardPackSpGet>) {};
        void (*destroyBoard)(Ref<UICardPackSpGet> board) = [](Ref<UICardPackSpGet>) {};
    };

    /// The table that the screens fill.
    static Hooks& Install() { return s_Hooks; }

    /// The pack-get dialog made under `parent` and set up for a pack of `kind` that has found its slot (so no refusal
    /// of an immediate opening can come), with `root` as the scene it plays in; `onClose` hears its dismissal. None
    /// when it cannot be made.
    static Ref<UICardPackGet> OpenPackGet(Ref<SceneObject> parent, const CardPackModel& kind, Ref<SceneObject> root,
                                          Action onClose) {
        return s_Hooks.openPackGet(std::move(parent), kind, std::move(root), std::move(onClose));
    }
    /// The dialog's pack flies into the pocket and the dialog closes, then `onClosed`.
    static void ClosePackGet(Ref<UICardPackGet> dialog, Action onClosed) {
        s_Hooks.closePackGet(std::move(dialog), std::move(onClosed));
    }
    /// The dialog's object goes.
    static void DestroyPackGet(Ref<UICardPackGet> dialog) { s_Hooks.destroyPackGet(std::move(dialog)); }

    /// The scout-point board made under `parent`, not opened yet; none when it cannot be made.
    static Ref<UICardPackSpGet> OpenBoard(Ref<SceneObject> parent) { return s_Hooks.openBoard(std::move(parent)); }
    /// The board in place with its OK button off, opened on `newPacks` with no scout points and an OK that does
    /// nothing, then its empty opening played; `onOpened` hears its end.
    static void OpenEmptyBoard(Ref<UICardPackSpGet> board, std::vector<UserCardPackModel> newPacks, Action onOpened) {
        s_Hooks.openEmptyBoard(std::move(board), std::move(newPacks), std::move(onOpened));
    }
    /// The board shown with its OK button off, and `pack` dropped into a free slot; `onMoved` hears the end.
    static void MoveToFreeSlot(Ref<UICardPackSpGet> board, const UserCardPackModel& pack, Action onMoved) {
        s_Hooks.moveToFreeSlot(std::move(board), pack, std::move(onMoved));
    }
    /// OK does `onOk` from now on, and the slots and scout men are refreshed; `onRefreshed` hears the end.
    static void RefreshScouts(Ref<UICardPackSpGet> board, Action onOk, Action onRefreshed) {
        s_Hooks.refreshScouts(std::move(board), std::move(onOk), std::move(onRefreshed));
    }
    /// The board's OK button takes taps.
    static void EnableOk(Ref<UICardPackSpGet> board) { s_Hooks.enableOk(std::move(board)); }
    /// The board closes, with nobody to hear it, and hides.
    static void CloseBoard(Ref<UICardPackSpGet> board) { s_Hooks.closeBoard(std::move(board)); }
    /// The board's object goes.
    static void DestroyBoard(Ref<UICardPackSpGet> board) { s_Hooks.destroyBoard(std::move(board)); }

private:
    static Hooks s_Hooks;
};

inline constinit TutorialPackScreens::Hooks TutorialPackScreens::s_Hooks{};

}  // namespace Korvex
