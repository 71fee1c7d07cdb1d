/*
 * Checks the locker that lends shared bats, gloves, caps and catcher protectors to characters.
 * Items go in through the AddShare calls, come out through the Rent calls bound to a borrower, and
 * return through ReturnBat, Lockin or the forced collection. The tests follow one item through
 * several such rounds, so later expectations depend on what earlier lines left on the shelf.
 */
#include "src/match/characters/CharacterAttachmentController.h"
#include "src/match/characters/GameCharacterController.h"
#include "src/match/characters/batter/BatControllerSkelton.h"
#include "src/match/characters/batter/BatterProtectorControllerSkelton.h"
#include "src/match/teams/characters/ShareLocker.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using ShareLockerTest = ::Testing::EngineTest;

// Each component gets a scene object of its own, because lending and returning switch the object's
// active state and parent.
template <class T>
std::vector<Ref<T>> MakeItems(int count) {
    std::vector<Ref<T>> items;
    for (int i = 0; i < count; ++i) items.push_back(SceneObject::Create("Item")->AddComponent<T>());
    return items;
}

Ref<GameCharacterController> MakeCharacter() {
    return SceneObject::Create("Character")->AddComponent<GameCharacterController>();
}

TEST_F(ShareLockerTest, ItemsAreLentLastInFirstOutUntilTheShelfIsEmpty) {
    ShareLocker locker;
    const auto bats = MakeItems<BatControllerSkelton>(ShareLocker::Bat_Max);
    for (const auto& bat : bats) locker.AddShareBat(bat);
    // Were this duplicate kept, bats[0] would come out first instead of last, and the shelf would
    // hold one bat too many.
    locker.AddShareBat(bats[0]);  // already on the shelf
    EXPECT_FALSE(bats[0]->Object().ActiveSelf());
    const Ref<GameCharacterController> batter = MakeCharacter();
    for (int i = ShareLocker::Bat_Max - 1; i >= 0; --i) {
        const Ref<BatControllerSkelton> bat = locker.RentBat(batter);
        EXPECT_EQ(bat, bats[i]);
        EXPECT_TRUE(bat->Object().ActiveSelf());
        EXPECT_EQ(bat->AttachTarget(), batter);
    }
    EXPECT_FALSE(locker.RentBat(batter));
    EXPECT_EQ(locker.RentedCount(), ShareLocker::Bat_Max);

    locker.ReturnBat(bats[3]);
    // The second return must add nothing: one rental succeeds below and the next finds the shelf
    // empty.
    locker.ReturnBat(bats[3]);
    EXPECT_EQ(locker.RentBat(batter), bats[3]);
    EXPECT_FALSE(locker.RentBat(batter));
}

TEST_F(ShareLockerTest, AThirdCatcherProtectorIsRefusedAndLogged) {
    ShareLocker locker;
    for (const auto& item : MakeItems<CatcherProtectorControllerSkelton>(2)) locker.AddShareCatcherProtector(item);
    const Ref<GameCharacterController> catcher = MakeCharacter();
    EXPECT_TRUE(locker.RentCatcherProtector(catcher));
    EXPECT_TRUE(locker.RentCatcherProtector(catcher));
    // Announced before the rental that logs it; the first two rentals have emptied the shelf.
    ExpectError("m_ListCatcherProtector.Count = 0");
    EXPECT_FALSE(locker.RentCatcherProtector(catcher));
}

TEST_F(ShareLockerTest, LockingInAndCollectingPutEveryItemBackHiddenAndUnparented) {
    ShareLocker locker;
    const auto gloves = MakeItems<BaseballGloveControllerSkelton>(2);
    const auto caps = MakeItems<CapAndHelmetControllerSkelton>(1);
    const auto bats = MakeItems<BatControllerSkelton>(1);
    for (const auto& glove : gloves) locker.AddShareGlove(glove);
    locker.AddShareCapAndHelmet(caps[0]);
    locker.AddShareBat(bats[0]);
    const Ref<GameCharacterController> fielder = MakeCharacter();
    const Ref<GameCharacterController> other = MakeCharacter();

    const Ref<BaseballGloveControllerSkelton> glove = locker.RentGlove(fielder);
    glove->Lockout(other);  // lent already: the first borrower stays
    EXPECT_EQ(glove->AttachTarget(), fielder);
    glove->Object().SetParent(&fielder->Object());
    glove->Lockin();
    EXPECT_FALSE(glove->Object().ActiveSelf());
    EXPECT_FALSE(glove->Object().Parent());
    EXPECT_FALSE(glove->IsRented());
    EXPECT_EQ(locker.RentedCount(), 0);
    // Last in, first out again: the other glove was never lent and lies beneath this one.
    EXPECT_EQ(locker.RentGlove(other), glove);  // back on top of the shelf

    // A bat let go after a hit is on the shelf but still lent; locking it in puts it there once.
    const Ref<BatControllerSkelton> bat = locker.RentBat(fielder);
    bat->LetGo();
    EXPECT_TRUE(bat->IsRented());
    // The glove lent to the second character and the bat that was let go; being on the shelf does
    // not lower the count.
    EXPECT_EQ(locker.RentedCount(), 2);
    bat->Lockin();
    EXPECT_FALSE(bat->Object().ActiveSelf());
    EXPECT_EQ(locker.RentedCount(), 1);
    EXPECT_EQ(locker.RentBat(fielder), bat);
    // Had Lockin shelved the bat a second time, this rental would hand out the same bat to two
    // borrowers.
    EXPECT_FALSE(locker.RentBat(fielder));

    const Ref<CapAndHelmetControllerSkelton> cap = locker.RentCapAndHelmet(fielder);
    cap->Object().SetParent(&fielder->Object());
    // Three items are out here: the glove, the bat and the cap, which alone has been given a
    // parent to lose.
    locker.ForceCollectionAllRentedItem();
    EXPECT_EQ(locker.RentedCount(), 0);
    for (const Ref<CharacterAttachmentController> item :
         {Ref<CharacterAttachmentController>(cap), Ref<CharacterAttachmentController>(bat),
          Ref<CharacterAttachmentController>(glove)}) {
        EXPECT_FALSE(item->Object().ActiveSelf());
        EXPECT_FALSE(item->Object().Parent());
        EXPECT_FALSE(item->IsRented());
    }
    // Collected items are not just hidden; they can be rented again.
    EXPECT_EQ(locker.RentCapAndHelmet(fielder), cap);
    EXPECT_EQ(locker.RentBat(fielder), bat);
}

}  // namespace
}  // namespace Korvex
