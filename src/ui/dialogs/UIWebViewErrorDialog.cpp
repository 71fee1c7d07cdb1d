#include "src/ui/dialogs/UIWebViewErrorDialog.h"

#include "engine/base/Log.h"

namespace Korvex {

void UIWebViewErrorDialog::Instantiate(const std::string&, const std::string&, WebViewModel::Layout, Engine::Action) {
    Engine::Unimplemented();
}

}  // namespace Korvex
