/*
 * Makes sprites either from an asset path, which only locates the file, or from encoded bytes,
 * which are decoded at once to RGBA. Decoding picks the format by the leading bytes, not by the
 * name, and a sprite is built only after its decoder has filled a Pixels; a failure leaves its
 * reason in the error text. The JPEG library reports errors by longjmp, which decides how that
 * side is split into functions.
 */
#include "engine/ui/Sprite.h"

// clang-format off
#include <cstdio>
#include <csetjmp>
#include <jpeglib.h>
#include <png.h>
// clang-format on

#include "engine/Assets.h"

namespace engine::ui {
namespace {

// Pictures larger than this on a side are refused rather than decoded.
constexpr int kMaxSide = 8192;

bool isPng(const std::string& b) {
    // The length test must come first, because the signature compare reads eight bytes.
    return b.size() >= 8 && png_sig_cmp(reinterpret_cast<png_const_bytep>(b.data()), 0, 8) == 0;
}
bool isJpeg(const std::string& b) {
    return b.size() >= 3 && uint8_t(b[0]) == 0xFF && uint8_t(b[1]) == 0xD8 && uint8_t(b[2]) == 0xFF;
}

std::shared_ptr<Pixels> decodePng(const std::string& bytes, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = std::string("not a readable PNG: ") + image.message;
        return nullptr;
    }
    // Checked before the buffer is sized: at the limit a picture takes 8192 * 8192 * 4 bytes,
    // which is 256 MiB.
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
        png_image_free(&image);
        error = "PNG of " + std::to_string(image.width) + "x" + std::to_string(image.height) + " refused";
        return nullptr;
    }
    image.format = PNG_FORMAT_RGBA;
    auto out = std::make_shared<Pixels>();
    out->width = int(image.width);
    out->height = int(image.height);
    out->rgba.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows, top row first, as Pixels expects.
    if (!png_image_finish_read(&image, nullptr, out->rgba.data(), 0, nullptr)) {
        error = std::string("not a readable PNG: ") + image.message;
        png_image_free(&image);
        return nullptr;
    }
    return out;
}

// The base must stay the first member: onJpegError casts the library's pointer to it back to the
// whole struct.
struct JpegError {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX] = {};
};

void onJpegError(j_common_ptr info) {
    auto* e = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, e->message);
    std::longjmp(e->jump, 1);
}

// A warning (a truncated or damaged file that the library would patch up) is an error too;
// nothing is printed.
void onJpegMessage(j_common_ptr info, int level) {
    // Warnings come with level -1; levels from 0 up are trace messages and are dropped.
    if (level < 0) onJpegError(info);
}

// Kept apart from anything with a destructor: longjmp skips them.
bool readJpeg(const std::string& bytes, Pixels& out, JpegError& err) {
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = onJpegError;
    err.base.emit_message = onJpegMessage;
    // Reached a second time, with a nonzero value, when onJpegError jumps here. The info struct
    // starts zeroed, so destroying it works even if creating it failed.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Set after the header is read, which fills in the default output format, and before
    // decompression starts, which fixes it. Alpha comes out opaque.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    if (info.output_width == 0 || info.output_height == 0 || info.output_width > kMaxSide ||
        info.output_height > kMaxSide) {
        std::snprintf(err.message, sizeof err.message, "JPEG of %ux%u refused", info.output_width,
                      info.output_height);
        jpeg_destroy_decompress(&info);
        return false;
    }
    out.width = int(info.output_width);
    out.height = int(info.output_height);
    out.rgba.resize(size_t(out.width) * size_t(out.height) * 4);
    // Each read advances output_scanline, which both ends the loop and picks the next row's place
    // in the buffer.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.rgba.data() + size_t(info.output_scanline) * size_t(out.width) * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

std::shared_ptr<const Sprite> Sprite::load(const std::string& path) {
    if (path.empty()) return nullptr;
    auto file = assets::locate(path, {".png", ".jpg"});
    if (!file) return nullptr;
    return std::make_shared<const Sprite>(path, *file);
}

std::shared_ptr<const Sprite> Sprite::decode(std::string name, const std::string& bytes, std::string& error) {
    std::shared_ptr<Pixels> pixels;
    if (isPng(bytes)) {
        pixels = decodePng(bytes, error);
    } else if (isJpeg(bytes)) {
        pixels = std::make_shared<Pixels>();
        JpegError err;
        if (!readJpeg(bytes, *pixels, err)) {
            error = std::string("not a readable JPEG: ") + err.message;
            pixels.reset();
        }
    } else {
        error = "not a PNG or JPEG picture";
    }
    if (!pixels) return nullptr;
    return std::make_shared<const Sprite>(std::move(name), std::shared_ptr<const Pixels>(std::move(pixels)));
}

}  // namespace engine::ui
