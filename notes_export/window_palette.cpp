// SPDX-License-Identifier: MIT
#include "window_palette.h"

#include "zelvor_colors.h"

#include <QColor>
#include <QLatin1String>

namespace notes_export {

namespace {

// Fills a palette in two passes: each role set here first gets one colour for all colour groups,
// then the disabled group has some roles overwritten with greys. The colours come as hex strings
// from ZelvorColors and go through colour() on their way in.
QColor colour(const char* hex)
{
    // QColor parses the "#rrggbb" form: "#4a9eff" gives red 74, green 158, blue 255. A string it
    // cannot parse gives an invalid colour, not an error.
    return QColor(QLatin1String(hex));
}

}  // namespace

QPalette window_palette()
{
    using C = ZelvorColors;
    QPalette palette;
    const auto all = [&](QPalette::ColorRole role, const char* hex) { palette.setColor(QPalette::All, role, colour(hex)); };
    all(QPalette::Window, C::LIGHT_GRAY_3);
    all(QPalette::WindowText, C::TEXT_SECONDARY);
    all(QPalette::Base, C::WHITE);
    all(QPalette::AlternateBase, C::LIGHT_GRAY_3);
    all(QPalette::Text, C::TEXT_SECONDARY);
    all(QPalette::PlaceholderText, C::TEXT_DISABLED);
    all(QPalette::Button, C::WHITE);
    all(QPalette::ButtonText, C::TEXT_SECONDARY);
    all(QPalette::BrightText, C::WHITE);
    all(QPalette::Light, C::WHITE);
    all(QPalette::Midlight, C::LIGHT_GRAY_4);
    all(QPalette::Mid, C::BORDER_INPUT);
    all(QPalette::Dark, C::TEXT_DISABLED);
    all(QPalette::Shadow, C::TEXT_MUTED);
    all(QPalette::Highlight, C::ZELVOR_BLUE);
    all(QPalette::HighlightedText, C::WHITE);
    all(QPalette::Link, C::ZELVOR_BLUE);
    all(QPalette::LinkVisited, C::ZELVOR_BLUE);
    all(QPalette::ToolTipBase, C::WHITE);
    all(QPalette::ToolTipText, C::TEXT_SECONDARY);
    // Has to come after the calls above: QPalette::All includes the disabled group, so a later
    // all() for these roles would undo the grey.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, colour(C::TEXT_DISABLED));
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, colour(C::LIGHT_GRAY_4));
    palette.setColor(QPalette::Disabled, QPalette::Button, colour(C::LIGHT_GRAY_4));
    // A selection in a disabled widget turns from blue to grey.
    palette.setColor(QPalette::Disabled, QPalette::Highlight, colour(C::BORDER));
    return palette;
}

}  // namespace notes_export
