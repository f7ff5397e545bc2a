/*
 * Turns an encoded picture into 32-bit pixels through Windows' imaging component (WIC).
 * decodePicture looks up COM's calls once, checks the sizes and holds COM on the calling thread
 * around decodeWith, which chains stream, decoder, first frame and format converter, then copies
 * the pixels out. A failure at any of these steps gives nothing. The WIC objects live only inside
 * decodeWith, so they are gone before COM is let go.
 */
#include "PictureDecoder.h"

#include "ComObject.h"
#include "SystemFunction.h"

#include <wincodec.h>

#include <limits>

namespace platform {
namespace {

using CreateCall = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);

std::optional<BitmapPixels> decodeWith(CreateCall createInstance, std::span<const unsigned char> bytes,
                                       unsigned width, unsigned height)
{
    ComObject<IWICImagingFactory> factory;
    if (FAILED(createInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IWICImagingFactory),
                              reinterpret_cast<void**>(factory.out()))))
        return std::nullopt;
    // The stream only reads the bytes, which WIC's interface takes as
    // writable all the same.
    ComObject<IWICStream> stream;
    // The stream refers to the caller's memory without copying it, so `bytes` must stay alive
    // until the pixels are copied out.
    if (FAILED(factory->CreateStream(stream.out()))
        || FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size()))))
        return std::nullopt;
    ComObject<IWICBitmapDecoder> decoder;
    ComObject<IWICBitmapFrameDecode> frame;
    ComObject<IWICFormatConverter> converter;
    if (FAILED(factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                                decoder.out()))
        || FAILED(decoder->GetFrame(0, frame.out())) || FAILED(factory->CreateFormatConverter(converter.out()))
        || FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr,
                                        0.0, WICBitmapPaletteTypeCustom)))
        return std::nullopt;
    UINT decodedWidth = 0;
    UINT decodedHeight = 0;
    if (FAILED(converter->GetSize(&decodedWidth, &decodedHeight)) || decodedWidth != width
        || decodedHeight != height)
        return std::nullopt;
    // Rows follow each other at 4 * width bytes: a picture of 10 by 5 takes 200 bytes, 40 a row.
    BitmapPixels pixels{width, height, std::vector<unsigned char>(std::size_t{4} * width * height)};
    // The pixels are decoded here, so a picture whose data is broken fails
    // only now.
    if (FAILED(converter->CopyPixels(nullptr, 4 * width, static_cast<UINT>(pixels.bgrx.size()), pixels.bgrx.data())))
        return std::nullopt;
    return pixels;
}

} // namespace

std::optional<BitmapPixels> decodePicture(std::span<const unsigned char> bytes, unsigned width, unsigned height)
{
    using InitializeCall = HRESULT(WINAPI*)(LPVOID, DWORD);
    using UninitializeCall = void(WINAPI*)();
    static const auto initializeCom = systemFunction<InitializeCall>(L"ole32.dll", "CoInitializeEx");
    static const auto uninitializeCom = systemFunction<UninitializeCall>(L"ole32.dll", "CoUninitialize");
    static const auto createInstance = systemFunction<CreateCall>(L"ole32.dll", "CoCreateInstance");
    // Dividing keeps the check itself from overflowing, and zero is refused before it can divide:
    // at a height of 1000, the widest picture let through is 1073741 pixels.
    if (!initializeCom || !uninitializeCom || !createInstance || width == 0 || height == 0
        || width > std::numeric_limits<UINT>::max() / 4 / height
        || bytes.size() > std::numeric_limits<DWORD>::max())
        return std::nullopt;
    // COM is held for the decoding alone, on whichever thread asks. Where
    // the thread has it in another mode already, the decoding goes on with
    // that.
    const HRESULT com = initializeCom(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    std::optional<BitmapPixels> pixels = decodeWith(createInstance, bytes, width, height);
    // S_FALSE, for a thread that already has COM in this mode, counts as success and needs its
    // matching release too; a refused change of mode took no hold, so there is none to give back.
    if (SUCCEEDED(com))
        uninitializeCom();
    return pixels;
}

} // namespace platform
