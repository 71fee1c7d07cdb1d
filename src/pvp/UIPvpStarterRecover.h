#pragma once

#include "src/Prelude.h"

namespace Korvex {

/// The dialog that ends every starter's rest for an item bought with paid currency. Its screen is not built yet.
class UIPvpStarterRecover final : public Component {
public:
    NESTED_ENUM(DialogResult, int32_t, Yes = 0, No = 1)

    /// A new dialog from its template under `parent`; none when the template is missing.
    static Ref<UIPvpStarterRecover> InstantiateUIPvpStarterRecover(Ref<SceneObject> parent);

    /// Offers the item at `refreshItemGold`; `onResult` tells whether it was used.
    void Open(int /*refreshItemGold*/, Callback<void(DialogResult)> /*onResult*/) { Engine::Unimplemented(); }

    REFLECT(UIPvpStarterRecover, Component)
};

}  // namespace Korvex
