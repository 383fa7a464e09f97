// SPDX-License-Identifier: MIT
#include "output_path.h"

#include "file_name.h"
#include "save_file.h"

namespace notes_write {

void check_output_is_not_deck(const QString& pptx_path, const QString& output_path)
{
    if (notes_base::same_file(pptx_path, output_path)) {
        throw write_error(output_path, QStringLiteral("it is the deck being read"));
    }
}

}  // namespace notes_write
