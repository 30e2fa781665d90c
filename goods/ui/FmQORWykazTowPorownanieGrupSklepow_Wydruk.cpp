#include "config/DmQORWDWykazy.h"
#include "framework/Liczby.h"
#include "framework/Postep.h"
#include "framework/QORDaneKolumnyTabeli.h"
#include "framework/QORKolumnaTabeli.h"
#include "framework/QORListaDanychKolumnyTabeli.h"
#include "framework/QORListaKolumnTabeli.h"
#include "goods/QORPGSKwerenda.h"
#include "goods/ui/FmQORWykazTowPorownanieGrupSklepow.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QScopeGuard>
#include <QTimer>
#include <mutex>

using namespace Qt::StringLiterals;

namespace FmQORWykazTowPorownanieGrupSklepow_detail
{

bool CzyRodzajCeny(int typ)
{
    return typ >= 4 && typ <= 13;
}

// The type code a data kind prints with: amounts for the prices, quantities for the stock, else text.
int TypWydruku(int typ)
{
    return CzyRodzajCeny(typ) ? 4 : typ == 14 ? 3 : 0;
}

} // namespace FmQORWykazTowPorownanieGrupSklepow_detail

namespace wpgw = FmQORWykazTowPorownanieGrupSklepow_detail;

void TFmQORWykazTowPorownanieGrupSklepow::PodajDostepneWydruki(bool& drukarka, bool& arkusz, bool& plik,
                                                               bool& biuro, bool& pdfEmail, bool& szablon,
                                                               bool& arkuszEmail)
{
    drukarka = false;
    arkusz = true;
    plik = true;
    biuro = true;
    szablon = false;
    pdfEmail = false;
    arkuszEmail = true;
}

bool TFmQORWykazTowPorownanieGrupSklepow::DaneDoWydruku(QString& tytul, QString& podtytul, QString& klucz)
{
    tytul = wpgw::Tekst(u"TFmQORWyDaneDoWyATytul"_s, u"Porównanie gr sklepów"_s);
    podtytul.clear();
    klucz = PodajKluczWykazu();
    return true;
}

void TFmQORWykazTowPorownanieGrupSklepow::UzupelnijKolumnyWydruku(TQORListaDanychKolumnyTabeli& dane,
                                                                  TQORListaKolumnTabeli& kolumny)
{
    const int typ = wpgw::TypWydruku(FTypyDanych.PodajBiezacyTyp());
    TMSections& sekcje = HdSklepy->GetSections();
    int suma = 0;
    for (int i = 0; i < sekcje.GetCount(); ++i) {
        const TMSection* s = sekcje.GetItem(i);
        dane.Dodaj(s->GetName(), s->GetTitle(), typ, int(s->GetAlignment() & Qt::AlignHorizontal_Mask),
                   nullptr);
        if (s->GetVisible())
            suma += s->GetWidth();
    }
    suma = std::max(1, suma);
    for (int i = 0; i < sekcje.GetCount(); ++i) {
        const TMSection* s = sekcje.GetItem(i);
        if (!s->GetVisible())
            continue;
        TQORKolumnaTabeli* kolumna = kolumny.PodajKolumne(kolumny.DodajKolumne(s->GetTitle()));
        kolumna->DodajPole(s->GetName(), dane);
        kolumna->UstawSzerokosc(s->GetWidth() * 100 / suma);
    }
}

void TFmQORWykazTowPorownanieGrupSklepow::PodajDaneKomorkiWydruku(TQORDaneKolumnyTabeli& kolumna,
                                                                  QString& tekst, TDateTime&, double& liczba,
                                                                  int&)
{
    const int typ = FTypyDanych.PodajBiezacyTyp();
    const int indeks =
        HdSklepy->GetSections().IndexOf(HdSklepy->GetSections().Find(kolumna.NazwaPola.trimmed()));
    TDmQORListaElementow& lista = *PodajListe();
    tekst.clear();
    if (indeks >= 0 && lista.PodajPozycje() >= 0)
        FBufor.PodajTekst(tekst, typ, lista.PodajId(), SklepyKolumny(indeks));
    kolumna.Typ = wpgw::TypWydruku(typ);
    if (!wpgw::CzyRodzajCeny(typ))
        return;
    // A range of several shops' prices, a value not loaded ("?") or failed ("!") is no one amount: such a
    // cell goes out as its text, and so does an empty one; a single price as its value.
    const QString przyciety = tekst.trimmed();
    const bool kwota =
        !przyciety.isEmpty() && !przyciety.contains(u".."_s) && przyciety != u"?"_s && przyciety != u"!"_s;
    if (!kwota) {
        kolumna.Typ = 0;
        return;
    }
    try {
        liczba = ZamienTekstNaKwote(przyciety).ToDouble();
    } catch (const std::exception&) {
        kolumna.Typ = 0;
    }
}

bool TFmQORWykazTowPorownanieGrupSklepow::WykonajKwerende(std::unique_ptr<TKMQuery>& zapytanie)
{
    TQORBazaDanych& baza = *PodajWykazy()->Baza;
    std::unique_ptr<TQORPGSKwerenda> kwerenda;
    if (!QReq.GetAny(kwerenda))
        return false;
    if (!zapytanie) {
        zapytanie = std::make_unique<TKMQuery>();
        baza.PowiazQuery(*zapytanie);
        zapytanie->SetForwardOnly(true);
    }
    {
        // A request of several statements runs whole under the connection's lock, so that no statement or
        // transaction of the window's falls between them.
        std::lock_guard<std::recursive_mutex> polaczenie(baza.GetBlokada());
        kwerenda->Wykonaj(*PodajWykazy(), *zapytanie);
    }
    QRsp.Put(std::move(kwerenda));
    return true;
}

void TFmQORWykazTowPorownanieGrupSklepow::WczytajDlaWiersza(int wiersz, const TMacSetOfIntegers& sklepy,
                                                            std::unique_ptr<TKMQuery>& zapytanie)
{
    const int widoczne = std::max(1, FWierszeWydruku);
    TMacSetOfIntegers towary(100);
    if (SpiszTowaryWierszy(towary, wiersz - widoczne / 2, 2 * widoczne) > 0 && sklepy.GetCount() > 0)
        FBufor.ZlecWczytanie(QReq, FTypyDanych.PodajBiezacyTyp(), sklepy, towary);
    // The fill alone asks here: an empty queue means the rows around are loaded, and waiting would only
    // make a long list's export take a pause per row and shop.
    WykonajKwerende(zapytanie);
    std::unique_ptr<TQORPGSKwerenda> odpowiedz;
    while (QRsp.GetAny(odpowiedz)) {
        int sklep = -1;
        FBufor.PrzyjmijOdpowiedz(*odpowiedz, sklep);
    }
}

void TFmQORWykazTowPorownanieGrupSklepow::WypelnijBuforDoWydruku(TPostep& postep)
{
    postep.UstawTekst1(
        wpgw::Tekst(u"TFmQORWyUzupelnistr"_s, u"Przygotowanie buffora z towarami dla sklepów."_s));
    TMacSetOfIntegers sklepy(100);
    for (const auto& [sklep, kolumna] : FKolumnaSklepu.Values())
        sklepy.Add(sklep);
    std::unique_ptr<TKMQuery> zapytanie;
    const int ile = PodajListe()->PodajIlosc();
    for (int j = 0; j < ile; ++j) {
        for (int i = 0; i < sklepy.GetCount(); ++i)
            WczytajDlaWiersza(j, sklepy, zapytanie);
        if (j % 100 == 0)
            postep.UstawTekst2(QString::number(j) + u" / "_s + QString::number(ile));
        if (postep.CzyPrzerwac())
            break;
    }
}

void TFmQORWykazTowPorownanieGrupSklepow::PrzedWydrukiem()
{
    ZatrzymajWczytywanie();
    FBufor.Wyczysc();
    // The grids show nothing of the list or the buffer while the fill, then the print-out, use them.
    FWydruk = true;
    FWierszeWydruku = GrDane->GetVisibleRowCount();
    GrDane->BeginUpdate();
    try {
        Zajmij(true, 0);
        const auto zwolnij = qScopeGuard([this] { Zwolnij(0); });
        WykonajZPostepem(PodajWykazy(), true, nullptr,
                         [this](TPostep& postep) { WypelnijBuforDoWydruku(postep); });
    } catch (...) {
        // The print-out does not follow a failed fill, and so neither does its end: loading resumes here.
        PoWydruku();
        throw;
    }
}

void TFmQORWykazTowPorownanieGrupSklepow::PoWydruku()
{
    if (!FWydruk)
        return;
    FWydruk = false;
    GrDane->EndUpdate();
    GrSklepy->Repaint();
    ThrSklepy.SetAlive(true);
    TimerSklepy->start();
}
