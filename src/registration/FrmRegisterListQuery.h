#pragma once
#include "desk/PendingList.h"

// The registration pending list's query: every candidate of the course `subjectCode`,
// at any centre, with a rank and a DAVRO Id., not registered and not suspended, whose
// category has a mascategory row, with the rank between the two formatted bounds;
// flagged candidates included. In rank order.
PendingQuery RegistrationPendingQuery(const QString &fromRank, const QString &toRank,
                                      const QString &subjectCode);
