/*
 * Chooses standing points from named layouts, using the shift and match situation stored by
 * ChangeFieldLayout. Layouts are referred to by their index in the list, with kNone for no choice,
 * and the name map that yields those indices is rebuilt on demand after a layout is added.
 * GetRolePosition first makes sure that a layout is selected, then picks outfielders by stadium
 * size and the others by runner situation, with two special layouts that can replace the
 * infielders' one. Batters, umpires and coaches are placed directly on the objects passed in.
 */
#include "src/match/ball/field/FieldLayouter.h"

#include "engine/scene/SceneObject.h"
#include "src/data/baseball/InGameExtension.h"
#include "src/data/baseball/KTool.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/teams/characters/InGameCharacterManager.h"

namespace Korvex {

REGISTER(FieldLayouter, FieldDefensePositionSet, FieldDefensePositionSet::Positions, OutfieldDefensePositionSet,
         FieldBatterPositionSet, FieldCharacterPositionSet)

const std::array<std::string, 8> FieldLayouter::m_ShitTypeName = {
    "Normal", "WatchOutForBunt", "Bunt", "Middle", "DrawnIn", "DoublePlay", "DrawnInOutfield", "NormalRunnersExist",
};

namespace {

int Situation(bool first, bool second, bool third) {
    // Each base is one bit, so the result stays within 0 to 7 and fits the eight stored
    // situations: runners on first and third give 1 + 4 = 5.
    return (first ? 1 : 0) + (second ? 2 : 0) + (third ? 4 : 0);
}

}  // namespace

const std::array<Vector3, 6>& FieldDefensePositionSet::GetPositions(bool first, bool second, bool third) const {
    return positions[static_cast<size_t>(Situation(first, second, third))].vecs;
}

const std::array<Vector3, 6>& FieldDefensePositionSet::GetPositions(const DiamondCountData& diamondCount) const {
    return GetPositions(diamondCount.first, diamondCount.second, diamondCount.third);
}

const FieldDefensePositionSet* FieldLayouter::Set(int index) const {
    if (index < 0 || index >= static_cast<int>(m_ListDefensePositionSet.size())) return nullptr;
    return &m_ListDefensePositionSet[static_cast<size_t>(index)];
}

int FieldLayouter::FindSet(const std::string& name) const {
    const auto found = m_DicNameToSet.find(name);
    return found == m_DicNameToSet.end() ? kNone : found->second;
}

void FieldLayouter::BuildNameMap() {
    if (m_IsNameMapBuilt) return;
    m_IsNameMapBuilt = true;
    m_DicNameToSet = {};
    for (size_t i = 0; i < m_ListDefensePositionSet.size(); ++i) {
        const std::string& name = m_ListDefensePositionSet[i].name;
        // The first layout of a name keeps it; a later duplicate is logged and cannot be selected
        // by name.
        if (m_DicNameToSet.contains(name)) {
            Engine::Log::Error(Format("{0}: two layouts are named {1}", Describe(), name));
            continue;
        }
        m_DicNameToSet.emplace(name, static_cast<int>(i));
    }
    // ShiftType::Num is no shift that can be chosen; its slot in the name table holds the name of
    // the extra layout. The search is repeated on a rebuild only while nothing has been found, so
    // a layout added later can still fill the gap.
    if (m_NormalPositionSetInCaseOfRunnerExist == kNone) {
        m_NormalPositionSetInCaseOfRunnerExist = FindSet(m_ShitTypeName[static_cast<size_t>(ShiftType::Num)]);
    }
    if (m_DrawnInPositionSet == kNone) {
        m_DrawnInPositionSet = FindSet(m_ShitTypeName[static_cast<size_t>(ShiftType::DrawnIn)]);
    }
}

void FieldLayouter::Setup() {
    // A layout chosen before the first position request is kept together with its stored
    // situation, because this returns before the reset below.
    if (m_SelectDefensePositionSet != kNone) return;
    m_OutCount = 0;
    m_DiamondCount = DiamondCountData{};
    BuildNameMap();
    // With no diamond count this takes the branch that clears m_IsNormalShift, so the special
    // infield layouts stay off until a normal shift arrives with a count.
    if (!m_ListDefensePositionSet.empty()) ChangeFieldLayout(ShiftType::Normal, 0, std::nullopt, false, 0);
}

void FieldLayouter::ChangeFieldLayout(ShiftType type, int outCount, std::optional<DiamondCountData> diamondCount,
                                      bool isDefenseLead, int subScore) {
    if (type == ShiftType::Num) return;
    // A shift chosen before the first position request still needs the layouts by name.
    BuildNameMap();
    if (type == ShiftType::Normal && diamondCount) {
        m_OutCount = outCount;
        m_IsNormalShift = true;
        m_DiamondCount = *diamondCount;
        m_IsDefenseLead = isDefenseLead;
        m_SubScore = subScore;
    } else {
        // Clearing the whole situation makes GetPositions read entry 0, bases empty, and makes
        // both special infield conditions fail.
        m_OutCount = 0;
        m_IsNormalShift = false;
        m_DiamondCount = DiamondCountData{};
        m_IsDefenseLead = false;
        m_SubScore = 0;
    }
    const int found = FindSet(m_ShitTypeName[static_cast<size_t>(type)]);
    // An unknown name leaves the former layout selected, although the situation above has already
    // been replaced.
    if (found != kNone) m_SelectDefensePositionSet = found;
}

void FieldLayouter::ChangeFieldLayout(const std::string& name) {
    BuildNameMap();
    const int found = FindSet(name);
    if (found != kNone) m_SelectDefensePositionSet = found;
}

// Searches the list itself, so it works before the name map is built. The pointer goes into the
// vector, and adding a layout can invalidate it.
const FieldDefensePositionSet* FieldLayouter::FindLayout(const std::string& name) const {
    for (const FieldDefensePositionSet& set : m_ListDefensePositionSet) {
        if (set.name == name) return &set;
    }
    return nullptr;
}

std::string FieldLayouter::SelectedLayoutName() const {
    const FieldDefensePositionSet* selected = Set(m_SelectDefensePositionSet);
    return selected ? selected->name : std::string();
}

Vector3 FieldLayouter::GetRolePosition(RoleType type, FieldType fieldType) {
    Setup();
    switch (type) {
        case RoleType::Left:
        case RoleType::Center:
        case RoleType::Right: {
            const auto largeness = static_cast<size_t>(InGameExtension::Largeness(fieldType));
            // Defence indices 0 to 5 belong to the layout's six points, so subtracting 6 maps the
            // outfielders to the three points stored here.
            const size_t index = static_cast<size_t>(KTool::ConvertRoleToDI(type)) - 6;
            return m_OutfieldDefensePositions[largeness].m_Positions[index];
        }
        default: break;
    }
    const FieldDefensePositionSet* set = Set(m_SelectDefensePositionSet);
    if (!set) {
        Engine::Log::Error(Format("{0}: no defensive layout is selected", Describe()));
        return Vector3::Zero;
    }
    const auto index = static_cast<size_t>(KTool::ConvertRoleToDI(type));
    const bool isInfielder =
        type == RoleType::First || type == RoleType::Second || type == RoleType::Third || type == RoleType::Short;
    // Pitcher and catcher stay on the selected layout. The drawn-in check comes last so that it
    // wins when both special layouts apply; it has already confirmed that its layout exists, so
    // set cannot become null.
    if (isInfielder) {
        const FieldDefensePositionSet* runnersExist = Set(m_NormalPositionSetInCaseOfRunnerExist);
        if (m_IsNormalShift && runnersExist && m_OutCount <= 1 && m_DiamondCount.third && !m_DiamondCount.second) {
            set = runnersExist;
        }
        if (CheckDrawnInInFielder()) set = Set(m_DrawnInPositionSet);
    }
    return set->GetPositions(m_DiamondCount)[index];
}

// Decides whether the infield comes in, which needs a runner on third and fewer than two outs. A
// defence behind by one or more comes in, and one ahead by two or more stays back. In a tie or
// with a lead of one it comes in, except with one out, runners on first and third and a lead of
// exactly one.
bool FieldLayouter::CheckDrawnInInFielder() const {
    if (!m_IsNormalShift || !Set(m_DrawnInPositionSet)) return false;
    if (m_OutCount >= 2 || !m_DiamondCount.third) return false;
    const int d = m_SubScore;
    if (d >= 2) return !m_IsDefenseLead;
    if (d == 1 && !m_IsDefenseLead) return true;
    // A tie, or a lead of one.
    return !(m_OutCount == 1 && m_DiamondCount.first && d == 1 && m_IsDefenseLead);
}

void FieldLayouter::LookAtPitcher(const Ref<SceneObject>& tr) const {
    // Without a manager or a current pitcher the object keeps its rotation. The callers have
    // already ruled out a null tr.
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    if (!characters) return;
    const Ref<GameCharacterController> pitcher = characters->CurrentPitcherController();
    if (pitcher) tr->LookAt(pitcher->Object().Position());
}

void FieldLayouter::LayoutBatter(Ref<SceneObject> tr, Baseball::Hand handType) {
    if (!m_BatterPositionSet || !tr) return;
    switch (handType) {
        case Baseball::Hand::LEFT: tr->SetPosition(m_BatterPositionSet->rightPosition); break;
        case Baseball::Hand::RIGHT: tr->SetPosition(m_BatterPositionSet->leftPosition); break;
        // An unexpected hand is logged and the batter is not moved, but he is still turned to the
        // pitcher.
        default: Engine::Log::Error(Format("handType is error:  handType = {0}", EnumName(handType))); break;
    }
    LookAtPitcher(tr);
}

void FieldLayouter::LayoutUmpire(Ref<SceneObject> tr, BaseType type) {
    if (!tr) return;
    const auto index = static_cast<size_t>(type);
    // For a base beyond the stored points the umpire keeps his place and is only turned.
    if (index < m_UmpirePositionSet.positions.size()) tr->SetPosition(m_UmpirePositionSet.positions[index]);
    LookAtPitcher(tr);
}

void FieldLayouter::LayoutCoacher(Ref<SceneObject> tr, bool isThird) {
    const Ref<SceneObject>& anchor = isThird ? m_thirdCoacher : m_firstCoacher;
    if (!tr || !anchor) return;
    tr->SetPosition(anchor->Position());
    tr->SetLocalEulerAngles(anchor->LocalEulerAngles());
}

void FieldLayouter::AddCharacterPositionLayout(const FieldDefensePositionSet& list) {
    // Layouts are found by name, so one of a name that is already there is not added again.
    for (const FieldDefensePositionSet& existing : m_ListDefensePositionSet) {
        if (existing.name == list.name) return;
    }
    m_ListDefensePositionSet.push_back(list);
    // The new layout is appended, so the indices already held stay valid; only the map is out of
    // date, and the next ChangeFieldLayout rebuilds it.
    m_IsNameMapBuilt = false;
}

void FieldLayouter::SetCoachers(Ref<SceneObject> first, Ref<SceneObject> third) {
    m_firstCoacher = std::move(first);
    m_thirdCoacher = std::move(third);
}

}  // namespace Korvex
