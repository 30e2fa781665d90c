#pragma once

#include "app/engine/AnalizaPoPartiach.h"
#include "app/engine/KluczeNastepnejPartii.h"
#include "app/engine/KodDod.h"
#include "app/engine/PartiaZapisow.h"
#include "app/engine/SkladnikAkcyzy.h"
#include "contractors/TowaryKontrahenta.h"
#include "framework/DmQORWDBase.h"
#include "goods/QORTowStratyMiesa.h"
#include "platform/korvel/Currency.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class StanBuf;
class TDmQORElement;
class TDmQORKategoria;
class TDmQORListaElementow;
class TDmQORTowar;
class TIndeksNazw;
class TQorAktual;
struct TBuforSlownikow;
struct TOpcjeUruchomienia;

// One goods import run of the worker: the record loop and the stages that
// take fields 0 to 32 of each record into the current goods record. The
// state lives for the run; the worker's counters, files and look-ups serve it.
class TImportTowarow
{
public:
    // Where a stage sends the record next.
    enum class TDalej {
        Dalej,         // the next stage
        KoniecRekordu, // done with the record (rejected, dropped or saved)
        EtapKoncowy,   // the line ran out: straight to the final stage
        KoniecPetli,   // the run ends the normal way
    };
    static constexpr int LiczbaPol = 79;
    static constexpr int PoleStatusu = 78;
    // The length of the goods' name column.
    static constexpr int DlugoscNazwy = 120;

    explicit TImportTowarow(TQorAktual& praca);
    ~TImportTowarow();
    TImportTowarow(const TImportTowarow&) = delete;
    TImportTowarow& operator=(const TImportTowarow&) = delete;

    // The whole run: set-up, the record loop, teardown and the end notice.
    void Wykonaj();

    // What the stages hand on to the final stage of a record.
    TDmQORTowar& Towar() { return *FTowar; }
    bool CzyNowy() const { return FNowy; }
    // Whether price field 18 to 22 was taken from the record.
    bool CzyCenaPobrana(int pole) const { return FCenyPobrane[size_t(pole - 18)]; }
    int NumerRekordu() const { return FNrRekordu; }
    // The stock, minimum or maximum levels of the record (fields 30 to 32).
    const StanBuf& Stany(int pole) const { return Bufor(pole); }

private:
    // Run (ImportTowarow.cpp).
    // False when the run cannot start (a dBase file without a mapped field).
    bool Przygotuj();
    void ZapiszOpcjeKodow();
    void WczytajSlowniki();
    void Zakoncz(bool zKomunikatem);
    TDalej PrzetworzRekord();
    // What the batch's records will look up by their codes and short names, read for all of them at once.
    void CzytajPartieZawczasu();
    // The values a batch's reads ahead ask for, taken off its records' lines alone (no statement, no
    // dictionary: nothing a batch before can change), for the records from the input's place on.
    struct TKluczePartii {
        // What one record asks of its code's goods item: as a new goods item, or as a stored one.
        struct TRekord {
            // The code as the goods items are looked up by it; empty where the line gives none.
            QString Kod;
            // The name the same-name check of a new goods item asks, where the run checks it.
            QString Nazwa;
            // The line's goods name, which a new goods item's short names are made of (KluczeNowych: only
            // once the codes' answers tell which records add one).
            QString NazwaTowaru;
            // The file's short name; empty where there is none.
            QString SkrotZPliku;
            // The extra codes and the short name the file gives each.
            QList<std::pair<QString, QString>> KodyDodatkowe;
        };
        std::vector<TRekord> Rekordy;
        QStringList Kontrahenci;
        QStringList Asortymenty;
        // The categories the records name, each once, and the parameters they give them.
        QStringList Kategorie;
        QStringList Parametry;
    };
    // The names of the parameters a categories field (029) gives, each once into `nazwy`, as its reading
    // cuts them off (OdczytajParametr): no look-up, no column's length.
    static void DodajNazwyParametrow(const QString& pole, QStringList& nazwy);
    // What the records' loads of the batch's categories and parameters read, with the batch's first reads.
    void CzytajKategorieZawczasu(const TKluczePartii& klucze);
    // What the reads ahead ask for the batch's new goods items, from their records.
    struct TKluczeNowych {
        QVariantList KodyDodatkowe;
        QStringList Skroty;
        QStringList Nazwy;
        // The short names the records number until one is free, each with how many records of the batch
        // take one: made of a goods name (by that name), and given by the file.
        QList<std::pair<QString, int>> SkrotyZNazw;
        QList<std::pair<QString, int>> SkrotyZPliku;
    };
    TKluczePartii UstalKluczePartii();
    // The keys of the new goods items' records: those whose code no stored goods item holds.
    TKluczeNowych KluczeNowych(const std::vector<const TKluczePartii::TRekord*>& rekordy);
    // The free short names the batch's records will number their way to, read past those read with the
    // batch's other short names where stored goods items hold them.
    void CzytajWolneSkrotyZawczasu(const TKluczeNowych& klucze);
    // What the records of stored goods items give that the goods items do not hold as the batch read them
    // (a short name, an extra code): read as a new goods item's are, where there is any.
    void CzytajInneNizZapisaneZawczasu(const std::vector<std::pair<int, TKluczePartii::TRekord>>& zapisane);
    // The batch's stored goods items are read ahead in parts of its records, each part's rows a group the
    // server answers while the records before it run (TMSqlPolaczenie::WyslijOdczytyGrupami): a part's
    // records, the first of them (in the batch), and what they give their goods items.
    static constexpr int CzesciPartii = 4;
    static constexpr int PierwszaCzescPartii = 16;
    struct TCzescPartii {
        int Od = 0;
        std::vector<std::pair<int, TKluczePartii::TRekord>> Zapisane;
    };
    std::vector<TCzescPartii> FCzesciPartii;
    size_t FNastepnaCzesc = 0;
    int FRekordPartii = 0;
    // The goods items changed by the run as the batch before began (-1: none began yet).
    int FPoprawioneNaPoczatku = -1;
    // At each record: where it begins a part, what the part's records give other than their goods items
    // hold, read from that part's rows alone.
    void PrzedRekordemCzesci();
    // The next batch's, taken at a full batch's end before its commit.
    TKluczeNastepnejPartii<TKluczePartii> FKluczeNastepnej;
    // The NIPs (reduced) of the producer and suppliers a line names (its fields 33 and 34), for reading the
    // batch's contractors at once (ImportTowarow_Pola2.cpp).
    static void DodajNIPyLinii(const QString& producent, const QString& dostawcy, QStringList& nipy);
    // The contractors of those NIPs, and what the records load and ask of them.
    void CzytajKontrahentowZawczasu(const QStringList& nipy);
    // Raises, as a contractor's load would, when one of the suppliers `idy` is no longer stored.
    void SprawdzDostawcow(const QVariantList& idy);

    // Record end (ImportTowarow_Koniec.cpp).
    TDalej EtapKoncowy();
    void UstawCKU();
    void UstawCenyNetto();
    // The stock writes of the record; whether any changed a stored value.
    bool ZapiszStany(bool nowy);
    // The minimum and maximum levels of the record, one write a warehouse and level: what a goods item the
    // record has just added starts with, or what a stored one's levels are compared with and changed to.
    bool ZapiszStanyMinMax(int towId, bool nowy);
    // The losses and stock of a stored goods item, written before its own save; none when the database
    // refused a row of them and the record was skipped with the reason.
    std::optional<bool> ZapiszStanyIstniejacego();
    void SprawdzAktywnosc();
    // A file's short name that another goods item holds is numbered by the save; when the stored one is the
    // very numbered form the save would give, the record keeps it and nothing has changed.
    void ZachowajNumerowanySkrot();
    // The guarded save of an existing goods item with its pack-code step;
    // false when the record goes no further.
    bool ZapiszIstniejacy(TDalej& dalej);
    bool UstawKodZgrzewki();
    void PoliczPoprawiony();
    // Links the goods item to the suppliers its record names that it lacks; false where a stored goods item
    // lacked none and nothing was written.
    bool ZapiszDostawcow();
    // The record's producer set for its goods item once it is stored.
    void UstawProducenta();

    // Record intake and filters.
    TDalej PobierzRekord();
    TDalej PytajOLiczbePol(int numer, int znalezione, int zadeklarowane);
    // The number of fields of an own-format line whose fields past the format hold something, else 0; the
    // note that those fields were not imported, once per record.
    static int LiczbaPolPonadFormat(const QString& linia);
    void NotujPolaPonadFormat();
    TDalej FiltrujRekord();
    // Rejections before the code or the name was taken: they take them
    // first, so that the skipped-records line shows both.
    TDalej OdrzucZKodemINazwa(const QString& powod);
    TDalej OdrzucZNazwa(const QString& powod);
    void UstawBiezacy();
    TDalej Odrzuc(const QString& powod);
    void Notuj(const QString& powod);

    // Code and name checks, same name, goods not found (ImportTowarow_Kod.cpp).
    // The record's code as the goods are looked up by it.
    static QString KodSzukany(const QString& kod);
    TDalej SprawdzKodINazwe();
    TDalej SprawdzKod();
    TDalej SprawdzTaSamaNazwe();
    // The record added a goods item: what the batch's later records ask of its name and short name is known.
    void ZachowajDodanyTowar();
    // Whether the names and short names the batch's new goods items took as free are theirs alone still.
    bool CzyDodaneNazwyWolne();
    // The short names the save gave the goods item's extra codes, where they differ from those `zapisane`
    // holds by code, kept for the check before the commit.
    void ZachowajSkrotyKodowDod(const QHash<QString, QString>& zapisane);
    static QHash<QString, QString> SkrotyKodowDod(TDmQORTowar& towar);
    TDalej DodajJakoKodDodatkowy(int towId);
    TDalej SprawdzCzyWolnoDodac();
    // A short name made of the text by the short-name rules as a whole (separators, allowed characters,
    // letters), and only then cut: no goods item, no search of the goods.
    QString UtworzSkrot(const QString& tekst);
    // The extra code that is exactly this one; -1 when none.
    int ZnajdzKodDod(const QString& kod);
    // The short-name check of extra code i; empty when it passed, else the message.
    // The extra code's short name kept to the rules, free in the goods and, but for the goods item left
    // out (-1: none), in the database; numbered while it clashes. The failed check's message, else empty.
    QString SprawdzSkrotKoduDod(int i, int pominTowId);
    bool CzyDowolnaOpcjaDodawania(const QString& opcjaTowarow) const;
    // Whether the code is one the program's own numbering gave (its plain form): such a code came out of
    // this program and is read back as its goods item, not kept out as an outside short code.
    bool CzyKodWlasny(const QString& kod) const;

    // Fields 1 to 27 (ImportTowarow_Pola.cpp).
    bool CzyBierzePole(int pole) const;
    TDalej PolaProste();
    TDalej PolaSlownikowe();
    TDalej PoleStawki();
    TDalej PoleAsortymentu();
    TDalej PoleArtykulu();
    TDalej PoleJednostki();
    // The first entry of a dictionary list, for a new goods item whose field
    // is empty; the default entry is asked for first when the list is empty.
    // Its index gives the first row with the entries the run added; the list
    // is loaded again (`wczytaj`) only where the index cannot tell it.
    int PierwszyWpis(TDmQORListaElementow& lista, TDmQORElement& rekord, const TIndeksNazw& indeks,
                     const std::function<void()>& wczytaj, const std::function<void()>& dodajDomyslny);
    // Sets a found entry; a new goods item without one is rejected.
    TDalej UstawWpis(int id, void (TDmQORTowar::*ustaw)(int), const QString& pole);
    // Field `pole` as a number, and as an integer with its default: an empty text gives 0 or the default.
    // A text that is no such number, or one beyond what the column holds, is noted with the field and gives
    // nothing for an existing goods item, which keeps its value, and 0 or the default for a new one.
    // `opisBledu` words the note ("%1" the text) where the field's texts mean something else.
    std::optional<Currency> PobierzLiczbe(int pole);
    std::optional<int> PobierzCalkowita(int pole, int domyslna, const QString& opisBledu = {});

    // Fields 28 to 32 (ImportTowarow_Zlozone.cpp).
    TDalej PoleKodowDodatkowych();
    void UstawAtrybutyKoduDod(int i, const TKodDod& kod);
    // The file's short name of a code where the goods item keeps it as it is; empty otherwise.
    QString SkrotKoduZPliku(const TKodDod& kod);
    int ZnajdzSubsysWgKodu(const QString& kod);
    // Loads the record's category into the dictionaries' record, unless it holds it as stored already.
    void WczytajKategorieRekordu(int id);
    // The categories a batch's records name that the dictionary knows, loaded as their records load them
    // (`zParametrami`: and their parameters as a changed goods item's save checks them) before the batch's
    // reads ahead go: a record's load of one meanwhile would wait behind all of them.
    void WczytajKategoriePartii(const QStringList& nazwy, bool zParametrami);
    TDalej PoleKategorii();
    // `idy`: the parameters' ids as BezZapisowParametrow found them, when it found the field writes nothing.
    void PoleParametrow(const QString& parametry, const std::vector<int>* idy = nullptr);
    // A parameters field as read, before any look-up (ImportTowarow_Zlozone.cpp).
    struct TOdczytParametrow;
    // Reads the next parameter off `reszta` into `odczyt`: false at the field's end or fault, which `odczyt`
    // then tells.
    bool OdczytajParametr(QString& reszta, TOdczytParametrow& odczyt);
    // Gives the goods item the value of the parameter `i` of the reading, and the category the parameter:
    // false when the look-up refused it (noted), which ends the field. `znanyId`: the parameter's id as the
    // look-up would give it without a read or a write, and one the category lists (-1: not known).
    bool PrzypiszParametr(const TOdczytParametrow& odczyt, size_t i, int znanyId = -1);
    // Whether the parameters field can write no row: then it needs no savepoint of its own. `idy`: its
    // parameters' ids then.
    bool BezZapisowParametrow(const QString& tekst, std::vector<int>& idy);
    TDalej PoleStanow(int pole);
    // The warehouses the run takes each stock field (30 to 32) for, from its options: the same for every
    // record, so read off the options once a run.
    void UstalMagazynyStanow();
    std::array<QSet<int>, 3> FMagazynyStanow;
    StanBuf& Bufor(int pole) const;

    // Fields 33 to 77 (ImportTowarow_Pola2.cpp). Each field step is called
    // with the field taken; KoniecRekordu abandons the record.
    TDalej PolaDrugiejPolowy();
    bool CzyBierzePoleDrugie(int pole);
    TDalej PoleProducenta();
    TDalej PoleDostawcow();
    // The note of a NIP field's text (or item) that holds no digit.
    void NotujBezNIP(int pole, const QString& tekst);
    void PoleKoduNaZamowieniach();
    void PoleDrukarek();
    void PoleSubsysKoduGlownego();
    void PoleKoduCN();
    void PoleAkcyzy();
    void PoleDaty(int pole);
    TDalej PoleSklepuInternetowego();
    TDalej PoleStrat();
    void PoleProste(int pole);
    // Text with each "##EOL##" as a line break.
    // The field's text held to the length the goods item keeps of it; `obciete` for a text the goods item
    // trims before it cuts, whose blanks around are no part of what it loses.
    QString Tekst(int pole, int dlugosc, bool obciete = false);
    // A dictionary entry's name held to its column, trimmed as the dictionaries keep names.
    QString NazwaSlownika(const QString& tekst, const QString& tabela, const QString& kolumna, int pole);
    // The field's text held to its column of Towar; `obciete` as for Tekst.
    QString TekstKolumny(int pole, const QString& kolumna, bool obciete = false);
    // The same of a text whose line breaks the file writes as "##EOL##".
    QString TekstWieloliniowy(int pole, int dlugosc, bool obciete = false);
    // TQorAktual::PrzytnijDoKolumny for field `pole`, the column's length asked of the database once a run
    // for each field and column: a run alters no table, and every record's fields ask for the same ones.
    QString PrzytnijDoKolumny(const QString& tekst, const QString& tabela, const QString& kolumna, int pole);

    TQorAktual& P;
    const TOpcjeUruchomienia& O;
    TBuforSlownikow& S;
    TDmQORWDBase::TModul<TDmQORTowar> FTowar;
    TDmQORWDBase::TModul<TDmQORTowar> FTowar2;

    // Run state.
    int FNrRekordu = 0;
    bool FStatusWPliku = false;
    bool FBezPytaniaOPola = false;
    int FNumerNazwyAuto = 1;
    // The number of the run's next numbered short name of an extra code.
    int FLicznikSkrotow = 1;
    int FOstatniProcent = 0;
    bool FStanyZapisane = false;

    // Record state: the record's line, and what of it the fields not yet read hold, a view that the field
    // readers move along the line as they take each field.
    QString FTekstLinii;
    QStringView FLinia;
    QString FKod;
    QString FNazwa;
    // The same-name check of the record found no goods item of its name.
    bool FNazwaWolna = false;
    // The names the batch's new goods items took as free, and the short names its saves gave new and stored
    // goods items (CzyDodaneNazwyWolne).
    QStringList FNazwyDodanych;
    QStringList FSkrotyDodanych;
    bool FNowy = false;
    bool FNaKasach = false;
    // The record's VAT rate was not taken from the file: the goods item keeps its own, or a new one gets
    // another.
    bool FStawkaSpozaPliku = false;
    enum TStatus { BrakStatusu, Aktywny, Usuniety };
    TStatus FStatus = BrakStatusu;
    bool FBylBezKodu = false;
    bool FZmieniony = false;
    std::array<bool, 5> FCenyPobrane{};
    std::vector<TKodDod> FKodyDod;
    int FProducentId = -1;
    std::vector<int> FDostawcy;
    // The suppliers the records' links stamped in the open transaction: the batch's next records name the
    // same ones.
    TStempleKontrahentow FStempleDostawcow;
    // The categories WczytajKategorieRekordu loaded, each with the parameters it lists once a record asked
    // (CzyKategoriaMaParametr), all under the connection's mark of its writes taken before the first of those
    // loads: while the connection writes none of the tables a load reads, a record naming one of them needs
    // no load of it, though the dictionaries' record holds another.
    QHash<int, std::optional<QSet<int>>> FKategorieWczytane;
    std::pair<quint64, quint64> FZnakKategorii;
    // The category the record's field 029 named (-1: none).
    int FKategoriaRekordu = -1;
    // The categories loaded, none once the connection wrote a table a load reads.
    QHash<int, std::optional<QSet<int>>>& KategorieWczytane();
    // The dictionaries' category record holding the record's category, loaded where it holds another.
    TDmQORKategoria& KategoriaRekordu();
    // Whether the record's category lists the parameter.
    bool CzyKategoriaMaParametr(int parId);
    // The contractors the batch's lines name, as read ahead.
    QVariantList FKontrahenciPartii;
    // The assortments whose check the batch read ahead, and those it added since.
    QVariantList FAsortymentyPartii;
    // The extra codes fields of the batch's lines as its read-ahead cut them (by the items' text after the
    // default's number): the count of items, what the cut gave and its items. A record whose field is such a
    // text takes them instead of cutting it again.
    struct TKodyLinii {
        int Ile = 0;
        int Wynik = 0;
        std::vector<TKodDod> Kody;
    };
    QHash<QString, TKodyLinii> FKodyPartii;
    // The record's items cut from its field's text, as the read-ahead found them where it cut that text.
    bool RozbierzKodyRekordu(const QString& lista);
    std::vector<TSkladnikAkcyzy> FSkladnikiAkcyzy;
    TListaStrat FStratyRekordu;
    bool FPoliczony = false;
    int FLiczbaPolZaDuzo = 0;
    // The lengths of the columns each field's texts were held to this run.
    struct TDlugoscKolumny {
        QString Tabela, Kolumna;
        int Dlugosc = 0;
    };
    std::array<std::vector<TDlugoscKolumny>, LiczbaPol> FDlugosciKolumn;
    // The parameters fields read this run, by their text: records name a few over and over, and a reading
    // depends on nothing but the text and the column lengths above. None that was held to a column.
    QHash<QString, std::shared_ptr<const TOdczytParametrow>> FOdczytyParametrow;

    // The run's writes in batches, each record's save behind a savepoint of
    // its own (ZapisTowaru).
    TPartiaZapisow FPartia;
    // The tables the batches' look-ups read, with those the goods' rows go to (and the loss norms, which a
    // record's save deletes before it writes them). Every table a batch reads a goods item's rows from by its
    // id is among them: one a run before filled and the server has not analysed yet (a price list's excise
    // items) is otherwise read whole for each batch's list of ids.
    TAnalizaPoPartiach FAnaliza{
        {QStringLiteral("Towar"), QStringLiteral("KodDod"), QStringLiteral("Notatki"), QStringLiteral("Istw"),
         QStringLiteral("Magazyn"), QStringLiteral("Dostawca"), QStringLiteral("TowWartosc"),
         QStringLiteral("Kontrahent"), QStringLiteral("TowStraty"), QStringLiteral("TowStratyDlaSklepu"),
         QStringLiteral("TowAkcyza"), QStringLiteral("Subsys"), QStringLiteral("Powiazanie"),
         QStringLiteral("KasTow")}};
    bool FCentrala = false;
};
