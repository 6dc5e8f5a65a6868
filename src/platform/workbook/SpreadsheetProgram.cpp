/*
 * Keeps one process-wide spreadsheet program behind a mutex. A SystemSpreadsheet is made on first
 * use when none is installed, and showWorkbook goes through it. SystemSpreadsheet tries its
 * launchers in order, and the first one that starts wins.
 */
#include "platform/workbook/SpreadsheetProgram.h"
#include "platform/workbook/WorkbookError.h"
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <mutex>

namespace xl {

namespace {
std::mutex g_mutex;
std::shared_ptr<SpreadsheetProgram> g_program;
} // namespace

void SpreadsheetProgram::install(std::shared_ptr<SpreadsheetProgram> program)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_program = std::move(program);
}

SpreadsheetProgram &SpreadsheetProgram::current()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    // install(nullptr) empties g_program, so the next call makes a fresh system program.
    if (!g_program)
        g_program = std::make_shared<SystemSpreadsheet>();
    return *g_program;
}

void SystemSpreadsheet::open(const QString &file)
{
    // A missing file gets its own message instead of looking like a missing program.
    if (!QFileInfo(file).isFile())
        throw WorkbookError(QStringLiteral("The workbook %1 is not there to be shown.").arg(file));
    struct Launcher {
        QString program;
        QStringList args;
    };
    const Launcher launchers[] = {
        {QStringLiteral("localc"), {file}},
        {QStringLiteral("soffice"), {QStringLiteral("--calc"), file}},
        {QStringLiteral("xdg-open"), {file}},
    };
    for (const Launcher &l : launchers) {
        const QString exe = QStandardPaths::findExecutable(l.program);
        // An executable that is found but fails to start falls through to the next launcher.
        // startDetached does not wait for the program.
        if (!exe.isEmpty() && QProcess::startDetached(exe, l.args))
            return;
    }
    throw WorkbookError(QStringLiteral("No spreadsheet program could be started to show %1.").arg(file));
}

void showWorkbook(const QString &file) { SpreadsheetProgram::current().open(file); }

} // namespace xl
