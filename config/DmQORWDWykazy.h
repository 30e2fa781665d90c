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
#include <optional>

class QLabel;
class QLockFile;
class QPixmap;
class TKMQuery;
class TDmQORListaElementow;
class TMacIntegerIndex;
class TMacSetOfIntegers;
class TMCfgParam;
class TPostep;
class TDmQORDrukarka;
class TDmQORInwentaryzator;
class TDmQORNumeryDokumentow;
class TQORBuforTowarow;
class TQORDaneLogistyczne;
class TQORBuforyStanowMag;
class TQORDaneWojewodztwa;
class TQORDaneImpKontrahenta;
class TQORKonfImpDaneKontr;
class TQORKontrolaCentralna;
class TQORFormyPlatnosci;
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
        bool CentralaZMagazynamiSklepow = false;
        bool ZapleczeKasy = false;
    };

    // The creator keeps the connection and the driver list; a goods buffer given here is shared, not freed.
    TDmQORWDWykazy(QObject* owner, TQORListaSterownikow* listaSterownikow, TQORBazaDanych* baza,
                   TQORBuforTowarow* buforTowarow = nullptr);
    ~TDmQORWDWykazy() override;

    // --- Parameters by number ---
    // The parameter of a catalogue number 0..774, cached. With `wymagany` a number the table does not know
    // raises EQORWDError 2008 and a parameter missing from its group raises the group's error; without it
    // both give nullptr. Nothing is cached for a failed lookup.
    TMCfgParam* PodajParametr(int numer, bool wymagany = true) const;
    // The same lookup without the cache.
    TMCfgParam* ParametrWgNumeru(int numer, bool wymagany = true) const;

    TMConfig& Skladnik(TSkladnikKonfiguracji skladnik);
    const TMConfig& Skladnik(TSkladnikKonfiguracji skladnik) const;

    // The translation pass of the catalogue's titles, drop lists and sample values, run by the constructor.
    // Each lookup takes the present text as its default, so running it again after the loaded language
    // changed translates the texts the groups hold now.
    void TlumaczKatalog();

    // --- Editing handlers of the parameters, bound to their events by name (ZdarzeniaParametrow) ---
    // The drop lists, numbers and counts many parameters share.
    void CfgParamsReadOnlyDropGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgParamsReadOnlyDropSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgParamsUpDownBtnClick(TMCfgParam& p, bool& wDol);
    void CfgParamsUpDownSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgParamsIntGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgParamsIntSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgParamsIleDniDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f, double& e,
                               TDateTime& d);
    void CfgParamsIleDniEncode(TMCfgParam& p, int rodzaj, const QString& t, int i, double f, double e,
                               TDateTime d);
    void CfgParamsIleDniGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgZakres_1_999_Decode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f, double& e,
                                TDateTime& d);
    void CfgSprzedazParamsSprzedazRozliczacMinutDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i,
                                                       double& f, double& e, TDateTime& d);
    void CfgInneParamsUslugaZamkDniaOpoznienieRozliczaniaDecode(const TMCfgParam& p, int rodzaj, QString& t,
                                                                int& i, double& f, double& e, TDateTime& d);
    void CfgPartieParamsUslugaZamkDniaOpoznienieRozliczaniaGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgWykazyParamsPoIluMinutachInfoOBrakuPolaczeniazKKDecode(const TMCfgParam& p, int rodzaj, QString& t,
                                                                   int& i, double& f, double& e, TDateTime& d);
    // The largest number of `limit` digits; 999999999 for a limit outside 1..8.
    static int PodajMaksimumZakresu(int limit);
    void CfgZSKZakresOd1Decode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f, double& e,
                               TDateTime& d);
    void CfgZSKZakresOd1Encode(TMCfgParam& p, int rodzaj, const QString& t, int i, double f, double e,
                               TDateTime d);
    void CfgZSKZakresOd1SetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgZSKZakresOd1BtnClick(TMCfgParam& p, bool& wDol);
    void CfgParamsRabatKthDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f, double& e,
                                 TDateTime& d);
    void CfgParamsRabatKthGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgParamsRabatKthSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgParamsRabatKthBtnClick(TMCfgParam& p, bool& wDol);
    void CfgParamsMarginesZmianDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f,
                                      double& e, TDateTime& d);
    void CfgParamsMarginesZmianGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgParamsMarginesZmianSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgParamsMarginesZmianBtnClick(TMCfgParam& p, bool& wDol);
    void CfgParamsKwotaDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f, double& e,
                              TDateTime& d);
    void CfgParamsKwotaGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgParamsKwotaSetText(TMCfgParam& p, const QString& tekst, int indeks);

    // Numeric parameters with handlers of their own.
    void CfgWykazyParamsDniHistoriiDostawDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f,
                                                double& e, TDateTime& d);
    void CfgWykazyParamsDniHistoriiDostawEncode(TMCfgParam& p, int rodzaj, const QString& t, int i, double f,
                                                double e, TDateTime d);
    void CfgWykazyParamsOkresObslugiHZCDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f,
                                              double& e, TDateTime& d);
    void CfgWykazyParamsOkresObslugiHZCEncode(TMCfgParam& p, int rodzaj, const QString& t, int i, double f,
                                              double e, TDateTime d);
    void CfgWykazyParamsDomyslnieDniNowosciTowaruDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i,
                                                        double& f, double& e, TDateTime& d);
    void CfgWykazyParamsDomyslnieDniNowosciTowaruEncode(TMCfgParam& p, int rodzaj, const QString& t, int i,
                                                        double f, double e, TDateTime d);
    void CfgWykazyParamsDomyslnieDniNowosciTowaruSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgWykazyParamsDomyslnieDniNowosciTowaruBtnClick(TMCfgParam& p, bool& wDol);
    void CfgZakupyParamsZakupyPodatekVatRRDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i,
                                                 double& f, double& e, TDateTime& d);
    void CfgZakupyParamsZakupyPodatekVatRRGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgZakupyParamsZakupyPodatekVatRRSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgZakupyParamsZakupyPodatekVatRRBtnClick(TMCfgParam& p, bool& wDol);
    void CfgFirmaParamsNrSklepuDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f, double& e,
                                      TDateTime& d);
    void CfgFirmaParamsNrSklepuGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgCentralaParamsKonsolaZamRapSprzedIloscDniDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i,
                                                            double& f, double& e, TDateTime& d);
    void CfgCentralaParamsIleSklepowWidoczneNaCentrDokGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgWykazyParamsPoIluMinutachInfoOBrakuPolaczeniazKKGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgCentralaParamsNarzucacSklepomCzasAlarmuReplikacjiGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgSprzedazParamsSprzedazIleDniTermPlatnNaWydrFaktGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgInneParamsMaxRozmiarZdjeciaReklamacjiGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgInneParamsIleDniRaportySzybkieDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f,
                                                 double& e, TDateTime& d);
    void CfgUrzadzeniaParamsZSKLiczbaKasOfflineDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i,
                                                      double& f, double& e, TDateTime& d);
    void CfgUrzadzeniaParamsZSKLiczbaKasOfflineGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgUrzadzeniaParamsZSKLiczbaKasOfflineBtnClick(TMCfgParam& p, bool& zaakceptowano);
    void CfgCentralaParamsJQorReplKlientOdstepPolaczenDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i,
                                                             double& f, double& e, TDateTime& d);
    void CfgCentralaParamsJQorReplKlientOdstepPolaczenSetText(TMCfgParam& p, const QString& tekst, int indeks);
    // "h:m:s" or "m:s" as "hh:mm:ss" with its seconds and time of day; 00:15:00 for anything else.
    static void ZamienTekstNaOdstepCzasu(QString& tekst, int& sekundy, TDateTime& czas);

    // Codes and formats.
    void CfgParamsKodKreskowyDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f, double& e,
                                    TDateTime& d);
    void CfgParamsMinKodKreskowyEncode(TMCfgParam& p, int rodzaj, const QString& t, int i, double f, double e,
                                       TDateTime d);
    void CfgParamsMaxKodKreskowyEncode(TMCfgParam& p, int rodzaj, const QString& t, int i, double f, double e,
                                       TDateTime d);
    void CfgParamsIleZnakowGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgParamsPrefixKoduWlasnegoDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f,
                                           double& e, TDateTime& d);
    void CfgParamsPierwszyKodWlasnyDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f,
                                          double& e, TDateTime& d);
    void CfgParamsPierwszyKodWlasnySetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgWykazyParamsPierwszyKodWazonyDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f,
                                                double& e, TDateTime& d);
    void CfgWykazyParamsPierwszyKodWazonySetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgWykazyParamsOffsetPLUDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f,
                                        double& e, TDateTime& d);
    void CfgWykazyParamsOffsetPLUSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgWykazyParamsOffsetPLUBtnClick(TMCfgParam& p, bool& wDol);
    void CfgWykazyParamsMaxIloscWOpakZbKoduDodDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i,
                                                     double& f, double& e, TDateTime& d);
    void CfgWykazyParamsMaxIloscWOpakZbKoduDodEncode(TMCfgParam& p, int rodzaj, const QString& t, int i,
                                                     double f, double e, TDateTime d);
    void CfgWykazyParamsMaxIloscWOpakZbKoduDodSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgWykazyParamsMaxIloscWOpakZbKoduDodBtnClick(TMCfgParam& p, bool& wDol);
    void CfgCentralaParamsPrefixCKUDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f,
                                          double& e, TDateTime& d);
    void CfgInneParamsTekstyDodatkoweDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f,
                                            double& e, TDateTime& d);
    void CfgInneParamsTekstyDodatkoweSetText(TMCfgParam& p, const QString& tekst, int indeks);
    // Settings a chain's head office imposes on its shops: in a shop they read as the head office's commands.
    void CfgFirmaParamsNaliczaniePktLojWCentraliDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i,
                                                       double& f, double& e, TDateTime& d);
    void CfgFirmaParamsNaliczaniePktLojWCentraliSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgWykazyParamsStratyMiesaWgSprzedazyDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i,
                                                     double& f, double& e, TDateTime& d);
    void CfgWykazyParamsStratyMiesaWgSprzedazySetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgInneParamsJPKSeparatorSekcjiBNrDokDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i,
                                                     double& f, double& e, TDateTime& d);
    void CfgInneParamsJPKSeparatorSekcjiBNrDokEncode(TMCfgParam& p, int rodzaj, const QString& t, int i,
                                                     double f, double e, TDateTime d);
    void CfgCentralaParamsURLTalvexowGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgCentralaParamsURLTalvexowSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgInneParamsURLRavilowGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgInneParamsURLRavilowSetText(TMCfgParam& p, const QString& tekst, int indeks);

    // Dates and times of day.
    void CfgInneParamsGodzinaZamknieciaDniaDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i,
                                                  double& f, double& e, TDateTime& d);
    void CfgInneParamsGodzinaZamknieciaDniaEncode(TMCfgParam& p, int rodzaj, const QString& t, int i, double f,
                                                  double e, TDateTime d);

    // Dates: the dated family with its fallback dates, the closed periods with their checks, optional dates,
    // the accounting period and the VAT-change date.
    void CfgSprzedazParamsZbijanieSpDetOdDatyGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgSprzedazParamsZbijanieSpDetOdDatyDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f,
                                                    double& e, TDateTime& d);
    void CfgSprzedazParamsZbijanieSpDetOdDatyPrepareCalendar(TMCfgParam& p, TDateTime& data);
    void CfgSprzedazParamsZbijanieSpDetOdDatySetDateTime(TMCfgParam& p, TDateTime data);
    void CfgInneParamsDomyslnaDataWaznosciKartyKontrGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgInneParamsDomyslnaDataWaznosciKartyKontrDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i,
                                                           double& f, double& e, TDateTime& d);
    void CfgInneParamsDataKPKWSklepRapKasowyGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgInneParamsDataKPKWSklepRapKasowyDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f,
                                                   double& e, TDateTime& d);
    void CfgInneParamsDataKPKWSklepRapKasowyPrepareCalendar(TMCfgParam& p, TDateTime& data);
    void CfgInneParamsDataKPKWSklepRapKasowySetDateTime(TMCfgParam& p, TDateTime data);
    void CfgInneParamsOkresZamknietyNieDoRuszeniaGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgPartieParamsOkresZamknietyNieDoRuszeniaSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgInneParamsOkresZamknietyNieDoRuszeniaDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i,
                                                        double& f, double& e, TDateTime& d);
    void CfgInneParamsOkresZamknietyNieDoRuszeniaPrepareCalendar(TMCfgParam& p, TDateTime& data);
    void CfgInneParamsOkresZamknietyNieDoRuszeniaSetDateTime(TMCfgParam& p, TDateTime data);
    void CfgCentralaParamsReplikacjaOdDatyGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgCentralaParamsReplikacjaOdDatySetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgCentralaParamsReplikacjaOdDatyPrepareCalendar(TMCfgParam& p, TDateTime& data);
    void CfgFirmaParamsDataUrodzeniaGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgFirmaParamsDataUrodzeniaSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgFirmaParamsDataUrodzeniaPrepareCalendar(TMCfgParam& p, TDateTime& data);
    void CfgKsiegowoscParamsKoniecOkresuZamknietegoGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgKsiegowoscParamsKoniecOkresuZamknietegoSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgInneParamsDataZmianyStawekVATDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f,
                                                double& e, TDateTime& d);
    void CfgInneParamsDataZmianyStawekVATBtnClick(TMCfgParam& p, bool& zaakceptowano);

    // The date of the latest opening values of the cash report, 0 when there are none.
    TDateTime PodajDateWartosciPoczatkowychRaportu();
    // The VAT rate and prices of a goods item on the VAT-change document (the given warehouse's line first,
    // else the first line); false when the mechanism is off, the reference date is on or after the change,
    // or no line is found.
    bool PodajPozycjeZmianyStawekVat(int towId, int magId, double* cenaDet, double* cenaZak, qint16* stawka,
                                     TDateTime dataOdniesienia = TDateTime());
    // Every goods item's rate on the VAT-change documents; the number of goods in the index.
    int PodajStawkiZmianyStawekVat(TMacIntegerIndex& indeks, int magId, TDateTime dataOdniesienia = TDateTime());
    // The dialog of the VAT-change date: the date it gives (0 for the mechanism off) when accepted.
    using TDialogDatyZmianyStawekVat = std::function<bool(TDmQORWDWykazy&, TDateTime& data)>;
    static void UstawDialogDatyZmianyStawekVat(TDialogDatyZmianyStawekVat dialog);

    // Dictionary choices: ids of warehouses, units, assortments, countries and contractors shown by name and
    // chosen in their list windows; the default VAT rate, the voivodeship, legacy role, bank and account names,
    // the additional payment form's name and the joining of goods into articles.
    void CfgWykazyParamsDomyslnyIdDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f,
                                         double& e, TDateTime& d);
    void CfgWykazyParamsDomyslnyMagZmOIdDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f,
                                               double& e, TDateTime& d);
    void CfgWykazyParamsDomyslnyMagazynGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgWykazyParamsDomyslnyAsortymentGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgWykazyParamsDomyslnaJMGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgFirmaParamsKrajGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgParamsKthGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgWykazyParamsDomyslnyMagazynBtnClick(TMCfgParam& p, bool& zaakceptowano);
    void CfgProdukcjaParamsProdukcjaMagazynDrugiEtapBtnClick(TMCfgParam& p, bool& zaakceptowano);
    void CfgSprzedazParamsZbijanieSpDetDoMagazynuBtnClick(TMCfgParam& p, bool& zaakceptowano);
    void CfgWykazyParamsDomyslnyAsortymentBtnClick(TMCfgParam& p, bool& zaakceptowano);
    void CfgWykazyParamsDomyslnaJMBtnClick(TMCfgParam& p, bool& zaakceptowano);
    void CfgInneParamsJMSumowanaBtnClick(TMCfgParam& p, bool& zaakceptowano);
    void CfgFirmaParamsKrajBtnClick(TMCfgParam& p, bool& zaakceptowano);
    void CfgProdukcjaParamsProdukcjaKontrahentDrugiEtapBtnClick(TMCfgParam& p, bool& zaakceptowano);
    void CfgWykazyParamsJMWazoneGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgWykazyParamsJMWazoneBtnClick(TMCfgParam& p, bool& zaakceptowano);
    void CfgWykazyParamsDomyslnaStawkaGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgWykazyParamsDomyslnaStawkaSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgWykazyParamsDomyslnaStawkaPrepareDropList(TMCfgParam& p);
    void CfgFirmaParamsWojewodztwoGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgFirmaParamsWojewodztwoSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgFirmaParamsWojewodztwoPrepareDropList(TMCfgParam& p);
    void CfgWykazyParamsRolaUzytkownikaDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f,
                                              double& e, TDateTime& d);
    void CfgWykazyParamsRolaUzytkownika1SetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgSprzedazParamsSprzedazRolaKasjeraDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i,
                                                    double& f, double& e, TDateTime& d);
    void CfgSprzedazParamsSprzedazRolaKasjera1SetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgFirmaParamsBankSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgFirmaParamsKontoSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgTalvoprintParamsTalvoprintDodFPlatDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i,
                                                     double& f, double& e, TDateTime& d);
    void CfgWykazyParamsArtykulyDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f, double& e,
                                       TDateTime& d);
    void CfgInneParamsImportZKolektoraTypEDIGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgInneParamsImportZKolektoraTypEDISetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgInneParamsMetodaImportuZKolektoraTypEDIPrepareDropList(TMCfgParam& p);
    void CfgWykazyParamsDomyslnyProfilPartiiPrepareDropList(TMCfgParam& p);
    void CfgInneParamsPoziomCenNaRemanenciePrepareDropList(TMCfgParam& p);
    // Index 0 takes the payment method of the first document, index n payment form n - 1.
    void CfgInneParamsRozlDokDomyslnaMetodaZaplatyGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgInneParamsRozlDokDomyslnaMetodaZaplatyPrepareDropList(TMCfgParam& p);
    void CfgInneParamsRozlDokDomyslnaMetodaZaplatyDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i,
                                                         double& f, double& e, TDateTime& d);
    void CfgInneParamsPoziomCenNaRemanencieDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f,
                                                  double& e, TDateTime& d);
    // The configured name of Talvoprint's additional payment form; the caller's default name comes in `nazwa`.
    bool PodajNazweDodatkowejFormyPlatnosci(QString& nazwa);

    // Sales, purchase and till parameters.
    void CfgTalvoprintParamsTalvoprintSiecNaKarcieDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f, double& e, TDateTime& d);
    void CfgTalvoprintParamsTalvoprintSiecNaKarcieEncode(TMCfgParam& p, int rodzaj, const QString& t, int i, double f, double e, TDateTime d);
    void CfgTalvoprintParamsTalvoprintSiecNaKarcieBtnClick(TMCfgParam& p, bool& wDol);
    void CfgTalvoprintParamsRegulyRabatoweSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgTalvoprintParamsRegulyRabatoweDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f, double& e, TDateTime& d);
    void CfgInneParamsSposobLiczeniaRapKasowegoSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgInneParamsSposobLiczeniaRaportuKasowegoDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f, double& e, TDateTime& d);
    void CfgInneParamsCenaFifoWCenieMagSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgInneParamsCenaFifoWCenieMagDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f, double& e, TDateTime& d);
    void CfgInneParamsPozCenFifoWRapSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgInneParamsPozCenFifoWRapDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f, double& e, TDateTime& d);
    void CfgSprzedazParamsZwParTylkoInfoSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgSprzedazParamsZwParTylkoInfoDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f, double& e, TDateTime& d);
    void CfgSprzedazParamsSprzedazKalkulacjaZamOdbSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgSprzedazParamsSprzedazKalkulacjaZamOdbDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f, double& e, TDateTime& d);
    void CfgSprzedazParamsQorEDIAktualizacjaCenSpCentNaModPZMPSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgSprzedazParamsSprzedazWarunkiPlatnosciZPlatnikaSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgSprzedazParamsSprzedazFPlatPrzelewOd15kSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgZakupyParamsZakupyWarunkiPlatnosciZPlatnikaSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgZakupyParamsZakupyFPlatPrzelewOd15kSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgSprzedazParamsSprzedazOstrzegacPonizejMarzyGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgSprzedazParamsSprzedazOstrzegacPonizejMarzySetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgSprzedazParamsSprzedazOstrzegacPonizejMarzyBtnClick(TMCfgParam& p, bool& wDol);
    void CfgSprzedazParamsSprzedazOstrzegacPonizejMarzyDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f, double& e, TDateTime& d);
    void CfgWykazyParamsWymuszanieZmianyHaslaUzytkownikowGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgWykazyParamsWymuszanieZmianyHaslaUzytkownikowDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f, double& e, TDateTime& d);
    void CfgInneParamsWyroznianieNaDokZamTowarowZDodatnimStanMinBtnClick(TMCfgParam& p, bool& wDol);
    void CfgInneParamsWyrNaDokZamTowarowZDodatnimStanMinGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgInneParamsWyroznNaDokZamTowarowZDodatnimStanMinDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f, double& e, TDateTime& d);
    void CfgInneParamsPodsumowanieSprzedazyNaMPMWZakGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    void CfgInneParamsPodsumowanieSprzedazyNaMPMWZakBtnClick(TMCfgParam& p, bool& wDol);
    void CfgPartieParamsPartieObslugaPaszportowRoslinSetText(TMCfgParam& p, const QString& tekst, int indeks);
    // Seams to the windows of 621 (the totals dialog, which writes the parameter itself; true on OK) and 636
    // (a colour chooser opening on the given colour; true with the chosen one, false when cancelled).
    using TDialogPodsumowania = std::function<bool(TDmQORWDWykazy&)>;
    using TWyborKoloru = std::function<bool(QColor& kolor)>;
    static void UstawDialogPodsumowania(TDialogPodsumowania dialog);
    static void UstawWyborKoloru(TWyborKoloru wybor);

    // Settings a head office imposes on its shops.
    void CfgSprzedazParamsZdalneZarzadzanieCenamiDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i,
                                                        double& f, double& e, TDateTime& d);
    void CfgSprzedazParamsZdalneZarzadzanieCenamiSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgCentralaParamsNarzucacCeneZKartyTowaruSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgCentralaParamsCenyZakDlaSklepowFranszyzowychSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgCentralaParamsNarzucacUzytkownikowNaSklepySetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgCentralaParamsNarzucacPasekNarzedziowySetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgCentralaParamsNarzucacRoleUzytkownikowSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgCentralaParamsNarzucacRoleKasjerowSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgCentralaParamsNarzucacWzorceGrupowegoGenRecepturSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgCentralaParamsNarzucacProwizjeIOdsetkiSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgCentralaParamsNarzucacBankiIKontaBankoweSetText(TMCfgParam& p, const QString& tekst, int indeks);

    // Replication within a chain and the chain's contractors; the data the head office manages for its shops.
    void CfgCentralaParamsBlokadaReplikacjiKthSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgCentralaParamsDokumentySklepoweDoMagazynowSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgCentralaParamsPowiazaniaTowWRepluSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgCentralaParamsRozliczeniaSiecioweSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgCentralaParamsReplikacjaAsortymentowNaSklepySetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgCentralaParamsReplikacjaWzorcowRecepturSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgCentralaParamsReplikacjaStalychTekstowDokumentowSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgCentralaParamsReplikacjaPosPaymentFormSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgCentralaParamsSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgSklepParamsSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgUrzadzeniaParamsZSKTylkoSprawdzarkiSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgReplKthParamsSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgReplTowParamsSetText(TMCfgParam& p, const QString& tekst, int indeks);
    void CfgFirmaParamsCentralaSieciDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f, double& e,
        TDateTime& d);
    void CfgFirmaParamsCentralaDlaPelvinoaDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f, double& e,
        TDateTime& d);
    void CfgUrzadzeniaParamsZSKTylkoSprawdzarkiDecode(const TMCfgParam& p, int rodzaj, QString& t, int& i, double& f, double& e,
        TDateTime& d);
    void CfgFirmaParamsCentralaSieciBtnClick(TMCfgParam& p, bool& zaakceptowano);
    void CfgFirmaParamsCentralaDlaPelvinoaBtnClick(TMCfgParam& p, bool& zaakceptowano);
    void CfgCentralaParamsReplikacjaStalychKlientowPodBtnClick(TMCfgParam& p, bool& zaakceptowano);
    void CfgCentralaParamsReplikacjaHistoriiKursowGetText(TMCfgParam& p, QString& tekst, bool pokaz);
    // The question on goods links against copies of shop documents; true on Yes.
    bool PotwierdzUstawieniePowiazanTowarow();
    // The shop (its id) that owns the warehouse and, in `nrSklepu`, its number; -1 and -1 when none.
    int PodajSklepMagazynu(int magId, int& nrSklepu);
    // The contractor of the Makro wholesaler by the configured tax number, looked up once; -1 for none.
    int PodajIdKontrahentaMakro();
    // The saving step of the configuration window, after the groups are saved: flags head-office goods (all
    // shops, or the franchise shops) and every contractor for sending to the shops as the pending marks say,
    // in the caller's transaction or one of its own, then clears the marks it acted on.
    void OznaczDoWyslaniaNaSklepy();

    // The name of a contractor by id, nullopt when none can be loaded; the contractors' module registers it.
    using TNazwaKontrahenta = std::function<std::optional<QString>(TDmQORWDWykazy&, int id)>;
    static void UstawNazweKontrahenta(TNazwaKontrahenta zrodlo);
    // Whether the online-shop integration has its connection data (login, password and shop address); the
    // goods dictionaries answer it, registered at the program's start. With nothing registered: no.
    using TKonfiguracjaShoper = std::function<bool(TDmQORWDWykazy&)>;
    static void UstawKonfiguracjeShoper(TKonfiguracjaShoper sprawdzenie);
    bool CzyKonfiguracjaShoperKompletna();
    // A dictionary list the module keeps (warehouses, units, assortments, countries, contractors to choose
    // from), registered by its module as a TDmQORListaElementow. For a choice a failed load frees the list and
    // passes on; for a display it is swallowed and the unloaded list kept.
    TDmQORListaElementow* PodajSlownik(TPomocnikWykazow rodzaj, bool doWyboru);
    // The list's description of the entry with the id: "?" when it has none, empty for an id below 0.
    QString PodajNazweZeSlownika(TPomocnikWykazow rodzaj, int id);

    // The head office's setting of the fixed document texts when it replicates them to this shop (none
    // otherwise): this shop's head-office commands answer unless a source is set in their place, as tests
    // do. And the seam to the working-mode dialog of workstations above (kind 1 Kasix 7, 0 Dromix; true when
    // accepted, the dialog storing the parameter itself).
    using TStaleTekstyZCentrali = std::function<std::optional<int>(TDmQORWDWykazy&)>;
    using TDialogTrybuPracyStanowisk = std::function<bool(TDmQORWDWykazy&, int rodzaj)>;
    static void UstawStaleTekstyZCentrali(TStaleTekstyZCentrali zrodlo);
    static void UstawDialogTrybuPracyStanowisk(TDialogTrybuPracyStanowisk dialog);

    // --- Loading the groups ---
    // Reloads the whole configuration from Konfig: run-time parameters first, then every group in a fixed
    // order.
    void WczytajWszystkieGrupy();
    // Loads one group into a component: stored values over the present ones, locked values read-only.
    void WczytajGrupe(TMConfig& skladnik, const QString& grupa);
    // Reads the head-office exchange switch from the database (see `WymianaZCentrala`).
    void UstalWymianeZCentrala();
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
    // A number that changes with every load, without reading the clock: for callers that only ask whether a
    // load happened since they last looked, many times a second. Two loads within one tick of the clock
    // still give two numbers.
    quint64 PodajZnacznikWczytaniaKonfiguracji() const { return LicznikWczytanKonfiguracji; }

    // --- Role of the installation ---
    // Head office of a chain; `liczbaSklepow` receives the chain's number of shops. With `wymagany` a
    // database that is no head office raises EQORWDError 2862.
    bool CzyCentrala(bool wymagany, int& liczbaSklepow) const;
    bool CzyCentrala(bool wymagany = false) const;
    bool CzyZdalneZarzadzanieCenami() const;
    // Head office that keeps its shops' warehouses: lot numbers take the shop of the lot's warehouse.
    bool CzyCentralaZMagazynamiSklepow() const;
    // The database is the back office of the point-of-sale program.
    bool CzyZapleczeKasy() const;
    int PodajLiczbeStanowiskKasix7() const;
    int PodajLiczbeStanowiskDromix() const;
    // Places on the installation's lists of fiscal printers and fiscal cash registers when `kasy` stations of
    // both kinds work as independent tills: an online station counts as a fiscal printer, a till as a register.
    int PodajLiczbeDrukarekFiskalnych(int kasy) const;
    int PodajLiczbeKasFiskalnych(int kasy) const;
    // Shop of a chain (parameter 397 above 0). With `wymagany` a database without a shop number raises
    // EQORWDError 2863.
    bool PodajNumerSklepu(int& numerSklepu, int& liczbaSklepow, bool wymagany) const;
    bool PodajNumerSklepu(int& numerSklepu, bool wymagany) const;
    bool CzyCentralneCenniki() const;
    bool CzySerwisCennikow();
    bool CzyRaportyWWW() const;
    bool CzyInwentaryzacjaMobilna();
    // Whether 13-character codes beginning with "28" are normalised (group "ParametryZewn", key
    // "NormalizowacKody28"); off unless switched on for the database.
    bool CzyNormalizowacKody28() const;

    // --- Goods buffer ---
    TQORBuforTowarow* PodajBuforTowarow() const { return BuforTowarow; }
    // A head office that exchanges with its shops over modems; the installation's role as it was read when
    // the module was made.
    bool CentralaNaModemach = false;
    // Data exchange with an external head-office system is switched on: the Konfig row
    // KontrolaCentralna.WymianaZCentrala, settled at every reload before the head-office control loads.
    bool WymianaZCentrala = false;
    // The database works in the duty-free-zone mode: receipts go onto returns and invoices one at a time.
    // No setting of the configuration table is known to switch the mode on, so it is off.
    bool CzyStrefaWolnoclowa() const { return false; }
    // Set by a host program that shows the communication status of the till orders just issued; with
    // `idParagonu` it writes there the id of the imported receipt (-1 for none). Unset, nothing issues them.
    using TOnStatusKomunikacji = std::function<void(TDmQORWDWykazy& nadawca, bool flaga, int* idParagonu)>;
    TOnStatusKomunikacji OnStatusKomunikacji;
    // Loads the whole buffer; behind the progress window when asked, where stopping raises the silent abort.
    void WczytajBuforTowarow(bool zPostepem, int sortowanie);
    // Loads what changed since the buffer's last load.
    bool OdswiezBuforTowarow(bool zPostepem);

    // --- Warehouses and shops of the user ---
    // Whether users are assigned to warehouses (parameter 58); a stored value that is no whole number keeps
    // them assigned, as the run log then says.
    bool CzyPrzydzialUzytkownikowDoMagazynow() const;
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

    // The voivodeship names of the dictionary group "Dane_wojewodztwa", in their order.
    QStringList PodajNazwyWojewodztw() const;

    // The public-register fetch, assigned by the program that offers it; while it is empty the register
    // functions are not offered.
    std::function<void(TQORDaneImpKontrahenta& dane, TQORKonfImpDaneKontr& konfiguracja)> PobierzDaneRejestru;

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
    TQORKontrolaCentralna* PodajKontroleCentralna()
    {
        return static_cast<TQORKontrolaCentralna*>(PodajPomocnika(pwKontrolaCentralna));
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
    TQORBuforyStanowMag* PodajBuforyStanowMag()
    {
        return static_cast<TQORBuforyStanowMag*>(PodajPomocnika(pwBuforyStanowMag));
    }
    // The payment-form names, made and loaded on first need; a failed load keeps the built-in names.
    TQORFormyPlatnosci* PodajFormyPlatnosci();
    TMacSetOfIntegers* PodajIdyOstatnichZlecen();
    QStringList* PodajNazwyOstatnichZlecen();
    int SkopiujOstatnieZlecenia(const TMacSetOfIntegers* idy, const QStringList* nazwy, const QString& opis);
    const QString& PodajOpisOstatnichZlecen() const { return OpisOstatnichZlecen; }

    // --- Small services ---
    bool ZablokujPlikiLokalne(bool czekajDlugo, const QString& operacja);
    void ZwolnijPlikiLokalne();
    void ZamknijBlokadePlikow();
    bool CzyNowyWykazDokumentow() const;
    bool CzyPracaZPartiami(bool ponownieGdyNie = false) const;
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
    // The contractor shown last by its id: read again only for another id.
    int IdPokazanegoKontrahenta = -1;
    std::optional<QString> NazwaPokazanegoKontrahenta;
    // Number of parameters of CfgUrzadzenia in the catalogue (drivers add theirs after them).
    int LiczbaParametrowUrzadzen = 0;

private:
    static TRejestracjaPomocnika PobierzRejestracje(TPomocnikWykazow rodzaj);
    void ZbudujKatalog();
    void ZwolnijPomocnika(TPomocnikWykazow rodzaj);
    // Stored values over the present ones, locked values read-only.
    void PrzepiszZapisane(TMConfig& skladnik, const TMConfig& zapisane);
    // Binds the shown text and the group's choice handler to every parameter of a created group.
    void PowiazEdycjeGrupy(TMConfig& skladnik, void (TDmQORWDWykazy::*setText)(TMCfgParam&, const QString&, int));
    void DodajParametryDodatkowe(TMConfig& skladnik, bool (*zrodlo)(int, struct TParametrDodatkowy&),
                                 bool przycinac);
    void WczytajBuforTowarowWPostepie(TPostep* postep, bool zmiany, bool* wynik);

    TQORBuforTowarow* BuforTowarow = nullptr;
    bool BuforTowarowPrzejety = false;
    int SortowanieBufora = 0;
    TRolaInstalacji Rola;
    std::array<void*, LiczbaPomocnikowWykazow> FPomocnicy{};
    // How each held helper is freed, taken when it was made: a registration replaced meanwhile (a test, a
    // program that swaps a module) must not leave the module unable to free what it holds.
    std::array<void (*)(void*), LiczbaPomocnikowWykazow> FUsuwaniePomocnikow{};
    std::unique_ptr<TQORFormyPlatnosci> FormyPlatnosci;
    std::unique_ptr<TMacSetOfIntegers> IdyOstatnichZlecen;
    std::unique_ptr<QStringList> NazwyOstatnichZlecen;
    QString OpisOstatnichZlecen;
    TDateTime CzasWczytaniaKonfiguracji;
    quint64 LicznikWczytanKonfiguracji = 0;
    TDateTime DataOstatniegoBO;
    bool DataOstatniegoBOUstalona = false;
    std::unique_ptr<QLockFile> BlokadaPlikowLokalnych;
    int LiczbaBlokadPlikow = 0;
    // Filled by PodajParametr, also on a module used as const: the pointers stand for the module's life.
    mutable std::array<TMCfgParam*, TKatalogParametrow::LiczbaNumerow> PamiecParametrow{};
};

// The latest settled day (the newest day of DzienRozl with a status other than 0), 0 when none is settled.
TDateTime PodajOstatniDzienRozliczony(TDmQORWDWykazy& wykazy);

// A field of a ";"-separated record: letters, digits, the Polish letters of code page 1250 and most punctuation
// stay; every other byte of its code-page 1250 form becomes a backslash and two hexadecimal digits.
QString KodujPoleRekordu(const QString& tekst);
QString DekodujPoleRekordu(const QString& tekst);
// The display names of the document kinds whose editors show totals in sale prices, joined by ", ".
QString PodajOpisPodsumWCenachSp(TDmQORWDWykazy& wykazy);
// The ten document kinds of parameter 621 by row 0..9: the code stored and the name shown; empty outside.
QString PodajKodTypuDok(int wiersz);
QString PodajOpisTypuDok(int wiersz);
// The rows parameter 621 chooses: "1" the first two, otherwise every row whose code the text holds.
void WczytajTypyDokPodsumWCenachSp(TDmQORWDWykazy& wykazy, TMacSetOfIntegers& wiersze);
