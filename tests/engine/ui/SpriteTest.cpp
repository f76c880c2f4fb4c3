/*
 * Checks that Sprite::decode turns PNG and JPEG bytes into RGBA pixels and refuses other input
 * with a reason. The pictures are encoded in memory by libpng and libjpeg, so no picture files are
 * needed.
 */
#include <gtest/gtest.h>
// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <png.h>
// clang-format on

#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

using engine::ui::Sprite;

namespace {

std::string png(int w, int h) {
    std::vector<unsigned char> rgba(size_t(w) * size_t(h) * 4, 200);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(w);
    image.height = png_uint_32(h);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer this call just reports the size needed. The second call writes the bytes and
    // sets the size actually used, to which the string is then cut.
    png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
    std::string out(size, '\0');
    png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr);
    out.resize(size);
    return out;
}

// A grey JPEG of `w` × `h`.
std::string jpeg(int w, int h) {
    jpeg_compress_struct info{};
    jpeg_error_mgr err{};
    // The error handler has to be in place before jpeg_create_compress, which may already report
    // through it.
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Starting from a null buffer, libjpeg allocates the memory itself and the caller must free
    // it. Pointer and size are final only after jpeg_finish_compress.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(w);
    info.image_height = JDIMENSION(h);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first.
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(size_t(w) * 3, 128);
    // jpeg_write_scanlines advances next_scanline, which ends the loop; the same grey row serves
    // for all lines.
    while (info.next_scanline < info.image_height) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&info, &r, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::string out(reinterpret_cast<char*>(buffer), size);
    std::free(buffer);
    return out;
}

}  // namespace

TEST(SpriteDecode, PngAndJpegPicturesDecodeAndAnythingElseIsRefused) {
    struct Case {
        const char* what;
        std::string bytes;
        int width, height;  // 0: refused
        const char* error;
    };
    // Half of a good file still starts like a JPEG, so it gets past the format check and fails
    // with a different message from plain text.
    const std::string goodJpeg = jpeg(5, 3);
    const Case cases[] = {
        {"PNG", png(4, 2), 4, 2, ""},
        {"JPEG", goodJpeg, 5, 3, ""},
        {"truncated JPEG", goodJpeg.substr(0, goodJpeg.size() / 2), 0, 0, "not a readable JPEG"},
        {"text", "<html></html>", 0, 0, "not a PNG or JPEG picture"},
        {"empty", "", 0, 0, "not a PNG or JPEG picture"},
        {"too wide", png(9000, 1), 0, 0, "refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        auto s = Sprite::decode(c.what, c.bytes, error);
        if (c.width == 0) {
            EXPECT_EQ(s, nullptr);
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            continue;
        }
        ASSERT_TRUE(s) << error;
        ASSERT_TRUE(s->pixels());
        EXPECT_EQ(s->pixels()->width, c.width);
        EXPECT_EQ(s->pixels()->height, c.height);
        // Four bytes a pixel whatever the source format: the 5 x 3 JPEG, encoded from three
        // components, gives 60.
        EXPECT_EQ(s->pixels()->rgba.size(), size_t(c.width * c.height * 4));
        EXPECT_EQ(s->path(), c.what);
        EXPECT_TRUE(s->file().empty());
    }
}
