// SPDX-License-Identifier: MIT
#include "preview_window.h"

#include "display_text.h"
#include "notes_document.h"
#include "stylesheet.h"
#include "zelvor_colors.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace notes_export {

namespace {

// What the preview says.
QString window_title(const QString& file_name)
{
    //: The preview window's title; %1 is the deck's file name.
    return PreviewWindow::tr("%1 — Notes Preview").arg(file_name);
}

QString column_title(int column)
{
    switch (column) {
    case 0:
        //: Column of the slide list: the slide's number.
        return PreviewWindow::tr("Slide");
    case 1:
        //: Column of the slide list: the slide's title.
        return PreviewWindow::tr("Title");
    case 2:
        //: Column of the slide list: the words of its notes.
        return PreviewWindow::tr("Words");
    default:
        //: Column of the slide list: the notes' reading time.
        return PreviewWindow::tr("Time");
    }
}

QString no_title_text()
{
    //: In the slide list, for a slide without a title.
    return PreviewWindow::tr("(no title)");
}

QString hidden_mark()
{
    //: Follows the title of a slide the slide show skips (mind the leading space).
    return PreviewWindow::tr(" (hidden)");
}

QString no_notes_text()
{
    //: Where a slide's notes are shown, for a slide without any.
    return PreviewWindow::tr("No speaker notes on this slide.");
}

QString no_screen_text()
{
    //: Where a slide's on-screen text is shown, for a slide that shows no text.
    return PreviewWindow::tr("No text on this slide.");
}

QString notes_unreadable_text()
{
    //: Where a slide's notes are shown, for a slide whose notes could not be
    //: read (a damaged file).
    return PreviewWindow::tr("The notes of this slide could not be read: the file may be damaged.");
}

QString unreadable_mark()
{
    //: Follows the title of a slide whose title or notes could not be read
    //: (a damaged file; mind the leading space).
    return PreviewWindow::tr(" (could not be read)");
}

// The title as the list and the heading show it, with its marks.
QString marked_title(const notes_extract::SlideNotes& slide, const QString& title)
{
    return title + (slide.hidden ? hidden_mark() : QString()) + (slide.unreadable() ? unreadable_mark() : QString());
}

const QString NONE = QStringLiteral("\u2014");

QString slide_heading_text(const notes_extract::SlideNotes& slide)
{
    const QString number = QLocale().toString(slide.slide_number);
    QString heading = slide.slide_title.isEmpty()
                          //: Above a slide's notes; %1 is its number.
                          ? PreviewWindow::tr("Slide %1").arg(number)
                          //: Above a slide's notes; %1 is its number, %2 its title.
                          : PreviewWindow::tr("Slide %1: %2").arg(number, slide.slide_title);
    return marked_title(slide, heading);
}

// A title may hold line feeds; a row shows it on one line.
QString one_line(const QString& text)
{
    return QString(text).replace(u'\n', u' ');
}

}  // namespace

// One row per slide: number, title, words, reading time. With several decks,
// each deck's slides follow a heading row that names the deck.
class SlideListModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // A row: a deck's slide, or (slide -1) its heading.
    struct Row {
        int deck = 0;
        int slide = -1;
    };

    void set_deck(std::shared_ptr<const LoadedDeck> shown)
    {
        beginResetModel();
        decks.clear();
        rows.clear();
        if (shown != nullptr) {
            decks.append(std::move(shown));
            for (int slide = 0; slide < decks.first()->notes.size(); ++slide) {
                rows.append({0, slide});
            }
        }
        endResetModel();
    }

    void set_course(const LoadedCourse& course)
    {
        beginResetModel();
        decks = course.decks;
        rows.clear();
        for (int deck = 0; deck < decks.size(); ++deck) {
            rows.append({deck, -1});
            for (int slide = 0; slide < decks.at(deck)->notes.size(); ++slide) {
                rows.append({deck, slide});
            }
        }
        endResetModel();
    }

    Row row_at(int row) const { return rows.at(row); }
    const LoadedDeck& deck_of(int row) const { return *decks.at(rows.at(row).deck); }
    const QList<std::shared_ptr<const LoadedDeck>>& shown_decks() const { return decks; }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(rows.size());
    }

    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 4; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal) {
            return {};
        }
        if (role == Qt::DisplayRole) {
            return column_title(section);
        }
        if (role == Qt::TextAlignmentRole) {
            return QVariant::fromValue(section == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
        }
        return {};
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= rows.size()) {
            return {};
        }
        const Row row = rows.at(index.row());
        const LoadedDeck& deck = *decks.at(row.deck);
        if (row.slide < 0) {
            return heading_data(deck, index.column(), role);
        }
        const notes_extract::SlideNotes& slide = deck.notes.at(row.slide);
        const bool has_notes = !slide.notes.isEmpty();
        switch (role) {
        case Qt::DisplayRole:
            switch (index.column()) {
            case 0:
                return QLocale().toString(slide.slide_number);
            case 1:
                return marked_title(slide, slide.slide_title.isEmpty() ? no_title_text() : one_line(slide.slide_title));
            case 2:
                return has_notes ? QLocale().toString(deck.words.at(row.slide).shown_words()) : NONE;
            default:
                if (!has_notes) {
                    return NONE;
                }
                return in_locale_digits(
                    notes_write::format_duration(notes_write::reading_seconds(deck.words.at(row.slide))), QLocale());
            }
        case Qt::ForegroundRole:
            // Greyed: nothing to read on this slide.
            return has_notes ? QColor(QLatin1String(ZelvorColors::TEXT_SECONDARY))
                             : QColor(QLatin1String(ZelvorColors::TEXT_DISABLED));
        case Qt::FontRole:
            // Not under a right-to-left language: Arabic and Hebrew have no
            // italics, and fonts often lack slanted forms of their letters and
            // digits (drawn as empty boxes); the "(hidden)" mark says it.
            if (slide.hidden && !QGuiApplication::isRightToLeft()) {
                QFont font;
                font.setItalic(true);
                return font;
            }
            return {};
        case Qt::ToolTipRole:
            if (slide.unreadable()) {
                //: Tip on the row of a slide whose title or notes could not be read.
                return PreviewWindow::tr("Part of this slide could not be read: the file may be damaged. The "
                                         "script says so in its place.");
            }
            //: Tip on a hidden slide's row.
            return slide.hidden ? PreviewWindow::tr("The slide show skips this slide") : QVariant();
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(index.column() == 1 ? Qt::AlignLeft | Qt::AlignVCenter
                                                           : Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
        }
    }

private:
    // A deck's heading: its file name across the row, in bold; its totals,
    // or why it could not be read, as its tip.
    static QVariant heading_data(const LoadedDeck& deck, int column, int role)
    {
        switch (role) {
        case Qt::DisplayRole:
            if (column != 0) {
                return {};
            }
            return deck.readable() ? display_name(deck.path) : display_name(deck.path) + unreadable_mark();
        case Qt::FontRole: {
            QFont font;
            font.setBold(true);
            return font;
        }
        case Qt::ForegroundRole:
            return QColor(QLatin1String(ZelvorColors::TEXT_PRIMARY));
        case Qt::ToolTipRole:
            return deck.readable() ? deck_summary(deck) : deck.error;
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return {};
        }
    }

    QList<std::shared_ptr<const LoadedDeck>> decks;
    QList<Row> rows;
};

PreviewWindow::PreviewWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("previewWindow"));
    setup_ui();
    resize(760, 520);
    // The window's own look, like the main window's.
    setStyleSheet(get_stylesheet());
}

void PreviewWindow::setup_ui()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 20);
    layout->setSpacing(12);

    auto* heading = new QVBoxLayout;
    heading->setSpacing(1);
    deck_name = new QLabel;
    deck_name->setObjectName(QStringLiteral("previewName"));
    deck_name->setTextFormat(Qt::PlainText);
    // On the side the layout starts from, also when a Latin file name heads a
    // right-to-left window (a plain label aligns by its text's direction).
    deck_name->setAlignment(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter)
                            | Qt::AlignAbsolute);
    totals = new QLabel;
    totals->setObjectName(QStringLiteral("previewTotals"));
    heading->addWidget(deck_name);
    heading->addWidget(totals);
    layout->addLayout(heading);

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->setChildrenCollapsible(false);
    splitter->setHandleWidth(12);

    model = new SlideListModel(this);
    slide_list = new QTreeView;
    slide_list->setObjectName(QStringLiteral("slideList"));
    slide_list->setModel(model);
    slide_list->setRootIsDecorated(false);
    slide_list->setUniformRowHeights(true);  // 10,000 rows lay out at once
    slide_list->setSelectionMode(QAbstractItemView::SingleSelection);
    slide_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    slide_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    slide_list->setAlternatingRowColors(false);
    slide_list->header()->setStretchLastSection(false);
    slide_list->header()->setSectionResizeMode(QHeaderView::Fixed);
    slide_list->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    slide_list->header()->setSectionsMovable(false);
    slide_list->setMinimumWidth(300);
    splitter->addWidget(slide_list);

    auto* notes_column = new QWidget;
    auto* notes_layout = new QVBoxLayout(notes_column);
    notes_layout->setContentsMargins(0, 0, 0, 0);
    notes_layout->setSpacing(6);
    slide_heading = new QLabel;
    slide_heading->setObjectName(QStringLiteral("previewSlideTitle"));
    slide_heading->setTextFormat(Qt::PlainText);
    slide_heading->setWordWrap(true);
    slide_notes = new QTextBrowser;
    slide_notes->setObjectName(QStringLiteral("slideNotes"));
    slide_notes->setReadOnly(true);
    // A link in the notes opens in the browser; the preview itself never
    // turns to another document.
    slide_notes->setOpenLinks(false);
    slide_notes->setOpenExternalLinks(true);
    slide_notes->setAcceptDrops(false);
    slide_notes->setPlaceholderText(no_notes_text());
    slide_notes->setMinimumWidth(240);
    //: Above the chosen slide's on-screen text in the preview: the text the
    //: audience sees on the slide, under the notes the narrator speaks.
    screen_text_label = new QLabel(tr("On the slide"));
    screen_text_label->setObjectName(QStringLiteral("previewSectionLabel"));
    slide_screen_text = new QPlainTextEdit;
    slide_screen_text->setObjectName(QStringLiteral("slideScreenText"));
    slide_screen_text->setReadOnly(true);
    slide_screen_text->setAcceptDrops(false);
    slide_screen_text->setPlaceholderText(no_screen_text());
    screen_text_label->setBuddy(slide_screen_text);
    notes_layout->addWidget(slide_heading);
    notes_layout->addWidget(slide_notes, 3);
    notes_layout->addSpacing(6);
    notes_layout->addWidget(screen_text_label);
    notes_layout->addWidget(slide_screen_text, 2);
    splitter->addWidget(notes_column);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter, 1);

    connect(slide_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { show_slide(current.isValid() ? current.row() : -1); });
}

void PreviewWindow::show_course(std::shared_ptr<const LoadedCourse> shown)
{
    deck.reset();
    course = std::move(shown);
    model->set_course(*course);
    QStringList paths;
    for (const auto& one : course->decks) {
        paths << one->path;
    }
    const QString title = course_title(paths);
    setWindowTitle(window_title(title));
    deck_name->setText(title);
    totals->setText(course_summary(*course));
    for (int row = 0; row < model->rowCount(); ++row) {
        slide_list->setFirstColumnSpanned(row, QModelIndex(), model->row_at(row).slide < 0);
    }
    fit_columns();
    // The first deck's first slide, under its heading.
    const int first = model->rowCount() > 1 && model->row_at(1).slide >= 0 ? 1 : 0;
    if (model->rowCount() == 0) {
        show_slide(-1);
        return;
    }
    slide_list->setCurrentIndex(model->index(first, 0));
    show_slide(first);
}

void PreviewWindow::show_deck(std::shared_ptr<const LoadedDeck> shown)
{
    const bool same_deck = deck != nullptr && shown != nullptr && deck->path == shown->path;
    const int row = same_deck ? slide_list->currentIndex().row() : 0;
    deck = std::move(shown);
    const bool had_headings = std::exchange(course, nullptr) != nullptr;
    model->set_deck(deck);
    for (int row_index = 0; had_headings && row_index < model->rowCount(); ++row_index) {
        slide_list->setFirstColumnSpanned(row_index, QModelIndex(), false);
    }
    const QString file_name = deck ? display_name(deck->path) : QString();
    setWindowTitle(window_title(file_name));
    deck_name->setText(file_name);
    totals->setText(deck ? deck_summary(*deck) : QString());
    fit_columns();
    const int rows = model->rowCount();
    if (rows == 0) {
        show_slide(-1);
        return;
    }
    const int chosen = std::clamp(row, 0, rows - 1);
    slide_list->setCurrentIndex(model->index(chosen, 0));
    show_slide(chosen);
}

// The number, words and time columns are as wide as their widest possible
// text, taken from the deck's size rather than measured row by row (which
// held the window up for a tenth of a second at 10,000 slides).
void PreviewWindow::fit_columns()
{
    const QFontMetrics metrics(slide_list->font());
    qsizetype slides = 1;
    qint64 most_seconds = 0;
    qsizetype most_words = 0;
    for (const auto& shown : model->shown_decks()) {
        slides = std::max(slides, shown->total());
        for (const notes_write::WordCount& count : shown->words) {
            most_words = std::max(most_words, count.shown_words());
            most_seconds = std::max(most_seconds, notes_write::reading_seconds(count));
        }
    }
    const QLocale locale;
    // Item padding and the header's own padding, on both sides.
    const int padding = 2 * 10;
    const auto width_of = [&](const QString& widest, int column) {
        return std::max(metrics.horizontalAdvance(widest), metrics.horizontalAdvance(column_title(column))) + padding;
    };
    QHeaderView* header = slide_list->header();
    header->resizeSection(0, width_of(locale.toString(slides), 0));
    header->resizeSection(2, width_of(locale.toString(std::max<qsizetype>(most_words, 1)), 2));
    header->resizeSection(3, width_of(in_locale_digits(notes_write::format_duration(most_seconds), locale), 3));
}

void PreviewWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PreviewWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    slide_list->setFocus(Qt::OtherFocusReason);
}

void PreviewWindow::show_slide(int row)
{
    if (row < 0 || row >= model->rowCount()) {
        slide_heading->clear();
        slide_notes->clear();
        slide_screen_text->clear();
        return;
    }
    const SlideListModel::Row at = model->row_at(row);
    const LoadedDeck& shown = model->deck_of(row);
    // A deck's heading: its name, and its totals (or why it could not be
    // read) where a slide's notes would be.
    screen_text_label->setVisible(at.slide >= 0);
    slide_screen_text->setVisible(at.slide >= 0);
    if (at.slide < 0) {
        slide_heading->setText(display_name(shown.path));
        slide_notes->clear();
        slide_notes->setPlaceholderText(shown.readable() ? deck_summary(shown) : shown.error);
        slide_screen_text->clear();
        return;
    }
    const notes_extract::SlideNotes& slide = shown.notes.at(at.slide);
    slide_heading->setText(slide_heading_text(slide));
    slide_notes->setPlaceholderText(slide.notes_unreadable ? notes_unreadable_text() : no_notes_text());
    write_notes_document(*slide_notes->document(), slide);
    slide_screen_text->setPlainText(slide.screen_text);
}

}  // namespace notes_export
