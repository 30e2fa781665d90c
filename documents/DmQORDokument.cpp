/*
 * Keeps one document as a record of typed fields and gives access to it through getters and
 * setters that apply the limits of each value. The constructor declares the fields and stores a
 * pointer to each under its TPole index, so later reads and writes need no lookup by name.
 * PoOtwarciu clears what the previous row left behind and then either keeps the loaded values or
 * fills in defaults. Setters that influence the number end in OdswiezProponowanyNumer, which works
 * while the document is new and a listener is attached. Texts and parts are read on first request
 * and dropped when the row closes, so pointers to parts must not be kept across a load.
 */
#include "documents/DmQORDokument.h"

#include "config/DmQORWDWykazy.h"
#include "documents/DmQORDokKursy.h"
#include "documents/DmQORDokWaluty.h"
#include "documents/DmQORListaDokumentowNastepnych.h"
#include "documents/DmQORListaDokumentowRozliczanych.h"
#include "documents/DmQORNumeryDokumentow.h"
#include "documents/DmQORPozycjeDok.h"
#include "documents/DmQORRegulyDok.h"
#include "documents/DmQORRozbicieDok.h"
#include "documents/DmQORSzczegFPlatDok.h"
#include "documents/NumeryDokumentow.h"
#include "documents/RegulyTypowDokumentu.h"
#include "documents/WartosciSql.h"
#include "framework/Liczby.h"
#include "framework/OknoEdycjiElementu.h"
#include "framework/QORRabatKontrahenta.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

namespace DmQORDokument_detail
{

// Texts of these meanings and above are not document texts.
constexpr int PierwszeZnaczenieObce = 1000;

// The record's fields, in the order of the resource, with their types.
struct TPoleRekordu {
    // Only the pointer is held, so the text must outlive the list; string literals do.
    const char* Nazwa;
    TMFieldType Typ;
};

std::vector<TPoleRekordu> PolaRekordu()
{
    // The 76 entries are DokId plus the 75 names of NazwyOdwolan. DokId has no TPole index, as the
    // code here reaches the id through PodajId.
    std::vector<TPoleRekordu> p = {
        {"DokId", ftInteger},        {"UzId", ftInteger},     {"MagId", ftInteger},    {"Data", ftDateTime},
        {"KolejnyWDniu", ftInteger}, {"DataDod", ftDateTime}, {"DataPom", ftDateTime}, {"NrDok", ftString},
        {"TypDok", ftInteger},       {"Aktywny", ftInteger}};
    static const char* opcje[] = {"Opcja1", "Opcja2", "Opcja3", "Opcja4",
                                  "Opcja5", "Opcja6", "Opcja7", "Opcja8"};
    for (const char* o : opcje)
        p.push_back({o, ftInteger});
    for (const char* n : {"CenyZakBrutto", "CenySpBrutto", "FormaPlat", "TerminPlat", "PoziomCen"})
        p.push_back({n, ftInteger});
    for (const char* n : {"RabatProc",        "Netto",    "Podatek",    "NettoUslugi",
                          "PodatekUslugi",    "NettoDet", "PodatekDet", "NettoDetUslugi",
                          "PodatekDetUslugi", "NettoMag", "PodatekMag", "NettoMagUslugi",
                          "PodatekMagUslugi", "Razem",    "DoZaplaty",  "ZaplaconoWKasie",
                          "Zaplacono",        "Kwota1",   "Kwota2",     "Kwota3",
                          "Kwota4",           "Kwota5",   "Kwota6",     "Kwota7",
                          "Kwota8",           "Kwota9",   "Kwota10",    "Kwota11",
                          "Kwota12"})
        p.push_back({n, ftCurrency});
    for (const char* n : {"Param1", "Param2", "Param3", "Param4", "Param5", "Param6", "EksportFK"})
        p.push_back({n, ftInteger});
    p.push_back({"Zmiana", ftDateTime});
    for (const char* n :
         {"KasaId", "KontrId", "PoprzedniDokId", "SklepUzId", "SklepMagId", "SklepKasaId", "SklepKontrId",
          "SklepPlatnikId", "PoprzedniSklepId", "PoprzedniSklepDokId", "CentrEksportFK", "SklepKBId"})
        p.push_back({n, ftInteger});
    p.push_back({"WskTypDok", ftString});
    p.push_back({"PlatnikId", ftInteger});
    p.push_back({"KBId", ftInteger});
    // Stands last here, while NazwyOdwolan puts it right before Kwota1. The two lists are matched
    // by name and not by position, so their orders may differ.
    p.push_back({"ZaplaconoPodatek", ftCurrency});
    return p;
}

// The names behind the record's field references, in their order.
QStringList NazwyOdwolan()
{
    // Position in this list is the TPole value, so the order must follow the enum exactly. Two
    // swapped names would still pass the size check in the constructor, and the accessors would
    // then silently read each other's columns.
    QStringList n{u"Zmiana"_s,  u"UzId"_s,    u"MagId"_s, u"Data"_s,   u"KolejnyWDniu"_s,
                  u"DataDod"_s, u"DataPom"_s, u"NrDok"_s, u"TypDok"_s, u"Aktywny"_s};
    for (int i = 1; i <= 8; ++i)
        n << u"Opcja%1"_s.arg(i);
    n << u"CenyZakBrutto"_s << u"CenySpBrutto"_s << u"FormaPlat"_s << u"TerminPlat"_s << u"PoziomCen"_s
      << u"RabatProc"_s;
    // These 17 names and the 12 Kwota names after them follow TKwota and make up the 29 amounts
    // that pParam1 = pKwoty + 29 counts on. With pKwoty at 24, Kwota1 lands at 24 + 17 = 41 and
    // Param1 at 53. A new amount must be added to the enum, to this list and to that 29.
    n << u"Netto"_s << u"Podatek"_s << u"NettoUslugi"_s << u"PodatekUslugi"_s << u"NettoDet"_s
      << u"PodatekDet"_s << u"NettoDetUslugi"_s << u"PodatekDetUslugi"_s << u"NettoMag"_s << u"PodatekMag"_s
      << u"NettoMagUslugi"_s << u"PodatekMagUslugi"_s << u"Razem"_s << u"DoZaplaty"_s << u"ZaplaconoWKasie"_s
      << u"Zaplacono"_s << u"ZaplaconoPodatek"_s;
    for (int i = 1; i <= 12; ++i)
        n << u"Kwota%1"_s.arg(i);
    for (int i = 1; i <= 6; ++i)
        n << u"Param%1"_s.arg(i);
    n << u"EksportFK"_s << u"KasaId"_s << u"KontrId"_s << u"PlatnikId"_s << u"PoprzedniDokId"_s << u"KBId"_s
      << u"SklepUzId"_s << u"SklepMagId"_s << u"SklepKasaId"_s << u"SklepKontrId"_s << u"SklepPlatnikId"_s
      << u"PoprzedniSklepId"_s << u"PoprzedniSklepDokId"_s << u"CentrEksportFK"_s << u"SklepKBId"_s
      << u"WskTypDok"_s;
    return n;
}

} // namespace DmQORDokument_detail

using namespace DmQORDokument_detail;

TDmQORDokument::TDmQORDokument(QObject* owner, TDmQORWDWykazy* wykazy)
    : TDmQORElement(owner, wykazy), QTeksty(std::make_unique<TKMQuery>())
{
    FPrecyzjaKwot = Wykazy->CzyPracaZPartiami() ? 4 : 2;
    // The fields must exist before the loop below looks them up. FPola keeps raw pointers to them,
    // so the field list must not be rebuilt during the life of the document.
    for (const TPoleRekordu& p : PolaRekordu())
        Query->GetFields().Add(QString::fromLatin1(p.Nazwa), p.Typ);
    const QStringList nazwy = NazwyOdwolan();
    // Checks the count alone, and only in builds with assertions enabled.
    Q_ASSERT(nazwy.size() == LiczbaPol);
    for (int i = 0; i < LiczbaPol; ++i)
        FPola[i] = &Query->FieldByName(nazwy[i]);
    // Text edits are collected in the dataset; UstawTekst itself runs no SQL.
    QTeksty->SetCachedUpdates(true);
    QTeksty->GetFields().Add(u"Znaczenie"_s, ftInteger);
    QTeksty->GetFields().Add(u"Tekst"_s, ftString);
}

TDmQORDokument::~TDmQORDokument() = default;

void TDmQORDokument::PoKonstrukcji()
{
    TDmQORElement::PoKonstrukcji();
}

void TDmQORDokument::PrzedZniszczeniem()
{
    TDmQORElement::PrzedZniszczeniem();
    // ZwolnijCzesci does not touch the extra data, because that belongs to the caller's work and
    // not to the loaded row. It is therefore released separately.
    ZwolnijCzesci();
    FDodatkoweDane.reset();
}

std::unique_ptr<TOknoEdycjiElementu> TDmQORDokument::UtworzFormularz()
{
    return nullptr;
}

// --- Field rules ---

int TDmQORDokument::Id(int pole) const
{
    return Pole(pole).GetAsId();
}

void TDmQORDokument::UstawId(int pole, int id)
{
    // A negative id means none and becomes null; 0 is stored as an ordinary id.
    if (id < 0)
        Pole(pole).SetNull();
    else
        Pole(pole).SetAsInteger(id);
}

TDateTime TDmQORDokument::Data(int pole) const
{
    // A null date reads as today and the time of day is dropped, so a caller cannot tell a missing
    // date from today's.
    return Pole(pole).GetIsNull() ? TDateTime::Today() : Pole(pole).GetAsDateTime().Date();
}

void TDmQORDokument::UstawDatePola(int pole, TDateTime data)
{
    Pole(pole).SetAsDateTime(data.Date());
}

int TDmQORDokument::Opcja(int numer) const
{
    // Options are numbered from 1 and the number is not checked. Option 3 is index 10 + 3 - 1 =
    // 12, while 9 would already reach CenyZakBrutto at 18.
    return Pole(pOpcja1 + numer - 1).GetAsInteger();
}

void TDmQORDokument::UstawOpcje(int numer, int wartosc)
{
    Pole(pOpcja1 + numer - 1).SetAsInteger(wartosc);
    OdswiezProponowanyNumer();
}

// Reads an option whose stored value may lie outside what the caller handles. PodajOpcja2Do4
// passes maks 4 and poza 4, so a stored 2 gives 2, while 7 or -1 gives 4.
int TDmQORDokument::OpcjaWZakresie(int numer, int maks, int poza) const
{
    const int w = Opcja(numer);
    return w >= 0 && w <= maks ? w : poza;
}

Currency TDmQORDokument::Kwota(int kwota) const
{
    const bool platnosc =
        kwota == kDoZaplaty || kwota == kZaplaconoWKasie || kwota == kZaplacono || kwota == kZaplaconoPodatek;
    // The precision is chosen on reading; UstawKwote hands the value on without one. An amount
    // read back may therefore differ from the one written.
    return PobierzKwoteZPola(PoleKwoty(kwota), platnosc ? 2 : FPrecyzjaKwot);
}

void TDmQORDokument::UstawKwote(int kwota, Currency x)
{
    UstawKwoteWPolu(PoleKwoty(kwota), x);
}

int TDmQORDokument::PodajUzId()
{
    return Id(pUzId);
}

void TDmQORDokument::UstawUzId(int id)
{
    UstawId(pUzId, id);
}

int TDmQORDokument::PodajMagId()
{
    return Id(pMagId);
}

void TDmQORDokument::UstawMagId(int id)
{
    UstawId(pMagId, id);
    OdswiezProponowanyNumer();
}

TDateTime TDmQORDokument::PodajDate()
{
    return Data(pData);
}

void TDmQORDokument::UstawDate(TDateTime data)
{
    UstawDatePola(pData, data);
    OdswiezProponowanyNumer();
}

int TDmQORDokument::PodajKolejnyWDniu()
{
    return Id(pKolejnyWDniu);
}

TDateTime TDmQORDokument::PodajDateDod()
{
    return Data(pDataDod);
}

void TDmQORDokument::UstawDateDod(TDateTime data)
{
    UstawDatePola(pDataDod, data);
}

TDateTime TDmQORDokument::PodajDatePom()
{
    return Data(pDataPom);
}

void TDmQORDokument::UstawDatePom(TDateTime data)
{
    UstawDatePola(pDataPom, data);
}

QString TDmQORDokument::PodajNrDok()
{
    return Pole(pNrDok).GetAsString();
}

void TDmQORDokument::UstawNrDok(const QString& numer)
{
    // The field itself is not written here. The wanted number is kept and handed to the numbering,
    // which decides what becomes of it, so nothing visible changes when OdswiezProponowanyNumer
    // returns early.
    FNumerOczekujacy = numer.trimmed();
    OdswiezProponowanyNumer();
}

int TDmQORDokument::PodajTypDok()
{
    return Pole(pTypDok).GetAsInteger();
}

void TDmQORDokument::UstawTypDok(int typ)
{
    int bazowy = 999;
    // The caller's type may carry more than the base type, and what is stored is the value left in
    // bazowy. PodajTypDok can therefore return a different number than was passed in.
    RozdzielTypDokumentu(typ, bazowy);
    Pole(pTypDok).SetAsInteger(bazowy);
    OdswiezProponowanyNumer();
}

bool TDmQORDokument::CzyAktywny()
{
    return Pole(pAktywny).GetAsInteger() != 0;
}

void TDmQORDokument::UstawAktywny(bool aktywny)
{
    Pole(pAktywny).SetAsInteger(aktywny ? 1 : 0);
}

bool TDmQORDokument::CzyCenyZakBrutto()
{
    return Pole(pCenyZakBrutto).GetAsInteger() != 0;
}

void TDmQORDokument::UstawCenyZakBrutto(bool brutto)
{
    Pole(pCenyZakBrutto).SetAsInteger(brutto ? 1 : 0);
}

bool TDmQORDokument::CzyCenySpBrutto()
{
    return Pole(pCenySpBrutto).GetAsInteger() != 0;
}

void TDmQORDokument::UstawCenySpBrutto(bool brutto)
{
    Pole(pCenySpBrutto).SetAsInteger(brutto ? 1 : 0);
}

int TDmQORDokument::PodajFormePlat()
{
    // Negative values count as form 0 on reading as well as on writing, so rows stored by other
    // means are covered too.
    return std::max(0, Pole(pFormaPlat).GetAsInteger());
}

void TDmQORDokument::UstawFormePlat(int forma)
{
    Pole(pFormaPlat).SetAsInteger(std::max(0, forma));
    OdswiezProponowanyNumer();
}

int TDmQORDokument::PodajTerminPlat()
{
    // Limited on both sides, also for values already stored: 12000 days reads as 9999.
    return std::clamp(Pole(pTerminPlat).GetAsInteger(), -9999, 9999);
}

void TDmQORDokument::UstawTerminPlat(int dni)
{
    Pole(pTerminPlat).SetAsInteger(std::clamp(dni, -9999, 9999));
}

int TDmQORDokument::PodajPoziomCen()
{
    const int poziom = Pole(pPoziomCen).GetAsInteger();
    // The limit applies on reading only. UstawPoziomCen stores what it gets, so a level of 9 stays
    // in the row but is reported as 1.
    return poziom >= 1 && poziom <= 7 ? poziom : 1;
}

void TDmQORDokument::UstawPoziomCen(int poziom)
{
    Pole(pPoziomCen).SetAsInteger(poziom);
}

Currency TDmQORDokument::PodajRabatProc()
{
    TQORRabatKontrahenta rabat(CzyRabatMozeBycUjemny(), false);
    rabat.UstawWartosc(Pole(pRabatProc).GetAsCurrency());
    return rabat.PodajWartosc();
}

void TDmQORDokument::UstawRabatProc(Currency wartosc)
{
    // Two different rules apply. The stored value is read as PodajRabatProc reads it, by document
    // type alone, while the new value goes through CzyNarzutZamiastRabatu, which also requires
    // parameter 276 to be positive. A null field skips the comparison, so a new document gets its
    // value written even when it is zero.
    TQORRabatKontrahenta zapisany(CzyRabatMozeBycUjemny(), false);
    TQORRabatKontrahenta nowy(CzyNarzutZamiastRabatu(), false);
    nowy.UstawWartosc(wartosc);
    TMField& pole = Pole(pRabatProc);
    if (!pole.GetIsNull()) {
        zapisany.UstawWartosc(pole.GetAsCurrency());
        // Writing the value again would mark an unchanged document as changed.
        if (zapisany.PodajWartosc() == nowy.PodajWartosc())
            return;
    }
    pole.SetAsCurrency(nowy.PodajWartosc());
}

Currency TDmQORDokument::PodajKwota10JakoKurs()
{
    return PobierzKursZPola(PoleKwoty(kKwota1 + 9));
}

int TDmQORDokument::PodajParam(int numer)
{
    // Numbered from 1 to 6 without a check; 7 would address EksportFK.
    return Pole(pParam1 + numer - 1).GetAsInteger();
}

void TDmQORDokument::UstawParam(int numer, int wartosc)
{
    Pole(pParam1 + numer - 1).SetAsInteger(wartosc);
}

void TDmQORDokument::UstawEksportFK(int wartosc)
{
    Pole(pEksportFK).SetAsInteger(wartosc);
}

int TDmQORDokument::PodajKasaId()
{
    return Id(pKasaId);
}

void TDmQORDokument::UstawKasaId(int id)
{
    UstawId(pKasaId, id);
    OdswiezProponowanyNumer();
}

int TDmQORDokument::PodajKontrId()
{
    return Id(pKontrId);
}

void TDmQORDokument::UstawKontrId(int id)
{
    UstawId(pKontrId, id);
    OdswiezProponowanyNumer();
}

int TDmQORDokument::PodajPlatnikId()
{
    return Id(pPlatnikId);
}

int TDmQORDokument::PodajPoprzedniDokId()
{
    return Id(pPoprzedniDokId);
}

void TDmQORDokument::UstawPoprzedniDokId(int id)
{
    UstawId(pPoprzedniDokId, id);
}

int TDmQORDokument::PodajKBId()
{
    return Id(pKBId);
}

void TDmQORDokument::UstawKBId(int id)
{
    UstawId(pKBId, id);
    OdswiezProponowanyNumer();
}

bool TDmQORDokument::CzyRabatMozeBycUjemny()
{
    return CzyTypDokumentuZNarzutem(PodajTypDok());
}

bool TDmQORDokument::CzyNarzutZamiastRabatu()
{
    // The type is tested on every call because it can change, while the parameter is read once and
    // remembered. FNarzutZamiastRabatu starts at -1, meaning not read yet, and closing the row
    // does not reset it, so a later change of the parameter goes unnoticed by this object.
    if (!CzyRabatMozeBycUjemny())
        return false;
    if (FNarzutZamiastRabatu < 0)
        FNarzutZamiastRabatu = Wykazy->PodajParametr(276)->GetAsInteger();
    return FNarzutZamiastRabatu > 0;
}

// --- Row lifecycle ---

void TDmQORDokument::PrzygotujZapytanie(int id)
{
    // The outer joins keep a document without a cash desk, contractor or previous document in the
    // result, with nulls in those columns. The account subquery takes the lowest KBId and the type
    // subquery uses min, so neither can return more than one value.
    QString sql =
        u"select D.*, DKS.KasaId, Z.PoprzedniDokId, DKH.KontrId , (select KontrId from DokDodKth DDK "
        "where D.DokId = DDK.DokId and DDK.Znaczenie = 1) as PlatnikId"_s;
    if (Wykazy->CzyCentrala())
        sql += u",\r\n (select min(TypDok) from SklepDok where DokId = :Id) as WskTypDok"_s;
    sql += u"\r\n, (select DKB.KBId from DokKontoBankowe DKB where DKB.DokId = D.DokId order by DKB.KBId "
           u"limit 1) "
           "as KBId \r\n"
           "from Dok D\r\n"
           "     left outer join Zaleznosc Z on (D.DokId = Z.DokId)\r\n"
           "     left outer join DokKontr DKH on (D.DokId = DKH.DokId)\r\n"
           "     left outer join DokKasa DKS on (D.DokId = DKS.DokId)\r\n"
           "where D.DokId = :Id\r\n"_s;
    Query->SetSQL(sql);
    Query->ParamByName(u"Id"_s).SetAsInteger(id);
}

// Frees the parts built for the current row. Each flag must be cleared together with its pointer:
// with FDodatkowiKontrahenciZbudowani left set, PodajDodatkowychKontrahentow would return null for
// the next row instead of reading its contractors.
void TDmQORDokument::ZwolnijCzesci()
{
    FWaluty.reset();
    FKursy.reset();
    FRozliczane.reset();
    FNastepne.reset();
    FPozycje.reset();
    FDokumentSklepu.reset();
    FRozbicie.reset();
    FSzczegFPlat.reset();
    FReguly.reset();
    FDokumentSklepuSzukany = false;
    FDodatkowiKontrahenci.reset();
    FDodatkowiKontrahenciZbudowani = false;
}

// Returns the object to the state of having no row: remembered sums, texts, parts, the awaited
// number and the parked document all go. Text edits not yet saved are lost with the closed
// dataset.
void TDmQORDokument::PrzedZamknieciem()
{
    FZaplaconoPodatekPamietany = false;
    FZaplaconoPodatek = Currency();
    QTeksty->Close();
    ZwolnijCzesci();
    FNumerOczekujacy.clear();
    FKolejnyDoNadania = -1;
    FZaparkowanyDokId = -1;
    FZaparkowanyNrDok.clear();
}

// For a stored row this only clears the old state, unless the row is a parked document. For a new
// one it fills in defaults through the ordinary setters, so with a listener attached the number
// may be proposed several times while the row is still being filled.
void TDmQORDokument::PoOtwarciu(bool nowy, int id)
{
    // Must come before both branches, as it also wipes the parked document's data and the awaited
    // number.
    PrzedZamknieciem();
    if (!nowy) {
        int typ = 0;
        // The buffer must be attached before loading; without it a parked row opens like any
        // stored row.
        if (BuforPowiazan && RozdzielTypDokumentu(PodajTypDok(), typ))
            OtworzZaparkowany(id, typ);
        return;
    }
    // Set before the discount, whose setter asks the type whether a negative value is allowed.
    UstawTypDok(999);
    UstawMagId(Wykazy->PodajDomyslnyMagazynUzytkownika(false));
    UstawUzId(PodajBazeDanych()->GetUzId());
    const TDateTime dzis = TDateTime::Today();
    UstawDate(dzis);
    UstawDateDod(dzis);
    UstawDatePom(dzis);
    UstawAktywny(true);
    for (int i = 1; i <= 8; ++i)
        UstawOpcje(i, 0);
    UstawCenyZakBrutto(false);
    UstawCenySpBrutto(Wykazy->PodajParametr(207)->GetAsInteger() != 0);
    UstawFormePlat(0);
    UstawTerminPlat(0);
    UstawPoziomCen(1);
    UstawRabatProc(Currency());
    // Runs over all 29 amounts, since kNetto is 0 and kKwota12 is 17 + 11 = 28.
    for (int k = kNetto; k <= kKwota12; ++k)
        UstawKwote(k, Currency());
    for (int i = 1; i <= 6; ++i)
        UstawParam(i, 0);
    UstawKasaId(-1);
    UstawKontrId(-1);
    UstawKBId(-1);
    UstawEksportFK(0);
    UstawPoprzedniDokId(-1);
}

// --- Texts ---

void TDmQORDokument::OtworzTeksty()
{
    if (QTeksty->GetActive())
        return;
    PodajBazeDanych()->PowiazQuery(*QTeksty);
    // Tested before CzyNowy, so a shop's copy reads the shop's texts even if it also counts as
    // new.
    if (CzyKopiaSklepu()) {
        QTeksty->SetOpenEmpty(false);
        QTeksty->SetSQL(u"select Znaczenie, Tekst from SklepTekstDok\r\nwhere SklepId = :Sklep\r\n"
                        "and   SklepDokId = :Dok\r\nand   Znaczenie <= 999"_s);
        QTeksty->ParamByName(u"Sklep"_s).SetAsInteger(IdSklepu);
        QTeksty->ParamByName(u"Dok"_s).SetAsInteger(IdKopii);
    } else if (CzyNowy()) {
        // The query object is reused for later rows, which is why each branch sets this flag
        // explicitly.
        QTeksty->SetOpenEmpty(true);
        QTeksty->SetSQL({});
    } else {
        QTeksty->SetOpenEmpty(false);
        QTeksty->SetSQL(
            u"select Znaczenie, Tekst from TekstDok\r\nwhere DokId = :Dok\r\nand   Znaczenie <= 999"_s);
        QTeksty->ParamByName(u"Dok"_s).SetAsInteger(PodajId());
    }
    QTeksty->Open();
}

// Scans the open texts and moves their cursor. A missing text and a blank one both come back
// empty.
QString TDmQORDokument::PodajTekst(int znaczenie)
{
    if (znaczenie >= PierwszeZnaczenieObce)
        return {};
    OtworzTeksty();
    for (QTeksty->First(); !QTeksty->GetEof(); QTeksty->Next())
        if (QTeksty->FieldByName(u"Znaczenie"_s).GetAsInteger() == znaczenie)
            return QTeksty->FieldByName(u"Tekst"_s).GetAsString().trimmed();
    return {};
}

// Changes the open dataset only. An existing text is replaced, or its row deleted when the new
// text is empty, and a missing one is appended, which keeps one row per meaning.
void TDmQORDokument::UstawTekst(int znaczenie, const QString& tekst)
{
    if (znaczenie >= PierwszeZnaczenieObce)
        return;
    // Emptiness is judged after trimming, so a text with nothing left removes the row instead of
    // storing a blank.
    const QString t = PrzytnijTekstDokumentu(tekst);
    OtworzTeksty();
    for (QTeksty->First(); !QTeksty->GetEof(); QTeksty->Next()) {
        if (QTeksty->FieldByName(u"Znaczenie"_s).GetAsInteger() != znaczenie)
            continue;
        if (t.isEmpty())
            QTeksty->Delete();
        else
            QTeksty->FieldByName(u"Tekst"_s).SetAsString(t);
        // Leaving at once matters after Delete, since the cursor no longer stands on the row that
        // was found.
        return;
    }
    if (t.isEmpty())
        return;
    QTeksty->Append();
    QTeksty->FieldByName(u"Znaczenie"_s).SetAsInteger(znaczenie);
    QTeksty->FieldByName(u"Tekst"_s).SetAsString(t);
}

int TDmQORDokument::PodajStanTekstu119()
{
    // PodajTekst trims, so a zero surrounded by spaces also gives 2.
    const QString t = PodajTekst(119);
    return t.isEmpty() ? 0 : t == u"0"_s ? 2 : 1;
}

// --- Parts made on request ---

TMacSetOfIntegers* TDmQORDokument::PodajDodatkowychKontrahentow()
{
    if (FDodatkowiKontrahenciZbudowani)
        return FDodatkowiKontrahenci.get();
    // The built flag stays off here, so a later call can still build the set once the ids are
    // known.
    if (CzyKopiaSklepu() && (IdSklepu < 0 || IdKopii < 0))
        return nullptr;
    auto zbior = std::make_unique<TMacSetOfIntegers>();
    if (!CzyNowy()) {
        TKMQuery q;
        PodajBazeDanych()->PowiazQuery(q);
        if (CzyKopiaSklepu()) {
            q.SetSQL(u"select KontrId from SklepDokDodKth where SklepDokId = :Dok and SklepId = :Sklep"
                     " and Znaczenie >= 1000 and Znaczenie <= 9999"_s);
            q.ParamByName(u"Sklep"_s).SetAsInteger(IdSklepu);
            q.ParamByName(u"Dok"_s).SetAsInteger(IdKopii);
        } else {
            q.SetSQL(
                u"select KontrId from DokDodKth where DokId = :Dok and Znaczenie >= 1000 and Znaczenie <= 9999"_s);
            q.ParamByName(u"Dok"_s).SetAsInteger(PodajId());
        }
        q.Open();
        for (q.First(); !q.GetEof(); q.Next())
            zbior->Add(q.FieldByName(u"KontrId"_s).GetAsInteger());
    }
    // Stored only after the whole read. If the query throws, the flag stays off and the next call
    // starts afresh.
    FDodatkowiKontrahenci = std::move(zbior);
    FDodatkowiKontrahenciZbudowani = true;
    return FDodatkowiKontrahenci.get();
}

TDmQORDokKursy* TDmQORDokument::PodajKursy()
{
    // A new document gets the part without any load, because nowyTez keeps its default of false.
    return Czesc(FKursy);
}

TDmQORDokWaluty* TDmQORDokument::PodajWaluty()
{
    return Czesc(FWaluty);
}

// Does not go through Czesc, because the lines need the document itself and their Wczytaj takes no
// id. FPozycje is still empty while Wczytaj runs, so calling this method from inside the load
// would start a second one.
TDmQORPozycjeDok* TDmQORDokument::PodajPozycje()
{
    if (!FPozycje) {
        // Kept only once loaded: an empty part left by a failed read would be saved over the stored one.
        auto pozycje = Utworz<TDmQORPozycjeDok>(nullptr, this, Wykazy);
        pozycje->Wczytaj();
        FPozycje = std::move(pozycje);
    }
    return FPozycje.get();
}

TDmQORListaDokumentowRozliczanych* TDmQORDokument::PodajDokumentyRozliczane()
{
    if (!FRozliczane) {
        auto rozliczane = Utworz<TDmQORListaDokumentowRozliczanych>(nullptr, Wykazy);
        // Wczytaj takes no arguments, so the document must be attached first.
        rozliczane->UstawDokument(this);
        rozliczane->Wczytaj();
        FRozliczane = std::move(rozliczane);
    }
    return FRozliczane.get();
}

TDmQORListaDokumentowNastepnych* TDmQORDokument::PodajDokumentyNastepne()
{
    if (!FNastepne) {
        auto nastepne = Utworz<TDmQORListaDokumentowNastepnych>(nullptr, Wykazy);
        nastepne->UstawDokument(this);
        nastepne->Wczytaj();
        FNastepne = std::move(nastepne);
    }
    return FNastepne.get();
}

TQORDodatkoweDaneDok* TDmQORDokument::PodajDodatkoweDane()
{
    if (!FDodatkoweDane)
        FDodatkoweDane = std::make_unique<TQORDodatkoweDaneDok>();
    return FDodatkoweDane.get();
}

// --- Number of a new document ---

void TDmQORDokument::OdswiezProponowanyNumer()
{
    if (!PrzyZmianieNumeru || CzyKopiaSklepu() || !CzyNowy())
        return;
    QString numer = PodajNrDok();
    TWynikNumeru opis;
    PodajNumeryDokumentow(Wykazy)->PodajNumerDokumentu(
        numer, FNumerOczekujacy, PodajMagId(), PodajKasaId(), PodajDate(), PodajTypDok(), Opcja(1), Opcja(2),
        Opcja(3), Opcja(5), PodajFormePlat(), PodajKBId(), false, opis);
    // Set before the number is passed on, because a listener may ask CzyNumerGotowy from inside
    // the notification.
    FNumeryUzytkownika = opis.CzyTekstUzytkownika;
    UstawNrDokZPropozycji(WstawNumerSystemowy(numer, -1, opis.PozycjaP, opis.SzerokoscP));
}

void TDmQORDokument::UstawNrDokZPropozycji(const QString& numer)
{
    const QString t = numer.trimmed();
    const QString poprzedni = PodajNrDok();
    // An empty number may clear the field of a new document, but never that of a stored one or a
    // shop's copy. The method is public, so it cannot rely on the checks in
    // OdswiezProponowanyNumer.
    if (t.isEmpty() && (!CzyNowy() || CzyKopiaSklepu()))
        return;
    Pole(pNrDok).SetAsString(t);
    // The listener is told only about a real change. If it calls a setter that proposes the number
    // again, the repetition ends as soon as the number stays the same.
    if (PodajNrDok() != poprzedni && PrzyZmianieNumeru)
        PrzyZmianieNumeru(*this);
}
