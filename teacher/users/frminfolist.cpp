/*
 * Shows user accounts in a report grid and lets the signed-in user edit, delete or print them. The
 * constructor builds the controls and then runs the load, so the query values it reads must be set
 * before the window is created. A click copies the current grid row into the boxes, and those
 * boxes, not the grid, are the input for saving and for deleting one account. The account
 * functions return an outcome that is turned into a message here, and the grid's rows are changed
 * only after a delete has succeeded.
 */
#include "teacher/users/frminfolist.h"

#include <QLineEdit>
#include <QPushButton>

#include "shell/db.h"
#include "shell/maths/numbers.h"
#include "shell/session.h"
#include "shell/settings.h"
#include "shell/twips.h"
#include "shell/ui/forms.h"
#include "shell/ui/msgbox.h"
#include "shell/ui/sheetkit.h"
#include "shell/ui/unreadable.h"
#include "teacher/users/export.h"
#include "teacher/users/flexgrid.h"
#include "teacher/users/user_admin.h"

namespace {

constexpr int kCentre = 4;
constexpr int kCols = 7;
constexpr int kAdminCol = 6;

const QString kTitleTip = QStringLiteral("提示");
const QString kRefusal = QStringLiteral("只有超级管理员才能修改其他管理员信息！");
const QString kConfirm = QStringLiteral("数据删除后将不能恢复，确认要删除当前数据吗？");
const QString kDeleted = QStringLiteral("删除用户成功！");
const QString kDeleteFailed = QStringLiteral("删除用户失败！");
const QString kNoSuchUser = QStringLiteral("该用户不存在！");

// Called anew for the load and for each save or delete, so each one acts with the session and
// settings values of that moment.
Actor SignedIn()
{
    // Both names from one reading of the settings file.
    const Settings s = LoadSettings();
    return Actor{Signer{LoginID, LoginName, LoginLevel, IDPrefix}, s.superAdminID, s.superAdminName};
}

QString FieldText(const char* name)
{
    const QVariant v = Rs().value(QLatin1String(name));
    // NULL becomes an empty string, so a cell can be filled without a test of its own. The value
    // comes from the record the set stands on, so this belongs inside the record loop.
    return v.isValid() && !v.isNull() ? TrimBlanks(v.toString()) : QString();
}

} // namespace

FrmInfoList::FrmInfoList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmInfoList"));
    setWindowTitle(QStringLiteral("学生信息报表"));
    // The designed 9-point face: "是否管理员：" just fits before its box.
    QFont f = HeaderFont();
    f.setPointSizeF(9);
    setFont(f);
    setFixedSize(Tw(11160), Tw(8985));

    GrdTBL = new FlexGrid(this);
    SetControlName(GrdTBL, QStringLiteral("GrdTBL"));
    SetGeometryTw(GrdTBL, 120, 120, 11160 - 120, 7095);

    // One entry ties the member to fill to its label and to both positions, in twips. The order of
    // the table gives the labels their indexes, 0 to 5.
    struct Box {
        QLineEdit** box;
        const char* name;
        const char* label;
        double labelLeft, labelTop, left, top, width, height;
    };
    const Box boxes[] = {
        {&TxtID, "TxtID", "学号：", 120, 7440, 720, 7320, 2295, 390},
        {&TxtName, "TxtName", "姓名：", 3480, 7440, 4080, 7320, 2295, 375},
        {&TxtPWD, "TxtPWD", "密码：", 6840, 7440, 7440, 7320, 2295, 375},
        {&TxtDepartment, "TxtDepartment", "系别：", 120, 7920, 720, 7800, 2295, 375},
        {&TxtClass, "TxtClass", "班级：", 3480, 7920, 4080, 7800, 2295, 375},
        {&TxtIf, "TxtIf", "是否管理员：", 6840, 7920, 7920, 7800, 1815, 375},
    };
    int labelIndex = 0;
    for (const Box& b : boxes) {
        QLabel* l = PlaceLabel(this, QStringLiteral("Label1"), labelIndex++, QString::fromUtf8(b.label), b.labelLeft,
                               b.labelTop);
        l->setFont(font());
        SetCaption(l, l->text());
        *b.box = PlaceTextBox(this, QString::fromLatin1(b.name), -1, b.left, b.top, b.width, b.height);
    }
    // A password being typed must not be readable over the user's shoulder.
    TxtPWD->setEchoMode(QLineEdit::Password);
    // The buttons step by 1200 twips but are 1215 wide, so neighbours share a 15-twip edge: the
    // first ends at 6135 and the second starts at 6120.
    CmdModify = PlaceButton(this, QStringLiteral("CmdModify"), -1, QStringLiteral("修  改"), 4920, 8400, 1215, 375);
    CmdDelect = PlaceButton(this, QStringLiteral("CmdDelect"), -1, QStringLiteral("删  除"), 6120, 8400, 1215, 375);
    cmdBaobiao = PlaceButton(this, QStringLiteral("cmdBaobiao"), -1, QStringLiteral("打  印"), 7320, 8400, 1215, 375);
    cmdExit = PlaceButton(this, QStringLiteral("cmdExit"), -1, QStringLiteral("退  出"), 8520, 8400, 1215, 375);

    // The clicked coordinates are dropped because the handler reads the grid's current row. A
    // click on a fixed cell arrives here too and loads the row that was already current.
    connect(GrdTBL, &FlexGrid::cellClicked, this, [this](int, int) { GrdTBL_Click(); });
    connect(CmdModify, &QPushButton::clicked, this, &FrmInfoList::CmdModify_Click);
    connect(CmdDelect, &QPushButton::clicked, this, &FrmInfoList::CmdDelect_Click);
    connect(cmdBaobiao, &QPushButton::clicked, this, [this] { ExportToExcel(*GrdTBL); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);

    // Comes last because the load writes to the grid and to the password box.
    formLoad();
}

void FrmInfoList::formLoad()
{
    const Actor actor = SignedIn();
    // A reference into actor, which must therefore stay alive until the end of the function.
    const QString& superID = actor.superAdminID;
    const ListingQuery q =
        BuildListingQuery(QryType, QryID, QryName, QryDepartment, QryClass, actor.signer, superID);
    // The constructor is still running at this point, so the window is not on screen yet.
    if (q.unknownType) MsgBoxWhenShown(QStringLiteral("请选择查询类型！"), this);

    if (q.statement) {
        OpenConn();
        if (OpenRs(q.statement->sql, q.statement->params)) {
            static const char* const headers[kCols] = {"", "学号", "密码", "姓名", "系别", "班级", "是否管理员"};
            static const int widths[kCols] = {200, 1800, 1800, 1800, 1800, 1800, 1800};
            GrdTBL->setCols(kCols);
            // Row 0 is the fixed header row. Text and alignment go to the current cell, so the row
            // is set once and the column before each write.
            GrdTBL->setRow(0);
            for (int c = 0; c < kCols; ++c) {
                GrdTBL->setCol(c);
                GrdTBL->setText(QString::fromUtf8(headers[c]));
                GrdTBL->setColWidth(c, widths[c]);
                GrdTBL->setCellAlignment(kCentre);
            }
            if (Rs().moveFirst()) {
                for (; !Rs().eof(); Rs().moveNext()) {
                    // The grid starts with two rows and AddItem appends at the end, so the first
                    // record lands in row 2 and row 1 stays empty.
                    GrdTBL->AddItem();
                    GrdTBL->setRow(GrdTBL->Rows() - 1);
                    const QVariant flag = Rs().value(QStringLiteral("Ifadmin"));
                    const QString id = FieldText("UserID");
                    // The password column is filled with an empty string, so a click on the row
                    // also empties the password box. A NULL administrator flag leaves its cell
                    // blank instead of showing a cross.
                    const QString cells[kCols] = {
                        QString(), id, QString(), FieldText("UserName"), FieldText("Department"), FieldText("Class"),
                        flag.isValid() && !flag.isNull() ? (flag.toBool() ? QStringLiteral("√") : QStringLiteral("×"))
                                                         : QString()};
                    for (int c = 0; c < kCols; ++c) {
                        GrdTBL->setCol(c);
                        GrdTBL->setText(cells[c]);
                        GrdTBL->setCellAlignment(kCentre);
                    }
                    // Where IdAsInt32 gives no value the row data is not set and reads as 0.
                    if (const auto n = IdAsInt32(id)) GrdTBL->setRowData(GrdTBL->Row(), *n);
                }
                CloseConn();
            }
        } else {
            // A list that cannot be read must not look like a class without
            // accounts; the cause is in the warning log.
            DatabaseUnreadableWhenShown(this, kTitleTip, MsgKind::Information);
        }
    }
    // Runs on each path, including an unknown type or a failed query, so the password box follows
    // the signed-in ID whatever the list shows.
    TxtPWD->setEnabled(IsSuperAdminID(LoginID, superID));
}

void FrmInfoList::GrdTBL_Click()
{
    const int r = GrdTBL->Row();
    TxtID->setText(TrimBlanks(GrdTBL->TextMatrix(r, 1)));
    TxtPWD->setText(TrimBlanks(GrdTBL->TextMatrix(r, 2)));
    TxtName->setText(TrimBlanks(GrdTBL->TextMatrix(r, 3)));
    TxtDepartment->setText(TrimBlanks(GrdTBL->TextMatrix(r, 4)));
    TxtClass->setText(TrimBlanks(GrdTBL->TextMatrix(r, 5)));
    // A blank flag cell reads as 否 here, the same as a cross.
    TxtIf->setText(GrdTBL->TextMatrix(r, kAdminCol) == QStringLiteral("√") ? QStringLiteral("是")
                                                                          : QStringLiteral("否"));
    // Moving the column from code keeps the row but clears the selection and the focus frame that
    // the click left.
    GrdTBL->setCol(kAdminCol);
}

void FrmInfoList::CmdModify_Click()
{
    const UserBoxes boxes{TxtID->text(), TxtName->text(), TxtPWD->text(),
                          TxtDepartment->text(), TxtClass->text(), TxtIf->text()};
    // The boxes are handed over as typed, without trimming here. The outcome decides the message,
    // and both failure kinds share one text.
    switch (SaveUserEdit(boxes, SignedIn())) {
    case EditOutcome::Saved:
        MsgBoxEx(QStringLiteral("修改信息成功！"), kTitleTip, MsgKind::Information, this);
        break;
    case EditOutcome::Refused:
        MsgBoxEx(kRefusal, kTitleTip, MsgKind::Information, this);
        break;
    case EditOutcome::LookupFailed:
    case EditOutcome::SaveFailed:
        // The cause is in the warning log; the teacher must not take the edit as made.
        MsgBoxEx(QStringLiteral("修改信息失败！"), kTitleTip, MsgKind::Information, this);
        break;
    case EditOutcome::NotFound:
        break;
    }
}

void FrmInfoList::clearBoxes()
{
    // Both delete paths use this, so that the boxes do not go on naming an account that is gone
    // and a second delete does not start from its ID.
    TxtID->clear();
    TxtPWD->clear();
    TxtName->clear();
    TxtDepartment->clear();
    TxtClass->clear();
    TxtIf->clear();
}

// Tells the user how a delete ended; true when accounts went.
bool FrmInfoList::reportDelete(DeleteOutcome out)
{
    switch (out) {
    case DeleteOutcome::Deleted:
        // No message here: the callers bring the grid up to date first and then report success
        // themselves. With false they stop and leave grid and boxes as they were.
        return true;
    case DeleteOutcome::Refused:
        MsgBoxEx(kRefusal, kTitleTip, MsgKind::Information, this);
        break;
    case DeleteOutcome::NotFound:
        MsgBoxEx(kNoSuchUser, kTitleTip, MsgKind::Information, this);
        break;
    case DeleteOutcome::Failed:
        MsgBoxEx(kDeleteFailed, kTitleTip, MsgKind::Information, this);
        break;
    }
    return false;
}

void FrmInfoList::CmdDelect_Click()
{
    // Read once, before the question, so that the account deleted and the rows removed below go by
    // the same ID.
    const QString id = TrimBlanks(TxtID->text());
    if (MsgBoxEx(kConfirm, QStringLiteral("删除数据"), MsgKind::Question, this) != MsgAnswer::Yes) return;
    if (!reportDelete(DeleteUser(id, SignedIn()))) return;

    // The rows of the deleted account go, whichever row was selected; a grid
    // down to a single data row keeps that row with its cells cleared.
    for (int r = GrdTBL->Rows() - 1; r >= 1; --r) {
        // The loop runs upwards from the last row because RemoveItem shifts the later rows up by
        // one; those have been checked already, so none is skipped.
        if (TrimBlanks(GrdTBL->TextMatrix(r, 1)) != id) continue;
        // Two rows mean the header and one data row.
        if (GrdTBL->Rows() == 2) {
            for (int c = 1; c < GrdTBL->Cols(); ++c) GrdTBL->setTextMatrix(r, c, QString());
        } else {
            GrdTBL->RemoveItem(r);
        }
    }
    clearBoxes();
    MsgBoxEx(kDeleted, kTitleTip, MsgKind::Information, this);
}

void FrmInfoList::DeleteClass(const QString& className)
{
    if (MsgBoxEx(kConfirm, QStringLiteral("删除数据"), MsgKind::Question, this) != MsgAnswer::Yes) return;
    if (!reportDelete(DeleteClassAccounts(className, SignedIn()))) return;

    // Every row with an ID goes; rows without one (the empty row 1) stay.
    for (int i = 1; i < GrdTBL->Rows() - 1;) {
        // After a removal the next row slides into place i, so i moves on only past a row that
        // stays. With an empty row 1 and IDs in rows 2 and 3, the loop removes row 2 and stops at
        // the last row, which is dealt with below.
        if (!GrdTBL->TextMatrix(i, 1).isEmpty()) GrdTBL->RemoveItem(i);
        else ++i;
    }
    if (GrdTBL->Rows() == 2) {
        if (!GrdTBL->TextMatrix(1, 1).isEmpty()) {
            for (int c = 1; c < GrdTBL->Cols(); ++c) GrdTBL->setTextMatrix(1, c, QString());
            return;
        }
    } else if (!GrdTBL->TextMatrix(GrdTBL->Rows() - 1, 1).isEmpty()) {
        // The loop above stops short of the last row, so it is removed here if it has an ID; in
        // the example this leaves the header and the empty row 1.
        GrdTBL->RemoveItem(GrdTBL->Rows() - 1);
    }
    clearBoxes();
    MsgBoxEx(kDeleted, kTitleTip, MsgKind::Information, this);
}
