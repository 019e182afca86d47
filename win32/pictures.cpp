// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/pictures.h"

#include <windows.h>

#include <wincodec.h>

#include "win32/com_ptr.h"
#include "win32/resource_ids.h"

TPicture DecodePicture(std::span<const std::byte> jpeg) {
    TComPtr<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, factory.OutVoid()))) {
        return {};
    }
    TComPtr<IWICStream> stream;
    TComPtr<IWICBitmapDecoder> decoder;
    TComPtr<IWICBitmapFrameDecode> frame;
    TComPtr<IWICFormatConverter> converter;
    // WIC only reads the buffer.
    auto* bytes = reinterpret_cast<BYTE*>(const_cast<std::byte*>(jpeg.data()));
    UINT width = 0;
    UINT height = 0;
    if (FAILED(factory->CreateStream(stream.Out())) ||
        FAILED(stream->InitializeFromMemory(bytes, static_cast<DWORD>(jpeg.size()))) ||
        FAILED(factory->CreateDecoderFromStream(stream.Get(), nullptr,
                                                WICDecodeMetadataCacheOnDemand, decoder.Out())) ||
        FAILED(decoder->GetFrame(0, frame.Out())) ||
        FAILED(factory->CreateFormatConverter(converter.Out())) ||
        FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGRA,
                                     WICBitmapDitherTypeNone, nullptr, 0.0,
                                     WICBitmapPaletteTypeCustom)) ||
        FAILED(converter->GetSize(&width, &height)) || width == 0 || height == 0 || width > 4096 ||
        height > 4096) {
        return {};
    }
    TPicture picture;
    picture.Width = static_cast<int>(width);
    picture.Height = static_cast<int>(height);
    picture.Pixels.resize(static_cast<std::size_t>(width) * height);
    const UINT stride = width * 4;
    if (FAILED(converter->CopyPixels(nullptr, stride, stride * height,
                                     reinterpret_cast<BYTE*>(picture.Pixels.data())))) {
        return {};
    }
    return picture;
}

std::span<const std::byte> StoredPicture(int index) {
    HRSRC resource = FindResourceW(nullptr, MAKEINTRESOURCEW(IDR_PICTURE_FIRST + index), RT_RCDATA);
    HGLOBAL loaded = resource != nullptr ? LoadResource(nullptr, resource) : nullptr;
    if (loaded == nullptr) {
        return {};
    }
    return {static_cast<const std::byte*>(LockResource(loaded)),
            static_cast<std::size_t>(SizeofResource(nullptr, resource))};
}

TPictures DecodePictures() {
    TPictures pictures;
    for (int i = 0; i < PictureCount; ++i) {
        pictures[static_cast<std::size_t>(i)] = DecodePicture(StoredPicture(i));
    }
    return pictures;
}
