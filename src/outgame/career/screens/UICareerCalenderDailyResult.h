#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/tween/Tween.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/data/records/CareerEnums.h"
#include "src/data/records/ScoreRecords.h"
#include "src/outgame/career/results/CareerMatchResult.h"
#include "src/outgame/career/screens/UICareerCalenderBattingResult.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class Sprite;
}

namespace Korvex {

class UICareerBattingResultSlot;
class UICareerCalenderScoreboard;
class UIFinalBattingResultItem;
class UISlideAnimationHelper;
struct CareerOverviewModel;

/// A pennant day of the career calendar played back from the server's game: the career player steps in, the line
/// score fills half-inning by half-inning, his own at-bats (or, for a pitcher, the batters he faced) are played in each
/// inning, some staged on a cut-in and the slot reel and the others dropped into the day's list, then the game's
/// result, his motion and six season statistics; a tap closes the day. Only which at-bats are staged is chosen here,
/// by a lottery weighted by his condition. The records and the server's at-bat list are taken in the order of rising
/// batting id, and innings count from 0.
class UICareerCalenderDailyResult final : public KuiPanel {
public:
    /// Its inner panels keep their places above or below it.
    void SetDepth(int depth) override;
    NESTED_ENUM(State, int, Idle = 0, WaitRoutine = 1, PlayScoreboard = 2, PlayResult = 3, BattingResult = 4,
                ControlResult = 5, WaitPushNext = 6, End = 7)

    static constexpr int InningMax = 9;
    static constexpr int BattingMax = 6;
    static constexpr int INTERVATION_COUNT = 2;
    static constexpr const char* FORMAT_BATTING_NUM = "cutin_bat_num_{0}";
    static constexpr const char* FORMAT_PITCH_TURN = "cutin_pitching_text_{0}";
    static constexpr int FinalRows = 7;
    static constexpr float WAIT_SECONDS = 3;

    /// Plays the day; `onComplete` runs once, when the user closes it (or the screen is hidden before).
    void PlayDay(CareerMatchResult dayResult, Action onComplete, bool skipAnimation);
    void OpenWithAnimation(Action onComplete);
    void CloseWithAnimation(Action onComplete, bool immediate, bool isInit);
    void Hide() override;
    void Stop();
    void Clear();

    Ref<UICareerCalenderBattingResult> UIBattingResult() const { return m_UIBattingResult; }
    Ref<UICareerCalenderScoreboard> Scoreboard() const { return m_UIScoreboard; }
    bool IsCursorEnd() const { return m_CursorOnScore >= m_CursorEnd; }
    int CursorInning() const { return m_CursorOnScore / 2; }
    HomeAway CursorSide() const { return static_cast<HomeAway>(m_CursorOnScore % 2); }
    State CurrentState() const { return m_State; }
    int PlayerBattingIdx() const { return m_PlayerBattingIdx; }
    const std::vector<int>& IntervationList() const { return m_IntervationList; }
    const std::vector<bool>& PlayerIntervationArr() const { return m_PlayerIntervationArr; }
    const std::vector<Ref<UIFinalBattingResultItem>>& FinalRowsList() const { return m_BattingResultArr; }

    /// Today's records of an inning (from 0), in id order.
    std::vector<BattingRecord> GetMyRecords(int inning) const;
    const BattingRecord* GetMyRecordById(int battingId) const;

    void LotteryIntervation(const std::vector<BattingData>& dataList);
    /// The lottery's rate in percent for a condition.
    static int IntervationRate(Career::Condition condition);
    void GenerateEffectRHE(const CareerOverviewModel& overview);
    void _ExecuteNextTurn();
    /// Plays one record; its result, or -1 for a record that is not staged.
    int ExecuteNextBatting(Action onBattingEnd, Callback<void(int)> onStartAnim, const BattingRecord& record);
    bool IsInterVention(const BattingRecord& record) const;
    void BattingIntervate(int battingId, Action onTurnEnd, Callback<void(int)> onStartAnim, BattingResultType result,
                          const BattingData& battingData);
    float PlayBattingNum(int num, HomeAway side);
    void InitBattingNum();
    float PlayFinalBattingResult();
    void PlayBackFinalBattingResult();
    void InitFinalBattingResult();
    void ChangeState(State state);
    void EnableChangeState(State state);
    void DisableChangeState();

protected:
    void Initialize() override;

private:
    void OnEnterState(State state);
    void OnExitState(State state);
    void OnTap();
    void OnTapSub();
    void OnSkipCutIn();
    Routine Co_PlaySoreBord(Action onEnd);
    Routine Co_PlayTurn();
    Routine Co_PlayBatting(BattingRecord record);
    bool IsPitcher() const;
    Ref<UICareerBattingResultSlot> Slot();

    Action m_CallbackOnComplete;
    Ref<UICareerCalenderScoreboard> m_UIScoreboard;
    Ref<UICareerCalenderBattingResult> m_UIBattingResult;
    Ref<SceneObject> m_BattingNumRoot;
    Ref<SceneObject> m_BatterRootObj;
    Ref<SceneObject> m_PitcherRootObj;
    Ref<SceneObject> m_BattingNumFontRoot;
    Ref<Engine::Sprite> m_BattingNumSprite;
    Ref<Engine::Sprite> m_PitchNumSprite;
    Ref<Engine::Sprite> m_PitchTurnSprite;
    Ref<SceneObject> m_FInalBattingResultRoot;
    Ref<SceneObject> m_FinalBattingResultHeader;
    Ref<SceneObject> m_FinalBattingResultTodayRoot;
    Ref<SceneObject> m_FinalBattingResultTodayEffectRoot;
    Ref<SceneObject> m_FInalBattingResultGrid;
    Ref<UICareerBattingResultSlot> m_UIResultSlot;
    CareerMatchResult m_DayResultData;
    int m_CursorOnScore = 0;
    int m_CursorEnd = 0;
    std::array<int, InningMax> m_CountPlayerEffectR{};
    std::array<int, InningMax> m_CountPlayerEffectH{};
    std::array<int, InningMax> m_CountPlayerEffectE{};
    int m_CurrentR = 0;
    int m_CurrentH = 0;
    int m_CurrentE = 0;
    std::array<int, InningMax> m_CountEnemyEffectR{};
    std::array<int, InningMax> m_CountEnemyEffectH{};
    std::array<int, InningMax> m_CountEnemyEffectE{};
    int m_CurrentEnemyR = 0;
    int m_CurrentEnemyH = 0;
    int m_CurrentEnemyE = 0;
    std::vector<BattingRecord> m_TodayBattingRecords;
    std::vector<BattingData> m_BattingDataList;
    Engine::OrderedMap<int, Career::ScoreSituationType> m_SituationTypeDic;
    std::vector<bool> m_PlayerIntervationArr;
    int m_PlayerBattingIdx = 0;
    float IntervalOneTurn = 0.07f;
    State m_State = State::Idle;
    std::optional<State> m_TapAction;
    bool m_TapSubAction = false;
    bool m_SkipCutIn = false;
    std::vector<Ref<UIFinalBattingResultItem>> m_BattingResultArr;
    bool m_IsTurnEnd = false;
    bool m_MotionSkip = false;
    std::shared_ptr<CareerOverviewModel> m_Overview;
    std::vector<int> m_IntervationList;
    Engine::Tween m_BattingNumSequesnce;
    Engine::Tween m_HandOver;
    Engine::Tween m_FinalBattingResultSeq;
    Engine::Tween m_FinalBattingResultEnd;
    Engine::Tween m_WaitTween;
    bool m_IsBattingEnd = false;
    Ref<UISlideAnimationHelper> m_ScoreboardAnimationHelper;
    std::vector<Ref<UISlideAnimationHelper>> m_UISlideAnimationHelpers;
    RoutineHandle m_Scoreboard;

    REFLECT(UICareerCalenderDailyResult, KuiPanel, m_UIScoreboard, m_UIBattingResult, m_BattingNumRoot, m_BatterRootObj,
            m_PitcherRootObj, m_BattingNumFontRoot, m_BattingNumSprite, m_PitchNumSprite, m_PitchTurnSprite,
            m_FInalBattingResultRoot, m_FinalBattingResultHeader, m_FinalBattingResultTodayRoot,
            m_FinalBattingResultTodayEffectRoot, m_FInalBattingResultGrid, IntervalOneTurn, m_ScoreboardAnimationHelper,
            m_UISlideAnimationHelpers)
};

}  // namespace Korvex
