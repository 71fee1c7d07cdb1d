/*
 * Finds where a widget lies in the scene, so that tests can hold layouts to each other. WidgetBox
 * turns a widget's own rectangle into scene coordinates, AreApart compares two such boxes, and
 * Describe words one for a failure message.
 */
#include "tests/support/WidgetBoxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widget.h"

namespace Testing {

Engine::Rect WidgetBox(const Engine::Ref<Engine::SceneObject>& root, const std::string& path) {
    const Engine::Ref<Engine::SceneObject> part = root ? root->Find(path) : nullptr;
    const Engine::Ref<Engine::Widget> widget = part ? part->GetComponent<Engine::Widget>() : nullptr;
    EXPECT_TRUE(widget) << "no widget at " << path;
    // EXPECT_TRUE records the failure and lets the test run on, so the null widget must be turned
    // away here.
    if (!widget) return {};
    const Engine::Rect local = widget->LocalRect();
    const Engine::Vector3 low = part->TransformPoint({local.XMin(), local.YMin(), 0});
    const Engine::Vector3 high = part->TransformPoint({local.XMax(), local.YMax(), 0});
    // A mirrored or half-turned parent swaps the corners: x values of 40 for `low` and 10 for
    // `high` must still give a box from 10 to 40.
    return Engine::Rect::MinMax(std::min(low.x, high.x), std::min(low.y, high.y), std::max(low.x, high.x),
                                std::max(low.y, high.y));
}

bool AreApart(const Engine::Rect& a, const Engine::Rect& b) {
    // One clear side is enough. A box ending at x = 10 and another starting at x = 10 are apart,
    // whatever their heights.
    return a.XMax() <= b.XMin() || b.XMax() <= a.XMin() || a.YMax() <= b.YMin() || b.YMax() <= a.YMin();
}

std::string Describe(const Engine::Rect& rect) {
    std::ostringstream text;
    text << "(" << rect.XMin() << ", " << rect.YMin() << ") to (" << rect.XMax() << ", " << rect.YMax() << ")";
    return text.str();
}

}  // namespace Testing
