/*
 * Prints the rows of the current table, either in one column of records or split into side-by-side
 * parts when the columns do not fit the page. DodajLinieTabeli picks the text or graphic band and
 * the way; DodajLinieWCzesciach gives each column description a part number in Strona.
 * LiniaPrzedWydrukiem later reads those numbers for the row and part being placed, switches the
 * band's columns and rows, and fills in the texts. The band is reused from row to row, so whatever
 * one row sets must be set again or cleared for the next.
 */
#include "printing/DmQORGridPrint.h"

#include "platform/korvel/MPrintDocument.h"
#include "platform/korvel/xTools.h"
#include "printing/QORDaneDoWydruku.h"

#include <vector>

void TDmQORGridPrint::UstawKolumnyStale(TMPrintBand& pasmo)
{
    // A column the band does not have is passed over, so the same names serve bands with different
    // columns.
    const auto ustaw = [&](const char* nazwa, bool aktywna) {
        if (TMPrintColumn* k = pasmo.FindColumn(QLatin1String(nazwa)))
            k->SetActive(aktywna);
    };
    if (TrybProsty) {
        ustaw("HSWartBase", false);
        ustaw("_CRWartBase", false);
    }
    ustaw("HSLp", BiezacaTabela->PokazLp);
    ustaw("_CRamka2", BiezacaTabela->PokazLp);
}

void TDmQORGridPrint::DodajLinieTabeli(TMPrintDocument& dokument, bool tekst)
{
    TQORDaneDoWydruku& tabela = *BiezacaTabela;
    TMPrintBand& pasmo = tekst ? *tabela.PasmoLiniiTxt : *tabela.PasmoLinii;
    if (!TrybProsty) {
        DodajLinieWCzesciach(dokument, pasmo);
        return;
    }
    if (!tekst) {
        if (tabela.DopasujDoSzerokosci) {
            // The order counts: the whole band is stretched to the page, then the first column
            // takes its wished width at the cost of the others, and the caption row is measured
            // last, when the widths that decide its wrapping are final.
            tabela.PasmoLinii->AdjustColumnsToNewWidth(dokument.GetPageWidth());
            if (tabela.SzerokoscPierwszejKolumny > 0)
                NarzucSzerokoscPierwszejKolumny();
            DopasujNaglowekLinii(*tabela.PasmoLinii, tekst);
        } else {
            tabela.PasmoLinii->RestoreDefaultColumnWidths();
        }
    }
    dokument.AddRecordsInOneColumn(pasmo, tabela.LiczbaWierszy);
}

void TDmQORGridPrint::DopasujNaglowekLinii(TMPrintBand& pasmo, bool tekst)
{
    for (int i = 0; i < pasmo.ColumnCount(); ++i) {
        TMPrintColumn& k = pasmo.Column(i);
        // Stretching to the page widens the frame columns too; they are brought back to 3 units so
        // that the lines stay thin.
        if (k.Active && k.Name.contains(QLatin1String("_CR")) && k.Width > 3)
            k.SetWidth(3);
    }
    std::vector<TMPrintField*> tytuly;
    // At most 64 caption fields are gathered; further ones do not influence the height of the row.
    for (int i = 0; i < pasmo.FieldCount() && tytuly.size() < 64; ++i)
        if (pasmo.Field(i).Name.contains(QLatin1String("LblWart")))
            tytuly.push_back(&pasmo.Field(i));
    if (!tytuly.empty())
        pasmo.RowByName(QStringLiteral("VSNagl"))
            .AdjustToFields(pasmo, tytuly.data(), int(tytuly.size()), true, tekst);
}

void TDmQORGridPrint::NarzucSzerokoscPierwszejKolumny()
{
    TQORDaneDoWydruku& tabela = *BiezacaTabela;
    TMPrintBand& pasmo = *tabela.PasmoLinii;
    TMPrintColumn* pierwsza = pasmo.FindColumn(QStringLiteral("HSWart0"));
    if (!pierwsza || pierwsza->Width == tabela.SzerokoscPierwszejKolumny)
        return;
    // Positive when the first column shrinks, and then the others grow; negative when it grows,
    // and then they shrink.
    int roznica = pierwsza->Width - tabela.SzerokoscPierwszejKolumny;
    pierwsza->SetWidth(tabela.SzerokoscPierwszejKolumny);
    std::vector<TMPrintColumn*> pozostale;
    for (int i = 1; i < tabela.Kolumny.PodajLiczbeRekordow(); ++i)
        if (TMPrintColumn* k = pasmo.FindColumn(QStringLiteral("HSWart") + QString::number(i)))
            pozostale.push_back(k);
    // The difference is handed out one unit at a time in turn, which keeps the total width. From
    // 300 to 200 with three other columns, the first of them gets 34 units and the other two 33.
    // The limit of 1000 rounds ends the loop even when there is no other column to take the
    // difference.
    for (int cykl = 0; cykl < 1000 && roznica != 0; ++cykl)
        for (TMPrintColumn* k : pozostale) {
            if (roznica == 0)
                break;
            const int krok = roznica > 0 ? 1 : -1;
            k->SetWidth(k->Width + krok);
            roznica -= krok;
        }
}

void TDmQORGridPrint::DodajLinieWCzesciach(TMPrintDocument& dokument, TMPrintBand& pasmo)
{
    TQORDaneDoWydruku& tabela = *BiezacaTabela;
    const bool tekst = dokument.TextMode();
    const int n = tabela.Kolumny.PodajLiczbeRekordow();
    const auto opis = [&](int i) {
        DfGrPrintRec* r = nullptr;
        tabela.Kolumny.PodajRekord(i, r);
        return r;
    };
    // The passes skip descriptions that already have a part, so numbers left from an earlier print
    // must go first. Columns with ZawijajWartosc normally keep -1, which means repeated in every
    // part.
    for (int i = 0; i < n; ++i)
        opis(i)->Strona = -1;
    // Text output is measured in characters and graphic output in units, each against the page
    // width of the same document.
    const auto zaSzerokie = [&] {
        return tekst ? pasmo.GetTextTotalWidth() > dokument.GetPageWidth()
                     : pasmo.GetTotalWidth() > dokument.GetPageWidth();
    };
    int przebieg = 0;
    // Each pass fills one part: it switches the value columns off, then adds the unplaced ones
    // until the width is exceeded. With a page of 1000 and four columns of 400 with their frames,
    // pass 0 takes columns 0 and 1 and stops at 2, and pass 1 takes 2 and 3.
    for (;;) {
        pasmo.ColumnByName(QStringLiteral("HSWartBase")).SetActive(false);
        pasmo.ColumnByName(QStringLiteral("_CRWartBase")).SetActive(false);
        for (int i = 0; i < n; ++i) {
            pasmo.ColumnByName(QStringLiteral("HSWart") + QString::number(i)).SetActive(false);
            pasmo.ColumnByName(QStringLiteral("_CRWart") + QString::number(i)).SetActive(false);
        }
        bool wzieta = false;
        bool umieszczona = false;
        int koniec = -1;
        for (int i = 0; i < n; ++i) {
            DfGrPrintRec* r = opis(i);
            if (r->Strona >= 0)
                continue;
            // Its previous frame column too: for the first description that is the frame column left of the
            // first value, shown in every part whether or not the ordinal column prints.
            const auto& kolumny = tekst ? r->KolumnyTxt : r->KolumnyGraf;
            for (const QString& kolumna : kolumny)
                pasmo.ColumnByName(kolumna).SetActive(true);
            // The width is tested after the column is switched on, and not for the first one
            // taken, so a single column wider than the page still gets a part.
            if (wzieta && zaSzerokie()) {
                koniec = i;
                break;
            }
            if (!r->ZawijajWartosc) {
                r->Strona = przebieg;
                umieszczona = true;
            }
            wzieta = true;
        }
        if (koniec < 0) {
            // A last pass left with the repeated columns alone adds no part.
            if (!umieszczona && przebieg > 0)
                --przebieg;
            break;
        }
        // Repeated columns as wide as the page would end every pass at the same column: that column then
        // makes a part of its own with them, so the split always ends.
        if (!umieszczona)
            opis(koniec)->Strona = przebieg;
        ++przebieg;
    }
    // The page callback keeps this object's pointer and reads TrybRaportu when it is called, not
    // when it is created.
    const auto nowaStrona = [this](TMPrintDocument& d, TMPrintPage& s) {
        if (TrybRaportu)
            NowaStronaRaportu(d, s);
        else
            NowaStronaDokumentu(d, s);
    };
    // przebieg is now the highest part number, counted from 0: two parts hand over 1.
    dokument.AddMultipageRecords(przebieg, pasmo, tabela.LiczbaWierszy, nowaStrona);
}

void TDmQORGridPrint::LiniaPrzedWydrukiem(TMPrintBand& pasmo, TMPrintDocument& dokument,
                                          const TMPrintPlacement& miejsce)
{
    TQORDaneDoWydruku& tabela = *BiezacaTabela;
    const bool tekst = dokument.TextMode();
    // The row index picks the data; the position on the page decides only about the captions and
    // the frames around them.
    const int wiersz = miejsce.Index;
    const int p = miejsce.HorizontalPart;
    const bool pierwszy = miejsce.PositionOnPage == 0;
    const auto pokaz = [&](const char* nazwa, bool widoczny) {
        if (TMPrintRow* w = pasmo.FindRow(QLatin1String(nazwa)))
            w->SetVisible(widoczny);
    };
    // Captions appear on the first row of a page when they are wanted. Without them that first row
    // still shows _RRamka3, so the table has its top line.
    if (!pierwszy || !tabela.DrukujNaglowek) {
        for (const char* nazwa : {"VSSkip", "VSNagl", "_RRamka1", "_RRamka2"})
            pokaz(nazwa, false);
        pokaz("_RRamka3", pierwszy);
        pokaz("VSSkip1", pierwszy && tabela.PokazRamkeNaglowka);
    } else {
        pokaz("VSSkip", tabela.PokazOdstep);
        pokaz("VSNagl", true);
        pokaz("_RRamka1", true);
        pokaz("_RRamka2", tabela.PokazRamkeNaglowka);
        pokaz("_RRamka3", true);
        pokaz("VSSkip1", tabela.PokazRamkeNaglowka);
    }
    pokaz("VSSuma", false);
    pokaz("_RRamka4", !tabela.WierszeBezRamki.Contains(wiersz));
    for (const char* nazwa : {"Lp", "Field1"})
        if (TMPrintField* f = pasmo.FindField(QLatin1String(nazwa)))
            f->SetText(QString::number(wiersz + 1));

    // Column names follow the band in use, while the cell texts further down follow the document's
    // mode; the two are decided separately.
    const bool pasmoTekstowe = &pasmo == tabela.PasmoLiniiTxt.get();
    std::vector<TMPrintField*> zawijane;
    bool zamknieta = false;
    for (int i = 0; i < tabela.Kolumny.PodajLiczbeRekordow(); ++i) {
        DfGrPrintRec* opis = nullptr;
        tabela.Kolumny.PodajRekord(i, opis);
        if (!TrybProsty) {
            const auto& kolumny = pasmoTekstowe ? opis->KolumnyTxt : opis->KolumnyGraf;
            const auto ustaw = [&](int j, bool aktywna) {
                if (TMPrintColumn* k = pasmo.FindColumn(kolumny[j]))
                    k->SetActive(aktywna);
            };
            // Entry 0 is the frame column before the value. With parts 0, 0, 1, 1 and p = 0, the
            // first two descriptions are shown, the third leaves just its frame column to close
            // the right edge, and the fourth is hidden. With p = 1 the first two are hidden and
            // the last two shown.
            if (opis->Strona < p) {
                ustaw(0, false);
                ustaw(1, false);
                ustaw(2, false);
            } else if (opis->Strona == p) {
                if (i > 0)
                    ustaw(0, true);
                ustaw(1, true);
                ustaw(2, true);
            } else if (!zamknieta) {
                if (i > 0)
                    ustaw(0, true);
                ustaw(1, false);
                ustaw(2, false);
                zamknieta = true;
            } else {
                ustaw(0, false);
                ustaw(1, false);
                ustaw(2, false);
            }
            // A repeated column has also gone through the "earlier part" branch above, because -1
            // is below p; this puts it back.
            if (opis->Strona == -1) {
                if (i > 0)
                    ustaw(0, true);
                ustaw(1, true);
                ustaw(2, true);
            }
        }
        if (opis->Nazwa.size() <= 2)
            continue;
        bool liczba = false;
        // The digits of the name give the number of the data column, so "Wart12" reads column 12
        // whatever the place of its description in the list. A name without digits fails the
        // conversion and gets no text.
        const int kolumna =
            TxTools::DelAnyOtherChar(opis->Nazwa, QStringLiteral("0123456789")).toInt(&liczba);
        if (!liczba || kolumna < 0)
            continue;
        const QString tekstKomorki = tekst && tabela.CzySaTekstyTxt() ? tabela.PodajTekstTxt(kolumna, wiersz)
                                                                      : tabela.PodajTekst(kolumna, wiersz);
        TMPrintField* pole = pasmo.FindField(opis->Nazwa);
        if (pole) {
            // Later fills win: first none, then grey on odd row indexes, then the cell's own
            // colour, which applies to graphic output alone.
            pole->SetFill({});
            if (KolorujCo2Wiersz && wiersz % 2 == 1)
                pole->SetFill(QColor(0x80, 0x80, 0x80));
            QColor kolor;
            if (!tekst && tabela.PodajKolor(kolumna, wiersz, kolor))
                pole->SetFill(kolor);
        }
        // A cell can have a twin field whose name ends in "B" for emphasised rows. One of the two
        // gets the text and the other is emptied, or it would still show the text of an earlier
        // row.
        TMPrintField* wyroznione = pasmo.FindField(opis->Nazwa + QLatin1Char('B'));
        if (!tekst && tabela.WierszeWyroznione.Contains(wiersz)) {
            if (pole)
                pole->SetText({});
            if (wyroznione)
                wyroznione->SetText(tekstKomorki);
        } else {
            if (wyroznione)
                wyroznione->SetText({});
            if (pole)
                pole->SetText(tekstKomorki);
        }
        if (!TrybProsty && opis->ZawijajWartosc && zawijane.size() < 16)
            zawijane.push_back(&pasmo.FieldByName(opis->Nazwa));
    }
    // The row height is fitted after the loop because it depends on the texts just set. Up to 16
    // wrapped fields are taken into account.
    if (!TrybProsty && !zawijane.empty())
        pasmo.RowByName(QStringLiteral("VSLinia"))
            .AdjustToFields(pasmo, zawijane.data(), int(zawijane.size()), true, tekst);
}
