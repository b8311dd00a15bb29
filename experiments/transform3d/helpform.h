#pragma once
// How to use the 3D lab.
#include <QWidget>

class QTextBrowser;

class helpform : public QWidget {
    Q_OBJECT
public:
    explicit helpform(QWidget* parent = nullptr);
    QTextBrowser* OLE1 = nullptr;
};
