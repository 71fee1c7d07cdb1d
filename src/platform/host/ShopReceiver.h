#pragma once

#include <string>

#include "src/core/base/SingletonComponent.h"

namespace Korvex {

/// Takes the host's messages about its own shop pages. The host calls its methods by name.
class ShopReceiver : public SingletonComponent<ShopReceiver> {
public:
    /// Given the product's id, or an empty text when the payments have finished.
    Callback<void(const std::string&)> m_OnBuyItem;
    Action onPaymentsFinished;

    void buyItem(const std::string& productId) { m_OnBuyItem(productId); }
    void paymentsFinished(const std::string& itemId) { m_OnBuyItem(""); }
    /// Prices come from the server instead.
    void ReceiveItemPriceData(const std::string& json) {}
    void SetPaymentsFinishCallback(Action callback) { onPaymentsFinished = std::move(callback); }

    REFLECT(ShopReceiver, Component, buyItem, paymentsFinished, ReceiveItemPriceData)
};

}  // namespace Korvex
