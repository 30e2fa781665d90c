/*
 * Builds file dialogs, runs them modally and returns the chosen path, and fits the same rules onto
 * another Qt window. The three choosing methods differ in mode only: each gets a dialog from
 * Utworz, which places it at the start path, and hands it to Wybierz, which shows it and reads the
 * result. ListujBezOdczytu instead rewires a finished window through its child objects, and its
 * browse button leads back into PlikDoZapisu.
 */
#include "platform/korvel/ui/OknoPliku.h"

#include "platform/korvel/PlikiOtwartychBaz.h"
#include "platform/korvel/ui/DialogPliku.h"
#include "platform/korvel/ui/IkonyPlikowBezOdczytu.h"
#include "platform/korvel/xTools.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>

namespace OknoPliku_detail
{

QString Wybierz(QFileDialog& okno, QFileDialog::FileMode tryb, QFileDialog::AcceptMode akceptacja,
                QString* wybranyFiltr, QFileDialog::Options opcje)
{
    okno.setFileMode(tryb);
    okno.setAcceptMode(akceptacja);
    // Adds to the options the dialog already carries; passing `opcje` alone would clear those set
    // when it was built.
    okno.setOptions(okno.options() | opcje);
    if (wybranyFiltr != nullptr && !wybranyFiltr->isEmpty())
        okno.selectNameFilter(*wybranyFiltr);
    // On cancel the caller's filter stays as it was, since it is written back only after
    // acceptance.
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
    auto okno = std::make_unique<TDialogPliku>(rodzic, tytul, filtr);
    if (start.isEmpty())
        return okno;
    const QFileInfo info(start);
    // A path that does not exist yet counts as a file, so a proposed name works:
    // /home/a/raport.pdf opens /home/a with raport.pdf filled in.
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
    // Reaches only the models that exist at this moment, and does so even when the window has no
    // output file field.
    for (QFileSystemModel* model : okno->findChildren<QFileSystemModel*>())
        model->setIconProvider(&TIkonyPlikowBezOdczytu::Wspolne());
    // The print dialog's output file: its "..." button opens the program's own dialog, and a file of an open
    // database is refused before the dialog itself opens it (to see whether it may be written).
    auto* plik = okno->findChild<QLineEdit*>(QStringLiteral("filename"));
    if (plik == nullptr)
        return;
    if (auto* wybor = okno->findChild<QAbstractButton*>(QStringLiteral("fileBrowser"))) {
        // Qt's own handler has to go first, or one click would open its dialog as well as this
        // one.
        QObject::disconnect(wybor, &QAbstractButton::clicked, nullptr, nullptr);
        QObject::connect(wybor, &QAbstractButton::clicked, plik, [plik] {
            const QString wybrany =
                PlikDoZapisu(plik->window(), QStringLiteral("Drukuj do pliku"), plik->text(), QString(), nullptr,
                             QFileDialog::DontConfirmOverwrite);
            if (wybrany.isEmpty())
                return;
            plik->setText(wybrany);
            // As Qt's own button does: a file chosen means printing to a PDF file.
            if (auto* drukarki = plik->window()->findChild<QComboBox*>(QStringLiteral("printers")))
                drukarki->setCurrentIndex(drukarki->count() - 1);
        });
    }
    auto* dialog = qobject_cast<QDialog*>(okno);
    auto* przyciski = okno->findChild<QDialogButtonBox*>();
    if (dialog == nullptr || przyciski == nullptr)
        return;
    // With the old connection left in place, the dialog would accept even after the check below
    // had refused the file.
    QObject::disconnect(przyciski, SIGNAL(accepted()), dialog, nullptr);
    QObject::connect(przyciski, &QDialogButtonBox::accepted, dialog, [dialog, plik] {
        // A disabled field is not checked, as no output file is being named; an empty message lets
        // the dialog accept.
        const QString blad = plik->isEnabled() ? TPlikiOtwartychBaz::Blad(plik->text()) : QString();
        if (!blad.isEmpty()) {
            TxTools::MsgBox(blad, QStringLiteral("UWAGA"), TxTools::mbOK);
            return;
        }
        dialog->accept();
    });
}
