#include "src/game/director/PlayDirector.h"

#include "src/core/base/Debug.h"
#include "src/game/director/DirectorBase.h"
#include "src/game/scene/GameScene.h"

namespace Korvex {

void PlayDirectorBase::OnEnter() {
    m_Director = FindDirector();
    if (!m_Director) {
        Debug::LogError("Missing Director");
        return;
    }
    if (watchOnly) return;
    m_Director->ForceChangeState(state);
}

// Every pair that matches sends its event, in order; the graph follows the first and ignores the rest, which are
// named after the state that they leave.
void PlayDirectorBase::OnUpdate() {
    if (!m_Director || !m_Director->IsRunning()) return;
    const size_t count = next.size();
    for (size_t i = 0; i < count; ++i) {
        const StateNextPair& pair = next[i];
        if (pair.key != m_Director->GetRequest()) continue;
        if (pair.condition && !pair.condition()) continue;
        SendEvent(pair.next);
    }
}

Ref<DirectorBase> PlaySceneDirector::FindDirector() const {
    const Ref<GameScene> scene = GameScene::I();
    return scene ? scene->SceneDirector() : nullptr;
}

}  // namespace Korvex
