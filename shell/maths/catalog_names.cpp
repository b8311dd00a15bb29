/*
 * Builds the list of names once, on first use; both lookups find theirs by position, so its order
 * matters.
 */
#include "shell/maths/catalog_names.h"

const QStringList& CatalogTables()
{
    static const QStringList names = [] {
        QStringList n{QStringLiteral("user_info"), QStringLiteral("exam_score")};
        for (int test = 0; test <= 6; ++test) n << QStringLiteral("exam_analyse_%1").arg(test, 2, 10, QLatin1Char('0'));
        for (int e = 1; e <= 10; ++e) n << QStringLiteral("exam_experiment_%1").arg(e, 2, 10, QLatin1Char('0'));
        return n;
    }();
    return names;
}

QString AnalyseTable(int n) { return n >= 0 && n <= 6 ? CatalogTables().at(2 + n) : QString(); }

// Two names and seven analysis tables come first, so n = 1 reads index 9.
QString ExperimentTable(int n) { return n >= 1 && n <= 10 ? CatalogTables().at(8 + n) : QString(); }
