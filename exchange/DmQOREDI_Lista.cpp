/*
 * Builds, reads and sorts the list of EDI files offered for import, and formats the fields of EDI
 * lines for display. UtworzListePlikow has the current driver produce the list, and
 * WczytajListePlikow turns its text into DSLista and sorts it. The text methods leave the line
 * unchanged and return an empty string when the data they need is missing. Amounts pass through a
 * common helper that converts between net and gross as the display settings require.
 */
#include "exchange/DmQOREDI.h"

#include "config/DmQORWDWykazy.h"
#include "config/OperacjeSterownikow.h"
#include "config/QORUstawieniaTypowDokEDI_Qorvana.h"
#include "config/RodzajeEdi.h"
#include "exchange/GrupyEdi.h"
#include "exchange/PlikTekstowyEdi.h"
#include "framework/Liczba6.h"
#include "framework/Liczby.h"
#include "framework/Postep.h"
#include "framework/StawkaVat.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xTools.h"

#include <algorithm>

namespace
{
// Ties a group name from the list file to the field that receives its value, so a new text field
// needs just another row in the table.
struct TGrupaListy {
    const char16_t* Nazwa;
    std::optional<QString> TPlikListyEDI::* Pole;
};
// In the order the names are tried; "Data" is read as a date.
const TGrupaListy GrupyListy[] = {
    {u"Magazyn", &TPlikListyEDI::Magazyn},     {u"NrDok", &TPlikListyEDI::NrDok},
    {u"Nip", &TPlikListyEDI::NIPWystawcy},     {u"NazwaZb", &TPlikListyEDI::NazwaZb},
    {u"Sciezka", &TPlikListyEDI::Sciezka},     {u"TypDok", &TPlikListyEDI::TypDok},
    {u"Wystawca", &TPlikListyEDI::NazwaWystawcy}, {u"NrSklepu", &TPlikListyEDI::NrSklepu},
};

// A missing text compares like an empty one, and surrounding spaces do not matter.
int PorownajTeksty(const std::optional<QString>& a, const std::optional<QString>& b)
{
    return TxTools::CompareLocale(a.value_or(QString()).trimmed(), b.value_or(QString()).trimmed());
}

int NumerSklepuPliku(const TPlikListyEDI& p)
{
    // Missing or non-numeric text gives 0, so such files sort together with store 0.
    return p.NrSklepu.value_or(QString()).trimmed().toInt();
}
} // namespace

// The progress object may be null, but BiezacySterownik must already be set, as it is used without
// a check.
void TDmQOREDI::UtworzListePlikow(TPostep* postep)
{
    if (postep != nullptr)
        postep->UstawTekst1(QStringLiteral("Tworzenie listy wyboru plików EDI do importu"));
    UtworzListeImportuEDI(BiezacySterownik->Sterownik, this, PlikListy);
}

// Each line is a key, a colon and a value; lines without a colon or with an unknown key are
// ignored. New entries are added to what DSLista already holds.
void TDmQOREDI::WczytajListePlikow()
{
    for (const QString& wiersz : CzytajLiniePlikuEdi(PlikListy)) {
        const QString linia = wiersz.trimmed();
        // Only the first colon separates, so a value such as C:\edi keeps its own.
        const qsizetype dwukropek = linia.indexOf(u':');
        if (dwukropek < 0)
            continue;
        const QString klucz = linia.left(dwukropek).trimmed();
        const QString wartosc = linia.mid(dwukropek + 1).trimmed();
        if (klucz.compare(QLatin1String("WskazPlik"), Qt::CaseInsensitive) == 0) {
            MoznaWskazacPlik = true;
            FiltrPliku = wartosc;
            continue;
        }
        if (klucz.compare(QLatin1String("Katalog"), Qt::CaseInsensitive) == 0) {
            KatalogPoczatkowy = wartosc;
            continue;
        }
        if (klucz.compare(QLatin1String("Dokument"), Qt::CaseInsensitive) != 0)
            continue;
        TPlikListyEDI plik;
        PrzejdzGrupyEdi(wartosc, [&](QStringView przed, const QString& w) {
            // The date is tried before the table because it needs parsing. If it cannot be read,
            // the field stays empty and the group is not tried under other names.
            if (KonczySieNazwa(przed, u"Data")) {
                TDateTime d;
                if (CzytajDate(w, d))
                    plik.Data = d;
                return;
            }
            for (const TGrupaListy& g : GrupyListy)
                if (KonczySieNazwa(przed, g.Nazwa)) {
                    plik.*g.Pole = w;
                    return;
                }
        });
        // An entry without a path or a file name is dropped; the other fields are optional.
        if (plik.Sciezka && plik.NazwaZb)
            DSLista.push_back(std::move(plik));
    }
    SortujListe();
}

void TDmQOREDI::SortujListe()
{
    // The number is corrected in the member itself, so a column outside 0 to 7 does not persist
    // after sorting.
    KolumnaSortowania = qBound(0, KolumnaSortowania, 7);
    // Gives the label of the kind the file would be imported as. Without settings, the kind named
    // in the file is used.
    auto opisImportu = [this](const std::optional<QString>& typ) {
        int rodzaj = RodzajZeSkrotuEdi(typ.value_or(QString()));
        if (Wykazy != nullptr)
            if (auto* ustawienia = Wykazy->PodajUstawieniaTypowDokEDI())
                rodzaj = ustawienia->PodajImportEDIJako(rodzaj);
        return SkrotEdi(rodzaj, true);
    };
    auto porownaj = [&](const TPlikListyEDI& a, const TPlikListyEDI& b) {
        int wynik = 0;
        switch (KolumnaSortowania) {
        case 0: wynik = PorownajTeksty(a.NazwaZb, b.NazwaZb); break;
        case 1: wynik = PorownajTeksty(a.NrDok, b.NrDok); break;
        case 3: wynik = NumerSklepuPliku(a) - NumerSklepuPliku(b); break;
        case 4: wynik = PorownajTeksty(a.NIPWystawcy, b.NIPWystawcy); break;
        case 5: wynik = PorownajTeksty(a.TypDok, b.TypDok); break;
        case 6: wynik = PorownajTeksty(opisImportu(a.TypDok), opisImportu(b.TypDok)); break;
        case 7: wynik = PorownajTeksty(a.NazwaWystawcy, b.NazwaWystawcy); break;
        // Column 2 lands here with a result of 0 and is therefore sorted by the date comparison
        // that follows. The same comparison settles ties in the other columns.
        default: break;
        }
        if (wynik == 0)
            wynik = TdtTools::DateCompare(a.Data.value_or(TDateTime()), b.Data.value_or(TDateTime()));
        // Both directions use a strict comparison, so equal entries give false either way, as
        // std::stable_sort requires, and keep their order. Descending order reverses the date
        // tie-break too.
        return SortowanieMalejace ? wynik > 0 : wynik < 0;
    };
    std::stable_sort(DSLista.begin(), DSLista.end(), porownaj);
}

QString TDmQOREDI::TekstDaty(const TPlikListyEDI& plik) const
{
    return plik.Data ? TdtTools::ToString(*plik.Data, TdtTools::dtfDate) : QString();
}

QString TDmQOREDI::TekstStawki(const TLiniaEDI& linia, bool pokaz) const
{
    return linia.Stawka ? FormatujStawkeVat(*linia.Stawka, pokaz) : QString();
}

QString TDmQOREDI::TekstKodow(const TLiniaEDI& linia) const
{
    const QString kody = linia.Kody.value_or(QString());
    const qsizetype srednik = kody.indexOf(u';');
    // Shows the first code and marks that more follow: 111;222 becomes 111...
    return srednik < 0 ? kody : kody.left(srednik) + QStringLiteral("...");
}

// All three fields must be present, and PrzelicznikZKartyTowaru must equal the goods currently
// matched to the line, so a value belonging to other goods does not count.
bool TDmQOREDI::CzyLiniaWZgrzewkach(const TLiniaEDI& linia)
{
    return linia.IleWZgrzewce && linia.PrzelicznikZKartyTowaru && linia.TowId &&
           *linia.PrzelicznikZKartyTowaru == *linia.TowId;
}

QString TDmQOREDI::TekstIlosci(const TLiniaEDI& linia, const std::optional<Currency> TLiniaEDI::* pole,
                               bool pokaz) const
{
    const std::optional<Currency>& ilosc = linia.*pole;
    if (!ilosc)
        return {};
    QString tekst = FormatujIlosc(3, false, ilosc->Round(3));
    // The pack size is appended only for display and not to the pack size field itself, which
    // would otherwise appear multiplied by itself. A quantity of 5 in packs of 12 reads as 5 x 12.
    if (pokaz && pole != &TLiniaEDI::IleWZgrzewce && CzyLiniaWZgrzewkach(linia))
        tekst += QStringLiteral(" x ") + FormatujIlosc(3, false, linia.IleWZgrzewce->Round(3));
    return tekst;
}

namespace
{
// The amount `licznik` / `mianownik` (a value over a quantity, or any other amount over 1) as net or gross as
// the display asks, whatever the file gave, rounded to the grosz once: a quotient or a conversion kept to
// four places on the way would round twice.
QString TekstKwoty(const TLiniaEDI& linia, TLiczba6 licznik, TLiczba6 mianownik, bool brutto,
                   bool pokazBrutto, bool pokaz)
{
    const TLiczba6 jeden = Currency::FromInt(1);
    // The gross of one unit serves as the conversion factor, for example 1.23 at a 23% rate. A
    // missing rate is taken as 0.
    const TLiczba6 czynnik = ObliczBrutto(linia.Stawka.value_or(0), Currency::FromInt(1));
    TLiczba6 kwota;
    // A net value of 100.00 for 7 pieces, shown gross at factor 1.23, gives 123 / 7 = 17.57.
    // Rounding the net price to 14.29 first would give 17.58. The caller must make sure that the
    // divisor is not zero.
    if (pokazBrutto && !brutto)
        kwota = TLiczba6::MulDiv(licznik, czynnik, mianownik, 2);
    else if (brutto && !pokazBrutto)
        kwota = TLiczba6::MulDiv(licznik, jeden, TLiczba6::Iloczyn(mianownik, czynnik, TLiczba6::Miejsca), 2);
    else
        kwota = TLiczba6::MulDiv(licznik, jeden, mianownik, 2);
    return FormatujKwote(pokaz, kwota.DoCurrency());
}

QString TekstKwoty(const TLiniaEDI& linia, TLiczba6 kwota, bool brutto, bool pokazBrutto, bool pokaz)
{
    return TekstKwoty(linia, kwota, Currency::FromInt(1), brutto, pokazBrutto, pokaz);
}
} // namespace

QString TDmQOREDI::TekstCeny(const TLiniaEDI& linia, bool pokaz) const
{
    QString tekst;
    // The price given in the file wins; otherwise it is worked out from value and quantity, and
    // then the net or gross flag of the value applies. The quantity is tested after rounding,
    // because 0.0004 would become a zero divisor.
    if (linia.Cena)
        tekst = TekstKwoty(linia, linia.Cena->Round(2), linia.CenaBrutto, CenyBrutto, pokaz);
    else if (linia.Wartosc && linia.Ilosc && !linia.Ilosc->Round(3).IsZero())
        tekst = TekstKwoty(linia, linia.Wartosc->Round(2), linia.Ilosc->Round(3), linia.WartoscBrutto,
                           CenyBrutto, pokaz);
    else
        return {};
    if (pokaz && CzyLiniaWZgrzewkach(linia))
        tekst += QStringLiteral(" za zgrzewkę");
    return tekst;
}

QString TDmQOREDI::TekstWartosci(const TLiniaEDI& linia, bool pokaz) const
{
    if (linia.Wartosc)
        return TekstKwoty(linia, linia.Wartosc->Round(2), linia.WartoscBrutto, WartosciBrutto, pokaz);
    // Without a value, quantity times price stands in, so the price decides whether the amount is
    // net or gross. The product is not rounded to the grosz until the helper does it.
    if (linia.Cena && linia.Ilosc)
        return TekstKwoty(linia,
                          TLiczba6::Iloczyn(linia.Ilosc->Round(3), linia.Cena->Round(2), TLiczba6::Miejsca),
                          linia.CenaBrutto, WartosciBrutto, pokaz);
    return {};
}

QString TDmQOREDI::TekstCenySprzedazy(const TLiniaEDI& linia, const std::optional<Currency> TLiniaEDI::* pole,
                                      bool pokaz) const
{
    const std::optional<Currency>& cena = linia.*pole;
    if (!cena)
        return {};
    // Each sale price has its own net or gross flag. A field not named below uses the flag of the
    // basic sale price.
    bool brutto = linia.CenaSpBrutto;
    if (pole == &TLiniaEDI::CenaHurt)
        brutto = linia.CenaHurtBrutto;
    else if (pole == &TLiniaEDI::CenaDod)
        brutto = linia.CenaDodBrutto;
    else if (pole == &TLiniaEDI::CenaNoc)
        brutto = linia.CenaNocBrutto;
    QString tekst = TekstKwoty(linia, cena->Round(2), brutto, CenySpBrutto, pokaz);
    if (pokaz && CzyLiniaWZgrzewkach(linia))
        tekst += QStringLiteral(" za zgrzewkę");
    return tekst;
}
