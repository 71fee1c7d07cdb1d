/*
 * Holds a web view's layout kind, address, margins, paddings and two flags under short field
 * names, with readable getters over them. SetMargins writes all eight distances together.
 */
#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Korvex {

/// The layout that the web view dialog hands to the web view.
struct WebViewModel {
    NESTED_ENUM(Layout, int, Default, News, Event)

    Layout l{};
    std::string u;
    int ml = 0;
    int mr = 0;
    int mb = 0;
    int mt = 0;
    int pl = 0;
    int pr = 0;
    int pb = 0;
    int pt = 0;
    bool iuf = false;
    bool icb = false;

    Layout LayoutType() const { return l; }
    // Refers to the stored text, so the result must not be used after this record is gone.
    const std::string& Url() const { return u; }
    int MarginLeft() const { return ml; }
    int MarginRight() const { return mr; }
    int MarginBottom() const { return mb; }
    int MarginTop() const { return mt; }
    int PaddingLeft() const { return pl; }
    int PaddingRight() const { return pr; }
    int PaddingBottom() const { return pb; }
    int PaddingTop() const { return pt; }
    bool IsUseFrame() const { return iuf; }
    bool IsCloseButton() const { return icb; }
    // The order is left, top, right, bottom, while the fields are declared left, right, bottom,
    // top. All are ints, so a swapped pair still compiles.
    void SetMargins(int left, int top, int right, int bottom, int paddingLeft, int paddingTop, int paddingRight,
                    int paddingBottom);

    REFLECT_RECORD(WebViewModel, void, l, u, ml, mr, mb, mt, pl, pr, pb, pt, iuf, icb)
};

}  // namespace Korvex
