// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/display_connection.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "program_version.h"  // generated at configure time

namespace {

// A message Qt sent while connecting, kept to be passed on. The context's strings are literals
// and category names, which outlive the program's start.
struct THeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

std::mutex heldLock;
std::vector<THeldMessage> held;

[[noreturn]] void ReportNoDisplay() {
    QString reason;
    for (const THeldMessage& message : held) {
        if (message.type != QtDebugMsg && message.type != QtInfoMsg) {
            reason = message.text.section(QLatin1Char('\n'), 0, 0).trimmed();
            break;
        }
    }
    QString line = QStringLiteral("%1: cannot open the window: no usable display")
                       .arg(QLatin1String(form::ProgramName.data(),
                                          static_cast<qsizetype>(form::ProgramName.size())));
    if (!reason.isEmpty()) {
        line += QStringLiteral(" (%1)").arg(reason);
    }
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    // Qt is half way through starting; nothing it set up needs to be taken down.
    std::_Exit(1);
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard<std::mutex> lock(heldLock);
    if (type == QtFatalMsg) {
        ReportNoDisplay();  // the only fatal message while connecting: no platform could start
    }
    held.push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

std::unique_ptr<QApplication> ConnectToDisplay(int& argc, char** argv) {
    const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);

    const std::lock_guard<std::mutex> lock(heldLock);
    for (const THeldMessage& message : held) {
        const QMessageLogContext context(message.file, message.line, message.function,
                                         message.category);
        qt_message_output(message.type, context, message.text);
    }
    held.clear();
    return application;
}
