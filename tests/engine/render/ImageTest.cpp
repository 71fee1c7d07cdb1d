#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/render/Image.h"

namespace Engine {
namespace {

// A ring whose dashes do not fit it whole: its outline ends inside a dash, which the rasteriser strokes last.
constexpr std::string_view kDashedRing =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
    R"(<circle cx="50" cy="50" r="40" fill="none" stroke="#ffffff" stroke-width="4" stroke-dasharray="12 4"/>)"
    "</svg>";

/// Leaves the heap's free blocks, of every size a rasteriser's buffers take, full of `litter`.
void LitterTheHeap(float litter) {
    std::vector<void*> blocks;
    for (size_t size = 16; size <= size_t{1} << 18; size += size < 2048 ? 16 : size / 4) {
        auto* block = static_cast<float*>(std::malloc(size));
        std::fill_n(block, size / sizeof(float), litter);
        blocks.push_back(block);
    }
    for (void* block : blocks) std::free(block);
}

/// The pixels of the ring's drawing that lie clear of the ring and are not transparent.
int StrayPixels(const Image& image) {
    int stray = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const float distance = std::hypot(x + 0.5f - 50, y + 0.5f - 50);
            if ((distance < 36.5f || distance > 43.5f) && image.At(x, y).a != 0) ++stray;
        }
    }
    return stray;
}

TEST(ImageSvgTest, ADashedOutlineIsDrawnTheSameWhateverTheHeapHeldBefore) {
    LitterTheHeap(0);
    const Image clean = Image::FromSvg(kDashedRing);
    ASSERT_EQ(clean.Width(), 100);
    ASSERT_EQ(clean.Height(), 100);
    EXPECT_EQ(StrayPixels(clean), 0);
    for (const float litter : {1e6f, -3e4f, 47.25f, 1e-30f, NAN}) {
        LitterTheHeap(litter);
        const Image drawn = Image::FromSvg(kDashedRing);
        EXPECT_EQ(StrayPixels(drawn), 0) << "after litter " << litter;
        EXPECT_TRUE(std::ranges::equal(drawn.Pixels(), clean.Pixels())) << "after litter " << litter;
    }
}

TEST(ImageSvgTest, DrawingsOnSeveralThreadsAtOnceComeOutAlike) {
    const Image clean = Image::FromSvg(kDashedRing);
    std::vector<int> unlike(4);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < unlike.size(); ++i) {
        threads.emplace_back([&clean, &unlike, i] {
            for (int round = 0; round < 3; ++round) {
                LitterTheHeap(static_cast<float>(i * 1000 + round) + 0.5f);
                unlike[i] += std::ranges::equal(Image::FromSvg(kDashedRing).Pixels(), clean.Pixels()) ? 0 : 1;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(unlike, std::vector<int>(4, 0)) << "drawings of each thread unlike the first";
}

}  // namespace
}  // namespace Engine
