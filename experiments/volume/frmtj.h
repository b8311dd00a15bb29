#pragma once
// Experiment 9's task sheet, volumes of solids in space.
#include "experiments/volume/solidview.h"
#include "shell/ui/sheetkit.h"

#include <QTimer>

class HelpBox;
namespace volume {
class VolumeDocument;
}

class Frmtj : public TaskSheet {
    Q_OBJECT
public:
    explicit Frmtj(QWidget* parent = nullptr);
    ~Frmtj() override;

    QLabel* Label1_0;   // "班级"
    QLabel* Label1_1;   // "姓名"
    QLabel* Label1_2;   // "实验成绩"
    QLabel* LblClass;
    QLabel* LblName;
    QLabel* lblScore;
    QPushButton* cmdCreate = nullptr;
    QPushButton* cmdTijiao = nullptr;
    QPushButton* cmdShiyanqu = nullptr;
    volume::VolumeDocument* OLE[5] = {};
    // Null where OpenGL is not usable (an empty picture stands in the place).
    volume::SolidView* Pictimu[4] = {};
    QLineEdit* txtAnswer2 = nullptr;
    QLineEdit* txtAnswer3 = nullptr;
    QLineEdit* txtT4 = nullptr;
    QLineEdit* txtAnswer4 = nullptr;
    QLineEdit* txtAnswer5 = nullptr;
    QLabel* lblT2[8] = {};
    QLabel* lblT3[4] = {};
    QLabel* lblT4[6] = {};
    QLabel* lblT5[8] = {};
    QLabel* lblT5Vtx = nullptr;
    HelpBox* HelpBox1 = nullptr;
    QTimer* Timer1 = nullptr;

    void cmdCreate_Click();
    void cmdTijiao_Click();
    void cmdShiyanqu_Click();
    void SetT3();
    void SetT2();
    void SetT4();
    void SetT5();
    // The label array of picture i (lblT2, lblT3, lblT4, lblT5) and its size.
    QLabel* const* LabelsOf(int picture, int* count) const;
    // A mouse move over picture i without exactly the left button, p the
    // point under it.
    void Pictimu_Hover(int picture, const volume::Vec3& p);
    void Timer1_Timer();
    void PlaceHelpBox();

protected:
    void onScroll(int value) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Form_Load();
    void buildHeader();
    void buildPage();
    void fillRow(QLabel* const* labels, int count, int perRow, const volume::Vec3* v);
};
