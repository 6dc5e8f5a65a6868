#include "shell/FrmFlash.h"
#include "shell/WindowRegistry.h"
#include <QApplication>
#include <QDir>
#include <QFileInfo>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);

    // The program's own odbcinst.ini registers the database driver under the name the
    // connection string uses; an installation may point ODBCSYSINI elsewhere.
    if (qEnvironmentVariableIsEmpty("ODBCSYSINI")) {
        const QString odbcDir = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("odbc"));
        if (QFileInfo::exists(QDir(odbcDir).filePath(QStringLiteral("odbcinst.ini"))))
            qputenv("ODBCSYSINI", QFile::encodeName(odbcDir));
    }

    // The program ends through Exit, a confirmed close or a failure, never because the
    // start-up and sign-in windows have closed before the main window shows.
    app.setQuitOnLastWindowClosed(false);
    // The message service and the terminator are the real ones by default.
    WindowRegistry::registerProgramWindows();

    FrmFlash flash;
    flash.show();
    return app.exec();
}
