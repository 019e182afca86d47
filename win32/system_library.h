// SPDX-License-Identifier: GPL-3.0-or-later
// The system libraries that only some uses of the window need, loaded on first use so that none
// of them slows the start, and only ever from the system folder: a library of the same name
// beside the program, as in an unpacked download, is never loaded. Each library's functions are
// listed once below and typed by the system's own declarations; a function the system lacks is
// null.
#pragma once

#include <windows.h>

#include <oleacc.h>
#include <oleauto.h>
#include <shellapi.h>

// UI Automation's functions, declared here: MinGW's headers lack the notification.
using TUiaHostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IUnknown**);
using TUiaRaiseNotificationEvent = HRESULT(WINAPI*)(IUnknown*, int, int, BSTR, BSTR);

// name, type
#define BRIVOLT_OLE32_FUNCTIONS(F)                    \
    F(CoInitializeEx, decltype(&::CoInitializeEx))     \
    F(CoUninitialize, decltype(&::CoUninitialize))     \
    F(CoCreateInstance, decltype(&::CoCreateInstance))
#define BRIVOLT_OLEAUT32_FUNCTIONS(F)              \
    F(SysAllocString, decltype(&::SysAllocString)) \
    F(SysFreeString, decltype(&::SysFreeString))
#define BRIVOLT_OLEACC_FUNCTIONS(F)                                          \
    F(CreateStdAccessibleObject, decltype(&::CreateStdAccessibleObject))     \
    F(AccessibleObjectFromWindow, decltype(&::AccessibleObjectFromWindow))   \
    F(LresultFromObject, decltype(&::LresultFromObject))
#define BRIVOLT_SHELL32_FUNCTIONS(F) F(CommandLineToArgvW, decltype(&::CommandLineToArgvW))
#define BRIVOLT_UIAUTOMATION_FUNCTIONS(F)                      \
    F(UiaHostProviderFromHwnd, TUiaHostProviderFromHwnd)       \
    F(UiaRaiseNotificationEvent, TUiaRaiseNotificationEvent)

#define BRIVOLT_DECLARE_SYSTEM_FUNCTION(name, type) type name = nullptr;
struct TOle32 {
    BRIVOLT_OLE32_FUNCTIONS(BRIVOLT_DECLARE_SYSTEM_FUNCTION)
};
struct TOleAut32 {
    BRIVOLT_OLEAUT32_FUNCTIONS(BRIVOLT_DECLARE_SYSTEM_FUNCTION)
};
struct TOleAcc {
    BRIVOLT_OLEACC_FUNCTIONS(BRIVOLT_DECLARE_SYSTEM_FUNCTION)
};
struct TShell32 {
    BRIVOLT_SHELL32_FUNCTIONS(BRIVOLT_DECLARE_SYSTEM_FUNCTION)
};
struct TUiAutomation {
    BRIVOLT_UIAUTOMATION_FUNCTIONS(BRIVOLT_DECLARE_SYSTEM_FUNCTION)
};
#undef BRIVOLT_DECLARE_SYSTEM_FUNCTION

// Each library's functions, loaded from the system folder on the first call. A library once
// loaded stays loaded for the life of the program.
const TOle32& Ole32();
const TOleAut32& OleAut32();
const TOleAcc& OleAcc();
const TShell32& Shell32();
const TUiAutomation& UiAutomation();

// Makes every later load of a library by name search the system folder only, the program's own
// folder and the current folder never; called first thing at start.
void LoadLibrariesFromSystemOnly();
