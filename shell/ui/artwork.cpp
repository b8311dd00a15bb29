#include "shell/ui/artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStringList>

QString ExperimentTitle(int index)
{
    static const QStringList titles = {
        QStringLiteral("平面图形面积的研究"), QStringLiteral("希尔密码"),
        QStringLiteral("线性方程组的应用"), QStringLiteral("平面图形变换"),
        QStringLiteral("马尔可夫链"), QStringLiteral("离散动力系统"),
        QStringLiteral("矩阵在计算机图形学中的应用"), QStringLiteral("二次曲线几何性质的研究"),
        QStringLiteral("空间立体体积的研究"), QStringLiteral("三维图形变换")};
    return index >= 0 && index < titles.size() ? titles[index] : QString();
}

static QPixmap filled(const QSize& size, const QColor& a, const QColor& b)
{
    QPixmap pm(size.expandedTo(QSize(1, 1)));
    QPainter p(&pm);
    QLinearGradient g(0, 0, 0, pm.height());
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    p.fillRect(pm.rect(), g);
    return pm;
}

QPixmap MenuArtwork(const QSize& size) { return filled(size, QColor(30, 60, 120), QColor(120, 160, 220)); }

QPixmap ButtonFace(int index, const QSize& size)
{
    QPixmap pm = filled(size, QColor(240, 240, 240), QColor(200, 200, 200));
    QPainter p(&pm);
    p.drawText(pm.rect(), Qt::AlignCenter, ExperimentTitle(index));
    return pm;
}

QIcon WindowIcon() { return QIcon(filled(QSize(32, 32), QColor(30, 60, 120), QColor(120, 160, 220))); }

QPixmap HeaderBarPicture(const QSize& size) { return filled(size, QColor(70, 110, 170), QColor(40, 70, 130)); }

QPixmap CoverArtwork(const QSize& size) { return filled(size, QColor(200, 220, 245), QColor(150, 180, 230)); }
