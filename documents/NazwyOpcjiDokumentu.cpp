/*
 * Turns the numeric option codes of documents into Polish labels. Three of the functions are plain
 * table lookups, each handing NazwaZTabeli its table of code, text and optional identifier
 * together with one more code that is itself listed in that table. The payment kind differs,
 * because one of its names can come from the configuration module.
 */
#include "documents/NazwyOpcjiDokumentu.h"

#include "config/DmQORWDWykazy.h"
#include "framework/NazwyKodow.h"

QString NazwaRodzajuZakupu(int rodzaj)
{
    return NazwaZTabeli({{0, "faktura VAT", "return_00084"},
                         {1, "rachunek (bez VAT)", "return_00085"},
                         {2, "faktura VAT MP (mały podatnik)", "return_00086"},
                         {3, "wewnątrzwspólnotowe nabycie towaru", "return_00087"},
                         {4, "wewnątrzwspólnotowe nabycie 0%", "return_00088"},
                         {5, "import spoza UE", "return_00089"},
                         {6, "odwrotne obciążenie", "return_00090"},
                         {7, "podzielona płatność", nullptr}},
                        rodzaj, 0);
}

QString NazwaTypuZakupu(int typ)
{
    return NazwaZTabeli({{0, "towary handlowe", "return_00091"},
                         {1, "reprezentacja", "return_00092"},
                         {2, "środki trwałe", "return_00093"},
                         {3, "VAT RR", "return_00094"},
                         {InnyKod, "inny", "return_00095"}},
                        typ, InnyKod);
}

QString NazwaTypuPlatnosci(int typ)
{
    return NazwaZTabeli({{1, "rozliczenia", "return_00099"},
                         {2, "wewnętrzny", "return_00100"},
                         {0, "zwyczajny", "return_00098"}},
                        typ, 0);
}

QString NazwaRodzajuPlatnosciDF(int rodzaj, TDmQORWDWykazy* wykazy)
{
    // Kind 6 is answered here and left out of the table below, which goes from 5 straight to 7.
    if (rodzaj == 6) {
        // The built-in text is set before the call, so it is the answer when wykazy is null.
        QString nazwa = QStringLiteral("dodatkowa forma płatności");
        if (wykazy != nullptr)
            wykazy->PodajNazweDodatkowejFormyPlatnosci(nazwa);
        return nazwa;
    }
    return NazwaZTabeli({{0, "gotówka", nullptr},
                         {1, "waluty obce", nullptr},
                         {2, "karta płatnicza", nullptr},
                         {3, "bony", nullptr},
                         {4, "czeki", nullptr},
                         {5, "przelew", nullptr},
                         {7, "inne formy płatności", nullptr}},
                        rodzaj, 7);
}
