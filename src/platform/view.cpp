#include "platform/view.h"

#include <algorithm>

namespace qv {

View initialViewSize(double windowW, double windowH) {
    View v;
    if (windowW <= 0 || windowH <= 0) return v;
    const double aspect = windowW / windowH;
    if (aspect >= kScreenWidth / kScreenHeight) {
        v.h = kScreenHeight;
        v.w = std::max(kScreenWidth, kScreenHeight * aspect);
    } else {
        v.w = kScreenWidth;
        v.h = std::max(kScreenHeight, kScreenWidth / aspect);
    }
    return v;
}

}  // namespace qv
