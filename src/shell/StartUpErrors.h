#pragma once
#include "common/ErrorBoxes.h"
#include "common/RunError.h"
#include <QString>
#include <stdexcept>

// The number and description of any error the start-up and the main window meet.
ErrorInfo ErrorInfoOf(const std::exception &e);

// What start-up, the main window's load and its Re-Connect item do with an error.
// The boxes were defined for two Windows data-access numbers; their Linux
// counterparts are recognised here and nowhere else:
//   -2147217843 (login refused)          = SQLSTATE 28000, MariaDB 1044, 1045, 1698
//                                          -> the fatal box
//   -2147467259 (no server, no driver)   = MariaDB 2002, 2003, 2005 (server down or
//                                          unknown host), 1049 (unknown database),
//                                          SQLSTATE 08001 and IM*** and the driver
//                                          manager's "Can't open lib" (driver not
//                                          registered) -> "Change the Connection String"
//   a description holding "Cannot open backup device" or the SQL Server driver's
//   query timeout text -> "First Backup failed!!..." and the start-up goes on
//   anything else -> the fatal box
enum class FailureKind { AuthenticationRefused, ChangeConnectionString, BackupFailed, Other };

FailureKind ClassifyFailure(const std::exception &e);

// The fatal path of the main window's load and of Re-Connect: "Change the Connection
// String" or the fatal box, then the program ends. The caller returns right after.
void FatalAndEnd(const std::exception &e);
