/*
 * Reads lot features and lot links from the database into each line's optional data, then checks
 * the links against the document's current state. Extra data and lists are created on demand, so D
 * and the lists inside it may be null. Rows find their line by Kolejnosc, and a shop's copy is
 * read from replica tables under the shop's keys. Quantity and price getters take no index and
 * work on the line chosen by FBiezaca, so the check moves it from line to line. Database reads
 * hold the connection's lock for as long as their cursor lives.
 */
#include "documents/DmQORPozycjeDok.h"

#include "config/DmQORWDWykazy.h"
#include "documents/DmQORDokument.h"
#include "documents/DodatkoweDanePozycji.h"
#include "documents/LiniaPozycji.h"
#include "documents/PowiazaniaPartiiLinii.h"
#include "documents/RegulyTypowDokumentu.h"
#include "framework/Liczby.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QHash>
#include <QVariant>
#include <mutex>

using namespace Qt::StringLiterals;

namespace
{

// Creates the line's extra data on first use and returns a reference into the owning pointer,
// valid while the line keeps that D.
TQORDodatkoweDanePozycji& Dane(std::unique_ptr<TQORDodatkoweDanePozycji>& d)
{
    if (!d)
        d = std::make_unique<TQORDodatkoweDanePozycji>();
    return *d;
}

// For kinds 15 to 17 SprawdzPowiazaniaPartii skips the warehouse and rate tests, and drops entries
// whose PMId is negative.
bool CzyRuchBezKontroli(int k)
{
    return k >= 15 && k <= 17;
}

} // namespace

// With utworz false nothing is created, and null means no current line or no list on it. With
// utworz true null comes back only when FBiezaca lies outside FLinie. The line keeps ownership of
// the list.
TListaRozPrtMagJednejPoz* TDmQORPozycjeDok::PodajPartiePozycji(bool utworz)
{
    if (FBiezaca < 0 || FBiezaca >= int(FLinie.size()))
        return nullptr;
    auto& d = FLinie[FBiezaca]->D;
    if (!utworz && (!d || !d->Partie))
        return nullptr;
    TQORDodatkoweDanePozycji& dane = Dane(d);
    if (!dane.Partie)
        dane.Partie = std::make_unique<TListaRozPrtMagJednejPoz>();
    return dane.Partie.get();
}

// Follows the same rules as PodajPartiePozycji; either list can exist without the other.
TListaRekordowProstych* TDmQORPozycjeDok::PodajDrugaListePartii(bool utworz)
{
    if (FBiezaca < 0 || FBiezaca >= int(FLinie.size()))
        return nullptr;
    auto& d = FLinie[FBiezaca]->D;
    if (!utworz && (!d || !d->DrugaListaPartii))
        return nullptr;
    TQORDodatkoweDanePozycji& dane = Dane(d);
    if (!dane.DrugaListaPartii)
        dane.DrugaListaPartii = std::make_unique<TListaRekordowProstych>();
    return dane.DrugaListaPartii.get();
}

// Gives the quantity a sign by line type: 5 stays 5 for types 1 to 3 and becomes -5 for type 4.
// Type 7 negates PodajIloscMinus, type 0 counts only with zRodzajem0, and other types give zero.
Currency TDmQORPozycjeDok::PodajIloscMagazynowa(bool zRodzajem0) const
{
    switch (PodajTypPoz()) {
    case 1:
    case 2:
    case 3:
        return PodajIlosc();
    case 4:
        return Currency() - PodajIlosc();
    case 7:
        return Currency() - PodajIloscMinus();
    case 0:
        return zRodzajem0 ? PodajIlosc() : Currency();
    default:
        return Currency();
    }
}

void TDmQORPozycjeDok::WczytajCechyPartii()
{
    if (!FDokument)
        return;
    QHash<int, TLinia*> linie;
    for (const auto& l : FLinie) {
        // When two lines share a Kolejnosc the first one receives the rows, since a row names its
        // line by that number alone.
        if (!linie.contains(l->W.Kolejnosc))
            linie.insert(l->W.Kolejnosc, l.get());
        // Old features go even when the read below is skipped, so a line without a matching row
        // ends with TypPartii -1 and not with stale values.
        if (l->D) {
            l->D->TypPartii = -1;
            l->D->Cecha1.clear();
            l->D->Cecha2.clear();
            l->D->DataWazn = TDateTime();
        }
    }
    // A new document is not looked up unless it is a shop's copy, whose rows are found by IdSklepu
    // and IdKopii instead of PodajId.
    const bool kopia = FDokument->CzyKopiaSklepu();
    if ((FDokument->CzyNowy() && !kopia) || FLinie.empty())
        return;
    TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
    // Declared before the cursor and therefore destroyed after it, so the lock covers opening,
    // reading and closing.
    std::lock_guard blokada(polaczenie.GetBlokada());
    // A shop's copy keeps its lot rows in the replica of the shop's lots.
    auto kursor =
        kopia
            ? polaczenie.Otworz(u"select Kolejnosc, TypPartii, Cecha1, Cecha2, DataWazn from SklepPartia\r\n"
                                "where SklepId = :Sklep\r\n"
                                "and   SklepDokId = :Dok\r\n"
                                "order by SklepId, SklepDokId, Kolejnosc"_s,
                                {{u"Sklep"_s, FDokument->IdSklepu}, {u"Dok"_s, FDokument->IdKopii}})
            : polaczenie.Otworz(u"select Kolejnosc, TypPartii, Cecha1, Cecha2, DataWazn from Partia\r\n"
                                "where DokId = :Dok\r\norder by DokId, Kolejnosc"_s,
                                {{u"Dok"_s, FDokument->PodajId()}});
    QVariantList w;
    while (kursor->Nastepny(w)) {
        TLinia* l = linie.value(TMField::NaInt(w[0]));
        const int typ = TMField::NaInt(w[1]);
        // Tested before Dane is called, so a row without a line, or with a type outside 0 to 5,
        // creates no extra data.
        if (!l || typ < 0 || typ > 5)
            continue;
        TQORDodatkoweDanePozycji& d = Dane(l->D);
        d.TypPartii = typ;
        d.Cecha1 = TMField::NaTekst(w[2]).trimmed();
        d.Cecha2 = TMField::NaTekst(w[3]).trimmed();
        d.DataWazn = TMField::CzyNull(w[4]) ? TDateTime() : TMField::NaDateTime(w[4]).Date();
    }
}

void TDmQORPozycjeDok::WczytajPowiazaniaPartii()
{
    // The links are read once per FPartieWczytane. The flag is set before the early return for new
    // or empty documents, so they count as read too and a later call cannot overwrite lists edited
    // since.
    if (!FDokument || FPartieWczytane)
        return;
    FPartieWczytane = true;
    const bool kopia = FDokument->CzyKopiaSklepu();
    QHash<int, TLinia*> linie;
    for (const auto& l : FLinie) {
        if (l->D && l->D->Partie)
            l->D->Partie->clear();
        if (!linie.contains(l->W.Kolejnosc))
            linie.insert(l->W.Kolejnosc, l.get());
    }
    if ((FDokument->CzyNowy() && !kopia) || FLinie.empty())
        return;
    TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
    std::lock_guard blokada(polaczenie.GetBlokada());
    // A shop's copy keeps its links in the shop's numbering of goods.
    auto kursor =
        kopia ? polaczenie.Otworz(
                    u"/* odczyt powiazan pozycji repliki dokumentu z replikami partii towaru */\r\n"
                    "select SklepTowId, PMId, Kolejnosc, Znaczenie, IloscPrt, Dzien\r\n"
                    "from SklepRozPrtMag\r\n"
                    "where SklepId = :Sklep\r\n"
                    "and   SklepDokId = :Dok\r\n"
                    "and   Znaczenie in (0, 2, 5, 6)\r\n"
                    "order by SklepId, SklepDokId, Kolejnosc, Znaczenie, PMId"_s,
                    {{u"Sklep"_s, FDokument->IdSklepu}, {u"Dok"_s, FDokument->IdKopii}})
              : polaczenie.Otworz(u"/* odczyt powiazan pozycji dokumentu z partiami towaru */\r\n"
                                  "select TowId, PMId, Kolejnosc, Znaczenie, IloscPrt, Dzien\r\n"
                                  "from RozPrtMag\r\n"
                                  "where DokId = :Dok\r\n"
                                  "and   Znaczenie in (0, 2, 5, 6)\r\n"
                                  "order by DokId, Kolejnosc, Znaczenie, PMId"_s,
                                  {{u"Dok"_s, FDokument->PodajId()}});
    QVariantList w;
    while (kursor->Nastepny(w)) {
        TLinia* l = linie.value(TMField::NaInt(w[2]));
        const int towId = TMField::NaInt(w[0]);
        // The goods must match as well as Kolejnosc; otherwise a line whose goods were replaced
        // would take over links of the former goods. A copy compares the shop's goods number.
        if (!l || (kopia ? l->W.SklepTowId : l->W.TowId) != towId)
            continue;
        const int pmId = TMField::NaInt(w[1]);
        const int znaczenie = TMField::NaInt(w[3]);
        Currency ilosc = TMField::CzyNull(w[4]) ? Currency() : TMField::NaKwote(w[4]).Round(3);
        // Meanings 5 and 6 are stored as positive amounts but held negated in the list. Rows of
        // 2.000 and 1.000 for one lot add up to Ilosc -3.000, which ZapiszPowiazaniaPartiiLinii
        // later turns back.
        if (znaczenie == 5 || znaczenie == 6)
            ilosc = Currency() - ilosc;
        TQORDodatkoweDanePozycji& d = Dane(l->D);
        if (!d.Partie)
            d.Partie = std::make_unique<TListaRozPrtMagJednejPoz>();
        // Rows of one lot with different meanings share one entry, so the entry is looked up
        // before a new one is added.
        int i = kopia ? ZnajdzPartieSklepu(*d.Partie, FDokument->IdSklepu, towId, pmId)
                      : ZnajdzPartie(*d.Partie, towId, pmId);
        if (i < 0)
            i = kopia ? DodajPartieSklepu(*d.Partie, Wykazy, FDokument->IdSklepu, towId, pmId)
                      : DodajPartie(*d.Partie, Wykazy, towId, pmId);
        TQORRozPrtMagJednejPoz& p = (*d.Partie)[i];
        p.Ilosc = (p.Ilosc + ilosc).Round(3);
        if (!TMField::CzyNull(w[5]))
            p.Dzien = TMField::NaDateTime(w[5]);
    }
}

void TDmQORPozycjeDok::SprawdzPowiazaniaPartii(bool aktywny, int typ, int opcja1, int opcja4, int magId)
{
    const bool partie = CzyPracaZPartiami(Wykazy);
    // Kind 0, given for an inactive document or when lots are off, empties the lists below instead
    // of checking them.
    const int k = aktywny && partie ? PodajRodzajRuchuPartii(typ, opcja1, opcja4) : 0;
    const bool wDrodze = FDokument && FDokument->PodajStanTekstu119() == 2;
    const bool liczRodzaj0 = k != 0 && (typ == 2 || typ == 3 || typ == 9) && wDrodze;
    TQORUslugiPartii* uslugi = PodajUslugiPartii();
    for (int n = 0; n < int(FLinie.size()); ++n) {
        TLinia& l = *FLinie[n];
        if (!l.D || !l.D->Partie)
            continue;
        FBiezaca = n;
        TListaRozPrtMagJednejPoz& lista = *l.D->Partie;
        if (k == 0) {
            lista.clear();
            continue;
        }
        // Stays zero for kinds 15 to 17 unless typ is 33, where the line's quantity is negated.
        Currency q;
        if (!CzyRuchBezKontroli(k))
            q = PodajIloscMagazynowa(liczRodzaj0);
        else if (typ == 33)
            q = Currency() - PodajIlosc();
        // Returns true for an entry to be dropped. The tests run from cheap to costly, so the lot
        // is read only when its goods still match the line's.
        auto usun = [&](const TQORRozPrtMagJednejPoz& p) {
            // A negative PMId marks a lot not founded yet, so there is nothing in the database to
            // compare it with.
            if (p.PMId < 0)
                return CzyRuchBezKontroli(k);
            if (p.TowId != l.W.TowId)
                return true;
            TDanePartiiMagazynowej prt;
            if (!uslugi || !uslugi->WczytajPartie(p.TowId, p.PMId, prt) || prt.Status == 0)
                return true;
            if (prt.MagId != magId && !CzyRuchBezKontroli(k))
                return true;
            const bool bezStawki = k == 1 || k == 10 || k == 11 || k == 13 || CzyRuchBezKontroli(k);
            // Rates are compared as 16-bit values, and a difference is accepted for kinds 1, 10,
            // 11, 13 and 15 to 17.
            if (qint16(prt.Stawka) != qint16(l.W.Stawka) && !bezStawki)
                return true;
            // For kind 3 a differing price always drops the entry. Kind 5 keeps it for a negative
            // quantity, and otherwise decides by the back-office setting and the preceding line.
            if ((k == 3 || k == 5) && PorownajCeny(PodajCenePoRab(), prt.CenaZak.Round(4)) != 0) {
                if (k == 3)
                    return true;
                if (q < Currency())
                    return false;
                if (!Wykazy->CzyZapleczeKasy())
                    return true;
                if (n == 0 || FLinie[n - 1]->W.TowId != l.W.TowId)
                    return false;
                // The quantity getter reads the current line, so FBiezaca steps back for one call
                // and must return to n before the next entry is tested. With the same goods on
                // both lines, quantities of 4.000 and 4.000 drop the entry, while 4.000 and 3.000
                // keep it.
                FBiezaca = n - 1;
                const Currency poprzednia = PodajIloscMagazynowa(liczRodzaj0);
                FBiezaca = n;
                return PorownajLiczby(3, poprzednia, q) == 0;
            }
            return false;
        };
        // Unfit entries go first, so that the quantity is then matched over the remaining lots
        // only.
        std::erase_if(lista, usun);
        DopasujPartieDoIlosci(lista, q, true, k);
    }
}

// Returns true only when the value was already remembered; a level just read from the database
// comes back in wartosc with false. A negative magId asks the memory alone and gives zero when
// nothing is there.
bool TDmQORPozycjeDok::PodajStanZapamietany(int towId, Currency& wartosc, int magId)
{
    double zapamietany = 0;
    if (PobierzZaznaczonyRekord(FStanyZapamietane.get(), towId, zapamietany)) {
        wartosc = Currency::FromDouble(zapamietany);
        return true;
    }
    wartosc = Currency();
    if (magId < 0)
        return false;
    if (!FStanyZapamietane)
        FStanyZapamietane = UtworzListeRekordow();
    TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
    std::lock_guard blokada(polaczenie.GetBlokada());
    auto kursor = polaczenie.Otworz(u"select StanMag from Istw where TowId = :Tow and MagId = :Mag"_s,
                                    {{u"Tow"_s, towId}, {u"Mag"_s, magId}});
    QVariantList w;
    // Goods without a row leave wartosc at zero and are not remembered, so the next call queries
    // again.
    if (kursor->Nastepny(w)) {
        wartosc = TMField::CzyNull(w[0]) ? Currency() : TMField::NaKwote(w[0]).Round(3);
        ZaznaczRekord(FStanyZapamietane.get(), towId, wartosc.ToDouble());
    }
    return false;
}
