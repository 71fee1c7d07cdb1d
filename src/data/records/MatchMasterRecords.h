#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "src/data/baseball/PitchType.h"

namespace Korvex {

/// One kind of pitch. PitchInfo turns the rows into the catalogue that a match reads.
struct BreakingModel {
    int id = 0;  ///< pitch id (the path rows refer to it)
    PitchCategory category{};
    PitchCategory3 shortCategory{};
    std::string name;
    float speedCoefficientMax = 0.0f;  ///< top speed of the pitch as a factor of the pitcher's top speed
    float controlCoefficient = 0.0f;   ///< control factor of the pitch
    float staminaDecrease = 0.0f;      ///< stamina that one pitch costs
    PitchBallRotationDirectionType rotationDirection{};  ///< direction of the spin shown on the ball
    PitchBallRotationSpeedType rotationSpeed{};
    int danger = 0;             ///< danger level of the pitch
    float timingAction = 0.0f;  ///< timing of the delivery action
    float openTiming = 0.0f;    ///< timing at which the pitch reveals itself
    int swingMissRateMin = 0;   ///< lowest swing-and-miss rate, percent
    int swingMissRateMax = 0;   ///< highest swing-and-miss rate, percent
    float impactPointDeclinationMinSigma = 0.0f;
    float impactPointDeclinationMinAverage = 0.0f;  ///< mean contact-point offset, low end
    float impactPointDeclinationMaxSigma = 0.0f;    ///< spread of the contact-point offset, high end
    float impactPointDeclinationMaxAverage = 0.0f;  ///< mean contact-point offset, high end
    float rateAhead = 0.0f;                         ///< rate that applies when the pitcher is ahead in the count
    float rateBitAhead = 0.0f;                      ///< rate when slightly ahead
    float ratePar = 0.0f;                           ///< rate at an even count
    float rateBitBehind = 0.0f;                     ///< rate when slightly behind
    float rateBehind = 0.0f;
    float ratePrettyBehind = 0.0f;       ///< rate when far behind
    float rateNeutral = 0.0f;            ///< rate at a neutral count
    float rateFullCount = 0.0f;          ///< rate at a full count
    float courseHighNonDominant = 0.0f;  ///< rate of the high course on the non-dominant side
    float courseHigh = 0.0f;
    float courseHighDominant = 0.0f;
    float courseMiddleNonDominant = 0.0f;  ///< middle height, non-dominant side
    float courseMiddle = 0.0f;
    float courseMiddleDominant = 0.0f;
    float courseLowNonDominant = 0.0f;
    float courseLow = 0.0f;
    float courseLowDominant = 0.0f;
    float terminalVelocity = 0.0f;  ///< speed of the ball at the plate
    int unassigned = 0;             ///< a percentage (the ball subsystem divides it by 100)

    REFLECT_RECORD(BreakingModel, void, id, category, shortCategory, name, speedCoefficientMax, controlCoefficient,
                   staminaDecrease, rotationDirection, rotationSpeed, danger, timingAction, openTiming,
                   swingMissRateMin, swingMissRateMax, impactPointDeclinationMinSigma, impactPointDeclinationMinAverage,
                   impactPointDeclinationMaxSigma, impactPointDeclinationMaxAverage, rateAhead, rateBitAhead, ratePar,
                   rateBitBehind, rateBehind, ratePrettyBehind, rateNeutral, rateFullCount, courseHighNonDominant,
                   courseHigh, courseHighDominant, courseMiddleNonDominant, courseMiddle, courseMiddleDominant,
                   courseLowNonDominant, courseLow, courseLowDominant, terminalVelocity, unassigned)
};

/// How one kind of pitch breaks.
struct BreakingPathModel {
    int breakingBallId = 0;    ///< the pitch this path belongs to
    int animationStartZ = 0;   ///< distance along the flight at which the break animation starts
    int inflectionZRate = 0;   ///< position of the inflection point along the flight, as a rate
    float inflectionX = 0.0f;  ///< horizontal offset at the inflection point
    float inflectionY = 0.0f;  ///< vertical offset at the inflection point
    float strength = 0.0f;     ///< strength of the break
    float unitChangeX = 0.0f;  ///< horizontal change per unit
    float unitChangeY = 0.0f;  ///< vertical change per unit

    REFLECT_RECORD(BreakingPathModel, void, breakingBallId, animationStartZ, inflectionZRate, inflectionX, inflectionY,
                   strength, unitChangeX, unitChangeY)
};

/// How often the computer pitcher aims at each of the nine zones, in percent.
struct CourseDataModel {
    uint16_t id = 0;
    uint16_t rightHigh = 0;  ///< percent for the high course on the right
    uint16_t right = 0;
    uint16_t rightLow = 0;
    uint16_t high = 0;
    uint16_t center = 0;
    uint16_t low = 0;
    uint16_t leftHigh = 0;
    uint16_t left = 0;
    uint16_t leftLow = 0;

    REFLECT_RECORD(CourseDataModel, void, id, rightHigh, right, rightLow, high, center, low, leftHigh, left, leftLow)
};

/// How often the computer pitcher picks each family of pitches, in percent.
struct CategoryDataModel {
    uint16_t id = 0;
    uint16_t straight = 0;  ///< percent for straight pitches
    uint16_t shoot = 0;
    uint16_t sinker = 0;
    uint16_t fork = 0;
    uint16_t curve = 0;
    uint16_t slider = 0;

    REFLECT_RECORD(CategoryDataModel, void, id, straight, shoot, sinker, fork, curve, slider)
};

/// How often the computer batter swings, by course.
struct SwingDataModel {
    uint16_t id = 0;
    std::vector<uint16_t> courses;

    REFLECT_RECORD(SwingDataModel, void, id, courses)
};

/// How often the computer batter misses, by course.
struct WhiffDataModel {
    uint16_t id = 0;
    std::vector<uint16_t> courses;

    REFLECT_RECORD(WhiffDataModel, void, id, courses)
};

/// Where the computer batter's balls go, in percent.
struct BattingDataModel {
    uint16_t id = 0;
    uint16_t leftGrounder = 0;  ///< percent of grounders to left
    uint16_t leftLiner = 0;
    uint16_t leftFly = 0;
    uint16_t centerGrounder = 0;
    uint16_t centerLiner = 0;
    uint16_t centerFly = 0;
    uint16_t rightGrounder = 0;
    uint16_t rightLiner = 0;
    uint16_t rightFly = 0;

    REFLECT_RECORD(BattingDataModel, void, id, leftGrounder, leftLiner, leftFly, centerGrounder, centerLiner, centerFly,
                   rightGrounder, rightLiner, rightFly)
};

/// The computer players' tables. Rows are found by an id composed from the situation.
struct AiDataModel {
    std::vector<CourseDataModel> courseData;
    std::vector<CategoryDataModel> categoryData;  ///< pitch family weight rows
    std::vector<SwingDataModel> swingData;        ///< swing rows of the computer batter
    std::vector<WhiffDataModel> whiffData;        ///< whiff rows of the computer batter
    std::vector<BattingDataModel> battingData;

    REFLECT_RECORD(AiDataModel, void, courseData, categoryData, swingData, whiffData, battingData)
};

}  // namespace Korvex
