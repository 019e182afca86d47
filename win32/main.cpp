// SPDX-License-Identifier: GPL-3.0-or-later
#include <windows.h>

#include <commctrl.h>

#include <exception>

#include "win32/Unit1.h"
#include "win32/command_line_plan.h"
#include "win32/failure_report.h"
#include "win32/message_loop.h"
#include "win32/pictures.h"
#include "win32/screen_reader.h"
#include "win32/system_library.h"

// Sets the library search rule and the common controls up first, then builds the form, opens a
// plan if the command line gave one, and only then shows the window and runs its loop.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int showCommand) {
    LoadLibrariesFromSystemOnly();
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
    } catch (...) {
        // Unwinding has already destroyed Form1, so the message box has no owner.
        ReportFailure(nullptr, std::current_exception());
        return 1;
    }
}
