/*
 * The four grade variants are driven by one table of labels, sizes and columns, and the rest of
 * the code derives its counts and its query from it. Dialog labels, score tables, selected fields
 * and grid columns all follow one order: five chapters, comprehensive test, paper if any, then the
 * ten labs if any. WeightedTotal pairs score i with weight i purely by position, so a part added
 * or moved in one list must be moved in the others too. The typed weights are checked in floating
 * point, but the total itself is computed with exact fractions.
 */
#include "teacher/grades/maths/grade_logic.h"

#include "shell/maths/catalog_names.h"
#include "shell/maths/numbers.h"
#include "shell/maths/typednumber.h"

#include <QLocale>
#include <cmath>
#include <limits>

// Empty until a caller assigns it. Nothing below reads it; the class reaches the query as a bound
// value.
QString ChosenClass;

namespace {

const QStringList& TestLabels()
{
    static const QStringList l{QStringLiteral("第一章："), QStringLiteral("第二章："), QStringLiteral("第三章："),
                               QStringLiteral("第四章："), QStringLiteral("第五章："), QStringLiteral("综合测试：")};
    return l;
}

// Shared by the dialog labels and the grid headers, so both number the experiments alike.
const QStringList& LabNumerals()
{
    static const QStringList n{QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"), QStringLiteral("四"),
                               QStringLiteral("五"), QStringLiteral("六"), QStringLiteral("七"), QStringLiteral("八"),
                               QStringLiteral("九"), QStringLiteral("十")};
    return n;
}

QStringList LabLabels()
{
    QStringList l;
    for (const QString& n : LabNumerals()) l << QStringLiteral("实验") + n + QStringLiteral("：");
    return l;
}

// A width of 0 for the paper or the labs leaves those columns out altogether. The class column,
// when wanted, takes the width of the name column.
QList<GradeColumn> Columns(int idW, int nameW, bool withClass, int chapterW, int compW, int paperW,
                           const QString& paperHeader, int labW, int totalW)
{
    QList<GradeColumn> c{{QStringLiteral("学号"), idW}, {QStringLiteral("姓名"), nameW}};
    if (withClass) c.append({QStringLiteral("班级"), nameW});
    for (const char* ch : {"第一章", "第二章", "第三章", "第四章", "第五章"}) c.append({QString::fromUtf8(ch), chapterW});
    c.append({QStringLiteral("综合测试"), compW});
    if (paperW > 0) c.append({paperHeader, paperW});
    if (labW > 0)
        for (const QString& n : LabNumerals()) c.append({QStringLiteral("实验") + n, labW});
    c.append({QStringLiteral("总评成绩"), totalW});
    return c;
}

} // namespace

const GradeVariantInfo& VariantInfo(GradeVariant v)
{
    // The entries must stay in the order of the GradeVariant enumerators, because the lookup uses
    // the enumerator's value as the index.
    static const GradeVariantInfo infos[] = {
        {QStringLiteral("FrmPSCJ"), QStringLiteral("FrmPingShiChengJi"), QStringLiteral("无卷面无实验"),
         TestLabels(), 7875, 3015, 1400, true,
         Columns(1400, 900, true, 700, 900, 0, {}, 0, 1000)},
        {QStringLiteral("FrmZPCJ"), QStringLiteral("frmZongPingChengJi"), QStringLiteral("有卷面无实验"),
         TestLabels() + QStringList{QStringLiteral("卷面成绩：")}, 7905, 3105, 1400, false,
         Columns(1400, 900, false, 700, 900, 700, QStringLiteral("卷面"), 0, 1000)},
        {QStringLiteral("FrmZPCJ1"), QStringLiteral("frmZongPingChengJi1"), QStringLiteral("有卷面有实验"),
         TestLabels() + QStringList{QStringLiteral("卷面成绩：")} + LabLabels(), 9825, 3360, 4, false,
         Columns(1500, 700, false, 700, 1000, 1000, QStringLiteral("卷面成绩"), 700, 1200)},
        {QStringLiteral("FrmPSCJ1"), QStringLiteral("FrmPingShiChengJi1"), QStringLiteral("无卷面有实验"),
         TestLabels() + LabLabels(), 9630, 3105, 1, false,
         Columns(1600, 800, false, 800, 1000, 0, {}, 800, 1300)},
    };
    return infos[static_cast<int>(v)];
}

// Gives 6, 7, 17 and 16 for Tests, Paper, PaperAndLabs and Labs.
int WeightCount(GradeVariant v) { return int(VariantInfo(v).boxLabels.size()); }

QStringList ScoreTables(GradeVariant v)
{
    QStringList t;
    for (int n = 1; n <= 5; ++n) t << AnalyseTable(n);
    // Number 0 comes after 1 to 5 because the comprehensive test is the sixth weight box.
    t << AnalyseTable(0);
    if (v == GradeVariant::Paper || v == GradeVariant::PaperAndLabs) t << AnalyseTable(6);
    if (v == GradeVariant::PaperAndLabs || v == GradeVariant::Labs)
        for (int n = 1; n <= 10; ++n) t << ExperimentTable(n);
    return t;
}

// UserID and UserName are fields 0 and 1; a selected class takes field 2 and pushes the scores to
// 3.
int FirstScoreField(GradeVariant v) { return VariantInfo(v).selectsClass ? 3 : 2; }

// The tables are joined by equality in the WHERE clause, so a student without a row in even one
// score table gets no record at all, while two rows in one table give two records.
QString GradeStatement(GradeVariant v)
{
    // Table names come from the catalog's fixed list only; the class is the
    // one bound value.
    const QStringList tables = ScoreTables(v);
    QStringList fields{QStringLiteral("user_info.UserID"), QStringLiteral("user_info.UserName")};
    if (VariantInfo(v).selectsClass) fields << QStringLiteral("user_info.Class");
    QStringList from{QStringLiteral("user_info")};
    QStringList where{QStringLiteral("user_info.Class = ?")};
    for (const QString& t : tables) {
        fields << t + QStringLiteral(".Score");
        from << t;
        where << t + QStringLiteral(".Userid = user_info.UserID");
    }
    return QStringLiteral("SELECT ") + fields.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
           + from.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
}

double WeightSum(const QStringList& weightTexts)
{
    double sum = 0;
    for (const QString& t : weightTexts) sum += NumericValue(TrimBlanks(t));
    return sum;
}

// Three weights of 0.33333 add up to 0.99999 and pass; three of 0.33 add up to 0.99 and are
// refused.
bool WeightsAccepted(const QStringList& weightTexts)
{
    // A NaN sum (a weight too large for a number) fails the comparison too.
    return std::abs(WeightSum(weightTexts) - 1) < 0.0001;
}

QString GradeFieldText(const QVariant& value)
{
    // Must come before the type switch: a NULL of type double would otherwise convert to 0 and
    // look like a real score.
    if (!value.isValid() || value.isNull()) return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return GeneralText(value.toDouble());
    default:
        return TrimBlanks(value.toString());
    }
}

std::optional<mpz_class> WeightedTotal(const QList<QVariant>& scores, const QStringList& weightTexts)
{
    mpq_class sum = 0;
    // Stops at the end of the shorter list, so surplus scores or weights do not count.
    for (int i = 0; i < scores.size() && i < weightTexts.size(); ++i) {
        const QVariant& s = scores.at(i);
        // A NULL score drops out together with its weight, and the other weights are not scaled up
        // to make good for it.
        if (!s.isValid() || s.isNull()) continue;
        // Going through the grid text makes the total agree with the decimals the user sees, not
        // with a double's binary fraction.
        const std::optional<mpq_class> score = LeadingExact(GradeFieldText(s));
        const std::optional<mpq_class> weight = LeadingExact(weightTexts.at(i));
        if (!score || !weight) return std::nullopt;
        sum += *score * *weight;
    }
    // Scores 80 and 91 at 0.5 each give 85.5, which becomes 86 here and stays 86 after the
    // division.
    sum += mpq_class(1, 2);
    mpz_class total;
    // Truncation differs from floor below zero: -3.2 becomes -2.7 and then -2.
    mpz_tdiv_q(total.get_mpz_t(), sum.get_num_mpz_t(), sum.get_den_mpz_t());  // toward zero
    // The grid shows what a double can hold; beyond that the cell stays empty.
    if (mpz_sizeinbase(total.get_mpz_t(), 2) > std::numeric_limits<double>::max_exponent) return std::nullopt;
    return total;
}

QString TotalText(const mpz_class& total) { return QString::fromStdString(total.get_str(10)); }

std::optional<qint32> RowDataOf(const QVariant& userId)
{
    if (!userId.isValid() || userId.isNull()) return std::nullopt;
    bool ok = false;
    const double d = QLocale::c().toDouble(userId.toString().trimmed(), &ok);
    // Infinities and NaN are kept away from the integer conversion.
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return RoundToInt32(d);
}
