#pragma once

#include <string>

#include "src/ui/panel/KuiObject.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Korvex {

/// Where an at-bat's ball went, by fielding position.
NAMED_ENUM(TodayScoreTypeA, int, Nothing = 0, First = 1, Second = 2, Third = 3, Right = 4, Center = 5, Left = 6,
           Short = 7, Pitcher = 8, Catcher = 9)
/// How the ball was hit.
NAMED_ENUM(TodayScoreTypeB, int, Nothing = 0, Goro = 1, Fly = 2, Liner = 3, DoublePlay = 4, SacrificeFly = 5,
           SacrificeBunt = 6, FallFly = 7, FallLiner = 8)
/// What came of it.
NAMED_ENUM(TodayScoreTypeC, int, Nothing = 0, Hit = 1, TwoBase = 2, ThreeBase = 3, HR = 4, Deadball = 5)

/// One of today's at-bats in score-book shorthand: the fielding position, the kind of batted ball and the result,
/// joined with no separator ("右飛", "中安打"). A value outside its table adds nothing.
class UOBScoreIcon final : public KuiObject {
public:
    using KuiObject::Setup;
    void Setup(TodayScoreTypeA a, TodayScoreTypeB b, TodayScoreTypeC c);

    std::string CreateName() const;
    static std::string GetNameTypeA(TodayScoreTypeA type);
    static std::string GetNameTypeB(TodayScoreTypeB type);
    static std::string GetNameTypeC(TodayScoreTypeC type);

protected:
    void Initialize() override {}
    void Draw() override;

private:
    Ref<Engine::Sprite> m_SpBG;
    Ref<Engine::Label> m_LbText;
    TodayScoreTypeA m_TypeA = TodayScoreTypeA::Nothing;
    TodayScoreTypeB m_TypeB = TodayScoreTypeB::Nothing;
    TodayScoreTypeC m_TypeC = TodayScoreTypeC::Nothing;

    REFLECT(UOBScoreIcon, KuiObject, m_SpBG, m_LbText, m_TypeA, m_TypeB, m_TypeC)
};

}  // namespace Korvex
