#pragma once

#include "framework/DmQORWDBase.h"
#include "lists/QORWykLadWTle_Ustawienia.h"
#include "platform/korvel/MacSetOfCoords.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QObject;
class TKMQuery;
class TMacSetOfIntegers;
class TMField;
class TOknoWykLadWTle;
class TQORWykLadWTle_DaneWiersza;
class TQORWykLadWTle_DzialanieOkna;
class TQORWykLadWTle_Filtr;
class TQORWykLadWTle_ListaFiltrow;
class TQORPolaFiltrowane;
class TQORWykLadWTle_IdentyfikatoryDoWyszukania;
class TQORWykLadWTle_KopalniaDanych;
class TQORWykLadWTle_KopalniaStron;
class TQORWykLadWTle_ListaStron;
class TQORWykLadWTle_Podsumowania_Abstrakcyjne;
class TQORWykLadWTle_StronaIndeksu;

// The base of every list too large to load at once: its sorted index of (second key, id) rows and the details
// of the rows on screen come page by page from two worker threads, each on a link of its own, while the
// window polls the list on its timer. A concrete list supplies the data-dependent operations. Build it with
// TDmQORWDBase::Utworz: its threads call the concrete operations, so they stop in PrzedZniszczeniem.
class TQORWykLadWTle_Abstrakcyjny : public TDmQORWDBase
{
public:
    explicit TQORWykLadWTle_Abstrakcyjny(TDmQORWDWykazy* wykazy);
    // A list directly on a connection (tests, start-up code).
    explicit TQORWykLadWTle_Abstrakcyjny(TQORBazaDanych* baza);
    ~TQORWykLadWTle_Abstrakcyjny() override;

    void PoKonstrukcji() override;
    void PrzedZniszczeniem() override;

    // --- operations of the concrete lists
    virtual void DefiniujKolumny(TQORWykLadWTle_Ustawienia& ustawienia) = 0;
    virtual int PodajRozmiarStrony() { return 250; }
    virtual QString PodajPoleDrugiegoKlucza() { return {}; }
    virtual QString PodajPoleIdentyfikatora() = 0;
    // The SQL around the compared value of a condition on the column, for the context and range filters.
    virtual void PodajWarunkiWyszukiwania(QString& przed, QString& po, int kolumna, bool dlaSklepow,
                                          int opcje) = 0;
    virtual void PodajSQLIndeksu(TQORWykLadWTle_Ustawienia& ustawienia,
                                 TQORWykLadWTle_IdentyfikatoryDoWyszukania* doWyszukania, QString& sql) = 0;
    virtual TQORWykLadWTle_DaneWiersza* UtworzDaneWiersza() = 0;
    virtual void UsunDaneWiersza(TQORWykLadWTle_DaneWiersza* dane) = 0;
    virtual void KopiujDaneWiersza(TQORWykLadWTle_DaneWiersza* cel,
                                   const TQORWykLadWTle_DaneWiersza* zrodlo) = 0;
    // Data-mine thread: sets znalezione[position] for every row it loaded; the others leave the list.
    virtual void WczytajSzczegoly(TKMQuery& zapytanie, TQORWykLadWTle_StronaIndeksu& strona,
                                  unsigned char* znalezione, TQORWykLadWTle_Ustawienia& ustawienia) = 0;
    virtual void PrzygotujSzczegoly(int /*numerZlecenia*/) {}
    virtual void PrzygotujFiltrWierszy() {}
    // Page-mine thread, under the mine's lock.
    virtual bool CzyPominacWiersz(int /*drugiKlucz*/, int /*id*/) { return false; }
    virtual bool PrzejmijFiltry(TQORWykLadWTle_Ustawienia& /*ustawienia*/) { return false; }
    virtual void UzupelnijStrone(TQORWykLadWTle_Ustawienia& /*ustawienia*/,
                                 TQORWykLadWTle_StronaIndeksu& /*s*/)
    {
    }
    virtual void ZakonczUzupelnianie() {}
    virtual std::unique_ptr<TQORWykLadWTle_Podsumowania_Abstrakcyjne>
    UtworzPodsumowania(TQORWykLadWTle_Ustawienia& ustawienia, const TMacSetOfIntegers& kolumny,
                       int numerZlecenia, const TMacSetOfCoords* zaznaczone);
    // Data-mine thread: adds the object's current batch.
    virtual void WczytajPodsumowania(TKMQuery& /*zapytanie*/, TQORWykLadWTle_Podsumowania_Abstrakcyjne& /*p*/,
                                     TQORWykLadWTle_Ustawienia& /*ustawienia*/)
    {
    }
    virtual bool CzyPodsumowaniaWlaczone(bool& dlaZaznaczonych)
    {
        dlaZaznaczonych = false;
        return false;
    }
    // OK in choose-one mode: the row's keys become the chosen pair.
    virtual bool WybierzWiersz(int wiersz, TOknoWykLadWTle* okno);
    // OK in choose-many mode: may veto or change the marks.
    virtual bool SprawdzZaznaczenie(TOknoWykLadWTle* /*okno*/) { return true; }
    virtual QString FormatujPodsumowanie(TQORWykLadWTle_Podsumowania_Abstrakcyjne& /*p*/, int /*kolumna*/)
    {
        return {};
    }
    virtual QString PodajTekstKomorki(int /*kolumna*/, int /*wiersz*/, int /*drugiKlucz*/, int /*id*/,
                                      TQORWykLadWTle_DaneWiersza* /*dane*/)
    {
        return {};
    }
    virtual int PodajLiczbeKomorki(int, int, int, int, TQORWykLadWTle_DaneWiersza*) { return 0; }
    virtual double PodajWartoscKomorki(int, int, int, int, TQORWykLadWTle_DaneWiersza*) { return 0; }
    virtual QDateTime PodajDateKomorki(int, int, int, int, TQORWykLadWTle_DaneWiersza*) { return {}; }
    virtual void PodajKoloryKomorki(QColor& /*tlo*/, QColor& /*czcionka*/, bool /*zaznaczona*/,
                                    int /*kolumna*/, int /*wiersz*/, int /*drugiKlucz*/, int /*id*/,
                                    TQORWykLadWTle_DaneWiersza* /*dane*/)
    {
    }
    // The row's two pictures, each shown or not with its name and second (overlay) name.
    virtual void PodajAtrybutyWiersza(bool& /*pierwszy*/, QString& /*nazwa1*/, QString& /*drugaNazwa1*/,
                                      bool& /*drugi*/, QString& /*nazwa2*/, QString& /*drugaNazwa2*/,
                                      int /*wiersz*/, int /*drugiKlucz*/, int /*id*/,
                                      TQORWykLadWTle_DaneWiersza* /*dane*/)
    {
    }
    virtual bool CzyUsuniety(int /*wiersz*/, int /*drugiKlucz*/, int /*id*/,
                             TQORWykLadWTle_DaneWiersza* /*d*/)
    {
        return false;
    }
    virtual void OdswiezJesliZmieniony();
    // Which ids the find-by-id dialog asks for: 0 own records, 1 shop copies, 2 both. The dialog's side calls
    // it the list's kind of ids; the document list, which overrides it, knows it by this name.
    virtual int PodajTrybWyboru() { return 0; }
    virtual QString PodajKluczListy() = 0;
    virtual void UwzglednijDzialanieOkna() {}
    virtual bool Usun(int /*drugiKlucz*/, int /*id*/) { return false; }
    // The actions' captions ("&" marks the accelerator when asked for), each giving whether it is offered.
    virtual bool PodajOpisSzczegolow(QString& opis, bool zAkceleratorem, bool& aktywny);
    virtual bool PodajOpisDodaj(QString& opis, bool zAkceleratorem, bool& aktywny);
    virtual bool PodajOpisKlonuj(QString& opis, bool zAkceleratorem, bool& aktywny);
    virtual bool PodajOpisUsun(QString& opis, bool zAkceleratorem, bool& aktywny);
    virtual bool PodajOpisPrzywroc(QString& opis, bool zAkceleratorem, bool& aktywny);
    // Each gives whether the list must reload.
    virtual bool PokazSzczegoly(int /*drugiKlucz*/, int /*id*/) { return false; }
    virtual bool Dodaj(int& /*drugiKlucz*/, int& /*id*/) { return false; }
    virtual bool Klonuj(int /*drugiKlucz*/, int /*id*/, int& /*nowyDrugiKlucz*/, int& /*nowyId*/)
    {
        return false;
    }
    // A double click on a data cell: whether the list handled it; `wybierzIZamknij` closes with OK.
    virtual bool WykonajAkcje(int /*wiersz*/, int /*kolumna*/, bool& wybierzIZamknij)
    {
        wybierzIZamknij = false;
        return false;
    }
    // Print kinds 0 to 6; `teraz` false asks whether the kind is offered at all.
    virtual bool CzyAkcjaDozwolona(int /*rodzaj*/, bool /*teraz*/) { return false; }
    // A tree panel beside the grid, shown when the window behaviour allows it too; no list here has one.
    virtual bool CzyMaDrzewko() { return false; }
    virtual bool PodajOpisSzczegolowDrzewka(QString& /*opis*/, bool /*zAkceleratorem*/, bool& aktywny)
    {
        aktywny = false;
        return false;
    }
    // Whether the list must reload.
    virtual bool PokazSzczegolyDrzewka(int /*wezel*/) { return false; }
    virtual void PodajTytul(QString& /*tytul*/, QString& /*podtytul*/, QString& /*klucz*/) {}
    virtual bool Przywroc(int /*drugiKlucz*/, int /*id*/) { return false; }
    // Whether the column settings may be changed.
    virtual bool CzyMaUprawnienia() { return true; }
    virtual void PodajSkroty(QStringList& skroty);
    // The filters the list offers; concrete lists call the base first.
    virtual void UtworzFiltry(TQORWykLadWTle_ListaFiltrow& filtry);
    virtual QString PodajNaglowek(bool indeksKompletny, int liczbaWierszy) = 0;

    // --- filters
    bool CzyMaFiltry() const { return FMaFiltry; }
    // The first active filter of the kind; with dodaj, a copy of the offered one when none is active.
    TQORWykLadWTle_Filtr* PodajFiltr(int rodzaj, bool dodaj);
    void SpiszPolaFiltrowane(TQORPolaFiltrowane& kontekstowe, TQORPolaFiltrowane& zakresowe) const;
    void PodajWarunkiPola(QString& przed, QString& po, const QString& pole, bool dlaSklepow, int opcje);

    // --- the engine
    int PodajLiczbeWierszy() const;
    // Whether the index of the current load is still arriving.
    bool CzyWczytuje() const;
    bool CzyCzekaNaPodsumowania() const;
    void ZatrzymajWczytywanie();
    void RozpocznijWczytywanie(int& biezacy, int& gorny, int& liczbaWierszy, int widoczne,
                               int drugiKlucz = -1, int id = -1);
    void SprawdzWatki();
    void Synchronizuj(int& biezacy, int& gorny, int& liczbaWierszy, bool& odswiez, bool& zmianaPodsumowan,
                      int widoczne);
    void PrzerwijWyszukiwanie();
    void UstawWybrany(int drugiKlucz, int id);
    void PrzeliczPodsumowania(bool wlaczone, bool dlaZaznaczonych);
    void PrzyjmijPodsumowania(std::unique_ptr<TQORWykLadWTle_Podsumowania_Abstrakcyjne> podsumowania);
    QString PodajTekstPodsumowania(int kolumna) const;
    bool PodajKlucze(int wiersz, int& drugiKlucz, int& id) const;
    int PodajNumerWiersza(bool tylkoBiezace, int drugiKlucz, int id) const;
    bool CzyKolumnaTechniczna(int kolumna) const;
    QString PodajTekst(int wiersz, int kolumna);
    void PodajKolory(int wiersz, int kolumna, QColor& tlo, QColor& czcionka, bool zaznaczona);
    void PodajObrazki(int wiersz, bool& pierwszy, QString& nazwa1, QString& drugaNazwa1, bool& drugi,
                      QString& nazwa2, QString& drugaNazwa2);
    bool PodajStanWiersza(int wiersz, int& drugiKlucz, int& id, bool& usuniety);
    bool CzyWierszUsuniety(int wiersz);
    bool CzyWierszAktywny(int wiersz);
    bool UsunWiersz(int wiersz);
    bool PokazSzczegolyWiersza(int wiersz);
    bool KlonujWiersz(int wiersz, int& nowyDrugiKlucz, int& nowyId);
    bool PrzywrocWiersz(int wiersz);
    QString PodajKluczRejestru() { return QStringLiteral("WykLadWTle/") + PodajKluczListy(); }

    // Print by template: the window and the rows to print (none: the whole list); offered only when set.
    std::function<void(QObject* okno, const TMacSetOfIntegers* wiersze)> OnDrukujWgSzablonu;

    // --- choosing and marking
    TQORWykLadWTle_DzialanieOkna& PodajDzialanieOkna() { return *FDzialanieOkna; }
    // Shows the registered window modally; true when the user accepted.
    bool PokazOkno();
    int PodajLiczbeZaznaczonych() const { return FZaznaczone.GetCount(); }
    bool PodajZaznaczony(int n, int& drugiKlucz, int& id) const;
    bool CzyZaznaczony(int drugiKlucz, int id) const;
    void KopiujZaznaczone(TMacSetOfCoords& zbior) const { zbior = FZaznaczone; }
    void Zaznacz(int drugiKlucz, int id, bool bezOdswiezenia = false);
    void Odznacz(int drugiKlucz, int id, bool bezOdswiezenia = false);
    bool CzyWierszZaznaczony(int wiersz) const;
    void ZaznaczJeden(int wiersz);
    void OdznaczJeden(int wiersz);
    void ZaznaczWiersze(const TMacSetOfIntegers& wiersze);
    void OdznaczWiersze(const TMacSetOfIntegers& wiersze);
    void ZaznaczWszystkie();
    void OdwrocZaznaczenie();
    void PrzywrocZaznaczenie();
    void PodajZaznaczoneWiersze(TMacSetOfIntegers& wiersze) const;
    bool CzyPozaLista(int wiersz) const;

    // --- for concrete lists
    static QString DodajKolumneSortowania(int& n, const QString& wyrazenie);
    static int PodajLiczbePola(const TMField* pole, int domyslna = -1);
    static double PodajWartoscPola(const TMField* pole, double domyslna = 0);
    static QString PodajTekstPola(const TMField* pole);
    // An amount as the lists show it: two decimals, 0 when there is no field or it is null, NaN for a number
    // no amount holds (TKwotyNieczytelne).
    static double PodajKwotePola(const TMField* pole);
    static QString FormatujNumerSklepowy(int drugiKlucz, int numer);

    // --- state
    int PodajNumerZlecenia() const { return FNumerZlecenia; }
    bool CzyIndeksKompletny() const { return FIndeksKompletny; }
    bool CzyPodsumowaniaPokazane() const { return FPodsumowaniaPokazane; }
    int PodajWybranyId() const { return FWybranyId; }
    TQORWykLadWTle_Ustawienia& PodajUstawienia() { return *FUstawienia; }
    TQORWykLadWTle_ListaStron& PodajListeStron() { return *FListaStron; }
    TQORWykLadWTle_IdentyfikatoryDoWyszukania& PodajDoWyszukania() { return *FDoWyszukania; }
    TQORWykLadWTle_KopalniaStron& PodajKopalnieStron() { return *FKopalniaStron; }
    TMacSetOfCoords& PodajZaznaczone() { return FZaznaczone; }

private:
    void Utworz();
    // One row's keys and details for a question of the window; false when the row is not loaded.
    bool JedenWiersz(int wiersz, int kolumna,
                     const std::function<void(int, int, TQORWykLadWTle_DaneWiersza*)>& f);

    std::unique_ptr<TQORWykLadWTle_DzialanieOkna> FDzialanieOkna;
    bool FMaFiltry = false;
    std::unique_ptr<TQORWykLadWTle_Ustawienia> FUstawienia;
    std::unique_ptr<TQORWykLadWTle_Ustawienia> FUstawieniaWczytywania;
    bool FUzupelnianie = false;
    std::unique_ptr<TQORWykLadWTle_ListaStron> FListaStron;
    std::unique_ptr<TQORWykLadWTle_IdentyfikatoryDoWyszukania> FDoWyszukania;
    std::unique_ptr<TQORWykLadWTle_KopalniaStron> FKopalniaStron;
    std::unique_ptr<TQORWykLadWTle_KopalniaDanych> FKopalniaDanych;
    int FNumerZlecenia = -1;
    qint64 FOstatniePrzeniesienie = 0;
    bool FIndeksKompletny = false;
    bool FPodsumowaniaPokazane = false;
    bool FPodsumowaniaZaznaczonych = false;
    std::unique_ptr<TQORWykLadWTle_Podsumowania_Abstrakcyjne> FPodsumowania;
    bool FZmianaPodsumowan = true;
    int FWybranyDrugiKlucz = -1;
    int FWybranyId = -1;
    TMacSetOfCoords FZaznaczone{200};
    TMacSetOfCoords FZaznaczoneStale{200};
    TMacSetOfCoords FNiedozwolone{200};
    bool FZatrzymana = false;
};
