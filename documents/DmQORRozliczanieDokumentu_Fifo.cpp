/*
 * Settles a quantity of goods against warehouse lots, with issues as links of meaning 0 and
 * reservations as links of meaning 5. The routines share one qualification clause, so FIFO and
 * last-lot searches see the same lots, except that FIFO also demands something still available.
 * The FIFO issue hands back the uncovered rest through ilosc, while the last-lot issue books
 * whatever it is given on one lot. Reservations do both in one call and create a lot when none
 * qualifies.
 */
#include "documents/DmQORRozliczanieDokumentu.h"

#include "documents/WartosciSql.h"
#include "framework/Liczby.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

namespace
{
const QString KolejnoscPartiiFifo = u"order by TowId, MagId, Data, KolejnyWDniu, PMId"_s;
const QString KolejnoscOstatniejPartii =
    u"order by TowId desc, MagId desc, Data desc, KolejnyWDniu desc, PMId desc"_s;
// The line's own link of the meaning on the lot, and its quantity.
const QString RuchLiniiNaPartii =
    u" (select top 1 PMId from RozPrtMag where TowId = PrtMag.TowId and PMId = PrtMag.PMId\r\n"
    "  and Znaczenie = :Zn and DokId = :Dok and Kolejnosc = :Kolejnosc) as JestRuchTowaru,\r\n"
    " (select top 1 IloscPrt from RozPrtMag where TowId = PrtMag.TowId and PMId = PrtMag.PMId\r\n"
    "  and Znaczenie = :Zn and DokId = :Dok and Kolejnosc = :Kolejnosc) as RuchTowaru\r\n"_s;

// The lot-number passes of a line: its own number first, then the rest.
QList<QString> PrzebiegiNumeruPartii(const QString& nrPartii)
{
    // Without a number a single pass with no condition covers the lots, and the query then has no
    // :Nr parameter to fill.
    if (nrPartii.isEmpty())
        return {QString()};
    // The two passes never overlap. The null test is needed because in SQL a null NrPartii
    // compared with <> is not true, so unnumbered lots would otherwise fall out of both passes.
    return {u"and   NrPartii = :Nr\r\n"_s, u"and   (NrPartii is null or NrPartii <> :Nr)\r\n"_s};
}

} // namespace

// Selects lots placed strictly before the document, a null Data or null KolejnyWDniu counting as
// earlier. For a document numbered 5 on its day, a lot of the same date numbered 4 qualifies and
// one numbered 5 does not. The text ends with a line break so that callers can append conditions
// and an order clause.
QString TDmQORRozliczanieDokumentu::SqlKwalifikacjiPartii(bool fifo)
{
    return u"from PrtMag\r\n"
           "where TowId = :Tow\r\n"
           "and   MagId = :Mag\r\n"
           "and   Status <> 0\r\n"
           "and   (Data is null or Data < :Data or (Data = :Data and (KolejnyWDniu is null or KolejnyWDniu < :KolDok)))\r\n"_s +
           (fifo ? u"and   Pozostalo - coalesce(Rezerwacja, 0.0) > 0.0\r\n"_s : QString());
}

QVariantMap TDmQORRozliczanieDokumentu::ParametryKwalifikacji(int towId, int magId, int kolejnyWDniu, TDateTime data)
{
    return {{u"Tow"_s, towId}, {u"Mag"_s, magId}, {u"Data"_s, DataDoBazy(data)}, {u"KolDok"_s, kolejnyWDniu}};
}

// Expects ilosc negative and returns in it what no lot could cover. With -10 and lots offering 4
// and 3, links of -4 and -3 are written and ilosc comes back as -3.
void TDmQORRozliczanieDokumentu::RozliczRozchodFifo(int towId, int magId, int kolejnyWDniu, TDateTime data,
                                                    const QString& nrPartii, int kontrId, int rodzaj, Currency& ilosc,
                                                    Currency cena, int stawka, int kolejnosc, int dokId)
{
    TZapis zapis(Baza());
    TKMQuery q;
    const QString numer = nrPartii.trimmed();
    for (const QString& warunekNumeru : PrzebiegiNumeruPartii(numer)) {
        if (ilosc >= Currency())
            break;
        QVariantMap p = ParametryKwalifikacji(towId, magId, kolejnyWDniu, data);
        p.insert({{u"Zn"_s, 0}, {u"Dok"_s, dokId}, {u"Kolejnosc"_s, kolejnosc}});
        QString warunki = warunekNumeru;
        if (!numer.isEmpty())
            p.insert(u"Nr"_s, numer);
        // For these kinds a lot must also carry the line's rate and price; a negative kontrId
        // leaves the KontrId condition out.
        if (rodzaj == 3 || rodzaj == 5) {
            warunki += u"and   Stawka = :Stawka\r\nand   CenaZak = :Cena\r\n"_s;
            p.insert({{u"Stawka"_s, stawka}, {u"Cena"_s, KwotaDoBazy(cena)}});
            if (kontrId >= 0) {
                warunki += u"and   KontrId = :Kontr\r\n"_s;
                p.insert(u"Kontr"_s, kontrId);
            }
        }
        OtworzZapytanie(Baza(), q,
                        u"-- szukanie partii do rozliczenia rozchodu metoda FIFO\r\n"
                        "select PMId, Pozostalo - coalesce(Rezerwacja, 0.0) as Dostepne,\r\n"_s +
                            RuchLiniiNaPartii + SqlKwalifikacjiPartii(true) + warunki + KolejnoscPartiiFifo,
                        p);
        // From here the need is counted as a positive number. The sign is turned back when the
        // pass ends, so the second pass starts from the true remainder.
        Currency potrzeba = -ilosc;
        for (q.First(); !q.GetEof() && potrzeba > Currency(); q.Next()) {
            const Currency dostepne = PobierzIloscZPola(q.FieldByName(u"Dostepne"_s), true);
            if (dostepne <= Currency())
                continue;
            const Currency wziete = potrzeba <= dostepne ? potrzeba : dostepne;
            const int pmId = q.FieldByName(u"PMId"_s).GetAsInteger();
            zapis.Rozpocznij();
            // Ustaw gets the new total of an existing link, Dodaj the quantity of a new one: a
            // link of -2 that takes 4 more becomes -6. Null in JestRuchTowaru is what tells that
            // the line has no link on this lot yet.
            if (!q.FieldByName(u"JestRuchTowaru"_s).GetIsNull())
                Ustaw(towId, pmId, 0, dokId, kolejnosc,
                      (PobierzIloscZPola(q.FieldByName(u"RuchTowaru"_s), true) - wziete).Round(3));
            else
                Dodaj(towId, pmId, 0, dokId, kolejnosc, -wziete);
            Odswiez(towId, pmId, FOdswiezanieDostaw, true, false);
            potrzeba = (potrzeba - wziete).Round(3);
        }
        ilosc = -potrzeba;
    }
    zapis.Zatwierdz();
}

// Books the whole of ilosc, of either sign, on the newest qualifying lot without asking what that
// lot has available, then sets ilosc to zero. When no pass finds a lot, ilosc comes back
// unchanged.
void TDmQORRozliczanieDokumentu::RozliczRozchodOstatniaPartia(int towId, int magId, int kolejnyWDniu, TDateTime data,
                                                              const QString& nrPartii, int kontrId, int rodzaj,
                                                              Currency& ilosc, Currency cena, int stawka,
                                                              int kolejnosc, int dokId)
{
    TZapis zapis(Baza());
    TKMQuery q;
    const QString numer = nrPartii.trimmed();
    for (const QString& warunekNumeru : PrzebiegiNumeruPartii(numer)) {
        if (ilosc.IsZero())
            break;
        QVariantMap p = ParametryKwalifikacji(towId, magId, kolejnyWDniu, data);
        p.insert({{u"Zn"_s, 0}, {u"Dok"_s, dokId}, {u"Kolejnosc"_s, kolejnosc}});
        QString warunki = warunekNumeru;
        if (!numer.isEmpty())
            p.insert(u"Nr"_s, numer);
        if (rodzaj == 3 || rodzaj == 5) {
            warunki += u"and   Stawka = :Stawka\r\nand   CenaZak = :Cena\r\n"_s;
            p.insert({{u"Stawka"_s, stawka}, {u"Cena"_s, KwotaDoBazy(cena)}});
        }
        // Kinds 3 and 5 bind the lot to any KontrId given, while 10, 11 and 13 do so only for a
        // positive quantity: kind 10 with 2 is restricted, with -2 it is not.
        const bool kontrahent = kontrId >= 0 && (rodzaj == 3 || rodzaj == 5 ||
                                                 ((rodzaj == 10 || rodzaj == 11 || rodzaj == 13) && ilosc > Currency()));
        if (kontrahent) {
            warunki += u"and   KontrId = :Kontr\r\n"_s;
            p.insert(u"Kontr"_s, kontrId);
        }
        OtworzZapytanie(Baza(), q,
                        u"-- szukanie ostatniej partii do rozliczenia rozchodu\r\n"
                        "select top 1 PMId,\r\n"_s +
                            RuchLiniiNaPartii + SqlKwalifikacjiPartii(false) + warunki + KolejnoscOstatniejPartii,
                        p);
        if (q.IsEmpty())
            continue;
        const int pmId = q.FieldByName(u"PMId"_s).GetAsInteger();
        zapis.Rozpocznij();
        if (!q.FieldByName(u"JestRuchTowaru"_s).GetIsNull())
            Ustaw(towId, pmId, 0, dokId, kolejnosc,
                  (PobierzIloscZPola(q.FieldByName(u"RuchTowaru"_s), true) + ilosc).Round(3));
        else
            Dodaj(towId, pmId, 0, dokId, kolejnosc, ilosc);
        Odswiez(towId, pmId, FOdswiezanieDostaw, true, false);
        ilosc = {};
    }
    zapis.Zatwierdz();
}

// Returns -1 when nothing qualifies. The komentarz must be a one-line SQL comment; the line break
// added after it keeps the select from becoming part of that comment.
int TDmQORRozliczanieDokumentu::SzukajOstatniejPartii(const QString& komentarz, int towId, int magId,
                                                      int kolejnyWDniu, TDateTime data)
{
    TKMQuery q;
    OtworzZapytanie(Baza(), q,
                    komentarz + u"\r\nselect top 1 PMId\r\n"_s + SqlKwalifikacjiPartii(false) +
                        KolejnoscOstatniejPartii,
                    ParametryKwalifikacji(towId, magId, kolejnyWDniu, data));
    return q.IsEmpty() ? -1 : q.FieldByName(u"PMId"_s).GetAsInteger();
}

// Returns false without writing for a quantity that is not positive, an unknown line or other
// goods. Otherwise the whole quantity gets reserved, even beyond what the lots have available.
bool TDmQORRozliczanieDokumentu::RozliczRezerwacjeFifo(int towId, int kolejnyWDniu, TDateTime data, Currency ilosc,
                                                       int kolejnosc, int dokId, int magId,
                                                       TListaPozycjiFaktury& lista)
{
    TQORRoFaPozycjaFaktury* poz = ZnajdzPozycjeFaktury(lista, kolejnosc);
    if (ilosc <= Currency() || !poz || poz->TowId != towId)
        return false;
    TZapis zapis(Baza());
    // Adds the quantity to the line's reservation on the lot, written as one link.
    auto zarezerwuj = [&](int pmId, Currency wziete) {
        TQORRoFaRozliczeniePozycjiFaktury* r = poz->ZnajdzRozliczenie(pmId, true);
        zapis.Rozpocznij();
        // NowaRezerwacja remembers what this line has already reserved on the lot. If FIFO put 6
        // there and the last-lot step adds 4, the existing link is set to 10 instead of a second
        // one being added.
        if (!r->NowaRezerwacja.IsZero()) {
            r->NowaRezerwacja = (r->NowaRezerwacja + wziete).Round(3);
            if (r->NowaRezerwacja.IsZero())
                Usun(towId, pmId, 5, dokId, kolejnosc);
            else
                Ustaw(towId, pmId, 5, dokId, kolejnosc, r->NowaRezerwacja);
        } else {
            r->NowaRezerwacja = wziete;
            Dodaj(towId, pmId, 5, dokId, kolejnosc, wziete);
        }
        Odswiez(towId, pmId, false, false, true);
    };
    TKMQuery q;
    OtworzZapytanie(Baza(), q,
                    u"-- szukanie partii do rozliczenia rezerwacji towaru metoda FIFO podczas rozliczania dokumentu\r\n"
                    "select PMId, Pozostalo - coalesce(Rezerwacja, 0.0) as Dostepne\r\n"_s +
                        SqlKwalifikacjiPartii(true) + KolejnoscPartiiFifo,
                    ParametryKwalifikacji(towId, magId, kolejnyWDniu, data));
    Currency potrzeba = ilosc;
    for (q.First(); !q.GetEof() && potrzeba > Currency(); q.Next()) {
        const Currency dostepne = PobierzIloscZPola(q.FieldByName(u"Dostepne"_s), true);
        if (dostepne <= Currency())
            continue;
        const Currency wziete = potrzeba <= dostepne ? potrzeba : dostepne;
        zarezerwuj(q.FieldByName(u"PMId"_s).GetAsInteger(), wziete);
        potrzeba = (potrzeba - wziete).Round(3);
    }
    q.Close();
    if (potrzeba > Currency()) {
        const int ostatnia = SzukajOstatniejPartii(
            u"-- szukanie ostatniej partii do rozliczenia rezerwacji towaru podczas rozliczania dokumentu"_s, towId,
            magId, kolejnyWDniu, data);
        if (ostatnia >= 0) {
            zarezerwuj(ostatnia, potrzeba);
        } else {
            zapis.Rozpocznij();
            // UtworzPartie writes the reservation link itself, so only the line's own record is
            // updated here; going through zarezerwuj would book the quantity again.
            const int pmId = UtworzPartie(towId, magId, 5, nullptr, QString(), 15, 0, potrzeba, kolejnosc, dokId,
                                          poz->Stawka, poz->CenaMag, kolejnyWDniu, data);
            poz->ZnajdzRozliczenie(pmId, true)->NowaRezerwacja = potrzeba;
        }
    }
    zapis.Zatwierdz();
    return true;
}
