// SPDX-License-Identifier: MIT
#include "export_panel.h"

#include "display_text.h"
#include "file_url.h"
#include "notes_export.h"
#include "system_dialogs.h"
#include "zelvor_colors.h"

#include <file_name.h>
#include <notes_extract.h>
#include <notes_write.h>

#include <QButtonGroup>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QShortcut>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <typeinfo>

#if defined(__GNUG__)
#include <cxxabi.h>
#endif

namespace notes_export {

namespace {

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

// The deck's file name less its last suffix; a dot that is the first or the
// last character of the name starts no suffix.
QString deck_stem(const QString& file_name)
{
    const qsizetype dot = file_name.lastIndexOf(u'.');
    if (dot <= 0 || dot == file_name.size() - 1) {
        return file_name;
    }
    return file_name.left(dot);
}

// "{folder}{stem}_notes.{ext}", keeping the deck's folder part exactly as stored.
QString default_output_path(const QString& deck, const QString& ext)
{
    const QString name = QFileInfo(deck).fileName();
    const QString folder = deck.left(deck.size() - name.size());
    return folder + deck_stem(name) + QStringLiteral("_notes.") + ext;
}

void repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

// The banner's icon and text take their colours from rules that match on the
// frame's state; Qt resolves such a rule only when the label itself is
// polished, so the labels are re-polished along with the frame.
void repolish_banner(QFrame* frame, QLabel* icon, QLabel* text)
{
    repolish(frame);
    repolish(icon);
    repolish(text);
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
    const QByteArray bytes = notes_write::message_bytes(text);
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

}  // namespace

ExportPanel::ExportPanel(PathGetter get_deck_path_, StatusSetter set_busy_, StatusSetter set_ready_,
                         QWidget* parent)
    : QFrame(parent),
      get_deck_path(std::move(get_deck_path_)),
      window_busy(std::move(set_busy_)),
      window_ready(std::move(set_ready_)),
      dialogs(std::make_shared<SystemDialogs>())
{
    setObjectName(QStringLiteral("featureCard"));
    setup_ui();
}

void ExportPanel::setup_ui()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(12);

    create_result_banner(layout);
    create_title_row(layout);

    auto* field_label = new QLabel(QStringLiteral("Export Format"));
    field_label->setObjectName(QStringLiteral("fieldLabel"));
    layout->addWidget(field_label);

    format_button_group = new QButtonGroup(this);
    format_options.clear();
    for (int row = 0; row < static_cast<int>(FORMATS.size()); ++row) {
        create_format_option(layout, row);
    }

    layout->addSpacing(8);

    export_btn = new QPushButton(QStringLiteral("Export Notes..."));
    export_btn->setObjectName(QStringLiteral("primaryAction"));
    export_btn->setEnabled(false);
    // Outside a dialog a button takes Return and Enter only when auto-default.
    export_btn->setAutoDefault(true);
    connect(export_btn, &QPushButton::clicked, this, &ExportPanel::on_export);
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_E), this);
    // click() does nothing while the button is disabled.
    connect(shortcut, &QShortcut::activated, export_btn, &QPushButton::click);
    export_btn->setToolTip(QStringLiteral("Export the notes (%1)")
                               .arg(shortcut->key().toString(QKeySequence::NativeText)));
    layout->addWidget(export_btn);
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
    open_btn = new QPushButton(QStringLiteral("Open"));
    folder_btn = new QPushButton(QStringLiteral("Show in Folder"));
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
    auto* title = new QLabel(QStringLiteral("Export Notes"));
    title->setObjectName(QStringLiteral("cardTitle"));
    row->addWidget(title);
    row->addStretch();
    layout->addLayout(row);
}

void ExportPanel::create_format_option(QVBoxLayout* layout, int row)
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
    radio->setAccessibleName(QLatin1String(format.label));
    // Checked before it joins the group and before toggled is connected, so
    // building the card calls no handler.
    radio->setChecked(row == 0);
    radio->setProperty("formatKey", QLatin1String(format.key));
    format_button_group->addButton(radio, row);
    connect(radio, &QRadioButton::toggled, this,
            [this, frame](bool checked) { update_format_selection(frame, checked); });

    auto* label = new QLabel(QLatin1String(format.label));
    label->setObjectName(QStringLiteral("formatLabel"));
    frame_layout->addWidget(radio);
    frame_layout->addWidget(label);
    frame_layout->addStretch();

    new RowClick(frame, radio);

    format_options.append({radio, frame});
    layout->addWidget(frame);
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
            return {QStringLiteral("%1 (*.%2)").arg(QLatin1String(format.label), key), key};
        }
    }
    return {QStringLiteral("Word Document (*.docx)"), QStringLiteral("docx")};
}

void ExportPanel::show_result(const QString& message, bool is_error)
{
    result_icon->setText(is_error ? QStringLiteral("\u2717") : QStringLiteral("\u2713"));
    // Spoken instead of the bare tick or cross.
    result_icon->setAccessibleName(is_error ? QStringLiteral("Failed") : QStringLiteral("Succeeded"));
    result_text->setText(notes_write::readable_file_name(message));
    const bool actions = !is_error && !exported_path.isEmpty();
    open_btn->setVisible(actions);
    folder_btn->setVisible(actions);
    result_frame->setVisible(true);
    result_frame->setProperty("state", is_error ? QStringLiteral("error") : QStringLiteral("success"));
    repolish_banner(result_frame, result_icon, result_text);
    emit resultChanged();
}

void ExportPanel::reset_result()
{
    result_icon->clear();
    result_icon->setAccessibleName(QString());
    result_text->clear();
    result_frame->setProperty("state", QStringLiteral("idle"));
    repolish_banner(result_frame, result_icon, result_text);
    exported_path.clear();
    open_btn->setVisible(false);
    folder_btn->setVisible(false);
    result_frame->setVisible(false);
    emit resultChanged();
}

void ExportPanel::open_result()
{
    QDesktopServices::openUrl(url_of_local_path(exported_path));
}

void ExportPanel::show_result_folder()
{
    QDesktopServices::openUrl(url_of_local_path(QFileInfo(exported_path).absolutePath()));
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

void ExportPanel::set_dialogs(std::shared_ptr<Dialogs> replacement)
{
    dialogs = std::move(replacement);
}

void ExportPanel::on_export()
{
    if (exporting) {
        return;
    }
    const QString deck = get_deck_path();
    if (!notes_write::is_file(deck)) {
        dialogs->critical(this, QStringLiteral("Error"), QStringLiteral("Browse for a .pptx file first."));
        return;
    }

    // The format is read once: the choice may change while the export runs.
    const auto [filter, chosen_ext] = get_selected_filter_and_ext();
    QString ext = chosen_ext;
    QString output_path = dialogs->save_file_name(this, QStringLiteral("Export Notes"),
                                                  default_output_path(deck, ext), filter);
    if (output_path.isEmpty()) {
        return;
    }
    // A typed extension of another format is what the person asked for, by
    // the rule notes_write follows too: export in that format and show it chosen.
    if (const std::optional<notes_write::OutputFormat> named = notes_write::format_of_path(output_path)) {
        ext = QLatin1String(named->key);
        for (const auto& [radio, frame] : format_options) {
            radio->setChecked(radio->property("formatKey").toString() == ext);
        }
    } else {
        // A name that ends in a dot asked for an extension and gets one dot.
        if (!output_path.endsWith(u'.')) {
            output_path += u'.';
        }
        output_path += ext;
        // The dialog confirmed replacing the name it returned, not this one.
        if (notes_write::path_exists(output_path)
            && !dialogs->confirm(this, QStringLiteral("Export Notes"),
                                 QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                     .arg(notes_write::readable_file_name(QFileInfo(output_path).fileName())))) {
            return;
        }
    }

    reset_result();
    exporting = true;
    window_busy(QStringLiteral("Extracting notes..."));
    try {
        // Replacing the deck with its own notes would lose the deck.
        notes_extract::check_output_is_not_deck(deck, output_path);
        // The reader takes a slide's unreadable notes as empty; count the
        // slides, so the person learns that some notes are missing.
        QSet<int> unread_notes;
        const notes_extract::NotesList notes = notes_extract::extract_notes(
            deck, {}, [&unread_notes](const notes_extract::ReadWarning& warning) {
                if (warning.field == notes_extract::ReadWarning::Field::Notes) {
                    unread_notes.insert(warning.slide_number);
                }
            });
        window_busy(QStringLiteral("Writing file..."));
        const QString result_path = notes_write::write_notes(notes, output_path, ext);
        const qsizetype with_notes = notes_extract::count_with_notes(notes);
        QString status = QStringLiteral("Exported %1 slide(s) with notes").arg(with_notes);
        if (!unread_notes.isEmpty()) {
            status += QStringLiteral("; notes of %1 slide(s) could not be read").arg(unread_notes.size());
        }
        window_ready(status);
        exported_path = result_path;
        show_result(QStringLiteral("Exported %1 of %2 slides to %3")
                        .arg(with_notes)
                        .arg(notes.size())
                        .arg(QFileInfo(result_path).fileName()));
    } catch (const std::exception& e) {
        export_failed(type_name(typeid(e)), message_text(e.what()), deck, output_path, ext);
    } catch (...) {
        export_failed(QStringLiteral("unknown exception"), QString(), deck, output_path, ext);
    }
    exporting = false;
}

void ExportPanel::export_failed(const QString& kind, const QString& message, const QString& deck,
                                const QString& output_path, const QString& ext)
{
    window_ready(QStringLiteral("Export failed"));
    // The banner names the deck by its file name, so the reason fits and reads
    // as a sentence; the log line and the report keep the full path.
    show_result(QStringLiteral("Export failed: ") + with_file_name(message, deck), true);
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
