/*
 * Builds pack data from small server-style lists and checks the answers the pack screens rely on:
 * which slots are filled, free, empty or limited, and in which order they come. Building or
 * changing the data also updates the device's record in LocalDataManager, which keeps the marks
 * for new packs and the places of the scout men. The fixture therefore creates both managers and a
 * user first, and the later tests read that record after each change.
 */
#include "src/data/records/UserRecords.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/state/UserCardPackData.h"
#include "src/data/storage/LocalDataManager.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

/// The user's packs and scout men as the pack screens ask for them, and the device's record of them.
class UserCardPackDataTest : public Testing::EngineTest {
protected:
    UserCardPackDataTest() {
        const Ref<SceneObject> system = SceneObject::Create("System");
        m_Data = system->AddComponent<GlobalDataManager>();
        system->AddComponent<LocalDataManager>();
        auto user = std::make_shared<UserModel>();
        // The pack maximum test counts against this 3.
        user->packMaxNum = 3;
        m_Data->SetUser(user);
    }

    // Packs have points left unless a test says otherwise; a pack with 0 left counts as complete
    // for the scout man who holds it.
    static UserCardPackModel Pack(uint64_t id, int displayOrder, int restPoint = 10) {
        return {.id = id, .packId = 101, .displayOrder = displayOrder, .restPoint = restPoint};
    }
    // A limitCount of 0 makes an empty slot, and -1 marks one that is not counted among the
    // limited ones. A pack id of 0 means that no pack is held.
    static UserPackOpenerModel Opener(int orderNumber, int limitCount, uint64_t pack = 0, int64_t limitAt = 0) {
        return {.id = static_cast<uint64_t>(100 + orderNumber),
                .orderNumber = orderNumber,
                .limitCount = limitCount,
                .userCardPackId = pack,
                .limitAt = limitAt};
    }
    static SaveDataCardPack& Record() { return LocalDataManager::I()->cardPackSaveData(); }

    Ref<GlobalDataManager> m_Data;
};

TEST_F(UserCardPackDataTest, AShortOpenerListIsFilledToFiveEmptySlotsAndALongOneIsKept) {
    const UserCardPackData three(
        UserCardPackInfo{.userPackOpeners = {Opener(0, -1), Opener(1, 2), Opener(2, 0)}, .openGold = 30});
    // Three scout men are given and two empty slots are added, which makes five.
    EXPECT_EQ(three.GetUserCardPackOpenersCount(), 5);
    EXPECT_EQ(three.GetEmptyOpener().size(), 3U) << "slot 2 and the two added";
    EXPECT_EQ(three.GetShowOpenerCount(), 4) << "the added slots have slot number 0";
    EXPECT_EQ(three.useOpenGold(), 30);

    std::vector<UserPackOpenerModel> six;
    // Five is a minimum and not a cap, so the sixth slot must survive.
    for (int slot = 0; slot < 6; ++slot) six.push_back(Opener(slot, slot == 0 ? -1 : 1));
    EXPECT_EQ(UserCardPackData(UserCardPackInfo{.userPackOpeners = six}).GetUserCardPackOpenersCount(), 6);
}

TEST_F(UserCardPackDataTest, TheSlotsHoldTheFirstPackOfEachDisplaySlotInTheOrderOfIds) {
    // Packs 9 and 4 both claim display slot 2, and 9 wins because it stands first in the list
    // although 4 has the lower id. Display orders 5 and -1 give no entry, so packs 3 and 2 are
    // left out.
    const UserCardPackData data(
        UserCardPackInfo{.userCardPacks = {Pack(9, 2), Pack(4, 2), Pack(7, 0), Pack(3, 5), Pack(2, -1), Pack(8, 1)}});
    std::vector<uint64_t> ids;
    for (const UserCardPackModel& pack : data.GetUserCardPackDic()) ids.push_back(pack.id);
    EXPECT_EQ(ids, (std::vector<uint64_t>{7, 8, 9}));
}

TEST_F(UserCardPackDataTest, QueriesOfScoutMenAndPacks) {
    UserCardPackData data(
        UserCardPackInfo{.userPackOpeners = {Opener(0, -1, 7), Opener(1, 3, 0, 500), Opener(2, 1, 8),
                                             Opener(3, 2, 0, 500), Opener(4, 0), Opener(5, 1, 0, 100)},
                         .userCardPacks = {Pack(7, 0, 0), Pack(8, 1, 4), Pack(9, 2)}});
    // Slot 0 holds pack 7, which has 0 points left; slot 2 holds pack 8 with 4 left and is not
    // complete. Pack 9 is held by nobody and is the one free pack.
    EXPECT_EQ(data.GetCompleteOpenerCount(), 1);
    EXPECT_EQ(data.GetFreeCardPackCount(), 1);
    EXPECT_TRUE(data.HasCardSetOpener());
    EXPECT_TRUE(data.HasEnableOpener());
    ASSERT_TRUE(data.GetUserPackOpener(2));
    EXPECT_EQ(data.GetUserCardPack(*data.GetUserPackOpener(2))->id, 8U);
    EXPECT_FALSE(data.GetUserPackOpener(40));

    const auto slots = [](const std::vector<UserPackOpenerModel>& openers) {
        std::vector<int> numbers;
        for (const UserPackOpenerModel& opener : openers) numbers.push_back(opener.orderNumber);
        return numbers;
    };
    // Slot 2 has limitAt 0 and sorts first, then slot 5 at 100. Slots 3 and 1 share 500, so 2 uses
    // come before 3. Slot 0 with -1 and slot 4 with 0 uses are left out.
    EXPECT_EQ(slots(data.GetLimitedOpener()), (std::vector<int>{2, 5, 3, 1})) << "by expiry, then uses";
    // The same sequence, with the slot of limitCount -1 put in front and the empty one at the end.
    EXPECT_EQ(slots(data.GetNegotiationOpeners()), (std::vector<int>{0, 2, 5, 3, 1, 4}));
    std::vector<UserPackOpenerModel> free{Opener(9, 1)};
    data.GetFreeOpeners(free);
    // Slots 0 and 2 hold packs and slot 4 has no uses, which leaves 1, 3 and 5 behind the entry
    // that was already there.
    EXPECT_EQ(slots(free), (std::vector<int>{9, 1, 3, 5})) << "appended, not cleared";
    EXPECT_EQ(data.GetCurrentEmptyOpener()->orderNumber, 4);

    // A present's scout men: only those that differ, or are new with uses, by slot.
    const std::vector<UserPackOpenerModel> changed =
        data.GetChangeActiveOpeners({Opener(3, 2, 9, 500), Opener(1, 3, 0, 500), Opener(6, 1), Opener(7, 0)});
    // Slot 3 now holds pack 9, so it differs; slot 1 is unchanged. Slot 6 is new with a use left,
    // while slot 7 is new without one.
    EXPECT_EQ(slots(changed), (std::vector<int>{3, 6}));
}

TEST_F(UserCardPackDataTest, NoEmptyOpenerLogsItsError) {
    // Five slots are given, so no empty one is added, and none of them has a limitCount of 0.
    const UserCardPackData data(
        UserCardPackInfo{.userPackOpeners = {Opener(0, -1), Opener(1, 1), Opener(2, 1), Opener(3, 1), Opener(4, 1)}});
    ExpectError("GetCurrentEmptyOpener is null");
    EXPECT_FALSE(data.GetCurrentEmptyOpener());
}

TEST_F(UserCardPackDataTest, ThePackMaximumIsTheUsersSlotCount) {
    UserCardPackData data(UserCardPackInfo{.userCardPacks = {Pack(1, 0), Pack(2, 1)}});
    EXPECT_FALSE(data.IsPackMax());
    data.AddUserCardPack(Pack(3, 2));
    EXPECT_TRUE(data.IsPackMax());
}

TEST_F(UserCardPackDataTest, APackHandedOverTwiceIsHeldOnce) {
    UserCardPackData data(UserCardPackInfo{.userCardPacks = {Pack(1, 0)}});
    data.AddUserCardPack(Pack(2, 1));
    data.AddUserCardPack(Pack(2, 1));
    // Pack 1 came in with the constructor, so the check for duplicates covers those packs too.
    data.AddUserCardPack(Pack(1, 0));
    EXPECT_EQ(data.UserCardPacks().size(), 2U);
    // The cast picks the overload that takes a pack pointer. Null and an unknown id both leave the
    // list alone.
    data.RemoveUserCardPack(static_cast<const UserCardPackModel*>(nullptr));
    data.RemoveUserCardPack(40);
    EXPECT_EQ(data.UserCardPacks().size(), 2U);
    data.RemoveUserCardPack(1);
    ASSERT_EQ(data.UserCardPacks().size(), 1U);
    EXPECT_EQ(data.UserCardPacks().front().id, 2U);
}

TEST_F(UserCardPackDataTest, NewMarksAreMadeOnceAndDroppedWithTheNextWholeList) {
    UserCardPackData data(UserCardPackInfo{.userCardPacks = {Pack(1, 0), Pack(2, 1)}});
    // The check uses the mark up: the first call answers true and clears it, so the same question
    // then gives false.
    EXPECT_TRUE(Record().IsNewFlagCheck(Pack(1, 0)));
    EXPECT_FALSE(Record().IsNewFlagCheck(Pack(1, 0)));
    data.SetNewPack({Pack(1, 0), Pack(2, 1)});
    EXPECT_FALSE(Record().IsNewFlagCheck(Pack(1, 0))) << "the same list again leaves the marks";
    // Pack 2 has not been asked about yet, so its mark is still set.
    EXPECT_TRUE(Record().HasNewCardPack());

    data.RemoveUserCardPack(2);
    data.AddUserCardPack(Pack(3, 1));
    // The entries are for packs 1, 2 and 3: removing pack 2 left its entry, which only goes when
    // SetNewPack receives a whole list without it.
    EXPECT_EQ(Record().newCardPackList.size(), 3U) << "adding never drops entries";
    data.SetNewPack({Pack(1, 0), Pack(3, 1)});
    EXPECT_EQ(Record().newCardPackList.size(), 2U);
}

TEST_F(UserCardPackDataTest, ScoutMenKeepTheirPlacesAndNewOnesFollowInSlotOrder) {
    UserCardPackData data(
        UserCardPackInfo{.userPackOpeners = {Opener(0, -1), Opener(3, 2), Opener(4, 0), Opener(1, 1), Opener(2, 0)}});
    const auto places = [] {
        std::vector<std::pair<int, int>> numbers;
        for (const SaveDataCardPack::OpenerPositionData& place : Record().data) {
            numbers.emplace_back(place.number, place.position);
        }
        return numbers;
    };
    // Pairs of slot number and place. Slots 4 and 2 have no uses and get no place, so slots 0, 1
    // and 3 take places 0, 1 and 2 whatever order they arrived in.
    EXPECT_EQ(places(), (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {3, 2}}));
    data.SetNewOpener(Opener(1, 0));
    // Places stay without gaps: when slot 1 leaves, slot 3 moves from place 2 to 1.
    EXPECT_EQ(places(), (std::vector<std::pair<int, int>>{{0, 0}, {3, 1}})) << "a used-up one drops out";
    data.SetNewOpener(Opener(40, 3));
    EXPECT_EQ(places(), (std::vector<std::pair<int, int>>{{0, 0}, {3, 1}})) << "an unknown slot changes nothing";
}

}  // namespace
}  // namespace Korvex
