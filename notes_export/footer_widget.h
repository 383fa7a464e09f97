// SPDX-License-Identifier: MIT
#pragma once
// The quiet footer under the export card: the product suite's line and the
// link to the full product's web page.

#include <QWidget>

namespace notes_export {

class FooterWidget : public QWidget {
    Q_OBJECT
public:
    // The full product's web site; the link goes to https://{host}/podiary.
    static constexpr const char* PRODUCT_SITE_HOST = "www.nuvorasuite.com";

    explicit FooterWidget(QWidget* parent = nullptr);
};

}  // namespace notes_export
