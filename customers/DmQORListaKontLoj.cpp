/*
 * Lists loyalty accounts, central ones or a shop's copies depending on SklepId, and keeps a
 * contractor's card columns in step with his accounts. The filters are turned into one select
 * whose rows carry the short data, while the full account record belongs to a row's element.
 * Methods that search the accounts do so by moving the list's position, and they leave it where
 * they stopped. A contractor's own list hangs on his record; ZapiszKonta stores its changed
 * accounts, and AktualizujKarteKontrahenta works out his card columns from the stored rows.
 */
#include "customers/DmQORListaKontLoj.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/ObiektKontrahenta.h"
#include "customers/DmQORKontoLoj.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlOdczytZawczasu.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "platform/qordb/QORPolaFiltrowane.h"
#include "platform/qordb/QORTransakcja.h"

#include <QDateTime>
#include <QVariant>

using namespace Qt::StringLiterals;

TDmQORListaKontLoj::TDmQORListaKontLoj(QObject* owner, bool bezBuforowania, TDmQORWDWykazy* wykazy)
    : TDmQORListaElementow(owner, wykazy, bezBuforowania)
{
    // Both selects answer to these names: the shop one gives SklepKontoId as KontoId and
    // SklepKontrId as KontrId, so the other methods read a row the same way whichever table it
    // came from.
    TMFields& pola = Query->GetFields();
    pola.Add(u"KontoId"_s, ftInteger);
    pola.Add(u"KontrId"_s, ftInteger);
    pola.Add(u"Kontrahent"_s, ftString);
    pola.Add(u"TypKonta"_s, ftInteger);
    pola.Add(u"Aktywne"_s, ftInteger);
    pola.Add(u"Nazwa"_s, ftString);
}

// The last argument for the id names the column that the condition is put on. In a shop copy the
// table's own KontoId is a different id, given by the select as CentrKontoId, so the filter has to
// go to SklepKontoId.
void TDmQORListaKontLoj::SpiszDostepnePola(int& rodzajFiltru, TQORPolaFiltrowane& tekstowe,
                                           TQORPolaFiltrowane& liczbowe)
{
    rodzajFiltru = 0;
    const auto tekst = [](const QString& id, const QString& domyslny) {
        return TMLgTools::GetString(u"QorWyDok_DQorLiKL"_s, id, domyslny);
    };
    tekstowe.Dodaj(u"Nazwa"_s, tekst(u"zDosAPolaTekDodajDostrue_00001"_s, u"Nazwa"_s), true);
    // One field name for both kinds of list, so a user's choice of filter fields holds for shop copies too.
    liczbowe.Dodaj(u"KontoId"_s, tekst(u"zDosAPolaLicDodajDostrue_00001"_s, u"Id konta"_s), true,
                   SklepId < 0 ? u"KontoId"_s : u"SklepKontoId"_s);
}

void TDmQORListaKontLoj::WczytajElement(TDmQORElement& element)
{
    // A row without an id has nothing stored behind it, so its element stays as it was created.
    if (CzyIdPuste())
        return;
    if (SklepId < 0)
        element.Wczytaj(PodajId());
    else
        element.WczytajKopieSklepu(SklepId, PodajId(), false);
}

// The names accepted here must match the order-by branches of UtworzZapytanie. There a name that
// is not recognised falls back to ascending id, so a field added only here would be accepted but
// not sorted by.
bool TDmQORListaKontLoj::CzyPoleSortowania(const QString& nazwa)
{
    const QString pole = nazwa.trimmed();
    for (const QString& dozwolone : {u"KontoId"_s, u"Nazwa"_s, u"TypKonta"_s})
        if (pole.compare(dozwolone, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Builds the text in the order select, where, further conditions, order by, and binds the
// parameters only after SetSQL. Column names in the conditions are those of the tables, not the
// aliases of the select.
void TDmQORListaKontLoj::UtworzZapytanie()
{
    const bool sklep = SklepId >= 0;
    const QString id = sklep ? u"SklepKontoId"_s : u"KontoId"_s;
    const QString nazwa = u"KH.Nazwa"_s;
    QString sql;
    // The contractor's name comes from a subselect limited to one row, so an account stays a
    // single row and is not lost when its contractor is absent.
    if (sklep)
        sql =
            u"select SklepKontoId as KontoId, SklepKontrId as KontrId, (select "_s + nazwa +
            u" from SklepKontr KH where KH.SklepId = K.SklepId and KH.SklepKontrId = K.SklepKontrId limit 1) "
            "as Kontrahent, TypKonta, Nazwa, Aktywne, KontoId as CentrKontoId\r\nfrom SklepKontoLoj K\r\n"_s;
    else
        sql = u"select KontoId, KontrId, (select "_s + nazwa +
              u" from Kontrahent KH where KH.KontrId = K.KontrId limit 1) as Kontrahent, TypKonta, Nazwa, "
              "Aktywne\r\nfrom KontoLoj K\r\n"_s;
    // Each branch writes a where, the last one by comparing the column with itself, because the
    // conditions added below begin with 'and'.
    if (FiltrAktywnosci == 0)
        sql += u"where Aktywne <> 0\r\n"_s;
    else if (FiltrAktywnosci == 1)
        sql += u"where Aktywne = 0\r\n"_s;
    else
        sql += u"where Aktywne = Aktywne\r\n"_s;
    TQORFiltrKontekstowy::DodajWarunkiSQL(FiltryKontekstowe, sql, false, *PolaTekstowe, *PolaLiczbowe);
    if (sklep)
        sql += u"and   SklepId = :SklepId\r\n"_s;
    if (FiltrujKontrahenta) {
        sql += sklep ? u"and   SklepKontrId = :KontrId\r\n"_s : u"and   KontrId = :KontrId\r\n"_s;
        // A negative id belongs to a contractor not saved yet, who has no stored accounts; the
        // query is still built in full, so the list has its fields and can take new rows.
        if (FiltrKontrId < 0)
            Query->SetOpenEmpty(true);
    }
    const QString kod = FiltrKoduKarty.trimmed();
    // Asked through exists and not through a join, so an account with several cards of this code
    // is still listed once.
    if (!kod.isEmpty())
        sql += sklep
                   ? u"and exists (select KartaId from SklepKartaLoj where SklepKontoId = K.SklepKontoId and "
                     "SklepId = K.SklepId and KodKarty = :KodKarty)\r\n"_s
                   : u"and exists (select KartaId from KartaLoj where KontoId = K.KontoId and KodKarty = "
                     ":KodKarty)\r\n"_s;
    const QString kierunek = Rosnaco ? u" asc"_s : u" desc"_s;
    const QString pole = PoleSortowania.trimmed();
    // The id closes the sort by type and by name, so accounts that are equal in those keep a fixed
    // order between reads.
    if (pole.compare(u"KontoId"_s, Qt::CaseInsensitive) == 0)
        sql += u"order by "_s + id + kierunek;
    else if (pole.compare(u"TypKonta"_s, Qt::CaseInsensitive) == 0)
        sql += u"order by TypKonta"_s + kierunek + u", Nazwa asc, "_s + id + u" asc"_s;
    else if (pole.compare(u"Nazwa"_s, Qt::CaseInsensitive) == 0)
        sql += u"order by Nazwa"_s + kierunek + u", "_s + id + u" asc"_s;
    else
        sql += u"order by "_s + id + u" asc"_s;
    Query->SetSQL(sql);
    // Each parameter is bound under the same test that put its marker into the text above.
    if (sklep)
        Query->ParamByName(u"SklepId"_s).SetAsInteger(SklepId);
    if (FiltrujKontrahenta)
        Query->ParamByName(u"KontrId"_s).SetAsInteger(FiltrKontrId);
    if (!kod.isEmpty())
        Query->ParamByName(u"KodKarty"_s).SetAsString(kod);
}

QString TDmQORListaKontLoj::PodajOpis()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString();
}

// Writes the edited account back to its row, where CzyJestAktywne, ZnajdzLubZalozKonto and the
// card code checks read the activity or type without going to the element. A negative contractor
// id is stored as null.
void TDmQORListaKontLoj::PrzepiszElement(TDmQORElement& element)
{
    auto& konto = static_cast<TDmQORKontoLoj&>(element);
    TMField& kontrId = Query->FieldByName(u"KontrId"_s);
    if (konto.PodajKontrId() < 0)
        kontrId.SetNull();
    else
        kontrId.SetAsInteger(konto.PodajKontrId());
    Query->FieldByName(u"TypKonta"_s).SetAsInteger(konto.PodajTypKonta());
    Query->FieldByName(u"Aktywne"_s).SetAsInteger(konto.CzyAktywne() ? 1 : 0);
}

TDmQORWDBase::TModul<TDmQORElement> TDmQORListaKontLoj::UtworzElement(TDmQORElement*)
{
    return Utworz<TDmQORKontoLoj>(nullptr, Wykazy);
}

void TDmQORListaKontLoj::UsunElement(int id)
{
    TDmQORKontoLoj::UsunKonto(Wykazy, id);
}

void TDmQORListaKontLoj::PrzywrocElement(int id)
{
    TDmQORKontoLoj::PrzywrocKonto(Wykazy, id);
}

// The cast holds because UtworzElement creates nothing but TDmQORKontoLoj. The account is that of
// the current position, so UstawPozycje comes first.
TDmQORKontoLoj& TDmQORListaKontLoj::PodajKonto()
{
    return static_cast<TDmQORKontoLoj&>(*PodajElement());
}

// Looks only at rows that already have an element: an account nobody opened cannot have been
// edited, and asking for its element would load it for nothing.
bool TDmQORListaKontLoj::CzySaZmiany()
{
    if (Query->GetActive() && Query->GetUpdatesPending())
        return true;
    for (int i = 0; i < PodajIlosc(); ++i) {
        UstawPozycje(i);
        if (CzyMaElement() && PodajElement()->CzyZmieniony())
            return true;
    }
    return false;
}

// The contractor's id is set just before the save, because accounts added to a new contractor were
// made before he had one. Rows without an element or without changes are passed over, so they
// cause no write.
void TDmQORListaKontLoj::ZapiszKonta(int kontrId)
{
    for (int i = 0; i < PodajIlosc(); ++i) {
        UstawPozycje(i);
        if (!CzyMaElement() || !PodajElement()->CzyZmieniony())
            continue;
        TDmQORKontoLoj& konto = PodajKonto();
        konto.UstawKontrId(kontrId);
        konto.Zapisz();
    }
}

// Answers from the rows alone, without loading any account, and leaves the list on the active
// account it found.
bool TDmQORListaKontLoj::CzyJestAktywne()
{
    for (int i = 0; i < PodajIlosc(); ++i) {
        UstawPozycje(i);
        if (Query->FieldByName(u"Aktywne"_s).GetAsInteger() != 0)
            return true;
    }
    return false;
}

// Unlike CzyJestAktywne, this needs the full accounts, since whether there is a current card is
// known only from their cards. Without a match `pozycja` gets -1.
bool TDmQORListaKontLoj::CzyJestAktywneBezKarty(int* pozycja)
{
    if (pozycja != nullptr)
        *pozycja = -1;
    for (int i = 0; i < PodajIlosc(); ++i) {
        UstawPozycje(i);
        TDmQORKontoLoj& konto = PodajKonto();
        if (konto.CzyAktywne() && konto.PodajBiezacaKarte().isEmpty()) {
            if (pozycja != nullptr)
                *pozycja = i;
            return true;
        }
    }
    return false;
}

// Compares the current cards of the active accounts with one another. `pozycja` gets the row of
// the chosen account, or -1 when no account is active.
QString TDmQORListaKontLoj::PodajBiezacaKarteKontrahenta(int* pozycja)
{
    int najlepsza = -1;
    QString kod;
    TDateTime koniecNajlepszej;
    int idNajlepszej = -1;
    for (int i = 0; i < PodajIlosc(); ++i) {
        UstawPozycje(i);
        TDmQORKontoLoj& konto = PodajKonto();
        if (!konto.CzyAktywne())
            continue;
        TDmQORKontoLoj::TBiezacaKarta karta;
        const QString kodKonta = konto.PodajBiezacaKarte(&karta);
        const bool bezKonca = TDmQORKontoLoj::CzyDataPusta(karta.Koniec);
        const bool najlepszaBezKonca = TDmQORKontoLoj::CzyDataPusta(koniecNajlepszej);
        bool lepsza;
        // An end that is not set ranks above any date, so it is tested before the dates are
        // compared. An end of 20 May replaces one of 10 May, an open-ended card replaces both, and
        // a dated one does not replace it afterwards. Equal ends go to the higher card id.
        if (najlepsza < 0)
            lepsza = true;
        else if (bezKonca)
            lepsza = !najlepszaBezKonca || idNajlepszej < karta.KartaId;
        else if (najlepszaBezKonca)
            lepsza = false;
        else if (koniecNajlepszej != karta.Koniec)
            lepsza = koniecNajlepszej < karta.Koniec;
        else
            lepsza = idNajlepszej < karta.KartaId;
        if (lepsza) {
            najlepsza = i;
            kod = kodKonta;
            koniecNajlepszej = karta.Koniec;
            idNajlepszej = karta.KartaId;
        }
    }
    if (pozycja != nullptr)
        *pozycja = najlepsza;
    return kod;
}

// Gives the position of the account for a card code: the one already holding it, else the
// preferred account, else a new one. The last two get a new card with the code; an account that
// already holds it is returned unchanged, whatever its type.
int TDmQORListaKontLoj::ZnajdzLubZalozKonto(int kontrId, int typKonta, int typKarty, const QString& kod,
                                            bool dowolnyTyp)
{
    int preferowane = -1;
    bool preferowaneTegoTypu = false;
    for (int i = 0; i < PodajIlosc(); ++i) {
        UstawPozycje(i);
        const bool tenTyp = Query->FieldByName(u"TypKonta"_s).GetAsInteger() == typKonta;
        // The first account of the wanted type is preferred; with `dowolnyTyp` the first account
        // of all serves until one of that type turns up. For type 1 among accounts of types 2, 1,
        // 1 the choice goes from row 0 to row 1 and stays there.
        if ((preferowane < 0 && (tenTyp || dowolnyTyp)) || (!preferowaneTegoTypu && tenTyp)) {
            preferowane = i;
            preferowaneTegoTypu = tenTyp;
        }
        if (PodajKonto().ZnajdzKarte(kod, -1) >= 0)
            return i;
    }
    if (preferowane < 0) {
        TModul<TDmQORKontoLoj> konto = Utworz<TDmQORKontoLoj>(nullptr, Wykazy);
        konto->UstawKontrId(kontrId);
        konto->UstawTypKonta(typKonta);
        konto->UstawNazwe(TMLgTools::GetString(u"QorWyDok_DQorLiKL"_s, u"MLiZalozKonKLNoCardNazwa"_s,
                                               u"Konto lojalnościowe"_s));
        // The new record passes to the list: release() gives up the local pointer and the row's
        // module takes over the ownership.
        preferowane = DodajWiersz(TModul<TDmQORElement>(konto.release()));
    }
    // The search has left the list on its last row, so the position is set again before the
    // account is used.
    UstawPozycje(preferowane);
    // A blank code adds no card, so a call without a code only finds or creates the account.
    if (!kod.trimmed().isEmpty()) {
        TDmQORKontoLoj& konto = PodajKonto();
        konto.UstawKodKarty(konto.DodajKarte(typKarty), kod);
    }
    return preferowane;
}

// Keeps the given code when one of the accounts holds it, otherwise replaces it with the
// contractor's current card. False means a blank code on entry or no code found; on success the
// list stands on the account of the resulting code.
bool TDmQORListaKontLoj::UstalKodKarty(QString& kod)
{
    kod = kod.trimmed();
    if (kod.isEmpty())
        return false;
    for (int i = 0; i < PodajIlosc(); ++i) {
        UstawPozycje(i);
        if (PodajKonto().ZnajdzKarte(kod, -1) >= 0)
            return true;
    }
    int pozycja = -1;
    kod = PodajBiezacaKarteKontrahenta(&pozycja).trimmed();
    if (pozycja >= 0 && pozycja < PodajIlosc())
        UstawPozycje(pozycja);
    return !kod.isEmpty();
}

namespace DmQORListaKontLoj_detail
{

// The active accounts' cards that give a contractor his card columns.
const QString KartyKontrahenta =
    u"select KontoLoj.KontoId, TypKonta,\r\n"
    " KartaId, TypKarty, KodKarty, WaznaDo, Uniewazniono\r\n"
    "from KontoLoj left outer join KartaLoj on (KartaLoj.KontoId = KontoLoj.KontoId)\r\n"
    "where KontrId = :KontrId\r\n"
    "and   Aktywne <> 0\r\n"
    "order by KartaId"_s;

} // namespace DmQORListaKontLoj_detail

// Reads the cards of many contractors at once, so that the single reads of
// AktualizujKarteKontrahenta can be answered from the buffer. Does nothing without ids or when no
// reading ahead is under way.
void TDmQORListaKontLoj::CzytajKartyKontrahentowZawczasu(TMSqlPolaczenie& polaczenie, const QVariantList& idy)
{
    using DmQORListaKontLoj_detail::KartyKontrahenta;
    if (idy.isEmpty() || polaczenie.PoczatekOdczytuZawczasu() == 0)
        return;
    // A write of an account or a card naming the row keeps the other contractors' answers.
    polaczenie.UstawKluczOdczytu(KartyKontrahenta, u"KontrId"_s, u"KontoId"_s,
                                 {u"KontoLoj"_s, u"KartaLoj"_s});
    // This select must keep the columns, conditions and order of KartyKontrahenta, as its rows
    // stand in for that query's answers. The contractor's id is added as the last column, which
    // leaves the positions of the other cells unchanged.
    static const TMSqlOdczytZawczasu odczyt{
        KartyKontrahenta,
        u"KontrId"_s,
        {},
        u"select KontoLoj.KontoId, TypKonta,\r\n"
        " KartaId, TypKarty, KodKarty, WaznaDo, Uniewazniono, KontoLoj.KontrId as Wartosc\r\n"
        "from KontoLoj left outer join KartaLoj on (KartaLoj.KontoId = KontoLoj.KontoId)\r\n"
        "where KontrId in (:Lista)\r\n"
        "and   Aktywne <> 0\r\n"
        "order by KartaId"_s};
    odczyt.Przeczytaj(polaczenie, idy);
}

void TDmQORListaKontLoj::AktualizujKarteKontrahenta(TDmQORWDWykazy* wykazy, int kontrId)
{
    if (kontrId < 0)
        return;
    TQORBazaDanych& baza = *wykazy->Baza;
    // The read of the cards and the write of the columns share one transaction, and both ways out
    // have to confirm it.
    TQORTransakcja transakcja(baza);
    // A contractor whose id this transaction took has no accounts but those it wrote for him: where it wrote
    // none, the read buffer tells so without asking the server (a read by his id alone is one it can answer),
    // and he has no cards.
    if (TMSqlPolaczenie& polaczenie = baza.GetPolaczenie();
        polaczenie.CzyIdWzieteWTransakcji(u"KontrId"_s, kontrId) &&
        polaczenie
            .PierwszyWiersz(u"select KontoId from KontoLoj where KontrId = :KontrId"_s,
                            {{u"KontrId"_s, qlonglong(kontrId)}})
            .isEmpty()) {
        // An empty set of cards is still written: it clears the code and the activity that the
        // contractor's row may hold.
        ZapiszKarteKontrahenta(baza, kontrId, {});
        transakcja.Zatwierdz();
        return;
    }
    // Each row off the cursor, its cells read as the columns' kinds read them (KontoId, TypKonta, KartaId,
    // TypKarty, KodKarty, WaznaDo, Uniewazniono): a save of a contractor with an account refreshes these
    // columns every time, and a record set made a row of fields for each card.
    static const QString NazwaId = u"KontrId"_s;
    // Bound as a query binds a whole number: the read buffer knows an answer by its values' types too.
    const QVariant id{qlonglong(kontrId)};
    TMSqlWskazaniaWgKolejnosci parametry;
    parametry.Dodaj(NazwaId, id);
    std::vector<TKartaKontrahenta> karty;
    // The text, the parameter name and the value's type have to be those of the reading ahead, or
    // its buffered answer would not be found.
    const auto kursor = baza.GetPolaczenie().Otworz(DmQORListaKontLoj_detail::KartyKontrahenta, parametry);
    // Cells are taken by position, so a change to the columns of KartyKontrahenta must be followed
    // here. Through the outer join an account without cards still gives a row; its code is null,
    // and KolumnyKarty passes over blank codes.
    for (QVariantList w; kursor->Nastepny(w);)
        if (w.size() >= 7)
            karty.push_back({TMField::NaTekst(w[4]), TMField::NaInt(w[3]),
                             TMField::NaDateTime(w[5]), TMField::NaDateTime(w[6]), !TMField::CzyNull(w[6])});
    ZapiszKarteKontrahenta(baza, kontrId, karty);
    transakcja.Zatwierdz();
}

// Chooses one card for the contractor's columns in a single pass. The cards are expected in the
// order of their ids, as the select gives them, because a later card wins over an earlier one with
// the same end.
TDmQORKontrahent::TKolumnyKarty TDmQORListaKontLoj::KolumnyKarty(const std::vector<TKartaKontrahenta>& karty)
{
    QString kod;
    TDateTime koniec;
    bool niezuniewazniona = false;
    int typ = 0;
    for (const TKartaKontrahenta& karta : karty) {
        const QString kodKarty = karta.Kod.trimmed();
        if (kodKarty.isEmpty())
            continue;
        const TDateTime e = TDmQORKontoLoj::PodajKoniecWaznosci(karta.Uniewazniono, karta.WaznaDo.Date());
        const bool u = !karta.Uniewazniona;
        // A card that was not cancelled takes over from a cancelled one whatever their ends, and
        // an open-ended card takes over from any. Among uncancelled cards ending on 10, 20 and 15
        // May, the second replaces the first and the third changes nothing.
        const bool lepsza = kod.isEmpty() || (!niezuniewazniona && u) || TDmQORKontoLoj::CzyDataPusta(e) ||
                            (!TDmQORKontoLoj::CzyDataPusta(koniec) && !(koniec > e));
        if (lepsza) {
            kod = kodKarty;
            koniec = e;
            niezuniewazniona = u;
            typ = karta.Typ;
        }
    }
    // A card without an end, and also a contractor without cards, gets a far-off day, so the
    // column holds a real date that the update can compare.
    if (TDmQORKontoLoj::CzyDataPusta(koniec))
        koniec = TDateTime::EncodeDate(2099, 12, 31);
    return {kod.left(20), niezuniewazniona ? 1 : 0, koniec.Date().ToQDateTime(), typ};
}

void TDmQORListaKontLoj::ZapiszKarteKontrahenta(TQORBazaDanych& baza, int kontrId,
                                                const std::vector<TKartaKontrahenta>& karty)
{
    // The test is a case and not a plain negation because of nulls: a null in a compared column
    // makes the condition unknown, which falls to else 1, and the row is updated. The end matches
    // by day: for 10 May a stored value from 10 May 00:00 up to, but not including, 11 May 00:00
    // counts as equal.
    const TDmQORKontrahent::TKolumnyKarty k = KolumnyKarty(karty);
    // Columns that already say so are left with their stamp: a save or an import that changed no card
    // changes no contractor. The statement itself tells (the end of validity by its day), so it waits for no
    // read and goes with the writes queued around it.
    baza.ExecSQLWKolejce(
        u"update Kontrahent set KodKarty = :KodKarty, KartaAktywna = :Aktywna, TermWaznKarty = :Term,"
        " PoziomRabatu = :Poziom, Zmiana = getdate()\r\nwhere KontrId = :KontrId\r\n"
        "and   case when coalesce(trim(KodKarty), '') = :KodKarty and KartaAktywna = :Aktywna"
        " and TermWaznKarty >= :Term and TermWaznKarty < :PoTerminie and PoziomRabatu = :Poziom"
        " then 0 else 1 end = 1"_s,
        // In the order the text first names them, so that each is bound at its marker's place.
        {{u"KodKarty"_s, k.Kod},
         {u"Aktywna"_s, k.Aktywna},
         {u"Term"_s, k.Termin},
         {u"Poziom"_s, k.Poziom},
         {u"KontrId"_s, kontrId},
         {u"PoTerminie"_s, k.Termin.addDays(1)}});
}

// --- the contractor's own list ---

namespace DmQORListaKontLoj_detail
{

// Saved by the loyalty service at its place in the contractor's save (after the contractor's other rows,
// before its card columns), so its own save step has nothing to do.
class TKontaKontrahenta : public TObiektKontrahenta
{
public:
    explicit TKontaKontrahenta(TDmQORWDBase::TModul<TDmQORListaKontLoj> lista) : Lista(std::move(lista)) {}
    // Lets an edit of an account or card count as a change of the contractor, even when his own
    // fields are untouched.
    bool CzySaZmiany() override { return Lista->CzySaZmiany(); }
    void Zapisz(TDmQORKontrahent&, int) override {}
    const TDmQORWDBase::TModul<TDmQORListaKontLoj> Lista;
};

} // namespace DmQORListaKontLoj_detail

// The list is kept with the contractor's record under the type TKonta, so callers share one set of
// accounts with their unsaved edits. The key, the factory and the cast must name the same type, as
// static_cast does not check it.
TDmQORListaKontLoj& PodajListeKontLoj(TDmQORKontrahent& kontrahent)
{
    using TKonta = DmQORListaKontLoj_detail::TKontaKontrahenta;
    auto& obiekt = static_cast<TKonta&>(kontrahent.PodajObiekt(typeid(TKonta), [&kontrahent] {
        auto lista = TDmQORWDBase::Utworz<TDmQORListaKontLoj>(nullptr, false, kontrahent.PodajWykazy());
        // Takes active and inactive accounts alike, so callers that want only active ones test
        // Aktywne themselves.
        lista->FiltrAktywnosci = 2;
        lista->FiltrujKontrahenta = true;
        if (kontrahent.CzyKopiaSklepu()) {
            // A shop copy is known by the shop's own contractor id; setting SklepId turns the
            // select to the shop tables.
            lista->FiltrKontrId = kontrahent.IdKopii;
            lista->SklepId = kontrahent.IdSklepu;
        } else {
            // A new contractor gets -1, for which UtworzZapytanie asks for an empty result.
            lista->FiltrKontrId = kontrahent.CzyNowy() ? -1 : kontrahent.PodajId();
        }
        // Comes after the filters, since the select is built from their values.
        lista->Wczytaj();
        return std::make_unique<TKonta>(std::move(lista));
    }));
    return *obiekt.Lista;
}

// Gives the list only if the contractor already has one, and null otherwise. Unlike
// PodajListeKontLoj it creates and reads nothing, so it suits a caller that needs the accounts
// only if they were opened.
TDmQORListaKontLoj* ZnajdzListeKontLoj(const TDmQORKontrahent& kontrahent)
{
    using TKonta = DmQORListaKontLoj_detail::TKontaKontrahenta;
    auto* obiekt = static_cast<TKonta*>(kontrahent.ZnajdzObiekt(typeid(TKonta)));
    return obiekt != nullptr ? obiekt->Lista.get() : nullptr;
}
