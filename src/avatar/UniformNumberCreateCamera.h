#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/render/RenderTexture.h"
#include "src/Prelude.h"
#include "src/avatar/UniformNumberCreator.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Korvex {

/// On the rig's camera: queues the requests, draws one per frame and owns the textures they are drawn into.
class UniformNumberCreateCamera final : public Component {
public:
    struct RenderingData {
        uint64_t UserCharaId = 0;
        std::shared_ptr<UniformNumberQueueData> Data;
        std::shared_ptr<Engine::RenderTexture> BackTexture;
        std::shared_ptr<Engine::RenderTexture> FrontTexture;

        void Destroy();
    };

    /// A request already waiting is not queued again.
    void AddUniformNumberData(const std::shared_ptr<UniformNumberQueueData>& data);
    /// Drops the textures of the first record with the id; a request still queued for it stays queued.
    void RemoveUniformNumberData(uint64_t userCharaId);
    bool IsEmptyQueue() const { return NumberQueue.empty(); }
    /// Drops every texture; the queue stays.
    void ClearTexture();

    const Ref<Engine::Camera>& BackCamera() const { return m_BackCamera; }
    const Ref<Engine::Camera>& FrontCamera() const { return m_FrontCamera; }
    void SetCameras(Ref<Engine::Camera> back, Ref<Engine::Camera> front);
    const std::vector<RenderingData>& RenderingList() const { return m_RenderingList; }
    const std::shared_ptr<UniformNumberQueueData>& CurrentData() const { return m_CurrentData; }
    /// Draws each request into a picture of the thumbnail size instead of the player's textures.
    bool CaptureMode() const { return m_CaptureMode; }
    void SetCaptureMode(bool capture) { m_CaptureMode = capture; }

    std::deque<std::shared_ptr<UniformNumberQueueData>> NumberQueue;

protected:
    void OnFrame() override;
    void OnDestroyed() override { ClearTexture(); }
    /// Back from a pause, every texture is drawn anew.
    void OnAppPause(bool isPaused) override;

private:
    void OnRigRendered();
    void PrepareTextures(UniformNumberCreator& creator, const std::shared_ptr<UniformNumberQueueData>& data);
    void PrepareCapture(UniformNumberCreator& creator, const std::shared_ptr<UniformNumberQueueData>& data);
    void FinishCapture(UniformNumberCreator& creator);
    void ApplyTexture(const Ref<SceneObject>& target, const std::shared_ptr<Engine::RenderTexture>& texture);
    void SetCamerasEnabled(bool enabled);
    Routine DisableCamerasAtFrameEnd();

    Ref<Engine::Camera> m_BackCamera;
    Ref<Engine::Camera> m_FrontCamera;
    int m_ThumbnailWidth = 256;
    int m_ThumbnailHeight = 256;
    bool m_CaptureMode = false;
    std::shared_ptr<UniformNumberQueueData> m_CurrentData;
    std::vector<RenderingData> m_RenderingList;
    bool isCaptureFirst = false;
    bool isCaptureSet = false;
    bool m_IsListening = false;

    REFLECT(UniformNumberCreateCamera, Component, m_BackCamera, m_FrontCamera, m_ThumbnailWidth, m_ThumbnailHeight,
            m_CaptureMode)
};

}  // namespace Korvex
