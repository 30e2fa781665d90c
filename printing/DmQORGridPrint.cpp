/*
 * Prints a set of tables as one print-out, in a simple, a report or a document mode. DrukujDane
 * copies its arguments into a module, lets the mode's Przygotuj method fill the bands and connect
 * their handlers, and then Drukuj passes the matching Buduj method to the printer as a callback.
 * The module's fields are the shared state: handlers and builders read texts and flags from them,
 * and BiezacaTabela tells the line methods which table is being laid. Preparation has to come
 * before the build, and the build ends with the footer, which needs the final page count.
 */
#include "printing/DmQORGridPrint.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Postep.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MExeVersion.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MPrintDocument.h"
#include "platform/korvel/MPrintProject.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "printing/DmQORDrukarka.h"
#include "printing/DmQORWydrukTabeli.h"
#include "printing/KolumnyWartosci.h"
#include "printing/PasmoFirmy.h"
#include "printing/QORDaneDoWydruku.h"
#include "printing/QORDokumentDoWydruku.h"
#include "printing/QORRaportDoWydruku.h"
#include "printing/WydrukDynamiczny.h"

#include <QCoreApplication>
#include <QSysInfo>

namespace DmQORGridPrint_detail
{
QString TekstGridPrint(const char* id, const QString& domyslny)
{
    return TMLgTools::GetString(QStringLiteral("QorPrint_DQorGrPr"), QLatin1String(id), domyslny);
}

void UstawPoziomo(TDmQORDrukarka& modul)
{
    modul.Drukarka.Landscape = true;
}
void UstawPionowo(TDmQORDrukarka& modul)
{
    modul.Drukarka.Landscape = false;
}

// The model line bands of reports, to which the stored settings of a print-out apply.
void ZbudujLinieRaportu(TMPrintBand& pasmo, bool tekst)
{
    pasmo.SetTextCondensed(true);
    struct TKolumna {
        const char* Nazwa;
        int Szerokosc, Znaki;
    };
    // Field spans below count columns in this order: three from _CRamka1 cover _CRamka1, HSLp and
    // _CRamka2, and five reach as far as _CRWartBase. Inserting or moving a column therefore
    // shifts the frames.
    const TKolumna kolumny[] = {{"HMargines0", 10, 0},
                                {"_CRamka1", 3, 0},
                                {"HSLp", tekst ? 148 : 77, 6},
                                {"_CRamka2", 3, 0},
                                {"HSWartBase", tekst ? 246 : 176, 10},
                                {"_CRWartBase", 3, 0}};
    for (const TKolumna& k : kolumny)
        pasmo.AddColumn(QLatin1String(k.Nazwa), k.Szerokosc, k.Znaki);
    struct TWiersz {
        const char* Nazwa;
        int Wysokosc, Linie;
    };
    // Order matters here as well, since a frame spans rows from the one it names: in the graphic
    // form three rows from _RRamka3 are _RRamka3, VSLinia and _RRamka4. The text form has a single
    // frame row after VSLinia, _RRamka31, so its RRek takes one row and only a top edge.
    const std::vector<TWiersz> wiersze =
        tekst ? std::vector<TWiersz>{{"VSSkip", 52, 1},  {"_RRamka1", 3, 0}, {"VSNagl", 52, 1},
                                     {"_RRamka2", 3, 0}, {"VSLinia", 52, 1}, {"_RRamka31", 3, 0},
                                     {"VSSuma", 0, 1}}
              : std::vector<TWiersz>{{"VSSkip", 52, 1},  {"_RRamka1", 3, 0}, {"VSNagl", 55, 1},
                                     {"_RRamka2", 3, 0}, {"VSSkip1", 14, 0}, {"_RRamka3", 3, 0},
                                     {"VSLinia", 45, 1}, {"_RRamka4", 3, 0}, {"VSSuma", 45, 1}};
    for (const TWiersz& w : wiersze)
        pasmo.AddRow(QLatin1String(w.Nazwa), w.Wysokosc).TextLines = w.Linie;
    TMPrintStyle& styl = pasmo.AddStyle(QLatin1String(tekst ? "Arial12" : "Arial8K"));
    // Font heights of 16 and 11 pixels at the screen's 96 dots per inch.
    styl.SetFont(QStringLiteral("Arial"), tekst ? 12 : 8.25);
    styl.SetMargin(2);
    styl.SetMargins(0.2, 0.1, 0.2, 0.1);
    const auto pole = [&](const char* nazwa, const char* napis, const char* kolumna, int kolumn,
                          const char* wiersz, int wierszy, int wyrownanie, const char* ramki) {
        TMPrintField& f = pasmo.AddField(QLatin1String(nazwa), QLatin1String(kolumna), QLatin1String(wiersz));
        f.ColumnSpan = kolumn;
        f.RowSpan = wierszy;
        f.SetText(QLatin1String(napis));
        f.Alignment = wyrownanie;
        // The model's centred fields are centred both ways and its right one sits right at the bottom.
        f.VerticalAlignment = std::max(0, wyrownanie);
        if (*napis)
            f.Style = styl.Name;
        // The letter's position in LTRB is the side's number: TRB turns on sides 1, 2 and 3 and
        // leaves side 0, the left one, as it was.
        for (const char* r = ramki; *r; ++r)
            f.SetFrame(QByteArrayView("LTRB").indexOf(*r), true);
        return &f;
    };
    if (!tekst) {
        pole("LLp", "Lp", "HSLp", 1, "VSNagl", 1, 1, "");
        pole("LblWartBase", "Nazwa", "HSWartBase", 1, "VSNagl", 1, 1, "");
        pole("Lp", "Lp", "HSLp", 1, "VSLinia", 1, 2, "");
        pole("WartBase", "Nazwa", "HSWartBase", 1, "VSLinia", 1, 0, "")->Fill = QColor(0xC0, 0xC0, 0xC0);
        pole("RLp", "", "_CRamka1", 3, "_RRamka1", 3, -1, "LTRB");
        // Has no left edge of its own, because it starts in _CRamka2, the column where RLp ends
        // with its right edge.
        pole("RNaglWart", "", "_CRamka2", 3, "_RRamka1", 3, -1, "TRB");
        pole("RRek", "", "_CRamka1", 5, "_RRamka3", 3, -1, "LTRB");
        pole("SWartBase", "SWartBase", "HSWartBase", 1, "VSSuma", 1, 0, "");
        pole("WartBaseB", "Nazwa", "HSWartBase", 1, "VSLinia", 1, 0, "")->Style.clear();
        pole("RWartBase", "", "_CRamka2", 1, "_RRamka3", 3, -1, "R");
    } else {
        pole("Lp", "Lp", "HSLp", 1, "VSLinia", 1, 2, "");
        pole("WartBase", "Nazwa", "HSWartBase", 1, "VSLinia", 1, 0, "");
        pole("Pole2", "Lp", "HSLp", 1, "VSNagl", 1, 1, "");
        pole("LblWartBase", "Nazwa", "HSWartBase", 1, "VSNagl", 1, 1, "");
        pole("RLp", "", "_CRamka1", 3, "_RRamka1", 3, -1, "LTRB");
        pole("RNaglWart", "", "_CRamka2", 3, "_RRamka1", 3, -1, "TRB");
        pole("RRek", "", "_CRamka1", 5, "_RRamka31", 1, -1, "T");
        pole("SWartBase", "SWartBase", "HSWartBase", 1, "VSSuma", 1, 0, "");
    }
    pasmo.StoreDefaultColumnWidths();
}
} // namespace DmQORGridPrint_detail

using namespace DmQORGridPrint_detail;

// The model line bands are built here, before anything else, because the report and document modes
// apply the stored settings to them and then copy them into every table. The simple mode takes its
// line bands from the template instead.
TDmQORGridPrint::TDmQORGridPrint(QObject*, TDmQORWDWykazy* wykazy) : Wykazy(wykazy)
{
    ZbudujLinieRaportu(BLiniaRap, false);
    ZbudujLinieRaportu(BLiniaRapTxt, true);
}

TDmQORGridPrint::~TDmQORGridPrint() = default;

// Keeps pointers to the tables and to the bands in raport and dokument and does not copy them, so
// all of these must stay alive until the call returns. With neither raport nor dokument the module
// stays in its simple mode.
void TDmQORGridPrint::DrukujDane(TDmQORWDWykazy* wykazy, TTabele& tabele, const QString& tytul,
                                 const QString& lUwaga1, const QString& uwaga1, const QString& lrUwaga1,
                                 const QString& rUwaga1, const QString& lUwaga2, const QString& uwaga2,
                                 bool doPDF, const TQORRaportDoWydruku* raport,
                                 const TQORDokumentDoWydruku* dokument)
{
    TDmQORGridPrint modul(nullptr, wykazy);
    modul.Tabele = &tabele;
    modul.Tytul = tytul;
    modul.LUwaga1 = lUwaga1;
    modul.Uwaga1 = uwaga1;
    modul.LRUwaga1 = lrUwaga1;
    modul.RUwaga1 = rUwaga1;
    modul.LUwaga2 = lUwaga2;
    modul.Uwaga2 = uwaga2;
    modul.DoPDF = doPDF;
    if (raport) {
        modul.TrybProsty = false;
        modul.TrybRaportu = true;
        modul.NazwaWydruku = raport->Nazwa;
        // Without a header band from the caller Naglowek keeps pointing at BNaglowek, which
        // PrzygotujRaport recognises by that address and then reads from the template.
        if (raport->PasmoNaglowka)
            modul.Naglowek = raport->PasmoNaglowka;
        modul.PasmoParametrow = raport->PasmoParametrow;
        modul.LiczbaParametrow = raport->LiczbaParametrow;
        modul.PasmoZamkniecia = raport->PasmoZamkniecia;
        modul.PasmoFiltrow = raport->PasmoFiltrow;
        modul.PasmoPodsumowania = raport->PasmoPodsumowania;
        modul.LiczbaPodsumowan = raport->LiczbaPodsumowan;
        modul.DrukujLinie = raport->DrukujLinie;
        modul.DrukujPodsumowanie = raport->DrukujPodsumowanie;
        modul.DrukujFirme = raport->DrukujFirme;
        modul.DrukujFiltry = raport->DrukujFiltry;
        modul.DrukujParametry = raport->DrukujParametry;
    }
    if (dokument) {
        modul.NazwaWydruku = dokument->Nazwa;
        modul.TrybProsty = false;
        modul.TrybDokumentu = true;
        if (dokument->PasmoStopki)
            modul.Stopka = dokument->PasmoStopki;
        modul.Pasma = dokument->Pasma;
        modul.SzablonPasm = dokument->SzablonPasm;
        modul.PokazKontrahenta = dokument->PokazKontrahenta;
        modul.PokazAdresDod = dokument->PokazAdresDod;
        modul.KorektaKontrahenta = dokument->KorektaKontrahenta;
        modul.KorektaPlatnika = dokument->KorektaPlatnika;
        modul.Rodzaj = dokument->Rodzaj;
        modul.LiczbaRozbic = dokument->LiczbaRozbic;
        modul.LiczbaPlatNaDzien = dokument->LiczbaPlatNaDzien;
        modul.DrukujPlatNaDzien = dokument->DrukujPlatNaDzien;
    }
    // An empty list prints nothing at all, not even the parameters, filters or sums of a report.
    if (tabele.empty())
        return;
    // The report mode is tested first here and in Drukuj, so it wins if both raport and dokument
    // are given, although NazwaWydruku then holds the document's name.
    if (modul.TrybRaportu)
        modul.PrzygotujRaport();
    else if (modul.TrybDokumentu)
        modul.PrzygotujDokument();
    else
        modul.PrzygotujWydruk();
    modul.Drukuj();
}

QString TDmQORGridPrint::PodajSciezkeSzablonu() const
{
    const bool raport = TrybRaportu || TrybDokumentu;
    const QString plik = raport ? QStringLiteral("DRap.m5p") : QStringLiteral("DUni.m5p");
    // The file name is appended with no separator, so the directory has to end with one.
    return TDmQORWydrukTabeli::PodajKatalogSzablonu(
               raport ? QStringLiteral("Raporty") : QStringLiteral("Dokumenty"), plik) +
           plik;
}

// The handler captures this module, so the tables' bands can be laid with it only during the call
// of DrukujDane.
void TDmQORGridPrint::PolaczZdarzeniaLinii(TQORDaneDoWydruku& tabela)
{
    for (TMPrintBand* pasmo : {tabela.PasmoLinii.get(), tabela.PasmoLiniiTxt.get()})
        pasmo->OnPlacement = [this](TMPrintBand& b, TMPrintDocument& d, const TMPrintPlacement& m) {
            LiniaPrzedWydrukiem(b, d, m);
        };
}

void TDmQORGridPrint::PrzygotujLinie(TQORDaneDoWydruku& tabela)
{
    DodajKolumnyWartosci(tabela.Kolumny, *tabela.PasmoLinii, false);
    DodajKolumnyWartosci(tabela.Kolumny, *tabela.PasmoLiniiTxt, true);
    // UstawKolumnyStale is given only a band, so the table reaches it through BiezacaTabela; the
    // field is cleared afterwards and set again for each table in the build.
    BiezacaTabela = &tabela;
    UstawKolumnyStale(*tabela.PasmoLinii);
    UstawKolumnyStale(*tabela.PasmoLiniiTxt);
    BiezacaTabela = nullptr;
}

// Applies no stored settings, sets no orientation and makes no version band, so PasmoWersji stays
// null and UstawStopke reserves room for the footer alone.
void TDmQORGridPrint::PrzygotujWydruk()
{
    BFirma.OnPlacement = [this](TMPrintBand& b, TMPrintDocument&, const TMPrintPlacement&) {
        FirmaPrzedWydrukiem(b);
    };
    BNaglowek.OnPlacement = [this](TMPrintBand& b, TMPrintDocument&, const TMPrintPlacement&) {
        NaglowekPrzedWydrukiem(b);
    };
    TMPrintProject projekt;
    projekt.SetPath(PodajSciezkeSzablonu());
    projekt.ReadBand(BFirma, QStringLiteral("Firma"), true);
    projekt.ReadBand(BNaglowek, QStringLiteral("Naglowek"), true);
    projekt.ReadBand(BStopka, QStringLiteral("Stopka"), true);
    BStopka.OnModification = [this](TMPrintBand& b, TMPrintDocument& d, int s, int c) {
        StopkaNrStrony(b, d, s, c);
    };
    for (TQORDaneDoWydruku* tabela : *Tabele) {
        // Each table gets its own reading of the line bands, because PrzygotujLinie then adds that
        // table's columns to them.
        projekt.ReadBand(*tabela->PasmoLinii, QStringLiteral("Linia"), true);
        projekt.ReadBand(*tabela->PasmoLiniiTxt, QStringLiteral("LiniaTxt"), true);
        PolaczZdarzeniaLinii(*tabela);
        PrzygotujLinie(*tabela);
    }
}

void TDmQORGridPrint::PrzygotujRaport()
{
    // Has to come first: UstawOrientacje depends on Poziomo, and the loop below copies the model
    // bands. The second argument is 0 for a report and 1 for a document.
    ZastosujUstawieniaWydruku(NazwaWydruku, 0, BLiniaRap, KolorujCo2Wiersz, DrukujWersje, Poziomo,
                              BLiniaRapTxt);
    UstawOrientacje();
    BFirma.OnPlacement = [this](TMPrintBand& b, TMPrintDocument&, const TMPrintPlacement&) {
        FirmaPrzedWydrukiem(b);
    };
    TMPrintProject projekt;
    projekt.SetPath(PodajSciezkeSzablonu());
    projekt.ReadBand(BFirma, QStringLiteral("Firma"), true);
    // A header band handed over by the caller is left as it is, with its own content and handler.
    if (Naglowek == &BNaglowek) {
        projekt.ReadBand(BNaglowek, QStringLiteral("Naglowek"), true);
        BNaglowek.OnPlacement = [this](TMPrintBand& b, TMPrintDocument&, const TMPrintPlacement&) {
            NaglowekPrzedWydrukiem(b);
        };
    }
    projekt.ReadBand(BStopka, QStringLiteral("Stopka"), true);
    BStopka.OnModification = [this](TMPrintBand& b, TMPrintDocument& d, int s, int c) {
        StopkaNrStrony(b, d, s, c);
    };
    UtworzPasmoWersji();
    // Every table takes its own copy of the model bands as the stored settings left them; the template file
    // on disk is not written.
    for (TQORDaneDoWydruku* tabela : *Tabele) {
        *tabela->PasmoLinii = BLiniaRap;
        *tabela->PasmoLiniiTxt = BLiniaRapTxt;
        PolaczZdarzeniaLinii(*tabela);
        PrzygotujLinie(*tabela);
        if (tabela->RysujPierwszaWartosc) {
            TMPrintBand* pasmo = tabela->PasmoLinii.get();
            if (TMPrintField* pierwsze = pasmo->FindField(QStringLiteral("C_0")))
                pierwsze->OwnerDraw = true;
            // RysujPoleDrzewa is static, so the hook captures only the band it is attached to and
            // does not depend on this module.
            pasmo->OnOwnerDraw = [pasmo](TMPrintField& f, const QRect& o, int r, int x, int y, const QRect& p,
                                         QPainter& c) { RysujPoleDrzewa(*pasmo, f, o, r, x, y, p, c); };
        }
    }
}

// Reads neither BFirma nor BNaglowek, because BudujDokument lays neither of them.
void TDmQORGridPrint::PrzygotujDokument()
{
    ZastosujUstawieniaWydruku(NazwaWydruku, 1, BLiniaRap, KolorujCo2Wiersz, DrukujWersje, Poziomo,
                              BLiniaRapTxt);
    UstawOrientacje();
    TMPrintProject projekt;
    projekt.SetPath(PodajSciezkeSzablonu());
    if (Stopka == &BStopka)
        projekt.ReadBand(BStopka, QStringLiteral("Stopka"), true);
    Stopka->OnModification = [this](TMPrintBand& b, TMPrintDocument& d, int s, int c) {
        StopkaStrona(b, d, s, c);
    };
    UtworzPasmoWersji();
    for (TQORDaneDoWydruku* tabela : *Tabele) {
        *tabela->PasmoLinii = BLiniaRap;
        *tabela->PasmoLiniiTxt = BLiniaRapTxt;
        PolaczZdarzeniaLinii(*tabela);
        PrzygotujLinie(*tabela);
        // BudujDokument lays PasmoOpisu under the same flag, so the band has to exist by then.
        if (tabela->DrukujOpis)
            tabela->UtworzPasmoOpisu();
    }
}

void TDmQORGridPrint::Drukuj()
{
    TDmQORDrukarka* drukarka = Wykazy->PodajDrukarke();
    const auto budowa = [this](void (TDmQORGridPrint::*buduj)(TMPrintDocument&)) {
        return [this, buduj](TMPrintDocument& d, TPostep&) { (this->*buduj)(d); };
    };
    // A PDF takes the mode's own build, so a report keeps its parameters, filters and sums.
    const auto buduj = TrybRaportu     ? &TDmQORGridPrint::BudujRaport
                       : TrybDokumentu ? &TDmQORGridPrint::BudujDokument
                                       : &TDmQORGridPrint::BudujWydruk;
    if (DoPDF) {
        const QString plik =
            drukarka->EksportujDoPDF(2, QStringLiteral("Wydruk dokumentu"), budowa(buduj), Tytul, 1);
        if (!plik.isEmpty())
            TxTools::MsgBox(QStringLiteral("Zapisano plik:\n") + plik, QStringLiteral("Operacja zakończona"),
                            64);
        return;
    }
    if (TrybRaportu)
        drukarka->DrukujZPodgladem(2, QStringLiteral("Wydruk raportu"), budowa(buduj),
                                   QStringLiteral("Raport"), 1);
    else if (TrybDokumentu)
        drukarka->DrukujZPodgladem(2, QStringLiteral("Wydruk dokumentu"), budowa(buduj),
                                   QStringLiteral("Dokument"), 1);
    else
        drukarka->DrukujZPodgladem(
            2, TekstGridPrint("DmDrukarPokazIDrBudujWyd", QStringLiteral("Wydruk dokumentu")), budowa(buduj),
            TekstGridPrint("DmDrukarPokazIDrBudujWyd_00001", QStringLiteral("Dokument")), 1);
}

// Each build calls this first, because the reserve has to be known before records start to fill
// the pages.
void TDmQORGridPrint::UstawStopke(TMPrintDocument& dokument)
{
    // The module's own page bands span the page, whichever orientation the print-out's settings chose; the
    // caller's bands keep their widths.
    if (!dokument.TextMode())
        for (TMPrintBand* pasmo : {&BFirma, &BNaglowek, &BStopka, PasmoWersji.get()})
            if (pasmo) {
                // Going back to the default widths before scaling keeps a repeated build from
                // scaling widths that an earlier one has already changed.
                pasmo->RestoreDefaultColumnWidths();
                pasmo->AdjustColumnsToNewWidth(dokument.GetPageWidth());
            }
    int rezerwa = Stopka->GetTotalHeight(dokument.TextMode());
    // The condition mirrors the places that add the version band: NowaStronaRaportu whenever it
    // exists, NowaStronaDokumentu only with DrukujWersje. If they drift apart, the band loses its
    // room or room is left empty. In graphic mode a footer 100 high and the version row of 40
    // reserve 140.
    if (PasmoWersji && (TrybRaportu || (TrybDokumentu && DrukujWersje)))
        rezerwa += PasmoWersji->GetTotalHeight(dokument.TextMode());
    dokument.SetFooterReserve(rezerwa);
}

// Adds a band to the page itself instead of among the records. The placement handler is called by
// hand with an empty placement, so that the band's texts are filled in before it is added;
// handlers used this way must not rely on the placement.
void TDmQORGridPrint::DodajObraz(TMPrintDocument& dokument, TMPrintPage& strona, TMPrintBand& pasmo,
                                 bool naglowek)
{
    if (pasmo.OnPlacement)
        pasmo.OnPlacement(pasmo, dokument, TMPrintPlacement{});
    if (naglowek)
        strona.AddHeaderBandImage(pasmo);
    else
        strona.AddFooterBandImage(pasmo);
}

// The company and header bands go in as ordinary first records, so they appear once at the start,
// while a report adds them to its first page as images.
void TDmQORGridPrint::BudujWydruk(TMPrintDocument& dokument)
{
    UstawStopke(dokument);
    dokument.AddRecordsInOneColumn(BFirma, 1);
    dokument.AddRecordsInOneColumn(*Naglowek, 1);
    for (TQORDaneDoWydruku* tabela : *Tabele) {
        BiezacaTabela = tabela;
        DodajLinieTabeli(dokument, dokument.TextMode());
    }
    dokument.CountAndModifyRecords(*Stopka);
}

void TDmQORGridPrint::BudujRaport(TMPrintDocument& dokument)
{
    UstawStopke(dokument);
    const auto parametr = [this](int numer) {
        // A missing Wykazy or a missing parameter counts as 0, which places both bands before the
        // lines.
        TMCfgParam* p = Wykazy ? Wykazy->PodajParametr(numer, false) : nullptr;
        return p ? p->GetAsInteger() : 0;
    };
    // For each band 0 means before the tables and 1 after them; with another value it is not laid
    // at all.
    const int parametry = parametr(594);
    const int filtry = parametr(595);
    const auto nowaStrona = [this](TMPrintDocument& d, TMPrintPage& s) { NowaStronaRaportu(d, s); };
    const bool parametryDrukowalne = PasmoParametrow && PasmoParametrow->OnPlacement;
    const bool filtryDrukowalne = PasmoFiltrow && PasmoFiltrow->OnPlacement;
    if (DrukujParametry && parametry == 0 && parametryDrukowalne)
        dokument.AddRecordsInOneColumnEx(*PasmoParametrow, LiczbaParametrow, nowaStrona);
    if (filtry == 0 && DrukujFiltry && filtryDrukowalne)
        dokument.AddRecordsInOneColumnEx(*PasmoFiltrow, 1, nowaStrona);
    if (DrukujLinie)
        for (TQORDaneDoWydruku* tabela : *Tabele) {
            BiezacaTabela = tabela;
            DodajLinieTabeli(dokument, dokument.TextMode());
        }
    if (DrukujParametry && parametry == 1 && parametryDrukowalne)
        dokument.AddRecordsInOneColumnEx(*PasmoParametrow, LiczbaParametrow, nowaStrona);
    if (filtry == 1 && DrukujFiltry && filtryDrukowalne)
        dokument.AddRecordsInOneColumnEx(*PasmoFiltrow, 1, nowaStrona);
    // The sums and the closing band go together: if either pointer is null, neither is laid.
    if (DrukujPodsumowanie && PasmoZamkniecia && PasmoPodsumowania) {
        dokument.AddRecordsInOneColumnEx(*PasmoPodsumowania, LiczbaPodsumowan, nowaStrona);
        dokument.AddRecordsInOneColumnEx(*PasmoZamkniecia, 1, nowaStrona);
    }
    dokument.CountAndModifyRecords(*Stopka);
}

// Page indexes start at 0, so only the first page gets the company and header bands. The version
// band is added directly and not through DodajObraz, because its text was set when the band was
// made and it has no placement handler.
void TDmQORGridPrint::NowaStronaRaportu(TMPrintDocument& dokument, TMPrintPage& strona)
{
    if (strona.GetPageIndex() == 0) {
        if (DrukujFirme)
            DodajObraz(dokument, strona, BFirma, true);
        DodajObraz(dokument, strona, *Naglowek, true);
    }
    // The footer itself goes onto every page once the page count is known.
    if (PasmoWersji)
        strona.AddFooterBandImage(*PasmoWersji);
}

void TDmQORGridPrint::NowaStronaDokumentu(TMPrintDocument&, TMPrintPage& strona)
{
    if (DrukujWersje && PasmoWersji)
        strona.AddFooterBandImage(*PasmoWersji);
}

void TDmQORGridPrint::FirmaPrzedWydrukiem(TMPrintBand& pasmo)
{
    WypelnijPasmoFirmy(Wykazy, pasmo, true, TekstGridPrint("TDmQORGrBaseFirmstr", QStringLiteral("NIP: ")),
                       TekstGridPrint("TDmQORGrBaseFirmstr_00001", QStringLiteral("Tel: ")));
}

// Fields and rows that the band lacks are passed over, so a template may leave some out.
// Visibility of the note rows is set both ways on every call, which makes repeated calls give the
// same result.
void TDmQORGridPrint::NaglowekPrzedWydrukiem(TMPrintBand& pasmo)
{
    const auto ustaw = [&](const char* nazwa, const QString& tekst) {
        if (TMPrintField* f = pasmo.FindField(QLatin1String(nazwa)))
            f->SetText(tekst);
    };
    const auto pokaz = [&](const char* nazwa, bool widoczny) {
        if (TMPrintRow* w = pasmo.FindRow(QLatin1String(nazwa)))
            w->SetVisible(widoczny);
    };
    ustaw("Nazwa", Tytul);
    // One text out of the four is enough to show the row; with only RUwaga1 filled the other three
    // fields are set to empty texts.
    const bool pierwszy = !(LUwaga1.isEmpty() && LRUwaga1.isEmpty() && Uwaga1.isEmpty() && RUwaga1.isEmpty());
    pokaz("VUwaga1", pierwszy);
    if (pierwszy) {
        ustaw("LUwaga1", LUwaga1);
        ustaw("Uwaga1", Uwaga1);
        ustaw("LRUwaga1", LRUwaga1);
        ustaw("RUwaga1", RUwaga1);
    }
    const bool drugi = !(LUwaga2.isEmpty() && Uwaga2.isEmpty());
    pokaz("VUwaga2", drugi);
    if (drugi) {
        ustaw("LUwaga2", LUwaga2);
        ustaw("Uwaga2", Uwaga2);
    }
    pokaz("VUwaga3", false);
    pokaz("VUwaga4", false);
}

namespace
{
// Turns a zero-based page and part into the printed number. In a print-out of 5 pages, page 2 and
// part 1 give 3b / 5, or 3 / 5 in the simple mode, which shows no part. A negative part counts as
// the first, and parts 0 to 25 give the letters a to z.
QString NumerStrony(bool prosty, TMPrintDocument& dokument, int strona, int czesc)
{
    QString numer = QString::number(strona + 1);
    if (!prosty)
        numer += QChar(u'a' + std::max(0, czesc));
    return numer + QStringLiteral(" / ") + QString::number(dokument.GetPageCount());
}
} // namespace

void TDmQORGridPrint::StopkaNrStrony(TMPrintBand& pasmo, TMPrintDocument& dokument, int strona, int czesc)
{
    pasmo.FieldByName(QStringLiteral("NrStrony")).SetText(NumerStrony(TrybProsty, dokument, strona, czesc));
}

// The document mode's footer carries the number in Strona instead of NrStrony, so a footer band
// handed over by the caller needs a field of that name.
void TDmQORGridPrint::StopkaStrona(TMPrintBand& pasmo, TMPrintDocument& dokument, int strona, int czesc)
{
    pasmo.FieldByName(QStringLiteral("Strona")).SetText(NumerStrony(TrybProsty, dokument, strona, czesc));
}

void TDmQORGridPrint::UtworzPasmoWersji()
{
    PasmoWersji = std::make_unique<TMPrintBand>(QStringLiteral("Wersja"));
    PasmoWersji->SetTextCondensed(true);
    WypelnijPasmoWersji(*PasmoWersji);
}

void TDmQORGridPrint::WypelnijPasmoWersji(TMPrintBand& pasmo)
{
    // Starting again from an empty band keeps a second call from adding the row, column and field
    // twice. Only the name is carried over, so the condensed setting is made anew.
    pasmo = TMPrintBand(pasmo.Name);
    pasmo.SetTextCondensed(true);
    TQORBazaDanych* baza = Wykazy ? Wykazy->PodajBazeDanych() : nullptr;
    // The text is put together once, so every page shows the time at which the band was filled.
    // Without a database the user is left empty and the computer's host name takes the place of
    // the workstation name.
    const QString tekst =
        TekstGridPrint("str", QStringLiteral("Data wykonania: ")) +
        TdtTools::ToString(TDateTime::Now(), TdtTools::dtfDateTime) + QLatin1Char(' ') +
        QCoreApplication::applicationName() + TekstGridPrint("str_00002", QStringLiteral(" wersja: ")) +
        TMExeVersion::GetFileVersion() + TekstGridPrint("str_00003", QStringLiteral(" Autor: ")) +
        (baza ? baza->GetIdUzytkownika() : QString()) +
        TekstGridPrint("str_00004", QStringLiteral(" Stanowisko: ")) +
        (baza ? baza->PodajNazweStanowiska() : QSysInfo::machineHostName());
    pasmo.AddRow(QStringLiteral("RWersja"), 40).TextLines = 1;
    pasmo.AddColumn(QStringLiteral("CWersja"), 1975, 130);
    TMPrintStyle& styl = pasmo.AddStyle(QStringLiteral("Arial"));
    styl.SetFont(QStringLiteral("Arial"), 9);
    styl.SetItalic(true);
    TMPrintField& pole =
        pasmo.AddField(QStringLiteral("Wersja"), QStringLiteral("CWersja"), QStringLiteral("RWersja"));
    pole.Alignment = 1;
    pole.Style = styl.Name;
    pole.SetText(tekst);
}

void TDmQORGridPrint::UstawOrientacje()
{
    TDmQORDrukarka* drukarka = Wykazy->PodajDrukarke();
    drukarka->Drukarka.ReadConfig();
    // The hooks use nothing of this module, which is gone before the next reading of the settings.
    drukarka->PoWczytaniuUstawien = Poziomo ? &UstawPoziomo : &UstawPionowo;
    // ReadConfig above ran before this hook was in place, so the orientation is applied once by
    // hand; later readings of the settings then keep it through the hook.
    drukarka->PoWczytaniuUstawien(*drukarka);
}
