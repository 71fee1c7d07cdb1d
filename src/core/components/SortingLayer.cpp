/*
 * Hands the stored order to the renderers found at each call, so one added afterwards keeps its
 * own until the next.
 */
#include "src/core/components/SortingLayer.h"

#include "engine/render/renderers/Renderer.h"

namespace Korvex {

REGISTER(SortingLayer)

void SortingLayer::SetOrderInLayer(int order) {
    orderInLayer = order;
    for (const auto& renderer : Object().GetComponents<Engine::Renderer>()) renderer->SetSortingOrder(order);
}

}  // namespace Korvex
