#pragma once

#include "config/OperacjeSterownikow.h"
#include "framework/DmQORElement.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QString>
#include <QtGlobal>
#include <bitset>

class TDmQORWDWykazy;
class TQORBazaDanych;
class TQORSterownik;

// Which parts of a device differ from what was loaded, one letter each ("UONRTSMVPAFK" in flag order).
using TQORZmianyKasy = std::bitset<12>;

// One shop device served by the point-of-sale server (table Kasa) with its parameters (KasPar), assigned
// assortments (Przydzial) and the payment forms switched off for it (KasaFormaPlatn). A save writes only the
// parts that changed and registers every save in the change log. Parameter rows whose names belong to service
// orders and to the server are never loaded nor rewritten here.
class TDmQORKasa : public TDmQORElement, public TUrzadzenieFiskalne
{
public:
    enum : int {
        ZmAktywny = 0,
        ZmNazwa,
        ZmNumer,
        ZmRodzaj,
        ZmTyp,
        ZmStanowisko,
        ZmMagId,
        ZmParametryWlasne,
        ZmParametry,
        ZmAsortymenty,
        ZmFormyPlatnosci,
        ZmNrUnikatowy
    };
    static constexpr int TabelaZmian = 6;
    static constexpr int RodzajDrukarkiFiskalnej = 3;
    // The widths the columns had when the server's programs were written: a longer text would be cut on the
    // next update, so it is bounded once where it is set.
    static constexpr int DlugoscTekstu = 40;
    static constexpr int DlugoscNrUnikatowego = 30;
    static constexpr int LiczbaStawek = 30;

    TDmQORKasa(QObject* owner, TDmQORWDWykazy* wykazy);

    int PodajMagId();
    void UstawMagId(int magId);
    int PodajNumer();
    void UstawNumer(int numer);
    QString PodajNazwe();
    void UstawNazwe(const QString& nazwa);
    QString PodajNrUnikatowy();
    void UstawNrUnikatowy(const QString& numer);
    int PodajRodzaj();
    void UstawRodzaj(int rodzaj);
    QString PodajTyp();
    bool CzyAktywny();
    void UstawAktywny(bool aktywny);
    QString PodajStanowisko();
    void UstawStanowisko(const QString& stanowisko);
    QString PodajOpis();
    static QString PodajNazweRodzaju(int rodzaj);
    // The driver kind that serves a device kind; 0 for none.
    static int PodajRodzajSterownika(int rodzaj);

    TQORZmianyKasy PodajZmiany();
    QString PodajTekstZmiany(const TQORZmianyKasy& zmiany);

    // --- driver binding
    // Raises EQORWDError 2843 when the text names no driver of the device's kind; Typ then stays.
    void UstawTyp(const QString& typ);
    TQORSterownik* PodajSterownikUrzadzenia(bool brakDopuszczalny);
    bool CzyJestKolejnoscStawek(int pozycja);
    void UstawKolejnoscStawek(int pozycja, bool uzywana);
    qint16 PodajStawkeKolejnosci(int pozycja);
    void UstawStawkeKolejnosci(int pozycja, qint16 stawka) override;
    bool CzyDodawacSymbolStawki();
    void UstawDodawacSymbolStawki(bool dodawac);
    bool CzyZmienioneParametry() const { return FZmienioneParametry; }

    // TUrzadzenieFiskalne
    int PodajId() const override;
    void UstawObecnoscStawki(int slot, bool obecna) override { UstawKolejnoscStawek(slot, obecna); }

    QString PodajNazwePolaId() override { return QStringLiteral("KasaId"); }
    bool CzySaZmiany() override { return PodajZmiany().any(); }
    void PrzygotujZapytanie(int id) override;
    void PrzedZamknieciem() override;
    void PoOtwarciu(bool nowy, int id) override;
    int Dodaj() override;
    void Aktualizuj(int id) override;
    void PrzygotujZapytanieKopiiSklepu() override;

    // --- on the database, each in the caller's transaction or its own
    static void Deaktywuj(TQORBazaDanych& baza, int kasaId);
    static void Aktywuj(TQORBazaDanych& baza, int kasaId);
    static void ZatrzymajTransmisje(TQORBazaDanych& baza, int kasaId);
    static void WznowTransmisje(TQORBazaDanych& baza, int kasaId);
    static void RejestrujZmianePoziomuCen(TQORBazaDanych& baza, int kasaId, int poziom);

    static bool CzySterownikKasix(const QString& typ);
    static QString PodajListeSterownikowKasix();
    static bool CzySterownikMPos(const QString& typ);

    TMConfig CfgKasPar;
    TMConfig CfgWlasne;
    quintptr Uchwyt = 0;
    TMacSetOfCoords AsortymentyWczytane{200};
    TMacSetOfCoords Asortymenty{200};
    TMacSetOfIntegers FormyWylaczone{100};
    TMacSetOfIntegers FormyWylaczoneWczytane{100};

private:
    void UstawTypBezBledu(const QString& typ);
    void PrzeniesWartosciWlasne();
    void ZapiszAsortymenty(int id);
    void ZapiszParametry(int id);
    void ZapiszFormyPlatnosci(int id, const TMacSetOfIntegers& stemplowane);
    void WczytajZalezne(int id);

    bool FZmienioneParametry = false;
};

// The condition that leaves out the parameter rows of service orders and of the server, appended after a
// KasPar condition; it escapes its LIKE patterns explicitly, the same on every engine.
QString WarunekZastrzezonychParametrowKasy();

// True when the workstation is the running one; otherwise EQORWDError 2899 with the name, or false.
bool SprawdzStanowiskoUrzadzenia(TDmQORWDWykazy* wykazy, const QString& stanowisko, bool zglaszac);
