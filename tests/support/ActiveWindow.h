#pragma once
#include <QtTest>
#include <memory>

// A window shown and made the active one, as the menu leaves it; by default its
// activation handler has run too.
template <class Window>
std::unique_ptr<Window> OpenActive(bool runActivation = true)
{
    auto w = std::make_unique<Window>();
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get()))
        qWarning("the window did not become active");
    if (runActivation)
        w->activated();
    return w;
}
