#pragma once

#include <array>
#include <memory>

#include "src/Prelude.h"

namespace Engine {
class Mesh;
}

namespace Korvex {

/// Five parameters drawn as a flat polygon: each tip lies on its axis at the template's full-scale point times the
/// parameter and an overall rate, and every vertex has one colour. The mesh is rebuilt whole on every change.
class UIRaderChart final : public Component {
public:
    static constexpr int kAxes = 5;

    void SetScaleRate(float rate);
    void SetScale(float scaleP0, float scaleP1, float scaleP2, float scaleP3, float scaleP4);
    void SetColor(const Color& color);
    void UpdateMesh();
    std::shared_ptr<Engine::Mesh> ChartMesh() const { return m_mesh; }
    /// The tips of the last rebuild.
    const std::array<Vector2, kAxes>& Tips() const { return m_p; }
    void SetLocalTips(const std::array<Vector2, kAxes>& tips);

    void OnCreated() override { UpdateMesh(); }
    void OnFrame() override;

private:
    std::array<Vector2, kAxes> m_p{};
    Vector2 m_localP0;
    Vector2 m_localP1;
    Vector2 m_localP2;
    Vector2 m_localP3;
    Vector2 m_localP4;
    float m_scaleRate = 1;
    float m_preScaleRate = 1;
    std::array<float, kAxes> m_scaleP{1, 1, 1, 1, 1};
    std::shared_ptr<Engine::Mesh> m_mesh;
    Color m_color = Color::White;

    REFLECT(UIRaderChart, Component, m_localP0, m_localP1, m_localP2, m_localP3, m_localP4, m_color)
};

/// A value chart over a background chart, with the same five parameters, grown in by a short animation.
class KuiRaderChart final : public Component {
public:
    static constexpr float AnimationTime = 0.77f;

    void SetTeamParameter(float scaleP0, float scaleP1, float scaleP2, float scaleP3, float scaleP4);
    void SetScale(float scaleP0, float scaleP1, float scaleP2, float scaleP3, float scaleP4);
    /// Both from 20 %; the value chart to 88 %, the background to its full size.
    void RunAnimation();

private:
    Ref<UIRaderChart> m_uiRaderChart;
    Ref<UIRaderChart> m_uiRaderChartBg;

    REFLECT(KuiRaderChart, Component, m_uiRaderChart, m_uiRaderChartBg)
};

}  // namespace Korvex
