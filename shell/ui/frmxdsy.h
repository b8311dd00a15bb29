#pragma once
// The main menu: the window the program starts on.
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <future>

class QLabel;
class QPushButton;

class Frmxdsy : public QWidget {
    Q_OBJECT
public:
    explicit Frmxdsy(QWidget* parent = nullptr);
    ~Frmxdsy() override;

    static constexpr int kButtons = 10;
    QPushButton* Command1[kButtons];
    QLabel* Label1;

    // The form name of the window that button `index` opens.
    static QString TargetForm(int index);
    // Size of the artwork as last drawn (it follows the client area).
    QSize artworkSize() const { return m_art.size(); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Command1_Click(int index);
    void Label1_Click();

    QPixmap m_art;
    // The artwork begun for the size the window was given at load.
    std::future<QImage> m_pendingArt;
    QSize m_pendingSize;
};

// Opens a menu target: the registered window of that name, or, while its
// experiment is not part of the program yet, a plain stand-in sheet with that
// name and caption (one per name, built fresh after it was closed).
QWidget* OpenMenuWindow(const QString& formName, const QString& caption);
