/*
 * Builds the parameterised SQL behind the registration pending list. The two rank bounds and the
 * course code bind in that order to the three placeholders. The statement text is built once and
 * shared by every call, so only the bound values differ.
 */
#include "registration/FrmRegisterListQuery.h"

PendingQuery RegistrationPendingQuery(const QString &fromRank, const QString &toRank, const QString &subjectCode)
{
    // The rank is numeric, so the bounds compare as numbers whatever their padding.
    static const QString sql = QStringLiteral(
        "Select s.app_no, s.fexamregno, s.frank, s.fname, s.ffatname, s.fmotname, s.fdob, s.fgender,"
        " s.fcatcode, s.fadd1, s.fmobile, c.fdescpn, s.fcollcode, s.fverify, s.fregister, s.photo_path,"
        " s.fsubcode, s.fflag"
        " from student s, mascategory c where s.fcatcode = c.fcategory and ifnull(s.frank,'') <> ''"
        " and ifnull(s.fexamregno,'') <> '' and ifnull(fregister,'') <> 'T' and ifnull(fsuspend,'') <> 'T'"
        " and frank between ? and ? and s.fsubcode = ? order by frank");
    return {sql, {fromRank, toRank, subjectCode}};
}
