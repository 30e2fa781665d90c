#include "dialogs/QORFiltrTypowTowarow.h"

#include "goods/DmQORListaTowarow.h"
#include "platform/korvel/MLgTools.h"

using namespace Qt::StringLiterals;

namespace
{
QString TekstTypow(const char* id, const char* domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorFTpT"_s, QString::fromLatin1(id), QString::fromUtf8(domyslny));
}

// The goods list's kind groups: 0 stock goods, 1 packaging, 2 services, 3 prepaid.
constexpr int GrupaTowary = 0, GrupaOpakowania = 1, GrupaUslugi = 2, GrupaPrePaid = 3;

bool* Podrodzaj(TDmQORListaTowarow& l, int i)
{
    bool* const p[7] = {&l.RodzajZwykle,  &l.RodzajPrasa,   &l.RodzajPaliwa,   &l.RodzajKartony,
                        &l.RodzajWiniety, &l.RodzajZestawy, &l.RodzajReceptury};
    return p[i];
}

bool PokazPodrodzaj(const TDmQORListaTowarow& l, int i)
{
    switch (i) {
    case 0:
        return l.CzyPokazacZwykle();
    case 1:
        return l.CzyPokazacPrase();
    case 2:
        return l.CzyPokazacPaliwa();
    case 3:
        return l.CzyPokazacKartony();
    case 4:
        return l.CzyPokazacWiniety();
    case 5:
        return l.CzyPokazacZestawy();
    default:
        return l.CzyPokazacReceptury();
    }
}

// Services and prepaid have no place in modes 2 and 3.
bool TrybBezUslug(int tryb)
{
    return tryb == 2 || tryb == 3;
}
} // namespace

void TQORFiltrTypowTowarow::Wczytaj(TDmQORListaTowarow& lista)
{
    FTryb = lista.PodajTryb();
    const bool uslugi = !TrybBezUslug(FTryb);
    const bool towary = lista.GrupyTypowDostepne.Contains(GrupaTowary);
    for (int i = 0; i < 7; ++i) {
        Dostepne[i] = towary;
        Zaznaczone[i] = PokazPodrodzaj(lista, i);
    }
    Dostepne[kUslugi] = lista.GrupyTypowDostepne.Contains(GrupaUslugi) && uslugi;
    Zaznaczone[kUslugi] = lista.GrupyTypowWybrane.Contains(GrupaUslugi) && uslugi;
    Dostepne[kOpakowania] = lista.GrupyTypowDostepne.Contains(GrupaOpakowania);
    Zaznaczone[kOpakowania] = lista.GrupyTypowWybrane.Contains(GrupaOpakowania);
    Dostepne[kPrePaid] = lista.GrupyTypowDostepne.Contains(GrupaPrePaid) && uslugi;
    Zaznaczone[kPrePaid] = lista.GrupyTypowWybrane.Contains(GrupaPrePaid) && uslugi;
}

void TQORFiltrTypowTowarow::Zapisz(TDmQORListaTowarow& lista) const
{
    TMacSetOfIntegers wybrane;
    wybrane.CopySet(lista.GrupyTypowWybrane);
    const bool uslugi = !TrybBezUslug(lista.PodajTryb());
    auto ustaw = [&wybrane](int grupa, bool zaznaczona) {
        if (zaznaczona)
            wybrane.Add(grupa);
        else
            wybrane.Remove(grupa);
    };
    if (lista.GrupyTypowDostepne.Contains(GrupaTowary))
        for (int i = 0; i < 7; ++i)
            *Podrodzaj(lista, i) = Zaznaczone[i];
    if (lista.GrupyTypowDostepne.Contains(GrupaUslugi) && uslugi)
        ustaw(GrupaUslugi, Zaznaczone[kUslugi]);
    if (lista.GrupyTypowDostepne.Contains(GrupaOpakowania))
        ustaw(GrupaOpakowania, Zaznaczone[kOpakowania]);
    if (lista.GrupyTypowDostepne.Contains(GrupaPrePaid) && uslugi)
        ustaw(GrupaPrePaid, Zaznaczone[kPrePaid]);
    lista.GrupyTypowWybrane.CopySet(wybrane);
}

int TQORFiltrTypowTowarow::RodzajWiersza(int wiersz) const
{
    if (wiersz == 0)
        return -1;
    const int rozwiniety = Zwiniete ? (wiersz < 1 ? -1 : wiersz + 7) : wiersz;
    return rozwiniety >= 1 && rozwiniety <= 10 ? rozwiniety - 1 : -2;
}

bool TQORFiltrTypowTowarow::PodajWiersz(int wiersz, TWiersz& opis) const
{
    if (wiersz < 0)
        return false;
    const int rodzaj = RodzajWiersza(wiersz);
    if (rodzaj == -2)
        return false;
    opis = TWiersz();
    if (rodzaj == -1) {
        int ile = 0;
        for (int i = 0; i < 7; ++i)
            ile += Zaznaczone[i] ? 1 : 0;
        opis.MaDzieci = true;
        opis.Rozwiniety = !Zwiniete;
        opis.Stan = ile == 7 ? 1 : (ile == 0 ? -1 : 0);
        opis.Dostepny = Dostepne[0];
        opis.Tekst = ile < 7 ? TekstTypow("AOpis", "Towary (") + QString::number(ile) +
                                   TekstTypow("AOpis_00001", " z ") + u"7)"_s
                             : TekstTypow("AOpis", "Towary (") + TekstTypow("AOpis_00002", "wszystkie)");
        return true;
    }
    static const char* const Teksty[kLiczbaRodzajow][2] = {
        {"AOpis_00003", "zwykłe"},    {"AOpis_00004", "prasa"},   {"AOpis_00005", "paliwa"},
        {"AOpis_00006", "kartony"},   {"AOpis_00007", "winiety"}, {"AOpis_00008", "zestawy"},
        {"AOpis_00009", "receptury"}, {"AOpis_00010", "Usługi"},  {"AOpis_00011", "Opakowania"},
        {"AOpis_00012", "PrePaid"}};
    opis.Poziom = rodzaj < 7 ? 1 : 0;
    opis.Tekst = TekstTypow(Teksty[rodzaj][0], Teksty[rodzaj][1]);
    opis.Stan = Zaznaczone[rodzaj] ? 1 : -1;
    opis.Dostepny = Dostepne[rodzaj];
    return true;
}

int TQORFiltrTypowTowarow::PodajLiczbeWierszy() const
{
    int ile = 0;
    TWiersz w;
    while (PodajWiersz(ile, w))
        ++ile;
    return ile;
}

void TQORFiltrTypowTowarow::UstawZaznaczenie(int wiersz, bool stan)
{
    const int rodzaj = RodzajWiersza(wiersz);
    if (rodzaj == -1) {
        for (int i = 0; i < 7; ++i)
            if (Dostepne[i])
                Zaznaczone[i] = stan;
    } else if (rodzaj >= 0 && Dostepne[rodzaj]) {
        Zaznaczone[rodzaj] = stan;
    }
}

int TQORFiltrTypowTowarow::Zwin(int biezacy)
{
    if (Zwiniete)
        return biezacy;
    Zwiniete = true;
    return biezacy > 0 ? std::max(0, biezacy - 7) : biezacy;
}

int TQORFiltrTypowTowarow::Rozwin(int biezacy)
{
    if (!Zwiniete)
        return biezacy;
    Zwiniete = false;
    return biezacy > 0 ? biezacy + 7 : biezacy;
}

QString TQORFiltrTypowTowarow::OpisFiltru(TDmQORListaTowarow& lista, bool& czesc)
{
    static const char* const Nazwy[7][2] = {{"opis", "zwykłe, "},         {"opis_00001", "prasa, "},
                                            {"opis_00002", "paliwa, "},   {"opis_00003", "kartony, "},
                                            {"opis_00004", "winiety, "},  {"opis_00005", "zestawy, "},
                                            {"opis_00006", "receptury, "}};
    QString tekst;
    int towary = 0;
    for (int i = 0; i < 7; ++i)
        if (PokazPodrodzaj(lista, i)) {
            tekst += TekstTypow(Nazwy[i][0], Nazwy[i][1]);
            ++towary;
        }
    if (towary == 7)
        tekst = TekstTypow("opis_00007", "towary, ");
    const int tryb = lista.PodajTryb();
    int dalsze = 0;
    if (lista.GrupyTypowWybrane.Contains(GrupaOpakowania)) {
        tekst += TekstTypow("opis_00008", "opakowania, ");
        ++dalsze;
    }
    if (!TrybBezUslug(tryb)) {
        if (lista.GrupyTypowWybrane.Contains(GrupaUslugi)) {
            tekst += TekstTypow("opis_00009", "usługi, ");
            ++dalsze;
        }
        if (lista.GrupyTypowWybrane.Contains(GrupaPrePaid)) {
            tekst += TekstTypow("opis_00010", "PrePaid, ");
            ++dalsze;
        }
    }
    const int wszystkieDalsze = TrybBezUslug(tryb) ? 1 : 3;
    if (towary == 7 && dalsze > 2)
        tekst = TekstTypow("opis_00011", "<bez filtrowania>");
    czesc = towary < 7 || dalsze < wszystkieDalsze;
    tekst = tekst.trimmed();
    if (tekst.isEmpty())
        return TekstTypow("opis_00012", "NIC NIE WYBRANO");
    if (tekst.endsWith(u','))
        tekst.chop(1);
    return tekst;
}
