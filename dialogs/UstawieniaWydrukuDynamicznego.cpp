/*
 * Holds a user's look for one print-out and puts it onto the two line bands of the grid print.
 * UstawPasmaWydrukuDynamicznego shows the needed order: first the key, then the defaults, then the
 * stored values, then the bands, because loading overwrites just the fields it finds and leaves
 * the rest as they were. Reading and writing go through the same two tables of value names, one
 * for the graphic form and one for the text form, so a name changed there changes both directions.
 */
#include "dialogs/UstawieniaWydrukuDynamicznego.h"

#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MPrintBand.h"
#include "platform/korvel/MPrintRow.h"
#include "platform/korvel/MPrintStyle.h"
#include "platform/korvel/Ustawienia.h"

#include <QSettings>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// The names under which one kind's values are kept; the graphic font's name lacks the leading "F".
struct TNazwy {
    const char* Nazwa;
    const char* Rozmiar;
    const char* Kolor;
    const char* Styl;
    const char* Wysokosc;
};
const TNazwy NazwyGraficzne = {"GrName", "FGrSize", "FGrColor", "FGrStyle_", "FGrWysokoscWiersza"};
const TNazwy NazwyTekstowe = {"FTxtName", "FTxtSize", "FTxtColor", "FTxtStyle_", "FTxtWysokoscWiersza"};
// The order here must match the member order in both Flaga functions, because index i picks the
// stored name and the field separately. Swapping two entries in one place would store bold as
// italic.
const char* const Flagi[4] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};

bool* Flaga(TUstawieniaWydrukuDynamicznego::TCzcionka& c, int i)
{
    bool* const f[4] = {&c.Pogrubienie, &c.Kursywa, &c.Podkreslenie, &c.Przekreslenie};
    return f[i];
}

bool Flaga(const TUstawieniaWydrukuDynamicznego::TCzcionka& c, int i)
{
    const bool f[4] = {c.Pogrubienie, c.Kursywa, c.Podkreslenie, c.Przekreslenie};
    return f[i];
}

// A number where the registry kept one; a text that is no number is not one.
bool CzytajLiczbe(const QSettings& r, const QString& nazwa, int& wartosc)
{
    // The output is written after a successful conversion and not before, so a missing or
    // non-numeric value leaves the caller's default in place. "12 " gives 12 after trimming, while
    // an empty text gives false.
    if (!r.contains(nazwa))
        return false;
    bool ok = false;
    const int n = r.value(nazwa).toString().trimmed().toInt(&ok);
    if (ok)
        wartosc = n;
    return ok;
}

void Czytaj(const QSettings& r, const TNazwy& n, TUstawieniaWydrukuDynamicznego::TCzcionka& c)
{
    if (r.contains(QLatin1String(n.Nazwa)))
        c.Nazwa = r.value(QLatin1String(n.Nazwa)).toString();
    CzytajLiczbe(r, QLatin1String(n.Rozmiar), c.Rozmiar);
    CzytajLiczbe(r, QLatin1String(n.Kolor), c.Kolor);
    // A flag is on while its value is there as a number, whatever number; with none there the style stays.
    bool jakas = false;
    bool flagi[4] = {};
    for (int i = 0; i < 4; ++i) {
        int v = 0;
        flagi[i] = CzytajLiczbe(r, QLatin1String(n.Styl) + QLatin1String(Flagi[i]), v);
        jakas = jakas || flagi[i];
    }
    // One flag found is enough to replace the whole style: with just "fsBold" stored, bold goes on
    // and the other three go off, even if they were on before.
    if (jakas)
        for (int i = 0; i < 4; ++i)
            *Flaga(c, i) = flagi[i];
    CzytajLiczbe(r, QLatin1String(n.Wysokosc), c.WysokoscWiersza);
}

void Zapisz(QSettings& r, const TNazwy& n, const TUstawieniaWydrukuDynamicznego::TCzcionka& c)
{
    r.setValue(QLatin1String(n.Nazwa), c.Nazwa);
    r.setValue(QLatin1String(n.Rozmiar), c.Rozmiar);
    r.setValue(QLatin1String(n.Kolor), c.Kolor);
    for (int i = 0; i < 4; ++i) {
        const QString nazwa = QLatin1String(n.Styl) + QLatin1String(Flagi[i]);
        // Reading counts a flag as on by its presence, even with the value 0, so a flag that is
        // off has to be removed and not written as 0.
        r.remove(nazwa);
        if (Flaga(c, i))
            r.setValue(nazwa, 1);
    }
    r.setValue(QLatin1String(n.Wysokosc), c.WysokoscWiersza);
}

void Ustaw(TMPrintBand& pasmo, const char* styl, const TUstawieniaWydrukuDynamicznego::TCzcionka& c)
{
    // A band without the named style, or without the row, keeps its own look, since both lookups
    // can give null and each is tested by itself.
    if (TMPrintStyle* s = pasmo.FindStyle(QLatin1String(styl))) {
        s->SetFont(c.Nazwa, c.Rozmiar);
        s->SetBold(c.Pogrubienie);
        s->SetItalic(c.Kursywa);
        s->SetUnderline(c.Podkreslenie);
        s->SetStrikeOut(c.Przekreslenie);
        s->SetColor(c.Kolor);
    }
    if (TMPrintRow* linia = pasmo.FindRow(u"VSLinia"_s))
        linia->SetHeight(c.WysokoscWiersza);
}
} // namespace

QString TUstawieniaWydrukuDynamicznego::PodajKlucz(const QString& nazwa, int rodzaj)
{
    return rodzaj == 1 ? u"WydrukDynamiczny\\"_s + nazwa : nazwa + u"\\WydrukDynamiczny"_s;
}

void TUstawieniaWydrukuDynamicznego::UstawDomyslne()
{
    // Assigning a fresh TCzcionka brings back size 8, row height 45, colour 0 and no style flags,
    // so a second call also clears earlier changes. The text form then gets size 12 and height 52
    // of its own.
    Graficzny = TCzcionka();
    Graficzny.Nazwa =
        TMLgTools::GetString(u"QorWyDok_FQorKWDR_001"_s, u"TFmQorKoUstawDomFGrName"_s, u"Arial"_s);
    Tekstowy = TCzcionka();
    Tekstowy.Nazwa =
        TMLgTools::GetString(u"QorWyDok_FQorKWDR_001"_s, u"TFmQorKoUstawDomFTxtName"_s, u"Arial"_s);
    Tekstowy.Rozmiar = 12;
    Tekstowy.WysokoscWiersza = 52;
    OrientacjaPozioma = true;
    PasmoWersja = false;
    KolorujCo2Wiersz = false;
}

void TUstawieniaWydrukuDynamicznego::WczytajZRejestru()
{
    auto r = Ustawienia::Uzytkownika();
    r->beginGroup(Ustawienia::Klucz(Klucz));
    Czytaj(*r, NazwyGraficzne, Graficzny);
    // One variable serves the three flags in turn; its value is used just where the read
    // succeeded, so a leftover from the flag before does not leak into the next.
    int v = 0;
    if (CzytajLiczbe(*r, u"FGrOrientacjaPozioma"_s, v))
        OrientacjaPozioma = v != 0;
    if (CzytajLiczbe(*r, u"FPasmoWersja"_s, v))
        PasmoWersja = v != 0;
    if (CzytajLiczbe(*r, u"FKolorujCo2Wiersz"_s, v))
        KolorujCo2Wiersz = v != 0;
    Czytaj(*r, NazwyTekstowe, Tekstowy);
}

void TUstawieniaWydrukuDynamicznego::ZapiszDoRejestru() const
{
    auto r = Ustawienia::Uzytkownika();
    r->beginGroup(Ustawienia::Klucz(Klucz));
    Zapisz(*r, NazwyGraficzne, Graficzny);
    r->setValue(u"FGrOrientacjaPozioma"_s, OrientacjaPozioma ? 1 : 0);
    r->setValue(u"FPasmoWersja"_s, PasmoWersja ? 1 : 0);
    r->setValue(u"FKolorujCo2Wiersz"_s, KolorujCo2Wiersz ? 1 : 0);
    Zapisz(*r, NazwyTekstowe, Tekstowy);
    // Leaves the print-out's group before the settings object is passed on below.
    r->endGroup();
    // Settings the system refused to store reach "OK", whose window stays open and shows why.
    Ustawienia::Zapisz(*r);
}

void TUstawieniaWydrukuDynamicznego::UstawPasma(TMPrintBand& pasmoGraf, TMPrintBand& pasmoTxt) const
{
    Ustaw(pasmoGraf, "Arial8K", Graficzny);
    Ustaw(pasmoTxt, "Arial12", Tekstowy);
}

void TUstawieniaWydrukuDynamicznego::UstawPasmaWydrukuDynamicznego(const QString& nazwa, int rodzaj,
                                                                   TMPrintBand& pasmoGraf, bool& co2Wiersz,
                                                                   bool& wersja, bool& poziomo,
                                                                   TMPrintBand& pasmoTxt)
{
    TUstawieniaWydrukuDynamicznego u;
    u.Klucz = PodajKlucz(nazwa, rodzaj);
    u.UstawDomyslne();
    u.WczytajZRejestru();
    u.UstawPasma(pasmoGraf, pasmoTxt);
    co2Wiersz = u.KolorujCo2Wiersz;
    wersja = u.PasmoWersja;
    poziomo = u.OrientacjaPozioma;
}
