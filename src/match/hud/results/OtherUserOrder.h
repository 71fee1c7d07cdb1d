#pragma once

#include "src/Prelude.h"

namespace Korvex {

struct UserAbstract;

/// Where the match's result screens open another user's order, which is a view of the dugout's. The match names
/// nothing of the dugout's classes: the dugout fills the hook from a static initialiser, and until it does nothing
/// opens.
class OtherUserOrder {
public:
    /// The dugout's answers, one function for each request below.
    struct Hooks {
        void (*show)(Ref<SceneObject> parent, const UserAbstract& user,
                     int depthOffset) = [](Ref<SceneObject>, const UserAbstract&, int) {};
    };

    /// The table that the dugout fills.
    static Hooks& Install() { return s_Hooks; }

    /// Opens the read-only view of the user's deck under `parent`, its depths raised by `depthOffset`.
    static void Show(Ref<SceneObject> parent, const UserAbstract& user, int depthOffset) {
        s_Hooks.show(std::move(parent), user, depthOffset);
    }

private:
    static Hooks s_Hooks;
};

inline constinit OtherUserOrder::Hooks OtherUserOrder::s_Hooks{};

}  // namespace Korvex
