#pragma once
// The four weight dialogs and the four class grade tables they open.
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "teacher/grades/grade_logic.h"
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

class FrmPSCJ : public WeightDialog {
    Q_OBJECT
public:
    explicit FrmPSCJ(QWidget* parent = nullptr);
};
class FrmZPCJ : public WeightDialog {
    Q_OBJECT
public:
    explicit FrmZPCJ(QWidget* parent = nullptr);
};
class FrmZPCJ1 : public WeightDialog {
    Q_OBJECT
public:
    explicit FrmZPCJ1(QWidget* parent = nullptr);
};
class FrmPSCJ1 : public WeightDialog {
    Q_OBJECT
public:
    explicit FrmPSCJ1(QWidget* parent = nullptr);
};

// Where one label of a grade table's weight legend stands (twips).
struct LegendLabel {
    QString name;
    int index;        // -1: not an array member
    QString caption;
    double left, top, width, height;
    double pointSize;
};

struct GradeTableLayout {
    double buttonHeightTw;
    double buttonPointSize;
    QList<LegendLabel> names;   // the heads "章节:", "权值:" and the part names
    QList<double> weightLefts;  // Label1(2) … Label1(n + 1)
    double weightTop;
};

// A class grade table: the legend of the weights typed in the variant's
// dialog, and one row per student with the scores and the weighted total.
class GradeTable : public QWidget {
    Q_OBJECT
public:
    GradeTable(GradeVariant variant, const GradeTableLayout& layout, QWidget* parent = nullptr);

    FlexGrid* GrdTBL;
    QPushButton* cmdBaobiao;
    QPushButton* cmdExit;
    QList<QLabel*> weightLabels;  // Label1(2) …
    QList<QLabel*> nameLabels;    // the heads and the part names

private:
    void load(const GradeTableLayout& layout);
    GradeVariant variant_;
};

class FrmPingShiChengJi : public GradeTable {
    Q_OBJECT
public:
    explicit FrmPingShiChengJi(QWidget* parent = nullptr);
};
class frmZongPingChengJi : public GradeTable {
    Q_OBJECT
public:
    explicit frmZongPingChengJi(QWidget* parent = nullptr);
};
class frmZongPingChengJi1 : public GradeTable {
    Q_OBJECT
public:
    explicit frmZongPingChengJi1(QWidget* parent = nullptr);
};
class FrmPingShiChengJi1 : public GradeTable {
    Q_OBJECT
public:
    explicit FrmPingShiChengJi1(QWidget* parent = nullptr);
};

// The texts of a loaded weight dialog's boxes (all empty when it is not
// loaded): what a grade table reads while it loads.
QStringList DialogWeightTexts(GradeVariant variant);
// Fills a grade table's grid from the database: header, then one row per
// record with its total. Returns how the loading ended.
enum class GradeFill { Rows, Empty, QueryFailed };
GradeFill FillGradeGrid(FlexGrid& grid, GradeVariant variant, const std::function<QStringList()>& weightTexts,
                        const QString& chosenClass);
