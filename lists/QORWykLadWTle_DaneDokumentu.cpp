/*
 * Holds the details one document row carries in a list and works out which of them must be loaded
 * for the columns in use. UstalCzesciSzczegolow turns the column set and the fixed filters into
 * numbered parts and text meanings. The texts sit in one string list, reached through an index
 * from meaning to position and null flag. PrzygotujTeksty must reserve a meaning before UstawTekst
 * can fill it or PodajTekst find it. Kopiuj carries the texts and the plain fields over to another
 * row object.
 */
#include "lists/QORWykLadWTle_DaneDokumentu.h"
#include "lists/RegulyKolumnDokumentow.h"

#include "documents/RegulyTypowDokumentu.h"
#include "lists/QORWykLadWTle_DokFiltryStale.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <initializer_list>

// Gives the parts in ascending order and each once, even when several columns asked for it. The
// bound 66 is the highest part the plan uses; a part numbered above it would be left out of the
// result.
std::vector<int> CzesciSzczegolow::Podaj() const
{
    std::vector<int> czesci;
    for (int c = 0; c <= 66; ++c)
        if (Zawiera(c))
            czesci.push_back(c);
    return czesci;
}

TQORWykLadWTle_DaneDokumentu::TQORWykLadWTle_DaneDokumentu() = default;

TQORWykLadWTle_DaneDokumentu::~TQORWykLadWTle_DaneDokumentu() = default;

void TQORWykLadWTle_DaneDokumentu::Kopiuj(const TQORWykLadWTle_DaneDokumentu& zrodlo)
{
    // Without this check, copying a row onto itself would clear its texts before they were read.
    if (&zrodlo == this)
        return;
    if (FTeksty)
        FTeksty->clear();
    FIndeks.clear();
    if (zrodlo.FTeksty && !zrodlo.FIndeks.empty()) {
        if (!FTeksty)
            FTeksty = std::make_unique<QStringList>();
        for (const auto& [znaczenie, wpis] : zrodlo.FIndeks) {
            if (wpis.first >= zrodlo.FTeksty->size())
                continue;
            // Positions are assigned afresh, so they may differ from the source's; a text can be
            // reached only through the index.
            FIndeks[znaczenie] = {int(FTeksty->size()), wpis.second};
            // A null meaning still takes a slot, so UstawTekst can fill it later on the copy.
            FTeksty->append(wpis.second ? QString() : zrodlo.FTeksty->at(wpis.first));
        }
    }
    // The fields are copied one by one: a new field missing here would leave the target with the
    // value it held before.
    Id = zrodlo.Id;
    BlokadaZnana = zrodlo.BlokadaZnana;
    Blokada = zrodlo.Blokada;
    NrDok = zrodlo.NrDok;
    Data = zrodlo.Data;
    Zmiana = zrodlo.Zmiana;
    Aktywny = zrodlo.Aktywny;
    Autor = zrodlo.Autor;
    Kasjer = zrodlo.Kasjer;
    NrDokPow = zrodlo.NrDokPow;
    DataDod = zrodlo.DataDod;
    DataPom = zrodlo.DataPom;
    FormaPlat = zrodlo.FormaPlat;
    TerminPlat = zrodlo.TerminPlat;
    Opcja = zrodlo.Opcja;
    Param = zrodlo.Param;
    Netto = zrodlo.Netto;
    Podatek = zrodlo.Podatek;
    NettoDet = zrodlo.NettoDet;
    PodatekDet = zrodlo.PodatekDet;
    NettoMag = zrodlo.NettoMag;
    PodatekMag = zrodlo.PodatekMag;
    Kwoty = zrodlo.Kwoty;
    Waluty = zrodlo.Waluty;
    Razem = zrodlo.Razem;
    MinVatMPP = zrodlo.MinVatMPP;
    DoZaplaty = zrodlo.DoZaplaty;
    Zaplacono = zrodlo.Zaplacono;
    DoZaplatyVat = zrodlo.DoZaplatyVat;
    ZaplaconoVat = zrodlo.ZaplaconoVat;
    PoleZaplacono = zrodlo.PoleZaplacono;
    SumaRozliczen = zrodlo.SumaRozliczen;
    RabatProc = zrodlo.RabatProc;
    RabatKwot = zrodlo.RabatKwot;
    DlaMarzySprzedaz = zrodlo.DlaMarzySprzedaz;
    DlaMarzyZakup = zrodlo.DlaMarzyZakup;
    MagId = zrodlo.MagId;
    MagId2 = zrodlo.MagId2;
    KontrId = zrodlo.KontrId;
    PlatnikId = zrodlo.PlatnikId;
    KasaId = zrodlo.KasaId;
    TypDok = zrodlo.TypDok;
}

// Drops the previous texts and gives each meaning one slot, marked null until UstawTekst fills it.
// With an empty set no slot remains, so every later UstawTekst and PodajTekst returns false.
void TQORWykLadWTle_DaneDokumentu::PrzygotujTeksty(const TMacSetOfIntegers& znaczenia)
{
    if (FTeksty)
        FTeksty->clear();
    FIndeks.clear();
    if (znaczenia.GetIsEmpty())
        return;
    if (!FTeksty)
        FTeksty = std::make_unique<QStringList>();
    for (int z : znaczenia.Values()) {
        FIndeks[z] = {int(FTeksty->size()), true};
        FTeksty->append(QString());
    }
}

bool TQORWykLadWTle_DaneDokumentu::UstawTekst(int znaczenie, const QString& tekst, bool pusty)
{
    const auto it = FIndeks.find(znaczenie);
    if (!FTeksty || it == FIndeks.end() || it->second.first >= FTeksty->size())
        return false;
    // The flag is kept apart from the text, so an empty string set with pusty false stays distinct
    // from null.
    it->second.second = pusty;
    (*FTeksty)[it->second.first] = pusty ? QString() : tekst;
    return true;
}

// False means the meaning was never reserved; true with pusty set means it was reserved but holds
// null. In both cases tekst comes back empty.
bool TQORWykLadWTle_DaneDokumentu::PodajTekst(int znaczenie, QString& tekst, bool& pusty) const
{
    tekst.clear();
    pusty = true;
    const auto it = FIndeks.find(znaczenie);
    if (!FTeksty || it == FIndeks.end() || it->second.first >= FTeksty->size())
        return false;
    if (it->second.second)
        return true;
    tekst = FTeksty->at(it->second.first);
    pusty = false;
    return true;
}

// 999 is the fallback: it is returned for codes above 9999, and also when the split leaves typ
// untouched.
int TQORWykLadWTle_DaneDokumentu::PodajTypDok() const
{
    if (TypDok > 9999)
        return 999;
    int typ = 999;
    RozdzielTypDokumentu(TypDok, typ);
    return typ;
}

namespace
{
struct TWpisPlanu {
    int Kolumna;
    // An initializer_list only refers to its elements. These stay valid because Plan is static; an
    // entry copied out of a local one would dangle.
    std::initializer_list<int> Czesci;
    std::initializer_list<int> Znaczenia;
};

// The parts and meanings each column adds; 12 to 14 add their date rule besides.
const TWpisPlanu Plan[] = {
    {1, {66}, {}},
    {10, {6}, {}},
    {13, {8}, {}},
    {14, {9}, {}},
    {20, {7}, {}},
    {31, {10, 13, 14, 45, 49}, {}},
    {32, {8, 11, 13, 14, 45, 49}, {}},
    {33, {11}, {}},
    {41, {12, 8}, {}},
    {42, {12, 8, 9}, {}},
    {61, {}, {22}},
    {62, {}, {23}},
    {101, {26}, {}},
    {102, {26}, {}},
    {103, {26}, {}},
    {111, {27}, {}},
    {112, {27}, {}},
    {113, {27}, {}},
    {121, {28}, {}},
    {122, {28}, {}},
    {123, {28}, {}},
    {131, {30, 26}, {}},
    {132, {32, 33, 27}, {}},
    {171, {45}, {}},
    {172, {46}, {}},
    {173, {45, 46}, {}},
    {174, {47}, {}},
    {175, {48}, {}},
    {176, {45, 46, 47, 48}, {}},
    {181, {49}, {}},
    {182, {50}, {}},
    {183, {49, 50}, {}},
    {221, {12, 46, 44}, {}},
    {222, {12, 46, 48, 44}, {}},
    {231, {30, 31}, {}},
    {232, {32, 33}, {}},
    {233, {33, 34, 35, 39, 40, 41, 42, 49}, {}},
    {234, {42}, {}},
    {235, {29, 35, 36, 37, 38}, {}},
    {291, {29}, {}},
    {300, {51}, {}},
    {303, {52}, {}},
    {304, {53}, {}},
    {311, {54}, {}},
    {313, {54}, {}},
    {312, {55}, {}},
    {314, {55}, {}},
    {341, {56}, {}},
    {342, {56, 61}, {}},
    {345, {57}, {}},
    {346, {57, 62}, {}},
    {350, {60}, {}},
    {351, {60, 65}, {}},
    {352, {60, 65}, {}},
    {400, {58}, {}},
    {401, {58, 63}, {88}},
    {402, {58, 63}, {}},
    {421, {58, 63}, {}},
    {403, {58, 63}, {93}},
    {411, {58, 63}, {147}},
    {412, {58, 63}, {148}},
    {450, {58, 59}, {}},
    {451, {58, 63, 59, 64}, {88, 157}},
    {452, {58, 63, 59, 64}, {}},
    {471, {58, 63, 59, 64}, {}},
    {453, {58, 63, 59, 64}, {93, 162}},
    {461, {58, 63, 59, 64}, {147, 167}},
    {462, {58, 63, 59, 64}, {148, 168}},
};
} // namespace

void UstalCzesciSzczegolow(CzesciSzczegolow& czesci, TMacSetOfIntegers& znaczenia,
                           const TMacSetOfIntegers& kolumny, const TQORWykLadWTle_DokFiltryStale& stale)
{
    czesci.Wyczysc();
    znaczenia.Clear();
    if (stale.PokazBlokady)
        czesci.Dodaj(0);
    if (stale.Wariant == 17) {
        for (int c : {45, 46, 8, 11, 10, 58, 63})
            czesci.Dodaj(c);
        // Split payment takes precedence: the amount check adds its parts only when
        // PodzielonaPlatnosc is off.
        if (stale.PodzielonaPlatnosc) {
            for (int c : {12, 47})
                czesci.Dodaj(c);
        } else if (stale.KontrolaKwotPodzielonejPlatnosci) {
            for (int c : {12, 45, 46, 48, 44})
                czesci.Dodaj(c);
        }
    }
    for (int k : kolumny.Values()) {
        if (k >= 1000 && k <= 1999) {
            // Column 1088 asks for meaning 88. Columns 1000 and 1255 to 1999 fall outside 1 to 254
            // and add nothing.
            if (k - 1000 >= 1 && k - 1000 <= 254)
                znaczenia.Add(k - 1000);
            continue;
        }
        if (k >= 12 && k <= 14) {
            const int miejsce = PodajCzasKolumnyDaty(stale, k);
            if (miejsce == 1)
                czesci.Dodaj(20);
            else if (miejsce == 2)
                czesci.Dodaj(21);
        }
        // Each run of columns maps to consecutive parts: 53 gives 3, 74 gives 23, 83 gives 14 and
        // 205 gives 34.
        if (k >= 51 && k <= 55)
            czesci.Dodaj(k - 50);
        else if (k >= 71 && k <= 76)
            czesci.Dodaj(k - 71 + 20);
        else if (k >= 81 && k <= 88)
            czesci.Dodaj(k - 81 + 12);
        else if (k >= 201 && k <= 212)
            czesci.Dodaj(k - 201 + 30);
        // Comes on top of the plan's part 26 for the same columns.
        if (k >= 101 && k <= 103 && CzyKwotyPomniejszoneOSzczegoly(stale))
            czesci.Dodaj(27);
        // Runs for the columns handled above too: 13 gets its date part and then part 8. Column
        // 401 adds parts 58 and 63 and meaning 88. A column in neither the ranges nor the plan
        // adds nothing.
        for (const TWpisPlanu& w : Plan) {
            if (w.Kolumna != k)
                continue;
            for (int c : w.Czesci)
                czesci.Dodaj(c);
            for (int z : w.Znaczenia)
                znaczenia.Add(z);
        }
    }
}
