/*
 * Feeds the comparison grid with cell texts, colours, pictures and a column set for the current
 * mode, and reacts to clicks, keypad keys and searches in it. A line of Linie has two sub-rows:
 * LiniaPliku shows the values read into the line, LiniaTowaru those of the goods found through its
 * TowId. Section names tie the parts together, as the same string picks the text, the colour and
 * the header mark. Row colours and state searches read the sets in Stany, and RodzajSzukania
 * remembers the last search so that Nastepny can repeat it.
 */
#include "exchange/ui/FmQORPorownanieEDI.h"

#include "config/DmQORWDWykazy.h"
#include "exchange/DmQOREDI.h"
#include "exchange/ui/ModelLiniiEDI.h"
#include "framework/Liczby.h"
#include "framework/StawkaVat.h"
#include "platform/korvel/PunktyRejestracji.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/xTools.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace
{
// The hook lives in a function-local static, built on first use, so code that runs during static
// initialisation can already reach it. All instances of the form share it.
TFmQORPorownanieEDI::TWyszukiwarka& Wyszukiwarka()
{
    static TFmQORPorownanieEDI::TWyszukiwarka wyszukiwarka;
    return wyszukiwarka;
}

// The variable exists only for its initialiser, which registers the check at program start. The
// lambda reads the hook when it is called, so a hook installed later still counts.
[[maybe_unused]] const bool ZgloszonyPunktWyszukiwarka = PunktyRejestracji::Zglos(
    QStringLiteral("TFmQORPorownanieEDI::UstawWyszukiwarke"), [] { return bool(Wyszukiwarka()); });

using TPoleTekstu = std::optional<QString> TLiniaEDI::*;
using TPoleIlosci = std::optional<Currency> TLiniaEDI::*;

// The field of the line that a section of that name shows; null for a section without one.
template <class TPole, size_t N> TPole PoleSekcji(const QString& s, const std::pair<const char16_t*, TPole> (&pola)[N])
{
    for (const auto& [n, p] : pola)
        if (s == QStringView(n))
            return p;
    // A null member pointer tests as false, which lets PodajTekst try one table after another in
    // plain if conditions.
    return nullptr;
}

const std::pair<const char16_t*, TPoleTekstu> PolaTekstu[] = {
    {u"Nazwa", &TLiniaEDI::Nazwa},       {u"JM", &TLiniaEDI::JM},           {u"Asortyment", &TLiniaEDI::Asortyment},
    {u"Indeks1", &TLiniaEDI::Indeks1},   {u"Indeks2", &TLiniaEDI::Indeks2}, {u"Opis1", &TLiniaEDI::Opis1},
    {u"Opis2", &TLiniaEDI::Opis2},       {u"Opis3", &TLiniaEDI::Opis3},     {u"Opis4", &TLiniaEDI::Opis4},
    {u"GrupaGTU", &TLiniaEDI::GrupaGTU}, {u"KodCN", &TLiniaEDI::KodCN},
};
const std::pair<const char16_t*, TPoleIlosci> PolaIlosci[] = {
    {u"Ilosc", &TLiniaEDI::Ilosc},
    {u"StanPocz", &TLiniaEDI::StanPocz},
    {u"IleWZgrzewce", &TLiniaEDI::IleWZgrzewce},
    {u"IloscWeryf", &TLiniaEDI::IloscWeryf},
};
// Kept apart from PolaIlosci despite the same field type, because PodajTekst sends these through
// TekstCenySprzedazy and the others through TekstIlosci.
const std::pair<const char16_t*, TPoleIlosci> PolaCenSprzedazy[] = {
    {u"CenaSp", &TLiniaEDI::CenaSp},
    {u"CenaHurt", &TLiniaEDI::CenaHurt},
    {u"CenaDod", &TLiniaEDI::CenaDod},
    {u"CenaNoc", &TLiniaEDI::CenaNoc},
};

// A mark of the grid's own pictures: a rounded square in a colour with a letter.
QPixmap Znak(QSize rozmiar, const QColor& kolor, const QString& litera)
{
    QPixmap p(rozmiar);
    p.fill(Qt::transparent);
    QPainter malarz(&p);
    malarz.setRenderHint(QPainter::Antialiasing);
    malarz.setPen(Qt::NoPen);
    malarz.setBrush(kolor);
    // The square takes the shorter side and is centred: for 12 by 13 the side is 12, both offsets
    // are 0 (1 / 2 in integers) and the letter is 10 pixels high.
    const int bok = std::min(rozmiar.width(), rozmiar.height());
    const QRect kwadrat((rozmiar.width() - bok) / 2, (rozmiar.height() - bok) / 2, bok, bok);
    malarz.drawRoundedRect(kwadrat, 2, 2);
    QFont f = malarz.font();
    f.setPixelSize(bok - 2);
    f.setBold(true);
    malarz.setFont(f);
    malarz.setPen(Qt::white);
    malarz.drawText(kwadrat, Qt::AlignCenter, litera);
    return p;
}

// The header's pictures, 12 by 13 pixels: 0 net, 1 gross.
QPixmap ObrazNaglowka(int indeks)
{
    // Built on the first call and not at namespace scope, since a QPixmap needs the GUI
    // application object to exist.
    static const QPixmap obrazy[] = {Znak(QSize(12, 13), QColor(0, 0x5F, 0x9F), u"N"_s),
                                     Znak(QSize(12, 13), QColor(0x9F, 0, 0), u"B"_s)};
    return indeks == 0 || indeks == 1 ? obrazy[indeks] : QPixmap();
}

// Makes quantities comparable: a missing or negative one counts as zero and the rest are rounded
// to three places, so no quantity and 0 are equal.
Currency IloscDoPorownania(const std::optional<Currency>& ilosc)
{
    if (!ilosc || *ilosc < Currency())
        return Currency();
    return ilosc->Round(3);
}
} // namespace

TFmQORPorownanieEDI::TWyszukiwarka TFmQORPorownanieEDI::UstawWyszukiwarke(TWyszukiwarka wyszukiwarka)
{
    // After the swap the by-value parameter holds the previous hook, which goes back to the caller
    // so that it can be restored later.
    std::swap(Wyszukiwarka(), wyszukiwarka);
    return wyszukiwarka;
}

// Finds the text in stages: range check, hidden purchase prices, then the goods sub-row or the
// file sub-row. An unknown section or missing data gives an empty string, not an error.
QString TFmQORPorownanieEDI::PodajTekst(int wiersz, const QString& sekcja, int linia)
{
    if (wiersz < 0 || wiersz >= int(Linie.size()) || sekcja.isEmpty())
        return {};
    const TLiniaEDI& l = Linie[size_t(wiersz)];
    // Stands before the split into sub-rows, so it blanks the price and value in both of them.
    if (BezCenZakupu && (CzyDostawca() || CzyHarmonogram()) && (sekcja == u"Cena"_s || sekcja == u"Wartosc"_s))
        return {};
    if (linia == LiniaTowaru) {
        // A line without goods shows just the placeholder, in the name column; CzyWysrodkowac
        // centres the same sub-row.
        if (!l.TowId)
            return sekcja == u"Nazwa"_s ? u"<brak powiązania>"_s : QString();
        const TTowarLiniiEDI* t = Towary.Podaj(*l.TowId);
        if (t == nullptr)
            return {};
        if (sekcja == u"Nazwa"_s)
            return t->Nazwa;
        // The dots tell the user that the goods have further codes besides the one shown.
        if (sekcja == u"Kody"_s)
            return t->LiczbaKodowDod > 0 ? t->Kod + u"..."_s : t->Kod;
        if (sekcja == u"JM"_s)
            return t->JM;
        if (sekcja == u"Asortyment"_s)
            return t->Asortyment;
        if (sekcja == u"Indeks1"_s)
            return t->Indeks1;
        if (sekcja == u"Indeks2"_s)
            return t->Indeks2;
        if (sekcja == u"Stawka"_s)
            return FormatujStawkeVat(t->Stawka, true);
        if (sekcja == u"Cena"_s) {
            if (!CzyDostawca())
                return {};
            return ModulEDI->CenyBrutto ? FormatujCeneBrutto(t->Stawka, true, t->CenaEw)
                                        : FormatujCene(true, t->CenaEw);
        }
        // Section numbers start at 1 and the array at 0, so Opis3 reads t->Opis[2].
        for (int i = 0; i < 4; ++i)
            if (sekcja == u"Opis"_s + QString::number(i + 1))
                return t->Opis[i];
        if (sekcja == u"GrupaGTU"_s)
            return t->GrupaGTU;
        if (sekcja == u"KodCN"_s)
            return t->KodCN;
        return {};
    }
    // The difference needs both quantities, otherwise the cell stays empty. It is the line's
    // quantity minus the verified one: 5 against 7 gives -2.
    if (sekcja == u"IloscRoz"_s) {
        if (!l.Ilosc || !l.IloscWeryf)
            return {};
        return FormatujIlosc(3, false, (*l.Ilosc - *l.IloscWeryf).Round(3));
    }
    if (sekcja == u"BlokadaCeny"_s)
        return l.BlokadaCeny != 0 ? u"TAK"_s : u"NIE"_s;
    if (sekcja == u"Wyprzedazowy"_s)
        return l.Wyprzedazowy != 0 ? u"TAK"_s : u"NIE"_s;
    if (sekcja == u"LP"_s)
        return QString::number(l.LP);
    if (sekcja == u"Kody"_s)
        return ModulEDI->TekstKodow(l);
    if (sekcja == u"Stawka"_s)
        return ModulEDI->TekstStawki(l, true);
    if (sekcja == u"Cena"_s)
        return ModulEDI->TekstCeny(l, true);
    if (sekcja == u"Wartosc"_s)
        return ModulEDI->TekstWartosci(l, true);
    // PoleSekcji returns null for a name outside the table, so control falls through to the
    // quantities and then to the plain texts.
    if (TPoleIlosci p = PoleSekcji(sekcja, PolaCenSprzedazy))
        return ModulEDI->TekstCenySprzedazy(l, p, true);
    if (TPoleIlosci p = PoleSekcji(sekcja, PolaIlosci))
        return ModulEDI->TekstIlosci(l, p, true);
    if (TPoleTekstu p = PoleSekcji(sekcja, PolaTekstu))
        return (l.*p).value_or(QString());
    return {};
}

// Returns false and leaves tlo and tekst untouched for a row out of range or an empty section;
// otherwise it sets both and returns true.
bool TFmQORPorownanieEDI::PodajKolory(int wiersz, const QString& sekcja, int linia, bool biezacy, unsigned& tlo,
                                      unsigned& tekst)
{
    if (wiersz < 0 || wiersz >= int(Linie.size()) || sekcja.isEmpty())
        return false;
    // The first pair of colours is for the current row, the second for the others. The constant
    // true lets each branch below set the colours and return in one statement.
    auto ustaw = [&](unsigned tloB, unsigned tekstB, unsigned tloI, unsigned tekstI) {
        tlo = biezacy ? tloB : tloI;
        tekst = biezacy ? tekstB : tekstI;
        return true;
    };
    // A differing rate colours just the Stawka cell; the other cells of the row go on to the tests
    // below.
    const bool stawka = sekcja == u"Stawka"_s && Stany.InnaStawka.Contains(wiersz);
    if (linia == LiniaPliku) {
        const TLiniaEDI& l = Linie[size_t(wiersz)];
        if (stawka)
            return ustaw(0x5F005F, 0xDFFFFF, 0xEFEFFF, 0x000000);
        // Mismatches are marked only once the verification import has run. A quantity of 2 with no
        // verified quantity compares as 2 against 0 and is marked.
        if (ImportWeryfWykonany && IloscDoPorownania(l.Ilosc) != IloscDoPorownania(l.IloscWeryf))
            return ustaw(0x7F004C, 0xDFFFFF, 0xC8C8FF, 0x000000);
        return ustaw(0x7F0000, 0xDFFFFF, 0xDFFFFF, 0x000000);
    }
    // The order of these tests is their priority, as a row may be in several sets. One that is in
    // both Usuniete and Wyprzedazowe gets the colours of Usuniete.
    if (Stany.Niepowiazane.Contains(wiersz))
        return ustaw(0x5F005F, 0xFFFFFF, 0xEFEFFF, 0x0000CF);
    if (Stany.Usuniete.Contains(wiersz))
        return ustaw(0x5F005F, 0xCFCFCF, 0xEFEFFF, 0x3F3F3F);
    if (stawka)
        return ustaw(0x5F005F, 0xCFCFFF, 0xEFEFFF, 0x0000FF);
    if (Stany.Wyprzedazowe.Contains(wiersz))
        return ustaw(0x5F005F, 0xCFCFCF, 0xDCDCFF, 0x3F3F3F);
    if (Stany.ZBlokadaCeny.Contains(wiersz))
        return ustaw(0x7F004C, 0xDFFFFF, 0xC7E7FF, 0x3F3F3F);
    return ustaw(0x7F0000, 0xFFDFDF, 0xFFFFFF, 0x9F0000);
}

// Returns -1 for a row out of range, 4 for a line without goods, and otherwise 1 to 3, which index
// rodzaje in PodajObrazWiersza. Keep the two in step.
int TFmQORPorownanieEDI::PodajObrazek(int wiersz)
{
    if (wiersz < 0 || wiersz >= int(Linie.size()))
        return -1;
    if (!Linie[size_t(wiersz)].TowId)
        return 4;
    const TTowarLiniiEDI* t = Towar(wiersz);
    // Goods that cannot be found count as type 0 and so get picture 1, the same as any type other
    // than 1, 2 and 3.
    const int typ = t != nullptr ? t->TypTowaru : 0;
    return typ == 1 ? 2 : (typ == 2 || typ == 3) ? 3 : 1;
}

QPixmap TFmQORPorownanieEDI::PodajObrazSekcji(const QString& sekcja) const
{
    // A section without an entry, or with -1, gives an empty pixmap and thus no mark.
    return ObrazNaglowka(ObrazkiSekcji.value(sekcja, -1));
}

QPixmap TFmQORPorownanieEDI::PodajObrazWiersza(int wiersz)
{
    const int obrazek = PodajObrazek(wiersz);
    if (obrazek < 0)
        return {};
    // The pictures of the goods kinds, and a mark of its own for a line without goods.
    static const char16_t* const rodzaje[] = {u"", u"Towar", u"Opakowanie", u"Usluga"};
    // Must be handled before the lookup below, because rodzaje ends at index 3.
    if (obrazek == 4) {
        static const QPixmap brak = Znak(QSize(16, 16), QColor(0xCF, 0, 0), u"?"_s);
        return brak;
    }
    // The cache is shared by all instances and lasts until the program ends. An empty picture is
    // stored too, so a missing one is not requested again at each call.
    static QHash<int, QPixmap> obrazy;
    if (!obrazy.contains(obrazek)) {
        const QPixmap p = Wykazy->PodajObrazElementu(QString::fromUtf16(rodzaje[obrazek]));
        obrazy.insert(obrazek, p.isNull() ? p : p.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    return obrazy.value(obrazek);
}

bool TFmQORPorownanieEDI::CzyWysrodkowac(int wiersz, int linia)
{
    return linia == LiniaTowaru && wiersz >= 0 && wiersz < int(Linie.size()) && !Linie[size_t(wiersz)].TowId;
}

// Only the quantity can be edited, and only in a verification import that has already been carried
// out.
bool TFmQORPorownanieEDI::CzyEdytowalna(int wiersz, const QString& sekcja)
{
    return ImportWeryfWykonany && sekcja == u"Ilosc"_s && wiersz >= 0 && wiersz < int(Linie.size()) &&
           CzyImportWeryfikacyjny();
}

void TFmQORPorownanieEDI::AkceptujIlosc(int wiersz, const QString& tekst)
{
    if (wiersz < 0 || wiersz >= int(Linie.size()))
        return;
    // 2405 and 2406 leave the stored quantity as it was.
    Linie[size_t(wiersz)].Ilosc = ZamienTekstNaIlosc(tekst, 3, false);
    // The whole model is refreshed because the quantity also feeds the IloscRoz text and the
    // mismatch colours of the line.
    FModel->OdswiezWszystko();
    DostosujWszystkieKontrolki();
}

// Ignores rows that Stany does not allow to be chosen, so a click cannot put them into Wybrane.
void TFmQORPorownanieEDI::KliknijWybor(int wiersz, bool zaznaczony)
{
    if (wiersz < 0 || wiersz >= int(Linie.size()) || !Stany.CzyWybieralna(wiersz))
        return;
    if (zaznaczony)
        Wybrane.Add(wiersz);
    else
        Wybrane.Remove(wiersz);
    OdswiezWybor(wiersz);
}

// Sets titles, net/gross marks and visibility from the mode and the price flags. It runs again
// after a header click, so it must set both outcomes of each choice, not just one.
void TFmQORPorownanieEDI::UstawKolumnyTrybu()
{
    TMSections& s = HdLinie->GetSections();
    const bool harmonogram = CzyHarmonogram();
    // The schedule mode takes precedence: kind 40 changes the titles only outside it.
    const bool stala = !harmonogram && RodzajEDI == 40;
    auto sekcja = [&s](const char16_t* nazwa) { return s.Find(QString::fromUtf16(nazwa)); };
    s.BeginUpdate();
    TMSection* cena = sekcja(u"Cena");
    ObrazkiSekcji[u"Cena"_s] = ModulEDI->CenyBrutto ? 1 : 0;
    if (harmonogram)
        cena->SetTitle(u"Cena zak."_s);
    else if (CzyDostawca())
        cena->SetTitle(u"Cena/ew."_s);
    else if (stala) {
        cena->SetTitle(u"Stała cena"_s);
        // Overrides the mark set above; -1 makes PodajObrazSekcji return nothing and the width
        // loop below skip the section.
        ObrazkiSekcji[u"Cena"_s] = -1;
    } else
        cena->SetTitle(u"Cena"_s);
    TMSection* cenaSp = sekcja(u"CenaSp");
    ObrazkiSekcji[u"CenaSp"_s] = ModulEDI->CenySpBrutto ? 1 : 0;
    if (harmonogram)
        cenaSp->SetTitle(u"C. det."_s);
    else if (stala) {
        cenaSp->SetTitle(u"Rabat%"_s);
        ObrazkiSekcji[u"CenaSp"_s] = -1;
    } else
        cenaSp->SetTitle(u"Cena sp."_s);
    // These prices follow the same flag as CenaSp but are visible only in the schedule mode.
    for (const char16_t* n : {u"CenaHurt", u"CenaDod", u"CenaNoc"}) {
        ObrazkiSekcji[QString::fromUtf16(n)] = ModulEDI->CenySpBrutto ? 1 : 0;
        sekcja(n)->SetVisible(harmonogram);
    }
    ObrazkiSekcji[u"Wartosc"_s] = ModulEDI->WartosciBrutto ? 1 : 0;
    const bool dokument = !harmonogram && RodzajEDI != 40;
    for (const char16_t* n : {u"Wartosc", u"StanPocz", u"Ilosc", u"IleWZgrzewce", u"Opis1", u"Opis2", u"Opis3",
                              u"Opis4", u"GrupaGTU", u"KodCN"})
        sekcja(n)->SetVisible(dokument);
    const bool weryfikacja = CzyImportWeryfikacyjny();
    sekcja(u"IloscWeryf")->SetVisible(weryfikacja);
    sekcja(u"IloscRoz")->SetVisible(weryfikacja);
    // A title with its net/gross mark before it is never cut: the column is at least as wide as both.
    const QFontMetrics miara(HdLinie->font());
    for (auto i = ObrazkiSekcji.cbegin(); i != ObrazkiSekcji.cend(); ++i)
        if (TMSection* z = s.Find(i.key()); z != nullptr && i.value() >= 0)
            z->SetWidth(std::max(z->GetWidth(), miara.horizontalAdvance(z->GetTitle()) + 12 + 16));
    s.EndUpdate();
}

void TFmQORPorownanieEDI::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == HdLinie)
        UstawKolumnyTrybu();
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

// A click on a price or value header switches it between net and gross; other sections are left
// alone. The flag has to change before UstawKolumnyTrybu, which derives the marks from it.
void TFmQORPorownanieEDI::HdLinieSectionClick(TMSection* sekcja)
{
    if (sekcja == nullptr)
        return;
    const QString n = sekcja->GetName();
    const bool sprzedaz = n == u"CenaSp"_s || n == u"CenaHurt"_s || n == u"CenaDod"_s || n == u"CenaNoc"_s;
    if (n == u"Cena"_s)
        ModulEDI->CenyBrutto = !ModulEDI->CenyBrutto;
    else if (n == u"Wartosc"_s)
        ModulEDI->WartosciBrutto = !ModulEDI->WartosciBrutto;
    else if (sprzedaz)
        ModulEDI->CenySpBrutto = !ModulEDI->CenySpBrutto;
    else
        return;
    UstawKolumnyTrybu();
    if (sprzedaz) {
        // The four sale prices share one flag, so all of them are repainted whichever was clicked.
        for (const QString& s : {u"CenaSp"_s, u"CenaHurt"_s, u"CenaDod"_s, u"CenaNoc"_s})
            FModel->OdswiezKolumne(FModel->KolumnaSekcji(s));
    } else
        FModel->OdswiezKolumne(sekcja->GetIndex());
}

// Plus selects and minus deselects the current line, then moves down by one; with Shift they act
// on all lines. With Ctrl or Alt they do nothing.
void TFmQORPorownanieEDI::GrLinieKeyDown(int klawisz, Qt::KeyboardModifiers shift)
{
    const bool plus = klawisz == Qt::Key_Plus;
    const bool minus = klawisz == Qt::Key_Minus;
    if (plus || minus) {
        if (shift & (Qt::ControlModifier | Qt::AltModifier))
            return;
        if (shift & Qt::ShiftModifier) {
            if (plus)
                ZaznaczWszystkieLinie();
            else
                OdznaczWszystkieLinie();
            return;
        }
        const int biezaca = PodajBiezacaLinie();
        if (biezaca < 0)
            return;
        if (Stany.CzyWybieralna(biezaca)) {
            if (plus)
                Wybrane.Add(biezaca);
            else
                Wybrane.Remove(biezaca);
            OdswiezWybor(biezaca);
        }
        // Also reached when the line cannot be chosen, so repeated presses step over such lines.
        UstawBiezacaLinie(biezaca + 1);
        return;
    }
    if (klawisz == Qt::Key_Asterisk && !(shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
        OdwrocZaznaczenieLinii();
}

bool TFmQORPorownanieEDI::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt == GrLinie && zdarzenie->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(zdarzenie);
        // Only keypad keys are taken; the same characters from the main keyboard pass on to the
        // base class.
        if ((k->modifiers() & Qt::KeypadModifier) &&
            (k->key() == Qt::Key_Plus || k->key() == Qt::Key_Minus || k->key() == Qt::Key_Asterisk)) {
            // An exception must not leave an event handler and travel through Qt's event loop, so
            // it is shown here.
            try {
                GrLinieKeyDown(k->key(), k->modifiers() & ~Qt::KeypadModifier);
            } catch (const std::exception& blad) {
                PokazBlad(blad);
            }
            // The key counts as consumed even when nothing was done, as with Ctrl and plus, so the
            // grid does not interpret it as well.
            return true;
        }
    }
    return TFmQORWDDlgBase::eventFilter(obiekt, zdarzenie);
}

// Looks for the next row in the set that belongs to rodzaj. A code absent from the table does
// nothing; 5 is missing because SzukajNazwy serves it.
void TFmQORPorownanieEDI::SzukajWStanie(int rodzaj, int kierunek)
{
    struct TStan {
        int Rodzaj;
        const TMacSetOfIntegers* Zbior;
        const char16_t* Komunikat;
    };
    const TStan stany[] = {
        {1, &Stany.Niepowiazane,
         u"Nie znaleziono ani jednej pozycji, która nie byłaby powiązana z jakimś towarem"},
        {2, &Stany.Usuniete, u"Nie znaleziono ani jednej pozycji powiązanej z towarem usuniętym"},
        {3, &Stany.InnaStawka, u"Nie znaleziono ani jednej pozycji powiązanej z towarem o innej stawce VAT"},
        {6, &Stany.Wyprzedazowe, u"Nie znaleziono ani jednej pozycji powiązanej z towarem wyprzedażowym"},
        {7, &Stany.ZBlokadaCeny, u"Nie znaleziono ani jednej pozycji powiązanej ze zmianą ceny zakupu"},
    };
    for (const TStan& s : stany) {
        if (s.Rodzaj != rodzaj)
            continue;
        const int biezacy = GrLinie->currentIndex().isValid() ? GrLinie->currentIndex().row() : 0;
        const int w = TStanyLiniiEDI::SzukajWZbiorze(*s.Zbior, biezacy, kierunek, int(Linie.size()));
        if (w < 0) {
            TxTools::MsgBox(QString::fromUtf16(s.Komunikat), u"Brak pasujących pozycji"_s, 64);
            // Zero ends the search mode, so Nastepny will not repeat a search that found nothing.
            RodzajSzukania = 0;
            return;
        }
        UstawBiezacaLinie(w);
        return;
    }
}

void TFmQORPorownanieEDI::SzukajNazwy(int kierunek)
{
    // The smaller of the two counts keeps the index r within Linie even if the model reports more
    // rows.
    const int wiersze = std::min(FModel->rowCount(), int(Linie.size()));
    const QString szukany = SzukanaNazwa.toUpper();
    auto pasuje = [&](const QString& nazwa) {
        // Trimming lets a name with leading spaces match at its start, and upper case on both
        // sides ignores case: " Mleko 2%" matches "mle".
        const QString n = nazwa.trimmed().toUpper();
        return SzukajOdPoczatku ? n.startsWith(szukany) : n.contains(szukany);
    };
    const int biezacy = GrLinie->currentIndex().isValid() ? GrLinie->currentIndex().row() : 0;
    const int w = TStanyLiniiEDI::SzukajWiersza(biezacy, kierunek, wiersze, [&](int r) {
        const TLiniaEDI& l = Linie[size_t(r)];
        if (SzukajWPliku && pasuje(l.Nazwa.value_or(QString())))
            return true;
        // Reached when the file name did not match, so a row counts if either enabled source fits.
        // A line without goods can match by its file name alone.
        if (SzukajWBazie && l.TowId)
            if (const TTowarLiniiEDI* t = Towary.Podaj(*l.TowId))
                return pasuje(t->Nazwa);
        return false;
    });
    if (w < 0) {
        TxTools::MsgBox(u"Nie znaleziono ani jednej pozycji z towarem o szukanej nazwie"_s,
                        u"Brak pasujących pozycji"_s, 64);
        RodzajSzukania = 0;
        return;
    }
    UstawBiezacaLinie(w);
}

void TFmQORPorownanieEDI::SzukajWgNazwy()
{
    // The hook is tested before the call because it may be unset. No hook, a false result or an
    // empty name all end the search mode.
    if (Wyszukiwarka() && Wyszukiwarka()(SzukanaNazwa, SzukajOdPoczatku, SzukajWPliku, SzukajWBazie) &&
        !SzukanaNazwa.isEmpty()) {
        // Must be set before the search, since SzukajNazwy resets it to 0 when nothing fits; the
        // other order would leave a failed search active.
        RodzajSzukania = 5;
        SzukajNazwy(0);
    } else
        RodzajSzukania = 0;
    UstawStanKontrolek();
}

void TFmQORPorownanieEDI::Nastepny(int kierunek)
{
    if (RodzajSzukania == 5)
        SzukajNazwy(kierunek);
    else if (RodzajSzukania != 0)
        SzukajWStanie(RodzajSzukania, kierunek);
    // Comes after the search, which may have cleared RodzajSzukania.
    UstawStanKontrolek();
}
