// SPDX-License-Identifier: MIT
#include "application_font.h"

#include <QStringList>

namespace notes_export {

// Fills a default QFont with an ordered family list; Qt tries the families in turn when it matches
// the font, not here.
QFont application_font()
{
    QFont font;
    font.setFamilies({QStringLiteral("Segoe UI"), QStringLiteral("SF Pro Display"),
                      QStringLiteral("-apple-system"), QStringLiteral("BlinkMacSystemFont")});
    font.setPointSize(10);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace notes_export
