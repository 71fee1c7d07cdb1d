/*
 * Registers the web view layout record and fills its eight margin and padding fields in one call.
 */
#include "src/data/records/WebViewModel.h"

namespace Korvex {

REGISTER(WebViewModel)

void WebViewModel::SetMargins(int left, int top, int right, int bottom, int paddingLeft, int paddingTop,
                              int paddingRight, int paddingBottom) {
    ml = left;
    mt = top;
    mr = right;
    mb = bottom;
    pl = paddingLeft;
    pt = paddingTop;
    pr = paddingRight;
    pb = paddingBottom;
}

}  // namespace Korvex
