/*
 * Builds a fixed catalogue of report kinds and turns each kind into an SQL statement, bound
 * parameters and finished rows of text. A caller finds a kind by its type string, runs the
 * statement with the matching parameters, passes each record through RecordRow, and asks for
 * AverageRow once the records are done. The kind's column list, the SELECT list and the row cells
 * share one order, so a change to one must be made in the others. RecordRow gathers the running
 * totals in an object the caller owns, and AverageRow only reads them.
 */
#include "teacher/scores/score_report.h"

#include "shell/db.h"
#include "shell/db_catalog.h"
#include "shell/maths/numbers.h"

#include <QHash>
#include <QMetaType>
#include <cmath>
#include <limits>

namespace {

using Topic = std::pair<const char*, int>;  // header, width in twips

// The knowledge points of each test, by test number 0 … 5: the headers of the
// one-student reports and those of the class reports, which differ in places.
struct TopicSet {
    QList<Topic> student;
    QList<Topic> klass;
};

// The order of the topics carries meaning: ChapterKind derives each database column name from the
// position in the list. The default branch serves test 0, the only list that does not end with the
// proof topic.
TopicSet TestTopics(int test)
{
    switch (test) {
    case 1: {
        const QList<Topic> t{{"排列", 800},       {"行列式定义", 1000}, {"行列式性质", 1000}, {"代数余子式", 1000},
                             {"行列式计算", 1000}, {"克莱姆法则", 1000}, {"几何题证明题", 1200}};
        return {t, t};
    }
    case 2:
        return {{{"矩阵基本运算", 1300}, {"矩阵行列式", 1100}, {"逆矩阵", 800}, {"线性变换", 1000},
                 {"矩阵方程", 1000}, {"分块矩阵", 1000}, {"几何题证明题", 1200}},
                {{"矩阵的基本运算", 1300}, {"矩阵的行列式", 1100}, {"逆矩阵", 800}, {"线性变换", 1000},
                 {"矩阵方程", 1000}, {"分块矩阵", 1000}, {"几何题证明题", 1200}}};
    case 3:
        return {{{"初等变换", 1000}, {"矩阵的秩", 800}, {"方程组有解的条件", 1500}, {"初等变换的应用", 1500},
                 {"几何题证明题", 1200}},
                {{"初等变换", 1000}, {"矩阵的秩", 1000}, {"方程组有解的条件", 1500}, {"初等变换的应用", 1500},
                 {"几何题证明题", 1200}}};
    case 4: {
        const QList<Topic> t{{"向量的运算", 1000}, {"线性相关性", 1000}, {"最大无关组", 1000}, {"方程组解的结构", 1200},
                             {"基与坐标", 1000},   {"过渡矩阵", 1000},   {"几何题证明题", 1200}};
        return {t, t};
    }
    case 5:
        return {{{"正交向量组与正交矩阵", 2000}, {"特征值与特征向量", 1500}, {"二次型", 800}, {"相似矩阵", 1000},
                 {"二次型的正定性", 1100}, {"几何题证明题", 1200}},
                {{"正交向量组与正交矩阵", 1800}, {"特征值与特征向量", 1500}, {"二次型", 800}, {"相似矩阵", 1000},
                 {"二次型的正定性", 1100}, {"几何题证明题", 1200}}};
    default:
        return {{{"行列式", 1000}, {"矩阵及其运算", 1100}, {"初等变换", 1000}, {"线性相关性", 900},
                 {"方程组的解", 900}, {"相似矩阵及二次型", 1500}},
                {{"行列式", 1000}, {"矩阵及其运算", 1100}, {"初等变换", 1000}, {"线性相关性", 1000},
                 {"方程组的解", 1000}, {"相似矩阵及二次型", 1500}}};
    }
}

// Indexed by test number, so the comprehensive test comes first as number 0.
const char* const kChapterLabels[] = {"综合测试", "第一章", "第二章", "第三章", "第四章", "第五章"};
const char* const kExperimentLabels[] = {"",       "实验一", "实验二", "实验三", "实验四", "实验五",
                                         "实验六", "实验七", "实验八", "实验九", "实验十"};

// These five headers stand over the first five cells that RecordRow and AverageRow write, so their
// order is fixed. The fourth header varies with the kind.
QList<ReportColumn> FirstColumns(const QString& label3, const std::array<int, 5>& w)
{
    return {{QStringLiteral("学号"), w[0]}, {QStringLiteral("姓名"), w[1]}, {QStringLiteral("班级"), w[2]},
            {label3, w[3]},                 {QStringLiteral("分数"), w[4]}};
}

// A chapter-test or comprehensive-test kind, one student's or one class's.
ReportKind ChapterKind(int test, bool klass)
{
    // Columns, topics and topicSum grow in step: topic i belongs to grid column 5 + i. The type
    // joins prefix and number, so test 3 for a class becomes "Class3".
    ReportKind k;
    k.type = QStringLiteral("%1%2").arg(klass ? QStringLiteral("Class") : QStringLiteral("Only")).arg(test);
    k.family = klass ? ReportFamily::ChapterClass : ReportFamily::ChapterStudent;
    k.table = AnalyseTable(test);
    k.label = QString::fromUtf8(kChapterLabels[test]);
    k.columns = FirstColumns(QStringLiteral("考试章节"), test == 0 ? std::array<int, 5>{1700, 1600, 1800, 1000, 500}
                                                                 : std::array<int, 5>{1600, 1000, 1500, 1000, 500});
    // The reference below points into this local copy, which therefore has to live until the loop
    // ends.
    const TopicSet set = TestTopics(test);
    const QList<Topic>& topics = klass ? set.klass : set.student;
    for (qsizetype i = 0; i < topics.size(); ++i) {
        // The geometry and proof column, T<n>_0, always comes last.
        const bool proof = test != 0 && i == topics.size() - 1;
        // Test 1 has seven topics: positions 0 to 5 become T1_1 to T1_6 and position 6 becomes
        // T1_0. Test 0 has no proof column, so its six topics become T0_1 to T0_6.
        const int point = proof ? 0 : int(i) + 1;
        k.topics << QStringLiteral("T%1_%2").arg(test).arg(point);
        // The slot in ReportTotals::topicSums. Ordinary points use their own number, at most 6
        // here, and the proof column uses 8, so that array must reach index 8.
        k.topicSum << (proof ? 8 : point);
        k.columns << ReportColumn{QString::fromUtf8(topics[i].first), topics[i].second};
    }
    return k;
}

// A kind with the five shared columns only: the paper exam or an experiment.
ReportKind MarkKind(const QString& type, ReportFamily family, const QString& table, const char* label,
                    const std::array<int, 5>& widths)
{
    // The label serves both as the fourth header and as the text RecordRow writes beneath it. The
    // topics stay empty, so the topic loops add nothing for these kinds.
    ReportKind k;
    k.type = type;
    k.family = family;
    k.table = table;
    k.label = QString::fromUtf8(label);
    k.columns = FirstColumns(k.label, widths);
    return k;
}

// The hashes hold positions in the lists, not pointers, so they do not depend on where the list
// elements are stored.
struct KindLists {
    QList<ReportKind> first;
    QList<ReportKind> second;
    QHash<QString, int> firstIndex;
    QHash<QString, int> secondIndex;
};

// Built once, on the first call, and constant afterwards. The lookups hand out pointers into these
// lists, which is valid only because nothing alters them later.
const KindLists& Kinds()
{
    static const KindLists lists = [] {
        KindLists l;
        for (int test : {1, 2, 3, 4, 5, 0}) l.first << ChapterKind(test, false);
        for (int test : {1, 2, 3, 4, 5, 0}) l.first << ChapterKind(test, true);
        const std::array<int, 5> classWidths{1800, 1800, 1800, 1200, 800};
        // The ChapterClass family makes this kind and Class18 use the unaliased join and the
        // whole-number score sum. The other experiment class reports add up unrounded marks.
        l.first << MarkKind(QStringLiteral("Class6"), ReportFamily::ChapterClass, AnalyseTable(6), "卷面成绩", classWidths);
        l.first << MarkKind(QStringLiteral("Class18"), ReportFamily::ChapterClass, ExperimentTable(8), "实验八",
                            classWidths);

        const std::array<int, 5> studentWidths{1800, 1800, 1800, 1000, 800};
        l.second << MarkKind(QStringLiteral("Only6"), ReportFamily::MarkStudent, AnalyseTable(6), "卷面成绩",
                             studentWidths);
        // Experiment e takes the number 10 + e, so Only11 is experiment 1 and Only20 is experiment
        // 10, clear of the test numbers 0 to 6.
        for (int e = 1; e <= 10; ++e)
            l.second << MarkKind(QStringLiteral("Only%1").arg(10 + e), ReportFamily::MarkStudent, ExperimentTable(e),
                                 kExperimentLabels[e], studentWidths);
        for (int e = 1; e <= 10; ++e) {
            if (e == 8) continue;  // experiment 8's class report belongs to the first part
            l.second << MarkKind(QStringLiteral("Class%1").arg(10 + e), ReportFamily::ExperimentClass,
                                 ExperimentTable(e), kExperimentLabels[e], classWidths);
        }
        for (int i = 0; i < l.first.size(); ++i) l.firstIndex.insert(l.first[i].type, i);
        for (int i = 0; i < l.second.size(); ++i) l.secondIndex.insert(l.second[i].type, i);
        return l;
    }();
    return lists;
}

bool IsIntegral(QMetaType::Type t)
{
    switch (t) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

} // namespace

const ReportKind* FirstPartKind(const QString& type)
{
    // The match is exact, including case. A null result sends the report window on to
    // SecondPartKind.
    const auto it = Kinds().firstIndex.constFind(type);
    return it == Kinds().firstIndex.constEnd() ? nullptr : &Kinds().first[*it];
}

const ReportKind* SecondPartKind(const QString& type)
{
    const auto it = Kinds().secondIndex.constFind(type);
    return it == Kinds().secondIndex.constEnd() ? nullptr : &Kinds().second[*it];
}

QList<const ReportKind*> AllReportKinds()
{
    QList<const ReportKind*> all;
    for (const ReportKind& k : Kinds().first) all << &k;
    for (const ReportKind& k : Kinds().second) all << &k;
    return all;
}

QString ReportStatement(const ReportKind& kind)
{
    // Table and column names come from the fixed kind tables; the name and
    // the class are parameters.
    const bool first = kind.family == ReportFamily::ChapterStudent || kind.family == ReportFamily::ChapterClass;
    // The qualifiers must agree with the FROM clause chosen below: real table names for the
    // chapter families, the aliases user1 and score for the others.
    const QString u = first ? QStringLiteral("user_info") : QStringLiteral("user1");
    const QString t = first ? kind.table : QStringLiteral("score");
    QString sql = QStringLiteral("SELECT %1.UserID, %1.UserName, %1.Class, %2.Testid, %2.score").arg(u, t);
    for (const QString& c : kind.topics) sql += QStringLiteral(", %1.%2").arg(t, c);
    if (first)
        sql += QStringLiteral(" FROM user_info INNER JOIN %1 ON user_info.UserID = %1.Userid").arg(kind.table);
    else
        sql += QStringLiteral(" FROM user_info user1 INNER JOIN %1 score ON user1.UserID = score.Userid").arg(kind.table);
    // The filters extend the join's ON condition, which for an inner join selects the same records
    // as a WHERE would. The name's placeholder precedes the class's, the order in which
    // ReportParameters binds them.
    if (kind.byName()) sql += QStringLiteral(" AND %1.UserName = ?").arg(u);
    sql += QStringLiteral(" AND %1.Class = ?").arg(u);
    return sql;
}

QVariantList ReportParameters(const ReportKind& kind, const QString& name, const QString& cls)
{
    QVariantList p;
    // Uses the same byName() test as ReportStatement, which keeps the number of values equal to
    // the number of placeholders.
    if (kind.byName()) p << TrimBlanks(name);
    p << TrimBlanks(cls);
    return p;
}

std::optional<QString> FieldText(const QVariant& v)
{
    // A database NULL gives no text at all, which callers can tell from an empty string; the grid
    // leaves such a cell unset.
    if (!v.isValid() || v.isNull()) return std::nullopt;
    const auto t = static_cast<QMetaType::Type>(v.typeId());
    if (t == QMetaType::Double || t == QMetaType::Float) return TrimBlanks(GeneralText(v.toDouble()));
    if (IsIntegral(t)) return v.toString();
    return TrimBlanks(v.toString());
}

std::optional<double> FieldNumber(const QVariant& v)
{
    // Reads the number from the displayed text, so the totals rest on what the grid shows.
    const std::optional<QString> text = FieldText(v);
    if (!text) return std::nullopt;
    return NumericValueChecked(*text);
}

std::optional<int32_t> UserIdValue(const QVariant& v)
{
    const std::optional<QString> text = FieldText(v);
    if (!text) return std::nullopt;
    bool ok = false;
    const double d = text->toDouble(&ok);
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return RoundToInt32(d);
}

void AddRounded(int32_t& sum, double x)
{
    // The sum is rounded after every addition, not once at the end: adding 0.3 to 10 leaves 10,
    // however often it is repeated. If no int32 results, the old sum stays.
    if (const std::optional<int32_t> r = RoundToInt32(double(sum) + x)) sum = *r;
}

std::optional<QString> AverageText(double sum, int32_t count)
{
    if (count <= 0) return std::nullopt;
    // The quotient passes through its text form and back before rounding. For a sum of 250 over 3
    // records, q is about 83.333 and Truncate receives about 83.338.
    const double q = NumericValue(GeneralText(sum / count));
    // v + 0.005, worked out as (v * 100 + 0.5) / 100. From 2^52 on every
    // double is a whole number that 0.005 does not move, and v * 100 could
    // overflow where v itself is an average to show.
    const double shown = std::abs(q) >= 0x1p52 ? q : (q * 100 + 0.5) / 100;
    if (!std::isfinite(shown)) return std::nullopt;
    return GeneralText(Truncate(shown));
}

std::optional<QString> TopicAverageText(int32_t topicSum, int32_t count)
{
    if (count <= 0) return std::nullopt;
    // The product is formed in 64 bits and then held to the int32 range, so a sum above 21474836
    // yields no average. A sum of 250 over 3 gives 25000 / 3 + 0.5, about 8333.83, and Truncate
    // receives about 83.338.
    const int64_t p = int64_t(topicSum) * 100;
    if (p > std::numeric_limits<int32_t>::max() || p < std::numeric_limits<int32_t>::min()) return std::nullopt;
    return GeneralText(Truncate((double(p) / count + 0.5) / 100)) + QLatin1Char('%');
}

ReportRow RecordRow(const ReportKind& kind, const Recordset& rs, ReportTotals& totals)
{
    ReportRow row;
    row.cells.reserve(kind.columnCount());
    // Fields are read by their position in ReportStatement's SELECT list. Field 3, Testid, is
    // skipped and the kind's label takes its place.
    for (int c = 0; c <= 2; ++c) row.cells << FieldText(rs.value(c));
    row.cells << kind.label;
    row.cells << FieldText(rs.value(4));

    // The count comes before the sum, so a record without a usable mark
    // still lowers the average.
    if (kind.family == ReportFamily::ChapterClass) {
        if (totals.count < std::numeric_limits<int32_t>::max()) ++totals.count;
        if (const std::optional<double> x = FieldNumber(rs.value(4))) AddRounded(totals.scoreSum, *x);
    } else if (kind.family == ReportFamily::ExperimentClass) {
        if (totals.count < std::numeric_limits<int32_t>::max()) ++totals.count;
        if (const std::optional<double> x = FieldNumber(rs.value(4))) {
            // A mark that would make the sum infinite or NaN is left out, though its record has
            // already been counted.
            const double s = totals.markSum + *x;
            if (std::isfinite(s)) totals.markSum = s;
        }
    }

    for (int i = 0; i < kind.topics.size(); ++i) {
        const QVariant v = rs.value(5 + i);
        // A missing percentage still shows its "%".
        row.cells << FieldText(v).value_or(QString()) + QLatin1Char('%');
        // Every topic average divides by the same record count, so a missing percentage lowers its
        // topic's average just as a zero would.
        if (kind.family == ReportFamily::ChapterClass)
            if (const std::optional<double> x = FieldNumber(v)) AddRounded(totals.topicSums[kind.topicSum[i]], *x);
    }
    // The numeric ID travels beside the cells as the grid row's data; an ID that is not a number
    // leaves it unset.
    row.data = UserIdValue(rs.value(QStringLiteral("Userid")));
    return row;
}

ReportRow AverageRow(const ReportKind& kind, const ReportTotals& totals)
{
    ReportRow row;
    // The two blanks fall under name and class, which puts the label in the fourth column as in
    // the record rows.
    row.cells << QStringLiteral("平均分") << QString() << QString() << kind.label;
    if (kind.family == ReportFamily::ExperimentClass)
        row.cells << AverageText(totals.markSum, totals.count);
    else
        row.cells << AverageText(totals.scoreSum, totals.count);
    for (int i = 0; i < kind.topics.size(); ++i)
        row.cells << TopicAverageText(totals.topicSums[kind.topicSum[i]], totals.count);
    return row;
}

QString NoKindMessage() { return QStringLiteral("请选择查询类型！"); }

QString NoStudentMessage() { return QStringLiteral("查询的学生不存在或者此学生没有参加本章的考试！"); }

