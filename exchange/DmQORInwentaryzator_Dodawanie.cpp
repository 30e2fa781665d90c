/*
 * Turns counted goods into positions, handing them one by one to the callback `OnDodajPozycje`.
 * Collector lines from `DSImport` are matched to goods, with questions about unknown or deleted
 * ones, their group's quantity is summed by `IloscGrupy`, and the outcome of each row goes to the
 * report. Positions of another document take a shorter path through `DodajPozycjeZDokumentu`. Both
 * entry methods work in steps: `PozycjaKroku` remembers the place between calls, and the caller
 * repeats the call until `koniec` becomes true. `TowarRoboczy` is reused from row to row and must
 * hold the current goods when a quantity is worked out.
 */
#include "exchange/DmQORInwentaryzator.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORKontrolaCentralna.h"
#include "documents/DmQORPozycjeDok.h"
#include "exchange/PrzerwanieEdi.h"
#include "exchange/PytaniaImportu.h"
#include "framework/Postep.h"
#include "goods/DmQORDefinicjaKodu.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORTowar.h"
#include "goods/UsuwanieTowaru.h"
#include "platform/korvel/MException.h"

using namespace Qt::StringLiterals;

namespace
{
constexpr int RozmiarKrokuInw = 40;
const Currency NajmniejszyMnoznikInw = Currency::FromRaw(10); // 0.001

// q times the factor (at least 0.001), to the thousandth in one rounding: the four-decimal product rounded
// again would round twice.
Currency PomnozInw(Currency q, Currency mnoznik)
{
    // For example 0.093 times 4.79 is 0.44547, which gives 0.445 here; going through 0.4455 would
    // give 0.446. A factor of zero or less counts as 0.001, so 5 times 0 gives 0.005.
    return Currency::MulDiv(q, std::max(mnoznik, NajmniejszyMnoznikInw), Currency::FromInt(1), 3);
}
} // namespace

void TDmQORInwentaryzator::DodajPozycjeDoDokumentu(TPostep& postep, bool& koniec)
{
    postep.UstawTekst1(u"Dodawanie pozycji do dokumentu"_s);
    int obsluzone = 0;
    // `koniec` is only ever set to true here, so the caller starts it as false. With 100 rows the
    // calls handle 40, 40 and 20; with 80 rows a third call is needed to find the end.
    while (obsluzone < RozmiarKrokuInw) {
        if (PozycjaKroku >= int(DSImport.size())) {
            koniec = true;
            return;
        }
        DodajJednaPozycje(DSImport[PozycjaKroku], obsluzone);
        ++PozycjaKroku;
        ++obsluzone;
    }
}

void TDmQORInwentaryzator::DodajJednaPozycje(TLiniaInwentaryzatora& w, int& obsluzone)
{
    // A row already rejected by the analysis is only reported; no goods are looked up for it.
    if (w.Blad) {
        ZapiszLinieRaportu();
        return;
    }
    // A later row of a group only takes over the outcome of its first row. The first row has
    // already counted this quantity through `NastepnaLinia`, so adding a position here would count
    // it twice.
    if (w.PierwszaLinia) {
        // Rows are in line order here, so the first row of the group stands at its own number.
        const TLiniaInwentaryzatora& pierwszy = DSImport[*w.PierwszaLinia];
        w.TowId = pierwszy.TowId;
        w.Towar = pierwszy.Towar.trimmed();
        if (pierwszy.Blad.value_or(0) > 0) {
            w.Blad = pierwszy.Blad;
            w.OpisBledu = pierwszy.OpisBledu.trimmed();
        } else {
            w.Blad.reset();
            w.OpisBledu.clear();
        }
        ZapiszLinieRaportu();
        return;
    }

    const QString kod = w.Kod.value_or(QString()).trimmed();
    int towId = -1;
    QString opis;
    bool aktywny = false;
    ListaKodowWazonych->ZnajdzTowarZKodem(kod, towId, false, nullptr, nullptr, nullptr, nullptr, opis,
                                          aktywny);
    // The second attempt takes the goods code that a code definition extracts from the scanned
    // one. The description is replaced only on success, so that a failed search keeps the one
    // belonging to the scanned code.
    if (towId < 0) {
        QString kodTowaru;
        if (ZnajdzDefinicjeKodu(Wykazy, kod, kodTowaru)) {
            QString opisDefinicji;
            ListaKodowWazonych->ZnajdzTowarZKodem(kodTowaru, towId, false, nullptr, nullptr, nullptr, nullptr,
                                                  opisDefinicji, aktywny);
            if (towId >= 0)
                opis = opisDefinicji;
        }
    }

    // `OdpowiedzDodaj` holds the answer across rows: 0 asks, 1 adds without asking, 2 skips
    // unknown goods. Giving up the edit form sets it back to 0 and the loop asks again about the
    // same code.
    while (towId < 0) {
        bool dodac = false;
        if (OdpowiedzDodaj == 0) {
            // Ends the step after this row: the caller's increment turns 39 into 40. Rows after a
            // question therefore wait for the next call.
            obsluzone = RozmiarKrokuInw - 1;
            const TQORKontrolaCentralna* kontrola = Wykazy->PodajKontroleCentralna();
            const bool zCentrali = kontrola && kontrola->CzyWymianaZCentrala() && kontrola->ZarzTowK();
            TowarRoboczy->Nowy();
            // When adding is not allowed, no question appears and `dodac` stays false, so the row
            // ends as goods not found.
            if (!zCentrali &&
                CzyWolnoBezZnacznikaNWTW(Wykazy, TowarRoboczy->PodajSpecjalneBlokadyWSklepie())) {
                bool pominWszystkie = false;
                if (!ZapytajCzyDodacTowar(Wykazy, dodac, pominWszystkie, opis))
                    PrzerwijEdi();
                if (pominWszystkie)
                    OdpowiedzDodaj = 2;
            }
        } else {
            dodac = OdpowiedzDodaj == 1;
        }
        if (!dodac)
            break;
        obsluzone = RozmiarKrokuInw - 1;
        TowarRoboczy->Nowy();
        TowarRoboczy->UstawKod(kod);
        if (!TowarRoboczy->Edytuj()) {
            OdpowiedzDodaj = 0;
            continue;
        }
        // One completed addition is taken as consent for later unknown codes, which go straight to
        // the edit form.
        OdpowiedzDodaj = 1;
        towId = TowarRoboczy->PodajId();
        aktywny = TowarRoboczy->PodajAktywny();
    }
    if (towId < 0) {
        w.Blad = blInwBrakTowaru;
        w.OpisBledu = opis;
        ZapiszLinieRaportu();
        return;
    }

    if (!aktywny) {
        bool przywroc = false;
        if (OdpowiedzPrzywroc == 0) {
            obsluzone = RozmiarKrokuInw - 1;
            bool wszystkie = false;
            if (!ZapytajCzyPrzywrocicTowar(Wykazy, przywroc, wszystkie, opis))
                PrzerwijEdi();
            // Unlike adding, a single answer is not remembered; only one given for all rows is, as
            // 1 to restore or 2 to leave deleted.
            if (wszystkie)
                OdpowiedzPrzywroc = przywroc ? 1 : 2;
        } else {
            przywroc = OdpowiedzPrzywroc == 1;
        }
        // Restoring goes through the goods' own check: a VAT rate no longer in use is asked about, central
        // goods stay deleted in a shop. Goods that stay deleted take no position.
        QString powod;
        if (przywroc && !PrzywrocTowar(Wykazy, towId, &powod)) {
            przywroc = false;
            if (!powod.isEmpty())
                opis = opis.trimmed() + u" ("_s + powod + u')';
        }
        if (!przywroc) {
            w.Blad = blInwTowarUsuniety;
            w.OpisBledu = opis;
            ZapiszLinieRaportu();
            return;
        }
    }

    // Must come before `IloscGrupy`, which reads the price, VAT rate and additional codes from
    // `TowarRoboczy`.
    TowarRoboczy->Wczytaj(towId);
    w.TowId = towId;
    w.Towar = TowarRoboczy->PodajNazwe().trimmed();
    // A price-embedded count needs the retail price: without one the row is rejected, the run goes on.
    const std::optional<Currency> ilosc = IloscGrupy(w);
    if (!ilosc)
        w.Blad = blInwBrakCeny;
    if (ilosc && OnDodajPozycje) {
        int wynik = -1;
        try {
            OnDodajPozycje(*this, wynik, *TowarRoboczy, *ilosc);
        } catch (const EQORPrzerwanie&) {
            throw;
        } catch (const std::exception& e) {
            w.Blad = blInwDodawanie;
            const auto* m = dynamic_cast<const EMException*>(&e);
            w.OpisBledu = m != nullptr ? m->MacMessage() : QString::fromUtf8(e.what());
        }
    }
    ZapiszLinieRaportu();
}

// Sums the quantity of a group, starting from its first row and following `NastepnaLinia`. A row
// without a quantity in the file counts as 0. One row that needs a missing price makes the whole
// group come out empty.
std::optional<Currency> TDmQORInwentaryzator::IloscGrupy(const TLiniaInwentaryzatora& pierwszy)
{
    const QString kodGrupy = pierwszy.Kod.value_or(QString()).trimmed();
    Currency suma;
    for (const TLiniaInwentaryzatora* w = &pierwszy; w != nullptr;
         w = w->NastepnaLinia ? &DSImport[*w->NastepnaLinia] : nullptr) {
        Currency q = w->IloscZPliku.value_or(Currency()).Round(3);
        if (w->IloscWKodzie) {
            q = PomnozInw(q, *w->IloscWKodzie);
        } else if (w->WartoscWKodzie) {
            const int stawka = TowarRoboczy->PodajStawke();
            Currency cena = TowarRoboczy->PodajCeneDet();
            // The rate is in hundredths of a percent: 2300 gives a factor of 1.23, so a price of
            // 10.00 becomes 12.30. An embedded value of 24.60 then means 2.000 units, and a count
            // of 3 gives 6.000.
            if (stawka > 0)
                cena = cena * (Currency::FromInt(1) + Currency::FromInt(stawka) / Currency::FromInt(10000));
            if (cena == Currency())
                return std::nullopt;
            q = PomnozInw(q, Currency::Div(w->WartoscWKodzie->Round(2), cena, 3));
        } else if (TowarRoboczy->PodajKod().trimmed().compare(kodGrupy, Qt::CaseInsensitive) != 0) {
            for (int i = 0; i < TowarRoboczy->PodajLiczbeKodowDod(); ++i) {
                if (TowarRoboczy->PodajKodDod(i).trimmed().compare(kodGrupy, Qt::CaseInsensitive) != 0)
                    continue;
                const Currency ile = TowarRoboczy->PodajIleWKodzie(i).Round(3);
                if (ile != Currency::FromInt(1))
                    q = PomnozInw(q, ile);
                break;
            }
        }
        suma = (suma + q).Round(3);
    }
    return suma;
}

// Copies the positions of `PozycjeDok`, in steps like the collector lines but without a report. An
// exception from the callback is not caught here: it ends the step with `PozycjaKroku` still at
// the failing position.
void TDmQORInwentaryzator::DodajPozycjeZDokumentu(TPostep& postep, bool& koniec)
{
    postep.UstawTekst1(u"Dodawanie pozycji do dokumentu"_s);
    for (int i = 0; i < RozmiarKrokuInw; ++i) {
        if (PozycjaKroku >= PozycjeDok->PodajLiczbePozycji()) {
            koniec = true;
            return;
        }
        // Selects the position that the two reads below refer to.
        PozycjeDok->UstawPozycje(PozycjaKroku);
        const int towId = PozycjeDok->PodajTowId();
        const Currency ilosc = PozycjeDok->PodajIlosc();
        TowarRoboczy->Wczytaj(towId);
        if (OnDodajPozycje) {
            int wynik = -1;
            OnDodajPozycje(*this, wynik, *TowarRoboczy, ilosc);
        }
        ++PozycjaKroku;
    }
}
