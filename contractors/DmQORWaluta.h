#pragma once

#include "framework/DmQORElement.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QString>
#include <memory>

class TDmQORWDWykazy;
class TKMQuery;
class TMField;
class TQORBazaDanych;

// One currency (table Waluta) with its exchange-rate history (KursWaluty). The history is edited in memory in
// `QKursy`; the days whose sales or purchase side changed are marked, and only those days are written when
// the record is saved. The home currency always reads rate 1 and spread 0, whatever its columns hold.
class TDmQORWaluta : public TDmQORElement
{
public:
    static constexpr int TabelaZmian = 15;
    enum TZnaczenie : int {
        znDomyslna = 1,
        znReszta = 2,
        znNieDlaSprzedazy = 4,
        znNieDlaZakupu = 8,
        znImportKursuSprzedazy = 16,
        znImportKursuZakupu = 32
    };

    TDmQORWaluta(QObject* owner, TDmQORWDWykazy* wykazy);
    ~TDmQORWaluta() override;

    QString PodajKod();
    void UstawKod(const QString& kod);
    QString PodajNazwa();
    void UstawNazwa(const QString& nazwa);
    QString PodajSkrot1();
    void UstawSkrot1(const QString& skrot);
    QString PodajSkrot100();
    void UstawSkrot100(const QString& skrot);
    Currency PodajKurs();
    void UstawKurs(Currency kurs);
    Currency PodajKursZak();
    void UstawKursZak(Currency kurs);
    Currency PodajSpread();
    void UstawSpread(Currency spread);
    Currency PodajSpreadZak();
    void UstawSpreadZak(Currency spread);
    bool CzyAktywna();
    void UstawAktywna(bool aktywna);
    bool CzyUkrycNaKasie();
    void UstawUkrycNaKasie(bool ukryc);

    bool CzyDomyslna();
    void UstawDomyslna(bool domyslna);
    bool CzyReszta();
    void UstawReszta(bool reszta);
    bool CzyDlaSprzedazy();
    void UstawDlaSprzedazy(bool dla);
    bool CzyDlaZakupu();
    void UstawDlaZakupu(bool dla);
    bool CzyImportKursuSprzedazy();
    void UstawImportKursuSprzedazy(bool import);
    bool CzyImportKursuZakupu();
    void UstawImportKursuZakupu(bool import);
    // The same tests on a bare Znaczenie value.
    static bool CzyDomyslna(int znaczenie) { return (znaczenie & znDomyslna) != 0; }
    static bool CzyReszta(int znaczenie) { return (znaczenie & znReszta) != 0; }
    static bool CzyDlaSprzedazy(int znaczenie) { return (znaczenie & znNieDlaSprzedazy) == 0; }
    static bool CzyDlaZakupu(int znaczenie) { return (znaczenie & znNieDlaZakupu) == 0; }
    static bool CzyImportKursuSprzedazy(int znaczenie) { return (znaczenie & znImportKursuSprzedazy) != 0; }
    static bool CzyImportKursuZakupu(int znaczenie) { return (znaczenie & znImportKursuZakupu) != 0; }

    QString PodajNazwePolaId() override { return QStringLiteral("WalId"); }
    bool CzySaZmiany() override;
    void PrzygotujZapytanie(int id) override;
    void PrzedZamknieciem() override;
    void PoOtwarciu(bool nowy, int id) override;
    int Dodaj() override;
    void Aktualizuj(int id) override;

    // Called after every change of a day's side in `QKursy`.
    void ZaznaczZmianeKursu(bool sprzedaz, TDateTime data);
    void ZapiszKursy(int id, bool nowa);
    // The latest sales rate of the history before the moment; false (with the record's rate, no table number
    // and today) when the history has none.
    bool PodajKursPrzedData(Currency& kurs, QString& nrTabeli, TDateTime& dataKursu, TDateTime moment);

    // The history: opened by the edit window, changed by the exchange-rate dialog.
    const std::unique_ptr<TKMQuery> QKursy;
    TMacSetOfIntegers ZmienioneDniKursuSp;
    TMacSetOfIntegers ZmienioneDniKursuZak;

private:
    void Sprawdz(int wlasneId);
    QString OpisZmiany();
    void UstawBit(int bit, bool wlaczony);
    int PodajZnaczenie();
};

QString PodajOpisWaluty(int id, bool aktywna, const QString& nazwa, const QString& kod);
// True only for a currency flagged default; otherwise the outputs name the first PLN currency, or the
// presets.
bool ZnajdzWaluteDomyslna(TDmQORWDWykazy* wykazy, int& id, bool& aktywna, QString& nazwa, QString& kod,
                          QString& skrot1, QString& skrot100, int pominId = -1);
bool ZnajdzWaluteWgKodu(TDmQORWDWykazy* wykazy, int& id, bool& aktywna, QString& nazwa, QString& kod,
                        const QString& szukanyKod, int pominId = -1);
bool ZnajdzWaluteWgNazwy(TDmQORWDWykazy* wykazy, int& id, bool& aktywna, QString& nazwa, QString& kod,
                         const QString& szukanaNazwa, int pominId = -1);
// Right 1: the currency's own data, adding, deleting and restoring.
bool CzyMoznaEdytowacWaluty(TDmQORWDWykazy* wykazy);
// Right 42: the exchange rates.
bool CzyMoznaZmieniacKursyWalut(TDmQORWDWykazy* wykazy);
void UsunWalute(TQORBazaDanych& baza, int id);
void PrzywrocWalute(TQORBazaDanych& baza, int id);
