// SPDX-License-Identifier: GPL-3.0-or-later
// Connecting to the display. Where Qt finds none it prints a page of text and aborts; the program
// says so in one line instead and exits with code 1.
#pragma once

#include <QApplication>
#include <memory>

// Constructs the application, which connects to the display. Qt's messages are held back while
// it connects and passed on once it has; when no display can be used, one line goes to standard
// error and the process ends with exit code 1.
std::unique_ptr<QApplication> ConnectToDisplay(int& argc, char** argv);
