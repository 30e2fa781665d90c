#pragma once

#include "contractors/NumeryRejKontrahenta.h"
#include "contractors/ObiektKontrahenta.h"
#include "contractors/UstawieniaKontrahenta.h"
#include "framework/DmQORElement.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

class TDmQORListaKontBankowychKontr;
class TQORKontrahenciPlatnika;
class TDmQORWDWykazy;
class TKMQuery;
class TMacSetOfIntegers;
class TMField;
class TMSqlWskazaniaWgKolejnosci;
class TMSqlPolaczenie;
class TOknoKontrahenta;

// One contractor (table Kontrahent): a supplier, recipient, producer, shop, employee or private person,
// with its coded descriptions (KontrOpis), contact persons (Osoba), person types (KthTypOs), parameter
// values (KthWartosc) and, for one of the chain's shops, its Sklep row. Loaded by id or as a shop's copy,
// changed through its accessors and saved in one transaction with the change registrations the shops
// replicate from.
class TDmQORKontrahent : public TDmQORElement
{
public:
    // Table kind of contractor rows in the change log.
    static constexpr int TabelaZmian = 4;
    // Meaning codes that belong to the record; codes from here up belong to other parts of the suite.
    static constexpr int MaksZnaczenie = 9999;
    static constexpr int MaksDlugoscOpisu = 255;
    // The program number under which the suite's other program saves without checks (and changes only what
    // the head office manages in a shop's database).
    static constexpr int ProgramCentralny = 6;

    // Columns of the record's query, in the order of its field list.
    enum TKolumna : int {
        kKontrId, kAkwId, kNazwa, kNaPrzelewie1, kNaPrzelewie2, kSkrot, kUlica, kKod, kMiasto, kTelefon, kFax,
        kEMail, kBank, kKonto, kNIP, kStaly, kDostawca, kRabatDost, kFormaPlatDost, kTermPlatDost, kCzasRealZam,
        kProducent, kOdbiorca, kRabatOdb, kFormaPlatOdb, kTermPlatOdb, kMaxKredyt, kMaxPoTermPlat, kKodKarty,
        kKartaAktywna, kTermWaznKarty, kPoziomRabatu, kNrAnalityki, kKodKontr, kZakPracChron, kAktywny,
        kRezerwa1, kRezerwa2, kSklepId, kNrSklepu, kNrSeryjny, kOstImport, kWymImport, kDataBO,
        kKolejnyWDniuBO, kPelnyImport, kOstEksport, kPotwEksport, kMagId, kRola, kKCStatus, kKrajId,
        kIndeksCentr, kKontrKrajId, kPoczta, kNrDomu, kNrLokalu, kOpcje, kKodKraju, kPlatnik, kOsoba,
        kPowiazanyUzId, kPracownik, kTypDokOdbiorcy, kAutoAktualizacja, kPodmiotPowiazany, kRodzajPodmiotu,
        LiczbaKolumn
    };

    TDmQORKontrahent(QObject* owner, TDmQORWDWykazy* wykazy);
    ~TDmQORKontrahent() override;

    // --- element hooks ---
    std::unique_ptr<TOknoEdycjiElementu> UtworzFormularz() override;
    QString PodajNazwePolaId() override { return QStringLiteral("KontrId"); }
    bool CzySaZmiany() override;
    void PrzygotujZapytanie(int id) override;
    void PrzedZamknieciem() override;
    void PoOtwarciu(bool nowy, int id) override;
    int Dodaj() override;
    void Aktualizuj(int id) override;
    // The saved row becomes the row as read: the record's next save writes only what changes after it.
    void PoZapisie(int id) override;
    TPrzywrocenie ZapamietajStanZapisany() override;
    void PrzygotujZapytanieKopiiSklepu() override;
    void PoWczytaniuKopiiSklepu(bool jakoNowy) override;
    bool Edytuj() override;

    // The contractor window (or, with `stalyKlient`, the regular-customer window) of a record; the window
    // library registers it.
    using TFabrykaOkna = std::function<std::unique_ptr<TOknoKontrahenta>(TDmQORKontrahent&, bool stalyKlient)>;
    static void ZarejestrujOkno(TFabrykaOkna fabryka);

    TMField& Pole(TKolumna kolumna) const { return *FPola[kolumna]; }
    static const QString& NazwaKolumny(TKolumna kolumna);

    // The loads of the contractors of `idy` (ids bound as a load binds them) read for them all at once, one
    // statement each, into the connection's read buffer of a run (see TMSqlOdczytZawczasu): the row, the
    // contact persons, the descriptions; with `doZapisu` also what saving them looks up (the stored row's
    // check, the shop row). Nothing while the connection keeps no reads. Where a transaction sees other
    // sessions' commits, the checked rows are locked for the transaction first: the check, answered from
    // memory later, still sees what the save overwrites, as no other writer can change the row before the
    // transaction ends.
    // Without `osoby` the contact persons are left out, for loads that will not look at them (they are read
    // at their first use); with `numeryRej` the registration numbers and their cards are read too, and with
    // `typyOsob` the person types, for records that compare them.
    static void CzytajZawczasu(TMSqlPolaczenie& polaczenie, const QVariantList& idy, bool doZapisu, bool osoby,
                               bool numeryRej = false, bool typyOsob = false);
    // The look-up of a contractor's person types (PobierzTypyOsobKontrahenta), which CzytajZawczasu reads
    // ahead in the same text.
    static const QString& TekstTypowOsob();
    // When the buffer has lost the row of any of `potrzebne`, those rows of `idy` it has lost, read again.
    static void DoczytajZawczasu(TMSqlPolaczenie& polaczenie, const QVariantList& potrzebne,
                                 const QVariantList& idy);

    // --- plain text columns (written trimmed) ---
    QString PodajNazwa() const { return Tekst(kNazwa); }
    void UstawNazwa(const QString& v) { UstawTekst(kNazwa, v); }
    QString PodajNaPrzelewie1() const { return Tekst(kNaPrzelewie1); }
    void UstawNaPrzelewie1(const QString& v) { UstawTekst(kNaPrzelewie1, v); }
    QString PodajNaPrzelewie2() const { return Tekst(kNaPrzelewie2); }
    void UstawNaPrzelewie2(const QString& v) { UstawTekst(kNaPrzelewie2, v); }
    QString PodajSkrot() const { return Tekst(kSkrot); }
    void UstawSkrot(const QString& v) { UstawTekst(kSkrot, v); }
    QString PodajUlica() const { return Tekst(kUlica); }
    void UstawUlica(const QString& v) { UstawTekst(kUlica, v); }
    QString PodajKod() const { return Tekst(kKod); }
    void UstawKod(const QString& v) { UstawTekst(kKod, v); }
    QString PodajMiasto() const { return Tekst(kMiasto); }
    void UstawMiasto(const QString& v) { UstawTekst(kMiasto, v); }
    QString PodajNrDomu() const { return Tekst(kNrDomu); }
    void UstawNrDomu(const QString& v) { UstawTekst(kNrDomu, v); }
    QString PodajNrLokalu() const { return Tekst(kNrLokalu); }
    void UstawNrLokalu(const QString& v) { UstawTekst(kNrLokalu, v); }
    QString PodajPoczta() const { return Tekst(kPoczta); }
    void UstawPoczta(const QString& v) { UstawTekst(kPoczta, v); }
    QString PodajTelefon() const { return Tekst(kTelefon); }
    void UstawTelefon(const QString& v) { UstawTekst(kTelefon, v); }
    QString PodajFax() const { return Tekst(kFax); }
    void UstawFax(const QString& v) { UstawTekst(kFax, v); }
    QString PodajEMail() const { return Tekst(kEMail); }
    void UstawEMail(const QString& v) { UstawTekst(kEMail, v); }
    QString PodajBank() const { return Tekst(kBank); }
    void UstawBank(const QString& v) { UstawTekst(kBank, v); }
    QString PodajKonto() const { return Tekst(kKonto); }
    void UstawKonto(const QString& v) { UstawTekst(kKonto, v); }
    QString PodajNIP() const { return Tekst(kNIP); }
    void UstawNIP(const QString& v) { UstawTekst(kNIP, v); }
    QString PodajNrAnalityki() const { return Tekst(kNrAnalityki); }
    void UstawNrAnalityki(const QString& v) { UstawTekst(kNrAnalityki, v); }
    QString PodajKodKontr() const { return Tekst(kKodKontr); }
    void UstawKodKontr(const QString& v) { UstawTekst(kKodKontr, v); }
    QString PodajNrSeryjny() const { return Tekst(kNrSeryjny); }
    void UstawNrSeryjny(const QString& v) { UstawTekst(kNrSeryjny, v); }
    QString PodajKodKarty() const { return Tekst(kKodKarty); }

    // --- description texts ---
    QString PodajWojewodztwo() { return PodajOpis(115); }
    void UstawWojewodztwo(const QString& v) { UstawOpis(115, v); }
    QString PodajPowiat() { return PodajOpis(116); }
    void UstawPowiat(const QString& v) { UstawOpis(116, v); }
    QString PodajGmina() { return PodajOpis(117); }
    void UstawGmina(const QString& v) { UstawOpis(117, v); }
    QString PodajPesel() { return PodajOpis(139); }
    void UstawPesel(const QString& v) { UstawOpis(139, v); }

    // --- integers, flags and ids ---
    int PodajStaly() const;
    void UstawStaly(int v);
    // A negative value (personal data forgotten) reads as a natural person; writing leaves it alone.
    bool CzyOsoba() const;
    void UstawOsoba(bool v);
    bool CzyOsobaZapomniana() const;
    bool CzyProducent() const { return Flaga(kProducent); }
    void UstawProducent(bool v) { UstawFlage(kProducent, v); }
    // An external head-office system that manages suppliers (recipients) keeps the flag: 0 for a new record,
    // the stored value for a loaded one.
    bool CzyDostawca() const { return Flaga(kDostawca); }
    void UstawDostawca(bool v);
    bool CzyOdbiorca() const { return Flaga(kOdbiorca); }
    void UstawOdbiorca(bool v);
    bool CzyZakPracChron() const { return Flaga(kZakPracChron); }
    void UstawZakPracChron(bool v) { UstawFlage(kZakPracChron, v); }
    bool CzyAktywny() const { return Flaga(kAktywny); }
    void UstawAktywny(bool v) { UstawFlage(kAktywny, v); }
    bool CzyDostawcaPlatnikiem() { return !PodajOpis(124).isEmpty(); }
    void UstawDostawcaPlatnikiem(bool v) { UstawOpisFlage(124, v); }
    bool CzyOdbiorcaPlatnikiem() { return !PodajOpis(123).isEmpty(); }
    void UstawOdbiorcaPlatnikiem(bool v) { UstawOpisFlage(123, v); }
    bool CzyNaliczaOplateCukrowa();
    void UstawNaliczaOplateCukrowa(bool v) { UstawOpisFlage(152, v); }
    bool CzyRozliczacPelnyVATMPP();
    void UstawRozliczacPelnyVATMPP(bool v) { UstawOpisFlage(142, v); }
    bool CzyPochodzenieKontr() { return !PodajOpis(126).isEmpty(); }

    // Fractions clamped into 0..0.9999; writing the value already stored writes nothing.
    Currency PodajRabatDost() const { return Rabat(kRabatDost); }
    void UstawRabatDost(Currency v) { UstawRabat(kRabatDost, v); }
    Currency PodajRabatOdb() const { return Rabat(kRabatOdb); }
    void UstawRabatOdb(Currency v) { UstawRabat(kRabatOdb, v); }
    int PodajFormaPlatDost() const { return NieUjemna(kFormaPlatDost); }
    void UstawFormaPlatDost(int v);
    int PodajFormaPlatOdb() const { return NieUjemna(kFormaPlatOdb); }
    void UstawFormaPlatOdb(int v);
    int PodajTermPlatDost() const { return WZakresie(kTermPlatDost, 0, 9999); }
    void UstawTermPlatDost(int v) { UstawWZakresie(kTermPlatDost, v, 0, 9999); }
    int PodajTermPlatOdb() const { return WZakresie(kTermPlatOdb, 0, 9999); }
    void UstawTermPlatOdb(int v) { UstawWZakresie(kTermPlatOdb, v, 0, 9999); }
    int PodajCzasRealZam() const { return WZakresie(kCzasRealZam, 1, 9999); }
    void UstawCzasRealZam(int v) { UstawWZakresie(kCzasRealZam, v, 1, 9999); }
    int PodajMaxPoTermPlat() const { return WZakresie(kMaxPoTermPlat, -1, 9999); }
    void UstawMaxPoTermPlat(int v) { UstawWZakresie(kMaxPoTermPlat, v, -1, 9999); }
    // An amount with 2 decimals, negative read as 0; raises 2006 beyond the amount limit.
    Currency PodajMaxKredyt() const;
    void UstawMaxKredyt(Currency v);
    int PodajDomyslnyRodzajZobowDost() { return OpisLiczba(136); }
    void UstawDomyslnyRodzajZobowDost(int v) { UstawOpisLiczbe(136, v); }
    int PodajDomyslnyRodzajZobowOdb() { return OpisLiczba(137); }
    void UstawDomyslnyRodzajZobowOdb(int v) { UstawOpisLiczbe(137, v); }
    int PodajPriorytetRozdzialuStanu();
    void UstawPriorytetRozdzialuStanu(int v);
    int PodajOkresRozliczeniowy();
    void UstawOkresRozliczeniowy(int dlugosc);
    int PodajRodzajOkresuRozliczeniowego();
    void UstawRodzajOkresuRozliczeniowego(int rodzaj);

    // --- description-backed columns ---
    bool CzyPracownik() const;
    void UstawPracownik(bool v) { UstawJedynke(kPracownik, v); }
    bool CzyPodmiotPowiazany() const;
    void UstawPodmiotPowiazany(bool v) { UstawJedynke(kPodmiotPowiazany, v); }
    int PodajRodzajPodmiotu() const;
    void UstawRodzajPodmiotu(int v);
    // 0..8; any other stored value reads as 0.
    int PodajTypDokOdbiorcy() const;
    void UstawTypDokOdbiorcy(int v);
    bool CzyAutoAktualizacja() const;
    void UstawAutoAktualizacja(bool v);

    // --- ids ---
    void UstawAkwId(int v) { UstawIdKolumny(kAkwId, v); }
    int PodajMagId() const { return IdKolumny(kMagId); }
    void UstawMagId(int v) { UstawIdKolumny(kMagId, v); }
    int PodajRola() const;
    void UstawRola(int v);
    int PodajKrajId() const { return IdKolumny(kKrajId); }
    void UstawKrajId(int v) { UstawIdKolumny(kKrajId, v); }
    int PodajKontrKrajId() const { return IdKolumny(kKontrKrajId); }
    void UstawKontrKrajId(int v) { UstawIdKolumny(kKontrKrajId, v); }
    int PodajPowiazanyUzId() const { return IdKolumny(kPowiazanyUzId); }
    void UstawPowiazanyUzId(int v) { UstawIdKolumny(kPowiazanyUzId, v); }
    bool CzySaKolumnyNowejCentrali() const { return true; }
    bool CzyJestKrajId() const { return true; }

    // --- shop ---
    int PodajNrSklepu() const;
    void UstawNrSklepu(int v);
    bool CzySklep() const;
    void UstawSklep(bool v);
    // -1 when the contractor is no shop or is new.
    int PodajIdSklepu();
    bool CzyBylImport() const;
    TDateTime PodajOstImport() const;
    TDateTime PodajOstEksport() const;
    TDateTime PodajPotwEksport() const;
    bool CzyBylEksport() const;
    TDateTime PodajWymImport() const;
    void UstawWymImport(TDateTime data);
    bool PodajBilansOtwarcia(TDateTime& data, int& kolejny) const;
    bool CzyPelnyImport() const;
    void UstawPelnyImport(bool v);

    // --- contact persons ---
    int PodajLiczbeOsobKontaktowych() const
    {
        WczytajOsobyKontaktowe();
        return int(OsobyKontaktowe.size());
    }
    QString PodajOsobeKontaktowa(int indeks) const
    {
        WczytajOsobyKontaktowe();
        return OsobyKontaktowe.value(indeks);
    }
    // The position in the sorted list, -1 for an empty name; a name already there is not added again.
    int DodajOsobeKontaktowa(const QString& nazwisko);
    void UsunOsobeKontaktowa(int indeks);

    // --- composites ---
    QString PodajAdres() const;
    // The one-line address PodajAdres gives for these columns of a contractor row.
    static QString ZlozAdres(const QString& ulica, const QString& kod, const QString& miasto, const QString& poczta,
                             const QString& nrDomu, const QString& nrLokalu);
    QString PodajUliceZNumerem() const;
    QString PodajNaPrzelewie1ZNazwy() const;
    QString PodajNaPrzelewie2ZNazwy() const;
    bool CzyRegulyRabatowe();
    // The mark of the outside head-office system (KCStatus): state 1 "O", -1 "Z", else 0, its day and its three
    // flags.
    void PodajZnacznikCentrali(int& stan, TDateTime& data, bool& zCentrali, bool& zweryfikowany,
                               bool& kodZCentrali) const;
    // Starts a new record filled with the own firm's data (configuration group "Firma"); with a contractor id
    // of 0 or more, that contractor's chosen own bank account (its description 7).
    void WypelnijDanymiFirmy(int kontrId);
    // "P", "D", "O", "R" by role and "S(number/serial)" for a shop.
    QString PodajTekstRol() const;
    // A role or the shop's identity changed since the record was read.
    bool CzyZmienioneRole() const;

    // Another active contractor with the digits of this tax id: the first in id order, or the first whose
    // name equals `nazwa` (ignoring case); `liczba` counts them all. A saved record whose tax id is unchanged
    // (trimmed, any case) is not searched. The name is given as the user may see it: a natural person's only
    // under right 268, else the placeholder, for the windows show it.
    bool ZnajdzKontrahentowZTymSamymNIP(int& id, QString& nazwa, int& liczba);

    // --- shop users, caretakers and the linked user ---
    // The users who may work in the shop as read or last confirmed; read once, only at a head office with shops.
    void WczytajUzytkownikowSklepu();
    void PodajZaladowanychUzytkownikowSklepu(TMacSetOfIntegers& uzytkownicy) const;
    void UstawZaladowanychUzytkownikowSklepu(const TMacSetOfIntegers& uzytkownicy);
    // The shop's users as the window shows them (DSSklepUz: SUUzId, SUNazwa), changed there until confirmed
    // into the loaded set; outside a head office with shops all of these do nothing and give nothing.
    // The ids of the shown rows, the shop's users read first when the record has not read them yet.
    void PodajUzytkownikowSklepu(TMacSetOfIntegers& uzytkownicy);
    // The shown users become exactly the set's users the users list holds, in the list's order.
    void UstawUzytkownikowSklepu(const TMacSetOfIntegers& uzytkownicy);
    // The users list's choice of many; false when nothing was chosen.
    bool WybierzUzytkownikowSklepu();
    void UsunUzytkownikaSklepu(int wiersz);
    int PodajLiczbeUzytkownikowSklepu();
    QString PodajNazweUzytkownikaSklepu(int wiersz);
    TKMQuery& PodajDSSklepUz();
    // Links of users that left the shop stay as inactive rows, so that a user added back is reactivated.
    void ZapiszUzytkownikowSklepu(int sklepId);
    void WczytajOpiekunow();
    int PodajLiczbeOpiekunow();
    // True when the set differed; the save then rewrites the caretakers.
    bool UstawOpiekunow(const TMacSetOfIntegers& opiekunowie);
    // True when the users list's choice changed the caretakers.
    bool WybierzOpiekunow();
    // "Wybrano: n" for two or more, the one caretaker's identifier, or "<brak>".
    QString PodajOpisOpiekunow();
    void ZapiszOpiekunow(int kontrId);
    void ZapiszPowiazanegoUzytkownika(int kontrId);
    // A saved shop whose role differs from the one stored in its shop row.
    bool CzyZmienionoRoleSklepu();
    // Set when the operator confirmed a shop's changed role: the save then marks every central good's price
    // for export to that shop, in the same transaction.
    bool ZmianaRoliSklepuPotwierdzona = false;

    // --- descriptions (codes 0..9999) ---
    void OtworzOpisy();
    // The trimmed text of the code, empty when there is none.
    QString PodajOpis(int kod);
    // An empty text deletes the code's row; codes 10 and from 10000 up are left alone.
    void UstawOpis(int kod, const QString& tekst);
    // A code whose text holds several parts: `pusty` is the text its parts make when none is set. A code with
    // no row reads as that, so writing it there adds no row: a card saved as it showed stores nothing.
    void UstawOpisZlozony(int kod, const QString& tekst, const QString& pusty);
    // The code set as UstawOpis sets it, and whether the text PodajOpis gives for it is another than before:
    // an import that compares and sets some twenty descriptions of every record walks them once for each.
    bool ZamienOpis(int kod, const QString& tekst);

    // The contractor's active bank accounts, the default first, read on first use; the save writes them.
    TDmQORListaKontBankowychKontr& PodajListeKontBankowych();
    // Vehicle registration numbers: read once (a shop's copy from the shop's rows, a new record empty), then
    // copied out or taken back (`dodaj`: merged into the numbers held, else replacing them).
    void WczytajNumeryRej();
    void PobierzNumeryRej(TListaNumerowRej& numery);
    void UstawNumeryRej(const TListaNumerowRej& numery, bool dodaj);
    // The contractors this contractor pays for as the recipients' (kind 2) and the suppliers' (kind 1) payer,
    // read on first use and saved with the record.
    TQORKontrahenciPlatnika& PodajOdbiorcowPlatnika();
    TQORKontrahenciPlatnika& PodajDostawcowPlatnika();
    TDmQORListaKontBankowychKontr* ListaKontBankowych() const { return FKontaBankowe.get(); }
    // The objects higher folders keep with the record, one per kind of object: made on first use by
    // `utworz`, dropped when the record is read again or made new, saved with the record.
    TObiektKontrahenta& PodajObiekt(const std::type_info& rodzaj,
                                    const std::function<std::unique_ptr<TObiektKontrahenta>()>& utworz);
    // The object of that kind when it was made, else null.
    TObiektKontrahenta* ZnajdzObiekt(const std::type_info& rodzaj) const;

    // Hooks of the bank-account list: a removed or changed account that is the record's own number (blanks
    // aside, or when not checked) clears Bank and Konto; accounts from the VAT white list need a VAT taxpayer
    // with a NIP.
    void PoZmianieKontaBankowego(bool sprawdz, const QString& numer);
    bool CzyMozeMiecKontoZWykazuVat();

    // Hands a natural person's data to the export the program installed (nothing without one) with the
    // country cache filled, then records event 120 of the person.
    void EksportujDaneOsobowe();
    // The country cache: a non-negative id other than the cached one reads its name and code; raises 2001
    // for an id without a row, the texts then left empty.
    void UstawKrajKontrahenta(int krajId);
    int ZapamietanyKrajId = -1;
    QString NazwaKraju;
    QString KodKrajuZapamietany;

    // The text a document keeps of this contractor under a meaning code; empty for a code it has none for.
    QString PodajTekstDoDokumentu(int kod);

    // --- typed descriptions ---
    // Code 113: the finished-products warehouse (-1 none) and whether no issue document follows a plan.
    int PodajMagazynProducenta();
    void UstawMagazynProducenta(int magId);
    bool CzyPomijacWydaniePoProdukcji();
    void UstawPomijanieWydaniaPoProdukcji(bool v);
    // Code 114: five card numbers, -1 when not set.
    int PodajNrHaliCC() { return NumerKartyHurtowej(0); }
    void UstawNrHaliCC(int v) { UstawNumerKartyHurtowej(0, v); }
    int PodajNrKlientaCC() { return NumerKartyHurtowej(1); }
    void UstawNrKlientaCC(int v) { UstawNumerKartyHurtowej(1, v); }
    int PodajNrHaliDelivery() { return NumerKartyHurtowej(2); }
    void UstawNrHaliDelivery(int v) { UstawNumerKartyHurtowej(2, v); }
    int PodajNrKlientaDelivery() { return NumerKartyHurtowej(3); }
    void UstawNrKlientaDelivery(int v) { UstawNumerKartyHurtowej(3, v); }
    int PodajNrHaliDoZamowien() { return NumerKartyHurtowej(4); }
    void UstawNrHaliDoZamowien(int v) { UstawNumerKartyHurtowej(4, v); }
    // Code 118: one digit per position, 0 by default; all defaults store nothing.
    int PodajOpcje(int pozycja);
    void UstawOpcje(int pozycja, int wartosc);
    // Field b of additional address a (0..99): code 7999 + 20a + b, nothing beyond code 9999.
    QString PodajPoleAdresu(int adres, int pole);
    void UstawPoleAdresu(int adres, int pole, const QString& tekst);
    // The field set as UstawPoleAdresu sets it, and whether it reads otherwise than before (as ZamienOpis).
    bool ZamienPoleAdresu(int adres, int pole, const QString& tekst);
    bool CzyBlokadaSprzedazy() { return PodajOpis(131) == QStringLiteral("1"); }
    void UstawBlokadaSprzedazy(bool v) { UstawOpisFlage(131, v); }
    // Code 130: 0 not registered, 1 active (also when absent or unreadable), 2 exempt.
    int PodajStatusPodatnikaVat();
    void UstawStatusPodatnikaVat(int v);
    bool CzyCzynnyPodatnikUE() { return PodajOpis(127) != QStringLiteral("0"); }
    void UstawCzynnyPodatnikUE(bool v) { UstawOpis(127, v ? QString() : QStringLiteral("0")); }
    bool CzyCzynnyPodatnikNonUE() { return PodajOpis(129) != QStringLiteral("0"); }
    void UstawCzynnyPodatnikNonUE(bool v) { UstawOpis(129, v ? QString() : QStringLiteral("0")); }
    bool CzyPotwierdzenieWSAD() { return PodajOpis(132) == QStringLiteral("1"); }
    void UstawPotwierdzenieWSAD(bool v) { UstawOpisFlage(132, v); }
    // Set by the register import when it took over a status.
    bool OdswiezonoStatusVat = false;
    bool OdswiezonoStatusVatUE = false;
    bool CzyOdswiezonoStatusyPodatnika() const { return OdswiezonoStatusVat || OdswiezonoStatusVatUE; }
    // Code 12. At head office the earliest date any shop recorded wins, with that shop; no date: today.
    struct TPierwszaTransakcja {
        bool MoznaZmienic = false;
        bool Widoczna = false;
        QString NazwaSklepu;
        int NrSklepu = 0;
        int SklepId = -1;
    };
    TDateTime PodajDatePierwszejTransakcji(TPierwszaTransakcja& info);

    // --- packed settings ---
    int PodajKwotyZakupu() const;
    void UstawKwotyZakupu(int v);
    int PodajCenyZakupu() const;
    void UstawCenyZakupu(int v);
    int PodajPrzeliczanieVatWStawkach() const;
    void UstawPrzeliczanieVatWStawkach(int v);
    int PodajKwotySprzedazy() const;
    void UstawKwotySprzedazy(int v);
    int PodajMetodeWprPozDokDost() const;
    void UstawMetodeWprPozDokDost(int v);
    int PodajPoziomCenSprzedazy() const;
    void UstawPoziomCenSprzedazy(int v);
    // Only a chain's databases know the block; only the head office (or program 6 in a shop) changes it.
    // Elsewhere it reads no and takes nothing, as CzySaBlokadyDostawcow tells (the database's settings).
    bool CzySaBlokadyDostawcow() const { return CzySiecSklepow() || CzyBazaSklepu(); }
    bool CzyBlokadaDostawcy() const;
    void UstawBlokadeDostawcy(bool v);
    int PodajLicznikArtykulow() const;
    void UstawLicznikArtykulow(int v);

    // --- person types ---
    void WczytajTypyOsob(bool wymus);
    int PodajLiczbeTypowOsob();
    int PodajTypOsoby(int indeks);
    void KopiujTypyOsob(TMacSetOfIntegers& typy);
    void DodajTypOsoby(int typOsId);
    void UsunTypOsoby(int typOsId);
    void UsunTypyOsob();

    // --- parameter values (key: 0 shop parameters, 1 regular-customer parameters) ---
    TMacSetOfIntegers& PodajWartosciParametrow(int klucz);
    void WczytajWartosciParametrow(int klucz);
    void ZwolnijWartosciParametrow();
    void ZapiszWartosciParametrow(int id, bool bezUsuwania);

    // State the windows and the register checks set.
    bool TrybStalegoKlienta = false;
    bool DanePobraneZRejestrow = false;
    bool ZmianaLicznikaArtykulow = false;
    bool ZapomnijPrzyZapisie = false;
    bool CzyWczytaniUzytkownicy = false;
    bool CzyZmienieniUzytkownicy = false;
    TMacSetOfIntegers Opiekunowie;
    // The caretakers as read: a save writes only what the record changed against them.
    TMacSetOfIntegers OpiekunowieWczytani;
    bool CzyWczytaniUzytkownicySklepu = false;
    TMacSetOfIntegers UzytkownicySklepu;
    // The shop's users as read from the database, which a save compares with; without a read the save
    // makes the users set the only active ones.
    TMacSetOfIntegers UzytkownicySklepuWczytani;
    bool UzytkownicySklepuZBazy = false;
    bool RejestrujStatusVat = false;
    QString BladStatusuVat;
    bool RejestrujStatusVatUE = false;
    QString BladStatusuVatUE;
    bool RejestrujImportZRejestrow = false;
    int WynikImportuZRejestrow = -1;
    QString BladImportuZRejestrow;
    // The consents granted in the window (the window's set), their form and date.
    TMacSetOfIntegers* ZgodyUdzielone = nullptr;
    int FormaZgod = 0;
    TDateTime DataZgod;
    // The card columns of a contractor the save adds, as the cards give them that the caller writes for him
    // itself right after the save, outside his own list of accounts: the new row is written with them, and
    // the save leaves them to the caller instead of taking them from his cards stored so far (none). Unset,
    // the save takes them from his stored cards.
    struct TKolumnyKarty {
        QString Kod;
        int Aktywna = 0;
        // The day the card's validity ends.
        QDateTime Termin;
        int Poziom = 0;
    };
    std::optional<TKolumnyKarty> KolumnyKartyDodawanego;

private:
    // A description as the contractor holds it: its code and its text as stored (blanks included) or as set.
    struct TWierszOpisu {
        int Kod = 0;
        QString Tekst;
        // Read from the database (not added since), and added or changed since the read: what CzySaZmiany
        // tells of the descriptions.
        bool Zapisany = false;
        bool Zmieniony = false;
    };
    // The descriptions held, read straight off the cursor into the record's own rows, in the order read and
    // then added: a full contractor holds some sixty, and a general record set made a row of fields of each
    // and walked them again to find them by code. A code has one row at most (the table's key).
    std::vector<TWierszOpisu> FOpisy;
    bool FOpisyOtwarte = false;
    // Rows read and deleted since.
    int FUsunieteOpisy = 0;
    // The descriptions of a stored contractor as they were read (or last saved), by code: what a save writes
    // is what the record changed of them (or would store otherwise than it reads it), so a code it left alone
    // keeps what another program stored since. None while the descriptions are closed, or hold a new record's
    // or a shop copy's. Never changed once made: a save's rollback keeps the very list it takes back.
    using TOpisyWgKodu = std::vector<std::pair<int, QString>>;
    std::shared_ptr<const TOpisyWgKodu> FOpisyWczytane;
    // FOpisyWczytane stands for the descriptions held, as a save just stored them: the list is made only
    // when they are to change or a save compares with it. An import lets go of its contractor after the
    // save, where the copy of some sixty texts made at every save was never looked at.
    bool FOpisyWczytaneWPamieci = false;
    // FOpisyWczytane, made from the descriptions held where it stands for them.
    const std::shared_ptr<const TOpisyWgKodu>& OpisyWczytane();
    // The descriptions held, by code, as a save writes them.
    TOpisyWgKodu OpisyWPamieci() const;
    // The list in the codes' order, each code once with its first text: a read's rows come in that order
    // already, each code once (the table's key).
    static void UporzadkujWgKodu(TOpisyWgKodu& opisy);
    // The row of FOpisy of each code 0..MaksZnaczenie (-1 where none), each looked up a few times a record;
    // only the codes of FOpisy are set.
    std::vector<int> FWierszWgKodu;
    // Opens the descriptions and gives the row of FOpisy that holds the code, or -1.
    int WierszOpisu(int kod);
    // The descriptions let go of: the next look-up reads them anew.
    void ZamknijOpisy();
    // Whether the descriptions differ from those read: a row added, changed or deleted since.
    bool CzyOpisyZmienione() const;
    // The connection that holds the read buffer's keys of the look-ups by id (UstawKluczeOdczytu).
    TMSqlPolaczenie* FKluczeOdczytu = nullptr;
    QString Tekst(TKolumna k) const;
    void UstawTekst(TKolumna k, const QString& v);
    bool Flaga(TKolumna k) const;
    void UstawFlage(TKolumna k, bool v);
    void UstawFlageCentrali(TKolumna k, bool v, bool zarzadzana);
    int IdKolumny(TKolumna k) const;
    void UstawIdKolumny(TKolumna k, int v);
    int NieUjemna(TKolumna k) const;
    int WZakresie(TKolumna k, int od, int do_) const;
    void UstawWZakresie(TKolumna k, int v, int od, int do_);
    Currency Rabat(TKolumna k) const;
    void UstawRabat(TKolumna k, Currency v);
    void UstawJedynke(TKolumna k, bool v);
    void UstawOpisFlage(int kod, bool v);
    int OpisLiczba(int kod);
    int NumerKartyHurtowej(int pole);
    void UstawNumerKartyHurtowej(int pole, int v);
    void UstawOpisLiczbe(int kod, int v);
    // The code's text as its row holds it (not trimmed), read in place; empty when there is none. Valid until
    // the descriptions change.
    QStringView OpisWMiejscu(int kod);
    // The code's text as a whole number, `brak` for none or one that is no number; and the number set as its
    // decimal text, as UstawOpis sets it.
    int OpisJakoLiczba(int kod, int brak);
    void UstawOpisJakoLiczbe(int kod, int v);
    int Rezerwa1(int TUstawieniaRezerwy1::*ustawienie) const;
    void UstawRezerwe1(int TUstawieniaRezerwy1::*ustawienie, int v);
    void OdczytajRezerwe2(bool& blokada, int& licznik) const;
    void UstawRezerwe2(bool blokada, int licznik);
    bool CzySiecSklepow() const;
    bool CzyBazaSklepu() const;

    // The registered window of the kind; raises when the window library registered none.
    std::unique_ptr<TOknoKontrahenta> UtworzOkno(bool stalyKlient);

    // The look-ups by id that CzytajZawczasu reads ahead, each in its one text.
    static const QString& TekstWiersza();
    static const QString& TekstOsob();
    static const QString& TekstOpisow();
    static const QString& TekstStanu();
    static const QString& TekstSklepu();
    // Their keys in the read buffer: each answer depends on the rows of its contractor alone.
    static void UstawKluczeOdczytu(TMSqlPolaczenie& polaczenie);

    // The save's shared steps.
    // The row's values as the insert and the update bind them, in their order; `osoba` the Osoba value
    // when the statement writes it; `kolumny` the row's columns written (bit i: the i-th), all for the
    // insert. The texts are bound where the row holds them, the values made for the statement in
    // `zrobione`, which must outlive the binding.
    void WartosciWiersza(bool nowy, const QVariant* osoba, quint64 kolumny, TMSqlWskazaniaWgKolejnosci& wartosci,
                         QVariantList& zrobione) const;
    // The row's columns the record changed since it was read or last saved (bit i: the i-th).
    quint64 ZmienioneKolumny() const;
    // Raises 2839 for a contractor without a name, 2860 for a shop whose number another shop has.
    void SprawdzPrzedZapisem(int pomijanySklep);
    void ZapiszPowiazania(int id, bool nowy);
    void AktualizujWierszSklepu(int id);
    void ZapiszOpisyZPamieci(int id, bool nowy);
    // Each description the record changed since it was read: its row deleted, its new text written.
    void ZapiszZmienioneOpisy(int id);
    void ZapiszOsobyKontaktowe(int id);
    void ZapiszZmienioneOsobyKontaktowe(int id);
    void DodajWierszSklepu(int id);
    void ZapiszOpisKolumny(int id, int kod, const QString& tekst);
    void OznaczZmianeRoliSklepu(int sklepId);

    std::array<TMField*, LiczbaKolumn> FPola{};
    // A stored contractor's contact persons are read at their first use, not at its load: most loads (an
    // import's update of other fields) never look at them, and a save that never did leaves them as stored
    // instead of writing back what it read. FOsobyDoWczytania is the id whose persons are still unread.
    void WczytajOsobyKontaktowe() const
    {
        if (FOsobyDoWczytania >= 0)
            CzytajOsobyKontaktowe();
    }
    void CzytajOsobyKontaktowe() const;
    mutable QStringList OsobyKontaktowe;
    mutable QStringList OsobyKontaktoweWczytane;
    mutable int FOsobyDoWczytania = -1;
    // The row a new contractor starts with, made by the first one: its defaults hang on nothing else, so
    // every later new contractor starts alike.
    QVariantList FWierszNowego;
    std::unique_ptr<TMacSetOfIntegers> TypyOsob;
    std::unique_ptr<TMacSetOfIntegers> TypyOsobWczytane;
    std::unique_ptr<std::map<int, std::unique_ptr<TMacSetOfIntegers>>> WartosciParametrow;
    // Each group's values as read, which a save compares with.
    std::map<int, TMacSetOfIntegers> WartosciParametrowWczytane;
    TModul<TDmQORListaKontBankowychKontr> FKontaBankowe;
    std::unique_ptr<std::map<std::type_index, std::unique_ptr<TObiektKontrahenta>>> FObiekty;
    void ZapiszObiekty(int id);
    std::unique_ptr<TQORNumeryRejKontrahenta> NumeryRej;
    std::unique_ptr<TQORKontrahenciPlatnika> KontrahenciPlatnikaRodzaj2;
    std::unique_ptr<TQORKontrahenciPlatnika> KontrahenciPlatnikaRodzaj1;
    void ZapiszKontrahentowPlatnika(int id);
    std::unique_ptr<TKMQuery> FDSSklepUz;
};

// Two texts trimmed and joined by one blank, each with its label; an empty one is left out with its label.
QString UtworzTekstNipTelefon(const QString& nip, const QString& telefon);
QString UtworzTekstPeselTelefon(const QString& pesel, const QString& telefon);
QString PolaczTekstySpacja(const QString& a, const QString& b);

// Code 100: "NWTW" blocks new goods, "NWPR" new press items, joined by ";".
QString ZlozBlokadyNowychTowarowIPrasy(bool towary, bool prasa);
void OdczytajBlokadyNowychTowarowIPrasy(const QString& tekst, bool& towary, bool& prasa);

// Empties the set and fills it with the person types of the contractor (shop id -1), or of the contractor's
// copy in that shop, as head-office type ids; gives the count.
int PobierzTypyOsobKontrahenta(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& typy, int kontrId, int sklepId);
