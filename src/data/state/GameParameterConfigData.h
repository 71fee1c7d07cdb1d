#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

namespace Korvex {

/// One row of the configuration: its first five values, with 0 for those it lacks.
struct GameParameterConfigData {
    GameParameterConfigData() = default;
    explicit GameParameterConfigData(const std::vector<float>& data);

    int ID = 0;
    float param1 = 0.0f;
    float param2 = 0.0f;
    float param3 = 0.0f;
    float param4 = 0.0f;
    float param5 = 0.0f;
    std::string data1;
    std::string data2;
    std::string data3;
    std::string data4;
    std::string data5;

    bool IsFunctionParameter() const { return !data1.empty(); }
    Engine::Vector3 Vector3Param() const { return {param1, param2, param3}; }

    /// Evaluates a formula such as "dir = x * param2 + param3" strictly from left to right: there is no precedence,
    /// parentheses do not group, and an unknown word counts as 0. Spaces are allowed only when it has an "=".
    float CalcString(std::string_view formula, float x) const;
    float CalcStringData1(float x) const { return CalcString(data1, x); }

    /// Read "x,y" and "x,y,z". Too few parts give the zero vector, and a part that is no number gives 0.
    static Engine::Vector2 ParseVector2(std::string_view param);
    static Engine::Vector3 ParseVector3(std::string_view param);

private:
    float ParseWord(std::string_view word, float x) const;
};

}  // namespace Korvex
