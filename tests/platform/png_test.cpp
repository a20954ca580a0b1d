// PNG encoding: what is written decodes to the same pixels, in bands or not, with or without alpha.
#include "platform/png.h"

#include <SDL_image.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace qv {
namespace {

// Decodes with SDL_image, a reader of its own, into 8-bit RGBA bytes.
std::vector<std::uint8_t> decode(const std::string& png, int& width, int& height) {
    // The stream reads the string's bytes in place, so png must live until loading is done.
    SDL_Surface* read = IMG_LoadPNG_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())));
    // On failure width and height stay as the caller set them; the test sets 0, so its size checks
    // fail before any pixel is read.
    if (!read) return {};
    // RGBA32 names the byte order in memory, so byte 0 is red whatever the machine's endianness.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(read);
    width = rgba->w;
    height = rgba->h;
    std::vector<std::uint8_t> bytes;
    // A surface's pitch may exceed its row of pixels, so rows are copied one by one and the result
    // has no padding.
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        bytes.insert(bytes.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return bytes;
}

TEST(Png, WhatIsWrittenDecodesToTheSamePixels) {
    // Tall enough to be packed in several bands, with a row stride wider than the row.
    constexpr int kWidth = 37, kHeight = 301, kStride = kWidth * 4 + 12;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kStride) * kHeight);
    // The k / 97 term shifts the pattern, which would otherwise repeat every 256 bytes. Padding is
    // filled too, so an encoder that took it for pixels would be caught.
    for (std::size_t k = 0; k < pixels.size(); ++k) pixels[k] = static_cast<std::uint8_t>(k * 7 + k / 97);

    for (const PixelOrder order : {PixelOrder::Rgba, PixelOrder::Bgra}) {
        for (const bool opaque : {false, true}) {
            const auto png = encodePng(
                {.width = kWidth, .height = kHeight, .pixels = pixels.data(), .stride = kStride, .order = order, .opaque = opaque});
            ASSERT_TRUE(png);
            int w = 0, h = 0;
            const std::vector<std::uint8_t> decoded = decode(*png, w, h);
            ASSERT_EQ(w, kWidth);
            ASSERT_EQ(h, kHeight);
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < kWidth; ++x) {
                    const std::uint8_t* in = pixels.data() + y * kStride + x * 4;
                    // Input rows are 160 bytes apart, decoded rows 148, so each side needs its own
                    // offset.
                    const std::uint8_t* out = decoded.data() + (y * kWidth + x) * 4;
                    const bool bgra = order == PixelOrder::Bgra;
                    ASSERT_EQ(out[0], in[bgra ? 2 : 0]) << x << "," << y;
                    ASSERT_EQ(out[1], in[1]) << x << "," << y;
                    ASSERT_EQ(out[2], in[bgra ? 0 : 2]) << x << "," << y;
                    // An opaque image must read back as 255 whatever alpha the input held.
                    ASSERT_EQ(out[3], opaque ? 255 : in[3]) << x << "," << y;
                }
            }
        }
    }
}

TEST(Png, NoPixelsIsAFailureWithAReason) {
    testing::internal::CaptureStderr();
    // Width 0 alone rules the image out, and the message names both sides, hence 0x5.
    EXPECT_FALSE(encodePng({.width = 0, .height = 5, .pixels = nullptr, .stride = 0}));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot encode a 0x5 PNG"), std::string::npos);
}

}  // namespace
}  // namespace qv
