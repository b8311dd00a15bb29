#pragma once
// The shared database connection and current recordset. Every statement is a
// fixed text; every value travels as a bound parameter ("?" markers, bound in
// order). A table name comes only from the fixed lists of db_catalog.h.
//
// Failures show nothing to the user: the functions return false and write the
// cause (never the password, never a parameter value) to the warning output
// under the logging category "lumidex.db".
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include "shell/settings.h"

// Opens the shared connection from the settings; true when it is usable.
// An open connection that still answers is kept and counts as success. A
// settings file that cannot be used (settings.h) opens nothing and creates no
// SQLite catalog. A server's session gets the settings' time-out as its lock
// time-out, so that no statement waits longer for another session's lock.
bool OpenConn();
// Runs a query; its rows become the current recordset Rs. True on success.
// It opens the connection first, unless the last attempt to open it failed
// and nothing has closed or opened it since: whoever has just waited out a
// silent server does not wait a second time in the same step.
bool OpenRs(const QString& sql, const QVariantList& params = {});
// Runs a statement that returns no rows. True on success.
bool ExecSql(const QString& sql, const QVariantList& params = {});
// Closes the shared connection; harmless when none is open.
void CloseConn();
// The database the shared connection goes to, or last tried to, as the
// warnings name it: the SQLite file, or the database, its server and user.
QString ConnectionWhere();
// A text holding a C0 control character (U+0000 to U+001F: NUL, tab, line
// breaks, ...) or half of a surrogate pair without its other half (broken
// UTF-16, as pasted from damaged data). No such value reaches a statement:
// some drivers cut a text at its NUL, and each driver turns a lone half into
// something else (merged with the next character, "?", or an error), so a
// statement would act on another value than the one given, differently on
// each back end. OpenRs and ExecSql refuse one (false, cause logged); callers
// that can say what such a value means (it matches nothing) check it first.
bool HasControlOrLoneSurrogate(const QString& text);
// Whether any text among the values holds one.
bool HasControlOrLoneSurrogate(const QVariantList& values);
// What a teacher window tells the user when it cannot read the database
// (the cause goes to the warning log).
QString DatabaseUnreadableText();
// What such a window adds below that text when the last OpenConn opened
// nothing because of the settings file: the file's path and, where the
// fault lies on one line, its number. Empty text otherwise.
QString DatabaseUnreadableDetail();
// A unit of work on the open shared connection: the statements run between
// BeginTrans and CommitTrans take effect together, or none of them after
// RollbackTrans. Each returns false (cause logged) when it did not do what it
// says. A refused commit ends the transaction with nothing of it kept. On a
// connection that was lost, neither a commit nor a rollback is tried: the
// server drops the unfinished transaction with the connection, which is then
// closed here so that the next OpenConn starts afresh.
bool BeginTrans();
// BeginTrans for a unit that is to write. SQLite takes its write lock at
// the begin (BEGIN IMMEDIATE) and waits for another program's write at most
// the busy time-out, as a single statement does; a unit begun as a reader
// that then writes is refused at once beside such a write, since SQLite
// cannot let it wait without risking a deadlock. The servers lock what each
// statement touches and wait there, each lock at most the lock time-out.
bool BeginWriteTrans();
bool CommitTrans();
bool RollbackTrans();

// The rows a statement returned, read the way the teacher side reads them:
// the first record is current after a query; a read that cannot be answered
// (closed, past the end, no such field) gives an invalid QVariant.
class Recordset {
public:
    bool isOpen() const { return open_; }
    // Makes the first record current; false when closed or empty.
    bool moveFirst();
    // Moves to the next record; false when closed or already past the end.
    bool moveNext();
    // True when closed or past the last record.
    bool eof() const { return !open_ || pos_ >= rows_.size(); }
    int fieldCount() const { return open_ ? names_.size() : 0; }
    QString fieldName(int i) const;
    int recordCount() const { return open_ ? int(rows_.size()) : 0; }
    // A field of the current record by position (0 …) or by name (any case).
    QVariant value(int i) const;
    QVariant value(const QString& name) const;
    // Rows changed by the statement that filled this recordset (-1: unknown).
    int rowsAffected() const { return affected_; }
    void close();

private:
    friend bool RunStatement(const QString&, const QVariantList&, Recordset&);
    bool open_ = false;
    QStringList names_;
    QList<QVariantList> rows_;
    qsizetype pos_ = 0;
    int affected_ = -1;
};

// The current recordset: replaced by every OpenRs and ExecSql; read it right
// after the call.
Recordset& Rs();

// The shared connection's name, and the connection itself (valid only while
// the connection is open; do not keep the handle).
inline constexpr const char* kConnectionName = "lumidex";
QSqlDatabase Conn();

// The ODBC connection string for these settings: every value that is not a
// plain word is wrapped in braces with "}" doubled, so no value (above all the
// password) can add or change an attribute.
QString OdbcConnectionString(const DbSettings& s, const QString& server);
// One attribute value, quoted as above.
QString OdbcValue(const QString& value);
// A driver's error text made fit for the warning output: lines and phrases
// that quote a row's values or the statement with its values pasted in are
// dropped, and the connection password is masked.
QString ScrubDbMessage(const QString& text);
// The SQLite file of a catalog name, or empty text when the name would leave
// the data folder.
QString SqliteFilePath(const QString& catalog);
