/*
 * Turns a document type code into its short symbol through a fixed table, with a separate branch
 * for type 39. A table row joins one or more codes to a symbol and a text id, and the pair goes to
 * TekstOpisowDokumentu, whose result is returned. Type 39 has no row, because its symbol depends
 * on the option sets the caller's list is restricted to. The table is constant and no state is
 * kept between calls.
 */
#include "documents/SkrotyTypowDokumentu.h"

#include "framework/NazwyKodow.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <initializer_list>

namespace SkrotyTypowDokumentu_detail
{

// One row of the table; a new type code needs a row here, or its symbol comes back empty.
struct TSkrot {
    // Codes sharing the symbol. An initializer_list does not own a copy of its elements: they live
    // as long as the row built from the braces, so rows belong in the static table and should not
    // be assembled at run time.
    std::initializer_list<int> Typy;
    // Passed along with the id, and the symbol itself where a row has no id.
    const char* Skrot;
    // Null for a symbol without a text id, as for 126..128, 981 and 982; code that reads the table
    // must allow for that.
    const char* Id;
};

// Codes that share a symbol share its text id; the symbols without one are shown as they stand.
const TSkrot Skroty[] = {
    {{1}, "OBR_OPAK", "return"},
    {{2}, "PZ", "return_00001"},
    {{3}, "MP", "return_00002"},
    {{4}, "ZW_DOST", "return_00003"},
    {{5}, "WZ", "return_00004"},
    {{6}, "MW", "return_00005"},
    {{7}, "ZW_ODB", "return_00006"},
    {{8}, "ZW_PAR", "return_00007"},
    {{9}, "PW", "return_00008"},
    {{10}, "RW", "return_00009"},
    {{11, 12}, "MM", "return_00010"},
    {{13}, "BLOK", "return_00011"},
    {{14}, "BO", "return_00012"},
    {{15}, "ROZL", "return_00013"},
    {{16}, "REM", "return_00014"},
    {{17}, "REM_ZAMR", "return_00015"},
    {{18}, "PRZEC", "return_00016"},
    {{19}, "PRZEC_ZAMR", "return_00017"},
    {{20}, "PAR", "return_00018"},
    {{21}, "PAR_DF", "return_00019"},
    {{23}, "STRATA", "return_00020"},
    {{24}, "REKL", "return_00021"},
    {{25}, "RECEPT", "return_00022"},
    {{26}, "ROZB_DOST", "return_00023"},
    {{27}, "WYMIANA", "return_00024"},
    {{28}, "WZ_PAR_DF", "return_00025"},
    {{29}, "KWOTY_W_WALUCIE", "return_00026"},
    {{30}, "BIL_OPAK", "return_00027"},
    {{31}, "FAKT_DOST", "return_00028"},
    {{32}, "FAKT_KOR_DOST", "return_00029"},
    {{33}, "FAKT_ODB", "return_00030"},
    {{34}, "FAKT_KOR_ODB", "return_00031"},
    {{35}, "FAKT_ODB_ORYG", "return_00032"},
    {{36}, "FAKT_FORM", "return_00033"},
    {{37}, "FAKT_KOR_FORM", "return_00034"},
    {{38}, "FAKT_FORM_ORYG", "return_00035"},
    {{40}, "FAKT_PRO_FORMA", "return_00036"},
    {{41}, "ROZB_FAKT_ZAL", "return_00037"},
    {{42}, "ROZB_FAKT_ORYG", "return_00038"},
    {{43}, "NOTA_KSG", "return_00039"},
    {{44}, "KARTA_PRZEW", "return_00040"},
    {{45, 46}, "ODB_CZESC", "return_00041"},
    {{47}, "ZAM_PROPOZ", "return_00042"},
    {{48}, "POTW_ZAM_ODB", "return_00043"},
    {{49}, "ZAM_ODB", "return_00044"},
    {{50}, "ZAM", "return_00045"},
    {{51}, "PLATN", "return_00046"},
    {{52}, "UTARG", "return_00047"},
    {{53}, "UTARG_DF", "return_00048"},
    {{54}, "PLATN_DF", "return_00049"},
    {{55}, "WYD_PREZ", "return_00050"},
    {{56, 57, 58, 94, 95, 96, 97, 98, 102, 103, 104, 105, 106, 107, 108, 109, 110},
     "ZMIANA_KASJERA",
     "return_00051"},
    {{59}, "ANUL_PAR_DF", "return_00052"},
    {{60}, "STORNO_DF", "return_00053"},
    {{61}, "CENTRZAM", "return_00054"},
    {{63}, "CENTRMW", "return_00055"},
    {{65}, "WSK_DOK_SKL", "return_00056"},
    {{66}, "ZB_SP_DET", "return_00057"},
    {{67}, "SP_MIX", "SkrotTypreturn_00001"},
    {{68}, "KOL_FIFO", "return_00058"},
    {{69}, "FIFO_KOR", "return_00059"},
    {{70}, "STAN_ZM_KAS", "return_00060"},
    {{71}, "CENTRPP", "SkrotTypreturn_00002"},
    {{73}, "KOR_PRT_ZAMK_DNIA", "return_00061"},
    {{74}, "WYN_NAPR_STAN", "return_00062"},
    {{75}, "SPRZ_WIN", "return_00063"},
    {{76}, "ZWR_WIN", "return_00064"},
    {{77}, "PRZYJ_ZUZ_OPAK", "return_00065"},
    {{78}, "PRZES", "return_00066"},
    {{80}, "ROZB_WYD", "return_00067"},
    {{81}, "DOST_PRASY", "return_00068"},
    {{82}, "ROZL_PRASY", "return_00069"},
    {{83}, "CENTRPD", "SkrotTypreturn_00003"},
    {{85}, "CENNIK_DOST", "return_00070"},
    {{86}, "CENTR_KONTRAKT_DOST", "return_00071"},
    {{87}, "KONTRAKT_DOST", "return_00072"},
    {{88}, "PRZES_GRAT", "return_00073"},
    {{89}, "BO_PKT_LOJ", "SkrotTypreturn_00004"},
    {{90}, "ZM_PKT_LOJ", "SkrotTypreturn_00005"},
    {{91}, "DOST_PAL", "return_00074"},
    {{92}, "STAN_STAC", "return_00075"},
    {{93}, "PLAN_PROD_BLOK", "SkrotTypreturn_00006"},
    {{100}, "ZM_ST_VAT", "return_00076"},
    {{101}, "ZAM_KUCH", "return_00077"},
    {{112}, "FAKT_FISK_POS", "SkrotTypreturn_00007"},
    {{113}, "KOR_FAKT_FISK_POS", "SkrotTypreturn_00008"},
    {{114}, "KONTRAKT_WIELU_DOST", "SkrotTypreturn_00009"},
    {{115}, "KALKULACJA", "SkrotTypreturn_00010"},
    {{116}, "CENNIK_PROD", "SkrotTypreturn_00011"},
    {{117}, "MW_MAG_CENTR", "SkrotTypreturn_00012"},
    {{119}, "KALK_ZAMOWIENIA", "SkrotTypreturn_00013"},
    {{121}, "PLATN_BANK", "SkrotTypreturn_00014"},
    {{122}, "ROZRACHUNEK", "SkrotTypreturn_00015"},
    {{123}, "WYC_BANK", "SkrotTypreturn_00016"},
    {{124}, "LISTA_PLAC", "SkrotTypreturn_00017"},
    {{125}, "ZAP_ZAM_ODB", "SkrotTypreturn_00018"},
    {{126}, "PLAN_ZM_ST_VAT", nullptr},
    {{127}, "KONTRAKT_DOST_ILOSC", nullptr},
    {{128}, "CENTR_KONTRAKT_DOST_IL", nullptr},
    {{981}, "DANE_INW_MOB", nullptr},
    {{982}, "DOK_MOB_MAG", nullptr},
    {{998}, "WZORZEC", "return_00078"},
};

// The internal invoice by the options its list is restricted to.
QString SkrotFakturyWewnetrznej(const TMacSetOfIntegers* opcje1, const TMacSetOfIntegers* opcje3)
{
    // Both sets are needed to tell the variants apart; with one of them missing the general symbol
    // below is used.
    if (opcje1 != nullptr && opcje3 != nullptr) {
        // The value 5 among the first options decides for the import symbols, even when the set
        // holds other values too.
        const bool import = opcje1->Contains(5);
        // The tests run in order, so a set holding both 0 and 1 gets the plain symbol and not the
        // corrective one.
        if (!import && opcje3->Contains(0))
            return TekstOpisowDokumentu("SkrotTypreturn", "FAKT_WEWN_DOST");
        // Without import the third option counts just as 0 or 1; a set of only 2 or 3 falls
        // through to the general symbol.
        if (!import && opcje3->Contains(1))
            return TekstOpisowDokumentu("SkrotTypreturn_00019", "FAKT_KOR_WEWN_DOST");
        // For imports 2 counts like 0. First options {5} with third options {2} give
        // "FAKT_IMP_DOST".
        if (import && (opcje3->Contains(0) || opcje3->Contains(2)))
            return TekstOpisowDokumentu("SkrotTypreturn_00020", "FAKT_IMP_DOST");
        // For imports 3 counts like 1, so {5} with {3} gives "FAKT_KOR_IMP_DOST". Reached only
        // when neither 0 nor 2 is in the set.
        if (import && (opcje3->Contains(1) || opcje3->Contains(3)))
            return TekstOpisowDokumentu("SkrotTypreturn_00021", "FAKT_KOR_IMP_DOST");
    }
    // The same symbol as the first variant but under its own text id, so the two can carry
    // different texts.
    return TekstOpisowDokumentu("SkrotTypreturn_00022", "FAKT_WEWN_DOST");
}

} // namespace SkrotyTypowDokumentu_detail

// The code must come without the parked marker: 50 gives "ZAM", while 10050 matches no row and
// gives an empty text.
QString SkrotTypuDokumentu(int typ, const TMacSetOfIntegers* opcje1, const TMacSetOfIntegers* opcje3)
{
    using namespace SkrotyTypowDokumentu_detail;
    // Answered before the table is searched, since 39 is absent from it and would end as an empty
    // text.
    if (typ == 39)
        return SkrotFakturyWewnetrznej(opcje1, opcje3);
    // A plain search from the top, the first match winning. Code 12 is found as the second code of
    // the row {11, 12} and gives "MM". A code listed in two rows would get the symbol of the
    // earlier one.
    for (const TSkrot& s : Skroty)
        for (int t : s.Typy)
            if (t == typ)
                return TekstOpisowDokumentu(s.Id, s.Skrot);
    // Codes with no row, such as 22 or 62, end here.
    return {};
}
