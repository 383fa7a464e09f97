// SPDX-License-Identifier: MIT
#include "export_panel.h"

#include "course_script.h"
#include "display_text.h"
#include "notes_export.h"
#include "refusal_text.h"
#include "script_options_area.h"
#include "system_dialogs.h"
#include "system_opener.h"
#include "write_error_text.h"
#include "zelvor_colors.h"

#include <file_name.h>
#include <notes_extract.h>
#include <notes_write.h>
#include <output_path.h>
#include <save_file.h>
#include <script_plan.h>
#include <storyboard_pictures.h>

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyle>
#include <QThread>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <typeinfo>

#if defined(__GNUG__)
#include <cxxabi.h>
#endif

namespace notes_export {

using slide_pictures::Converter;
using slide_pictures::Outcome;

namespace {

// What the card says.
QString exported_text(qsizetype written, qsizetype with_notes, const QString& file_name)
{
    const int slides = static_cast<int>(written);
    if (with_notes == 0) {
        //: The banner after an export of a deck without speaker notes: the
        //: file (%1) was written all the same. %n is the slides written.
        return ExportPanel::tr("Exported %Ln slide(s) to %1, but none has speaker notes", nullptr, slides)
            .arg(file_name);
    }
    //: The banner after an export: %n slides written to the file %1, %2 of them with notes.
    return ExportPanel::tr("Exported %Ln slide(s) to %1 (%2 with notes)", nullptr, slides)
        .arg(file_name, QLocale().toString(with_notes));
}

// The banner after an export whose script holds no slide (%1 the file's name).
QString empty_script_text(notes_write::EmptyScript why, const QString& file_name)
{
    using notes_write::EmptyScript;
    switch (why) {
    case EmptyScript::holds_slides:
        break;
    case EmptyScript::no_slides:
        //: The banner after exporting a deck without slides; %1 is the file written.
        return ExportPanel::tr("%1 was written, but it holds no slides: the deck has no slides").arg(file_name);
    case EmptyScript::no_notes:
        //: The banner after exporting with "Skip slides without notes" a deck
        //: without speaker notes; %1 is the file written.
        return ExportPanel::tr("%1 was written, but it holds no slides: the deck has no speaker notes")
            .arg(file_name);
    case EmptyScript::all_hidden:
        //: The banner after exporting with hidden slides left out a deck whose
        //: slides are all hidden; %1 is the file written.
        return ExportPanel::tr("%1 was written, but it holds no slides: the deck's slides are all hidden")
            .arg(file_name);
    case EmptyScript::notes_all_hidden:
        //: The banner after exporting with "Skip slides without notes" and hidden
        //: slides left out a deck whose slides with notes are all hidden; %1 is the file written.
        return ExportPanel::tr("%1 was written, but it holds no slides: the deck's slides with notes are all hidden")
            .arg(file_name);
    }
    return {};
}

QString exported_status(qsizetype written, qsizetype with_notes, qsizetype unread)
{
    //: The status bar after an export: %n slides written, %1 of them with notes.
    const QString status = ExportPanel::tr("Exported %Ln slide(s), %1 with notes", nullptr, static_cast<int>(written))
                               .arg(QLocale().toString(with_notes));
    if (unread == 0) {
        return status;
    }
    //: Follows the status bar's export summary (%1) when the titles or notes
    //: of %n slides could not be read (a damaged file).
    return ExportPanel::tr("%1; %Ln slide(s) could not be read", nullptr, static_cast<int>(unread)).arg(status);
}

// The banner's second line after an export some of whose slides could not be read.
QString unreadable_text(qsizetype unread)
{
    //: Under the export banner when the titles or notes of %n slides could not
    //: be read (a damaged file): the script says "[Notes could not be read]" there.
    return ExportPanel::tr("%Ln slide(s) could not be read; the script marks them", nullptr,
                           static_cast<int>(unread));
}

QString could_not_open_text(const QString& path)
{
    //: After Open or Show in Folder, when the desktop has no program for it; %1 is the file or folder name.
    return ExportPanel::tr("Could not open %1: no program is set up to open it").arg(display_name(path));
}

// The programs that draw the slides go by their own names in every language.
QString converter_name(Converter converter)
{
    return converter == Converter::powerpoint ? QStringLiteral("PowerPoint") : QStringLiteral("LibreOffice");
}

QString drawing_status(Converter converter)
{
    //: The status bar while a storyboard's slides are drawn; %1 is the program
    //: that draws them (LibreOffice or PowerPoint).
    return ExportPanel::tr("Drawing the slides with %1...").arg(converter_name(converter));
}

// Why a storyboard shows each slide's text instead of its picture: from
// what the drawing gave, in the window's language.
QString no_pictures_text(const notes_write::StoryboardPictures& drawn)
{
    const QString name = converter_name(drawn.drawing.converter);
    switch (drawn.drawing.outcome) {
    case Outcome::not_found:
        //: Under the export banner when no LibreOffice was found to draw a storyboard's slides.
        return ExportPanel::tr("LibreOffice was not found: the storyboard shows each slide's text. Install "
                               "LibreOffice for pictures.");
    case Outcome::timed_out:
        //: Under the export banner: the program (%1, LibreOffice or PowerPoint)
        //: was stopped after %2 seconds ("s": seconds, abbreviated).
        return ExportPanel::tr("%1 did not finish within %2 s: the storyboard shows each slide's text.")
            .arg(name, QLocale().toString(drawn.drawing.limit_seconds));
    case Outcome::failed:
        //: Under the export banner: the program (%1, LibreOffice or PowerPoint)
        //: failed to convert the deck.
        return ExportPanel::tr("%1 could not convert the deck: the storyboard shows each slide's text.").arg(name);
    default:
        //: Under the export banner: the program (%1, LibreOffice or PowerPoint)
        //: drew more or fewer pages than the deck has slides.
        return ExportPanel::tr("%1 did not draw one page for each slide: the storyboard shows each slide's text.")
            .arg(name);
    }
}

QString storyboard_needs_docx_text()
{
    //: The banner when a storyboard is to be saved under a .txt or .md name.
    return ExportPanel::tr("A storyboard is a Word document: name a .docx file");
}

QString save_caption()
{
    //: The save dialog's title.
    return ExportPanel::tr("Export Notes");
}

// notes_write's names of its formats, in the window's language.
[[maybe_unused]] const char* const FORMAT_LABELS[] = {
    //: An export format: a Word (.docx) document.
    QT_TRANSLATE_NOOP("notes_export::ExportPanel", "Word Document"),
    //: An export format: a plain text (.txt) file.
    QT_TRANSLATE_NOOP("notes_export::ExportPanel", "Plain Text"),
    //: An export format: a Markdown (.md) file. Markdown is a name.
    QT_TRANSLATE_NOOP("notes_export::ExportPanel", "Markdown"),
    //: An export format: a JSON (.json) file, the notes as data for other programs. JSON is a name.
    QT_TRANSLATE_NOOP("notes_export::ExportPanel", "JSON"),
};

QString format_label(const notes_write::OutputFormat& format)
{
    return ExportPanel::tr(format.label);
}

// "{label} (*.{key})", the save dialog's one filter.
QString format_filter(const notes_write::OutputFormat& format)
{
    return QStringLiteral("%1 (*.%2)").arg(format_label(format), QLatin1String(format.key));
}

// The name of an exception's class as a reader knows it from the code
// (notes_extract::DeckReadError), for the diagnostic report.
QString type_name(const std::type_info& type)
{
#if defined(__GNUG__)
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    const QString name = QString::fromUtf8(status == 0 && demangled ? demangled : type.name());
    std::free(demangled);
    return name;
#else
    return QString::fromUtf8(type.name());
#endif
}

// "{folder}{stem}_notes.{ext}"; the folder is kept exactly as given.
QString output_path_in(const QString& folder, const QString& deck, const QString& ext)
{
    return folder + notes_write::notes_file_name(deck, ext);
}

void repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

// The banner's icon, text and buttons take their colours from rules that
// match on the frame's state; Qt resolves such a rule only when the child
// itself is polished, so every child is re-polished along with the frame.
void repolish_banner(QFrame* frame)
{
    repolish(frame);
    for (QWidget* child : frame->findChildren<QWidget*>()) {
        repolish(child);
    }
}

// The whole option row answers a click: a press and release of the left
// button anywhere in the frame (its label included, whose ignored mouse events
// reach the frame) clicks the row's radio button, as a click on its indicator
// would. Without it the row's pointing-hand cursor promised a choice that a
// click on the label did not make.
class RowClick : public QObject {
public:
    RowClick(QFrame* row_frame, QRadioButton* row_radio)
        : QObject(row_frame), frame(row_frame), radio(row_radio)
    {
        frame->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != frame
            || (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)) {
            return false;
        }
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) {
            return false;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            pressed = true;
        } else {
            // Released outside the row: the person changed their mind.
            if (pressed && frame->rect().contains(mouse->position().toPoint())) {
                radio->click();
            }
            pressed = false;
        }
        return true;
    }

private:
    QFrame* frame;
    QRadioButton* radio;
    bool pressed = false;
};

void write_stderr(const QString& text)
{
    const QByteArray bytes = notes_base::message_bytes(text);
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

// Whether the file systems a person here writes to tell names apart by case.
Qt::CaseSensitivity name_case()
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}

QString course_progress(qsizetype done, qsizetype decks, const QString& deck)
{
    //: The status bar while several decks are exported: deck %1 of %2, %3 its file name.
    return ExportPanel::tr("Writing deck %1 of %2: %3...")
        .arg(QLocale().toString(done), QLocale().toString(decks), display_name(deck));
}

// A failure as the report names it (kind and the library's message) and as
// the window says it (shown), the deck named by its file name.
struct FailureText {
    QString kind;
    QString message;
    QString shown;
    bool reading = false;  // the deck could not be read (else: not written)
};

FailureText describe_failure(std::exception_ptr error, const QString& deck)
{
    try {
        std::rethrow_exception(std::move(error));
    } catch (const notes_extract::ReadError& e) {
        return {type_name(typeid(e)), message_text(e.what()), refusal_text(e), true};
    } catch (const notes_write::WriteError& e) {
        return {type_name(typeid(e)), message_text(e.what()), write_error_text(e), false};
    } catch (const std::exception& e) {
        const QString message = message_text(e.what());
        return {type_name(typeid(e)), message, with_file_name(message, deck), false};
    } catch (...) {
        return {QStringLiteral("unknown exception"), QString(), QString(), false};
    }
}

// "{stem}" of a course's one script: the name of the folder that holds its
// decks, else "course".
QString course_stem(const QStringList& paths)
{
    QString folder;
    for (const QString& path : paths) {
        const QString own = QFileInfo(path).absolutePath();
        if (!folder.isEmpty() && own != folder) {
            return QStringLiteral("course");
        }
        folder = own;
    }
    const QString name = QFileInfo(folder).fileName();
    return name.isEmpty() ? QStringLiteral("course") : name;
}

}  // namespace

ExportPanel::ExportPanel(DeckGetter get_deck_, StatusSetter set_busy_, StatusSetter set_ready_, QWidget* parent)
    : QFrame(parent),
      get_deck(std::move(get_deck_)),
      window_busy(std::move(set_busy_)),
      window_ready(std::move(set_ready_)),
      dialogs(std::make_shared<SystemDialogs>()),
      opener(std::make_shared<SystemOpener>())
{
    setObjectName(QStringLiteral("featureCard"));
    setup_ui();
}

ExportPanel::~ExportPanel()
{
    cancel_requested = true;
    if (storyboard_worker) {
        storyboard_worker->wait();
    }
}

void ExportPanel::setup_ui()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(12);

    create_result_banner(layout);
    create_title_row(layout);

    //: Above the format choices.
    auto* field_label = new QLabel(tr("Export Format"));
    field_label->setObjectName(QStringLiteral("fieldLabel"));
    layout->addWidget(field_label);

    format_button_group = new QButtonGroup(this);
    format_options.clear();
    // Two to a line: four formats one under another would make the window
    // taller than a small laptop's screen once a banner shows.
    auto* formats = new QGridLayout;
    formats->setSpacing(12);
    for (int row = 0; row < static_cast<int>(FORMATS.size()); ++row) {
        create_format_option(formats, row);
    }
    layout->addLayout(formats);

    layout->addSpacing(4);
    script_options = new ScriptOptionsArea;
    connect(script_options, &ScriptOptionsArea::changed, this,
            [this] { emit scriptOptionsChanged(script_options->options(QString())); });
    script_options->set_word_format(get_selected_format() == u"docx");
    // LibreOffice looked for once: a window opened before it was installed
    // shows the hint until it is opened again, but the export looks again.
    script_options->set_pictures_available(slide_pictures::find_converter() != Converter::none);
    connect(script_options, &ScriptOptionsArea::hintToggled, this, &ExportPanel::resultChanged);
    layout->addWidget(script_options);

    layout->addSpacing(8);

    //: The button that asks where to save, then exports (the platform's "Export...").
    export_btn = new QPushButton(tr("Export Notes..."));
    export_btn->setObjectName(QStringLiteral("primaryAction"));
    export_btn->setEnabled(false);
    // Outside a dialog a button takes Return and Enter only when auto-default.
    export_btn->setAutoDefault(true);
    connect(export_btn, &QPushButton::clicked, this, &ExportPanel::on_export);
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_E), this);
    // click() does nothing while the button is disabled.
    connect(shortcut, &QShortcut::activated, export_btn, &QPushButton::click);
    //: %1 is the keyboard shortcut (Ctrl+E).
    export_btn->setToolTip(tr("Export the notes (%1)")
                               .arg(shortcut->key().toString(QKeySequence::NativeText)));

    //: Stops LibreOffice drawing a storyboard's slides; nothing is written.
    cancel_btn = new QPushButton(tr("Cancel"));
    cancel_btn->setObjectName(QStringLiteral("secondaryButton"));
    cancel_btn->setCursor(Qt::PointingHandCursor);
    cancel_btn->setAutoDefault(true);
    cancel_btn->setVisible(false);
    connect(cancel_btn, &QPushButton::clicked, this, &ExportPanel::cancel_export);
    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    actions->addWidget(export_btn, 1);
    actions->addWidget(cancel_btn);
    layout->addLayout(actions);
}

void ExportPanel::create_result_banner(QVBoxLayout* layout)
{
    result_frame = new QFrame;
    result_frame->setObjectName(QStringLiteral("resultFrame"));
    result_frame->setMinimumHeight(44);
    auto* row = new QHBoxLayout(result_frame);
    row->setContentsMargins(16, 10, 16, 10);

    result_icon = new QLabel;
    result_icon->setObjectName(QStringLiteral("resultIcon"));
    result_icon->setFixedWidth(20);
    result_icon->setAlignment(Qt::AlignTop);
    // Top-aligned in the row as well, so the icon sits on the text's first line.
    row->addWidget(result_icon, 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    column->setSpacing(8);
    result_text = new QLabel;
    result_text->setObjectName(QStringLiteral("resultText"));
    result_text->setWordWrap(true);
    result_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    result_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Failure messages may quote markup from a deck; show them as written.
    result_text->setTextFormat(Qt::PlainText);
    column->addWidget(result_text);
    create_result_actions(column);
    row->addLayout(column, 1);

    layout->addWidget(result_frame);
    reset_result();
}

void ExportPanel::create_result_actions(QVBoxLayout* column)
{
    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    //: Opens the exported file in its program (the platform's "Open").
    open_btn = new QPushButton(tr("Open"));
    //: Shows the exported file in the file manager (the platform's "Show in Folder").
    folder_btn = new QPushButton(tr("Show in Folder"));
    for (QPushButton* button : {open_btn, folder_btn}) {
        button->setObjectName(QStringLiteral("resultAction"));
        button->setCursor(Qt::PointingHandCursor);
        button->setAutoDefault(true);
        actions->addWidget(button);
    }
    actions->addStretch();
    connect(open_btn, &QPushButton::clicked, this, &ExportPanel::open_result);
    connect(folder_btn, &QPushButton::clicked, this, &ExportPanel::show_result_folder);
    column->addLayout(actions);
}

void ExportPanel::create_title_row(QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    auto* arrow = new QLabel(QStringLiteral("\u2191"));
    arrow->setStyleSheet(
        QStringLiteral("font-size: 18px; color: %1;").arg(QLatin1String(ZelvorColors::ZELVOR_BLUE)));
    row->addWidget(arrow);
    //: The card's title.
    auto* title = new QLabel(tr("Export Notes"));
    title->setObjectName(QStringLiteral("cardTitle"));
    row->addWidget(title);
    row->addStretch();
    layout->addLayout(row);
}

void ExportPanel::create_format_option(QGridLayout* layout, int row)
{
    const notes_write::OutputFormat& format = FORMATS.at(static_cast<size_t>(row));

    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("formatOption"));
    frame->setProperty("selected", row == 0);
    frame->setCursor(Qt::PointingHandCursor);
    auto* frame_layout = new QHBoxLayout(frame);
    frame_layout->setContentsMargins(12, 10, 12, 10);
    frame_layout->setSpacing(10);

    auto* radio = new QRadioButton;
    // The label beside it is a separate widget, so the button carries the name.
    radio->setAccessibleName(format_label(format));
    // Checked before it joins the group and before toggled is connected, so
    // building the card calls no handler.
    radio->setChecked(row == 0);
    radio->setProperty("formatKey", QLatin1String(format.key));
    format_button_group->addButton(radio, row);
    connect(radio, &QRadioButton::toggled, this, [this, frame, radio](bool checked) {
        update_format_selection(frame, checked);
        if (checked && script_options != nullptr) {
            script_options->set_word_format(radio->property("formatKey").toString() == u"docx");
        }
    });

    auto* label = new QLabel(format_label(format));
    label->setObjectName(QStringLiteral("formatLabel"));
    frame_layout->addWidget(radio);
    frame_layout->addWidget(label);
    frame_layout->addStretch();

    new RowClick(frame, radio);

    format_options.append({radio, frame});
    layout->addWidget(frame, row / 2, row % 2);
}

void ExportPanel::update_format_selection(QFrame* option_frame, bool checked)
{
    option_frame->setProperty("selected", checked);
    repolish(option_frame);
}

QString ExportPanel::get_selected_format() const
{
    for (const auto& [radio, frame] : format_options) {
        if (radio->isChecked()) {
            return radio->property("formatKey").toString();
        }
    }
    return QStringLiteral("docx");
}

std::pair<QString, QString> ExportPanel::get_selected_filter_and_ext() const
{
    const QString key = get_selected_format();
    for (const notes_write::OutputFormat& format : FORMATS) {
        if (key == QLatin1String(format.key)) {
            return {format_filter(format), key};
        }
    }
    return {format_filter(FORMATS.front()), QLatin1String(FORMATS.front().key)};
}

void ExportPanel::show_result(const QString& message, bool is_error)
{
    show_banner(message, is_error ? QStringLiteral("error") : QStringLiteral("success"));
}

void ExportPanel::show_warning(const QString& message)
{
    show_banner(message, QStringLiteral("warning"));
}

void ExportPanel::show_banner(const QString& message, const QString& state)
{
    const bool is_error = state == QLatin1String("error");
    const bool is_warning = state == QLatin1String("warning");
    result_icon->setText(is_error ? QStringLiteral("\u2717") : is_warning ? QStringLiteral("!") : QStringLiteral("\u2713"));
    // Spoken instead of the bare sign.
    //: Read out by screen readers in place of the banner's sign.
    result_icon->setAccessibleName(is_error     ? tr("Failed")
                                   //: Read out by screen readers in place of the banner's sign.
                                   : is_warning ? tr("Warning")
                                                //: Read out by screen readers in place of the banner's sign.
                                                : tr("Succeeded"));
    result_text->setText(notes_base::readable_file_name(message));
    const bool actions = !is_error && !exported_path.isEmpty();
    open_btn->setVisible(actions && !exported_folder);
    folder_btn->setVisible(actions);
    result_frame->setVisible(true);
    result_frame->setProperty("state", state);
    repolish_banner(result_frame);
    emit resultChanged();
}

void ExportPanel::reset_result()
{
    result_icon->clear();
    result_icon->setAccessibleName(QString());
    result_text->clear();
    result_frame->setProperty("state", QStringLiteral("idle"));
    repolish_banner(result_frame);
    exported_path.clear();
    exported_folder = false;
    open_btn->setVisible(false);
    folder_btn->setVisible(false);
    result_frame->setVisible(false);
    emit resultChanged();
}

void ExportPanel::open_result()
{
    // The answer may come from the event loop, after this card is gone.
    const QPointer<ExportPanel> self(this);
    const QString path = exported_path;
    opener->open_file(path, [self, path] {
        if (self) {
            self->could_not_open(path);
        }
    });
}

void ExportPanel::show_result_folder()
{
    // The answer may come from the event loop, after this card is gone.
    const QPointer<ExportPanel> self(this);
    const QString path = exported_path;
    opener->show_in_folder(path, [self, path] {
        if (self) {
            self->could_not_open(QFileInfo(path).absolutePath());
        }
    });
}

// The export itself worked: the banner keeps its buttons, in the warning look,
// and adds the full path on a line of its own, where it can be selected and copied.
void ExportPanel::could_not_open(const QString& path)
{
    const QString message = could_not_open_text(path);
    emit statusMessage(message);
    show_warning(message + u'\n' + QDir::toNativeSeparators(QDir::cleanPath(QDir::current().absoluteFilePath(path))));
}

void ExportPanel::set_deck_loaded(bool loaded)
{
    deck_loaded = loaded;
    export_btn->setEnabled(deck_loaded && !busy);
}

void ExportPanel::set_busy(bool is_busy)
{
    busy = is_busy;
    export_btn->setEnabled(deck_loaded && !busy);
}

QString ExportPanel::deck_gone_text(const QString& deck)
{
    //: The banner and the status bar when the loaded deck (%1, its file name) is no longer there.
    return tr("%1 was moved or deleted since it was loaded").arg(display_name(deck));
}

void ExportPanel::set_dialogs(std::shared_ptr<Dialogs> replacement)
{
    dialogs = std::move(replacement);
}

void ExportPanel::set_opener(std::shared_ptr<DesktopOpener> replacement)
{
    opener = std::move(replacement);
}

// In the folder last saved into during this run, else the deck's own.
QString ExportPanel::proposed_output_path(const QString& deck, const QString& ext) const
{
    std::error_code ec;
    if (!last_save_folder.isEmpty() && std::filesystem::is_directory(notes_base::native_path(last_save_folder), ec)) {
        return output_path_in(last_save_folder + u'/', deck, ext);
    }
    const QString name = QFileInfo(deck).fileName();
    return output_path_in(deck.left(deck.size() - name.size()), deck, ext);
}

std::optional<QString> ExportPanel::completed_output_path(const QString& chosen_path, QString& ext,
                                                         const notes_write::ScriptOptions& options)
{
    QString output_path = chosen_path;
    // A typed extension of another format is what the person asked for, by
    // the rule notes_write follows too: export in that format and show it chosen.
    if (const std::optional<notes_write::OutputFormat> named = notes_write::format_of_path(output_path)) {
        ext = QLatin1String(named->key);
        // The storyboard exists only as a Word document, as on the command line.
        if (options.layout == notes_write::Layout::storyboard && ext != u"docx") {
            //: The status bar after a failed export; the banner says why.
            emit statusMessage(tr("Export failed"));
            show_result(tr("Export failed: %1").arg(storyboard_needs_docx_text()), true);
            return std::nullopt;
        }
        for (const auto& [radio, frame] : format_options) {
            radio->setChecked(radio->property("formatKey").toString() == ext);
        }
    } else {
        // A name that ends in a dot asked for an extension and gets one dot.
        if (!output_path.endsWith(u'.')) {
            output_path += u'.';
        }
        output_path += ext;
    }
    return output_path;
}

bool ExportPanel::may_replace(const QString& output_path, const QString& chosen_path, const QString& deck)
{
    // Asked of the name that will be written, now that it is complete (the
    // dialog asks nothing, or only of the name it returned): no question for
    // the deck typed as the name, which is refused below, not replaced.
    const bool asked = output_path == chosen_path && dialogs->save_dialog_asks_to_replace();
    return asked || !notes_base::is_file(output_path) || notes_base::same_file(output_path, deck)
           || dialogs->confirm(this, save_caption(),
                               //: Asked before an export replaces a file; %1 is its name.
                               tr("%1 already exists.\nDo you want to replace it?").arg(display_name(output_path)));
}

void ExportPanel::on_export()
{
    if (exporting) {
        return;
    }
    if (std::shared_ptr<const LoadedCourse> course = get_course ? get_course() : nullptr) {
        export_course(std::move(course));
        return;
    }
    std::shared_ptr<const LoadedDeck> deck = get_deck();
    if (deck == nullptr || deck->path.isEmpty()) {
        //: The title of the message box shown when Export is pressed without a deck.
        dialogs->critical(this, tr("Error"), tr("Browse for a .pptx file first."));
        return;
    }
    if (deck->gone()) {
        set_deck_loaded(false);
        show_result(deck_gone_text(deck->path), true);
        emit deckGone();
        return;
    }

    // The format and the options are read once: the choices may change while
    // the export runs.
    const auto [filter, chosen_ext] = get_selected_filter_and_ext();
    const notes_write::ScriptOptions options = script_options->options(display_name(deck->path));
    const QString chosen_path
        = dialogs->save_file_name(this, save_caption(), proposed_output_path(deck->path, chosen_ext), filter);
    if (chosen_path.isEmpty()) {
        return;
    }
    QString ext = chosen_ext;
    const std::optional<QString> completed = completed_output_path(chosen_path, ext, options);
    if (!completed) {
        return;
    }
    const QString output_path = *completed;
    if (!may_replace(output_path, chosen_path, deck->path)) {
        return;
    }

    reset_result();
    exporting = true;
    bool succeeded = false;
    try {
        // The notes were read when the deck was loaded; a file changed since
        // (saved again in the presentation program) is read again, so the
        // script never holds notes the deck no longer has.
        // What rules the output out is said before the deck is read again:
        // a folder, a device or pipe, another user's link in a shared folder,
        // or the deck itself, which the notes would replace.
        notes_write::check_output_path(output_path);
        notes_write::check_output_is_not_deck(deck->path, output_path);
        if (deck->changed_on_disk()) {
            //: The status bar while the deck is read again before the export.
            window_busy(tr("Extracting notes..."));
            deck = std::make_shared<const LoadedDeck>(extract_deck(deck->path));
            emit deckRead(deck);
        }
        if (options.layout == notes_write::Layout::storyboard && ext == u"docx") {
            // Drawn and written off this thread; the export ends when it is done.
            start_storyboard(deck, output_path, options);
            return;
        }
        //: The status bar while the file is written.
        window_busy(tr("Writing file..."));
        const QString result_path = notes_write::write_notes(deck->notes, output_path, ext, options);
        export_done(deck, options, result_path, QString());
        succeeded = true;
    } catch (...) {
        export_error(std::current_exception(), deck->path, output_path, ext);
    }
    end_export(succeeded);
}

void ExportPanel::set_course_getter(CourseGetter getter)
{
    get_course = std::move(getter);
}

void ExportPanel::set_several_decks(bool several)
{
    script_options->set_several_decks(several);
}

void ExportPanel::export_course(std::shared_ptr<const LoadedCourse> course)
{
    // Read once, as for one deck: the choices may change while the export runs.
    const auto [filter, ext] = get_selected_filter_and_ext();
    const notes_write::ScriptOptions options = script_options->options(QString());
    if (script_options->one_script()) {
        export_course_script(std::move(course), filter, ext, options);
        return;
    }
    std::error_code ec;
    const QString start = !last_save_folder.isEmpty()
                                  && std::filesystem::is_directory(notes_base::native_path(last_save_folder), ec)
                              ? last_save_folder
                              : QFileInfo(course->decks.first()->path).absolutePath();
    //: The title of the folder dialog that asks where the scripts of several decks go.
    const QString folder = dialogs->existing_folder(this, tr("Export Notes to a Folder"), start);
    if (folder.isEmpty()) {
        return;
    }
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    const qsizetype count = course->decks.size();
    QStringList outputs;
    for (const auto& deck : course->decks) {
        outputs << prefix + notes_write::notes_file_name(deck->path, ext);
    }
    // Two decks of one name from two folders: one's script would replace the other's.
    for (qsizetype i = 0; i < count; ++i) {
        for (qsizetype j = i + 1; j < count; ++j) {
            if (QFileInfo(outputs.at(i)).fileName().compare(QFileInfo(outputs.at(j)).fileName(), name_case()) == 0) {
                emit statusMessage(tr("Export failed"));
                //: The banner when two loaded decks (%1, %2: their file names) have the
                //: same name, so both scripts would be one file (%3).
                show_result(tr("Export failed: %1")
                                .arg(tr("%1 and %2 would both be written to %3: export them to different folders")
                                         .arg(display_name(course->decks.at(i)->path),
                                              display_name(course->decks.at(j)->path), display_name(outputs.at(i)))),
                            true);
                return;
            }
        }
    }
    // Replacing scripts written before is asked once, for all of them.
    QStringList existing;
    for (qsizetype i = 0; i < count; ++i) {
        const QString& deck = course->decks.at(i)->path;
        if (course->decks.at(i)->readable() && notes_base::is_file(outputs.at(i))
            && !notes_base::same_file(outputs.at(i), deck)) {
            existing << outputs.at(i);
        }
    }
    if (existing.size() == 1 && !may_replace(existing.first(), QString(), QString())) {
        return;
    }
    if (existing.size() > 1
        && !dialogs->confirm(this, save_caption(),
                             //: Asked before an export of several decks replaces their scripts: %n
                             //: of them are in the chosen folder (%1, its name) already.
                             tr("%n of the scripts already exist in %1.\nDo you want to replace them?", nullptr,
                                static_cast<int>(existing.size()))
                                 .arg(display_name(folder)))) {
        return;
    }

    reset_result();
    exporting = true;
    const bool storyboard = options.layout == notes_write::Layout::storyboard && ext == u"docx";
    const Converter converter = storyboard ? slide_pictures::find_converter() : Converter::none;
    cancel_requested = false;
    cancel_btn->setEnabled(true);
    cancel_btn->setVisible(converter != Converter::none);
    window_busy(course_progress(1, count, course->decks.first()->path));
    storyboard_worker = QThread::create([this, course, outputs, folder, ext, options, storyboard, converter] {
        const qsizetype decks = course->decks.size();
        QList<DeckOutcome> outcomes;
        bool cancelled = false;
        for (qsizetype i = 0; i < decks && !cancelled; ++i) {
            DeckOutcome outcome;
            outcome.deck = course->decks.at(i);
            const QString path = outcome.deck->path;
            if (!outcome.deck->readable()) {
                outcome.load_error = outcome.deck->error;
                outcomes.append(outcome);
                continue;
            }
            QMetaObject::invokeMethod(
                this, [this, i, decks, path] { window_busy(course_progress(i + 1, decks, path)); },
                Qt::QueuedConnection);
            try {
                const QString& output = outputs.at(i);
                notes_write::check_output_path(output);
                notes_write::check_output_is_not_deck(path, output);
                // Saved again since it was loaded: its notes as they are now.
                if (outcome.deck->changed_on_disk()) {
                    outcome.deck = std::make_shared<const LoadedDeck>(extract_deck(path));
                }
                notes_write::ScriptOptions own = options;
                own.deck_name = display_name(path);
                if (storyboard) {
                    notes_write::StoryboardPictures drawn;
                    if (converter != Converter::none && !outcome.deck->notes.isEmpty()) {
                        drawn = notes_write::draw_storyboard_pictures(
                            path, static_cast<int>(outcome.deck->notes.size()), &cancel_requested,
                            [](const QString& line) { log(line); });
                    }
                    if (drawn.drawing.outcome == Outcome::cancelled) {
                        cancelled = true;
                        break;
                    }
                    outcome.written = notes_write::write_notes(outcome.deck->notes, output, ext, own, {},
                                                               drawn.pictures(&cancel_requested));
                    if (!drawn.usable() && !outcome.deck->notes.isEmpty()) {
                        outcome.no_pictures = no_pictures_text(drawn);
                        log(QStringLiteral("Storyboard without pictures: ") + drawn.reason());
                    }
                } else {
                    outcome.written = notes_write::write_notes(outcome.deck->notes, output, ext, own);
                }
            } catch (const notes_write::DrawingCancelled&) {
                cancelled = true;
                break;
            } catch (...) {
                outcome.error = std::current_exception();
            }
            outcomes.append(outcome);
        }
        QMetaObject::invokeMethod(
            this,
            [this, outcomes, decks, folder, options, cancelled] {
                course_done(outcomes, decks, folder, false, options, cancelled);
            },
            Qt::QueuedConnection);
    });
    storyboard_worker->setParent(this);
    connect(storyboard_worker, &QThread::finished, storyboard_worker, &QObject::deleteLater);
    storyboard_worker->start();
}

void ExportPanel::export_course_script(std::shared_ptr<const LoadedCourse> course, const QString& filter, QString ext,
                                       notes_write::ScriptOptions options)
{
    QStringList paths;
    for (const auto& deck : course->decks) {
        paths << deck->path;
    }
    std::error_code ec;
    const QString folder = !last_save_folder.isEmpty()
                                   && std::filesystem::is_directory(notes_base::native_path(last_save_folder), ec)
                               ? last_save_folder
                               : QFileInfo(paths.first()).absolutePath();
    const QString proposed = folder + u'/' + course_stem(paths) + QStringLiteral("_notes.") + ext;
    const QString chosen_path = dialogs->save_file_name(this, save_caption(), proposed, filter);
    if (chosen_path.isEmpty()) {
        return;
    }
    const std::optional<QString> completed = completed_output_path(chosen_path, ext, options);
    if (!completed || !may_replace(*completed, chosen_path, QString())) {
        return;
    }
    const QString output_path = *completed;
    // The script's title block names no one deck: each part is headed by its own.
    options.deck_name.clear();

    reset_result();
    exporting = true;
    window_busy(tr("Writing file..."));
    storyboard_worker = QThread::create([this, course, output_path, ext, options] {
        QList<DeckOutcome> outcomes;
        QList<std::shared_ptr<const LoadedDeck>> included;
        std::exception_ptr failed;
        try {
            notes_write::check_output_path(output_path);
        } catch (...) {
            failed = std::current_exception();
        }
        for (qsizetype i = 0; i < course->decks.size() && !failed; ++i) {
            DeckOutcome outcome;
            outcome.deck = course->decks.at(i);
            if (!outcome.deck->readable()) {
                outcome.load_error = outcome.deck->error;
            } else {
                try {
                    notes_write::check_output_is_not_deck(outcome.deck->path, output_path);
                    if (outcome.deck->changed_on_disk()) {
                        outcome.deck = std::make_shared<const LoadedDeck>(extract_deck(outcome.deck->path));
                    }
                    included.append(outcome.deck);
                } catch (const notes_write::WriteError&) {
                    // The deck itself named as the script: nothing may be written.
                    failed = std::current_exception();
                } catch (...) {
                    outcome.error = std::current_exception();
                }
            }
            outcomes.append(outcome);
        }
        QString written;
        if (!failed && !included.isEmpty()) {
            try {
                written = write_course_script(included, output_path, ext, options);
            } catch (...) {
                failed = std::current_exception();
            }
        }
        for (DeckOutcome& outcome : outcomes) {
            if (outcome.load_error.isEmpty() && !outcome.error) {
                outcome.written = written;
            }
        }
        QMetaObject::invokeMethod(
            this,
            [this, outcomes, decks = course->decks.size(), output_path, ext, options, failed] {
                if (failed) {
                    export_error(failed, QString(), output_path, ext);
                    end_export(false);
                    return;
                }
                course_done(outcomes, decks, output_path, true, options, false);
            },
            Qt::QueuedConnection);
    });
    storyboard_worker->setParent(this);
    connect(storyboard_worker, &QThread::finished, storyboard_worker, &QObject::deleteLater);
    storyboard_worker->start();
}

void ExportPanel::course_done(const QList<DeckOutcome>& outcomes, qsizetype decks, const QString& target,
                              bool one_script, const notes_write::ScriptOptions& options, bool cancelled)
{
    qsizetype written = 0;
    qsizetype slides = 0;
    qsizetype with_notes = 0;
    qsizetype unread = 0;
    QString first_written;
    QString no_pictures;
    QStringList failures;
    for (const DeckOutcome& outcome : outcomes) {
        const QString name = display_name(outcome.deck->path);
        if (!outcome.written.isEmpty()) {
            ++written;
            if (first_written.isEmpty()) {
                first_written = outcome.written;
            }
            // Counted from what the script holds under the options.
            const notes_write::ScriptPlan plan = notes_write::plan_script(outcome.deck->notes, options);
            slides += plan.slides.size();
            with_notes += notes_extract::count_with_notes(plan.slides);
            unread += notes_extract::unreadable_slides(plan.slides).size();
            if (no_pictures.isEmpty()) {
                no_pictures = outcome.no_pictures;
            }
            continue;
        }
        if (!outcome.load_error.isEmpty()) {
            //: Follows the banner's count of decks exported, for each deck (%1, its
            //: file name) that could not be read; %2 is why.
            failures << tr("; %1 could not be read: %2").arg(name, outcome.load_error);
            continue;
        }
        if (!outcome.error) {
            continue;
        }
        const FailureText failure = describe_failure(outcome.error, outcome.deck->path);
        log(QStringLiteral("Export failed: %1: %2").arg(outcome.deck->path, failure.message));
        write_stderr(QStringLiteral("notes_export: export failed\n"
                                    "  kind: %1\n"
                                    "  message: %2\n"
                                    "  deck: %3\n"
                                    "  output: %4\n")
                         .arg(failure.kind, failure.message, outcome.deck->path, target));
        failures << (failure.reading
                         //: Follows the banner's count of decks exported, for each deck (%1, its
                         //: file name) that could not be read again before it was written; %2 is why.
                         ? tr("; %1 could not be read: %2")
                         //: Follows the banner's count of decks exported, for each deck (%1, its
                         //: file name) whose script could not be written; %2 is why.
                         : tr("; %1 could not be written: %2"))
                            .arg(name, failure.shown);
    }
    // A long list of failures would push the card off the screen: the first
    // few, and how many more.
    constexpr qsizetype NAMED = 3;
    const qsizetype more = failures.size() - NAMED;
    if (more > 0) {
        failures.resize(NAMED);
        //: Follows the failed decks the banner names: %n more could not be exported.
        failures << tr("; and %n more", nullptr, static_cast<int>(more));
    }
    const QString shown_target = one_script ? display_name(target) : QDir::toNativeSeparators(target);
    const int count = static_cast<int>(decks);
    QString message = one_script
                          //: The banner after several decks (%n of them) were exported as one
                          //: script: %1 of them are in it, %2 is its file name.
                          ? tr("Exported %1 of %n decks to %2", "one script", count)
                                .arg(QLocale().toString(written), shown_target)
                          //: The banner after several decks (%n of them) were exported to a
                          //: folder, a script each: %1 of them were written into the folder %2.
                          : tr("Exported %1 of %n decks to %2", "folder", count)
                                .arg(QLocale().toString(written), shown_target);
    message += failures.join(QString());
    if (!no_pictures.isEmpty()) {
        message += u'\n' + no_pictures;
    }
    if (unread != 0) {
        message += u'\n' + unreadable_text(unread);
    }
    last_save_folder = one_script ? QFileInfo(target).absolutePath() : target;
    if (written == 0) {
        window_ready(cancelled ? tr("Export cancelled") : tr("Export failed"));
        show_result(message, true);
        end_export(false);
        return;
    }
    window_ready(cancelled ? tr("Export cancelled") : exported_status(slides, with_notes, unread));
    exported_path = first_written;
    exported_folder = !one_script;
    if (cancelled || !failures.isEmpty() || unread != 0 || !no_pictures.isEmpty() || with_notes == 0) {
        show_warning(message);
    } else {
        show_result(message);
    }
    end_export(true);
}

void ExportPanel::start_storyboard(std::shared_ptr<const LoadedDeck> deck, const QString& output_path,
                                   const notes_write::ScriptOptions& options)
{
    // A deck without slides has nothing to draw.
    const Converter converter = deck->notes.isEmpty() ? Converter::none : slide_pictures::find_converter();
    cancel_requested = false;
    cancel_btn->setEnabled(true);
    cancel_btn->setVisible(converter != Converter::none);
    window_busy(converter == Converter::none ? tr("Writing file...") : drawing_status(converter));
    storyboard_worker = QThread::create([this, deck, output_path, options, converter] {
        notes_write::StoryboardPictures drawn;
        if (converter != Converter::none) {
            drawn = notes_write::draw_storyboard_pictures(deck->path, static_cast<int>(deck->notes.size()),
                                                          &cancel_requested,
                                                          [](const QString& line) { log(line); });
        }
        bool cancelled = drawn.drawing.outcome == Outcome::cancelled;
        QString result_path;
        std::exception_ptr error;
        if (!cancelled) {
            if (converter != Converter::none) {
                QMetaObject::invokeMethod(
                    this, [this] { window_busy(tr("Writing file...")); }, Qt::QueuedConnection);
            }
            try {
                result_path = notes_write::write_notes(deck->notes, output_path, QStringLiteral("docx"), options, {},
                                                       drawn.pictures(&cancel_requested));
            } catch (const notes_write::DrawingCancelled&) {
                cancelled = true;
            } catch (...) {
                error = std::current_exception();
            }
        }
        const QString no_pictures = drawn.usable() || cancelled || error ? QString() : no_pictures_text(drawn);
        if (!no_pictures.isEmpty()) {
            log(QStringLiteral("Storyboard without pictures: ") + drawn.reason());
        }
        QMetaObject::invokeMethod(
            this,
            [this, deck, options, output_path, result_path, error, cancelled, no_pictures] {
                if (cancelled) {
                    //: The status bar after a storyboard's drawing was cancelled; nothing was written.
                    window_ready(tr("Export cancelled"));
                    end_export(false);
                } else if (error) {
                    export_error(error, deck->path, output_path, QStringLiteral("docx"));
                    end_export(false);
                } else {
                    export_done(deck, options, result_path, no_pictures);
                    end_export(true);
                }
            },
            Qt::QueuedConnection);
    });
    storyboard_worker->setParent(this);
    connect(storyboard_worker, &QThread::finished, storyboard_worker, &QObject::deleteLater);
    storyboard_worker->start();
}

void ExportPanel::cancel_export()
{
    cancel_requested = true;
    cancel_btn->setEnabled(false);
    //: The status bar while a storyboard's drawing is being stopped.
    emit statusMessage(tr("Cancelling..."));
}

void ExportPanel::export_done(const std::shared_ptr<const LoadedDeck>& deck, const notes_write::ScriptOptions& options,
                              const QString& result_path, const QString& no_pictures)
{
    // Counted from what the script holds under the options, as the writer
    // laid it out, not from the deck.
    const notes_write::ScriptPlan plan = notes_write::plan_script(deck->notes, options);
    const qsizetype written = plan.slides.size();
    const qsizetype with_notes = notes_extract::count_with_notes(plan.slides);
    const qsizetype unread = notes_extract::unreadable_slides(plan.slides).size();
    window_ready(exported_status(written, with_notes, unread));
    exported_path = result_path;
    last_save_folder = QFileInfo(result_path).absolutePath();
    const QString file_name = display_name(result_path);
    QString message = written == 0 ? empty_script_text(notes_write::why_empty(deck->notes, plan, options), file_name)
                                   : exported_text(written, with_notes, file_name);
    // A script without a slide or a word to read, with slides it could not
    // read, or a storyboard without its pictures is no plain success.
    if (!no_pictures.isEmpty()) {
        message += u'\n' + no_pictures;
    }
    if (unread != 0) {
        show_warning(message + u'\n' + unreadable_text(unread));
    } else if (written == 0 || with_notes == 0 || !no_pictures.isEmpty()) {
        show_warning(message);
    } else {
        show_result(message);
    }
}

void ExportPanel::export_error(std::exception_ptr error, const QString& deck, const QString& output_path,
                               const QString& ext)
{
    const FailureText failure = describe_failure(std::move(error), deck);
    export_failed(failure.kind, failure.message, failure.shown, deck, output_path, ext);
}

void ExportPanel::end_export(bool succeeded)
{
    exporting = false;
    cancel_btn->setVisible(false);
    // Where the next step is: opening the script, or trying again. The busy
    // state moved focus off the disabled export button, to whatever came next.
    (succeeded ? (open_btn->isVisibleTo(this) ? open_btn : folder_btn) : export_btn)->setFocus(Qt::OtherFocusReason);
    emit exportFinished();
}

void ExportPanel::export_failed(const QString& kind, const QString& message, const QString& shown,
                                const QString& deck, const QString& output_path, const QString& ext)
{
    //: The status bar after a failed export; the banner says why.
    window_ready(tr("Export failed"));
    // The banner names the deck by its file name, so the reason fits and reads
    // as a sentence; the log line and the report keep the full path.
    //: The banner after a failed export; %1 is the reason.
    show_result(tr("Export failed: %1").arg(shown), true);
    log(QStringLiteral("Export failed: ") + message);
    write_stderr(QStringLiteral("notes_export: export failed\n"
                                "  kind: %1\n"
                                "  message: %2\n"
                                "  deck: %3\n"
                                "  output: %4\n"
                                "  format: %5\n")
                     .arg(kind, message, deck, output_path, ext));
}

}  // namespace notes_export
