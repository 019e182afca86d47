// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include "win32/Unit1.h"
#include "win32/message_loop.h"
#include "win32/pictures.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int showCommand) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);  // for the imaging component
    const INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    int exitCode = 0;
    {
        TForm1 Form1(DecodePictures());
        // As the program was asked to start: normal, maximised or minimised.
        ShowWindow(Form1.Handle(), showCommand);
        exitCode = RunMessageLoop(Form1.Handle());
    }
    CoUninitialize();
    return exitCode;
}
