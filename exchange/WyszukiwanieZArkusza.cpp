/*
 * Collects the ids of contractors or goods whose NIPs or codes stand in a sheet. Both searches
 * take their row range from text entries through LiczbaLub(), read cells through
 * TArkuszWyszukiwania::Tekst() and add to the caller's set without clearing it. Contractors come
 * from a column or else from one cell, which PodzielListeNIP() splits; goods come from a column,
 * with progress and a way to stop.
 */
#include "exchange/WyszukiwanieZArkusza.h"

#include "contractors/SzukanieKontrahentow.h"
#include "exchange/KomorkiSkoroszytu.h"
#include "framework/Postep.h"
#include "goods/ZnajdzTowaryWgKodu.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace WyszukiwanieZArkusza_detail
{

int LiczbaLub(const QString& tekst, int domyslna)
{
    bool ok = false;
    const int n = tekst.trimmed().toInt(&ok);
    // Blank or non-numeric text gives the default, so an empty first row means 1; an entered 0 or
    // negative number is passed on unchanged.
    return ok ? n : domyslna;
}

bool MaCyfre(const QString& tekst)
{
    for (QChar c : tekst)
        if (c.isDigit())
            return true;
    return false;
}

void SzukajNIP(TDmQORWDWykazy* wykazy, const QString& nip, TMacSetOfIntegers& znalezione)
{
    if (!MaCyfre(nip))
        return;
    int liczba = 0;
    ZnajdzKontrahentowPoNIP(wykazy, nip.trimmed(), liczba, true, znalezione);
}

} // namespace WyszukiwanieZArkusza_detail

QString TArkuszWyszukiwania::Tekst(int wiersz, int kolumna) const
{
    return TKomorkiSkoroszytu::PodajTekstKomorki(*Skoroszyt, Arkusz, wiersz, kolumna, TKomorkiSkoroszytu::Tekst,
                                                 Kodowanie);
}

QStringList PodzielListeNIP(const QString& tekst)
{
    // One comma anywhere decides for the whole text, yet blanks still end items: 1 2,3 gives 1, 2
    // and 3, while 1,,2 gives 1, an empty item and 2.
    const QChar separator = tekst.contains(u',') ? u',' : u' ';
    QStringList pozycje;
    const qsizetype n = tekst.size();
    qsizetype i = 0;
    // Blanks around an item are skipped; with the blank as separator a run of them is one separator.
    const auto pomin = [&] {
        while (i < n && tekst[i].unicode() <= 32 && (tekst[i] != separator || separator == u' '))
            ++i;
    };
    pomin();
    while (i < n) {
        QString pozycja;
        if (tekst[i] == u'"') {
            ++i;
            while (i < n) {
                if (tekst[i] == u'"') {
                    // A doubled quote stands for one quote character and the item goes on; a
                    // single one closes it. An item never closed runs to the end of the text.
                    if (i + 1 < n && tekst[i + 1] == u'"') {
                        pozycja += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                pozycja += tekst[i++];
            }
        } else {
            // pomin() has left i on a character above 32, so only a comma can stop this loop at
            // once. That gives the empty item, and the step over the separator below keeps the
            // outer loop moving.
            while (i < n && tekst[i].unicode() > 32 && tekst[i] != separator)
                pozycja += tekst[i++];
        }
        pozycje << pozycja;
        pomin();
        if (i < n && tekst[i] == separator) {
            ++i;
            pomin();
            // A separator at the very end leaves a final empty item.
            if (i >= n && separator == u',')
                pozycje << QString();
        }
    }
    return pozycje;
}

bool ImportujKontrahentowZXls(TDmQORWDWykazy* wykazy, const TOpcjeKontrahentowZXls& opcje,
                              TMacSetOfIntegers& znalezione)
{
    namespace d = WyszukiwanieZArkusza_detail;
    int kolumna = 0;
    int kolumnaKomorki = 0;
    int wierszKomorki = 0;
    if (TKomorkiSkoroszytu::PodajNumerKolumny(opcje.ENIPKontr, kolumna)) {
        // Both ends are included; a last row below the first reads nothing and still returns true.
        const int od = d::LiczbaLub(opcje.ERowKontr, 1);
        const int doW = d::LiczbaLub(opcje.ERowStopKontr, opcje.Arkusz.IleWierszy);
        for (int w = od; w <= doW; ++w)
            d::SzukajNIP(wykazy, opcje.Arkusz.Tekst(w, kolumna).trimmed(), znalezione);
        return true;
    }
    if (TKomorkiSkoroszytu::PodajAdresKomorki(opcje.ECellKontr, kolumnaKomorki, wierszKomorki)) {
        for (const QString& nip : PodzielListeNIP(opcje.Arkusz.Tekst(wierszKomorki, kolumnaKomorki)))
            d::SzukajNIP(wykazy, nip, znalezione);
        return true;
    }
    return false;
}

bool WyszukajTowaryZXls(TDmQORWDWykazy* wykazy, const TOpcjeTowarowZXls& opcje, TPostep* postep,
                        TMacSetOfIntegers& znalezione)
{
    namespace d = WyszukiwanieZArkusza_detail;
    if (postep != nullptr) {
        postep->UstawTekst1(TMLgTools::GetString(u"QorWyDok_FQorIXls"_s, u"WewnWyszAFmProgrUstawTek"_s,
                                                 u"Wyszukiwanie towarów"_s));
        postep->UstawTekst2(QString());
        postep->UstawTekst3(QString());
        postep->UstawProcent(-1);
    }
    int kolumna = 0;
    // Without a column nothing is added, and true tells the caller that the search was not
    // stopped.
    if (!TKomorkiSkoroszytu::PodajNumerKolumny(opcje.Kolumna, kolumna))
        return true;
    const int od = d::LiczbaLub(opcje.ERow, 1);
    const int doW = d::LiczbaLub(opcje.ERowStop, opcje.Arkusz.IleWierszy);
    // Additional codes count only in a bar-code search, whatever TezKodyDod holds for the other
    // kinds.
    const bool tezKodyDod = opcje.RodzajWeryfikacji == 1 && opcje.TezKodyDod;
    TMacSetOfIntegers wynik;
    for (int w = od; w <= doW; ++w) {
        const QString kod = opcje.Arkusz.Tekst(w, kolumna).trimmed();
        if (kod.isEmpty())
            continue;
        ZnajdzTowaryWgKodu(wykazy, kod, opcje.RodzajWeryfikacji, wynik, tezKodyDod, false);
        for (int id : wynik.Values())
            znalezione.Add(id);
        // Row 50 of 200 shows 25. Blank rows were skipped above, so a blank row 10 neither moves
        // the bar nor asks about stopping.
        if (w % 10 == 0 && postep != nullptr) {
            // A last row of 0 or below has no share to show; the bar stays where it was.
            if (doW > 0)
                postep->UstawProcent(std::clamp(int(qint64(w) * 100 / doW), 0, 100));
            // What the earlier rows found stays in znalezione.
            if (postep->CzyPrzerwac())
                return false;
        }
    }
    return true;
}
