#pragma once

#include "platform/korvel/MPrintBand.h"

#include <QFont>
#include <QString>
#include <deque>
#include <memory>
#include <vector>

class QObject;
class TDmQORWDWykazy;
class TMPrintDocument;
class TMPrintPage;
class TMPrintStyle;
class TQORDaneDoWydruku;
struct TQORDokumentDoWydruku;
struct TQORRaportDoWydruku;

// Prints tables described in TQORDaneDoWydruku as one print-out framed by the company, header and page bands:
// a simple print-out from "Dokumenty/DUni.m5p", a report or a document print-out from "Raporty/DRap.m5p".
// Lives for one call of DrukujDane.
class TDmQORGridPrint
{
public:
    using TTabele = std::deque<TQORDaneDoWydruku*>;

    // The tables stay the caller's, who frees them after the call, also when it fails.
    static void DrukujDane(TDmQORWDWykazy* wykazy, TTabele& tabele, const QString& tytul,
                           const QString& lUwaga1, const QString& uwaga1, const QString& lrUwaga1,
                           const QString& rUwaga1, const QString& lUwaga2, const QString& uwaga2, bool doPDF,
                           const TQORRaportDoWydruku* raport, const TQORDokumentDoWydruku* dokument);

    TDmQORGridPrint(QObject* owner, TDmQORWDWykazy* wykazy);
    ~TDmQORGridPrint();
    TDmQORGridPrint(const TDmQORGridPrint&) = delete;
    TDmQORGridPrint& operator=(const TDmQORGridPrint&) = delete;

    TMPrintBand BNaglowek{QStringLiteral("Naglowek")};
    TMPrintBand BStopka{QStringLiteral("Stopka")};
    TMPrintBand BFirma{QStringLiteral("Firma")};
    TMPrintBand BLiniaRap{QStringLiteral("LiniaRap")};
    TMPrintBand BLiniaRapTxt{QStringLiteral("LiniaRapTxt")};

    TDmQORWDWykazy* Wykazy;
    TTabele* Tabele = nullptr;
    QString Tytul;
    QString LUwaga1, LRUwaga1, LUwaga2, Uwaga1, RUwaga1, Uwaga2;
    QString NazwaWydruku;
    bool TrybProsty = true;
    bool TrybRaportu = false;
    bool Poziomo = false;
    std::unique_ptr<TMPrintBand> PasmoWersji;

    // The report's parts; the header band, when given, takes the place of BNaglowek.
    TMPrintBand* Naglowek = &BNaglowek;
    TMPrintBand* PasmoParametrow = nullptr;
    TMPrintBand* PasmoZamkniecia = nullptr;
    TMPrintBand* PasmoFiltrow = nullptr;
    int LiczbaParametrow = 0;
    TQORDaneDoWydruku* BiezacaTabela = nullptr;
    TMPrintBand* PasmoPodsumowania = nullptr;
    int LiczbaPodsumowan = 0;
    bool DrukujLinie = true, DrukujPodsumowanie = true, DrukujFirme = true, DrukujFiltry = true,
         DrukujParametry = true;

    // The document's parts; the footer band, when given, takes the place of BStopka.
    bool TrybDokumentu = false;
    TMPrintBand* Stopka = &BStopka;
    QString SzablonPasm;
    bool PokazKontrahenta = true, PokazAdresDod = true, KorektaKontrahenta = false, KorektaPlatnika = false;
    int Rodzaj = 0;
    std::vector<TMPrintBand*> Pasma;
    bool DrukujWersje = false;
    bool KolorujCo2Wiersz = false;
    int LiczbaRozbic = 0;
    int LiczbaPlatNaDzien = 0;
    bool DrukujPlatNaDzien = false;

    bool DoPDF = false;

    QString PodajSciezkeSzablonu() const;
    void PrzygotujWydruk();
    void PrzygotujRaport();
    void PrzygotujDokument();
    void Drukuj();

    // Build callbacks.
    void BudujWydruk(TMPrintDocument& dokument);
    void BudujRaport(TMPrintDocument& dokument);
    void BudujDokument(TMPrintDocument& dokument);
    void NowaStronaRaportu(TMPrintDocument& dokument, TMPrintPage& strona);
    void NowaStronaDokumentu(TMPrintDocument& dokument, TMPrintPage& strona);

    // Band handlers.
    void FirmaPrzedWydrukiem(TMPrintBand& pasmo);
    void NaglowekPrzedWydrukiem(TMPrintBand& pasmo);
    void StopkaNrStrony(TMPrintBand& pasmo, TMPrintDocument& dokument, int strona, int czesc);
    void StopkaStrona(TMPrintBand& pasmo, TMPrintDocument& dokument, int strona, int czesc);
    void UtworzPasmoWersji();
    void WypelnijPasmoWersji(TMPrintBand& pasmo);
    void UstawOrientacje();

    // Lines and horizontal parts.
    void UstawKolumnyStale(TMPrintBand& pasmo);
    void DodajLinieTabeli(TMPrintDocument& dokument, bool tekst);
    void DopasujNaglowekLinii(TMPrintBand& pasmo, bool tekst);
    void NarzucSzerokoscPierwszejKolumny();
    void DodajLinieWCzesciach(TMPrintDocument& dokument, TMPrintBand& pasmo);
    void LiniaPrzedWydrukiem(TMPrintBand& pasmo, TMPrintDocument& dokument, const TMPrintPlacement& miejsce);

    // Document bands.
    TMPrintBand* ZnajdzPasmo(const QString& nazwa) const;
    static void UkryjKorekteKontrahenta(TMPrintBand& pasmo);
    static void UkryjKorektePlatnika(TMPrintBand& pasmo);

    // Tree column: the field "C_0" of a report's graphic line band; the style comes from that band.
    static void RysujPoleDrzewa(const TMPrintBand& pasmo, TMPrintField& pole, const QRect& obciecie,
                                int rodzaj, int dpiX, int dpiY, const QRect& prostokat, QPainter& plotno);
    static QFont UstawCzcionkePola(int dpiY, const TMPrintStyle& styl);

private:
    void PolaczZdarzeniaLinii(TQORDaneDoWydruku& tabela);
    void PrzygotujLinie(TQORDaneDoWydruku& tabela);
    void UstawStopke(TMPrintDocument& dokument);
    void DodajObraz(TMPrintDocument& dokument, TMPrintPage& strona, TMPrintBand& pasmo, bool naglowek);
};
