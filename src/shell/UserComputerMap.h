#pragma once
#include <QString>

// The user-to-computer map after a successful sign-in, for LoginUser on this PC
// (ClientId): no row ends the program for every user but "ADMIN"; a suspended row
// ends it for everybody; any other row is stamped with the sign-in date and time.
// Returns false when the program was ended (the caller returns). Database errors
// are thrown to the caller.
bool CheckUserComputerMap();

// The PC's time as the map's ftimein holds it: "hh:mm:ss AM" / "hh:mm:ss PM".
QString SignInTimeText();
