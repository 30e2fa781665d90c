#pragma once

#include "framework/DmQORElement.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <QString>

class TDmQORParWaluty;
class TDmQORPozycjePar;
class TDmQORWDWykazy;

// One receipt that came from a till (Paragon), with its lines and its payments by currency made on first
// request. Receipts have no edit window: the receipt import reads them and the cash-register list writes a
// payer's tax id into them.
class TDmQORParagon : public TDmQORElement
{
public:
    static constexpr int TabelaZmian = 38;

    TDmQORParagon(QObject* owner, TDmQORWDWykazy* wykazy);
    ~TDmQORParagon() override;

    // Kinds 1 and 4 to 7 carry no lines: null.
    TDmQORPozycjePar* PodajPozycjePar();
    TDmQORParWaluty& PodajParWaluty();

    // Now when not stored.
    TDateTime PodajDataCzas();
    // 0 for a stored kind outside 0..13.
    int PodajTypPar();
    void UstawTypPar(int typ);
    void UstawKasjer(const QString& kasjer);
    QString PodajCechyPar();
    void UstawCechyPar(const QString& cechy);
    QString PodajNIP();
    void UstawNIP(const QString& nip);
    // 0 or 1; anything else: not stated.
    void UstawPodmiotPowiazany(int wartosc);
    QString PodajKodKarty();
    void UstawKodKarty(const QString& kod);
    void UstawAktywny(bool aktywny);
    int PodajIloscPoz();
    void UstawIloscPoz(int ilosc);

    Currency PodajBrutto();
    void UstawBrutto(Currency x);
    void UstawOpakZwr(Currency x);
    void UstawOpakWyd(Currency x);
    void UstawRabat(Currency x);
    Currency PodajGotowka();
    void UstawGotowka(Currency x);
    Currency PodajBony();
    void UstawBony(Currency x);
    Currency PodajCzek();
    void UstawCzek(Currency x);
    Currency PodajKarta();
    void UstawKarta(Currency x);
    Currency PodajWaluty();
    void UstawWaluty(Currency x);
    void UstawInneFPlat(Currency x);
    void UstawPrzelew(Currency x);
    void UstawDodFPlat(Currency x);

    // None: a receipt has no edit window.
    std::unique_ptr<TOknoEdycjiElementu> UtworzFormularz() override;
    QString PodajNazwePolaId() override { return QStringLiteral("ParId"); }
    bool CzySaZmiany() override;
    void PrzygotujZapytanie(int id) override;
    void PrzedZamknieciem() override;
    void PoOtwarciu(bool nowy, int id) override;
    int Dodaj() override;
    void Aktualizuj(int id) override;

    // Whether receipts of this kind carry lines at all, and whether only their stored count may stand.
    static bool CzyBezPozycji(int typ);
    static bool CzyTylkoLiczbaPozycji(int typ);

private:
    Currency Kwota(const char* pole);
    void UstawKwote(const char* pole, Currency x);
    QVariantMap Wartosci();
    void ZapiszDzieci(int id);

    TModul<TDmQORPozycjePar> FPozycje;
    TModul<TDmQORParWaluty> FWaluty;
};

// The first active receipt of the till on that day, of kind 0 or 3, carrying the till's numbers (T, Z and P,
// each only when 0 or more); -1 when none, and without a query when all three are below 0.
int ZnajdzParagonKasy(TDmQORWDWykazy* wykazy, int kasaId, int numerT, TDateTime data, int numerZ, int numerP);
