/*
 * Maps an option index to its parameter name, caption and value texts, and gathers the options
 * that are on into a bit set. Names and default captions come from the configuration module's
 * table through Opcja, while the on or off state comes from the group CfgReplKth in memory.
 * Building the whole set rereads that group first in a shop's database; asking about a single
 * option doesn't, so it sees the group as last read.
 */
#include "contractors/OpcjeReplikacjiKth.h"

#include "config/DmQORWDWykazy.h"
#include "config/TabeleParametrowDodatkowych.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MLgTools.h"

using namespace Qt::StringLiterals;

namespace OpcjeReplikacjiKth_detail
{

// Text ids of the captions by option; an empty id leaves the caption untranslated.
const char* const IdyTytulow[LiczbaOpcjiReplikacjiKth] = {
    "return_00001", "return_00003", "return_00005", "return_00007", "return_00009", "return_00011",
    "return_00013", "return_00015", "return_00017", "return_00019", "return_00021", "return_00023",
    "return_00025", "return_00027", "return_00029", "return_00031", "return_00033", "return_00035",
    "return_00037", "return_00039", "return_00041", "return_00043", "return_00045", "OpisReplreturn_00020",
    "return_00047", "return_00049", "return_00051", "return_00053", "return_00055", "return_00057",
    "return_00059", "OpisReplreturn_00021", "return_00061", "return_00075", "return_00077", "return_00079",
    "OpisReplreturn", "OpisReplreturn_00001", "OpisReplreturn_00002", "OpisReplreturn_00003",
    "OpisReplreturn_00008", "OpisReplreturn_00004", "OpisReplreturn_00005", "OpisReplreturn_00006",
    "OpisReplreturn_00007", "OpisReplreturn_00022", "OpisReplreturn_00009", "OpisReplreturn_00010",
    "OpisReplreturn_00025", "OpisReplreturn_00026", "OpisReplreturn_00027", "OpisReplreturn_00023", "",
    "OpisReplreturn_00024", "", "OpisReplreturn_00028", "OpisReplreturn_00029", "OpisReplreturn_00030",
    "OpisReplreturn_00031", "OpisReplreturn_00032", "OpisReplreturn_00033", "OpisReplreturn_00011",
    "OpisReplreturn_00013", "OpisReplreturn_00014", "OpisReplreturn_00012", "", "", "", "",
};

const QString SekcjaOpcji = u"QorWyDok_DQorKont"_s;

// Value texts by the option's kind, with their text ids: [kind][value].
struct TTekstWartosci {
    const char* Id;
    const char* Tekst;
};
const TTekstWartosci TekstyWartosci[3][2] = {
    {{"OpisUstastr_00004", "w sklepie"}, {"OpisUstastr_00005", "w centrali"}},
    {{"OpisUstastr", "w sklepie i w centrali"}, {"OpisUstastr_00001", "tylko w centrali"}},
    {{"OpisUstastr_00002", "w sklepie bez nadpisania danych w centrali"}, {"OpisUstastr_00003", "tylko w centrali"}},
};

// Picks the row of TekstyWartosci. Option 38 falls in row 2, so its value 0 reads "w sklepie bez
// nadpisania danych w centrali"; option 45 is already back in row 0. An index outside the options
// also gets row 0, which keeps the lookup inside the table.
int RodzajOpcji(int indeks)
{
    if (indeks == 36 || indeks == 37 || indeks == 60)
        return 1;
    if (indeks >= 38 && indeks <= 44)
        return 2;
    return 0;
}

bool Opcja(int indeks, TParametrDodatkowy& parametr)
{
    return TTabeleParametrowDodatkowych::OpcjaReplikacjiKontrahentow(indeks, parametr);
}

} // namespace OpcjeReplikacjiKth_detail

using namespace OpcjeReplikacjiKth_detail;

QString PodajNazweOpcjiReplikacjiKth(int indeks, bool nazwaParametru)
{
    TParametrDodatkowy parametr;
    // This return also guards IdyTytulow[indeks] below, which has no bounds check of its own.
    if (!Opcja(indeks, parametr))
        return nazwaParametru ? QString() : u"???"_s;
    if (nazwaParametru)
        return parametr.Nazwa;
    const QString id = QString::fromLatin1(IdyTytulow[indeks]);
    return id.isEmpty() ? parametr.Tytul : TMLgTools::GetString(SekcjaOpcji, id, parametr.Tytul);
}

QString PodajOpisUstawieniaReplikacjiKth(int indeks, bool wartosc)
{
    const TTekstWartosci& t = TekstyWartosci[RodzajOpcji(indeks)][wartosc ? 1 : 0];
    return TMLgTools::GetString(SekcjaOpcji, QString::fromLatin1(t.Id), QString::fromUtf8(t.Tekst));
}

bool CzyOpcjaReplikacjiKthWlaczona(int indeks, TDmQORWDWykazy* wykazy, bool domyslna)
{
    // The options on by default are 38 to 45, 48 and 60. This branch never touches wykazy; the one
    // below dereferences it.
    if (domyslna)
        return (indeks >= 38 && indeks <= 45) || indeks == 48 || indeks == 60;
    TParametrDodatkowy opcja;
    if (!Opcja(indeks, opcja) || opcja.Nazwa.isEmpty())
        return false;
    const TMCfgParam* parametr = wykazy->CfgReplKth.FindParam(opcja.Nazwa);
    // A parameter missing from the group means off, whatever the default: option 38 without a
    // stored parameter gives false here, though its default is true.
    return parametr != nullptr && parametr->GetAsInteger() != 0;
}

TQORReplPolaKth PodajOpcjeReplikacjiKontrahentow(TDmQORWDWykazy* wykazy)
{
    int numerSklepu = 0;
    // The shop number itself isn't used; only the success of the call matters, as it decides
    // whether the group is read again.
    if (wykazy->PodajNumerSklepu(numerSklepu, false))
        wykazy->WczytajGrupe(wykazy->CfgReplKth, u"ReplKth"_s);
    TQORReplPolaKth opcje;
    WyczyscOpcjeReplikacjiKth(opcje);
    for (int i = 0; i < LiczbaOpcjiReplikacjiKth; ++i)
        if (CzyOpcjaReplikacjiKthWlaczona(i, wykazy, false))
            DodajOpcjeReplikacjiKth(opcje, i);
    return opcje;
}

void WyczyscOpcjeReplikacjiKth(TQORReplPolaKth& opcje)
{
    opcje.Bajty.fill(0);
}

void DodajOpcjeReplikacjiKth(TQORReplPolaKth& opcje, int indeks)
{
    // Option 10 sets bit 2 of byte 1, and the last option, 68, sets bit 4 of byte 8, the last of
    // the nine bytes.
    if (indeks >= 0 && indeks < LiczbaOpcjiReplikacjiKth)
        opcje.Bajty[indeks / 8] |= std::uint8_t(1u << (indeks % 8));
}
