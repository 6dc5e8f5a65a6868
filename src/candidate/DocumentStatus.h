#pragma once
#include <QString>
#include <optional>

// The status of one document in a candidate's checklist (studdoc.fstatus).
enum class DocumentStatus {
    Received,        // "D": documents received
    NotApplicable,   // "N": not applicable
};

// "D" or "N" exactly (the checklist cell trimmed); anything else, blank included, is none.
std::optional<DocumentStatus> ParseDocumentStatus(const QString &cell);
QString DocumentStatusCode(DocumentStatus status);

// The acknowledgement's "Received?" column: "Yes" only for a stored "D".
QString DocumentReceivedText(const QString &storedStatus);

namespace DocumentStatusText {
inline const QString Refused =
    QStringLiteral("Status Should be D - Documents Received, N - Not Applicable");
inline const QString LegendReceived = QStringLiteral("[D: Documents received]");
inline const QString LegendNotApplicable = QStringLiteral("[N: Not Applicable]");
} // namespace DocumentStatusText
