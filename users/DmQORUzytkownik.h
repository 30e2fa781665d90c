#pragma once

#include "framework/DmQORElement.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QString>
#include <memory>
#include <optional>

class TDmQORWDWykazy;
class TKMQuery;
class TPostep;
class TQORBazaDanych;

// The name an employee contractor carries: the surname, or the identifier when the surname is empty.
QString NazwaKontrahentaPracownika(const QString& identyfikator, const QString& nazwisko);

// One back-office user (table Uzytkownik) with its rights (Uprawnienie), links (PowiazanieUz) and toolbar
// settings. The log-in password is kept only as a salted hash (HasloSkrot); the prepaid secret, which must
// go back to its service, is enciphered under the installation's key and bound to the user's id.
class TDmQORUzytkownik : public TDmQORElement
{
public:
    // Change-log table code of users and the actions of their rows.
    static constexpr int TabelaZmian = 2;
    static constexpr int ZmianaDodany = 131;
    static constexpr int ZmianaDezaktywowany = 132;
    static constexpr int ZmianaAktywowany = 133;
    static constexpr int ZmianaZmieniony = 134;
    static constexpr int ZmianaHasla = 136;
    static constexpr int ZmianaHaslaPrepaid = 137;
    static constexpr int PowiazanieKontrahent = 2004;

    TDmQORUzytkownik(QObject* owner, TDmQORWDWykazy* wykazy);
    ~TDmQORUzytkownik() override;

    QString PodajNazwePolaId() override;
    bool CzySaZmiany() override;
    void PrzygotujZapytanie(int id) override;
    void PrzedZamknieciem() override;
    void PoOtwarciu(bool nowy, int id) override;
    int Dodaj() override;
    void Aktualizuj(int id) override;
    void PrzygotujZapytanieKopiiSklepu() override;
    void PoWczytaniuKopiiSklepu(bool jakoNowy) override;
    void PoZapisie(int id) override;
    TPrzywrocenie ZapamietajStanZapisany() override;

    // --- the record's own operations, which the shop-user record overrides
    virtual bool CzyDaneZablokowane() { return false; }
    virtual bool CzyUzytkownikSklepu() { return false; }
    virtual void ZapiszKasy(int uzId);
    virtual void ZapiszMagazyny(int uzId);
    virtual void ZapiszSklepy(int uzId);
    virtual void ZapiszSklepyOpiekuna(int uzId);
    virtual void WczytajUstawieniaPaska(int uzId);
    virtual void ZapiszUstawieniaPaska(int uzId);
    virtual void KopiujUstawieniaNarzedzi(int zUzId, int doUzId);
    virtual void KopiujUstawieniaPaska(int zUzId, int doUzId);
    virtual void DodajDomyslnePanele(int uzId);
    virtual void KopiujPanele(int zUzId, int doUzId);

    // --- tills (each accessor loads the list first; an invalid index gives a neutral value)
    virtual void WczytajKasy();
    int PodajIloscKas();
    bool CzyKasaPrzydzielona(int i);
    void UstawKasePrzydzielona(int i, bool przydzielona);
    int PodajIdKasy(int i);
    int PodajRodzajKasy(int i);
    int PodajNrKasy(int i);
    QString PodajNazweKasy(int i);
    int PodajNrKasjeraDlaKasy(int i);
    void UstawNrKasjeraDlaKasy(int i, int numer);
    void ZamknijKasy();

    // --- warehouses
    virtual void WczytajMagazyny();
    int PodajIloscMagazynow();
    bool CzyMagazynPrzydzielony(int i);
    void UstawMagazynPrzydzielony(int i, bool przydzielony);
    int PodajIdMagazynu(int i);
    QString PodajNazweMagazynu(int i);
    void ZamknijMagazyny();
    void ZamknijSklepyOpiekuna();

    // --- shops the user may work in (PowiazanieSklep Typ 1) and shops it supervises (link kind 2002)
    void WczytajSklepy();
    // The list holds exactly these shops: kept rows keep their place, new ones come in name order.
    void UstawSklepy(const TMacSetOfIntegers& sklepy);
    // The operator marks the shops in the chain's shop list.
    void WybierzSklepy();
    int PodajIloscSklepow();
    int PodajIdSklepu(int i);
    QString PodajNazweSklepu(int i);
    void UsunSklep(int i);
    void PodajIdSklepow(TMacSetOfIntegers& sklepy);
    // The user's live links to shops that still exist.
    void PodajSklepyUzytkownika(TMacSetOfIntegers& sklepy, int uzId);
    void WczytajSklepyOpiekuna();
    int PodajIloscSklepowOpiekuna();
    bool CzySklepOpiekunaPrzydzielony(int i);
    void UstawSklepOpiekunaPrzydzielony(int i, bool przydzielony);
    QString PodajNazweSklepuOpiekuna(int i);

    // A withdrawn link is made live again rather than added twice.
    static void PowiazZeSklepem(const TQORBazaDanych& baza, int uzId, int sklepId);
    static bool CzyJestPowiazanieZeSklepem(const TQORBazaDanych& baza, int uzId, int sklepId);
    static void AktywujPowiazanieZeSklepem(const TQORBazaDanych& baza, int uzId, int sklepId);
    static void DodajPowiazanieZeSklepem(const TQORBazaDanych& baza, int uzId, int sklepId);
    static void PodajWszystkichUzytkownikow(TMacSetOfIntegers& uzytkownicy, const TQORBazaDanych& baza);
    static void PodajUzytkownikowSklepu(TMacSetOfIntegers& uzytkownicy, int sklepId,
                                        const TQORBazaDanych& baza);
    static void PodajSklepySieci(TMacSetOfIntegers& sklepy, TDmQORWDWykazy* wykazy,
                                 const TQORBazaDanych& baza);

    // A new record takes the template's activity, rights, roles, language, prepaid data, tills, warehouses
    // and shops and the lowest free cashier number; the insert then copies its panels and settings.
    void KopiujZUzytkownika(TDmQORUzytkownik* wzorzec);
    // --- employee contractors
    // Creates the missing employee contractors of the users (all for an empty set) and brings the others'
    // name, activity and employee mark in line; true unless the operator stopped it in the progress window.
    // The counts report the contractors saved, also those saved before a stop or a failure.
    static bool UtworzKontrahentowPracownikow(TDmQORWDWykazy* wykazy, const TMacSetOfIntegers& uzytkownicy,
                                              bool zPostepem, int& ileUtworzonych, int& ileZaktualizowanych,
                                              int& idPierwszego);
    // Works on UzytkownicyDoAnalizy and fills the three counters; reads everything first, then writes only
    // the contractors that differ.
    void AnalizujKontrahentowPracownikow(TPostep* postep);
    static QString PodajIdentyfikatorUzytkownika(TDmQORWDWykazy* wykazy, int uzId);
    // Stores the toolbar icons of a back-office user and marks the user changed.
    static void ZapiszUstawieniaPaskaUzytkownika(TDmQORWDWykazy* wykazy, const TMConfig& ustawienia,
                                                 int uzId);

    // The stored prepaid secret in plain form; empty when there is none or it does not decipher (logged).
    QString PodajHasloPrepaid(int uzId);

    // --- passwords of a saved user (a new one takes NoweHaslo and NoweHasloPrepaid on insert)
    void ZmienHaslo(const QString& noweHaslo);
    void ZmienHasloPrepaid(const QString& noweHaslo);
    void WymusZmianeHasla();

    static void Aktywuj(TQORBazaDanych& baza, int uzId);
    // Refused (2804) for the logged-in user before anything is written.
    static void Dezaktywuj(TQORBazaDanych& baza, int uzId);
    // Another till-service user (permission 57) with the number or code; an active one wins.
    static bool ZnajdzKasjeraWgNumeru(TDmQORWDWykazy* wykazy, int& uzId, QString& identyfikator,
                                      QString& nazwisko, bool& aktywny, int numer, int pominUzId);
    static bool ZnajdzKasjeraWgKodu(TDmQORWDWykazy* wykazy, int& uzId, QString& identyfikator,
                                    QString& nazwisko, bool& aktywny, const QString& kod, int pominUzId);
    // The lowest cashier number no till-service user holds; 0 when 1 to 999 are all taken.
    static int PodajWolnyNrKasjera(TDmQORWDWykazy* wykazy, int pominUzId);

    // --- columns
    QString PodajIdentyfikator();
    void UstawIdentyfikator(const QString& identyfikator);
    QString PodajNazwisko();
    void UstawNazwisko(const QString& nazwisko);
    bool CzyAktywny();
    void UstawAktywny(bool aktywny);
    bool CzyOpiekun();
    void UstawOpiekun(bool opiekun);
    int PodajNrKasjera();
    void UstawNrKasjera(int numer);
    QString PodajKodKasjera();
    void UstawKodKasjera(const QString& kod);
    QString PodajJezyk();
    void UstawJezyk(const QString& jezyk);
    QString PodajIdentPrepaid();
    void UstawIdentPrepaid(const QString& identyfikator);
    int PodajPowiazanyKontrId();
    void UstawPowiazanyKontrId(int kontrId);
    int PodajRole();
    void UstawRole(int rola);
    int PodajRoleKasjera();
    void UstawRoleKasjera(int rola);

    // Head office imposes its users on this shop: asked once for the life of the record.
    bool CzyCentralaNarzucaUzytkownikow();
    static bool CzyUzytkownicyZCentrali(TDmQORWDWykazy* wykazy);
    // The loaded user came from head office (and head office imposes its users).
    bool CzyNarzuconyPrzezCentrale();

    // The settings-group numbers of the user's "Narzędzia" tab and toolbar icons.
    int PodajZasobNarzedzi();
    int PodajZasobPaska();

    const std::unique_ptr<TKMQuery> DSKasy;
    const std::unique_ptr<TKMQuery> DSMagUz;
    const std::unique_ptr<TKMQuery> DSSklepUz;
    const std::unique_ptr<TKMQuery> DSSklepOpiekun;
    // The warehouses and supervised shops assigned as read, which a save compares with.
    TMacSetOfIntegers MagazynyWczytane;
    TMacSetOfIntegers SklepyOpiekunaWczytane;

    TQORUprawnienia UprawnieniaWczytane;
    TQORUprawnienia Uprawnienia;
    // The rights as the save's table holds them, by the read or the last save; none where the record was
    // read from elsewhere (a shop's copy), which the save then writes in full.
    std::optional<TQORUprawnienia> UprawnieniaZapisane;
    bool BezLogowaniaDoProgramow = false;
    int NarzucanieUzytkownikow = -1;
    bool WymuszonaZmianaHasla = false;
    TMacSetOfIntegers UzytkownicyDoAnalizy{100};
    int IleUtworzonychKontrahentow = 0;
    int IleZaktualizowanychKontrahentow = 0;
    int IdPierwszegoKontrahenta = 0;
    TMConfig UstawieniaPaska;
    // Plain passwords of a new user, only until the insert takes them.
    QString NoweHaslo;
    QString NoweHasloPrepaid;
    int WzorzecUzId = -1;

protected:
    TMField& Pole(const QString& nazwa);
    // Whether the record is the saved back-office user logged in on the connection.
    bool CzyZalogowany(int id);
    // The rights rule of both writes: the user may work somewhere.
    void SprawdzUprawnieniaDoZapisu(bool aktualizacja, int id);
    // The code is stored for this user.
    bool CzyZapisacUprawnienie(int kod, bool zalogowany);
    // The stored prepaid secret of a user, enciphered for its id and its kind of user, so that a secret moved
    // to another row does not decipher.
    QString ZaszyfrujHasloPrepaid(int uzId, const QString& haslo);
    // Refuses, in the user's words, a prepaid password whose cipher would not fit its column, and forgets it,
    // so that the next save asks for it again.
    void OdrzucZaDlugieHasloPrepaid(QString& haslo);
    static constexpr qsizetype DlugoscKolumnyHaslaPrepaid = 255;
    QString KluczHaslaPrepaid(int uzId);
    // Where the record's rows live: the users' table, its key column, its link table and its change-log
    // table.
    QString TabelaUzytkownikow();
    QString KolumnaId();
    QString TabelaPowiazan();
    int TabelaRejestracji();
    // Marks the listed tills the user is linked to; the list holds the tills offered.
    void OznaczPrzydzieloneKasy();
    // Fills Rola and RolaKasjera left unset from the markers in the rights.
    void UzupelnijRole();
    // Takes what the load completed as the record's unchanged state.
    void PrzyjmijWczytane();
    // The row of the in-memory list made current; false for an invalid index or a closed list.
    static bool Wiersz(TKMQuery& lista, int i);
    // The rights the record grants, written to the table's rows of the id (column `kolumna`): only the codes
    // it granted or took away since the read, so a right another program granted or took away meanwhile
    // stays so. The table and column are the program's own names.
    void ZapiszUprawnienia(const QString& tabela, const QString& kolumna, int id, bool zalogowany);
    // The ids of a list's rows whose flag is set.
    static TMacSetOfIntegers Przydzielone(TKMQuery& lista, const QString& id, const QString& flaga);
    // Stores a password's new stored form in the named columns of a saved record and registers the change.
    void ZapiszHaslo(const QString& kolumny, const QString& wartosc, int zmiana);
    // Walks the cashiers the query selects (its key column `klucz`): the first active one wins, else the last
    // one read describes the find.
    static bool CzytajKasjerow(TKMQuery& q, const QString& klucz, int& id, QString& identyfikator,
                               QString& nazwisko, bool& aktywny);
    // The two static look-ups by cashier number or code share one walk over the holders.
    static bool ZnajdzKasjera(TDmQORWDWykazy* wykazy, int& uzId, QString& identyfikator, QString& nazwisko,
                              bool& aktywny, const QString& warunek, const QVariant& wartosc, int pominUzId);
};
