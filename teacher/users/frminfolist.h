#pragma once
// The user list window: the accounts that match one query criterion within
// the signed-in user's range, listed once while the window loads, with edit
// boxes for one account and its modify, delete, print and exit buttons.
#include <QWidget>

#include "teacher/users/user_admin.h"

class FlexGrid;
class QLineEdit;
class QPushButton;

class FrmInfoList : public QWidget {
    Q_OBJECT
public:
    explicit FrmInfoList(QWidget* parent = nullptr);

    FlexGrid* GrdTBL;
    QLineEdit* TxtID;
    QLineEdit* TxtName;
    QLineEdit* TxtPWD;
    QLineEdit* TxtDepartment;
    QLineEdit* TxtClass;
    QLineEdit* TxtIf;
    QPushButton* CmdModify;
    QPushButton* CmdDelect;
    QPushButton* cmdBaobiao;
    QPushButton* cmdExit;

    // Deletes every account of a class (no button offers it: whoever starts
    // it supplies the class name).
    void DeleteClass(const QString& className);

private:
    void formLoad();
    void GrdTBL_Click();
    void CmdModify_Click();
    void CmdDelect_Click();
    void clearBoxes();
    bool reportDelete(DeleteOutcome out);
};
