#pragma once

#include "app/engine/AnalizaPoPartiach.h"
#include "app/engine/KluczeNastepnejPartii.h"
#include "app/engine/PartiaZapisow.h"
#include "contractors/UstawieniaKontrahenta.h"
#include "customers/DmQORListaKontLoj.h"
#include "framework/DmQORWDBase.h"
#include "platform/korvel/Currency.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QDateTime;
class TDmQORKontrahent;
class TQorAktual;
struct TOpcjeUruchomienia;

// One contractor import run of the worker: the record loop, the
// identification of each record by NIP and address under the run's options,
// the fields 2 to 114 and the save. Every record is saved behind a savepoint
// together with what its fields write beside the contractor row (cards, payer
// links), so a record is either wholly stored or not at all; the run's writes
// go in batches of records (TPartiaZapisow).
class TImportKontrahentow
{
public:
    static constexpr int LiczbaPol = 115;
    // The lengths of the name and NIP columns.
    static constexpr int DlugoscNazwy = 255;
    static constexpr int DlugoscNIP = 40;
    // The record kind of the field catalogue and the skipped-records writer.
    static constexpr int RekordKontrahenta = 2;

    explicit TImportKontrahentow(TQorAktual& praca);
    ~TImportKontrahentow();
    TImportKontrahentow(const TImportKontrahentow&) = delete;
    TImportKontrahentow& operator=(const TImportKontrahentow&) = delete;

    // The whole run: preparation, the record loop and the deferred links.
    void Wykonaj();

private:
    // What a step tells the loop.
    enum class TDalej { Dalej, KoniecRekordu, KoniecPetli };
    // Answers to the question of an empty NIP or an existing NIP.
    enum class TWybor { Pomin, Dodaj, DodajJesliInnyAdres };

    // Loop (ImportKontrahentow.cpp).
    void Przygotuj();
    // What the records of the batch begun will look up of the stored contractors they update, read for all
    // of them at once.
    void CzytajPartieZawczasu();
    // What the batch's read ahead asks for, taken off its records' lines alone.
    struct TKluczePartii {
        // A record's own NIP and its payer's, and the payer lists' of the few that name them.
        QStringList Nipy;
        // Each record's own NIP as its look-up takes it, in the order of the records.
        QStringList Wlasne;
        // Whether a record gives contact persons (field 45), which only then are looked at, or registration
        // numbers (field 44), only then compared.
        bool Osoby = false;
        bool NumeryRej = false;
        // Whether a record names its payer (field 94), whose stored link is then compared, or person types
        // (field 113).
        bool Platnicy = false;
        bool TypyOsob = false;
        // Whether a record gives the contractors it pays for (fields 95 and 96).
        bool ListyPlatnikow = false;
        // The records' cards (field 43).
        QStringList Karty;
    };
    TKluczePartii UstalKluczePartii() const;
    // The next batch's, taken at a full batch's end before its commit.
    TKluczeNastepnejPartii<TKluczePartii> FKluczeNastepnej;
    // On a server the statements of the batch's transaction from now on are planned by index; false on an
    // engine that plans them otherwise.
    bool PrzezIndeksy();
    // Between batches: the loyalty cards' tables analysed anew as the run's cards fill them (PostgreSQL).
    void AnalizujKartyPoPartii();
    TDalej PrzetworzRekord();
    TDalej PobierzRekord();
    TDalej PytajOLiczbePol(int numer, int znalezione, int zadeklarowane);
    TDalej Identyfikuj();
    TDalej SprawdzNIP();
    void Zapisz();
    void PowiazKontaMatki();
    TDalej Pomin(const QString& powod);
    void Notuj(const QString& powod);
    // Whether the field map takes field `nr` from the file, and the field's text: asked some hundred times a
    // record, so answered in place from the run's map and field slots.
    bool Wybrane(int nr) const
    {
        return nr >= 0 && size_t(nr) < FMapaPol.size() && FMapaPol[size_t(nr)] == 1;
    }
    const QString& Pole(int nr) const { return FPolaRekordu[nr]; }
    TWybor Wybor(const QString& dodaj, const QString& jesliInnyAdres) const;

    // Fields 2 to 42 and 46 to 114 but the composite ones (ImportKontrahentow_Pola.cpp).
    TDalej ZastosujPola();
    // A text field of the contractor's own column (a TDmQORKontrahent::TKolumna), read and set by its
    // accessors.
    void Tekst(int nr, int kolumna, QString (TDmQORKontrahent::*podaj)() const,
               void (TDmQORKontrahent::*ustaw)(const QString&));
    void Opis(int nr, int kod);
    // A description the field gives: a difference from the stored text counts a change.
    void ZmienOpis(int kod, const QString& tekst);
    // The field's text, trimmed, held to what its column or description keeps, a cut noted.
    QString Przyciety(int nr, int dlugosc) const;
    // A value the field does not take: noted with the field and the value; what is stored stays.
    void Odrzuc(int nr, const QString& wartosc);
    // A field of a shop's row (its country, warehouse, number, serial number, role) on a contractor that is
    // no shop: there is no row to take it, so a value is noted, not taken. True when the field is to be
    // passed.
    bool BezSklepu(int nr);
    // Whether the contractor window would count the contractor a person without a NIP (field 102's default).
    bool CzyOsobaBezNIP();
    // A yes/no or whole-number field through the record's reader and writer of its value (called in place:
    // a record takes some twenty of them).
    template <class TPodaj, class TUstaw>
    void TakNie(int nr, bool domyslna, TPodaj podaj, TUstaw ustaw);
    template <class TPodaj, class TUstaw>
    void Calkowita(int nr, int domyslna, TPodaj podaj, TUstaw ustaw);
    // Stores the value; a change counts when the record then keeps another value than before (after its
    // clamps and roundings), so that a file repeating what is stored changes nothing.
    template <class TPodaj, class TUstaw, class TWartosc>
    void UstawIPorownaj(TPodaj podaj, TUstaw ustaw, const TWartosc& wartosc);
    // A field as an integer or a number: empty gives the default or 0. A text that is no number is noted with
    // the field and gives nothing, so that an existing contractor keeps its value; a new one takes what an
    // empty field gives, or nothing for a field taken only when not empty.
    std::optional<int> Liczba(int nr, int domyslna);
    std::optional<Currency> Kwota(int nr);
    // The comparison of an existing contractor: counts a change when nothing
    // has changed yet and the values differ.
    void Porownaj(bool rozne)
    {
        if (Porownywane() && rozne)
            ++FZmiany;
    }
    // Whether a comparison can still count: a new contractor or one already changed needs none, and a
    // field whose stored value is read only for it need not read it.
    bool Porownywane() const { return !FNowy && FZmiany == 0; }
    void PoleSklepu();
    TDalej Rodzaje();
    // The option fields 27 to 30 and, at their own place after field 39, 40 and 41; the packed text is
    // written after the last.
    void PolaOpcji(bool pierwsze);
    void PolaRabatow();
    void PoleDniPoTerminie();
    void PoleOkresu();
    TDalej PoleAktywny();
    void PolaSlownikowe(int nr);
    void PoleNaszegoKonta();
    void PoleLogistyki(int nr);
    void PoleTypuDokumentu();
    void PoleProdukcji();
    void PoleZnacznikaPlatnika(int nr);
    void PolePochodzenia();
    void PoleOsoby();

    // Field 43 (ImportKontrahentow_Karty.cpp).
    void PoleKart();
    // The holders of the card codes the batch's fields 43 give (`pola`), read at once for the conflict check.
    void CzytajKartyZawczasu(const QStringList& pola);
    // The accounts and cards of the batch's stored contractors (`idy`) that field 43 compares with.
    void CzytajKontaZawczasu(const QVariantList& idy);
    // The conflict check of a card code as the read of the batch answers it: false where it does not know
    // (a code it did not read, one the batch wrote since, or writes it cannot tell), and the check is asked.
    // The holders of a code (account and contractor, -1 for none) as the batch read them; false where the
    // batch's read does not stand for the database.
    bool PosiadaczeZPartii(const QString& kod, std::vector<std::pair<int, int>>& posiadacze) const;
    // The account of the card of a parent's code (ZnajdzKontoPoKodzieKarty), as the batch's read answers it
    // where it can.
    int KontoKartyMatki(const QString& kod) const;
    struct TKartyPartii;
    // The valid-from, valid-to or cancellation date of a card: false when the
    // text is no date; the zero date for an empty text or "0".
    static bool DataKarty(const QString& tekst, QDateTime& data);

    // Fields 44, 45, 47 to 64, 89, 94 to 96, 98 and 113 (ImportKontrahentow_Zlozone.cpp).
    void PoleNumerowRej();
    void PolaPolaczenia(int pierwsze);
    void PoleAdresow();
    TDalej PolePlatnika();
    TDalej PoleKontrahentowPlatnika(int nr);
    void PoleZgod();
    void PoleTypowOsob();

    TQorAktual& P;
    const TOpcjeUruchomienia& O;
    // The worker's field map and field slots, which stay where they are for the worker's life (their
    // contents change record by record).
    const std::vector<int>& FMapaPol;
    const QString* const FPolaRekordu;
    TDmQORWDBase::TModul<TDmQORKontrahent> FKontrahent;
    TDmQORWDBase::TModul<TDmQORKontrahent> FPomocniczy;
    TPartiaZapisow FPartia;

    // Run state.
    int FNrRekordu = 0;
    // Card conflict checks of the batch now ending, and the batches with some since the run began.
    int FSprawdzeniaKart = 0;
    TAnalizaPoPartiach FAnalizaKart{{QStringLiteral("KartaLoj"), QStringLiteral("KontoLoj")}};
    // The tables the batches' merged deletes read, each by its index once analysed: a new contractor's save
    // deletes his registration numbers and payer links before it writes them, and a table the server never
    // analysed was read whole for every batch's list of ids. Not the contractors' own: over a run of some
    // ten thousand records analysing their wide rows costs the server more than the batches' look-ups by
    // NIP it saves.
    TAnalizaPoPartiach FAnaliza{
        {QStringLiteral("NrRej"), QStringLiteral("NrRejKarta"), QStringLiteral("Zasob")}};
    // Whether the batch before loaded stored contractors: then this one's NIPs are read by index too.
    bool FZnaniWPoprzedniej = false;
    std::shared_ptr<TKartyPartii> FKartyPartii;
    // The batch's fields 43 as its read took them apart, by their text, for the records' own steps.
    struct TRozbioryKart;
    std::shared_ptr<const TRozbioryKart> FRozbioryKart;
    bool FBezPytaniaOPola = false;
    int FOstatniProcent = 0;
    bool FAktualizacja = true;
    bool FDodawanie = true;
    TWybor FBezNIP = TWybor::Pomin;
    TWybor FJestNIP = TWybor::Pomin;
    int FPoprawnoscNIP = 0;
    bool FSklep = false;
    // The user holds the right to natural persons' data (TDaneOsobFizycznych).
    // The database knows the supplier block (field 69): told by its settings once a run, not by two
    // readings of them a record.
    bool FBlokadyDostawcow = false;
    // Numbers of the own bank accounts that field 68 may name, as the own
    // account list shows them.
    QStringList FNaszeKonta;
    // Accounts whose parent card belongs to a contractor later in the file.
    std::vector<std::pair<int, QString>> FKontaMatki;

    // The lengths of the text fields' columns (the schema's), looked up at a field's first record of the run:
    // every record asks for the same ones. By the field's number.
    std::vector<std::optional<int>> FDlugosciKolumn;

    // Record state.
    QString FNazwa;
    QString FNIP;
    bool FNowy = true;
    int FZmiany = 0;
    // The six options of the packed text between fields 27 and 41.
    TUstawieniaRezerwy1 FOpcje;
    // Writes beside the contractor row, run in the record's transaction
    // after its save with the contractor's id.
    std::vector<std::function<void(int)>> FDoZapisu;
    // The record's field of cards adds or changes a card: the contractor's card columns follow its writes.
    bool FKartyZmienione = false;
    // A contractor the record adds gets its only account from the field, so the cards the field writes are
    // all its cards: the card columns follow from them without reading them back. Empty when not known.
    std::optional<std::vector<TDmQORListaKontLoj::TKartaKontrahenta>> FKartyKontrahenta;
    // The record's account waits for a parent made later (its id is known
    // only after the save for a new account).
    QString FKodKartyMatki;
    std::function<int()> FKontoCzekajace;
    // Field 43 leaves the contractor an account with cards.
    bool FStalyKlient = false;
};
