/*
 * Asks the user for the target file of an EDI export, taking the suggested name, folder and filter
 * from the module and writing the chosen path back into it.
 */
#include "exchange/ui/OknoZapisuEdiQt.h"

#include "exchange/DmQOREDI.h"
#include "exchange/OknoZapisuEdi.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/OknoPliku.h"

#include <QApplication>
#include <QStringList>

using namespace Qt::StringLiterals;

QString FiltrEdiQt(const QString& filtr)
{
    const QStringList czesci = filtr.split(u'|');
    QStringList filtry;
    // Takes the parts in pairs, so an unpaired last part is dropped and an empty filter gives an
    // empty text. "XML|*.xml;*.txt" becomes "XML (*.xml *.txt)"; a description that already holds
    // a bracket stays as it is, its pattern unused.
    for (qsizetype i = 0; i + 1 < czesci.size(); i += 2)
        filtry << (czesci[i].contains(u'(')
                       ? czesci[i]
                       : czesci[i] + u" ("_s + QString(czesci[i + 1]).replace(u';', u' ') + u')');
    return filtry.join(u";;"_s);
}

bool PokazOknoZapisuEDI(TDmQOREDI& edi)
{
    const auto dialog = TOknoPliku::Utworz(
        QApplication::activeWindow(), TMLgTools::GetString(u"QorWyDok_DQorEdi"_s, u"SaveDlgTitle"_s,
                                                           u"EKSPORT EDI: podaj nazwę dla nowego pliku"_s));
    QFileDialog& okno = *dialog;
    okno.setObjectName(u"SaveDlg"_s);
    okno.setAcceptMode(QFileDialog::AcceptSave);
    okno.setFileMode(QFileDialog::AnyFile);
    if (const QString filtry = FiltrEdiQt(edi.FiltrPlikuDocelowego); !filtry.isEmpty())
        okno.setNameFilters(filtry.split(u";;"_s));
    if (!edi.KatalogPlikuDocelowego.isEmpty())
        okno.setDirectory(edi.KatalogPlikuDocelowego);
    okno.selectFile(edi.NazwaPlikuDocelowego);
    // Cancelling leaves the module's target name as it was.
    if (okno.exec() != QDialog::Accepted || okno.selectedFiles().isEmpty())
        return false;
    edi.NazwaPlikuDocelowego = okno.selectedFiles().constFirst();
    return true;
}

void ZarejestrujOknoZapisuEDI()
{
    UstawOknoZapisuEDI(&PokazOknoZapisuEDI);
}
