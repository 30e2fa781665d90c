/*
 * Turns the template's value column into one set of columns and fields for each description in a
 * grid print buffer. For each description the loop adds a value column and a frame column, clones
 * the base fields, names most of them after the description and lays them over the new columns.
 * The names of the columns used go back into the description, separately for text and graphic
 * output. The base columns and fields must stay in the band, because each round copies from them
 * again.
 */
#include "printing/KolumnyWartosci.h"

#include "platform/korvel/MPrintBand.h"
#include "printing/DfGrPrintBuf.h"

#include <vector>

void KopiujUstawieniaKolumny(TMPrintColumn& kolumna, const TMPrintColumn& wzor)
{
    kolumna.Active = wzor.Active;
    kolumna.TextWidth = wzor.TextWidth;
    kolumna.DefaultTextWidth = wzor.DefaultTextWidth;
    kolumna.Width = wzor.Width;
    kolumna.DefaultWidth = wzor.DefaultWidth;
}

void KopiujUstawieniaPola(TMPrintField& pole, const TMPrintField& wzor)
{
    // The assignment overwrites the name too, so it is set aside first and put back after.
    const QString nazwa = pole.Name;
    pole = wzor;
    pole.Name = nazwa;
}

// Swaps 1 and 2; other values, unknown ones included, become 0.
int WyrownanieRamy(int wyrownanie)
{
    return wyrownanie == 1 ? 2 : wyrownanie == 2 ? 1 : 0;
}

namespace
{
// The field spans from one column to another, both included.
void Rozciagnij(const TMPrintBand& pasmo, TMPrintField& pole, const QString& od, const QString& doKolumny)
{
    pole.Column = od;
    // Columns at indexes 4 and 6 give 6 - 4 + 1 = 3; an end standing before the start still gives
    // 1.
    pole.ColumnSpan = std::max(1, pasmo.ColumnIndex(doKolumny) - pasmo.ColumnIndex(od) + 1);
}

TMPrintField& DodajPole(TMPrintBand& pasmo, const QString& wzor, const QString& nazwa)
{
    // The pattern is copied by value first, so no reference into the band's fields is held while
    // AddField extends them.
    const TMPrintField kopia = pasmo.FieldByName(wzor);
    TMPrintField& pole = pasmo.AddField(nazwa, {}, {});
    KopiujUstawieniaPola(pole, kopia);
    return pole;
}

// The result is already in the framework's numbering and must not pass through WyrownanieRamy.
// Types 3 and 5 go right, 256 goes left, others keep the template's alignment.
int WyrownanieTypu(int typ, int szablonu)
{
    return typ == 3 || typ == 5 ? 2 : typ == 256 ? 0 : szablonu;
}
} // namespace

void DodajKolumnyWartosci(DfGrPrintBuf& bufor, TMPrintBand& pasmo, bool tekst)
{
    constexpr int NajwyzejTytulow = 1024;
    // These pointers are used after the loop, so the fields must keep their addresses while more
    // are added.
    std::vector<TMPrintField*> tytuly;
    for (int i = 0; i < bufor.PodajLiczbeRekordow(); ++i) {
        DfGrPrintRec* opis = nullptr;
        bufor.PodajRekord(i, opis);
        const QString n = QString::number(i);

        const TMPrintColumn wzorWartosci = pasmo.ColumnByName(QStringLiteral("HSWartBase"));
        TMPrintColumn& wartosc = pasmo.AddColumn(QStringLiteral("HSWart") + n, 0);
        KopiujUstawieniaKolumny(wartosc, wzorWartosci);
        if (tekst)
            wartosc.TextWidth = wartosc.DefaultTextWidth = opis->SzerokoscTxt;
        else
            wartosc.Width = wartosc.DefaultWidth = opis->Szerokosc;
        const TMPrintColumn wzorRamki = pasmo.ColumnByName(QStringLiteral("_CRWartBase"));
        KopiujUstawieniaKolumny(pasmo.AddColumn(QStringLiteral("_CRWart") + n, 0), wzorRamki);
        const QString kolWartosci = QStringLiteral("HSWart") + n;
        const QString kolRamki = QStringLiteral("_CRWart") + n;

        TMPrintField& tytul = DodajPole(pasmo, QStringLiteral("LblWartBase"), QStringLiteral("LblWart") + n);
        tytul.WordWrap = opis->ZawijajTytul;
        tytul.SetText(opis->Tytul);
        Rozciagnij(pasmo, tytul, kolWartosci, kolWartosci);
        if (int(tytuly.size()) < NajwyzejTytulow && tytul.WordWrap)
            tytuly.push_back(&tytul);

        // A description named X gets the fields X, XB and SX, so description names must differ
        // within a band.
        TMPrintField& pole = DodajPole(pasmo, QStringLiteral("WartBase"), opis->Nazwa);
        pole.WordWrap = opis->ZawijajWartosc;
        pole.SetText(opis->Nazwa);
        Rozciagnij(pasmo, pole, kolWartosci, kolWartosci);
        // The description's own alignment wins over its type: an own value of 1 becomes 2, right.
        const int wyrownanie = opis->WlasneWyrownanie ? WyrownanieRamy(opis->Wyrownanie)
                                                      : WyrownanieTypu(opis->Typ, pole.Alignment);
        pole.Alignment = wyrownanie;

        if (pasmo.FindField(QStringLiteral("WartBaseB"))) {
            TMPrintField& b = DodajPole(pasmo, QStringLiteral("WartBaseB"), opis->Nazwa + QLatin1Char('B'));
            b.WordWrap = opis->ZawijajWartosc;
            b.SetText(opis->Nazwa);
            Rozciagnij(pasmo, b, kolWartosci, kolWartosci);
            b.Alignment = WyrownanieTypu(opis->Typ, b.Alignment);
        }
        if (pasmo.FindField(QStringLiteral("RWartBase"))) {
            TMPrintField& r = DodajPole(pasmo, QStringLiteral("RWartBase"), QStringLiteral("RWartBase") + n);
            Rozciagnij(pasmo, r, kolRamki, kolRamki);
            r.SetText({});
        }
        TMPrintField& suma = DodajPole(pasmo, QStringLiteral("SWartBase"), QLatin1Char('S') + opis->Nazwa);
        suma.WordWrap = opis->ZawijajWartosc;
        suma.SetText(QLatin1Char('S') + opis->Nazwa);
        Rozciagnij(pasmo, suma, kolWartosci, kolWartosci);
        suma.Alignment = opis->WlasneWyrownanie ? WyrownanieRamy(opis->Wyrownanie)
                                                : WyrownanieTypu(opis->Typ, suma.Alignment);

        TMPrintField& ramka = DodajPole(pasmo, QStringLiteral("RNaglWart"), QStringLiteral("RNaglWart"));
        const QString poprzednia =
            i == 0 ? QStringLiteral("_CRamka2") : QStringLiteral("_CRWart") + QString::number(i - 1);
        // The result is dropped; the call matters for the error it raises when the template lacks
        // _CRamka2.
        pasmo.ColumnByName(poprzednia);
        if (tekst) {
            opis->KolumnyTxt = {poprzednia, kolRamki, kolWartosci};
            // With _CRWart0, HSWart1 and _CRWart1 side by side, the second heading frame spans
            // three columns in text output; the graphic one leaves out the preceding frame column
            // and spans two.
            Rozciagnij(pasmo, ramka, poprzednia, kolRamki);
        } else {
            opis->KolumnyGraf = {poprzednia, kolRamki, kolWartosci};
            Rozciagnij(pasmo, ramka, kolWartosci, kolRamki);
        }
        TMPrintField& rekord = pasmo.FieldByName(QStringLiteral("RRek"));
        // The record frame keeps its start and is stretched each round, ending at the last
        // description's frame column.
        Rozciagnij(pasmo, rekord, rekord.Column, kolRamki);
    }
    // Without a wrapping title the heading row keeps the template's height.
    if (!tytuly.empty())
        pasmo.RowByName(QStringLiteral("VSNagl"))
            .AdjustToFields(pasmo, tytuly.data(), int(tytuly.size()), true, tekst);
}
