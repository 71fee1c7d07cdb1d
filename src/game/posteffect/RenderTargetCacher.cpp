/*
 * Puts a shared texture between a camera and its target. Before the render, `Redirect` notes the
 * camera's target and clear mode and swaps in the cache; after it, `PassOn` puts both back and
 * hands the picture to the callback or copies it. The texture lives in static state that the
 * handles count, so several cachers draw into the same one, and its contents hold just until the
 * next camera renders.
 */
#include "src/game/posteffect/RenderTargetCacher.h"

#include "engine/base/Reset.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "src/game/posteffect/SceneTexture.h"

namespace Korvex {
namespace {

struct Cache {
    std::shared_ptr<Engine::RenderTexture> texture;
    int referenceCount = 0;
};
Engine::Resettable<Cache> s_Cache;

}  // namespace

REGISTER(RenderTargetCacher)

void RenderTargetCacher::SharedRenderTexture::Create() {
    // With two handles the count goes 1, 2, and back to 1 when the first goes; the texture is
    // dropped at 0.
    if (s_Cache->referenceCount++ == 0) CreateTexture();
}

void RenderTargetCacher::SharedRenderTexture::Release() {
    if (--s_Cache->referenceCount == 0) ReleaseTexture();
}

void RenderTargetCacher::SharedRenderTexture::CreateTexture() {
    s_Cache->texture = std::make_shared<Engine::RenderTexture>(
        SceneTexture::GetOffScreenSizeX(), SceneTexture::GetOffScreenSizeY(), SceneTexture::kDepthBits);
    s_Cache->texture->SetTransient(true);
}

void RenderTargetCacher::SharedRenderTexture::ReleaseTexture() {
    s_Cache->texture = nullptr;
}

// The count stays as it is. Other handles read the texture through the shared state, so they see
// the new one at once.
void RenderTargetCacher::SharedRenderTexture::Restore() {
    ReleaseTexture();
    CreateTexture();
}

void RenderTargetCacher::SharedRenderTexture::Discard() {
    Texture()->Release();
}

int RenderTargetCacher::SharedRenderTexture::Width() const {
    return Texture()->Width();
}

int RenderTargetCacher::SharedRenderTexture::Height() const {
    return Texture()->Height();
}

const std::shared_ptr<Engine::RenderTexture>& RenderTargetCacher::SharedRenderTexture::Texture() const {
    return s_Cache->texture;
}

void RenderTargetCacher::OnCreated() {
    m_camera = GetComponent<Engine::Camera>();
    m_camera->OnBeforeRender.Add(this, &RenderTargetCacher::Redirect);
    m_camera->OnAfterRender.Add(this, &RenderTargetCacher::PassOn);
}

void RenderTargetCacher::OnStarted() {
    if (!m_sharedTexture) m_sharedTexture.emplace();
}

void RenderTargetCacher::Redirect() {
    if (!IsEnabled()) return;
    // A blur that begins late in a frame renders before this component has started.
    if (!m_sharedTexture) m_sharedTexture.emplace();
    // Sizes are compared before each redirected render, so a changed scene size is picked up
    // without a notification.
    if (m_sharedTexture->Width() != SceneTexture::GetOffScreenSizeX() ||
        m_sharedTexture->Height() != SceneTexture::GetOffScreenSizeY()) {
        m_sharedTexture->Restore();
    }
    m_cachedRenderTexture = m_camera->TargetTexture();
    m_camera->SetTargetTexture(m_sharedTexture->Texture());
    // Whatever its own mode, the camera clears the cache, which other cameras share.
    m_originalClearFlag = m_camera->GetClearMode();
    m_camera->SetClearMode(Engine::ClearMode::Color);
}

void RenderTargetCacher::PassOn() {
    // An empty mode means that `Redirect` did nothing. Testing this and not `IsEnabled` restores
    // the camera even if the component was disabled between the hooks.
    if (!m_originalClearFlag) return;
    const std::shared_ptr<Engine::RenderTexture> target = std::exchange(m_cachedRenderTexture, nullptr);
    // The camera gets its own state back before the callback runs. A null target is a valid one to
    // restore.
    m_camera->SetTargetTexture(target);
    m_camera->SetClearMode(*std::exchange(m_originalClearFlag, std::nullopt));
    if (OnPostEffectProc) {
        OnPostEffectProc(m_sharedTexture->Texture(), target.get());
    } else {
        Engine::Graphics::Blit(*m_sharedTexture->Texture(), target.get());
    }
}

}  // namespace Korvex
