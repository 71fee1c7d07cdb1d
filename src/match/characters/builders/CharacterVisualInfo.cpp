/*
 * Gathers what a character looks like from one of two sources: a player's card, or a decoded
 * record. The card route tolerates missing card data and leaves defaults, while the record route
 * gives either a complete result or none.
 */
#include "src/match/characters/builders/CharacterVisualInfo.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"
#include "engine/reflect/Value.h"
#include "src/data/records/CardRecords.h"
#include "src/data/teams/PlayerInfo.h"

namespace Korvex {

CharacterVisualInfo::CharacterVisualInfo(const PlayerInfo& pi) {
    uniformName = pi.UniformName();
    pi.SetHair(frontHair, backHair, hairColor);
    bottom = pi.HasSocksIn() ? AvatarShinType::Socks : AvatarShinType::Normal;
    elbowGuard = pi.HasElbowProtector();
    footGuard = pi.HasKneeProtector();
    // Without card data these fields keep their defaults of 0, which means no accessories and body
    // type A.
    if (const CharaModel* chara = pi.Data() ? pi.Data()->c.get() : nullptr) {
        glasses = chara->glasses;
        bat = chara->bat;
        glove = chara->glove;
        battingGlove = chara->battingGlove;
        body = chara->body;
    }
}

std::optional<CharacterVisualInfo> CharacterVisualInfo::FromJson(const Engine::Value& json) {
    const Engine::Value* chara = json.Find("chara");
    const Engine::Value* visual = json.Find("visual");
    const Engine::Value* name = chara && chara->IsMap() ? chara->Find("uniformName") : nullptr;
    if (!name || !name->IsString() || !visual || !visual->IsMap()) {
        Engine::Log::Error("visual info: the record lacks \"chara.uniformName\" or \"visual\".");
        return std::nullopt;
    }
    CharacterVisualInfo info;
    info.uniformName = name->Text();
    // The name is lowercased on this route only. Taking each character as unsigned matters because
    // tolower is undefined for negative values.
    std::transform(info.uniformName.begin(), info.uniformName.end(), info.uniformName.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });

    // The position in `keys` ties each name to its slot in `numbers`, and the assignments below
    // use the same indexes, so change them together.
    std::optional<int64_t> numbers[7];
    const char* keys[7] = {"frontHair", "backHair", "hairColor", "glasses", "bat", "glove", "battingGlove"};
    for (int i = 0; i < 7; ++i) {
        const Engine::Value* item = visual->Find(keys[i]);
        // The assignment inside the test checks that a value is present, not that it is nonzero,
        // so 0 passes.
        if (!item || !item->IsInteger() || !(numbers[i] = item->ToInt())) {
            Engine::Log::Error(std::string("visual info: \"visual.") + keys[i] + "\" is not an integer.");
            return std::nullopt;
        }
    }
    // Larger numbers are cut to their low byte and not rejected: 300 becomes 44, and 256 becomes
    // 0.
    const auto low8 = [](int64_t value) { return static_cast<uint8_t>(value & 0xFF); };
    info.frontHair = low8(*numbers[0]);
    info.backHair = low8(*numbers[1]);
    info.hairColor = static_cast<uint32_t>(*numbers[2] & 0xFFFFFFFF);
    info.glasses = low8(*numbers[3]);
    info.bat = low8(*numbers[4]);
    info.glove = low8(*numbers[5]);
    info.battingGlove = low8(*numbers[6]);
    // These four are not read from the record: every character built this way has normal shins,
    // both guards and body type A.
    info.bottom = AvatarShinType::Normal;
    info.elbowGuard = true;
    info.footGuard = true;
    info.body = 0;
    return info;
}

}  // namespace Korvex
