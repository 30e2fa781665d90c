#pragma once

#include "users/DmQORUzytkownik.h"

#include <QString>

class TDmQORWDWykazy;

// A user head office defines for one shop of the chain (table UzNaSklep) with its rights
// (UprawnienieNaSklep) and its tills and warehouses of that shop (PowiazanieUzNaSklep, offered from the
// shop's replicas). Identifiers are unique within a shop; every change is registered for table 26, so that
// it goes to the shop. The log-in password is kept only as a salted hash.
class TDmQORUzNaSklep : public TDmQORUzytkownik
{
public:
    static constexpr int TabelaZmianSklepu = 26;
    static constexpr int ZmianaDodanySklep = 138;
    static constexpr int ZmianaZmienionySklep = 139;
    static constexpr int ZmianaDezaktywowanySklep = 140;
    static constexpr int ZmianaAktywowanySklep = 149;
    static constexpr int ZmianaHaslaPrepaidSklep = 150;

    TDmQORUzNaSklep(QObject* owner, TDmQORWDWykazy* wykazy);

    int PodajSklepId();
    void UstawSklepId(int sklepId);
    int PodajSklepUzId();
    void UstawSklepUzId(int sklepUzId);

    QString PodajNazwePolaId() override;
    void PrzygotujZapytanie(int id) override;
    void PoOtwarciu(bool nowy, int id) override;
    int Dodaj() override;
    void Aktualizuj(int id) override;
    bool CzyDaneZablokowane() override { return SklonowanyNaInnySklep; }
    bool CzyUzytkownikSklepu() override { return true; }
    void WczytajKasy() override;
    void WczytajMagazyny() override;
    void KopiujUstawieniaPaska(int zUzId, int doUzId) override;

    // Fills this record (new or loaded) from the source for the shop in SklepDocelowy.
    void KlonujUzytkownika(TDmQORUzNaSklep* zrodlo);
    // Links the record to the shop's own user of the replica, taking over its stored password hash; raises
    // 2001 when the replica has no such user.
    void PowiazZUzytkownikiemRepliki(int sklepId, int sklepUzId);

    // --- look-ups within one shop
    // The shop user with the identifier, -1 none; with `zglaszac` a hit raises 2832.
    static int ZnajdzUzytkownikaSklepu(TDmQORWDWykazy* wykazy, const QString& identyfikator, int sklepId,
                                       bool zglaszac);
    // An unlinked user of the shop's replica with the identifier.
    static bool ZnajdzUzytkownikaRepliki(TDmQORWDWykazy* wykazy, const QString& identyfikator, int sklepId,
                                         int& sklepUzId);
    // Another cashier (permission 57) of the shop with the number or code; an active one wins.
    static bool ZnajdzKasjeraWgNumeru(TDmQORWDWykazy* wykazy, int& uzNSId, QString& identyfikator,
                                      int pominUzNSId, int numer, int sklepId, bool& aktywny,
                                      QString& nazwisko);
    static bool ZnajdzKasjeraWgKodu(TDmQORWDWykazy* wykazy, int& uzNSId, QString& identyfikator,
                                    int pominUzNSId, const QString& kod, int sklepId, bool& aktywny,
                                    QString& nazwisko);
    // The lowest number no cashier of the shop holds; 0 when 1 to 999 are all taken, so that no caller
    // hands out a number in use.
    static int PodajWolnyNrKasjera(TDmQORWDWykazy* wykazy, int sklepId, int pominUzNSId);
    // Another active user of the shop (for a shop id of 0 or less the shop of uzNSId); `administrator` tells
    // whether one of them holds permission 0.
    static bool CzyJestInnyAktywnyUzytkownik(TDmQORWDWykazy* wykazy, int uzNSId, int sklepId,
                                             bool& administrator);

    bool SklonowanyNaInnySklep = false;
    int SklepDocelowy = -1;
    // The password hash of the replica user the record was linked to, until the insert takes it.
    QString HasloSkrotRepliki;

private:
    void ZapiszUprawnieniaSklepu(int id);
    static bool ZnajdzKasjeraSklepu(TDmQORWDWykazy* wykazy, int& uzNSId, QString& identyfikator,
                                    int pominUzNSId, const QString& warunek, const QVariant& wartosc,
                                    int sklepId, bool& aktywny, QString& nazwisko);
};

// Copies the saved shop user to the shops the operator chooses: asks about existing users, clashing
// cashier numbers and users found in the shops' replicas, asks once for the new copies' initial password,
// then saves one copy per shop and sums up. A cancelled choice or password writes nothing.
void KopiujUzytkownikaNaSklepy(TDmQORWDWykazy* wykazy, int uzNSId);
