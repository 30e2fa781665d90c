/*
 * Declares the schedule-entry list as a set of overrides that its abstract base class, or code
 * holding it, calls for columns, SQL, page details and cell values. Rows are addressed by the pair
 * of second key and id, and their extra data travels as a base-class pointer that this class
 * creates, copies and deletes itself. The mode and first new id given to the constructor, the shop
 * and head-office flags and the shop filter set are shared state for these overrides. The actions
 * come in pairs: a PodajOpis method reports the caption and whether the action is enabled, and its
 * partner carries it out.
 */
#pragma once

#include "lists/QORWykLadWTle_Abstrakcyjny.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QString>
#include <memory>

// The header names TKMQuery only by reference and as the target of a unique_ptr, so a forward
// declaration is enough and the query header stays out of it.
class TKMQuery;
class TQORWykLadWTle_DaneHarmWpisu;

// The background list of price-change schedule entries (HarmWpis): mode 0 every entry but the cyclic
// patterns, mode 1 the same from a first id on ("nowe wpisy"), mode 2 the cyclic patterns. Adding, cloning,
// details, deleting and restoring go through the schedule-entry record the pricing folder registers.
class TQORWykLadWTle_HarmWpisy : public TQORWykLadWTle_Abstrakcyjny
{
public:
    // The type is fixed to int and the enum is unscoped, so a value such as KolSklepy (9015) can
    // be passed and compared directly as the `int kolumna` of the cell methods. The numbers have
    // gaps, so code must not derive a column's position from its value.
    enum : int {
        KolHarmId = 9000,
        KolAktywny = 9001,
        KolHarmTyp = 9002,
        KolNazwa = 9003,
        KolUwzgledniony = 9004,
        KolWaznyOd = 9005,
        KolWaznyDo = 9006,
        KolSklepy = 9015,
        KolCyklHarmNazwa = 9031,
    };

    TQORWykLadWTle_HarmWpisy(TDmQORWDWykazy* wykazy, int tryb, int pierwszyNowyId);
    // Must be defined where TKMQuery is a complete type, because destroying ZapytanieSklepow
    // deletes the query. An inline default here would not compile in files that see just the
    // forward declaration.
    ~TQORWykLadWTle_HarmWpisy() override;

    // Presets the goods filter, taking it into the active filters for an id of 0 or more.
    bool UstawTowar(int towId);
    int PodajPoziomCen();
    // Fills the rows' shop sets, or with `flagi` clears the flag of every row naming one of `sklepy`.
    void WczytajSklepy(TKMQuery& zapytanie, TQORWykLadWTle_StronaIndeksu& strona,
                       const TMacSetOfIntegers* sklepy, unsigned char* flagi);
    int PodajTryb() const { return Tryb; }

    void DefiniujKolumny(TQORWykLadWTle_Ustawienia& ustawienia) override;
    // The bare field name, without a table alias, so a statement that uses it as it stands must
    // leave HarmId unambiguous.
    QString PodajPoleIdentyfikatora() override { return QStringLiteral("HarmId"); }
    void PodajWarunkiWyszukiwania(QString& przed, QString& po, int kolumna, bool dlaSklepow,
                                  int opcje) override;
    void PodajSQLIndeksu(TQORWykLadWTle_Ustawienia& ustawienia,
                         TQORWykLadWTle_IdentyfikatoryDoWyszukania* doWyszukania, QString& sql) override;
    // Returns a raw pointer, so the type does not express ownership; the counterpart that releases
    // the object is UsunDaneWiersza.
    TQORWykLadWTle_DaneWiersza* UtworzDaneWiersza() override;
    void UsunDaneWiersza(TQORWykLadWTle_DaneWiersza* dane) override;
    void KopiujDaneWiersza(TQORWykLadWTle_DaneWiersza* cel,
                           const TQORWykLadWTle_DaneWiersza* zrodlo) override;
    void WczytajSzczegoly(TKMQuery& zapytanie, TQORWykLadWTle_StronaIndeksu& strona,
                          unsigned char* znalezione, TQORWykLadWTle_Ustawienia& ustawienia) override;
    bool PrzejmijFiltry(TQORWykLadWTle_Ustawienia& ustawienia) override;
    void UzupelnijStrone(TQORWykLadWTle_Ustawienia& ustawienia,
                         TQORWykLadWTle_StronaIndeksu& strona) override;
    void ZakonczUzupelnianie() override;
    QString PodajTekstKomorki(int kolumna, int wiersz, int drugiKlucz, int id,
                              TQORWykLadWTle_DaneWiersza* dane) override;
    int PodajLiczbeKomorki(int kolumna, int wiersz, int drugiKlucz, int id,
                           TQORWykLadWTle_DaneWiersza* dane) override;
    double PodajWartoscKomorki(int kolumna, int wiersz, int drugiKlucz, int id,
                               TQORWykLadWTle_DaneWiersza* dane) override;
    QDateTime PodajDateKomorki(int kolumna, int wiersz, int drugiKlucz, int id,
                               TQORWykLadWTle_DaneWiersza* dane) override;
    void PodajAtrybutyWiersza(bool& pierwszy, QString& nazwa1, QString& drugaNazwa1, bool& drugi,
                              QString& nazwa2, QString& drugaNazwa2, int wiersz, int drugiKlucz, int id,
                              TQORWykLadWTle_DaneWiersza* dane) override;
    bool CzyUsuniety(int wiersz, int drugiKlucz, int id, TQORWykLadWTle_DaneWiersza* dane) override;
    QString PodajKluczListy() override;
    void UtworzFiltry(TQORWykLadWTle_ListaFiltrow& filtry) override;
    bool WykonajAkcje(int wiersz, int kolumna, bool& wybierzIZamknij) override;
    bool PodajOpisSzczegolow(QString& opis, bool zAkceleratorem, bool& aktywny) override;
    bool PokazSzczegoly(int drugiKlucz, int id) override;
    bool PodajOpisDodaj(QString& opis, bool zAkceleratorem, bool& aktywny) override;
    bool Dodaj(int& drugiKlucz, int& id) override;
    bool PodajOpisKlonuj(QString& opis, bool zAkceleratorem, bool& aktywny) override;
    // The source key comes in by value and the new key leaves through separate references, so the
    // caller still has the source row's key afterwards.
    bool Klonuj(int drugiKlucz, int id, int& nowyDrugiKlucz, int& nowyId) override;
    bool PodajOpisUsun(QString& opis, bool zAkceleratorem, bool& aktywny) override;
    bool PodajOpisPrzywroc(QString& opis, bool zAkceleratorem, bool& aktywny) override;
    bool Usun(int drugiKlucz, int id) override;
    bool Przywroc(int drugiKlucz, int id) override;
    bool CzyAkcjaDozwolona(int rodzaj, bool teraz) override;
    void PodajSkroty(QStringList& skroty) override;
    void PodajTytul(QString& tytul, QString& podtytul, QString& klucz) override;
    QString PodajNaglowek(bool indeksKompletny, int liczbaWierszy) override;

private:
    // Visible unless the price-list service manages the entries; enabled with right 65.
    bool OpisEdycji(bool widoczny, bool& aktywny) const;
    QString Tytul() const;

    int Tryb;
    int PierwszyNowyId;
    // These four flags start as false, so code that reads them before they are set takes the false
    // branch.
    bool CzySklep = false;
    bool CzyCentrala = false;
    bool CzyCentralaNaModemach = false;
    bool CzySerwisCennikow = false;
    TMacSetOfIntegers SklepyFiltra;
    // Owned by the list and empty until a query is assigned, so test it before use; it is released
    // together with the list.
    std::unique_ptr<TKMQuery> ZapytanieSklepow;
};
