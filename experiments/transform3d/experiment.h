#pragma once
// Experiment 10's lab window: the unit cube mapped by a data matrix and
// transformed step by step, drawn with OpenGL in two pictures.
#include "experiments/transform3d/maths/t3d_lab.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QMouseEvent;
class T3dPicture;

class experiment : public QWidget {
    Q_OBJECT
public:
    explicit experiment(QWidget* parent = nullptr);

    QLineEdit* Text1[9] = {};
    QLineEdit* Text2[9] = {};
    QPushButton* generate = nullptr;
    QPushButton* change = nullptr;
    QPushButton* rotate = nullptr;
    QPushButton* nextstep = nullptr;
    QPushButton* initialize = nullptr;
    QPushButton* exchange = nullptr;
    QPushButton* enlarge = nullptr;
    QPushButton* reduce = nullptr;
    QPushButton* calculator = nullptr;
    QPushButton* help = nullptr;
    QLabel* label_oria = nullptr;
    QLabel* label_chaa = nullptr;
    QLabel* D = nullptr;
    QLabel* A = nullptr;
    QLabel* label_origin = nullptr;
    QLabel* label_change = nullptr;
    QLabel* label_help = nullptr;
    QWidget* OLE_bracket_l1 = nullptr;
    QWidget* OLE_bracket_r1 = nullptr;
    QWidget* OLE_bracket_l2 = nullptr;
    QWidget* OLE_bracket_r2 = nullptr;
    QWidget* shapel = nullptr;
    QWidget* shaper = nullptr;
    T3dPicture* picture_origin = nullptr;
    T3dPicture* picture_change = nullptr;

    // The lab's shared data.
    t3d::Mat3 data_array{}, change_array{}, chan_array_l{}, chan_array_r{}, chan_array_save{};
    t3d::Points now_point{}, new_point{}, origin_point{}, first_point{}, temp_point{};
    t3d::Camera camera;
    int zoom = 0;
    int drawn_zoom = 0;  // the zoom of the last "绘图", which "还原" returns to
    bool changed = false;
    bool change_enabled_save = false, nextstep_enabled_save = false, rotate_enabled_save = false;
    std::array<double, 9> data_old{}, data_new{};

    // Handlers.
    void generate_Click();
    void change_Click();
    void rotate_Click();
    void nextstep_Click();
    void initialize_Click();
    void exchange_Click();
    void enlarge_Click();
    void reduce_Click();
    void calculator_Click();
    void help_Click();

    // Operations the rotation dialog uses.
    void change_array_change();
    void nextstep_array_change();
    void key_enabled();
    void picture_change_visible();
    void p_c_close();
    void picture_origin_Paint();
    void picture_change_Paint();
    // Turns the camera and repaints both pictures.
    void seteyepoint(double dx, double dy);

    // The zoom steps are bounded so that coordinates stay finite.
    static constexpr int kZoomLimit = 60;

private:
    void Form_Load();
    void layout();
    void Text1_Change();
    void Text2_Change();
    void frameLeft();
    void frameRight();
    void mouseDown(T3dPicture* p, QMouseEvent* e);
    void mouseMove(QMouseEvent* e);
    void mouseUp(T3dPicture* p);
    void zoomBy(int step);
    void letter(const t3d::Mat3& steps);
    // The class of change_array: judged on the exact values typed in the
    // step grid while change_array is what was read from it, else (a
    // rotation) on its doubles.
    int changeClass() const;

    int mouse_x0 = 0, mouse_y0 = 0;
    // The step grid as last read, exactly, and the doubles it gave.
    std::optional<t3d::ExactMat9> m_typedStep;
    t3d::Mat3 m_typedStepAs{};
};
