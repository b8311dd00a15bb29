#pragma once
// The table names of the score catalog, apart from the database code so that
// window-free rules (the grade tables' columns) can name tables too.
// Statements name a table only through these fixed lists, never from a
// variable's text.
#include <QString>
#include <QStringList>

// The nineteen table names, user_info first, then exam_score,
// exam_analyse_00 … exam_analyse_06 and exam_experiment_01 … exam_experiment_10.
const QStringList& CatalogTables();
// exam_analyse_00 … exam_analyse_06 for n = 0 … 6, otherwise empty text.
QString AnalyseTable(int n);
// exam_experiment_01 … exam_experiment_10 for n = 1 … 10, otherwise empty text.
QString ExperimentTable(int n);
