#pragma once

#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "src/Prelude.h"
#include "src/data/baseball/CountData.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/match/ai/defense/thinking/ThinkingCatchFly.h"
#include "src/match/ai/defense/thinking/ThinkingCatchGround.h"

namespace Korvex::AI {

/// Decides, when a pitch is hit, which fielders go for the ball and how each of them would catch it: every candidate
/// gets his own catch plan on the blackboard, worked out over a few fixed steps, at most ceil(n / 6) candidates a
/// step. Who fields the ball is then `InGameAIMaster::IsBallCatchRole` of those plans.
class CatcherSelector final : public Component {
public:
    static constexpr int CATCH_THINKING_CONTAINER_NUM = 9;
    static constexpr std::array<RoleType, 4> Infielders = {RoleType::First, RoleType::Second, RoleType::Third,
                                                           RoleType::Short};
    static constexpr std::array<RoleType, 3> Outfielders = {RoleType::Left, RoleType::Center, RoleType::Right};

    /// One candidate: the fielder and his strategies in the order they are asked.
    class CatchThinkingContainer {
    public:
        void Init() {
            m_listThinking.clear();
            m_OnlyIfInfieldGivesUp = false;
        }
        /// None is ignored.
        void AddThinking(ThinkingCatchBase* thinking) {
            if (thinking) m_listThinking.push_back(thinking);
        }
        /// Marks the fielder's plan ready, then asks the strategies until one decides.
        void Think(Ref<DefenseControllerSkelton> target);

        RoleType TargetRole() const { return m_TargetRole; }
        void SetTargetRole(RoleType role) { m_TargetRole = role; }
        int ThinkingCount() const { return static_cast<int>(m_listThinking.size()); }
        /// An outfielder in reserve thinks only when every infielder has given the ball up.
        bool OnlyIfInfieldGivesUp() const { return m_OnlyIfInfieldGivesUp; }
        void SetOnlyIfInfieldGivesUp(bool value) { m_OnlyIfInfieldGivesUp = value; }

    private:
        std::vector<ThinkingCatchBase*> m_listThinking;
        RoleType m_TargetRole = RoleType::Unassigned;
        bool m_OnlyIfInfieldGivesUp = false;
    };

    CatcherSelector();

    /// With a batted ball the candidates are thought through over the next fixed steps; without one, every plan is
    /// decided at once.
    void Select(bool isImpact);
    /// Gives every candidate back and stops a selection under way.
    void Clear();
    bool IsEndSelection() const { return m_IsEndSelection; }
    /// The candidates of the current play, in thinking order.
    const std::vector<CatchThinkingContainer*>& Candidates() const { return m_ListContainer; }

    bool CheckToCatchInfielder(RoleType role);
    bool CheckToCatchOutfielder(RoleType role);
    bool CheckToCatchByBallDirection(RoleType role);
    bool CheckToCatchInfielderOnBunt(RoleType role);

private:
    void ReturnContainers();
    CatchThinkingContainer* TakeContainer(RoleType role);
    /// Marks a fielder who is no candidate as decided.
    void Decline(RoleType role);
    void PickupCandidates();
    void PickupCandidatesOnBunt();
    Routine SelectInternal();
    /// The runners on base at the play's start, from the blackboard.
    const DiamondCountData& diamondCountData() const;

    bool m_IsEndSelection = false;
    std::vector<CatchThinkingContainer*> m_ListContainer;
    std::deque<CatchThinkingContainer*> m_CacheThinkingQueue;
    /// The runners-on-base record of the offense, fetched on first use.
    mutable const DiamondCountData* _diamondCountData = nullptr;
    std::array<CatchThinkingContainer, CATCH_THINKING_CONTAINER_NUM> m_Containers;
    ThinkingCatchComeBacker m_ThinkingComeBacker;
    ThinkingCatchFly m_ThinkingFly;
    ThinkingCatchFoul m_ThinkingFoul;
    ThinkingCatchRightBeside m_ThinkingRightBeside;
    ThinkingCatchSliding m_ThinkingSliding;
    ThinkingCatchFlyJump m_ThinkingFlyJump;
    ThinkingCatchVerticalJump m_ThinkingVerticalJump;
    ThinkingCatchFastestInfielder m_ThinkingFastestInfielder;
    ThinkingCatchFastestOutfielder m_ThinkingFastestOutfielder;
    ThinkingCatchPickUp m_ThinkingPickUp;
    RoutineHandle m_Selecting;

    REFLECT(CatcherSelector, Component)
};

}  // namespace Korvex::AI
