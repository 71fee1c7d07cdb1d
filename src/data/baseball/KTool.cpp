/*
 * Offers small stateless helpers to match code: scene calls that tolerate null references,
 * conversions between roles and defense indices, random draws, and the layout of a pitcher's
 * breaking balls on a chart. The chart takes each pitch's category from the global pitch data,
 * turns it into a slot that depends on the throwing hand, and fills the slots left empty with
 * defaults.
 */
#include "src/data/baseball/KTool.h"

#include <map>
#include <stdexcept>

#include "src/core/fenra/Util.h"
#include "src/data/baseball/PitchInfo.h"
#include "src/data/state/GlobalDataManager.h"

namespace Korvex::KTool {

namespace {

// Starts at Catcher because ConvertRoleToDI answers Pitcher for whatever lies outside this range,
// the pitcher included.
constexpr int kFirstFielderRole = static_cast<int>(RoleType::Catcher);
constexpr int kLastFielderRole = static_cast<int>(RoleType::Right);
constexpr int kRoleOfFirstIndex = static_cast<int>(RoleType::Pitcher);
constexpr int kLastIndex = static_cast<int>(DefenseIndex::Right);

/// The chart slot of each pitch category, for a right-hander and for everyone else.
struct ChartSlots {
    PitchCategory category;
    size_t right;
    size_t other;
};
// The two columns mirror each other and add up to 6: a slider goes to slot 1 for a right-hander
// and slot 5 otherwise, while a fork stays in the middle at 3. Slot 0 is left for pitches without
// a row.
constexpr std::array<ChartSlots, 5> kChart = {{
    {PitchCategory::Slider, 1, 5},
    {PitchCategory::Curve, 2, 4},
    {PitchCategory::Fork, 3, 3},
    {PitchCategory::Sinker, 4, 2},
    {PitchCategory::Shoot, 5, 1},
}};

size_t ChartSlot(PitchCategory category, Baseball::Hand hand) {
    for (const ChartSlots& row : kChart) {
        if (row.category == category) return hand == Baseball::Hand::RIGHT ? row.right : row.other;
    }
    return 0;  // straight, unknown and anything later
}

}  // namespace

void SetActive(Ref<SceneObject> object, bool active) {
    if (object) object->SetActive(active);
}

void SetEnable(Ref<Component> component, bool enabled) {
    if (component) component->SetEnabled(enabled);
}

Ref<SceneObject> FindChild(Ref<SceneObject> object, std::string_view path) {
    return object ? object->Find(path) : nullptr;
}

void StockInto(Ref<SceneObject> parent, Ref<SceneObject> object) {
    if (!parent || !object) return;
    // The parent comes first because the local position and rotation set next are relative to it.
    // The scale is left alone; StockAndInitialize resets that as well.
    object->SetParent(parent);
    object->SetLocalPosition(Vector3::Zero);
    object->SetLocalRotation(Quaternion::Identity);
}

void StockAndInitialize(Ref<SceneObject> parent, Ref<SceneObject> object) {
    if (!parent || !object) return;
    StockInto(parent, object);
    object->SetLocalScale(Vector3::One);
}

std::string CombineSceneObjectPath(std::string_view path1, std::string_view path2) {
    // An empty part adds no slash, so the other part comes back as it was.
    if (path1.empty()) return std::string(path2);
    if (path2.empty()) return std::string(path1);
    if (path1.ends_with('/') || path2.starts_with('/')) return std::string(path1) + std::string(path2);
    return std::string(path1) + "/" + std::string(path2);
}

DefenseIndex ConvertRoleToDI(RoleType type) {
    const int role = static_cast<int>(type);
    // The result cannot tell an unassigned role from the pitcher, so converting back with
    // ConvertDIToRole may not restore the role.
    if (role < kFirstFielderRole || role > kLastFielderRole) return DefenseIndex::Pitcher;
    return static_cast<DefenseIndex>(role - kRoleOfFirstIndex);
}

RoleType ConvertDIToRole(DefenseIndex index) {
    const int value = static_cast<int>(index);
    if (value < 0 || value > kLastIndex) return RoleType::Unassigned;
    return static_cast<RoleType>(value + kRoleOfFirstIndex);
}

int Repeat(int max, int value) {
    // A max of 0 would divide by zero. One max is added to values below it, so with max 5, -1
    // gives 4, 3 gives 3 and 7 gives 2; values should not lie below -max.
    if (max == 0) return value;
    const int dividend = value < max ? value + max : value;
    return dividend % max;
}

int Roll(uint32_t num) {
    // With fewer than two outcomes the answer is 0 and no random number is drawn.
    if (num < 2) return 0;
    return Engine::Random::Range(0, static_cast<int>(num));
}

bool Hit(float rate) {
    return Engine::Random::Value() >= rate;
}

// Makes every draw regardless of earlier results; a count of zero or less makes none and gives 0.
int Hit(float rate, int challengeCount) {
    int hits = 0;
    for (int i = 0; i < challengeCount; ++i) {
        if (Hit(rate)) ++hits;
    }
    return hits;
}

int CountupHit(float rate, int max) {
    int hits = 0;
    do {
        // The first miss ends the run, unlike in the counting Hit above: with max 3, two hits and
        // then a miss give 2.
        if (!Hit(rate)) break;
        ++hits;
    } while (hits < max);
    return max <= 0 && hits > 0 ? max : hits;
}

void ShuffleList(std::vector<int>& list) {
    Fenra::Util::Shuffle(list);
}

std::array<BreakingBall, kBreakingChartSlots> GetBraking(const std::vector<BreakingBall>& breakings,
                                                         Baseball::Hand pitchingHand) {
    // Optionals tell an empty slot from a filled one until the defaults go in.
    std::array<std::optional<BreakingBall>, kBreakingChartSlots> chart;
    // Holding the shared pointer keeps the pitch data alive during the loop. Without data, every
    // slot gets its default.
    const std::shared_ptr<PitchInfo> pitches =
        GlobalDataManager::IsValid() ? GlobalDataManager::I()->PitchData() : nullptr;
    if (pitches) {
        for (const BreakingBall& ball : breakings) {
            const PitchCategory category = pitches->GetPitchParameter(static_cast<PitchType>(ball.breaking)).Category;
            std::optional<BreakingBall>& slot = chart[ChartSlot(category, pitchingHand)];
            // Order in `breakings` matters: a second slider is dropped, not moved to a free slot.
            if (!slot) slot = ball;  // the first pitch of a slot wins
        }
    }
    std::array<BreakingBall, kBreakingChartSlots> result;
    for (size_t slot = 0; slot < kBreakingChartSlots; ++slot) {
        if (chart[slot]) {
            result[slot] = *chart[slot];
        } else {
            // Slot 0 always shows a pitch, a level 1 straight if nothing claimed it; other empty
            // slots are Unknown at level 0.
            result[slot].breaking = static_cast<uint8_t>(slot == 0 ? PitchType::Straight : PitchType::Unknown);
            result[slot].level = slot == 0 ? 1 : 0;
        }
    }
    return result;
}

PitchBallRotationDirectionType GetBallRotation(PitchBallRotationDirectionType ballRotation,
                                               Baseball::Hand pitchingHand) {
    using Direction = PitchBallRotationDirectionType;
    // Only a left-hander is mirrored here, whereas ChartSlot mirrors for every hand but the right.
    if (pitchingHand != Baseball::Hand::LEFT) return ballRotation;
    switch (ballRotation) {
        case Direction::UpRight: return Direction::UpLeft;
        case Direction::Right: return Direction::Left;
        case Direction::DownRight: return Direction::DownLeft;
        case Direction::DownLeft: return Direction::DownRight;
        case Direction::Left: return Direction::Right;
        case Direction::UpLeft: return Direction::UpRight;
        // Directions without a left or right part stay the same when mirrored.
        default: return ballRotation;
    }
}

namespace RoutineUtilities {

Routine WaitForRealTime(float delay) {
    // The end is fixed once, so uneven frames do not add up to drift. The wait ends on the first
    // frame at or past it, and a delay of zero or less does not wait for a frame.
    const double end = Time::Real() + delay;
    while (Time::Real() < end) co_await NextFrame{};
}

}  // namespace RoutineUtilities

}  // namespace Korvex::KTool
