#pragma once

#include "src/core/base/SingletonComponent.h"
#include "src/match/hud/HitResultType.h"

namespace Korvex {

class InGameSwish;
class KuiPanel;
class UIMiniBenchMenu;
class UINormalBatting;

/// The screens of a match.
class InGameUI final : public SingletonComponent<InGameUI> {
public:
    /// The kinds of panel, by the number under which each is registered.
    enum class UIType {
        Batting,
        Pitching,
        Introduction,
        CharacterBallon,
        Scoreboard,
        WipeView,
        Defense,
        HitResult,
        InGameOrder,
        TopRunnerWipeView,
        Fade,
        TimePause,
        PitchViewer,
        Production,
        MatchResult,
        Tutorial,
        BattingTimingGauge,
        Homerun,
        GameResult,
        GameResultDetail,
        GameTrainingResult,
        ChatBalloon,
        SkillBalloon,
        Scouter,
        CommonInformation,
        QuestBattingStart,
        QuestBattingRule,
        QuestBattingNormaAndScore,
        QuestBattingRuleConfirm,
        QuestBattingRestBalls,
        QuestBattingComboResult,
        QuestBattingConditionMeter,
        SituationExplanation,
        SituationFieldExplanation,
        InstructionExplanation,
        InstructionResult,
        InstructionResultCutin,
        InstructionChange,
        InstructionDescription,
        QuestBattingSituationOutline,
        QuestBattingPowerfulDistance,
        QuestBattingEnd,
        SituationScoreboard,
        SituationMission,
        StartVS,
        ChangeOrderSingle,
        MiniBench,
        PVPConnecting,
        ButtonChange,
        ButtonConfig,
        ButtonBunt,
        ButtonCheeringChanceTheme,
        ButtonChat,
        ButtonFullSwing,
        ButtonSteal,
        TutorialSkipButton,
        TutorialControlGuid,
        TutorialTips,
        TutorialOrder,
        TutorialEffect,
        SwitchStepIn,
        OpponentStepInStatus,
        OpponentBatterIntro,
        OpponentPitcherIntro,
        PitcherAction,
        CareerResult,
        BallSpeedType,
        LineDialog,
        StartTieBreak,
        StartExtra,
        ReportInputDialog,
        ReportConfirmDialog,
        Discussion,
        ReplaySkip,
        Num
    };

    bool IsChatEnabled() const {
        Engine::Unimplemented();
        return false;
    }
    /// The registered panel of that type; none until the registry holds it.
    Ref<KuiPanel> GetUI(UIType) const {
        Engine::Unimplemented();
        return nullptr;
    }
    void ShowUI(UIType) { Engine::Unimplemented(); }
    void HideUI(UIType) { Engine::Unimplemented(); }
    /// Shows the batting timing gauge with its result: early, or late.
    void PlayBatttingTimingResult(bool) { Engine::Unimplemented(); }
    /// The panels shown while the match's screens exist; every panel's show and hide keep it.
    void AddShowList(Ref<KuiPanel>) { Engine::Unimplemented(); }
    void RemoveShowList(Ref<KuiPanel>) { Engine::Unimplemented(); }
    /// The fielding panel's lamp: hit, error or fielder's choice.
    enum class RampType { H, E, Fc };
    void RequestPlayRamp(RampType) { Engine::Unimplemented(); }
    /// Shows the banner of a call, with the last pitch's speed when asked, after the delay in seconds.
    void PlayHitResult(HitResultType, bool, float) { Engine::Unimplemented(); }
    /// The batting screen, when the match has one.
    Ref<UINormalBatting> GetUINormalBatting() const {
        Engine::Unimplemented();
        return nullptr;
    }
    Ref<UIMiniBenchMenu> GetUIMiniBenchMenu() const {
        Engine::Unimplemented();
        return nullptr;
    }
    /// The scene wipe that covers camera cuts; set while the match's screens are built.
    Ref<InGameSwish> Transister() const { return m_Transister; }
    void SetTransister(Ref<InGameSwish> swish) { m_Transister = std::move(swish); }

private:
    Ref<InGameSwish> m_Transister;
};

}  // namespace Korvex
