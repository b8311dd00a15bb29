// The volume task sheet driven as a student would: generate, type, submit,
// read the score and colours; the OpenGL pictures, the drag and the vertex pick.
#include <QtTest>

#include "controls/helpbox.h"
#include "experiments/volume/frmtj.h"
#include "shell/maths/numbers.h"
#include "shell/session.h"
#include "shell/twips.h"
#include "shell/ui/glut.h"
#include "shell/ui/glpicture.h"
#include "shell/ui/msgbox.h"
#include "experiments/volume/frms9shiyanqu.h"
#include "support_volume.h"
#include "testkit.h"

#include <QLineEdit>
#include <QMatrix4x4>
#include <QPushButton>

using namespace volume;

namespace {

const QColor kGreen(0, 255, 0), kYellowGreen(204, 255, 0), kRed(255, 0, 0);

QString Text(double x) { return QString::number(x, 'f', 6); }
QString ApexText(const Vec3& a, double dz = 0)
{
    return QStringLiteral("(%1,%2,%3)").arg(Text(a[0]), Text(a[1]), Text(a[2] + dz));
}

// Where a vertex of picture i appears, in the picture's pixels (y down).
QPointF Project(SolidView* v, const Vec3& p, float lift, float scale)
{
    const double w = v->width(), h = v->height();
    QMatrix4x4 m;
    m.ortho(float(-10 * w / h), float(10 * w / h), -10, 10, -900, 900);
    m.lookAt({90, 90, 90}, {0, 0, 0}, {0, 1, 0});
    m.translate(0, lift, 0);
    m.scale(scale);
    const QVector3D n = m.map(QVector3D(float(p[0]), float(p[1]), float(p[2])));
    return {(n.x() + 1) / 2 * w, (1 - n.y()) / 2 * h};
}

}  // namespace

class TstFrmtj : public QObject {
    Q_OBJECT

    Frmtj* open()
    {
        return OpenForm<Frmtj>();
    }
    Frmtj* generated()
    {
        auto* w = open();
        ScriptedRandom s({0.0});
        w->cmdCreate->click();
        return w;
    }
    void typeAll(Frmtj* w, double off, double apexOff)
    {
        const SheetData& d = Sheet();
        w->txtAnswer2->setText(Text(d.Ans[2] + off));
        w->txtAnswer3->setText(Text(d.Ans[3] + off));
        w->txtT4->setText(ApexText(d.B2[6], apexOff));
        w->txtAnswer4->setText(Text(d.Ans[4] + off));
        w->txtAnswer5->setText(Text(d.Ans[5] + off));
    }

private slots:
    void init() { SheetTestInit(QStringLiteral("张三"), QStringLiteral("数学1班")); }
    void cleanup() { CloseForms<Frmtj>(); }

    void loaded()
    {
        auto* w = open();
        QCOMPARE(w->objectName(), QStringLiteral("Frmtj"));
        QCOMPARE(w->windowTitle(), QStringLiteral("空间立体体积的研究"));
        QVERIFY(w->Picture2->isVisible());
        QVERIFY(w->cmdCreate->isEnabled());
        QVERIFY(!w->cmdTijiao->isEnabled());
        QVERIFY(!w->cmdShiyanqu->isEnabled());
        QCOMPARE(BackColor(w->cmdCreate), HeaderButtonColor());
        QCOMPARE(w->LblName->text(), QStringLiteral("张三"));
        QCOMPARE(w->LblClass->text(), QStringLiteral("数学1班"));
        QVERIFY(!w->Timer1->isActive());
        QCOMPARE(w->Timer1->interval(), 500);
        QVERIFY(w->HelpBox1->Text().startsWith(QStringLiteral("★鼠标左键单击并拖动可以旋转立体\r\n\r\n★鼠标移动")));
        QCOMPARE(w->HelpBox1->Text().count(QStringLiteral("\r\n\r\n")), 5);
        QCOMPARE(w->HelpBox1->Title(), QStringLiteral("帮助"));
        for (const char* n : {"Pictimu(0)", "Pictimu(3)", "OLE1", "OLE5", "txtT4", "lblT5Vtx", "HelpBox1", "VScroll1"})
            QVERIFY2(w->findChild<QWidget*>(QLatin1String(n)), n);
        Shot(w, "volume-cover");
    }

    void generateFillsLabelsAndAnswers()
    {
        auto* w = open();
        StartTime.clear();
        w->txtAnswer2->setText(QStringLiteral("9"));
        SetBackColor(w->txtAnswer2, kRed);
        w->lblScore->setText(QStringLiteral(" 42"));
        {
            ScriptedRandom s({0.0});
            w->cmdCreate->click();
            // 12 draws for each of the first three solids, 5 + 3 for the last.
            QCOMPARE(s.drawn(), 12 * 3 + 8);
        }
        QVERIFY(StartTime.isEmpty());
        QVERIFY(!w->Picture2->isVisible());
        QVERIFY(!w->cmdCreate->isEnabled());
        QVERIFY(w->cmdTijiao->isEnabled() && w->cmdShiyanqu->isEnabled());
        QVERIFY(w->txtAnswer2->text().isEmpty());
        QCOMPARE(BackColor(w->txtAnswer2), QColor(Qt::white));
        QCOMPARE(w->lblScore->text(), QStringLiteral(" 42"));  // the old score stays until a submit
        QCOMPARE(w->lblT3[1]->text(), QStringLiteral("(15,0,0),"));
        QCOMPARE(w->lblT3[3]->text(), QStringLiteral("(8.1,10.6,6.8),"));
        QCOMPARE(w->lblT5Vtx->text(), QStringLiteral("( 0, 40, 0)"));
        QVERIFY(std::fabs(Sheet().Ans[3] - 2337.3 / 6) < 1e-9);
        QVERIFY(std::fabs(Sheet().Ans[2] - 2337.3) < 1e-9);
        // Rows read as one list; the second row starts 200 twips under the first.
        for (QLabel* const* row : {w->lblT2, w->lblT5}) {
            for (int k : {1, 2, 3, 5, 6, 7}) {
                QCOMPARE(row[k]->x(), row[k - 1]->x() + row[k - 1]->width());
                QCOMPARE(row[k]->y(), row[k < 4 ? 0 : 4]->y());
                QVERIFY(row[k]->isVisible());
            }
            QCOMPARE(row[4]->x(), row[0]->x());
            QCOMPARE(row[4]->y(), row[0]->y() + row[0]->height() + Tw(200));
        }
        QCOMPARE(w->lblT4[3]->x(), w->lblT4[0]->x());
        QVERIFY(w->lblT4[3]->y() > w->lblT4[0]->y());
        // The labels stay clear of the text boxes and documents below them.
        QVERIFY(w->lblT2[4]->geometry().bottom() < w->txtAnswer2->y());
        QVERIFY(w->lblT4[3]->geometry().bottom() < w->txtT4->y());
    }

    void submit_data()
    {
        QTest::addColumn<double>("off");
        QTest::addColumn<double>("apexOff");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("all right") << 0.0 << 0.0 << " 100" << kGreen;
        QTest::newRow("all within 1") << 0.5 << 0.5 << " 51" << kYellowGreen;
        QTest::newRow("all wrong") << 3.0 << 3.0 << " 0" << kRed;
    }
    void submit()
    {
        QFETCH(double, off);
        QFETCH(double, apexOff);
        QFETCH(QString, score);
        QFETCH(QColor, colour);
        auto* w = generated();
        typeAll(w, off, apexOff);
        w->cmdTijiao->click();
        QCOMPARE(w->lblScore->text(), score);
        for (QLineEdit* t : {w->txtAnswer2, w->txtAnswer3, w->txtT4, w->txtAnswer4, w->txtAnswer5})
            QCOMPARE(BackColor(t), colour);
        QVERIFY(w->cmdCreate->isEnabled());
        QVERIFY(!w->cmdTijiao->isEnabled());
        Shot(w, "volume-marked-" + QString(QTest::currentDataTag()).replace(' ', '-'));
    }

    // Task 5 on the sheet of seed 1000's draws, whose shown top face splits
    // two ways into solids 0.57 apart: either reading, worked here in exact
    // fractions from the labels and typed to four decimals, is right.
    void itemFiveEitherSplit_data()
    {
        QTest::addColumn<bool>("split57");   // the reading typed: top face split along 5-7, else 4-6
        QTest::addColumn<QString>("offset");  // exact, added to it
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("score");
        QTest::newRow("split 4-6") << false << "0" << kGreen << " 30";
        QTest::newRow("split 5-7") << true << "0" << kGreen << " 30";
        QTest::newRow("split 5-7 less 0.5: 1.07 from 4-6") << true << "-1/2" << kYellowGreen << " 15";
        QTest::newRow("split 5-7 less 1.1: 1.67 from 4-6") << true << "-11/10" << kRed << " 0";
    }
    void itemFiveEitherSplit()
    {
        QFETCH(bool, split57);
        QFETCH(QString, offset);
        QFETCH(QColor, colour);
        QFETCH(QString, score);
        auto* w = open();
        SeedRandom(1000);
        std::vector<double> draws(400);
        for (double& r : draws) r = Random();
        {
            ScriptedRandom s(draws);
            w->cmdCreate->click();
            QVERIFY(s.drawn() <= int(draws.size()));  // the seed's own draws, none repeated
        }
        std::array<Exact3, 9> v;
        for (int k = 0; k < 8; ++k) v[k] = ShownPoint(w->lblT5[k]->text());
        v[8] = ShownPoint(w->lblT5Vtx->text());
        QVERIFY(ShownFrustumVolume(v, false) != ShownFrustumVolume(v, true));
        w->txtAnswer5->setText(DecimalText(ShownFrustumVolume(v, split57) + mpq_class(offset.toStdString()), 4));
        w->cmdTijiao->click();
        QCOMPARE(BackColor(w->txtAnswer5), colour);
        QCOMPARE(w->lblScore->text(), score);
    }

    void fullWidthApexIsRefused()
    {
        auto* w = generated();
        typeAll(w, 0, 0);
        w->txtT4->setText(QStringLiteral("（1,2,3）"));
        w->lblScore->setText(QStringLiteral(" 7"));
        MsgRecorder rec;
        w->cmdTijiao->click();
        QCOMPARE(rec.records.size(), 1);
        QCOMPARE(rec.records[0].text, QStringLiteral("输入格式错误，请检查是否是在英文状态下输入！"));
        QCOMPARE(rec.records[0].title, QStringLiteral("提示"));
        QCOMPARE(w->lblScore->text(), QStringLiteral(" 7"));
        QCOMPARE(BackColor(w->txtAnswer2), QColor(Qt::white));
        QVERIFY(w->cmdTijiao->isEnabled());
        QVERIFY(!w->cmdCreate->isEnabled());
    }

    void scrollingAndTheLabButton()
    {
        auto* w = generated();
        w->VScroll1->setValue(1000);
        QCOMPARE(w->Frame1->y(), -1000);
        QCOMPARE(w->VScroll1->maximum(), 2750);
        QCOMPARE(w->VScroll1->pageStep(), 40);
        // The wheel is armed by the focus the click gives the bar, and only
        // an active window has focus to give.
        QVERIFY(Activate(w));
        QTest::mouseClick(w->Frame1, Qt::LeftButton, {}, QPoint(5, 1100));
        QTRY_VERIFY_WITH_TIMEOUT(w->VScroll1->armed(), kSlowMs);
        w->cmdShiyanqu->click();
        QVERIFY(LoadedForm(QStringLiteral("frmS9shiyanqu")));
        LoadedForm(QStringLiteral("frmS9shiyanqu"))->close();
    }

    // The box stays in the corner. Open, it keeps its designed size where
    // the sheet is laid out for the screen; on a smaller screen it keeps
    // clear of the pictures that scroll beneath it, its hints still whole.
    void helpBoxStaysInTheCorner_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("960x540") << QSize(960, 540);
    }
    void helpBoxStaysInTheCorner()
    {
        QFETCH(QSize, screen);
        SetScreenOverride(screen);
        auto* w = open();
        HelpBox* box = w->HelpBox1;
        auto corner = [&] {
            QCOMPARE(box->geometry().right() + 1, w->VScroll1->x());
            QCOMPARE(box->geometry().bottom() + 1, w->height());
        };
        auto opened = [&] {
            QCOMPARE(box->height(), Tw(3495));
            QWidget* picture = Find<QWidget>(w, QStringLiteral("Pictimu"), 0);
            const int pictureRight = picture->mapTo(w, QPoint(picture->width(), 0)).x();
            if (screen.width() >= 1024) {
                QCOMPARE(box->width(), Tw(4695));
            } else {
                QVERIFY2(box->x() >= pictureRight, qPrintable(QStringLiteral("box at %1, pictures to %2").arg(box->x()).arg(pictureRight)));
                QLabel* text = box->lblText();
                QVERIFY(text->heightForWidth(text->width()) <= text->height());
            }
        };
        corner();
        opened();
        box->FlatButton1_Click();
        QCOMPARE(box->width(), Tw(1575));
        corner();
        Shot(w, "volume-help-collapsed-" + QString(QTest::currentDataTag()));
        box->FlatButton1_Click();
        corner();
        opened();
        Shot(w, "volume-help-open-" + QString(QTest::currentDataTag()));
        w->resize(w->width() - 100, w->height() - 50);
        corner();
    }

    void picturesRender()
    {
        auto* w = generated();
        for (int i = 0; i < 4; ++i) {
            w->VScroll1->setValue(std::min(2750, std::max(0, w->Pictimu[i]->y() - 120)));
            const QImage img = GlFrame(w->Pictimu[i]);
            QVERIFY(!img.isNull());
            // Axes and solid: a good share of the picture is not background.
            QVERIFY2(NonBackground(img) > img.width() * img.height() / 50, qPrintable(QString::number(i)));
            if (i == 0) Shot(w, "volume-page-top");
            if (i == 3) Shot(w, "volume-page-bottom");
        }
    }

    void dragTurnsOnePicture()
    {
        auto* w = generated();
        SolidView* v = w->Pictimu[0];
        w->VScroll1->setValue(v->y() - 120);
        QTest::mousePress(v, Qt::LeftButton, {}, QPoint(100, 100));
        QMouseEvent move(QEvent::MouseMove, QPointF(130, 110), v->mapToGlobal(QPointF(130, 110)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v, &move);
        QCOMPARE(Sheet().RotY[0], 30.f);
        QCOMPARE(Sheet().RotX[0], 10.f);
        QCOMPARE(Sheet().RotY[1], 0.f);
        // Left and right held together do not turn the picture.
        QMouseEvent both(QEvent::MouseMove, QPointF(150, 130), v->mapToGlobal(QPointF(150, 130)), Qt::NoButton,
                         Qt::LeftButton | Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(v, &both);
        QCOMPARE(Sheet().RotY[0], 30.f);
        QCOMPARE(Sheet().RotX[0], 10.f);
        QTest::mouseRelease(v, Qt::LeftButton, {}, QPoint(130, 110));
        // A generate starts every picture from its first view again.
        w->cmdTijiao->click();
        w->cmdCreate->click();
        QCOMPARE(Sheet().RotY[0], 0.f);
    }

    // The vertex nearest the eye is never hidden: hovering over it picks it.
    void hoverPicksAVertexAndBlinks()
    {
        auto* w = generated();
        SolidView* v = w->Pictimu[1];
        w->VScroll1->setValue(v->y() - 120);
        // The pick reads the view's depth, which needs its context: a first frame.
        QVERIFY(!GlFrame(v).isNull());
        const SheetData& d = Sheet();
        int best = 0;
        for (int k = 1; k < 4; ++k)
            if (d.A1[k][0] + d.A1[k][1] + d.A1[k][2] > d.A1[best][0] + d.A1[best][1] + d.A1[best][2]) best = k;
        const QPointF at = Project(v, d.A1[best], -2.5f, 0.5f);
        const auto p = v->PointUnder(int(std::lround(at.x())), int(std::lround(at.y())));
        QVERIFY(p.has_value());
        QCOMPARE(PickVertex(*p, d.A1.data(), 4), best);

        QMouseEvent move(QEvent::MouseMove, at, v->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(v, &move);
        QVERIFY(w->Timer1->isActive());
        QCOMPARE(Sheet().PickPic, 1);
        QCOMPARE(Sheet().PickVtx, best);
        // The timer itself blinks the label, red and blue in turn.
        QTRY_VERIFY_WITH_TIMEOUT(w->lblT3[best]->autoFillBackground(), kSlowMs);
        const bool phase = Sheet().blinkPhase;
        QCOMPARE(BackColor(w->lblT3[best]), phase ? QColor(255, 0, 0) : QColor(0, 0, 255));
        Shot(w, "volume-blink");
        w->Timer1_Timer();
        QCOMPARE(BackColor(w->lblT3[best]), phase ? QColor(0, 0, 255) : QColor(255, 0, 0));

        // Over the background nothing is near: the timer stops and the labels reset.
        QMouseEvent away(QEvent::MouseMove, QPointF(3, 3), v->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(v, &away);
        QVERIFY(!w->Timer1->isActive());
        QVERIFY(!w->lblT3[best]->autoFillBackground());
    }

    void layoutAtTwoScreens_data() { AddScreenSizes(); }
    void layoutAtTwoScreens()
    {
        QFETCH(QSize, screen);
        SetScreenOverride(screen);
        auto* w = generated();
        QCOMPARE(w->width(), screen.width());
        QVERIFY(w->height() <= screen.height());
        QVERIFY(w->Frame1->height() >= Tw(4 * ScreenHeightTw() + 7000) - 1);
        // The last answer box can be scrolled into view.
        w->VScroll1->setValue(2750);
        QVERIFY(w->txtAnswer5->mapTo(w, QPoint(0, w->txtAnswer5->height())).y() < w->height());
        const QString tag = QTest::currentDataTag();
        w->VScroll1->setValue(0);
        Shot(w, "volume-top-" + tag);
        for (int v : {600, 1150, 1650, 2200, 2750}) {
            w->VScroll1->setValue(v);
            Shot(w, QStringLiteral("volume-page-%1-%2").arg(tag).arg(v));
        }
    }

    // Without usable OpenGL the sheet says so once, shows empty pictures and
    // works on; its lab window says nothing more and keeps working too.
    void withoutOpenGL()
    {
        SetOpenGLProbeForTest([] { return false; });
        struct Back {
            ~Back() { SetOpenGLProbeForTest(nullptr); }
        } back;
        MsgRecorder rec;
        auto* w = open();
        // Told once the sheet is on screen, not while it is being built.
        QTRY_COMPARE_WITH_TIMEOUT(rec.texts(), QStringList{NoOpenGLText()}, kSlowMs);
        for (int i = 0; i < 4; ++i) {
            QVERIFY(!w->Pictimu[i]);
            QWidget* p = Find<QWidget>(w, QStringLiteral("Pictimu"), i);
            QVERIFY(p && !qobject_cast<GlPicture*>(p));
            QCOMPARE(p->size(), QSize(Tw(7455), Tw(4935)));
        }
        {
            ScriptedRandom s({0.0});
            w->cmdCreate->click();
        }
        QVERIFY(!w->lblT2[7]->text().isEmpty());
        w->VScroll1->setValue(Find<QWidget>(w, QStringLiteral("Pictimu"), 0)->y() - Tw(1500));
        Shot(w, "volume-sheet-without-opengl");
        typeAll(w, 0, 0);
        w->cmdTijiao->click();
        QCOMPARE(w->lblScore->text(), QStringLiteral(" 100"));
        w->cmdShiyanqu->click();
        auto* lab = qobject_cast<Frms9shiyanqu*>(LoadedForm(QStringLiteral("frmS9shiyanqu")));
        QVERIFY(lab);
        QVERIFY(!lab->Picture1);
        QVERIFY(Find<QWidget>(lab, QStringLiteral("Picture1")));
        lab->txtIn[0]->setText("1");
        lab->cmdDraw[0]->click();
        lab->cmdFangda->click();
        QVERIFY(Exposed(lab));
        Settle();
        QCOMPARE(rec.records.size(), 1);
        lab->close();
    }
};

QTEST_MAIN(TstFrmtj)
#include "tst_frmtj.moc"
