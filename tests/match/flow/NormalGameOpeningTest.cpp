/*
 * Checks that beginning a normal game's setup state replaces leftover innings and batting
 * positions with those the mode calls for. Each table row spoils the shared settings and the
 * umpire's indexes, runs the state's OnBegin, then reads both back.
 */
#include <string>

#include "src/data/state/GlobalDataManager.h"
#include "src/data/storage/FileManager.h"
#include "src/match/flow/manager/InGameManager.h"
#include "src/match/flow/states/NormalGameStates.h"
#include "src/match/rules/InGameSettings.h"
#include "src/match/rules/umpire/InGameUmpire.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

class NormalGameOpeningTest : public ::Testing::EngineTest {
protected:
    NormalGameOpeningTest() {
        const Ref<SceneObject> object = SceneObject::Create("InGameManagers");
        object->AddComponent<GlobalDataManager>();
        object->AddComponent<InGameManager>();
        m_Umpire = object->AddComponent<InGameUmpire>();
        RunFrames(1);
    }

    Ref<InGameUmpire> m_Umpire;
};

TEST_F(NormalGameOpeningTest, TheInitialSetUpFixesTheModesInnings) {
    const struct {
        std::string name;
        MainGameMode mainMode;
        InGameMode inGameMode;
        int storedInnings;
        int innings, extraMax, fixed;
    } cases[] = {
        {"offline match", MainGameMode::Match, InGameMode::Normal, 5, 2, 9, 2},
        {"solo", MainGameMode::Solo, InGameMode::Normal, 5, 5, 5, 5},
        {"solo digest", MainGameMode::Solo, InGameMode::Digest, 3, 3, 3, 3},
        {"career digest", MainGameMode::Career, InGameMode::Digest, 5, 9, 9, 9},
    };
    for (const auto& item : cases) {
        InGameSettings& settings = *InGameManager::GameSettings();
        // The settings object is shared by the rows. No row expects 7, 4 or 8, so a value the
        // state failed to overwrite shows up.
        settings.SetInning(7, 4, 8);
        settings.MainGameMode = item.mainMode;
        settings.InGameMode = item.inGameMode;
        // Only the solo rows end up with the stored number: the offline match stores 5 and gets 2,
        // the career digest stores 5 and gets 9.
        FileManager::SetInning(item.storedInnings);
        // Unequal and both different from 8, so each side's reset is proved separately.
        m_Umpire->SetupBattingIndex(3, 5);

        NormalGameStateInitializeSetup state(nullptr);
        state.OnBegin();
        EXPECT_EQ(settings.InningMax(), item.innings) << item.name;
        EXPECT_EQ(settings.TieBreakInningStart(), 0) << item.name;
        EXPECT_EQ(settings.ExtraInningMax(), item.extraMax) << item.name;
        EXPECT_EQ(settings.FixInning(), item.fixed) << item.name;
        // The first batter called up is the first of the order.
        EXPECT_EQ(m_Umpire->AwayBattingCurrentIndex(), 8) << item.name;
        EXPECT_EQ(m_Umpire->HomeBattingCurrentIndex(), 8) << item.name;
        // OnUpdate is never called, so the state has to finish within OnBegin.
        EXPECT_TRUE(state.IsFinished());
        EXPECT_EQ(state.RequestNext(), InGameState::Next);
    }
}

}  // namespace
}  // namespace Korvex
