#pragma once
// The score report window: one report of one student or one class, chosen by
// QryType and filled once, while the window loads.
#include <QWidget>

class FlexGrid;
class QPushButton;
struct ReportKind;
struct ReportRow;

class FrmScoreList : public QWidget {
    Q_OBJECT
public:
    explicit FrmScoreList(QWidget* parent = nullptr);

    FlexGrid* GrdTBL;
    QPushButton* cmdBaobiao;
    QPushButton* cmdExit;

private:
    void formLoad();
    // The kinds the load answers itself; a query that cannot run says so.
    void fillFirstPart(const ReportKind& kind);
    // Every other kind; says so when the kind is unknown or the query cannot run.
    void LoadScoreList2();
    // Runs the kind's query into the grid; false when it could not run.
    bool runReport(const ReportKind& kind);
    // Header, records and (class kinds) the average row, once OpenRs succeeded.
    void fillFromRs(const ReportKind& kind);
    void writeHeader(const ReportKind& kind);
    void appendRow(const ReportRow& row);
};
