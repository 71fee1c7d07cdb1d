#pragma once

#include <string>

#include "src/Prelude.h"

namespace Korvex {

class UIDialog;

/// The store of a desktop without one: it asks the player to confirm the sale, tells the server of it, and only then
/// reports the purchase as the host's store would, with an empty product id when nothing was bought.
class StandInStore final : public Component {
public:
    /// The store that lives beside the host's receiver; none without a receiver.
    static Ref<StandInStore> I();

    void Purchase(const std::string& productId);

private:
    void Finish(const std::string& productId);

    Ref<UIDialog> m_Dialog;
    int m_Sales = 0;

    REFLECT(StandInStore, Component)
};

}  // namespace Korvex
