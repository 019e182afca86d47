// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/screen_reader.h"

#include <windows.h>

#include <oleacc.h>

#include <string>

#include "program_version.h"  // generated
#include "win32/com_ptr.h"
#include "win32/system_library.h"

namespace {

// UI Automation's notification, declared here: MinGW's headers predate it.
enum : int { NotificationKindActionCompleted = 2 };
// Asks that the words be said soon, and that newer ones take the place of older ones still
// waiting.
enum : int { NotificationProcessingImportantMostRecent = 1 };

// Names and descriptions share one property service, created on first need and kept in this
// object. Notify and NameChanged do not use it, so they work even where it could not be created.
class TPlatformScreenReader final : public TScreenReader {
public:
    void SetName(HWND control, std::wstring_view name) override {
        SetProperty(control, PROPID_ACC_NAME, name);
    }
    void SetDescription(HWND control, std::wstring_view description) override {
        SetProperty(control, PROPID_ACC_DESCRIPTION, description);
    }
    void Notify(HWND source, std::wstring_view words) override;
    void NameChanged(HWND window, long child) override {
        if (IsWindowVisible(window)) {  // nobody reads a window before it is shown
            // The event says only which child changed, not its new text: a listener asks the
            // window for that, so the window must already hold the new text when it calls this.
            NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_CLIENT, child);
        }
    }

private:
    IAccPropServices* Properties();
    void SetProperty(HWND control, const MSAAPROPID& property, std::wstring_view text);

    // Set before the attempt, so a failed creation is not tried again. A first call made before
    // COM is started can therefore leave this object without names and descriptions for good.
    bool propertiesTried = false;
    TComPtr<IAccPropServices> properties;
};

IAccPropServices* TPlatformScreenReader::Properties() {
    if (!propertiesTried) {
        propertiesTried = true;
        if (const auto create = Ole32().CoCreateInstance) {
            create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                   properties.OutVoid());
        }
    }
    // Null when CoCreateInstance is missing or the creation failed; SetProperty then does nothing.
    return properties.Get();
}

void TPlatformScreenReader::SetProperty(HWND control, const MSAAPROPID& property,
                                        std::wstring_view text) {
    if (IAccPropServices* services = Properties()) {
        // A view need not end in a null character, which the call below relies on to find the end.
        const std::wstring terminated(text);
        services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, property,
                                 terminated.c_str());
    }
}

void TPlatformScreenReader::Notify(HWND source, std::wstring_view words) {
    const auto hostProvider = UiAutomation().UiaHostProviderFromHwnd;
    const auto raise = UiAutomation().UiaRaiseNotificationEvent;
    const auto allocate = OleAut32().SysAllocString;
    const auto release = OleAut32().SysFreeString;
    TComPtr<IUnknown> provider;
    // The function pointers are tested first, so hostProvider is called only when the whole
    // sequence, freeing included, can be carried out.
    if (hostProvider == nullptr || raise == nullptr || allocate == nullptr || release == nullptr ||
        FAILED(hostProvider(source, provider.Out()))) {
        return;  // before Windows 10 1709 there is no notification to raise
    }
    const std::wstring terminated(words);
    BSTR text = allocate(terminated.c_str());
    const std::wstring program(form::ShortName.begin(), form::ShortName.end());  // ASCII
    BSTR activity = allocate(program.c_str());
    raise(provider.Get(), NotificationKindActionCompleted,
          NotificationProcessingImportantMostRecent, text, activity);
    // The strings stay this method's own through the call, so both are freed here, after it
    // returns. SysFreeString accepts null, so a failed allocation needs no case of its own.
    release(activity);
    release(text);
}

}  // namespace

std::unique_ptr<TScreenReader> PlatformScreenReader() {
    return std::make_unique<TPlatformScreenReader>();
}
