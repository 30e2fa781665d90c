#pragma once

#include "framework/DmQORWDBase.h"
#include "framework/QORListaDanychKolumnyTabeli.h"
#include "framework/QORListaKolumnTabeli.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MPrintBand.h"

#include <QString>
#include <functional>

class QFile;
class TDmQOREksportXls;
class TDmQORWDWykazy;
class TMPrintDocument;
class TMPrintPage;
class TPostep;
class TQORDaneKolumnyTabeli;

// The caller's side of a table print or export: what columns the table has and what a cell holds. The
// row and value hooks are called from the progress worker; they read the caller's data, never a window.
struct TZaczepyTabeli {
    using TWartosc = std::function<void(TQORDaneKolumnyTabeli& dane, QString& tekst, int& calkowita,
                                        double& liczba, TDateTime& data)>;
    std::function<void(TQORListaDanychKolumnyTabeli& dane, TQORListaKolumnTabeli& kolumny, int tryb)>
        DefiniujKolumny;
    std::function<void(int wiersz)> UstawWiersz;
    TWartosc PodajWartosc;
    std::function<void(TQORDaneKolumnyTabeli& dane)> PrzygotujDaneKolumny;
    std::function<void(TQORListaDanychKolumnyTabeli& dane, TQORListaKolumnTabeli& kolumny)>
        DodajKolumnyDodatkowe;
    std::function<void(TQORDaneKolumnyTabeli& dane, int kolumna, int wiersz, QString& tekst, int& calkowita,
                       double& liczba, TDateTime& data)>
        PodajWartoscDodatkowa;
};

// One table print or export: the columns the caller's hooks describe, the table band built from them with the
// page bands of the template "RZobNal.m5p", and the text file export.
class TDmQORWydrukTabeli : public TDmQORWDBase
{
public:
    TDmQORWydrukTabeli(QObject* owner, TDmQORWDWykazy* wykazy, const QString& tytul, const QString& podtytul,
                       const QString& nazwaPliku, int tryb, int liczbaWierszy, TZaczepyTabeli zaczepy);
    ~TDmQORWydrukTabeli() override;

    // Raise EQORPrzerwanie when no column is left.
    void PrzygotujKolumny();
    void UstalKolumnyWydruku();
    void PrzygotujWszystkieDane();
    void BudujPasmoTabeli();
    void WczytajSzablon();
    int BudujDokument(TMPrintDocument& dokument, TPostep* postep);
    QString PodajTekstWartosci(TQORDaneKolumnyTabeli& dane);
    QString PodajTekstWartosciDodatkowej(TQORDaneKolumnyTabeli& dane, int kolumna, int wiersz);
    // Writes the tab-separated text into the open file of that path; a stop deletes the file and raises
    // EQORPrzerwanie.
    void EksportujDoPlikuTxt(QFile& plik, const QString& sciezka, TPostep* postep);

    // Writes the table into a workbook of the writer: captions in row 2 from column B, rows from row 3, the
    // sum row last; captions and texts as the spreadsheet import reads code page `stronaKodowa`. A stop
    // raises EQORPrzerwanie; nothing is saved then.
    void EksportujDoPlikuXls(TDmQOREksportXls& xls, int formatXlsx, int stronaKodowa, TPostep* postep);
    // The cell of a column from 0 and a row (-1 the header): "B2" for the first caption.
    static QString PodajAdresKomorki(int kolumna, int wiersz);

    // The folder of the band templates of a kind ("Raporty", "Dokumenty") holding the file: the language's
    // subfolder first.
    static QString PodajKatalogSzablonu(const QString& rodzaj, const QString& plik);

    TDmQORWDWykazy* const Wykazy;
    TZaczepyTabeli Zaczepy;
    TQORListaDanychKolumnyTabeli DaneKolumn;
    TQORListaDanychKolumnyTabeli DaneDodatkowe;
    TQORListaKolumnTabeli Kolumny;
    TQORListaKolumnTabeli KolumnyZrodlowe;
    TQORListaKolumnTabeli KolumnyDodatkowe;
    QString Tytul;
    QString Podtytul;
    QString NazwaPliku;
    int Tryb;
    int LiczbaWierszy;

    TMPrintBand BFirma{QStringLiteral("Firma")};
    TMPrintBand BTytul{QStringLiteral("Tytul")};
    TMPrintBand BStrona{QStringLiteral("Strona")};
    TMPrintBand BTabela{QStringLiteral("Tabela")};

private:
    void UzupelnijStrone(TMPrintDocument& dokument, TMPrintPage& strona);
    void BFirmaPlacement(TMPrintBand& pasmo);
    void BTytulPlacement(TMPrintBand& pasmo);
    void BTabelaPlacement(TMPrintBand& pasmo, int k, int c, int q, bool e, bool tekst);
    void BStronaModification(TMPrintBand& pasmo, TMPrintDocument& dokument);

    // The locale's decimal point, read once for the call: a text export asks for it in every number cell.
    QChar FKropkaDziesietna;
};
