/*
 * Shows the frameless start-up splash and, once it is first shown, runs a fixed chain of start-up
 * steps: connect, read and check the control row, identify the centre, load the main window, show
 * the centre, read the counselling values, compare dates, set the photo folder, fill the status
 * bar and open the sign-in. Each step returns Next or Stop. runStep turns an exception into a
 * message and, except for a failed backup, ends the program. Later steps use state filled by
 * earlier ones: m_control, m_main and the values in Run().
 */
#include "shell/FrmFlash.h"
#include "common/ProperCase.h"
#include "shell/FrmSignUp.h"
#include "shell/MdiMainMenu.h"
#include "shell/RoundedOutline.h"
#include "shell/StartUpErrors.h"
#include "common/IndexCatalog.h"
#include <cstdio>
#include "common/CentreLog.h"
#include "common/Folders.h"
#include "common/MessageService.h"
#include "common/PauseService.h"
#include "common/RunValues.h"
#include "common/Terminator.h"
#include "common/WindowConventions.h"
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

StartUpSeams &startUpSeams()
{
    // A single instance for the whole process; its two functions stay empty unless a test sets
    // them.
    static StartUpSeams seams;
    return seams;
}

FrmFlash::FrmFlash(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FrmFlash"));
    setWindowTitle(Msg::AppTitle);
    QApplication::setOverrideCursor(Qt::WaitCursor);

    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x1F, 0x3A, 0x68));
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    // Makes each of the five labels: centred, word-wrapped Calibri in the given size and weight,
    // with the given objectName.
    auto label = [this](const char *name, const QString &text, int points, bool bold) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        QFont f(QStringLiteral("Calibri"));
        f.setPointSize(points);
        f.setBold(bold);
        l->setFont(f);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        return l;
    };
    Label1 = label("Label1", QStringLiteral("COUNSELLING (DAVRO - 2025)"), 18, true);
    Labelwait = label("Labelwait", QStringLiteral("Connecting to database please wait . . ."), 10, false);
    LABELNAME = label("LABELNAME", QString(), 13, true);
    lblbranch = label("lblbranch", QStringLiteral("."), 12, true);
    lblVer = label("lblVer", QStringLiteral("Version ") + ProgramVersion(), 9, false);
    // The filter lets a click on the title close the splash (see eventFilter).
    Label1->installEventFilter(this);

    cmdok = new QPushButton(QStringLiteral("OK"), this);
    cmdok->setObjectName(QStringLiteral("cmdok"));
    cmdSysInfo = new QPushButton(QStringLiteral("&System Info"), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    // OK only closes the window; both buttons stay disabled until enableButtons.
    connect(cmdok, &QPushButton::clicked, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblVer, 1);
    buttons->addWidget(cmdok);
    buttons->addWidget(cmdSysInfo);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 18);
    layout->addWidget(Label1);
    layout->addStretch(1);
    layout->addWidget(LABELNAME);
    layout->addWidget(lblbranch);
    layout->addWidget(Labelwait);
    layout->addStretch(1);
    layout->addLayout(buttons);

    LABELNAME->hide();
    cmdok->setEnabled(false);
    cmdSysInfo->setEnabled(false);

    // The size is given in twips and converted for this window; the window is then centred on the
    // primary screen's full geometry.
    setFixedSize(TwipsToPixels(6570, this), TwipsToPixels(4455, this));
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        move(s.x() + (s.width() - width()) / 2, s.y() + (s.height() - height()) / 2);
    }
    SetRoundedOutline(this);
}

FrmFlash::~FrmFlash() = default;

void FrmFlash::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The outline depends on the window's size, so it is set again on every resize.
    SetRoundedOutline(this);
}

bool FrmFlash::eventFilter(QObject *watched, QEvent *event)
{
    // A release on Label1 closes the window, and the event still goes on to the base filter.
    if (watched == Label1 && event->type() == QEvent::MouseButtonRelease)
        close();
    return QWidget::eventFilter(watched, event);
}

void FrmFlash::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_started)
        QTimer::singleShot(0, this, &FrmFlash::StartUpChain);
}

void FrmFlash::enableButtons()
{
    cmdok->setEnabled(true);
    cmdSysInfo->setEnabled(true);
}

void FrmFlash::StartUpChain()
{
    // Guards against a direct call and the queued call both running the chain.
    if (m_started)
        return;
    m_started = true;
    // The steps in their order; a failed check ends the program and stops the chain.
    const std::function<Flow()> steps[] = {
        [] { Wait_One_Second(); return Flow::Next; },
        [this] { return connectDb(); },
        [this] { return readControlRow(); },
        [this] { return checkControlRow(); },
        [this] { return identifyCentre(); },
        [this] { return loadMainWindow(); },
        [this] { return showCentre(); },
        [this] { return readCounselling(); },
        [this] { return checkDate(); },
        [] { Run().PhotoBaseFolder = Folders::photoBaseFolder(Folders::programDir()); return Flow::Next; },
        [this] { return fillStatusBar(); },
        [this] { return showSignUp(); },
    };
    // Steps run in array order and the first false stops the rest, so a failed date check, for
    // example, never reaches the sign-in.
    for (const auto &step : steps)
        if (!runStep(step))
            return;
}

// Runs one step under the sequence's error handling; false when the chain stops.
bool FrmFlash::runStep(const std::function<Flow()> &step)
{
    try {
        return step() == Flow::Next;
    } catch (const std::exception &e) {
        // Only a failed backup lets the chain go on; every other kind shows its message and ends
        // the program.
        switch (ClassifyFailure(e)) {
        case FailureKind::BackupFailed:
            // The step's value stays as it was and the sequence goes on.
            Msg::show(QStringLiteral("First Backup failed!!. System will continue for login"),
                      Msg::Icon::Critical);
            return true;
        case FailureKind::ChangeConnectionString:
            Msg::info(QStringLiteral("Change the Connection String"));
            break;
        case FailureKind::AuthenticationRefused:
        case FailureKind::Other:
            FatalBox(ErrorInfoOf(e));
            break;
        }
        Terminator::endProgram();
        return false;
    }
}

const ResultSet &FrmFlash::control() const
{
    // Used before readControlRow has stored a result, this throws, and runStep handles that like
    // any other failure.
    if (!m_control)
        throw RunError({91, QStringLiteral("Object variable or With block variable not set")});
    return *m_control;
}

FrmFlash::Flow FrmFlash::connectDb()
{
    // A test's connect function replaces the real connection entirely.
    if (startUpSeams().connect)
        startUpSeams().connect();
    else
        EstablishDbConnection();
    noteMissingIndexes();
    return Flow::Next;
}

void FrmFlash::noteMissingIndexes()
{
    // For the installation's IT staff, never for the counter: the program works without
    // them, but its queue reads and lists slow down as the day fills the tables.
    try {
        // Only DbError is caught below; any other exception leaves this step and reaches runStep.
        const QStringList missing = IndexCatalog::Missing(Db());
        if (!missing.isEmpty())
            std::fprintf(stderr,
                         "zorve: the database lacks %lld of the program's indexes (%s); db/add-indexes.sql adds them\n",
                         (long long)missing.size(), qPrintable(missing.join(QStringLiteral(", "))));
    } catch (const DbError &) {
        // The next step reads the database and reports its failure.
    }
}

FrmFlash::Flow FrmFlash::readControlRow()
{
    // The server's date comes with the control row as fserverdate, and checkDate compares it
    // later.
    m_control = Db().query(QStringLiteral("select *, sysdate() as fserverdate from control"));
    return Flow::Next;
}

FrmFlash::Flow FrmFlash::checkControlRow()
{
    const ResultSet &row = control();
    // An empty control table ends the program here, before any column is read.
    if (row.isEmpty()) {
        Msg::plain(QStringLiteral("Error in control table"));
        Terminator::endProgram();
        return Flow::Stop;
    }
    Run().SubjectCode = row.raw(QStringLiteral("fsubcode"));
    // The installation's institution name is a column of the control row.
    Run().InstitutionName = row.hasColumn(QStringLiteral("finstname")) ? row.text(QStringLiteral("finstname")) : QString();
    return Flow::Next;
}

FrmFlash::Flow FrmFlash::identifyCentre()
{
    const CentreLog log = CentreLog::identify(Folders::centreDir());
    // NotCreated and NotIdentified end the program with a warning. Error is thrown so that runStep
    // shows it. Only Identified goes on to store the centre and terminal.
    switch (log.outcome) {
    case CentreLog::Outcome::NotCreated:
        Msg::warn(QStringLiteral("Center Log not created!!"));
        Terminator::endProgram();
        return Flow::Stop;
    case CentreLog::Outcome::NotIdentified:
        Msg::warn(QStringLiteral("Center not identified!!. Contact Admin"));
        Terminator::endProgram();
        return Flow::Stop;
    case CentreLog::Outcome::Error:
        throw RunError(log.error);
    case CentreLog::Outcome::Identified:
        break;
    }
    Run().CentreName = log.centreName;
    Run().TerminalCode = log.terminalCode;
    return Flow::Next;
}

FrmFlash::Flow FrmFlash::loadMainWindow()
{
    m_main = std::make_unique<MdiMainMenu>();
    m_main->setWindowTitle(QStringLiteral("Avelant ") + Run().InstitutionName);
    // load() returning false stops the chain; this step shows no message of its own.
    return m_main->load() ? Flow::Next : Flow::Stop;
}

FrmFlash::Flow FrmFlash::showCentre()
{
    // InstitutionName comes from checkControlRow and CentreName from identifyCentre, so this step
    // must follow both.
    LABELNAME->setText(Run().InstitutionName);
    lblbranch->setText(ProperCase(Run().CentreName) + QStringLiteral(" Center"));
    LABELNAME->show();
    Labelwait->hide();
    return Flow::Next;
}

FrmFlash::Flow FrmFlash::readCounselling()
{
    const ResultSet &row = control();
    Run().UniversityAddress1 = row.raw(QStringLiteral("FUnivAdd1"));
    Run().CounsellingType = row.text(QStringLiteral("fcountype"));
    Run().CounsellingDesc = row.text(QStringLiteral("fcoundesc"));
    // An empty counselling type ends the program after the three values have been stored.
    if (Run().CounsellingType.isEmpty()) {
        Msg::show(QStringLiteral("Councelling type not defined!!"), Msg::Icon::Critical);
        Terminator::endProgram();
        return Flow::Stop;
    }
    return Flow::Next;
}

FrmFlash::Flow FrmFlash::checkDate()
{
    const QDate today = startUpSeams().today ? startUpSeams().today() : QDate::currentDate();
    // Only the first ten characters, the date part, are parsed. A text that is not yyyy-MM-dd
    // gives an invalid date, whose text is empty, so it never matches and the program ends.
    const QDate server = QDate::fromString(control().text(QStringLiteral("fserverdate")).left(10),
                                           QStringLiteral("yyyy-MM-dd"));
    const QString format = QStringLiteral("dd/MM/yyyy");
    // Compared as dd/MM/yyyy texts, so only the calendar day matters and the time of day is
    // ignored.
    if (today.toString(format) != server.toString(format)) {
        Msg::warn(QStringLiteral("System Date is not Matching with the Server Date"));
        Terminator::endProgram();
        return Flow::Stop;
    }
    return Flow::Next;
}

MdiMainMenu &FrmFlash::main() const
{
    if (!m_main)
        throw RunError({91, QStringLiteral("Object variable or With block variable not set")});
    return *m_main;
}

FrmFlash::Flow FrmFlash::fillStatusBar()
{
    // Panels 3 and 5 of the main window's status bar get the version and "centre / terminal".
    main().setPanelText(3, QStringLiteral("Version:") + ProgramVersion());
    main().setPanelText(5, Run().CentreName + QStringLiteral(" / ") + Run().TerminalCode);
    return Flow::Next;
}

FrmFlash::Flow FrmFlash::showSignUp()
{
    // The main window must have been loaded; main() throws otherwise.
    m_signUp = new FrmSignUp(&main(), this);
    // Deleted when closed, which resets m_signUp to null through the QPointer.
    m_signUp->setAttribute(Qt::WA_DeleteOnClose);
    // Application-modal, so the splash and the main window take no input while the sign-in is
    // open.
    m_signUp->setWindowModality(Qt::ApplicationModal);
    m_signUp->show();
    m_signUp->activateWindow();
    return Flow::Next;
}
