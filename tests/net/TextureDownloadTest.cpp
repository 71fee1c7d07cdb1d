/*
 * Downloads a picture through the network manager and follows it from the server's bytes to the
 * texture handed to the callback. The fixture plants one answer at the image path, starts a
 * request, and collects what the callback got in a shared record that the tests poll while frames
 * run.
 */
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "tests/net/ApiClientFixture.h"

namespace Testing {
namespace {

using Korvex::NetworkManager;
using Korvex::Network::ErrorCode;

constexpr const char* kPath = "/img/banner.png";

struct Downloaded {
    NetworkManager::TexturePtr texture;
    // Starts as an error so that a callback that did not run cannot pass for a success.
    ErrorCode code = ErrorCode::ERROR;
    int calls = 0;
};

class TextureDownloadTest : public ApiClientTest {
protected:
    /// Serves these bytes at the image path, once.
    void Serve(std::vector<uint8_t> body) {
        m_Server->InjectFault(kPath, {.corrupt = [body](Engine::HttpResponse& answer) {
                                  answer.status = 200;
                                  answer.headers = {{"Content-Type", "image/png"}};
                                  answer.body = body;
                              }});
    }

    // The callback shares ownership of the record, so an answer that arrives late still writes
    // into a live object.
    std::shared_ptr<Downloaded> Request(bool showProgress = false) {
        auto downloaded = std::make_shared<Downloaded>();
        m_Network->RequestTexture(
            kPath,
            [downloaded](NetworkManager::TexturePtr texture, ErrorCode code) {
                downloaded->texture = std::move(texture);
                downloaded->code = code;
                ++downloaded->calls;
            },
            false, showProgress);
        return downloaded;
    }
};

TEST_F(TextureDownloadTest, AnImageIsKeptAndThenHandedOverAtOnce) {
    Serve(Engine::Image(3, 2, Engine::Color32(255, 0, 0, 255)).EncodePng());
    const auto first = Request(true);
    EXPECT_TRUE(m_Network->IsDownloadTexture());
    ASSERT_TRUE(RunUntil([first] { return first->calls > 0; }));
    RunFrames(2);
    EXPECT_EQ(first->code, ErrorCode::NO_ERROR);
    ASSERT_TRUE(first->texture);
    EXPECT_EQ(first->texture->Width(), 3);
    EXPECT_EQ(first->texture->Height(), 2);
    EXPECT_FALSE(m_Network->IsDownloadTexture());

    // No frame runs between this request and the checks, so the kept texture must have been
    // delivered before the call returned.
    const auto second = Request();
    EXPECT_EQ(second->calls, 1) << "inside the call";
    EXPECT_EQ(second->texture, first->texture);
    EXPECT_EQ(m_Server->CallCount(kPath), 1);

    m_Network->ClearMemoryTextureByString(kPath);
    // The first planted answer is used up, so the download after the clearing needs its own.
    Serve(Engine::Image(1, 1).EncodePng());
    const auto third = Request();
    ASSERT_TRUE(RunUntil([third] { return third->calls > 0; }));
    EXPECT_NE(third->texture, first->texture);
    EXPECT_EQ(m_Server->CallCount(kPath), 2);
}

TEST_F(TextureDownloadTest, WhatIsNoImageHasAnError) {
    AllowError("[Texture:g]");
    // The answer still claims status 200 and image/png, which leaves the decoding to notice the
    // bad bytes.
    Serve(Engine::ToBytes("not a picture"));
    const auto garbage = Request();
    ASSERT_TRUE(RunUntil([garbage] { return garbage->calls > 0; }));
    EXPECT_EQ(garbage->code, ErrorCode::INVALID_FORMAT);
    EXPECT_FALSE(garbage->texture);

    // A different code than before also shows that the failed download was not kept.
    const auto missing = Request();  // nothing is served there
    ASSERT_TRUE(RunUntil([missing] { return missing->calls > 0; }));
    EXPECT_EQ(missing->code, ErrorCode::HTTP_NOTFOUND);
    EXPECT_FALSE(missing->texture);
}

}  // namespace
}  // namespace Testing
