/*
 * Joins two window texts around a number; QString::number writes a point in any locale, so the
 * separator is swapped afterwards.
 */
#include "model/elapsed_text.h"

#include "base/user_locale.h"
#include "model/window_state.h"

namespace vantrel {

QString ElapsedTimeText(const WindowState& window, double seconds) {
    QString figure = QString::number(seconds, 'f', 4);
    figure.replace(u'.', decimalSeparator());
    return window.text(kElapsedHolder) + u' ' + figure + u' ' + window.text(kElapsedUnitHolder);
}

}  // namespace vantrel
