#include <gtest/gtest.h>

#include "src/data/text/NameText.h"

namespace Korvex {
namespace {

TEST(NameTextTest, CleaningKeepsOnlyWhatANameMayShow) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {"山田太郎", "山田太郎"},
        {"山田 太郎", "山田太郎"},                   // a space
        {"山田\u3000太郎", "山田太郎"},              // the ideographic space of a Japanese keyboard
        {"\u00A0\u2003\u205F名前\u2029", "名前"},    // no-break, em and mathematical spaces, a paragraph separator
        {"右\u202E左\u2066", "右左"},                // a bidirectional override and isolate
        {"見\u200Bえ\u200Dな\u2060い", "見えない"},  // zero-width characters and the word joiner
        {"\uFEFF印", "印"},                          // the byte-order mark
        {"削\x7F除\u0085", "削除"},                  // DEL and a C1 control
        {"⚾野球😀", "⚾野球"},                      // a pictograph beyond the basic plane
        {"\u3000\u3000", ""},                        // spaces alone leave nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NameText::Clean(c.typed), c.kept) << c.typed;
    }
}

}  // namespace
}  // namespace Korvex
