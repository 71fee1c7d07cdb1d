/*
 * Shows a grid of movie frames by rewriting a mesh's texture coordinates. SetParameters describes
 * the grid, Play resets the clock and shows the object, and OnFrame picks the frame and calls Stop
 * at the end. SetParameters has to come after OnCreated, which puts back the one-frame defaults.
 */
#include "src/match/presentation/stage/BackScreenMoviePlayer.h"

#include "engine/render/Mesh.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "src/core/time/TimeManager.h"

namespace Korvex {

REGISTER(BackScreenMoviePlayer)

void BackScreenMoviePlayer::OnCreated() {
    m_MyRenderer = GetComponent<Engine::MeshRenderer>();
    m_Width = 1;
    m_Height = 1;
    m_Amount = 1;
    m_Interval = 0.1f;
    m_IsPlaying = false;
    Hide();
}

void BackScreenMoviePlayer::SetParameters(int width, int height, int amount, float interval) {
    m_Width = width;
    m_Height = height;
    m_Amount = amount;
    m_Interval = interval;
}

void BackScreenMoviePlayer::Play() {
    m_Current = 0;
    m_AnimTimer = 0.0f;
    m_NextChangeTime = m_Interval;
    m_IsPlaying = true;
    // Written before Show, so that the movie does not appear with the last frame of an earlier
    // run.
    if (m_MyRenderer && m_MyRenderer->SharedMesh()) UpdateUV(m_MyRenderer->OwnMesh());
    Show();
}

void BackScreenMoviePlayer::Stop() {
    if (!m_IsPlaying) return;
    m_IsPlaying = false;
    Hide();
}

void BackScreenMoviePlayer::Show() {
    Object().SetActive(true);
}

void BackScreenMoviePlayer::Hide() {
    Object().SetActive(false);
}

void BackScreenMoviePlayer::OnFrame() {
    if (!m_IsPlaying) return;
    m_AnimTimer += TimeManager::DeltaTime3D();
    if (m_AnimTimer < m_NextChangeTime) return;
    // Rounding keeps a quotient that float error leaves just under a whole number from repeating a
    // frame. At an interval of 0.1, a timer of 0.37 gives frame 4 and the next change at 0.5.
    const int index = static_cast<int>(Math::Round(m_AnimTimer / m_Interval));
    if (index < m_Amount) {
        m_Current = index;
        if (m_MyRenderer && m_MyRenderer->SharedMesh()) UpdateUV(m_MyRenderer->OwnMesh());
        m_NextChangeTime = m_Interval * static_cast<float>(index + 1);
    } else {
        Stop();
    }
}

void BackScreenMoviePlayer::UpdateUV(Engine::Mesh& mesh) const {
    std::vector<Engine::Vertex>& vertices = mesh.EditVertices();
    if (vertices.size() < 4 || m_Width <= 0 || m_Height <= 0) return;
    // In a grid of five by five, frame 7 is column 2, row 1, so u runs from 0.4 to 0.6 and v from
    // 0.8 to 1.0. Vertices 0 and 3 take the lower u, 1 and 2 the higher.
    const int column = m_Current % m_Width;
    const int row = m_Current / m_Width;
    const float u = static_cast<float>(column) / static_cast<float>(m_Width);
    const float v = 1.0f - static_cast<float>(row) / static_cast<float>(m_Height);
    const float w = 1.0f / static_cast<float>(m_Width);
    const float h = 1.0f / static_cast<float>(m_Height);
    vertices[0].uv = Vector2(u, v);
    vertices[1].uv = Vector2(u + w, v + h);
    vertices[2].uv = Vector2(u + w, v);
    vertices[3].uv = Vector2(u, v + h);
}

}  // namespace Korvex
