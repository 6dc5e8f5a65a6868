#pragma once
#include "common/ErrorBoxes.h"
#include <stdexcept>

// An error of the program's own with its number and description (a step that fails
// outside the database: a folder, a work file, a value of the wrong kind). The error
// boxes show that number, as they show a driver's native one.
class RunError : public std::runtime_error {
public:
    explicit RunError(ErrorInfo info);
    const ErrorInfo &info() const { return m_info; }

private:
    ErrorInfo m_info;
};
