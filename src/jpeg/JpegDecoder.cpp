#include "JpegDecoder.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h wants FILE and size_t declared before it
#include <jpeglib.h>

namespace {

// libjpeg's own error handler ends the process. This one jumps back to the
// step that called libjpeg instead.
struct ErrorTrap {
    jpeg_error_mgr manager; // first, so libjpeg's pointer to it leads here
    std::jmp_buf jump;
};

[[noreturn]] void leave(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorTrap*>(info->err)->jump, 1);
}

// Level -1 is a warning about corrupt data, such as a truncated file, which
// libjpeg would fill in with grey; such a picture is broken all the same.
// Trace messages are not wanted either.
void onMessage(j_common_ptr info, int level)
{
    if (level < 0)
        leave(info);
}

struct Decoder {
    jpeg_decompress_struct info{};
    ErrorTrap trap{};
    bool created = false;

    Decoder()
    {
        info.err = jpeg_std_error(&trap.manager);
        trap.manager.error_exit = leave;
        trap.manager.emit_message = onMessage;
    }
    ~Decoder()
    {
        if (created)
            jpeg_destroy_decompress(&info);
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
};

// Each step sets its own jump target, and no object with a destructor lives
// between a target and libjpeg, so jumping back skips no clean-up; the
// decoder's own clean-up runs in the caller.
bool readHeader(Decoder& decoder, std::span<const unsigned char> bytes)
{
    if (setjmp(decoder.trap.jump) != 0)
        return false;
    decoder.created = true;
    jpeg_create_decompress(&decoder.info);
    jpeg_mem_src(&decoder.info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&decoder.info, TRUE) != JPEG_HEADER_OK)
        return false;
    return decoder.info.image_width <= largestJpegSide && decoder.info.image_height <= largestJpegSide;
}

bool startDecoding(Decoder& decoder)
{
    if (setjmp(decoder.trap.jump) != 0)
        return false;
    decoder.info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&decoder.info);
    return true;
}

bool readRows(Decoder& decoder, DecodedPicture& picture)
{
    if (setjmp(decoder.trap.jump) != 0)
        return false;
    const std::size_t rowBytes = std::size_t{3} * picture.width;
    while (decoder.info.output_scanline < decoder.info.output_height) {
        JSAMPROW row = picture.rgb.data() + rowBytes * decoder.info.output_scanline;
        jpeg_read_scanlines(&decoder.info, &row, 1);
    }
    jpeg_finish_decompress(&decoder.info);
    return true;
}

} // namespace

std::optional<DecodedPicture> decodeJpeg(std::span<const unsigned char> bytes)
{
    // libjpeg passes over some broken headers without a word, such as a
    // segment whose length does not cover its own two bytes. The header is
    // read first, so that a picture decodes only where the window got its
    // place from the header, and at that size.
    const std::optional<PictureSize> size = readJpegSize(bytes);
    if (!size)
        return std::nullopt;
    Decoder decoder;
    if (!readHeader(decoder, bytes) || !startDecoding(decoder))
        return std::nullopt;
    if (decoder.info.output_width != size->width || decoder.info.output_height != size->height)
        return std::nullopt;
    DecodedPicture picture;
    picture.width = decoder.info.output_width;
    picture.height = decoder.info.output_height;
    picture.rgb.resize(std::size_t{3} * picture.width * picture.height);
    if (!readRows(decoder, picture))
        return std::nullopt;
    return picture;
}
