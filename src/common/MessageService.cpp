/*
 * Supplies the default message service, a modal QMessageBox, and routes show and ask through
 * whichever service is installed. A Request's icon, buttons and default answer map onto the box's
 * Qt equivalents, and the button pressed maps back to an Answer. The installed service lives in
 * one shared pointer that install replaces; BoxService serves until then.
 */
#include "common/MessageService.h"
#include <QApplication>
#include <QMessageBox>

namespace Msg {
namespace {

QMessageBox::StandardButton toQt(Answer a)
{
    switch (a) {
    case Answer::Ok: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    }
    // Reached only for a value outside the four enumerators.
    return QMessageBox::Ok;
}

class BoxService : public Service {
public:
    Answer show(const Request &r) override
    {
        // Parented to the active window, so it opens over it; exec runs a local event loop until
        // the box closes.
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(r.title.isEmpty() ? AppTitle : r.title);
        box.setText(r.text);
        switch (r.icon) {
        case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
        case Icon::Information: box.setIcon(QMessageBox::Information); break;
        case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
        case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
        case Icon::Question: box.setIcon(QMessageBox::Question); break;
        }
        switch (r.buttons) {
        case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case Buttons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        }
        box.setDefaultButton(toQt(r.defaultAnswer));
        switch (box.exec()) {
        case QMessageBox::Cancel: return Answer::Cancel;
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        // Ok and any other result exec returns end here: a Yes/No box reads them as No, any other
        // box as Ok.
        default: return r.buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
        }
    }
};

std::shared_ptr<Service> &current()
{
    // Created on first use, so a test that installs a recorder before any box is shown never sees
    // a real one.
    static std::shared_ptr<Service> s = std::make_shared<BoxService>();
    return s;
}

} // namespace

void install(std::shared_ptr<Service> service) { current() = std::move(service); }
// The installed pointer is dereferenced as it stands, so a service must be installed.
Service &service() { return *current(); }

Answer show(const QString &text, Icon icon, const QString &title, Buttons buttons, Answer defaultAnswer)
{
    return current()->show(Request{text, icon, title, buttons, defaultAnswer});
}

bool ask(const QString &text, Icon icon, Answer defaultAnswer, const QString &title)
{
    // Any answer but Yes, including No from a box closed another way, gives false.
    return show(text, icon, title, Buttons::YesNo, defaultAnswer) == Answer::Yes;
}

} // namespace Msg
