// SPDX-License-Identifier: MIT
#include "file_name.h"

#ifndef _WIN32
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace notes_base {

namespace {

// Converts file names between raw bytes and QString so that bytes which are not valid UTF-8
// survive the round trip. Decoding turns such a byte into one lone low surrogate, ESCAPE_BASE plus
// the byte, so 0xE9 becomes 0xDCE9; encoding subtracts the base again. The path helpers and the
// file tests go through this pair outside Windows, where paths are bytes, while Windows uses the
// UTF-16 name directly.
constexpr char16_t ESCAPE_BASE = 0xDC00;

// Length of the valid UTF-8 sequence at bytes[i], or 0 when it is not one.
qsizetype utf8_sequence_length(const QByteArray& bytes, qsizetype i)
{
    const auto byte = [&](qsizetype k) { return static_cast<unsigned char>(bytes.at(k)); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        return 1;
    }
    qsizetype length = 0;
    char32_t code = 0;
    char32_t min = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1Fu, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0Fu, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        // The smallest code point that needs this length goes into min, so an overlong form is
        // refused at the end: E0 80 80 gives code 0, below 0x800.
        length = 4, code = lead & 0x07u, min = 0x10000;
    } else {
        return 0;
    }
    // Must come before the loop, which reads up to length - 1 bytes past the lead; a sequence cut
    // off by the end of the name counts as invalid.
    if (i + length > bytes.size()) {
        return 0;
    }
    for (qsizetype k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0u) != 0x80u) {
            return 0;
        }
        code = (code << 6) | (byte(i + k) & 0x3Fu);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < min || code > 0x10FFFF || surrogate ? 0 : length;
}

// Only bytes from 0x80 up are ever escaped, since ASCII is always valid, so the range is 0xDC80 to
// 0xDCFF.
bool is_escape(char16_t u)
{
    return u >= ESCAPE_BASE + 0x80 && u <= ESCAPE_BASE + 0xFF;
}

}  // namespace

QString decode_file_name(const QByteArray& bytes)
{
    QString name;
    name.reserve(bytes.size());
    qsizetype i = 0;
    while (i < bytes.size()) {
        const qsizetype length = utf8_sequence_length(bytes, i);
        if (length == 0) {
            name.append(QChar(static_cast<char16_t>(ESCAPE_BASE + static_cast<unsigned char>(bytes.at(i)))));
            // Moves on by one byte only, so a valid sequence starting right after a bad byte is
            // still decoded.
            ++i;
        } else {
            name.append(QString::fromUtf8(bytes.constData() + i, length));
            i += length;
        }
    }
    return name;
}

QByteArray encode_file_name(const QString& name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype run_start = 0;  // start of the text not yet written
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t u = name.at(i).unicode();
        // A low surrogate right after a high one is half of a real character.
        const bool paired = i > 0 && QChar::isHighSurrogate(name.at(i - 1).unicode());
        // U+1F4DC is stored as D83D DCDC, and its second half lies in the escape range; without
        // the pairing test it would be written as the byte 0xDC.
        if (is_escape(u) && !paired) {
            bytes.append(QStringView(name).mid(run_start, i - run_start).toUtf8());
            bytes.append(static_cast<char>(u - ESCAPE_BASE));
            run_start = i + 1;
        }
    }
    // Writes what follows the last escape, or the whole name if there was none.
    bytes.append(QStringView(name).mid(run_start).toUtf8());
    return bytes;
}

// For display only: each escape becomes U+FFFD, so the original byte can't be recovered from the
// result.
QString readable_file_name(const QString& text)
{
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const bool paired = i > 0 && QChar::isHighSurrogate(out.at(i - 1).unicode());
        if (is_escape(out.at(i).unicode()) && !paired) {
            out[i] = QChar::ReplacementCharacter;
        }
    }
    return out;
}

std::filesystem::path native_path(const QString& path)
{
#ifdef _WIN32
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(encode_file_name(path).toStdString());
#endif
}

QString from_native_path(const std::filesystem::path& path)
{
#ifdef _WIN32
    return QString::fromStdWString(path.native());
#else
    return decode_file_name(QByteArray::fromStdString(path.native()));
#endif
}

bool is_file(const QString& path)
{
    // With an error code passed in, a failed lookup gives false instead of throwing.
    std::error_code ec;
    return !path.isEmpty() && std::filesystem::is_regular_file(native_path(path), ec);
}

bool path_exists(const QString& path)
{
    std::error_code ec;
    return !path.isEmpty() && std::filesystem::exists(native_path(path), ec);
}

bool same_file(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty()) {
        return false;
    }
    std::error_code ec;
    return std::filesystem::equivalent(native_path(a), native_path(b), ec) && !ec;
}

QByteArray message_bytes(const QString& text)
{
#ifdef _WIN32
    return text.toUtf8();  // names are UTF-16 there: nothing was escaped
#else
    return encode_file_name(text);
#endif
}

QString open_for_reading(QFile& file, const QString& path, QIODevice::OpenMode extra)
{
#ifdef _WIN32
    file.setFileName(path);  // QFile opens by the UTF-16 name
    return file.open(QIODevice::ReadOnly | extra) ? QString() : file.errorString();
#else
    // Opened by descriptor so the exact bytes of the name reach the system; an empty result means
    // success.
    const int fd = ::open(native_path(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    // QFile owns the descriptor only once this open succeeds, so the failure path closes it here.
    if (!file.open(fd, QIODevice::ReadOnly | extra, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
    return {};
#endif
}

}  // namespace notes_base
