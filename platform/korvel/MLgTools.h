#pragma once

#include <QString>

// Translated texts of the shared modules, by section and id. With no language loaded every lookup gives its
// default, the Polish text.
//
// A language is one UTF-8 file of lines "section<TAB>id<TAB>text"; in the text "\n" stands for a line break
// (a drop list's entries), "\t" for a tab and "\\" for a backslash. Empty lines and lines that begin with '#'
// are skipped.
class TMLgTools
{
public:
    static QString GetString(const QString& section, const QString& id, const QString& defaultText);

    // Replaces the loaded language by the file's texts. On a file that cannot be read or a line that is not
    // three fields, nothing changes, false is returned and error (when given) says why.
    static bool LoadLanguage(const QString& fileName, QString* error = nullptr);
    // Back to the default texts.
    static void UnloadLanguage();
};
