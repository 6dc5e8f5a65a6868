#pragma once
#include <QString>

// The first letter of each word capital, the rest small ("ZORURURUR" -> "Zorururur"),
// as the start-up window, the documents and the desks show a centre.
QString ProperCase(const QString &text);
