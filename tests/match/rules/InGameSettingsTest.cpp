/*
 * Checks the rules that the match settings apply to steals, resets, shift names and computer
 * levels. The fixture puts the data, match and score managers on one object, then takes the
 * settings from the match manager. Tests write scores and innings to the score book and options to
 * the settings, and read back answers that depend on both.
 */
#include "src/data/state/GlobalDataManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/score/InGameScoreManager.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Korvex;

// The managers are set up in the constructor, so they are in place before a test body runs.
class SettingsTest : public EngineTest {
protected:
    SettingsTest() {
        const Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create("InGameManagers");
        m_Data = object->AddComponent<GlobalDataManager>();
        object->AddComponent<InGameManager>();
        m_Book = object->AddComponent<InGameScoreManager>();
        // Read only after InGameManager has been added, since the settings are reached through its
        // static accessor.
        m_Settings = InGameManager::GameSettings();
    }

    Engine::Ref<GlobalDataManager> m_Data;
    Engine::Ref<InGameScoreManager> m_Book;
    std::shared_ptr<InGameSettings> m_Settings;
};

TEST_F(SettingsTest, StealsStopAtALeadOfFiveOrAfterThree) {
    // The user plays away by default.
    const struct {
        int away;
        int home;
        int stealNum;
        // Only a lead of the user's own side counts: 5-0 stops steals, while trailing 0-9 does
        // not. The count of steals stops them by itself at three, even at 0-0.
        bool isEnabled;
    } cases[] = {{4, 0, 0, true}, {5, 0, 0, false}, {0, 9, 0, true}, {0, 0, 2, true}, {0, 0, 3, false}};
    for (const auto& test : cases) {
        // Each case overwrites the same entry 0, so scores do not add up from case to case.
        m_Book->SetScoreCount(0, ScoreCountData(test.away, test.home));
        m_Settings->StealNum = test.stealNum;
        EXPECT_EQ(m_Settings->IsEnableSteal(), test.isEnabled) << test.away << "-" << test.home << " " << test.stealNum;
    }
    // Past the limit of three, 3 - 5 would give -2; the remainder stops at 0.
    m_Settings->StealNum = 5;
    EXPECT_EQ(m_Settings->StealRemainNum(), 0);
}

TEST_F(SettingsTest, StepInStealsCountOnlyInRankedMatches) {
    m_Settings->PVPMode = PvpMode::Pvp;
    m_Settings->SetStepInStealNum(7);
    // The 7 passed in is capped at the limit of three.
    EXPECT_EQ(m_Settings->StealNum, 3);
    m_Settings->SetStepInStealNum(0);
    EXPECT_EQ(m_Settings->StealNum, 0);
    m_Settings->PVPMode = PvpMode::Friend;
    m_Settings->SetStepInStealNum(2);
    // In a friend match the 2 passed in is not taken over.
    EXPECT_EQ(m_Settings->StealNum, 0);
}

TEST_F(SettingsTest, ResetsWriteTheirOwnColumns) {
    m_Settings->BuntMode = true;
    m_Settings->PreBuntMode = true;
    m_Settings->defenseShift = ShiftType::DoublePlay;
    m_Settings->PowerfulMode = true;
    // With true, the two bunt flags survive while the shift and powerful mode go back to their
    // defaults; with false, the bunt mode is cleared too.
    m_Settings->ResetBattingSettings(true);
    EXPECT_TRUE(m_Settings->BuntMode && m_Settings->PreBuntMode);
    EXPECT_EQ(m_Settings->defenseShift, ShiftType::Normal);
    EXPECT_FALSE(m_Settings->PowerfulMode);
    m_Settings->ResetBattingSettings(false);
    EXPECT_FALSE(m_Settings->BuntMode);

    m_Settings->SetInning(9, 10, 12);
    m_Settings->IsDisabledShotPerfect = true;
    m_Settings->IsForceQuickMotion = true;
    m_Settings->IsEnabledCalledGame = true;
    // Innings and the called-game flag are reset, but the shot and quick-motion flags set above
    // must survive.
    m_Settings->ResetSystemSettings();
    EXPECT_EQ(m_Settings->InningMax(), 2);
    EXPECT_EQ(m_Settings->ExtraInningMax(), 2);
    EXPECT_EQ(m_Settings->TieBreakInningStart(), 0);
    EXPECT_FALSE(m_Settings->IsEnabledCalledGame);
    EXPECT_TRUE(m_Settings->IsDisabledShotPerfect && m_Settings->IsForceQuickMotion);

    EXPECT_EQ(InGameSettings::GetShiftName(ShiftType::DoublePlay), "ゲッツーシフト");
    // Num is no shift with a name, so it gets the placeholder.
    EXPECT_EQ(InGameSettings::GetShiftName(ShiftType::Num), "??");
}

TEST_F(SettingsTest, ComputerLevelsFollowTheSidesAtBatAndInTheField) {
    m_Settings->AwayBattingCpuLevel = BattingCpuLevel::VeryHard;
    m_Settings->HomeBattingCpuLevel = BattingCpuLevel::Easy;
    m_Settings->HomePitchingCourseCpuLevel = PitchingCourseCpuLevel::Strongest;
    // In the top half the away side bats and the home side pitches, so one call reads an away
    // level and the other a home level; the bottom half swaps them.
    m_Book->SetInningParamters(0, true);
    EXPECT_EQ(m_Settings->GetCurrentBattingCpuLevel(), BattingCpuLevel::VeryHard);
    EXPECT_EQ(m_Settings->GetCurrentPithingCourseCpuLevel(), PitchingCourseCpuLevel::Strongest);
    m_Book->SetInningParamters(0, false);
    EXPECT_EQ(m_Settings->GetCurrentBattingCpuLevel(), BattingCpuLevel::Easy);
    // The away side's pitching level was not set above, so this is its default.
    EXPECT_EQ(m_Settings->GetCurrentPithingCourseCpuLevel(), PitchingCourseCpuLevel::Normal);
}

}  // namespace
}  // namespace Testing
