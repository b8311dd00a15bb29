#pragma once
// The four weight dialogs and the four class grade tables they open.
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "shell/ui/forms.h"
#include "teacher/grades/maths/grade_logic.h"
#include "teacher/users/flexgrid.h"

// A weight dialog: one box per part of the course; "确 定" opens the grade
// table when the weights add up to 1.
class WeightDialog : public QWidget {
    Q_OBJECT
public:
    WeightDialog(GradeVariant variant, std::function<void()> showTable, QWidget* parent = nullptr);

    GradeVariant variant() const { return variant_; }
    QStringList boxTexts() const;

    QList<QLineEdit*> Text1;
    QPushButton* Command1;
    QPushButton* Command2;
    QLabel* Label1;

private:
    void updateConfirm();
    void confirm();

    GradeVariant variant_;
    std::function<void()> showTable_;
};

// Where one label of a grade table's weight legend stands as designed
// (twips). The loading draws the whole legend in one size and centres each
// name and weight on its weight's place.
struct LegendLabel {
    QString name;
    int index;        // -1: not an array member
    QString caption;
    double left, top, width, height;
};

struct GradeTableLayout {
    double buttonHeightTw;
    double buttonPointSize;
    QList<LegendLabel> heads;   // "章节:" and "权值:"
    QList<LegendLabel> names;   // the part names, in the order of the weights
    QList<double> weightLefts;  // Label1(2) … Label1(n + 1)
    double weightTop;
};

// A class grade table: the legend of the weights typed in the variant's
// dialog, and one row per student with the scores and the weighted total.
class GradeTable : public QWidget {
    Q_OBJECT
public:
    explicit GradeTable(GradeVariant variant, QWidget* parent = nullptr);

    FlexGrid* GrdTBL;
    QPushButton* cmdBaobiao;
    QPushButton* cmdExit;
    QList<QLabel*> weightLabels;  // Label1(2) …
    QList<QLabel*> nameLabels;    // the part names, one per weight
    QList<QLabel*> headLabels;    // "章节:" and "权值:"

private:
    void load();
    GradeVariant variant_;
};

// The four dialogs and their tables, named as their forms: one type each, so
// that each has its own instance.
template <GradeVariant V>
class GradeTableFor : public GradeTable {
public:
    explicit GradeTableFor(QWidget* parent = nullptr) : GradeTable(V, parent) {}
};

template <GradeVariant V>
class WeightDialogFor : public WeightDialog {
public:
    explicit WeightDialogFor(QWidget* parent = nullptr)
        : WeightDialog(V, [] { ShowForm<GradeTableFor<V>>(); }, parent) {}
};

using FrmPSCJ = WeightDialogFor<GradeVariant::Tests>;
using FrmZPCJ = WeightDialogFor<GradeVariant::Paper>;
using FrmZPCJ1 = WeightDialogFor<GradeVariant::PaperAndLabs>;
using FrmPSCJ1 = WeightDialogFor<GradeVariant::Labs>;
using FrmPingShiChengJi = GradeTableFor<GradeVariant::Tests>;
using frmZongPingChengJi = GradeTableFor<GradeVariant::Paper>;
using frmZongPingChengJi1 = GradeTableFor<GradeVariant::PaperAndLabs>;
using FrmPingShiChengJi1 = GradeTableFor<GradeVariant::Labs>;

// The texts of a loaded weight dialog's boxes (all empty when it is not
// loaded): what a grade table reads while it loads.
QStringList DialogWeightTexts(GradeVariant variant);
// Fills a grade table's grid from the database: header, then one row per
// record with its total. Returns how the loading ended.
enum class GradeFill { Rows, Empty, QueryFailed };
GradeFill FillGradeGrid(FlexGrid& grid, GradeVariant variant, const std::function<QStringList()>& weightTexts,
                        const QString& chosenClass);
