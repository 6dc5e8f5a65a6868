/*
 * Records each file it is asked to show in opened, or throws WorkbookError with failure when that
 * text is set.
 */
#include "platform/workbook/RecordingSpreadsheet.h"
#include "platform/workbook/WorkbookError.h"

namespace xl {

void RecordingSpreadsheet::open(const QString &file)
{
    if (!failure.isEmpty())
        throw WorkbookError(failure);
    opened << file;
}

} // namespace xl
