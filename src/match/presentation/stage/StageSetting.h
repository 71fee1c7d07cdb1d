#pragma once

#include "src/Prelude.h"

namespace Korvex {

/// For a scene that holds stage 05 directly: gives it the layers and tags that a built stage gets.
class StageSetting final : public Component {
protected:
    void OnStarted() override;

private:
    Ref<SceneObject> m_objStageRoot;

    REFLECT(StageSetting, Component, m_objStageRoot)
};

}  // namespace Korvex
