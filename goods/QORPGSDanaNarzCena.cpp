/*
 * Loads one kind of imposed price for goods in one shop and sums a column's shops into a price or
 * a price range. PodajSQL selects the card price and the VAT rate only when they are needed, and
 * WczytajWyniki decides by the columns it finds, so the aliases in both must agree. Each loaded
 * price is stored already rounded, with VAT included for a gross entry.
 */
#include "goods/QORPGSDanaNarzCena.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Liczby.h"
#include "framework/StawkaVat.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacIntegerIndex.h"
#include "platform/korvel/MacSetOfIntegers.h"

using namespace Qt::StringLiterals;

TQORPGSDanaNarzCena::TQORPGSDanaNarzCena(int rodzajCeny, bool brutto, int idSklepu, int idTowaru)
    : TQORPGSDana(idSklepu, idTowaru), FRodzajCeny(rodzajCeny), FBrutto(brutto)
{
}

int TQORPGSDanaNarzCena::PodajTyp() const
{
    // Inverse of the table in UtworzDanaPGS; the default branch serves price kind 1. A changed
    // number here would break the buffer's keys and the kind checks in Przepisz and CzyPrzyjmie.
    switch (FRodzajCeny) {
    case 2:
        return FBrutto ? 8 : 9;
    case 3:
        return FBrutto ? 12 : 13;
    case 4:
        return FBrutto ? 10 : 11;
    case 5:
        return FBrutto ? 4 : 5;
    default:
        return FBrutto ? 6 : 7;
    }
}

QString TQORPGSDanaNarzCena::PodajSQL(TDmQORWDWykazy& wykazy, int idSklepu,
                                      const TMacSetOfIntegers& towary) const
{
    struct TKolumny {
        const char16_t* Blokada;
        const char16_t* Narzucona;
        const char16_t* Karty;
        int Parametr;
    };
    // Only the purchase price (kind 5) depends on its own lock and parameter 423; the other four
    // share BlokCenSp and 425.
    const TKolumny k = FRodzajCeny == 2   ? TKolumny{u"BlokCenSp", u"NarzCenaHurt", u"CenaHurt", 425}
                       : FRodzajCeny == 4 ? TKolumny{u"BlokCenSp", u"NarzCenaDod", u"CenaDod", 425}
                       : FRodzajCeny == 3 ? TKolumny{u"BlokCenSp", u"NarzCenaNoc", u"CenaNoc", 425}
                       : FRodzajCeny == 5 ? TKolumny{u"BlokCenyZak", u"NarzCenaZak", u"CenaEw", 423}
                                          : TKolumny{u"BlokCenSp", u"NarzCenaDet", u"CenaDet", 425};
    QString sql = NaglowekSQLPorownania() + u"select T.TowId,\r\n"_s;
    if (wykazy.PodajParametr(k.Parametr)->GetAsInteger() != 0)
        sql += u" T."_s + QString::fromUtf16(k.Karty) + u" as CenaZKarty,\r\n"_s;
    // The rate is needed only to turn a net price into a gross one.
    if (FBrutto)
        sql += u" T.Stawka,\r\n"_s;
    sql += u" SF."_s + QString::fromUtf16(k.Blokada) + u" as Blok, SF."_s + QString::fromUtf16(k.Narzucona) +
           u" as NarzCena\r\n"_s;
    sql += ZlaczenieFlagSklepu(idSklepu, towary);
    return sql;
}

void TQORPGSDanaNarzCena::WczytajWyniki(TDmQORWDWykazy&, const std::vector<TQORPGSDana*>& dane,
                                        TKMQuery& zapytanie, const TMacIntegerIndex& indeks)
{
    const TMField& towId = zapytanie.FieldByName(u"TowId"_s);
    const TMField& blok = zapytanie.FieldByName(u"Blok"_s);
    const TMField& narzucona = zapytanie.FieldByName(u"NarzCena"_s);
    // Unlike the fields above, these two may be absent from the statement, so they are looked up
    // with FindField and tested for null.
    const TMField* karty = zapytanie.FindField(u"CenaZKarty"_s);
    const TMField* stawka = zapytanie.FindField(u"Stawka"_s);
    for (; !zapytanie.GetEof(); zapytanie.Next()) {
        const int pozycja = indeks.Get(towId.GetAsInteger());
        if (pozycja < 0)
            continue;
        auto* d = static_cast<TQORPGSDanaNarzCena*>(dane[size_t(pozycja)]);
        Currency cena;
        // With the lock set, the shop's imposed price counts; without it, the card's price,
        // provided the statement selected it.
        if (blok.GetAsInteger() != 0) {
            cena = PobierzCeneZPola(narzucona);
            d->FZKarty = false;
        } else if (karty != nullptr) {
            cena = PobierzCeneZPola(*karty);
            d->FZKarty = true;
        } else {
            // The state stays untouched, so Wykonaj later turns this entry into one without a
            // value.
            continue;
        }
        if (d->FBrutto && stawka != nullptr)
            cena = ObliczBrutto(PobierzStawkeVatZPola(*stawka), cena);
        // Rounding comes after VAT is added, so the tax is computed from the unrounded net price.
        d->FCena = cena.Round(2);
        d->FStan = StanZWartoscia;
    }
}

void TQORPGSDanaNarzCena::Przepisz(const TQORPGSDana& inna)
{
    TQORPGSDana::Przepisz(inna);
    if (inna.PodajTyp() == PodajTyp()) {
        const auto& c = static_cast<const TQORPGSDanaNarzCena&>(inna);
        FCena = c.FCena;
        FZKarty = c.FZKarty;
    }
}

void TQORPGSDanaNarzCena::ZerujPodsumowanie(TQORPGSPodsumowanie& p) const
{
    p.Wartosc1 = p.Wartosc2 = Currency();
    p.Licznik1 = p.Licznik2 = 0;
}

void TQORPGSDanaNarzCena::DodajDoPodsumowania(TQORPGSPodsumowanie& p, bool maWartosc) const
{
    if (!maWartosc) {
        ++p.Licznik2;
        return;
    }
    // The first price sets both bounds; without the counter test the zeroed lowest bound would
    // stay below every positive price. Prices 5, 3 and 7 move the bounds from 5 and 5 to 3 and 5,
    // then to 3 and 7.
    if (p.Licznik1 == 0 || FCena < p.Wartosc1)
        p.Wartosc1 = FCena;
    if (p.Licznik1 == 0 || FCena > p.Wartosc2)
        p.Wartosc2 = FCena;
    ++p.Licznik1;
}

QString TQORPGSDanaNarzCena::PodajTekstPodsumowania(const TQORPGSPodsumowanie& p) const
{
    if (p.Licznik1 == 0)
        return {};
    QString tekst = FormatujKwote(false, p.Wartosc1);
    // Shops with equal prices show one figure; otherwise the lowest and highest are joined by
    // "..". Shops without a value do not affect the text.
    if (p.Licznik1 > 1 && PorownajZDokladnoscia(2, p.Wartosc2, p.Wartosc1) != 0)
        tekst += u".."_s + FormatujKwote(false, p.Wartosc2);
    return tekst;
}
