// SPDX-License-Identifier: MIT
#pragma once
// Reading a produced package back, entry by entry, for the writer tests.

#include <QByteArray>
#include <QMap>
#include <QString>

// Every entry of a ZIP file by name; empty when the file is no readable ZIP.
QMap<QString, QByteArray> read_package(const QString& path);
