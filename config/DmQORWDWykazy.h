#pragma once

#include "config/KatalogParametrow.h"
#include "framework/DmQORWDBase.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MConfig.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

class QLabel;
class QLockFile;
class QPixmap;
class TKMQuery;
class TMacSetOfIntegers;
class TMCfgParam;
class TPostep;
class TDmQORDrukarka;
class TDmQORInwentaryzator;
class TDmQORNumeryDokumentow;
class TQORBuforTowarow;
class TQORDaneLogistyczne;
class TQORDaneWojewodztwa;
class TQORListaSterownikow;
class TQORSchowek;
class TQORUstawieniaTypowDokEDI_QorEDI;
class TQORUstawieniaTypowDokEDI_Qorvana;

// Helpers the configuration module owns and makes on first use (or, for the stock buffers and the head-office
// control, when it is built). They belong to the modules above this one, which register how each is made,
// loaded and refreshed; the enumeration order is the order the module frees them in.
enum TPomocnikWykazow : int {
    pwKontrolaCentralna,
    pwUstawieniaTypowDokQorvana,
    pwUstawieniaTypowDokQorEDI,
    pwEtykiety,
    pwKontrahent,
    pwListaStalychKlientow,
    pwListaKontrahentow,
    pwListaKontrahentowProdukcji,
    pwListaMagazynow,
    pwFormyPlatnosci,
    pwListaAsortymentow,
    pwListaKrajow,
    pwListaJednostek,
    pwObiektDodatkowy,
    pwNumeryDokumentow,
    pwDrukarka,
    pwInwentaryzator,
    pwUstawieniaEtykiet,
    pwBuforyStanowMag,
    pwDaneLogistyczne,
    pwDaneWojewodztw,
    pwSchowek,
    LiczbaPomocnikowWykazow
};

// The configuration module: every setting of the database in its configuration groups, handed out by number,
// with the services that depend on the settings or on the logged-in user. One per connection; every data
// module and window receives it and reaches the connection through it.
class TDmQORWDWykazy : public TDmQORWDBase
{
public:
    // How a registered helper is made (the module owns it from then on), loaded once after it is made,
    // refreshed at every reload of the configuration while it exists, and freed.
    struct TRejestracjaPomocnika {
        std::function<void*(TDmQORWDWykazy&)> Utworz;
        std::function<void(void*, TDmQORWDWykazy&)> Wczytaj;
        std::function<void(void*, TDmQORWDWykazy&)> Odswiez;
        void (*Usun)(void*) = nullptr;
    };
    static void ZarejestrujPomocnika(TPomocnikWykazow rodzaj, TRejestracjaPomocnika rejestracja);
    template <class T>
    static void ZarejestrujPomocnika(TPomocnikWykazow rodzaj, std::function<T*(TDmQORWDWykazy&)> utworz,
                                     std::function<void(T&, TDmQORWDWykazy&)> wczytaj = {},
                                     std::function<void(T&, TDmQORWDWykazy&)> odswiez = {})
    {
        TRejestracjaPomocnika r;
        r.Utworz = [utworz](TDmQORWDWykazy& w) -> void* { return utworz(w); };
        if (wczytaj)
            r.Wczytaj = [wczytaj](void* p, TDmQORWDWykazy& w) { wczytaj(*static_cast<T*>(p), w); };
        if (odswiez)
            r.Odswiez = [odswiez](void* p, TDmQORWDWykazy& w) { odswiez(*static_cast<T*>(p), w); };
        r.Usun = [](void* p) { delete static_cast<T*>(p); };
        ZarejestrujPomocnika(rodzaj, std::move(r));
    }
    // Process-wide caches of the assortment helpers that live as long as one configuration module: `Zeruj`
    // forgets them when a module is built, `Zwolnij` frees them when it is destroyed.
    static void UstawWspolneAsortymenty(std::function<void()> zeruj, std::function<void()> zwolnij);

    // The role of the installation in a chain; kept in the installation's settings.
    struct TRolaInstalacji {
        bool Centrala = false;
        int LiczbaSklepow = 0;
        bool ZdalneZarzadzanieCenami = false;
        int StanowiskaKasix7 = 0;
        int StanowiskaDromix = 0;
    };

    // The creator keeps the connection and the driver list; a goods buffer given here is shared, not freed.
    TDmQORWDWykazy(QObject* owner, TQORListaSterownikow* listaSterownikow, TQORBazaDanych* baza,
                   TQORBuforTowarow* buforTowarow = nullptr);
    ~TDmQORWDWykazy() override;

    // --- Parameters by number ---
    // The parameter of a catalogue number 0..774, cached. With `wymagany` a number the table does not know
    // raises EQORWDError 2008 and a parameter missing from its group raises the group's error; without it
    // both give nullptr. Nothing is cached for a failed lookup.
    TMCfgParam* PodajParametr(int numer, bool wymagany = true);
    // The same lookup without the cache.
    TMCfgParam* ParametrWgNumeru(int numer, bool wymagany = true) const;

    TMConfig& Skladnik(TSkladnikKonfiguracji skladnik);
    const TMConfig& Skladnik(TSkladnikKonfiguracji skladnik) const;

    // The translation pass of the catalogue's titles, drop lists and sample values, run by the constructor.
    // Each lookup takes the present text as its default, so running it again after the loaded language
    // changed translates the texts the groups hold now.
    void TlumaczKatalog();

    // --- Loading the groups ---
    // Reloads the whole configuration from Konfig: run-time parameters first, then every group in a fixed
    // order.
    void WczytajWszystkieGrupy();
    void WczytajGrupy() { WczytajWszystkieGrupy(); }
    // Loads one group into a component: stored values over the present ones, locked values read-only.
    void WczytajGrupe(TMConfig& skladnik, const QString& grupa);
    void DodajParametryReplKth();
    void DodajParametryReplTow();
    void DodajParametryReplDok();
    void DodajParametryArtPola();
    void DodajParametryUrzadzen();
    // Whether assortments may have changed since the caller's last look; moves that moment on.
    bool CzyZmienionoAsortymenty(TDateTime& czasOstatniegoSprawdzenia);
    void UstawPoziomyCenFifrano();
    bool CzyFidrexOnline();
    // The moment of the last load, never later than now.
    TDateTime PodajCzasWczytaniaKonfiguracji();
    // The moment of the last load as it was taken, without reading the clock: for callers that only ask
    // whether a load happened since they last looked, many times a second.
    TDateTime PodajZnacznikWczytaniaKonfiguracji() const { return CzasWczytaniaKonfiguracji; }

    // --- Role of the installation ---
    // Head office of a chain; `liczbaSklepow` receives the chain's number of shops. With `wymagany` a
    // database that is no head office raises EQORWDError 2862.
    bool CzyCentrala(bool wymagany, int& liczbaSklepow) const;
    bool CzyCentrala(bool wymagany = false) const;
    bool CzyZdalneZarzadzanieCenami() const;
    int PodajLiczbeStanowiskKasix7() const;
    int PodajLiczbeStanowiskDromix() const;
    // Shop of a chain (parameter 397 above 0). With `wymagany` a database without a shop number raises
    // EQORWDError 2863.
    bool PodajNumerSklepu(int& numerSklepu, int& liczbaSklepow, bool wymagany) const;
    bool PodajNumerSklepu(int& numerSklepu, bool wymagany) const;
    bool CzyCentralneCenniki() const;
    bool CzySerwisCennikow();
    bool CzyRaportyWWW() const;
    bool CzyInwentaryzacjaMobilna();

    // --- Goods buffer ---
    TQORBuforTowarow* PodajBuforTowarow() const { return BuforTowarow; }
    // A head office that exchanges with its shops over modems.
    bool CentralaNaModemach = false;
    // Data exchange with an external head-office system is switched on.
    bool WymianaZCentrala = false;
    // Loads the whole buffer; behind the progress window when asked, where stopping raises the silent abort.
    void WczytajBuforTowarow(bool zPostepem, int sortowanie);
    // Loads what changed since the buffer's last load.
    bool OdswiezBuforTowarow(bool zPostepem);

    // --- Warehouses and shops of the user ---
    bool CzyMagazynUzytkownika(int magId) const;
    int PodajDomyslnyMagazynUzytkownika(bool docelowyMM) const;
    // True when the user is restricted to some warehouses; the set receives the warehouses the user may use.
    bool PodajMagazynyUzytkownika(TMacSetOfIntegers* magazyny) const;
    bool PodajSklepyOpiekuna(TMacSetOfIntegers* sklepy) const;

    // --- Pictures ---
    bool PodajKatalogZdjec(int rodzaj, QString* katalog) const;
    bool WczytajZdjecie(int rodzaj, const QString& plik, QPixmap* obraz, bool wymagany,
                        const QString& katalog = {});
    // The icon of an element window: the kind picture with the overlay picture drawn over it.
    void UstawObrazElementu(QLabel* obraz, const QString& nazwaObrazu, const QString& nazwaNakladki,
                            const QColor& tlo = Qt::white) const;
    // The named picture of the element pictures, or a null pixmap.
    QPixmap PodajObrazElementu(const QString& nazwa) const;
    // The framework's element edit windows ask for their icon through the base.
    void RysujIkoneElementu(QLabel* obraz, const QString& nazwa, const QColor& tlo,
                            const QString& nakladka) override
    {
        UstawObrazElementu(obraz, nazwa, nakladka, tlo);
    }

    // The date of the latest opening balance over all warehouses, 0 when there is none.
    TDateTime PodajDateOstatniegoBO();

    // --- Helpers made on first use ---
    void* PodajPomocnika(TPomocnikWykazow rodzaj);
    void* Pomocnik(TPomocnikWykazow rodzaj) const { return FPomocnicy[rodzaj]; }
    TQORDaneLogistyczne* PodajDaneLogistyczne()
    {
        return static_cast<TQORDaneLogistyczne*>(PodajPomocnika(pwDaneLogistyczne));
    }
    TQORDaneWojewodztwa* PodajDaneWojewodztw()
    {
        return static_cast<TQORDaneWojewodztwa*>(PodajPomocnika(pwDaneWojewodztw));
    }
    TQORUstawieniaTypowDokEDI_Qorvana* PodajUstawieniaTypowDokEDI()
    {
        return static_cast<TQORUstawieniaTypowDokEDI_Qorvana*>(PodajPomocnika(pwUstawieniaTypowDokQorvana));
    }
    TQORUstawieniaTypowDokEDI_QorEDI* PodajUstawieniaTypowDokQorEDI()
    {
        return static_cast<TQORUstawieniaTypowDokEDI_QorEDI*>(PodajPomocnika(pwUstawieniaTypowDokQorEDI));
    }
    TDmQORNumeryDokumentow* PodajNumeryDokumentow()
    {
        return static_cast<TDmQORNumeryDokumentow*>(PodajPomocnika(pwNumeryDokumentow));
    }
    TDmQORDrukarka* PodajDrukarke() { return static_cast<TDmQORDrukarka*>(PodajPomocnika(pwDrukarka)); }
    TDmQORInwentaryzator* PodajInwentaryzator()
    {
        return static_cast<TDmQORInwentaryzator*>(PodajPomocnika(pwInwentaryzator));
    }
    TQORSchowek* PodajSchowek() { return static_cast<TQORSchowek*>(PodajPomocnika(pwSchowek)); }
    TMacSetOfIntegers* PodajIdyOstatnichZlecen();
    QStringList* PodajNazwyOstatnichZlecen();
    int SkopiujOstatnieZlecenia(const TMacSetOfIntegers* idy, const QStringList* nazwy, const QString& opis);
    const QString& PodajOpisOstatnichZlecen() const { return OpisOstatnichZlecen; }

    // --- Small services ---
    bool ZablokujPlikiLokalne(bool czekajDlugo, const QString& operacja);
    void ZwolnijPlikiLokalne();
    void ZamknijBlokadePlikow();
    bool CzyNowyWykazDokumentow() const;
    bool CzyPracaZPartiami() const;
    int PodajZasobUstawienUzytkownika() const;
    void WczytajWeryfikacjePozycji();
    bool WczytajUstawieniaStanuStacjiPaliw();
    bool CzyStanStacjiPaliw() const;

    void KasujDoWyslaniaKontrahenci() { DoWyslaniaKontrahenci = false; }
    void KasujDoWyslaniaTowary() { DoWyslaniaTowaryCentralne = DoWyslaniaTowaryDlaFranszyzowych = false; }
    void KasujDoWyslaniaStaleTeksty() { DoWyslaniaStaleTeksty = false; }
    void KasujDoWyslaniaUzytkownicy() { DoWyslaniaUzytkownicy = DoWyslaniaPasekNarzedziowy = false; }
    void KasujDoWyslaniaRole() { DoWyslaniaRole = false; }
    void KasujDoWyslaniaFormyPlatnosci() { DoWyslaniaFormyPlatnosci = false; }
    void KasujDoWyslaniaBankiIKontaBankowe() { DoWyslaniaBankiIKontaBankowe = false; }
    void KasujDoWyslaniaProwizjeIOdsetki() { DoWyslaniaProwizjeIOdsetki = false; }
    void KasujDoWyslaniaPaszportyRoslin() { DoWyslaniaPaszportyRoslin = false; }

    // The configuration groups, in the order of the module.
    TMConfig CfgWykazy;
    TMConfig CfgZakupy;
    TMConfig CfgSprzedaz;
    TMConfig CfgFirma;
    TMConfig CfgInne;
    TMConfig CfgKsiegowosc;
    TMConfig CfgCentrala;
    TMConfig CfgTalvoprint;
    TMConfig CfgUrzadzenia;
    TMConfig CfgReplKth;
    TMConfig CfgReplTow;
    TMConfig CfgArtPola;
    TMConfig CfgPartie;
    TMConfig CfgReplDok;
    TMConfig CfgProdukcja;
    TMConfig CfgNaprStanCenMag;

    TQORBazaDanych* const Baza;
    TQORListaSterownikow* const ListaSterownikow;

    // Set by the editors of head-office settings so that saving the configuration knows what to send to the
    // shops again.
    bool DoWyslaniaKontrahenci = false;
    bool DoWyslaniaTowaryCentralne = false;
    bool DoWyslaniaTowaryDlaFranszyzowych = false;
    bool DoWyslaniaStaleTeksty = false;
    bool DoWyslaniaUzytkownicy = false;
    bool DoWyslaniaPasekNarzedziowy = false;
    bool DoWyslaniaRole = false;
    bool DoWyslaniaFormyPlatnosci = false;
    bool DoWyslaniaProwizjeIOdsetki = false;
    bool DoWyslaniaBankiIKontaBankowe = false;
    bool DoWyslaniaPaszportyRoslin = false;

    // Installation setting read when the module is built: document lines check themselves.
    bool WeryfikacjaPozycji = false;
    // Fuel-station stock-state settings (read only for the programs that use them).
    QString StanStacjiPaliwLiniaPolecen;
    QString StanStacjiPaliwSciezkaPliku;
    QString StanStacjiPaliwSciezkaKopii;
    QString StanStacjiPaliwSciezkaTabeli;
    // The contractor named in the configuration by its tax number: -2 not looked up yet, -1 none.
    int IdKontrahentaMakro = -2;
    // Parameter 608, kept for the checks of the VAT-rate change date.
    TMCfgParam* DataZmianyStawekVat = nullptr;
    // Query of the VAT-rate change checks, made by them on first use.
    std::unique_ptr<TKMQuery> ZapytanieDatyZmianyVat;
    // Number of parameters of CfgUrzadzenia in the catalogue (drivers add theirs after them).
    int LiczbaParametrowUrzadzen = 0;

private:
    static TRejestracjaPomocnika PobierzRejestracje(TPomocnikWykazow rodzaj);
    void ZbudujKatalog();
    void ZwolnijPomocnika(TPomocnikWykazow rodzaj);
    // Stored values over the present ones, locked values read-only.
    void PrzepiszZapisane(TMConfig& skladnik, const TMConfig& zapisane);
    void DodajParametryDodatkowe(TMConfig& skladnik, bool (*zrodlo)(int, struct TParametrDodatkowy&),
                                 bool przycinac);
    void WczytajBuforTowarowWPostepie(TPostep* postep, bool zmiany, bool* wynik);

    TQORBuforTowarow* BuforTowarow = nullptr;
    bool BuforTowarowPrzejety = false;
    int SortowanieBufora = 0;
    TRolaInstalacji Rola;
    std::array<void*, LiczbaPomocnikowWykazow> FPomocnicy{};
    std::unique_ptr<TMacSetOfIntegers> IdyOstatnichZlecen;
    std::unique_ptr<QStringList> NazwyOstatnichZlecen;
    QString OpisOstatnichZlecen;
    TDateTime CzasWczytaniaKonfiguracji;
    TDateTime DataOstatniegoBO;
    bool DataOstatniegoBOUstalona = false;
    std::unique_ptr<QLockFile> BlokadaPlikowLokalnych;
    std::array<TMCfgParam*, TKatalogParametrow::LiczbaNumerow> PamiecParametrow{};
};
