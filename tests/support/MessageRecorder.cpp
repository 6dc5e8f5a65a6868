/*
 * Replaces the message service, the terminator and the pause with test doubles. show records each
 * request, returns scripted answers in the order answerNext queued them, and falls back to the
 * request's default answer when the script is empty.
 */
#include "support/MessageRecorder.h"
#include "common/PauseService.h"
#include "common/Terminator.h"

std::shared_ptr<MessageRecorder> MessageRecorder::install()
{
    auto recorder = std::make_shared<MessageRecorder>();
    Msg::install(recorder);
    // The terminator holds only a weak pointer, so it does not keep the recorder alive; after the
    // test releases the recorder, an ending is not counted.
    std::weak_ptr<MessageRecorder> weak = recorder;
    Terminator::install([weak] {
        if (auto r = weak.lock())
            ++r->ended;
    });
    // The pause handler ignores how long it was asked to wait, so every wait returns at once.
    Pause::install([](int) {});
    return recorder;
}

Msg::Answer MessageRecorder::show(const Msg::Request &request)
{
    boxes.append(request);
    if (!m_script.empty()) {
        const Msg::Answer a = m_script.front();
        m_script.pop_front();
        return a;
    }
    return request.defaultAnswer;
}

QStringList MessageRecorder::texts() const
{
    QStringList out;
    for (const auto &b : boxes)
        out << b.text;
    return out;
}
