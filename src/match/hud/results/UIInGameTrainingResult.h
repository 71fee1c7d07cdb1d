#pragma once

#include <memory>

#include "src/ui/panel/KuiPanel.h"

namespace Korvex {

struct UserModel;

/// The rewards of a won training match: the rank's experience bar and the money, counted up from the user as he was
/// before the match.
class UIInGameTrainingResult final : public KuiPanel {
public:
    /// Shows the screen and counts up from `prevUser`; OK calls `onClose`.
    void Open(std::shared_ptr<UserModel> prevUser, Action onClose);
    /// The running count-up jumps to its end at the next update.
    void Skip() { m_isSkip = true; }
    bool IsSkip() const { return m_isSkip; }

protected:
    void Initialize() override {}

private:
    bool m_isSkip = false;

    REFLECT(UIInGameTrainingResult, KuiPanel)
};

}  // namespace Korvex
