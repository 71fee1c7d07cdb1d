#pragma once

#include "src/Prelude.h"

namespace Korvex {

class FilterBase;

/// Fades one filter's blur in and out. Each request replaces the one before, whose completion is then never called.
class FilterManager final : public Component {
public:
    Ref<FilterBase> filter() const { return m_filter; }
    void SetBlurFilter(Ref<FilterBase> filter) { m_filter = filter; }
    bool IsEnabledBlur() const;

    void StartBlur(float time, float strength, float delay, Action onComplete);
    void StopBlur(float time, float delay);
    /// Stops at once. The filter keeps its strength.
    void StopBlur();

private:
    Routine ChangeBlurStrength(float time, float startStrength, float targetStrength, float delay, Action onComplete);

    Ref<FilterBase> m_filter;

    REFLECT(FilterManager, Component, m_filter)
};

}  // namespace Korvex
