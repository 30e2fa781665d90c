#pragma once

#include "exchange/QORPartiaDlaEtykiety.h"
#include "framework/DmQORWDBase.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MSerialPort.h"
#include "printing/QORTowarDlaEtykiety.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <optional>

class TDmQORDokument;
class TDmQORKontrahent;
class TDmQORTowar;
class TMDDEClient;
class TPostep;
class TQOREtykiety;

// The price-change schedule entry a label names, with the sale and the purchase entry's dates when given.
struct THarmonogramEtykiety {
    QString NazwaHZC;
    bool JestHZCSp = false;
    TDateTime WaznyOdHZCSp, WaznyDoHZCSp;
    bool JestHZCZak = false;
    TDateTime WaznyOdHZCZak, WaznyDoHZCZak;
};

// One label request: what the label shows beside the goods item's own values. Prices not given are the
// goods'; the owner is the document the labels come from (matched by identity), or none.
struct TZadanieEtykiety {
    int TowId = -1;
    int IleEtykiet = 1;
    TDmQORDokument* Wlasciciel = nullptr;
    TDateTime TermWazn;
    Currency Ilosc;
    const TQORPartiaDlaEtykiety* Partia = nullptr;
    QString OpisPartii1, OpisPartii2, OpisPartii3;
    QString Kod;
    Currency IleWKodzie;
    int PoziomCen = 1;
    std::optional<Currency> CenaEw, CenaDet, CenaHurt, CenaDod, CenaNoc;
    bool EtykKoduWazZMasa = false;
    int KodDodatkowyIdx = -1;
    int WalutaId = -1;
    QString WalutaNazwa, WalutaKod;
    TDateTime WalutaDataKursu;
    Currency WalutaKurs;
    THarmonogramEtykiety Harmonogram;
    std::optional<int> StawkaVat;
};

// One queued label request; an empty optional is a null field.
struct TWierszKolejkiEtykiet {
    std::optional<int> TowId;
    int IleEtykiet = 0;
    QString Format;
    std::optional<Currency> CenaEw, CenaDet, CenaHurt, CenaDod, CenaNoc;
    std::optional<QString> NazwaDostawcy, KodDostawcy, NrDok, NrFakt;
    std::optional<TDateTime> DataDok;
    std::optional<TDateTime> TermWazn;
    std::optional<Currency> IloscTowaru;
    QString OpisPartii1, OpisPartii2, OpisPartii3;
    std::optional<QString> Kod;
    Currency IleWKodzie;
    int PoziomCen = 1;
    int EtykKoduWazZMasa = 0;
    int KodDodatkowyIdx = -1;
    std::optional<TQORPartiaDlaEtykiety> Partia;
    std::optional<int> WalutaId;
    QString WalutaNazwa;
    TDateTime WalutaDataKursu;
    Currency WalutaKurs;
    QString WalutaKod;
    QString NazwaHZC;
    std::optional<TDateTime> WaznyOdHZCSp, WaznyDoHZCSp, WaznyOdHZCZak, WaznyDoHZCZak;
    std::optional<int> StawkaVat;
    // The row object: the goods copy of a row without a goods id (owned, freed with the row), else the
    // document the labels come from (not owned).
    std::unique_ptr<TQORTowarDlaEtykiety> Kopia;
    TDmQORDokument* Dokument = nullptr;
};

// One label printer: its settings, its queue of label requests and the conversation with the outside label
// print server that prints them, page by page. Everything runs in the main thread.
class TDmQORDrukarkaEtykiet : public TDmQORWDBase
{
public:
    TDmQORDrukarkaEtykiet(QObject* owner, TDmQORWDWykazy* wykazy);
    ~TDmQORDrukarkaEtykiet() override;

    TQOREtykiety* Wlasciciel = nullptr;
    QString Nazwa;
    QString Sterownik;
    QString Katalog;
    QString Format;
    int Buforowanie = 0;
    // 0 a system printer, 1 a parallel port, 2 a serial port.
    int RodzajDrukarki = 0;
    QString Driver;
    QString PortLPT;
    QString PortCOM;
    TMBaudRate BaudRate = br9600;
    TMParity Parity = paNone;
    TMStopBits StopBits = sbOne;
    TMByteSize ByteSize = bs8;

    bool CzyWidziCenyZakupu = false;
    int IleWKolejce = 0;
    bool Zajety = false;
    int Postep = 0;
    int NaStronie = 0;
    QString WyslanyFormat;
    bool CzyWymuszony = false;
    int StanWydruku = -1;
    Currency KursEuro;
    TDateTime CzasSerwera;
    QStringList ZgloszoneBledy;

    std::deque<TWierszKolejkiEtykiet> DSKolejka;
    TMDDEClient& DDEClient() { return *FDDEClient; }

    TDmQORTowar& PodajTowar();
    void DodajDoKolejki(bool uzupelnij, TDmQORTowar* towar, const TZadanieEtykiety& zadanie);
    void UzupelnijDaneDokumentu(TDmQORDokument* dokument, const QString& nrFaktury);
    QString PodajOpisDrukarki();
    void Polacz(bool uruchom);
    void Rozlacz(bool zamknijSerwer);
    // False when no run was started.
    bool Drukuj(bool wymuszony);
    void SprawdzBledySerwera(bool pytaj);
    void UstawZmienna(const QString& wartosc, const QString& nazwa, bool cicho);
    void KrokZamykaniaSerwera(TPostep& postep, bool& koniec);
    void KrokWydruku(TPostep& postep, bool& koniec);
    void WczytajKursEuro();
    void ZwolnijKontrahenta();
    // The server program started for this printer: the programs' folder and the cleaned name.
    QString PodajSciezkeSerwera() const;

    // --- the values a label shows, from the first queue row and the goods record loaded for it ---
    struct TCeny {
        QString Kod;
        int Stawka = -1;
        int PrefPLU = 0;
        Currency CenaEw, CenaDet, CenaHurt, CenaDod, CenaNoc;
    };
    TCeny PodajCenyTowaru();
    void PrzeliczCenyNaJednostke(Currency& det, Currency& hurt, Currency& noc, Currency& dod);
    void PrzeliczCenyNaSztuke(Currency& det, Currency& hurt, Currency& noc, Currency& dod, int stawka);
    // The prices times the row's quantity, the prices in the row's currency (none without a rate) and the
    // goods' CN and destination flags are each one expression where the variables are built, so they have
    // no operation of their own here.
    struct TKodDodatkowy {
        QString Kod;
        QString Skrot;
        int PLU = 0;
    };
    TKodDodatkowy PodajKodDodatkowy(int towId);
    // The barcode kind of the code, which it normalises; the letter the server reads it by.
    int PodajTypKoduKreskowego(QString& kod, QString& litera);
    void PodajProducenta(QString& skrot, QString& kod);
    struct TDaneDostawy {
        QString NrDok, NrFakt;
        TDateTime DataDok, TermWazn;
        QString NazwaDostawcy, KodDostawcy;
        Currency Ilosc;
        QString Opis1, Opis2, Opis3;
    };
    TDaneDostawy PodajDaneDostawy();
    struct TDaneAkcyzy {
        QString KodCN, Grupa, Sklad1, Sklad2, Sklad3, CenaMax, IleAkcJM, AkcJM;
    };
    TDaneAkcyzy PodajDaneAkcyzy(TDmQORTowar& towar, int indeks);
    struct TDanePartii {
        int PMId = -1;
        QString NrPartii, NrDostawy;
        TDateTime DataDostawy, DataWaznosci;
        Currency CenaZak;
        QString Stawka;
        Currency Dostarczono, Pozostalo;
        QString Opis1, Opis2, Opis3, Opis4;
    };
    TDanePartii PodajDanePartii();
    struct TZdjecieIKraj {
        QString Zdjecie, Flaga, KodKraju, NazwaKraju;
        bool Polska = false;
    };
    TZdjecieIKraj PodajZdjecieIKraj(TDmQORTowar* towar);
    struct TDaneWaluty {
        QString Nazwa, Kod;
        Currency Kurs;
        TDateTime DataKursu;
    };
    TDaneWaluty PodajDaneWaluty();
    struct TStareCeny {
        // Retail, wholesale, night, additional.
        Currency Det, Hurt, Noc, Dod;
        QString NazwaSp;
        TDateTime OdSp, DoSp;
        Currency Zak;
        QString NazwaZak;
        TDateTime OdZak, DoZak;
    };
    void PodajStareCeny(int towId, TStareCeny& ceny);
    void UstawZmienneEtykiety(int ile);

private:
    QString Tekst(const char* id, const QString& domyslny) const;
    // The server's busy text; empty shows a free server, whose error and warning are then checked.
    bool CzyZajetyPrzyWydruku(TPostep& postep);
    bool CzyZajetyPrzyZamykaniu(TPostep& postep);
    // The cached producer record, loaded with the id unless it holds it already.
    TDmQORKontrahent& KontrahentProducenta(int id);
    // The first lines of a sequence on the server, its error and warning cleared.
    void RozpocznijNaSerwerze(TPostep& postep, const QString& tytul);

    std::unique_ptr<TMDDEClient> FDDEClient;
    TModul<TDmQORTowar> FTowar;
    TModul<TDmQORKontrahent> FKontrahentProducenta;
    // The goods id of the row being sent.
    int FTowIdWiersza = -1;
};

// A folder without its trailing backslashes and blanks.
QString ObetnijKoncoweUkosniki(const QString& tekst);
