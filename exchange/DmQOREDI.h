#pragma once

#include "exchange/LiniaEDI.h"
#include "exchange/QORDaneDodDokEDI.h"
#include "framework/DmQORWDBase.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TDmQORDokument;
class TDmQORWDWykazy;
class TPostep;
class TQORFormyPlatnosci;
class TDmQORListaKodowWazonych;
class TQORSterownik;
class TDmQORKontrahent;
class TWpisHarmonogramuEdi;
class TDmQORPozycjeDok;
class TQORPrtMag;
class QFile;

// One EDI converter of the module: its driver entry (not owned) and the parameters the module read for it.
struct TQORSterownikEDI {
    explicit TQORSterownikEDI(TQORSterownik* sterownik) : Sterownik(sterownik) {}
    TQORSterownik* Sterownik;
    TMConfig Parametry;
};

// What the goods of a line are when the line is added: read for the goods matched in the run.
struct TQORTowarEDI {
    // -1 for goods deleted since they were matched.
    int TowId = -1;
    int TypTowaru = 0;
    QString Nazwa;
    int Stawka = 0;
    Currency CenaKarty;
    // The warehouse price of the target warehouse for stock goods that have one, else the card's price.
    Currency Cena;
    Currency CenaDet, CenaHurt, CenaNoc, CenaDod;
    Currency Marza;
};

// One chosen line of the file, priced and converted, as the caller's add-line event receives it.
struct TQORPozycjaEDI {
    int IdxLinii = -1;
    QString Subsys;
    int Stawka = 0;
    bool JestIlosc = false;
    Currency Ilosc;
    Currency IleWZgrzewce;
    bool JestCena = false, CenaBrutto = false, CenaZWartosci = false;
    Currency Cena, Wartosc;
    bool JestCenaSp = false, CenaSpBrutto = false;
    Currency CenaSp;
    bool JestStanPocz = false;
    Currency StanPocz;
    int NrWyd = 0;
    QString Dodatek;
    bool JestCenaHurt = false, CenaHurtBrutto = false;
    Currency CenaHurt;
    bool JestCenaDod = false, CenaDodBrutto = false;
    Currency CenaDod;
    bool JestCenaNoc = false, CenaNocBrutto = false;
    Currency CenaNoc;
    QString NIPPoz;
    TDateTime DataDodatkowa, DataPomocnicza;
    bool JestCenaRetro = false;
    Currency CenaRetro;
    TDateTime DataPromOd, DataPromDo;
    QString ZnacznikBrastiun;
    QString Komentarz1;
    bool JestKomentarz1 = false;
    QString Komentarz2;
    bool JestKomentarz2 = false;
    QString GrupaGTU, Indeks2, KodCN;
};

// The header values of the file being read: texts by key (empty when absent), whole numbers by key (-1 when
// absent) and the flags and mode that the reader derives.
struct TNaglowekEDI {
    QHash<QString, QString> Teksty;
    QHash<QString, int> Liczby;
    bool BlokadyCenHZC = false;
    bool CzyNarzucacSklepyHZC = false;
    bool WystawcaToCentralaSieci = false;
    // 0 none, 1 central index first, 2 codes first, 3 central index only.
    int TrybIndeksuCentralnego = 0;

    QString Tekst(const QString& klucz) const { return Teksty.value(klucz); }
    int Liczba(const QString& klucz) const { return Liczby.value(klucz, -1); }
};

// How a run onto a document ended, beside its result.
enum class TKoniecImportuEDI { Nierozpoczety, WszystkieDodane, CzescDodana, Przerwany };

// The EDI exchange of documents: the module's converters and settings, reading an EDI file into goods lines,
// lot lines and header values, matching the lines with goods, checking the file against its target, handing
// the chosen lines to the caller and moving imported files aside. One module serves one exchange.
class TDmQOREDI : public TDmQORWDBase
{
public:
    // module, goods, line; the event raises to refuse the line.
    using TDodawanieLinii = std::function<void(TDmQOREDI&, const TQORTowarEDI&, const TQORPozycjaEDI&)>;
    using TPoImporcie = std::function<void(TDmQOREDI&, TMConfig&)>;

    TDmQOREDI(QObject* owner, TDmQORWDWykazy* wykazy);
    ~TDmQOREDI() override;

    // --- Converters and settings ---
    void WczytajUstawienia();
    void WczytajSterowniki();
    void UsunSterowniki();
    int PodajLiczbeSterownikow() const { return int(Sterowniki.size()); }
    TQORSterownikEDI& PodajSterownik(int indeks) const;
    int PodajIndeksSterownika() const;
    void UstawSterownik(int indeks);
    void UstawKatalogImpFTP(const QString& katalog);
    void UstawKatalogEkspFTP(const QString& katalog);
    void UstawTrybAutomatyczny(bool tryb) { TrybAutomatyczny = tryb; }
    TQORFormyPlatnosci* PodajFormyPlatnosci();

    // --- Value readers: false, the output untouched, for text they do not take ---
    bool CzytajPoziomCen(const QString& tekst, int& poziom) const;
    int CzytajFormePlatnosci(const QString& tekst);
    bool CzytajStawkeVat(const QString& tekst, int& stawka) const;
    bool CzytajIlosc(const QString& tekst, bool ujemna, Currency& ilosc) const;
    // A leading "n" or "N" for net, "b" or "B" for gross; the flag is stored even when the amount fails.
    bool CzytajCene(const QString& tekst, int miejsca, Currency& kwota, bool& brutto) const;
    bool CzytajDate(const QString& tekst, TDateTime& data) const;
    bool CzytajCzas(const QString& tekst, TDateTime& data) const;

    // --- Text format ---
    // The value of the first group of the name in a line, unchanged.
    static bool PodajWartoscPola(QString& wartosc, const QString& linia, const QString& nazwa);
    bool WczytajLiniePartii(const QString& wartosc);

    // --- File list and display ---
    void UtworzListePlikow(TPostep* postep);
    // Reads the list file at `PlikListy` into `DSLista` and sorts it.
    void WczytajListePlikow();
    void SortujListe();
    QString TekstDaty(const TPlikListyEDI& plik) const;
    QString TekstStawki(const TLiniaEDI& linia, bool pokaz) const;
    QString TekstKodow(const TLiniaEDI& linia) const;
    // `pole` one of the quantity fields of the line (Ilosc, IleWZgrzewce, StanPocz).
    QString TekstIlosci(const TLiniaEDI& linia, const std::optional<Currency> TLiniaEDI::* pole, bool pokaz) const;
    QString TekstCeny(const TLiniaEDI& linia, bool pokaz) const;
    QString TekstWartosci(const TLiniaEDI& linia, bool pokaz) const;
    // `pole` one of CenaSp, CenaHurt, CenaDod, CenaNoc.
    QString TekstCenySprzedazy(const TLiniaEDI& linia, const std::optional<Currency> TLiniaEDI::* pole,
                               bool pokaz) const;
    static bool CzyLiniaWZgrzewkach(const TLiniaEDI& linia);

    // --- Reading a file ---
    void WczytajPlikImportu(TPostep* postep);

    // --- Marks and shared checks ---
    void OznaczLinieTowarow(const TMacSetOfIntegers& towary);
    // The kind the read file's lines go in as, by which their price checks are chosen.
    int RodzajImportuLinii() const;
    void OznaczWyprzedaze(const TMacSetOfIntegers& towary, int rodzaj);
    void OznaczBlokadyCen(const TMacSetOfIntegers& towary, int rodzaj);
    bool CzyUkrycCenyZakupu();

    // --- Goods matching ---
    void WyszukajTowaryDlaLinii(TPostep* postep);
    void PrzygotujImportLinii(TPostep* postep);

    // --- Import onto a document ---
    struct TWynikImportu {
        TQORDaneDodDokEDI DaneDodatkowe;
        QString NazwaHZC;
        QString Podsumowanie;
        bool NarzucaSklepy = false;
        // A schedule document's price-locks switch.
        bool BlokadyCen = false;
        TDateTime Data4, Data3, Data2;
        bool Flaga = false;
        int NrWystawcyWSieciSklepow = -1;
        QString DokumentPowiazany;
        TDateTime Data;
        QString NrDok;
        int Rodzaj = 0;
        bool RodzajZnany = false;
        QString NIPWystawcy;
        QString Magazyn;
        TKoniecImportuEDI Koniec = TKoniecImportuEDI::Nierozpoczety;
    };
    bool ImportujNaDokument(QStringList* zaimportowane, bool pytacOPonowny, bool tylkoDopasuj,
                            const QString& sciezka, const TMacSetOfIntegers* sklepy, TWynikImportu& wynik,
                            int poziomCen, int idKontrahenta, TDmQORDokument* dokument, int& idMagazynu,
                            int rodzajCelu, TDodawanieLinii dodawanieLinii);
    bool ImportujZPliku(const QString& sciezka, const TMacSetOfIntegers* sklepy, bool filtrowacPoTypie,
                        int rodzajCelu, TWynikImportu& wynik);
    void UstawPlikiRobocze();
    void ImportujLinieNaDokument(TPostep& postep, bool& koniec);

    // --- Checks and removal ---
    bool SprawdzIImportujLinie(int rodzajCelu, QStringList* zaimportowane, QString& podsumowanie, int poziomCen,
                               int idKontrahenta, int idMagazynu, bool pytacOPonowny,
                               TDodawanieLinii dodawanieLinii);
    bool SprawdzIlosciUjemne();
    bool UsunZaimportowanePliki(const QStringList& pliki, bool poImporcie, bool cicho);

    // The folder of the working files: "EDI" in the user's application data, made owner-only; a folder that
    // cannot be made raises an error naming it.
    static QString KatalogRoboczy();

    // --- Export ---
    // 2856 without converters; unless only counting, 2855 when the current one is out of range.
    void SprawdzKonwertery(bool tylkoLiczba);
    // Exports the schedule entry pair (either may be absent) with the goods in the caller's order.
    void EksportujWpisHZC(TWpisHarmonogramuEdi* wpisCenZakupu, TWpisHarmonogramuEdi* wpisCenSprzedazy,
                          const QList<int>& towary);
    void AnalizujPrzedEksportem(TPostep& postep);
    void ZapiszPlikEksportu(TPostep& postep);
    void KonwertujPoEksporcie(TPostep& postep);
    void EksportujLinieWpisuHZC(int towId);
    // Exports the document with its lines, lots and VAT breakdown through the current converter.
    void EksportujDokument(TDmQORDokument* dokument);
    // What every goods line of a document export shares: the subsystem-codes switch and the costs split over
    // the lines with the net sum they are split by (all 0 when they are not split).
    struct TLinieDokumentuEdi {
        bool KodySubsys = false;
        Currency SumaNetto;
        Currency KosztyZagr;
        Currency KosztyKraj;
    };
    // Writes the current line; gives its VAT rate and its net value and VAT.
    int EksportujLinieDokumentu(Currency& netto, Currency& vat, int idxLinii, const TLinieDokumentuEdi& wspolne,
                                int rodzaj, TDmQORPozycjeDok& poz);
    void EksportujLiniePartii(int idxLinii, int idxPartii, TQORPrtMag* partia, Currency ilosc);
    void EksportujDaneKontrahenta(bool wystawca, int idKontrahenta);
    void EksportujDanePlatnika(int idKontrahenta);

    QString PlikExp;
    // What the save dialog holds: the target file, its folder and filter.
    QString NazwaPlikuDocelowego;
    QString KatalogPlikuDocelowego;
    QString FiltrPlikuDocelowego;
    bool SterownikOK = false;
    bool PokazacOknoZapisu = false;
    bool EksportDoKataloguEDI = false;
    TWpisHarmonogramuEdi* WpisCenZakupu = nullptr;
    TWpisHarmonogramuEdi* WpisCenSprzedazy = nullptr;
    QList<int> TowaryWpisu;

    // --- FTP fetch ---
    // False when the import must stop; `katalog` the contractor's folder when one was prepared.
    bool PobierzPlikiZFtp(TDmQORWDWykazy* wykazy, QString& katalog, int idKontrahenta);
    // Runs the fetch program and waits for it; true only when it fetched.
    // Without bezTls the server must take TLS before the password goes out.
    bool UruchomPobieranieFtp(const QString& serwer, int port, int czasOczekiwania,
                              const QString& katalogLokalny, const QString& katalogZdalny,
                              const QString& haslo, const QString& uzytkownik, bool pasywny,
                              bool bezTls = false);
    // The bounds of one fetch: the installation's EDI settings FtpMaksRozmiarPlikuMB, FtpMaksLiczbaPlikow and
    // FtpCzasCalkowityS, each kept within a sane range.
    struct TLimityFtp {
        qint64 MaksRozmiarPliku = qint64(100) * 1024 * 1024;
        int MaksLiczbaPlikow = 1000;
        int CzasCalkowityMs = 15 * 60 * 1000;
    };
    TLimityFtp LimityFtp;
    // The fetch program: beside the program's own executable, unless `SciezkaProgramuFtp` names another.
    QString ProgramPobieraniaFtp() const;
    QString SciezkaProgramuFtp;

    // --- Members ---
    std::vector<std::unique_ptr<TQORSterownikEDI>> Sterowniki;
    QString NazwaKonwertera;
    bool PokazacListe = false;
    int Usuwac = 0;
    QString KatalogImpFTP;
    QString KatalogEkspFTP;
    TQORSterownikEDI* BiezacySterownik = nullptr;
    TMConfig* ParametryBiezacegoSterownika = nullptr;
    QString KodWalutyKrajowej;
    bool TrybAutomatyczny = false;
    TQORDaneDodDokEDI DaneDodatkowe;
    TMacSetOfIntegers WybraneLinie;
    TPoImporcie PoImporcie;
    bool PrawoDanychOsob = false;
    bool RozliczeniePrasyWEDI = false;
    // Press data of the current line (supplement text, issue number) for an export; unset by default.
    std::function<void(TDmQORPozycjeDok&, QString&, int&)> PodajDanePrasy;

    // Working files and datasets.
    QString PlikImp;
    QString PlikListy;
    std::vector<TPlikListyEDI> DSLista;
    bool DSListaOtwarta = false;
    std::vector<TLiniaEDI> DSLinie;
    std::vector<TPartiaEDI> DSPartie;
    TMConfig CfgParametry;
    TNaglowekEDI Naglowek;
    bool CenyBrutto = false;
    bool WartosciBrutto = false;
    bool CenySpBrutto = true;

    // File list and its order.
    bool MoznaWskazacPlik = false;
    QString FiltrPliku;
    QString KatalogPoczatkowy;
    QString WybranyPlik;
    int KolumnaSortowania = 0;
    bool SortowanieMalejace = false;
    bool ListaOdWywolujacego = false;
    // The number the file list opens filtered by.
    QString NrDokDoWyszukania;
    // The lines come from the program's own import (the stock-taking collector or a spreadsheet).
    bool LinieZWlasnegoImportu = false;

    // Import onto a target.
    int IdMagazynu = -1;
    int RodzajCelu = 0;
    TDodawanieLinii DodawanieLinii;
    int LiczbaWciagnietych = 0;
    int PozycjaImportu = 0;
    bool CzySklep = false;
    bool RachunekMarzy = false;
    QString SciezkaImportu;
    bool TowarBezDostawcy = false;
    TDmQORDokument* Dokument = nullptr;
    TMacSetOfIntegers SklepyZnalezione;
    TMacSetOfIntegers SklepyNieznalezione;
    // Warehouse prices of the target warehouse by goods id.
    QHash<int, Currency> CenyMag;
    TKoniecImportuEDI KoniecImportu = TKoniecImportuEDI::Nierozpoczety;
    // Statements that read notes of clearance goods in the last marking; for the checks of batching.
    int LiczbaOdczytowNotatek = 0;

private:
    // What the import reads of a matched goods item, in one statement per batch of goods.
    struct TDaneTowaru {
        int TowId = -1;
        bool Aktywny = false;
        int TypTowaru = 0;
        QString Nazwa;
        int Stawka = 0;
        Currency CenaEw, CenaDet, CenaHurt, CenaNoc, CenaDod, Marza;
        int StatusZam = 0;
        bool BlokCenyZak = false;
        // The margin is stored as a markup.
        bool MarzaJakoNarzut = false;
    };
    // One header or field-group line of the export, CR LF after it.
    void ZapiszLinieEksportu(const QString& linia);
    // A header line; a value never ends the line early.
    void ZapiszNaglowek(const QString& klucz, const QString& wartosc);
    void EksportujBlokStrony(TDmQORKontrahent& k, const QString& strona, const QString& stronaMianownik,
                             bool pelne, bool centrala, int rodzajBanku);
    std::unique_ptr<QFile> FPlikExp;
    // What an export writes of a goods item, read once per item and write step.
    struct TTowarEksportu {
        QString Nazwa, Kod, Jm, Asortyment, Sww, PKWiU, KodCN, GrupaGTU;
        // The code of the collective package.
        QString KodZbiorczy;
        int Stawka = 0;
        Currency IleWZgrzewce, IleKgL;
        QList<std::pair<QString, Currency>> KodyDod;
    };
    QHash<int, TTowarEksportu> TowaryEksportu;
    const TTowarEksportu& DaneTowaruEksportu(int towId);
    // The subsystem code of goods with its pack code and pack quantity, from the goods' Subsys rows.
    struct TSubsysEksportu {
        QString Kod, KodZgrzewki;
        Currency IleWZgrzewce;
    };
    QHash<int, TSubsysEksportu> SubsysEksportu;
    const TSubsysEksportu& SubsysTowaruEksportu(int towId);
    // The tax id of the producer of a producer price-list line; empty where a person's data may not go out.
    QString NipProducentaPozycji(TDmQORPozycjeDok& poz);
    // Steps of an export from the lock to the conversion, the lock taken for the operation named.
    void WykonajEksport(const QString& operacja);
    void ZapiszDokumentEksportu(TPostep& postep);
    // 0 no lots, 1 the lines' plain lot lists, 2 the stock-taking end state, 3 the lines' lot settlements.
    int TrybPartiiEksportu();
    void ZapiszNaglowekDokumentu(int rodzaj);
    // The currency lines of a document in a foreign currency; the costs split over its lines into `wspolne`.
    void ZapiszWaluteDokumentu(TLinieDokumentuEdi& wspolne);
    void ZapiszKursEdi(const QString& przedrostek, int znaczenie, bool tylkoKodBezKursu);
    void ZapiszPartieDokumentu(TPostep& postep, int tryb);
    void DekodujLinie(TLiniaEDI& linia, TDmQORListaKodowWazonych& kody, bool kodySubsys);
    void UstawPozycje(const TLiniaEDI& linia, const TDaneTowaru& towar, TQORPozycjaEDI& pozycja) const;
    int UtworzTowarZLinii(const TLiniaEDI& linia, TDmQORListaKodowWazonych& kody);
    std::vector<TDaneTowaru> CzytajDaneTowarow(const std::vector<int>& idy) const;
    bool WykonajZPostepem(const std::function<void(TPostep&)>& operacja);
    void ZamknijLinie();
    int Parametr(int numer, int domyslna = 0) const;
    int NumerSklepu() const;
    QString KodWalutyBazowej();
};

// The shops of a text of shop numbers (digits separated by "-_=+.,/\|" or blanks): the ids found are added
// to `sklepy`, the numbers read that no shop has go to `nieznalezione`. True when any shop was found.
bool ZnajdzSklepyWgTekstu(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& sklepy, const QString& tekst,
                          TMacSetOfIntegers& nieznalezione);
// Whether a goods receipt of that number was imported already (kind 0 only).
bool CzyDokumentJuzZaimportowany(TDmQORWDWykazy* wykazy, int rodzajCelu, const QString& nrDok);
