#pragma once
// The four OpenGL pictures of the volume sheet and the data they show.
#include "experiments/volume/maths/volume_tasks.h"

#include "shell/ui/glpicture.h"

#include <optional>

namespace volume {

// What the sheet keeps between its loads: the solids as generated, their
// display copies, the expected answers and the state of the pictures.
struct SheetData {
    Pts<8> M{};   // parallelepiped
    Pts<4> N{};   // tetrahedron
    Pts<7> B2{};  // triangular frustum, 6 = apex
    Pts<9> B3{};  // quadrilateral frustum, 8 = apex
    Pts<8> A0{};
    Pts<4> A1{};
    Pts<6> A2{};
    Pts<8> A3{};
    std::array<double, 6> Ans{};  // 2..5 used
    std::array<float, 4> RotX{}, RotY{};
    int LastX = 0, LastY = 0;
    int PickPic = 0, PickVtx = 0;
    bool blinkPhase = false;
    float SheetScore = 0;
};
// The one copy: a closed sheet opened again finds it as it was left.
SheetData& Sheet();

// Picture i: the solid's vertices as searched by the pick (display copy).
int VertexCount(int picture);
const Vec3* DisplayVertices(const SheetData& d, int picture);
// The first vertex within 2 units of p, or -1.
int PickVertex(const Vec3& p, const Vec3* v, int n);

// One picture Pictimu(i).
class SolidView : public GlPicture {
    Q_OBJECT
public:
    SolidView(int index, SheetData* data, QWidget* parent = nullptr);
    int index() const { return m_index; }
    // The point of the solid under a window position (pixels, y down), in the
    // solid's coordinates before the picture's scale; far away over the background.
    std::optional<Vec3> PointUnder(int x, int y);

signals:
    // A mouse move without exactly the left button: p is the point under it.
    void hovered(int picture, const volume::Vec3& p);

protected:
    void initializeGL() override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void placeScene(bool withAxes);
    void drawScene();
    int m_index;
    SheetData* m_data;
};

// The two pointers: dragging (101) and over a picked vertex (102).
QCursor DragCursor();
QCursor PickCursor();

}  // namespace volume
