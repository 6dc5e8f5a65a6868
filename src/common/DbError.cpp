/*
 * Builds a driver error carrying its native number, SQLSTATE and text, and tells lost links apart.
 */
#include "common/DbError.h"

DbError::DbError(long number, QString sqlState, QString description)
    : std::runtime_error(description.toStdString()),
      m_number(number), m_sqlState(std::move(sqlState)), m_description(std::move(description)) {}

bool DbError::isLostLink() const
{
    return m_sqlState.startsWith(QLatin1String("08")) || m_number == 2006 || m_number == 2013;
}
