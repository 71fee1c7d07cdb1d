/*
 * Draws uniform numbers and names into textures, one request at a time. AddUniformNumberData
 * queues a request and turns the cameras on; OnFrame takes the oldest, has UniformNumberCreator
 * lay it out and points the cameras at its textures; OnRigRendered, hooked to the back camera,
 * puts those textures on the player's objects. m_CurrentData holds the request between these two
 * steps and blocks the next one. Once the queue is empty the cameras go off at the end of the
 * frame.
 */
#include "src/avatar/UniformNumberCreateCamera.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/widgets/TextureWidget.h"

namespace Korvex {

REGISTER(UniformNumberCreateCamera)

void UniformNumberCreateCamera::RenderingData::Destroy() {
    // Cameras and materials may still share the texture, so its storage is released explicitly;
    // dropping the pointer alone would leave it alive with them.
    if (BackTexture) BackTexture->Release();
    if (FrontTexture) FrontTexture->Release();
    BackTexture.reset();
    FrontTexture.reset();
}

void UniformNumberCreateCamera::SetCameras(Ref<Engine::Camera> back, Ref<Engine::Camera> front) {
    m_BackCamera = std::move(back);
    m_FrontCamera = std::move(front);
    // A new back camera has no hook yet, so the next OnFrame must add it.
    m_IsListening = false;
}

void UniformNumberCreateCamera::AddUniformNumberData(const std::shared_ptr<UniformNumberQueueData>& data) {
    // Requests are compared by pointer, and only with those waiting. The one being drawn has left
    // the queue and can be queued again, which draws it a second time.
    if (!data || std::find(NumberQueue.begin(), NumberQueue.end(), data) != NumberQueue.end()) return;
    SetCamerasEnabled(true);
    for (const Ref<SceneObject>& target : {data->BackNumber, data->FrontNumberLeft, data->FrontNumberRight}) {
        // The player's number objects stay hidden until their request is handled: OnFrame shows
        // the chosen front one, OnRigRendered the back one.
        if (target) target->SetActive(false);
    }
    NumberQueue.push_back(data);
}

void UniformNumberCreateCamera::RemoveUniformNumberData(uint64_t userCharaId) {
    const auto found = std::find_if(m_RenderingList.begin(), m_RenderingList.end(),
                                    [&](const RenderingData& record) { return record.UserCharaId == userCharaId; });
    if (found == m_RenderingList.end()) return;
    found->Destroy();
    m_RenderingList.erase(found);
}

void UniformNumberCreateCamera::ClearTexture() {
    // The cameras let go of their targets before the textures are released, so neither is left
    // pointing at a released one.
    if (m_BackCamera) m_BackCamera->SetTargetTexture(nullptr);
    if (m_FrontCamera) m_FrontCamera->SetTargetTexture(nullptr);
    for (RenderingData& record : m_RenderingList) record.Destroy();
    m_RenderingList.clear();
}

void UniformNumberCreateCamera::SetCamerasEnabled(bool enabled) {
    if (m_BackCamera) m_BackCamera->SetEnabled(enabled);
    if (m_FrontCamera) m_FrontCamera->SetEnabled(enabled);
}

void UniformNumberCreateCamera::OnFrame() {
    if (!m_IsListening && m_BackCamera) {
        // The camera's hook runs with any display, so the queue also drains without a renderer.
        m_BackCamera->OnAfterRender.Add(this, &UniformNumberCreateCamera::OnRigRendered);
        m_IsListening = true;
    }
    // While a request is being drawn, no other may change the rig's planes, or its digits would
    // land in the wrong player's texture.
    if (NumberQueue.empty() || m_CurrentData) return;
    const Ref<UniformNumberCreator> creator = UniformNumberCreator::I();
    // Without a creator the request stays at the head of the queue and is tried again on the next
    // frame.
    if (!creator) return;

    std::shared_ptr<UniformNumberQueueData> data = NumberQueue.front();
    NumberQueue.pop_front();
    m_CurrentData = data;
    // SetData arranges the rig's planes for this player and returns where the front number
    // belongs. At most one of the two front objects is shown; with any other type both stay hidden
    // and FrontNumberActive is null.
    data->frontNumberType = creator->SetData(data->TeamId, data->Number, data->Name(), data->Side);
    const bool left = data->frontNumberType == UniformData::FrontNumberType::Left;
    const bool right = data->frontNumberType == UniformData::FrontNumberType::Right;
    if (data->FrontNumberLeft) data->FrontNumberLeft->SetActive(left);
    if (data->FrontNumberRight) data->FrontNumberRight->SetActive(right);
    data->FrontNumberActive = left ? data->FrontNumberLeft : right ? data->FrontNumberRight : nullptr;

    if (m_CaptureMode) {
        PrepareCapture(*creator, data);
    } else if (creator->UniformNumberRenderTexMode == UniformNumberRenderTextureMode::Multi) {
        PrepareTextures(*creator, data);
    }
}

void UniformNumberCreateCamera::PrepareTextures(UniformNumberCreator& creator,
                                                const std::shared_ptr<UniformNumberQueueData>& data) {
    // Records are matched by request, not by player id, so a request drawn again reuses its
    // textures and the materials already showing them stay valid.
    auto record = std::find_if(m_RenderingList.begin(), m_RenderingList.end(),
                               [&](const RenderingData& item) { return item.Data == data; });
    if (record == m_RenderingList.end()) {
        m_RenderingList.push_back({data->UserCharaId, data, nullptr, nullptr});
        // Adding to the vector may move its records, so the iterator is taken anew.
        record = std::prev(m_RenderingList.end());
    }
    const Engine::RenderTextureFormat format = creator.GetRenderTextureFormat();
    if (!record->BackTexture) record->BackTexture = std::make_shared<Engine::RenderTexture>(128, 128, 0, format);
    if (m_BackCamera) m_BackCamera->SetTargetTexture(record->BackTexture);
    if (data->FrontNumberActive) {
        if (!record->FrontTexture) record->FrontTexture = std::make_shared<Engine::RenderTexture>(64, 64, 0, format);
        if (m_FrontCamera) m_FrontCamera->SetTargetTexture(record->FrontTexture);
    } else if (m_FrontCamera) {
        // Without a chest object the front camera draws into nothing, never into an earlier player's texture.
        m_FrontCamera->SetTargetTexture(nullptr);
    }
}

void UniformNumberCreateCamera::PrepareCapture(UniformNumberCreator& creator,
                                               const std::shared_ptr<UniformNumberQueueData>& data) {
    // Captures alternate between requests: while isCaptureFirst is false the back is drawn, and
    // FinishCapture then flips it so that the next request draws the front. Three requests in a
    // row thus give back, front, back.
    if (!isCaptureFirst) {
        creator.CapturePreRender(m_ThumbnailWidth, m_ThumbnailHeight, false);
    } else if (data->FrontNumberActive) {
        creator.CapturePreRender(m_ThumbnailWidth, m_ThumbnailHeight, true);
    }
    isCaptureSet = true;
}

void UniformNumberCreateCamera::FinishCapture(UniformNumberCreator& creator) {
    if (!isCaptureSet) return;
    // Nothing takes the pictures yet, so they are dropped once read.
    if (isCaptureFirst) {
        // PrepareCapture makes no front texture for a player without an active front object, so
        // there may be nothing to read; the turn still passes back to the back camera.
        if (creator.RenderTexFront()) creator.CapturePostRender(m_ThumbnailWidth, m_ThumbnailHeight, true);
        isCaptureFirst = false;
    } else {
        creator.CapturePostRender(m_ThumbnailWidth, m_ThumbnailHeight, false);
        isCaptureFirst = true;
    }
    isCaptureSet = false;
}

void UniformNumberCreateCamera::OnAppPause(bool isPaused) {
    if (isPaused) return;
    // Adding to the queue leaves m_RenderingList untouched, so it can be walked meanwhile. Each
    // record keeps its textures and is drawn into them again.
    for (const RenderingData& record : m_RenderingList) AddUniformNumberData(record.Data);
}

void UniformNumberCreateCamera::ApplyTexture(const Ref<SceneObject>& target,
                                             const std::shared_ptr<Engine::RenderTexture>& texture) {
    if (!target) return;
    const Ref<Engine::Renderer> renderer = target->GetComponent<Engine::Renderer>();
    // The object gets a material of its own, since the texture belongs to one player and must not
    // appear on others sharing the material.
    const std::shared_ptr<Engine::Material> material =
        renderer && renderer->SharedMaterial() ? renderer->OwnMaterial() : nullptr;
    if (!material) {
        // A screen shows the number on a texture widget.
        if (const Ref<Engine::TextureWidget> widget = target->GetComponent<Engine::TextureWidget>())
            widget->SetMainTexture(texture);
        return;
    }
    const Engine::Shader* shader = material->GetShader();
    if (!shader || shader->Name() != "Unlit/Transparent") material->SetShader("Unlit/Transparent");
    material->SetMainTexture(texture);
}

void UniformNumberCreateCamera::OnRigRendered() {
    if (!m_CurrentData) return;
    // The request is taken out of m_CurrentData first, which lets the next OnFrame start another.
    const std::shared_ptr<UniformNumberQueueData> data = std::move(m_CurrentData);
    m_CurrentData.reset();
    if (m_CaptureMode) {
        if (const Ref<UniformNumberCreator> creator = UniformNumberCreator::I()) FinishCapture(*creator);
        if (NumberQueue.empty()) StartRoutine(DisableCamerasAtFrameEnd());
        return;
    }
    const auto record = std::find_if(m_RenderingList.begin(), m_RenderingList.end(),
                                     [&](const RenderingData& item) { return item.Data == data; });
    // If the record was removed while its request was being drawn, nothing is applied and the back
    // number stays hidden.
    if (record != m_RenderingList.end()) {
        ApplyTexture(data->BackNumber, record->BackTexture);
        if (data->BackNumber) data->BackNumber->SetActive(true);
        ApplyTexture(data->FrontNumberActive, record->FrontTexture);
    }
    if (NumberQueue.empty()) StartRoutine(DisableCamerasAtFrameEnd());
}

Routine UniformNumberCreateCamera::DisableCamerasAtFrameEnd() {
    // The wait lets the current frame finish with its cameras and targets unchanged.
    co_await EndOfFrame();
    // A request that came in since keeps the cameras on.
    if (!NumberQueue.empty() || m_CurrentData) co_return;
    SetCamerasEnabled(false);
    if (m_BackCamera) m_BackCamera->SetTargetTexture(nullptr);
    if (m_FrontCamera) m_FrontCamera->SetTargetTexture(nullptr);
}

}  // namespace Korvex
