#include "platform/korvel/ui/IkonyPlikowBezOdczytu.h"

#include <QFileInfo>
#include <QMimeDatabase>

TIkonyPlikowBezOdczytu& TIkonyPlikowBezOdczytu::Wspolne()
{
    static TIkonyPlikowBezOdczytu ikony;
    return ikony;
}

QIcon TIkonyPlikowBezOdczytu::icon(const QFileInfo& info) const
{
    // The plain kinds only: a folder's own icon would be read from a file inside it.
    if (info.isDir())
        return icon(Folder);
    return icon(File);
}

QString TIkonyPlikowBezOdczytu::type(const QFileInfo& info) const
{
    if (info.isDir())
        return QFileIconProvider::type(info);
    // By the name's extension only; a name that says nothing gives the generic type, never a look inside.
    const QMimeType typ = QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    return typ.comment().isEmpty() ? typ.name() : typ.comment();
}
