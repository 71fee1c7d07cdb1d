#pragma once

#include "src/outgame/gacha/UICardPackGetBase.h"

namespace Korvex {

/// The screen that closes a league match against another player: the result, the rewards and the rating.
class UIInGamePvpResult final : public UICardPackGetBase {
public:
    static constexpr const char* kTemplate = "UI/UIInGamePvpResult";

    /// Prepares the screen and starts its result sequence; the screen leads the user on from there.
    void Setup();

    REFLECT(UIInGamePvpResult, UICardPackGetBase)
};

/// The result screen of a friend match: the rewards that remain, the offer to follow, and the way home.
class UIInGamePvpFriendResult final : public UICardPackGetBase {
public:
    static constexpr const char* kTemplate = "UI/UIInGamePvpFriendResult";

    void Setup();

    REFLECT(UIInGamePvpFriendResult, UICardPackGetBase)
};

}  // namespace Korvex
