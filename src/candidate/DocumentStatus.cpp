/*
 * Converts between checklist cells, stored studdoc status codes and acknowledgement text; only an
 * exact trimmed "D" or "N" maps to a status.
 */
#include "candidate/DocumentStatus.h"

std::optional<DocumentStatus> ParseDocumentStatus(const QString &cell)
{
    const QString s = cell.trimmed();
    if (s == QLatin1String("D"))
        return DocumentStatus::Received;
    if (s == QLatin1String("N"))
        return DocumentStatus::NotApplicable;
    return std::nullopt;
}

QString DocumentStatusCode(DocumentStatus status)
{
    return status == DocumentStatus::Received ? QStringLiteral("D") : QStringLiteral("N");
}

QString DocumentReceivedText(const QString &storedStatus)
{
    // No trimming here, so a stored " D" with a space reads as "No".
    return storedStatus == QLatin1String("D") ? QStringLiteral("Yes") : QStringLiteral("No");
}
