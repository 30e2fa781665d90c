/*
 * Decides by document type which filters and columns a document list has, and turns rows picked in
 * its window into receipt imports onto an invoice. UstawTypDok sets the type, which the filter and
 * column methods test against range tables or single numbers; several then leave the final word to
 * the base class. For type 21 with an invoice context, AkceptacjaWyboru hands the picks to one of
 * two static callbacks, and their result decides whether the choice stands.
 */
#include "documents/DmQORListaDokumentow.h"

#include "config/DmQORWDWykazy.h"
#include "documents/RegulyTypowDokumentu.h"
#include "framework/OknoWykazu.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/qordb/QORBazaDanych.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace DmQORListaDokumentow_detail
{

struct TPrzedzial {
    int Od;
    int Do;
};
using TTypy = std::initializer_list<TPrzedzial>;

bool Nalezy(int typ, TTypy typy)
{
    // Both ends count, so {15, 15} is a single type. With TypyKas, 52 matches the second range,
    // while 21 matches none and gives false.
    for (const TPrzedzial& p : typy)
        if (typ >= p.Od && typ <= p.Do)
            return true;
    return false;
}

const TTypy TypyKontrahenta = {{1, 7},   {15, 15},   {21, 21},   {24, 24},   {26, 27},   {30, 34},  {36, 37},
                               {39, 40}, {43, 44},   {47, 51},   {55, 55},   {61, 61},   {80, 82},  {84, 87},
                               {91, 91}, {119, 119}, {121, 122}, {127, 128}, {982, 982}, {998, 998}};
const TTypy TypyTowaru = {{1, 12},  {14, 14},   {16, 16},   {18, 18},   {20, 21},   {23, 28},   {30, 30},
                          {33, 34}, {36, 37},   {40, 40},   {47, 50},   {55, 55},   {61, 61},   {63, 63},
                          {66, 67}, {71, 71},   {73, 73},   {75, 76},   {78, 78},   {80, 82},   {85, 88},
                          {91, 91}, {100, 100}, {114, 115}, {119, 119}, {126, 128}, {982, 982}, {998, 998}};
const TTypy TypyFakturowania = {{1, 5}, {7, 7}, {26, 27}, {31, 34}, {36, 37}, {39, 40}, {80, 82}, {91, 91}};
const TTypy TypyKas = {{20, 20}, {52, 52}};
const TTypy TypyDrukarek = {{21, 21}, {28, 28}, {53, 54}, {59, 60}, {75, 76}};
const TTypy TypyFormyPlatnosci = {{15, 15}, {31, 34}, {36, 37}, {43, 43}, {51, 51}};
const TTypy TypyZmianKasjera = {{56, 58}, {94, 98}, {102, 110}};

} // namespace DmQORListaDokumentow_detail

using namespace DmQORListaDokumentow_detail;

TDmQORListaDokumentow::TImportParagonu TDmQORListaDokumentow::ImportujParagonNaDokument = nullptr;
TDmQORListaDokumentow::TImportParagonow TDmQORListaDokumentow::ImportujParagonyNaDokument = nullptr;

TDmQORListaDokumentow::TDmQORListaDokumentow(QObject* owner, TDmQORWDWykazy* wykazy)
    : TDmQORListaDokumentowBase(owner, wykazy)
{
}

void TDmQORListaDokumentow::UstawTypDok(int typ)
{
    // TypDok is stored first so that per-type overrides asked from UstalDostepnePola would already
    // answer for the new type.
    TypDok = typ;
    UstalDostepnePola();
}

void TDmQORListaDokumentow::PoOtwarciu(bool pelne)
{
    TDmQORListaDokumentowBase::PoOtwarciu(pelne);
    // Looked up again at each opening, after the base has finished; a pointer is null when the
    // query has no such column.
    PoleListyDoZaplaty = Query->FindField(u"DoZaplaty"_s);
    PoleListyZaplacono = Query->FindField(u"Zaplacono"_s);
    PoleListyZaplaconoPodatek = Query->FindField(u"ZaplaconoPodatek"_s);
}

std::unique_ptr<TOknoWykazu> TDmQORListaDokumentow::UtworzOkno(int tryb)
{
    UstawSumyWTrybie(tryb);
    return TDmQORListaDokumentowBase::UtworzOkno(tryb);
}

bool TDmQORListaDokumentow::AkceptacjaWyboru(TOknoWykazu* okno, const TMacSetOfCoords* zaznaczone)
{
    if (!TDmQORListaDokumentowBase::AkceptacjaWyboru(okno, zaznaczone))
        return false;
    // Outside a type 21 list with an invoice context there is nothing to import, so the base's
    // consent is enough.
    if (TypDok != 21 || !FParagonyDoFaktury.CzyUstawione())
        return true;
    const int tryb = okno != nullptr ? okno->PodajTrybOkna() : -1;
    // Reads whichever row the query stands on, so position it before calling. A missing column or
    // a null value gives -1.
    auto kasaWiersza = [this] {
        TMField* pole = Query->FindField(u"KasaId"_s);
        return pole != nullptr && !pole->GetIsNull() ? pole->GetAsInteger() : -1;
    };
    if (tryb == TrybWyboruJednego) {
        if (ImportujParagonNaDokument == nullptr)
            return false;
        return ImportujParagonNaDokument(FParagonyDoFaktury.Dokument, PodajId(), true, kasaWiersza(),
                                         FParagonyDoFaktury.DrugiDokument);
    }
    // Any other window mode, or no marked set, accepts the choice without importing.
    if (tryb != TrybZaznaczania || zaznaczone == nullptr)
        return true;
    TMacSetOfIntegers kasy;
    TMacSetOfIntegers paragony;
    {
        // The braces end this object's life before the import callback is called.
        TMPrzegladanieDanych przegladanie(*Query);
        for (int i = 0; i < zaznaczone->GetCount(); ++i) {
            const auto [sklepId, dokId] = zaznaczone->GetValues(i);
            // Shops' copies cannot go onto an own invoice, and rows gone from the list are not taken.
            if (sklepId >= 0 || !ZnajdzElement(dokId, sklepId))
                continue;
            // ZnajdzElement in the condition above has moved the query to this document, which is
            // the row kasaWiersza reads.
            kasy.Add(kasaWiersza());
            paragony.Add(dokId);
        }
    }
    if (ImportujParagonyNaDokument == nullptr)
        return false;
    // A KasaId is passed only when all taken receipts share it: 4 and 4 pass 4, but 4 and 7 pass
    // -1. A receipt without one adds -1 to the set, so 4 and none also pass -1. If every marked
    // row was skipped, the callback still runs with an empty set.
    return ImportujParagonyNaDokument(FParagonyDoFaktury.Dokument, paragony,
                                      kasy.GetCount() == 1 ? kasy.GetValues(0) : -1,
                                      FParagonyDoFaktury.DrugiDokument);
}

void TDmQORListaDokumentow::PodajTypyDokumentow(TQORTypyDokumentow& typy)
{
    // Clearing first drops whatever the caller's set held, leaving just this list's type.
    typy.Wyczysc();
    typy.Dodaj(TypDok);
}

bool TDmQORListaDokumentow::CzyKolumnaBlokady()
{
    return !CzySklepowe() && CzyTypDokumentuZBlokadaEdycji(TypDok);
}

int TDmQORListaDokumentow::PodajKontrahentaFiltra()
{
    // Type 114 is offered the contractor filter too; a chosen contractor restricts it like the others.
    return Nalezy(TypDok, TypyKontrahenta) || TypDok == 114
               ? TDmQORListaDokumentowBase::PodajKontrahentaFiltra()
               : -1;
}

// Keep this type test equal to the one in PodajKontrahentaFiltra, or a filter could be offered
// whose value is always reported as -1.
bool TDmQORListaDokumentow::CzyFiltrKontrahenta()
{
    return (Nalezy(TypDok, TypyKontrahenta) || TypDok == 114) &&
           TDmQORListaDokumentowBase::CzyFiltrKontrahenta();
}

bool TDmQORListaDokumentow::CzyFiltrTowaru()
{
    return Nalezy(TypDok, TypyTowaru) && TDmQORListaDokumentowBase::CzyFiltrTowaru();
}

int TDmQORListaDokumentow::PodajFiltrFakturowania()
{
    // Types outside the table get 0 whatever the base holds; CzyFiltrFakturowania uses the same
    // table, so the two agree.
    return Nalezy(TypDok, TypyFakturowania) ? TDmQORListaDokumentowBase::PodajFiltrFakturowania() : 0;
}

bool TDmQORListaDokumentow::CzyFiltrFakturowania()
{
    return Nalezy(TypDok, TypyFakturowania) && TDmQORListaDokumentowBase::CzyFiltrFakturowania();
}

bool TDmQORListaDokumentow::CzyFiltrTowaruPrzezNastepne()
{
    return TypDok == 61 || TypDok == 63 || TypDok == 71;
}

bool TDmQORListaDokumentow::CzyKontaBankowe()
{
    return TypDok == 121 || TypDok == 123;
}

bool TDmQORListaDokumentow::CzyKolumnyKasy(int& rodzajUrzadzenia)
{
    // The argument is written only when the answer is true: type 20 gives 1, type 53 gives 3, and
    // type 2 returns false leaving it untouched.
    if (Nalezy(TypDok, TypyKas))
        rodzajUrzadzenia = 1;
    else if (Nalezy(TypDok, TypyDrukarek))
        rodzajUrzadzenia = 3;
    else
        return false;
    return true;
}

bool TDmQORListaDokumentow::CzyKasyDokumentow(int& rodzajUrzadzenia)
{
    return CzyKolumnyKasy(rodzajUrzadzenia);
}

bool TDmQORListaDokumentow::CzyFiltrFormyPlatnosci()
{
    return Nalezy(TypDok, TypyFormyPlatnosci);
}

bool TDmQORListaDokumentow::CzyFiltrA()
{
    if (TypDok == 51 || TypDok == 121)
        return TDmQORListaDokumentowBase::CzyFiltrA();
    // Types 31 to 34 need at least two admitted values of Opcja2 before the base is asked: {3}
    // gives false, {3, 5} goes on to the base. An empty set gives false too.
    if (TypDok >= 31 && TypDok <= 34)
        return WartosciOpcji2().GetCount() > 1 && TDmQORListaDokumentowBase::CzyFiltrA();
    return false;
}

bool TDmQORListaDokumentow::CzyJestDokumentTypu(TDmQORWDWykazy* wykazy, int typ)
{
    // A separate query leaves any open list's position alone; wykazy and its Baza must be set.
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    q.SetSQL(TQORBazaDanych::ZamienTopNaLimit(u"select top 1 DokId from Dok where TypDok = :TypDok"_s));
    q.ParamByName(u"TypDok"_s).SetAsInteger(typ);
    q.Open();
    // Straight after opening, not being at the end means a row was found, and one is enough.
    return !q.GetEof();
}
