/*
 * Holds the state of one printed table: resets it, stores and looks up cell values, and builds the
 * description band. Cells live in sparse maps, so a cell never set costs nothing and reads as an
 * empty text.
 */
#include "printing/QORDaneDoWydruku.h"

// Also gives the constructor its starting state. The bands are replaced by new objects, so
// pointers to the earlier ones must not be used afterwards.
void TQORDaneDoWydruku::Wyczysc()
{
    Kolumny.Wyczysc();
    Teksty.clear();
    TekstyTxt.clear();
    Kolory.clear();
    LiczbaWierszy = 0;
    PokazLp = DrukujNaglowek = PokazOdstep = PokazRamkeNaglowka = DopasujDoSzerokosci = true;
    SzerokoscPierwszejKolumny = -1;
    RysujPierwszaWartosc = false;
    WierszeWyroznione.Clear();
    WierszeBezRamki.Clear();
    DrukujOpis = false;
    Opis.clear();
    PasmoLinii = std::make_unique<TMPrintBand>();
    PasmoLiniiTxt = std::make_unique<TMPrintBand>();
    PasmoOpisu = std::make_unique<TMPrintBand>();
}

void TQORDaneDoWydruku::UstawTekst(int kolumna, int wiersz, const QString& tekst)
{
    // A second text for the same cell replaces the first.
    Teksty.insert_or_assign(TQORKtoraKomorka(kolumna, wiersz), tekst);
}

QString TQORDaneDoWydruku::PodajTekst(int kolumna, int wiersz) const
{
    const auto i = Teksty.find(TQORKtoraKomorka(kolumna, wiersz));
    return i == Teksty.end() ? QString() : i->second;
}

QString TQORDaneDoWydruku::PodajTekstTxt(int kolumna, int wiersz) const
{
    const auto i = TekstyTxt.find(TQORKtoraKomorka(kolumna, wiersz));
    return i == TekstyTxt.end() ? QString() : i->second;
}

bool TQORDaneDoWydruku::PodajKolor(int kolumna, int wiersz, QColor& kolor) const
{
    // The colour is set even when false is returned, so the caller can paint without checking.
    kolor = QColor(0xFF, 0xFF, 0xFF);
    const auto i = Kolory.find(TQORKtoraKomorka(kolumna, wiersz));
    if (i == Kolory.end())
        return false;
    kolor = i->second;
    return true;
}

// Opis must be filled before this call, as its text goes into the field here; an earlier
// description band is destroyed.
void TQORDaneDoWydruku::UtworzPasmoOpisu()
{
    PasmoOpisu = std::make_unique<TMPrintBand>(QStringLiteral("Opis"));
    PasmoOpisu->SetTextCondensed(true);
    PasmoOpisu->AddRow(QStringLiteral("RMarg"), 15).TextLines = 1;
    PasmoOpisu->AddRow(QStringLiteral("ROpis"), 40).TextLines = 1;
    PasmoOpisu->AddColumn(QStringLiteral("COpis"), 1975, 130);
    TMPrintStyle& styl = PasmoOpisu->AddStyle(QStringLiteral("Arial"));
    styl.SetFont(QStringLiteral("Arial"), 9);
    styl.SetItalic(true);
    TMPrintField& pole =
        PasmoOpisu->AddField(QStringLiteral("Opis"), QStringLiteral("COpis"), QStringLiteral("ROpis"));
    pole.Alignment = 0;
    pole.Style = styl.Name;
    pole.SetText(Opis);
}
