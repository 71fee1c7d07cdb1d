#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/reflect/Reflect.h"

namespace Korvex {

namespace Adventure {
NAMED_ENUM(ScenarioType, int, None = -1, Normal = 0, LockerRoom = 101)
/// The kinds of talk balloon.
NAMED_ENUM(FUKIDASHI_TYPE, int, NORMAL = 0, STRONG = 1, STRONGEST = 2, REPORTER = 3, NARRATION = 4, CAREER_INSTRUCTION = 101, CAREER_WEEKLY = 102)
NAMED_ENUM(CHARA_MODEL_TYPE, int, NONE, GIRL01, GIRL02, GIRL03, UNUSED, REPORTER, MANAGER, NUM)
}  // namespace Adventure

/// The actors, backgrounds and music of a story scene.
struct ScenarioSettingModel {
    std::string summary;
    int type = 0;  ///< scenario kind, read as Korvex.Adventure.ScenarioType
    int chrA = 0;  ///< character model number of actor A
    int chrB = 0;
    int chrC = 0;
    int chrD = 0;
    int chrE = 0;
    int chrF = 0;
    int bg0 = 0;
    int bg1 = 0;
    int bg2 = 0;
    int bg3 = 0;
    std::string bgm;
    uint16_t bg = 0;

    Adventure::ScenarioType ScenarioType() const { return static_cast<Adventure::ScenarioType>(type); }
    std::array<int, 6> GetCharaModelNumbers() const { return {chrA, chrB, chrC, chrD, chrE, chrF}; }

    REFLECT_RECORD(ScenarioSettingModel, void, summary, type, chrA, chrB, chrC, chrD, chrE, chrF, bg0, bg1, bg2, bg3,
                   bgm, bg)
};

/// One line of a story scene.
struct ScenarioDataModel {
    std::string aPos;  ///< position code of actor A for this line
    std::string bPos;
    std::string cPos;
    std::string dPos;
    std::string ePos;
    std::string fPos;
    std::string aAng;  ///< facing code of actor A; empty keeps it
    std::string bAng;
    std::string cAng;
    std::string dAng;
    std::string eAng;
    std::string fAng;
    int aAnm = 0;  ///< animation number of actor A; -1 keeps the animation
    int bAnm = 0;
    int cAnm = 0;
    int dAnm = 0;
    int eAnm = 0;
    int fAnm = 0;
    int wType = 0;  ///< talk-balloon kind, read as Korvex.Adventure.FUKIDASHI_TYPE
    std::string talkChr;
    std::string name;  ///< the speaker's display name
    std::string msg;
    std::optional<uint16_t> direction;  ///< direction value of the line; none when not given

    Adventure::FUKIDASHI_TYPE Type() const { return static_cast<Adventure::FUKIDASHI_TYPE>(wType); }

    REFLECT_RECORD(ScenarioDataModel, void, aPos, bPos, cPos, dPos, ePos, fPos, aAng, bAng, cAng, dAng, eAng, fAng,
                   aAnm, bAnm, cAnm, dAnm, eAnm, fAnm, wType, talkChr, name, msg, direction)
};

}  // namespace Korvex
