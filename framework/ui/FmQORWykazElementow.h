#pragma once

#include "framework/DmQORListaElementow.h"
#include "framework/OknoWykazu.h"
#include "framework/ui/FmQORWDDlgBase.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MacSetOfCoords.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <mutex>

class QAction;
class QFrame;
class QMenu;
class QVBoxLayout;
class TDmQORElement;
class TDmQORWDWykazy;
class TMFilterPanel;
class TMacSetOfIntegers;
class TPocztaWykazu;
class TPostep;
class TQORDaneKolumnyTabeli;
class TQORListaDanychKolumnyTabeli;
class TQORListaKolumnTabeli;
class TQORPolaFiltrowane;

// The window on which every list stands: the rows of one list module in one of seven modes (0 browse,
// 1 choose one, 2 one or all, 3 many, 4 many or all, 5 mark rows, 6 marks shown and locked), the element
// actions through the list module, a set of marked row keys that survives reloads, a reload behind the
// progress window that keeps the current element, printing and export, the list's context filters and
// its settings. It has no grid of its own: the plain list window adds it.
class TFmQORWykazElementow : public TFmQORWDDlgBase, public TOknoWykazu
{
public:
    TFmQORWykazElementow(QWidget* owner, TDmQORListaElementow* lista, int tryb);
    ~TFmQORWykazElementow() override;

    // TOknoWykazu: what the list module does with its window.
    void Przygotuj(bool wczytaj) override;
    int ShowModal() override { return TFmQORWDDlgBase::ShowModal(); }
    void ZapiszUstawienia() override;
    void UstawTekstWszystko(const QString& tekst) override;
    void UstawMoznaPusty(bool moznaPusty) override { FMoznaPusty = moznaPusty; }
    TMacSetOfCoords& PodajZaznaczone() override { return FZaznaczone; }
    void UstawBlokady(const TMacSetOfCoords& zablokowane, const TMacSetOfCoords& zaznaczone) override;
    void ZastosujBlokady() override;
    bool CzyMoznaZaznaczac() override { return FTryb != 6; }

    TDmQORListaElementow* PodajListe() const { return FLista; }
    TDmQORWDWykazy* PodajWykazy() const;
    int PodajTryb() const { return FTryb; }
    int PodajTrybOkna() const override { return FTryb; }
    bool CzyTrybZaznaczania() const { return FTryb == 5 || FTryb == 6; }

    // The busy lock: counted, with an owner id (0 for the window's own work in the main thread).
    bool Zajmij(bool czekaj, int wlasciciel);
    void Zwolnij(int wlasciciel);
    bool CzyZajety();
    bool CzyZablokowany(int pierwszyKlucz, int id, bool& stan) const;

    // Reloads the list, keeping the current element and the marks.
    virtual void Odswiez(bool flaga);
    virtual void WyczyscSzukanie(bool pelne) {}
    virtual bool PrzygotujNowyElement(TDmQORElement* element) { return true; }
    virtual void PoDodaniu(TDmQORElement* element) {}
    virtual void OznaczPrzyciskEnter();
    // The reload run in the progress window's worker.
    virtual void WczytajDane(TPostep& postep);
    virtual void WczytajPolozenie(const QString& klucz);
    virtual void ZapiszPolozenie(const QString& klucz);
    virtual void WczytajUstawieniaDodatkowe(const QString& klucz);
    virtual void ZapiszUstawieniaDodatkowe(const QString& klucz);
    virtual bool CzyBiezacyZaznaczony();
    virtual void WykonajDomyslnaAkcje(int wiersz, bool szczegoly);
    virtual void UstawMenuPodreczne(bool wierszKlikniety);
    virtual QString PodajKluczWykazu() = 0;
    virtual bool PodajObrazekWiersza(QString& obrazek, QString& nakladka, int ktory) { return false; }
    virtual void UstawTytulOkna(bool wczytano) = 0;
    virtual bool PrzygotujKolumnyZapytania() { return false; }
    virtual bool CzyMoznaWybrac();
    virtual bool CzyWybranoWszystkie() { return false; }
    virtual bool CzyWyborWszystkich() { return FTryb == 2 || FTryb == 4; }
    virtual QString PodajOpisSzczegolow(bool dlaMenu);
    virtual bool CzyMoznaPokazacSzczegoly();
    virtual bool PokazSzczegoly();
    virtual bool CzyDodawanieDostepne() { return false; }
    virtual bool CzyKlonowanieDostepne() { return false; }
    virtual bool CzyMoznaDodac() { return CzyFokusNaDanych(); }
    virtual bool CzyMoznaKlonowac();
    virtual bool DodajElement();
    virtual bool KlonujElement();
    virtual bool CzyUsuwanieDostepne() { return false; }
    virtual bool CzyMoznaUsunac();
    virtual bool UsunElement();
    virtual bool CzyPrzywracanieDostepne() { return false; }
    virtual bool CzyMoznaPrzywrocic();
    virtual bool PrzywrocElement();
    virtual void PrzyZamykaniuOkna() {}
    virtual void DopasujPanelFiltrow();
    // Printing and export; targets as WydrukWykazu gives them.
    virtual void PodajDostepneWydruki(bool& drukarka, bool& arkusz, bool& plik, bool& biuro, bool& pdfEmail,
                                      bool& szablon, bool& arkuszEmail);
    virtual bool DaneDoWydruku(QString& tytul, QString& podtytul, QString& klucz);
    virtual void PrzygotujKolumnyWydruku(TQORListaDanychKolumnyTabeli& dane, TQORListaKolumnTabeli& kolumny,
                                         int cel)
    {
    }
    virtual void UzupelnijKolumnyWydruku(TQORListaDanychKolumnyTabeli& dane, TQORListaKolumnTabeli& kolumny)
    {
    }
    virtual void PowiazKolumneZPolem(TQORDaneKolumnyTabeli& kolumna) {}
    virtual void PodajWartoscKomorki(TQORDaneKolumnyTabeli& kolumna, QString& tekst, TDateTime& data,
                                     double& liczba, int& calkowita)
    {
    }
    virtual void PodajDaneKomorkiWydruku(TQORDaneKolumnyTabeli& kolumna, QString& tekst, TDateTime& data,
                                         double& liczba, int& calkowita)
    {
    }
    virtual bool CzyMoznaDrukowac() { return CzyWydrukDostepny(); }
    // Whether the user may change the list's columns ("Kolumny"); the button and its action both ask, so a
    // window kind that names another right overrides this one answer.
    virtual bool CzyMoznaKonfigurowacKolumny();
    virtual bool RozpocznijPrzewijanie();
    virtual void ZakonczPrzewijanie();
    virtual void PrzedWydrukiem() {}
    virtual void PoWydruku() {}
    // Marking (modes 5 and 6).
    virtual void ZaznaczWszystkie();
    virtual void OdznaczWszystkie();
    virtual void OdwrocZaznaczenie();
    virtual void ZaznaczBiezacy(bool zaznaczony);
    virtual void ZaznaczTylkoBiezacy();
    virtual bool CzyFokusNaDanych() { return true; }
    virtual void UstawFokusNaDanych() {}
    virtual void UstawSzukanyElement(int pierwszyKlucz, int id) {}
    virtual int PodajPozycjeSzukanego() { return -1; }
    virtual bool CzyZaznaczaniePojedyncze() { return false; }
    virtual void OdswiezStan(bool zmiana);
    virtual void PokazMenuPodreczne(int wiersz, QPoint punkt);

    bool CzyWydrukDostepny();
    // Prints or exports: with `szablon` the list's own print, else the target's table print.
    void DrukujListe(bool szablon, int cel, QString* plik);
    void PokazMenuWydruku(TMStatusButton* przycisk);
    void PrzejdzDoWierszaWydruku(int numer);

    void ModyfikujPrzyciski(TMStatusButtonBar* bar) override;
    bool ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona) override;
    bool FormCloseQuery() override;

    // Menu handlers.
    void PMISzczegolyClick();
    void PMIDodajClick();
    void PMIUsunClick();
    void PMIPrzywrocClick();
    void KopiujWartoscKomorkiClick();
    void PMIDrukujNaDrukarceClick() { DrukujZMenu(false, 0); }
    void PMIDrukujDoExcelClick() { DrukujZMenu(false, 1); }
    void PMIDrukujDoPlikuClick() { DrukujZMenu(false, 2); }
    void PMIDrukujDoOpenOfficeClick() { DrukujZMenu(false, 3); }
    void PMIDrukujWgSzablonuClick() { DrukujZMenu(true, 0); }
    void PMIDrukujEksportPdfNaEmailClick() { EksportNaEmail(4); }
    void PMIDrukujEksportXlsNaEmailClick() { EksportNaEmail(5); }
    void FPFiltryKontekstoweGetFilterInfo(int indeks, bool& jest, QString& skrot, QString& kolumny,
                                          QString& podpowiedz);
    void FPFiltryKontekstoweFilterClick(int indeks, bool znakZamkniecia);

    QFrame* PanFiltry;
    QFrame* PanFiltryKontekstowe;
    TMFilterPanel* FPFiltryKontekstowe;
    QFrame* BvFiltryKontekstowe;
    QMenu* PopMen;
    QAction* PMISzczegoly;
    QAction* PMIDodaj;
    QAction* PMIUsun;
    QAction* PMIPrzywroc;
    QAction* KopiujWartoscKomorki;
    QMenu* PopMenDrukuj;
    QAction* PMIDrukujNaDrukarce;
    QAction* PMIDrukujDoExcel;
    QAction* PMIDrukujDoPliku;
    QAction* PMIDrukujDoOpenOffice;
    QAction* PMIDrukujWgSzablonu;
    QAction* PMIDrukujEksportPdfNaEmail;
    QAction* PMIDrukujEksportXlsNaEmail;

protected:
    // The window closing: `PrzyZamykaniuOkna`.
    void hideEvent(QHideEvent* zdarzenie) override;
    // The layout below the filter panels, which derived windows fill.
    QVBoxLayout* UkladDanych() const { return FUkladDanych; }
    // Presses a button of the bar as a click does; nothing when the bar has no such button.
    void NacisnijPrzycisk(const QString& nazwa);
    // The element actions take the window and release it on every way out.
    bool AkcjaElementu(bool (TFmQORWykazElementow::*akcja)());
    bool EdytujNowy(TDmQORElement* element);
    // A menu's element action: outside the marking modes, when offered and allowed.
    void AkcjaZMenu(bool (TFmQORWykazElementow::*dostepna)(), bool (TFmQORWykazElementow::*mozna)(),
                    bool (TFmQORWykazElementow::*akcja)());
    void ZaznaczWWalce(const std::function<void()>& operacja);
    // Walks the rows that have a key; the list's current row comes back after the walk.
    void DlaKluczyWierszy(const std::function<void(int pierwszyKlucz, int id)>& akcja);
    void DrukujZMenu(bool szablon, int cel);
    void EksportNaEmail(int cel);
    // Runs a menu or panel action; errors are shown, a silent stop passes.
    void Wykonaj(const std::function<void()>& akcja);

    QString FZapamietanyTekstKomorki;

private:
    bool Przycisk(const QString& nazwa, const std::function<void(TMStatusButton&)>& ustaw);
    bool RegulaOK();
    QString KluczUstawien();
    // The search column sets of the context filters with their settings groups.
    std::array<std::pair<QString, TQORPolaFiltrowane*>, 2> ZbioryKolumn() const;

    std::mutex FBlokada;
    int FZajetosc = 0;
    int FWlascicielBlokady = 0;
    bool FMoznaPusty = false;
    std::unique_ptr<TMacSetOfCoords> FWymuszoneZaznaczone;
    std::unique_ptr<TMacSetOfCoords> FWymuszoneOdznaczone;
    TMacSetOfCoords FZaznaczone{200};
    TDmQORListaElementow* FLista;
    const int FTryb;
    std::unique_ptr<TMacSetOfIntegers> FPozycjeWydruku;
    std::unique_ptr<TPocztaWykazu> FPoczta;
    QVBoxLayout* FUkladDanych;
    QString FTekstWszystko;
};

// Makes the list module's pickers of a kind of list open its window.
template <class TLista, class TOkno> void ZarejestrujOknoWykazu()
{
    TDmQORListaElementow::ZarejestrujOkno<TLista>(
        [](TDmQORListaElementow& lista, int tryb) -> std::unique_ptr<TOknoWykazu> {
            return std::make_unique<TOkno>(nullptr, &lista, tryb);
        });
}
