#include "shell/ui/msgbox.h"

#include <QMessageBox>

namespace {
MsgRecorder* g_recorder = nullptr;
}

QString ApplicationTitle() { return QStringLiteral("Lumidex"); }

MsgRecorder::MsgRecorder(MsgAnswer a) : answer(a) { g_recorder = this; }
MsgRecorder::~MsgRecorder()
{
    if (g_recorder == this) g_recorder = nullptr;
}
QStringList MsgRecorder::texts() const
{
    QStringList out;
    for (const auto& r : records) out << r.text;
    return out;
}

MsgAnswer MsgBoxEx(const QString& text, const QString& title, MsgKind kind, QWidget* parent)
{
    if (g_recorder) {
        g_recorder->records.append({text, title, kind});
        return g_recorder->answer;
    }
    QMessageBox box(parent);
    box.setWindowTitle(title.isEmpty() ? ApplicationTitle() : title);
    box.setText(text);
    switch (kind) {
    case MsgKind::Plain: box.setIcon(QMessageBox::NoIcon); break;
    case MsgKind::Information: box.setIcon(QMessageBox::Information); break;
    case MsgKind::Question: box.setIcon(QMessageBox::Question); break;
    case MsgKind::Warning: box.setIcon(QMessageBox::Warning); break;
    case MsgKind::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    if (kind == MsgKind::Question) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    int r = box.exec();
    if (r == QMessageBox::Yes) return MsgAnswer::Yes;
    if (r == QMessageBox::No) return MsgAnswer::No;
    return MsgAnswer::Ok;
}

void MsgBox(const QString& text, QWidget* parent)
{
    MsgBoxEx(text, ApplicationTitle(), MsgKind::Plain, parent);
}
