#pragma once

#include "documents/QORZakresListyDokumentow.h"
#include "documents/TypyDokumentow.h"
#include "framework/DmQORListaElementow.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MFieldType.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <bitset>
#include <functional>
#include <memory>

class TDmQORDokument;
class TKMQuery;
class TQORFormyPlatnosci;
class TMacSetOfCoords;
class TMacSetOfIntegers;
class TMField;

// One document behind a related-document cell: for shop replicas its id is the shop's own id.
struct TQORDokIdTypDokOpcja {
    TQORDokIdTypDokOpcja() = default;
    TQORDokIdTypDokOpcja(int dokId, int typDok, int opcja) : DokId(dokId), TypDok(typDok), Opcja(opcja) {}
    int DokId = -1;
    int TypDok = 0;
    int Opcja = 0;
};

// The text after "from" that reaches the documents related to the current row (alias D or SD) through a
// relation table: R and RD for own documents, SR and SRD for shop replicas. An empty type set restricts
// nothing.
QString PodajZrodloPowiazanych(bool sklepowe, const TMacSetOfIntegers& typy, const QString& tabela,
                               const QString& prefiks, bool kierunek, bool poprzedni);
// The elements of an ORDER BY for a sort field: the field, the parameter column of sort kind 1..6 and the
// date tie-breakers of `aliasDat`, which run against the ascending flag.
QString PodajKolejnoscSortowania(const QString& alias, const QString& pole, bool rosnaco, bool odwrotnie,
                                 const QString& aliasDat, int rodzaj);

// The base of every list of documents: one row per own document (Dok, alias D) or per shop's copy of one
// (SklepDok, alias SD). It keeps the filters the window and the callers set, the columns the statement
// selects and the text meanings that may become columns, and builds the statement's frame, sources and
// conditions. A concrete list shapes it for its document types through the virtual operations, whose base
// answers are neutral: no optional column, no caption, every filter as stored.
class TDmQORListaDokumentowBase : public TDmQORListaElementow
{
public:
    // The description of one related-document column of a list.
    struct TKolumnaPowiazana {
        bool Dostepna = false;
        QString Pole;
        int Kolumna = -1;
        QString Naglowek;
        QString Tabela;
        QString Prefiks;
        bool Kierunek = false;
        bool Poprzedni = false;
        // Shown when the window opens; otherwise the user switches the column on.
        bool NaStart = false;
    };
    // The number of columns a statement may select: 0 to 72.
    static constexpr int IleKolumn = 73;

    TDmQORListaDokumentowBase(QObject* owner, TDmQORWDWykazy* wykazy);
    ~TDmQORListaDokumentowBase() override;

    // Applies a date range to the bounds of the date it names and keeps a copy of it.
    void UstawZakresDat(TQORZakresListyDokumentow& zakres, bool platnosci);
    void NarzucZakresDat() { ZakresDatNarzucony = true; }

    // Row accessors: defaults instead of failures on null values.
    int PodajTypDok();
    int PodajOpcje2();
    int PodajOpcje3();
    QString PodajNrDok();
    int PodajSklepId();
    bool PodajKluczDokumentu(int& id, int& sklepId);
    void WstrzymajOdswiezanie();
    void WznowOdswiezanie();

    bool CzyKolumna(int n) const { return n >= 0 && n < IleKolumn && KolumnyZapytania.test(n); }
    void DodajKolumne(int n)
    {
        if (n >= 0 && n < IleKolumn)
            KolumnyZapytania.set(n);
    }
    void WyczyscKolumny() { KolumnyZapytania.reset(); }

    // The text a statement marker stands for; the statement takes it when it is opened. Only code fills
    // these.
    void UstawZnacznik(const QString& znacznik, const QString& tekst);
    QString PodajZnacznik(const QString& znacznik) const;

    // The payment-form condition's value, -1 when the list offers none.
    int PodajFormePlatnosciFiltra();

    // Whether a field may become the sort field; on yes the name becomes the form the list writes.
    bool SprawdzPoleSortowania(QString& nazwa);
    bool CzyPoleSortowania(const QString& nazwa) override;
    void UstawPoleSortowania(const QString& nazwa) override;

    // The call of the correction-origin function for the current list, ids instead of numbers with `idy`;
    // empty while parameter 289 is 0 or the list has no related types (the ordinary related-document form
    // serves then).
    QString WyrazenieFakturyKorOryg(bool idy);

    // The prefix and suffix of a context filter's comparison on a field; unknown fields leave both as given.
    void WyrazeniePolaFiltru(QString& przed, QString& po, const QString& pole, int odliczNastepny, int);

    void SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                           TQORPolaFiltrowane& liczbowe) override;
    void WczytajElement(TDmQORElement& element) override;
    void UtworzZapytanie() override;
    QString PodajRodzaj() override { return QStringLiteral("Dokument"); }
    QString PodajNazwePolaId() override;
    QString PodajOpis() override;
    void PrzepiszElement(TDmQORElement& element) override;
    // The documents behind a related-document cell of the current row, by id; false when there are none.
    bool PodajDokumentyPowiazane(const QString& pole, QMap<int, TQORDokIdTypDokOpcja>& dokumenty);
    // The extra contractors (meanings 1000 to 9999) behind the shops column of the current row.
    bool PodajKontrahentowDodatkowych(const QString& pole, TMacSetOfIntegers& kontrahenci);
    void PrzedOtwarciem(bool pelne) override;
    void PoOtwarciu(bool pelne) override;
    TModul<TDmQORElement> UtworzElement(TDmQORElement* wzor) override;
    // Documents are neither removed nor restored from a list.
    void UsunElement(int) override {}
    void PrzywrocElement(int) override {}
    bool PodajKlucz(int& pierwszyKlucz, int& id) override;

    // Presentation operations, answered neutrally here.
    virtual int PodajDokumentRozliczajacy() { return -1; }
    virtual bool CzyWszystkieTypy() { return false; }
    virtual void PodajTypyDokumentow(TQORTypyDokumentow& typy) {}
    virtual bool CzyKolumnaBlokady() { return false; }
    virtual int PodajWariantTypow() { return 0; }
    virtual int PodajKontrahentaFiltra() { return KontrahentFiltra; }
    virtual bool CzyFiltrKontrahenta() { return ZmianaFiltraKontrahenta; }
    virtual bool CzyFiltrKontrahentaWgPlatnika() { return false; }
    virtual int PodajMagazynFiltra() { return MagazynFiltra; }
    virtual bool CzyFiltrMagazynu() { return ZmianaFiltraMagazynu; }
    virtual int PodajTowarFiltra() { return TowarFiltra; }
    virtual bool CzyFiltrTowaru() { return ZmianaFiltraTowaru; }
    virtual int PodajFiltrFakturowania() { return FiltrFakturowania; }
    virtual bool CzyFiltrFakturowania() { return ZmianaFiltraFakturowania; }
    virtual bool CzyFiltrTowaruPrzezNastepne() { return false; }
    virtual bool CzyFiltrTowaruRowniezNastepne() { return false; }
    // Empty on a list of own documents.
    virtual TMacSetOfIntegers& PodajSklepyFiltra();
    virtual TMacSetOfIntegers& PodajKontaBankoweFiltra();
    virtual bool CzyFiltrKontBankowych() { return CzyKontaBankowe() && ZmianaFiltraKontBankowych; }
    virtual bool CzyKontaBankowe() { return false; }
    virtual bool CzyKolumnyKasy(int& rodzajUrzadzenia)
    {
        rodzajUrzadzenia = 1;
        return false;
    }
    virtual bool CzyKasyDokumentow(int& rodzajUrzadzenia)
    {
        rodzajUrzadzenia = 1;
        return false;
    }
    virtual int PodajKaseFiltra();
    virtual bool CzyFiltrKasy();
    virtual bool CzyFiltrFormyPlatnosci() { return false; }
    virtual bool CzyJestDataDod() { return false; }
    virtual bool CzyJestDataPom() { return false; }
    virtual bool CzyFiltrA() { return ZmianaFiltraA; }
    virtual int PodajWartoscFiltraA() { return WartoscFiltraA; }
    // The caption, the name=value lines of the choices (may be absent) and the option number it filters.
    virtual bool GetFiltrA(QString& naglowek, QStringList* wartosci, int& opcja);
    virtual bool CzyFiltrB() { return ZmianaFiltraB; }
    virtual int PodajWartoscFiltraB() { return WartoscFiltraB; }
    virtual bool GetFiltrB(QString& naglowek, QStringList* wartosci, int& opcja);
    virtual TMacSetOfIntegers& PodajStatusyFiltraB();
    virtual bool CzyFiltrBWielokrotny() { return false; }
    virtual bool CzyProsteSortowanieKwot() { return true; }
    virtual bool RozliczeniaKolumny(QString& doZaplaty, QString& zaplacono)
    {
        doZaplaty.clear();
        zaplacono.clear();
        return false;
    }
    virtual void RozliczeniaKolumnyVAT(QString& doZaplatyPodatek, QString& zaplaconoPodatek)
    {
        doZaplatyPodatek.clear();
        zaplaconoPodatek.clear();
    }
    virtual void WidoczneKolumnyKwot(bool domyslne, QString& przychBrutto, QString& rozchBrutto,
                                     QString& netto, QString& brutto, QString& nettoDet, QString& bruttoDet,
                                     QString& vat, bool& odliczNastepny);
    virtual void WidoczneKolumnyMag(bool domyslne, QString& nettoMag, QString& bruttoMag)
    {
        nettoMag.clear();
        bruttoMag.clear();
    }
    // `zadanie`: a placeholder entry, which only keeps the next index asked, is offered as well.
    virtual bool PodajKolumnyPowiazane(int indeks, bool zadanie, TKolumnaPowiazana& opis,
                                       TMacSetOfIntegers& typy)
    {
        return false;
    }
    virtual bool PodajNazwyPowiazanych(QString& pole, QString& naglowek, bool& ukryta) { return false; }
    // May be asked without a set, to learn whether the list has related types at all.
    virtual bool PodajTypyPowiazane(TMacSetOfIntegers* typy) { return false; }
    virtual bool CzyKwotyRoznicowe() { return false; }
    virtual void WidoczneKolumnyDat(bool domyslne, QString& dataDod, QString& dataPom)
    {
        dataDod.clear();
        dataPom.clear();
    }
    virtual void WidoczneKolumnyDni(bool domyslne, QString& doKonca, QString& wIle)
    {
        doKonca.clear();
        wIle.clear();
    }
    virtual bool CzyKolumnaTerminuPlat(bool domyslne) { return false; }
    virtual void WidoczneKolumnyRabatu(bool domyslne, QString& proc, QString& calosciowy)
    {
        proc.clear();
        calosciowy.clear();
    }
    virtual void WidoczneKolumnyMarzy(bool domyslne, QString& proc, QString& kwot)
    {
        proc.clear();
        kwot.clear();
    }
    virtual bool CzyKolumnyPlatnika(bool domyslne) { return false; }
    virtual bool PodajRodzajKontrahenta(int& rodzaj)
    {
        rodzaj = 0;
        return true;
    }
    virtual bool CzyRabatOdNetto() { return false; }
    // The Param column (1..6) holding the time of day of Data, DataDod and DataPom; 0 for none.
    virtual void PodajParametryGodzin(int& data, int& dataDod, int& dataPom) { data = dataDod = dataPom = 0; }
    virtual bool PodajTypDokumentuAutora(int& typ) { return false; }
    virtual bool CzyKwotyUjemne() { return false; }
    virtual void PodajTekstDatyDod(TMField& pole, QString& tekst, bool wyswietlanie);
    virtual bool CzyUkrycKwote(const QString& pole) { return false; }
    // Whether the cells of that column show empty for this user: only the names its handler withholds.
    bool CzyKwotaUkryta(const QString& nazwa);
    virtual bool CzyUkrycKwotePodatku(const QString& pole) { return false; }

    // Conditions of the statement: empty, or beginning with " and".
    virtual QString WarunekDat(bool dolna, int rodzajDaty);
    virtual QString WarunekFiltraB(int opcja);
    virtual QString WarunekFiltraA(int opcja);
    virtual QString WarunekRozliczen();

    virtual QString NazwaOpcji(int opcja, bool& widoczna)
    {
        widoczna = true;
        return {};
    }
    virtual QString NazwaTekstu(int znaczenie, bool& widoczny)
    {
        widoczny = true;
        return {};
    }
    virtual QString NazwaRazem(bool& widoczna)
    {
        widoczna = true;
        return {};
    }
    // The text of an option field; the base shows its value.
    virtual QString TekstOpcji(TMField& pole, int opcja, bool wyswietlanie);
    virtual QString TekstWartosci(int znaczenie, const QString& tekst, bool pusty) { return tekst; }
    virtual bool CzyNrFaktury() { return false; }
    // Recomputes the sums of the chosen cells or rows (either may be absent); the base has no sums.
    virtual void ObliczSumy(const QStringList& kolumny, const TMacSetOfCoords* komorki,
                            const TMacSetOfIntegers* wiersze)
    {
    }
    virtual bool CzySumyWTrybie(int tryb) { return SumyWlaczone && tryb >= 3 && tryb <= 6; }
    virtual bool PodajTekstSumy(QString& tekst, const QString& kolumna, bool wyswietlanie)
    {
        tekst.clear();
        return false;
    }

    // Payment-kind amount columns, asked from index 0 until the answer is no.
    virtual bool KwotaDod(int indeks, bool& flaga, QString& wyrazenie, QString& nazwa2, QString& pole,
                          QString& naglowek, int& kolumna)
    {
        return false;
    }
    // Settlement select items; a settling id of 0 or more takes off that document's share (alias PR).
    virtual QString WyrazenieDoZaplaty();
    virtual QString WyrazenieZaplacono(int rozliczajacy);
    virtual QString WyrazenieZaplaconoPodatek(int rozliczajacy);
    virtual QString WyrazenieDoZaplatyPodatek();
    virtual QString WyrazeniePozostalo(int rozliczajacy);
    virtual bool CzyBezPlatnosci() { return false; }
    virtual bool CzySklepowe() { return false; }
    // The columns DataPlat and FormaPlat of the window.
    virtual bool CzyKolumnyPlatnosci(bool& druga, bool domyslne)
    {
        druga = false;
        return false;
    }
    virtual bool CzyBezSklepow();
    virtual bool CzyBezKontBankowych();

    // Filters, set before the list loads.
    std::function<void(TDmQORListaDokumentowBase& lista, QString& tekst, int sklepId)> OnOpisSklepu;
    std::function<void(int dokId, int sklepId)> OnPokazDokument;
    int FiltrAktywnych = 0;
    bool ZmianaFiltraAktywnych = true;
    int FiltrBlokad = 0;
    TDateTime DataOd, DataDo, DataDodOd, DataDodDo, DataPomOd, DataPomDo;
    TQORZakresListyDokumentow ZakresData{0};
    TQORZakresListyDokumentow ZakresDataDod{1};
    TQORZakresListyDokumentow ZakresDataPom{2};
    bool ZakresDatNarzucony = false;
    int MagazynFiltra = -1;
    bool ZmianaFiltraMagazynu = true;
    int KontrahentFiltra = -1;
    bool ZmianaFiltraKontrahenta = true;
    int TowarFiltra = -1;
    bool ZmianaFiltraTowaru = true;
    bool ZmianaFiltraFakturowania = true;
    int FiltrFakturowania = 0;
    bool ZmianaFiltraKontBankowych = true;
    int KasaFiltra = -1;
    bool ZmianaFiltraKasy = true;
    int FormaPlatnosciFiltra = -1;
    bool ZmianaFiltraB = true;
    int WartoscFiltraB = -1;
    bool ZmianaFiltraA = true;
    int WartoscFiltraA = -1;
    bool OdbiorcaPlatnikiem = false;
    bool DostawcaPlatnikiem = false;
    // Kept alive by the caller while the list loads.
    const TMacSetOfIntegers* IdentyfikatoryFiltra = nullptr;
    std::bitset<IleKolumn> KolumnyZapytania;
    TQORZnaczeniaTekstu ZnaczeniaTekstow;
    bool KierowcaINrRejestracyjny = false;
    int DostawyWDrodze = 0;
    int SprzedazWydaniaWDrodze = 0;
    bool WidziDaneOsob = false;
    bool KomentarzZapytania = false;
    bool SumyWlaczone = false;
    bool SumyPoliczone = false;

    // Display texts of the row fields; the list binds them by field name after every open.
    void QueryFieldsDataGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsDataPlatGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsDataDodGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsDataPomGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsZmianaGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsFormaPlatGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsTypDokGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsKwotaGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsRozliczeniaGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsRozliczeniaNetVatGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsPozostaloPodatekGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsPozoataloMinVatMPPGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsOpcjaGetText(int opcja, TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsPrzychRozchGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsNrSklepuGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsNrFakturyGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsRabatProcGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsCharakterKontrahentaGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QueryFieldsTekstGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    // The margin percent of the row, from its sale and cost values; the field's own value is not used.
    void QueryFieldsMarzaProcGetText(TMField& pole, QString& tekst, bool wyswietlanie);

    // Kept for the lists that list the documents related to one document.
    void UstawDokument(TDmQORDokument* dokument) { Dokument = dokument; }

protected:
    // A caption or text of the document lists, translated in their section.
    static QString TekstListy(const char* id, const char* tekst);
    // Lists that walk the documents related to one document leave out the author, the till, the contractor,
    // the payer and the bank account.
    void PominKolumnyOsobIKont();
    // Summing costs a pass over the rows: choosing one follows parameter 555, choosing many or marking 556,
    // browsing never sums.
    void UstawSumyWTrybie(int tryb);

    // One summed column: its name, whether it is subtracted, and its sum.
    struct TSumaKolumny {
        const char* Nazwa;
        bool Odejmowana = false;
        Currency Suma{};
    };
    // Zeroes the sums, then adds the rows' values of the columns that both the window's sections and the
    // query have, rounding every addition to 2 decimals; rows are limited by the given positions and keys
    // (shop id, document id), an empty set leaving every sum at 0. Answers whether any row took part. A
    // failure switches the sums off and passes on.
    bool SumujKolumny(const QStringList& sekcje, const TMacSetOfCoords* klucze,
                      const TMacSetOfIntegers* pozycje, TSumaKolumny* sumy, int ile,
                      const std::function<void()>& przygotuj = {});
    // The text of a column's sum: no while the sums are off or the column is not summed; empty while the
    // user may not see the column's amounts or the query is closed.
    bool TekstSumy(QString& tekst, const QString& kolumna, bool wyswietlanie, const TSumaKolumny* sumy,
                   int ile);

    // The alias of the listed table: "SD." for shop copies, "D." for own documents.
    QString Alias();

    TDmQORDokument* Dokument = nullptr;
    TMField* PoleAktywny = nullptr;
    TMField* PoleTypDok = nullptr;
    TMField* PoleMagId = nullptr;
    TMField* PoleNrDok = nullptr;
    TMField* PoleData = nullptr;
    TMField* PoleKontrId = nullptr;
    TMField* PolePlatnikId = nullptr;
    TMField* PoleSklepId = nullptr;

private:
    struct TStan;
    // The select list's items that need no caption.
    QString PolaWlasne(const TStan& stan);
    QString PolaSklepowe(const TStan& stan);
    // The money columns of either kind of list.
    QString KolumnyKwot(const TStan& stan);
    // The text, payment-kind and related-document columns, whose fields are made on first use.
    QString KolumnyTekstow(bool sklepowe);
    QString KolumnyKwotDod();
    QString KolumnyPowiazane(bool& byly);
    QString KolejnoscSortowania(const TStan& stan);
    TMField& PoleDynamiczne(const QString& nazwa, TMFieldType typ);
    void PowiazTekstyPol();
    // The date with the time of day that the parameter column of `ktora` (1 Data, 2 DataDod, 3 DataPom)
    // holds.
    void TekstDatyZGodzina(TMField& pole, QString& tekst, int ktora);
    QString ZrodlaSklepowe(const TStan& stan);
    QString ZrodlaWlasne(const TStan& stan);
    QString WarunkiDat();
    QString WarunkiOpcji();
    // The conditions of the user's context filters, each field's SQL from WyrazeniePolaFiltru; gives the
    // parameters that carry the typed texts.
    QList<QPair<QString, QString>> DodajFiltryKontekstowe(QString& sql, int odliczNastepny);
    QString WarunekMagazynow(const TMacSetOfIntegers& magazyny);

    std::unique_ptr<TMacSetOfIntegers> SklepyFiltra;
    std::unique_ptr<TMacSetOfIntegers> KontaBankoweFiltra;
    std::unique_ptr<TMacSetOfIntegers> StatusyFiltraB;
    QList<QPair<QString, QString>> Znaczniki;
    std::unique_ptr<TQORFormyPlatnosci> FormyPlatnosci;
};
