#pragma once
#include <QString>

// The display order of categories (mascategory.forder). Where categories stand side by
// side they sort by "ifnull(c.forder,'99')": a category without an order, or without a
// mascategory row, comes as if its order were 99.
QString CategoryOrderSql(const QString &alias = QStringLiteral("c"));

