/*
 * Checks how downloaded images are kept on disk: the file name derived from the address, and the
 * rules for what is stored, kept and deleted.
 */
#include "engine/render/Image.h"
#include "src/platform/resources/ImageCache.h"
#include "tests/support/EngineTest.h"

namespace Korvex {
namespace {

using ImageCacheTest = Testing::EngineTest;

TEST_F(ImageCacheTest, NamesFilesByTheDigestOfTheirAddress) {
    const std::string name = ImageCache::URLToFileName("https://example.org/a.png");
    // A SHA-1 digest has 20 bytes, written as two hex digits each.
    EXPECT_EQ(name.size(), 40u);
    EXPECT_EQ(name, ImageCache::URLToFileName("https://example.org/a.png"));
    // The digest is taken of the address as it stands, so a change of case alone gives another
    // file.
    EXPECT_NE(name, ImageCache::URLToFileName("https://example.org/A.png"));
    // The SHA-1 of "abc".
    EXPECT_EQ(ImageCache::URLToFileName("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D");
}

TEST_F(ImageCacheTest, StoresAnImageOnceAndNothingThatIsNoImage) {
    const std::string url = "https://example.org/face.png";
    EXPECT_EQ(ImageCache::GetCachedDataFromURL(url), std::nullopt);
    // Neither bytes that are no image nor an empty body may leave a file behind.
    ImageCache::write2CacheImage(url, Engine::Bytes{'n', 'o', 'p', 'e'}, {});
    ImageCache::write2CacheImage(url, {}, {});
    EXPECT_FALSE(ImageCache::ExistsURLImage(url));

    const Engine::Bytes png = Engine::Image(2, 2, Engine::Color32(0, 128, 255, 255)).EncodePng();
    ImageCache::write2CacheImage(url, png, {});
    EXPECT_EQ(ImageCache::GetCachedDataFromURL(url), png);
    // A different image, so that an overwrite would show: the first one stored for an address
    // stays.
    ImageCache::write2CacheImage(url, Engine::Image(1, 1).EncodePng(), {});
    EXPECT_EQ(ImageCache::GetCachedDataFromURL(url), png);

    // Deletion goes by file name, not by address, hence the conversion.
    ImageCache::DeleteImageCacheAtPath(ImageCache::URLToFileName(url));
    EXPECT_FALSE(ImageCache::ExistsURLImage(url));
}

}  // namespace
}  // namespace Korvex
