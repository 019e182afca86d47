// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/tests/wic_decoder.h"

#include <windows.h>

#include <wincodec.h>

#include "win32/com_ptr.h"

// Decodes the first frame of an image file into 32-bit pixels through a chain of WIC objects:
// factory, decoder, frame, converter. Each step uses what an earlier one produced, and `||` stops
// at the first failure, so no later step runs on a missing object. The smart pointers are locals,
// so every return path lets go of them.
TPicture DecodeJpegFile(const std::wstring& path) {
    TComPtr<IWICImagingFactory> factory;
    TComPtr<IWICBitmapDecoder> decoder;
    TComPtr<IWICBitmapFrameDecode> frame;
    TComPtr<IWICFormatConverter> converter;
    UINT width = 0;
    UINT height = 0;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, factory.OutVoid())) ||
        FAILED(factory->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ,
                                                  WICDecodeMetadataCacheOnDemand, decoder.Out())) ||
        FAILED(decoder->GetFrame(0, frame.Out())) ||
        FAILED(factory->CreateFormatConverter(converter.Out())) ||
        FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGR,
                                     WICBitmapDitherTypeNone, nullptr, 0.0,
                                     WICBitmapPaletteTypeCustom)) ||
        FAILED(converter->GetSize(&width, &height)) || width == 0 || height == 0 || width > 4096 ||
        height > 4096) {
        // Sides outside 1 to 4096 end here too; at the limit the buffer is 4096 * 4 * 4096 =
        // 67108864 bytes, which fits the UINT sizes below.
        return {};
    }
    TPicture picture;
    picture.Width = static_cast<int>(width);
    picture.Height = static_cast<int>(height);
    picture.Pixels.resize(static_cast<std::size_t>(width) * height);
    const UINT stride = width * 4;
    // The null rectangle asks for the whole image, in rows without padding.
    if (FAILED(converter->CopyPixels(nullptr, stride, stride * height,
                                     reinterpret_cast<BYTE*>(picture.Pixels.data())))) {
        // A failed copy drops the already sized picture, so callers see Empty().
        return {};
    }
    return picture;
}

TPicture PictureFile(const std::wstring& folder, int number) {
    return DecodeJpegFile(folder + L"\\Image" + std::to_wstring(number) + L".jpg");
}
