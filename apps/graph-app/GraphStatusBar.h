// The status bar of the graph windows and the graph editor: the angle unit
// and the real or complex mode, switched by pressing them (statistics
// graphs show the automatic view window instead of the number mode); the
// point form shows the pen's coordinates, the slider form the Dynamic Graph
// symbol.
#pragma once

#include "toolkit/widgets/KitStatusBar.h"

class GraphWindow;
struct KitPoint;

class GraphStatusBar : public KitButtonStatusBar {
public:
    enum : unsigned short { PointFormId = 2580 };
    enum : unsigned short { FieldAngle = 2, FieldResult = 3, FieldAuto = 4, FieldPoint = 5, FieldSlider = 6 };

    // kind 0: graph, conics and 3D graph windows; 1: statistics graphs.
    explicit GraphStatusBar(int kind = 0);

    unsigned short Message(const KitMessage& m) override;
    void UpdateStatus();
    // The point form shows what text says; nothing in the other forms.
    void UpdateStatus(int show);
    // The point form shows the graph coordinates of screen point p over
    // the window's graph, as "(x, y)".
    void UpdateStatus(const KitPoint& p, GraphWindow* window);
    void DefaultStatusBar();
    void PointStatusBar();
    void SliderStatusBar(int show);

    bool IsPointForm() const { return id == PointFormId; }
    int Kind() const { return kind; }
    const char* FieldText(unsigned short field);

private:
    void RemoveFields();
    void AddDefaultFields();
    void Refresh();

    int kind;
};
