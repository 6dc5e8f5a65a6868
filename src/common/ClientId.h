#pragma once
#include <QString>

// The hardware address of the PC's first network adapter (first non-loopback interface
// that has one) as upper-case hex pairs joined by ":"; "" when there is none.
QString Get_Client_Id();
