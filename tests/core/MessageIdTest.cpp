/*
 * Pins the mapping from message keys to signed 32-bit ids while compiling, then checks that the
 * generated enum members carry the same numbers and that MessageKey leads back from an id to its
 * text.
 */
#include <gtest/gtest.h>

#include "generated/MessageId.h"
#include "src/core/text/MessageIdFwd.h"

namespace Korvex {
namespace {

TEST(MessageIdTest, AKeysIdIsItsHashAsASignedNumber) {
    // "Ab": 31 * 65 + 98. The two error keys wrap past 2^31 differently.
    static_assert(MessageIdOf("") == static_cast<MessageId>(0));
    static_assert(MessageIdOf("a") == static_cast<MessageId>(97));
    static_assert(MessageIdOf("Ab") == static_cast<MessageId>(2113));
    static_assert(MessageIdOf("ERROR_MESSAGE") == static_cast<MessageId>(1112843408));
    // Read as signed, a hash of 2^31 or more turns negative: 2251315489 - 4294967296 =
    // -2043651807.
    static_assert(MessageIdOf("ERROR_TITLE") == static_cast<MessageId>(-2043651807));

    // The generated members carry the same values as the table's keys.
    EXPECT_EQ(static_cast<int32_t>(MessageId::ERROR_TITLE), -2043651807);
    EXPECT_EQ(static_cast<int32_t>(MessageId::ERROR_MESSAGE), 1112843408);
    EXPECT_EQ(static_cast<int32_t>(MessageId::UNIT_DAY), 491234881);
    EXPECT_EQ(static_cast<int32_t>(MessageId::UNIT_MONTH), -360961051);
    EXPECT_EQ(static_cast<int32_t>(MessageId::ERROR_GO_TO_HOME), 899347075);
    EXPECT_EQ(MessageKey(MessageId::UNIT_MONTH), "UNIT_MONTH");
    // An id that belongs to no known key comes back as its decimal digits.
    EXPECT_EQ(MessageKey(static_cast<MessageId>(12345)), "12345") << "a row known by number only";
}

}  // namespace
}  // namespace Korvex
