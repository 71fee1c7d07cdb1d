#pragma once

#include "src/Prelude.h"

namespace Korvex {
class GameCharacterController;
}  // namespace Korvex

/// The match's current pitcher, batter and catcher, and its home-plate umpire, for code that only needs to ask who they
/// are. Every answer is none without a match.
namespace Korvex::CurrentPlayers {

Ref<GameCharacterController> PitcherController();
Ref<GameCharacterController> BatterController();
Ref<GameCharacterController> CatcherController();
Ref<GameCharacterController> UmpireController();

/// The current pitcher as a `T`; none when he is of another class.
template <class T = GameCharacterController>
Ref<T> Pitcher() {
    return PitcherController().template As<T>();
}
template <class T = GameCharacterController>
Ref<T> Batter() {
    return BatterController().template As<T>();
}
template <class T = GameCharacterController>
Ref<T> Catcher() {
    return CatcherController().template As<T>();
}

template <class T = GameCharacterController>
Ref<T> Umpire() {
    return UmpireController().template As<T>();
}

}  // namespace Korvex::CurrentPlayers
