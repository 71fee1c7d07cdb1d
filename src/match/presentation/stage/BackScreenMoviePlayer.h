#pragma once

#include "src/Prelude.h"

namespace Engine {
class Mesh;
class MeshRenderer;
}  // namespace Engine

namespace Korvex {

/// Plays a flip-book movie on the stadium's back screen: the frames lie in a grid of the screen's texture, frame 0
/// first, along a row and then down to the next. The movie plays once and then hides its object; the frame follows
/// the elapsed time, so a long hitch skips frames instead of slowing the movie.
class BackScreenMoviePlayer final : public Component {
public:
    void SetParameters(int width, int height, int amount, float interval);
    void Setup() { Hide(); }
    void Play();
    void Stop();
    void Show();
    void Hide();
    /// Writes the current frame's cell into the first four texture coordinates of the mesh.
    void UpdateUV(Engine::Mesh& mesh) const;

    bool IsPlaying() const { return m_IsPlaying; }
    int Current() const { return m_Current; }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    Ref<Engine::MeshRenderer> m_MyRenderer;
    int m_Width = 1;
    int m_Height = 1;
    int m_Amount = 1;
    float m_Interval = 0.1f;
    int m_Current = 0;
    float m_AnimTimer = 0.0f;
    float m_NextChangeTime = 0.0f;
    bool m_IsPlaying = false;

    REFLECT(BackScreenMoviePlayer, Component)
};

}  // namespace Korvex
