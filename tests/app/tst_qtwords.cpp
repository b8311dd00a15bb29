// Qt's own words in the program are Chinese, whatever the system's language:
// the standard buttons of the message boxes, a text box's menu, the print
// preview of the export and its save dialog. They come from Qt's catalogue,
// and the few it lacks from the program's own small one, which the
// application set-up installs after it; without either the set-up goes on
// and says so once for each.
#include "userlistkit.h"

#include "shell/app/windows.h"
#include "shell/ui/msgbox.h"
#include "shell/ui/startup.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace {

const QString kQuestion = QStringLiteral("数据删除后将不能恢复，确认要删除当前数据吗？");
const QString kDeleted = QStringLiteral("删除用户成功！");

// Qt's English words that a Chinese desk must not show: the standard
// buttons, the text boxes' menu, the print preview's tools and the file
// dialog's labels, columns and menu.
const QStringList kEnglish = {
    "OK", "Cancel", "Yes", "No", "Save", "Open", "Print", "Close", "Undo", "Redo", "Cut", "Copy", "Paste",
    "Delete", "Select All",
    // The print preview.
    "Print Preview", "Next page", "Previous page", "First page", "Last page", "Fit width", "Fit page",
    "Zoom in", "Zoom out", "Portrait", "Landscape", "Show single page", "Show facing pages",
    "Show overview of all pages", "Page setup",
    // The file dialog.
    "Look in", "File name", "Files of type", "Back", "Forward", "Parent Directory", "Create New Folder",
    "List View", "Detail View", "New Folder", "Rename", "Show hidden files", "Name", "Size", "Type",
    "Date Modified"};

// A menu entry or button text as read: without its shortcut and its
// keyboard letter ("复制(&C)\tCtrl+C" reads 复制, "&Undo" Undo).
QString Readable(QString text)
{
    text = text.section(QLatin1Char('\t'), 0, 0);
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    text.remove(QLatin1Char('&'));
    return text.trimmed();
}

// Every text a window shows or offers: its title, the texts, tool tips and
// items of its widgets, the texts and tool tips of its actions (menus and
// tool bars), and the column titles of its lists.
QStringList TextsOf(QWidget* window)
{
    QStringList out{window->windowTitle()};
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets << window;
    for (QWidget* w : std::as_const(widgets)) {
        out << w->toolTip() << w->whatsThis() << w->statusTip();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) out << b->text();
        if (auto* l = qobject_cast<QLabel*>(w)) out << l->text();
        if (auto* e = qobject_cast<QLineEdit*>(w)) out << e->placeholderText();
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        if (auto* h = qobject_cast<QHeaderView*>(w); h && h->model())
            for (int i = 0; i < h->count(); ++i) out << h->model()->headerData(i, h->orientation()).toString();
        for (QAction* a : w->actions()) out << a->text() << a->toolTip() << a->iconText();
    }
    for (QAction* a : window->findChildren<QAction*>()) out << a->text() << a->toolTip() << a->iconText();
    for (QString& t : out) t = Readable(t);
    out.removeAll(QString());
    out.removeDuplicates();
    return out;
}

// The texts that hold one of Qt's English words, each with the word.
QStringList EnglishIn(const QStringList& texts)
{
    QStringList found;
    for (const QString& t : texts)
        for (const QString& word : kEnglish)
            if (t.contains(QRegularExpression(QStringLiteral("\\b") + QRegularExpression::escape(word) + "\\b")))
                found << word + " in \"" + t + "\"";
    return found;
}

QStringList ButtonTexts(const QMessageBox* box)
{
    QStringList out;
    for (const QAbstractButton* b : box->buttons()) out << b->text();
    out.sort();
    return out;
}

// Shows an information box and answers it with its OK button: the texts of
// its buttons, or none when it could not be answered so.
QStringList AnsweredBoxButtons()
{
    ModalWatchdog dog;
    MsgRecorder rec;
    QStringList shown;
    rec.whileOpen = [&](QMessageBox* box) {
        shown = ButtonTexts(box);
        box->button(QMessageBox::Ok)->click();
    };
    const bool answered = MsgBoxEx(kDeleted, QStringLiteral("提示"), MsgKind::Information) == MsgAnswer::Ok;
    return answered && !dog.fired ? shown : QStringList();
}

int Accounts(const QString& id)
{
    if (!OpenConn() || !OpenRs(QStringLiteral("SELECT COUNT(*) FROM user_info WHERE UserID = ?"), {id})
        || !Rs().moveFirst())
        return -1;
    return Rs().value(0).toInt();
}

// Collects the warnings of the category lumidex.ui while it lives; every
// message still goes on to the handler before it.
class UiWarnings {
public:
    UiWarnings()
    {
        s_self = this;
        m_previous = qInstallMessageHandler(&UiWarnings::handle);
    }
    ~UiWarnings()
    {
        qInstallMessageHandler(m_previous);
        s_self = nullptr;
    }
    QStringList warnings;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (s_self && type == QtWarningMsg && qstrcmp(context.category, "lumidex.ui") == 0) s_self->warnings << text;
        if (s_self && s_self->m_previous) s_self->m_previous(type, context, text);
    }
    static inline UiWarnings* s_self = nullptr;
    QtMessageHandler m_previous = nullptr;
};

}  // namespace

Q_DECLARE_METATYPE(MsgKind)

class TestQtWords : public QObject {
    Q_OBJECT
    QTemporaryDir home_;
    QLocale system_;

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        UseUserListHome(home_, "tst_qtwords");
        // A system in English: Qt's words are Chinese all the same.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        system_ = QLocale();
        SetupApplication(*qApp);
        RegisterAllWindows();
    }
    void init() { SetScreenOverride(QSize(1024, 768)); }
    void cleanup() { CloseWindowsAndConnection(); }

    // Numbers and dates keep the system's language.
    void localeStays() { QCOMPARE(QLocale(), system_); }

    // Every kind of box: a question asks 是 or 否, with Y and N as their
    // keyboard letters; every other box has one button, 确定.
    void boxButtons_data()
    {
        QTest::addColumn<MsgKind>("kind");
        QTest::addColumn<QStringList>("buttons");
        const QStringList ok{"确定"};
        QTest::newRow("plain") << MsgKind::Plain << ok;
        QTest::newRow("information") << MsgKind::Information << ok;
        QTest::newRow("warning") << MsgKind::Warning << ok;
        QTest::newRow("critical") << MsgKind::Critical << ok;
        QTest::newRow("question") << MsgKind::Question << QStringList{"否(&N)", "是(&Y)"};
    }
    void boxButtons()
    {
        QFETCH(MsgKind, kind);
        QFETCH(QStringList, buttons);
        ModalWatchdog dog;
        MsgRecorder rec;
        QStringList shown;
        rec.whileOpen = [&](QMessageBox* box) {
            shown = ButtonTexts(box);
            box->reject();
        };
        MsgBoxEx(QStringLiteral("你输入的权值有误！权值相加应等于1！"), QStringLiteral("提示"), kind);
        QVERIFY(!dog.fired);
        QCOMPARE(shown, buttons);
    }

    // The user list's delete question is answered from the keyboard: Enter
    // answers the default, 是, and each button's letter answers it, alone or
    // with Alt. 是 deletes the account and says so in a box with 确定.
    void deleteQuestionKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true;
        QTest::newRow("Y") << int(Qt::Key_Y) << Qt::KeyboardModifiers() << true;
        QTest::newRow("Alt+Y") << int(Qt::Key_Y) << Qt::KeyboardModifiers(Qt::AltModifier) << true;
        QTest::newRow("N") << int(Qt::Key_N) << Qt::KeyboardModifiers() << false;
        QTest::newRow("Alt+N") << int(Qt::Key_N) << Qt::KeyboardModifiers(Qt::AltModifier) << false;
    }
    void deleteQuestionKeys()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, deleted);
        FrmInfoList* w = OpenUserList();
        QVERIFY(w);
        QCOMPARE(Accounts(kUserListAccount), 1);
        w->TxtID->setText(kUserListAccount);
        ModalWatchdog dog;
        MsgRecorder rec;
        QStringList question;
        QStringList after;
        rec.whileOpen = [&](QMessageBox* box) {
            if (rec.records.size() > 1) {
                after = ButtonTexts(box);
                return box->button(QMessageBox::Ok)->click();
            }
            question = ButtonTexts(box);
            Shot(box, "delete_question");
            QVERIFY(Activate(box));
            QWidget* focus = box->focusWidget() ? box->focusWidget() : box;
            QTest::keyClick(focus, Qt::Key(key), modifiers);
        };
        w->CmdDelect->click();
        QVERIFY(!dog.fired);
        QCOMPARE(question, (QStringList{"否(&N)", "是(&Y)"}));
        QCOMPARE(rec.records[0].text, kQuestion);
        QCOMPARE(rec.records[0].title, QStringLiteral("删除数据"));
        QCOMPARE(Accounts(kUserListAccount), deleted ? 0 : 1);
        QCOMPARE(rec.texts(), deleted ? (QStringList{kQuestion, kDeleted}) : QStringList{kQuestion});
        if (deleted) QCOMPARE(after, QStringList{"确定"});
    }

    // A text box's own menu offers 复制 and 粘贴, and no English entry.
    void textBoxMenu()
    {
        FrmInfoList* w = OpenUserList();
        QVERIFY(w);
        QLineEdit* box = w->TxtName;
        box->setText(QStringLiteral("张三"));
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        const QPoint at = box->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
        QApplication::sendEvent(box, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QVERIFY(Exposed(menu));
        QStringList entries;
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) entries << Readable(a->text());
        Shot(menu, "text_box_menu");
        menu->close();
        QVERIFY2(entries.contains("复制") && entries.contains("粘贴"), qPrintable(entries.join(" | ")));
        QVERIFY2(EnglishIn(entries).isEmpty(), qPrintable(EnglishIn(entries).join(" | ")));
    }

    // The user list's print button: the export's print preview, and the save
    // dialog its "另存为…" opens (Qt's own dialog on every desktop), show no
    // English word; in the save dialog's type column a folder is a 文件夹
    // (a word Qt's own catalogue lacks).
    void exportDialogs()
    {
        FrmInfoList* w = OpenUserList();
        QVERIFY(w);
        QTemporaryDir place;
        QVERIFY(place.isValid());
        const QString folder = place.filePath(QStringLiteral("班级"));
        QVERIFY(QDir().mkpath(folder));
        ModalWatchdog dog;
        QStringList preview;
        QStringList files;
        QString folderType;
        bool qtsOwn = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* f = qobject_cast<QFileDialog*>(modal); f && files.isEmpty() && f->isVisible()) {
                // The dialog's own model, shown in detail: its type column
                // is filled by Qt's file information thread, so it is read
                // once that has looked at the folder.
                auto* model = f->findChild<QFileSystemModel*>();
                if (!model) {
                    files = TextsOf(f);
                    return f->reject();
                }
                if (f->directory() != QDir(place.path())) {
                    f->setViewMode(QFileDialog::Detail);
                    f->setDirectory(place.path());
                    return;
                }
                const QModelIndex at = model->index(folder);
                folderType = at.siblingAtColumn(2).data().toString();
                if (folderType.isEmpty()) return;
                files = TextsOf(f);
                qtsOwn = f->testOption(QFileDialog::DontUseNativeDialog);
                Shot(f, "export_save_dialog");
                f->reject();
            } else if (auto* p = qobject_cast<QPrintPreviewDialog*>(modal); p && p->isVisible()) {
                if (preview.isEmpty()) {
                    preview = TextsOf(p);
                    Shot(p, "export_preview");
                    QAction* save = p->findChild<QAction*>("SaveAs");
                    if (save && save->isEnabled()) QTimer::singleShot(0, save, &QAction::trigger);
                } else if (!files.isEmpty()) {
                    p->reject();
                }
            }
        });
        poll.start(50);
        w->cmdBaobiao->click();
        poll.stop();
        QVERIFY(!dog.fired);
        QVERIFY(!preview.isEmpty());
        QVERIFY(!files.isEmpty());
        QVERIFY(qtsOwn);
        QCOMPARE(folderType, QStringLiteral("文件夹"));
        QVERIFY2(EnglishIn(preview).isEmpty(), qPrintable(EnglishIn(preview).join(" | ")));
        QVERIFY2(EnglishIn(files).isEmpty(), qPrintable(EnglishIn(files).join(" | ")));
    }

    // Pointed at a folder without Qt's catalogue, the set-up does the rest
    // of its work and writes one warning that names the missing file; boxes
    // still show and answer, with Qt's words untranslated.
    void missingCatalogueGoesOn()
    {
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        const auto restore = qScopeGuard([] { SetupApplication(*qApp); });
        QFont big = qApp->font();
        big.setPointSize(20);
        qApp->setFont(big);
        qApp->setWindowIcon(QIcon());
        QStringList warnings;
        {
            UiWarnings ui;
            SetupApplication(*qApp, empty.path());
            warnings = ui.warnings;
        }
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings[0].contains(QDir(empty.path()).filePath("qtbase_zh_CN.qm")), qPrintable(warnings[0]));
        QVERIFY2(warnings[0].contains("qt6-translations-l10n"), qPrintable(warnings[0]));
        QCOMPARE(qApp->font().pointSize(), 9);
        QVERIFY(!qApp->windowIcon().isNull());

        const QStringList shown = AnsweredBoxButtons();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0] != QStringLiteral("确定"));
    }

    // The program's catalogue of the words Qt's lacks cannot be read: the
    // set-up writes one warning that names the file and why, installs Qt's
    // own catalogue all the same, and the program starts; the file dialog's
    // folders are then of the type "Folder".
    void qtWordsUnloadableGoesOn_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("cause");
        QTest::newRow("no such file") << "missing" << "no such file";
        QTest::newRow("a folder in its place") << "folder" << "not a file";
        QTest::newRow("an empty file") << "empty" << "not a catalogue";
        QTest::newRow("a file of other bytes") << "garbage" << "not a catalogue";
    }
    void qtWordsUnloadableGoesOn()
    {
        QFETCH(QString, how);
        QFETCH(QString, cause);
        QTemporaryDir place;
        QVERIFY(place.isValid());
        const QString file = place.filePath(QStringLiteral("qtwords_zh_CN.qm"));
        if (how == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(file));
        } else if (how != QLatin1String("missing")) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            if (how == QLatin1String("garbage")) f.write("Folder=文件夹\n");
        }
        const auto restore = qScopeGuard([] { SetupApplication(*qApp); });
        QStringList warnings;
        {
            UiWarnings ui;
            SetupApplication(*qApp, QtTranslationsFolder(), file);
            warnings = ui.warnings;
        }
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings[0].contains(file) && warnings[0].contains(cause), qPrintable(warnings[0]));
        QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"),
                 QStringLiteral("Folder"));
        // Qt's own catalogue is there: a box answers 确定.
        QCOMPARE(AnsweredBoxButtons(), QStringList{"确定"});
        // The program starts: its start window comes up.
        ShowStartWindow();
        QWidget* menu = LoadedForm(QStringLiteral("Frmxdsy"));
        QVERIFY(menu);
        QVERIFY(Exposed(menu));
        menu->close();
    }
};

QTEST_MAIN(TestQtWords)
#include "tst_qtwords.moc"
