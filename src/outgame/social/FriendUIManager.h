#pragma once

#include "src/ui/registry/GameUISingleton.h"

namespace Korvex {

/// The friend screens' registry. It exists while the friend manager's object does; the profile makes the leader's
/// icon through it.
class FriendUIManager final : public GameUISingleton<FriendUIManager> {
    REFLECT(FriendUIManager, SceneUI)
};

}  // namespace Korvex
