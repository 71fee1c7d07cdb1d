#pragma once

#include <string>

#include "src/Prelude.h"

namespace Korvex {

/// Sets the drawing order of the renderers on its own object. The engine draws a single sorting layer, so the layer's
/// name is only kept.
class SortingLayer final : public Component {
public:
    const std::string& LayerName() const { return layerName; }
    void SetLayerName(std::string name) { layerName = std::move(name); }
    int OrderInLayer() const { return orderInLayer; }
    void SetOrderInLayer(int order);

    void OnCreated() override { SetOrderInLayer(orderInLayer); }

private:
    std::string layerName = "Default";
    int orderInLayer = 0;

    REFLECT(SortingLayer, Component, layerName, orderInLayer)
};

}  // namespace Korvex
