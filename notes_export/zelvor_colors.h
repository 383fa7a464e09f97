// SPDX-License-Identifier: MIT
#pragma once
// The palette: named colours, each "#" and six lower-case hex digits.

namespace notes_export {

struct ZelvorColors {
    ZelvorColors() = delete;

    static constexpr const char* ZELVOR_BLUE = "#4a9eff";
    static constexpr const char* ZELVOR_BLUE_HOVER = "#5aafff";
    static constexpr const char* ZELVOR_BLUE_PRESSED = "#3a8eef";
    static constexpr const char* ZELVOR_GREEN = "#2ecc71";
    static constexpr const char* ZELVOR_GREEN_HOVER = "#3ddc81";
    static constexpr const char* ZELVOR_GREEN_PRESSED = "#27ae60";
    static constexpr const char* WHITE = "#ffffff";
    static constexpr const char* LIGHT_GRAY_3 = "#f1f1f1";
    static constexpr const char* LIGHT_GRAY_4 = "#f0f0f0";  // one step darker than LIGHT_GRAY_3
    static constexpr const char* BORDER_LIGHT = "#e8e8e8";
    static constexpr const char* BORDER = "#e0e0e0";
    static constexpr const char* BORDER_INPUT = "#cccccc";
    static constexpr const char* TEXT_PRIMARY = "#000000";
    static constexpr const char* TEXT_SECONDARY = "#333333";
    static constexpr const char* TEXT_MUTED = "#666666";
    static constexpr const char* TEXT_DISABLED = "#888888";
    static constexpr const char* AMBER = "#f59e0b";  // warnings: done, but not as hoped
    static constexpr const char* LINK = "#0563c1";   // links in notes: the blue Word shows them in, 6:1 on white
};

}  // namespace notes_export
