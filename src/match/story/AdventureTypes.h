#pragma once

#include "engine/reflect/Enum.h"
#include "src/data/records/ScenarioRecords.h"

// The story characters' animations, faces and stage places, and the tags of a story line.
namespace Korvex::Adventure {

/// The body animations, as the body controller's "AnimNum" numbers them.
NAMED_ENUM(CHARA_ANIM, int, NONE = 0, IDOL = 1, SPEAK = 2, YES = 3, NO = 4, HAPPY = 5, SAD = 6, ANGRY = 7, BUMMED = 8,
           SURPRISE = 9, GREEING = 10, TOUCH = 11, GOOD = 12, INTRODUCTION = 101, INTERVIEW = 102, THINK = 201,
           ENCOURAGE = 202)

/// The faces, as the head controller's "facialNum" numbers them.
NAMED_ENUM(FACIAL_NUM, int, NORMAL = 0, HAPPY = 1, ANGRY = 2, SAD = 3, SURPRISE = 4)

NAMED_ENUM(GENDER, int, NONE = 0, MALE = 1, FEMALE = 2)

/// Where a character stands on the story stage. The SUDDENLY_ places are taken at once, the others over a moment.
NAMED_ENUM(CHARA_POSITION, int, NONE = 0, LEFT_3 = 1, LEFT_2 = 2, LEFT_1 = 3, CENTER = 4, RIGHT_1 = 5, RIGHT_2 = 6,
           RIGHT_3 = 7, SIDE_LEFT = 8, SIDE_RIGHT = 9, SUDDENLY_LEFT_3 = 101, SUDDENLY_LEFT_2 = 102,
           SUDDENLY_LEFT_1 = 103, SUDDENLY_CENTER = 104, SUDDENLY_RIGHT_1 = 105, SUDDENLY_RIGHT_2 = 106,
           SUDDENLY_RIGHT_3 = 107, SUDDENLY_SIDE_LEFT = 108, SUDDENLY_SIDE_RIGHT = 109, LOW_LEFT_3 = 201,
           LOW_LEFT_2 = 202, LOW_LEFT_1 = 203, LOW_CENTER = 204, LOW_RIGHT_1 = 205, LOW_RIGHT_2 = 206,
           LOW_RIGHT_3 = 207)

/// Which way a character faces.
NAMED_ENUM(CHARA_ANGLE, int, NONE = 0, RIGHT_6 = 1, RIGHT_5 = 2, RIGHT_4 = 3, RIGHT_3 = 4, RIGHT_2 = 5, RIGHT_1 = 6,
           CENTER = 7, LEFT_1 = 8, LEFT_2 = 9, LEFT_3 = 10, LEFT_4 = 11, LEFT_5 = 12, LEFT_6 = 13)

NAMED_ENUM(TAG_TYPE, int, NONE = 0, BG = 1, SE = 2, FACIAL = 3, IMAGE = 4)

/// A tag of a story line: it fires when the typing has shown `timing` - 1 characters of the text without tags.
struct ScenarioTag {
    ScenarioTag(int timing, TAG_TYPE type, int num) : timing(timing), type(type), num(num) {}

    int timing;
    TAG_TYPE type;
    int num;

    bool operator==(const ScenarioTag&) const = default;
};

}  // namespace Korvex::Adventure
