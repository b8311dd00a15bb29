#pragma once
// The score catalog: the user table, the chapter-test, comprehensive-test and
// paper-exam analysis tables and the experiment tables. The DDL is plain SQL
// that SQLite, PostgreSQL and SQL Server all accept unchanged; identifiers are
// unquoted so that UserID and Userid name one column everywhere.
#include "shell/maths/catalog_names.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Every CREATE TABLE and CREATE INDEX statement, in order.
const QStringList& CatalogStatements();
// Creates the tables of the catalog that the open database lacks (all in one
// transaction); true when every table exists afterwards. A catalog that is
// whole is only looked at: no transaction, no write lock. When another
// program's lock keeps even the look from reading the table list, it fails
// after one wait of the busy time-out, creating nothing. Every way it fails
// writes one warning with its cause (a closed connection, a look, a CREATE
// or the commit refused, tables still missing afterwards).
bool CreateCatalog(QSqlDatabase& db);
