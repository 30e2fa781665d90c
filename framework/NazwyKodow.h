#pragma once

#include <QString>
#include <initializer_list>

// Names of the small integer codes of documents and goods, in Polish and translated where a text id is given.

// A text of the document descriptions: translated under their section by its id, untranslated without one.
QString TekstOpisowDokumentu(const char* id, const char* tekst);

// One named code of a table of names; `Id` nullptr leaves the name untranslated.
struct TNazwaKodu {
    int Kod;
    const char* Tekst;
    const char* Id;
};
// The row that matches the code is the name, any other code takes the row of `domyslny`; `InnyKod` marks a
// row that only codes outside the table take.
inline constexpr int InnyKod = -1000000;
QString NazwaZTabeli(std::initializer_list<TNazwaKodu> tabela, int kod, int domyslny);

QString NazwaPoziomuCen(int kod);
QString NazwaRodzajuCeny(int kod);
QString NazwaRodzajuSprzedazy(int kod);
// Kinds of sale 2, 3 and 5.
bool CzySprzedazZagraniczna(int rodzaj);
bool CzySprzedazKrajowa(int rodzaj);
// Own invoices of kinds 2..5 and 8 hold net prices.
bool CzyRodzajSprzedazyZCenamiBrutto(int rodzaj);
QString NazwaRodzajuFakturyDoParagonu(int kod);
QString NazwaPrzeznaczeniaFaktury(int kod);
QString NazwaRodzajuDokumentuPrzychodowego(int kod, bool krotka);
QString NazwaStatusuReklamacji(int kod);
QString NazwaStatusuZamowieniaOdbiorcy(int kod);
QString NazwaStatusuProdukcji(int kod);
QString NazwaStatusuCennikaProducenta(int kod);
QString NazwaRodzajuOperacjiKasowej(int kod, bool krotka);
QString NazwaRodzajuOperacjiBankowej(int kod);
QString NazwaStanuZmianyKasjera(int kod);
QString NazwaRodzajuRemanentu(int kod);
QString NazwaStatusuEtapuWDrodze(int kod);
