// SPDX-License-Identifier: MIT
#include "sanitize.h"

#include "text_trim.h"

namespace notes_base {

namespace {

bool is_deleted(char16_t u)
{
    // Controls below U+0020 except tab, line feed and carriage return, plus DEL.
    // Both halves of a surrogate pair are >= U+D800, so pairs are never split.
    return (u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) || u == 0x7F;
}

}  // namespace

bool is_sanitized_away(char16_t u)
{
    return is_deleted(u);
}

QString sanitize_text(const QString& text)
{
    qsizetype first = 0;
    while (first < text.size() && !is_deleted(text.at(first).unicode())) {
        ++first;
    }
    if (first == text.size()) {
        return text;  // the common case: nothing to delete, no copy
    }
    QString out;
    out.reserve(text.size());
    out.append(QStringView(text).left(first));
    for (qsizetype i = first; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (!is_deleted(u)) {
            out.append(QChar(u));
        }
    }
    return out;
}

QString cleaned_text(QString text)
{
    // Both steps work in place: removeIf leaves a text with nothing to
    // delete as it is (shared, when it is), and taking white space off the
    // front only moves the text's start.
    text.removeIf([](QChar c) { return is_deleted(c.unicode()); });
    const QStringView inner = trimmed(QStringView(text));
    if (inner.size() != text.size()) {
        const qsizetype begin = inner.data() - text.constData();
        text.truncate(begin + inner.size());
        text.remove(0, begin);
    }
    return text;
}

}  // namespace notes_base
