// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <commctrl.h>

#include <system_error>

#include "win32/Unit1.h"
#include "win32/command_line_plan.h"
#include "win32/message_loop.h"
#include "win32/pictures.h"
#include "win32/screen_reader.h"
#include "win32/text.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int showCommand) {
    const INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    try {
        TForm1 Form1(LoadPictures(), PlatformScreenReader());
        if (const auto plan = CommandLinePlan()) {
            Form1.OpenPlan(*plan);
        }
        // As the program was asked to start: normal, maximised or minimised.
        ShowWindow(Form1.Handle(), showCommand);
        return RunMessageLoop(Form1.Handle());
    } catch (const std::system_error& error) {
        MessageBoxW(nullptr, Utf16(error.what()).c_str(), nullptr, MB_ICONERROR | MB_OK);
        return 1;
    }
}
