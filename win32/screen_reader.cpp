// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/screen_reader.h"

#include <windows.h>

#include <oleacc.h>

#include <string>

#include "win32/com_ptr.h"
#include "win32/system_library.h"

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
    void NameChanged(HWND window, long child) override {
        if (IsWindowVisible(window)) {  // nobody reads a window before it is shown
            NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_CLIENT, child);
        }
    }

private:
    IAccPropServices* Properties();
    void SetProperty(HWND control, const MSAAPROPID& property, std::wstring_view text);

    bool propertiesTried = false;
    bool comStarted = false;
    TComPtr<IAccPropServices> properties;
};

TPlatformScreenReader::~TPlatformScreenReader() {
    properties.Reset();
    if (comStarted) {
        SystemFunction<TCoUninitialize>(L"ole32.dll", "CoUninitialize")();
    }
}

IAccPropServices* TPlatformScreenReader::Properties() {
    if (!propertiesTried) {
        propertiesTried = true;
        auto initialize = SystemFunction<TCoInitializeEx>(L"ole32.dll", "CoInitializeEx");
        auto create = SystemFunction<TCoCreateInstance>(L"ole32.dll", "CoCreateInstance");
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
    constexpr wchar_t automation[] = L"uiautomationcore.dll";
    auto hostProvider =
        SystemFunction<THostProviderFromHwnd>(automation, "UiaHostProviderFromHwnd");
    auto raise = SystemFunction<TRaiseNotification>(automation, "UiaRaiseNotificationEvent");
    auto allocate = SystemFunction<TSysAllocString>(L"oleaut32.dll", "SysAllocString");
    auto release = SystemFunction<TSysFreeString>(L"oleaut32.dll", "SysFreeString");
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
