/*
 * Gives a stage already present in the scene its layers and tags at start, and does nothing when
 * the root isn't found.
 */
#include "src/match/presentation/stage/StageSetting.h"

#include "engine/scene/SceneObject.h"
#include "src/match/presentation/stage/StageBuilder.h"

namespace Korvex {

REGISTER(StageSetting)

void StageSetting::OnStarted() {
    const Ref<SceneObject> root = SceneObject::FindInScenes("stg_05");
    if (!root) return;
    for (const Ref<SceneObject>& object : root->Subtree()) {
        object->SetLayer(StageBuilder::STAGE_LAYER);
        if (object->Tag().empty() || object->Tag() == "Untagged") object->SetTag("Stage");
    }
    // Follows the tree pass, which would otherwise put these two objects back on the stage layer.
    if (const Ref<SceneObject> homerun = root->Find("homeruncollision")) homerun->SetLayer(StageBuilder::HOMERUN_LAYER);
    if (const Ref<SceneObject> foul = root->Find("foulcollision")) foul->SetLayer(StageBuilder::FOUL_LAYER);
}

}  // namespace Korvex
