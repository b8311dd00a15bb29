#pragma once
// Every message box of the program goes through here, so tests can record
// them instead of blocking on a modal loop.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

enum class MsgKind { Plain, Information, Question, Warning, Critical };
enum class MsgAnswer { Ok, Yes, No, Cancel };

struct MsgRecord {
    QString text;
    QString title;
    MsgKind kind;
};

// A plain OK box: title "Lumidex", no icon.
void MsgBox(const QString& text, QWidget* parent = nullptr);
// A box with its own title and kind; Question boxes ask yes/no.
MsgAnswer MsgBoxEx(const QString& text, const QString& title, MsgKind kind, QWidget* parent = nullptr);

QString ApplicationTitle();

// Test seam: while a MsgRecorder lives, boxes are recorded and answered with
// `answer` instead of being shown.
class MsgRecorder {
public:
    explicit MsgRecorder(MsgAnswer answer = MsgAnswer::Ok);
    ~MsgRecorder();
    MsgRecorder(const MsgRecorder&) = delete;
    MsgRecorder& operator=(const MsgRecorder&) = delete;

    QList<MsgRecord> records;
    MsgAnswer answer;
    QStringList texts() const;
    QString last() const { return records.isEmpty() ? QString() : records.last().text; }
    void clear() { records.clear(); }
};
