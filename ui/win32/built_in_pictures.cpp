#include "ui/win32/built_in_pictures.h"

#include <wincodec.h>
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace win32ui {

namespace {

// Releases a COM interface at the end of its scope.
template <typename Interface> class Held {
public:
    Held() = default;
    ~Held() { reset(); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

    Interface** out() { return &pointer_; }
    void reset() {
        if (pointer_)
            pointer_->Release();
        pointer_ = nullptr;
    }
    Interface* operator->() const { return pointer_; }
    Interface* get() const { return pointer_; }

private:
    Interface* pointer_ = nullptr;
};

struct ResourceBytes {
    const BYTE* data = nullptr;
    DWORD size = 0;
};

ResourceBytes resourceNamed(std::string_view name) {
    const std::wstring wide(name.begin(), name.end());
    const HMODULE program = GetModuleHandleW(nullptr);
    const HRSRC resource = FindResourceW(program, wide.c_str(), RT_RCDATA);
    if (!resource)
        return {};
    const HGLOBAL loaded = LoadResource(program, resource);
    if (!loaded)
        return {};
    return {static_cast<const BYTE*>(LockResource(loaded)), SizeofResource(program, resource)};
}

// COM on the calling thread for a scope, and the imaging factory.
class ImagingSession {
public:
    ImagingSession() {
        comStarted_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
        CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                         IID_PPV_ARGS(factory_.out()));
    }
    ~ImagingSession() {
        factory_.reset();
        if (comStarted_)
            CoUninitialize();
    }
    ImagingSession(const ImagingSession&) = delete;
    ImagingSession& operator=(const ImagingSession&) = delete;

    IWICImagingFactory* factory() const { return factory_.get(); }

private:
    bool comStarted_ = false;
    Held<IWICImagingFactory> factory_;
};

// The width and height in a PNG file's header: its signature, then the IHDR chunk's length,
// type, width and height, the numbers big-endian.
std::optional<ui::Size> pngSize(const ResourceBytes& bytes) {
    constexpr std::array<BYTE, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    constexpr std::array<BYTE, 4> headerType{'I', 'H', 'D', 'R'};
    constexpr DWORD widthAt = 16;
    constexpr DWORD headerEnd = 24;
    if (!bytes.data || bytes.size < headerEnd ||
        !std::equal(signature.begin(), signature.end(), bytes.data) ||
        !std::equal(headerType.begin(), headerType.end(), bytes.data + 12))
        return std::nullopt;
    const auto number = [&](DWORD at) {
        return static_cast<std::uint32_t>(bytes.data[at]) << 24 |
               static_cast<std::uint32_t>(bytes.data[at + 1]) << 16 |
               static_cast<std::uint32_t>(bytes.data[at + 2]) << 8 | bytes.data[at + 3];
    };
    const std::uint32_t width = number(widthAt);
    const std::uint32_t height = number(widthAt + 4);
    constexpr std::uint32_t largest = std::numeric_limits<int>::max();
    if (width == 0 || height == 0 || width > largest || height > largest)
        return std::nullopt;
    return ui::Size{static_cast<int>(width), static_cast<int>(height)};
}

// A straight-alpha pixel laid over white.
std::uint32_t onWhite(std::uint32_t bgra) {
    const std::uint32_t alpha = bgra >> 24;
    std::uint32_t opaque = 0;
    for (int shift : {0, 8, 16}) {
        const std::uint32_t channel = (bgra >> shift) & 0xFF;
        opaque |= ((channel * alpha + 0xFF * (0xFF - alpha) + 0x7F) / 0xFF) << shift;
    }
    return opaque;
}

} // namespace

ui::BuiltInPicture findBuiltInPicture(std::string_view name) {
    const std::optional<ui::Size> size = pngSize(resourceNamed(name));
    if (!size)
        return {};
    return {std::string(name), *size};
}

PixelImage decodeBuiltInPicture(std::string_view name) {
    const ResourceBytes bytes = resourceNamed(name);
    const std::optional<ui::Size> size = pngSize(bytes);
    const ImagingSession session;
    IWICImagingFactory* const factory = session.factory();
    if (!size || !factory)
        return {};
    Held<IWICStream> stream;
    Held<IWICBitmapDecoder> decoder;
    Held<IWICBitmapFrameDecode> frame;
    Held<IWICFormatConverter> converted;
    UINT width = 0;
    UINT height = 0;
    if (FAILED(factory->CreateStream(stream.out())) ||
        FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(bytes.data), bytes.size)) ||
        FAILED(factory->CreateDecoderFromStream(stream.get(), nullptr,
                                                WICDecodeMetadataCacheOnDemand, decoder.out())) ||
        FAILED(decoder->GetFrame(0, frame.out())) || FAILED(frame->GetSize(&width, &height)) ||
        FAILED(factory->CreateFormatConverter(converted.out())) ||
        FAILED(converted->Initialize(frame.get(), GUID_WICPixelFormat32bppBGRA,
                                     WICBitmapDitherTypeNone, nullptr, 0.0,
                                     WICBitmapPaletteTypeCustom)))
        return {};
    PixelImage image{static_cast<int>(width), static_cast<int>(height),
                     std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    const UINT stride = width * sizeof(std::uint32_t);
    if (FAILED(converted->CopyPixels(nullptr, stride, stride * height,
                                     reinterpret_cast<BYTE*>(image.pixels.data()))))
        return {};
    for (std::uint32_t& pixel : image.pixels)
        pixel = onWhite(pixel);
    return image;
}

} // namespace win32ui
