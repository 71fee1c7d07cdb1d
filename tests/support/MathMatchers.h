#pragma once

#include <gtest/gtest.h>

#include "engine/base/Format.h"
#include "engine/math/Vector3.h"

namespace Engine {

/// `EXPECT_TRUE(Near(actual, {1, 2, 3}))`, with both vectors in the message when it fails.
inline testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    if (Vector3::Distance(actual, expected) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << Format("{0:F4} is not near {1:F4}", actual, expected);
}

}  // namespace Engine
