#include "app/engine/BuforSlownikow.h"

#include "goods/DmQORArtykul.h"
#include "goods/DmQORAsortyment.h"
#include "goods/DmQORGrupaAkcyzowa.h"
#include "goods/DmQORJednostka.h"
#include "goods/DmQORKategoria.h"
#include "goods/DmQORKodWazony.h"
#include "goods/DmQORListaArtykulow.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/DmQORListaGrupAkcyzowych.h"
#include "goods/DmQORListaJednostek.h"
#include "goods/DmQORListaKategorii.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORListaMagazynow.h"
#include "goods/DmQORListaParametrow.h"
#include "goods/DmQORMagazyn.h"
#include "goods/DmQORParametr.h"
#include "config/DmQORWDWykazy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/qordb/QORBazaDanych.h"

#include <algorithm>

namespace BuforSlownikow_detail
{

// A later row never replaces an earlier one: the list's order decides.
void PierwszyWiersz(QHash<QString, int>& indeks, const QString& klucz, int wiersz)
{
    if (!indeks.contains(klucz))
        indeks.insert(klucz, wiersz);
}

} // namespace BuforSlownikow_detail

using BuforSlownikow_detail::PierwszyWiersz;

void TIndeksNazw::Zbuduj(TDmQORListaElementow& lista, const QString& kolumna)
{
    FNazwy.clear();
    FKlucze.clear();
    FIdy.clear();
    FZapamietane.clear();
    FPozaLista = false;
    FNajwyzszy = 0;
    const int ile = lista.PodajIlosc();
    FIdy.reserve(ile);
    for (int i = 0; i < ile; ++i) {
        lista.UstawPozycje(i);
        FIdy.append(lista.PodajId());
        FNajwyzszy = std::max(FNajwyzszy, FIdy.back());
        PierwszyWiersz(FNazwy, Klucz(lista.PodajOpis()), i);
        if (!kolumna.isEmpty())
            PierwszyWiersz(FKlucze, Klucz(lista.Query->FieldByName(kolumna).GetAsString().trimmed()), i);
    }
}

QString TIndeksNazw::Klucz(const QString& nazwa)
{
    // Folding an ASCII text lowers its capitals and nothing else: a record's names mostly are such texts,
    // and each look-up of every record folds one, which the general folding does through the character
    // tables.
    const char16_t* const znaki = reinterpret_cast<const char16_t*>(nazwa.constData());
    const qsizetype ile = nazwa.size();
    qsizetype wielka = -1;
    for (qsizetype i = 0; i < ile; ++i) {
        if (znaki[i] >= 128)
            return nazwa.toCaseFolded();
        if (wielka < 0 && znaki[i] >= u'A' && znaki[i] <= u'Z')
            wielka = i;
    }
    if (wielka < 0)
        return nazwa;
    QString klucz(nazwa.constData(), ile);
    char16_t* const cel = reinterpret_cast<char16_t*>(klucz.data());
    for (qsizetype i = wielka; i < ile; ++i)
        if (cel[i] >= u'A' && cel[i] <= u'Z')
            cel[i] = char16_t(cel[i] + (u'a' - u'A'));
    return klucz;
}

void TIndeksNazw::Dopisz(int id, const QString& nazwa, const QString& klucz)
{
    const int wiersz = int(FIdy.size());
    PierwszyWiersz(FNazwy, Klucz(nazwa.trimmed()), wiersz);
    if (!klucz.isEmpty())
        PierwszyWiersz(FKlucze, Klucz(klucz.trimmed()), wiersz);
    FIdy.append(id);
    FNajwyzszy = std::max(FNajwyzszy, id);
    FNajmniejszyDodany = FPozaLista ? std::min(FNajmniejszyDodany, id) : id;
    FPozaLista = true;
}

int TIndeksNazw::PierwszyWgId() const
{
    if (FIdy.isEmpty())
        return -1;
    return FPozaLista ? std::min(FIdy.front(), FNajmniejszyDodany) : FIdy.front();
}

TBuforSlownikow::TBuforSlownikow(TDmQORWDWykazy* wykazy) : Wykazy(wykazy) {}

TBuforSlownikow::~TBuforSlownikow() = default;

namespace BuforSlownikow_detail
{

// Creates the list and the record on first use, loads the list (again) and
// rebuilds its index.
template <class TLista, class TRekord>
void Wczytaj(TDmQORWDWykazy* wykazy, TDmQORWDBase::TModul<TLista>& lista,
             TDmQORWDBase::TModul<TRekord>& rekord, TIndeksNazw* indeks, const QString& kolumna = {})
{
    if (!lista)
        lista = TDmQORWDBase::Utworz<TLista>(nullptr, false, wykazy);
    if (!rekord)
        rekord = TDmQORWDBase::Utworz<TRekord>(nullptr, wykazy);
    lista->Wczytaj();
    if (indeks) {
        indeks->Zbuduj(*lista, kolumna);
        indeks->Transakcja = wykazy->Baza->GetPolaczenie().PodajZnakZapisow().Transakcja;
    }
}

} // namespace BuforSlownikow_detail

using BuforSlownikow_detail::Wczytaj;

quint64 TBuforSlownikow::TransakcjaBazy() const
{
    return Wykazy->Baza->GetPolaczenie().PodajZnakZapisow().Transakcja;
}

bool TBuforSlownikow::CzyOdczytyTrwale() const
{
    return Wykazy->Baza->GetPolaczenie().CzyOdczytyTrwaja();
}

void TBuforSlownikow::WczytajStawkiVat()
{
    StawkiVat = std::make_unique<TQORStawkiVat>();
    StawkiVat->WczytajZBazy(*Wykazy->Baza);
    TransakcjaStawek = TransakcjaBazy();
}

void TBuforSlownikow::WczytajAsortymenty()
{
    Wczytaj(Wykazy, ListaAsortymentow, Asortyment, &Asortymenty);
}

void TBuforSlownikow::WczytajArtykuly()
{
    Wczytaj(Wykazy, ListaArtykulow, Artykul, &Artykuly);
}

void TBuforSlownikow::DoczytajArtykuly()
{
    TMSqlPolaczenie& polaczenie = Wykazy->Baza->GetPolaczenie();
    const auto kursor = polaczenie.Otworz(
        QStringLiteral("select ArtId, ArtNazwa from Artykul where ArtId > :Id order by ArtId"),
        QVariantMap{{QStringLiteral("Id"), Artykuly.NajwyzszyId()}});
    for (QVariantList wiersz; kursor->Nastepny(wiersz);)
        Artykuly.Dopisz(wiersz.value(0).toInt(), wiersz.value(1).toString().trimmed());
    Artykuly.Transakcja = TransakcjaBazy();
    // The highest id stored is known now: the batch's first new article needs no read of it.
    Artykul->UstawNastepneId(Artykuly.NajwyzszyId() + 1);
}

void TBuforSlownikow::WczytajJednostki()
{
    Wczytaj(Wykazy, ListaJednostek, Jednostka, &Jednostki);
}

void TBuforSlownikow::WczytajKategorie()
{
    Wczytaj(Wykazy, ListaKategorii, Kategoria, &Kategorie);
}

void TBuforSlownikow::WczytajParametry()
{
    // Writes before the watch began count as any: it begins before the list is read.
    TMSqlPolaczenie& polaczenie = Wykazy->Baza->GetPolaczenie();
    polaczenie.ObserwujZapisy(QStringLiteral("Parametr"));
    polaczenie.ObserwujZapisy(QStringLiteral("ParWartosc"));
    ParametryZapisane.clear();
    Wczytaj(Wykazy, ListaParametrow, Parametr, &Parametry);
    ZapamietajZnakParametrow();
}

void TBuforSlownikow::ZapamietajZnakParametrow()
{
    const TMSqlPolaczenie::TZnakZapisow znak = Wykazy->Baza->GetPolaczenie().PodajZnakZapisow();
    ZnakParametrow = {znak.Transakcja, znak.Zapis};
}

void TBuforSlownikow::WczytajGrupyAkcyzowe()
{
    Wczytaj(Wykazy, ListaGrupAkcyzowych, GrupaAkcyzowa, &GrupyAkcyzowe, QStringLiteral("Kod"));
}

void TBuforSlownikow::WczytajMagazyny()
{
    Wczytaj(Wykazy, ListaMagazynow, Magazyn, &Magazyny);
}

void TBuforSlownikow::WczytajKodyWazone()
{
    Wczytaj(Wykazy, ListaKodowWazonych, KodWazony, nullptr);
    TransakcjaKodowWazonych = TransakcjaBazy();
}
