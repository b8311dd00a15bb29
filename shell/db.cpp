#include "shell/db.h"

// Placeholder until the database layer lands: nothing is configured.
bool OpenConn() { return false; }
bool OpenRs(const QString&, const QVariantList&) { return false; }
bool ExecSql(const QString&, const QVariantList&) { return false; }
void CloseConn() {}
