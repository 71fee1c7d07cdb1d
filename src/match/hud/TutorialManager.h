#pragma once

#include <array>

#include "src/core/base/SingletonComponent.h"

namespace Korvex {

namespace Tutorial {

/// The hints that a match shows once while its tutorial manager lives.
NAMED_ENUM(TutorialID, int, InGame_BattingSwing, InGame_PitchingSwing, Num)

}  // namespace Tutorial

/// The match's own hint flags: whether the batting and the pitching swing hints have been shown. A set flag means the
/// hint is done. They start clear with each instance and are never stored.
class TutorialManager final : public SingletonComponent<TutorialManager> {
public:
    /// True while the hint of `id` is still to be shown.
    bool IsTutorial(Tutorial::TutorialID id) const;
    void Done(Tutorial::TutorialID id) { SetTutorialFlag(id, true); }
    /// Ids past the last hint are ignored.
    void SetTutorialFlag(Tutorial::TutorialID id, bool value);

protected:
    void Initialize() override { Setup(); }

private:
    void Setup() { m_TutorialFlags.fill(false); }

    std::array<bool, static_cast<size_t>(Tutorial::TutorialID::Num)> m_TutorialFlags{};

    REFLECT(TutorialManager, Component)
};

}  // namespace Korvex
