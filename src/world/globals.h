// The globals every object shares, each a 64-bit real under the name the save files use.
#pragma once

#include <cstddef>

namespace qv {

// X(name, new-game value). Settings, economy, registries' counters, tool flags, panels, achievements.
#define QV_GLOBALS(X)                                                                                    \
    X(money, 3000000) X(days, 0) X(daytime, 0) X(daysetting, 0) X(sound, 1) X(on, 1) X(tutorial, 1)     \
    X(helpy, 1) X(gasoline, 10) X(diesel, -1) X(biofuel, -1) X(eco, -1) X(hydro, -1)                     \
    X(stationlistnumber, 0) X(stationcounter, 0) X(savedinstances, 0) X(passangers, 0)                   \
    X(roadbuild, 0) X(demolish, 0) X(repair, 0) X(newstation, 0) X(newlamp, 0) X(settings, 0)            \
    X(newgame, 0) X(clicked, 0) X(stationclicked, 0) X(selected, 0) X(editable, 0) X(stopcount, 0)       \
    X(xxx, 0) X(yyy, 0) X(empty1, 0) X(empty2, 0) X(empty3, 0) X(empty4, 0) X(empty5, 0) X(empty6, 0)    \
    X(scrolling, 0) X(tiletoadd, 0) X(info, 0) X(achi1, 0) X(achi2, 0) X(achi3, 0) X(achi4, 0)           \
    X(achi5, 0) X(achi6, 0) X(achi7, 0) X(achi8, 0) X(achi9, 0) X(achi10, 0) X(showing, 0)               \
    X(debugger1, 0) X(debugger2, 0) X(viewwidth, 0) X(viewheight, 0) X(mousescrollspeed, 0) X(scrn_num, 0)

struct Globals {
#define QV_GLOBAL_FIELD(name, value) double name = value;
    QV_GLOBALS(QV_GLOBAL_FIELD)
#undef QV_GLOBAL_FIELD

    // Every global back to its new-game value.
    void reset() { *this = Globals{}; }

    // Calls f(name, value&) for every global, in table order.
    template <class F>
    void forEach(F&& f) {
#define QV_GLOBAL_VISIT(name, value) f(#name, name);
        QV_GLOBALS(QV_GLOBAL_VISIT)
#undef QV_GLOBAL_VISIT
    }
    template <class F>
    void forEach(F&& f) const {
        const_cast<Globals*>(this)->forEach([&](const char* n, double& v) { f(n, static_cast<const double&>(v)); });
    }
};

}  // namespace qv
