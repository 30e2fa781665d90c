#pragma once

#include "app/engine/DbfCtrl.h"
#include "app/engine/OpcjeUruchomienia.h"
#include "app/engine/StanBuf.h"
#include "app/engine/StanRec.h"
#include "framework/DmQORWDBase.h"
#include "platform/korvel/Currency.h"
#include "platform/qordb/QORCzekanieNaZapis.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThread>
#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class TDmQORAsortyment;
class TPartiaZapisow;
class TDmQORArtykul;
class TDmQORElement;
class TDmQORGrupaAkcyzowa;
class TDmQORKategoria;
class TDmQORKontrahent;
class TDmQORListaAsortymentow;
class TDmQORListaElementow;
class TDmQORNazwySkrocone;
class TDmQORParametr;
class TMSqlPolaczenie;
class TDmQORTowar;
class TDmQORWDWykazy;
class TImportKontrahentow;
class TImportTowarow;
class TKMQuery;
class TMacSetOfIntegers;
struct TBuforSlownikow;
class TIndeksNazw;
class TMFile;
class TObslugaPracy;
class TQORBazaDanych;
struct TAdres;
struct TKarta;
struct TKodDod;
struct TSkladnikAkcyzy;

namespace PlikWlasny
{
class TLinia;
}

// The worker of one import or export run. It runs headless in its own thread:
// options come in through TOpcjeUruchomienia, questions, progress and log
// lines go out through TObslugaPracy, counters and the skipped-records file
// are its results. One worker serves one run.
class TQorAktual : public QThread, private TQORCzekanieNaZapis
{
    friend class TImportTowarow;
    friend class TImportKontrahentow;

public:
    enum TTrybPracy {
        ImportTowarow = 0,
        EksportTowarow = 1,
        ImportKontrahentow = 2,
        EksportKontrahentow = 3,
        ImportAsortymentow = 4,
        EksportAsortymentow = 5,
    };
    enum TRodzajPliku { PlikWlasny = 0, PlikZSeparatorem = 1, PlikStalejSzerokosci = 2, PlikDbf = 3 };
    static constexpr int StanPraca = 0;
    static constexpr int StanKoniec = 1;
    static constexpr int StanPrzerwij = 2;
    static constexpr int LiczbaSlotow = 116;
    static constexpr int RekordTowaru = 1;
    static constexpr int RekordKontrahenta = 2;
    static constexpr int DoKoncaPliku = 999999;
    static constexpr int MaksAdresow = 100;

    struct TLiczniki {
        int DodaneTowary = 0;
        int PoprawioneTowary = 0;
        int PominieteTowary = 0;
        // Goods stored, added or found, whose VAT rate was not taken from the file.
        int TowaryBezStawkiZPliku = 0;
        int DodaneAsortymenty = 0;
        int PoprawioneAsortymenty = 0;
        int DodaneArtykuly = 0;
        int DodaneJednostki = 0;
        int DodaneStawkiVat = 0;
        int DodaneKategorie = 0;
        int DodaneGrupyAkcyzowe = 0;
        int DodaneParametry = 0;
        int DodaneFormatyKodowWazonych = 0;
        int DodaniKontrahenci = 0;
        int PoprawieniKontrahenci = 0;
        int PominieciKontrahenci = 0;

        bool operator==(const TLiczniki&) const = default;
    };

    // baza and wykazy are the main window's connection and configuration
    // module (not owned; only the runs that reach the database need them).
    TQorAktual(TQORBazaDanych* baza, TDmQORWDWykazy* wykazy, TObslugaPracy& obsluga,
               const TOpcjeUruchomienia& opcje = {});
    ~TQorAktual() override;

    const TOpcjeUruchomienia& Opcje() const { return FOpcje; }
    // Called before each goods record of an import is saved, with the state
    // the field steps handed on; the tests look at it there.
    std::function<void(TImportTowarow&)> PrzedZapisemTowaru;
    // Called between two batches of an import, when the run holds no transaction: the tests let another
    // program's batch in there.
    std::function<void()> MiedzyPartiami;

    // Files of a run (main thread, before the start). False when the run
    // cannot go on; the reason has been shown (logged in batch mode).
    bool OtworzPlikImportuTowarow(int rodzajPliku);
    bool OtworzPlikImportuKontrahentow(int rodzajPliku);
    bool OtworzPodanyPlikImportu(int rodzajPliku, int rodzajRekordu, const QString& nazwa);
    bool OtworzPlikImportuAsortymentow();
    bool OtworzPlikEksportuTowarow();
    bool OtworzPlikEksportuKontrahentow();
    bool OtworzPlikEksportuAsortymentow();
    void ZamknijPliki();
    int PodajRodzajPliku() const { return FRodzajPliku; }
    QString PodajPlikPominietych() const;

    // Starts: each configures the run, starts the thread and returns once the
    // starter's TObslugaPracy::Czekaj has returned (the run is over).
    void UruchomImport(int rodzajRekordu, int rodzajPliku, const QString& separator,
                       const QStringList& mapaPol, bool trybWsadowy, const QStringList& opisyStawekVat);
    void UruchomEksport(int rodzajRekordu);
    void UruchomImportAsortymentow();
    void UruchomEksportAsortymentow();
    // The layout part of UruchomImport: slot count, slot map, separator, field
    // list and VAT descriptions, without starting anything.
    void UstawUkladImportu(int rodzajRekordu, const QString& separator, const QStringList& mapaPol,
                           bool trybWsadowy, const QStringList& opisyStawekVat);

    // Run state (0 running, 1 finished, 2 stop requested), from either thread.
    int PodajStan() const;
    void UstawStan(int stan);
    // The operator's stop: a running run's state becomes 2 in one step with the look at it, so that a run
    // ending at that moment stays finished (its window could never close again); false when it was not
    // running.
    bool ZadajPrzerwania();
    bool CzyPrzerwanoNaZyczenie() const { return FPrzerwanoNaZyczenie; }
    // The error that ended the run, empty when it ended well.
    const QString& PodajBladPracy() const { return FBladPracy; }
    // What the run has been waiting for for a while (another program writing in the database), from either
    // thread; empty while it does not wait.
    QString PodajOczekiwanie() const;
    const TLiczniki& PodajLiczniki() const { return FLiczniki; }

    // Progress and messages of the worker's thread.
    void DodajKomunikat(int nr, const QString& tekst, int wartosc, int stan);
    void PokazPostep(int pozycja);
    // The progress of an import at the record of this number in its input, and on long inputs a log line at
    // every tenth of the way that `ostatniProcent` has not passed yet. The window counts the records of the
    // run's range, as "Liczba rekordów do przetworzenia" does: the first of the range is 1.
    void PokazPostepRekordu(int numer, int& ostatniProcent);
    // The place in the run's range of the record of this number in the input: what the progress window and
    // the boxes that tell where a run stopped call the record.
    int NumerWZakresie(int numer) const { return numer - FOdRekordu + 1; }
    // The run stops after the current record, which was kept whole.
    void ZatrzymanoPoRekordzie() { ++FBiezacyRekord; }
    // What an import run holds beside the database at a record's beginning, for taking a batch again from
    // there (see TPartiaZapisow::Przebieg): the input's place, the skipped-records file's end, the counters,
    // the record the run is at and the look-ups' state that records add to.
    struct TStanPracy {
        qint64 PozycjaWejscia = 0;
        bool KoniecWejscia = false;
        qint64 PozycjaPominietych = -1;
        TLiczniki Liczniki;
        int BiezacyRekord = 0;
        QSet<std::pair<int, int>> StanyUstawione;
    };
    void ZapamietajStanPracy(TStanPracy& stan) const;
    void PrzywrocStanPracy(const TStanPracy& stan);
    // An import's place in its input: its record number, its answer to the field-count question, its progress.
    struct TMiejsceImportu {
        int& NrRekordu;
        bool& BezPytaniaOPola;
        int& OstatniProcent;
    };
    // The records of an import, batch after batch (see TPartiaZapisow::Przebieg): a batch taken again goes back
    // to this run's state and the import's place as they were at the batch's beginning, and `wiecej` keeps
    // (false) and puts back (true) what else the import holds. Each batch's beginning, its first record done
    // again too, calls `czytajPartie` first: `rekord` then takes one record while the run's range lasts.
    void PrzebiegImportu(TPartiaZapisow& partia, const TMiejsceImportu& miejsce,
                         const std::function<void()>& czytajPartie, const std::function<bool()>& rekord,
                         const std::function<void(bool)>& wiecej);
    // While a batch may still be taken again, its log lines wait: they go when it is kept, and are dropped
    // when it is taken again, which writes them anew.
    void WstrzymajDziennik();
    void WypuscDziennik(bool zapisz);
    // A message box (not in batch mode, not with flags -1) and a log line;
    // the answer, 0 when no box was shown.
    int PokazKomunikat(const QString& tekst, const QString& tytul, int flagi);
    void SprawdzPrzerwanie();
    // Records of the input; a text input is left at the first record of the range.
    int PoliczRekordy();

    // Record reader. The input is decoded from its code page as it is read,
    // so every text below is already the program's text.
    int RozbijLinieNaPola(const QString& linia);
    // The next record of a delimited, fixed-width or dBase input as one
    // own-format line; empty when there is no record at this place (an empty
    // or comment line, a deleted dBase record, the end of the input: see
    // CzyKoniecWejscia), after which a loop goes on with the next record
    // number. nrRekordu counts dBase records from 0.
    QString WczytajRekord(int nrRekordu);
    // The next line of a text input; false at its end.
    bool WczytajLinie(QString& linia);
    // Whether the input has no further record: every record loop ends here,
    // whatever its counters say.
    bool CzyKoniecWejscia() const { return FKoniecWejscia; }
    const QString& PodajPole(int kod) const { return FPola[size_t(kod)]; }
    int PodajLicznikPol() const { return FLicznikPol; }
    void UstawLicznikPol(int licznik) { FLicznikPol = licznik; }
    int PodajNajwyzszyKodPola() const { return FNajwyzszyKodPola; }
    const std::vector<int>& PodajMapePol() const { return FMapaPol; }
    // Faults of single fields of the current record (an unknown VAT
    // description, a number that is no number), to be reported with it; the
    // reader empties the list at every record.
    const QStringList& PodajBledyPol() const { return FBledyPol; }
    // The current record's VAT description that no entry of the list names (its slot is then empty); empty
    // when the record named none or a known one.
    const QString& PodajNieznanyOpisStawki() const { return FNieznanyOpisStawki; }

    // Field converters: each takes the next TAB-separated field off the front of what is left of an
    // own-format line, a view that moves along the line.
    void PominPole(QStringView& linia);
    QString PobierzPoleTekstowe(QStringView& linia);
    // The field PobierzPoleTekstowe would take, counted as it counts, as a view of the line for a reader that
    // makes a number of it without a text of its own; ZdejmijPole takes it off the line (`tab` as given here)
    // once the view is read.
    QStringView PodejrzyjPole(QStringView linia, qsizetype& tab);
    static void ZdejmijPole(QStringView& linia, qsizetype tab);
    // Empty field: the default (integers) or 0 (numbers). A field that is no
    // number gives nothing and is noted in PodajBledyPol, so that the caller
    // keeps the stored value.
    std::optional<int> PobierzPoleCalkowite(QStringView& linia, int domyslna);
    std::optional<Currency> PobierzPoleLiczbowe(QStringView& linia);
    // A point or a comma serves as the decimal separator, whatever the locale;
    // empty gives 0, a text that is no number nothing.
    static std::optional<Currency> PodajLiczbeZTekstu(QStringView tekst);

    // Composite fields: "(" values joined by "|" ")" joined by ",".
    static int PoliczElementyPola(const QString& pole);
    static int RozbierzSkladnikiAkcyzy(const QString& pole, std::vector<TSkladnikAkcyzy>& pozycje,
                                       int oczekiwane);
    // The short names come trimmed; cutting them to the till's length is the
    // goods import's, which holds the short-name module.
    static int RozbierzKodyDodatkowe(const QString& pole, std::vector<TKodDod>& pozycje, int oczekiwane);
    static int RozbierzAdresy(const QString& pole, std::vector<TAdres>& pozycje);
    static int RozbierzKarty(const QString& pole, std::vector<TKarta>& pozycje, int oczekiwane);
    // Whether the dBase input has every field the field list names; shows
    // "W importowanym pliku brak pola: " with the first missing one.
    bool SprawdzPolaPlikuDbf();

    // Skipped records of the worker's thread; the result is always 0.
    int ZapiszPominietyTowar(const QString& powod, bool licz);
    int ZapiszPominietegoKontrahenta(const QString& powod, bool licz);
    // A file's text held to the length its column or notes row keeps. A longer text is cut there, and the
    // cut noted beside the current goods item or contractor (not counted), so that every engine stores the
    // same and none refuses the record.
    QString PrzytnijTekst(const QString& tekst, int dlugosc, int rodzajRekordu, int pole);
    // The same to the length the database's column keeps (its VARCHAR(n), read from the schema): the one
    // rule for every text an import stores in a column of its own.
    QString PrzytnijDoKolumny(const QString& tekst, const QString& tabela, const QString& kolumna,
                              int rodzajRekordu, int pole);
    // A text that its record keeps trimmed, cut (without a note) only where it is longer than the length
    // without the blanks around it; a text that fits is given as it is.
    static QString DoDlugosci(const QString& tekst, int dlugosc);
    // A note beside the current goods item or contractor (not counted) on one of its fields, in the form the
    // field converters use: "Pole 032 „Forma płatności dost.”: " and the text. For a value a field does not
    // take where no other text is given: what is stored stays, and the note names the field and the value.
    void NotujPole(int rodzajRekordu, int pole, const QString& opis);
    // The same of a value the field does not take, with no other text to give: "wartości „…” nie przyjęto".
    void NotujNiePrzyjete(int rodzajRekordu, int pole, const QString& wartosc);
    // A number field's text as both imports take it: empty gives the default (integers) or 0 (numbers). A
    // text that is no such number, or a number beyond what a column keeps, is noted with the field and the
    // text and gives nothing when `wartoscPustego` is false, so that the record keeps what it holds and the
    // run goes on; otherwise (a new record) what an empty field gives. `opisBledu` words the integer's note,
    // "%1" the text.
    std::optional<Currency> LiczbaPola(int rodzajRekordu, int pole, QStringView tekst, bool wartoscPustego);
    std::optional<int> CalkowitaPola(int rodzajRekordu, int pole, QStringView tekst, int domyslna,
                                     bool wartoscPustego, const QString& opisBledu = {});
    // The current record's texts the reader changed or found odd as it read them (a NUL byte dropped, bytes
    // that are no UTF-8 read as U+FFFD, bytes an 8-bit code page leaves unassigned), noted as a cut is once
    // the import has named the record.
    void ZapiszZmianyZnakow(int rodzajRekordu);
    void UstawBiezacyTowar(const QString& kod, const QString& nazwa);
    void UstawBiezacegoKontrahenta(const QString& nip, const QString& nazwa);

    // --- Look-up and field helpers of the imports ---
    // Keeps the decimal digits and the capital letter O, in their order.
    static void ZostawCyfry(QString& tekst);
    // How many characters ZostawCyfry keeps of the text.
    static qsizetype IleCyfr(QStringView tekst);
    // The NIP buffer and the addresses of contractors without a NIP, empty: the look-ups read what they need
    // of the database's contractors in the transaction that decides on it (see FBuforNIP).
    void PrzygotujBuforNIP();
    // The contractors of the NIPs a batch names (as written or reduced by ZostawCyfry), each read once in the
    // batch's transaction: its look-ups then need no statement of their own. `pozniej`: read with the
    // connection's next exchange (reads kept together), before any look-up of a NIP.
    void CzytajKontrahentowPoNIP(const QStringList& nipy, bool pozniej = false);
    // The contractor of a NIP as written: the digits ZostawCyfry keeps, and the country's letters as
    // TQORPorownanieNIP tells them apart; -1 when none. A NIP reduced already finds the first of any letters.
    int ZnajdzKontrahentaPoNIP(const QString& nip);
    // The most characters a NIP looked up may have to find a contractor on this engine (0: any).
    int LimitNIP() const;
    // Whether a contractor without a NIP has this one-line address.
    bool CzyJestAdresBezNIP(const QString& adres);
    // A contractor added by the run, so that later records find it, by his NIP as stored.
    void DodajDoBuforaNIP(const QString& nip, int kontrId);
    void DodajAdresBezNIP(const QString& adres);
    // The goods of exactly this name (letter case included); -1 when none.
    int ZnajdzTowarPoNazwie(const QString& nazwa);
    // What that look-up gives each of the names, read by one statement for a batch whose new goods items will
    // ask them (TMSqlOdczytZawczasu): a name the batch's own goods item takes before a later record asks it
    // is asked again, its kept answer stale by that insert.
    void CzytajNazwyZawczasu(const QStringList& nazwy);
    // A goods item the open transaction has just added under a name the look-up found no goods item of: its
    // answer for the name is that goods item's row, kept as the read buffer's answer, so that a later record
    // of the batch of the same name finds it without asking the database.
    void ZachowajNazweDodanego(const QString& nazwa, int towId);
    // Whether each of the names the batch's new goods items took as free is still held by one goods item
    // alone, where other sessions' commits show inside the transaction (another program may have added one
    // since the batch read them ahead); one read.
    bool CzyNazwyDodanychWolne(const QStringList& nazwy);
    // The loyalty account of a card code; -1 when none.
    int ZnajdzKontoPoKodzieKarty(const QString& kod);
    // Field readers that note in `zmiana` a value that differs from the
    // current one of an existing record; a field the run does not take is
    // dropped and gives an empty text or 0.
    QString PobierzPoleTekstoweZeZmiana(QStringView& linia, const QString& biezaca, int slot, bool nowy,
                                        int& zmiana);
    int PobierzPoleCalkowiteZeZmiana(QStringView& linia, int biezaca, int slot, bool nowy, int& zmiana,
                                     int domyslna);
    Currency PobierzPoleLiczboweZeZmiana(QStringView& linia, int slot, int& zmiana, bool nowy,
                                         Currency biezaca);
    // A shop's database keeps the locked fields of an existing record.
    bool CzyMoznaZmienicPole(TDmQORElement& element, int pole, const TMacSetOfIntegers& zablokowane);
    // The address from slots 3 to 11; the record's one-line address.
    QString UstawAdresKontrahenta(TDmQORKontrahent& kontrahent);
    // Field 045 "(Osoba_1|...|Osoba_n)": replaces the contact persons, each
    // name held to what the persons table keeps; a malformed field is
    // reported and changes nothing. True when the persons are others now.
    bool UstawOsobyUprawnione(TDmQORKontrahent& kontrahent, const QString& pole);

    // --- Dictionary look-ups of the imports (QorAktual_Slowniki.cpp) ---
    // Each gives the id of the first entry of the dictionary's list whose
    // name equals the given one without regard to letter case, adds a missing
    // one when the run's option allows it, else reports it (uncounted) and
    // gives -1.
    int ZnajdzAsortyment(const QString& nazwa, int biezacyId);
    int ZnajdzArtykul(const QString& nazwa, int biezacyId);
    static void UjednolicJednostke(QString& nazwa);
    int ZnajdzJednostke(const QString& nazwa, int biezacyId);
    int ZnajdzKategorie(const QString& nazwa, int biezacyId);
    int ZnajdzGrupeAkcyzowa(const QString& nazwa, const QString& kod);
    // Why the database refused the entry the last look-up above would have added (the server's message),
    // or empty: a look-up that gives -1 after a refusal says so through it.
    const QString& PodajOdmoweSlownika() const { return FOdmowaSlownika; }
    int ZnajdzMagazyn(const QString& nazwa, int biezacyId);
    // The warehouse list, with "Magazyn nr 1" added when the database has none (the imports' preparation).
    void PrzygotujMagazyny();
    int ZnajdzKraj(const QString& nazwa, int biezacyId);
    // True when the rate is missing and was not added.
    bool SprawdzStawkeVat(qint16 stawka);
    // A weighed code template ("21" + constant digits + "?"s).
    bool SprawdzKodWazony(const QString& kod);
    // The file's parameter of a category: name, whether it is a range, its
    // listed values (in file order) or its bounds.
    struct TParametrPliku {
        QString Nazwa;
        bool Zakres = false;
        QStringList Wartosci;
        int WartMin = 0;
        int WartMax = 0;
    };
    int ZnajdzParametr(const TParametrPliku& parametr);
    // Whether ZnajdzParametr would answer the parameter from what it keeps, reading and writing nothing: the
    // id it would give then.
    std::optional<int> ParametrZapisany(const TParametrPliku& parametr);
    // The number a listed value of a stored parameter has, by its text; -1
    // when none (after ZnajdzParametr every value of the file has one).
    int PodajNumerWartosci(int parId, const QString& tekst);
    // The number of a stored parameter's first listed value; 0 for none.
    int PodajPierwszaWartosc(int parId);

    // --- Goods change check (QorAktual_RoznicaTowaru.cpp) ---
    // Whether the goods after the import's changes differs from the goods as
    // loaded in a value the check compares; names, short names, indexes,
    // descriptions and extra codes without regard to letter case.
    bool CzyTowarSieRozni(TDmQORTowar& nowy, TDmQORTowar& stary);

    // --- Goods write steps (QorAktual_ZapisTowaru.cpp) ---
    // True when the goods was saved. `poZapisie` writes the rows the new goods item's id makes possible (its
    // stock, its losses) behind the same savepoint: one of them refused leaves nothing of the record.
    bool DodajTowar(TDmQORTowar& towar, const std::function<void()>& poZapisie = {});
    bool AktualizujTowar(TDmQORTowar& towar);
    bool ZapiszAsortyment(TDmQORAsortyment& asortyment);
    bool ZapiszArtykul(TDmQORArtykul& artykul);
    bool ZapiszKategorie(TDmQORKategoria& kategoria);
    bool ZapiszGrupeAkcyzowa(TDmQORGrupaAkcyzowa& grupa);
    // The goods of the goods item's article share its article fields as the run's "Artykuły" choice says:
    // each of them (the goods item's own row too) takes the goods item's and is saved, or the goods item
    // takes those of the first other active one and its caller saves it. False when there was nothing to
    // share (no article, the choice "Nie rób nic", the article's only goods item): the goods item and its
    // stored rows are then as they were.
    bool KopiujPolaArtykulu(TDmQORTowar& towar);
    // 0 with the next numbered variant of the base in `wynik`; -1 when the
    // numbers are used up. The counter starts at 1 for each goods record.
    int UnikalnaNazwaSkrocona(QString& wynik, const QString& baza, int& licznik);
    // Short names: the lengths of the short-name settings (0: no bound) and
    // the name a text gives. With the goods record's short-name module the
    // lengths are its settings and a text is normalised to its rules; the
    // module must outlive its use here.
    void UstawDlugosciSkrotu(int minimum, int maksimum);
    void UstawDlugosciSkrotu(TDmQORNazwySkrocone& nazwy);
    QString UtworzSkrot(const QString& tekst) const;
    // Opens an edit window in the main thread and waits for it.
    bool EdytujWGlownymWatku(TDmQORElement& element);
    // Whether a failed save may ask for the record's edit window: a run with an operator whose side has one.
    // Without it the save is not asked about again: the record goes, with the reason.
    bool CzyMoznaPoprawic(const TDmQORElement& element) const;
    // The text of an error, as the operator is shown it.
    static QString OpisBledu(const std::exception& blad);
    // The cause of a refused save for a skipped record's line: the error's first line, without the statement
    // that the data layer gives after it.
    static QString PrzyczynaBledu(const std::exception& blad);

    // --- Engine SQL steps (QorAktual_KrokiSql.cpp) ---
    bool UstawStanMagazynowy(int towId, int magId, Currency stan);
    // The levels (warehouse, level) of one record in their order, as UstawStanMagazynowy sets each: whether
    // any changed.
    bool UstawStanyMagazynowe(int towId, const QList<std::pair<int, Currency>>& stany);
    // One level of one warehouse of a goods item the batch has just added, whose caller needs no answer:
    // written without being read first, only where it differs, with the batch's other writes.
    void UstawStanMinMax(int towId, int magId, bool maks, Currency wartosc);
    // The levels a record gives one warehouse of a stored goods item, each written where it differs from the
    // stored one, both compared after one read of the row and both changed in one write: whether any changed.
    bool UstawStanyMinMax(int towId, int magId, std::optional<Currency> minimum,
                          std::optional<Currency> maksimum);
    // Both levels of one warehouse of a goods item the batch has just added, in one write (see
    // UstawStanMinMax): two writes of one row cost the server two new versions of it and of its indexes'
    // entries.
    void UstawStanyMinMaxNowego(int towId, int magId, Currency minimum, Currency maksimum);
    // 0 not found, 1 by its main code, 2 by an extra code.
    int ZnajdzTowarPoKodzie(const QString& kod, int& towId, QString& kodGlowny);
    // ZnajdzTowarPoKodzie's answers for a batch's codes, read by one statement (TMSqlOdczytZawczasu).
    void CzytajTowaryZawczasu(const QVariantList& kody);
    // The next lines of an own-format input, as WczytajLinie will give them, left to be read: a batch's
    // records are looked at before the first of them is applied.
    QStringList PodejrzyjLinie(int ile);
    // The records of the next `ile` places of the input (lines; dBase records from nrRekordu, as the record
    // loop numbers them) as own-format lines, the way WczytajLinie or WczytajRekord will give them; a place
    // of no record (a blank or comment line, a deleted dBase record) gives none. The reader is left as it
    // was: its place in the input, the end seen or not, the current record's fields, counters and notes.
    QStringList PodejrzyjRekordy(int ile, int nrRekordu);
    bool CzyTowarWyslanyNaKase(int towId);
    // Whether goods may be deactivated: 0 yes, 1 central goods in a shop's
    // database, 2 stock or a blocked quantity in a warehouse (not for a
    // service), 3 the check failed. Never raises.
    int SprawdzCzyMoznaUsunacTowar(int towId);
    void ZapiszNotatkeTowaru(int towId, const QString& tekst, int pozycja);
    QString PodajNotatkeTowaru(int towId, int pozycja);
    // Link kind 1 supplier, 2 recipient.
    QString PodajNIPPlatnika(int kontrId, int rodzaj);
    QStringList PodajNIPyKontrahentowPlatnika(int platnikId, QChar litera);
    // The contractor's payer links, as a recipient ('O') and as a supplier ('D'): each the payer's id (-1
    // where the link names none), none where he has no link of the kind.
    struct TPlatnicy {
        std::optional<int> Odbiorcy, Dostawcy;
    };
    TPlatnicy PodajPlatnikow(int kontrId);
    // The payer links PodajPlatnikow looks up, read ahead for a batch's stored contractors; and the links of
    // those contractors as payers (PodajKontrahentowPlatnika).
    void CzytajPlatnikowZawczasu(const QVariantList& idy);
    void CzytajKontrahentowPlatnikowZawczasu(const QVariantList& platnicy);
    void PodajKontrahentowPlatnika(TMacSetOfIntegers& kontrahenci, int platnikId, QChar litera);
    void DodajPowiazaniePlatnika(int kontrId, int platnikId, QChar litera);
    void UsunPowiazaniePlatnika(QChar litera, int platnikId, int kontrId);
    // True when an account holds a card of the code and became the new account's parent.
    bool PowiazKontoLojalnosciowe(const QString& kodKarty, int noweKontoId);
    // The same for a parent account found already (`stareKontoId`, none when not above 0).
    bool PowiazZKontemMatka(int stareKontoId, int noweKontoId);
    bool CzyIstniejeTypOsoby(int typOsId);

    // --- Contractor export (QorAktual_EksportKontrahentow.cpp) ---
    // The export's choice of a contractor with that many card accounts.
    bool CzyWybranyKontrahent(TDmQORKontrahent& kontrahent, int kontaLoj);
    // The 115 fields of the contractor's line; countries and warehouses by id, the card accounts' field
    // (043) and the registration numbers' field (044) as the run read them for every contractor at once.
    QStringList PolaKontrahenta(TDmQORKontrahent& kontrahent, const QHash<int, QString>& kraje,
                                const QHash<int, QString>& magazyny, const QString& kontaLoj,
                                const QString& numeryRej);

    // --- Goods export (QorAktual_EksportTowarow.cpp) ---
    static const QStringList& NaglowkiTowarow();

    // --- Assortment import and export (QorAktual_Asortymenty.cpp) ---
    int ZnajdzAsortymentPoNazwie(const QString& nazwa);
    void EksportujPodrzedneAsortymenty(const QString& prefiks, const QString& nazwaRodzica, int idRodzica);

protected:
    void run() override;
    // The run's body: dispatch on the run mode; every error ends here, is
    // logged and shown, and the state becomes 1.
    void Execute();

private:
    static const QString& TekstTowaruPoKodzie();
    static void UstawKluczTowaruPoKodzie(TMSqlPolaczenie& polaczenie);
    QString KatalogProgramu() const;
    QString WybierzPlikDialogiem(bool doZapisu, const QString& filtr, const QString& nazwa);
    bool WybierzIstniejacyPlik(const QString& filtr, QString& nazwa);
    bool OtworzPlikImportu(int rodzajPliku, QString& nazwa, bool towary);
    bool OtworzWejscie(bool dbf, const QString& nazwa, const QString& bladOtwarcia);
    bool UtworzPlikPominietych(bool towary, const QString& nazwaWejscia);
    bool OtworzPlikEksportu(QString& nazwa);
    // True, after the message, for a file of the open database, which no run may open.
    bool OdmowaPlikuBazy(const QString& nazwa);
    // "POMINIETE.TXT" of the assortment import in the program's folder,
    // emptied; without it the import goes on unreported.
    void UtworzRaportAsortymentow();
    void UtworzZapytanie();
    bool CzytajSurowaLinie(QByteArray& linia);
    // The input's place as its reader sees it: a line read ahead and not yet taken is still to come, though
    // the file itself stands past it.
    qint64 PozycjaWejscia() const;
    // The record number `nrRekordu` stands at and the input's place the next record is read from (a dBase
    // record is read by its number alone).
    std::pair<int, qint64> MiejsceWejscia(int nrRekordu) const
    {
        return {nrRekordu, FPlikWej ? PozycjaWejscia() : -1};
    }
    // Moves the reader; a place where a line read ahead begins keeps those lines, any other forgets them.
    void UstawPozycjeWejscia(qint64 pozycja);
    void ZapomnijLinieZawczasu();
    void Uruchom(int tryb, const QString& tytul);
    bool CzyWTleGlownym() const;
    void WyslijKomunikat(int nr, const QString& tekst, int wartosc, int stan);
    // The position given, or without one the position held back, at once.
    void WyslijPozycje(std::optional<int> pozycja);
    void WGlownymWatku(std::function<void()> krok, Qt::ConnectionType rodzaj);
    void PokazWOknie(int nr, const QString& tekst, int wartosc, int stan);
    void Dziennik(const QString& tekst);

    bool WczytajRekordZSeparatorem();
    bool WczytajRekordStalejSzerokosci();
    bool WczytajRekordTekstowy(bool staleSzerokosci);
    bool WczytajRekordDBF(int nrRekordu);
    // The next column off the front of what is left of the record's line, a view that moves along it.
    QString PobierzPoleZSeparatorem(QStringView& linia);
    QString PobierzPoleOSzerokosci(QStringView& linia, int szerokosc);
    void ZapiszWartosc(int kod, const QString& wartosc);
    void MapujStawkeVat();
    QString ZdejmijKwalifikator(const QString& wartosc) const;
    void UstalPolaDbf();
    int WymaganyNumer(int numer, size_t wpis) const;
    void NotujBladPola(int kod, const QString& opis);
    // Drops the NUL characters of a field's text that held any and keeps, for the record's notes, what the
    // reading changed or found outside the file's code page.
    void SprawdzZnakiPola(int kod, QString& tekst, bool nul, bool bledneUtf8, bool bajtySpozaStrony);
    // Notes the current record's goods item or contractor.
    void ZapiszUwage(int rodzajRekordu, const QString& powod);
    int ZapiszPominiety(const QString& klucz, const QString& nazwa, const QString& powod, bool licz,
                        int& licznik);

    // Steps of the runs.
    void WykonajImportTowarow();
    void WykonajEksportTowarow();
    void WykonajImportKontrahentow();
    void WykonajEksportKontrahentow();
    void WykonajImportAsortymentow();
    void WykonajEksportAsortymentow();
    void PolaczZBaza();
    void KrokPolaczenia();
    void KrokBuforaTowarow();
    void KrokBuforaNIP(int liczbaKontrahentow);
    void KrokWstepnegoPrzegladania(const QString& etykietaLiczby, bool zakresRekordow);
    void KrokZamykania(bool import, bool zakonczKrok);
    // A run that did not reach its end says so before its counters: stopped by the operator or by an error.
    void ZglosPrzerwanie(bool zPowoduBledu);
    // The operator's Abort at a record's question ends the records there as their end would: the record,
    // by the number the question gave it, is where the run stopped.
    void PrzerwijNaRekordzie(int numer);
    // Where an import stopped, in the operator's words: the record by its place in the range, as the progress
    // window counts it, and by the key the file gives it (the goods code; the contractor's NIP, else his
    // name), and that it and the rest of the file were not read. Before the first record, that the file was
    // not read; after the last, that all of it was.
    QString MiejscePrzerwania(int numer) const;
    // The box at an import's end: done, or stopped by the operator's Abort and where.
    void PokazKoniecImportu();
    void Podsumowanie(const std::vector<std::pair<QString, int>>& pary);
    void PodsumowanieTowarow(bool poBledzie);
    void PodsumowanieKontrahentow();
    // The run's error path; `gdzie` when the error's text does not say itself where a stopped import stopped.
    void ObsluzBladPracy(const QString& blad, bool gdzie = true);
    // What the operator reads when the database stayed locked by another program past every wait.
    QString KomunikatZajetejBazy(bool przerwane) const;
    // The run's thread waits for another program's write lock: the progress window is told, and "Przerwij"
    // asks its question at once.
    bool Czekam(const QString& baza, int uplynaloMs, int limitMs) override;
    void Koniec() override;

    // Operations that the goods, contractor and assortment imports and
    // exports provide (QorAktual_Operacje.cpp).
    bool CzyJestBuforNIP() const;
    // The contractor list of the kind, and its number of rows; an import, which shows only that number,
    // asks for it `tylkoLiczba` and has no rows read.
    int ZaladujListeKontrahentow(int filtrRodzaju, bool tylkoLiczba = false);
    void ZbudujBuforNIP();
    int ZaladujListeTowarow(int filtrTowarow);
    int ZaladujListeAsortymentow(bool sortujPoNazwie);
    void ImportujTowary();
    void EksportujTowary();
    void ImportujKontrahentow();
    void EksportujKontrahentow();
    void ImportujAsortymenty();
    void EksportujAsortymenty();

    TQORBazaDanych* FBazaDanych;
    TDmQORWDWykazy* FWykazy;
    TObslugaPracy& FObsluga;
    TOpcjeUruchomienia FOpcje;

    // Run control; FStan only under FSekcja.
    mutable QMutex FSekcja;
    std::optional<QStringList> FDziennikWstrzymany;
    int FStan = StanKoniec;
    int FTrybPracy = ImportTowarow;
    bool FTrybWsadowy = false;
    bool FPrzerwanoNaZyczenie = false;
    bool FPrzerwanePrzezOperatora = false;
    // The record at whose question the operator's Abort ended the records.
    int FRekordPrzerwania = 0;
    bool FWSciezceBledu = false;
    QString FBladPracy;
    // Under FSekcja: what the run waits for, and the whole seconds it says.
    QString FOczekiwanie;
    int FSekundyOczekiwania = -1;

    // While a contractor export runs: the contractors with any payer link, read once, so that the others
    // need no look-up.
    std::optional<QSet<int>> FZPlatnikiem;
    QSet<int> WczytajKontrahentowZPlatnikiem();

    // Position updates are sent as the latest value: one in flight at a time, at most one in
    // OdstepPozycji, dropped when a newer line has been sent since. Waking the window's thread once per
    // record cost a run about a tenth of its time; a position held back goes out before the next line.
    static constexpr int OdstepPozycji = 40;
    QMutex FSekcjaPozycji;
    int FPozycja = 0;
    int FPokolenie = 0;
    bool FPozycjaWDrodze = false;
    bool FPozycjaWstrzymana = false;
    // The one in flight is the kind a newer line drops, so the line must carry the latest ahead of itself; a
    // position already carried ahead of a line arrives as it is and belongs to that line's step alone.
    bool FPozycjaDoPorzucenia = false;
    QElapsedTimer FOdWyslaniaPozycji;

    // Files.
    std::unique_ptr<TMFile> FPlikWej;
    std::unique_ptr<TMFile> FPlikWyj;
    std::unique_ptr<TMFile> FPlikPominietych;
    DbfCtrl FDbf;
    QString FSciezkaPominietych;
    int FRodzajPliku = PlikWlasny;
    bool FKoniecWejscia = false;
    // The lines of an own-format input that the look-ahead read, in the order of the file, each with the
    // places it begins and ends at, its bytes and their text: the record loop takes them from here instead of
    // reading and decoding them once more. Those taken stay until the next look-ahead, so a batch rolled back
    // to its first line reads them again from here. The bytes are kept only for a line whose characters are
    // to be checked (see WczytajLinie): the text tells all of the others, and a long line's bytes would stay
    // beside it for the whole batch.
    struct TLiniaZawczasu {
        qint64 Poczatek = 0;
        qint64 Koniec = 0;
        QByteArray Surowa;
        QString Tekst;
        bool ZnakiDoSprawdzenia = true;
    };
    std::vector<TLiniaZawczasu> FLinieZawczasu;
    size_t FNastepnaZawczasu = 0;

    // Layout of the input.
    int FLiczbaPol = 0;
    std::array<QString, LiczbaSlotow> FPola;
    std::vector<int> FMapaPol;
    int FNajwyzszyKodPola = -1;
    QStringList FMapaPolPliku;
    // The field list's entries, read once when the layout is set rather than
    // again at every record. A number is -1 where the entry has none: the
    // first record that needs it reports the entry.
    struct TKolumna {
        int Kod = -1;
        int Szerokosc = -1;
        QString NazwaPolaDbf;
        int IndeksPolaDbf = -1;
    };
    std::vector<TKolumna> FKolumny;
    QStringList FOpisyStawekVat;
    QString FSeparator;
    QChar FKwalifikator;
    int FLicznikPol = 0;
    // The delimited reader has just taken a column ended by a separator, the line's last.
    bool FKolumnaPoSeparatorze = false;
    int FStronaPliku = 0;
    QStringList FBledyPol;
    QString FNieznanyOpisStawki;
    // Set by the reader for a line whose bytes hold a NUL, are no valid UTF-8 or hold a byte the code page
    // leaves unassigned; only then are its fields looked at.
    bool FZnakiDoSprawdzenia = false;
    // The line read holds bytes its 8-bit page has no letter for.
    bool FBajtySpozaStrony = false;
    bool FBledneUtf8 = false;
    enum class TZmianaZnakow { Nul, BledneUtf8, SpozaStrony };
    std::vector<std::pair<int, TZmianaZnakow>> FZmianyZnakow; // by field code

    int FOdRekordu = 1;
    int FDoRekordu = DoKoncaPliku;
    int FLiczbaRekordow = 0;
    // The number in the input of the record the run is at; 0 before the first.
    int FBiezacyRekord = 0;

    // Identity of the current record, for the skipped-records lines.
    QString FKodTowaru;
    QString FNazwaTowaru;
    QString FKluczKontrahenta;
    QString FNazwaKontrahenta;

    TLiczniki FLiczniki;
    std::unique_ptr<TKMQuery> FZapytanie;
    TKMQuery& Zapytanie();
    TDmQORWDWykazy& Wykazy() const;
    TQORBazaDanych& Baza() const;

    // Look-ups' state.
    bool FJestBuforNIP = false;
    // Whether a record's contractor is new is decided against what the database holds when the record is
    // written, not against a list read at the run's start, which another program's import beside this one
    // would leave behind. So the NIP buffer holds the contractors of the NIPs read in the transaction
    // FTransakcjaKontrahentow (the batch's, which holds the import's lock), every contractor whoever may see
    // his data, and those its records added; another transaction reads them afresh.
    // NIP digits and the contractors whose NIPs have them, each with his NIP's letters: of two contractors
    // with one NIP the first in text order of the ids is found (12 before 3). By hash, as every record and
    // every row read asks it once or twice; the ids' texts are compared only when a NIP meets a second one.
    struct TKontrahentNIP {
        QString Litery;
        int Id = -1;
    };
    QHash<QString, QList<TKontrahentNIP>> FBuforNIP;
    QSet<QString> FNIPyPrzeczytane;
    // NIPs asked with the connection's next exchange, not answered yet.
    bool FNIPyWDrodze = false;
    // Addresses of contractors without a NIP, by their letter-case-free
    // form, each with the first of its spellings in text order; read whole at the transaction's first need.
    QHash<QString, QString> FAdresyBezNIP;
    bool FAdresyPrzeczytane = false;
    quint64 FTransakcjaKontrahentow = 0;
    // The status filter of the run's contractor list (FiltrAktywnosci), which the look-ups keep.
    int FFiltrAktywnosciKontrahentow = 2;
    QString WarunekAktywnosciKontrahentow() const;
    // The connection's mark of its transaction (see TMSqlPolaczenie::PodajZnakZapisow): what was read under
    // another mark may have changed since.
    quint64 TransakcjaOdczytow() const;
    void OdswiezBuforyKontrahentow();
    std::unique_ptr<TBuforSlownikow> FSlowniki;
    TBuforSlownikow& Slowniki();
    // Goods and warehouses whose level summing mode 1 has met in this run.
    QSet<std::pair<int, int>> FStanyUstawione;
    // Assortments met by the export, so that a stored cycle ends.
    QSet<int> FOdwiedzoneAsortymenty;
    TDmQORWDBase::TModul<TDmQORListaElementow> FListaKontrahentow;
    // The goods the export writes, in the goods list's order.
    std::vector<int> FTowaryEksportu;
    int FLiczbaAsortymentow = 0;

    QString NazwaZListy(const QHash<int, QString>& nazwy, int id) const;
    struct TOpisSlownika;
    bool NieaktualnyIndeks(const TIndeksNazw& indeks) const;
    // An entry the run has just added to a list read in the same transaction goes into the list's index
    // (`id`, name and second key as stored): no other program adds entries there meanwhile (the import's lock
    // keeps it waiting), so the list read again would be the loaded one with the new entry, and a run that
    // adds entry after entry does not read its whole list again for each. A list read in another transaction
    // (the batch was committed while the operator answered) is read again (`wczytaj`).
    void PoDodaniu(TIndeksNazw& indeks, int id, const QString& nazwa, const std::function<void()>& wczytaj,
                   const QString& klucz = {}) const;
    int ZnajdzLubDodaj(const TOpisSlownika& slownik, const QString& nazwa, int biezacyId);
    // Writes the refusal kept, uncounted, after an entry's save that failed; gives `zapisany`.
    bool NotujOdmoweSlownika(bool zapisany);
    struct TEksportTowarow;
    // The 79 fields of the goods line, appended to `pola` as they are built,
    // so that a failure leaves the part built so far.
    void PolaTowaru(TDmQORTowar& towar, TEksportTowarow& eksport, ::PlikWlasny::TLinia& pola);
    // One line of an own file: a TAB, CR or LF inside a field becomes a blank,
    // and the record is named in the log. The name is asked for only then: most lines log nothing.
    void ZapiszLinieEksportu(const QStringList& pola, const std::function<QString()>& rekord);
    void ZapiszLinieEksportu(const ::PlikWlasny::TLinia& linia, const std::function<QString()>& rekord);
    // The save-with-correction loop of a dictionary entry.
    bool ZapiszZPoprawkami(TDmQORElement& element, const QString& tytul, const QString& tekst,
                           const QString& pytanie);
    QString FOdmowaSlownika;
    QString FTytulOdmowySlownika;
    // Abort, Retry, Ignore after a refused edit: true for Retry, false for
    // Ignore; Abort raises.
    bool PytajCzyPonowic(const QString& pytanie);
    void UstalSkrot(TDmQORTowar& towar);
    // Validation with numbered short names; false when they ran out.
    bool SprawdzZeSkrotami(TDmQORTowar& towar, int& kod, QString& komunikat);
    // The option of the step, the short name and the validation shared by
    // adding and updating; false when the record was skipped.
    bool PrzygotujZapisTowaru(TDmQORTowar& towar, const QString& opcja, const QString& bezOpcji, int& kod,
                              QString& komunikat);
    // The goods' save, and what `poZapisie` writes after it; inside a caller's transaction behind a
    // savepoint, else in a transaction of its own, so that a failed save leaves nothing of itself.
    // With the article, its other goods take the shared fields in the same step: they stand or fall with
    // this goods item's own save.
    void ZapiszTowarAtomowo(TDmQORTowar& towar, const std::function<void()>& poZapisie = {},
                            bool zArtykulem = false);
    // The save of goods whose checks pass: the save makes them itself, so they
    // are asked for apart, with their corrections and questions, only after
    // it refused. True when saved; false also when the step's option is off.
    bool ZapiszOdRazu(TDmQORTowar& towar, const QString& opcja, bool zArtykulem,
                      const std::function<void()>& poZapisie = {});
    int FMinDlugoscSkrotu = 0;
    int FMaxDlugoscSkrotu = 0;
    TDmQORNazwySkrocone* FNazwySkrocone = nullptr;
    StanRec FStanRec;
    StanBuf FStany;
    StanBuf FStanyMin;
    StanBuf FStanyMax;
};
