#pragma once

#include "framework/DmQORElement.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"

#include <QString>
#include <memory>
#include <vector>

class TDmQORKontrahent;
class TDmQORWDWykazy;
class TKMQuery;
class TMField;

// One loyalty account (KontoLoj) with its cards (KartaLoj, kept in `QKarty` until the save) and its parent
// account (the PowKontLoj row of kind 0). The balance is kept by the tills: this record only reads it. The
// cards of a loaded account are read on the first card operation, so lists of many accounts read only the
// cards they are asked for.
class TDmQORKontoLoj : public TDmQORElement
{
public:
    static constexpr int TabelaZmian = 24;
    static constexpr int ZmianaDodania = 321;
    static constexpr int ZmianaKonta = 324;
    // TypKonta of an account inserted without one (the column's default).
    static constexpr int TypKontaDomyslny = 1;

    TDmQORKontoLoj(QObject* owner, TDmQORWDWykazy* wykazy);
    ~TDmQORKontoLoj() override;

    int PodajKontrId();
    // A negative id stores none.
    void UstawKontrId(int id);
    int PodajTypKonta();
    void UstawTypKonta(int typ);
    bool CzyAktywne();
    void UstawAktywne(bool aktywne);
    QString PodajNazwe();
    void UstawNazwe(const QString& nazwa);
    Currency PodajStan();
    // -1 when there is none; a negative id removes the link at the save.
    int PodajKontoMatke();
    void UstawKontoMatke(int kontoId);

    // Cards by position; a position out of range reads 0, an empty text or no date and writes nothing.
    int PodajLiczbeKart();
    int PodajIdKarty(int poz);
    int PodajTypKarty(int poz);
    // Clamped to 0..99.
    void UstawTypKarty(int poz, int typ);
    QString PodajKodKarty(int poz);
    void UstawKodKarty(int poz, const QString& kod);
    TDateTime PodajWaznaOd(int poz);
    void UstawWaznaOd(int poz, TDateTime data);
    TDateTime PodajWaznaDo(int poz);
    void UstawWaznaDo(int poz, TDateTime data);
    TDateTime PodajUniewazniono(int poz);
    void UstawUniewazniono(int poz, TDateTime czas);
    QString PodajPosiadacza(int poz);
    void UstawPosiadacza(int poz, const QString& tekst);
    QString PodajOpis1(int poz);
    void UstawOpis1(int poz, const QString& tekst);
    QString PodajOpis2(int poz);
    void UstawOpis2(int poz, const QString& tekst);
    // The dates as they were read.
    TDateTime PodajPoprzWaznaOd(int poz);
    TDateTime PodajPoprzWaznaDo(int poz);
    TDateTime PodajPoprzUniewazniono(int poz);
    TDateTime PodajKoniecWaznosciKarty(int poz);

    // A type outside 0..99 takes the default type (DomyslnyTypKarty); gives the new card's position.
    int DodajKarte(int typKarty);
    // Only a card not saved yet goes; saved cards are cancelled instead.
    bool UsunNowaKarte(int poz);
    // The last card holding the code (case-sensitive), of the type when it is 0 or more; -1 when none.
    int ZnajdzKarte(const QString& kod, int typKarty);
    struct TBiezacaKarta {
        int Wazne = 0;
        int Niewazne = 0;
        TDateTime Koniec;
        int KartaId = -1;
        int TypKarty = 0;
    };
    // The code of the current card: open-ended cards first, then the latest end, then the lower id.
    QString PodajBiezacaKarte(TBiezacaKarta* karta = nullptr);
    // One card as the choice of the current card sees it.
    struct TKartaDoWyboru {
        QString Kod;
        TDateTime Koniec; // PodajKoniecWaznosci of the card
        int KartaId = -1;
        int TypKarty = 0;
    };
    // The current card of these cards, by the rule of PodajBiezacaKarte, for writers that hold an account's
    // cards outside the record (the contractor import).
    static QString WybierzBiezacaKarte(const std::vector<TKartaDoWyboru>& karty,
                                       TBiezacaKarta* karta = nullptr);
    // The type a new card of these cards' account takes when it is given none: the current card's, 0 without
    // one, and never a type outside 0..99 that an older card may hold.
    static int DomyslnyTypKarty(const std::vector<TKartaDoWyboru>& karty);
    QString PodajNazweTypuKarty(int typKarty);

    // Date rules of cards; a value below 0.1 is no date.
    static bool CzyDataPusta(TDateTime data);
    // The earlier of the cancellation and 23:59 of the valid-to day; no date: open-ended.
    static TDateTime PodajKoniecWaznosci(TDateTime uniewazniono, TDateTime waznaDo);
    // Sign of b - a to the minute, dates first.
    static int PorownajDoMinuty(TDateTime a, TDateTime b);
    static int PorownajDaty(TDateTime a, TDateTime b);
    // As `PorownajDoMinuty`, an end not set being later than any.
    static int PorownajTerminy(TDateTime a, TDateTime b);
    static bool CzyPolaRowne(const TMField& a, const TMField& b);
    static QString OpisZmiany(int kontrId, int typKonta);
    // The change of a stored account as its save registers it, for writers that change its rows directly;
    // nothing for an account that is not stored.
    static void RejestrujZmianeKonta(TQORBazaDanych& baza, int akcja, int kontoId);
    // The same for a writer that knows the account's contractor and type, without reading the row.
    static void RejestrujZmianeKonta(TQORBazaDanych& baza, int akcja, int kontoId, int kontrId, int typKonta);
    // Deactivation cancels the cards still valid at the server's time; reactivation leaves them cancelled.
    static void UsunKonto(TDmQORWDWykazy* wykazy, int kontoId);
    static void PrzywrocKonto(TDmQORWDWykazy* wykazy, int kontoId);

    // Card code checks.
    // Trimmed, without leading zeros, at most 20 characters.
    static QString NormalizujKodKarty(const QString& kod);
    static QString PodajNazweKontrahenta(TDmQORWDWykazy* wykazy, int kontrId);
    // The account's contractor id, -1 when there is no such account.
    static int PodajDaneKonta(TDmQORWDWykazy* wykazy, int kontoId, QString& nazwaKonta,
                              QString& nazwaKontrahenta, Currency& stan);
    // False when an open-ended card of an active account (of another contractor than `pominiety`) holds the
    // code; `wolnaOd` is the day after the latest end of the others.
    static bool SprawdzKodKartyWBazie(TDmQORWDWykazy* wykazy, const QString& kod, TDateTime& wolnaOd,
                                      int pominiety, int& kontoId);
    static bool SprawdzKodKarty(TDmQORWDWykazy* wykazy, const QString& kod, int& kontrId, int poz,
                                TDmQORKontoLoj* konto, TDmQORKontrahent* kontrahent, TDateTime& wolnaOd);
    // What the database holds of a code against a contractor, for a caller that read the holders of its
    // codes already (the contractor import's batch): free, or the contractor of the account holding it.
    struct TKodWBazie {
        bool Wolny = true;
        int KontrId = -1;
    };
    // The rule of both: the contractor's own cards as given (Kod and Koniec of the cards of its active
    // accounts, the card checked left out), then the other contractors' cards in the database, or what
    // `wBazie` says of them (no free-from date of the database's then).
    static bool SprawdzKodKarty(TDmQORWDWykazy* wykazy, const QString& kod, int& kontrId,
                                const std::vector<TKartaDoWyboru>& wlasne, int pominiety, TDateTime& wolnaOd,
                                const TKodWBazie* wBazie = nullptr);
    // Before the contractor is saved: refuses a new card whose code is still in force elsewhere and moves a
    // new card's start past the earlier uses of its code.
    bool UpewnijSieCzyKartyUnikalne(QString& komunikat, bool& wlasneKonta, TDmQORKontrahent* kontrahent);

    // The contractor with which the account is edited; its window reads it.
    TDmQORKontrahent* KontrahentEdytowany = nullptr;

    QString PodajNazwePolaId() override { return QStringLiteral("KontoId"); }
    bool CzySaZmiany() override;
    void PrzygotujZapytanie(int id) override;
    void PrzedZamknieciem() override;
    void PoOtwarciu(bool nowy, int id) override;
    int Dodaj() override;
    void Aktualizuj(int id) override;
    void PrzygotujZapytanieKopiiSklepu() override;
    void PoWczytaniuKopiiSklepu(bool jakoNowy) override;

    const std::unique_ptr<TKMQuery> QKarty;

private:
    // Opens the cards when needed and moves to the position; false out of range.
    bool NaKarte(int poz);
    std::vector<TKartaDoWyboru> KartyDoWyboru();
    TMField& PoleKarty(const QString& nazwa);
    void ZapiszKarty(int kontoId, bool nowy);
    void PrzygotujKarty(const QString& sql, bool pusta);
};
