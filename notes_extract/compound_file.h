// SPDX-License-Identifier: MIT
#pragma once
// OLE compound files, the container of old binary Office files and of
// password-protected Office packages: telling one by its first bytes, and
// listing the names at its top level.

#include "read_only_file.h"

#include <QStringList>

#include <optional>
#include <string_view>

namespace notes_extract {

// True when head, the file's first bytes, starts with the compound file signature.
bool is_compound_file(std::string_view head);

// Names of the storages and streams directly under the root storage of the
// compound file whose first bytes (up to 512) are head; no value when the
// header or the directory cannot be followed. Only the directory's sectors
// and the FAT sectors that chain them are read, so a large file costs a few
// reads.
std::optional<QStringList> compound_file_names(ReadOnlyFile& file, std::string_view head);

}  // namespace notes_extract
