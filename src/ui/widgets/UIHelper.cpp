/*
 * Turns a button label into the name of its text sprite; a value outside the listed cases falls
 * through to an empty string.
 */
#include "src/ui/widgets/UIHelper.h"

namespace Korvex {

std::string UIHelper::ButtonLabelString(ButtonLabel label) {
    switch (label) {
        case ButtonLabel::Ok: return "common_button_text_ok";
        case ButtonLabel::Yes: return "common_button_text_yes";
        case ButtonLabel::No: return "common_button_text_no";
        case ButtonLabel::Close: return "common_button_text_close";
    }
    return {};
}

}  // namespace Korvex
