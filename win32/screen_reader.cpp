// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/screen_reader.h"

#include <windows.h>

#include <oleacc.h>

#include <string>

#include "win32/com_ptr.h"

namespace {

// UI Automation's notification, declared here: MinGW's headers predate it.
enum : int { NotificationKindActionCompleted = 2 };
enum : int { NotificationProcessingImportantMostRecent = 1 };
using THostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IUnknown**);
using TRaiseNotification = HRESULT(WINAPI*)(IUnknown*, int, int, BSTR, BSTR);
using TSysAllocString = BSTR(WINAPI*)(const OLECHAR*);
using TSysFreeString = void(WINAPI*)(BSTR);
using TCoInitializeEx = HRESULT(WINAPI*)(void*, DWORD);
using TCoUninitialize = void(WINAPI*)();
using TCoCreateInstance = HRESULT(WINAPI*)(REFCLSID, IUnknown*, DWORD, REFIID, void**);

template <typename T>
T Function(HMODULE library, const char* name) {
    return library != nullptr
               ? reinterpret_cast<T>(reinterpret_cast<void*>(GetProcAddress(library, name)))
               : nullptr;
}

class TPlatformScreenReader final : public TScreenReader {
public:
    ~TPlatformScreenReader() override;
    void SetName(HWND control, std::wstring_view name) override {
        SetProperty(control, PROPID_ACC_NAME, name);
    }
    void SetDescription(HWND control, std::wstring_view description) override {
        SetProperty(control, PROPID_ACC_DESCRIPTION, description);
    }
    void Notify(HWND source, std::wstring_view words) override;

private:
    IAccPropServices* Properties();
    void SetProperty(HWND control, const MSAAPROPID& property, std::wstring_view text);

    bool propertiesTried = false;
    bool comStarted = false;
    TComPtr<IAccPropServices> properties;
    HMODULE ole32{};
    HMODULE oleaut32{};
    HMODULE automation{};
};

TPlatformScreenReader::~TPlatformScreenReader() {
    properties.Reset();
    if (comStarted) {
        Function<TCoUninitialize>(ole32, "CoUninitialize")();
    }
}

IAccPropServices* TPlatformScreenReader::Properties() {
    if (!propertiesTried) {
        propertiesTried = true;
        ole32 = LoadLibraryW(L"ole32.dll");
        auto initialize = Function<TCoInitializeEx>(ole32, "CoInitializeEx");
        auto create = Function<TCoCreateInstance>(ole32, "CoCreateInstance");
        comStarted =
            initialize != nullptr && SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED));
        if (comStarted && create != nullptr) {
            create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                   properties.OutVoid());
        }
    }
    return properties.Get();
}

void TPlatformScreenReader::SetProperty(HWND control, const MSAAPROPID& property,
                                        std::wstring_view text) {
    if (IAccPropServices* services = Properties()) {
        const std::wstring terminated(text);
        services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, property,
                                 terminated.c_str());
    }
}

void TPlatformScreenReader::Notify(HWND source, std::wstring_view words) {
    if (automation == nullptr) {
        automation = LoadLibraryW(L"uiautomationcore.dll");
        oleaut32 = LoadLibraryW(L"oleaut32.dll");
    }
    auto hostProvider = Function<THostProviderFromHwnd>(automation, "UiaHostProviderFromHwnd");
    auto raise = Function<TRaiseNotification>(automation, "UiaRaiseNotificationEvent");
    auto allocate = Function<TSysAllocString>(oleaut32, "SysAllocString");
    auto release = Function<TSysFreeString>(oleaut32, "SysFreeString");
    TComPtr<IUnknown> provider;
    if (hostProvider == nullptr || raise == nullptr || allocate == nullptr || release == nullptr ||
        FAILED(hostProvider(source, provider.Out()))) {
        return;  // before Windows 10 1709 there is no notification to raise
    }
    const std::wstring terminated(words);
    BSTR text = allocate(terminated.c_str());
    BSTR activity = allocate(L"Brivolt");
    raise(provider.Get(), NotificationKindActionCompleted,
          NotificationProcessingImportantMostRecent, text, activity);
    release(activity);
    release(text);
}

}  // namespace

std::unique_ptr<TScreenReader> PlatformScreenReader() {
    return std::make_unique<TPlatformScreenReader>();
}
