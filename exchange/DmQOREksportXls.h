#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <vector>

// Writes one spreadsheet workbook for one export: a caller starts a workbook with a number of sheets, names
// and selects sheets, writes cells one by one with a kind that decides how the text becomes a value and which
// number format the cell gets, and saves the workbook. Sheets, rows and columns are numbered from 1.
//
// Cell kinds of `UstawKomorke`:
//   0, 3 and any other   the text, the cell's own number format kept
//   1, 2, 7              a number read from the text without its spaces, formats "#,##0", "#,##0.00", "0";
//                        the text without its spaces when it does not read
//   6                    as 1 with every "%" removed too, divided by 100, format "0%"
//   4, 8                 the text, as text, formats "YYYY-mm-dd" and "hh:mm"
//   5                    a date and time read from the text, format "YYYY-mm-dd hh:mm"
//
// The library behind it writes the xlsx workbook only; a workbook asked for in the older format is written as
// xlsx too, under a name ending ".xlsx" (see `ZapiszDoPliku`), so that no program is handed a file whose name
// lies about its content.
//
// Nothing is written before `ZapiszDoPliku`: the cells are kept so that a cell written again starts from the
// format it already has, and sheets may be renamed at any time.
class TDmQOREksportXls : public QObject
{
public:
    explicit TDmQOREksportXls(QObject* owner = nullptr);
    ~TDmQOREksportXls() override;

    // Starts a new workbook of that many sheets (at least one), named "Arkusz1", "Arkusz2", ... until named
    // otherwise; the first is active. `formatXlsx` is the "Rozszerzenie" setting of the spreadsheet export.
    void NowySkoroszyt(int ileArkuszy, int formatXlsx);
    void UstawArkusz(int arkusz);
    // Makes the sheet active and names it: every character of "'/\?*:[]" and the leading blanks removed, then
    // cut to 31 characters. A name that comes out empty leaves the sheet its name, since a workbook cannot
    // store an unnamed sheet.
    void UstawNazweArkusza(int arkusz, const QString& nazwa);
    // Writes one cell of the active sheet. A text of kind 5 that is not a date and time raises EMException;
    // the cell keeps the format already given to it.
    void UstawKomorke(int wiersz, int kolumna, const QString& tekst, int rodzaj, bool pogrubienie = false,
                      bool zawijanie = false);
    // Saves the workbook to `plik`, replacing a file of that name, and returns the path written: the given
    // one, or for a workbook started in the older format a name ending ".xls" turned into ".xlsx". Raises
    // EMException when the file cannot be written.
    QString ZapiszDoPliku(const QString& plik);

    // The name a workbook is saved under: a name ending ".xls" (in any case) gets ".xlsx".
    static QString NazwaPlikuXlsx(const QString& plik);
    // The sheet-name rule of `UstawNazweArkusza`.
    static QString OczyscNazweArkusza(const QString& nazwa);

    int PodajAktywnyArkusz() const { return FAktywny; }

private:
    struct TFormat {
        bool Pogrubienie = false;
        bool Zawijanie = false;
        QString FormatLiczby;
        bool operator==(const TFormat&) const = default;
    };
    struct TKomorka {
        int Wiersz = 0;
        int Kolumna = 0;
        int Format = 0; // index into FFormaty
        bool Liczba = false;
        double Wartosc = 0;
        QString Tekst;
    };
    struct TArkusz {
        QString Nazwa;
        std::vector<TKomorka> Komorki;
        // Index of a cell in Komorki by row and column.
        QHash<quint64, int> Indeks;
    };

    TArkusz& Arkusz(int arkusz);
    TKomorka& Komorka(int wiersz, int kolumna);
    int IndeksFormatu(const TFormat& format);

    std::vector<TArkusz> FArkusze;
    std::vector<TFormat> FFormaty;
    int FAktywny = 1;
    bool FFormatXlsx = true;
};
