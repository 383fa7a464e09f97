// SPDX-License-Identifier: MIT
#include "output_path.h"

#include "file_name.h"
#include "write_error.h"

namespace notes_write {

void check_output_is_not_deck(const QString& pptx_path, const QString& output_path)
{
    if (notes_base::same_file(pptx_path, output_path)) {
        throw WriteError(WriteError::Reason::IsDeck, output_path);
    }
}

}  // namespace notes_write
