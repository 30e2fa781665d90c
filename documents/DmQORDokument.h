#pragma once

#include "framework/DmQORElement.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

class TDmQORDokKursy;
class TDmQORDokWaluty;
class TDmQORListaDokumentowNastepnych;
class TDmQORListaDokumentowRozliczanych;
class TDmQORPozycjeDok;
class TDmQORRegulyDok;
class TDmQORRozbicieDok;
class TDmQORSzczegFPlatDok;
class TKMQuery;
class TMField;
class TMacSetOfIntegers;
class TQORDokWBufPowiazania;
class TQORPozycjeParagonow;
struct TQORNaglowekNowegoDok;

// Data a caller attaches to a document that has no column of its own.
class TQORDodatkoweDaneDok
{
public:
    TQORDodatkoweDaneDok();
    ~TQORDodatkoweDaneDok();
    // What the receipts taken onto the document still offer; made by `TDmQORDokument::PodajPozycjeParagonow`.
    std::unique_ptr<TQORPozycjeParagonow> PozycjeParagonow;
};

// What saving a new document of its type does to goods prices and the contractor's goods lists.
struct TSkutkiZapisuDokumentu {
    bool ModyfikujeCeneMag = false;
    bool LiczPozycjeRodzaju0 = false;
    bool AktualizujCeneEw = false;
    bool PomijajUjemne = false;
    bool DopiszDostawcy = false;
    bool DopiszOdbiorcy = false;
};

// One trade document: its Dok row with the values of its one-row links, its texts, and parts made on first
// request (rates, per-currency amounts, settled and following documents, the shop replica, extra
// contractors). Loading another row frees the parts, so they always belong to the row loaded.
class TDmQORDokument : public TDmQORElement
{
public:
    using TZmianaNumeru = std::function<void(TDmQORDokument& dokument)>;

    TDmQORDokument(QObject* owner, TDmQORWDWykazy* wykazy);
    ~TDmQORDokument() override;

    void PoKonstrukcji() override;
    void PrzedZniszczeniem() override;

    // --- Overrides of the element base ---
    // A document has no element edit window.
    std::unique_ptr<TOknoEdycjiElementu> UtworzFormularz() override;
    QString PodajNazwePolaId() override { return QStringLiteral("DokId"); }
    void PrzygotujZapytanie(int id) override;
    void PrzedZamknieciem() override;
    void PoOtwarciu(bool nowy, int id) override;
    int Dodaj() override;
    void Aktualizuj(int id) override;
    void PrzygotujZapytanieKopiiSklepu() override;
    void PoWczytaniuKopiiSklepu(bool jakoNowy) override;

    // --- Fields ---
    int PodajUzId();
    void UstawUzId(int id);
    int PodajMagId();
    void UstawMagId(int id);
    TDateTime PodajDate();
    void UstawDate(TDateTime data);
    int PodajKolejnyWDniu();
    TDateTime PodajDateDod();
    void UstawDateDod(TDateTime data);
    TDateTime PodajDatePom();
    void UstawDatePom(TDateTime data);
    QString PodajNrDok();
    void UstawNrDok(const QString& numer);
    int PodajTypDok();
    void UstawTypDok(int typ);
    bool CzyAktywny();
    void UstawAktywny(bool aktywny);

    int PodajOpcja1() { return Opcja(1); }
    int PodajOpcja2() { return Opcja(2); }
    int PodajOpcja3() { return Opcja(3); }
    int PodajOpcja4() { return Opcja(4); }
    int PodajOpcja5() { return Opcja(5); }
    int PodajOpcja6() { return Opcja(6); }
    int PodajOpcja7() { return Opcja(7); }
    int PodajOpcja8() { return Opcja(8); }
    void UstawOpcja1(int w) { UstawOpcje(1, w); }
    void UstawOpcja2(int w) { UstawOpcje(2, w); }
    void UstawOpcja3(int w) { UstawOpcje(3, w); }
    void UstawOpcja4(int w) { UstawOpcje(4, w); }
    void UstawOpcja5(int w) { UstawOpcje(5, w); }
    void UstawOpcja6(int w) { UstawOpcje(6, w); }
    void UstawOpcja7(int w) { UstawOpcje(7, w); }
    void UstawOpcja8(int w) { UstawOpcje(8, w); }
    void UstawOpcja1Flaga(bool f) { UstawOpcje(1, f ? 1 : 0); }
    void UstawOpcja2Flaga(bool f) { UstawOpcje(2, f ? 1 : 0); }
    void UstawOpcja3Flaga(bool f) { UstawOpcje(3, f ? 1 : 0); }
    void UstawOpcja4Flaga(bool f) { UstawOpcje(4, f ? 1 : 0); }
    void UstawOpcja7Flaga(bool f) { UstawOpcje(7, f ? 1 : 0); }
    void UstawOpcja8Flaga(bool f) { UstawOpcje(8, f ? 1 : 0); }
    // Limited readers: the stored option within the range, else the value given.
    int PodajOpcja1Faktury() { return OpcjaWZakresie(1, 1, 0); }
    int PodajOpcja1Bin() { return OpcjaWZakresie(1, 1, 0); }
    int PodajOpcja1Do4() { return OpcjaWZakresie(1, 4, 0); }
    int PodajOpcja1Do7() { return OpcjaWZakresie(1, 7, 0); }
    int PodajOpcja1Do8() { return OpcjaWZakresie(1, 8, 0); }
    int PodajOpcja1Kasy() { return Opcja(1); }
    void UstawOpcja1Kasy(int w) { UstawOpcje(1, w); }
    int PodajOpcja2Do4() { return OpcjaWZakresie(2, 4, 4); }
    int PodajOpcja4Do2() { return OpcjaWZakresie(4, 2, 0); }
    bool CzyOpcja1() { return Opcja(1) != 0; }
    bool CzyOpcja2() { return Opcja(2) != 0; }
    bool CzyOpcja3() { return Opcja(3) != 0; }
    bool CzyOpcja4() { return Opcja(4) != 0; }

    bool CzyCenyZakBrutto();
    void UstawCenyZakBrutto(bool brutto);
    bool CzyCenySpBrutto();
    void UstawCenySpBrutto(bool brutto);
    int PodajFormePlat();
    void UstawFormePlat(int forma);
    int PodajTerminPlat();
    void UstawTerminPlat(int dni);
    int PodajPoziomCen();
    void UstawPoziomCen(int poziom);
    Currency PodajRabatProc();
    void UstawRabatProc(Currency rabat);

    // Amounts: 4 decimals when work with lots was in force at construction, else 2; the payments always 2.
    Currency PodajNetto() { return Kwota(kNetto); }
    Currency PodajPodatek() { return Kwota(kPodatek); }
    Currency PodajNettoUslugi() { return Kwota(kNettoUslugi); }
    Currency PodajPodatekUslugi() { return Kwota(kPodatekUslugi); }
    Currency PodajNettoDet() { return Kwota(kNettoDet); }
    Currency PodajPodatekDet() { return Kwota(kPodatekDet); }
    Currency PodajNettoDetUslugi() { return Kwota(kNettoDetUslugi); }
    Currency PodajPodatekDetUslugi() { return Kwota(kPodatekDetUslugi); }
    Currency PodajNettoMag() { return Kwota(kNettoMag); }
    Currency PodajPodatekMag() { return Kwota(kPodatekMag); }
    Currency PodajNettoMagUslugi() { return Kwota(kNettoMagUslugi); }
    Currency PodajPodatekMagUslugi() { return Kwota(kPodatekMagUslugi); }
    Currency PodajRazem() { return Kwota(kRazem); }
    Currency PodajDoZaplaty() { return Kwota(kDoZaplaty); }
    Currency PodajZaplaconoWKasie() { return Kwota(kZaplaconoWKasie); }
    Currency PodajZaplacono() { return Kwota(kZaplacono); }
    Currency PodajZaplaconoPodatek() { return Kwota(kZaplaconoPodatek); }
    void UstawNetto(Currency x) { UstawKwote(kNetto, x); }
    void UstawPodatek(Currency x) { UstawKwote(kPodatek, x); }
    void UstawNettoUslugi(Currency x) { UstawKwote(kNettoUslugi, x); }
    void UstawPodatekUslugi(Currency x) { UstawKwote(kPodatekUslugi, x); }
    void UstawNettoDet(Currency x) { UstawKwote(kNettoDet, x); }
    void UstawPodatekDet(Currency x) { UstawKwote(kPodatekDet, x); }
    void UstawNettoDetUslugi(Currency x) { UstawKwote(kNettoDetUslugi, x); }
    void UstawPodatekDetUslugi(Currency x) { UstawKwote(kPodatekDetUslugi, x); }
    void UstawNettoMag(Currency x) { UstawKwote(kNettoMag, x); }
    void UstawPodatekMag(Currency x) { UstawKwote(kPodatekMag, x); }
    void UstawNettoMagUslugi(Currency x) { UstawKwote(kNettoMagUslugi, x); }
    void UstawPodatekMagUslugi(Currency x) { UstawKwote(kPodatekMagUslugi, x); }
    void UstawRazem(Currency x) { UstawKwote(kRazem, x); }
    void UstawDoZaplaty(Currency x) { UstawKwote(kDoZaplaty, x); }
    void UstawZaplaconoWKasie(Currency x) { UstawKwote(kZaplaconoWKasie, x); }
    void UstawZaplacono(Currency x) { UstawKwote(kZaplacono, x); }
    void UstawZaplaconoPodatek(Currency x) { UstawKwote(kZaplaconoPodatek, x); }
    // Kwota1..Kwota12 by number.
    Currency PodajKwota(int numer) { return Kwota(kKwota1 + numer - 1); }
    void UstawKwota(int numer, Currency x) { UstawKwote(kKwota1 + numer - 1, x); }
    Currency PodajKwota1() { return PodajKwota(1); }
    Currency PodajKwota2() { return PodajKwota(2); }
    Currency PodajKwota3() { return PodajKwota(3); }
    Currency PodajKwota4() { return PodajKwota(4); }
    Currency PodajKwota5() { return PodajKwota(5); }
    Currency PodajKwota6() { return PodajKwota(6); }
    Currency PodajKwota7() { return PodajKwota(7); }
    Currency PodajKwota8() { return PodajKwota(8); }
    Currency PodajKwota9() { return PodajKwota(9); }
    Currency PodajKwota10() { return PodajKwota(10); }
    Currency PodajKwota11() { return PodajKwota(11); }
    Currency PodajKwota12() { return PodajKwota(12); }
    void UstawKwota1(Currency x) { UstawKwota(1, x); }
    void UstawKwota2(Currency x) { UstawKwota(2, x); }
    void UstawKwota3(Currency x) { UstawKwota(3, x); }
    void UstawKwota4(Currency x) { UstawKwota(4, x); }
    void UstawKwota5(Currency x) { UstawKwota(5, x); }
    void UstawKwota6(Currency x) { UstawKwota(6, x); }
    void UstawKwota7(Currency x) { UstawKwota(7, x); }
    void UstawKwota8(Currency x) { UstawKwota(8, x); }
    void UstawKwota9(Currency x) { UstawKwota(9, x); }
    void UstawKwota10(Currency x) { UstawKwota(10, x); }
    void UstawKwota11(Currency x) { UstawKwota(11, x); }
    void UstawKwota12(Currency x) { UstawKwota(12, x); }
    // Kwota10 read as an exchange rate: 4 decimals, not negative.
    Currency PodajKwota10JakoKurs();
    // Param1..Param6 by number.
    int PodajParam(int numer);
    void UstawParam(int numer, int wartosc);
    int PodajParam1() { return PodajParam(1); }
    int PodajParam5() { return PodajParam(5); }
    void UstawParam1(int w) { UstawParam(1, w); }
    void UstawParam2(int w) { UstawParam(2, w); }
    void UstawParam3(int w) { UstawParam(3, w); }
    void UstawParam4(int w) { UstawParam(4, w); }
    void UstawParam5(int w) { UstawParam(5, w); }
    void UstawParam6(int w) { UstawParam(6, w); }
    void UstawEksportFK(int wartosc);

    int PodajKasaId();
    void UstawKasaId(int id);
    int PodajKontrId();
    void UstawKontrId(int id);
    // A save writes back the payer that was loaded.
    int PodajPlatnikId();
    int PodajPoprzedniDokId();
    void UstawPoprzedniDokId(int id);
    int PodajKBId();
    void UstawKBId(int id);

    // --- Other operations ---
    // Whether the number comes from the user's text; importers set their number only then.
    bool CzyNumerGotowy() const { return FNumeryUzytkownika; }
    bool CzyRabatMozeBycUjemny();
    bool CzyNarzutZamiastRabatu();
    QString PodajTekst(int znaczenie);
    void UstawTekst(int znaczenie, const QString& tekst);
    // Text 119: 0 empty, 2 "0", else 1.
    int PodajStanTekstu119();
    // Contractor ids of the DokDodKth rows 1000..9999; none for a shop's copy without ids.
    TMacSetOfIntegers* PodajDodatkowychKontrahentow();
    TDmQORDokKursy* PodajKursy();
    TDmQORDokWaluty* PodajWaluty();
    TDmQORListaDokumentowRozliczanych* PodajDokumentyRozliczane();
    TDmQORListaDokumentowNastepnych* PodajDokumentyNastepne();
    // The lines, loaded on the first request.
    TDmQORPozycjeDok* PodajPozycje();
    TQORDodatkoweDaneDok* PodajDodatkoweDane();
    // The VAT breakdown, the payment-detail texts and the rules, made and loaded on first request.
    TDmQORRozbicieDok* PodajRozbicie();
    TDmQORSzczegFPlatDok* PodajSzczegolyFPlat();
    TDmQORRegulyDok* PodajReguly();
    // Writes those of the three that were made, inside the save's open transaction; `nowy` when the document
    // row was just inserted (nothing stored to delete).
    void ZapiszRozbicieIReguly(int dokId, bool nowy);
    void ZapiszSzczegolyPlatnosci(int dokId, bool nowy);
    // The receipt links of the document's extra data, made empty for this document on first request.
    TQORPozycjeParagonow* PodajPozycjeParagonow();

    // Number proposal of a new document, shown through the notification.
    void OdswiezProponowanyNumer();
    void UstawNrDokZPropozycji(const QString& numer);
    TZmianaNumeru PrzyZmianieNumeru;

    // --- Checks and preparation of a save ---
    // 2841 without author, 2842 without warehouse, 2945 inside the closed period; `poprzedniaData` is the
    // stored date of an update, zero for an insert.
    void SprawdzPrzedZapisem(TDateTime poprzedniaData);
    void UzupelnijDaty();
    TSkutkiZapisuDokumentu PodajSkutkiZapisu();
    void WypelnijNaglowek(TQORNaglowekNowegoDok& naglowek, bool dodawanie, int zapisanyPoprzedniDokId,
                          TDateTime zapisanaData);
    void ZapiszTeksty(int dokId, bool nowy);
    void ZapiszDodatkowychKontrahentow(int dokId, bool nowy);
    void UstawTekstGrupGTU();
    // Writes only the warehouse prices of the lines (with `zPozycjami`) and the warehouse totals of the row,
    // after the lots' FIFO prices were corrected; a change time below 0.1 stamps the server's time.
    void ZapiszWartosciMagazynowe(bool zPozycjami, TDateTime czasZmiany);
    QString PodajOpisDoRejestru();
    QString PodajUwageDoRejestru();

    // --- Register markings ---
    QString PodajOznaczeniaDokumentu();
    bool CzyPodmiotPowiazany();
    bool CzyFakturaLubParagonZNip();
    bool CzyWymagaGrupGTU();

    // --- Lookups and payments ---
    int PodajSklepMagazynu();
    Currency PodajZaplaconoLacznie();
    Currency PodajZaplaconoPodatekLacznie(bool odswiez);
    Currency PodajDoZaplatyPodatek();
    TDmQORDokument* PodajDokumentSklepu();

    // 0 normal; 1 and 2 for the lot FIFO correction; 9 for the group price or VAT change.
    int Tryb = 0;

    // Gives the new lots of the lines their numbers and expiry dates; stores the lot counter when it used it.
    void UzupelnijNowePartie();

    // --- Parked documents ---
    // Attached (not owned) by a caller before it loads a parked row, which then opens as a new document
    // filled from the row and these links.
    TQORDokWBufPowiazania* BuforPowiazan = nullptr;
    // Line links of the attached buffer; without one nothing is kept or found.
    bool DodajPowiazaniePozycji(int kolejnosc, int jakiePow, const QString& tekst, int id);
    bool PodajPowiazaniePozycji(int kolejnosc, int jakiePow, QString& tekst, int& id);
    int PodajPowiazaniaPozycji(int kolejnosc, int jakiePow, QStringList& teksty, QList<int>& idy);
    // The parked row a new document was opened from; -1 when none.
    int PodajZaparkowanyDokId() const { return FZaparkowanyDokId; }
    QString PodajZaparkowanyNrDok() const { return FZaparkowanyNrDok; }

private:
    enum TPole : int {
        pZmiana,
        pUzId,
        pMagId,
        pData,
        pKolejnyWDniu,
        pDataDod,
        pDataPom,
        pNrDok,
        pTypDok,
        pAktywny,
        pOpcja1,
        pOpcja8 = pOpcja1 + 7,
        pCenyZakBrutto,
        pCenySpBrutto,
        pFormaPlat,
        pTerminPlat,
        pPoziomCen,
        pRabatProc,
        pKwoty,
        pParam1 = pKwoty + 29,
        pParam6 = pParam1 + 5,
        pEksportFK,
        pKasaId,
        pKontrId,
        pPlatnikId,
        pPoprzedniDokId,
        pKBId,
        pSklepUzId,
        pSklepMagId,
        pSklepKasaId,
        pSklepKontrId,
        pSklepPlatnikId,
        pPoprzedniSklepId,
        pPoprzedniSklepDokId,
        pCentrEksportFK,
        pSklepKBId,
        pWskTypDok,
        LiczbaPol
    };
    // Amounts, in the order of pKwoty.
    enum TKwota : int {
        kNetto,
        kPodatek,
        kNettoUslugi,
        kPodatekUslugi,
        kNettoDet,
        kPodatekDet,
        kNettoDetUslugi,
        kPodatekDetUslugi,
        kNettoMag,
        kPodatekMag,
        kNettoMagUslugi,
        kPodatekMagUslugi,
        kRazem,
        kDoZaplaty,
        kZaplaconoWKasie,
        kZaplacono,
        kZaplaconoPodatek,
        kKwota1,
        kKwota12 = kKwota1 + 11
    };

    TMField& Pole(int pole) const { return *FPola[pole]; }
    TMField& PoleKwoty(int kwota) const { return *FPola[int(pKwoty) + kwota]; }
    int Id(int pole) const;
    void UstawId(int pole, int id);
    TDateTime Data(int pole) const;
    void UstawDatePola(int pole, TDateTime data);
    int Opcja(int numer) const;
    void UstawOpcje(int numer, int wartosc);
    int OpcjaWZakresie(int numer, int maks, int poza) const;
    Currency Kwota(int kwota) const;
    void UstawKwote(int kwota, Currency x);
    void OtworzTeksty();
    void ZwolnijCzesci();
    void OtworzZaparkowany(int id, int typ);
    bool CzyKontrahentPowiazanyWgPowiazan(int kontrId);
    // The stock, warehouse-price and purchase-price effects of the lines, before they are written.
    void OdswiezCenyZakupu(bool liczPozycjeRodzaju0, bool pomijajUjemne, bool aktualizujCeneEw,
                           bool centrala);
    // A part of the document made on first request and loaded: a shop's copy by its shop ids, a saved document
    // by its id, with `nowyTez` a new one's too (id -1).
    template <class T> T* Czesc(TModul<T>& czesc, bool nowyTez = false)
    {
        if (!czesc) {
            // Kept only once loaded: an empty part left by a failed read would be saved over the stored one.
            TModul<T> nowa = Utworz<T>(nullptr, Wykazy);
            if (CzyKopiaSklepu())
                nowa->WczytajKopieSklepu(IdSklepu, IdKopii);
            else if (nowyTez || !CzyNowy())
                nowa->Wczytaj(PodajId());
            czesc = std::move(nowa);
        }
        return czesc.get();
    }

    std::array<TMField*, LiczbaPol> FPola{};
    const std::unique_ptr<TKMQuery> QTeksty;

    int FKolejnyDoNadania = -1;
    int FZaparkowanyDokId = -1;
    QString FZaparkowanyNrDok;
    int FPrecyzjaKwot = 2;
    int FNarzutZamiastRabatu = -1;
    std::unique_ptr<TMacSetOfIntegers> FDodatkowiKontrahenci;
    bool FDodatkowiKontrahenciZbudowani = false;
    QString FNumerOczekujacy;
    bool FNumeryUzytkownika = true;
    TModul<TDmQORDokWaluty> FWaluty;
    TModul<TDmQORDokKursy> FKursy;
    TModul<TDmQORListaDokumentowRozliczanych> FRozliczane;
    TModul<TDmQORListaDokumentowNastepnych> FNastepne;
    TModul<TDmQORDokument> FDokumentSklepu;
    TModul<TDmQORPozycjeDok> FPozycje;
    TModul<TDmQORRozbicieDok> FRozbicie;
    TModul<TDmQORSzczegFPlatDok> FSzczegFPlat;
    TModul<TDmQORRegulyDok> FReguly;
    bool FDokumentSklepuSzukany = false;
    bool FZaplaconoPodatekPamietany = false;
    Currency FZaplaconoPodatek;
    std::unique_ptr<TQORDodatkoweDaneDok> FDodatkoweDane;
};

// Whether documents of the type update the goods' registered purchase price (parameter 112 given).
bool CzyTypAktualizujeCeneZakupu(int typ, int poziomCen, int typyDostawAktualizujacychCeneEw);
