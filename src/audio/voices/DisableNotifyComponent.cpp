/*
 * Links servants to one master at a time, with both sides holding the link. Disabling a master
 * tells its servants and then detaches it from its own master.
 */
#include "src/audio/voices/DisableNotifyComponent.h"

namespace Korvex {

REGISTER(DisableNotifyComponent)

void DisableNotifyComponent::SetNotifyMaster(Ref<DisableNotifyComponent> master) {
    ResetNotifyMaster();
    if (master) {
        notifyMaster = master;
        master->notifyServants.emplace_back(this);
        master->OnAttachServant(this);
    }
}

void DisableNotifyComponent::ResetNotifyMaster() {
    if (const Ref<DisableNotifyComponent> master = std::exchange(notifyMaster, nullptr)) {
        std::erase(master->notifyServants, this);
        master->OnDetachServant(this);
    }
}

void DisableNotifyComponent::OnDisabled() {
    // The list is emptied before the loop, so a servant that detaches itself meanwhile does not
    // change what is being iterated.
    for (const Ref<DisableNotifyComponent>& servant : std::exchange(notifyServants, {})) {
        if (servant) {
            servant->OnDisableMaster();
        }
    }
    ResetNotifyMaster();
}

void DisableNotifyComponent::OnAppQuit() {
    notifyMaster = nullptr;
    notifyServants.clear();
}

}  // namespace Korvex
