/*
 * Brings a desk test program to its starting state: message boxes recorded, the schema recreated
 * and connected, the run values of one counter at one centre filled in, and every window counted
 * as active for the focus guard.
 */
#include "support/DeskRun.h"
#include "common/RunValues.h"
#include "common/WindowConventions.h"
#include "support/MessageRecorder.h"
#include "support/TestDb.h"

void OpenDeskRun(const QString &loginUser, const QString &photoBase)
{
    MessageRecorder::install();
    TestDb::resetSchema();
    TestDb::connect();
    RunValues &run = Run();
    run.SubjectCode = QStringLiteral("BTECH");
    run.CounsellingType = QStringLiteral("R1");
    run.CounsellingDesc = QStringLiteral("First Round");
    run.CentreName = QStringLiteral("BENGALURU");
    run.TerminalCode = QStringLiteral("001");
    run.LoginUser = loginUser;
    run.PhotoBaseFolder = photoBase;
    LostFocusGuard::setActiveTest([](const QWidget *) { return true; });
}
