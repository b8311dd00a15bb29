#pragma once
// The score catalog: the user table, the chapter-test, comprehensive-test and
// paper-exam analysis tables and the experiment tables. The DDL is plain SQL
// that SQLite, PostgreSQL and SQL Server all accept unchanged; identifiers are
// unquoted so that UserID and Userid name one column everywhere.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The nineteen table names, user_info first.
const QStringList& CatalogTables();
// Every CREATE TABLE and CREATE INDEX statement, in order.
const QStringList& CatalogStatements();
// exam_analyse_00 … exam_analyse_06 for n = 0 … 6, otherwise empty text.
// Statements name a table only through these fixed lists, never from a
// variable's text.
QString AnalyseTable(int n);
// exam_experiment_01 … exam_experiment_10 for n = 1 … 10, otherwise empty text.
QString ExperimentTable(int n);
// Creates the tables of the catalog that the open database lacks (all in one
// transaction); true when every table exists afterwards.
bool CreateCatalog(QSqlDatabase& db);
