#pragma once

#include "config/PolaReplikacjiTowarow.h"
#include "framework/DmQORElement.h"
#include "goods/DmQORNazwySkrocone.h"
#include "goods/QORObecnoscSzczegolowTowarow.h"
#include "goods/QORSubsys.h"
#include "goods/QORTowAkcyza.h"
#include "goods/QORTowStratyMiesa.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/DateTime.h"
#include "platform/qordb/RezerwyTowaru.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <array>
#include <bitset>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TDmQORArtykul;
class TDmQORAsortyment;
class TDmQORDokument;
class TDmQORJednostka;
class TDmQORKategoria;
class TDmQORListaKontrahentow;
class TDmQORWDWykazy;
class TQORTowStaraCenaZak;
class TQORTowStareCeny;
class TDmQORListaKodowWazonych;
class TDmQORMarzownik;
class TMSqlPolaczenie;
class TMSqlWskazaniaWgKolejnosci;
class TKMQuery;
class TMField;
class TMacSetOfIntegers;
class TQORBazaDanych;

// One goods item (table Towar) with its extra codes (KodDod), stock per warehouse (Istw), parameter values,
// add-ons and integration parameters. A new record holds the configured defaults read once at construction;
// one instance serves any number of goods items in turn (an import keeps one for a whole run). `Zapisz`
// checks the goods, then inserts it or updates it from the differences to the values as loaded, registering
// each change and marking the goods for the tills and, on a head office, for the shops.
// Production data of a goods item, kept in notes row 33.
struct TDaneProdukcji {
    bool GlownySkladnikKalkulacji = false;
    double Gramatura = 0;
    double IloscGlownegoSkladnika = 0;
    int MagazynSkladnikaProdukcji = -1;
    double NarzutKosztowProd = 0;
    double NarzutProcKosztowProd = 0;
    double IloscNarzutKosztowProd = 1;
};
// The text of row 33: seven fields joined by ";", empty when every field holds its default.
QString FormatujDaneProdukcji(const TDaneProdukcji& dane);
// A field that is missing or cannot be read keeps its default.
TDaneProdukcji RozbierzDaneProdukcji(const QString& tekst);

class TDmQORTowar : public TDmQORElement
{
public:
    static constexpr int TabelaZmian = 9;

    // Columns of the record's query, in the order of its field list.
    enum TKolumna : int {
        kTowId,
        kAsId,
        kJMId,
        kKatId,
        kProducent,
        kNazwa,
        kSkrot,
        kKod,
        kSubsysKoduGlownego,
        kTypTowaru,
        kIndeks1,
        kIndeks2,
        kOpis1,
        kOpis2,
        kOpis3,
        kOpis4,
        kTermWazn,
        kMarza,
        kHurtRabat,
        kNocNarzut,
        kOpcjaMarzy,
        kOpcjaRabatu,
        kOpcjaNarzutu,
        kCenaEw,
        kCenaDet,
        kCenaHurt,
        kCenaNoc,
        kCenaDod,
        kCenaOtwarta,
        kPoziomCen,
        kPrefPLU,
        kStawka,
        kIleWZgrzewce,
        kIleWCalosci,
        kKodZgrzewki,
        kAktywny,
        kZmiana,
        kOpakId,
        kIleWOpak,
        kTandem,
        kWaga,
        kSzerokosc,
        kWysokosc,
        kGlebokosc,
        kCKU,
        kKodCN,
        kBlokDostawcow,
        kBlokCenyZak,
        kBlokCenSp,
        kBlokZmian,
        kRezerwa1,
        kRezerwa2,
        kArtId,
        kNrDrukarki,
        kSledzPartii,
        kKCStatus,
        kKCCenySp,
        kObslugaPartii,
        kAkcyzowy,
        kPrzeznaczenie,
        kUkrycNaKasie,
        kNrDrukarek,
        kStatusZam,
        kKodGlownyCentralny,
        kNowoscOd,
        kNowoscPrzez,
        kWysylacNaSklepInternetowy,
        kMinCenaSp,
        kGrupaGTU,
        kLokalizacja,
        kKrajIdPochodzenia,
        kNazwaBotaniczna,
        kZywnosc,
        LiczbaKolumn
    };

    TDmQORTowar(QObject* owner, TDmQORWDWykazy* wykazy);
    ~TDmQORTowar() override;

    void PoKonstrukcji() override;

    // --- element hooks ---
    QString PodajNazwePolaId() override { return QStringLiteral("TowId"); }
    bool CzySaZmiany() override;
    void PrzygotujZapytanie(int id) override;
    void PrzedZamknieciem() override;
    void PoOtwarciu(bool nowy, int id) override;
    int Dodaj() override;
    void Aktualizuj(int id) override;
    // What the save wrote is what the record remembers as stored, so that a later save of the same open
    // record compares with that and not with the values first read; the goods buffer takes the goods item.
    void PoZapisie(int id) override;
    void PoNieudanymZapisie() override;
    // A save right after the record's last save, its caller having changed nothing of the record since (the
    // import's save after the article copy that copied nothing): it registers what an update registers, and
    // sends the update's writes only when they might store other rows than the last save stored, that is when
    // that save did not stand in the open transaction or any statement has written since; otherwise they
    // would store the same rows again (their change stamps aside) and are not sent. Gives the id.
    int ZapiszPonownie();
    // The save of a goods item whose supplier list is all that changed since its last save (an import's
    // record links its suppliers once the goods item is stored, its stock and losses written between). Where
    // that save stood in the open transaction and nothing has written the goods row, its notes, its pack link
    // or the category's parameters since, it registers what an update registers and runs the update's steps
    // whose rows other writes may have touched (the producer's flag, stock, parameter values, extra items and
    // the supplier and recipient links), not the goods row's statement, which would write its values again.
    // Otherwise the whole save. Gives the id.
    int ZapiszPowiazaniaDostawcow();
    // Besides the record's row: the stock and extra-code rows, the codes and loss norms as stored, the PLU
    // number the insert took; the notes rows as read are let go, since they may have been read meanwhile.
    TPrzywrocenie ZapamietajStanZapisany() override;

    // Holds the stored goods item that `zrodlo` has read, as Wczytaj with its id would have read it at the
    // same moment, without asking the database again: its row as read, nothing pending, the details and notes
    // attributes read on first use. What `zrodlo` has changed since its read is not taken. The goods buffer
    // is not refreshed a second time. Raises for a new goods item or a shop's copy.
    void WczytajJakTowar(TDmQORTowar& zrodlo);

    // The SELECT of one goods row (the id as given: a number or a parameter) for an engine kind.
    static QString TekstZapytania(const QString& id, int rodzajSerwera, bool wymianaZCentrala);
    // The text by the bound id for this connection's kind of server and exchange setting.
    const QString& TekstWiersza() const;
    // What a record loads of these stored goods items (their rows, notes, extra codes, excise items,
    // parameter values, stock rows, code subsystems and loss norms) and what its save asks of them (sent to
    // tills, stock rows missing, whether another goods item holds one of their short names), read for a
    // batch of records by one statement each
    // (TMSqlOdczytZawczasu). The ids are of goods items found in this transaction. Without `zNaKasach`
    // whether each is on tills (TekstNaKasach) is left out: a save asks it only where its caller did not tell
    // it (ZnanyStanKas) or the connection wrote the goods item's till rows since. With `sprawdzenieNaZadanie`
    // the short names other goods items hold, which only the check before a save asks, are read at its first
    // such look-up (TOdczytNaZadanie); without it, with `tylkoKodow`, only the extra codes' names are read
    // ahead, each part's with its extra codes' rows (TDmQORNazwySkrocone::CzytajKodyZawczasu), everything
    // else at the first look-up that needs it. The ids come in parts, in the order of the records naming
    // them: each part's reads a group of their own (TMSqlPolaczenie::GranicaOdczytow), which its first record
    // waits for, not the parts after it; `wCzesci` adds the caller's reads of each part (by its place) to its
    // group.
    void CzytajZawczasu(const std::vector<QVariantList>& czesci, bool zNaKasach = true,
                        bool sprawdzenieNaZadanie = false, bool tylkoKodow = false,
                        const std::function<void(size_t)>& wCzesci = {});
    // What a record gives a stored goods item: its id, the short name (empty: none), and the extra codes with
    // their short names.
    struct TPodaneZapisanemu {
        int Id = -1;
        const QString* Skrot = nullptr;
        const QList<std::pair<QString, QString>>* KodyDodatkowe = nullptr;
    };
    // Of what records give stored goods items, what the goods items do not hold as the rows CzytajZawczasu
    // read ahead show them: the names their records' saves will search for and the codes they will look up
    // with no goods item left out, added to `skroty` and `kody`. All of a goods item's where its rows are not
    // kept.
    void InneNizZapisane(const std::vector<TPodaneZapisanemu>& podane, QStringList& skroty, QVariantList& kody);
    // Locks these stored goods items' rows for the transaction, in the order of their ids, where other
    // sessions' commits show inside it (on an embedded engine the writing transaction keeps every other
    // writer out): what is read of them ahead then stays as read until the transaction ends. Raises when
    // another session holds one past the server's wait.
    void ZablokujZawczasu(const QVariantList& idy);
    // What the check before a save asks of a goods item's assortment and unit (whether both exist), read for
    // a batch of records by one statement: for each of these assortments with every unit.
    void CzytajSprawdzenieZawczasu(const QVariantList& asIdy);
    // An assortment the connection has just added in the open transaction, its id taken ahead (no other
    // session names it): the check's answer for it with each of `jmIdy` is that of another of `asIdy` with the
    // same unit, where the connection keeps one that counts its assortment, and is kept as known. False where
    // it keeps none: the caller reads them.
    bool ZachowajSprawdzenieNowego(int asId, const QVariantList& asIdy, const QList<int>& jmIdy);
    // The ids of a category's parameters as the check before a save reads them (kept across saves while
    // this connection wrote nothing to them, where other sessions' commits stay unseen).
    std::vector<int> ParametryKategorii(int katId);
    // Those of the categories `katIdy`, read ahead for a batch (TMSqlOdczytZawczasu).
    void CzytajParametryKategoriiZawczasu(const QVariantList& katIdy);
    static const QString& TekstKodowDod();
    static const QString& TekstNotatek();
    static const QString& TekstAkcyz();
    static const QString& TekstWartosciParametrow();
    static const QString& TekstNaKasach();
    // How many of the goods item's till links were sent (:TowId).
    static const QString& TekstWyslanychNaKase();

    TMField& Pole(TKolumna k) const { return *FPola[k]; }
    static const QString& NazwaKolumny(TKolumna k);

    // --- checks before saving ---
    // 0 when the goods may be saved, else the first failing error code with its message. Writes the trimmed
    // main code back and may add the goods number of a weighed main code as an extra code.
    int SprawdzPoprawnosc(QString& komunikat);
    // Raises the code of SprawdzPoprawnosc; on success drops parameter values the category does not have.
    void SprawdzPrzedZapisem();
    // Lent by a caller that has the list loaded already; never freed by the record.
    TDmQORListaKodowWazonych* ListaKodowWazonych = nullptr;
    // Answers a caller has just read, taken instead of being read again: the goods item bearing `kod` (-1 for
    // none), for the checks before saving of the main code and of the extra codes, while the connection wrote
    // nothing to the goods rows or the extra codes since, inside a transaction that sees no other session's
    // commits (the answers of several codes read so stand together); whether goods item `towId` is on tills,
    // for the update, while the connection's data stay as they were or, where its reads stand so, while it
    // wrote none of the item's till rows.
    void ZnanyTowarZKodem(const QString& kod, int towId);
    void ZnanyStanKas(int towId, bool naKasach);
    // Watches the writes to every table whose rows the record's kept answers and marks are judged by, once a
    // connection: the connection keeps its watches for good, and each of these tables is watched by the same
    // id column wherever it is watched. A watch begun later would count the writes before it as touching any
    // row: all begin at the record's first use of the connection, before any mark is taken.
    void ObserwujTabele(TMSqlPolaczenie& polaczenie);

    // --- ids ---
    int PodajAsId() const { return Id(kAsId); }
    void UstawAsId(int v) { UstawId(kAsId, v); }
    int PodajArtId() const { return Id(kArtId); }
    void UstawArtId(int v) { UstawId(kArtId, v); }
    int PodajJMId() const { return Id(kJMId); }
    void UstawJMId(int v);
    int PodajKatId() const { return Id(kKatId); }
    void UstawKatId(int v) { UstawId(kKatId, v); }
    int PodajProducenta() const { return Id(kProducent); }
    void UstawProducenta(int v) { UstawId(kProducent, v); }
    int PodajKrajIdPochodzenia() const { return Id(kKrajIdPochodzenia); }
    void UstawKrajIdPochodzenia(int v) { UstawId(kKrajIdPochodzenia, v); }
    int PodajOpakId() const { return Id(kOpakId); }
    void UstawOpakId(int v);
    bool PodajTandem() const;
    void UstawTandem(bool v);
    Currency PodajIleWOpak() const;
    void UstawIleWOpak(Currency v);

    // --- texts ---
    QString PodajNazwe() const;
    // A new name on a goods item without a short name gives it one built from the name.
    void UstawNazwe(const QString& v);
    QString PodajSkrot() const;
    // Normalised to the short-name rules; an empty result is built from the goods name.
    void UstawSkrot(const QString& v);
    void WyczyscSkrot();
    QString PodajKod() const;
    void UstawKod(const QString& v);
    QString PodajSubsysKoduGlownego() const;
    void UstawSubsysKoduGlownego(const QString& v);
    QString PodajIndeks1() const;
    void UstawIndeks1(const QString& v);
    QString PodajIndeks2() const;
    void UstawIndeks2(const QString& v);
    // Opis1 to Opis4 by their number; other numbers read empty and write nothing.
    QString PodajOpis(int nr) const;
    void UstawOpis(int nr, const QString& v);
    QString PodajCKU() const;
    void UstawCKU(const QString& v);
    QString PodajKodCN() const;
    void UstawKodCN(const QString& v);
    QString PodajGrupeGTU() const;
    void UstawGrupeGTU(const QString& v);
    QString PodajLokalizacje() const;
    void UstawLokalizacje(const QString& v);
    QString PodajNazweBotaniczna() const;
    void UstawNazweBotaniczna(const QString& v);

    // --- whole numbers and flags ---
    int PodajTypTowaru() const;
    void UstawTypTowaru(int v);
    int PodajTermWazn() const;
    void UstawTermWazn(int v);
    int PodajAkcyzowy() const;
    void UstawAkcyzowy(int v);
    bool CzyPrzeznaczenieUE() const;
    void UstawPrzeznaczenieUE(bool v);
    bool CzyPrzeznaczeniePozaUE() const;
    void UstawPrzeznaczeniePozaUE(bool v);
    int PodajJakieZmianyCen() const;
    void UstawJakieZmianyCen(int v);
    bool CzyWysylacNaUrzadzenia() const;
    void UstawWysylacNaUrzadzenia(bool v);
    int PodajPrefPLU() const;
    void UstawPrefPLU(int v);
    bool CzyUstawionaStawka() const;
    int PodajStawke() const;
    int PodajPoprzedniaStawke() const;
    void UstawStawke(int v);
    bool PodajAktywny() const;
    void UstawAktywny(bool v);
    int PodajWage() const { return NieUjemna(kWaga); }
    void UstawWage(int v) { UstawNieUjemna(kWaga, v); }
    int PodajSzerokosc() const { return NieUjemna(kSzerokosc); }
    void UstawSzerokosc(int v) { UstawNieUjemna(kSzerokosc, v); }
    int PodajWysokosc() const { return NieUjemna(kWysokosc); }
    void UstawWysokosc(int v) { UstawNieUjemna(kWysokosc, v); }
    int PodajGlebokosc() const { return NieUjemna(kGlebokosc); }
    void UstawGlebokosc(int v) { UstawNieUjemna(kGlebokosc, v); }
    int PodajStatusZam() const;
    void UstawStatusZam(int v);
    int PodajNrDrukarki() const;
    void UstawNrDrukarki(int v);
    int PodajUkrycNaKasie() const;
    void UstawUkrycNaKasie(int v);
    int PodajSledzPartii() const;
    void UstawSledzPartii(int v);
    int PodajProfilPartii() const;
    void UstawProfilPartii(int v);
    int PodajNowoscPrzez() const;
    void UstawNowoscPrzez(int v);
    bool PodajWysylacNaSklepInternetowy() const;
    void UstawWysylacNaSklepInternetowy(bool v);
    bool CzyZywnosc() const;
    void UstawZywnosc(bool v);
    // Head-office locks count only for central goods (a CKU) in a shop's database.
    bool CzyBlokadaDostawcow() const { return Blokada(kBlokDostawcow); }
    void UstawBlokadeDostawcow(bool v) { UstawJedenZero(kBlokDostawcow, v); }
    bool CzyBlokadaCenyZak() const { return Blokada(kBlokCenyZak); }
    void UstawBlokadeCenyZak(bool v) { UstawJedenZero(kBlokCenyZak, v); }
    bool CzyBlokadaCenSp() const { return Blokada(kBlokCenSp); }
    void UstawBlokadeCenSp(bool v) { UstawJedenZero(kBlokCenSp, v); }
    bool CzyBlokadaZmian() const { return Blokada(kBlokZmian); }
    void UstawBlokadeZmian(bool v) { UstawJedenZero(kBlokZmian, v); }

    // --- prices, quantities, dates ---
    Currency PodajCeneEw() const { return Cena(kCenaEw); }
    void UstawCeneEw(Currency v) { UstawCene(kCenaEw, v); }
    Currency PodajCeneDet() const { return Cena(kCenaDet); }
    void UstawCeneDet(Currency v) { UstawCene(kCenaDet, v); }
    Currency PodajCeneHurt() const { return Cena(kCenaHurt); }
    void UstawCeneHurt(Currency v) { UstawCene(kCenaHurt, v); }
    Currency PodajCeneNoc() const { return Cena(kCenaNoc); }
    void UstawCeneNoc(Currency v) { UstawCene(kCenaNoc, v); }
    Currency PodajCeneDod() const { return Cena(kCenaDod); }
    void UstawCeneDod(Currency v) { UstawCene(kCenaDod, v); }
    Currency PodajIleWZgrzewce() const;
    void UstawIleWZgrzewce(Currency v);
    Currency PodajIleWCalosci() const;
    void UstawIleWCalosci(Currency v);
    bool CzyUstawionaMinCenaSp() const;
    Currency PodajMinCeneSp() const;
    void UstawMinCeneSp(Currency v);
    TDateTime PodajZmiane() const;
    TDateTime PodajNowoscOd() const;
    void UstawNowoscOd(TDateTime v);

    // --- margin, wholesale discount, night mark-up (fractions, in the configured forms) ---
    Currency PodajMarze() const;
    void UstawMarze(Currency v);
    Currency PodajHurtRabat() const;
    void UstawHurtRabat(Currency v);
    Currency PodajHurtRabatWFormieMarzy() const;
    void UstawHurtRabatWFormieMarzy(Currency v);
    Currency PodajNocNarzut() const;
    void UstawNocNarzut(Currency v);
    Currency PodajNocNarzutWFormieMarzy() const;
    void UstawNocNarzutWFormieMarzy(Currency v);
    // The same values computed from the prices, in the configured forms; `ok` false when a price was below
    // 0.01 or the value had to be bounded.
    Currency WyliczMarzeZCen(bool& ok) const;
    Currency WyliczMarzeHurtZCen(bool& ok) const;
    Currency WyliczMarzeNocZCen(bool& ok) const;
    Currency WyliczHurtRabatZCen(bool& ok) const;
    Currency WyliczNocNarzutZCen(bool& ok) const;
    // A unit price as a price per kilogram or litre; false, the value unchanged, without a positive
    // IleWCalosci.
    bool PrzeliczNaKgLubLitr(Currency& v) const;

    // --- kitchen printers (NrDrukarek and NrDrukarki) ---
    bool PodajNumeryDrukarek(TMacSetOfIntegers& numery) const;
    void UstawNumeryDrukarek(const TMacSetOfIntegers& numery);
    void DodajNrDrukarki(int nr);
    void UsunNrDrukarki(int nr);
    bool CzyNrDrukarki(int nr) const;

    // --- packed texts ---
    int PodajSkladowanie() const;
    void UstawSkladowanie(int v);
    Currency PodajIleNaPalecie() const;
    void UstawIleNaPalecie(Currency v);
    QString PodajKodNaZamowieniach() const;
    void UstawKodNaZamowieniach(const QString& v);
    Currency PodajUbytki() const;
    void UstawUbytki(Currency v);
    Currency PodajRabatNaKasach() const;
    void UstawRabatNaKasach(Currency v);
    Currency PodajMinRabatZReki() const;
    void UstawMinRabatZReki(Currency v);
    Currency PodajMaxRabatZReki() const;
    void UstawMaxRabatZReki(Currency v);
    // The code on orders stays only while it is one of the extra codes (taken with their letters).
    void DopasujKodNaZamowieniach();

    // --- marks of the outside head-office system (empty while the exchange with it is off) ---
    // The status mark: purchase state (-1, 0, 1), its date, status from head office, verified at head office,
    // main code from head office.
    void PodajZnacznikCentrali(int& stan, TDateTime& data, bool& zCentrali, bool& zweryfikowany,
                               bool& kodZCentrali) const;
    // A new purchase state with today's date; a status that head office set stays.
    void UstawStanZnacznikaCentrali(int stan);
    // The price-control mark; true when head office controls the price (kind 2 or 3). `stala` is kind 2;
    // `niezablokowana2` is the negation of the mark's second lock.
    bool PodajKontroleCen(bool& stala, Currency& marzaMin, Currency& marzaMax, bool& blokada1,
                          Currency& marza, bool& niezablokowana2) const;
    // Replaces the mark's three margins, keeping its kind, price and locks.
    void UstawProcentyKontroliCen(Currency marzaMin, Currency marzaMax, Currency marza);

    // --- extra codes (goods kinds 0 and 3 only) ---
    void WczytajKodyDod();
    int PodajLiczbeKodowDod();
    QString PodajKodDod(int i);
    QString PodajSkrotKoduDod(int i);
    QString PodajSubsysKoduDod(int i);
    int PodajPrefPLUKoduDod(int i);
    // The extra codes as the goods item's read found them: never loaded, or loaded and left as they were,
    // with no save since the read. A copy of the same read (WczytajJakTowar) holds the same codes, so the two
    // compare equal without the copy loading them.
    bool KodyDodJakWczytane() const;
    int PodajPoziomCenKoduDod(int i);
    Currency PodajIleWKodzie(int i);
    int ZnajdzKodDod(const QString& kod);
    // The index of the existing or new code; -1 for an empty code or another goods kind.
    int DodajKodDod(const QString& kod, const QString& skrot);
    void UstawSkrotKoduDod(int i, const QString& skrot, bool sprawdz);
    void UstawSubsysKoduDod(int i, const QString& subsys);
    void UstawPrefPLUKoduDod(int i, int v, bool sprawdz);
    void UstawPoziomCenKoduDod(int i, int v, bool sprawdz);
    void UstawIleWKodzie(int i, bool sprawdz, Currency v);
    void UsunKodDod(int i, bool sprawdz);
    bool CzyKodDodZapisany(int i);
    bool CzyKodDodWyslany(int i);
    // Raises 2933 for a code the head office gave the goods.
    void SprawdzCzyKodDodCentralny(int i);

    // --- stock per warehouse (the warehouses the user may see) ---
    void WczytajStany();
    // 0 for a negative id or a warehouse without a row.
    Currency PodajStanMagazynu(int magId, bool zBlokada);
    Currency PodajCeneMag(int magId);
    // Never below the goods' purchase price.
    Currency PodajMaksCeneMag();
    Currency PodajStanLaczny();
    Currency PodajBlokadeLaczna();
    // Both 0 for a negative id or a warehouse without a row.
    void PodajStanMinMax(int magId, Currency& stanMin, Currency& stanMax);

    // Texts of the stock grid: quantities need right 26 (the locked quantity shows always), typed ones
    // without it are ignored; warehouse prices show with right 13 and are taken as typed. Parsing errors 2405
    // and 2406 pass on.
    void QStanyFieldsIloscGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QStanyFieldsIloscSetText(TMField& pole, const QString& tekst);
    void QStanyFieldsCenaMagGetText(TMField& pole, QString& tekst, bool wyswietlanie);
    void QStanyFieldsCenaMagSetText(TMField& pole, const QString& tekst);

    // --- head-office commands for a shop (read once per record; the permissive defaults elsewhere) ---
    // Marked read only when the read succeeds, so a failed read is raised again by every later call.
    void WczytajPoleceniaCentrali();
    QString PodajSpecjalneBlokadyWSklepie();
    bool CzyWolnoDodawacKodyEAN();
    bool CzyWolnoDodawacKodyWazone();
    bool CzyWolnoDodawacKodyInne();
    // Only for central goods (a CKU).
    bool CzyStratyNarzuconePrzezCentrale();

    // --- prices from margins, rounded by the price-ending tables ---
    Currency PodajCeneZakZKosztami();
    // The retail price the margin gives on the purchase price with costs; nothing is written.
    Currency WyliczCeneDetWgMarzy();
    // Kind of change 1 to 6 (see the window): which prices follow, as the user's rights 68, 90-92 allow.
    void PrzeliczCeny(int rodzaj);
    // The assortment's positive margin, wholesale discount and night mark-up, then prices as kind 3. With
    // `tylkoPuste` only the margins the record leaves at 0 are filled and no price is worked out: a card
    // opened on goods that came filled (an import's record) keeps every margin and price they came with.
    void UstawWgAsortymentu(bool tylkoPuste = false);

    // Opens a detail query of the goods: empty for a new goods item or one the walk's presence sets give no
    // row of the table, else its statement with the goods id bound to :TowId. Nothing happens while it is
    // open.
    // Without a table, the presence sets are not asked.
    void OtworzSzczegoly(TKMQuery& q, const QString& sql,
                         std::optional<TQORObecnoscSzczegolowTowarow::TTabela> tabela);
    // A walk over many goods names which goods have detail rows at all; nullptr (the default) reads every
    // detail. The sets must outlive the record's loads.
    void UstawObecnoscSzczegolow(const TQORObecnoscSzczegolowTowarow* obecnosc) { FObecnosc = obecnosc; }

    // --- add-ons (TowDodatek): other goods offered with this one at the till ---
    void WczytajDodatki();
    int PodajLiczbeDodatkow();

    // --- category parameter values (TowWartosc), loaded on first use ---
    void WczytajWartosciParametrow();
    // False and 0 without a row for the parameter.
    bool ZnajdzWartoscParametru(int parId, int& wartosc);
    int PodajWartoscParametru(int parId);
    void UstawWartoscParametru(int parId, int wartosc);
    void UsunWartosciSpozaZbioru(const TMacSetOfIntegers& parametry);
    void PodajParametryZWartoscia(TMacSetOfIntegers& parametry);
    // The parameter values as the read found them, as KodyDodJakWczytane tells of the extra codes.
    bool WartosciParametrowJakWczytane() const;

    // --- suppliers (Dostawca) and recipients (Odbiorca), made on first use; the save reconciles them ---
    TDmQORListaKontrahentow* PodajListeDostawcow();
    TDmQORListaKontrahentow* PodajListeOdbiorcow();

    // --- a new unit or category made on the spot from the goods' window ---
    using TZdarzenieJednostki = std::function<void(TDmQORTowar& towar, TDmQORJednostka& jednostka)>;
    using TZdarzenieKategorii = std::function<void(TDmQORTowar& towar, TDmQORKategoria& kategoria)>;
    TZdarzenieJednostki PrzedNowaJednostka;
    TZdarzenieJednostki PoNowejJednostce;
    // A new assortment made in the assortment list opened from the goods' window: before its edit, after its save.
    using TZdarzenieAsortymentu = std::function<void(TDmQORTowar& towar, TDmQORAsortyment& asortyment)>;
    TZdarzenieAsortymentu PrzedNowymAsortymentem;
    TZdarzenieAsortymentu PoNowymAsortymencie;
    TZdarzenieKategorii PrzedNowaKategoria;
    TZdarzenieKategorii PoNowejKategorii;
    bool DodajNowaJednostke();
    bool DodajNowaKategorie(bool nadajTowarowi);

    // --- CKU codes ---
    // The prefix and the lowest free six-digit number above the first unbroken run from 1; empty when
    // none is left below 999999.
    QString ZnajdzWolnyKodCKU();

    // --- attributes kept in numbered notes rows: each read on first use (nothing for a new goods item) and
    // written back by the save only when read or set ---
    void WczytajKoszty();
    Currency PodajKosztTransportu();
    void UstawKosztTransportu(Currency v);
    Currency PodajKosztPrzechowywania();
    void UstawKosztPrzechowywania(Currency v);
    Currency PodajKosztyInne();
    void UstawKosztyInne(Currency v);
    bool CzyDanieNaWage();
    void UstawDanieNaWage(bool v);
    bool CzyPodlegaOO();
    void UstawPodlegaOO(bool v);
    bool CzyPodlegaMPP();
    void UstawPodlegaMPP(bool v);
    bool CzyPytacOWyslanieNaDrukarki();
    void UstawPytacOWyslanieNaDrukarki(bool v);
    bool CzyAktywnyWSklepieInt();
    void UstawAktywnyWSklepieInt(bool v);
    bool CzyKodGlownyJakoEANSklepInt();
    void UstawKodGlownyJakoEANSklepInt(bool v);
    // The two numbers are clamped by their setters (0-100, 0-5), which change only the value held: the
    // windows read them first.
    int PodajSerwisGastro();
    void UstawSerwisGastro(int v);
    int PodajKolejnoscWydruku();
    void UstawKolejnoscWydruku(int v);
    QString PodajUwagiDoDostaw();
    void UstawUwagiDoDostaw(const QString& v);
    QString PodajZdjecie();
    void UstawZdjecie(const QString& v);
    QString PodajNazweSklepInter();
    void UstawNazweSklepInter(const QString& v);
    TDateTime PodajWyprzedazDo();
    void UstawWyprzedazDo(TDateTime v);
    // 0 none, 1 unverified, 2 verified; after OznaczZweryfikowany every save writes a new time stamp.
    int PodajStanWeryfikacji();
    void OznaczZweryfikowany();
    // The notes text, trimmed, at most 25500 characters in 100 rows; the gastronomy attributes text at most
    // 2550 characters in rows 12 to 21, kept as typed unless cut.
    QString PodajNotatki();
    void UstawNotatki(const QString& v);
    QString PodajAtrybutyGastro();
    void UstawAtrybutyGastro(const QString& v);
    // Production data, read on first use of any of its values (a new goods item reads nothing).
    void WczytajDaneProdukcji();
    bool CzyGlownySkladnikKalkulacji() { return DaneProdukcji().GlownySkladnikKalkulacji; }
    void UstawGlownySkladnikKalkulacji(bool v) { DaneProdukcji().GlownySkladnikKalkulacji = v; }
    double PodajGramature() { return DaneProdukcji().Gramatura; }
    void UstawGramature(double v) { DaneProdukcji().Gramatura = v; }
    double PodajIloscGlownegoSkladnika() { return DaneProdukcji().IloscGlownegoSkladnika; }
    void UstawIloscGlownegoSkladnika(double v) { DaneProdukcji().IloscGlownegoSkladnika = v; }
    int PodajMagazynSkladnikaProdukcji() { return DaneProdukcji().MagazynSkladnikaProdukcji; }
    void UstawMagazynSkladnikaProdukcji(int v) { DaneProdukcji().MagazynSkladnikaProdukcji = v; }
    double PodajNarzutKosztowProd() { return DaneProdukcji().NarzutKosztowProd; }
    void UstawNarzutKosztowProd(double v) { DaneProdukcji().NarzutKosztowProd = v; }
    double PodajNarzutProcKosztowProd() { return DaneProdukcji().NarzutProcKosztowProd; }
    void UstawNarzutProcKosztowProd(double v) { DaneProdukcji().NarzutProcKosztowProd = v; }
    double PodajIloscNarzutKosztowProd() { return DaneProdukcji().IloscNarzutKosztowProd; }
    void UstawIloscNarzutKosztowProd(double v) { DaneProdukcji().IloscNarzutKosztowProd = v; }
    // The regular prices a promotion replaced (rows 2 and 4), read once; freed when the record reopens.
    TQORTowStareCeny& PodajStareCeny();
    TQORTowStaraCenaZak& PodajStaraCeneZak();
    void ZwolnijStareCeny();
    void ZwolnijStaraCeneZak();
    void WczytajStalaCeneZestawu();
    bool CzyStalaCenaZestawu();
    void OdswiezStalaCeneZestawu();

    // --- excise items (TowAkcyza), read on first use; the save brings them in line with Akcyzowy and the
    // goods' CN code and writes them only when changed ---
    void WczytajAkcyzy();
    void ZwolnijAkcyzy();
    int PodajLiczbeAkcyz();
    TQORTowAkcyza* PodajAkcyze(int i);
    int DodajAkcyze(int grAkcId);
    void UsunAkcyze(int i);
    // Nothing for a list never read: callers read the count first.
    void UsunWszystkieAkcyzy();
    void OznaczZmianeAkcyz() { FAkcyzyZmienione = true; }
    // The excise items as the read found them (never loaded, or the same items again), as
    // KodyDodJakWczytane tells of the extra codes.
    bool AkcyzyJakWczytane() const;

    // --- code subsystems (Subsys), in code order, read on first use with a copy as read ---
    TQORSubsys* PodajSubsysPozycji(int i);
    int PodajLiczbeSubsys();
    QString PodajKodSubsys(int i);
    bool CzyDomyslnySubsys(int i);
    void UstawDomyslnySubsys(int i);
    TDateTime PodajDateDokSubsys(int i);
    QString PodajNrDokSubsys(int i);
    QString PodajKodZgrzewkiSubsys(int i);
    // A code that is neither the main code nor an extra code empties the pack (quantity 1); an extra code
    // brings its quantity.
    void UstawKodZgrzewkiSubsys(int i, const QString& kod);
    double PodajIleWZgrzewceSubsys(int i);
    void UstawIleWZgrzewceSubsys(int i, double ilosc);
    int ZnajdzSubsys(const QString& kod);
    void UsunSubsys(int i);
    int DodajSubsys(const QString& kod);
    bool SprawdzKodZgrzewki(QString& kod, double& ilosc);
    void PodajKodyTowaru(QStringList& kody);
    // The save's steps: packs no longer among the goods' codes are emptied, and subsystem marks of codes
    // that name no entry of the goods are cleared (exact comparison).
    void OdswiezZgrzewkiSubsys();
    void SprawdzSubsysKoduGlownego();
    void SprawdzSubsysKodowDod();

    // --- loss norms: read on first use with a copy as read; the insert writes them once read, the update
    // only when they differ from the copy ---
    void WczytajNormyStrat();
    void ZwolnijNormyStrat();
    int PodajLiczbeNormStrat();
    TQORTowStratyMiesa* PodajNormeStrat(int pozycja);
    int ZnajdzNormeStrat(int idxRodzStrat);
    int UstawNormeStrat(int idxRodzStrat, bool odliczanie, double norma);
    void UsunNormeStratNr(int pozycja);
    void UsunNormeStrat(int idxRodzStrat);

    // A new goods item from the goods list leaves the assortment empty unless the settings suggest the
    // default one.
    void ZastosujPodpowiedzAsortymentu();
    // 2871 when another goods item of the article (not its main one) has all the category parameter values
    // of this one; `unikalne` false then.
    int SprawdzUnikalnoscParametrow(bool& unikalne);

    // The short-name module of the record, made and given its settings on first use.
    TDmQORNazwySkrocone& PodajNazwySkrocone();

    // --- names from the dictionaries; "<błąd odczytu>" (precision 3) when the entry cannot be read ---
    QString PodajNazweAsortymentu();
    QString PodajNazweArtykulu();
    QString PodajNazweJednostki();
    int PodajPrecyzjeJednostki();

    // --- the goods of one article ---
    // A field group the head office decides for these goods: every group of `wszystkie` on goods with a CKU
    // code, the groups of `zBlokada` while the change lock is in force.
    bool CzyGrupaZCentrali(int grupa, const TQORReplPolaTow& zBlokada,
                           const TQORReplPolaTow& wszystkie) const;
    // Takes the chosen shared fields of `zrodlo` into this goods item: all of them into a new one, only what
    // differs, is the shop's own and no lock holds into a stored one. Saves nothing: `zmieniony` asks for a
    // save of the goods, the other two for a save of the old price records. Cartons take nothing.
    void KopiujPolaZTowaru(TDmQORTowar& zrodlo, bool& zmieniony, TQORWspolnePolaArtykulu pola,
                           TQORReplPolaTow zBlokada, TQORReplPolaTow wszystkie, bool& zmienioneStareCeny,
                           bool& zmienionaStaraCenaZak);

    // Saves the notes text of a stored goods item on its own, in the caller's transaction or its own.
    void ZapiszSameNotatki();

    // Which columns hold what they held as read (bit k: column k), told by their cells in place; a column
    // not marked may still hold the same value in another form, which the comparisons by kind tell.
    using TJakWczytane = std::bitset<LiczbaKolumn>;
    TJakWczytane KolumnyJakWczytane() const;
    // The price flag and the data flag for the tills, from the columns' previous values; the columns marked
    // in `jakWczytane` are unchanged.
    void PorownajZmianyCenIDanychKas(bool& zmianyCen, bool& zmianyInne,
                                     const TJakWczytane& jakWczytane) const;

    const std::unique_ptr<TKMQuery> QStany;
    const std::unique_ptr<TKMQuery> QDodKody;
    const std::unique_ptr<TKMQuery> QWartosci;
    const std::unique_ptr<TKMQuery> QDodatki;
    const std::unique_ptr<TKMQuery> QIntParam;

    bool MarzeZAsortymentu = false;
    bool ZmienionyKCStatus = false;
    bool ZmienioneKCCenySp = false;
    int IndeksDomyslnegoProfiluPartii = -1;
    // The shops whose figures the card's reports show; empty for every shop. Set by the window that opens
    // the card.
    QList<int> WybraneSklepy;
    // The document the goods is edited for (not owned), null for none: its warehouse is the one the card's
    // lots start from.
    TDmQORDokument* Dokument = nullptr;

    // The configuration read once, at construction.
    struct TKonfiguracja {
        bool CenyOdCenyZak = false;
        bool SprzedazKontenerow = false;
        int DomyslnyAsortyment = -1;
        int DomyslnaJM = -1;
        QString DomyslnaStawka;
        bool UlamkoweStawki = false;
        Currency DomyslnyRabatNaKasach;
        QString PrefixCKU;
        bool AutomatycznePLU = false;
        bool BlokadaSkrotu = false;
        bool BlokadaStawki = false;
        int RachunekMarzy = 0;
        int RachunekRabatu = 0;
        int RachunekNarzutu = 0;
        int DomyslnieCenaOtwarta = 0;
        bool WysNaKasyNowyTowar = true;
    };
    const TKonfiguracja& PodajKonfiguracje() const { return Konfiguracja; }

private:
    // A part's rows read ahead (CzytajZawczasu) but for the short names other goods items hold; with
    // `kodyZNazwami` the extra codes' rows come with those their names find (TDmQORNazwySkrocone::
    // CzytajKodyZawczasu).
    void CzytajWierszeZawczasu(const QVariantList& idy, bool zNaKasach, bool kodyZNazwami);
    void KopiujPolaDoNowego(TDmQORTowar& zrodlo, bool& zmieniony, const TQORWspolnePolaArtykulu& pola);
    void KopiujPolaDoIstniejacego(TDmQORTowar& zrodlo, bool& zmieniony, const TQORWspolnePolaArtykulu& pola,
                                  const TQORReplPolaTow& zBlokada, const TQORReplPolaTow& wszystkie,
                                  bool& zmienioneStareCeny, bool& zmienionaStaraCenaZak);
    void KopiujMarzeIRabaty(TDmQORTowar& zrodlo, const TQORWspolnePolaArtykulu& pola);
    int Id(TKolumna k) const;
    void UstawId(TKolumna k, int v);
    int NieUjemna(TKolumna k) const;
    void UstawNieUjemna(TKolumna k, int v);
    void UstawJedenZero(TKolumna k, bool v);
    bool Blokada(TKolumna k) const;
    QString Tekst(TKolumna k) const;
    void UstawTekst(TKolumna k, const QString& v);
    Currency Cena(TKolumna k) const;
    void UstawCene(TKolumna k, Currency v);
    Currency Modyfikator(TKolumna wartosc, TKolumna forma, int rodzaj, int formaDocelowa) const;
    void UstawModyfikator(TKolumna wartosc, TKolumna forma, int rodzaj, int formaDocelowa, Currency v);
    // The modifier's value from a derived price and the base price it is derived from.
    static Currency ModyfikatorZCen(int rodzaj, int forma, Currency pochodna, Currency bazowa, bool& ok);
    void UstawRezerwe2(int czesc, Currency v);
    // The packed till discounts, parsed once per text: each setter and getter would read the whole text
    // again.
    const std::array<Currency, 4>& Rezerwa2() const;
    const TRezerwa1& Rezerwa1() const;
    // The short name built from the goods name for the main code (-1) or an extra code.
    QString SkrotZNazwy(int indeksKodu);
    QString ZnormalizowanySkrot(const QString& skrot, int indeksKodu);
    bool CzyBazaSklepu() const;
    bool CzyCentralaSieci() const;
    bool CzyWymianaZCentrala() const;
    bool Prawo(int prawo) const;
    Currency SumaStanow(const QString& pole);
    // Moves the extra codes to a row; false (nothing to do) for another goods kind or a bad index.
    bool NaKodzieDod(int i);
    int WybierzProfilPartii();

    // The save's shared steps.
    void ZapiszNotatkiKolumn(int id, bool nowy);
    void DodajKodyDod(int id);
    void ZapiszKodyDod(int id, bool naKasach, bool& zmianyCen, bool& zmianyInne);
    void ZapiszStany(int id, bool nowy);
    void ZapiszDodatki(int id, bool nowy);
    void ZapiszWartosci(int id, bool nowy);
    void ZapiszIntParam(int id, bool nowy);
    void ZapiszDostawcow(int id, bool nowy);
    // Whether ZapiszPowiazaniaDostawcow's update may leave out the goods row's statement: see Aktualizuj.
    bool JakPoOstatnimZapisie();
    // An update's goods row statement with the registrations it calls for, and the rows that depend on the
    // goods row alone (notes, pack link, extra codes, codes' subsystems, loss norms); tells what else the
    // update has to write.
    void ZapiszWierszTowaru(int id, bool wierszJakWczytany, bool& zmianyCen, bool& zmianyInne,
                            bool& skladnikiZestawu);
    // A save that sets `flaga` while it runs.
    int ZapiszZFlaga(bool& flaga);
    void ZapiszOdbiorcow(int id, bool nowy);
    // The list, made on first use from the one put aside when there is one.
    TDmQORListaKontrahentow* ListaKontrahentow(TDmQORWDBase::TModul<TDmQORListaKontrahentow>& lista,
                                               TDmQORWDBase::TModul<TDmQORListaKontrahentow>& odlozona,
                                               int rodzaj);
    // Lets go of the supplier and recipient lists as the record moves to another goods item.
    void OdlozListyKontrahentow();
    bool NaWartosciParametru(int parId);
    // `bezWiersza`: no link row is stored (a new goods item, or one read without a link and not written
    // since).
    void ZapiszOpakowanie(int id, bool bezWiersza);
    void OznaczProducenta();
    void RejestrujZmianeStawki(int id);
    // The registrations that follow the VAT rate's: lot profile, GTU group and prices.
    void RejestrujZmianyPoStawce(int id, const TJakWczytane& jakWczytane);
    void WstawKodDod(int id, int kolejnosc);
    // The extra codes' fields an insert of a code binds and the list's questions read, found once: they are
    // declared with the list and stay with it.
    struct TPolaKoduDod {
        TMField *Skrot = nullptr, *Kod = nullptr, *SubsysKoduDod = nullptr, *PoziomCen = nullptr,
                *PrefPLU = nullptr, *IleWKodzie = nullptr, *KodCentralny = nullptr;
    };
    TPolaKoduDod FPolaKoduDod;
    // The columns' values in their order, as a statement that names them in that order binds them.
    void WartosciKolumn(const TKolumna* kolumny, int ile, TMSqlWskazaniaWgKolejnosci& wartosci) const;
    // The goods buffer's copy of a goods item just saved, from the values the save wrote or kept.
    void UstawWBuforze(int id) const;
    // The PLU number the insert took from its new id, and what it replaced.
    std::optional<QVariant> FPrefPLUPrzedZapisem;
    // What a save that did not stand leaves behind: the PLU number it took (when given) goes back, and the
    // notes rows as read are read again on next use.
    void PrzywrocPrzedZapisem(const std::optional<QVariant>& prefPLU);
    // The notes rows as read stop standing for what is stored once a save has written any of them, whether
    // it then succeeded or not: they are read again on next use.
    void ZapomnijWierszeNotatek()
    {
        FWierszeNotatek.reset();
        FZnakNotatek = {};
    }
    // A save's notes rows: those an earlier save kept (none for a new goods item), with each row the save
    // deletes or inserts applied, stand for
    // what is stored once the save stands, while its transaction lasts and nothing else writes notes rows
    // (a save that follows, such as the import's supplier links, then writes no row it has already stored).
    // Unknown when the save began from rows merely read (another write may have changed them since) or it
    // writes a value whose stored form only the database knows.
    void ZacznijZapisNotatek(bool nowy);
    void ZachowajZapisaneNotatki();
    // Whether the rows held were written by a save that no longer stands for what is stored.
    bool NotatkiNieaktualne() const;
    // Whether the goods item is on tills: the caller's answer while it stands, else read.
    bool CzyNaKasach(int id) const;
    // The state every opening starts from: nothing checked, details closed, notes attributes not read.
    void ZacznijPoOtwarciu(bool nowy);
    // A number in a change text: no fixed decimals, at most four.
    static QString TekstLiczby(Currency v);
    void Rejestruj(int akcja, const QString& tekst, int id) const;

    // What the checks before saving read of the record and of what it holds in memory (the weighed-code list
    // and its settings, the short-name rules). A caller that checks the goods item inside its transaction
    // and then saves it unchanged (the import) needs no second round of the same look-ups; nor does the
    // record's next save in the same transaction (an import's supplier links), while the connection wrote
    // to the tables they read only the rows of this goods item, which every look-up leaves out.
    struct TSprawdzoneWartosci {
        bool BezNazwy = false, ZeStawka = false, Nowy = true, ZKodamiDod = false, ZmienionyKod = false;
        QString Kod, CKU, Skrot;
        int Id = -1, AsId = -1, JMId = -1, OpakId = -1, TypTowaru = 0;
        QStringList KodyDod;
        const void* Lista = nullptr;
        const void* Skroty = nullptr;
        quint64 Konfiguracja = 0;
        int Szablony = 0, MinSkrotu = 0, MaxSkrotu = 0;
        QString ZnakiSkrotu;
        QChar ZamiastSpacji;
        bool operator==(const TSprawdzoneWartosci&) const = default;
    };
    TSprawdzoneWartosci SprawdzaneWartosci();
    // Whether the checks passed with `przed` hold for `po`, the same record after its save: a new goods item
    // stored since under its id, a changed main code stored (the later check binds the code no more
    // strictly), everything else as it was.
    static bool TeSameSprawdzane(const TSprawdzoneWartosci& przed, const TSprawdzoneWartosci& po);
    // The checks themselves, in their order.
    // A save's checks (wZapisie) take the assortments and units an earlier save's found.
    int SprawdzWKolejnosci(QString& komunikat, bool wZapisie = false);
    // Whether the assortment (:AsId) and the unit (:JMId) exist: a count of each.
    static const QString& TekstSprawdzeniaSlownikow();
    // What the last checks established, with the connection's mark of its writes (TZnakZapisow) when they
    // held; and the values the checks of a save in progress passed, kept on once the save stands.
    struct TSprawdzenie {
        TSprawdzoneWartosci Wartosci;
        quint64 Transakcja = 0, Zapis = 0;
    };
    std::optional<TSprawdzenie> FSprawdzone;
    std::optional<TSprawdzoneWartosci> FSprawdzoneWZapisie;
    // The parameters of a category as the check before a save read them, with the connection's mark of its
    // transaction and writes then: a goods item saved again, or the next one of the category, takes them
    // while nothing this connection wrote to the table may have changed them, on an engine whose transaction
    // sees no other session's commits.
    struct TParametryKategorii {
        int KatId = -1;
        std::vector<int> ParIdy;
        quint64 Transakcja = 0, Zapis = 0;
    };
    std::optional<TParametryKategorii> FParametryKategorii;
    // The assortments and units the checks before saves found, kept as the category's parameters are: the
    // next goods item an import saves, mostly of the same ones, asks the engine again only for one not found
    // yet, or after a write to either table, a rollback or a commit. A check asked on its own asks every time.
    struct TSlownikiSprawdzone {
        QSet<int> Asortymenty, Jednostki;
        quint64 Transakcja = 0, Zapis = 0;
    };
    std::optional<TSlownikiSprawdzone> FSlownikiSprawdzone;
    // 0 when both exist, else the error of the first missing.
    int SprawdzSlowniki(bool wZapisie);
    void ZachowajSprawdzenie(const TSprawdzoneWartosci& wartosci);
    bool CzySprawdzony();
    // The answers for codes with the connection's data version and mark of its transaction and writes when
    // the first was given.
    struct TZnaneKody {
        std::vector<std::pair<QString, int>> Kody;
        quint64 WersjaDanych = 0, Transakcja = 0, Zapis = 0;
    };
    std::optional<TZnaneKody> FTowarZKodem;
    const std::vector<std::pair<QString, int>>* ZnaneKody();
    // Whether a goods item is on tills, with the connection's data version and mark of its transaction and
    // writes when it was told.
    struct TStanKas {
        int TowId = -1;
        bool NaKasach = false;
        quint64 WersjaDanych = 0, Transakcja = 0, Zapis = 0;
    };
    std::optional<TStanKas> FStanKas;
    // The connection ObserwujTabele last watched the tables on.
    const TMSqlPolaczenie* FPolaczenieObserwowane = nullptr;
    // The connection's data version when the row was read; 0 for a new row or an unknown version.
    quint64 FWersjaWczytania = 0;
    // The connection's mark of its transaction and writes right after the record's last save stood (none
    // outside a transaction, or once the record was read or started again), and whether the save under way
    // is ZapiszPonownie's.
    struct TZnakPoZapisie {
        quint64 Transakcja = 0, Zapis = 0;
    } FZnakPoZapisie;
    bool FPonownie = false;
    // Whether the save under way is ZapiszPowiazaniaDostawcow's.
    bool FTylkoPowiazania = false;
    // The same mark taken once the last save's parameter values and pack link stood as the stored rows, with
    // the connection watching those tables' writes (none outside a transaction, or once the record was read
    // or started again).
    TZnakPoZapisie FZnakZaleznych;
    // The same mark taken as the parameter values were read inside a transaction, with the connection
    // watching their table's writes: until a write to it, the rows the record shows are the stored ones.
    TZnakPoZapisie FZnakWartosci;
    // A save of the record since its read: the rows its details show as unchanged are the saved ones then,
    // no longer the rows the read found.
    bool FZapisanyOdWczytania = false;
    // The supplier links a save left stored where they were all there are (of a goods item this transaction
    // inserted, or in a transaction that holds the whole database), in the order the engine gives them, with
    // the link read's column as the engine names and types it once a read gave it, the mark right after they
    // were written and the connection watching the link table's writes: a save of the same goods item in the
    // same transaction, no link written since, need not read them back.
    struct TDostawcyZapisani {
        int TowId = -1;
        QList<int> Kontrahenci;
        std::optional<std::pair<QString, TMFieldType>> Kolumna;
        TZnakPoZapisie Znak;
    };
    std::optional<TDostawcyZapisani> FDostawcyZapisani;
    // Whether the stored rows of the table are still the ones the last save left, as the record shows them.
    bool ZalezneJakZapisane(const QStringList& tabela);
    // Whether the table was not written since the mark (none: it may have been).
    bool BezZapisowOd(const TZnakPoZapisie& znak, const QStringList& tabela);
    // The same for the pack link, with its columns unchanged since that save.
    bool OpakowanieJakZapisane();

    template <class T> struct TAtrybut {
        T Wartosc{};
        bool Wczytany = false;
    };
    struct TAtrybutyNotatek {
        TAtrybut<std::array<Currency, 3>> Koszty;
        TAtrybut<bool> DanieNaWage, PodlegaOO, PodlegaMPP, PytacODrukarki, KodGlownyJakoEAN, StalaCenaZestawu;
        TAtrybut<bool> AktywnyWSklepieInt{true, false};
        TAtrybut<int> SerwisGastro, KolejnoscWydruku, Weryfikacja;
        TAtrybut<int> Wiersz136{-1, false};
        TAtrybut<QString> UwagiDoDostaw, Zdjecie, NazwaSklepInter, Notatki, AtrybutyGastro;
        TAtrybut<TDateTime> WyprzedazDo;
        TAtrybut<TDaneProdukcji> DaneProdukcji;
        bool StempelWeryfikacji = false;
    };
    // The cached value, read from its row once; a new goods item reads nothing.
    template <class T, class F> T& Atrybut(TAtrybut<T>& a, int kolejnosc, F zTekstu);
    std::optional<QString> CzytajWierszNotatek(int kolejnosc);
    // A stored goods item's Notatki rows, read in one go at the first use of any of them and kept until the
    // next save; in the order of the table's index, as each group's own read would give them.
    using TWierszNotatki = TQORObecnoscSzczegolowTowarow::TWierszNotatki;
    // A copy of a stored record (WczytajJakTowar) shares the holder: both stand for the same rows as read, so
    // whichever reads them first reads them for both. Letting go of them (a save, a reopen) leaves the
    // other's alone.
    using TWierszeNotatek = std::optional<std::vector<TWierszNotatki>>;
    std::shared_ptr<TWierszeNotatek> FWierszeNotatek;
    std::optional<std::vector<TWierszNotatki>> FNotatkiPoZapisie;
    bool FNotatkiWZapisie = false;
    // The connection's mark (transaction, write) right after the save that wrote the rows held; none when
    // they were read.
    struct TZnakNotatek {
        quint64 Transakcja = 0, Zapis = 0;
    } FZnakNotatek;
    const std::vector<TWierszNotatki>& WierszeNotatek();
    // The texts of the rows the group holds, in order.
    QString ZlaczoneWiersze(const std::function<bool(int)>& wGrupie);
    // Whether the group's rows, as read, are the rows given, as an insert writes them: deleting and
    // inserting them again would change nothing. Without the rows read, nothing is known.
    bool WierszeBezZmian(const std::function<bool(int)>& wGrupie,
                         const std::vector<std::pair<int, QString>>& wiersze) const;
    // Writes a group's rows anew: for a stored goods item, deletes the rows the condition picks first,
    // unless they are the rows given already.
    void ZapiszGrupeNotatek(int id, bool nowy, const QString& warunek,
                            const std::function<bool(int)>& wGrupie,
                            const std::vector<std::pair<int, QString>>& wiersze);
    // Resets the cache; a new goods item starts with its groups read.
    void ResetujAtrybutyNotatek(bool nowy);
    void ZapiszAtrybutyNotatek(int id, bool nowy);
    TDaneProdukcji& DaneProdukcji();
    void ZapiszDaneProdukcji(int id, bool nowy);
    void ZapiszAkcyzy(int id, bool nowy);
    void ZwolnijSubsys();
    bool CzySubsysZmienione() const;
    // The insert writes the codes once read; the update only when they differ from the copy.
    void ZapiszSubsysTowaru(int id, bool nowy);
    bool CzyNormyStratZmienione() const;
    // The insert writes the norms once read; the update only when they changed.
    void ZapiszNormyStrat(int id, bool nowy);
    // Deletes the row when asked, then inserts the text when one is given.
    void ZapiszWierszNotatek(int id, int kolejnosc, bool usun, const std::optional<QVariant>& tekst);
    struct TPoleceniaCentrali {
        QString SpecjalneBlokady;
        bool KodyEAN = true;
        bool KodyWazone = true;
        bool KodyInne = true;
        bool NarzuconeStraty = false;
        bool Wczytane = false;
    };
    // 0 when no name applies, 1 when the record holds the entry, -1 when it cannot be read.
    int WczytajSlownik(TDmQORElement& slownik, TKolumna kolumna);
    TDmQORJednostka& Jednostka();
    TDmQORMarzownik& Marzownik(int rodzaj);
    Currency ZaokraglijCene(int rodzaj, Currency cena, Currency cenaZak);
    // Transport, storage and other costs.
    Currency PodajKosztyDodatkowe();
    // The save steps of the two long texts; a text never read or set writes nothing.
    void ZapiszWierszeNotatek(int id, bool nowy);
    void ZapiszAtrybutyGastro(int id, bool nowy);

    std::array<TMField*, LiczbaKolumn> FPola{};
    mutable QString FRezerwa1Tekst, FRezerwa2Tekst;
    mutable TRezerwa1 FRezerwa1;
    mutable std::array<Currency, 4> FRezerwa2{};
    // The last short name made from the name, with all it was made from: an import sets the name of a new
    // goods item and then its empty short name, and both ask for the same one.
    struct TSkrotZNazwy {
        QString Nazwa;
        int IndeksKodu = -1;
        int PominTowId = -1;
        TDmQORNazwySkrocone::TZnakDanych Dane;
        TDmQORNazwySkrocone::TZnakUstawien Ustawienia;
        QStringList SkrotyKodowDod;
        QString Wynik;
    };
    std::optional<TSkrotZNazwy> FSkrotZNazwy;
    TPoleceniaCentrali FPolecenia;
    TAtrybutyNotatek FNotatki;
    std::unique_ptr<TQORTowStareCeny> FStareCeny;
    std::unique_ptr<TQORTowStaraCenaZak> FStaraCenaZak;
    TDmQORWDBase::TModul<TDmQORJednostka> FJednostka;
    TDmQORWDBase::TModul<TDmQORAsortyment> FAsortyment;
    TDmQORWDBase::TModul<TDmQORArtykul> FArtykul;
    std::array<TDmQORWDBase::TModul<TDmQORMarzownik>, 3> FMarzowniki;
    TDmQORWDBase::TModul<TDmQORListaKontrahentow> FDostawcy;
    TDmQORWDBase::TModul<TDmQORListaKontrahentow> FOdbiorcy;
    // The lists of the goods item before, closed and kept for the next item's first use: building one (its
    // fields, its filters, a read of the user's shops) is most of what a goods import's record spends on its
    // suppliers.
    TDmQORWDBase::TModul<TDmQORListaKontrahentow> FDostawcyOdlozeni;
    TDmQORWDBase::TModul<TDmQORListaKontrahentow> FOdbiorcyOdlozeni;
    TKonfiguracja Konfiguracja;
    // The row a new goods item starts with, made by the first one: the defaults come from the configuration
    // read at construction, so every later new item starts alike.
    QVariantList FWierszNowego;
    TDmQORWDBase::TModul<TDmQORListaKodowWazonych> FListaKodowWazonych;
    TDmQORWDBase::TModul<TDmQORNazwySkrocone> FNazwySkrocone;
    std::unique_ptr<std::vector<std::unique_ptr<TQORTowAkcyza>>> FAkcyzy;
    bool FAkcyzyZmienione = false;
    // The excise items as stored by the last read or save, the most positions the record has seen stored,
    // and whether a save wrote them since the read: a save writes the positions it changed alone.
    struct TAkcyzyZapisane {
        std::vector<TQORTowAkcyza> Wiersze;
        int Pozycji = 0;
        bool PoZapisie = false;
    };
    TAkcyzyZapisane FAkcyzyZapisane;
    std::unique_ptr<TListaSubsys> FSubsys;
    std::unique_ptr<TListaSubsys> FSubsysWczytane;
    std::unique_ptr<TListaStrat> FNormyStrat;
    std::unique_ptr<TListaStrat> FNormyStratWczytane;
    const TQORObecnoscSzczegolowTowarow* FObecnosc = nullptr;
    // True when the presence sets say the stored goods item has no row in the table.
    bool BezWierszy(TQORObecnoscSzczegolowTowarow::TTabela tabela);
};

// Integration parameters of the goods (TowIntParam) under meaning codes 0 to 9; other codes read 0 and
// are never written. A value of 0 is no row.
void WczytajParamIntegracji(TDmQORTowar& towar);
int PodajParamIntegracji(TDmQORTowar& towar, int znaczenie);
void UstawParamIntegracji(TDmQORTowar& towar, int znaczenie, int wartosc);

// Notes row 131 of a set template: sold as one product, fixed price; empty when both are clear.
QString FormatujStalaCeneZestawu(bool jakoProdukt, bool stalaCena);
bool RozbierzStalaCeneZestawu(const QString& tekst, bool& jakoProdukt, bool& stalaCena);
// Texts of the storage kinds (0-2), order statuses (0-3; 0 as "-" in a list) and hide-on-till choices
// (0-2); empty for other values.
QString NazwaSkladowania(int wartosc);
QString NazwaStatusuZam(int wartosc, bool formaListy);
QString NazwaUkryciaNaKasie(int wartosc);

// The stored notes text of any goods item.
QString WczytajNotatkiTowaru(TDmQORWDWykazy* wykazy, int towId);
// The notes row of a chunk of the notes text: 0, 22, 31, 32, then 34 to 129; false from chunk 100 on.
bool PodajWierszCzesciNotatek(int indeks, int& wiersz);

// The stored minimum and maximum stock of a goods in a warehouse (0 without a row); false, without asking
// the database, for a negative id.
bool PodajStanMinMaxZBazy(TDmQORWDWykazy* wykazy, int magId, int towId, Currency& stanMin, Currency& stanMax);

// True when the goods has a till link that was sent (FlagaExp not -1).
bool CzyTowarJestNaKasach(TQORBazaDanych& baza, int towId);

// Whether the user may add goods (right 12) and press goods (right 78) under the head office's special
// locks ("NWTW", "NWPR").
bool CzyWolnoBezZnacznikaNWTW(TDmQORWDWykazy* wykazy, const QString& specjalneBlokady);
bool CzyWolnoBezZnacznikaNWPR(TDmQORWDWykazy* wykazy, const QString& specjalneBlokady);

// Whether a code added locally, where the head office manages goods, has an allowed form; a refused one
// shows a warning when asked to.
bool SprawdzKodLokalny(const QString& kod, bool pokazKomunikat);
