#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "src/Prelude.h"
#include "src/data/baseball/BaseballEnums.h"
#include "src/data/baseball/CountData.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/match/rules/InGameSettings.h"

namespace Korvex {

/// One defensive layout: the standing points of the pitcher, catcher and infielders for each runner situation.
struct FieldDefensePositionSet {
    /// The runner situations: first + 2 x second + 4 x third, so 0 is bases empty and 7 bases loaded.
    static constexpr int RunnerStatus = 8;

    /// Pitcher, catcher, first, second, third and short, by their defence index.
    struct Positions {
        std::array<Vector3, 6> vecs{};

        REFLECT_RECORD(Positions, void, vecs)
    };

    std::string name;
    std::array<Positions, RunnerStatus> positions{};

    const std::array<Vector3, 6>& GetPositions(bool first, bool second, bool third) const;
    const std::array<Vector3, 6>& GetPositions(const DiamondCountData& diamondCount) const;

    REFLECT_RECORD(FieldDefensePositionSet, void, name, positions)
};

/// The left, centre and right fielders' points of one size class of stadium.
struct OutfieldDefensePositionSet {
    std::array<Vector3, 3> m_Positions{};
    FieldLargeness Largeness = FieldLargeness::Professional;

    const std::array<Vector3, 3>& Positions() const { return m_Positions; }

    REFLECT_RECORD(OutfieldDefensePositionSet, void, m_Positions, Largeness)
};

/// The batter's boxes: `leftPosition` is the right-handed batter's, `rightPosition` the left-handed one's.
struct FieldBatterPositionSet {
    std::string name = "basic";
    Vector3 leftPosition;
    Vector3 rightPosition;
    Vector3 effectPosition;

    REFLECT_RECORD(FieldBatterPositionSet, void, name, leftPosition, rightPosition, effectPosition)
};

/// The umpires' points, by the base each watches (home for the plate umpire).
struct FieldCharacterPositionSet {
    std::string name;
    std::vector<Vector3> positions = std::vector<Vector3>(9);

    REFLECT_RECORD(FieldCharacterPositionSet, void, name, positions)
};

/// Says where the characters stand before a pitch: fielders by defensive shift, runner situation and stadium size,
/// batters in their box, umpires and base coaches.
///
/// The layouts are the stadium's data and are never written here. The first position request selects the "Normal"
/// layout. With the normal shift, fewer than two outs and a runner on third but none on second the infielders take the
/// "NormalRunnersExist" layout, and the "DrawnIn" one when the score calls for a drawn-in infield.
class FieldLayouter final : public Component {
public:
    /// Layout names, by shift value; the last names the normal layout with a runner on third only.
    static const std::array<std::string, 8> m_ShitTypeName;

    /// Runs once, on the first position request; nothing once a layout is selected.
    void Setup();
    /// `diamondCount` absent, or any shift but the normal one, plays as if the bases were empty.
    void ChangeFieldLayout(ShiftType type, int outCount, std::optional<DiamondCountData> diamondCount,
                           bool isDefenseLead, int subScore);
    void ChangeFieldLayout(const std::string& name);
    Vector3 GetRolePosition(RoleType type, FieldType fieldType);
    bool CheckDrawnInInFielder() const;
    void LayoutBatter(Ref<SceneObject> tr, Baseball::Hand handType);
    void LayoutUmpire(Ref<SceneObject> tr, BaseType type);
    void LayoutCoacher(Ref<SceneObject> tr, bool isThird);
    void AddCharacterPositionLayout(const FieldDefensePositionSet& list);

    void SetCoachers(Ref<SceneObject> first, Ref<SceneObject> third);
    /// The layout of that name, or none.
    const FieldDefensePositionSet* FindLayout(const std::string& name) const;
    /// The name of the selected layout, empty before the first request.
    std::string SelectedLayoutName() const;
    bool m_IsSameScore() const { return m_SubScore == 0; }

private:
    static constexpr int kNone = -1;

    const FieldDefensePositionSet* Set(int index) const;
    int FindSet(const std::string& name) const;
    void BuildNameMap();
    void LookAtPitcher(const Ref<SceneObject>& tr) const;

    std::vector<FieldDefensePositionSet> m_ListDefensePositionSet;
    bool m_IsNormalShift = false;
    int m_SelectDefensePositionSet = kNone;
    int m_NormalPositionSetInCaseOfRunnerExist = kNone;
    int m_DrawnInPositionSet = kNone;
    std::array<OutfieldDefensePositionSet, 3> m_OutfieldDefensePositions{};
    std::optional<FieldBatterPositionSet> m_BatterPositionSet;
    FieldCharacterPositionSet m_UmpirePositionSet;
    OrderedMap<std::string, int> m_DicNameToSet;
    bool m_IsNameMapBuilt = false;
    DiamondCountData m_DiamondCount;
    int m_OutCount = 0;
    bool m_IsDefenseLead = false;
    int m_SubScore = 0;
    Ref<SceneObject> m_firstCoacher;
    Ref<SceneObject> m_thirdCoacher;

    REFLECT(FieldLayouter, Component, m_ListDefensePositionSet, m_OutfieldDefensePositions, m_BatterPositionSet,
            m_UmpirePositionSet)
};

}  // namespace Korvex
