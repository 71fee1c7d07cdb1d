#pragma once

#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

/// The stage on which the league owner stands to talk over the map.
class UIHomeOwnerStage final : public KuiPanel {
public:
    Ref<SceneObject> RootOwner() const { return m_rootOwner; }

protected:
    void Initialize() override {}

private:
    Ref<SceneObject> m_rootOwner;

    REFLECT(UIHomeOwnerStage, KuiPanel, m_rootOwner)
};

}  // namespace Korvex
