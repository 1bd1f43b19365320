// The geometry window under a real pen: presses, moves and releases at
// world positions go through the presentation manager, as the host sends
// them, to whatever the view's mode is.
#pragma once

#include "GeometryWindowSupport.h"

namespace geomwin {

template <class Base = GeometryWindowTest>
class PenDriver : public Base {
protected:
    using Base::kit;
    using Base::Order;
    using Base::Settle;
    using Base::View;
    using Base::World;

    // The screen point of a world position.
    KitPoint Screen(const s_point& at) {
        View()->graph->AdjustMapping(*World());
        const QDPoint s = World()->WorldToScreen(at);
        return KitPoint(s.x, s.y);
    }
    void SendAt(unsigned short type, KitPoint p) {
        KitMessage m(type);
        m.point = p;
        kit.pm->DispatchMessage(kit.pm, &m);
        Settle();
    }
    void Send(unsigned short type, const s_point& at) { SendAt(type, Screen(at)); }
    void Down(const s_point& at) { Send(MsgPointerDown, at); }
    void MoveTo(const s_point& at) { Send(MsgPointerMove, at); }
    void Up(const s_point& at) { Send(MsgPointerUp, at); }
    void Tap(const s_point& at) {
        Down(at);
        Up(at);
    }
    // Press at from, move through the middle to to, release there.
    void Drag(const s_point& from, const s_point& to) {
        Down(from);
        MoveTo(s_point((from.x + to.x) / planetest::R("2"), (from.y + to.y) / planetest::R("2")));
        MoveTo(to);
        Up(to);
    }
    int ModeId() {
        View()->TakePendingMode();
        return View()->mode ? View()->mode->Id() : -1;
    }
    std::vector<gobject*> OfType(geometry_type t) {
        std::vector<gobject*> out;
        for (gobject* o : Order())
            if (o->type() == t) out.push_back(o);
        return out;
    }
};

using PenTest = PenDriver<>;

} // namespace geomwin
