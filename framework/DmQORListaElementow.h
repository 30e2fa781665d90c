#pragma once

#include "framework/DmQORWDBase.h"

#include <QString>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

class TDmQORElement;
class TKMQuery;
class TMField;
class TMacSetOfCoords;
class TMacSetOfIntegers;
class TOknoWykazu;
class TQORFiltrKontekstowy;
class TQORPolaFiltrowane;

// Base of every list module: the rows of one kind of record in `Query`, one row per element, with the
// current row, a sort column, a row limit, the columns a context filter may search and the filters
// themselves. The element of a row is loaded on demand and then kept with the row. The pickers open the
// list's window modally in one of the list modes.
//
// Build it with `Utworz`, which gives it its columns and no rows.
class TDmQORListaElementow : public TDmQORWDBase
{
public:
    // Modes of the list window.
    enum : int {
        TrybPrzegladania = 0,
        TrybWyboruJednego = 1,
        TrybWyboruJednegoLubWszystkich = 2,
        TrybWyboruWielu = 3,
        TrybWyboruWieluLubWszystkich = 4,
        TrybZaznaczania = 5,
        TrybZaznaczaniaZablokowany = 6,
    };
    // Modal results of the list window.
    enum : int { WynikOK = 1, WynikAnuluj = 2, WynikWszystkie = 12 };

    using TOnUtworzZapytanie = std::function<void(TDmQORListaElementow& lista, TKMQuery& zapytanie)>;
    using TOnPoOtwarciu = std::function<void(TDmQORListaElementow& lista, bool pelne)>;
    using TOnOpisElementu = std::function<void(TDmQORListaElementow& lista, QString& tekst)>;
    // The print positions, or null for the whole list.
    using TOnDrukuj = std::function<void(TDmQORListaElementow& lista, const TMacSetOfIntegers* pozycje)>;

    TDmQORListaElementow(QObject* owner, TDmQORWDWykazy* wykazy, bool bezBuforowania = false);
    TDmQORListaElementow(QObject* owner, TQORBazaDanych* baza, bool bezBuforowania = false);
    ~TDmQORListaElementow() override;

    void PoKonstrukcji() override;
    void PrzedZniszczeniem() override;

    // Lists the columns the context filter may search; may change the default kind.
    virtual void SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                                   TQORPolaFiltrowane& liczbowe)
    {
    }
    virtual void WczytajElement(TDmQORElement& element);
    // Asked when OK is pressed in the list window.
    virtual bool AkceptacjaWyboru(TOknoWykazu* okno, const TMacSetOfCoords* zaznaczone) { return true; }
    virtual bool CzyPoleSortowania(const QString& nazwa) = 0;
    // The list's window for a mode; the base asks the factory registered for this kind of list.
    virtual std::unique_ptr<TOknoWykazu> UtworzOkno(int tryb);
    virtual void PowiazZBaza();
    virtual void UtworzZapytanie() = 0;
    // A fixed word per kind of list ("Towar", "Kontrahent", ...), which guards the id exchange texts.
    virtual QString PodajRodzaj() = 0;
    virtual QString PodajNazwePolaId() = 0;
    virtual QString PodajOpis() = 0;
    // Copies the element's values into the current row.
    virtual void PrzepiszElement(TDmQORElement& element) = 0;
    virtual void PrzedOtwarciem(bool pelne) {}
    virtual bool CzyPonowic(bool pelne) { return false; }
    // Whether the rows of the list's statement are the rows Wczytaj gives, none dropped or added after it
    // runs and no second read asked for, so that PoliczWiersze may count them in the engine.
    virtual bool CzyLiczonaWSilniku() const { return false; }
    virtual void PoOtwarciu(bool pelne);
    virtual bool CzyOdswiezac() { return true; }
    virtual void UstawPoleSortowania(const QString& nazwa);
    virtual void UstawKierunekSortowania(bool rosnaco) { Rosnaco = rosnaco; }
    // A new element of the list's kind: a new record, or a copy of the template.
    virtual TModul<TDmQORElement> UtworzElement(TDmQORElement* wzor) = 0;
    virtual void UsunElement(int id) = 0;
    virtual void PrzywrocElement(int id) = 0;
    // (first key, id) of the current row; false when there is none. The base never sets the first key.
    virtual bool PodajKlucz(int& pierwszyKlucz, int& id);

    // Rows and positions.
    int PodajPozycje();
    // Raises 2003 for an index outside the rows.
    void UstawPozycje(int indeks);
    int PodajIlosc();
    int PodajId();
    bool CzyIdPuste();
    void UstawId(int id);
    void UstawIdPuste();
    void PowiazPoleId();
    void PodajOpisElementu(QString& tekst);
    // The element of the current row, loaded once and kept with the row; raises 2004 when it cannot be had.
    TDmQORElement* PodajElement();
    bool CzyMaElement();
    bool ZnajdzElement(int id, int pierwszyKlucz);
    bool CzyBiezacyToElement(int pierwszyKlucz, int id);
    static bool CzyTenSamKlucz(int klucz1, int id1, int klucz2, int id2);
    int DodajWierszElementu(int id);
    // A row of a stored element the caller holds (just saved, say), with no load of it.
    int DodajWierszElementu(TDmQORElement& element);
    int DodajPustyWiersz();
    // The row takes the element over.
    int DodajWiersz(TModul<TDmQORElement> element);
    // Removes the current row from the list only; nothing is deleted in the database.
    void UsunWiersz();
    // Whether the current row meets the list's context filters as the rows its statement read do: for a row
    // the list holds beside those (one added by DodajWierszElementu).
    bool CzyBiezacySpelniaFiltry() const;
    void OdswiezWiersz(bool wczytajPonownie);
    int PodajWszystkieId(TMacSetOfIntegers& zbior);

    // Columns and no rows, without SQL.
    void OtworzPusta();
    void Wczytaj();
    // How many rows Wczytaj would give, for a run that needs only their number (a step's size in its
    // progress): counted by the engine where the list's statement alone decides its rows (see
    // CzyLiczonaWSilniku), otherwise read. The list is left closed or, where read, open.
    int PoliczWiersze();

    void UstalDostepnePola();
    bool CzyMoznaFiltrowac(bool kolumna);
    bool EdytujFiltryKontekstowe(const QString& kluczListy, bool kolumna, const QString& tekst,
                                 int indeksFiltru);

    // Pickers: each shows the list window modally and returns after it has closed. Out arguments may be null.
    void Przegladaj();
    bool WybierzElement(int* indeks, int* id);
    bool WybierzElementZeSklepem(int* indeks, int* pierwszyKlucz, int* id);
    bool WybierzElementLubWszystkie(bool* wszystkie, const QString& tekstWszystkie, int* indeks, int* id);
    int WybierzElementy(TMacSetOfIntegers* indeksy, TMacSetOfIntegers* idy);
    bool WybierzKomorki(TMacSetOfCoords& zaznaczone, bool moznaPusty, const TMacSetOfCoords* zablokowane,
                        bool zablokowanie);
    bool WybierzElementyZZaznaczeniem(TMacSetOfIntegers& idy, bool moznaPusty,
                                      const TMacSetOfIntegers* zablokowane, bool zablokowanie);

    // Ids through the clipboard, guarded by the kind of list.
    void KopiujDoSchowka(const TMacSetOfIntegers& idy);
    bool CzySchowekMaTekst();
    bool WklejZeSchowka(TMacSetOfIntegers& idy, QString& blad);

    using TFabrykaOkna = std::function<std::unique_ptr<TOknoWykazu>(TDmQORListaElementow& lista, int tryb)>;
    // The window library registers the list window of each kind of list.
    static void ZarejestrujOkno(const std::type_info& rodzaj, TFabrykaOkna fabryka);
    template <class T> static void ZarejestrujOkno(TFabrykaOkna fabryka)
    {
        ZarejestrujOkno(typeid(T), std::move(fabryka));
    }
    // Whether a window is registered for exactly this kind of list.
    static bool CzyJestOkno(const std::type_info& rodzaj);
    using TEdycjaFiltrow = std::function<bool(TDmQORListaElementow& lista, const QString& kluczListy,
                                              const QString& kolumna, int indeks, const QString& tekst)>;
    // The context filters dialog; without one the filters cannot be edited.
    static void UstawEdycjeFiltrow(TEdycjaFiltrow edycja);

    const std::unique_ptr<TKMQuery> Query;
    int SzukanyKlucz = -1;
    int SzukanyId = -1;
    int IdDodanego = -1;
    bool PierwszeWczytanie = false;
    TOnUtworzZapytanie OnUtworzZapytanie;
    TOnPoOtwarciu OnPoOtwarciu;
    TOnOpisElementu OnOpisElementu;
    TOnDrukuj OnDrukuj;
    TMField* PoleId = nullptr;
    int LimitWierszy = 0;
    QString PoleSortowania;
    bool Rosnaco = true;
    QString Tytul;
    // 0 text, 1 numbers: the kind a new context filter starts with.
    int RodzajFiltru = 0;
    const std::unique_ptr<TQORPolaFiltrowane> PolaTekstowe;
    const std::unique_ptr<TQORPolaFiltrowane> PolaLiczbowe;
    std::vector<std::unique_ptr<TQORFiltrKontekstowy>> FiltryKontekstowe;

private:
    void PrzygotujZapytanieListy(bool bezBuforowania);
    // The list's statement made for a full read, the list closed.
    void PrzygotujOdczyt();
    void QueryDeleteData(QObject* obiekt);
    void Zamknij();
    // Runs a picker's window: creates it for the mode, prepares and shows it; the outcome is read while the
    // window still exists, and the window goes also when a step fails.
    int PokazOkno(int tryb, const std::function<void(TOknoWykazu&)>& przed,
                  const std::function<void(TOknoWykazu&)>& poPrzygotowaniu,
                  const std::function<void(TOknoWykazu&, int wynik)>& po);
};
