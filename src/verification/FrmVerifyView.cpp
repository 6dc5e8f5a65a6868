// The verification desk's View: the acknowledgement of the candidate in the key boxes.
#include "verification/FrmVerify.h"
#include "documents/VerificationAcknowledgement.h"
#include <QLineEdit>

void FrmVerify::view() { Gen_Report_Data(QStringLiteral("preview")); }

void FrmVerify::Gen_Report_Data(const QString &lprev)
{
    VerificationAcknowledgement acknowledgement;
    acknowledgement.setNotFoundFocus([this] { text[0]->setFocus(); });
    acknowledgement.setFinalFocus([this] { text[2]->setFocus(); });
    acknowledgement.generate(lprev, {text[0]->text(), text[1]->text()});
}
