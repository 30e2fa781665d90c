#pragma once

#include "framework/DmQORWDBase.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QString>

class TDmQORWDWykazy;
class TMConfig;

// How a till recognises a regular customer's discount card: five fixed code layouts switched on in the
// fiscal-printing settings (or any code, where allowed), and the settings of the chain's special card
// scheme (Konfig group "Tervalis"), which callers read and apply themselves.
class TDmQORRabatyKasowe : public TDmQORWDBase
{
public:
    // Results of `SprawdzKarte`.
    enum : int {
        KartaWazna = 0,
        KartaPrzeterminowana = 1,
        KartaZablokowana = 2,
        ZlaSiec = 3,
        ZlaSumaKontrolna = 4,
        NieKarta = 5,
        NieznanyKlient = 6,
    };

    TDmQORRabatyKasowe(QObject* owner, TDmQORWDWykazy* wykazy);

    void WczytajUstawienia();
    bool CzySkanowacKarteWszedzie();
    void WyczyscKarte();
    // The code is trimmed in place; fills the card state.
    int SprawdzKarte(QString& kod, bool dowolnyFormat);
    // True for a valid card; a card that fails raises its error (or, without `zglaszac`, gives false). With
    // `nowyKlient` an unknown code may become a new regular customer's card.
    bool SprawdzKarteZKomunikatem(QString& kod, bool dowolnyFormat, bool zglaszac, bool nowyKlient);

    // One setting of the scheme's group: a stored price level 1 to 3 is level 2 to 4, anything else 1; a
    // date-time's day (0 when missing); a limit at 2 decimals, 0 when missing or negative.
    static int PodajPoziomCen(const TMConfig& konfiguracja, const QString& nazwa);
    static TDateTime PodajDate(const TMConfig& konfiguracja, const QString& nazwa);
    static Currency PodajLimit(const TMConfig& konfiguracja, const QString& nazwa);

    // Settings of the special scheme.
    bool ZasadySpecjalne = false;
    bool SprawdzacLimit = false;
    bool WymuszacKarte = false;
    int PozCenBezKarty = 1;
    int PozCenPrac = 1;
    int PozCenCzas = 1;
    int PozCenKontr = 1;
    int PozCenWydz = 1;
    // Card kinds (1 Prac, 2 Czas, 3 Kontr, 4 Wydz) to which nothing may be sold.
    TMacSetOfIntegers BlokadySprzedazy;
    int WZKontrId = -1;
    TDateTime OkresOd;
    TDateTime OkresDo;
    Currency LimitP;
    Currency LimitK;
    Currency LimitW;
    QString PortCzytnika;

    // The card state of the last check.
    QString NumerKarty;
    int Poziom = 0;
    TDateTime WaznaDo;
    int KontrId = -1;
    int KontoId = -1;
    QString NazwaKlienta;

private:
    int WartoscParametru(int numer);
    int KoniecKarty(bool dataZKodu, bool poziomZKodu, const QString& kod, int polozeniePoziomu);
};
