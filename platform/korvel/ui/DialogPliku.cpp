#include "platform/korvel/ui/DialogPliku.h"

#include "platform/korvel/PlikiOtwartychBaz.h"
#include "platform/korvel/ui/IkonyPlikowBezOdczytu.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QSortFilterProxyModel>

namespace DialogPliku_detail
{

// The entries of the dialog's folder, without the files of the databases this process holds open: nothing
// the operator does in the dialog can then reach them, whatever a later Qt offers on an entry.
class TBezPlikowBazy : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int wiersz, const QModelIndex& rodzic) const override
    {
        const auto* pliki = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (pliki == nullptr)
            return true;
        // By name and inode only (stat), so the look opens nothing.
        return TPlikiOtwartychBaz::Blad(pliki->filePath(pliki->index(wiersz, 0, rodzic))).isEmpty();
    }
};

} // namespace DialogPliku_detail

using namespace DialogPliku_detail;

TDialogPliku::TDialogPliku(QWidget* rodzic, const QString& tytul, const QString& filtr)
    : QFileDialog(rodzic, tytul, QString(), filtr)
{
    // Qt's own dialog, never the desktop's, which runs inside this process and reads files to guess their
    // types. The dialog starts listing a folder as it is made (the last one visited, or the current one), but
    // its model's thread only reads the folder: the provider is asked for icons and types on the window's
    // thread, from the next events on, so the one set here is the only one asked.
    setOption(QFileDialog::DontUseNativeDialog);
    setIconProvider(&TIkonyPlikowBezOdczytu::Wspolne());
    // Read-only: the model renames and moves nothing, the Delete key deletes nothing.
    setOption(QFileDialog::ReadOnly);
    // The entries' menu then offers its rename, delete and new-folder actions greyed out; they go.
    for (const char* nazwa : {"qt_rename_action", "qt_delete_action", "qt_new_folder_action"})
        if (auto* akcja = findChild<QAction*>(QLatin1String(nazwa)))
            akcja->setVisible(false);
    if (auto* nowyKatalog = findChild<QAbstractButton*>(QStringLiteral("newFolderButton")))
        nowyKatalog->hide();
    setProxyModel(new TBezPlikowBazy(this));
}

bool TDialogPliku::CzyWzorzec(const QString& nazwa)
{
    return nazwa.contains(u'*') || nazwa.contains(u'?');
}

void TDialogPliku::accept()
{
    auto* nazwa = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString tekst = nazwa != nullptr ? nazwa->text().trimmed() : QString();
    if (!CzyWzorzec(tekst)) {
        QFileDialog::accept();
        return;
    }
    // A folder typed before the pattern is opened; only the entries matching the patterns (";" between
    // them) are listed from now on, and the dialog stays open.
    QString wzorzec = tekst;
    if (const qsizetype ukosnik = tekst.lastIndexOf(u'/'); ukosnik >= 0) {
        setDirectory(directory().absoluteFilePath(ukosnik == 0 ? QStringLiteral("/") : tekst.left(ukosnik)));
        wzorzec = tekst.mid(ukosnik + 1);
        nazwa->setText(wzorzec);
    }
    if (auto* pliki = findChild<QFileSystemModel*>())
        pliki->setNameFilters(wzorzec.split(u';', Qt::SkipEmptyParts));
}
