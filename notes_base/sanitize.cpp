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

QString cleaned_text(const QString& text)
{
    return trimmed(sanitize_text(text));
}

}  // namespace notes_base
