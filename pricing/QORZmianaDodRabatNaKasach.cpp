/*
 * Carries one object through three stages: the analysis fills three sets of goods, an installed
 * dialog function sets the choice flags and new values, and the update reads all of these to
 * rewrite the packed text. The analysis has to run first, because an update that finds all three
 * sets empty returns without writing. The counters and the rollback flag left by the update are
 * then turned into the closing message.
 */
#include "pricing/QORZmianaDodRabatNaKasach.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Postep.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORRabatKontrahenta.h"
#include "goods/PolaReplikowane.h"
#include "platform/qordb/RezerwyTowaru.h"
#include "goods/ZmianaTowarowPartiami.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QVariantList>
#include <vector>

using namespace Qt::StringLiterals;

namespace QORZmianaDodRabatNaKasach_detail
{

const QString Sekcja = u"QorWyDok_FQorRDNK"_s;

QString T(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, id, domyslny);
}

// The static lives inside the function, so it is constructed on first use and can be set from
// another file's start-up code whatever the initialisation order. Returning a reference is what
// lets UstawOkno replace it; until then the std::function is empty and tests false.
TQORZmianaDodRabatNaKasach::TOkno& Okno()
{
    static TQORZmianaDodRabatNaKasach::TOkno okno;
    return okno;
}

// A value as the till settings hold it: 0 to 0.9999, four decimals.
Currency Ulamek(Currency v)
{
    TQORRabatKontrahenta modyfikator(false, false);
    modyfikator.UstawWartosc(v);
    return modyfikator.PodajWartosc();
}

// The field groups of the three settings, in the order of the dialog's rows.
constexpr int GrupaRabatuNaKasach = 8;
constexpr int GrupaRabatuZReki = 7;
constexpr int GrupaUbytkow = 6;

} // namespace QORZmianaDodRabatNaKasach_detail

namespace rdk = QORZmianaDodRabatNaKasach_detail;

// Holds references, not copies, to the lookup module and the marked set, so both must outlive the
// object. Parameter 233 is read once here, and a later change of it is not seen by this object.
TQORZmianaDodRabatNaKasach::TQORZmianaDodRabatNaKasach(TDmQORWDWykazy& wykazy,
                                                       const TMacSetOfIntegers& zaznaczone)
    : Wykazy(wykazy), ZaznaczoneTowary(zaznaczone),
      UbytkiWlaczone(wykazy.PodajParametr(233)->GetAsInteger() != 0)
{
}

void TQORZmianaDodRabatNaKasach::UstawOkno(TOkno okno)
{
    rdk::Okno() = std::move(okno);
}

QString TQORZmianaDodRabatNaKasach::FormatujWartosc(Currency wartosc, int miejsca)
{
    TQORRabatKontrahenta modyfikator(false, false);
    modyfikator.UstawWartosc(wartosc);
    return modyfikator.FormatujZaokraglony(miejsca, false, true);
}

// Each set starts as the full selection and loses the goods that are centrally managed for its
// setting, so one goods item may be barred from one setting and still take the others.
void TQORZmianaDodRabatNaKasach::AnalizujBlokadyRabatow(TPostep& postep)
{
    TowaryRabatNaKasach.Clear();
    TowaryRabatZReki.Clear();
    TowaryUbytki.Clear();
    postep.UstawTekst1(rdk::T(u"AFmProgrUstawTek"_s, u"Grupowa zmiana rabatów na kasach"_s));
    postep.UstawTekst3(QString());
    postep.UstawProcent(-1);
    postep.UstawTekst2(rdk::T(u"AFmProgrUstawTek_00001"_s, u"Analiza blokad z centrali..."_s));
    TowaryRabatNaKasach = ZaznaczoneTowary;
    TowaryRabatZReki = ZaznaczoneTowary;
    TowaryUbytki = ZaznaczoneTowary;
    // A head office or a database standing alone lets every chosen goods item take every setting.
    int numer = 0;
    if (!Wykazy.PodajNumerSklepu(numer, false) || numer <= 0 || ZaznaczoneTowary.GetCount() == 0)
        return;
    // Towary is a reference, so the Remove below works on the member sets themselves. The modes
    // are looked up once per setting here rather than once per row.
    const struct {
        int Tryb;
        TMacSetOfIntegers& Towary;
    } ustawienia[] = {{TrybPolaReplikowanego(Wykazy, rdk::GrupaRabatuNaKasach), TowaryRabatNaKasach},
                      {TrybPolaReplikowanego(Wykazy, rdk::GrupaRabatuZReki), TowaryRabatZReki},
                      {TrybPolaReplikowanego(Wykazy, rdk::GrupaUbytkow), TowaryUbytki}};
    int wiersz = 0;
    // Goods with an empty or null CKU are not selected and so keep all three settings. In the row
    // w[1] is CKU and w[2] is BlokZmian, which together with the mode decide the lock.
    CzytajZaznaczone(*Wykazy.Baza, ZaznaczoneTowary,
                     u"select TowId, CKU, BlokZmian from Towar where CKU <> ''\r\n"_s, true,
                     [&](int towId, const QVariantList& w) {
                         // The stop is polled at the first row and then every 250 rows (counter 0,
                         // 250, 500), and the exception leaves the reading at once.
                         if (wiersz++ % 250 == 0 && postep.CzyPrzerwac())
                             throw EQORPrzerwanie();
                         for (const auto& u : ustawienia)
                             if (CzyPoleZarzadzaneCentralnie(u.Tryb, w[1], w[2]))
                                 u.Towary.Remove(towId);
                     });
}

void TQORZmianaDodRabatNaKasach::Zeruj()
{
    ZmienionoRabatNaKasach = PominietoRabatNaKasach = 0;
    ZmienionoRabatZReki = PominietoRabatZReki = 0;
    ZmienionoUbytki = PominietoUbytki = 0;
    Wycofano = false;
}

// Collects the stored texts first, then composes each new text from the old one, replacing only
// settings that are both chosen and allowed for that goods item. A row whose text stays the same
// gets no statement at all, so its stamps and the change table are left alone.
void TQORZmianaDodRabatNaKasach::ZapiszRabatyNaKasach(TPostep& postep)
{
    const bool centrala = Wykazy.CzyCentrala(false) || Wykazy.CzyZdalneZarzadzanieCenami();
    Zeruj();
    postep.UstawTekst1(rdk::T(u"AFmProgrUstawTek_00002"_s, u"Grupowa zmiana rabatów na kasach"_s));
    postep.UstawTekst2(QString());
    postep.UstawTekst3(QString());
    postep.UstawProcent(-1);
    if (TowaryRabatNaKasach.GetCount() == 0 && TowaryRabatZReki.GetCount() == 0 &&
        TowaryUbytki.GetCount() == 0)
        return;
    if (!ZmienRabatNaKasach && !ZmienRabatZReki && !ZmienUbytki)
        return;
    postep.UstawTekst2(rdk::T(u"AFmProgrUstawTek_00003"_s, u"Odczyt aktualnych danych rabatów..."_s));
    struct TWiersz {
        int TowId;
        QString Rezerwa2;
    };
    std::vector<TWiersz> wiersze;
    CzytajZaznaczone(*Wykazy.Baza, ZaznaczoneTowary, u"select TowId, Rezerwa2\r\nfrom Towar\r\n"_s, false,
                     [&](int towId, const QVariantList& w) {
                         wiersze.push_back({towId, TMField::NaTekst(w[1])});
                     });
    // The only stop: once the transaction has begun the update goes on to its end.
    if (postep.CzyPrzerwac())
        throw EQORPrzerwanie();
    postep.UstawTekst2(rdk::T(u"AFmProgrUstawTek_00004"_s, u"Aktualizacja danych..."_s));
    postep.UstawProcent(0);

    TQORBazaDanych& baza = *Wykazy.Baza;
    // Brought into the stored form once, before the loop, so that both the composed text and the
    // value comparisons below work with what will really be stored.
    const Currency rabat = rdk::Ulamek(NowyRabatNaKasach);
    const Currency min = rdk::Ulamek(NowyMinRabatZReki);
    const Currency max = rdk::Ulamek(NowyMaxRabatZReki);
    const Currency ubytki = rdk::Ulamek(NoweUbytki);
    baza.StartTransakcji();
    try {
        for (const TWiersz& w : wiersze) {
            const bool naKasach = ZmienRabatNaKasach && TowaryRabatNaKasach.Contains(w.TowId);
            const bool zReki = ZmienRabatZReki && TowaryRabatZReki.Contains(w.TowId);
            const bool zUbytkami = ZmienUbytki && TowaryUbytki.Contains(w.TowId);
            // Losses, extra till discount, least and greatest manual discount.
            const TRezerwa2 stare = RozbierzRezerwe2(w.Rezerwa2);
            // The whole text is rewritten, so settings not being changed must be copied from stare
            // or they would be lost. Stored {0, 0.05, 0, 0.1} with only the till discount chosen,
            // at 0.1, becomes {0, 0.1, 0, 0.1}.
            const TRezerwa2 nowe = {zUbytkami ? ubytki : stare[0], naKasach ? rabat : stare[1],
                                    zReki ? min : stare[2], zReki ? max : stare[3]};
            const QString tekst = ZlozRezerwe2(nowe);
            // The texts are compared here, not the values. An unchanged goods item counts as
            // skipped for every setting it is allowed, chosen or not; PodajKomunikat shows only
            // the chosen ones.
            if (tekst == w.Rezerwa2) {
                PominietoRabatNaKasach += TowaryRabatNaKasach.Contains(w.TowId);
                PominietoRabatZReki += TowaryRabatZReki.Contains(w.TowId);
                PominietoUbytki += TowaryUbytki.Contains(w.TowId);
                continue;
            }
            const QVariantMap id{{u"TowId"_s, w.TowId}};
            // Nothing here reads what these statements write: on PostgreSQL they travel together.
            baza.ExecSQLWKolejce(u"INSERT INTO Zmiana (SesjaId, Czas, Akcja, Tabela, Tekst, TabId)\r\n"
                                 "VALUES (:Sesja, getdate(), 204, 9, '', :TowId)"_s,
                                 {{u"Sesja"_s, baza.GetSesjaId()}, {u"TowId"_s, w.TowId}});
            baza.ExecSQLWKolejce(u"update Towar set\r\n Rezerwa2 = :Rezerwa2\r\n"
                                 ", Zmiana = getdate(), ZmianaIstotna = getdate()\r\nwhere TowId = :TowId"_s,
                                 {{u"Rezerwa2"_s, tekst}, {u"TowId"_s, w.TowId}});
            if (centrala)
                baza.ExecSQLWKolejce(
                    u"update SklepFlagi set ZmianaIstotna = getdate()\r\nwhere TowId = :TowId"_s, id);
            // Decides per setting, because a row may be written for one setting while another
            // already had its value. If the till discount goes from 0.05 to 0.1 and the manual
            // range stays the same, ZmienionoRabatNaKasach and PominietoRabatZReki each rise by
            // one. Goods barred from a setting by the analysis count in neither of its counters.
            const auto licz = [&](bool stosowane, bool rozne, bool wZbiorze, int& zmienione, int& pominiete) {
                if (stosowane && rozne)
                    ++zmienione;
                else if (wZbiorze)
                    ++pominiete;
            };
            licz(naKasach, nowe[1] != stare[1], TowaryRabatNaKasach.Contains(w.TowId), ZmienionoRabatNaKasach,
                 PominietoRabatNaKasach);
            licz(zReki, nowe[2] != stare[2] || nowe[3] != stare[3], TowaryRabatZReki.Contains(w.TowId),
                 ZmienionoRabatZReki, PominietoRabatZReki);
            licz(zUbytkami, nowe[0] != stare[0], TowaryUbytki.Contains(w.TowId), ZmienionoUbytki,
                 PominietoUbytki);
        }
        // Ending the transaction stands inside the try, so a failure at this point also rolls back
        // and sets Wycofano.
        baza.KoniecTransakcji();
    } catch (...) {
        baza.WycofTransakcji();
        Wycofano = true;
        throw;
    }
}

// A stop before the transaction leaves Wycofano false and the counters at zero, so the interrupted
// heading is then followed by zero counts for the chosen settings.
QString TQORZmianaDodRabatNaKasach::PodajKomunikat(bool zakonczona) const
{
    if (Wycofano)
        // The counts would tell of writes the rollback took back.
        return rdk::T(u"str_00001"_s, u"Operacja została przerwana!\r\n"_s) +
               rdk::T(u"str_00014"_s, u"Nie zapisano żadnej zmiany.\r\n"_s);
    QString tekst = zakonczona ? rdk::T(u"str"_s, u"Operacja zakończona.\r\n"_s)
                               : rdk::T(u"str_00001"_s, u"Operacja została przerwana!\r\n"_s);
    const auto pominiete = [&](int ile, const QString& id, const QString& koniecId, const QString& koniec) {
        if (ile > 0)
            tekst +=
                rdk::T(id, u"Tyle towarów pominięto: "_s) + QString::number(ile) + rdk::T(koniecId, koniec);
    };
    if (ZmienRabatNaKasach) {
        // Two decimals of a percentage are enough to show all four decimals of the fraction:
        // 0.0525 is 5.25 percent.
        tekst += u"\r\n"_s + rdk::T(u"str_00002"_s, u"Zmieniono dodatkowy rabat na \""_s) +
                 FormatujWartosc(NowyRabatNaKasach, 2) + rdk::T(u"str_00003"_s, u"\" dla tylu towarów: "_s) +
                 QString::number(ZmienionoRabatNaKasach) + u".\r\n"_s;
        pominiete(PominietoRabatNaKasach, u"str_00004"_s, u"str_00005"_s,
                  u" bo już miały ustawiony taki rabat.\r\n"_s);
    }
    if (ZmienRabatZReki) {
        tekst += u"\r\n"_s + rdk::T(u"str_00006"_s, u"Zmieniono rabat z ręki na \""_s) +
                 FormatujWartosc(NowyMinRabatZReki, 2) + u" - "_s + FormatujWartosc(NowyMaxRabatZReki, 2) +
                 rdk::T(u"str_00007"_s, u"\" dla tylu towarów: "_s) + QString::number(ZmienionoRabatZReki) +
                 u".\r\n"_s;
        pominiete(PominietoRabatZReki, u"str_00008"_s, u"str_00009"_s,
                  u" bo już miały ustawiony taki rabat.\r\n"_s);
    }
    if (ZmienUbytki) {
        tekst += u"\r\n"_s + rdk::T(u"str_00010"_s, u"Zmieniono ubytki na \""_s) +
                 FormatujWartosc(NoweUbytki, 2) + rdk::T(u"str_00011"_s, u"\" dla tylu towarów: "_s) +
                 QString::number(ZmienionoUbytki) + u".\r\n"_s;
        pominiete(PominietoUbytki, u"str_00012"_s, u"str_00013"_s,
                  u" bo już miały ustawione takie ubytki.\r\n"_s);
    }
    return tekst;
}

bool PokazZmianeDodRabatNaKasach(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& zaznaczone)
{
    TQORZmianaDodRabatNaKasach zmiana(*wykazy, zaznaczone);
    if (!WykonajZPostepem(wykazy, true, nullptr,
                          [&](TPostep& postep) { zmiana.AnalizujBlokadyRabatow(postep); }))
        throw EQORPrzerwanie();
    // The empty function is tested first, because calling one would throw std::bad_function_call.
    // The dialog writes its choices straight into zmiana, and a refusal returns before the update
    // is started.
    if (!rdk::Okno() || !rdk::Okno()(zmiana))
        return false;
    const QString tytul = rdk::T(u"TxToolsMsgBoxstrc_str"_s, u"Grupowa zmiana dodatkowego rabatów"_s);
    WykonajZRaportem(
        wykazy, tytul, [&](TPostep& postep) { zmiana.ZapiszRabatyNaKasach(postep); },
        [&](bool zakonczona) { return zmiana.PodajKomunikat(zakonczona); });
    return true;
}
