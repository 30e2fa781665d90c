#include "platform/korvel/ui/OknoPliku.h"

#include "platform/korvel/ui/IkonyPlikowBezOdczytu.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>

namespace OknoPliku_detail
{

QString Wybierz(QFileDialog& okno, QFileDialog::FileMode tryb, QFileDialog::AcceptMode akceptacja,
                QString* wybranyFiltr, QFileDialog::Options opcje)
{
    okno.setFileMode(tryb);
    okno.setAcceptMode(akceptacja);
    okno.setOptions(okno.options() | opcje);
    if (wybranyFiltr != nullptr && !wybranyFiltr->isEmpty())
        okno.selectNameFilter(*wybranyFiltr);
    if (okno.exec() != QDialog::Accepted)
        return {};
    if (wybranyFiltr != nullptr)
        *wybranyFiltr = okno.selectedNameFilter();
    return okno.selectedFiles().value(0);
}

} // namespace OknoPliku_detail

using namespace OknoPliku_detail;

std::unique_ptr<QFileDialog> TOknoPliku::Utworz(QWidget* rodzic, const QString& tytul, const QString& start,
                                                const QString& filtr)
{
    // The dialog starts listing a folder as it is made (the last one visited, or the current one), but its
    // model's thread only reads the folder: the provider is asked for icons and types on the window's thread,
    // from the next events on, so the one set here is the only one asked.
    auto okno = std::make_unique<QFileDialog>(rodzic, tytul, QString(), filtr);
    okno->setOption(QFileDialog::DontUseNativeDialog);
    okno->setIconProvider(&TIkonyPlikowBezOdczytu::Wspolne());
    if (start.isEmpty())
        return okno;
    const QFileInfo info(start);
    if (info.isDir()) {
        okno->setDirectory(info.absoluteFilePath());
    } else {
        okno->setDirectory(info.absolutePath());
        okno->selectFile(info.fileName());
    }
    return okno;
}

QString TOknoPliku::PlikDoOdczytu(QWidget* rodzic, const QString& tytul, const QString& start,
                                  const QString& filtr, QString* wybranyFiltr, QFileDialog::Options opcje)
{
    const auto okno = Utworz(rodzic, tytul, start, filtr);
    return Wybierz(*okno, QFileDialog::ExistingFile, QFileDialog::AcceptOpen, wybranyFiltr, opcje);
}

QString TOknoPliku::PlikDoZapisu(QWidget* rodzic, const QString& tytul, const QString& start,
                                 const QString& filtr, QString* wybranyFiltr, QFileDialog::Options opcje)
{
    const auto okno = Utworz(rodzic, tytul, start, filtr);
    return Wybierz(*okno, QFileDialog::AnyFile, QFileDialog::AcceptSave, wybranyFiltr, opcje);
}

QString TOknoPliku::Katalog(QWidget* rodzic, const QString& tytul, const QString& start,
                            QFileDialog::Options opcje)
{
    const auto okno = Utworz(rodzic, tytul, start);
    return Wybierz(*okno, QFileDialog::Directory, QFileDialog::AcceptOpen, nullptr, opcje);
}

void TOknoPliku::ListujBezOdczytu(QObject* okno)
{
    for (QFileSystemModel* model : okno->findChildren<QFileSystemModel*>())
        model->setIconProvider(&TIkonyPlikowBezOdczytu::Wspolne());
}
