#pragma once

#include "lists/QORWykLadWTle_Abstrakcyjny.h"
#include "lists/QORWykLadWTle_DokFiltryStale.h"
#include "lists/QORWykLadWTle_IdentyfikatoryPosortowane.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>

class CzesciSzczegolow;
class QColor;
class TQOR_FastInfo_Dokumenty;
class QDateTime;
class TQORWykLadWTle_DaneDokumentu;
struct TKwotyDokumentu;
class TMacSetOfIntegers;
class TQORWykLadWTle_WspolneSzczegoly_Kasy;
class TQORWykLadWTle_WspolneSzczegoly_Kontrahenci;
class TQORWykLadWTle_WspolneSzczegoly_Magazyny;
class TQORWykLadWTle_WspolneSzczegoly_Sklepy;

// The background list of trade documents: own documents, shop replicas or both, in the variant its caller's
// fixed filters give. It owns a copy of those filters, the four caches of the names its rows show and the
// presets of its shop, warehouse, contractor and cash-register filters. Build it with TDmQORWDBase::Utworz.
class TQORWykLadWTle_Dokumenty : public TQORWykLadWTle_Abstrakcyjny
{
public:
    TQORWykLadWTle_Dokumenty(TDmQORWDWykazy* wykazy, const TQORWykLadWTle_DokFiltryStale& stale);
    ~TQORWykLadWTle_Dokumenty() override;
    void PoKonstrukcji() override;

    const TQORWykLadWTle_DokFiltryStale& PodajFiltryStale() const { return FFiltryStale; }
    // False when the list has no document-date filter. A date below 0.1 is none.
    bool UstawZakresDat(TDateTime koniec, TDateTime poczatek);
    void UstawKase(int kasaId);
    int PodajKontrahenta();

    // --- column expressions of its queries
    QString PodajSQLKolumnyKwotowej(int kolumna, bool dlaSklepow) const;
    QString PodajSQLDoZaplaty(bool dlaSklepow, bool vat) const;
    QString PodajSQLZaplacono(bool dlaSklepow, bool vat) const;
    static QString PodajSQLKwoty6Nastepnego(int typ, bool dlaSklepow);
    static QString PodajSQLMinVatMPP(bool dlaSklepow);
    static QString PodajSQLSumyNastepnych(const QString& wyrazenie);
    // The sign rule of the variants that show some types or columns negated.
    QString UwzglednijZnakKwoty(const QString& wyrazenie, int kolumna, bool dlaSklepow) const;
    static QString ZanegujWyrazenie(const QString& wyrazenie);
    // Captions of the discount (or margin) percent and amount columns, empty for none, and whether they
    // are gross; both visible answers are always false.
    void PodajOpisRabatuIMarzy(bool marza, QString& naglowekProc, QString& naglowekKwoty, bool& brutto,
                               bool& widocznaProc, bool& widocznaKwoty) const;
    // Payment form and due date of a row, null where no payment applies.
    QString PodajWyrazenieFormyPlatnosci(bool dlaSklepow) const;
    QString PodajWyrazenieDatyPlatnosci(bool dlaSklepow) const;
    // The same rules over a loaded row: whether its form cell shows the form, and its due date (0 empty).
    bool CzyFormaPlatnosciPodana(int typDok, int opcja2, int opcja3, double doZaplaty,
                                 double poleZaplacono) const;
    bool ObliczDatePlatnosci(TDateTime& data, int typDok, TDateTime dataDok, TDateTime dataDod,
                             int terminPlat, int opcja2, int opcja3, double doZaplaty,
                             double poleZaplacono) const;

    // --- sort items of the index query; each gives an empty text for columns not its own
    QString PodajSortowanieRabatuIMarzy(int& n, int kolumna, bool dlaSklepow) const;
    QString PodajSortowanieKwoty(int& n, int kolumna, bool dlaSklepow) const;
    QString PodajSortowanieKasy(int& n, int kolumna, bool dlaSklepow) const;
    QString PodajSortowanieKontrahenta(int& n, int kolumna, bool dlaSklepow) const;
    QString PodajSortowanieMagazynu(int& n, int kolumna, bool dlaSklepow) const;
    QString PodajSortowanieTekstu(int& n, int kolumna, bool dlaSklepow) const;
    // The document's own data: shop, status, author, number, dates, payment term, parameters and options.
    QString PodajKluczSortowaniaDanychDokumentu(int& n, int kolumna, bool dlaSklepow) const;
    // A complaint's days to its deadline (negative once dated), or the days it took; none for the other
    // state.
    QString PodajSQLDniReklamacji(bool doTerminu, const QString& prefiks) const;
    // Every builder above in order, each while nothing has been added.
    QString PodajSortowanie(int& n, int kolumna, bool dlaSklepow) const;
    // What the half's sort items read from beside its own table, for the index's from clause.
    QString PodajZlaczeniaSortowania(int kolumna, bool dlaSklepow) const;
    // Whether the user sees contractors that are persons (right 268).
    bool CzyPrawoOsobFizycznych() const;
    // Discount and margin of the columns 300, 303, 304 and 311 to 314; for 311 and 312 kind 1 gives the
    // purchase base, 2 the sales base, anything else the ratio.
    QString PodajWyrazenieRabatuIMarzy(int kolumna, bool dlaSklepow, int rodzaj) const;

    // --- the abstract list
    void DefiniujKolumny(TQORWykLadWTle_Ustawienia& ustawienia) override;
    QString PodajPoleDrugiegoKlucza() override { return QStringLiteral("Idx_SklepId"); }
    QString PodajPoleIdentyfikatora() override { return QStringLiteral("Idx_Id"); }
    void PodajWarunkiWyszukiwania(QString& przed, QString& po, int kolumna, bool dlaSklepow,
                                  int opcje) override;
    // What the list's variant restricts its index to, in one half; a variant the half cannot serve raises
    // "Brak implementacji" before anything is appended.
    void DodajWarunkiWariantu(QString& tekst, bool dlaSklepow, int kolumnaSortowania) const;
    // The date bounds of the receipts an invoice or its companion may still take in.
    void PodajWarunkiKontekstuParagonow(const KontekstDokumentow& kontekst, bool dlaSklepow,
                                        QString& tekst) const;
    static void PodajWarunkiKontekstuDokumentu(const KontekstDokumentu& kontekst, bool dlaSklepow,
                                               QString& tekst);
    // The earliest receipt date of the context's invoice, 0 when none applies.
    TDateTime PodajDateOdKontekstu(const KontekstDokumentow& kontekst) const;
    static TDateTime PodajDateOdDokumentu(const KontekstDokumentu& kontekst);
    void PodajTytul(QString& tytul, QString& podtytul, QString& filtry) override;
    void PodajSQLIndeksu(TQORWykLadWTle_Ustawienia& ustawienia,
                         TQORWykLadWTle_IdentyfikatoryDoWyszukania* doWyszukania, QString& sql) override;
    TQORWykLadWTle_DaneWiersza* UtworzDaneWiersza() override;
    void UsunDaneWiersza(TQORWykLadWTle_DaneWiersza* dane) override;
    void KopiujDaneWiersza(TQORWykLadWTle_DaneWiersza* cel,
                           const TQORWykLadWTle_DaneWiersza* zrodlo) override;
    // The detail statement of a page's own documents or replicas: only the parts the columns need.
    QString PodajSQLSzczegolow(const CzesciSzczegolow& czesci, const TMacSetOfIntegers& znaczenia,
                               bool dlaSklepow, const QString& warunek) const;
    void WczytajSzczegoly(TKMQuery& zapytanie, TQORWykLadWTle_StronaIndeksu& strona,
                          unsigned char* znalezione, TQORWykLadWTle_Ustawienia& ustawienia) override;
    void PrzygotujSzczegoly(int numerZlecenia) override;
    void PrzygotujFiltrWierszy() override;
    bool CzyPominacWiersz(int drugiKlucz, int id) override;
    bool PrzejmijFiltry(TQORWykLadWTle_Ustawienia& ustawienia) override;
    // A settlements list unmarks what its payment may not settle and says why; other lists accept any choice.
    bool SprawdzZaznaczenie(TOknoWykLadWTle* okno) override;
    // 0 own documents, 1 shop replicas, 2 both.
    int PodajTrybWyboru() override;
    // A double click on a related-document cell (51 to 55) or a receipt's invoice or return (61, 62) shows
    // those documents in a list of their own, or takes one as the choice where the list chooses them.
    bool WykonajAkcje(int wiersz, int kolumna, bool& wybierzIZamknij) override;
    // The documents a cell points to, with their fast data; false for none.
    bool ZbierzDokumentyPowiazane(TQOR_FastInfo_Dokumenty& dane, int kolumna, int sklep, int id);
    // A receipt chosen for a document is taken in first; a refused import refuses the choice.
    bool WybierzWiersz(int wiersz, TOknoWykLadWTle* okno) override;
    // Right 152 sets up the columns, right 238 prints and exports.
    bool CzyMaUprawnienia() override;
    bool CzyAkcjaDozwolona(int rodzaj, bool zUprawnieniami) override;
    // Drops the rows whose documents fail the split-payment choice.
    void UzupelnijStrone(TQORWykLadWTle_Ustawienia& ustawienia,
                         TQORWykLadWTle_StronaIndeksu& strona) override;
    std::unique_ptr<TQORWykLadWTle_Podsumowania_Abstrakcyjne>
    UtworzPodsumowania(TQORWykLadWTle_Ustawienia& ustawienia, const TMacSetOfIntegers& kolumny,
                       int numerZlecenia, const TMacSetOfCoords* zaznaczone) override;
    void WczytajPodsumowania(TKMQuery& zapytanie, TQORWykLadWTle_Podsumowania_Abstrakcyjne& p,
                             TQORWykLadWTle_Ustawienia& ustawienia) override;
    QString FormatujPodsumowanie(TQORWykLadWTle_Podsumowania_Abstrakcyjne& p, int kolumna) override;
    // --- the summary statements' sums, each appended to the select list with the variant's sign rules
    void DodajSumeKwoty(QString& t, bool dlaSklepow, const QString& kolumna, bool nastepny) const;
    void DodajSumePolaKwota(QString& t, bool dlaSklepow, int n) const;
    void DodajSumeDoZaplaty(QString& t, bool dlaSklepow) const;
    void DodajSumeDoZaplatyVat(QString& t, bool dlaSklepow, bool korygujaca, bool zaliczki) const;
    // The paid sum, or its VAT part; of the other shops' advances or of the head office's settlements when
    // asked.
    void DodajSumeZaplacono(QString& t, bool dlaSklepow, bool zaliczkiObce, bool centrala, bool vat) const;
    void DodajSumePolaZaplacono(QString& t, bool dlaSklepow) const;
    void DodajSumeRozliczen(QString& t, bool dlaSklepow) const;
    void DodajSumeWalut(QString& t, bool dlaSklepow, bool pole) const;
    void DodajSumeRabatu(QString& t, bool dlaSklepow, bool brutto) const;
    void DodajSumeDlaMarzy(QString& t, bool dlaSklepow, bool brutto, bool sprzedaz) const;
    // The lists whose sums go negated: payables, payments of option 1, transfers of no positive amount.
    bool CzyZobowiazania() const;
    bool CzyPlatnosciOpcji1() const;
    bool CzyKwotaNiedodatnia() const;
    QString PodajTekstKomorki(int kolumna, int wiersz, int drugiKlucz, int id,
                              TQORWykLadWTle_DaneWiersza* dane) override;
    int PodajLiczbeKomorki(int kolumna, int wiersz, int drugiKlucz, int id,
                           TQORWykLadWTle_DaneWiersza* dane) override;
    double PodajWartoscKomorki(int kolumna, int wiersz, int drugiKlucz, int id,
                               TQORWykLadWTle_DaneWiersza* dane) override;
    QDateTime PodajDateKomorki(int kolumna, int wiersz, int drugiKlucz, int id,
                               TQORWykLadWTle_DaneWiersza* dane) override;
    void PodajAtrybutyWiersza(bool& pierwszy, QString& nazwa1, QString& drugaNazwa1, bool& drugi,
                              QString& nazwa2, QString& drugaNazwa2, int wiersz, int drugiKlucz, int id,
                              TQORWykLadWTle_DaneWiersza* dane) override;
    void PodajKoloryKomorki(QColor& tlo, QColor& czcionka, bool zaznaczona, int kolumna, int wiersz,
                            int drugiKlucz, int id, TQORWykLadWTle_DaneWiersza* dane) override;
    bool CzyUsuniety(int wiersz, int drugiKlucz, int id, TQORWykLadWTle_DaneWiersza* dane) override;
    // Parameter 556 in choose-many mode, where the totals follow the marked rows; 555 elsewhere.
    bool CzyPodsumowaniaWlaczone(bool& dlaZaznaczonych) override;
    // An amount column's value on a row, with the row's sign rules; false for a column that is none. A row
    // without a value has `brak` set, the value 0 and the text it shows.
    // A column that takes in an amount the database held past the amounts' range (TKwotyNieczytelne) has
    // `brak` set with the text TLiczbaPozaZakresem::Napis().
    bool PodajKwoteKolumny(int kolumna, const TQORWykLadWTle_DaneDokumentu& d, bool& brak, Currency& wartosc,
                           QString& tekstBraku) const;
    bool PodajTekstKwoty(int kolumna, const TQORWykLadWTle_DaneDokumentu& d, QString& tekst) const;
    // A description-text column's cell (ids 1000 to 1999); false when the row has no text of its meaning.
    static bool PodajTekstTekstu(int kolumna, const TQORWykLadWTle_DaneDokumentu& d, QString& tekst);
    // A complaint's days to its deadline (counted from the list's opening day) and the days it took.
    bool PodajDniDoZakonczenia(int opcja1, TDateTime data, TDateTime dataDod, int& dni) const;
    bool PodajDniRealizacji(int opcja1, TDateTime data, TDateTime dataPom, int& dni) const;
    QString PodajKluczListy() override;
    QString PodajNaglowek(bool indeksKompletny, int liczbaWierszy) override;
    void UtworzFiltry(TQORWykLadWTle_ListaFiltrow& filtry) override;

    TQORWykLadWTle_WspolneSzczegoly_Kontrahenci& PodajKontrahentow() const { return *FSzczegolyKontrahentow; }
    bool CzySaNazwyFormPlatnosci() const;
    // False while the names are not loaded or for a form outside them.
    bool PodajNazweFormyPlatnosci(int forma, QString& nazwa) const;

    // What the fixed filters' settling document already settles, gathered before each load.
    TQORWykLadWTle_IdentyfikatoryPosortowane DokumentyRozliczone{256};
    // The split-payment filter's choice at the start of the load, -1 for none.
    int WybranaOpcjaFiltra = -1;
    TDateTime DataOd;
    TDateTime DataDo;
    bool TylkoAktywne = false;
    int IdSklepu = -1;
    int IdMagazynu = -1;
    int IdKontrahenta = -1;
    int IdKasy = -1;
    // Today at the list's creation: day counts and overdue payments refer to it, across reloads too.
    TDateTime ChwilaUtworzenia;
    int WartoscFiltraMPP = -1;

private:
    // PodajKwoteKolumny from the row's amounts `k` as read.
    bool PodajKwoteKolumny(int kolumna, const TQORWykLadWTle_DaneDokumentu& d, const TKwotyDokumentu& k,
                           bool& brak, Currency& wartosc, QString& tekstBraku) const;
    // Receipts chosen to be taken into the context's document.
    bool CzyWyborParagonow() const;
    bool SprawdzParagony();
    bool PodajDatePlatnosciWiersza(const TQORWykLadWTle_DaneDokumentu& d, TDateTime& data) const;

    TQORWykLadWTle_DokFiltryStale FFiltryStale;
    std::unique_ptr<TQORWykLadWTle_WspolneSzczegoly_Magazyny> FSzczegolyMagazynow;
    std::unique_ptr<TQORWykLadWTle_WspolneSzczegoly_Kontrahenci> FSzczegolyKontrahentow;
    std::unique_ptr<TQORWykLadWTle_WspolneSzczegoly_Kasy> FSzczegolyKas;
    std::unique_ptr<TQORWykLadWTle_WspolneSzczegoly_Sklepy> FSzczegolySklepow;
    // The payment forms' names, loaded by the first page of a load that shows them and read by the window.
    std::unique_ptr<QStringList> FListaPomocnicza;
    mutable std::mutex FBlokadaFormPlatnosci;
};
