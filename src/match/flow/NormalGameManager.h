#pragma once

#include "src/core/base/SingletonComponent.h"

namespace Korvex {

class InGameScene;

/// The manager of the match scene.
class NormalGameManager final : public SingletonComponent<NormalGameManager> {
public:
    Ref<InGameScene> CurrentScene() const { return m_CurrentScene; }

private:
    Ref<InGameScene> m_CurrentScene;
};

}  // namespace Korvex
