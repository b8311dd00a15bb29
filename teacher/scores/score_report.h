#pragma once
// The report kinds of the score report window and everything about them that
// needs no grid: the kind tables, the statements with their parameters, the
// texts of a record row and of the average row, and the running totals.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <array>
#include <cstdint>
#include <optional>

class Recordset;

enum class ReportFamily {
    ChapterStudent,   // one student, a chapter test or the comprehensive test
    ChapterClass,     // one class of the same tests, the paper exam, experiment 8
    MarkStudent,      // one student, the paper exam or one experiment
    ExperimentClass,  // one class, the other experiments
};

struct ReportColumn {
    QString header;
    int widthTw = 0;
};

struct ReportKind {
    QString type;              // the QryType value that asks for it
    ReportFamily family{};
    QString table;             // from the catalog's fixed lists
    QStringList topics;        // knowledge-point columns, in display order
    QList<int> topicSum;       // the TopicSums element of each topic column
    QList<ReportColumn> columns;  // all n columns, 0 … 4 and then the topics
    QString label;             // column 3 of every record row

    int columnCount() const { return int(columns.size()); }
    bool byName() const { return family == ReportFamily::ChapterStudent || family == ReportFamily::MarkStudent; }
    bool hasAverage() const { return family == ReportFamily::ChapterClass || family == ReportFamily::ExperimentClass; }
};

// The kinds the window's load fills itself ("Only0" … "Only5", "Class0" …
// "Class6", "Class18"), and those left to its second dispatch ("Only6",
// "Only11" … "Only20", "Class11" … "Class17", "Class19", "Class20"). The
// comparison is exact: case and blanks count. nullptr when not one of them.
const ReportKind* FirstPartKind(const QString& type);
const ReportKind* SecondPartKind(const QString& type);
// Every kind of both lists, first part first.
QList<const ReportKind*> AllReportKinds();

// The kind's SELECT, with "?" for the name (one-student kinds) and the class.
QString ReportStatement(const ReportKind& kind);
// Its parameters: the trimmed name (one-student kinds only), the trimmed class.
QVariantList ReportParameters(const ReportKind& kind, const QString& name, const QString& cls);

// Running totals of one report. The chapter class kinds keep whole-number
// sums rounded after every addition; the experiment class kinds a double sum.
struct ReportTotals {
    int32_t count = 0;
    int32_t scoreSum = 0;
    std::array<int32_t, 9> topicSums{};  // elements 1 … 8; 0 unused
    double markSum = 0;
};

// One grid row: the text of each cell (nullopt: the cell is not written and
// stays empty) and the row's data value (nullopt: none is set).
struct ReportRow {
    QList<std::optional<QString>> cells;
    std::optional<int32_t> data;
};

// A field as the report shows it: its text in general form, trimmed of
// blanks; nullopt for NULL.
std::optional<QString> FieldText(const QVariant& v);
// The number a field reads as (leading-number rule); nullopt for NULL or a
// number too large for a double.
std::optional<double> FieldNumber(const QVariant& v);
// A user ID as a 32-bit row data value; nullopt when it is no number or out of range.
std::optional<int32_t> UserIdValue(const QVariant& v);

// sum + x, rounded half to even into 32 bits; the sum keeps its value when
// the result leaves the range.
void AddRounded(int32_t& sum, double x);
// The shown class average of a mean: Fix((mean·100 + 0.5) / 100), the mean
// first passed through its general-form text. nullopt on overflow.
std::optional<QString> AverageText(double sum, int32_t count);
// A topic average: Fix((t·100 / count + 0.5) / 100) followed by "%", with
// t·100 a 32-bit product; nullopt when that product overflows.
std::optional<QString> TopicAverageText(int32_t topicSum, int32_t count);

// The row of the current record of rs, adding to the totals for the class kinds.
ReportRow RecordRow(const ReportKind& kind, const Recordset& rs, ReportTotals& totals);
// The closing "平均分" row of a class kind.
ReportRow AverageRow(const ReportKind& kind, const ReportTotals& totals);

// The report's messages.
QString NoKindMessage();       // "请选择查询类型！"
QString NoStudentMessage();    // "查询的学生不存在或者此学生没有参加本章的考试！"
