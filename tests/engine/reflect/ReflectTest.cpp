/*
 * Tests how reflected records and enumerations become Values and return from them, and how Values
 * pass through JSON and MessagePack. The records declared first cover the shapes a field can take,
 * and REGISTER makes them known by name. The wire style is lenient and shortens names; the content
 * style reports fields it does not know and required ones that are absent. ExpectError announces a
 * logged error and so comes before the read that causes it.
 */
#include "engine/base/OrderedMap.h"
#include "engine/math/Math.h"
#include "engine/reflect/Encoding.h"
#include "engine/reflect/Reflect.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using namespace std::string_literals;

// Right is 0, as it follows -1, and Default is a second name for it. Hashed is the lowest value an
// int can hold.
NAMED_ENUM(Hand, int, Left = -1, Right, Both = 1 << 3, Default = Right, Hashed = -2147483648)

struct Score : Positional {
    int Runs = 0;
    float Rate = 0;

    // A Positional record is written as a bare list in this order, such as [3,0.1], so reordering
    // the fields changes the format.
    REFLECT_RECORD(Score, void, Runs, Rate)
};

struct Person {
    uint64_t Id = 7;

    REFLECT_RECORD(Person, void, Id)
};

struct Player : Person {
    std::optional<std::string> Name;
    // The underscore avoids the C++ keyword and is dropped on the wire, where the key is "class".
    Hand class_ = Hand::Right;
    std::vector<uint8_t> Digits;
    std::shared_ptr<Score> Best;
    OrderedMap<std::string, int> Coins;

    REFLECT_RECORD(Player, Person, Name, class_, Digits, Best, Coins)
};

struct Shape : Reflected {
    std::vector<Vector3> m_Points;
    Required<Referable> m_Anchor;

    REFLECT(Shape, void, m_Points, m_Anchor)
};

REGISTER(Score, Person, Player, Shape)

using ReflectTest = Testing::EngineTest;

TEST_F(ReflectTest, EnumerationsHaveNamesAliasesAndDigits) {
    // Of two names for one value the first declared is used, and a value without a name is written
    // as its digits.
    EXPECT_EQ(EnumName(Hand::Default), "Right");
    EXPECT_EQ(EnumName(Hand::Hashed), "Hashed");
    EXPECT_EQ(EnumName(static_cast<Hand>(5)), "5");
    EXPECT_EQ(ParseEnum<Hand>("Both"), Hand::Both);
    EXPECT_EQ(ParseEnum<Hand>("both"), std::nullopt);
    // Right appears twice because the alias is listed at its own place too.
    EXPECT_THAT(EnumValues<Hand>(),
                testing::ElementsAre(Hand::Left, Hand::Right, Hand::Both, Hand::Right, Hand::Hashed));
}

TEST_F(ReflectTest, TheWireFormListsOwnFieldsFirstAndEveryKey) {
    Player player;
    // This is the largest 64-bit number. It would be lost if it passed through a double or a
    // signed integer on the way.
    player.Id = 18446744073709551615U;
    player.Digits = {1, 200};
    player.Best = std::make_shared<Score>(Score{{}, 3, 0.1F});
    player.Coins = {{"z", 1}, {"a", 2}};
    const std::string json =
        R"({"name":null,"class":0,"digits":[1,200],"best":[3,0.1],"coins":{"z":1,"a":2},"id":18446744073709551615})";
    EXPECT_EQ(EncodeJson(ToValue(player, Style::Wire)), json);

    Player read;
    // The text goes through both formats before it is read, so each must keep the order of keys,
    // the null and the kinds of numbers.
    ASSERT_TRUE(FromValue(DecodeMessagePack(EncodeMessagePack(DecodeJson(json))), read, Style::Wire));
    EXPECT_EQ(ToValue(read), ToValue(player));
}

TEST_F(ReflectTest, AnUnreadableFieldKeepsItsDefaultAndTheRestIsRead) {
    Player player;
    ExpectError("Player.Id: expected an unsigned integer");
    // The negative id fails and makes the result false, but reading goes on. The unknown key
    // raises no error in this style, and a map given for a list yields its values.
    EXPECT_FALSE(FromValue(DecodeJson(R"({"id":-1,"unknown":1,"name":"Aoi","digits":{"a":4}})"), player, Style::Wire));
    EXPECT_EQ(player.Id, 7U);
    EXPECT_EQ(player.Name, "Aoi");
    EXPECT_THAT(player.Digits, testing::ElementsAre(4));
}

TEST_F(ReflectTest, ContentIsStrictAndPacksLongLists) {
    Shape shape;
    shape.m_Points.assign(20, {1, 2, 3});
    const Value written = ToValue(shape, Style::Content);
    EXPECT_TRUE(written["m_Points"].IsBytes());

    std::unique_ptr<Shape> read;
    ExpectError("Shape: unknown field 'pionts'");
    ExpectError("required field 'm_Anchor'");
    // The key "points" is accepted for m_Points without its prefix, while the misspelt one is
    // reported. The outer key "Shape" tells which type to create, and the object is kept in spite
    // of the errors.
    const Value fields = Value::Map({{"points", written["m_Points"]}, {"pionts", 1}});
    EXPECT_FALSE(FromValue(Value::Map({{"Shape", fields}}), read, Style::Content));
    EXPECT_EQ(read->m_Points, shape.m_Points);
}

TEST_F(ReflectTest, AWholeFloatStaysAFloatInMessagePack) {
    // The float must not shrink to the integer 1, or its kind would be lost when it is read back.
    EXPECT_EQ(EncodeMessagePack(Value::Array({1.0F, -1, "a"})), "\x93\xca\x3f\x80\x00\x00\xff\xa1\x61"s);
}

TEST_F(ReflectTest, TheSameKeyInTwoMapsAndTextInEveryScriptAreRead) {
    // Keys must be unique within one map, not across the whole message.
    const Value value = DecodeMessagePack("\x92\x81\xa1k\x01\x81\xa1k\x02"s);
    EXPECT_EQ(value.At(1)["k"].ToInt(), 2);
    EXPECT_EQ(DecodeMessagePack("\xaa\xe6\x8a\x95\xe6\x89\x8b\xf0\x9f\x8e\xbe"s).Text(), "投手🎾");
}

TEST_F(ReflectTest, ALargeMapIsReadWholeAndStillRefusesAKeyTwice) {
    // A map of 40 keys "k0" to "k39", each with its number; then the same with its last key spelt as the first.
    const auto map = [](bool repeatFirst) {
        std::string bytes = "\xde\x00\x28"s;
        for (int i = 0; i < 40; ++i) {
            const std::string key = "k" + std::to_string(repeatFirst && i == 39 ? 0 : i);
            // Keys of two or three characters fit the short string form, whose length is added to
            // 0xa0, and numbers below 128 are a single byte.
            bytes += static_cast<char>(0xa0 + key.size()) + key + static_cast<char>(i);
        }
        return bytes;
    };
    const Value value = DecodeMessagePack(map(false));
    ASSERT_EQ(value.Size(), 40U);
    EXPECT_EQ(value["k0"].ToInt(), 0);
    EXPECT_EQ(value["k39"].ToInt(), 39);
    EXPECT_EQ(value.Keys()[17], "k17");
    EXPECT_THROW(DecodeMessagePack(map(true)), DecodeError);
}

TEST_F(ReflectTest, HostileInputIsADecodeError) {
    // The suffix s keeps the zero bytes inside the strings. Two entries announce over four billion
    // elements or bytes and supply none, and the 100,000 nested lists must end in an error and not
    // exhaust the stack.
    for (const std::string& bytes :
         {""s, "\x92\x01"s, "\xc1"s, "\xdd\xff\xff\xff\xff"s, "\xdb\xff\xff\xff\xff"s, std::string(100'000, '\x91'),
          // One value and then more bytes; a key twice; extension and timestamp values; strings that are no UTF-8:
          // a stray continuation byte, an overlong form, a surrogate and a sequence cut short.
          "\xc0\xc0"s, "\x01\x00"s, "\x82\xa1k\x01\xa1k\x02"s, "\x92\x81\xa1k\x01\x82\xa1j\x01\xa1j\x02"s,
          "\xd4\x05\x00"s, "\xd6\xff\x00\x00\x00\x01"s, "\xc7\x0c\xff"s + std::string(12, '\0'), "\xa1\x80"s,
          "\xa2\xc0\xaf"s, "\xa3\xed\xa0\x80"s, "\xa2\xe3\x81"s, "\x81\xa1\xff\x01"s}) {
        EXPECT_THROW(DecodeMessagePack(bytes), DecodeError);
    }
    for (const std::string& text : {""s, "{\"a\":"s, "[1] x"s, std::string(100'000, '[')}) {
        EXPECT_THROW(DecodeJson(text), DecodeError);
    }
}

}  // namespace
}  // namespace Engine
