/*
 * Ties a camera to the post-effect manager. Registration waits in a routine begun at start, so
 * this object may come to life before the manager does. Enabling and disabling ask the manager to
 * work out visibility again, and destruction clears the camera's target and takes the registration
 * back.
 */
#include "src/game/posteffect/PostEffectOffscreenCamera.h"

#include "src/game/posteffect/FilterBase.h"
#include "src/game/posteffect/PostEffectManager.h"
#include "src/game/posteffect/RenderTargetCacher.h"

namespace Korvex {
namespace {

void RequestRefresh() {
    if (PostEffectManager::IsValid()) PostEffectManager::I()->RefreshOffscreenCameraVisible();
}

}  // namespace

REGISTER(PostEffectOffscreenCamera)

void PostEffectOffscreenCamera::OnCreated() {
    m_offscreenCamera = GetComponent<Engine::Camera>();
    renderTargetCacher = GetComponent<RenderTargetCacher>();
    m_filter = GetComponent<FilterBase>();
}

void PostEffectOffscreenCamera::OnEnabled() {
    RequestRefresh();
}

void PostEffectOffscreenCamera::OnStarted() {
    StartRoutine(RegisterWhenRigExists());
}

void PostEffectOffscreenCamera::OnDisabled() {
    RequestRefresh();
}

void PostEffectOffscreenCamera::OnDestroyed() {
    // The camera may have gone before this component, hence the test.
    if (m_offscreenCamera) m_offscreenCamera->SetTargetTexture(nullptr);
    if (PostEffectManager::IsValid()) PostEffectManager::I()->RemovePostEffectCamera(this);
}

Routine PostEffectOffscreenCamera::RegisterWhenRigExists() {
    co_await Until([] { return PostEffectManager::IsValid(); });
    PostEffectManager::I()->AddPostEffectCamera(this);
}

}  // namespace Korvex
