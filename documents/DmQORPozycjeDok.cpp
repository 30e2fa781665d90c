/*
 * Keeps a document's lines in a vector with one current line, which the readers and setters work
 * on. Rows come from a shop copy, from the document's own rows, or from a query supplied by a
 * handler when there is no document; in that last case the lines' own columns answer what the
 * document would. Texts and pairs between lines are found by the line's Kolejnosc, not by its
 * place in the vector, so keys must be unique and must not be reused after a deletion. Pairs are
 * unpacked from texts 22..31 into memory and must be packed back before the texts are saved.
 */
#include "documents/DmQORPozycjeDok.h"

#include "config/DmQORWDWykazy.h"
#include "documents/DmQORDokument.h"
#include "documents/DodatkoweDanePozycji.h"
#include "documents/LiniaPozycji.h"
#include "documents/PowiazaniaPartiiLinii.h"
#include "documents/RegulyTypowDokumentu.h"
#include "documents/ZbiorTypow.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "framework/Liczby.h"
#include "framework/NazwyKodow.h"
#include "framework/QORRabatKontrahenta.h"
#include "framework/QORWDError.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QStringList>
#include <mutex>

using namespace Qt::StringLiterals;

namespace DmQORPozycjeDok_detail
{

// Texts 22..31 of a line hold its pairs, at most 2550 characters in pieces of 255.
constexpr int PierwszyTekstPowiazan = 22;
// Ten texts of 255 characters give the 2550 below, so the three constants have to change together.
constexpr int OstatniTekstPowiazan = 31;
constexpr int DlugoscPowiazan = 2550;

} // namespace DmQORPozycjeDok_detail

using namespace DmQORPozycjeDok_detail;

TDmQORPozycjeDok::TDmQORPozycjeDok(QObject* owner, TDmQORDokument* dokument, TDmQORWDWykazy* wykazy)
    : TDmQORWDBase(owner, wykazy), FDokument(dokument)
{
    // Without the configuration module the parameter cannot be read and the flag keeps its
    // declared default, true.
    if (Wykazy)
        FZaokraglacCenyMag = Wykazy->PodajParametr(566)->GetAsInteger() != 0;
    OtworzPuste();
}

TDmQORPozycjeDok::~TDmQORPozycjeDok() = default;

// --- Loading ---------------------------------------------------------------------------------------------

void TDmQORPozycjeDok::ZamknijLinie()
{
    // The lines, the current index and the column flag go together: an index or a flag left from
    // the previous rows would describe lines that are gone.
    FLinie.clear();
    FBiezaca = -1;
    FKolumnaTypDok = false;
}

void TDmQORPozycjeDok::OtworzPuste()
{
    ZamknijLinie();
    // An empty set needs no scan for the highest key, so numbering starts at 1 at once; Wczytaj
    // puts 0 here instead.
    FLicznikKolejnosci = 1;
    WyczyscPowiazaniaPozycji();
    FTeksty.reset();
}

// Replaces the lines from one of three sources. A document with a negative id that is not a shop
// copy has no stored rows and ends up with no lines; otherwise the first line read becomes
// current.
void TDmQORPozycjeDok::Wczytaj()
{
    ZamknijLinie();
    // 0 means the next key is not settled yet; UstalLicznik works it out from the loaded lines
    // when a line is first added or removed.
    FLicznikKolejnosci = 0;
    FTeksty.reset();
    if (FDokument) {
        if (FDokument->CzyKopiaSklepu()) {
            WczytajWiersze(u"select SD.DokId, SPD.*,\r\n"
                           " (select TowId from SklepTowar\r\n"
                           "  where SklepId = SPD.SklepId\r\n"
                           "  and   SklepTowId = SPD.SklepTowId) as TowId\r\n"
                           "from SklepDok SD, SklepPozDok SPD\r\n"
                           "where SD.SklepId = SPD.SklepId and SD.SklepDokId = SPD.SklepDokId\r\n"
                           "and   SPD.SklepId = :Sklep\r\n"
                           "and   SPD.SklepDokId = :Dok\r\n"
                           "order by SPD.SklepId, SPD.SklepDokId, SPD.NrPozycji"_s,
                           {{u"Sklep"_s, FDokument->IdSklepu}, {u"Dok"_s, FDokument->IdKopii}});
            WczytajCechyPartii();
        } else if (FDokument->PodajId() >= 0) {
            // The vector keeps the order of NrPozycji, while links to a line go by Kolejnosc,
            // which may run differently.
            WczytajWiersze(u"select * from PozDok\r\nwhere DokId = :Dok\r\norder by NrPozycji"_s,
                           {{u"Dok"_s, FDokument->PodajId()}});
            WczytajPartieISrozliczenia(FDokument->PodajId());
            // A save compares the lots with the stored links; a list loaded later would drop what was set.
            if (CzyPracaZPartiami(Wykazy))
                WczytajPowiazaniaPartii();
        }
    } else if (OnPrzygotujZapytanie) {
        // The handler only returns the SQL text; no parameters are bound, so its values have to be
        // in the statement already.
        WczytajWiersze(OnPrzygotujZapytanie(*this), {});
    }
    if (!FLinie.empty())
        FBiezaca = 0;
}

// Appends one line per row. Columns are matched by name, ignoring case, once before the loop, so
// the select may list them in any order and may leave some out; a line then keeps the defaults for
// the missing ones.
void TDmQORPozycjeDok::WczytajWiersze(const QString& sql, const QVariantMap& parametry)
{
    TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
    // Held until the method returns, because the cursor goes on reading from the shared connection
    // through the whole row loop.
    std::lock_guard blokada(polaczenie.GetBlokada());
    std::unique_ptr<TMSqlKursor> kursor = polaczenie.Otworz(sql, parametry);
    enum TKol {
        kDokId,
        kKolejnosc,
        kTowId,
        kSklepTowId,
        kTypPoz,
        kIloscPlus,
        kIloscMinus,
        kIleWZgrzewce,
        kPoziomCen,
        kMetoda,
        kCenaDomyslna,
        kCenaPrzedRab,
        kRabatProc,
        kCenaPoRab,
        kWartosc,
        kCenaDet,
        kCenaMag,
        kStawka,
        kTypTowaru,
        kNetto,
        kPodatek,
        kInna
    };
    // The position of a name here is its TKol value, for example "typpoz" at index 4 for kTypPoz.
    // A column added to one list must be added at the same place in the other, before kInna.
    static const QStringList nazwy = {
        u"dokid"_s,     u"kolejnosc"_s, u"towid"_s,        u"sklepTowId"_s.toLower(),
        u"typpoz"_s,    u"iloscplus"_s, u"iloscminus"_s,   u"ilewzgrzewce"_s,
        u"poziomcen"_s, u"metoda"_s,    u"cenadomyslna"_s, u"cenaprzedrab"_s,
        u"rabatproc"_s, u"cenaporab"_s, u"wartosc"_s,      u"cenadet"_s,
        u"cenamag"_s,   u"stawka"_s,    u"typtowaru"_s,    u"netto"_s,
        u"podatek"_s};
    const bool zPartiami = Wykazy && Wykazy->CzyPracaZPartiami();
    std::vector<int> kolumny;
    QStringList inne;
    for (int i = 0; i < kursor->GetLiczbaKolumn(); ++i) {
        const QString n = kursor->GetNazwaKolumny(i);
        int k = int(nazwy.indexOf(n.toLower()));
        // Without lot work the two columns count as unknown ones, so both null flags stay true and
        // the line reports no stored net and tax.
        if ((k == kNetto || k == kPodatek) && !zPartiami)
            k = -1;
        kolumny.push_back(k < 0 ? int(kInna) : k);
        inne.append(n);
        if (!FDokument && n.compare(u"TypDok"_s, Qt::CaseInsensitive) == 0)
            FKolumnaTypDok = true;
    }
    QVariantList w;
    while (kursor->Nastepny(w)) {
        auto linia = std::make_unique<TLinia>();
        TWartosciPozycji& p = linia->W;
        bool nettoNull = true;
        bool podatekNull = true;
        bool jestTowId = false;
        for (int i = 0; i < int(kolumny.size()); ++i) {
            const QVariant& v = w[i];
            const bool pusta = TMField::CzyNull(v);
            auto calk = [&](int brak) { return pusta ? brak : TMField::NaInt(v); };
            auto kwota = [&] { return pusta ? Currency() : TMField::NaKwote(v); };
            switch (kolumny[i]) {
            case kDokId:
                p.BezDokId = pusta;
                p.DokId = calk(-1);
                break;
            case kKolejnosc:
                p.Kolejnosc = calk(0);
                break;
            case kTowId:
                // A shop copy maps the goods id through SklepTowar; the later column is that one.
                p.TowId = calk(-1);
                jestTowId = true;
                break;
            case kSklepTowId:
                p.SklepTowId = calk(-1);
                break;
            case kTypPoz:
                p.TypPoz = calk(0);
                break;
            case kIloscPlus:
                // Quantities are cut to three decimals on the way in, the same precision their
                // readers return; prices keep what NaKwote gives.
                p.IloscPlus = kwota().Round(3);
                break;
            case kIloscMinus:
                p.IloscMinus = kwota().Round(3);
                break;
            case kIleWZgrzewce:
                p.IleWZgrzewce = kwota().Round(3);
                break;
            case kPoziomCen:
                // A null level becomes 1, the lowest level PodajPoziomCen can return, while most
                // other null codes become 0.
                p.PoziomCen = calk(1);
                break;
            case kMetoda:
                p.Metoda = calk(0);
                break;
            case kCenaDomyslna:
                p.CenaDomyslna = kwota();
                break;
            case kCenaPrzedRab:
                p.CenaPrzedRab = kwota();
                break;
            case kRabatProc:
                p.RabatProc = kwota();
                break;
            case kCenaPoRab:
                p.CenaPoRab = kwota();
                break;
            case kWartosc:
                p.Wartosc = kwota();
                break;
            case kCenaDet:
                p.CenaDet = kwota();
                break;
            case kCenaMag:
                p.CenaMag = kwota();
                break;
            case kStawka:
                // A null rate is read as 0, unlike a line made in memory, which starts with -1.
                p.Stawka = calk(0);
                break;
            case kTypTowaru:
                p.TypTowaru = calk(0);
                break;
            case kNetto:
                nettoNull = pusta;
                p.Netto = kwota();
                break;
            case kPodatek:
                podatekNull = pusta;
                p.Podatek = kwota();
                break;
            default:
                // Lines without a document keep their extra columns, since Dokumentu and
                // PodajTypDok look there. The names are stored in lower case because those lookups
                // use lower-case keys.
                if (!FDokument)
                    linia->KolumnyDokumentu.insert(inne[i].toLower(), v);
                break;
            }
        }
        Q_UNUSED(jestTowId);
        // One null of the two is enough to make the pair unusable, so a lone net or tax value is
        // not reported.
        p.JestNettoIPodatek = !nettoNull && !podatekNull;
        FLinie.push_back(std::move(linia));
    }
}

// The lots the lines define and the lots they settle are read with the lines, once: a save compares the
// lines' lot data with what is stored and would otherwise take the stored lots for removed ones.
void TDmQORPozycjeDok::WczytajPartieISrozliczenia(int dokId)
{
    if (FLinie.empty())
        return;
    // Settlement rows name a line by its key. If two lines share a key, the first one in line
    // order receives the settlements and the later one gets none.
    QHash<int, TLinia*> linie;
    for (const auto& l : FLinie)
        if (!linie.contains(l->W.Kolejnosc))
            linie.insert(l->W.Kolejnosc, l.get());
    // Extra data is made only when a settlement row is found for the line, so this step does not
    // create it for lines without any.
    auto dane = [](TLinia* l) -> TQORDodatkoweDanePozycji& {
        if (!l->D)
            l->D = std::make_unique<TQORDodatkoweDanePozycji>();
        return *l->D;
    };
    WczytajCechyPartii();
    TMSqlPolaczenie& polaczenie = PodajBazeDanych()->GetPolaczenie();
    std::lock_guard blokada(polaczenie.GetBlokada());
    QVariantList w;
    auto kursor = polaczenie.Otworz(u"select RozKolejnosc, PrtDokId, PrtKolejnosc, Rozliczenie\r\n"
                                    "from RozliczeniePartii where RozDokId = :Dok"_s,
                                    {{u"Dok"_s, dokId}});
    while (kursor->Nastepny(w)) {
        // A row whose key matches no loaded line yields a null pointer and is skipped.
        TLinia* l = linie.value(TMField::NaInt(w[0]));
        if (l)
            dane(l).DodajRozliczenie(TMField::NaInt(w[1]), TMField::NaInt(w[2]),
                                     TMField::NaKwote(w[3]));
    }
}

// --- Navigation ------------------------------------------------------------------------------------------

void TDmQORPozycjeDok::UstawPozycje(int indeks)
{
    if (indeks < 0 || indeks >= int(FLinie.size()))
        throw EQORWDError(2009, nullptr, QString::number(indeks));
    FBiezaca = indeks;
}

// Settles the next free key once, as one above the highest in use and never below 1: keys 1, 2 and
// 5 give 6. A counter already above 0 is kept, even if the line with the highest key has since
// been removed.
void TDmQORPozycjeDok::UstalLicznik()
{
    if (FLicznikKolejnosci > 0)
        return;
    FLicznikKolejnosci = 1;
    for (const auto& l : FLinie)
        FLicznikKolejnosci = std::max(FLicznikKolejnosci, l->W.Kolejnosc + 1);
}

// An index inside the lines inserts before that line; anything else, such as the -1 passed by
// DodajPozycje, appends. The new line becomes the current one.
void TDmQORPozycjeDok::WstawPozycje(int towId, int indeks)
{
    // Has to run before a key is taken: after loading the counter is 0, and the new line would get
    // key 0.
    UstalLicznik();
    auto linia = std::make_unique<TLinia>();
    TWartosciPozycji& p = linia->W;
    p.TowId = towId;
    p.Kolejnosc = FLicznikKolejnosci++;
    if (indeks >= 0 && indeks < int(FLinie.size())) {
        FLinie.insert(FLinie.begin() + indeks, std::move(linia));
        FBiezaca = indeks;
    } else {
        FLinie.push_back(std::move(linia));
        FBiezaca = int(FLinie.size()) - 1;
    }
}

void TDmQORPozycjeDok::UsunPozycje()
{
    if (FBiezaca < 0 || FBiezaca >= int(FLinie.size()))
        return;
    // Settled while the line is there, so a line added later never takes its key and with it the rows the
    // save keeps under that key.
    UstalLicznik();
    const int klucz = FLinie[FBiezaca]->W.Kolejnosc;
    FLinie.erase(FLinie.begin() + FBiezaca);
    // The index stays, so the line after the removed one becomes current; after removing the last
    // line it steps back, and it becomes -1 when no lines are left.
    if (FBiezaca >= int(FLinie.size()))
        FBiezaca = int(FLinie.size()) - 1;
    if (klucz >= 0 && FDokument) {
        PrzygotujTekstyPozycji(false);
        UsunTekstyPozycjiZListy(*FTeksty, klucz);
        // On the first deletion this builds the pairs of the remaining lines from the texts. On
        // later ones it does nothing and the removed line's pairs are still in the map, which is
        // why the erase follows.
        WczytajPowiazaniaPozycji();
        UsunPowiazaniaPozycji(klucz);
    }
}

// Stamps the lines with the document's id and repairs keys in two passes. The first finds the
// highest good key and notes zero, negative or repeated ones; the second renumbers only those.
// Keys 3, 0, 3, 5 set the counter to 6 and become 3, 6, 7, 5.
void TDmQORPozycjeDok::UporzadkujKolejnosci()
{
    if (!FDokument)
        return;
    const int dokId = FDokument->PodajId();
    std::set<int> spotkane;
    bool naprawa = false;
    FLicznikKolejnosci = 1;
    for (const auto& l : FLinie) {
        // A negative id means the document has none yet, and the line is marked as having no
        // DokId.
        l->W.BezDokId = dokId < 0;
        l->W.DokId = dokId;
        const int k = l->W.Kolejnosc;
        if (k <= 0 || !spotkane.insert(k).second) {
            naprawa = true;
            continue;
        }
        FLicznikKolejnosci = std::max(FLicznikKolejnosci, k + 1);
    }
    if (!naprawa)
        return;
    spotkane.clear();
    for (const auto& l : FLinie) {
        int& k = l->W.Kolejnosc;
        // The first holder of a repeated key keeps it and with it the texts and pairs stored under
        // that key; later holders get fresh ones.
        if (k <= 0 || spotkane.count(k))
            k = FLicznikKolejnosci++;
        spotkane.insert(k);
    }
}

// --- Readers ---------------------------------------------------------------------------------------------

TWartosciPozycji& TDmQORPozycjeDok::B()
{
    if (FBiezaca < 0 || FBiezaca >= int(FLinie.size()))
        throw EQORWDError(2009, nullptr, QString::number(FBiezaca));
    return FLinie[FBiezaca]->W;
}

// Reading without a current line gives the defaults of an untouched row, such as goods id -1 and
// price level 1, instead of an error.
const TWartosciPozycji& TDmQORPozycjeDok::B() const
{
    static const TWartosciPozycji pusta;
    if (FBiezaca < 0 || FBiezaca >= int(FLinie.size()))
        return pusta;
    return FLinie[FBiezaca]->W;
}

int TDmQORPozycjeDok::PodajTypPoz() const
{
    // Kinds outside 0..7 read as 0 while the stored value stays untouched; PodajTypPozSurowy shows
    // it as it is.
    const int t = B().TypPoz;
    return t >= 0 && t <= 7 ? t : 0;
}

void TDmQORPozycjeDok::UstawTypPoz(int typ)
{
    B().TypPoz = typ >= 0 && typ <= 7 ? typ : 0;
}

int TDmQORPozycjeDok::PodajPoziomCen() const
{
    return std::clamp(B().PoziomCen, 1, 7);
}

int TDmQORPozycjeDok::PodajMetode() const
{
    return std::clamp(B().Metoda, 0, 10);
}

void TDmQORPozycjeDok::UstawCeneDet(Currency cena)
{
    // The price is changed in a copy and written only after the whole row passes the check, so a
    // refused value leaves the line as it was.
    TWartosciPozycji& k = Kopia();
    k.CenaDet = cena;
    ZapiszWartosci(k);
}

void TDmQORPozycjeDok::UstawCeneMag(Currency cena)
{
    TWartosciPozycji& k = Kopia();
    k.CenaMag = cena;
    ZapiszWartosci(k);
}

Currency TDmQORPozycjeDok::PodajRabat() const
{
    // The stored percent goes through the discount rules, which are told whether this document
    // type allows a negative discount; PodajRabatProc bypasses them.
    TQORRabatKontrahenta rabat(CzyRabatMozeBycUjemny(), false);
    rabat.UstawWartosc(B().RabatProc);
    return rabat.PodajWartosc();
}

int TDmQORPozycjeDok::PodajStawke() const
{
    const int s = B().Stawka;
    // The rate is held within -1..10000: a stored -5 reads as -1 and 12000 as 10000.
    if (s < -1)
        return -1;
    return std::min(s, 10000);
}

int TDmQORPozycjeDok::PodajTypTowaru() const
{
    const int t = B().TypTowaru;
    return t >= 0 && t <= 3 ? t : 0;
}

bool TDmQORPozycjeDok::PodajZapisaneNettoIPodatek(Currency& netto, Currency& podatek) const
{
    const TWartosciPozycji& p = B();
    // Lot work is asked again here and not only at loading; on refusal both outputs are set to
    // zero, so the caller never sees old values.
    if (!p.JestNettoIPodatek || !Wykazy || !Wykazy->CzyPracaZPartiami()) {
        netto = podatek = Currency();
        return false;
    }
    netto = p.Netto;
    podatek = p.Podatek;
    return true;
}

// Returns the one shared working copy, refilled from the current line. A second call overwrites
// the first, and changes reach the line only through ZapiszWartosci.
TWartosciPozycji& TDmQORPozycjeDok::Kopia()
{
    FKopia = B();
    return FKopia;
}

void TDmQORPozycjeDok::ZapiszWartosci(const TWartosciPozycji& w)
{
    // Ten quantities, prices and amounts are checked by absolute value, and one exactly at the
    // limit passes. Netto and Podatek are not among them. The line is assigned only after the
    // loop, so an error leaves it unchanged.
    for (Currency x : {w.IloscPlus, w.IloscMinus, w.IleWZgrzewce, w.CenaDomyslna, w.CenaPrzedRab, w.RabatProc,
                       w.CenaPoRab, w.Wartosc, w.CenaDet, w.CenaMag})
        if (x.Abs() > LimitZapisu)
            throw EQORWDError(2006);
    B() = w;
}

// --- Answers of the document ---------------------------------------------------------------------------

int TDmQORPozycjeDok::Dokumentu(int pole) const
{
    // Without a document a free set of lines may carry the document's columns.
    static const char* const nazwy[] = {"typdok", "opcja1", "opcja3",        "opcja4",
                                        "opcja5", "param2", "cenyzakbrutto", "cenyspbrutto"};
    // Without a line, or without the column, field 7 (gross sale prices) answers 1 and the others
    // 0. The field number is the index into the names above, so the callers' numbers depend on
    // their order.
    if (FBiezaca < 0 || FBiezaca >= int(FLinie.size()))
        return pole == 7 ? 1 : 0;
    const QVariant v = FLinie[FBiezaca]->KolumnyDokumentu.value(QString::fromLatin1(nazwy[pole]));
    if (!v.isValid())
        return pole == 7 ? 1 : 0;
    return TMField::NaInt(v);
}

int TDmQORPozycjeDok::PodajTypDok(bool scisle, int domyslny) const
{
    if (FDokument)
        return FDokument->PodajTypDok();
    if (!FKolumnaTypDok) {
        if (scisle)
            throw EMException(u"Brak pola TypDok"_s);
        return domyslny;
    }
    // The column exists but there is no current line to read it from; the answer is 0, not the
    // caller's default.
    if (FBiezaca < 0 || FBiezaca >= int(FLinie.size()))
        return 0;
    return TMField::NaInt(FLinie[FBiezaca]->KolumnyDokumentu.value(u"typdok"_s));
}

int TDmQORPozycjeDok::PodajOpcja1() const
{
    return FDokument ? FDokument->PodajOpcja1() : Dokumentu(1);
}

int TDmQORPozycjeDok::PodajOpcja3() const
{
    return FDokument ? FDokument->PodajOpcja3() : Dokumentu(2);
}

int TDmQORPozycjeDok::PodajOpcja4() const
{
    return FDokument ? FDokument->PodajOpcja4() : Dokumentu(3);
}

int TDmQORPozycjeDok::PodajOpcja5() const
{
    return FDokument ? FDokument->PodajOpcja5() : Dokumentu(4);
}

int TDmQORPozycjeDok::PodajParam2() const
{
    return FDokument ? FDokument->PodajParam(2) : Dokumentu(5);
}

bool TDmQORPozycjeDok::CzyCenyZakBrutto() const
{
    return FDokument ? FDokument->CzyCenyZakBrutto() : Dokumentu(6) != 0;
}

bool TDmQORPozycjeDok::CzyCenySpBrutto() const
{
    const bool brutto = FDokument ? FDokument->CzyCenySpBrutto() : Dokumentu(7) != 0;
    // A strict question: for lines without a document and without a TypDok column it throws, even
    // though the gross flag itself has a default.
    const int typ = PodajTypDok();
    // For types 33 and 34 the gross flag is not enough; the kind of sale in option 1 must allow
    // gross prices too.
    if ((typ == 33 || typ == 34) && !CzyRodzajSprzedazyZCenamiBrutto(PodajOpcja1()))
        return false;
    return brutto;
}

bool TDmQORPozycjeDok::CzyCenyDokumentuBrutto() const
{
    const int typ = PodajTypDok();
    // Option 1 decides the side for these types: type 6 with option 1 at 0 follows the sale
    // prices, with any other value the purchase prices.
    if (TypWsrod(typ, {6, 7, 80}))
        return PodajOpcja1() != 0 ? CzyCenyZakBrutto() : CzyCenySpBrutto();
    if (TypWsrod(typ, {5,  8,  18, 19, 20, 21, 22, 24, 28, 33, 34,  35, 36,
                       37, 38, 40, 48, 49, 59, 60, 66, 75, 76, 119, 125}))
        return CzyCenySpBrutto();
    // A stock-taking prices at the line's own level: sale prices up to 4, purchase prices above.
    if (TypWsrod(typ, {14, 16, 17}))
        return PodajPoziomCen() <= 4 ? CzyCenySpBrutto() : CzyCenyZakBrutto();
    return CzyCenyZakBrutto();
}

bool TDmQORPozycjeDok::CzyVatWCenachDokumentu() const
{
    if (TypWsrod(PodajTypDok(), {14, 16, 17, 18, 19, 100}))
        return PodajOpcja4() != 0;
    return true;
}

bool TDmQORPozycjeDok::CzyVatWCenachDetalicznych() const
{
    const int typ = PodajTypDok();
    // Must come before the next list, which holds the same three types: otherwise type 6 with
    // option 1 at 0 would be decided by option 3.
    if (TypWsrod(typ, {6, 7, 80}) && PodajOpcja1() == 0)
        return true;
    if (TypWsrod(typ, {6, 7, 80, 1, 2, 3, 4, 26, 27, 30, 47, 50, 81, 82, 85, 86, 87, 91, 114, 127, 128}))
        return PodajOpcja3() != 0;
    if (TypWsrod(typ, {14, 16, 17, 18, 19, 100}))
        return PodajOpcja4() != 0;
    return true;
}

bool TDmQORPozycjeDok::CzyVatWCenachMagazynowych() const
{
    const int typ = PodajTypDok();
    if (TypWsrod(typ, {14, 16, 17, 100}))
        return PodajOpcja4() != 0;
    // Types 18 and 19 answer no whatever option 4 says, although the document and retail questions
    // follow that option for them.
    return !(typ == 18 || typ == 19);
}

bool TDmQORPozycjeDok::PodajStawkeDokumentu(int& stawka) const
{
    const int typ = PodajTypDok();
    stawka = 0;
    if (TypWsrod(typ, {2, 4, 26})) {
        // The parameter carries the rate raised by 10000, so smaller values mean no imposed rate:
        // 12300 gives 2300, 9999 gives none, and 25000 is capped at 9900.
        const int s = PodajParam2() - 10000;
        if (s >= 0) {
            stawka = std::min(s, 9900);
            return true;
        }
        return false;
    }
    if (TypWsrod(typ, {33, 34, 35, 40})) {
        const int o = PodajOpcja1();
        // Options 2 to 4 impose the rate 0 set above, and option 5 does so only when the fifth
        // option is set too. A false result also leaves 0, so the return value must be checked
        // before the rate is used.
        if (o >= 2 && o <= 4)
            return true;
        if (o == 5 && PodajOpcja5() != 0)
            return true;
        if (o == 8) {
            stawka = -1;
            return true;
        }
    }
    return false;
}

bool TDmQORPozycjeDok::CzyRabatMozeBycUjemny() const
{
    return CzyTypDokumentuZNarzutem(PodajTypDok());
}

bool TDmQORPozycjeDok::CzyNarzutZamiastRabatu() const
{
    return FDokument && FDokument->CzyNarzutZamiastRabatu();
}

// --- Extra data ------------------------------------------------------------------------------------------

TQORDodatkoweDanePozycji* TDmQORPozycjeDok::PodajDodatkoweDane()
{
    // Asking creates the data, after which CzySaDodatkoweDane answers true; ask that one first
    // when only its presence matters.
    if (FBiezaca < 0 || FBiezaca >= int(FLinie.size()))
        return nullptr;
    auto& d = FLinie[FBiezaca]->D;
    if (!d)
        d = std::make_unique<TQORDodatkoweDanePozycji>();
    return d.get();
}

bool TDmQORPozycjeDok::CzySaDodatkoweDane() const
{
    return FBiezaca >= 0 && FBiezaca < int(FLinie.size()) && FLinie[FBiezaca]->D != nullptr;
}

// --- Texts and relations ---------------------------------------------------------------------------------

void TDmQORPozycjeDok::PrzygotujTekstyPozycji(bool bezWczytywania)
{
    // The list is prepared once and kept until the lines are loaded or emptied again. If it was
    // started empty with bezWczytywania, a later call does not read the stored texts.
    if (FTeksty || !FDokument)
        return;
    auto teksty = std::make_unique<TListaTekstowPozycji>();
    // A list kept after a failed read would pass for the stored texts, and the next save would delete them.
    if (!bezWczytywania) {
        if (FDokument->CzyKopiaSklepu())
            WczytajTekstyPozycji(*teksty, Wykazy, FDokument->IdSklepu, false, FDokument->IdKopii);
        else
            WczytajTekstyPozycji(*teksty, Wykazy, -1, false, FDokument->PodajId());
    }
    FTeksty = std::move(teksty);
}

QString TDmQORPozycjeDok::PodajTekstPozycji(int znaczenie)
{
    if (FBiezaca < 0 || FBiezaca >= int(FLinie.size()))
        return {};
    PrzygotujTekstyPozycji(false);
    if (!FTeksty)
        return {};
    return PodajTekstPozycjiZListy(*FTeksty, B().Kolejnosc, znaczenie);
}

void TDmQORPozycjeDok::UstawTekstPozycji(int znaczenie, const QString& tekst)
{
    if (FBiezaca < 0 || FBiezaca >= int(FLinie.size()))
        return;
    PrzygotujTekstyPozycji(false);
    if (!FTeksty)
        return;
    UstawTekstPozycjiWLiscie(*FTeksty, B().Kolejnosc, znaczenie, false, tekst);
}

// Unpacks the pairs of the lines from their texts, once. Every line gets an entry, also one
// without pairs, so ZapiszPowiazaniaPozycji later rewrites its texts too.
void TDmQORPozycjeDok::WczytajPowiazaniaPozycji()
{
    if (FPowiazaniaWczytane || !FDokument)
        return;
    WyczyscPowiazaniaPozycji();
    // Texts are read through the current line, so the loop moves it; it is put back both at the
    // end and when a read fails.
    const int pozycja = FBiezaca;
    try {
        for (int i = 0; i < int(FLinie.size()); ++i) {
            FBiezaca = i;
            // A key met twice keeps the later line's pairs.
            TMacSetOfCoords& pary =
                FPowiazania.insert_or_assign(B().Kolejnosc, TMacSetOfCoords(0)).first->second;
            QString tekst;
            for (int z = PierwszyTekstPowiazan; z <= OstatniTekstPowiazan; ++z) {
                const QString t = PodajTekstPozycji(z).trimmed();
                // Pieces are written without gaps, so the first empty one ends the text. They are
                // joined before splitting because a pair may be cut between two pieces.
                if (t.isEmpty())
                    break;
                tekst += t;
            }
            if (tekst.isEmpty())
                continue;
            // Pairs look like x;y and are parted by a bar. From "12;3|7;0|4" only (12, 3) is kept:
            // 7;0 has a number that is not positive and 4 has no second part.
            for (const QString& pole : tekst.split(u'|')) {
                const QStringList czesci = pole.split(u';');
                if (czesci.size() < 2)
                    continue;
                bool ok = false;
                int x = czesci[0].trimmed().toInt(&ok);
                if (!ok)
                    x = -1;
                int y = czesci[1].trimmed().toInt(&ok);
                if (!ok)
                    y = -1;
                if (x > 0 && y > 0)
                    pary.Add(x, y);
            }
        }
    } catch (...) {
        // Unbuilt, so the next deletion builds it again from the texts.
        WyczyscPowiazaniaPozycji();
        FBiezaca = pozycja;
        throw;
    }
    FBiezaca = pozycja;
    FPowiazaniaWczytane = true;
}

// Does not load anything itself: before WczytajPowiazaniaPozycji it finds only sets made in
// memory. The pointer leads into the map and is dead once the line's pairs are erased or cleared.
TMacSetOfCoords* TDmQORPozycjeDok::PodajPowiazaniaPozycji(bool utworz)
{
    if (FBiezaca < 0 || FBiezaca >= int(FLinie.size()))
        return nullptr;
    const int k = B().Kolejnosc;
    auto it = FPowiazania.find(k);
    if (it != FPowiazania.end())
        return &it->second;
    return utworz ? &FPowiazania.try_emplace(k, 0).first->second : nullptr;
}

void TDmQORPozycjeDok::UsunPowiazaniaPozycji(int kolejnosc)
{
    FPowiazania.erase(kolejnosc);
}

void TDmQORPozycjeDok::ZapiszPowiazaniaPozycji(bool sprawdzDlugosc)
{
    // Pairs that were never unpacked cannot have replaced the texts, so the texts are left as they
    // are.
    if (!FPowiazaniaWczytane)
        return;
    for (int i = 0; i < int(FLinie.size()); ++i) {
        FBiezaca = i;
        const auto it = FPowiazania.find(B().Kolejnosc);
        if (it == FPowiazania.end())
            continue;
        QString tekst;
        for (int j = 0; j < it->second.GetCount(); ++j) {
            const auto [x, y] = it->second.GetValues(j);
            if (x <= 0 || y <= 0)
                continue;
            // The separator is counted as part of the pair: with 2548 characters collected, "|1;2"
            // would make 2552 and does not fit.
            const QString para =
                (tekst.isEmpty() ? QString() : u"|"_s) + QString::number(x) + u';' + QString::number(y);
            if (tekst.size() + para.size() > DlugoscPowiazan) {
                // Dropping pairs would lose the relations silently: the save is refused, naming the line.
                if (sprawdzDlugosc)
                    throw EQORWDError(2006, nullptr,
                                      u"Powiązania pozycji nr "_s + QString::number(i + 1) +
                                          u" przekraczają 2550 znaków"_s);
                // Without the length check this pair and those after it are left out, and what was
                // collected so far is written.
                break;
            }
            tekst += para;
        }
        // The text is cut every 255 characters regardless of pair borders. 600 characters fill
        // three texts with 255, 255 and 90, and the other seven are written empty so that no old
        // piece is read back as part of the new pairs.
        for (int z = PierwszyTekstPowiazan; z <= OstatniTekstPowiazan; ++z) {
            const QString kawalek = tekst.left(255);
            tekst = tekst.mid(kawalek.size());
            UstawTekstPozycji(z, kawalek);
        }
    }
}
