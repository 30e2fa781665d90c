/*
 * Holds the state and shared behaviour of a document list, whose rows are either own documents or
 * shops' copies of them. The virtual CzySklepowe decides between the two, and with it the id
 * field, the row key, the loading call and the SQL alias. Filters, date bounds and marker texts
 * are stored first. PrzedOtwarciem then writes the marker texts into the statement, and PoOtwarciu
 * binds the field pointers and drops rows outside a large id filter. The row accessors read the
 * query's current row, so their answers change as it moves.
 */
#include "documents/DmQORListaDokumentowBase.h"

#include "config/DmQORWDWykazy.h"
#include "config/FormyPlatnosci.h"
#include "documents/DmQORDokument.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MSqlTekst.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/DaneOsobFizycznych.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

using namespace Qt::StringLiterals;

namespace DmQORListaDokumentowBase_detail
{

// Names of the placeholders that PrzedOtwarciem looks for among the statement's parameters. A name
// missing here is treated as an ordinary query parameter, even if UstawZnacznik has stored a text
// for it.
const QStringList& NazwyZnacznikow()
{
    static const QStringList nazwy{u"DodatkowePola"_s, u"DodatkoweTabele"_s, u"DodatkoweWarunki"_s,
                                   u"KolejnoscSortowania"_s};
    return nazwy;
}

} // namespace DmQORListaDokumentowBase_detail

TDmQORListaDokumentowBase::TDmQORListaDokumentowBase(QObject* owner, TDmQORWDWykazy* wykazy)
    : TDmQORListaElementow(owner, wykazy, false)
{
    // The row fields exist whatever a statement selects, and read null when it leaves one out.
    for (const char* pole :
         {"DokId", "SklepId", "SklepDokId", "TypDok", "Opcja4", "Aktywny", "MagId", "KontrId", "PlatnikId"})
        Query->GetFields().Add(QLatin1String(pole), ftInteger);
    Query->GetFields().Add(u"NrDok"_s, ftString);
    Query->GetFields().Add(u"Data"_s, ftDateTime);
    // What an edited document writes back into its row.
    for (const char* pole : {"UzId", "KasaId", "NumerKasy", "CharakterKontrahenta"})
        Query->GetFields().Add(QLatin1String(pole), ftInteger);
    for (const char* pole : {"Autor", "NazwaKasy", "NazwaKontrahenta", "SkrotKontrahenta", "BankKontrahenta",
                             "KontoKontrahenta"})
        Query->GetFields().Add(QLatin1String(pole), ftString);
    // Starts with all 73 columns selected; a narrower list calls WyczyscKolumny first and then
    // DodajKolumne for the ones it wants.
    KolumnyZapytania.set();
    for (int n = 1; n <= 254; ++n)
        ZnaczeniaTekstow.Dodaj(n);
    // The parameters are read once, at construction, so a list that already exists does not follow
    // a later change of them. This one is reduced to a flag, while the next two keep their number.
    KierowcaINrRejestracyjny = wykazy->PodajParametr(588, true)->GetAsInteger() != 0;
    DostawyWDrodze = wykazy->PodajParametr(167, true)->GetAsInteger();
    SprzedazWydaniaWDrodze = wykazy->PodajParametr(333, true)->GetAsInteger();
    WidziDaneOsob = TDaneOsobFizycznych::CzyWidzi(*PodajBazeDanych());
}

// Defined here rather than in the header because the unique_ptr members hold types that are only
// forward declared there, and deleting them needs the complete types.
TDmQORListaDokumentowBase::~TDmQORListaDokumentowBase() = default;

// RodzajDaty picks which pair of bounds is written: 0 Data, 1 DataDod, 2 DataPom. The other pairs
// keep their values, so ranges on different dates can be set one after another. Any other kind
// changes no bounds.
void TDmQORListaDokumentowBase::UstawZakresDat(TQORZakresListyDokumentow& zakres, bool platnosci)
{
    // Cleared for any kind of date, so NarzucZakresDat has to be called after this method; called
    // before it, the mark would be lost.
    ZakresDatNarzucony = false;
    TDateTime od;
    TDateTime do_;
    bool doDnia = false;
    auto zastosuj = [&](TDateTime& dataOd, TDateTime& dataDo, TQORZakresListyDokumentow& kopia, bool p) {
        // An end of 10 May 00:00 becomes 10 May 23:59:59.999, one millisecond short of the next
        // day. An end of 10 May 14:00 has a time of its own and stays as it is, and so does a zero
        // end.
        zakres.PodajOdDo(od, do_, p, doDnia);
        dataOd = od;
        // A range names whole days; its last day counts to its end, so that a document of that day's
        // afternoon is still in it.
        dataDo = do_.Value() != 0 && do_.Date() == do_ ? do_ + (1.0 - 1.0 / 86400000.0) : do_;
        kopia = zakres;
    };
    // Only the Data range passes on the caller's payment flag; the other two are always resolved
    // without it.
    switch (zakres.RodzajDaty) {
    case 0:
        zastosuj(DataOd, DataDo, ZakresData, platnosci);
        break;
    case 1:
        zastosuj(DataDodOd, DataDodDo, ZakresDataDod, false);
        break;
    case 2:
        zastosuj(DataPomOd, DataPomDo, ZakresDataPom, false);
        break;
    default:
        break;
    }
}

// Keeps the answer within 1 to 999: a missing field, null read as 0, or a negative type gives 1,
// and 1200 gives 999.
int TDmQORListaDokumentowBase::PodajTypDok()
{
    const TMField* pole = Query->FindField(u"TypDok"_s);
    const int typ = pole != nullptr ? pole->GetAsInteger() : 0;
    return typ <= 0 ? 1 : typ >= 1000 ? 999 : typ;
}

int TDmQORListaDokumentowBase::PodajOpcje2()
{
    const TMField* pole = Query->FindField(u"Opcja2"_s);
    return pole != nullptr && !pole->GetIsNull() ? pole->GetAsInteger() : 0;
}

int TDmQORListaDokumentowBase::PodajOpcje3()
{
    const TMField* pole = Query->FindField(u"Opcja3"_s);
    return pole != nullptr && !pole->GetIsNull() ? pole->GetAsInteger() : 0;
}

QString TDmQORListaDokumentowBase::PodajNrDok()
{
    const TMField* pole = Query->FindField(u"NrDok"_s);
    return pole != nullptr ? pole->GetAsString().trimmed() : QString();
}

// Answers -1 rather than 0 when the shop is null or not selected, so that a missing shop differs
// from a shop numbered 0.
int TDmQORListaDokumentowBase::PodajSklepId()
{
    const TMField* pole = Query->FindField(u"SklepId"_s);
    return pole != nullptr && !pole->GetIsNull() ? pole->GetAsInteger() : -1;
}

// The arguments change places here: PodajKlucz gives the shop first and the document id second,
// while callers of this method name the document first.
bool TDmQORListaDokumentowBase::PodajKluczDokumentu(int& id, int& sklepId)
{
    return PodajKlucz(sklepId, id);
}

// Has to be matched by a WznowOdswiezanie call, also when the work in between is left early.
void TDmQORListaDokumentowBase::WstrzymajOdswiezanie()
{
    Query->BeginScrollUpdate();
}

void TDmQORListaDokumentowBase::WznowOdswiezanie()
{
    Query->EndScrollUpdate();
}

QString TDmQORListaDokumentowBase::PodajNazwePolaId()
{
    return CzySklepowe() ? u"SklepDokId"_s : u"DokId"_s;
}

QString TDmQORListaDokumentowBase::PodajOpis()
{
    return PodajNrDok();
}

// The replacement is one-way: once the texts are in, the statement no longer contains the markers.
// A text changed by UstawZnacznik after that shows only when a statement with markers is set
// again.
void TDmQORListaDokumentowBase::PrzedOtwarciem(bool pelne)
{
    TDmQORListaElementow::PrzedOtwarciem(pelne);
    // The markers are texts of the statement, put in before it is prepared; the tokenizer keeps a marker's
    // name inside a literal (a typed filter text) out of reach.
    const QString& sql = Query->GetSQL();
    const QStringList& znaczniki = DmQORListaDokumentowBase_detail::NazwyZnacznikow();
    bool jest = false;
    for (const QString& nazwa : TMSqlTekst::NazwyParametrow(sql))
        jest = jest || znaczniki.contains(nazwa, Qt::CaseInsensitive);
    // A statement without markers keeps its text exactly, which also means that ZamienTopNaLimit
    // is not run on it here.
    if (!jest)
        return;
    Query->SetSQL(
        TQORBazaDanych::ZamienTopNaLimit(TMSqlTekst::ZamienParametry(sql, [&](const QString& nazwa) {
            // Names that are not markers get their colon back and remain parameters to be bound. A
            // marker with no stored text becomes an empty string and simply vanishes.
            return znaczniki.contains(nazwa, Qt::CaseInsensitive) ? PodajZnacznik(nazwa) : u":"_s + nazwa;
        })));
}

void TDmQORListaDokumentowBase::PoOtwarciu(bool pelne)
{
    TDmQORListaElementow::PoOtwarciu(pelne);
    // Every statement selects these; the others exist only when a column asks for them.
    PoleAktywny = &Query->FieldByName(u"Aktywny"_s);
    PoleTypDok = &Query->FieldByName(u"TypDok"_s);
    PoleMagId = &Query->FieldByName(u"MagId"_s);
    PoleNrDok = &Query->FieldByName(u"NrDok"_s);
    PoleData = &Query->FieldByName(u"Data"_s);
    PoleKontrId = Query->FindField(u"KontrId"_s);
    PolePlatnikId = Query->FindField(u"PlatnikId"_s);
    PoleSklepId = Query->FindField(u"SklepId"_s);
    PowiazTekstyPol();
    // 255 ids end here, with the filtering left to the statement; 256 ids go on to the pass below.
    if (IdentyfikatoryFiltra == nullptr || IdentyfikatoryFiltra->GetCount() < 256 || PoleId == nullptr ||
        !Query->GetCachedUpdates())
        return;
    // The statement carries at most 255 ids; a larger set is applied to the rows read, which only a list
    // that keeps its rows in memory can drop without touching the database.
    for (int i = Query->GetCount() - 1; i >= 0; --i) {
        // Going from the last row to the first keeps the positions still to be visited unchanged
        // when a row is removed. The row must be made current first, because PoleId reads from it.
        // A row with a null id is dropped too.
        Query->SetPosition(i);
        if (PoleId->GetIsNull() || !IdentyfikatoryFiltra->Contains(PoleId->GetAsInteger()))
            UsunWiersz();
    }
    if (Query->GetCount() > 0)
        Query->First();
}

TDmQORWDBase::TModul<TDmQORElement> TDmQORListaDokumentowBase::UtworzElement(TDmQORElement*)
{
    return Utworz<TDmQORDokument>(nullptr, Wykazy);
}

// Replaces the first key given by the base class with the shop id, since a document id alone does
// not identify a shop's copy. Own documents keep the base answer.
bool TDmQORListaDokumentowBase::PodajKlucz(int& pierwszyKlucz, int& id)
{
    if (!TDmQORListaElementow::PodajKlucz(pierwszyKlucz, id))
        return false;
    if (CzySklepowe())
        pierwszyKlucz = PodajSklepId();
    return true;
}

void TDmQORListaDokumentowBase::WczytajElement(TDmQORElement& element)
{
    int id = -1;
    int sklepId = -1;
    // Without a key for the current row the element is left untouched, and the caller gets no
    // signal of it.
    if (!PodajKluczDokumentu(id, sklepId))
        return;
    // A shop's copy is loaded as that copy even when an own document has the same id.
    if (CzySklepowe())
        element.WczytajKopieSklepu(sklepId, id, false);
    else
        element.Wczytaj(id);
}

QString TDmQORListaDokumentowBase::TekstOpcji(TMField& pole, int, bool)
{
    return pole.GetAsString();
}

// Creates the set on first use and returns the stored object itself, so callers fill the filter
// through this reference. On a list of own documents whatever was put in is cleared at the next
// call.
TMacSetOfIntegers& TDmQORListaDokumentowBase::PodajSklepyFiltra()
{
    if (!SklepyFiltra)
        SklepyFiltra = std::make_unique<TMacSetOfIntegers>(100);
    // Own documents have no shops. A large choice is kept whole: the statement splits it.
    if (!CzySklepowe())
        SklepyFiltra->Clear();
    return *SklepyFiltra;
}

TMacSetOfIntegers& TDmQORListaDokumentowBase::PodajKontaBankoweFiltra()
{
    if (!KontaBankoweFiltra)
        KontaBankoweFiltra = std::make_unique<TMacSetOfIntegers>(100);
    if (!CzyKontaBankowe())
        KontaBankoweFiltra->Clear();
    return *KontaBankoweFiltra;
}

TMacSetOfIntegers& TDmQORListaDokumentowBase::PodajStatusyFiltraB()
{
    if (!StatusyFiltraB)
        StatusyFiltraB = std::make_unique<TMacSetOfIntegers>(100);
    return *StatusyFiltraB;
}

bool TDmQORListaDokumentowBase::CzyBezSklepow()
{
    return !CzySklepowe() || PodajSklepyFiltra().GetCount() == 0;
}

bool TDmQORListaDokumentowBase::CzyBezKontBankowych()
{
    // Looks at the stored set without creating it; a set that was never asked for counts as no
    // accounts chosen.
    return !KontaBankoweFiltra || KontaBankoweFiltra->GetCount() == 0;
}

int TDmQORListaDokumentowBase::PodajKaseFiltra()
{
    // Only needed to receive the device kind that CzyKasyDokumentow writes; the answer here
    // depends on its result alone.
    int rodzaj = 0;
    return CzyKasyDokumentow(rodzaj) ? KasaFiltra : -1;
}

bool TDmQORListaDokumentowBase::CzyFiltrKasy()
{
    int rodzaj = 0;
    return CzyKasyDokumentow(rodzaj) && ZmianaFiltraKasy;
}

int TDmQORListaDokumentowBase::PodajFormePlatnosciFiltra()
{
    return CzyFiltrFormyPlatnosci() ? FormaPlatnosciFiltra : -1;
}

// Resets the outputs before answering no, so a caller reusing its variables does not see the
// caption or choices of an earlier filter.
bool TDmQORListaDokumentowBase::GetFiltrA(QString& naglowek, QStringList* wartosci, int& opcja)
{
    naglowek.clear();
    opcja = -1;
    if (wartosci != nullptr)
        wartosci->clear();
    return false;
}

bool TDmQORListaDokumentowBase::GetFiltrB(QString& naglowek, QStringList* wartosci, int& opcja)
{
    // The class name in the call bypasses virtual dispatch: a list that overrides only GetFiltrA
    // must not have its filter A offered again as filter B.
    return TDmQORListaDokumentowBase::GetFiltrA(naglowek, wartosci, opcja);
}

void TDmQORListaDokumentowBase::WidoczneKolumnyKwot(bool, QString& przychBrutto, QString& rozchBrutto,
                                                    QString& netto, QString& brutto, QString& nettoDet,
                                                    QString& bruttoDet, QString& vat, bool& odliczNastepny)
{
    for (QString* t : {&przychBrutto, &rozchBrutto, &netto, &brutto, &nettoDet, &bruttoDet, &vat})
        t->clear();
    odliczNastepny = false;
}

// Keeps one entry per marker, ignoring letter case, so a second call replaces the text instead of
// adding to it.
void TDmQORListaDokumentowBase::UstawZnacznik(const QString& znacznik, const QString& tekst)
{
    for (auto& z : Znaczniki) {
        if (z.first.compare(znacznik, Qt::CaseInsensitive) == 0) {
            z.second = tekst;
            return;
        }
    }
    Znaczniki.append({znacznik, tekst});
}

QString TDmQORListaDokumentowBase::PodajZnacznik(const QString& znacznik) const
{
    for (const auto& z : Znaczniki)
        if (z.first.compare(znacznik, Qt::CaseInsensitive) == 0)
            return z.second;
    return {};
}

QString TDmQORListaDokumentowBase::Alias()
{
    // The dot is part of the alias, so a field name is appended directly, as in D.DokId.
    return CzySklepowe() ? u"SD."_s : u"D."_s;
}
