// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the help file's rich text in a QTextDocument, through our own RTF reader.
#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace trelk {

// Replaces the content of `doc` with `bytes` read as RTF, or as plain text when they are not
// RTF. Text the file gives no colour keeps the document's own ink (no foreground is set), so
// the view decides it; sizes not given are 12 pt. REQUIRES: doc != nullptr.
void setRichText(const QByteArray& bytes, QTextDocument* doc);

// Reads the file at `path` into `doc` as setRichText does. Returns false, leaving `doc` as it
// was, when the file cannot be found or opened, is not a regular file (links followed) or is
// over kMaxHelpBytes: all of these count as a missing file. REQUIRES: doc != nullptr.
bool loadRichText(const QString& path, QTextDocument* doc);

}  // namespace trelk
