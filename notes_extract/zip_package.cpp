#include "zip_package.h"

#include <zip.h>
#include <zlib.h>

#include <QFileInfo>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>

namespace notes_extract {

namespace {

constexpr unsigned char OLE_MAGIC[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

std::string quoted(const QString& path)
{
    return "'" + path.toStdString() + "'";
}

// libzip turns every entry's DOS time into a time_t with mktime(). With TZ
// unset, glibc re-reads /etc/localtime on every call, one stat per entry.
// Naming the same zone file explicitly gives the same local time and lets
// glibc cache it.
void cache_local_time_zone()
{
#if defined(__GLIBC__)
    static std::once_flag once;
    std::call_once(once, [] {
        if (std::getenv("TZ") == nullptr && QFileInfo::exists(QStringLiteral("/etc/localtime"))) {
            ::setenv("TZ", ":/etc/localtime", 0);
            ::tzset();
        }
    });
#endif
}

std::string zip_error_text(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

}  // namespace

ZipPackage::ZipPackage(const QString& path) : file_(path)
{
    const std::string not_readable = quoted(path) + " is not a readable PowerPoint (.pptx) file";
    if (!file_.open(QIODevice::ReadOnly)) {
        throw PackageError(quoted(path) + " cannot be opened: " + file_.errorString().toStdString());
    }
    const qint64 size = file_.size();
    const uchar* data = size > 0 ? file_.map(0, size) : nullptr;
    if (data == nullptr && size > 0) {
        fallback_ = file_.readAll();
        if (fallback_.size() != size) {
            throw PackageError(quoted(path) + " cannot be read: " + file_.errorString().toStdString());
        }
        data = reinterpret_cast<const uchar*>(fallback_.constData());
    }
    if (size == 0) {
        throw PackageError(not_readable + " (the file is empty).");
    }
    if (size >= 8 && std::memcmp(data, OLE_MAGIC, 8) == 0) {
        throw PackageError(quoted(path) +
                           " is password-protected or in the old .ppt format; save it as an "
                           "unprotected .pptx file and try again.");
    }

    cache_local_time_zone();
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(data, static_cast<zip_uint64_t>(size), 0, &error);
    if (source != nullptr) {
        archive_ = zip_open_from_source(source, ZIP_RDONLY, &error);
        if (archive_ == nullptr) {
            zip_source_free(source);
        }
    }
    if (archive_ == nullptr) {
        const int code = zip_error_code_zip(&error);
        zip_error_fini(&error);
        if (code == ZIP_ER_NOZIP) {
            const bool zip_start = size >= 4 && std::memcmp(data, "PK\x03\x04", 4) == 0;
            throw PackageError(not_readable + (zip_start ? " (damaged or truncated ZIP package)."
                                                         : " (it is not a ZIP package)."));
        }
        throw PackageError(not_readable + " (damaged ZIP package: " + zip_error_text(code) + ").");
    }
    zip_error_fini(&error);

    inflater_ = std::make_unique<z_stream_s>();
    if (inflateInit2(inflater_.get(), -MAX_WBITS) != Z_OK) {
        inflater_.reset();
    }
}

ZipPackage::~ZipPackage()
{
    if (inflater_) {
        inflateEnd(inflater_.get());
    }
    if (archive_ != nullptr) {
        zip_discard(archive_);
    }
}

std::optional<std::int64_t> ZipPackage::find(const std::string& name) const
{
    if (name.empty() || name.back() == '/') {
        return std::nullopt;
    }
    // The exact look-up uses libzip's hash; a case-insensitive scan of every
    // entry for every part would be quadratic on large decks.
    const zip_int64_t exact = zip_name_locate(archive_, name.c_str(), ZIP_FL_ENC_RAW);
    if (exact >= 0) {
        return exact;
    }
    build_folded_index();
    const auto it = folded_.constFind(QString::fromUtf8(name).toCaseFolded());
    if (it == folded_.constEnd()) {
        return std::nullopt;
    }
    return *it;
}

void ZipPackage::build_folded_index() const
{
    if (folded_built_) {
        return;
    }
    folded_built_ = true;
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* entry = zip_get_name(archive_, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (entry == nullptr) {
            continue;
        }
        const QString key = QString::fromUtf8(entry).toCaseFolded();
        if (!key.endsWith(u'/') && !folded_.contains(key)) {
            folded_.insert(key, i);
        }
    }
}

void ZipPackage::read(std::int64_t index, const std::string& name, std::string& out)
{
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &st) != 0) {
        throw PartReadError(name + ": " + zip_strerror(archive_));
    }
    if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
        throw PartReadError(name + " is encrypted");
    }
    if (st.size > MAX_PART_SIZE) {
        throw PartTooLargeError(name + " inflates to " + std::to_string(st.size) +
                                " bytes, more than the limit of " +
                                std::to_string(MAX_PART_SIZE) + " bytes for one part");
    }
    const auto size = static_cast<size_t>(st.size);

    const bool plain = st.comp_method == ZIP_CM_STORE || st.comp_method == ZIP_CM_DEFLATE;
    if (!plain || !inflater_) {
        // Rare compression methods: let libzip decode, reading at most one byte
        // past the declared size so an understated size is caught.
        zip_file_t* f = zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0);
        if (f == nullptr) {
            throw PartReadError(name + ": " + zip_strerror(archive_));
        }
        out.resize(size + 1);
        const zip_int64_t got = zip_fread(f, out.data(), size + 1);
        const std::string err = got < 0 ? zip_file_strerror(f) : std::string();
        zip_fclose(f);
        if (got < 0) {
            throw PartReadError(name + ": " + err);
        }
        if (static_cast<size_t>(got) > size) {
            throw PartTooLargeError(name + " inflates to more than its declared " +
                                    std::to_string(size) + " bytes");
        }
        if (static_cast<size_t>(got) != size) {
            throw PartReadError(name + " does not have its declared size");
        }
        out.resize(size);
        return;
    }

    // Read the stored bytes as they are and inflate them with one reused zlib
    // stream: cheaper than a decompressing libzip reader per part.
    zip_file_t* f = zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), ZIP_FL_COMPRESSED);
    if (f == nullptr) {
        throw PartReadError(name + ": " + zip_strerror(archive_));
    }
    const auto comp_size = static_cast<size_t>(st.comp_size);
    std::string& raw = st.comp_method == ZIP_CM_STORE ? out : compressed_;
    raw.resize(comp_size);
    const zip_int64_t got = comp_size == 0 ? 0 : zip_fread(f, raw.data(), comp_size);
    const std::string err = got < 0 ? zip_file_strerror(f) : std::string();
    zip_fclose(f);
    if (got < 0 || static_cast<size_t>(got) != comp_size) {
        throw PartReadError(name + ": " + (got < 0 ? err : std::string("truncated entry")));
    }

    if (st.comp_method == ZIP_CM_DEFLATE) {
        out.resize(size);
        z_stream* z = inflater_.get();
        inflateReset(z);
        z->next_in = reinterpret_cast<Bytef*>(compressed_.data());
        z->avail_in = static_cast<uInt>(comp_size);
        // One spare byte of output shows an entry that inflates past its declared size.
        char spare = 0;
        z->next_out = reinterpret_cast<Bytef*>(out.data());
        z->avail_out = static_cast<uInt>(size);
        int rc = size == 0 ? Z_BUF_ERROR : inflate(z, Z_FINISH);
        if (rc != Z_STREAM_END && z->avail_out == 0) {
            z->next_out = reinterpret_cast<Bytef*>(&spare);
            z->avail_out = 1;
            rc = inflate(z, Z_FINISH);
            if (z->avail_out == 0) {
                // A size that lies is how a ZIP bomb slips past the size check.
                throw PartTooLargeError(name + " inflates to more than its declared " +
                                        std::to_string(size) + " bytes");
            }
        }
        if (rc != Z_STREAM_END) {
            throw PartReadError(name + " is damaged (" + (z->msg ? z->msg : "bad deflate data") + ")");
        }
        if (z->total_out != size) {
            throw PartReadError(name + " does not have its declared size");
        }
    }
    if ((st.valid & ZIP_STAT_CRC) &&
        crc32(0L, reinterpret_cast<const Bytef*>(out.data()), static_cast<uInt>(out.size())) != st.crc) {
        throw PartReadError(name + " is damaged (CRC mismatch)");
    }
}

}  // namespace notes_extract
