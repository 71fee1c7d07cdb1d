#include "src/outgame/career/CareerMonthUIManager.h"

#include "src/platform/resources/ResourceManager.h"

namespace Korvex {

REGISTER(CareerMonthUIManager)

namespace {

constexpr size_t kCapacity = 2;

}  // namespace

Ref<KuiPanel> CareerMonthUIManager::AddIfMade(UIType type, const char* name) {
    // A screen whose template is still to be made is left out.
    if (!ResourceManager::IsValid() ||
        !ResourceManager::I()->Load(IO::Category::UI, name, Engine::AssetType::Of<SceneObject>())) {
        return nullptr;
    }
    return AddUI<KuiPanel>(type, name);
}

void CareerMonthUIManager::SetupOpening() {
    CreateCollections(kCapacity);
    const Ref<KuiPanel> commentary = AddIfMade(UIType::Commentary, "UIOpeningStartCommentary");
    const Ref<KuiPanel> skip = AddIfMade(UIType::TutorialSkipButton, "ExternalTextures/UITutorialButtonSkip");
    for (const Ref<KuiPanel>& panel : {commentary, skip}) {
        if (panel) panel->Setup();
    }
    SetSetupEnd();
}

}  // namespace Korvex
