/*
 * Drives the switch between playing oneself and leaving the side to the manager. A press or a
 * timeout merely reserves the change, and ApplySetting carries it out and updates the control type
 * on InGameManager, so the tests look at the state both before and after that call. The last test
 * covers the instruction rows, whose choice ends up in the match settings shared through
 * InGameManager.
 */
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/hud/bench/UIInGameStepInButton.h"
#include "src/match/rules/InGameSettings.h"
#include "tests/support/EngineTest.h"

namespace Korvex::Testing {
namespace {

using State = UIInGameStepInButton::State;

/// The switch with no template over a match manager in which the user plays both halves.
class StepInButtonTest : public ::Testing::EngineTest {
protected:
    StepInButtonTest() {
        m_Manager = SceneObject::Create("Managers")->AddComponent<InGameManager>();
        m_Button = SceneObject::Create("StepIn")->AddComponent<UIInGameStepInButton>();
        m_Button->Setup();
    }

    Ref<InGameManager> m_Manager;
    Ref<UIInGameStepInButton> m_Button;
};

TEST_F(StepInButtonTest, TheSwitchButtonReservesAndASecondPressCancels) {
    ASSERT_EQ(m_Button->CurrentState(), State::StepIn);
    m_Button->OnPushReserve();
    EXPECT_EQ(m_Button->CurrentState(), State::ToAuto);
    EXPECT_TRUE(m_Button->IsRequested());
    m_Button->OnPushReserve();
    EXPECT_EQ(m_Button->CurrentState(), State::StepIn);
    EXPECT_FALSE(m_Button->IsRequested());

    // The same two presses from the other side: the first reserves a return to stepping in, the
    // second takes it back and leaves nothing blinking.
    m_Button->SetManagerMode();
    m_Button->OnPushReserve();
    m_Button->OnPushReserve();
    EXPECT_EQ(m_Button->CurrentState(), State::Auto);
    EXPECT_FALSE(m_Button->IsBlinking());
}

TEST_F(StepInButtonTest, TheMatchAppliesOnlyAReservedSwitch) {
    // With nothing reserved, applying must leave both the button and the manager's control type as
    // they were.
    m_Button->ApplySetting();
    EXPECT_EQ(m_Button->CurrentState(), State::StepIn);
    EXPECT_EQ(m_Manager->UserControlType(), UserControlType::Both);

    // A turn passed untouched while stepping in hands the side to the manager at the next safe moment.
    m_Button->PitchingTimeOutToChangeAuto();
    EXPECT_EQ(m_Button->CurrentState(), State::ToAuto);
    // A repeated timeout keeps the reservation, unlike a second press of the button, which would
    // cancel it.
    m_Button->PitchingTimeOutToChangeAuto();
    EXPECT_EQ(m_Button->CurrentState(), State::ToAuto);
    m_Button->ApplySetting();
    EXPECT_EQ(m_Button->CurrentState(), State::Auto);
    EXPECT_EQ(m_Manager->UserControlType(), UserControlType::None);

    // The side is already with the manager, so going to the background must not reserve a switch
    // back.
    m_Button->GoBackGroundToChangeAuto();
    EXPECT_EQ(m_Button->CurrentState(), State::Auto);
    m_Button->OnPushReserve();
    m_Button->ApplySetting();
    EXPECT_EQ(m_Button->CurrentState(), State::StepIn);
    EXPECT_EQ(m_Manager->UserControlType(), UserControlType::Both);
}

TEST_F(StepInButtonTest, ConfirmingAnInstructionSetsOnlyThePhasesThinkingType) {
    m_Button->SetManagerMode();
    InGameManager::SetPhase(InGamePhaseType::Pitching);
    m_Button->RevertHide();  // follows the phase: the rows now show the pitching table
    ASSERT_EQ(m_Button->RowsPhase(), InGamePhaseType::Pitching);
    // The index is read against the table of the current rows, so the phase has to be set and the
    // rows refreshed before this press. In the pitching table, index 2 is BreakingBall.
    m_Button->OnPushInstruction(2);
    m_Button->OnPushInstructionDecide();
    const std::shared_ptr<InGameSettings> settings = InGameManager::GameSettings();
    EXPECT_EQ(settings->SelectPitchingCpuThinkingType, PitchingCpuThinkingType::BreakingBall);
    // Batting has a field of its own; a choice stored under the wrong phase would show here.
    EXPECT_EQ(settings->SelectBattingCpuThinkingType, BattingCpuThinkingType::Auto);
    EXPECT_FALSE(m_Button->IsInstructionShown());
}

}  // namespace
}  // namespace Korvex::Testing
