#pragma once
// The shared database connection and current recordset. Every statement is a
// fixed text; every value travels as a bound parameter.
#include <QString>
#include <QVariantList>

// Opens the shared connection from the settings; true when it is usable.
bool OpenConn();
// Runs a query; its rows become the current recordset Rs. True on success.
bool OpenRs(const QString& sql, const QVariantList& params = {});
// Runs a statement that returns no rows. True on success.
bool ExecSql(const QString& sql, const QVariantList& params = {});
// Closes the shared connection; harmless when none is open.
void CloseConn();
