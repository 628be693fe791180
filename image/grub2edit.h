// Options added to the entries of a GRUB 2 menu in place: every other
// character of the file stays as it was.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace grub2 {

// The words an entry's kernel line gets, from its label, kernel and
// options as the menu reader gives them; none: the entry stays as it is.
using WordsForEntry =
    std::function<QStringList(const QString& label, const QString& kernel, const QString& options)>;

// `text` with the words added to the "linux"/"linuxefi" line of each
// "menuentry" that `wordsFor` gives words: before a "---" or "--" that ends
// the kernel's own options, else at the line's end; a word the line has is
// not added again. Functions are not run, so their lines stay untouched.
QString withEntryWords(const QString& text, const WordsForEntry& wordsFor);

} // namespace grub2
