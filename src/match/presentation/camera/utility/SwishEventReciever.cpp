/*
 * Passes two events on by name to the object that owns Reciever, dropping them when none is set.
 */
#include "src/match/presentation/camera/utility/SwishEventReciever.h"

namespace Korvex {

REGISTER(SwishEventReciever)
REGISTER(SwishLogo)
REGISTER(CameraAnimation)

void SwishEventReciever::OnFinish() {
    if (Reciever) Reciever->Object().CallByName("OnFinish");
}

void SwishEventReciever::OnTransition() {
    if (Reciever) Reciever->Object().CallByName("OnTransition");
}

}  // namespace Korvex
