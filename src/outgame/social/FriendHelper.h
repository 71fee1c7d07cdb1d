#pragma once

#include <string>

#include "engine/base/Log.h"

namespace Korvex {

/// The checks of the friend and message screens. Not built yet.
struct FriendHelper {
    enum class MessageError { None, Empty, MaxChar, MaxLine };

    static constexpr int MAX_CHARA_LIMIT = 30;
    static constexpr int MAX_LINE_LIMIT = 10;

    static MessageError CheckMessageValidation(const std::string& message) {
        Engine::Unimplemented();
        return MessageError::None;
    }
};

}  // namespace Korvex
