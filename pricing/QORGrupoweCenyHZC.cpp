/*
 * Computes planned prices for a set of goods, writes them into one schedule entry and keeps the
 * last choices in QSettings. The values live in modifier members; UstawFormy puts each in its
 * configured form and is repeated whenever text is taken, prices are computed or settings are read
 * or stored. UstawProcentZTekstu picks the direction of the percentage way, and Zastosuj takes
 * each item's present prices from the shared goods buffer, applies the chosen way and fills the
 * entry's line. WczytajUstawienia and ZapiszUstawienia mirror each other, so a name or form
 * changed in one has to change in the other.
 */
#include "pricing/QORGrupoweCenyHZC.h"

#include "config/DmQORWDWykazy.h"
#include "framework/StawkaVat.h"
#include "goods/DmQORMarzownik.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/xfTools.h"
#include "pricing/BlokadaTowaru.h"
#include "pricing/DmQORHarmWpis.h"

#include <QSettings>
#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace QORGrupoweCenyHZC_detail
{

const QString Podklucz = u"/OstatnieUstawienia"_s;
const Currency ProgZmniejszenia = -Currency::FromRaw(90); // -0.009

// The index picks the buffer slot: 0 purchase, 1 retail, 2 wholesale, 3 night, 4 extra. Goods
// without a buffer row and amounts below zero both come out as zero, so a price read here is never
// negative.
Currency CenaTowaru(const TQORBuforTowarow::TTowar* t, int indeks)
{
    return t == nullptr ? Currency() : std::max(Currency::FromDouble(t->Ceny[indeks]).Round(4), Currency());
}

// A stored text value, trimmed; none when the value is missing.
std::optional<QString> Tekst(const QSettings& s, const QString& nazwa)
{
    // A missing name is kept apart from a stored empty text, though PierwszaLitera then treats
    // both as no letter.
    if (!s.contains(nazwa))
        return std::nullopt;
    return s.value(nazwa).toString().trimmed();
}

// What the dialogs wrote back, 0 for anything unreadable.
double Liczba(const QSettings& s, const QString& nazwa)
{
    const std::optional<QString> t = Tekst(s, nazwa);
    if (!t)
        return 0;
    // One damaged value must not stop the other settings from loading, so the parse error ends
    // here as zero.
    try {
        return TxfTools::FromDBField(*t);
    } catch (const EMException&) {
        return 0;
    }
}

QChar PierwszaLitera(const std::optional<QString>& t)
{
    return t && !t->isEmpty() ? t->at(0).toUpper() : QChar();
}

// The stored form of a kind: "Od_100" the mark-up form, "W_100" the margin form, else the present one.
bool FormaZapisana(const QSettings& s, const QString& nazwa, bool biezaca)
{
    // Only the first letter counts, in either case. Anything other than O or W gives the form
    // configured now, so WczytajUlamek then has nothing to convert.
    const QChar z = PierwszaLitera(Tekst(s, nazwa));
    return z == u'O' ? true : (z == u'W' ? false : biezaca);
}

QString TekstFormy(bool narzut)
{
    return narzut ? u"Od_100"_s : u"W_100"_s;
}

// A fraction read in its stored form, then shown in the form configured now with the same effect.
void WczytajUlamek(const QSettings& s, const QString& nazwa, TQORModyfikatorBase& m, bool zapisana,
                   bool biezaca)
{
    // The order does the conversion: the value goes in under its stored form and the last switch
    // recalculates it. A margin stored as 0.20 in the margin form becomes 0.25 in the mark-up
    // form, since both turn 8.00 into 10.00; set after the last switch it would stay 0.20 and give
    // 9.60.
    m.UstawFormeNarzutu(zapisana);
    m.UstawWartosc(Currency::FromDouble(Liczba(s, nazwa)));
    m.UstawFormeNarzutu(biezaca);
}

void Zapisz(QSettings& s, const QString& nazwa, const QString& wartosc)
{
    // QSettings::remove also drops anything stored below the name, so the new value stands there
    // alone.
    s.remove(nazwa);
    s.setValue(nazwa, wartosc);
}

void ZapiszUlamek(QSettings& s, const QString& nazwa, const TQORModyfikatorBase& m)
{
    // The fraction is written in the form the modifier has at this moment, so it can be read back
    // correctly only together with the form text stored beside it.
    Zapisz(s, nazwa, TxfTools::ToDBField(m.PodajWartosc().ToDouble(), 1, 6));
}

void ZapiszCene(QSettings& s, const QString& nazwa, Currency cena)
{
    Zapisz(s, nazwa, TxfTools::ToDBField(cena.ToDouble(), 1, 2));
}

Currency WczytajCene(const QSettings& s, const QString& nazwa)
{
    // Prices typed in the dialogs have two decimals; a negative stored one becomes zero.
    return std::max(Currency::FromDouble(Liczba(s, nazwa)).Round(2), Currency());
}

} // namespace QORGrupoweCenyHZC_detail

namespace gch = QORGrupoweCenyHZC_detail;

TQORGrupoweCenyHZC::TQORGrupoweCenyHZC(TDmQORHarmWpis& wpis, bool zakupu)
    : Wpis(wpis), Zakupu(zakupu), Marza(0), MarzaHurtowa(0), MarzaNocna(0), RabatHurtowy(0), NarzutNocny(0),
      Rabat(0), Zmniejszenie(0), Narzut(0), Zwiekszenie(0)
{
    TDmQORWDWykazy* w = Wykazy();
    // Parameters 1, 2 and 3 choose the form of margins, discounts and mark-ups independently;
    // nonzero means the mark-up form. They are read once here, so a later change of configuration
    // reaches only objects made after it.
    FormaMarzyNarzut = w->PodajParametr(1)->GetAsInteger() != 0;
    FormaRabatuNarzut = w->PodajParametr(2)->GetAsInteger() != 0;
    FormaNarzutuNarzut = w->PodajParametr(3)->GetAsInteger() != 0;
    // Purchase prices are always typed net.
    CenyBrutto = !Zakupu && w->PodajParametr(0)->GetAsInteger() != 0;
    // This decides the base of the wholesale and night prices in the margin way: the purchase
    // price with margins of their own, or the new retail price.
    OsobneMarze = !Zakupu && Wpis.MarzeOdCenyZakupu;
    UstawFormy();
}

TDmQORWDWykazy* TQORGrupoweCenyHZC::Wykazy() const
{
    return Wpis.PodajWykazy();
}

// Margins follow parameter 1, discounts and the decrease parameter 2, mark-ups and the increase
// parameter 3, so Zmniejszenie and Zwiekszenie can be in different forms at once. A new modifier
// member has to join one of these lists, or it keeps the form it was constructed with.
void TQORGrupoweCenyHZC::UstawFormy()
{
    for (TQORModyfikatorBase* m :
         {static_cast<TQORModyfikatorBase*>(&Marza), static_cast<TQORModyfikatorBase*>(&MarzaHurtowa),
          static_cast<TQORModyfikatorBase*>(&MarzaNocna)})
        m->UstawFormeNarzutu(FormaMarzyNarzut);
    for (TQORModyfikatorBase* m :
         {static_cast<TQORModyfikatorBase*>(&RabatHurtowy), static_cast<TQORModyfikatorBase*>(&Rabat),
          static_cast<TQORModyfikatorBase*>(&Zmniejszenie)})
        m->UstawFormeNarzutu(FormaRabatuNarzut);
    for (TQORModyfikatorBase* m :
         {static_cast<TQORModyfikatorBase*>(&NarzutNocny), static_cast<TQORModyfikatorBase*>(&Narzut),
          static_cast<TQORModyfikatorBase*>(&Zwiekszenie)})
        m->UstawFormeNarzutu(FormaNarzutuNarzut);
}

// The answer depends on Zmniejszanie, so a reference obtained earlier may be the wrong one after
// UstawProcentZTekstu or WczytajUstawienia has run.
TQORModyfikatorBase& TQORGrupoweCenyHZC::ModyfikatorProcentu()
{
    return Zmniejszanie ? static_cast<TQORModyfikatorBase&>(Zmniejszenie) : Zwiekszenie;
}

TQORModyfikatorBase& TQORGrupoweCenyHZC::ModyfikatorHurtowy()
{
    // Zastosuj makes the same choice on its own in the margin way, so the two have to agree on
    // which modifier the dialog edits.
    return OsobneMarze ? static_cast<TQORModyfikatorBase&>(MarzaHurtowa) : RabatHurtowy;
}

TQORModyfikatorBase& TQORGrupoweCenyHZC::ModyfikatorNocny()
{
    return OsobneMarze ? static_cast<TQORModyfikatorBase&>(MarzaNocna) : NarzutNocny;
}

void TQORGrupoweCenyHZC::UstawProcentZTekstu(const QString& tekst)
{
    UstawFormy();
    // Empty text means an increase of zero and not an error, so clearing the field leaves no old
    // percentage behind.
    if (tekst.trimmed().isEmpty()) {
        Zmniejszanie = false;
        Zwiekszenie.UstawWartosc(Currency());
        return;
    }
    double v = 0;
    try {
        // This parse only finds the direction and accepts a comma as the decimal mark: "-2,5"
        // gives -2.5, a decrease. The modifier parses the original text again and is the one that
        // checks the range.
        v = TxfTools::FromDBField(tekst.trimmed().replace(u',', u'.'));
    } catch (const EMException&) {
        v = 0;
    }
    // The direction has to be set before ModyfikatorProcentu picks the modifier. It stays changed
    // even when UstawZTekstu then throws.
    Zmniejszanie = v < -0.009;
    ModyfikatorProcentu().UstawZTekstu(tekst);
}

void TQORGrupoweCenyHZC::Zastosuj(TSposob sposob, const TMacSetOfIntegers& towary, TDmQORHarmWpis* wpisZakupu)
{
    UstawFormy();
    TDmQORWDWykazy* w = Wykazy();
    w->OdswiezBuforTowarow(true);
    // With the pointer cleared, the loop falls back on the purchase price from the goods buffer.
    if (wpisZakupu != nullptr && wpisZakupu->CzyNowy())
        wpisZakupu = nullptr;
    // Tables 1 to 3 serve the retail, wholesale and night prices and sit in slots 0 to 2. On the
    // purchase side and for equal prices the slots stay empty, so zaokraglij may be called only in
    // ways that pass this test.
    const bool tabele = !Zakupu && sposob != sCeny;
    std::array<TDmQORWDBase::TModul<TDmQORMarzownik>, 3> t;
    if (tabele)
        for (int k = 0; k < 3; ++k)
            t[k] = UtworzMarzownik(w, k + 1);
    // The decrease is typed negative and taken off as a discount of the same size. In the margin form a cut
    // of 100 % or more is typed freely; the discount stops it at 99.99 %, and the decrease keeps what was
    // really taken off.
    TQORRabatHurtowy obnizka(FormaRabatuNarzut ? 1 : 0);
    // The sign is turned because ObnizCene takes the size of the cut: a decrease of -0.15 becomes
    // a discount of 0.15.
    obnizka.UstawWartosc(-Zmniejszenie.PodajWartosc());
    if (sposob == sCenyProc && Zmniejszanie)
        Zmniejszenie.UstawWartosc(-obnizka.PodajWartosc());
    for (int towId : towary.Values()) {
        // The line is made before the way is looked at, so sBrak adds the goods to the entry
        // without writing a price.
        Wpis.DodajTowar(towId, -1);
        Currency p, d, h, n, x;
        int r = 0;
        {
            // The prices are copied inside this block because the pointer to the buffer row must
            // not be used once the lock object is gone; the entry is written after that.
            TBlokadaTowaru blokada(w, towId);
            const TQORBuforTowarow::TTowar* towar = blokada.Towar();
            p = gch::CenaTowaru(towar, 0);
            d = gch::CenaTowaru(towar, 1);
            h = gch::CenaTowaru(towar, 2);
            n = gch::CenaTowaru(towar, 3);
            x = gch::CenaTowaru(towar, 4);
            r = towar != nullptr ? towar->Stawka : 0;
        }
        if (Zakupu) {
            // The purchase side knows a discount, a mark-up and the equal price; whatever is not
            // one of the first two writes CenaDet.
            const Currency nowa =
                sposob == sRabat ? Rabat.ObnizCene(p) : (sposob == sNarzut ? Narzut.PodniesCene(p) : CenaDet);
            Wpis.UstawCene(towId, 1, nowa);
            continue;
        }
        // A planned purchase price takes the place of the present one everywhere below: as the
        // base of the margins, in the rounding and as the floor of the extra price.
        if (Currency planowana; wpisZakupu != nullptr && wpisZakupu->PodajCene(towId, 1, planowana))
            p = planowana;
        auto zaokraglij = [&](int k, Currency cena) { return t[k - 1]->ZaokraglijCene(r, cena, p); };
        switch (sposob) {
        case sMarza: {
            // The retail price comes first and already rounded, because the other two may be
            // counted from it. If the table turns 12.87 into 12.99, a wholesale discount is taken
            // off 12.99.
            const Currency det = zaokraglij(1, Marza.PodniesCene(p));
            const Currency hurt =
                zaokraglij(2, OsobneMarze ? MarzaHurtowa.PodniesCene(p) : RabatHurtowy.ObnizCene(det));
            const Currency noc =
                zaokraglij(3, OsobneMarze ? MarzaNocna.PodniesCene(p) : NarzutNocny.PodniesCene(det));
            Wpis.UstawCene(towId, 1, det);
            Wpis.UstawCene(towId, 2, hurt);
            Wpis.UstawCene(towId, 3, noc);
            break;
        }
        case sRabat:
        case sNarzut:
        case sCenyProc: {
            const bool obniz = sposob == sRabat || (sposob == sCenyProc && Zmniejszanie);
            const TQORModyfikatorBase& m =
                sposob == sRabat
                    ? static_cast<const TQORModyfikatorBase&>(Rabat)
                    : (sposob == sNarzut
                           ? static_cast<const TQORModyfikatorBase&>(Narzut)
                           : (Zmniejszanie ? static_cast<const TQORModyfikatorBase&>(obnizka) : Zwiekszenie));
            auto zmien = [&](Currency cena) { return obniz ? m.ObnizCene(cena) : m.PodniesCene(cena); };
            Wpis.UstawCene(towId, 1, zaokraglij(1, zmien(d)));
            Wpis.UstawCene(towId, 2, zaokraglij(2, zmien(h)));
            // The extra price takes no table, only the purchase price as its floor.
            Wpis.UstawCene(towId, 4, std::max(p, zmien(x)));
            Wpis.UstawCene(towId, 3, zaokraglij(3, zmien(n)));
            break;
        }
        case sCeny: {
            // Typed gross prices are turned net with the item's own rate, so one typed price can
            // give different net prices: 12.30 gross is 10.00 net at 23 %.
            auto netto = [&](Currency cena) { return CenyBrutto ? ObliczNetto(r, cena) : cena; };
            Wpis.UstawCene(towId, 1, netto(CenaDet));
            Wpis.UstawCene(towId, 2, netto(CenaHurt));
            Wpis.UstawCene(towId, 4, netto(CenaDod));
            Wpis.UstawCene(towId, 3, netto(CenaNoc));
            break;
        }
        case sBrak:
            break;
        }
    }
}

TQORGrupoweCenyHZC::TSposob TQORGrupoweCenyHZC::WczytajUstawienia(QSettings& rejestr, const QString& klucz)
{
    // Called only once the window has been shown before: a way is then always preselected, the fallback one
    // when no value was ever confirmed.
    rejestr.beginGroup(klucz + gch::Podklucz);
    TSposob sposob = sBrak;
    {
        const QChar opcja = gch::PierwszaLitera(gch::Tekst(rejestr, u"Opcja"_s));
        const QChar ceny = gch::PierwszaLitera(gch::Tekst(rejestr, u"KtoreCeny"_s));
        const bool zapisaneBrutto = ceny == u'B' ? true : (ceny == u'N' ? false : CenyBrutto);
        const bool formaRabatu = gch::FormaZapisana(rejestr, u"RachunekRabatu"_s, FormaRabatuNarzut);
        const bool formaNarzutu = gch::FormaZapisana(rejestr, u"RachunekNarzutu"_s, FormaNarzutuNarzut);
        gch::WczytajUlamek(rejestr, u"Rabat"_s, Rabat, formaRabatu, FormaRabatuNarzut);
        gch::WczytajUlamek(rejestr, u"Narzut"_s, Narzut, formaNarzutu, FormaNarzutuNarzut);
        if (Zakupu) {
            sposob = opcja == u'N' ? sNarzut : (opcja == u'R' ? sRabat : sCeny);
            // A price marked as gross is not taken, since the purchase side works net only.
            if (ceny != u'B')
                CenaDet = gch::WczytajCene(rejestr, u"CenaZak"_s);
        } else {
            sposob = opcja == u'C'   ? sCeny
                     : opcja == u'N' ? sNarzut
                     : opcja == u'P' ? sCenyProc
                     : opcja == u'R' ? sRabat
                                     : sMarza;
            const bool formaMarzy = gch::FormaZapisana(rejestr, u"RachunekMarzy"_s, FormaMarzyNarzut);
            const bool formaRabatuHurt =
                gch::FormaZapisana(rejestr, u"RachunekRabatuHurtowego"_s, FormaRabatuNarzut);
            const bool formaNarzutuNoc =
                gch::FormaZapisana(rejestr, u"RachunekNarzutuNocnego"_s, FormaNarzutuNarzut);
            gch::WczytajUlamek(rejestr, u"Marza"_s, Marza, formaMarzy, FormaMarzyNarzut);
            gch::WczytajUlamek(rejestr, u"MarzaHurtowa"_s, MarzaHurtowa, formaMarzy, FormaMarzyNarzut);
            gch::WczytajUlamek(rejestr, u"MarzaNocna"_s, MarzaNocna, formaMarzy, FormaMarzyNarzut);
            gch::WczytajUlamek(rejestr, u"RabatHurtowy"_s, RabatHurtowy, formaRabatuHurt, FormaRabatuNarzut);
            gch::WczytajUlamek(rejestr, u"NarzutNocny"_s, NarzutNocny, formaNarzutuNoc, FormaNarzutuNarzut);
            const Currency proc = Currency::FromDouble(gch::Liczba(rejestr, u"RabatProc"_s));
            Zmniejszanie = proc < gch::ProgZmniejszenia;
            if (Zmniejszanie)
                gch::WczytajUlamek(rejestr, u"RabatProc"_s, Zmniejszenie, formaRabatu, FormaRabatuNarzut);
            else
                gch::WczytajUlamek(rejestr, u"RabatProc"_s, Zwiekszenie, formaNarzutuNoc, FormaNarzutuNarzut);
            // Prices typed gross are no use in a database that now works net, and the reverse.
            if (zapisaneBrutto == CenyBrutto) {
                CenaDet = gch::WczytajCene(rejestr, u"CenaDet"_s);
                CenaHurt = gch::WczytajCene(rejestr, u"CenaHurt"_s);
                CenaDod = gch::WczytajCene(rejestr, u"CenaDod"_s);
                CenaNoc = gch::WczytajCene(rejestr, u"CenaNoc"_s);
            }
        }
    }
    // The group has to be closed before returning, or the caller's next names would be looked up
    // below this key.
    rejestr.endGroup();
    UstawFormy();
    return sposob;
}

void TQORGrupoweCenyHZC::ZapiszUstawienia(QSettings& rejestr, const QString& klucz, TSposob sposob)
{
    UstawFormy();
    rejestr.beginGroup(klucz + gch::Podklucz);
    // The texts stand in the order of TSposob, which indexes them; sBrak is -1 and must not reach
    // the array. Their first letters differ because WczytajUstawienia looks at nothing else.
    static const char* const Opcje[] = {"Marza", "Rabat", "Narzut", "Ceny", "ProcCeny"};
    gch::Zapisz(rejestr, u"Opcja"_s, sposob == sBrak ? QString() : QString::fromLatin1(Opcje[sposob]));
    gch::Zapisz(rejestr, u"KtoreCeny"_s, CenyBrutto ? u"Brutto"_s : u"Netto"_s);
    if (!Zakupu) {
        gch::Zapisz(rejestr, u"RachunekMarzy"_s, gch::TekstFormy(FormaMarzyNarzut));
        gch::Zapisz(rejestr, u"RachunekRabatuHurtowego"_s, gch::TekstFormy(FormaRabatuNarzut));
        gch::Zapisz(rejestr, u"RachunekNarzutuNocnego"_s, gch::TekstFormy(FormaNarzutuNarzut));
    }
    gch::Zapisz(rejestr, u"RachunekRabatu"_s, gch::TekstFormy(FormaRabatuNarzut));
    gch::Zapisz(rejestr, u"RachunekNarzutu"_s, gch::TekstFormy(FormaNarzutuNarzut));
    // Just the values of the confirmed way are written.
    switch (sposob) {
    case sMarza:
        gch::ZapiszUlamek(rejestr, u"Marza"_s, Marza);
        gch::ZapiszUlamek(rejestr, u"MarzaHurtowa"_s, MarzaHurtowa);
        gch::ZapiszUlamek(rejestr, u"MarzaNocna"_s, MarzaNocna);
        gch::ZapiszUlamek(rejestr, u"RabatHurtowy"_s, RabatHurtowy);
        gch::ZapiszUlamek(rejestr, u"NarzutNocny"_s, NarzutNocny);
        break;
    case sRabat:
        gch::ZapiszUlamek(rejestr, u"Rabat"_s, Rabat);
        break;
    case sNarzut:
        gch::ZapiszUlamek(rejestr, u"Narzut"_s, Narzut);
        break;
    case sCenyProc:
        gch::ZapiszUlamek(rejestr, u"RabatProc"_s, ModyfikatorProcentu());
        break;
    case sCeny:
        if (Zakupu) {
            gch::ZapiszCene(rejestr, u"CenaZak"_s, CenaDet);
        } else {
            gch::ZapiszCene(rejestr, u"CenaDet"_s, CenaDet);
            gch::ZapiszCene(rejestr, u"CenaHurt"_s, CenaHurt);
            gch::ZapiszCene(rejestr, u"CenaDod"_s, CenaDod);
            gch::ZapiszCene(rejestr, u"CenaNoc"_s, CenaNoc);
        }
        break;
    case sBrak:
        break;
    }
    rejestr.endGroup();
}
