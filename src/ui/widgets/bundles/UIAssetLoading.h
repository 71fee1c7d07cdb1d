#pragma once

#include <vector>

#include "src/Prelude.h"

namespace Engine {
class Widget;
}

namespace Korvex {

/// The spinner over a picture that is still loading: a ring of alike elements round which a bright spot runs with a
/// fading tail. It needs at least five elements.
class UIAssetLoading : public Component {
public:
    static constexpr float kMaxSize = 100;

    /// A new copy of the template under `parent`, at its origin.
    static Ref<UIAssetLoading> Instantiate(Ref<SceneObject> parent);

    void Init();
    /// At most 100.
    void SetSize(float size);
    void UpdateTransform();
    void SetDepth(int depth);
    /// The element that many steps behind the bright one, round the ring.
    int GetHistoryNo(int history) const;
    int CurrentNo() const { return m_currentNo; }
    const std::vector<Ref<Engine::Widget>>& Elements() const { return m_texLoadings; }

    void OnCreated() override { Init(); }
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Routine AnimationRoutine();
    void Paint(int index, const Color& color);

    std::vector<Ref<Engine::Widget>> m_texLoadings;
    float m_size = 40;
    float m_time = 1.1f;
    int m_currentNo = 0;
    int m_texLoadingLen = 0;
    float m_rotatinInterval = 0;
    RoutineHandle m_Animation;

    REFLECT(UIAssetLoading, Component, m_texLoadings, m_size, m_time)
};

}  // namespace Korvex
