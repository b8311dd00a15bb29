#pragma once
// The weighted overall grades without any window: the four variants (which
// parts of the course count), the check of the typed weights, the class
// query of each variant and the weighted total of one student.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <gmpxx.h>
#include <optional>

// Which parts count towards the overall grade.
enum class GradeVariant {
    Tests,           // chapter tests and comprehensive test
    Paper,           // … and the paper exam
    PaperAndLabs,    // … and the paper exam and the ten experiments
    Labs,            // chapter tests, comprehensive test and the ten experiments
};

inline constexpr GradeVariant kGradeVariants[] = {GradeVariant::Tests, GradeVariant::Paper,
                                                   GradeVariant::PaperAndLabs, GradeVariant::Labs};

// One column of a grade table's grid.
struct GradeColumn {
    QString header;
    int widthTw;
};

struct GradeVariantInfo {
    QString dialogForm;      // the weight dialog
    QString tableForm;       // the grade table it opens
    QString caption;         // both windows carry the variant's name
    QStringList boxLabels;   // one per weight, box 0 first
    double dialogWidthTw;    // client area of the dialog
    double dialogHeightTw;
    double tableWidthMarginTw;  // the table is the screen's width less this
    bool selectsClass;       // the record carries the class after the name
    QList<GradeColumn> columns;  // the grid, the total last
};

const GradeVariantInfo& VariantInfo(GradeVariant v);
// The number of weights (and of scores per record).
int WeightCount(GradeVariant v);
// The score tables of the variant in the order of the dialog's boxes.
QStringList ScoreTables(GradeVariant v);
// The record's field that holds score 0; score i is the field after it + i.
int FirstScoreField(GradeVariant v);
// The variant's statement: one record per student of the class (the single
// parameter) and per combination of score rows, scores in box order.
QString GradeStatement(GradeVariant v);

// The sum of the typed weights, each converted as a number (an empty box or
// a text that begins with no number counts 0; NaN when one is too large).
double WeightSum(const QStringList& weightTexts);
// The weights are accepted when they add up to 1 within (strictly) 0.0001.
bool WeightsAccepted(const QStringList& weightTexts);
inline const QString kWeightsWrongMessage = QStringLiteral("你输入的权值有误！权值相加应等于1！");

// A field's value as the grid shows it: empty for NULL, numbers in their
// general form, leading and trailing blanks removed.
QString GradeFieldText(const QVariant& value);
// The weighted overall grade: Σ score_i · weight_i over the scores that are
// not NULL, plus ½, truncated toward zero (for a sum of 0 or more: the whole
// part of sum + ½). Scores are read from their grid text and weights from the
// typed text, each as the number the text begins with, and the sum is taken
// exactly in decimal, so a sum of exactly x.5 always rounds up. nullopt when
// the result is no finite number (a weight or score too large to hold).
std::optional<mpz_class> WeightedTotal(const QList<QVariant>& scores, const QStringList& weightTexts);
// The total as a whole number: digits with a "-" when negative, no blank.
QString TotalText(const mpz_class& total);
// The row's data value: the user ID as a 32-bit integer, nullopt when the ID
// is no number or lies outside that range.
std::optional<qint32> RowDataOf(const QVariant& userId);

// The class the grade tables list. The window that chooses the class is not
// part of the program: whoever opens a weight dialog sets this first.
extern QString ChosenClass;
