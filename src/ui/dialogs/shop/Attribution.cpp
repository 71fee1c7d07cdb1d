#include "src/ui/dialogs/shop/Attribution.h"

namespace Korvex::Attribution {

// A desktop has no attribution service: the reports go nowhere.

void SetParameter(const std::string&, const std::string&) {}

void SendLtv(int, const std::string&) {}

void TrackPurchase(const std::string&, const std::string&, const std::string&, double, int, const std::string&) {}

}  // namespace Korvex::Attribution
