#include "deck_hero_section.h"

#include "notes_export.h"
#include "system_dialogs.h"

#include <notes_extract.h>

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <exception>

namespace notes_export {

namespace {

const QString NO_DECK = QStringLiteral("No deck selected");
const QString BROWSE_TEXT = QStringLiteral("Browse...");
const QString CHANGE_TEXT = QStringLiteral("Change...");

QString slide_count_text(int n)
{
    return n == 1 ? QStringLiteral("1 slide") : QStringLiteral("%1 slides").arg(n);
}

}  // namespace

DeckHeroSection::DeckHeroSection(QWidget* parent)
    : QFrame(parent), dialogs(std::make_shared<SystemDialogs>())
{
    setObjectName(QStringLiteral("heroFlush"));
    // A text, not a boolean: the style sheet matches [dropActive="true"].
    setProperty("dropActive", QStringLiteral("false"));
    setup_ui();
}

void DeckHeroSection::setup_ui()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 2, 6, 2);
    outer->setSpacing(8);

    auto* row = new QHBoxLayout;
    row->setSpacing(12);

    auto* text_column = new QVBoxLayout;
    text_column->setSpacing(1);
    deck_name = new QLabel(NO_DECK);
    deck_name->setObjectName(QStringLiteral("flushName"));
    // A file name is never markup, even one that looks like a tag.
    deck_name->setTextFormat(Qt::PlainText);
    deck_subtitle = new QLabel(QLatin1String(EMPTY_SUBTITLE));
    deck_subtitle->setObjectName(QStringLiteral("flushSub"));
    text_column->addWidget(deck_name);
    text_column->addWidget(deck_subtitle);
    row->addLayout(text_column, 1);

    browse_btn = new QPushButton(BROWSE_TEXT);
    browse_btn->setObjectName(QStringLiteral("secondaryButton"));
    browse_btn->setMinimumWidth(110);
    browse_btn->setCursor(Qt::PointingHandCursor);
    connect(browse_btn, &QPushButton::clicked, this, &DeckHeroSection::browse_file);
    row->addWidget(browse_btn, 0, Qt::AlignVCenter);

    outer->addLayout(row);

    auto* divider = new QFrame;
    divider->setObjectName(QStringLiteral("heroDivider"));
    outer->addWidget(divider);
}

void DeckHeroSection::browse_file()
{
    const QString path = dialogs->open_file_name(this, QStringLiteral("Select PowerPoint File"),
                                                 QString(),
                                                 QStringLiteral("PowerPoint Files (*.pptx);;All Files (*.*)"));
    if (path.isEmpty()) {
        return;
    }
    set_file(path);
    emit fileSelected(path);
}

void DeckHeroSection::set_file(const QString& path)
{
    current_file = path;
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        deck_name->setText(NO_DECK);
        deck_subtitle->setText(QLatin1String(EMPTY_SUBTITLE));
        browse_btn->setText(BROWSE_TEXT);
        return;
    }
    deck_name->setText(QFileInfo(path).fileName());
    try {
        deck_subtitle->setText(slide_count_text(notes_extract::get_slide_count(path)));
    } catch (const std::exception& e) {
        deck_subtitle->setText(QStringLiteral("Could not read this file"));
        log(QStringLiteral("get_slide_count failed for %1: %2").arg(path, QString::fromUtf8(e.what())));
    } catch (...) {
        // Whatever else a reader throws must not escape into Qt's event loop.
        deck_subtitle->setText(QStringLiteral("Could not read this file"));
        log(QStringLiteral("get_slide_count failed for %1: ").arg(path));
    }
    browse_btn->setText(CHANGE_TEXT);
}

void DeckHeroSection::set_drop_active(bool active)
{
    setProperty("dropActive", active ? QStringLiteral("true") : QStringLiteral("false"));
    // The style sheet reads the property only when the widget is polished.
    style()->unpolish(this);
    style()->polish(this);
}

QString DeckHeroSection::get_file() const
{
    return current_file;
}

void DeckHeroSection::set_dialogs(std::shared_ptr<Dialogs> replacement)
{
    dialogs = std::move(replacement);
}

}  // namespace notes_export
