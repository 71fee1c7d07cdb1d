/*
 * Assembles one umpire from code, hands it to InGameCharacterManager and then destroys its own
 * object. The manager's state decides what is built: an umpire already in place is kept, and a
 * base umpire goes into a free slot.
 */
#include "src/avatar/UmpireLoader.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "src/match/characters/officials/UmpireAvatarSkelton.h"
#include "src/match/characters/officials/UmpireControllerSkelton.h"
#include "src/match/teams/InGameCharacterManager.h"

namespace Korvex {

REGISTER(UmpireLoader)

namespace {

template <class Controller, class Avatar>
Ref<Controller> MakeUmpire(const char* name, BaseType base) {
    // The object stays inactive while its parts are added, so it goes live with animator,
    // collider, avatar and controller all present. The avatar is connected before Setup runs.
    const Ref<SceneObject> object = SceneObject::Create(name);
    object->SetActive(false);
    object->AddComponent<Engine::Animator>();
    object->AddComponent<Engine::CapsuleCollider>()->SetRadius(0.5f);
    const Ref<Avatar> avatar = object->AddComponent<Avatar>();
    const Ref<Controller> umpire = object->AddComponent<Controller>();
    object->SetActive(true);
    umpire->ConnectAvatar(avatar);
    umpire->Setup(base);
    return umpire;
}

}  // namespace

void UmpireLoader::OnStarted() {
    const Ref<InGameCharacterManager> characters = InGameCharacterManager::I();
    // Without the start flag or a manager nothing is reported and the loader's object stays.
    if (!IsLoadStart || !characters) return;
    Ref<GameCharacterController> built;
    if (Base == BaseType::Home) {
        if (!characters->UmpireController()) {
            const Ref<UmpireControllerSkelton> umpire =
                MakeUmpire<UmpireControllerSkelton, UmpireAvatarSkelton>("Umpire", Base);
            characters->SetUmpireController(umpire);
            built = umpire;
        }
    } else {
        std::vector<Ref<BaseUmpireControllerSkelton>>& slots = characters->BaseUmpireSlots();
        // The search starts at slot 1, so slot 0 is never filled here. If the other slots are all
        // taken, nothing is built.
        for (size_t slot = 1; slot < slots.size(); ++slot) {
            if (slots[slot]) continue;
            const Ref<BaseUmpireControllerSkelton> umpire =
                MakeUmpire<BaseUmpireControllerSkelton, BaseUmpireAvatarSkelton>("BaseUmpire", Base);
            slots[slot] = umpire;
            built = umpire;
            break;
        }
    }
    characters->StockinCharacterObject(built);
    // The load is reported even when no umpire was built.
    characters->LoadedUmpire();
    Destroy(Object());
}

}  // namespace Korvex
