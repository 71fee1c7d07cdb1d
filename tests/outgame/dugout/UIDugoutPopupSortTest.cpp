/*
 * Opens the sort popup from its packed template and checks the path from the stored choice to the
 * check marks, and from the marks back to storage. The icon manager offers the sorts from which
 * the popup builds its rows, and the local data manager keeps the choice. Set buttons flip or
 * switch whole groups of marks, and the execute button writes the result if at least one position
 * and one rarity are left.
 */
#include <gtest/gtest.h>

#include "src/data/storage/LocalDataManager.h"
#include "src/outgame/dugout/players/DugoutIconManager.h"
#include "src/outgame/dugout/players/DugoutSortParts.h"
#include "src/outgame/dugout/players/UIDugoutPopupSort.h"
#include "src/platform/resources/ResourceManager.h"
#include "tests/platform/PackedBundles.h"
#include "tests/support/EngineTest.h"
#include "tests/ui/UiKit.h"

namespace Korvex {
namespace {

using Baseball::Team;

/// The sort popup of the dugout's lists from its template, with the offered sorts of a few rows.
class UIDugoutPopupSortTest : public ::Testing::EngineTest {
protected:
    UIDugoutPopupSortTest() {
        const Ref<SceneObject> object = SceneObject::Create("Dugout");
        m_Local = object->AddComponent<LocalDataManager>();
        const Ref<SceneObject> iconObject = SceneObject::Create("Icons");
        // The icon manager stays inactive while its private list is filled, so it is activated
        // with the three offered sorts already there.
        iconObject->SetActive(false);
        m_Icons = iconObject->AddComponent<DugoutIconManager>();
        Testing::SetField(*m_Icons, "m_SortList",
                          std::vector{DugoutSort(DugoutSort::SortMode::Default, "", "ORDER_SORT_GET"),
                                      DugoutSort(DugoutSort::SortMode::Rarity, "", "ORDER_SORT_RARITY"),
                                      DugoutSort(DugoutSort::SortMode::Param, "Soul", "ORDER_SORT_SOUL")});
        iconObject->SetActive(true);
        // The offered sorts have to be ready before the popup is set up, because its sort rows are
        // made from them.
        m_Icons->Setup(false);
        m_Popup = m_Bundles.Resources()->Instantiate<UIDugoutPopupSort>(IO::Category::UI, "UIDugoutPopupSort");
        // A fatal assertion cannot be used in a constructor, so a missing popup is recorded here
        // and the setup skipped; each test asserts the popup again before using it.
        EXPECT_TRUE(m_Popup);
        if (m_Popup) m_Popup->Setup();
        RunFrames(2);
    }

    ::Testing::PackedBundles m_Bundles;
    Ref<LocalDataManager> m_Local;
    Ref<DugoutIconManager> m_Icons;
    Ref<UIDugoutPopupSort> m_Popup;
};

TEST_F(UIDugoutPopupSortTest, TheRowsAreBuiltOnceAndShowTheStoredChoice) {
    ASSERT_TRUE(m_Popup);
    EXPECT_EQ(m_Popup->FilterTeamList().size(), 12U);
    EXPECT_EQ(m_Popup->FilterPositionList().size(), 10U) << "eight positions and two roles; no closer";
    // There is one entry for each rarity, the highest first.
    EXPECT_EQ(m_Popup->FilterRarityList().size(), 4U);
    EXPECT_EQ(m_Popup->FilterRarityList().front()->Rarity(), 4);
    EXPECT_EQ(m_Popup->SortItemList().size(), 3U);
    ASSERT_EQ(m_Popup->SortDirectionList().size(), 2U);
    // Descending comes first in the list, so index 1 is the ascending choice.
    EXPECT_FALSE(m_Popup->SortDirectionList()[0]->Asc());

    m_Popup->Show();
    RunFrames(1);
    for (const auto& team : m_Popup->FilterTeamList()) EXPECT_TRUE(team->Checked());
    EXPECT_TRUE(m_Popup->SortItemList()[0]->Checked()) << "the stored default is found by its row id";
    EXPECT_TRUE(m_Popup->SortDirectionList()[0]->Checked());
}

TEST_F(UIDugoutPopupSortTest, SetButtonsFlipTheirSetAndOkStoresTheChoiceWithTheDummyTeam) {
    ASSERT_TRUE(m_Popup);
    m_Popup->Show();
    RunFrames(1);
    m_Popup->OnClickPositionFielder(nullptr);
    // Both groups start checked, so the first push clears the eight fielding positions and leaves
    // the two roles; the second push restores them.
    for (const auto& position : m_Popup->FilterPositionList()) {
        EXPECT_EQ(position->Checked(), !position->IsFielder()) << "the fielders flip off, the roles stay";
    }
    m_Popup->OnClickPositionFielder(nullptr);
    for (const auto& position : m_Popup->FilterPositionList()) EXPECT_TRUE(position->Checked());

    // Clearing the teams first leaves just the one league's six checked after the next push.
    m_Popup->OnClickTeamAll_Off(nullptr);
    m_Popup->OnClickTeamCentral(nullptr);
    // Index 1 is the rarity sort of the fixture's list and differs from the stored default at
    // index 0, so the stored row id shows that the choice was written.
    m_Popup->SortItemList()[1]->Check();
    m_Popup->SortDirectionList()[1]->Check();
    RunFrames(1);
    m_Popup->OnClickExecuteButton(nullptr);
    const SaveDataDugoutSort& stored = m_Local->GetDugoutSort();
    ASSERT_EQ(stored.Teams().size(), 7U) << "six clubs of one league and the dummy";
    // The dummy is added at the end, after the checked clubs: 6 + 1 = 7.
    EXPECT_EQ(stored.Teams().back(), Team::DUMMY);
    EXPECT_EQ(stored.SortInfo().RowMessageId(), "ORDER_SORT_RARITY");
    EXPECT_TRUE(stored.IsAsc());
    EXPECT_EQ(stored.Rarities(), (std::vector{4, 3, 2, 1}));
    // The entries are compared themselves, so the icon manager has to hold the one from its own
    // list and not an equal copy.
    EXPECT_EQ(m_Icons->CurrentSort(), m_Popup->SortItemList()[1]->Sort()) << "the offered entry itself";

    // Without a position or a rarity nothing is stored.
    m_Popup->OnClickPositionAll_Off(nullptr);
    // A different sort is checked so that an unwanted store would show: the row id would change
    // from rarity to soul.
    m_Popup->SortItemList()[2]->Check();
    RunFrames(1);
    m_Popup->OnClickExecuteButton(nullptr);
    EXPECT_EQ(m_Local->GetDugoutSort().SortInfo().RowMessageId(), "ORDER_SORT_RARITY");
    m_Popup->OnClickPositionAll_On(nullptr);
    // The four rarities are still checked, so this push clears them. The positions are back on,
    // which leaves the missing rarity as the sole reason for storing nothing.
    m_Popup->OnClickRarityAll(nullptr);
    m_Popup->OnClickExecuteButton(nullptr);
    EXPECT_EQ(m_Local->GetDugoutSort().SortInfo().RowMessageId(), "ORDER_SORT_RARITY");
}

}  // namespace
}  // namespace Korvex
