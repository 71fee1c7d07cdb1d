/*
 * Assembles a batting-practice pitching machine from two prefabs and returns its controller. The
 * machine object carries the controller, a capsule collider and an avatar, while the net stays a
 * separate object under the same parent. The controller gets its attendant and avatar before Setup
 * gives it the pitcher to stand for.
 */
#include "src/match/characters/builders/MachineBuilder.h"

#include "engine/physics/Collider.h"
#include "src/data/state/GlobalDataManager.h"
#include "src/data/teams/TeamInfo.h"
#include "src/match/ball/pitch/PitchingMachineAvatar.h"
#include "src/match/characters/pitcher/PitchingMachineController.h"
#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

Ref<PitchingMachineController> MachineBuilder::CreatePitchingMachine(const Ref<PitcherControllerSkelton>& pitcher) {
    const Ref<ResourceManager> resources = ResourceManager::I();
    if (!resources) return nullptr;
    const Ref<SceneObject> machine =
        resources->Instantiate(IO::Category::Machine, "Prefabs/itm_pitching_machine_a.prefab");
    const Ref<SceneObject> net = resources->Instantiate(IO::Category::Machine, "Prefabs/itm_pitching_net_a.prefab");
    // The machine is required but the net is optional. Without the machine, a net that did load is
    // destroyed here, because nothing would own it after the return.
    if (!machine) {
        Engine::Log::Error("itm_pitching_machine_a is null.");
        if (net) Engine::DestroyImmediate(net);
        return nullptr;
    }
    machine->SetParent(m_ParentTransform);
    if (net) net->SetParent(m_ParentTransform);
    const Ref<PitchingMachineController> controller = machine->AddComponent<PitchingMachineController>();
    // Both arguments may be null: the pitcher when the caller passes none, the net when its prefab
    // did not load.
    controller->SetAttendant(pitcher ? Ref<SceneObject>(&pitcher->Object()) : nullptr, net);
    const Ref<Engine::CapsuleCollider> capsule = machine->AddComponent<Engine::CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(2.0f);
    const Ref<PitchingMachineAvatar> avatar = machine->AddComponent<PitchingMachineAvatar>();
    controller->ConnectAvatar(avatar);
    const Ref<GlobalDataManager> data = GlobalDataManager::I();
    // Without a data manager or an opponent, Setup still runs, with a null pitcher.
    const std::shared_ptr<TeamInfo> opponent = data ? data->GetOpponentTeamInfo() : nullptr;
    controller->Setup(opponent ? opponent->GetStarterPitcher() : nullptr, RoleType::Pitcher, HomeAway::HOME);
    return controller;
}

}  // namespace Korvex
