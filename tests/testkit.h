#pragma once
// Helpers shared by the GUI tests.
#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QWidget>

#include "shell/ui/forms.h"

// The control of a window by its specified name: Find<QLineEdit>(w, "Text2", 3).
template <class T>
T* Find(QObject* window, const QString& name, int index = -1)
{
    T* c = window->findChild<T*>(ControlName(name, index));
    if (!c) qWarning("no control %s", qPrintable(ControlName(name, index)));
    return c;
}

// Lets queued events and deferred deletes run.
inline void Settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Saves a window's picture when LUMIDEX_SHOTS names a folder (for looking at it).
inline void Shot(QWidget* w, const QString& name)
{
    QByteArray dir = qgetenv("LUMIDEX_SHOTS");
    if (dir.isEmpty() || !w) return;
    QCoreApplication::processEvents();
    w->grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

// Types a line feed (Ctrl+J, key code 10) into a widget.
inline void LineFeed(QWidget* w)
{
    QKeyEvent lf(QEvent::KeyPress, Qt::Key_J, Qt::ControlModifier, QStringLiteral("\n"));
    QApplication::sendEvent(w, &lf);
}

// The PostgreSQL server that scripts/services.sh starts for the tests: set
// when its LUMIDEX_TEST_PG_* variables are.
inline bool HaveTestPg()
{
    return !qEnvironmentVariable("LUMIDEX_TEST_PG_HOST").isEmpty()
           && !qEnvironmentVariable("LUMIDEX_TEST_PG_PORT").isEmpty();
}

// Creates a test program's own database on that server unless it exists, so
// parallel test programs never share tables; false when the server cannot be
// reached or refuses.
inline bool EnsureTestPgDatabase(const QString& name)
{
    const QString conn = QStringLiteral("testkit_pg_admin");
    bool ok = false;
    {
        QSqlDatabase admin = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), conn);
        admin.setHostName(qEnvironmentVariable("LUMIDEX_TEST_PG_HOST"));
        admin.setPort(qEnvironmentVariable("LUMIDEX_TEST_PG_PORT").toInt());
        admin.setDatabaseName(qEnvironmentVariable("LUMIDEX_TEST_PG_DB"));
        admin.setUserName(qEnvironmentVariable("LUMIDEX_TEST_PG_USER"));
        admin.setPassword(qEnvironmentVariable("LUMIDEX_TEST_PG_PASSWORD"));
        if (admin.open()) {
            QSqlQuery q(admin);
            ok = q.prepare(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"));
            q.addBindValue(name);
            ok = ok && q.exec();
            if (ok && !q.next()) ok = q.exec(QStringLiteral("CREATE DATABASE ") + name);
        }
        admin.close();
    }
    QSqlDatabase::removeDatabase(conn);
    return ok;
}

// Whether a line edit shows the text whole: it fits inside the frame and the
// two-pixel margins the line edit keeps on each side.
inline bool ShowsWhole(QLineEdit* e, const QString& text)
{
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->rect();
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
    const int room = r.width() - e->textMargins().left() - e->textMargins().right() - 4;
    return e->fontMetrics().horizontalAdvance(text) <= room;
}
