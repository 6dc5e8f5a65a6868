#pragma once
#include "common/MessageService.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>

// Records every message box and answers from a script (default: the box's default
// answer). Also records the terminator and makes waits instant. Installs itself
// on construction and restores nothing: each test installs a fresh one.
class MessageRecorder : public Msg::Service {
public:
    static std::shared_ptr<MessageRecorder> install();

    Msg::Answer show(const Msg::Request &request) override;

    void answerNext(Msg::Answer answer) { m_script.push_back(answer); }
    void clear() { boxes.clear(); ended = 0; }
    QStringList texts() const;
    QString lastText() const { return boxes.isEmpty() ? QString() : boxes.last().text; }
    bool saw(const QString &text) const { return texts().contains(text); }

    QList<Msg::Request> boxes;
    int ended = 0;            // how many times the program was ended

private:
    std::deque<Msg::Answer> m_script;
};
