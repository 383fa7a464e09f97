// SPDX-License-Identifier: MIT
// drag_source FILE: a small window that starts a drag of FILE (as a local
// file URL, offering copy and move) when the mouse is pressed on it. The
// screenshot script uses it as the file manager from which a deck is dragged
// onto the window, so the drop highlight is captured from a real drag.

#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

namespace {

class DragSource : public QLabel {
public:
    explicit DragSource(const QString& path) : QLabel(path), file_path(path)
    {
        setWindowTitle(QStringLiteral("Drag source"));
        setMargin(24);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton) return;
        auto* drag = new QDrag(this);
        auto* mime = new QMimeData;
        mime->setUrls({QUrl::fromLocalFile(file_path)});
        drag->setMimeData(mime);
        drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    }

private:
    QString file_path;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) return 64;
    DragSource source(QString::fromLocal8Bit(argv[1]));
    source.show();
    return QApplication::exec();
}
