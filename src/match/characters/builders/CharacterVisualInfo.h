#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "src/avatar/AvatarConstants.h"

namespace Engine {
class Value;
}

namespace Korvex {

class PlayerInfo;

/// The visible parts of one character's body.
class CharacterVisualInfo {
public:
    CharacterVisualInfo() = default;
    /// From a player's card.
    explicit CharacterVisualInfo(const PlayerInfo& pi);
    /// From a decoded record holding "chara" {"uniformName"} and "visual" {"frontHair", "backHair", "hairColor",
    /// "glasses", "bat", "glove", "battingGlove"}; none, with an error, when an entry is missing or of another kind.
    static std::optional<CharacterVisualInfo> FromJson(const Engine::Value& json);

    /// Index into the body types, 0..6 for A..G.
    int body = 0;
    /// Model numbers; 0 is none.
    uint8_t frontHair = 0;
    uint8_t backHair = 0;
    /// 0xRRGGBB.
    uint32_t hairColor = 0;
    AvatarShinType bottom = AvatarShinType::Normal;
    bool elbowGuard = false;
    bool footGuard = false;
    uint8_t glasses = 0;
    uint8_t bat = 0;
    uint8_t glove = 0;
    uint8_t battingGlove = 0;
    /// Printed on the uniform.
    std::string uniformName;
};

}  // namespace Korvex
