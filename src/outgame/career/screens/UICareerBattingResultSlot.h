#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "src/data/records/ScoreRecords.h"
#include "src/outgame/career/CareerEffect.h"
#include "src/outgame/career/results/CareerExtension.h"
#include "src/outgame/career/screens/UICareerDailyBattingResultItem.h"
#include "src/outgame/career/screens/UICareerSlotItem.h"
#include "src/ui/panel/KuiPanel.h"

namespace Engine {
class CenterOnChild;
class Label;
class ScrollView;
class Sprite;
class WrapContent;
}  // namespace Engine

namespace Korvex {

class UICareerCalenderDailyResult;

/// A staged at-bat of a career game day as a slot machine: a reel of six result captions spins until a tap, slows and
/// stops on the server's result wherever it was tapped, the label effects of the score situation and the runs play,
/// and the caption flies into the day's list. The five other captions are decoys of the player's role, more of the
/// good ones the higher the at-bat's hit rate. Nothing is decided here: the result is the record's.
class UICareerBattingResultSlot final : public KuiPanel {
public:
    /// Its inner panels keep their places above or below it.
    void SetDepth(int depth) override;
    NESTED_ENUM(State, int, None = 0, Reel = 1, Breaking = 2, Stop = 3, After = 4, End = 5)

    static constexpr float SCROLL_AMOUNT = 0.4f;
    static constexpr int MAP_COUNT = 6;
    /// Decoy counts by hit-rate step: great, good and miss captions for a batter, miss, good and great for a pitcher.
    static constexpr std::array<std::array<int, 3>, 6> RATE_MAP{{
        {1, 2, 3},
        {2, 1, 3},
        {1, 3, 2},
        {2, 2, 2},
        {2, 3, 1},
        {3, 2, 1},
    }};
    static constexpr float MIN_RATE = 9.0f;
    static constexpr float MAX_RATE = 51.0f;
    /// How many items before the centred one the reel stops.
    static constexpr int STOP_DISTANCE = 4;

    /// Prepares one play; `onFinish` hears the end.
    void SetData(BattingRecord record, Career::ScoreSituationType scoreSituation, Action onFinish,
                 const BattingData& data);
    /// Shows the panel and starts the reel.
    void Show() override;
    /// The stop button: a tap like any other on the calendar.
    void OnPushStop();

    Event<> OnDesideEvent;
    Event<> OnFinishEvent;

    void ChangeState(State state);
    void EnableChangeState(State state);
    void DisableChangeState();
    void StartSlot();
    void StopSlot();
    /// The closing animation, which it starts; its length in seconds.
    float AfterStopMove();
    void InitOnePlay();
    void Clear();
    /// The item that the reel stops on, given the item nearest its centre.
    Ref<UICareerSlotItem> GetReplaceItem(const Ref<UICareerSlotItem>& item) const;
    static int CalcMinusIndex(int target, int diff, int count);
    void GenerateEffect(const BattingRecord& record, Career::ScoreSituationType scoreSituation);
    void FillItems(const BattingData& data);
    static const std::array<int, 3>& GetResultMap(float hitRate);
    /// A random count of outs for a result; nothing uses it.
    static int GetOutCount(BattingResultType type);

    State CurrentState() const { return m_CurrentState; }
    const BattingRecord& Record() const { return m_Record; }
    const std::vector<Ref<UICareerSlotItem>>& SlotItems() const { return m_SlotItemList; }
    Ref<UICareerSlotItem> TargetItem() const { return m_targetItem; }
    Ref<UICareerSlotItem> ReplacedItem() const { return m_replacedSlotItem; }
    float ScrollSpeed() const { return m_ScrollSpeed; }
    std::array<CareerEffect::EffectType, 3> LabelEffects() const {
        return {m_Effect1Type, m_Effect2Type, m_Effect3Type};
    }
    CareerEffect::EffectType CurrentEffect() const { return m_CurrentEffect; }
    /// The three columns' texts, great, good and miss.
    std::array<std::vector<std::string>, 3> ColumnTexts() const;

protected:
    void Initialize() override;
    void OnUpdate() override;

private:
    void OnEnterState(State state);
    void OnExitState(State state);
    void OnTap();
    Routine Co_SlotSe();
    void ClosingStep();
    bool IsPitcher() const;
    Ref<UICareerCalenderDailyResult> DailyResult();
    /// Where an object stands along the reel's axis, in the space that the reel's scroll view moves in.
    float HeightOf(const SceneObject& object) const;

    State m_CurrentState = State::None;
    std::optional<State> m_TapAction;
    CareerEffect::EffectType m_CurrentEffect = CareerEffect::EffectType::None;
    Engine::Tween m_WaitTween;
    Ref<SceneObject> m_slotRoot;
    BattingResultType m_mainResult = BattingResultType::DeadBall;
    Ref<Engine::ScrollView> m_SlotScroll;
    Ref<SceneObject> m_SlotGrid;
    Ref<SceneObject> m_EffectRoot;
    std::vector<Ref<UICareerSlotItem>> m_SlotItemList;
    Ref<SceneObject> m_UIExplanation;
    Ref<SceneObject> m_ScrollRoot;
    std::vector<float> m_prevSlotItemVelList;
    Ref<SceneObject> m_Effect1Root;
    Ref<SceneObject> m_Effect2Root;
    Ref<SceneObject> m_Effect3Root;
    Ref<SceneObject> m_ResultRoot;
    Ref<UICareerDailyBattingResultItem> m_UIResultItem;
    std::vector<Ref<Engine::Sprite>> m_ConditionSprites;
    float m_FixedScrollSpeed = SCROLL_AMOUNT;
    float m_ScrollSpeed = 0;
    float m_FixedSpeedSlip = 0.05f;
    float m_ScrollSpeedSlip = 1;
    bool m_IsStop = true;
    float m_ScrollSpeedMin = 0.1f;
    std::vector<Ref<Engine::Label>> m_GreatSuccessLabels;
    std::vector<Ref<Engine::Label>> m_SuccessLabels;
    std::vector<Ref<Engine::Label>> m_MissLabels;
    Ref<Engine::Sprite> m_ConditionIconSprite;
    Ref<Engine::Sprite> m_ConditionTextSprite;
    Ref<Engine::CenterOnChild> m_CenterOnChild;
    Ref<UICareerSlotItem> m_MainSlotItem;
    Ref<UICareerCalenderDailyResult> m_UIResult;
    std::string m_TweenerId;
    Career::ResultTypeFuzzy m_TypeFuzzy = Career::ResultTypeFuzzy::None;
    CareerEffect::EffectType m_Effect1Type = CareerEffect::EffectType::None;
    CareerEffect::EffectType m_Effect2Type = CareerEffect::EffectType::None;
    CareerEffect::EffectType m_Effect3Type = CareerEffect::EffectType::None;
    Engine::Tween m_AfterMoveTween;
    Engine::Tween m_AfterMoveSequence;
    BattingRecord m_Record;
    Ref<UICareerSlotItem> m_replacedSlotItem;
    Ref<UICareerSlotItem> m_targetItem;
    RoutineHandle m_coSlotSe;
    bool m_IsClosed = false;
    Vector3 m_ScrollHome;
    Vector2 m_ClipHome;

    REFLECT(UICareerBattingResultSlot, KuiPanel, m_slotRoot, m_SlotScroll, m_SlotGrid, m_EffectRoot, m_SlotItemList,
            m_UIExplanation, m_ScrollRoot, m_Effect1Root, m_Effect2Root, m_Effect3Root, m_ResultRoot, m_UIResultItem,
            m_ConditionSprites, m_GreatSuccessLabels, m_SuccessLabels, m_MissLabels, m_ConditionIconSprite,
            m_ConditionTextSprite, OnPushStop)
};

}  // namespace Korvex
