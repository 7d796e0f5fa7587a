/*
 * Turns JPEG bytes into 32-bit cairo surfaces and surfaces back into JPEG files through libjpeg.
 * Both directions move one scanline at a time through a buffer of three bytes a pixel, because
 * libjpeg is asked for RGB rows while cairo keeps each pixel in a 32-bit word. Each direction
 * hooks up an ErrorTrap and calls setjmp before it creates its codec, so a fatal libjpeg error
 * lands in that branch and comes out as null or false.
 */
#include "win32/JpegCodec.h"

#include "win32/Files.h"
#include "win32/GdiInternal.h"

#include <cairo.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <jpeglib.h>

namespace mvgdi {

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to the
// codec's setjmp. Warnings are not printed.
struct ErrorTrap
{
    // Must stay the first member: info->err points at this field, and error_exit casts that
    // pointer back to the whole ErrorTrap to reach jump.
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};

    jpeg_error_mgr* Manager()
    {
        jpeg_std_error(&manager);
        manager.error_exit = [](j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorTrap*>(info->err)->jump, 1); };
        manager.emit_message = [](j_common_ptr, int) {};
        return &manager;
    }
};

// The pixels held outside the setjmp frame, so a jump back frees them.
struct Rows
{
    std::vector<unsigned char> bytes;
};

} // namespace

bool IsJpeg(const std::vector<unsigned char>& bytes)
{
    // The start-of-image marker and the first byte of the marker behind it; the size test comes
    // first, so shorter input is simply no JPEG.
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

cairo_surface_t* DecodeJpeg(const std::vector<unsigned char>& bytes)
{
    jpeg_decompress_struct info{};
    ErrorTrap trap;
    // Set before the codec is created, as creating it can already fail and would report through
    // err.
    info.err = trap.Manager();
    Rows row;
    cairo_surface_t* surface = nullptr;
    if (setjmp(trap.jump)) {
        jpeg_destroy_decompress(&info);
        if (surface)
            cairo_surface_destroy(surface);
        return nullptr;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Has to stand between reading the header, which picks a default, and starting the decoder.
    // Grey pictures are widened to RGB by libjpeg; a colour space it cannot convert to RGB, such
    // as CMYK, ends in the error branch.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const int width = static_cast<int>(info.output_width);
    const int height = static_cast<int>(info.output_height);
    surface = NewSurface(width, height, 0xFF000000u);
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
        longjmp(trap.jump, 1);
    row.bytes.resize(static_cast<size_t>(width) * 3);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    while (info.output_scanline < info.output_height) {
        // Taken before the read, because jpeg_read_scanlines advances output_scanline.
        const int y = static_cast<int>(info.output_scanline);
        JSAMPROW line = row.bytes.data();
        jpeg_read_scanlines(&info, &line, 1);
        auto* pixel = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const unsigned char* rgb = &row.bytes[static_cast<size_t>(x) * 3];
            // Bytes 10 20 30 (hex) become the word FF102030. With full alpha, premultiplied and
            // plain colour are the same.
            pixel[x] = 0xFF000000u | (uint32_t(rgb[0]) << 16) | (uint32_t(rgb[1]) << 8) | rgb[2];
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // The pixels were written directly into memory, so cairo must be told to drop what it cached.
    cairo_surface_mark_dirty(surface);
    return surface;
}

bool EncodeJpeg(cairo_surface_t* surface, const CString& path, int quality)
{
    if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
        return false;
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    if (width <= 0 || height <= 0)
        return false;
    const std::filesystem::path target = std::filesystem::u8path(mvplatform::ToPosixPath(path));
    // In the target's own folder, so the rename stays within one file system.
    const std::filesystem::path part = target.parent_path() / ".jpeg-part";
    FILE* file = std::fopen(part.c_str(), "wb");
    if (!file)
        return false;
    jpeg_compress_struct info{};
    ErrorTrap trap;
    info.err = trap.Manager();
    Rows row;
    if (setjmp(trap.jump)) {
        jpeg_destroy_compress(&info);
        std::fclose(file);
        std::filesystem::remove(part);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Derives its settings from in_color_space and resets the quality, so it belongs after the one
    // and before the other.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, std::clamp(quality, 1, 100), TRUE);
    jpeg_start_compress(&info, TRUE);
    row.bytes.resize(static_cast<size_t>(width) * 3);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    while (info.next_scanline < info.image_height) {
        // Premultiplied colour is the colour over black.
        const auto* pixel = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(info.next_scanline) * stride);
        for (int x = 0; x < width; ++x) {
            // The casts drop the alpha byte: half-transparent red, stored as 80800000, is written
            // as 80 00 00.
            row.bytes[static_cast<size_t>(x) * 3] = static_cast<unsigned char>(pixel[x] >> 16);
            row.bytes[static_cast<size_t>(x) * 3 + 1] = static_cast<unsigned char>(pixel[x] >> 8);
            row.bytes[static_cast<size_t>(x) * 3 + 2] = static_cast<unsigned char>(pixel[x]);
        }
        JSAMPROW line = row.bytes.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Pushes out buffered bytes, so a full disk shows before the old picture is replaced.
    const bool written = std::fflush(file) == 0 && !std::ferror(file);
    std::fclose(file);
    std::error_code error;
    if (written)
        std::filesystem::rename(part, target, error);
    if (!written || error) {
        std::filesystem::remove(part, error);
        return false;
    }
    return true;
}

} // namespace mvgdi
