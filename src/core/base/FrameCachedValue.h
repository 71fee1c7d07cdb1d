#pragma once

#include <functional>
#include <utility>

#include "src/core/time/TimeManager.h"

namespace Korvex {

/// A value that its getter computes at most once a frame, as counted by `TimeManager::frameCount`.
template <class T>
class FrameCachedValue {
public:
    explicit FrameCachedValue(std::function<T()> getter) : m_Getter(std::move(getter)) {}

    const T& value() {
        if (m_FrameCount != TimeManager::frameCount) {
            m_Value = m_Getter();
            m_FrameCount = TimeManager::frameCount;
        }
        return m_Value;
    }

    /// Makes the next read compute again, even within the same frame.
    void Invalidate() { m_FrameCount = kInvalid; }

private:
    static constexpr int kInvalid = -1;

    T m_Value{};
    int m_FrameCount = kInvalid;
    std::function<T()> m_Getter;
};

}  // namespace Korvex
