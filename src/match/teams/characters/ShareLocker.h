#pragma once

#include <vector>

#include "src/Prelude.h"

namespace Korvex {

class BatControllerSkelton;
class BaseballGloveControllerSkelton;
class BatterProtectorControllerSkelton;
class CapAndHelmetControllerSkelton;
class CatcherProtectorControllerSkelton;
class CharacterAttachmentController;
class GameCharacterController;

/// The match's stock of bats, gloves, caps and protectors. A character rents an item when he takes a role that needs
/// it and gives it back when he leaves it, so that only the characters on the field carry one. The item put back last
/// is lent first. No item is ever on its shelf twice; the stock is never full.
class ShareLocker final : public Engine::Referable {
public:
    static constexpr int Bat_Max = 9;
    static constexpr int Glove_Max = 9;
    static constexpr int Cap_Max = 20;
    static constexpr int Catcher_Protector_Max = 2;
    static constexpr int Batter_Protector_Max = 9;
    static constexpr int Item_Max = Bat_Max + Glove_Max + Cap_Max + Catcher_Protector_Max + Batter_Protector_Max;

    struct RentalInfo {
        Ref<GameCharacterController> controller;
    };

    ShareLocker();

    void AddShareBat(Ref<BatControllerSkelton> item);
    Ref<BatControllerSkelton> RentBat(Ref<GameCharacterController> borrower);
    void ReturnBat(Ref<BatControllerSkelton> item);
    void AddShareGlove(Ref<BaseballGloveControllerSkelton> item);
    Ref<BaseballGloveControllerSkelton> RentGlove(Ref<GameCharacterController> borrower);
    void ReturnGlove(Ref<BaseballGloveControllerSkelton> item);
    void AddShareCapAndHelmet(Ref<CapAndHelmetControllerSkelton> item);
    Ref<CapAndHelmetControllerSkelton> RentCapAndHelmet(Ref<GameCharacterController> borrower);
    void ReturnCap(Ref<CapAndHelmetControllerSkelton> item);
    void AddShareCatcherProtector(Ref<CatcherProtectorControllerSkelton> item);
    Ref<CatcherProtectorControllerSkelton> RentCatcherProtector(Ref<GameCharacterController> borrower);
    void ReturnCatcherProtector(Ref<CatcherProtectorControllerSkelton> item);
    void AddShareBatterProtector(Ref<BatterProtectorControllerSkelton> item);
    Ref<BatterProtectorControllerSkelton> RentBatterProtector(Ref<GameCharacterController> borrower);
    void ReturnBatterProtector(Ref<BatterProtectorControllerSkelton> item);

    /// Enters the item in the lent list and marks it lent to the borrower.
    void PreRentalProc(Ref<CharacterAttachmentController> item, Ref<GameCharacterController> borrower);
    /// Strikes an item off the lent list and hides it.
    void ReturnItem(Ref<CharacterAttachmentController> item);
    /// Takes every lent item back onto its shelf.
    void ForceCollectionAllRentedItem();

    int RentedCount() const { return static_cast<int>(m_ListRentItems.size()); }

private:
    template <class T>
    void Add(std::vector<Ref<T>>& stack, Ref<T> item);
    template <class T>
    Ref<T> Rent(std::vector<Ref<T>>& stack, Ref<GameCharacterController> borrower);
    template <class T>
    void Return(std::vector<Ref<T>>& stack, Ref<T> item);

    // Stacks: the back is the top.
    std::vector<Ref<BatControllerSkelton>> m_ListBat;
    std::vector<Ref<BaseballGloveControllerSkelton>> m_ListGlove;
    std::vector<Ref<CapAndHelmetControllerSkelton>> m_ListCap;
    std::vector<Ref<CatcherProtectorControllerSkelton>> m_ListCatcherProtector;
    std::vector<Ref<BatterProtectorControllerSkelton>> m_ListBatterProtector;
    std::vector<Ref<CharacterAttachmentController>> m_ListRentItems;
};

}  // namespace Korvex
