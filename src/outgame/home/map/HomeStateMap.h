#pragma once

#include <string>
#include <vector>

#include "src/data/records/RegionIds.h"
#include "src/data/records/TutorialId.h"
#include "src/outgame/home/HomeStateBase.h"
#include "src/outgame/home/map/UIHomeMap.h"

namespace Korvex {

/// The home flow on the world map. The name tags follow the map and the player taps a region to enter or change the
/// league region; the map screen offers back, titles and the owner. On the way back from a league the state plays
/// what the map has to show: a region's win and the glide to the group's next region, titles won and the league's
/// event toward the whole country, and the tutorial's scripted map talks and camera flights.
class HomeStateMap final : public HomeStateBase {
public:
    NESTED_ENUM(PlayNextRegionState, int, None = 0, WaitEvent = 1, ManagerTalk = 2, PlayAnimation = 3, Finished = 4,
                Off = 5)

    using HomeStateBase::HomeStateBase;

    void OnEnter() override;
    void OnExit() override;
    void OnTutorialCallFunc(const std::string& param) override;

    void EnterRegion(Action onError);
    bool IsPlayTutorialEvent() const;
    /// Whether the first league has not ended and the tutorial holds the script of its map event to play now.
    bool PlaysFirstLeagueEvent() const;
    void OpenUIHomeMap();
    void OpenMapSyncParts();
    void PlayWinRegionAnimation();
    void StartNextRegionAnimation();
    void PlayNextRegionAnimation(Action onComplete);
    void StartAfterAnimationEvent();
    void FinishAfterAnimationEvent(Action onComplete);
    /// The manager names the region where the route goes on, whose tag alone takes a tap, when no tutorial talks.
    void TellNextRegion();
    RegionId GetRegionId() const;
    void ForceFsmStateAfterPlayTitleClearEffect();
    void StartLeagueEvent();
    void OnTutorialCallFuncGroupMapEvent(const std::string& param);
    void OnTutorialCallFuncMapEvent(const std::string& param);

    PlayNextRegionState PlayState() const { return m_playNextRegionState; }
    /// Splits a tutorial call at its commas.
    static std::vector<std::string> SplitParam(const std::string& param);
    /// The flow of the first league's map event of a trigger tutorial: "StartFirstLeagueMapEvent" and its number.
    static std::string FirstLeagueFlowName(int tutorialId);
    /// The flow of the region league's map event of that id; empty for any other id.
    static std::string SecondLeagueFlowName(TutorialId id);

private:
    void OnResultUIHomeMap(UIHomeMap::Result result);
    void StartTalk(int kind, std::string message, bool isOpen, bool isClose);
    static Routine WaitPlayTalking(Ref<HomeStateMap> self, std::string message, PlayNextRegionState nextState,
                                   bool isOpen, bool isClose);
    static Routine WaitPlayTalkingSecondLeagueStart(Ref<HomeStateMap> self, std::string message,
                                                    PlayNextRegionState nextState, bool isOpen, bool isClose);
    static Routine WaitPlayTalkingBeforeFocus(Ref<HomeStateMap> self, std::string message,
                                              PlayNextRegionState nextState, bool isOpen, bool isClose);
    static Routine WaitPlayAnimation(Ref<HomeStateMap> self);
    static Routine WaitFinishEvent(Ref<HomeStateMap> self);
    static Routine Talk(Ref<HomeStateMap> self, std::string message, PlayNextRegionState nextState, bool isOpen,
                        bool isClose);

    PlayNextRegionState m_playNextRegionState = PlayNextRegionState::None;
    Action m_onTutorialEventFinished;
};

}  // namespace Korvex
