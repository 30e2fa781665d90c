#include "exchange/SterownikEdiStd.h"

#include "config/QORListaSterownikow.h"
#include "platform/korvel/KatalogPracy.h"
#include "platform/korvel/PlikiOtwartychBaz.h"

#include <QFile>

namespace
{
// Copies the file over the target; a failure is reported as the driver's error message.
int Kopiuj(TSterownikEdiStd* sterownik, const void* modul, const QString& z, const QString& do_)
{
    // The target is deleted first: it must not be the database.
    for (const QString& plik : {z, do_})
        if (const QString blad = TPlikiOtwartychBaz::Blad(plik); !blad.isEmpty()) {
            sterownik->PodajKomunikaty(modul)->append(u'e' + blad);
            return 0;
        }
    // In the user's folders the copy goes through the target folder's descriptor as the walk opened it.
    QString odmowa;
    const QString przez = TKatalogPracy::SciezkaZapisu(do_, &odmowa);
    if (!odmowa.isEmpty()) {
        sterownik->PodajKomunikaty(modul)->append(QStringLiteral("eNie można skopiować pliku '%1' do '%2': %3").arg(z, do_, odmowa));
        return 0;
    }
    if (!przez.isEmpty()) {
        QFile::remove(przez);
        if (QFile::copy(z, przez))
            return 1;
    }
    sterownik->PodajKomunikaty(modul)->append(QStringLiteral("eNie można skopiować pliku '%1' do '%2'").arg(z, do_));
    return 0;
}
} // namespace

TSterownikEdiStd::TSterownikEdiStd()
{
    Nazwa = QStringLiteral("EDI_STD");
    NazwaTypu = QStringLiteral("EDI_STD");
    Kontekst = this;
    Wlasciciel = &FWlasciciel;
    // The standard format has no naming rule of its own: the record's id, as given, is the proposed name and
    // the user picks the file.
    QORDLLEdiPrzedEksportem = [](void*, const void*, QString&, QString& filtr, QString&, qint32& pokaz) {
        filtr = QStringLiteral("Wszystkie pliki (*.*)|*.*");
        pokaz = 1;
        return 1;
    };
    QORDLLEdiImportujDokument = [this](void*, const void* modul, const QString& roboczy, const QString& wybrany) {
        return Kopiuj(this, modul, wybrany, roboczy);
    };
    QORDLLEdiEksportujDokument = [this](void*, const void* modul, const QString& roboczy, const QString& cel) {
        return Kopiuj(this, modul, roboczy, cel);
    };
}

TQORListaSterownikow* PodajWbudowaneSterowniki()
{
    static TSterownikEdiStd edi;
    static TQORListaSterownikow lista = [] {
        TQORListaSterownikow l;
        l << &edi;
        return l;
    }();
    return &lista;
}
