// SPDX-License-Identifier: MIT
#include "notes_extract.h"

#include "file_name.h"
#include "save_file.h"

namespace notes_extract {

// Refuses an output path that names the deck's own file by throwing, since writing there would
// overwrite the input; otherwise returns silently.
void check_output_is_not_deck(const QString& pptx_path, const QString& output_path)
{
    if (notes_write::same_file(pptx_path, output_path)) {
        throw notes_write::write_error(output_path, QStringLiteral("it is the deck being read"));
    }
}

}  // namespace notes_extract
