#include "src/modes/tutorial/UITutorialExplanation.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/widgets/Label.h"
#include "src/outgame/title/AdventureCharaAvatar.h"
#include "src/ui/widgets/SyncWidgetDepthHelper.h"

namespace Korvex {

REGISTER(UITutorialExplanation)

void UITutorialExplanation::Setup() {
    KuiPanel::Setup();
    Engine::Unimplemented();
}

void UITutorialExplanation::Initialize() {
    Engine::Unimplemented();
}

void UITutorialExplanation::SetDepth(int depth) {
    KuiPanel::SetDepth(depth);
}

void UITutorialExplanation::Show(Ref<SceneObject> /*charaModel*/) {
    Engine::Unimplemented();
}

void UITutorialExplanation::PlayExplanation(Ref<AdventureCharaAvatar> /*avatar*/, const std::string& /*desc*/,
                                            Action /*onComplete*/) {
    Engine::Unimplemented();
}

void UITutorialExplanation::Play(Ref<AdventureCharaAvatar> /*avatar*/, const std::string& /*desc*/, bool /*isSelf*/,
                                 Action /*onComplete*/) {
    Engine::Unimplemented();
}

void UITutorialExplanation::OnPushBack() {
    Engine::Unimplemented();
}

void UITutorialExplanation::Hide() {
    KuiPanel::Hide();
    Engine::Unimplemented();
}

void UITutorialExplanation::OpenOwnerAppear(Action /*onComplete*/) {
    Engine::Unimplemented();
}

void UITutorialExplanation::CloseOwnerAppear() {
    Engine::Unimplemented();
}

void UITutorialExplanation::OnUpdate() {}

void UITutorialExplanation::OnLateUpdate() {}

void UITutorialExplanation::OnDestroyed() {}

}  // namespace Korvex
