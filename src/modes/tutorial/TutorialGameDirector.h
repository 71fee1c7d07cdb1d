#pragma once

#include "src/audio/SoundId.h"
#include "src/data/GameModes.h"
#include "src/data/baseball/MatchEnums.h"
#include "src/game/director/TypedDirector.h"

namespace Korvex {

/// The states of the tutorial match, whose names are the flow names of its steps. Only some have a state object; a
/// request for another is a number that no state serves.
// clang-format off
NAMED_ENUM(TutorialGameDirectorState, int, Load = 0, Start = 1, ClearStep = 2, Switch = 3, OpeningMovie = 10,
    PitcherMovie = 20, TitleMovie = 30, CardPackGet = 40, B_Wellcome = 100, B_ControlIntro = 110, B_ControlPlay = 111,
    B_SwingIntro = 120, B_SwingPlay = 121, B_TestIntro = 130, B_TestPlay = 131, P_Wellcome = 200,
    B_Step1_Play = 1000, B_Step2_Play = 1010, B_Clear = 1020, B_GotoNext = 1021, P_Step1_Play = 1100,
    P_Step2_Play = 1110, Next = 100000)
// clang-format on

/// The director of the tutorial match. Each step of the match is a tutorial of the user's list whose flow name is the
/// name of one of these states; `Switch` runs the first open one, and every step goes back to `Switch` when its script
/// has ended. With no step open the match is over and the game entrance follows.
class TutorialGameDirector final : public TypedDirector<TutorialGameDirectorState> {
public:
    using State = TutorialGameDirectorState;

    static constexpr SoundId::BGM TUTORIAL_BGM = SoundId::BGM::Title;
    static constexpr SkyType TUTORIAL_STADIUM_SKY_TYPE = SkyType::Night;

    /// The stadium of the tutorial match: the home of the user's favourite team.
    static FieldType GetTutorialStadium();

    /// Registers one state object for each step that has one.
    void Initialize() override;
    /// Load, Start and Switch in a row, Switch to each step, and each step back to Switch.
    void DefineGraph(Engine::Graph& graph) override;

    REFLECT(TutorialGameDirector, DirectorBase)
};

}  // namespace Korvex
