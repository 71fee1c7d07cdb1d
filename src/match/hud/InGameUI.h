#pragma once

#include "src/core/base/SingletonComponent.h"
#include "src/match/hud/HitResultType.h"

namespace Korvex {

class KuiPanel;
class UIMiniBenchMenu;
class UINormalBatting;

/// The screens of a match.
class InGameUI final : public SingletonComponent<InGameUI> {
public:
    enum class UIType {
        Batting = 0,
        Pitching = 1,
        Introduction = 2,
        CharacterBallon = 3,
        Defense = 6,
        HitResult = 7,
        TimePause = 11,
        PitchViewer = 12,
        Production = 13,
        BattingTimingGauge = 16,
        Homerun = 17,
        Scouter = 23,
        CommonInformation = 24,
        InstructionDescription = 38,
        MiniBench = 46,
        ButtonChange = 48,
        ButtonConfig = 49,
        ButtonBunt = 50,
        ButtonCheeringChanceTheme = 51,
        ButtonChat = 52,
        ButtonFullSwing = 53,
        ButtonSteal = 54,
        SwitchStepIn = 60,
        OpponentBatterIntro = 62,
        OpponentPitcherIntro = 63,
    };

    bool IsChatEnabled() const {
        Engine::Unimplemented();
        return false;
    }
    void ShowUI(UIType) { Engine::Unimplemented(); }
    void HideUI(UIType) { Engine::Unimplemented(); }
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
};

}  // namespace Korvex
