/*
 * Checks the packet encoding and the frame cipher directly in memory, with no socket or relay. The
 * packet tests turn a Packet into MessagePack bytes and back, and feed hand-built headers to the
 * reader to fix which it takes and which message it gives for the others. The cipher tests wrap
 * such bytes in a frame and unwrap them, then damage the frame or the keys. Expected bytes,
 * offsets and error texts are written out literally, so a change of the wire format or of the
 * order of the checks fails here.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/reflect/Encoding.h"
#include "src/pvp/net/Packet.h"
#include "src/pvp/net/RealtimeCipher.h"

namespace Korvex::Network {
namespace {

// Gives two upper-case digits for each byte, so byte n starts at character 2n.
std::string Hex(const Engine::Bytes& bytes) {
    std::string text;
    for (const uint8_t byte : bytes) text += fmt::format("{:02X}", byte);
    return text;
}

// Joins the encodings with no array header around them, as Packet lays out its fields. This allows
// headers that a Packet object could not hold, such as a sender of 300 or a missing type.
Engine::Bytes Concat(std::initializer_list<Engine::Value> values) {
    std::string bytes;
    for (const Engine::Value& value : values) bytes += Engine::EncodeMessagePack(value);
    return Engine::ToBytes(bytes);
}

TEST(PacketTest, SerialisesSevenValuesInTheirShortestForms) {
    const Packet noop(5, 1, 1, false, (1U << 24) + 2, std::make_shared<Noop>());
    // In order: room 05, from 01, to 01, promise C2 (false), sequence CE 01000002 (a uint 32),
    // type 04 and an empty array 90 as the body.
    EXPECT_EQ(Hex(noop.Serialize()),
              "050101C2CE0100000204"
              "90");
    const Packet large(300, 1, 2, true, 7, std::make_shared<Greeting>());
    EXPECT_EQ(Hex(large.Serialize()).substr(0, 6), "CD012C") << "a room of 300 takes a uint 16";
}

TEST(PacketTest, RoundTripsEveryKindOfField) {
    auto hit = std::make_shared<Hit>();
    // The fractions used here are exact in binary, so the comparisons below need no tolerance.
    hit->Force = {1.5F, -2.25F, 30};
    hit->rangeType = 2;
    hit->DefensesPos = std::vector<Vector3>{{1, 2, 3}, {4, 5, 6}};
    hit->PitchProgress = 0.75F;
    const Packet sent(9, 2, 1, true, (2U << 24) + 41, hit);
    std::string error;
    const std::optional<Packet> read = Packet::Deserialize(sent.Serialize(), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->Room, 9U);
    EXPECT_EQ(read->From, 2);
    EXPECT_EQ(read->To, 1);
    EXPECT_TRUE(read->Promise);
    EXPECT_EQ(read->Sequence, (2U << 24) + 41);
    // The cast below is unchecked, so the test must stop here if the type is another.
    ASSERT_EQ(read->Type, PacketType::HIT);
    const Hit& got = static_cast<const Hit&>(*read->Body);
    EXPECT_EQ(got.Force.y, -2.25F);
    EXPECT_EQ(got.rangeType, 2);
    ASSERT_TRUE(got.DefensesPos);
    EXPECT_EQ(got.DefensesPos->at(1).z, 6.0F);
    EXPECT_FALSE(got.RunnersRot) << "absent stays absent, apart from empty";
    EXPECT_EQ(got.PitchProgress, 0.75F);
}

TEST(PacketTest, ReadsShortAndLongBodiesAndRefusesBadHeaders) {
    std::string error;
    // An acknowledgement of two elements keeps its count at 0; extra elements are ignored.
    const Engine::Value shortAck = Engine::Value::Array({0, 77});
    std::optional<Packet> read = Packet::Deserialize(Concat({1, 254, 1, false, 5, 1, shortAck}), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(static_cast<const Ack&>(*read->Body).Sequence, 77U);
    EXPECT_EQ(static_cast<const Ack&>(*read->Body).Count, 0U);
    read = Packet::Deserialize(Concat({1, 254, 1, false, 5, 1, Engine::Value::Array({0, 77, 1, 9, 9})}), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(static_cast<const Ack&>(*read->Body).Count, 1U);
    // A missing or nil body gives none; the type's high byte is ignored.
    read = Packet::Deserialize(Concat({1, 2, 1, true, 5, 0x100 + 53}), error);
    ASSERT_TRUE(read) << error;
    // 0x100 + 53 is 309, whose low byte is 53.
    EXPECT_EQ(read->Type, PacketType::GIVE_UP);
    EXPECT_FALSE(read->Body);

    // Each row spoils one thing: a type with no body class, a header that ends before its type, a
    // sender above 255, a number in place of a boolean, a negative room.
    const struct {
        Engine::Bytes bytes;
        std::string error;
    } refused[] = {
        {Concat({1, 2, 1, true, 5, 5, Engine::Value::Array()}), "5 can not convert to PacketData"},
        {Concat({1, 2, 1, true, 5}), "type: malformed or truncated MessagePack"},
        {Concat({1, 300, 1, true, 5, 53}), "from is not a number of its range"},
        {Concat({1, 2, 1, 1, 5, 53}), "promise is not a boolean"},
        {Concat({-1, 2, 1, true, 5, 53}), "room is not a number of its range"},
    };
    for (const auto& row : refused) {
        // The same string serves all rows, and no two rows expect the same text, so a message left
        // from the row before would fail.
        EXPECT_FALSE(Packet::Deserialize(row.bytes, error));
        EXPECT_EQ(error, row.error);
    }
}

TEST(PacketTest, BindsEachTypeToOneBodyClass) {
    EXPECT_EQ(PacketDataExtension::GetPacketType(Ack()), PacketType::ACK);
    ASSERT_TRUE(PacketDataExtension::GetDataType(102));
    EXPECT_STREQ(PacketDataExtension::GetDataType(102)->name, "Steal");
    EXPECT_EQ(PacketDataExtension::GetDataType(102)->make()->GetPacketType(), PacketType::STEAL);
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never
    // end.
    for (int type = 0; type < 256; ++type) {
        const PacketDataExtension::DataType* bound = PacketDataExtension::GetDataType(static_cast<uint8_t>(type));
        if (bound) EXPECT_EQ(static_cast<int>(bound->make()->GetPacketType()), type) << bound->name;
    }
    EXPECT_FALSE(PacketDataExtension::GetDataType(5));
}

class RealtimeCipherTest : public ::testing::Test {
protected:
    std::unique_ptr<RealtimeCipher> Make() {
        std::string error;
        return RealtimeCipher::Make(m_Session, m_Key, m_Hmac, error);
    }

    Engine::Bytes m_Session{0xA1, 0xB2, 0xC3, 0xD4};
    // Parentheses give sixteen bytes of value 7; braces would give the two bytes 16 and 7.
    Engine::Bytes m_Key = Engine::Bytes(16, 7);
    Engine::Bytes m_Hmac = Engine::Bytes(32, 9);
};

TEST_F(RealtimeCipherTest, FramesRoundTripWithTheirLengths) {
    const std::unique_ptr<RealtimeCipher> cipher = Make();
    const Packet noop(5, 1, 1, false, (1U << 24) + 2, std::make_shared<Noop>());
    // Frames grow in steps of 16 bytes: an empty packet and the 11 bytes of the noop both make 57,
    // and a twelfth byte moves the frame to 73.
    for (const auto& [packet, length] :
         std::vector<std::pair<Engine::Bytes, size_t>>{{{}, 57}, {noop.Serialize(), 57}, {Engine::Bytes(12, 1), 73}}) {
        const Engine::Bytes frame = cipher->Encrypt(0x01020304, packet);
        EXPECT_EQ(frame.size(), length);
        EXPECT_EQ(frame[0], 1);
        EXPECT_TRUE(std::equal(m_Session.begin(), m_Session.end(), frame.begin() + 1)) << "the tag is in the clear";
        EXPECT_EQ(frame[5], 0x04) << "little-endian sequence";
        Engine::Bytes read;
        uint32_t sequence = 0;
        std::string error;
        ASSERT_TRUE(cipher->Decrypt(frame, read, sequence, error)) << error;
        EXPECT_EQ(read, packet);
        EXPECT_EQ(sequence, 0x01020304U);
    }
    uint32_t session = 0;
    ASSERT_TRUE(RealtimeCipher::ReadSession(cipher->Encrypt(1, {}), session));
    // The tag A1 B2 C3 D4 reads with its first byte highest, unlike the sequence, whose lowest
    // byte comes first.
    EXPECT_EQ(session, 0xA1B2C3D4U);
}

TEST_F(RealtimeCipherTest, RefusesDamagedFrames) {
    const std::unique_ptr<RealtimeCipher> cipher = Make();
    const Engine::Bytes frame = cipher->Encrypt(77, Engine::Bytes(20, 3));
    // Flips one bit in a fresh copy, so the byte surely changes and each row carries a single
    // fault.
    const auto damaged = [&frame](size_t at) {
        Engine::Bytes copy = frame;
        copy[at] ^= 0x40;
        return copy;
    };
    // The message depends on where the fault lies. Byte 0 is the version and byte 6 is in the
    // sequence, which starts at 5. The whole frame has 73 bytes, so frame.size() - 20 is byte 53.
    // A cut to 41 bytes leaves no payload, while one byte more gets past that check and fails at
    // the cipher.
    const struct {
        Engine::Bytes frame;
        const char* error;
    } rows[] = {
        {{}, "Invalid version"},
        {damaged(0), "Invalid version"},
        {Engine::Bytes(frame.begin(), frame.begin() + 41), "Invalid payload"},
        {Engine::Bytes(frame.begin(), frame.begin() + 42), "Invalid cipher"},
        {damaged(6), "Invalid sequence"},
        {damaged(20), "Invalid hmac"},
        {damaged(frame.size() - 20), "Invalid sequence"},
        {damaged(frame.size() - 1), "Invalid cipher"},
    };
    for (const auto& row : rows) {
        Engine::Bytes read;
        uint32_t sequence = 0;
        std::string error;
        EXPECT_FALSE(cipher->Decrypt(row.frame, read, sequence, error));
        EXPECT_EQ(error, row.error);
    }
    Engine::Bytes read;
    uint32_t sequence = 0;
    std::string error;
    // Byte 2 lies in the session tag, bytes 1 to 4, which a caller reads with ReadSession.
    EXPECT_TRUE(cipher->Decrypt(damaged(2), read, sequence, error)) << "the session tag is not the cipher's to check";
}

TEST_F(RealtimeCipherTest, RefusesKeysOfTheWrongSizeInOrder) {
    std::string error;
    // All three sizes are wrong at first and one is put right at each step, so the messages show
    // the order of the checks: session, cipher, hmac.
    EXPECT_FALSE(RealtimeCipher::Make(Engine::Bytes(3), Engine::Bytes(15), Engine::Bytes(31), error));
    EXPECT_EQ(error, "Session key size must be 4 bytes (session)");
    EXPECT_FALSE(RealtimeCipher::Make(Engine::Bytes(4), Engine::Bytes(15), Engine::Bytes(31), error));
    EXPECT_EQ(error, "Cipher key size must be 16 bytes (cipher)");
    EXPECT_FALSE(RealtimeCipher::Make(Engine::Bytes(4), Engine::Bytes(16), {}, error));
    EXPECT_EQ(error, "Hmac key size must be 32 bytes (hmac)");
}

}  // namespace
}  // namespace Korvex::Network
