/*
 * Wraps an ErrorInfo as a std::runtime_error whose what() is its description, keeping the whole
 * info for the boxes.
 */
#include "common/RunError.h"

RunError::RunError(ErrorInfo info)
    : std::runtime_error(info.description.toStdString()), m_info(std::move(info)) {}
