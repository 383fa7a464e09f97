#pragma once
// The main window of the notes exporter.

#include <QMainWindow>

namespace notes_export {

inline constexpr const char* APP_NAME = "Podiary Notes Export";
inline constexpr const char* APP_VERSION = "v1.0.0";

// The top-level window; for now it only shows "Ready".
class PodiaryNotesExportWindow : public QMainWindow {
    Q_OBJECT
public:
    PodiaryNotesExportWindow();

private:
    void setup_ui();
};

}  // namespace notes_export
