// SPDX-License-Identifier: MIT
#include "arguments.h"

#include "file_name.h"
#include "format_key.h"

#include <QRegularExpression>

namespace notes_write {

namespace {

// Turns the driver's arguments into an Arguments value in one pass from left to right, then checks
// the combinations that need the whole command line. Each small reader takes one option's text and
// gives back its typed value, or leaves through usage_error when it does not accept the text, so
// no reader returns a fallback. As usage_error does not return, a failure at any point drops the
// half-filled result and reaches the caller as UsageError. The rules tying --out-dir, --combine
// and --format wait for the end of the loop, since the options may come in any order.
[[noreturn]] void usage_error(const QString& message)
{
    // An argument quoted in it keeps its own bytes.
    throw UsageError(notes_base::message_bytes(message).toStdString());
}

int words_per_minute(const QString& value)
{
    // Nine digits at most keep toInt within an int: 999999999 fits, while a ten-digit number might
    // not.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    // Text that does not match becomes 0 and is refused by the range check below, which counts on
    // MIN_WORDS_PER_MINUTE being above 0.
    const int wpm = digits.match(value).hasMatch() ? value.toInt() : 0;
    if (wpm < MIN_WORDS_PER_MINUTE || wpm > MAX_WORDS_PER_MINUTE) {
        // The user's text is filled in last, so a "%1" typed in it is not taken for a place still
        // to be filled.
        usage_error(QStringLiteral("--wpm takes a whole number of words a minute from %1 to %2, not '%3'")
                        .arg(MIN_WORDS_PER_MINUTE)
                        .arg(MAX_WORDS_PER_MINUTE)
                        .arg(value));
    }
    return wpm;
}

HiddenSlides hidden_slides(const QString& value)
{
    if (value.compare(u"keep", Qt::CaseInsensitive) == 0) {
        return HiddenSlides::keep;
    }
    if (value.compare(u"mark", Qt::CaseInsensitive) == 0) {
        return HiddenSlides::mark;
    }
    if (value.compare(u"skip", Qt::CaseInsensitive) == 0) {
        return HiddenSlides::skip;
    }
    usage_error(QStringLiteral("--hidden takes keep, mark or skip, not '%1'").arg(value));
}

Paper paper(const QString& value)
{
    if (value.compare(u"a4", Qt::CaseInsensitive) == 0) {
        return Paper::a4;
    }
    if (value.compare(u"letter", Qt::CaseInsensitive) == 0) {
        return Paper::letter;
    }
    usage_error(QStringLiteral("--paper takes a4 or letter, not '%1'").arg(value));
}

QString format_key(const QString& value)
{
    // Lowered once for both uses: "DOCX" matches the key "docx" and is returned as "docx".
    const QString key = value.toLower();
    for (const OutputFormat& format : OUTPUT_FORMATS) {
        if (key == QLatin1String(format.key)) {
            return key;
        }
    }
    // The names are written out here, so a format added to OUTPUT_FORMATS has to be added to this
    // message too.
    usage_error(QStringLiteral("--format takes docx, txt, md or json, not '%1'").arg(value));
}

Layout layout(const QString& value)
{
    if (value.compare(u"script", Qt::CaseInsensitive) == 0) {
        return Layout::script;
    }
    if (value.compare(u"storyboard", Qt::CaseInsensitive) == 0) {
        return Layout::storyboard;
    }
    usage_error(QStringLiteral("--layout takes script or storyboard, not '%1'").arg(value));
}

}  // namespace

Arguments parse_arguments(const QStringList& args)
{
    // An option given twice is simply assigned twice: the later value stands.
    Arguments parsed;
    bool options_end = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (options_end || !arg.startsWith(u"--")) {
            parsed.paths << arg;
            continue;
        }
        // Only the first lone "--" gets this far; a second one is caught by the test above and
        // kept as a path.
        if (arg == u"--") {
            options_end = true;
            continue;
        }
        // Split at the first "=", so a value may hold more of them: "--out-dir=a=b" gives the
        // folder "a=b".
        const qsizetype equals = arg.indexOf(u'=');
        const QString name = equals < 0 ? arg : arg.left(equals);
        const bool takes_value = name == u"--wpm" || name == u"--hidden" || name == u"--paper"
                                 || name == u"--layout" || name == u"--out-dir" || name == u"--format";
        QString value;
        if (takes_value) {
            if (equals >= 0) {
                value = arg.mid(equals + 1);
            } else if (i + 1 < args.size()) {
                // Stepping i past the value keeps the loop from reading it as an argument of its
                // own. It is taken whatever it looks like: "--out-dir --combine" names a folder
                // "--combine".
                value = args.at(++i);
            } else {
                usage_error(QStringLiteral("%1 needs a value").arg(name));
            }
        } else if (equals >= 0 && (name == u"--reading-time" || name == u"--skip-empty" || name == u"--combine")) {
            usage_error(QStringLiteral("%1 takes no value").arg(name));
        }
        if (name == u"--reading-time" && equals < 0) {
            parsed.options.reading_time = true;
        } else if (name == u"--skip-empty" && equals < 0) {
            parsed.options.skip_empty = true;
        } else if (name == u"--wpm") {
            parsed.options.words_per_minute = words_per_minute(value);
        } else if (name == u"--hidden") {
            parsed.options.hidden = hidden_slides(value);
        } else if (name == u"--paper") {
            parsed.options.paper = paper(value);
        } else if (name == u"--out-dir") {
            // An empty out_dir means "not given" to the checks after the loop, so "--out-dir=" has
            // to be refused here.
            if (value.isEmpty()) {
                usage_error(QStringLiteral("--out-dir needs a folder"));
            }
            parsed.out_dir = value;
        } else if (name == u"--format") {
            parsed.format = format_key(value);
        } else if (name == u"--combine" && equals < 0) {
            parsed.combine = true;
        } else if (name == u"--layout") {
            parsed.options.layout = layout(value);
        } else if (arg == u"--help") {
            // Compared whole, so "--help=x" is an unknown option. The loop goes on, and a later
            // bad argument still throws.
            parsed.help = true;
        } else if (arg == u"--version") {
            parsed.version = true;
        } else {
            usage_error(QStringLiteral("unknown option '%1'").arg(arg));
        }
    }
    if (!parsed.out_dir.isEmpty() && parsed.combine) {
        usage_error(QStringLiteral("--out-dir writes a file per deck and --combine one file for them all: choose one"));
    }
    if (!parsed.format.isEmpty() && parsed.out_dir.isEmpty()) {
        usage_error(QStringLiteral("--format goes with --out-dir; a single output's extension chooses its format"));
    }
    // Filled in only now: a default set from the start would look like a given --format to the
    // check above.
    if (!parsed.out_dir.isEmpty() && parsed.format.isEmpty()) {
        parsed.format = QStringLiteral("docx");
    }
    return parsed;
}

}  // namespace notes_write
