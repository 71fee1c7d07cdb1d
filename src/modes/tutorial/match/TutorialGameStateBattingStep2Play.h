#pragma once

#include "engine/tween/Tween.h"
#include "src/match/rules/events/InGameEventManager.h"
#include "src/modes/tutorial/match/TutorialGameStatePlayingCommon.h"

namespace Engine {
struct SwipeInfo;
}

namespace Korvex {

class UIInGameTutorialControlGuid;
class UIInGameTutorialOrder;

/// The batting lesson: with runners on every base, the bat cursor follows a guide hand, the player drags it far
/// enough, swings at a pitch frozen in flight for a sure hit, and then bats freely until the order banner is full.
/// The step's script sequences it with "State" calls and learns what the player did from `Resume` and the labels.
class TutorialGameStateBattingStep2Play final : public TutorialGameStatePlayingCommon {
public:
    /// Seconds of free batting that the script may halt before an extra pitch is thrown.
    static constexpr float kExtraThrowWait = 3;

    explicit TutorialGameStateBattingStep2Play(Ref<TutorialGameDirector> director);

    void OnEnter() override;
    void OnExit() override;
    void OnTips(int id, const std::string& text, float x, float y, int width, int height) override;

    void SetTouchGestureEnable(bool enable);
    void SetLock(bool islock);
    void SetupPlayer();
    void PlaySwipeAnim(bool isFollow);

    void OnImpact(const std::shared_ptr<InGameEventManager::EventArgs>& args);
    void OnNextPlay(const std::shared_ptr<InGameEventManager::EventArgs>& args);
    /// Tells the script how the pitch went.
    void OnNextPlayInternal(bool impact);
    void OnTouchDown(Vector2 pos);
    void OnTouchUp(Vector2 pos);
    void OnSwipe(const Engine::SwipeInfo& sw);

    /// The label for a strike without contact: `swung` and `goodTiming` from the batter, `rawTiming` his swing-timing
    /// value, `twoSuccesses` whether the banner lacks only its last success.
    static const char* StrikeLabel(bool swung, bool goodTiming, float rawTiming, bool twoSuccesses);

    bool IsFreeBatting() const { return m_IsFreeBatting; }
    bool IsStopThrowing() const { return m_StopThrowing; }
    bool IsRetryTalking() const { return m_IsRetryTalking; }

protected:
    void OnEnterState(int state, const std::vector<std::string>& data) override;
    void OnUpdateState(int state) override;
    void OnExitState(int state) override;

private:
    void StopSwipeAnim();
    void ShowGuide();
    void HideGuide();
    void HideCatcherAndUmpire();
    int SuccessCount() const;
    bool IsOrderFull() const;
    void AddSuccess();
    void OnRetryTalkEnd();
    static Routine ImpactRoutine(Ref<TutorialGameStateBattingStep2Play> self, bool freeBatting);
    static Routine SwingRoutine(Ref<TutorialGameStateBattingStep2Play> self);

    bool m_IsFreeBatting = false;
    bool m_IsFirstFreeBatting = true;
    Ref<UIInGameTutorialOrder> m_OrderUI;
    bool m_StopThrowing = false;
    bool m_EnableTouchEvent = false;
    Ref<UINormalBatting> m_BattingUI;
    Ref<UIInGameTutorialControlGuid> m_GuidUI;
    Engine::TweenHandle m_Tweener;
    bool m_IsRetryTalking = false;
    bool m_EnableSwipePlay = false;
    bool m_IsSwipeSubscribed = false;
    bool m_IsThrow = false;
    float m_ThrowTimer = 0;
};

}  // namespace Korvex
