#pragma once

#include "src/Prelude.h"

namespace Korvex {

/// A component that can serve a master, and hears when the master is disabled.
class DisableNotifyComponent : public Component {
public:
    virtual void SetNotifyMaster(Ref<DisableNotifyComponent> master);
    void ResetNotifyMaster();

protected:
    void OnDisabled() override;
    void OnAppQuit() override;

    virtual void OnDisableMaster() {}
    virtual void OnAttachServant(Ref<DisableNotifyComponent> servant) {}
    virtual void OnDetachServant(Ref<DisableNotifyComponent> servant) {}

private:
    Ref<DisableNotifyComponent> notifyMaster;
    std::vector<Ref<DisableNotifyComponent>> notifyServants;

    REFLECT(DisableNotifyComponent, Component)
};

}  // namespace Korvex
