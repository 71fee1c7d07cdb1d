#pragma once

#include <string>

namespace Korvex::Attribution {

// The install-attribution service. A desktop has none, so the reports go nowhere.

void SetParameter(const std::string& name, const std::string& value);
/// A lifetime-value point, with the text that the service takes for the advertising id.
void SendLtv(int point, const std::string& advertisingId);
void TrackPurchase(const std::string& eventName, const std::string& sku, const std::string& itemName, double unitPrice,
                   int quantity, const std::string& currency);

}  // namespace Korvex::Attribution
