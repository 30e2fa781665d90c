// Loading a contractor: its statements, the hooks around opening and closing, its descriptions, person types
// and parameter values.
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontBankowychKontr.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/QORKontrahenciPlatnika.h"
#include "contractors/UslugiKontrahenta.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlBuforOdczytow.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ZmianyZbioru.h"
#include "platform/qordb/QORBazaDanych.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace DmQORKontrahent_Wczytanie_detail
{

// The parameter of a text that names only it, found at its place (by its exact name) before the search by
// name in any letter case: a load sets the row's and the descriptions' one every time.
TMParam& JedynyParametr(TKMQuery& q, const QString& nazwa)
{
    if (q.GetParamCount() == 1 && q.GetParam(0).GetName() == nazwa)
        return q.GetParam(0);
    return q.ParamByName(nazwa);
}

} // namespace DmQORKontrahent_Wczytanie_detail

using namespace DmQORKontrahent_Wczytanie_detail;

// Readies the query for a contractor's row. FKluczeOdczytu remembers the connection whose read
// keys were set, so moving to another connection sets them again.
void TDmQORKontrahent::PrzygotujZapytanie(int id)
{
    // Once for the connection: the connection keeps them, and asking it again hashes every text each load.
    TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
    if (FKluczeOdczytu != &polaczenie) {
        UstawKluczeOdczytu(polaczenie);
        FKluczeOdczytu = &polaczenie;
    }
    Query->SetSQL(TekstWiersza());
    JedynyParametr(*Query, u"KontrId"_s).SetAsInteger(id);
}

// Reads a shop's copy of a contractor by the pair IdSklepu and IdKopii. Five values that the copy
// keeps as descriptions are brought in as columns, so the row can be read like a contractor's own;
// a missing description gives null. Each inner select may find at most one text, or the whole
// statement fails.
void TDmQORKontrahent::PrzygotujZapytanieKopiiSklepu()
{
    Query->SetSQL(u"select SK.*,\r\n"
                  " (select SKO.Tekst from SklepKontrOpis SKO\r\n"
                  "  where SKO.SklepId = SK.SklepId and SKO.SklepKontrId = SK.SklepKontrId and SKO.Znaczenie = 140)"
                  " as Pracownik,\r\n"
                  " (select SKO.Tekst from SklepKontrOpis SKO\r\n"
                  "  where SKO.SklepId = SK.SklepId and SKO.SklepKontrId = SK.SklepKontrId and SKO.Znaczenie = 145)"
                  " as PodmiotPowiazany,\r\n"
                  " (select SKO.Tekst from SklepKontrOpis SKO\r\n"
                  "  where SKO.SklepId = SK.SklepId and SKO.SklepKontrId = SK.SklepKontrId and SKO.Znaczenie = 146)"
                  " as RodzajPodmiotu,\r\n"
                  " (select SKO.Tekst from SklepKontrOpis SKO\r\n"
                  "  where SKO.SklepId = SK.SklepId and SKO.SklepKontrId = SK.SklepKontrId and SKO.Znaczenie = 141)"
                  " as TypDokOdbiorcy,\r\n"
                  " (select SKO.Tekst from SklepKontrOpis SKO\r\n"
                  "  where SKO.SklepId = SK.SklepId and SKO.SklepKontrId = SK.SklepKontrId and SKO.Znaczenie = 151)"
                  " as NrKlenvar\r\n"
                  " from SklepKontr SK\r\n"
                  " where SK.SklepId = :Sklep and SK.SklepKontrId = :Kopia"_s);
    Query->ParamByName(u"Sklep"_s).SetAsInteger(IdSklepu);
    Query->ParamByName(u"Kopia"_s).SetAsInteger(IdKopii);
}

// Drops what belonged to the record before, then fills the defaults for a new contractor or notes
// whose contact persons to read later.
void TDmQORKontrahent::PoOtwarciu(bool nowy, int id)
{
    ZwolnijWartosciParametrow();
    OsobyKontaktowe.clear();
    OsobyKontaktoweWczytane.clear();
    FOsobyDoWczytania = -1;
    ZamknijOpisy();
    // The default row is built once and then copied. It is used only while the number of columns
    // matches, since the values are put back by position and a different row would receive them in
    // the wrong columns.
    if (nowy && !FWierszNowego.isEmpty() && FWierszNowego.size() == Query->GetWartosciWiersza().size()) {
        Query->SetWartosciWiersza(FWierszNowego);
    } else if (nowy) {
        UstawAkwId(-1);
        for (TKolumna k : {kNazwa, kSkrot, kUlica, kKod, kMiasto, kTelefon, kFax, kEMail, kBank, kKonto, kNIP,
                           kNaPrzelewie1, kNaPrzelewie2})
            UstawTekst(k, QString());
        UstawStaly(1);
        UstawProducent(false);
        UstawDostawca(false);
        UstawRabatDost(Currency());
        UstawFormaPlatDost(0);
        UstawTermPlatDost(0);
        UstawCzasRealZam(1);
        UstawKwotyZakupu(2);
        UstawCenyZakupu(2);
        UstawOdbiorca(false);
        UstawRabatOdb(Currency());
        UstawFormaPlatOdb(0);
        UstawTermPlatOdb(0);
        UstawMaxKredyt(Currency());
        UstawMaxPoTermPlat(-1);
        UstawKontrKrajId(-1);
        UstawPracownik(false);
        UstawPodmiotPowiazany(false);
        UstawRodzajPodmiotu(0);
        UstawPowiazanyUzId(-1);
        UstawNrAnalityki(QString());
        UstawKodKontr(QString());
        UstawZakPracChron(false);
        UstawAktywny(true);
        UstawSklep(false);
        Pole(kRezerwa2).SetAsString(QString());
        UstawTypDokOdbiorcy(0);
        // Taken after all defaults are set. A default added below this line would be missing from
        // every new contractor but the first.
        FWierszNowego = Query->GetWartosciWiersza();
    } else {
        // Read at their first use (WczytajOsobyKontaktowe).
        FOsobyDoWczytania = id;
    }
    ZmianaLicznikaArtykulow = false;
}

// Turns a row read from a shop's copy into a contractor of this database, optionally as a new one.
void TDmQORKontrahent::PoWczytaniuKopiiSklepu(bool jakoNowy)
{
    Pole(kSklepId).SetNull();
    // The copy names its country by code, while the record holds an id, so the code is looked up.
    // A missing or null code leaves the country id as it was.
    const TMField* kodKraju = Query->FindField(u"KodKraju"_s);
    if (kodKraju != nullptr && !kodKraju->GetIsNull()) {
        QString nazwa;
        UstawKontrKrajId(TUslugiKontrahenta::Biezace().BankiKrajeIWaluty->ZnajdzKrajWgKodu(
            Wykazy, kodKraju->GetAsString().trimmed(), nazwa));
    }
    if (jakoNowy) {
        // Read while the shop's ids are still known, so that the save inserts the shop's rows as its own.
        OtworzOpisy();
        // Forced, because sets kept from an earlier read would otherwise be taken for this copy's
        // types.
        WczytajTypyOsob(true);
    }
}

// Clears everything cached for the record so that nothing of it shows in the next one. Objects
// with lazy loading are released and read again when asked for; NumeryRej is kept and only
// emptied. The base class closes last.
void TDmQORKontrahent::PrzedZamknieciem()
{
    ZapomnijPrzyZapisie = false;
    ZmianaLicznikaArtykulow = false;
    TypyOsob.reset();
    TypyOsobWczytane.reset();
    KontrahenciPlatnikaRodzaj2.reset();
    KontrahenciPlatnikaRodzaj1.reset();
    if (NumeryRej)
        NumeryRej->Wyczysc();
    ZwolnijWartosciParametrow();
    // Discounts, loyalty accounts and bank accounts belong to the record read before, also when a shop's copy
    // follows it (which runs no PoOtwarciu): they are read again on first use.
    FObiekty.reset();
    FKontaBankowe.reset();
    OsobyKontaktowe.clear();
    OsobyKontaktoweWczytane.clear();
    FOsobyDoWczytania = -1;
    ZamknijOpisy();
    TDmQORElement::PrzedZamknieciem();
}

// --- descriptions ---

void TDmQORKontrahent::ZamknijOpisy()
{
    FOpisyWczytaneWPamieci = false;
    // Resets only the index entries in use, which is cheaper than refilling the table for each
    // record. It must run before FOpisy is cleared, as the rows are what tells which entries to
    // reset.
    for (const TWierszOpisu& w : FOpisy)
        if (w.Kod >= 0 && w.Kod <= MaksZnaczenie)
            FWierszWgKodu[size_t(w.Kod)] = -1;
    FOpisy.clear();
    FUsunieteOpisy = 0;
    FOpisyOtwarte = false;
}

// Reads the descriptions once per record into FOpisy, with FWierszWgKodu as an index from code to
// row number, -1 meaning no row. Every change to FOpisy has to keep that index right, because
// lookups for codes 0 to MaksZnaczenie trust it without searching.
void TDmQORKontrahent::OtworzOpisy()
{
    if (FOpisyOtwarte)
        return;
    ZamknijOpisy();
    FOpisyWczytane.reset();
    // Allocated on first use and then kept between records; ZamknijOpisy brings its entries back
    // to -1.
    if (FWierszWgKodu.empty())
        FWierszWgKodu.assign(size_t(MaksZnaczenie) + 1, -1);
    // A new contractor has nothing to read, so the list opens empty and FOpisyWczytane stays null.
    // A shop's copy is read even when it is to become a new contractor.
    if (CzyNowy() && !CzyKopiaSklepu()) {
        FOpisyOtwarte = true;
        return;
    }
    static const QString NazwaId = u"KontrId"_s;
    static const QString NazwaSklepu = u"Sklep"_s;
    static const QString NazwaKopii = u"Kopia"_s;
    // Bound as a query's parameters bind them: the read buffer knows an answer by its values' types too.
    const QVariant id{qlonglong(CzyKopiaSklepu() ? IdKopii : PodajId())};
    const QVariant sklep{qlonglong(IdSklepu)};
    TMSqlWskazaniaWgKolejnosci parametry;
    if (CzyKopiaSklepu()) {
        // Added in the order in which the SQL text names them: the shop, then the copy.
        parametry.Dodaj(NazwaSklepu, sklep);
        parametry.Dodaj(NazwaKopii, id);
    } else {
        parametry.Dodaj(NazwaId, id);
    }
    try {
        const auto kursor = PodajBazeDanych()->GetPolaczenie().Otworz(
            CzyKopiaSklepu() ? u"select Znaczenie, Tekst from SklepKontrOpis\r\n"
                               "where SklepId = :Sklep\r\n"
                               "and   SklepKontrId = :Kopia\r\n"
                               "and   Znaczenie <= 9999"_s
                             : TekstOpisow(),
            parametry);
        // Each row's code and text taken off the cursor's cells as they are: an integer and a text.
        QVariantList wiersz;
        while (kursor->Nastepny(wiersz)) {
            const int kod = int(TMSqlBuforOdczytow::Calkowita(wiersz.at(0)));
            const QVariant& tekst = wiersz.at(1);
            const bool wIndeksie = kod >= 0 && kod <= MaksZnaczenie;
            // The first row of a code wins and later ones are skipped. Codes outside the index
            // have no entry there, so the rows themselves are searched for them.
            if (wIndeksie ? FWierszWgKodu[size_t(kod)] >= 0
                          : std::any_of(FOpisy.cbegin(), FOpisy.cend(), [kod](const auto& w) { return w.Kod == kod; }))
                continue;
            // The two flags say that the row exists in the database and has not been changed
            // since.
            FOpisy.push_back({kod,
                              tekst.typeId() == QMetaType::QString
                                  ? *static_cast<const QString*>(tekst.constData())
                                  : tekst.toString(),
                              true, false});
            if (wIndeksie)
                FWierszWgKodu[size_t(kod)] = int(FOpisy.size()) - 1;
        }
    } catch (...) {
        // No half-read rows are left behind a failed read.
        ZamknijOpisy();
        // FOpisyOtwarte is still false here, so the next use tries the read again.
        throw;
    }
    FOpisyOtwarte = true;
    // A copy's texts come from the shop's table, so they are not kept as what this contractor had
    // stored.
    if (CzyKopiaSklepu())
        return;
    // As stored, blanks included: a text the save would store otherwise counts as changed.
    auto wczytane = std::make_shared<TOpisyWgKodu>();
    wczytane->reserve(FOpisy.size());
    // Code 10 is a column of the record and is saved with it, so it stays out of the list of
    // stored descriptions.
    for (const TWierszOpisu& w : FOpisy)
        if (w.Kod <= MaksZnaczenie && w.Kod != 10)
            wczytane->emplace_back(w.Kod, w.Tekst);
    UporzadkujWgKodu(*wczytane);
    FOpisyWczytane = std::move(wczytane);
}

// Puts the pairs in rising order of code with one pair per code. Codes 12, 113, 130 pass the first
// check and are left alone; 113, 12, 12 are sorted and one 12 is dropped. The stable sort makes
// the pair that came first the one that is kept.
void TDmQORKontrahent::UporzadkujWgKodu(TOpisyWgKodu& opisy)
{
    const auto nieRosnace = [](const auto& a, const auto& b) { return a.first >= b.first; };
    if (std::adjacent_find(opisy.cbegin(), opisy.cend(), nieRosnace) == opisy.cend())
        return;
    std::stable_sort(opisy.begin(), opisy.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto tenSam = [](const auto& a, const auto& b) { return a.first == b.first; };
    opisy.erase(std::unique(opisy.begin(), opisy.end(), tenSam), opisy.end());
}

// Gives the descriptions as they are held now, trimmed and without the empty ones, in the same
// form and order as FOpisyWczytane so the two can be compared.
TDmQORKontrahent::TOpisyWgKodu TDmQORKontrahent::OpisyWPamieci() const
{
    TOpisyWgKodu opisy;
    opisy.reserve(FOpisy.size());
    for (const TWierszOpisu& w : FOpisy) {
        QString tekst = w.Tekst.trimmed();
        if (w.Kod <= MaksZnaczenie && w.Kod != 10 && !tekst.isEmpty())
            opisy.emplace_back(w.Kod, std::move(tekst));
    }
    UporzadkujWgKodu(opisy);
    return opisy;
}

// Removed rows leave no trace in FOpisy, so they are counted apart. Changing a text and then
// setting it back still counts as a change, as the row's flag is not lowered.
bool TDmQORKontrahent::CzyOpisyZmienione() const
{
    return FOpisyOtwarte && (FUsunieteOpisy > 0 || std::any_of(FOpisy.cbegin(), FOpisy.cend(), [](const auto& w) {
                                 return w.Zmieniony;
                             }));
}

// Opens the descriptions on first use. The row number holds only until the next change, since
// removing a description moves the rows after it.
int TDmQORKontrahent::WierszOpisu(int kod)
{
    if (!FOpisyOtwarte)
        OtworzOpisy();
    if (kod >= 0 && kod <= MaksZnaczenie)
        return FWierszWgKodu[size_t(kod)];
    const auto it = std::find_if(FOpisy.cbegin(), FOpisy.cend(), [kod](const auto& w) { return w.Kod == kod; });
    return it != FOpisy.cend() ? int(it - FOpisy.cbegin()) : -1;
}

// Gives a trimmed copy, and an empty text for a missing description as well as for a code above
// MaksZnaczenie.
QString TDmQORKontrahent::PodajOpis(int kod)
{
    if (kod > MaksZnaczenie)
        return QString();
    const int wiersz = WierszOpisu(kod);
    return wiersz < 0 ? QString() : FOpisy[size_t(wiersz)].Tekst.trimmed();
}

// A view into the row, untrimmed and without a copy. It must not be kept past a call that changes
// or closes the descriptions.
QStringView TDmQORKontrahent::OpisWMiejscu(int kod)
{
    const int wiersz = kod > MaksZnaczenie ? -1 : WierszOpisu(kod);
    return wiersz < 0 ? QStringView() : QStringView(FOpisy[size_t(wiersz)].Tekst);
}

// Reads the number without copying the text: " 7 " gives 7, while a missing, blank or non-numeric
// text gives brak.
int TDmQORKontrahent::OpisJakoLiczba(int kod, int brak)
{
    QStringView tekst = OpisWMiejscu(kod);
    if (tekst.isEmpty())
        return brak;
    tekst = tekst.trimmed();
    bool ok = false;
    const int v = tekst.toInt(&ok);
    return ok ? v : brak;
}

void TDmQORKontrahent::UstawOpisJakoLiczbe(int kod, int v)
{
    // A description that holds the very digits already is left as it is, as the set itself would leave it;
    // a one-digit value (the kinds and statuses are) is told so without making its text.
    if (v >= 0 && v <= 9) {
        const QStringView zapisany = OpisWMiejscu(kod);
        if (zapisany.size() == 1 && zapisany.front() == QChar(u'0' + v))
            return;
    }
    UstawOpis(kod, QString::number(v));
}

void TDmQORKontrahent::UstawOpis(int kod, const QString& tekst)
{
    if (kod > MaksZnaczenie || kod == 10)
        return;
    ZamienOpis(kod, tekst);
}

void TDmQORKontrahent::UstawOpisZlozony(int kod, const QString& tekst, const QString& pusty)
{
    // A composed text without values can still hold separators, such as ";;;;", and would
    // otherwise create a description that says nothing. An existing description is overwritten
    // with it, so that its old values go.
    if (tekst == pusty && PodajOpis(kod).isEmpty())
        return;
    UstawOpis(kod, tekst);
}

// After a save the comparison list is not rebuilt at once: the flag says that memory still equals
// what was stored, and the list is made from it when first needed.
const std::shared_ptr<const TDmQORKontrahent::TOpisyWgKodu>& TDmQORKontrahent::OpisyWczytane()
{
    if (FOpisyWczytaneWPamieci) {
        FOpisyWczytane = std::make_shared<const TOpisyWgKodu>(OpisyWPamieci());
        FOpisyWczytaneWPamieci = false;
    }
    return FOpisyWczytane;
}

// Sets, adds or removes one description and keeps rows, index and flags in step. An empty text
// removes the row. True means that the trimmed text differs from the one held before.
bool TDmQORKontrahent::ZamienOpis(int kod, const QString& tekst)
{
    if (kod > MaksZnaczenie)
        return false;
    // What the last save stored, before the descriptions held change.
    if (FOpisyWczytaneWPamieci)
        OpisyWczytane();
    // Trimmed and held to its length, the text reads back as it is set. Most texts an import gives are empty:
    // nothing to trim.
    QString t = tekst.isEmpty() ? QString() : tekst.trimmed();
    // The cut can fall just after a blank, hence the second trim.
    if (t.size() > MaksDlugoscOpisu)
        t = t.left(MaksDlugoscOpisu).trimmed();
    if (const int wiersz = WierszOpisu(kod); wiersz >= 0) {
        // Code 10 is the record's own column, never set from here.
        if (kod == 10)
            return false;
        TWierszOpisu& w = FOpisy[size_t(wiersz)];
        // Blanks at the ends do not count as a difference for the caller. Setting "abc" over a
        // stored "abc " gives false, yet the row is rewritten below and marked as changed, so the
        // stored blanks go with the next save.
        const bool inny = QStringView(w.Tekst).trimmed() != t;
        if (t.isEmpty()) {
            // Only a row known to the database needs deleting there; one added and removed since
            // the read leaves nothing to save.
            if (w.Zapisany)
                ++FUsunieteOpisy;
            // Three things must stay together here: the row goes, its index entry becomes -1, and
            // the later rows are numbered anew. With codes 12, 113 and 130 in rows 0 to 2,
            // removing 12 puts 113 at 0 and 130 at 1; without the loop a lookup of 130 would read
            // past the end.
            FOpisy.erase(FOpisy.begin() + wiersz);
            if (kod >= 0)
                FWierszWgKodu[size_t(kod)] = -1;
            // The rows below it moved up by one.
            for (size_t i = size_t(wiersz); i < FOpisy.size(); ++i)
                if (FOpisy[i].Kod >= 0 && FOpisy[i].Kod <= MaksZnaczenie)
                    FWierszWgKodu[size_t(FOpisy[i].Kod)] = int(i);
        } else if (w.Tekst != t) {
            w.Tekst = std::move(t);
            w.Zmieniony = true;
        }
        return inny;
    }
    // Removing a description that does not exist is no change.
    if (t.isEmpty() || kod == 10)
        return false;
    FOpisy.push_back({kod, std::move(t), false, true});
    // The upper limit was checked on entry, so only negative codes have to be kept out of the
    // index.
    if (kod >= 0)
        FWierszWgKodu[size_t(kod)] = int(FOpisy.size()) - 1;
    return true;
}

// --- person types ---

int PobierzTypyOsobKontrahenta(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& typy, int kontrId, int sklepId)
{
    // The set is emptied first, so a negative id gives an empty set and 0, not the previous
    // contractor's types.
    typy.Clear();
    if (kontrId < 0)
        return 0;
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    // A negative shop id asks for a head-office contractor. Otherwise kontrId is the id of the
    // copy within that shop, and the parameter KontrId is set for both texts below.
    if (sklepId < 0) {
        q.SetSQL(TDmQORKontrahent::TekstTypowOsob());
    } else {
        // A copy's types as head-office types; a shop's own type without a head-office counterpart is left out.
        q.SetSQL(u"select STO.TypOsId from SklepTypOs STO, SklepKthTypOs SKTO\r\n"
                 "where STO.SklepId = SKTO.SklepId and STO.SklepTypOsId = SKTO.SklepTypOsId\r\n"
                 "and   SKTO.SklepId = :SklepId\r\n"
                 "and   SKTO.SklepKontrId = :KontrId\r\n"
                 "and   STO.TypOsId is not null\r\n"_s);
        q.ParamByName(u"SklepId"_s).SetAsInteger(sklepId);
    }
    q.ParamByName(u"KontrId"_s).SetAsInteger(kontrId);
    q.Open();
    for (q.First(); !q.GetEof(); q.Next())
        typy.Add(q.FieldByName(u"TypOsId"_s).GetAsInteger());
    return typy.GetCount();
}

// Fills the set that is edited and a second one that remembers what was read. Without force it
// returns when both exist; forcing discards edits not yet saved. For a new contractor that is no
// shop's copy both sets end up empty.
void TDmQORKontrahent::WczytajTypyOsob(bool wymus)
{
    if (TypyOsob && TypyOsobWczytane && !wymus)
        return;
    if (!TypyOsob)
        TypyOsob = std::make_unique<TMacSetOfIntegers>();
    if (!TypyOsobWczytane)
        TypyOsobWczytane = std::make_unique<TMacSetOfIntegers>();
    TypyOsob->Clear();
    TypyOsobWczytane->Clear();
    if (CzyKopiaSklepu())
        PobierzTypyOsobKontrahenta(Wykazy, *TypyOsob, IdKopii, IdSklepu);
    else if (!CzyNowy())
        PobierzTypyOsobKontrahenta(Wykazy, *TypyOsob, PodajId(), -1);
    *TypyOsobWczytane = *TypyOsob;
}

int TDmQORKontrahent::PodajLiczbeTypowOsob()
{
    WczytajTypyOsob(false);
    return TypyOsob->GetCount();
}

// An index outside the set gives -1, so it can be asked without checking the count first.
int TDmQORKontrahent::PodajTypOsoby(int indeks)
{
    WczytajTypyOsob(false);
    return indeks >= 0 && indeks < TypyOsob->GetCount() ? TypyOsob->GetValues(indeks) : -1;
}

void TDmQORKontrahent::KopiujTypyOsob(TMacSetOfIntegers& typy)
{
    WczytajTypyOsob(false);
    typy = *TypyOsob;
}

// The read comes first because it creates the set and records what is stored; after that only
// TypyOsob changes, and TypyOsobWczytane keeps the types as read.
void TDmQORKontrahent::DodajTypOsoby(int typOsId)
{
    WczytajTypyOsob(false);
    TypyOsob->Add(typOsId);
}

void TDmQORKontrahent::UsunTypOsoby(int typOsId)
{
    WczytajTypyOsob(false);
    TypyOsob->Remove(typOsId);
}

// Empties the record's set only; the types read stay known in TypyOsobWczytane.
void TDmQORKontrahent::UsunTypyOsob()
{
    WczytajTypyOsob(false);
    TypyOsob->Clear();
}

// --- parameter values ---

TMacSetOfIntegers& TDmQORKontrahent::PodajWartosciParametrow(int klucz)
{
    // Each key is read on its first use. The caller gets the record's own set, so changes made
    // through the reference are what the save writes; the reference ends with
    // ZwolnijWartosciParametrow.
    if (!WartosciParametrow || !WartosciParametrow->contains(klucz))
        WczytajWartosciParametrow(klucz);
    return *WartosciParametrow->at(klucz);
}

// The key selects parameters by KthParam.Wymagany. Reading a key again replaces its set and loses
// unsaved changes.
void TDmQORKontrahent::WczytajWartosciParametrow(int klucz)
{
    if (!WartosciParametrow)
        WartosciParametrow = std::make_unique<std::map<int, std::unique_ptr<TMacSetOfIntegers>>>();
    auto& zbior = (*WartosciParametrow)[klucz];
    if (!zbior)
        zbior = std::make_unique<TMacSetOfIntegers>();
    zbior->Clear();
    // No copy of read values is kept in this case, and the save then treats every value in the set
    // as added.
    if (CzyNowy() || CzyKopiaSklepu())
        return;
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"select W.KPWId from KthWartosc W, KthParWartosc PW, KthParam P \r\n"
             " where W.KPWId = PW.KPWId and P.KthParId = PW.KthParId and KontrId = :KontrId\r\n"
             " and P.Wymagany = :Klucz\r\n"_s);
    q.ParamByName(u"KontrId"_s).SetAsInteger(PodajId());
    q.ParamByName(u"Klucz"_s).SetAsInteger(klucz);
    q.Open();
    for (q.First(); !q.GetEof(); q.Next())
        zbior->Add(q.FieldByName(u"KPWId"_s).GetAsInteger());
    // The values as read, against which ZapiszWartosciParametrow finds what was added and removed.
    WartosciParametrowWczytane[klucz] = *zbior;
}

void TDmQORKontrahent::ZwolnijWartosciParametrow()
{
    // Both maps go together: read values left from one contractor would make the next one's save
    // delete the wrong rows.
    WartosciParametrow.reset();
    WartosciParametrowWczytane.clear();
}

// Saves the parameter values of both groups for contractor id. With bezUsuwania nothing is deleted
// and every value held is treated as added.
void TDmQORKontrahent::ZapiszWartosciParametrow(int id, bool bezUsuwania)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    // The position in the array is also the group's key and its Wymagany value: 0 applies to
    // shops, 1 to contractors with an active loyalty account.
    const bool grupa[2] = {CzySklep(), TUslugiKontrahenta::Biezace().KontaLojalnosciowe->CzyJestAktywneKontoLoj(*this)};
    // Allowed values of the applying groups: value id -> parameter id.
    std::map<int, int> parametrWartosci;
    if (grupa[0] || grupa[1]) {
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetSQL(u"select KPWId, KthParId from KthParWartosc\r\n"
                 "where exists (select KthParId from KthParam\r\n"
                 "              where KthParId = KthParWartosc.KthParId\r\n"
                 "              and   (Wymagany = :Grupa0 or Wymagany = :Grupa1))\r\n"_s);
        // A group that does not apply is asked for as -1, so its values stay out of the allowed
        // ones.
        q.ParamByName(u"Grupa0"_s).SetAsInteger(grupa[0] ? 0 : -1);
        q.ParamByName(u"Grupa1"_s).SetAsInteger(grupa[1] ? 1 : -1);
        q.Open();
        for (q.First(); !q.GetEof(); q.Next())
            parametrWartosci.emplace(q.FieldByName(u"KPWId"_s).GetAsInteger(),
                                     q.FieldByName(u"KthParId"_s).GetAsInteger());
    }
    // Parameters already given a value in this save, shared by both groups.
    TMacSetOfIntegers zapisaneParametry;
    for (int klucz = 0; klucz < 2; ++klucz) {
        const TMacSetOfIntegers* zbior = nullptr;
        if (WartosciParametrow && WartosciParametrow->contains(klucz))
            zbior = WartosciParametrow->at(klucz).get();
        // A group that no longer applies loses its values.
        if (!grupa[klucz]) {
            if (!bezUsuwania)
                baza.ExecSQL(u"delete from KthWartosc where KontrId = :KontrId\r\n"
                             " and KPWId in (select PW.KPWId from KthParWartosc PW, KthParam P"
                             " where P.KthParId = PW.KthParId and P.Wymagany = :Klucz)\r\n"_s,
                             {{u"KontrId"_s, id}, {u"Klucz"_s, klucz}});
            continue;
        }
        // A group whose values were never read in this record was not edited, so its rows stay
        // untouched.
        if (zbior == nullptr)
            continue;
        // Only the values the record changed against those it read: a parameter another program set since
        // then and the record left alone stays as it is.
        static const TMacSetOfIntegers brak;
        const auto wczytane = WartosciParametrowWczytane.find(klucz);
        // With values 4 and 7 read and 4 and 9 now held, 7 is deleted, 9 is added and 4 is not
        // written. An empty set stands in for the read one when nothing was read or nothing may be
        // deleted, which makes every value an added one.
        const TZmianyZbioru zmiany(bezUsuwania || wczytane == WartosciParametrowWczytane.end() ? brak
                                                                                                : wczytane->second,
                                   *zbior);
        for (int wartosc : zmiany.Usuniete)
            baza.ExecSQL(u"delete from KthWartosc where KontrId = :KontrId and KPWId = :KPWId"_s,
                         {{u"KontrId"_s, id}, {u"KPWId"_s, wartosc}});
        for (int wartosc : zmiany.Dodane) {
            const auto it = parametrWartosci.find(wartosc);
            // Skips a value outside the allowed groups, and a second new value of a parameter
            // already handled: if 9 and 11 both belong to parameter 3, only the first one met is
            // stored.
            if (it == parametrWartosci.end() || !zapisaneParametry.Add(it->second))
                continue;
            // One value a parameter: the one the record chose replaces another program's.
            if (!bezUsuwania)
                baza.ExecSQL(u"delete from KthWartosc where KontrId = :KontrId\r\n"
                             " and KPWId in (select KPWId from KthParWartosc where KthParId = :KthParId)"_s,
                             {{u"KontrId"_s, id}, {u"KthParId"_s, it->second}});
            baza.ExecSQL(u"insert into KthWartosc (KontrId, KPWId)\r\nvalues (:KontrId, :KPWId)\r\n"_s,
                         {{u"KontrId"_s, id}, {u"KPWId"_s, wartosc}});
        }
    }
}
