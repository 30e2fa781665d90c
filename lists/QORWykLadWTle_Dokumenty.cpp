/*
 * Shapes a background document list from its fixed settings: its key and title, the columns and
 * filters it offers, its row records and summaries, and which rows are left out. The constructor
 * copies those settings, and their variant, source and first type drive most of the choices, often
 * through tables walked in order. PrzygotujFiltrWierszy has to run before CzyPominacWiersz, which
 * looks rows up in the set it collects. Likewise PrzejmijFiltry picks up the option by which
 * UzupelnijStrone later thins out a page. Row records travel as the base type and are cast back,
 * so they must come from UtworzDaneWiersza.
 */
#include "lists/QORWykLadWTle_Dokumenty.h"
#include "lists/RegulyKolumnDokumentow.h"

#include "config/DmQORWDWykazy.h"
#include "documents/NazwyOpcjiDokumentu.h"
#include "documents/PodzielonaPlatnosc.h"
#include "framework/NazwyKodow.h"
#include "lists/KwotyNieczytelne.h"
#include "lists/QORFastInfo_DaneDok.h"
#include "lists/QORWykLadWTle_DaneDokumentu.h"
#include "lists/QORWykLadWTle_DzialanieOkna.h"
#include "lists/QORWykLadWTle_FiltrWyborZListy.h"
#include "lists/QORWykLadWTle_Filtr_BlokadyDok.h"
#include "lists/QORWykLadWTle_Filtr_DokEtapWDrodze.h"
#include "lists/QORWykLadWTle_Filtr_DokFormyPlatDF.h"
#include "lists/QORWykLadWTle_Filtr_DokFormyPlatnosci.h"
#include "lists/QORWykLadWTle_Filtr_DokKasa.h"
#include "lists/QORWykLadWTle_Filtr_DokKontaBankowe.h"
#include "lists/QORWykLadWTle_Filtr_DokKontrahent.h"
#include "lists/QORWykLadWTle_Filtr_DokKthPlatnikiem.h"
#include "lists/QORWykLadWTle_Filtr_DokMagazyn.h"
#include "lists/QORWykLadWTle_Filtr_DokPlatnoscMPP.h"
#include "lists/QORWykLadWTle_Filtr_DokPowiazaniaDF.h"
#include "lists/QORWykLadWTle_Filtr_DokPowiazanieFaktDokMag.h"
#include "lists/QORWykLadWTle_Filtr_DokSklepy.h"
#include "lists/QORWykLadWTle_Filtr_DokStatus.h"
#include "lists/QORWykLadWTle_Filtr_DokStatusEtapuWDrodze.h"
#include "lists/QORWykLadWTle_Filtr_DokTowar.h"
#include "lists/QORWykLadWTle_Filtr_DokTypy.h"
#include "lists/QORWykLadWTle_Filtr_DokWielowyborOpcja.h"
#include "lists/QORWykLadWTle_Filtr_DokWyborOpcja.h"
#include "lists/QORWykLadWTle_Filtr_DokZakresDat.h"
#include "lists/QORWykLadWTle_Filtr_WBuforze.h"
#include "lists/QORWykLadWTle_ListaFiltrow.h"
#include "lists/QORWykLadWTle_Podsumowania_Dokumenty.h"
#include "lists/QORWykLadWTle_StronaIndeksu.h"
#include "lists/QORWykLadWTle_Ustawienia.h"
#include "lists/QORWykLadWTle_WspolneSzczegoly_Kasy.h"
#include "lists/QORWykLadWTle_WspolneSzczegoly_Kontrahenci.h"
#include "lists/QORWykLadWTle_WspolneSzczegoly_Magazyny.h"
#include "lists/QORWykLadWTle_WspolneSzczegoly_Sklepy.h"
#include "lists/QOR_FastInfo_Dokumenty.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/dtTools.h"
#include "platform/qordb/QORBazaDanych.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

namespace
{
bool Ustawiona(TDateTime d)
{
    // A date counts as set from a tenth of a day upward, so a value of 0 or one a rounding error
    // above it is unset.
    return d.Value() >= 0.1;
}
} // namespace

TQORWykLadWTle_Dokumenty::TQORWykLadWTle_Dokumenty(TDmQORWDWykazy* wykazy,
                                                   const TQORWykLadWTle_DokFiltryStale& stale)
    : TQORWykLadWTle_Abstrakcyjny(wykazy)
{
    // The copy still points to the caller's settling document, which therefore has to exist for as
    // long as the list collects settled documents from it.
    FFiltryStale.Kopiuj(stale);
    ChwilaUtworzenia = TDateTime::Today();
    // The shared caches exist from construction on, because PrzygotujSzczegoly uses them without
    // testing for null.
    FSzczegolyMagazynow = std::make_unique<TQORWykLadWTle_WspolneSzczegoly_Magazyny>();
    FSzczegolyKontrahentow = std::make_unique<TQORWykLadWTle_WspolneSzczegoly_Kontrahenci>();
    FSzczegolyKas = std::make_unique<TQORWykLadWTle_WspolneSzczegoly_Kasy>();
    FSzczegolySklepow = std::make_unique<TQORWykLadWTle_WspolneSzczegoly_Sklepy>();
}

TQORWykLadWTle_Dokumenty::~TQORWykLadWTle_Dokumenty()
{
    // The members are released explicitly, the caches in the reverse of the order they were made,
    // so the sequence does not depend on how the class declares them.
    FListaPomocnicza.reset();
    FSzczegolySklepow.reset();
    FSzczegolyKas.reset();
    FSzczegolyKontrahentow.reset();
    FSzczegolyMagazynow.reset();
}

void TQORWykLadWTle_Dokumenty::PoKonstrukcji()
{
    TQORWykLadWTle_Abstrakcyjny::PoKonstrukcji();
    const int w = FFiltryStale.Wariant;
    // These variants start with both dates unset. UstawZakresDat derives a start only when it has
    // an end date, so here it hands the two empty dates straight to the filter.
    if ((w >= 8 && w <= 16) || w == 18)
        UstawZakresDat(TDateTime(), TDateTime());
}

bool TQORWykLadWTle_Dokumenty::UstawZakresDat(TDateTime koniec, TDateTime poczatek)
{
    // Mind the parameter order: this method takes the end before the start, while UstawOdDo below
    // takes the start first. The cast relies on filter 10111 being the date range one; a list
    // without it returns false.
    auto* f = static_cast<TQORWykLadWTle_Filtr_DokZakresDat*>(PodajFiltr(10111, true));
    if (!f)
        return false;
    // With an end but no start, the start becomes 365 days earlier, though not before 1 January
    // 2000. An end of 30 June 2024 gives 1 July 2023, and an end of 1 March 2000 gives 1 January
    // 2000.
    if (!Ustawiona(poczatek) && Ustawiona(koniec)) {
        poczatek = koniec.Date() - 365;
        const TDateTime poczatek2000 = TDateTime::EncodeDate(2000, 1, 1);
        if (poczatek < poczatek2000)
            poczatek = poczatek2000;
        TDateTime od, do_;
        bool platnosci = false;
        TQORZakresListyDokumentow zakres = f->PodajZakres();
        zakres.PodajOdDo(od, do_, f->CzyPlatnosci(), platnosci);
        // A start date the filter already holds replaces the computed one, unless PodajOdDo
        // reports through platnosci that the range is about payments.
        if (!platnosci && Ustawiona(od))
            poczatek = od;
        // The filter's own start, or 1 January 2000, may lie after the requested end. The start is
        // then pulled back to the end, so the range is never reversed.
        if (poczatek > koniec)
            poczatek = koniec;
    }
    f->UstawOdDo(poczatek, koniec);
    return true;
}

void TQORWykLadWTle_Dokumenty::UstawKase(int kasaId)
{
    // The number is kept for a till filter that UtworzFiltry creates later, while the call below
    // reaches one that is already in the list. A negative number is passed on to an existing
    // filter as well.
    IdKasy = kasaId;
    if (auto* f = static_cast<TQORWykLadWTle_Filtr_DokKasa*>(PodajFiltr(10135, kasaId >= 0)))
        f->UstawKaseNarzucona(kasaId);
}

int TQORWykLadWTle_Dokumenty::PodajKontrahenta()
{
    // An imposed contractor comes before one chosen in the filter. With neither, the result is -1.
    if (IdKontrahenta >= 0)
        return IdKontrahenta;
    if (auto* f = static_cast<TQORWykLadWTle_Filtr_DokKontrahent*>(PodajFiltr(10121, false)))
        return f->PodajPierwszegoKontrahenta();
    return -1;
}

QString TQORWykLadWTle_Dokumenty::PodajKluczListy()
{
    const TQORWykLadWTle_DokFiltryStale& s = FFiltryStale;
    // The key is the source followed by the variant: source 1 with variant 12 gives
    // "ReplikiDokSklepowych_Dostawy", and a browse list of own documents of type 31 gives
    // "Dokumenty_Przeglad_31".
    QString klucz = s.ZrodloDokumentow == 1   ? QStringLiteral("ReplikiDokSklepowych")
                    : s.ZrodloDokumentow == 2 ? QStringLiteral("DokWlasneIRepliki")
                                              : QStringLiteral("Dokumenty");
    // Indexed by variant. Entries 0, 4 and 17 are null because the branches below build those keys
    // themselves, so none of the three may reach the general branch that reads this table.
    static const char* const Przyrostki[] = {nullptr,
                                             "_DlaWyciaguBankowego",
                                             "_DlaFakturyDostawcy",
                                             "_DostawyDlaFaktOdb",
                                             nullptr,
                                             "_DlaKartyPrzewozu",
                                             "_DlaRapUzycPromocji",
                                             "_DlaRapObrMag",
                                             "_DlaReklamacji",
                                             "_ZamowieniaDlaDostawy",
                                             "_Zamrozenia",
                                             "_MozliweZaliczki",
                                             "_Dostawy",
                                             "_Wydania",
                                             "_DostawyPrasyDlaRozliczenia",
                                             "_ReplikiZamOdbDlaNwZam",
                                             "_WszystkieMW",
                                             nullptr,
                                             "_WskazaneDokumenty"};
    const int w = s.Wariant;
    if (w == 4) {
        static const char* const Podwarianty[] = {"DlaKorekty", "DlaKorektyObrOpak", "Magazynowe",
                                                  "ProFormy",   "Zaliczki",          "ObrOpak"};
        // A value outside 0 to 5 is treated as 2, which is also the field's default, so the index
        // stays within the table.
        const int p = s.RodzajFakturyOdb >= 0 && s.RodzajFakturyOdb <= 5 ? s.RodzajFakturyOdb : 2;
        klucz += QStringLiteral("_DlaFakturyOdbiorcy_") + QString::fromLatin1(Podwarianty[p]);
    } else if (w == 17) {
        klucz += s.PodzielonaPlatnosc ? QStringLiteral("_RozliczeniaSP_") : QStringLiteral("_Rozliczenia_");
        klucz += s.Naleznosci ? QStringLiteral("Naleznosci") : QStringLiteral("Zobowiazania");
    } else if (w >= 1 && w <= 18) {
        klucz += QString::fromLatin1(Przyrostki[w]);
    } else {
        // Variant 0 lands here, as would a number beyond the table. The first type keeps browse
        // lists apart, with 999 for a list that has none.
        klucz += QStringLiteral("_Przeglad_") + QString::number(s.PodajTypDok());
    }
    return klucz;
}

QString TQORWykLadWTle_Dokumenty::PodajNaglowek(bool indeksKompletny, int liczbaWierszy)
{
    const TQORWykLadWTle_DokFiltryStale& s = FFiltryStale;
    const TQORWykLadWTle_DzialanieOkna& d = PodajDzialanieOkna();
    QString t = d.TytulOkna;
    // A title given by the window replaces the generated wording only. The row count and the
    // starting date are still appended to it.
    if (t.isEmpty()) {
        if (s.Wariant == 17) {
            // The wording speaks of one contractor when one is imposed or chosen in the filter, so
            // the title can change with the filter.
            if (PodajKontrahenta() >= 0)
                t = s.Naleznosci ? QStringLiteral("Należności kontrahenta względem sklepu")
                                 : QStringLiteral("Zobowiązania sklepu wobec kontrahenta");
            else
                t = s.Naleznosci ? QStringLiteral("Należności odbiorców względem sklepu")
                                 : QStringLiteral("Zobowiązania sklepu wobec dostawców");
            if (!s.Naleznosci && s.PodzielonaPlatnosc)
                t += QStringLiteral(" - mechanizmem podzielonej płatności (MPP)");
        } else if (d.Tryb == TQORWykLadWTle_DzialanieOkna::WyborJednego) {
            t = QStringLiteral("Wybierz dokument");
        } else if (d.Tryb == TQORWykLadWTle_DzialanieOkna::WyborWielu) {
            t = d.MozeWiecejNizJeden ? QStringLiteral("Zaznacz dokumenty")
                                     : QStringLiteral("Zaznacz dokument");
        } else {
            t = QStringLiteral("Dokumenty");
        }
        // The name is empty for variants other than 0, so a settlement title is not extended here.
        if (const QString nazwa = s.PodajNazweListy(); !nazwa.isEmpty())
            t += QLatin1Char(' ') + nazwa;
    }
    // A title ends like " / znaleziono 120" when the index is complete. While it is still being
    // built, the extra word warns that the number may not be final.
    t += QStringLiteral(" / ") + (indeksKompletny ? QString() : QStringLiteral("ODŚWIEŻANIE ")) +
         QStringLiteral("znaleziono ") + QString::number(liczbaWierszy);
    if (s.Wariant == 0) {
        // The context of the document list comes before that of a single document. With neither
        // set the date is empty and nothing is added.
        const TDateTime od = s.KontekstDokumentow.CzyUstawiony()  ? PodajDateOdKontekstu(s.KontekstDokumentow)
                             : s.KontekstDokumentu.CzyUstawiony() ? PodajDateOdDokumentu(s.KontekstDokumentu)
                                                                  : TDateTime();
        if (od.Value() >= 0.1)
            t += QStringLiteral(" (Od dnia: ") + TdtTools::ToString(od, TdtTools::dtfDate) + QLatin1Char(')');
    }
    return t;
}

void TQORWykLadWTle_Dokumenty::PodajTytul(QString& tytul, QString& podtytul, QString& /*filtry*/)
{
    // The third argument is left as the caller passed it.
    tytul = QStringLiteral("Dokumenty");
    podtytul = FFiltryStale.PodajNazweListy();
}

namespace
{
// Widoczna and Ukryta are complete flag values, of which DefiniujKolumny passes one. In each row
// of the tables below the visible value is the hidden one plus 8, or plus 136 where 460 is paired
// with 324.
struct KolumnaKwoty {
    int Id;
    const char* Klucz;
    int Widoczna;
    int Ukryta;
};

// The amount columns in the order the list shows them, with their flags when visible and when hidden.
const KolumnaKwoty KolumnyKwot[] = {
    {101, "Netto", 460, 324},
    {102, "Brutto", 460, 324},
    {103, "Vat", 332, 324},
    {111, "NettoDet", 460, 324},
    {112, "BruttoDet", 460, 324},
    {113, "VatDet", 332, 324},
    {131, "ZakNetZw", 332, 324},
    {132, "SpBrZw", 332, 324},
    {121, "NettoMag", 460, 324},
    {122, "BruttoMag", 460, 324},
    {123, "VatMag", 332, 324},
    {171, "DoZaplaty", 460, 324},
    {172, "Zaplacono", 460, 324},
    {173, "Pozostalo", 460, 324},
    {174, "DoZaplatyVat", 12, 4},
    {175, "ZaplaconoVat", 12, 4},
    {176, "PozostaloVat", 8, 0},
    {181, "ZaplataPelna", 460, 324},
    {182, "ZaplataZaRachunki", 460, 324},
    {183, "ZaplataPozostala", 460, 324},
};

// These stand apart from KolumnyKwot because the numbered columns Kwota1 to Kwota12 are added
// between the two tables.
const KolumnaKwoty KolumnyKwotPozniejsze[] = {
    {221, "MinVatMPP", 8, 0},     {222, "PozostaloMinVatMPP", 10, 2}, {231, "PrzychBrutto", 12, 4},
    {232, "RozchBrutto", 12, 4},  {233, "GotowkaPar", 12, 4},         {234, "WalutyPar", 12, 4},
    {235, "GotowkaUtarg", 12, 4}, {291, "Razem", 460, 324},
};

// Describes a column whose heading and visibility come from a rule, while its width and alignment
// are fixed here. Tekstowa adds 32 to the column's flags.
struct KolumnaStrony {
    int Id;
    const char* Klucz;
    int Szerokosc;
    bool Tekstowa;
    int Wyrownanie;
};

const KolumnaStrony KolumnyStron[] = {
    {342, "NazwaMagazynu", 100, true, 0},    {346, "NazwaMagazynu2", 100, true, 0},
    {401, "NazwaKontrahenta", 200, true, 0}, {402, "SkrotKontrahenta", 100, true, 0},
    {403, "NIPKontrahenta", 120, true, 0},   {411, "BankKontrahenta", 200, true, 0},
    {412, "KontoKontrahenta", 200, true, 0}, {421, "CharakterKontrahenta", 180, false, 0},
    {451, "NazwaPlatnika", 200, true, 0},    {452, "SkrotPlatnika", 100, true, 0},
    {453, "NIPPlatnika", 120, true, 0},      {461, "BankPlatnika", 200, true, 0},
    {462, "KontoPlatnika", 200, true, 0},    {471, "CharakterPlatnika", 180, false, 0},
    {351, "NazwaKasy", 100, true, 0},        {352, "NumerKasy", 60, false, 1},
};
} // namespace

void TQORWykLadWTle_Dokumenty::DefiniujKolumny(TQORWykLadWTle_Ustawienia& u)
{
    const TQORWykLadWTle_DokFiltryStale& s = FFiltryStale;
    // Below, a rule's answer decides whether a column exists at all, and its visibility answer
    // just changes the flags. A hidden column is therefore still defined and can be turned on.
    const int typ = s.PodajTypDok();
    const auto dodaj = [&u](const QString& klucz, int id, int flagi, int wyrownanie, int szerokosc,
                            const QString& naglowek) {
        u.DodajKolumne(klucz, id, naglowek, szerokosc, wyrownanie, flagi);
    };
    dodaj(QStringLiteral("Id"), 0, 1024, 1, 60, QStringLiteral("Id"));
    // The shop column is added only when the list can hold replica rows, which is with source 1 or
    // 2.
    if (s.ZrodloDokumentow == 1 || s.ZrodloDokumentow == 2)
        dodaj(QStringLiteral("SklepTejRepliki"), 1, 0, 0, 150, QStringLiteral("Sklep"));
    dodaj(QStringLiteral("Aktywny"), 2, 1, 2, 60, QStringLiteral("Aktywny"));
    dodaj(QStringLiteral("Autor"), 10, 32, 0, 120, QStringLiteral("Autor"));
    // These are the same types for which PodajPodzapytanieKasjera has a text; other lists have no
    // cashier to show.
    if (s.Wariant == 0 && (typ == 45 || typ == 56))
        dodaj(QStringLiteral("Kasjer"), 20, 40, 0, 130, QStringLiteral("Kasjer"));
    dodaj(QStringLiteral("NrDok"), 11, 168, 0, 130, QStringLiteral("Nr dokumentu"));
    static const char* const KluczeDat[] = {"Data", "DataDod", "DataPom"};
    // KluczeDat is indexed by id - 12, so the table and the loop's bounds have to change together.
    // The klucz a rule writes is not the column's key; DodajDate uses it for the filter.
    for (int id = 12; id <= 14; ++id) {
        int rodzaj = 0, czas = 0;
        bool widoczna = false;
        QString klucz;
        if (PodajKolumneDaty(s, id, rodzaj, klucz, czas, widoczna))
            dodaj(QString::fromLatin1(KluczeDat[id - 12]), id, widoczna ? 1545 : 1537, 1,
                  czas != 0 ? 130 : 100, PodajOpisDaty(rodzaj, false));
    }
    // These columns were settled by PrzygotujKolumnyDokPow. The number and key come from the
    // column's own IdKolumny, not from its position i.
    for (int i = 0; i < s.PodajLiczbeKolumnDokPow(); ++i) {
        const TQORWykLadWTle_KolDokPow* k = s.PodajKolumneDokPow(i);
        dodaj(PodajKluczKolumnyDokPow(k->IdKolumny), k->IdKolumny, 40, 0, 130, k->Naglowek);
    }
    if (s.CzyKolumnaWciagniecia(22))
        dodaj(QStringLiteral("WciagnietyNaFakture"), 61, 40, 0, 130, QStringLiteral("Faktura"));
    if (s.CzyKolumnaWciagniecia(23))
        dodaj(QStringLiteral("WciagnietyNaZwrot"), 62, 40, 0, 130, QStringLiteral("Zwrot"));
    if (CzyKolumnyDniReklamacji(s)) {
        dodaj(QStringLiteral("DniDoRekl"), 41, 8, 1, 130, QStringLiteral("Dni do zakończenia"));
        dodaj(QStringLiteral("IleDniRekl"), 42, 8, 1, 130, QStringLiteral("Dni realizacji"));
    }
    // One variable takes the visibility answer of one rule after another, also inside kwota, which
    // captures it by reference. Read it only straight after a rule has said that the column
    // exists.
    bool widoczna = false;
    if (CzyKolumnaFormyPlatnosci(s, widoczna))
        dodaj(QStringLiteral("FormaPlat"), 31, widoczna ? 8 : 0, 0, 140, QStringLiteral("Forma płatności"));
    if (CzyKolumnaDatyPlatnosci(s, widoczna))
        dodaj(QStringLiteral("DataPlat"), 32, widoczna ? 1545 : 1537, 1, 110, QStringLiteral("Płatne do"));
    if (CzyKolumnaTerminuPlatnosci(s, widoczna))
        dodaj(QStringLiteral("TerminPlat"), 33, widoczna ? 8 : 0, 1, 90, QStringLiteral("Term. płat."));
    dodaj(QStringLiteral("Zmiana"), 19, 1793, 1, 110, QStringLiteral("Ost. zmiana"));

    const auto kwota = [&](const KolumnaKwoty& k, const QString& klucz, int szerokosc) {
        QString naglowek;
        if (PodajKolumneKwoty(s, k.Id, naglowek, widoczna))
            dodaj(klucz, k.Id, widoczna ? k.Widoczna : k.Ukryta, 1, szerokosc, naglowek);
    };
    for (const KolumnaKwoty& k : KolumnyKwot)
        kwota(k, QString::fromLatin1(k.Klucz), 90);
    // The twelve numbered amounts get ids 201 to 212. Their key is put together from n and passed
    // separately, so the null Klucz is not read.
    for (int n = 1; n <= 12; ++n)
        kwota({200 + n, nullptr, 460, 324}, QStringLiteral("Kwota") + QString::number(n), 80);
    for (const KolumnaKwoty& k : KolumnyKwotPozniejsze)
        kwota(k, QString::fromLatin1(k.Klucz), 90);

    // The first pass adds the discount columns and the second the margin columns. A blank heading
    // means that the list has no such column.
    for (const bool marza : {false, true}) {
        QString proc, kwot;
        bool brutto = false, widocznaProc = false, widocznaKwot = false;
        PodajOpisRabatuIMarzy(marza, proc, kwot, brutto, widocznaProc, widocznaKwot);
        if (!proc.trimmed().isEmpty())
            dodaj(marza ? QStringLiteral("MarzaProc") : QStringLiteral("RabatProc"),
                  marza ? (brutto ? 312 : 311) : 300, 0, 1, 90, proc);
        if (!kwot.trimmed().isEmpty())
            dodaj(marza ? QStringLiteral("MarzaKwot") : QStringLiteral("RabatKwot"),
                  marza ? (brutto ? 314 : 313) : (brutto ? 304 : 303), 4, 1, 90, kwot);
    }

    // Options and parameters take their width, alignment and visibility from their rule.
    const auto opisana = [&](const QString& klucz, int id, const std::function<QString(int)>& opis) {
        // The rule answers numbered questions with text: 1 the heading, 2 the width, 3 the
        // visibility and 4 the alignment letter. A blank heading means no column, so the others
        // are not asked.
        const QString naglowek = opis(1);
        if (naglowek.trimmed().isEmpty())
            return;
        const int szerokosc = SzerokoscZOpisu(opis(2));
        const QString litera = opis(4);
        // The letter R gives alignment 1 and C gives 2. Any other answer, an empty one included,
        // gives 0.
        const int wyrownanie = litera == QStringLiteral("R") ? 1 : litera == QStringLiteral("C") ? 2 : 0;
        dodaj(klucz, id, LiczbaZOpisu(opis(3), 0) != 0 ? 8 : 0, wyrownanie, szerokosc, naglowek);
    };
    // Option n becomes column 80 + n and parameter n column 70 + n: the options take 81 to 88 and
    // the parameters 71 to 76, so the two ranges do not meet.
    for (int n = 1; n <= 8; ++n)
        opisana(QStringLiteral("Opcja") + QString::number(n), 80 + n,
                [&](int zapytanie) { return PodajOpisOpcji(s, n, 0, zapytanie); });
    for (int n = 1; n <= 6; ++n)
        opisana(QStringLiteral("Param") + QString::number(n), 70 + n,
                [&](int zapytanie) { return PodajOpisParametru(s, n, 0, zapytanie); });
    for (int n = 1; n <= 254; ++n) {
        // Meaning n becomes column 1000 + n, so meaning 104 is column 1104. Meanings without a
        // name for this list are skipped.
        const QString naglowek = PodajNazweTekstu(s, n, widoczna);
        if (!naglowek.trimmed().isEmpty())
            dodaj(QStringLiteral("Tekst") + QString::number(n), 1000 + n, widoczna ? 40 : 32, 0, 200,
                  naglowek);
    }
    for (const KolumnaStrony& k : KolumnyStron) {
        QString naglowek;
        // The id decides which rule is asked: below 350 the warehouse rule, from 350 to 399 the
        // till rule, and above that the contractor rule, which also covers the payer. A new row in
        // KolumnyStron needs an id in the matching range.
        const bool jest = k.Id < 350   ? PodajKolumneMagazynu(s, k.Id, naglowek, widoczna)
                          : k.Id < 400 ? PodajKolumneKasy(s, k.Id, naglowek, widoczna)
                                       : PodajKolumneKontrahenta(s, k.Id, naglowek, widoczna);
        if (jest)
            dodaj(QString::fromLatin1(k.Klucz), k.Id, (widoczna ? 8 : 0) + (k.Tekstowa ? 32 : 0),
                  k.Wyrownanie, k.Szerokosc, naglowek);
    }
    // Column 12 is the one keyed "Data" in the date loop above.
    u.UstawSortowanieDomyslne(12);
}

namespace
{
bool Jest(int wartosc, std::initializer_list<int> lista)
{
    return std::find(lista.begin(), lista.end(), wartosc) != lista.end();
}

// Line mode of the goods filter, -1 for none.
int TrybFiltraTowaru(int wariant, int typ)
{
    // The variant is looked at before the type: 16 gives mode 2, 11 and 17 have no goods filter,
    // and the remaining variants other than 0 get mode 0 whatever their type.
    if (wariant == 16)
        return 2;
    if (wariant == 11 || wariant == 17)
        return -1;
    if (wariant != 0)
        return 0;
    if (Jest(typ, {61, 63, 71}))
        return 1;
    // The browse types that get the filter in mode 0. Type 33 is listed and gives 0, while 31
    // falls between the ranges, gives -1 and so has no goods filter.
    const bool wlasne = (typ >= 1 && typ <= 12) || (typ >= 23 && typ <= 28) || (typ >= 47 && typ <= 50) ||
                        (typ >= 80 && typ <= 82) || (typ >= 85 && typ <= 88) || (typ >= 126 && typ <= 128) ||
                        Jest(typ, {14, 16, 18, 20, 21, 30, 33,  34,  36,  37,  40,  55, 66,
                                   67, 73, 75, 76, 78, 91, 100, 114, 115, 119, 982, 998});
    return wlasne ? 0 : -1;
}

struct WartoscOpcji {
    int Wartosc;
    QString Nazwa;
};

// Opcja is the number of the option, as PodajOpcje takes it, that the filter works on. The order
// of Wartosci is the order in which they are offered.
struct FiltrOpcji {
    QString Naglowek;
    int Opcja;
    std::vector<WartoscOpcji> Wartosci;
};

std::vector<WartoscOpcji> Nazwane(std::initializer_list<int> wartosci, QString (*nazwa)(int))
{
    // The caller's list fixes both which values appear and their order; the function supplies the
    // names alone.
    std::vector<WartoscOpcji> w;
    for (int v : wartosci)
        w.push_back({v, nazwa(v)});
    return w;
}

// The one-value option filters of a list, in order.
std::vector<FiltrOpcji> FiltryOpcji(const TQORWykLadWTle_DokFiltryStale& s)
{
    const int t = s.PodajTypDok();
    std::vector<FiltrOpcji> f;
    // This case is decided before the test of the variant below, because variant 15 would
    // otherwise get no option filter. Such a list has the order status filter and no other.
    if (s.Wariant == 15 || (s.Wariant == 0 && Jest(t, {48, 49}))) {
        f.push_back({QStringLiteral("Status"), 1,
                     Nazwane({0, 1, 2, 3, 4, 5, 6, 7, 8}, NazwaStatusuZamowieniaOdbiorcy)});
        return f;
    }
    if (s.Wariant != 0)
        return f;
    const auto rodzajPrzychodu = [](int v) { return NazwaRodzajuDokumentuPrzychodowego(v, false); };
    const auto rodzajPlatnosci = std::vector<WartoscOpcji>{
        {0, QStringLiteral("zwykła płatność")}, {1, QStringLiteral("mechanizm podzielonej płatności")}};
    switch (t) {
    case 8: {
        std::vector<WartoscOpcji> w;
        // The order is deliberate input to the filter: value 5 follows 0, and 1 is offered last.
        for (int v : {0, 5, 2, 3, 4, 1})
            w.push_back({v, rodzajPrzychodu(v)});
        f.push_back({QStringLiteral("Interpretacja"), 1, w});
        break;
    }
    case 24:
        f.push_back({QStringLiteral("Status"), 1, Nazwane({0, 1, 2, 3, 4, 5, 6}, NazwaStatusuReklamacji)});
        break;
    case 31:
    case 32:
    case 39:
        // Type 39 gets this filter only if its fixed option 1 still leaves more than one value to
        // choose from, and then just with values 3 to 6. Types 31 and 32 get it with the full
        // range.
        if (t != 39)
            f.push_back(
                {QStringLiteral("Rodzaj zakupu"), 1, Nazwane({0, 1, 2, 3, 4, 5, 6, 7}, NazwaRodzajuZakupu)});
        else if (s.Opcje1.PodajLiczbe() > 1)
            f.push_back({QStringLiteral("Rodzaj zakupu"), 1, Nazwane({3, 4, 5, 6}, NazwaRodzajuZakupu)});
        f.push_back({QStringLiteral("Typ zakupu"), 2, Nazwane({0, 1, 2, 3, 4}, NazwaTypuZakupu)});
        break;
    case 33:
    case 34:
        f.push_back({QStringLiteral("Rodzaj sprzedaży"), 1,
                     Nazwane({0, 1, 2, 3, 4, 5, 6, 7, 8}, NazwaRodzajuSprzedazy)});
        // Type 34 stops at the kind of sale; the second filter, on option 2, is for type 33 alone.
        if (t == 33)
            f.push_back({QStringLiteral("Typ sprzedaży"),
                         2,
                         {{0, NazwaPrzeznaczeniaFaktury(0)},
                          {1, NazwaPrzeznaczeniaFaktury(1)},
                          {2, QStringLiteral("faktura ratalna")}}});
        break;
    case 36:
        f.push_back(
            {QStringLiteral("Rodzaj rachunku"), 1, Nazwane({0, 1, 2, 3, 4}, NazwaRodzajuFakturyDoParagonu)});
        f.push_back({QStringLiteral("Typ sprzedaży"),
                     3,
                     {{0, QStringLiteral("faktura / rachunek zwykły")},
                      {1, QStringLiteral("faktura ratalna")},
                      {2, QStringLiteral("faktura inna")}}});
        break;
    case 51:
        // The payment kind is offered only when the fixed values of option 1 include 1. A list
        // fixed to 0 alone gets just the payment type filter.
        if (s.Opcje1.CzyZawiera(1))
            f.push_back({QStringLiteral("Rodzaj"), 3, rodzajPlatnosci});
        f.push_back({QStringLiteral("Typ płatności"), 2, Nazwane({0, 1, 2}, NazwaTypuPlatnosci)});
        break;
    case 116:
        f.push_back({QStringLiteral("Status"), 1, Nazwane({0, 1, 2, 3}, NazwaStatusuCennikaProducenta)});
        break;
    case 121:
        // Option 2 must be fixed and must not contain 5. If it is empty this filter is left out,
        // although the next one is still added.
        if (s.Opcje2.PodajLiczbe() > 0 && !s.Opcje2.CzyZawiera(5))
            f.push_back({QStringLiteral("Rodzaj"), 3, rodzajPlatnosci});
        // With exactly one fixed value there is nothing to choose. Both an empty option and one
        // with several values get the filter.
        if (s.Opcje2.PodajLiczbe() != 1)
            f.push_back(
                {QStringLiteral("Typ płatności"), 2, Nazwane({0, 1, 2, 3, 4}, NazwaRodzajuOperacjiBankowej)});
        break;
    default:
        break;
    }
    return f;
}
} // namespace

namespace
{
// What the rows of the filter table read: the list, its fixed filters and the escaped database name.
struct TworzenieFiltrow {
    // The structure holds references to the list, its settings and the filter collection, so it is
    // meant to live only as long as one call of UtworzFiltry.
    TQORWykLadWTle_Dokumenty& Lista;
    const TQORWykLadWTle_DokFiltryStale& S;
    int W;
    int Typ;
    int Zrodlo;
    QString Baza;
    TQORWykLadWTle_ListaFiltrow& Filtry;

    void Dodaj(TQORWykLadWTle_Filtr* f) const { Filtry.Dodaj(f); }
    void DodajDate(int id) const
    {
        int rodzaj = 0, czas = 0;
        bool widoczna = false;
        QString klucz;
        // No filter is made for a date the rule does not give the list. For id 12 the first
        // argument is true even if the column is hidden, while 13 and 14 follow the column's
        // visibility.
        if (PodajKolumneDaty(S, id, rodzaj, klucz, czas, widoczna))
            Dodaj(new TQORWykLadWTle_Filtr_DokZakresDat(id == 12 || widoczna, klucz, rodzaj));
    }
};

using TWierszFiltrow = void (*)(const TworzenieFiltrow&);

// The document filters in catalogue order; each row adds its filter when the list's source, variant and first
// type call for it. When two share a shortcut, the one added first keeps it.
const TWierszFiltrow WierszeFiltrow[] = {
    [](const TworzenieFiltrow& k) {
        // The warehouse filter is left out when the list shows replicas alone, and so is the lock
        // filter in the next row.
        if (k.Zrodlo != 1)
            k.Dodaj(new TQORWykLadWTle_Filtr_DokMagazyn(false, k.Lista.IdMagazynu));
    },
    [](const TworzenieFiltrow& k) {
        if (k.Zrodlo != 1)
            k.Dodaj(new TQORWykLadWTle_Filtr_BlokadyDok(false));
    },
    [](const TworzenieFiltrow& k) {
        // The counterpart of the rows above: choosing shops needs replica rows, so own documents
        // alone do not get this filter.
        if (k.Zrodlo != 0)
            k.Dodaj(new TQORWykLadWTle_Filtr_DokSklepy(true, k.Lista.IdSklepu, k.S.WieleSklepow));
    },
    [](const TworzenieFiltrow& k) {
        if (k.S.FiltrWBuforze)
            k.Dodaj(new TQORWykLadWTle_Filtr_WBuforze(true));
    },
    [](const TworzenieFiltrow& k) {
        bool domyslny = false;
        // The rule also says through domyslny how the filter starts, so it has to be asked before
        // the filter is built.
        if (!CzyFiltrTypowDok(k.S, domyslny))
            return;
        // The path ends with the escaped database name, so the chosen types are remembered
        // separately for each database.
        auto* typy = new TQORWykLadWTle_Filtr_DokTypy(domyslny, k.Lista.PodajKluczRejestru() +
                                                                    QStringLiteral("\\TypyDok\\") + k.Baza);
        typy->UstawDlaFiltrowStalych(k.S);
        k.Dodaj(typy);
    },
    [](const TworzenieFiltrow& k) { k.Dodaj(new TQORWykLadWTle_Filtr_DokStatus(true, false)); },
    [](const TworzenieFiltrow& k) { k.DodajDate(12); },
    [](const TworzenieFiltrow& k) { k.DodajDate(13); },
    [](const TworzenieFiltrow& k) { k.DodajDate(14); },
    [](const TworzenieFiltrow& k) {
        bool platnik = false, wielu = false;
        int rodzaj = 0;
        if (PodajRodzajKontrahenta(k.S, platnik, rodzaj, wielu))
            k.Dodaj(
                new TQORWykLadWTle_Filtr_DokKontrahent(true, wielu, k.Lista.IdKontrahenta, rodzaj, platnik));
    },
    [](const TworzenieFiltrow& k) {
        // The till filter is for own documents only. Types 20 and 52 pass false as the last
        // argument, while the other listed types and variant 6 pass true.
        if (k.Zrodlo == 0 && k.W == 0 && Jest(k.Typ, {20, 52, 21, 28, 53, 54, 59, 60, 75, 76}))
            k.Dodaj(new TQORWykLadWTle_Filtr_DokKasa(true, k.Lista.IdKasy, !Jest(k.Typ, {20, 52})));
        else if (k.Zrodlo == 0 && k.W == 6)
            k.Dodaj(new TQORWykLadWTle_Filtr_DokKasa(true, k.Lista.IdKasy, true));
    },
    [](const TworzenieFiltrow& k) {
        // A mode of -1 means no filter; 0, 1 and 2 are handed on to it.
        if (const int tryb = TrybFiltraTowaru(k.W, k.Typ); tryb >= 0)
            k.Dodaj(new TQORWykLadWTle_Filtr_DokTowar(false, tryb));
    },
    [](const TworzenieFiltrow& k) {
        if (k.W == 0 && (k.Typ == 21 || k.Typ == 53))
            k.Dodaj(new TQORWykLadWTle_Filtr_DokFormyPlatDF(false, k.Typ));
    },
    [](const TworzenieFiltrow& k) {
        if (k.W == 17 || k.W == 11 || (k.W == 0 && Jest(k.Typ, {15, 31, 32, 33, 34, 36, 37, 43, 51})))
            k.Dodaj(new TQORWykLadWTle_Filtr_DokFormyPlatnosci(false));
    },
    [](const TworzenieFiltrow& k) {
        // The two groups of types have no member in common, so a list gets at most one filter of
        // this kind. The second argument tells the groups apart.
        if (k.W == 0 && Jest(k.Typ, {1, 2, 3, 4, 5, 7, 26, 27, 39, 40, 80, 81, 82, 91}))
            k.Dodaj(new TQORWykLadWTle_Filtr_DokPowiazanieFaktDokMag(false, true, false));
        else if (k.W == 0 && Jest(k.Typ, {31, 32, 33, 34, 36, 37}))
            k.Dodaj(new TQORWykLadWTle_Filtr_DokPowiazanieFaktDokMag(false, false, k.Typ == 36));
    },
    [](const TworzenieFiltrow& k) {
        if (k.W == 0 && k.Typ == 21)
            k.Dodaj(new TQORWykLadWTle_Filtr_DokPowiazaniaDF(false));
    },
    [](const TworzenieFiltrow& k) {
        // The type alone is not enough, as its configuration switch has to be on too:
        // DostawyWDrodze for types 2, 3 and 9, WydaniaWDrodze for type 6.
        if (k.W == 0 &&
            ((Jest(k.Typ, {2, 3, 9}) && k.S.DostawyWDrodze) || (k.Typ == 6 && k.S.WydaniaWDrodze)))
            k.Dodaj(new TQORWykLadWTle_Filtr_DokEtapWDrodze(true, k.Typ == 6));
    },
    [](const TworzenieFiltrow& k) {
        // This depends on a switch of its own, so a list of type 2, 3 or 9 may have this filter,
        // the previous one, both or neither.
        if (k.W == 0 && Jest(k.Typ, {2, 3, 9}) && k.S.ZakupyStatusyEtapuWDrodze)
            k.Dodaj(new TQORWykLadWTle_Filtr_DokStatusEtapuWDrodze(true));
    },
    [](const TworzenieFiltrow& k) {
        if (k.W == 17)
            k.Dodaj(new TQORWykLadWTle_Filtr_DokPlatnoscMPP(true));
    },
    [](const TworzenieFiltrow& k) {
        // Type 71 gets one filter in which several values can be picked. The other lists go on to
        // the one-value filters below, and may get more than one: type 33 has a filter on option 1
        // and another on option 2.
        if (k.W == 0 && k.Typ == 71) {
            auto* f = new TQORWykLadWTle_Filtr_DokWielowyborOpcja(
                false, k.Lista.PodajKluczRejestru() + QStringLiteral("\\Status\\") + k.Baza, QString(),
                QStringLiteral("Status"), 1);
            for (int v : {0, 5, 1, 2, 4, 3, 6})
                f->DodajWartosc(v, NazwaStatusuProdukcji(v), &k.S, true);
            k.Dodaj(f);
            return;
        }
        for (const FiltrOpcji& o : FiltryOpcji(k.S)) {
            auto* f = new TQORWykLadWTle_Filtr_DokWyborOpcja(false, o.Opcja, o.Naglowek, QString(), -1);
            // The value -1 stands for all and is added first, ahead of the named values.
            f->DodajWartosc(-1, QStringLiteral("<wszystkie>"), QString());
            // Each value is passed along with the fixed values of the same option. The pointer
            // leads into the list's own copy of its settings, so it holds as long as the list
            // does.
            for (const WartoscOpcji& v : o.Wartosci)
                f->DodajWartosc(v.Wartosc, v.Nazwa, QString(), &k.S.PodajOpcje(o.Opcja));
            k.Dodaj(f);
        }
    },
    [](const TworzenieFiltrow& k) {
        // This row and the next build the same kind of filter and differ in the second argument
        // alone, so a settlement list gets both.
        if (k.W == 17)
            k.Dodaj(new TQORWykLadWTle_Filtr_DokKthPlatnikiem(false, false));
    },
    [](const TworzenieFiltrow& k) {
        if (k.W == 17)
            k.Dodaj(new TQORWykLadWTle_Filtr_DokKthPlatnikiem(false, true));
    },
    [](const TworzenieFiltrow& k) {
        if (k.W == 0 && (k.Typ == 121 || k.Typ == 123))
            k.Dodaj(new TQORWykLadWTle_Filtr_DokKontaBankowe(false));
    },
};
} // namespace

void TQORWykLadWTle_Dokumenty::UtworzFiltry(TQORWykLadWTle_ListaFiltrow& filtry)
{
    // The base class goes first, so where shortcuts clash its filters keep theirs against those
    // added below.
    TQORWykLadWTle_Abstrakcyjny::UtworzFiltry(filtry);
    const TQORWykLadWTle_DokFiltryStale& s = FFiltryStale;
    // A database's name may be a file path: the escaped name keeps two files' stored choices apart.
    const TworzenieFiltrow k{
        *this,
        s,
        s.Wariant,
        s.PodajTypDok(),
        s.ZrodloDokumentow,
        Ustawienia::CzescKlucza(PodajBazeDanych() ? PodajBazeDanych()->GetNazwaBazy() : QString()),
        filtry};
    // The table's order is the order in which the filters are added, so moving a row can change
    // both their sequence and which of them keeps a shared shortcut.
    for (TWierszFiltrow wiersz : WierszeFiltrow)
        wiersz(k);
}

TQORWykLadWTle_DaneWiersza* TQORWykLadWTle_Dokumenty::UtworzDaneWiersza()
{
    // The record passes to the caller, who returns it through UsunDaneWiersza.
    return new TQORWykLadWTle_DaneDokumentu;
}

void TQORWykLadWTle_Dokumenty::UsunDaneWiersza(TQORWykLadWTle_DaneWiersza* dane)
{
    // Deleting through the base type runs the right destructor because the base declares it
    // virtual. A null pointer does nothing.
    delete dane;
}

void TQORWykLadWTle_Dokumenty::KopiujDaneWiersza(TQORWykLadWTle_DaneWiersza* cel,
                                                 const TQORWykLadWTle_DaneWiersza* zrodlo)
{
    // The casts are not checked at run time: both records must be ones made by UtworzDaneWiersza,
    // and neither may be null.
    static_cast<TQORWykLadWTle_DaneDokumentu*>(cel)->Kopiuj(
        *static_cast<const TQORWykLadWTle_DaneDokumentu*>(zrodlo));
}

void TQORWykLadWTle_Dokumenty::PrzygotujSzczegoly(int numerZlecenia)
{
    TQORWykLadWTle_Abstrakcyjny::PrzygotujSzczegoly(numerZlecenia);
    // The four caches are started with the same request number, so what they load belongs to the
    // same round of details as the rows.
    FSzczegolyMagazynow->RozpocznijWczyt(PodajWykazy(), numerZlecenia);
    FSzczegolyKontrahentow->RozpocznijWczyt(PodajWykazy(), numerZlecenia);
    FSzczegolyKas->RozpocznijWczyt(PodajWykazy(), numerZlecenia);
    FSzczegolySklepow->RozpocznijWczyt(PodajWykazy(), numerZlecenia);
    // The mutex is taken after the caches have been started, so it is held just while
    // FListaPomocnicza is dropped.
    std::lock_guard blokada(FBlokadaFormPlatnosci);
    FListaPomocnicza.reset();
}

void TQORWykLadWTle_Dokumenty::PrzygotujFiltrWierszy()
{
    TQORWykLadWTle_Abstrakcyjny::PrzygotujFiltrWierszy();
    // Settled documents are collected once here, so checking a row is a lookup instead of another
    // walk through the settling document with its queries. The set is refilled on each call and so
    // follows changes in that document.
    FFiltryStale.ZbierzRozliczoneDokumenty(DokumentyRozliczone);
}

bool TQORWykLadWTle_Dokumenty::CzyPominacWiersz(int drugiKlucz, int id)
{
    // A row is left out if the base says so, if it is already settled or excluded, or if documents
    // were pointed out and it is not one of them. A null set restricts nothing. The keys are
    // (shop, id) with shop -1 for own documents, so a settled pair (4, 120) hides that replica but
    // not own document 120.
    const TQORWykLadWTle_IdentyfikatoryPosortowane* wskazane = FFiltryStale.PodajDokumentyWskazane();
    return TQORWykLadWTle_Abstrakcyjny::CzyPominacWiersz(drugiKlucz, id) ||
           DokumentyRozliczone.CzyZawiera(drugiKlucz, id) ||
           FFiltryStale.DokumentyPominiete.CzyZawiera(drugiKlucz, id) ||
           (wskazane && !wskazane->CzyZawiera(drugiKlucz, id));
}

bool TQORWykLadWTle_Dokumenty::PrzejmijFiltry(TQORWykLadWTle_Ustawienia& ustawienia)
{
    // Reset first, so that a choice from an earlier call does not survive when the filter is no
    // longer in the settings.
    WybranaOpcjaFiltra = -1;
    const TQORWykLadWTle_ListaFiltrow& filtry = ustawienia.PodajFiltry();
    const int n = filtry.ZnajdzRodzaj(10026);
    if (n >= 0)
        WybranaOpcjaFiltra =
            static_cast<const TQORWykLadWTle_FiltrWyborZListy&>(*filtry.Podaj(n)).PodajWybranaWartosc();
    // True exactly when a value is chosen, which is also when UzupelnijStrone has rows to weigh.
    return WybranaOpcjaFiltra != -1;
}

void TQORWykLadWTle_Dokumenty::UzupelnijStrone(TQORWykLadWTle_Ustawienia& /*ustawienia*/,
                                               TQORWykLadWTle_StronaIndeksu& strona)
{
    // With no choice the page stays as it was loaded and no further data is read.
    if (WybranaOpcjaFiltra == -1)
        return;
    TQOR_FastInfo_Dokumenty dane;
    // The set is emptied first, so only the columns listed below are asked for.
    dane.Kolumny.Clear();
    for (int k : {1, 2, 3, 9, 17, 18, 19, 20, 21, 22})
        dane.Kolumny.Add(k);
    TMacSetOfCoords pary;
    strona.PodajPary(pary);
    // The details of the whole page are read in one call by their key pairs, rather than row by
    // row.
    dane.WczytajPary(PodajWykazy(), pary);
    const auto zostaje = [this](const TQORFastInfo_DaneDok& r) {
        const int typ = r.PodajTypDok();
        const int rodzaj = r.Opcje[0];
        const bool niezweryfikowany = r.PlatnikNiezweryfikowany;
        bool nieczytelne = false;
        // The decision is written as a function of zastepcza, the amount used in place of one that
        // cannot be read, and TKwotyNieczytelne::Wylicz supplies it. Each amount has to go through
        // kwota, or an unreadable one would not be noticed.
        const auto wylicz = [&](Currency zastepcza) {
            const auto kwota = [&](double w) { return TKwotyNieczytelne::Kwota(w, zastepcza, nieczytelne); };
            switch (WybranaOpcjaFiltra) {
            case 0:
                // Types 5 and 49 with an unverified payer are kept at once. The amounts are looked
                // at only when this first test fails.
                return ((typ == 5 || typ == 49) && niezweryfikowany) ||
                       SprawdzKwotyPodzielonejPlatnosci(typ, rodzaj, r.Data, kwota(r.DoZaplaty),
                                                        kwota(r.Zaplacono), kwota(r.ZaplaconoPodatek),
                                                        kwota(r.MinVatMPP));
            case 1:
                return CzyPodzielonaPlatnoscMozliwa(typ, rodzaj, niezweryfikowany, kwota(r.DoZaplatyPodatek));
            case 2:
                return CzyWymaganaPodzielonaPlatnosc(typ, rodzaj, niezweryfikowany, kwota(r.DoZaplaty),
                                                     kwota(r.DoZaplatyPodatek), kwota(r.MinVatMPP),
                                                     kwota(r.ZaplaconoPodatek));
            // A chosen value with no condition of its own keeps the row.
            default:
                return true;
            }
        };
        // A document the filter would decide on by an amount that could not be read stays, saying so.
        return TKwotyNieczytelne::Wylicz(wylicz, nieczytelne).value_or(true);
    };
    // From the last row, so removing one keeps the positions still to visit.
    bool usuniete = false;
    for (int i = strona.PodajLiczbeWierszy() - 1; i >= 0; --i) {
        const TQORFastInfo_DaneDok* r = dane.Podaj(strona.PodajDrugiKlucz(i), strona.PodajIdentyfikator(i));
        // A row whose details did not come back is removed too, since there is nothing to judge it
        // by.
        if (!r || !zostaje(*r)) {
            strona.Usun(i);
            usuniete = true;
        }
    }
    // Sorting is needed only after a removal; an untouched page keeps its order.
    if (usuniete)
        strona.Sortuj();
}

std::unique_ptr<TQORWykLadWTle_Podsumowania_Abstrakcyjne>
TQORWykLadWTle_Dokumenty::UtworzPodsumowania(TQORWykLadWTle_Ustawienia& /*ustawienia*/,
                                             const TMacSetOfIntegers& kolumny, int numerZlecenia,
                                             const TMacSetOfCoords* zaznaczone)
{
    CzesciSzczegolow czesci;
    TMacSetOfIntegers znaczenia;
    // The visible columns decide which detail parts the summary reads. If they need none, null is
    // returned and there is no summary to compute.
    UstalCzesciSzczegolow(czesci, znaczenia, kolumny, FFiltryStale);
    if (czesci.CzyPusty())
        return nullptr;
    return std::make_unique<TQORWykLadWTle_Podsumowania_Dokumenty>(kolumny, czesci, zaznaczone,
                                                                   numerZlecenia);
}

QString TQORWykLadWTle_Dokumenty::FormatujPodsumowanie(TQORWykLadWTle_Podsumowania_Abstrakcyjne& p,
                                                       int kolumna)
{
    // The cast expects the object made by UtworzPodsumowania. Whether amounts are shown reduced by
    // their details comes from the fixed settings, not from the summary itself.
    return static_cast<TQORWykLadWTle_Podsumowania_Dokumenty&>(p).Formatuj(
        kolumna, CzyKwotyPomniejszoneOSzczegoly(FFiltryStale));
}
