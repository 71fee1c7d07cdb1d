#include "src/match/presentation/replay/InGameScreenShot.h"

#include "engine/render/RenderTexture.h"
#include "src/core/time/TimeManager.h"
#include "src/game/posteffect/PostEffectManager.h"
#include "src/game/posteffect/SceneTexture.h"
#include "src/match/presentation/camera/InGameCameraController.h"

namespace Korvex {

REGISTER(InGameScreenShot)

void InGameScreenShot::Capture(Action onComplete) {
    StartRoutine(CaptureRoutine(std::move(onComplete)));
}

Routine InGameScreenShot::CaptureRoutine(Action onComplete) {
    while (TimeManager::IsValid() && TimeManager::I()->IsStoped()) co_await NextFrame{};
    // The frame to keep is the last one finished, copied now: the state that asks for the capture leaves, and the
    // next one cuts to the new view, within this frame. The frame drawn at its end already shows the new view with
    // the players still hidden for their set-up, and the cross-fade laid that over them: they faded in see-through.
    CopyScene();
    co_await EndOfFrame{};
    if (const Ref<InGameCameraController> cameras = InGameCameraController::I()) cameras->SetCrossFade(true);
    if (onComplete) onComplete();
}

void InGameScreenShot::CopyScene() {
    const Ref<PostEffectManager> post = PostEffectManager::I();
    const Ref<SceneTexture> scene = post ? post->mainSceneTexture() : nullptr;
    const std::shared_ptr<Engine::RenderTexture> source = scene ? scene->texture() : nullptr;
    if (!source) return;
    if (m_ScreenShotTexture &&
        (m_ScreenShotTexture->Width() != source->Width() || m_ScreenShotTexture->Height() != source->Height())) {
        Release();
    }
    if (!m_ScreenShotTexture) {
        m_ScreenShotTexture = std::make_shared<Engine::RenderTexture>(source->Width(), source->Height());
    }
    post->Resolve(*m_ScreenShotTexture);
}

void InGameScreenShot::Release() {
    if (!m_ScreenShotTexture) return;
    m_ScreenShotTexture->Release();
    m_ScreenShotTexture = nullptr;
}

void InGameScreenShot::OnDestroyed() {
    Release();
    SingletonComponent::OnDestroyed();
}

}  // namespace Korvex
