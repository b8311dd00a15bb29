/*
 * Builds a fixed-size window filled by one text browser, whose HTML is read from the program's Qt
 * resources once, at construction.
 */
#include "experiments/transform3d/helpform.h"

#include "shell/twips.h"
#include "shell/ui/forms.h"
#include "shell/ui/sheetkit.h"

#include <QFile>
#include <QTextBrowser>

helpform::helpform(QWidget* parent) : QWidget(parent)
{
    SetUpWindow(this, QStringLiteral("helpform"), QStringLiteral("帮助"), {.font = std::nullopt, .pageColour = false});
    setFixedSize(Tw(11040), Tw(9240));
    OLE1 = new QTextBrowser(this);
    SetControlName(OLE1, QStringLiteral("OLE1"));
    OLE1->setFont(PageFont());
    QFile f(QStringLiteral(":/content/transform3d/help.html"));
    // If the resource can't be opened, the browser just stays empty; no message is shown.
    if (f.open(QIODevice::ReadOnly)) OLE1->setHtml(QString::fromUtf8(f.readAll()));
    SetGeometryTw(OLE1, 120, 120, 10695, 9015);
}
