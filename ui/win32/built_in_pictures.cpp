#include "ui/win32/built_in_pictures.h"

#include <wincodec.h>
#include <windows.h>

#include <string>

namespace win32ui {

namespace {

// Releases a COM interface at the end of its scope.
template <typename Interface> class Held {
public:
    Held() = default;
    ~Held() {
        if (pointer_)
            pointer_->Release();
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

    Interface** out() { return &pointer_; }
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

// The first frame of the PNG file in the resource.
bool openFrame(IWICImagingFactory* factory, std::string_view name, Held<IWICStream>& stream,
               Held<IWICBitmapDecoder>& decoder, Held<IWICBitmapFrameDecode>& frame) {
    const ResourceBytes bytes = resourceNamed(name);
    if (!factory || !bytes.data || bytes.size == 0)
        return false;
    return SUCCEEDED(factory->CreateStream(stream.out())) &&
           SUCCEEDED(stream->InitializeFromMemory(const_cast<BYTE*>(bytes.data), bytes.size)) &&
           SUCCEEDED(factory->CreateDecoderFromStream(
               stream.get(), nullptr, WICDecodeMetadataCacheOnDemand, decoder.out())) &&
           SUCCEEDED(decoder->GetFrame(0, frame.out()));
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

BuiltInPictures::BuiltInPictures() {
    const HRESULT started = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    comStarted_ = SUCCEEDED(started);
    CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                     IID_PPV_ARGS(&factory_));
}

BuiltInPictures::~BuiltInPictures() {
    if (factory_)
        factory_->Release();
    if (comStarted_)
        CoUninitialize();
}

ui::BuiltInPicture BuiltInPictures::find(std::string_view name) {
    Held<IWICStream> stream;
    Held<IWICBitmapDecoder> decoder;
    Held<IWICBitmapFrameDecode> frame;
    UINT width = 0;
    UINT height = 0;
    if (!openFrame(factory_, name, stream, decoder, frame) ||
        FAILED(frame->GetSize(&width, &height)))
        return {};
    return {std::string(name), {static_cast<int>(width), static_cast<int>(height)}};
}

PixelImage BuiltInPictures::decode(std::string_view name) {
    Held<IWICStream> stream;
    Held<IWICBitmapDecoder> decoder;
    Held<IWICBitmapFrameDecode> frame;
    Held<IWICBitmapSource> converted;
    UINT width = 0;
    UINT height = 0;
    if (!openFrame(factory_, name, stream, decoder, frame) ||
        FAILED(frame->GetSize(&width, &height)) ||
        FAILED(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, frame.get(), converted.out())))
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
