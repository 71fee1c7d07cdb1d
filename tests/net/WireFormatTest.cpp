// The wire format against bytes made outside this code: MessagePack written out by hand, and the cipher, compression
// and signature of the openssl command and zlib itself.
#include <zlib.h>

#include <cstdio>
#include <fstream>

#include "engine/base/Text.h"
#include "engine/host/ClientSettings.h"
#include "engine/net/HttpMessage.h"
#include "src/data/records/PvpRecords.h"
#include "src/net/api/Message.h"
#include "src/net/api/account/RegisterMessages.h"
#include "src/net/api/battle/BattleResultMessages.h"
#include "src/net/api/transport/Cipher.h"
#include "src/net/api/transport/Envelope.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using Engine::Bytes;
using Korvex::Network::Cipher;
using Korvex::Network::Message;

// Hand-written MessagePack.
std::string Str(std::string_view text) {
    // The short string form keeps the length in the low five bits, so it holds up to 31 bytes. A
    // text of 32 would give 0xa0 again and read as empty.
    return static_cast<char>(0xa0 | text.size()) + std::string(text);
}
std::string FixMap(int entries) {
    // Good for up to 15 entries, the count being in the low four bits; 16 would turn the byte into
    // 0x90, the header of an empty array.
    return std::string(1, static_cast<char>(0x80 | entries));
}
std::string FixArray(int items) {
    // Also limited to 15 items: 0x90 | 16 is 0x90 again, an array of none.
    return std::string(1, static_cast<char>(0x90 | items));
}
const std::string kNil = "\xc0";
const std::string kFalse = "\xc2";
const std::string kTrue = "\xc3";
std::string Int(int small) {
    // A value from 0 to 127 is its own single byte. From 128 on the byte would be read as a map
    // header.
    return std::string(1, static_cast<char>(small));
}

std::string Hex(std::string_view bytes) {
    // Both sides of a comparison go through this, so a mismatch prints as readable hex instead of
    // raw bytes.
    return Engine::Text::ToHex(Engine::AsBytes(bytes));
}

TEST(WireFormatTest, RecordsAreMapsOfEveryFieldWithLoweredKeys) {
    Korvex::PopupModel popup;
    popup.vt = Korvex::PopupModel::ViewType::YES_NO;
    popup.tm = "T";
    popup.m = "ok";
    popup.tt = Korvex::PopupModel::TimingType::Suitable;
    popup.fw = true;
    // The nine entries include the fields left untouched: yu and nu go out as empty strings, fs as
    // 0 and r as false. Enums travel as their numbers, YES_NO as 2 and Suitable as 1.
    const std::string popupBytes = FixMap(9) + Str("vt") + Int(2) + Str("tm") + Str("T") + Str("m") + Str("ok") +
                                   Str("yu") + Str("") + Str("nu") + Str("") + Str("tt") + Int(1) + Str("fs") + Int(0) +
                                   Str("r") + kFalse + Str("fw") + kTrue;
    EXPECT_EQ(Hex(Engine::AsText(Message::Serialize(popup))), Hex(popupBytes));

    Korvex::RegisterRequest request;
    request.name = "Aoi";
    request.teamId = static_cast<Korvex::Baseball::Team>(3);
    request.d = "dev";
    request.c = "";
    // An empty string and an unset value differ on the wire: c, set to "", is sent as an empty
    // string, while the unset m, a and p are sent as nil.
    const std::string requestBytes = FixMap(9) + Str("name") + Str("Aoi") + Str("teamName") + Str("") + Str("teamId") +
                                     Int(3) + Str("d") + Str("dev") + Str("m") + kNil + Str("c") + Str("") + Str("a") +
                                     kNil + Str("p") + kNil + Str("tutorialSkip") + kFalse;
    EXPECT_EQ(Hex(Engine::AsText(Message::Serialize(request))), Hex(requestBytes));
}

TEST(WireFormatTest, AResponseListsItsOwnFieldsBeforeTheBase) {
    Korvex::RegisterResponse response;
    response.p = "tok";
    response.Now = 30;
    // Three own fields and fourteen of the base make 17 entries, too many for the one-byte map
    // header, so the count follows 0xde in two bytes: 0x0011. The explicit length 3 is needed
    // because the header holds a zero byte, at which a plain literal would end.
    const std::string bytes = std::string("\xde\x00\x11", 3) + Str("user") + kNil + Str("p") + Str("tok") + Str("h") +
                              Str("") + Str("error") + Int(0) + Str("errorParams") + FixArray(0) + Str("errorMessage") +
                              Str("") + Str("errorPopup") + kNil + Str("errorRedirect") + kNil + Str("userStr1") +
                              Str("") + Str("userStr2") + Str("") + Str("now") + Int(30) + Str("assetManifestVersion") +
                              Int(0) + Str("popups") + FixArray(0) + Str("ignoreInGame") + kFalse + Str("ignoreCb") +
                              kFalse + Str("ignoreCommonEH") + kFalse + Str("ignoreIqn") + kFalse;
    EXPECT_EQ(Hex(Engine::AsText(Message::Serialize(response))), Hex(bytes));
}

TEST(WireFormatTest, TheRealTimeResultsSendTheirSharedRecordsFirst) {
    const std::vector<std::string> shared = {"toUserId",
                                             "win",
                                             "score",
                                             "isPromotionBattle",
                                             "giveup",
                                             "opponentFanCount",
                                             "userSoul",
                                             "targetSoul",
                                             "battingRecords",
                                             "pitchingRecords",
                                             "homerunRecords",
                                             "opponentBattingRecords",
                                             "opponentPitchingRecords",
                                             "opponentHomerunRecords",
                                             "totalRecord",
                                             "userCharaStamina"};
    std::vector<std::string> league = shared;
    // The league request adds its two keys behind the sixteen shared ones. The lists are compared
    // in order, so a field moved between the shared part and the request's own part fails here
    // even if the set of keys stays the same.
    league.insert(league.end(), {"pvpHighlight", "suspendCount"});
    EXPECT_EQ(Message::Pack(Korvex::BattlePvpResultRequest()).Keys(), league);
    EXPECT_EQ(Message::Pack(Korvex::BattlePvpResultTutorialRequest()).Keys(), shared);
}

TEST(WireFormatTest, ReadsAnyIntegerFormAndKeepsDefaultsForWhatIsAbsent) {
    // error as uint16, now as int64, errorPopup nil, an unknown key, popups as a map of one entry.
    const std::string bytes = FixMap(6) + Str("error") + std::string("\xcd\x01\x2e", 3) + Str("now") +
                              std::string("\xd3\x00\x00\x00\x00\x71\x3f\xb3\x00", 9) + Str("errorPopup") + kNil +
                              Str("unknown") + Str("x") + Str("h") + Str("hash") + Str("popups") + FixMap(1) +
                              Str("k") + FixMap(1) + Str("m") + Str("hi");
    const auto response = Message::Deserialize<Korvex::RegisterResponse>(Engine::AsBytes(bytes));
    // 0xcd announces two bytes with the high one first: 0x01 * 256 + 0x2e = 302.
    EXPECT_EQ(static_cast<int>(response.Error), 302);
    // Sent in the eight-byte form although four bytes would hold it; the reader has to go by the
    // marker, not by the form that our own writer picks.
    EXPECT_EQ(response.Now, 0x713fb300);
    EXPECT_FALSE(response.ErrorPopup.has_value());
    EXPECT_EQ(response.h, "hash");
    EXPECT_EQ(response.p, "");
    EXPECT_EQ(response.user, nullptr);
    // A map in place of a list gives up its values and loses its keys: "k" is gone and the one
    // popup remains, with m filled from the wire.
    ASSERT_EQ(response.popups.size(), 1U);
    EXPECT_EQ(response.popups[0].m, "hi");
    EXPECT_FALSE(response.ignoreCb);
}

TEST(WireFormatTest, BytesAreIntegerArraysAndDatesUnixSeconds) {
    Korvex::QuickRoomModel room;
    room.s = {1, 200};
    const Engine::Value packed = Message::Pack(room);
    // A byte vector is packed as an array of numbers and not as MessagePack's binary type.
    ASSERT_TRUE(packed["s"].IsArray());
    EXPECT_EQ(packed["s"].Size(), 2U);
    EXPECT_EQ(packed["s"].At(1).ToInt(), 200);

    // The two items use different integer forms: 7 is its own byte, while 255 needs the 0xcc
    // marker in front. Both must land in the same byte vector.
    const std::string bytes = FixMap(1) + Str("c") + FixArray(2) + Int(7) + std::string("\xcc\xff", 2);
    EXPECT_EQ(Message::Deserialize<Korvex::QuickRoomModel>(Engine::AsBytes(bytes)).c, (std::vector<uint8_t>{7, 255}));

    Korvex::UserPlatformMigrationModel migration;
    migration.expireAt = Engine::DateTime::FromUnixSeconds(30);
    EXPECT_EQ(Message::Pack(migration)["expireAt"].ToInt(), 30);
    const std::string dated = FixMap(1) + Str("createdAt") + Int(30);
    EXPECT_EQ(Message::Deserialize<Korvex::UserPlatformMigrationModel>(Engine::AsBytes(dated)).createdAt.UnixSeconds(),
              30);
}

TEST(WireFormatTest, ARequestWithoutFieldsHasNoBody) {
    // AES-256 in CBC mode takes a key of 32 bytes and an initial vector of 16, which these lengths
    // meet.
    Engine::ClientSettings settings{.defaultKey = std::string(32, 'k'), .defaultIv = std::string(16, 'v')};
    Engine::HttpRequest request;
    Korvex::Network::Envelope::GenerateRequestData(Message::Pack(Korvex::RegisterCheckAccountRequest()),
                                                   Korvex::Network::ContentsType::CIPHER, Cipher(settings), request);
    EXPECT_TRUE(request.body.empty());
    EXPECT_TRUE(request.headers.empty());

    // The same request object is used again, which works because the call above left it without
    // body and headers. A default RegisterRequest still has its fields, so this time there is
    // something to encipher.
    Korvex::Network::Envelope::GenerateRequestData(Message::Pack(Korvex::RegisterRequest()),
                                                   Korvex::Network::ContentsType::CIPHER, Cipher(settings), request);
    EXPECT_FALSE(request.body.empty());
    EXPECT_EQ(request.headers, (Engine::HttpHeaders{{"Content-Type", "application/octet-stream"}}));
}

/// Runs a shell command of the test's own making; true when it succeeds.
bool Shell(const std::string& command) {
    return std::system((command + " 2>/dev/null").c_str()) == 0;
}

void Write(const std::filesystem::path& file, std::string_view bytes) {
    // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
    // before a shell command reads the file.
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class OpensslTest : public EngineTest {
protected:
    // Skipping in SetUp keeps the test body from running, so a machine without the command reports
    // a skip and not a failure.
    void SetUp() override {
        if (!Shell("openssl version >/dev/null")) {
            GTEST_SKIP() << "no openssl command";
        }
    }

    std::string File(const char* name) const { return (TempDirectory() / name).string(); }

    const std::string m_Key = "0123456789abcdef0123456789ABCDEF";
    const std::string m_Iv = "fedcba9876543210";
    // Members are initialised in the order of their declaration, so the key and the vector must
    // stay above the settings and the command line that are built from them.
    const Engine::ClientSettings m_Settings{.defaultKey = m_Key, .defaultIv = m_Iv};
    const std::string m_OpenSsl = "openssl enc -aes-256-cbc -K " + Hex(m_Key) + " -iv " + Hex(m_Iv);
};

TEST_F(OpensslTest, OurBodiesAreZlibUnderAes256Cbc) {
    // The trailing run of 300 equal bytes is no part of the map; the cipher takes plain bytes and
    // does not parse them. It only gives the compression something to work on.
    const std::string plain = FixMap(1) + Str("error") + Int(0) + std::string(300, 'x');
    const Bytes body = Cipher(m_Settings).Encrypt(Engine::AsBytes(plain));
    Write(File("body"), Engine::AsText(body));

    // openssl checks and strips the padding while deciphering, so a wrong key, mode or padding
    // would already make the command fail.
    ASSERT_TRUE(Shell(m_OpenSsl + " -d -in " + File("body") + " -out " + File("packed")));
    const std::string packed = Read(File("packed"));
    ASSERT_GE(packed.size(), 2U);
    EXPECT_EQ(Hex(packed.substr(0, 2)), "78da") << "zlib at level 9";
    // The 16 spare bytes let an output that is somewhat too long come through and show up in the
    // comparison, where an exact buffer would make uncompress fail. The length goes in as capacity
    // and comes back as the real size.
    std::string unpacked(plain.size() + 16, '\0');
    uLongf length = unpacked.size();
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(unpacked.data()), &length,
                         reinterpret_cast<const Bytef*>(packed.data()), packed.size()),
              Z_OK);
    unpacked.resize(length);
    EXPECT_EQ(Hex(unpacked), Hex(plain));
}

TEST_F(OpensslTest, WeReadBodiesMadeByOthers) {
    // A zlib stream of one stored block, written by hand, then enciphered by openssl.
    const std::string plain = FixMap(1) + Str("now") + Int(30);
    // The inner call with a null buffer returns the checksum's starting value, which the outer
    // call carries on over the plain bytes.
    const uLong adler = adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(plain.data()), plain.size());
    // Two header bytes, then 0x01 for a final block that is stored uncompressed. The length
    // follows with its low byte first, and then its complement: the 6 bytes of plain give 06 00 f9
    // ff. One computed byte each is enough because the text is far below 256 bytes.
    std::string zlib = "\x78\x01\x01";
    zlib += static_cast<char>(plain.size());
    zlib += '\0';
    zlib += static_cast<char>(~plain.size());
    zlib += '\xff';
    zlib += plain;
    // Unlike the block length, the checksum ends the stream with its high byte first, hence the
    // shift from 24 down to 0.
    for (int shift = 24; shift >= 0; shift -= 8) {
        zlib += static_cast<char>((adler >> shift) & 0xff);
    }
    Write(File("packed"), zlib);
    ASSERT_TRUE(Shell(m_OpenSsl + " -in " + File("packed") + " -out " + File("body")));

    const Bytes decrypted = Cipher(m_Settings).Decrypt(Engine::AsBytes(Read(File("body"))));
    EXPECT_EQ(Hex(Engine::AsText(decrypted)), Hex(plain));
    EXPECT_EQ(Message::Deserialize<Korvex::RegisterResponse>(decrypted).Now, 30);

    // One changed character in the key turns the deciphered bytes into noise, which must end in an
    // exception and not in bytes passed on.
    Engine::ClientSettings otherKey = m_Settings;
    otherKey.defaultKey[0] = 'X';
    EXPECT_THROW(Cipher(otherKey).Decrypt(Engine::AsBytes(Read(File("body")))), std::runtime_error);
}

TEST_F(OpensslTest, SignaturesOfOpensslVerify) {
    ASSERT_TRUE(Shell("openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out " + File("key.pem")));
    // The public half is written as DER, because the settings below carry the key as base64 of
    // those bytes.
    ASSERT_TRUE(Shell("openssl pkey -in " + File("key.pem") + " -pubout -outform DER -out " + File("public.der")));
    const std::string plain = FixMap(1) + Str("p") + Str("tok");
    Write(File("plain"), plain);
    ASSERT_TRUE(
        Shell("openssl dgst -sha256 -sign " + File("key.pem") + " -out " + File("signature") + " " + File("plain")));

    Engine::ClientSettings settings = m_Settings;
    settings.publicKey = Engine::Text::ToBase64(Engine::AsBytes(Read(File("public.der"))));
    const Cipher cipher(settings);
    const std::string signature = Engine::Text::ToBase64(Engine::AsBytes(Read(File("signature"))));
    EXPECT_TRUE(cipher.Verify(Engine::AsBytes(plain), signature));
    // One added space must break the signature. A signature that is not base64 has to give false
    // as well, not an exception.
    EXPECT_FALSE(cipher.Verify(Engine::AsBytes(plain + " "), signature));
    EXPECT_FALSE(cipher.Verify(Engine::AsBytes(plain), "not base64!"));
    EXPECT_FALSE(Cipher(m_Settings).Verify(Engine::AsBytes(plain), signature)) << "no public key";
}

}  // namespace
}  // namespace Testing
