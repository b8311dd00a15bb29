#pragma once
// Helpers shared by the GUI tests.
#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <cmath>

#include "shell/numbers.h"
#include "shell/ui/forms.h"
#include "shell/ui/numbershow.h"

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

// Whether a line edit shows the text whole within the room its style gives it.
inline bool ShowsWhole(const QLineEdit* e, const QString& text)
{
    return QFontMetricsF(e->font()).horizontalAdvance(text) <= TextRoom(e);
}

// Whether a label's or box's text fits its width by the metrics of its own type.
inline bool TextFits(const QLabel* l)
{
    return QFontMetricsF(l->font()).horizontalAdvance(l->text()) <= l->contentsRect().width();
}
inline bool TextFits(const QLineEdit* e) { return ShowsWhole(e, e->text()); }

// Whether the shown text stands for the number whose whole text is given: the
// whole text itself, or a visibly shortened one ("…") with the whole text as
// its tool tip that keeps the sign, the order of magnitude and any exponent.
inline bool ShownFaithfully(const QString& shown, const QString& toolTip, const QString& whole)
{
    if (shown.trimmed() == whole.trimmed()) return true;
    const qsizetype at = shown.indexOf(QChar(0x2026));
    if (at < 0 || toolTip != whole.trimmed()) return false;
    const qsizetype e = whole.indexOf(u'E');
    if (e >= 0 && !shown.endsWith(whole.mid(e))) return false;
    const double part = NumericValue(QString(shown).remove(at, 1));
    const double all = NumericValue(whole);
    if (!std::isfinite(all) || all == 0) return std::signbit(part) == std::signbit(all);
    const double ratio = part / all;
    return ratio > 0.1 && ratio <= 1 + 1e-12;
}
