#pragma once
#include <QString>
#include <memory>

// Every message box of the program goes through here, so tests can answer them.
namespace Msg {

enum class Icon { None, Information, Warning, Critical, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

// The application title, shown by every box that names no title.
inline const QString AppTitle = QStringLiteral("ZORVE");

struct Request {
    QString text;
    Icon icon = Icon::None;
    QString title;              // empty: the application title
    Buttons buttons = Buttons::Ok;
    Answer defaultAnswer = Answer::Ok;
};

class Service {
public:
    virtual ~Service() = default;
    virtual Answer show(const Request &request) = 0;
};

// Installs the service (the program installs the QMessageBox one, tests a recorder).
void install(std::shared_ptr<Service> service);
Service &service();

Answer show(const QString &text, Icon icon = Icon::None, const QString &title = {},
            Buttons buttons = Buttons::Ok, Answer defaultAnswer = Answer::Ok);
inline void info(const QString &text, const QString &title = {}) { show(text, Icon::Information, title); }
inline void warn(const QString &text, const QString &title = {}) { show(text, Icon::Warning, title); }
inline void plain(const QString &text, const QString &title = {}) { show(text, Icon::None, title); }
// Yes/No question; true for Yes.
bool ask(const QString &text, Icon icon = Icon::Question, Answer defaultAnswer = Answer::Yes,
         const QString &title = {});

} // namespace Msg
